#pragma once
// The window in which the members of an analysis data group of a categorised handbook are
// chosen (officials, executives, accountable organisations, administrative units, questions,
// correspondents): whole categories out of the handbook's category tree and, in the data panel,
// single records of the category selected in the tree. Every change is written through the
// kind's membership view at once inside the window's edit scope; "Прийняти" keeps the changes,
// any other close undoes them. Record changes leave the category tree as it is; category
// changes rebuild it. A group of another data kind is refused with a message before any
// statement.
#include "filters/SelectionWindows.h"
#include "framework/pickers/TreeMutiSelectorForm.h"

#include <QString>

#include <cstdint>

namespace rz::selectors {
struct TTreeDataKind;
}

class TTreeMultiSelector : public TTreeMutiSelectorForm {
    Q_OBJECT
public:
    TTreeMultiSelector(QWidget* owner, std::int32_t groupId, std::int32_t dataKind, TIBDatabase* database,
                       TIBTransaction* transaction);
    ~TTreeMultiSelector() override;

    std::int32_t GroupId = 0;
    std::int32_t DataKind = 0;
    bool OwnTransaction = false;
    bool SkipTreeRebuild = false;
    bool RebuildingTree = false;

    // The names of the data kind; empty for a kind outside 1 to 6.
    static QString GetMembershipView(std::int32_t dataKind);
    static QString GetItemColumn(std::int32_t dataKind);
    static QString GetCategoryView(std::int32_t dataKind);
    static QString GetItemView(std::int32_t dataKind);

    // Hooks of the base forms.
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    QString GetSettingsPath(bool forSaving) override;
    void RefreshRecords(const Variant& key, QObject* sender, bool rebuild) override;
    void DeselectCategory(QObject* sender) override;
    void DeselectData(QObject* sender) override;
    void DeselectAllData(QObject* sender) override;
    void BuildCategoryNode(TDBTreeNode* node, TIBQuery* dataSet) override;
    void SelectCategory(QObject* sender) override;
    void SelectData(QObject* sender) override;
    void SelectAllData(QObject* sender) override;
    void InitCategoriesTree(TDBTreeView* tree) override;
    void InitGrids(TDBExtGrid* categoriesGrid, TDBExtGrid* availableDataGrid, TDBExtGrid* selectedDataGrid) override;

    void CategoriesTreeChange(TDBTreeNode* node);

protected:
    // Keeps the edit scope when the window is accepted and undoes it otherwise; never refuses.
    bool CloseQuery() override;

private:
    TDBExtGrid* grid(int index) const;
    void updateSelectCategory();
    // Runs a change of the group and refreshes the window, as after success when it failed.
    template <class Change> void change(bool itemChange, Change&& work);
    void reportError(const EIBError& error, bool show);
    QString membershipDelete() const;

    const rz::selectors::TTreeDataKind* kind_ = nullptr;
    TEXIBQuery* statementQuery_ = nullptr;
    rz::selectors::TSelectorEditScope* scope_ = nullptr;
};

// Shows the window for the group, again while a reset of its settings closed it. A failure to
// open it is shown to the user with the stop icon.
void ShowTreeMultiSelector(QWidget* owner, std::int32_t groupId, std::int32_t dataKind, TIBDatabase* database,
                           TIBTransaction* transaction);
