#pragma once
// The data-by-categories window (window code wcCategoryItems): on the left one tree of the
// categories of eight handbooks, on the right the records of the handbook the selected
// category belongs to, filtered by code, name and state. Add, duplicate, edit (one record or
// several at once), delete, the move of records onto another category by dragging them onto
// the tree, the count, the action log of a record and the printed handbook.
//
// The list reads committed data in a read-only transaction. Every record action locks, reads
// and writes in the work transaction, which the editor shares: it ends with the action, by a
// commit after the write or a rollback on every other way out, an exception included, so no
// lock or half-stored record outlives the action. A kind whose editor is not registered offers
// no add, duplicate, edit or move; a kind without the change right (8) offers no add, and its
// records are edited read-only and never written.
#include "handbooks/categories/RecordsHandbookForm.h"

#include <array>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QMimeData;
class QPushButton;
class QSplitter;
class QToolButton;
class TBaseDataByCategory;
class TCategoryItemsFilter;
class TCategoryItemsGrid;
class TCategoryItemsTree;
class TDBExtGridColumn;
class TDBTreeCommands;
class TDBTreeNode;
class TIBSQL;
class TLazyEdit;

class TCategoryItemsForm : public TRecordsHandbookForm {
    Q_OBJECT
public:
    TCategoryItemsForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                       TDBFormFilter* openParams);
    ~TCategoryItemsForm() override;

    QWidget* MainPanel = nullptr;
    QWidget* TreePanel = nullptr;
    QGroupBox* CategoriesBox = nullptr;
    TCategoryItemsTree* CategoriesTree = nullptr;
    QCheckBox* ShowPassiveCategory = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* ListPanel = nullptr;
    TCategoryItemsGrid* ListGrid = nullptr;
    TLazyEdit* CodeEdit = nullptr;
    TLazyEdit* NameEdit = nullptr;
    QCheckBox* ShovPassiveNames = nullptr;
    QCheckBox* DontUseCategories = nullptr;
    QToolButton* RefreshButton = nullptr;
    QToolButton* ClearButton = nullptr;
    QPushButton* PersonificationButton = nullptr;
    QMenu* ListPopupMenu = nullptr;
    QMenu* TreePopupMenu = nullptr;

    TDBTreeCommands* TreeCommands = nullptr; // acExpand … acUnsorted
    QAction* acRelDirectory = nullptr;
    QAction* acActivateTree = nullptr;
    QAction* acCodeFiltering = nullptr;
    QAction* acNameFiltering = nullptr;
    QAction* acPersonification = nullptr;

    TCategoryItemsFilter* ItemsFilter() const;

    // The kind of the selected node, -1 without one.
    int GetCurrentKind() const;
    // Reads the access values of one kind, or of all (-1), which also narrows the tree to the
    // kinds the user sees.
    bool RefreshKindAccess(int kind);
    // Before an edit of the selected records (several) or the current one: false when they are
    // gone (the user was told); else true, with denied set when one lacks the change right, or
    // with all of them locked in the work transaction.
    bool CheckRecordsAccess(bool several, bool& denied);
    void UpdateTreeActions(TDBTreeNode* node);
    void CategoriesTreeChange(TDBTreeNode* node);
    bool CategoriesTreeDragOver(const QMimeData* data, TDBTreeNode* target);
    void CategoriesTreeDragDrop(const QMimeData* data, TDBTreeNode* target);
    // Several rows are acted on: more than one picked, or the whole list.
    bool SeveralSelected() const;

    // The record-action family of each kind: add, duplicate or edit (with move, the records
    // go to the node's category).
    void DoOfficialAction(TDBActionClass action, bool move, bool several, TDBTreeNode* node);
    void DoExecutiveAction(TDBActionClass action, bool move, bool several, TDBTreeNode* node);
    void DoAccountableOrgAction(TDBActionClass action, bool move, bool several, TDBTreeNode* node);
    void DoAdminUnitAction(TDBActionClass action, bool move, bool several, TDBTreeNode* node);
    void DoQuestionAction(TDBActionClass action, bool move, bool several, TDBTreeNode* node);
    void DoCorrespondentAction(TDBActionClass action, bool move, bool several, TDBTreeNode* node);
    void DoDocTypeAction(TDBActionClass action, bool move, bool several, TDBTreeNode* node);
    void DoNomAffairAction(TDBActionClass action, bool move, bool several, TDBTreeNode* node);
    // The family of the kind's handbook code.
    void DoKindAction(int kind, TDBActionClass action, bool move, bool several, TDBTreeNode* node);
    // Whether the kind's editor is there to add, duplicate, edit and move with.
    static bool KindEditorRegistered(int kind);

    // The statement of a kind of query; batch: the update over the selected rows.
    QString BuildItemQueryText(const QString& fields, bool flag, TQueryKind queryKind, const QString& extraCondition);
    // Binds the statement's parameters of that kind; the record ones from the data.
    void SetItemQueryParams(TIBQuery* query, TQueryKind queryKind, const TBaseDataByCategory* data);

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void BeforeAction() override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoOtherAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void RefreshRecords(const Variant& key, QObject* sender, bool rebuild) override;
    void AfterAction() override;
    void ApplyFilters(TDBFormFilter* filters) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void SetShowMainButtons(bool show) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

protected:
    void DoClose(TCloseAction& action) override;

private:
    void buildWindow();
    // The tree's side is never narrower than its nodes' names ask in this font.
    void keepTreeNamesWhole();
    void buildActions();
    void buildMenus();
    void applyKindActions();
    void deleteRecords(int kind, bool several);
    // The list only, not the tree, positioned on the key.
    void refreshList(const Variant& key, bool rebuild);
    // Stands the list on the record of the key (see storedItem_).
    void locateItem(const Variant& key, bool stored);
    QString currentIdText() const;
    QString selectedIdsText();
    // The list's read transaction, started when it is not.
    TIBTransaction* readTransaction();
    // The ids from the root down to the category of the record the window opens on.
    QString readCategoryPath();
    template <class TData, class TLauncher>
    void runRecordAction(int kind, TDBActionClass action, bool move, bool several, TDBTreeNode* node,
                         const TLauncher& launcher);

    // The access statements of each kind and of all kinds at once, and the path statement, each
    // prepared once (and kept by the connection for the next window); they read in the list's
    // transaction, as the tree does. A tree refresh reads all eight kinds once, for the tree and
    // for the list it ends with.
    std::array<std::unique_ptr<TIBSQL>, 8> accessStatements_;
    std::unique_ptr<TIBSQL> allAccessStatement_;
    std::unique_ptr<TIBSQL> pathStatement_;
    bool kindAccessRead_ = false;
    TDBExtGridColumn* codeColumn_ = nullptr;
    TDBExtGridColumn* nameColumn_ = nullptr;
    int rootCategoryId_ = 0;
    bool refreshTree_ = true;
    // The next refresh follows a record the window has just stored.
    bool storedItem_ = false;
};
