#pragma once
// The description of a self-referencing handbook table that a data tree shows: the table, its
// key, parent and name columns, an optional state column with the state to keep, the root of
// the subtree, the default ordering, extra conditions and fields, and the line-tree query that
// lists every descendant of a node (what lets the database answer "is there a match below").
//
// Every effective change fires OnChange once; a value equal to the stored one changes nothing.
// The setters keep the description consistent: no state filter without a state column, no
// default direction without a default order column.
#include "framework/grid/DBExtGridColumns.h" // TSortMarker
#include "platform/Variants.h"

#include <QObject>
#include <QString>

#include <functional>

class TTreeStructure : public QObject {
public:
    using TNotifyEvent = std::function<void(QObject* sender)>;

    explicit TTreeStructure(QObject* owner = nullptr);
    ~TTreeStructure() override;

    // Extra condition ANDed to every filter; "[]." stands for the alias of the row tested.
    const QString& AdditionalConditions() const { return additionalConditions_; }
    void SetAdditionalConditions(const QString& value);
    // Extra select-list text of the level query; "[]." stands for the row's alias.
    const QString& AdditionalFields() const { return additionalFields_; }
    void SetAdditionalFields(const QString& value);
    const QString& DefaultOrderField() const { return defaultOrderField_; }
    void SetDefaultOrderField(const QString& value);
    // Ignored (stays as it was) for a direction while DefaultOrderField is empty.
    TSortMarker DefaultOrderMarker() const { return defaultOrderMarker_; }
    void SetDefaultOrderMarker(TSortMarker value);
    // The query template over the descendants of one node, aliased "LT"; its placeholders are
    // "[QFIELDS]", "[PARENT_ID]" and one of "[WHERECOND]", "[ANDCOND]", "[ORCOND]".
    const QString& LineTreeQuery() const { return lineTreeQuery_; }
    void SetLineTreeQuery(const QString& value);
    const QString& IdField() const { return idField_; }
    void SetIdField(const QString& value);
    const QString& NameField() const { return nameField_; }
    void SetNameField(const QString& value);
    const QString& ParentField() const { return parentField_; }
    void SetParentField(const QString& value);
    // Unassigned or Null: the whole table.
    const Variant& RootId() const { return rootId_; }
    void SetRootId(const Variant& value);
    bool ShowRoot() const { return showRoot_; }
    void SetShowRoot(bool value);
    // The value the state column must hold while StateFiltered (parameter "STATE").
    const Variant& State() const { return state_; }
    void SetState(const Variant& value);
    // Emptying it also switches StateFiltered off.
    const QString& StateField() const { return stateField_; }
    void SetStateField(const QString& value);
    // Switching it on while StateField is empty is ignored.
    bool StateFiltered() const { return stateFiltered_; }
    void SetStateFiltered(bool value);
    const QString& Table() const { return table_; }
    void SetTable(const QString& value);

    TNotifyEvent OnChange;

    // Table, IdField, NameField and ParentField are all given.
    bool IsComplite() const;
    // IsComplite, and there is a line-tree query to search the subtrees with.
    bool IsFullSearchComplite() const;
    // Whether the tree is narrowed for this search text: only with a line-tree query, and then
    // when the text searches for something, the state is filtered or extra conditions stand.
    bool IsFilterActive(const QString& searchText) const;

    // Takes over every value of the source as it stands and fires OnChange once; OnChange
    // itself is not copied.
    void CopyFrom(const TTreeStructure& source);
    // Fires OnChange with the structure as sender.
    void Changed();

    // "[]." of a condition or field list replaced by the alias and a dot, in any letter case.
    static QString ReplaceAlias(const QString& text, const QString& alias);
    // The condition placed into a line-tree query whose other placeholders are filled: at the
    // first of "[WHERECOND]" (" WHERE " condition), "[ANDCOND]" (" AND (" condition ")") or
    // "[ORCOND]" (" OR (" condition ")") that it holds, in any letter case, else appended with
    // " WHERE ". It goes in last, so that a search text spelling a placeholder stays text.
    static QString PlaceCondition(const QString& query, const QString& condition);

private:
    template <class T>
    void assign(T& field, const T& value);

    QString additionalConditions_;
    QString additionalFields_;
    QString defaultOrderField_;
    TSortMarker defaultOrderMarker_ = smNoneEh;
    QString lineTreeQuery_;
    QString idField_;
    QString nameField_;
    QString parentField_;
    Variant rootId_;
    bool showRoot_ = false;
    Variant state_;
    QString stateField_;
    bool stateFiltered_ = false;
    QString table_;
};

namespace rz::pickers {

// The tree of a category handbook: its key, name, parent and state columns, the descendants of a
// node from COMPL$CATEGORIESTOLIST, ordered by SORT_ORDER. Its view, root and state are the
// tree's own.
void DescribeCategoryTree(TTreeStructure& s);

} // namespace rz::pickers
