/*
 * Turns the chosen values into an SQL condition, adding pattern comparison to what the base class
 * does. With AsLike off, BuildCondition hands over to the base; with it on, each value becomes a
 * LIKE test, joined over a single field or over the fields found in a template. Copying, clearing
 * and comparing extend the base operations by that one flag.
 */
#include "framework/pickers/FlexMultiSelectorData.h"

#include "framework/foundation/DBExtRegistry.h"

using namespace rz::multisel;

TFlexMultiSelectorData::TFlexMultiSelectorData() : THardMultiSelectorData() { AsLike = false; }

TFlexMultiSelectorData::TFlexMultiSelectorData(const TFlexMultiSelectorData& other) : THardMultiSelectorData(other)
{
    AsLike = other.AsLike;
}

TFlexMultiSelectorData::~TFlexMultiSelectorData() = default;

void TFlexMultiSelectorData::Clear()
{
    THardMultiSelectorData::Clear();
    AsLike = false;
}

TFlexMultiSelectorData& TFlexMultiSelectorData::operator=(const TFlexMultiSelectorData& other)
{
    THardMultiSelectorData::operator=(other);
    AsLike = other.AsLike;
    return *this;
}

bool TFlexMultiSelectorData::IsEqual(const THardMultiSelectorData& other) const
{
    const auto* flex = dynamic_cast<const TFlexMultiSelectorData*>(&other);
    // For a plain base object the cast gives null and the right side is false, so it can equal
    // this one only while AsLike is off here.
    return THardMultiSelectorData::IsEqual(other) && AsLike == (flex && flex->AsLike);
}

QString TFlexMultiSelectorData::BuildLikeCondition(const QString& field, const QString& value, bool isText) const
{
    // The condition maker quotes the text again and lets the engine upper-case both sides.
    const QString literal = CheckStringValue(value);
    // Strips the outer quotes and halves the doubled ones, otherwise the condition maker would
    // double them a second time: 'O''Neil' becomes O'Neil.
    const QString text = literal.mid(1, literal.size() - 2).replace(u"''"_qs, u"'"_qs);
    return MakeLikeCondition(TrimSearchText(field, TSqlTrimMode::Both), text,
                             UsesUpper(isText) ? TSqlCaseMode::Insensitive : TSqlCaseMode::Sensitive,
                             TSqlWildcardMode::Global, TSqlTrimMode::None);
}

QString TFlexMultiSelectorData::BuildCondition(const QString& fieldTemplate, bool isText) const
{
    // An empty result means no condition at all: a blank template or nothing selected.
    if (TrimSearchText(fieldTemplate, TSqlTrimMode::Both).isEmpty() || !HasSelection())
        return QString();
    if (!AsLike)
        return THardMultiSelectorData::BuildCondition(fieldTemplate, isText);
    const bool hasValues = !Selection.isEmpty();
    const QStringList values = ConditionValues(Selection);
    const QStringList fields = TemplateItems(fieldTemplate);
    QString r;
    // A template without items is itself the one field to test.
    if (fields.isEmpty()) {
        const QString& field = fieldTemplate;
        if (Empty)
            r = NullTest(field, hasValues);
        // The null test, if present, counts as the first term, so a joiner precedes a value only
        // when r already has text. With Empty, two values and AllValues off this gives (null test
        // OR like1 OR like2).
        for (const QString& value : values) {
            if (!r.isEmpty())
                r += AllValues ? u" AND "_qs : u" OR "_qs;
            r += BuildLikeCondition(field, value, isText);
        }
        r = u'(' + r + u')';
        // Without values only the null test remains, and NullTest was told so through hasValues;
        // NOT is added here only when there are values.
        if (Exclude && hasValues)
            r = u"NOT"_qs + r;
        return r;
    }

    if (AllValues) {
        r = AllValuesOverTemplate(fieldTemplate, fields, values, [this, isText](const QString& field, const QString& value) {
            return BuildLikeCondition(field, value, isText);
        });
    } else {
        r = AnyValueOverTemplate(fieldTemplate, fields, [this, &values, isText](const QString& field, bool afterNull) {
            QString likes;
            for (const QString& value : values) {
                // With afterNull the text continues an earlier term and so begins with OR;
                // otherwise only the second and later values get one.
                if (afterNull || !likes.isEmpty())
                    likes += u" OR "_qs;
                likes += BuildLikeCondition(field, value, isText);
            }
            return likes;
        });
    }
    r = u'(' + r + u')';
    if (Exclude)
        r = u"NOT"_qs + r;
    return r;
}
