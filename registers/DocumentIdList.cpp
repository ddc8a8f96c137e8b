/*
 * Turns a comma-separated text of integers into a condition backed by rows stored on the server.
 * The text is checked and normalised first, and the transaction is touched after that, so a bad or
 * empty list costs no server call.
 */
#include "registers/DocumentIdList.h"

#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

namespace {

const ResourceString _strIdListItemError{"DocumentIdList", "Перелік ідентифікаторів містить значення «%1», що не є цілим числом."};

}

bool SplitIdList(const QString& ids, QStringList* items)
{
    const QStringList parts = ids.split(QLatin1Char(','));
    for (const QString& part : parts) {
        // For "5, ,7," the items are "5" and "7"; the blank and the trailing piece are skipped.
        const QString item = part.trimmed();
        if (item.isEmpty())
            continue;
        bool ok = false;
        // The range is that of a 32-bit int, so "3000000000" is refused although it consists of
        // digits.
        item.toInt(&ok);
        if (!ok)
            return false;
        if (items)
            items->append(item);
    }
    return true;
}

QString StoreIdListCondition(TIBTransaction* transaction, const QString& field, const QString& ids)
{
    QStringList items;
    if (!SplitIdList(ids, &items)) {
        // The second pass repeats the same test to find the first offending item, which the
        // message then quotes.
        for (const QString& part : ids.split(QLatin1Char(','))) {
            bool ok = false;
            part.trimmed().toInt(&ok);
            if (!ok && !part.trimmed().isEmpty())
                throw Exception(QString(_strIdListItemError).arg(part.trimmed()));
        }
    }
    if (items.isEmpty())
        return {};
    if (!transaction->InTransaction())
        transaction->StartTransaction();
    TIBSQL store(transaction->DefaultDatabase(), transaction);
    store.SetSQLText(QStringLiteral("SELECT LIST_CALL_ID FROM SYS$STOREINTEGERLIST(:ITEMSLIST)"));
    store.ParamByName(QStringLiteral("ITEMSLIST")).SetAsString(items.join(QLatin1Char(',')));
    store.ExecQuery();
    const qint64 callId = store.Fields(0).AsInt64();
    store.Close();
    return QStringLiteral("%1 IN (SELECT ITEM FROM SYS_INTEGER_LIST_ITEMS WHERE LIST_CALL_ID=%2)").arg(field).arg(callId);
}
