#include "platform/RegistryExportFile.h"

#include <QStringView>

namespace rz::registry {

namespace {

QString decode(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE")) {
        const auto* units = reinterpret_cast<const char16_t*>(bytes.constData() + 2);
        return QString::fromUtf16(units, (bytes.size() - 2) / 2);
    }
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

// A quoted text's escapes: a backslash and a quote are preceded by a backslash, a line break
// (which would end the line) is written "\r" or "\n".
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    for (QChar c : text) {
        if (c == QLatin1Char('\r')) {
            out += QStringLiteral("\\r");
            continue;
        }
        if (c == QLatin1Char('\n')) {
            out += QStringLiteral("\\n");
            continue;
        }
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Reads a quoted text starting at pos (on the opening quote); pos ends after the closing quote.
bool readQuoted(const QString& line, int& pos, QString& text)
{
    text.clear();
    ++pos;
    while (pos < line.size()) {
        const QChar c = line[pos];
        if (c == QLatin1Char('\\') && pos + 1 < line.size()) {
            const QChar next = line[pos + 1];
            text += next == QLatin1Char('r') ? QChar(u'\r') : next == QLatin1Char('n') ? QChar(u'\n') : next;
            pos += 2;
        } else if (c == QLatin1Char('"')) {
            ++pos;
            return true;
        } else {
            text += c;
            ++pos;
        }
    }
    return false;
}

QByteArray stringData(const QString& text)
{
    QByteArray data(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    data.append(2, '\0');
    return data;
}

bool readHexBytes(QStringView list, QByteArray& data)
{
    data.clear();
    for (QStringView item : list.split(QLatin1Char(','))) {
        item = item.trimmed();
        if (item.isEmpty())
            continue;
        bool ok = false;
        const uint byte = item.toUInt(&ok, 16);
        if (!ok || item.size() > 2 || byte > 0xFF)
            return false;
        data.append(char(byte));
    }
    return true;
}

// The data part of a value line: a type and bytes, or false when it cannot be read.
// A deletion ("-") answers true with deleted set.
bool readData(QStringView text, std::uint32_t& type, QByteArray& data, bool& deleted)
{
    deleted = false;
    text = text.trimmed();
    if (text == u"-") {
        deleted = true;
        return true;
    }
    if (text.startsWith(u'"')) {
        const QString s = text.toString();
        int pos = 0;
        QString value;
        if (!readQuoted(s, pos, value) || !QStringView(s).mid(pos).trimmed().isEmpty())
            return false;
        type = kRegSz;
        data = stringData(value);
        return true;
    }
    if (text.startsWith(u"dword:", Qt::CaseInsensitive)) {
        const QStringView digits = text.mid(6).trimmed();
        bool ok = false;
        const uint number = digits.toUInt(&ok, 16);
        if (!ok || digits.isEmpty() || digits.size() > 8)
            return false;
        type = kRegDword;
        data.resize(4);
        for (int i = 0; i < 4; ++i)
            data[i] = char((number >> (8 * i)) & 0xFF);
        return true;
    }
    if (text.startsWith(u"hex:", Qt::CaseInsensitive)) {
        type = kRegBinary;
        return readHexBytes(text.mid(4), data);
    }
    if (text.startsWith(u"hex(", Qt::CaseInsensitive)) {
        const qsizetype close = text.indexOf(u"):");
        if (close < 0)
            return false;
        bool ok = false;
        type = text.mid(4, close - 4).toUInt(&ok, 16);
        return ok && readHexBytes(text.mid(close + 2), data);
    }
    return false;
}

// The text of a string value when the export's quoted form carries it unchanged.
bool quotableText(const QByteArray& data, QString& text)
{
    if (data.size() < 2 || data.size() % 2 != 0 || data.at(data.size() - 1) != 0
        || data.at(data.size() - 2) != 0)
        return false;
    text = QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()),
                              data.size() / 2 - 1);
    if (!QStringView(text).isValidUtf16())
        return false;
    for (QChar c : text)
        if (c.unicode() == 0 || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    return true;
}

// "head" followed by the bytes as comma-separated hex pairs, broken into continuation lines
// of at most 80 characters as the registry editor writes them.
QString hexLines(const QString& head, const QByteArray& data)
{
    QString out = head;
    qsizetype lineLength = head.size();
    for (qsizetype i = 0; i < data.size(); ++i) {
        out += QStringLiteral("%1").arg(uchar(data[i]), 2, 16, QLatin1Char('0'));
        lineLength += 2;
        if (i + 1 < data.size()) {
            out += QLatin1Char(',');
            ++lineLength;
            if (lineLength > 76) {
                out += QStringLiteral("\\\r\n  ");
                lineLength = 2;
            }
        }
    }
    return out;
}

QString valueLine(const Value& v)
{
    const QString head = v.name.isEmpty() ? QStringLiteral("@=")
                                          : QLatin1Char('"') + escaped(v.name) + QStringLiteral("\"=");
    QString text;
    if (v.type == kRegSz && quotableText(v.data, text))
        return head + QLatin1Char('"') + escaped(text) + QLatin1Char('"');
    if (v.type == kRegDword && v.data.size() == 4) {
        quint32 number = 0;
        for (int i = 0; i < 4; ++i)
            number |= quint32(uchar(v.data[i])) << (8 * i);
        return head + QStringLiteral("dword:%1").arg(number, 8, 16, QLatin1Char('0'));
    }
    const QString prefix = v.type == kRegBinary ? QStringLiteral("hex:")
                                                : QStringLiteral("hex(%1):").arg(v.type, 0, 16);
    return hexLines(head + prefix, v.data);
}

void writeKey(const Key& key, const QString& fullName, bool isRoot, QByteArray& out)
{
    auto line = [&out](const QString& text) {
        out += text.toUtf8();
        out += "\r\n";
    };
    if (!isRoot || !key.values.isEmpty()) {
        line(QLatin1Char('[') + fullName + QLatin1Char(']'));
        for (const Value& v : key.values)
            line(valueLine(v));
        line(QString());
    }
    for (const auto& entry : key.subKeys)
        writeKey(*entry.second, fullName + QLatin1Char('\\') + entry.second->name, false, out);
}

}

QStringList parseExportFile(const QByteArray& bytes, const QString& rootName, Key& root,
                            std::uint64_t stamp)
{
    QStringList problems;
    const QStringList lines = decode(bytes).split(QLatin1Char('\n'));
    int i = 0;
    while (i < lines.size() && lines[i].trimmed().isEmpty())
        ++i;
    if (i >= lines.size() || lines[i].trimmed() != QLatin1String(kExportHeader)) {
        problems << QStringLiteral("not a registry export file (no \"%1\" line)")
                        .arg(QLatin1String(kExportHeader));
        return problems;
    }
    root.lastWrite = stamp;
    Key* current = nullptr;
    bool inDeletion = false;
    for (++i; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        QString t = lines[i].trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
            continue;
        if (t.startsWith(QLatin1Char('['))) {
            current = nullptr;
            inDeletion = false;
            if (!t.endsWith(QLatin1Char(']'))) {
                problems << QStringLiteral("line %1: unreadable key line").arg(lineNumber);
                continue;
            }
            const QString inner = t.mid(1, t.size() - 2);
            if (inner.startsWith(QLatin1Char('-'))) {
                inDeletion = true;
                continue;
            }
            if (inner.compare(rootName, Qt::CaseInsensitive) == 0)
                current = &root;
            else if (inner.startsWith(rootName + QLatin1Char('\\'), Qt::CaseInsensitive)) {
                current = &root;
                for (const QString& name : splitKeyPath(inner.mid(rootName.size() + 1)))
                    current = &current->ensureSubKey(name, stamp);
            } else
                problems << QStringLiteral("line %1: key outside %2").arg(lineNumber).arg(rootName);
            continue;
        }
        // A hex list may continue on the next lines after a trailing "\".
        while (t.endsWith(QLatin1Char('\\')) && i + 1 < lines.size()) {
            t.chop(1);
            t += lines[++i].trimmed();
        }
        if (inDeletion)
            continue;
        QString name;
        int pos = 0;
        bool ok = true;
        if (t.startsWith(QLatin1Char('@')))
            pos = 1;
        else if (t.startsWith(QLatin1Char('"')))
            ok = readQuoted(t, pos, name);
        else
            ok = false;
        while (ok && pos < t.size() && t[pos].isSpace())
            ++pos;
        ok = ok && pos < t.size() && t[pos] == QLatin1Char('=');
        std::uint32_t type = kRegNone;
        QByteArray data;
        bool deleted = false;
        ok = ok && readData(QStringView(t).mid(pos + 1), type, data, deleted);
        if (!ok) {
            problems << QStringLiteral("line %1: unreadable value line").arg(lineNumber);
            continue;
        }
        if (!current) {
            problems << QStringLiteral("line %1: value outside a key").arg(lineNumber);
            continue;
        }
        if (deleted) {
            const int index = current->valueIndex(name);
            if (index >= 0)
                current->values.removeAt(index);
            continue;
        }
        const int index = current->valueIndex(name);
        if (index >= 0) {
            current->values[index].type = type;
            current->values[index].data = data;
        } else
            current->values.append(Value{name, type, data});
    }
    return problems;
}

QByteArray writeExportFile(const Key& root, const QString& rootName)
{
    QByteArray out;
    out += kExportHeader;
    out += "\r\n\r\n";
    writeKey(root, rootName, true, out);
    return out;
}

}
