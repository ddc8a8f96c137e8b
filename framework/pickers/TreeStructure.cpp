/*
 * Holds the description of a parent-child table and tells a listener when it changes, so that the
 * code building tree queries can read names, filters and order from one place. Setters store the
 * value first and notify afterwards, so a handler reading the structure sees the new state. The
 * completeness checks build on one another: a filter counts only with a line-tree query, and that
 * only with the table and its key columns. Two static helpers fill conditions into query text, and
 * a free function presets the columns of a category handbook.
 */
#include "framework/pickers/TreeStructure.h"

#include "framework/foundation/Dsqlservice.h"

TTreeStructure::TTreeStructure(QObject* owner) : QObject(owner) {}

TTreeStructure::~TTreeStructure() = default;

template <class T>
void TTreeStructure::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Changed();
}

void TTreeStructure::SetAdditionalConditions(const QString& value) { assign(additionalConditions_, value); }
void TTreeStructure::SetAdditionalFields(const QString& value) { assign(additionalFields_, value); }
void TTreeStructure::SetDefaultOrderField(const QString& value) { assign(defaultOrderField_, value); }

void TTreeStructure::SetDefaultOrderMarker(TSortMarker value)
{
    // Clearing the marker with smNoneEh passes even without an order field; only a real direction
    // needs one.
    if (value != smNoneEh && defaultOrderField_.isEmpty())
        return;
    assign(defaultOrderMarker_, value);
}

void TTreeStructure::SetLineTreeQuery(const QString& value) { assign(lineTreeQuery_, value); }
void TTreeStructure::SetIdField(const QString& value) { assign(idField_, value); }
void TTreeStructure::SetNameField(const QString& value) { assign(nameField_, value); }
void TTreeStructure::SetParentField(const QString& value) { assign(parentField_, value); }
void TTreeStructure::SetRootId(const Variant& value) { assign(rootId_, value); }
void TTreeStructure::SetShowRoot(bool value) { assign(showRoot_, value); }
void TTreeStructure::SetState(const Variant& value) { assign(state_, value); }

void TTreeStructure::SetStateField(const QString& value)
{
    // Written out instead of using assign, because the filter flag must be settled before the
    // single notification goes out.
    if (stateField_ == value)
        return;
    stateField_ = value;
    // A filter on a column that is no longer there would only break the queries.
    if (value.isEmpty())
        stateFiltered_ = false;
    Changed();
}

void TTreeStructure::SetStateFiltered(bool value)
{
    if (value && stateField_.isEmpty())
        return;
    assign(stateFiltered_, value);
}

void TTreeStructure::SetTable(const QString& value) { assign(table_, value); }

bool TTreeStructure::IsComplite() const
{
    return !table_.isEmpty() && !idField_.isEmpty() && !nameField_.isEmpty() && !parentField_.isEmpty();
}

bool TTreeStructure::IsFullSearchComplite() const
{
    return !lineTreeQuery_.isEmpty() && IsComplite();
}

bool TTreeStructure::IsFilterActive(const QString& searchText) const
{
    if (!IsFullSearchComplite())
        return false;
    // An empty text searches for nothing, whatever the wildcard switch says.
    const bool searching = !searchText.isEmpty() && MakeLikePattern(searchText) != QString(GetLikeWildcard());
    // With a complete description and an empty search text, the result is still true if the state
    // filter is on.
    return searching || stateFiltered_ || !additionalConditions_.isEmpty();
}

void TTreeStructure::CopyFrom(const TTreeStructure& source)
{
    // Fields are copied directly, not through the setters, whose guards depend on call order and
    // which would notify once per field. The notification follows even if nothing differed.
    additionalConditions_ = source.additionalConditions_;
    additionalFields_ = source.additionalFields_;
    defaultOrderField_ = source.defaultOrderField_;
    idField_ = source.idField_;
    lineTreeQuery_ = source.lineTreeQuery_;
    nameField_ = source.nameField_;
    parentField_ = source.parentField_;
    rootId_ = source.rootId_;
    showRoot_ = source.showRoot_;
    state_ = source.state_;
    stateField_ = source.stateField_;
    stateFiltered_ = source.stateFiltered_;
    table_ = source.table_;
    defaultOrderMarker_ = source.defaultOrderMarker_;
    Changed();
}

void TTreeStructure::Changed()
{
    // Calling an empty std::function throws, so a structure without a listener must skip the call.
    if (OnChange)
        OnChange(this);
}

QString TTreeStructure::ReplaceAlias(const QString& text, const QString& alias)
{
    QString result = text;
    // For alias LT, "[].A = 1 AND [].B = 2" becomes "LT.A = 1 AND LT.B = 2".
    return result.replace(QStringLiteral("[]."), alias + u'.', Qt::CaseInsensitive);
}

QString TTreeStructure::PlaceCondition(const QString& query, const QString& condition)
{
    struct Choice {
        QString placeholder;
        QString text;
    };
    // The array order sets the priority, not the position in the query. The parentheses keep an OR
    // inside the condition from regrouping with the query's own terms.
    const Choice choices[] = {
        {QStringLiteral("[WHERECOND]"), u" WHERE "_qs + condition},
        {QStringLiteral("[ANDCOND]"), u" AND ("_qs + condition + u')'},
        {QStringLiteral("[ORCOND]"), u" OR ("_qs + condition + u')'},
    };
    for (const Choice& choice : choices) {
        const qsizetype at = query.indexOf(choice.placeholder, 0, Qt::CaseInsensitive);
        if (at >= 0)
            return QString(query).replace(at, choice.placeholder.size(), choice.text);
    }
    return query + u" WHERE "_qs + condition;
}

namespace rz::pickers {

// The table is not set here, so IsComplite stays false until the caller names one. Naming the
// state column does not switch the filter on.
void DescribeCategoryTree(TTreeStructure& s)
{
    s.SetIdField(QStringLiteral("CATEGORY_ID"));
    s.SetNameField(QStringLiteral("CATEGORY_NAME"));
    s.SetParentField(QStringLiteral("PARENT_CATEGORY_ID"));
    s.SetStateField(QStringLiteral("DONT_USE"));
    s.SetDefaultOrderField(QStringLiteral("SORT_ORDER"));
    // Must follow the order field, since a direction is ignored while that field is empty.
    s.SetDefaultOrderMarker(smUpEh);
    s.SetLineTreeQuery(QStringLiteral("SELECT [QFIELDS] FROM COMPL$CATEGORIESTOLIST([PARENT_ID]) LT [WHERECOND]"));
}

} // namespace rz::pickers
