/*
 * Turns a filter choice into SQL condition text and moves the choice to and from a settings store.
 * Selection is one comma-separated text: SplitValues cuts it and makes each value a literal, and
 * BuildCondition combines the literals with the flags, either for a plain field or for a template
 * whose bracketed fields are replaced. A comma inside a value travels as CommaCode until the
 * splitting is done, so RestoreCommas has to come last. SaveToStore and LoadFromStore both run
 * inside WithStoreKey, which opens the key and then returns to the earlier path.
 */
#include "framework/pickers/HardMultiSelectorData.h"

#include "framework/foundation/DBExtRegistry.h"

#include <QLocale>

#include <exception>

namespace rz::multisel {

// Two control characters stand for a comma that belongs to a value, so splitting a list at ","
// does not cut the value in two.
QString CommaCode() { return QString(QChar(1)) + QChar(2); }

QString RestoreCommas(const QString& text)
{
    QString result = text;
    result.replace(CommaCode(), QStringLiteral(","));
    return result;
}

// Accepts an optional minus, ASCII digits and at most one point: "-5", ".5" and "5." pass, while
// "", "-", ".", "+5" and "1e3" fail, and CheckValue quotes them.
bool IsSqlNumber(const QString& value)
{
    qsizetype i = 0;
    if (i < value.size() && value[i] == u'-')
        ++i;
    bool digits = false, point = false;
    for (; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c >= u'0' && c <= u'9') {
            digits = true;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

bool IsSqlStringLiteral(const QString& value)
{
    if (value.size() < 2 || !value.startsWith(u'\'') || !value.endsWith(u'\''))
        return false;
    const qsizetype end = value.size() - 1;
    for (qsizetype i = 1; i < end; ++i) {
        if (value[i] != u'\'')
            continue;
        // An inner quote must be doubled before the closing one: 'it''s' passes, but 'a' OR 'b'
        // fails at the quote after a, and CheckValue then quotes it as a whole.
        if (i + 1 >= end || value[i + 1] != u'\'')
            return false;
        ++i;
    }
    return true;
}

QString MakeStringLiteral(const QString& text) { return QuoteSearchText(text, TSqlTrimMode::None); }

QString CheckValue(const QString& value)
{
    return IsSqlNumber(value) || IsSqlStringLiteral(value) ? value : MakeStringLiteral(value);
}

// Unlike CheckValue, this quotes numbers too: 12 becomes a string literal here and stays 12 there.
QString CheckStringValue(const QString& value)
{
    return IsSqlStringLiteral(value) ? value : MakeStringLiteral(value);
}

QStringList SplitValues(const QString& selection)
{
    QStringList values;
    // The text must still hold its coded commas here; after RestoreCommas a value such as A,B
    // would come out as two.
    SplitWords(selection, QStringLiteral(","), {}, &values);
    for (QString& value : values)
        value = CheckValue(value);
    return values;
}

QString CheckedList(const QString& selection) { return SplitValues(selection).join(u','); }

QStringList ConditionValues(const QString& selection)
{
    QStringList values = SplitValues(selection);
    for (QString& value : values)
        value = RestoreCommas(value);
    return values;
}

QString UpperText(const QString& text) { return QLocale().toUpper(text); }

QString UpperField(const QString& field) { return GetUpperFunctionName() + u'(' + field + u')'; }

// RestoreCommas wraps the finished condition, not the list, so that MakeInCondition gets no comma
// from inside a value that could pass for a separator.
QString InCondition(const QString& field, const QString& checkedList, bool negated, bool upper)
{
    // Every value of a checked list is a literal, so the IN service accepts the list as it is.
    return RestoreCommas(MakeInCondition(QString(), field, checkedList,
                                         negated ? TInNegation::NotIn : TInNegation::In, TInGroupSize(1000),
                                         upper ? TSqlCaseMode::Insensitive : TSqlCaseMode::Sensitive));
}

QStringList TemplateItems(const QString& fieldTemplate)
{
    QStringList items;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = fieldTemplate.indexOf(u'[', from);
        if (open < 0)
            break;
        const qsizetype close = fieldTemplate.indexOf(u']', open + 1);
        // An opening bracket without a closing one ends the scan, and the items found before it
        // are kept.
        if (close < 0)
            break;
        items << fieldTemplate.mid(open + 1, close - open - 1);
        from = close;
    }
    return items;
}

ConditionTemplate::ConditionTemplate(const QString& text) { parts_.push_back({text, false}); }

void ConditionTemplate::Replace(const QString& item, const QString& with)
{
    // indexOf finds an empty item at every position and from would not advance, so the loop below
    // would not end.
    if (item.isEmpty())
        return;
    std::vector<Part> result;
    for (const Part& part : parts_) {
        // Inserted text is not searched again, so a replacement that happens to contain a later
        // item stays as it was put in.
        if (part.Inserted) {
            result.push_back(part);
            continue;
        }
        qsizetype from = 0;
        for (qsizetype at; (at = part.Text.indexOf(item, from, Qt::CaseSensitive)) >= 0; from = at + item.size()) {
            if (at > from)
                result.push_back({part.Text.mid(from, at - from), false});
            result.push_back({with, true});
        }
        if (from < part.Text.size())
            result.push_back({part.Text.mid(from), false});
    }
    parts_ = std::move(result);
}

QString ConditionTemplate::Text() const
{
    QString text;
    for (const Part& part : parts_)
        text += part.Text;
    return text;
}

} // namespace rz::multisel

using namespace rz::multisel;

THardMultiSelectorData::THardMultiSelectorData() { THardMultiSelectorData::Clear(); }

THardMultiSelectorData::THardMultiSelectorData(const THardMultiSelectorData& other) { *this = other; }

THardMultiSelectorData::~THardMultiSelectorData() = default;

void THardMultiSelectorData::Clear()
{
    Exclude = false;
    Selection.clear();
    AllValues = false;
    Empty = false;
    OtherCheck = false;
    CaseSensitive = GetCaseSensitiveSearch();
}

THardMultiSelectorData& THardMultiSelectorData::operator=(const THardMultiSelectorData& other)
{
    Exclude = other.Exclude;
    AllValues = other.AllValues;
    OtherCheck = other.OtherCheck;
    Empty = other.Empty;
    Selection = other.Selection;
    CaseSensitive = other.CaseSensitive;
    return *this;
}

bool THardMultiSelectorData::IsEqual(const THardMultiSelectorData& other) const
{
    // The lists are compared as text, so "1,2" and "2,1" count as different.
    return Exclude == other.Exclude && AllValues == other.AllValues && OtherCheck == other.OtherCheck
           && Empty == other.Empty && Selection.compare(other.Selection, Qt::CaseSensitive) == 0
           && CaseSensitive == other.CaseSensitive;
}

// Exclude or AllValues alone selects nothing: both only modify a condition that values or Empty
// bring.
bool THardMultiSelectorData::HasSelection() const { return !Selection.isEmpty() || Empty; }

int THardMultiSelectorData::GetItemsCount(const QString& text) { return int(TemplateItems(text).size()); }

QString THardMultiSelectorData::GetItem(const QString& text, int index)
{
    const QStringList items = TemplateItems(text);
    return index >= 0 && index < items.size() ? items[index] : QString();
}

QString THardMultiSelectorData::BuildCondition(const QString& fieldTemplate, bool isText) const
{
    if (TrimSearchText(fieldTemplate, TSqlTrimMode::Both).isEmpty() || !HasSelection())
        return QString();
    const bool upper = UsesUpper(isText);
    const bool hasValues = !Selection.isEmpty();
    // Two forms of one list: values has its commas restored for comparisons one by one, while
    // checked keeps them coded because InCondition restores them itself.
    const QStringList values = ConditionValues(Selection);
    const QString checked = CheckedList(Selection);
    // Upper-cased, the engine upper-cases the values as it does the field: the program's own upper
    // case differs from the engine's for some letters, and such a value would find nothing.
    const auto equal = [upper](const QString& field, const QString& value) {
        return upper ? UpperField(field) + u'=' + UpperField(value) : field + u'=' + value;
    };
    const auto in = [upper, &checked](const QString& field, bool negated) {
        return InCondition(field, checked, negated, upper);
    };

    const QStringList fields = TemplateItems(fieldTemplate);
    QString r;
    if (fields.isEmpty()) {
        const QString& field = fieldTemplate;
        if (Empty)
            r = NullTest(field, hasValues);
        if (hasValues && AllValues) {
            for (const QString& value : values) {
                if (!r.isEmpty())
                    r += u" AND "_qs;
                r += equal(field, value);
            }
        }
        if (hasValues && !AllValues) {
            if (Empty)
                r += u" OR"_qs;
            // Exclude is applied once in each case. For field F and values 1,2, Exclude alone
            // negates the IN itself; with Empty too, the IN stays positive and the NOT below
            // covers both the NULL test and the IN.
            r += in(field, Exclude && !Empty);
        }
        r = u'(' + r + u')';
        // Exclude with Empty and no values needs no NOT here, as NullTest has already written IS
        // NOT NULL.
        if (Exclude && hasValues && (Empty || AllValues))
            r = u"NOT "_qs + r;
        return r;
    }

    if (AllValues) {
        r = AllValuesOverTemplate(fieldTemplate, fields, values, equal);
    } else {
        r = AnyValueOverTemplate(fieldTemplate, fields, [hasValues, &in](const QString& field, bool afterNull) {
            // The IN is not negated here: over a template, Exclude is the single NOT put before
            // the whole result below.
            return (afterNull && hasValues ? u" OR"_qs : QString()) + in(field, false);
        });
    }
    r = u'(' + r + u')';
    if (Exclude)
        r = u"NOT "_qs + r;
    return r;
}

QString THardMultiSelectorData::NullTest(const QString& field, bool hasValues) const
{
    return field + u" IS "_qs + (!hasValues && Exclude ? u"NOT "_qs : QString()) + u"NULL"_qs;
}

QString THardMultiSelectorData::AnyValueOverTemplate(
    const QString& fieldTemplate, const QStringList& fields,
    const std::function<QString(const QString& field, bool afterNull)>& values) const
{
    ConditionTemplate all(fieldTemplate);
    for (const QString& field : fields) {
        QString part;
        if (Empty)
            part = field + u" IS NULL"_qs;
        part += values(field, Empty);
        // The parentheses keep the NULL test and the values together when the template joins its
        // fields with AND.
        all.ReplaceItem(field, u'(' + part + u')');
    }
    return all.Text();
}

QString THardMultiSelectorData::AllValuesOverTemplate(
    const QString& fieldTemplate, const QStringList& fields, const QStringList& values,
    const std::function<QString(const QString& field, const QString& value)>& compare) const
{
    QString r;
    if (Empty) {
        ConditionTemplate nulls(fieldTemplate);
        for (const QString& field : fields)
            nulls.ReplaceItem(field, field + u" IS NULL"_qs);
        r = nulls.Text();
    }
    if (!Selection.isEmpty()) {
        // The template may itself hold OR, so the NULL part is closed in parentheses before AND
        // follows; without values, BuildCondition's own pair is enough.
        if (Empty)
            r = u'(' + r + u')';
        // The whole template is repeated for each value: in a case-sensitive search "[A] OR [B]"
        // with 1 and 2 gives (A=1 OR B=1) AND (A=2 OR B=2), so both values must be found, though
        // not in the same field.
        for (const QString& value : values) {
            ConditionTemplate one(fieldTemplate);
            for (const QString& field : fields)
                one.ReplaceItem(field, compare(field, value));
            if (!r.isEmpty())
                r += u" AND "_qs;
            r += u'(' + one.Text() + u')';
        }
    }
    return r;
}

QString THardMultiSelectorData::GetCondition(TConnectorFunction connector, bool& flag, const QString& fieldTemplate,
                                             bool isText) const
{
    // Tested before the connector runs, because that call may change flag, and a choice without a
    // condition must leave it alone.
    if (!HasSelection())
        return QString();
    const QString head = connector ? connector(flag) : QString();
    return head + BuildCondition(fieldTemplate, isText);
}

bool THardMultiSelectorData::WithStoreKey(TBaseRegistryController* store, const QString& keyPath, bool create,
                                          const std::function<void()>& work)
{
    if (!store)
        return false;
    try {
        const QString remembered = store->GetCurrentPath();
        // A blank keyPath works at the store's present key; a key that does not open returns false
        // before work runs.
        if (!TrimSearchText(keyPath, TSqlTrimMode::Both).isEmpty() && !store->OpenKey(keyPath, create))
            return false;
        work();
        store->CloseKey();
        try {
            store->OpenKey(remembered, false);
        } catch (const std::exception&) {
            // The values are written; where the store stands afterwards is its caller's concern.
        }
    } catch (const std::exception&) {
        // The store may stay at the opened key; the caller learns of the failure only here.
        return false;
    }
    return true;
}

bool THardMultiSelectorData::SaveToStore(TBaseRegistryController* store, const QString& keyPath) const
{
    return WithStoreKey(store, keyPath, true, [this, store] {
        store->WriteBoolDef(QStringLiteral("Exclude"), Exclude, false);
        store->WriteStringDef(QStringLiteral("Selection"), Selection, QString());
        store->WriteBoolDef(QStringLiteral("AllValues"), AllValues, false);
        store->WriteBoolDef(QString::fromLatin1(StoredFlagName()), StoredFlag(), false);
        store->WriteBoolDef(QStringLiteral("Empty"), Empty, false);
    });
}

bool THardMultiSelectorData::LoadFromStore(TBaseRegistryController* store, const QString& keyPath)
{
    return WithStoreKey(store, keyPath, false, [this, store] {
        // Clears only once the key is open, so a key that does not open leaves the object
        // untouched. Each member is then passed as its own default too, and a value absent from
        // the store keeps its cleared state.
        Clear();
        store->ReadBoolDef(QStringLiteral("Exclude"), Exclude, Exclude);
        store->ReadStringDef(QStringLiteral("Selection"), Selection, Selection);
        store->ReadBoolDef(QStringLiteral("AllValues"), AllValues, AllValues);
        bool& flag = StoredFlag();
        store->ReadBoolDef(QString::fromLatin1(StoredFlagName()), flag, flag);
        store->ReadBoolDef(QStringLiteral("Empty"), Empty, Empty);
    });
}
