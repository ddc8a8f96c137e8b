#include "platform/mail/MimeMessage.h"

#include <QMimeDatabase>
#include <QRegularExpression>
#include <QRandomGenerator>
#include <QTimeZone>

namespace {

const QByteArray kCrLf = QByteArrayLiteral("\r\n");

bool isPlainAscii(const QString& text)
{
    for (QChar c : text)
        if (c.unicode() > 126 || c.unicode() < 32)
            return false;
    return true;
}

// "Name <address>", the name encoded when it needs to be, or the address alone.
QByteArray mailbox(const QString& name, const QString& address)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return address.trimmed().toUtf8();
    // A name is one encoded word, however long: readers keep the blank between two words of a
    // name that RFC 2047 drops, so a split name would not read back the same everywhere.
    QByteArray shown = isPlainAscii(trimmed) ? trimmed.toUtf8() : "=?UTF-8?B?" + trimmed.toUtf8().toBase64() + "?=";
    if (isPlainAscii(trimmed) && trimmed.contains(QRegularExpression(QStringLiteral("[()<>\\[\\]:;@\\\\,.\"]")))) {
        QString quoted = trimmed;
        quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        shown = '"' + quoted.toUtf8() + '"';
    }
    return shown + " <" + address.trimmed().toUtf8() + '>';
}

QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray text = data.toBase64();
    QByteArray out;
    out.reserve(text.size() + text.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < text.size(); i += 76)
        out += text.mid(i, 76) + kCrLf;
    return out;
}

// RFC 2231: filename*=UTF-8''percent-encoded for a name that is not plain ASCII.
QByteArray fileNameParameter(const QString& name)
{
    if (isPlainAscii(name) && !name.contains(u'"') && !name.contains(u'\\'))
        return "filename=\"" + name.toUtf8() + '"';
    return "filename*=UTF-8''" + name.toUtf8().toPercentEncoding();
}

QByteArray randomHex(int bytes)
{
    QByteArray raw(bytes, Qt::Uninitialized);
    for (char& c : raw)
        c = char(QRandomGenerator::global()->bounded(256));
    return raw.toHex();
}

} // namespace

bool HasControlCharacter(const QString& text)
{
    for (QChar c : text)
        if ((c.unicode() < 32 && c != u'\t') || c.unicode() == 127)
            return true;
    return false;
}

QByteArray EncodeHeaderText(const QString& text)
{
    if (isPlainAscii(text) && !text.contains(QStringLiteral("=?")))
        return text.toUtf8();
    // Encoded words of at most 75 characters, never splitting a character.
    QByteArray out;
    QByteArray chunk;
    const auto flush = [&] {
        if (chunk.isEmpty())
            return;
        if (!out.isEmpty())
            out += "\r\n ";
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString one(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            one += text.at(++i);
        const QByteArray bytes = one.toUtf8();
        if ((chunk.size() + bytes.size() + 2) / 3 * 4 + 12 > 75)
            flush();
        chunk += bytes;
    }
    flush();
    return out;
}

QByteArray MailDateText(const QDateTime& date)
{
    static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int offset = date.offsetFromUtc() / 60;
    const QDate d = date.date();
    const QTime t = date.time();
    return QStringLiteral("%1, %2 %3 %4 %5:%6:%7 %8%9%10")
        .arg(QString::fromLatin1(days[d.dayOfWeek() - 1]))
        .arg(d.day())
        .arg(QString::fromLatin1(months[d.month() - 1]))
        .arg(d.year())
        .arg(t.hour(), 2, 10, QChar(u'0'))
        .arg(t.minute(), 2, 10, QChar(u'0'))
        .arg(t.second(), 2, 10, QChar(u'0'))
        .arg(offset < 0 ? QChar(u'-') : QChar(u'+'))
        .arg(std::abs(offset) / 60, 2, 10, QChar(u'0'))
        .arg(std::abs(offset) % 60, 2, 10, QChar(u'0'))
        .toLatin1();
}

QByteArray EncodeQuotedPrintable(const QByteArray& utf8)
{
    QByteArray out;
    int column = 0;
    const auto put = [&](const QByteArray& part) {
        if (column + part.size() > 75) {
            out += "=\r\n";
            column = 0;
        }
        out += part;
        column += int(part.size());
    };
    // A blank at the end of a line, or of the whole text, is encoded, or it would be lost.
    const auto encodeTrailingBlank = [&] {
        if (column > 0 && (out.endsWith(' ') || out.endsWith('\t'))) {
            const char last = out.back();
            out.chop(1);
            --column;
            put(last == ' ' ? QByteArrayLiteral("=20") : QByteArrayLiteral("=09"));
        }
    };
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8.at(i));
        if (c == '\r' && i + 1 < utf8.size() && utf8.at(i + 1) == '\n')
            continue;
        if (c == '\n') {
            encodeTrailingBlank();
            out += kCrLf;
            column = 0;
            continue;
        }
        if ((c >= 33 && c <= 126 && c != '=') || c == ' ' || c == '\t')
            put(QByteArray(1, char(c)));
        else
            put('=' + QByteArray::number(c, 16).toUpper().rightJustified(2, '0'));
    }
    encodeTrailingBlank();
    return out;
}

TMimeBuildResult BuildMimeMessage(const TMailMessage& message, const QDateTime& date, const QString& domain)
{
    TMimeBuildResult result;
    QStringList checked{message.FromName, message.FromAddress, message.ToName, message.Subject, message.Organization,
                        message.Mailer};
    checked += message.ToAddresses;
    for (const TMailAttachment& a : message.Attachments)
        checked << a.FileName;
    for (const QString& value : checked)
        if (HasControlCharacter(value)) {
            result.Error = QStringLiteral("A header or an address holds a control character.");
            return result;
        }
    QStringList receivers;
    for (const QString& address : message.ToAddresses)
        if (!address.trimmed().isEmpty())
            receivers << address.trimmed();
    if (message.FromAddress.trimmed().isEmpty() || receivers.isEmpty()) {
        result.Error = QStringLiteral("The message has no sender or no receiver.");
        return result;
    }

    const QString host = domain.isEmpty() ? message.FromAddress.section(u'@', 1).trimmed() : domain;
    const QByteArray boundary = "=_rz_" + randomHex(12);
    QByteArray out;
    const auto header = [&](const char* name, const QByteArray& value) { out += name + QByteArrayLiteral(": ") + value + kCrLf; };
    header("Date", MailDateText(date));
    header("Message-ID", '<' + randomHex(8) + '.' + QByteArray::number(date.toSecsSinceEpoch()) + '@'
                             + (host.isEmpty() ? QByteArrayLiteral("localhost") : host.toUtf8()) + '>');
    header("From", mailbox(message.FromName, message.FromAddress));
    QByteArray to;
    for (const QString& address : receivers) {
        if (!to.isEmpty())
            to += ",\r\n ";
        to += mailbox(message.ToName, address);
    }
    header("To", to);
    header("Subject", EncodeHeaderText(message.Subject.trimmed()));
    if (!message.Organization.isEmpty())
        header("Organization", EncodeHeaderText(message.Organization));
    if (!message.Mailer.isEmpty())
        header("X-Mailer", EncodeHeaderText(message.Mailer));
    header("MIME-Version", "1.0");
    header("Content-Type", "multipart/mixed; boundary=\"" + boundary + '"');
    out += kCrLf;

    out += "--" + boundary + kCrLf;
    out += "Content-Type: text/plain; charset=UTF-8" + kCrLf;
    out += "Content-Transfer-Encoding: quoted-printable" + kCrLf + kCrLf;
    // The line break before a boundary belongs to the boundary: the text keeps its own last one.
    out += EncodeQuotedPrintable(message.Text.toUtf8()) + kCrLf;
    const QMimeDatabase types;
    for (const TMailAttachment& a : message.Attachments) {
        const QString type = types.mimeTypeForFile(a.FileName, QMimeDatabase::MatchExtension).name();
        out += "--" + boundary + kCrLf;
        out += "Content-Type: " + type.toLatin1() + kCrLf;
        out += "Content-Transfer-Encoding: base64" + kCrLf;
        out += "Content-Disposition: attachment; " + fileNameParameter(a.FileName) + kCrLf + kCrLf;
        out += base64Lines(a.Content);
    }
    out += "--" + boundary + "--" + kCrLf;
    result.Built = true;
    result.Message = out;
    return result;
}
