#pragma once
// The value of a multi-value filter box over handbook records: the chosen keys as a list of SQL
// literals, the flags "Виключити" (Exclude), "Всі" (AllValues), "Порожні" (Empty), a free flag
// (OtherCheck) and the case switch. Filter states copy, compare and store it, and turn it into
// the one SQL condition that the registers put into their WHERE clauses as it stands.
//
// The value list: values joined by "," without blanks; a comma inside a value is kept as the
// comma code (U+0001 U+0002), so the list splits at every comma. Before a value reaches SQL it
// passes the value check: a number or a quoted string literal stays as it is, anything else
// becomes a string literal. A list read back from a settings store therefore never changes what
// a statement does, whatever it holds.
//
// The field template is a field expression, or an SQL text with field names in square brackets
// ("EXISTS(SELECT ... AND [L.EXECUTIVE_ID])"), each bracketed name standing for its condition.
#include "framework/foundation/Dsqlservice.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class TBaseRegistryController;

namespace rz::multisel {

// The two characters that stand for a comma inside a value of the list.
QString CommaCode();
// The comma code turned back into ",".
QString RestoreCommas(const QString& text);

// An optional minus sign and digits with at most one decimal point.
bool IsSqlNumber(const QString& value);
// Enclosed in single quotes, every inner quote doubled.
bool IsSqlStringLiteral(const QString& value);
// The text as a string literal: enclosed in quotes, inner quotes doubled.
QString MakeStringLiteral(const QString& text);
// The value check: a number or a string literal unchanged, anything else a string literal.
QString CheckValue(const QString& value);
// A string literal unchanged, anything else (a number too) a string literal.
QString CheckStringValue(const QString& value);

// The values of a list (split at every comma; a trailing empty value does not count), each
// checked, with the comma code still in place.
QStringList SplitValues(const QString& selection);
// The list with each value checked, joined again by "," (comma codes in place).
QString CheckedList(const QString& selection);
// The values checked and with their commas back: what goes into equality and LIKE comparisons.
QStringList ConditionValues(const QString& selection);

// Locale-aware upper-casing of the whole text, for comparisons in memory (both sides folded
// alike); what reaches SQL is upper-cased by the engine instead.
QString UpperText(const QString& text);
// The field (or a literal) wrapped in the upper-case function of the SQL services.
QString UpperField(const QString& field);
// The IN condition of a checked list (two blanks, then "=", "!=", IN, NOT IN or groups of 1000
// joined by OR); empty for an empty list. Upper-cased, the engine upper-cases the field and each
// value. The comma codes are turned back in the result.
QString InCondition(const QString& field, const QString& checkedList, bool negated, bool upper = false);

// The bracketed names of a template, in order: an item runs from a "[" to the first "]" after
// it; a "[" without a later "]" ends the list.
QStringList TemplateItems(const QString& fieldTemplate);

// A template whose bracketed items are replaced step by step. A replacement goes only into the
// template's own text, never into text that an earlier replacement put in, so that a value
// holding a bracketed name cannot be rewritten into SQL.
class ConditionTemplate {
public:
    explicit ConditionTemplate(const QString& text);
    // Every occurrence of the item in the template's own text (case-sensitive).
    void Replace(const QString& item, const QString& with);
    // Replace of "[" + name + "]".
    void ReplaceItem(const QString& name, const QString& with) { Replace(u'[' + name + u']', with); }
    QString Text() const;

private:
    struct Part {
        QString Text;
        bool Inserted;
    };
    std::vector<Part> parts_;
};

} // namespace rz::multisel

class THardMultiSelectorData {
public:
    THardMultiSelectorData();
    THardMultiSelectorData(const THardMultiSelectorData& other);
    virtual ~THardMultiSelectorData();

    bool Exclude = false;
    QString Selection;
    bool AllValues = false;
    bool Empty = false;
    bool OtherCheck = false;
    // Compare texts unchanged; taken from the global switch at every Clear.
    bool CaseSensitive = false;

    virtual void Clear();
    // The condition for the choice on the template, or empty. isText: the compared values are
    // texts (upper-cased on both sides unless CaseSensitive).
    virtual QString BuildCondition(const QString& fieldTemplate, bool isText) const;
    // With a selection, the connector's text for the flag followed by BuildCondition; else
    // empty, and the connector is not called.
    virtual QString GetCondition(TConnectorFunction connector, bool& flag, const QString& fieldTemplate,
                                 bool isText) const;
    // The values in the key (opened without creating it; blank: the current key); false when
    // there is no store, the key does not open or the store fails.
    virtual bool LoadFromStore(TBaseRegistryController* store, const QString& keyPath);
    // Writes the values (those at their defaults are removed) into the key, created when
    // missing; the store then returns to the key it had.
    virtual bool SaveToStore(TBaseRegistryController* store, const QString& keyPath) const;
    virtual bool IsEqual(const THardMultiSelectorData& other) const;

    THardMultiSelectorData& operator=(const THardMultiSelectorData& other);

    // A value list or the empty flag is set.
    bool HasSelection() const;
    static int GetItemsCount(const QString& text);
    // The name of the bracketed item; empty when there is none with that index.
    static QString GetItem(const QString& text, int index);

protected:
    // The store road shared with the heirs: remembers the key, opens the given one, runs the
    // reads or writes and returns to the remembered key.
    static bool WithStoreKey(TBaseRegistryController* store, const QString& keyPath, bool create,
                             const std::function<void()>& work);
    // The flag stored besides the selection and its three common flags: OtherCheck here, an
    // heir's own flag in its place.
    virtual const char* StoredFlagName() const { return "OtherCheck"; }
    virtual bool StoredFlag() const { return OtherCheck; }
    virtual bool& StoredFlag() { return OtherCheck; }
    // Upper-casing applies to this comparison.
    bool UsesUpper(bool isText) const { return isText && !CaseSensitive; }
    // "All values" over a template: each value compared in every bracketed field, the values
    // joined by AND (after the NULL test when Empty is set), before the outer brackets.
    QString AllValuesOverTemplate(const QString& fieldTemplate, const QStringList& fields, const QStringList& values,
                                  const std::function<QString(const QString& field, const QString& value)>& compare) const;
    // "Any value" over a template: each bracketed field becomes its NULL test when Empty is set,
    // followed by what values makes of the field (told whether the NULL test stands before it).
    QString AnyValueOverTemplate(const QString& fieldTemplate, const QStringList& fields,
                                 const std::function<QString(const QString& field, bool afterNull)>& values) const;
    // The NULL test of a single field; negated when it stands alone under Exclude.
    QString NullTest(const QString& field, bool hasValues) const;
};
