#include "platform/MaskEdit.h"

#include "platform/SysUtils.h"

namespace rz {

namespace {

// Characters with a meaning of their own in a Qt input mask; as literals they need a backslash.
bool IsQtMaskSpecial(QChar c)
{
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!{}[]\\");
    return special.contains(c);
}

// Splits "mask;save;blank" at the unescaped semicolons.
QStringList SplitFields(const QString& classic)
{
    QStringList fields;
    QString current;
    for (qsizetype i = 0; i < classic.size(); ++i) {
        const QChar c = classic.at(i);
        if (c == QLatin1Char('\\') && i + 1 < classic.size()) {
            current += c;
            current += classic.at(++i);
        } else if (c == QLatin1Char(';')) {
            fields << current;
            current.clear();
        } else {
            current += c;
        }
    }
    fields << current;
    return fields;
}

} // namespace

TranslatedEditMask TranslateEditMask(const QString& classicMask, QChar dateSeparator, QChar timeSeparator)
{
    TranslatedEditMask result;
    if (classicMask.isEmpty())
        return result;

    QStringList fields = SplitFields(classicMask);
    // Only the last two fields are options; a mask with more semicolons keeps them in the mask.
    QString mask = fields.value(0);
    if (fields.size() > 3) {
        mask = fields.mid(0, fields.size() - 2).join(QLatin1Char(';'));
        fields = QStringList{mask, fields.at(fields.size() - 2), fields.at(fields.size() - 1)};
    }
    if (fields.size() >= 2 && !fields.at(1).isEmpty())
        result.saveLiterals = fields.at(1).at(0) != QLatin1Char('0');
    if (fields.size() >= 3 && !fields.at(2).isEmpty())
        result.blank = fields.at(2).at(0);

    QString qt;
    auto literal = [&](QChar c) {
        if (IsQtMaskSpecial(c))
            qt += QLatin1Char('\\');
        qt += c;
        result.isInput.push_back(false);
    };
    auto input = [&](char q) {
        qt += QLatin1Char(q);
        result.isInput.push_back(true);
    };

    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        switch (c.unicode()) {
        case '!': // trims blanks in the classic text; Qt has no such switch
            break;
        case '>':
            if (i + 1 < mask.size() && mask.at(i + 1) == QLatin1Char('<')) {
                qt += QLatin1Char('!');
                ++i;
            } else {
                qt += QLatin1Char('>');
            }
            break;
        case '<':
            if (i + 1 < mask.size() && mask.at(i + 1) == QLatin1Char('>')) {
                qt += QLatin1Char('!');
                ++i;
            } else {
                qt += QLatin1Char('<');
            }
            break;
        case '\\':
            if (i + 1 < mask.size())
                literal(mask.at(++i));
            break;
        case 'L': input('A'); break;
        case 'l': input('a'); break;
        case 'A': input('N'); break;
        case 'a': input('n'); break;
        case 'C': input('X'); break;
        case 'c': input('x'); break;
        case '0': input('9'); break;
        case '9': input('0'); break;
        case '#': input('#'); break;
        case '/': literal(dateSeparator); break;
        case ':': literal(timeSeparator); break;
        case '_': literal(QLatin1Char(' ')); break;
        default: literal(c); break;
        }
    }
    if (result.isInput.empty())
        return TranslatedEditMask{};
    result.inputMask = qt + QLatin1Char(';') + result.blank;
    return result;
}

TranslatedEditMask TranslateEditMask(const QString& classicMask)
{
    return TranslateEditMask(classicMask, FormatSettings.DateSeparator, FormatSettings.TimeSeparator);
}

QString MaskedText(const QString& displayedText, const TranslatedEditMask& mask)
{
    if (mask.inputMask.isEmpty())
        return displayedText;
    QString typed;
    const qsizetype n = std::min<qsizetype>(displayedText.size(), static_cast<qsizetype>(mask.isInput.size()));
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = displayedText.at(i);
        if (mask.isInput[static_cast<size_t>(i)] && c != mask.blank)
            typed += c;
    }
    return typed;
}

} // namespace rz

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {}

void TMaskEdit::SetEditMask(const QString& classicMask)
{
    if (classicMask == editMask_)
        return;
    editMask_ = classicMask;
    mask_ = rz::TranslateEditMask(classicMask);
    setInputMask(mask_.inputMask);
}

QString TMaskEdit::MaskedText() const
{
    return rz::MaskedText(displayText(), mask_);
}
