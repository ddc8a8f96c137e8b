/*
 * Reads nullable fields as plain values, testing for null before any conversion, and fills the
 * "%s" marks of resource texts.
 */
#include "appeals/card/ObtainingWaysValues.h"

#include "platform/IBField.h"

int ObtainingWaysInt(TField& field)
{
    return field.IsNull() ? 0 : field.AsInteger();
}

QString ObtainingWaysText(TField& field)
{
    return field.IsNull() ? QString() : field.AsString();
}

TDateTime ObtainingWaysDate(TField& field)
{
    return field.IsNull() ? 0 : field.AsDateTime();
}

// Printf-style resource texts take their values in order.
QString FormatObtainingWaysText(const QString& pattern, const QStringList& values)
{
    QString result;
    int next = 0;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] == u's') {
            // Past the end of the list value() gives an empty text, so "%s-%s" with the single
            // value "3" becomes "3-".
            result += values.value(next++);
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}
