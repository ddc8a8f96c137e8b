#pragma once
// The obtaining ways and external tasks of one appeal or one incoming document (window code
// wcObtainWaysAndExtTasksEditor): the correspondents' documents through which it came, and the
// tasks those correspondents set, entered here by hand or imported through a link. Opened
// modally by the cards with a TObtainingWaysFilter and the card's own transaction; every change
// is written at once in that transaction after the savepoint "ObtainingWaysState". OK releases
// the savepoint after the closing checks; any other close, the title bar's included, rolls back
// to it and clears the filter's Modified mark. The summary of the ways (count, first and last
// dates, the direct way's title or record) is handed back in the filter at every close.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <functional>
#include <memory>

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QSplitter;
class QWidget;
class EIBError;
class TObtainingWaysClosing;
class TObtainingWaysTaskStages;
class TObtainingWaysFilter;

// Statement kinds of the window: the low word the list (0 ways, 1 tasks, 3 links of imported
// tasks), the high word the purpose.
inline constexpr std::int32_t okWaysList = 0x00000;
inline constexpr std::int32_t okWayRow = 0x10000;
inline constexpr std::int32_t okWayFull = 0x20000;
inline constexpr std::int32_t okWayInsert = 0x40000;
inline constexpr std::int32_t okWayUpdate = 0x80000;
inline constexpr std::int32_t okWaysDelete = 0x100000;
inline constexpr std::int32_t okTasksList = 0x00001;
inline constexpr std::int32_t okTaskRow = 0x10001;
inline constexpr std::int32_t okTaskInsert = 0x40001;
inline constexpr std::int32_t okTaskUpdate = 0x80001;
inline constexpr std::int32_t okTasksDelete = 0x100001;
inline constexpr std::int32_t okLinksDelete = 0x100003;

class TObtainWaysAndExtTasksEditorForm : public TDBExtForm {
    Q_OBJECT
    friend class TObtainingWaysClosing;
    friend class TObtainingWaysTaskStages;

public:
    // The window's code in the messages of its database errors.
    static constexpr std::int32_t CallerCode = 0xF00C;

    // The opening parameters must be a TObtainingWaysFilter; otherwise the creation raises
    // "Incorrect filter type".
    TObtainWaysAndExtTasksEditorForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction, bool modal,
                                     TDBFormFilter* openParams);
    ~TObtainWaysAndExtTasksEditorForm() override;

    QWidget* MainPanel = nullptr;
    QWidget* WaysPanel = nullptr;
    QGroupBox* DocumentsBox = nullptr;
    TDBExtGrid* WaysGrid = nullptr;
    QSplitter* Splitter = nullptr;
    QWidget* TasksPanel = nullptr;
    QGroupBox* TasksBox = nullptr;
    TDBExtGrid* TasksGrid = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* AddButtonII = nullptr;
    QPushButton* EditButtonII = nullptr;
    QPushButton* DeleteButtonII = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QMenu* PopupMenu = nullptr;

    TDBFAddRecord* acAddRecord = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acTaskStagesList = nullptr;
    QAction* acTaskAccomplices = nullptr;
    QAction* acChangeStageAsExecutive = nullptr;
    QAction* acChangeStageAsManager = nullptr;

    std::int32_t CurrentList = 2;
    TEXIBQuery* WorkQuery = nullptr;
    TObtainingWaysFilter* OpenWaysParams = nullptr;  // not owned
    bool SavepointSet = false;

    TEXIBQuery* WaysQuery() const { return waysQuery_; }
    TEXIBQuery* TasksQuery() const { return tasksQuery_; }
    bool DocumentMode() const;

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void BeforeAction() override;
    void AfterAction() override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    QString GetSettingsPath(bool forSaving) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;

    // The statement of a kind in the window's numbering (okWaysList, …).
    QString BuildText(const QString& fields, bool withOrder, std::int32_t kind, const QString& extra = QString());
    void BindParams(TIBQuery* query, std::int32_t kind);

    void SetCurrentList(std::int32_t list);
    // Sets the savepoint before the first write; later calls do nothing.
    bool StartSavepoint();
    // The enabling of the task actions for the current list and row.
    void UpdateTaskActions();

    // The hint of a cell of the tasks list: the grid's own text, and under the stage column the
    // text of the row's current stage below it. Empty when there is no cell there.
    QString TasksCellHint(int row, int column, int* timeout = nullptr) const;

    void acTaskStagesListExecute();
    void acTaskAccomplicesExecute();
    // The change of stage of the chosen task parts, as executive (Tag 1) or as manager.
    void acChangeStateExecute(QAction* sender);

protected:
    bool CloseQuery() override;
    void DoClose(TCloseAction& action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    TIBQuery* listQuery(std::int32_t list) const;
    TDBExtGrid* listGrid(std::int32_t list) const;
    void requeryList(std::int32_t list, const Variant& key, bool rebuild);
    // One write of the window, after the window's savepoint and under one of its own: a write
    // that fails takes back only itself (the window's earlier writes stay), and its error goes
    // on to be shown.
    void writeStep(const std::function<void()>& write);
    void deleteRecords();
    void editWay(bool adding);
    void editTask(bool adding);
    void showRecordActions();
    void reportDatabaseError(const EIBError& error);

    TEXIBQuery* waysQuery_ = nullptr;
    TEXIBQuery* tasksQuery_ = nullptr;
    std::unique_ptr<TObtainingWaysClosing> closing_;
    std::unique_ptr<TObtainingWaysTaskStages> taskStages_;
};
