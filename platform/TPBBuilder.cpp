/*
 * Translates parameter lines into the byte string that describes a transaction to the Firebird
 * client. Each line is trimmed and lower-cased, then looked up as a plain flag or, with "=", read
 * as a lock timeout; blank lines are skipped. The bytes follow the order of the lines.
 */
#include "platform/TPBBuilder.h"

#include "platform/IBError.h"

#include <ibase.h>

namespace ibx {

QByteArray BuildTPB(const QStringList& params)
{
    QByteArray tpb;
    for (const QString& raw : params) {
        const QString line = raw.trimmed().toLower();
        if (line.isEmpty())
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString name = (eq < 0 ? line : line.left(eq)).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1).trimmed();
        struct Flag {
            const char* name;
            char item;
        };
        static const Flag flags[] = {
            {"read", isc_tpb_read},
            {"write", isc_tpb_write},
            {"read_committed", isc_tpb_read_committed},
            {"rec_version", isc_tpb_rec_version},
            {"no_rec_version", isc_tpb_no_rec_version},
            {"concurrency", isc_tpb_concurrency},
            {"consistency", isc_tpb_consistency},
            {"wait", isc_tpb_wait},
            {"nowait", isc_tpb_nowait},
            {"no_auto_undo", isc_tpb_no_auto_undo},
        };
        bool known = false;
        // The "=" decides the branch, so a flag given a value, such as "read=1", is not recognised
        // and raises.
        if (eq < 0) {
            for (const Flag& f : flags) {
                if (name == QLatin1String(f.name)) {
                    tpb.append(f.item);
                    known = true;
                    break;
                }
            }
        } else if (name == QLatin1String("lock_timeout")) {
            bool ok = false;
            const int seconds = value.toInt(&ok);
            // The timeout is written as item, length 4 and four bytes, lowest first: 300 gives 2C
            // 01 00 00. A negative or unreadable number leaves the line unknown.
            if (ok && seconds >= 0) {
                tpb.append(char(isc_tpb_lock_timeout));
                tpb.append(char(4));
                for (int i = 0; i < 4; ++i)
                    tpb.append(char((unsigned(seconds) >> (8 * i)) & 0xFF));
                known = true;
            }
        }
        if (!known)
            RaiseClientError(QString(_strIBInvalidTPBParameter).arg(raw));
    }
    // The version byte must lead the block.
    if (!tpb.isEmpty())
        tpb.prepend(char(isc_tpb_version3));
    return tpb;
}

}
