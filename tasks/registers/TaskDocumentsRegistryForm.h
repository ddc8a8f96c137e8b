#pragma once
// The registry of task documents (window code wcTaskDocumentsRegistry): the answer documents
// of one person, or those of the subordinate tasks of a task or task part, with the appeals
// and incoming documents each one answers below. Always modal. Opened by the stage editor in
// link mode, it writes one link (LINKS 301, or 302 for a subordinate task's document) for every
// pair of a task part of the change and a marked document, all in one savepoint of the
// editor's transaction (or in its own write transaction, committed at once), and answers 1.
//
// The identifier lists of the opening parameters reach the statements only as integers: a
// malformed list is refused before any row is written.
#include "framework/grid/DBExtFwd.h"
#include "tasks/registers/TaskDocumentListsForm.h"

#include <array>

class QMenu;
class QSplitter;
class QTimer;
class EIBError;
class TLookUpEdit;
class TTaskDocumentsRegFilter;

// The statements of the window beyond the task documents list (qkList).
inline constexpr TQueryKind qkLinkedDocuments{TQueryOperation::List, 1};
inline constexpr TQueryKind qkTaskDocumentLinkInsert{TQueryOperation::Insert};

// The places of the four lists in TTaskDocumentsRegFilter::LinkTexts: one item per task part
// of the change, separated by ",".
enum TTaskDocumentLinkList { tdlJournals = 0, tdlTasks = 1, tdlTaskParts = 2, tdlStages = 3 };

// One row of LINKS that "Сформувати" writes.
struct TTaskDocumentLinkRow {
    Variant journal, task, part, stage, document, parentLink;
};

// The rows for the task parts of the lists and the documents (with, for a subordinate task's
// documents, their links in the same order), part by part and within a part in the order of
// the documents. Raises before any row when an item is not an integer ("NULL" is allowed for a
// whole task's part only), when the lists differ in length, or when there is no document.
QList<TTaskDocumentLinkRow> TaskDocumentLinkRows(const std::array<QString, 4>& lists, const QString& documents,
                                                 const QString& parentLinks, bool childDocuments);

class TTaskDocumentsRegistryForm : public TTaskDocumentListsForm {
    Q_OBJECT
public:
    TTaskDocumentsRegistryForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                               TDBFormFilter* openParams);
    ~TTaskDocumentsRegistryForm() override;

    TLazyComboBox* TaskDocTypeBox = nullptr;
    TLazyEdit* TaskDocStartEdit = nullptr;
    TLazyEdit* TaskDocStopEdit = nullptr;
    TLazyEdit* TaskDocNumEdit = nullptr;
    TLookUpEdit* TaskDocContentEdit = nullptr;
    TLazyComboBox* WordingBox = nullptr;
    TLazyEdit* LinkedDocStartEdit = nullptr;
    TLazyEdit* LinkedDocStopEdit = nullptr;
    TLazyEdit* LinkedDocNumEdit = nullptr;
    TLookUpEdit* LinkedDocCorrEdit = nullptr;
    QWidget* TaskDocumentsPanel = nullptr;
    TDBExtGrid* TaskDocumentsGrid = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* LinkedDocumentsPanel = nullptr;
    TDBExtGrid* LinkedDocumentsGrid = nullptr;
    QPushButton* CreateLinkButton = nullptr;
    QMenu* TaskDocumentsMenu = nullptr;
    QMenu* LinkedDocumentsMenu = nullptr;

    QAction* acCreateLink = nullptr;
    TDBGSortAction* acSort = nullptr;
    TDBGVisibleAction* acVisible = nullptr;
    TDBFMainButtonsState* acMainButtonsState = nullptr;

    TTaskDocumentsRegFilter* Filter = nullptr;  // the window's own (the base form's filters object)
    const QString SavepointName = QStringLiteral("TasksStageState");

    TEXIBQuery* LinkedQuery() const { return linkedQuery_; }

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    bool ChildDocuments() const;
    // The linked documents of the current task document, at once (what the delay does later).
    void RefreshLinkedDocuments();
    void UpdateActions() override;
    void acCreateLinkExecute();
    void acOriginalsExecute() override;
    // The table of the action log for the kind of a linked document; empty for none.
    static QString LinkedDocumentTable(const Variant& regJournalType);
    // The originals' kind of a linked document: 0 an appeal, 1 an incoming document (3).
    static int LinkedDocumentOriginalsKind(int regJournalType);

protected:
    QString SettingsName() const override;
    void PrepareCount(TIBQuery* query) override;
    void ShowOwnMainButtons(bool show) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    bool linkedFocused() const;
    void reportDatabaseError(const EIBError& error);

    TEXIBQuery* linkedQuery_ = nullptr;
    QTimer* detailTimer_ = nullptr;
    bool paramsApplied_ = false;
};
