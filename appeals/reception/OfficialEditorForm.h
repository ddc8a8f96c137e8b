#pragma once
// The card of an official who receives citizens: his identity, post, category, term, kinds of
// appeals considered, e-mail and comment; his immediate deputies; his reception hours, place,
// substitute, competence and pre-registration; and his reception schedule, edited entry by
// entry or generated over a period. Also the batch form that sets the category of several
// officials at once.
//
// The card works in its caller's transaction and never ends it. It inserts a new official
// itself (COMPL$INSCITIZENPICKUP with a NULL key) the first time it needs his key (before a
// schedule row or the deputies) or at the latest on OK, writes schedule rows and the deputies
// group at once and marks the record changed after each such write; everything else it only
// takes into the record, which the caller stores after OK before it commits. A cancel is
// followed by the caller's rollback, which takes every row the card wrote with it.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "lookups/CardRecordList.h"

#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QTabWidget;
class TLookUpEdit;
class TOfficialData;

class TOfficialEditorForm : public TDBExtForm, public rz::lookups::TRecordCommandActions {
    Q_OBJECT
public:
    TOfficialEditorForm(TOfficialData& data, QWidget* owner, TIBDatabase* database, TIBTransaction* transaction);
    ~TOfficialEditorForm() override;

    // The pages, in their order.
    enum TPage { pgMain = 0, pgDeputies = 1, pgReception = 2, pgSchedule = 3 };
    // The grid the record actions act on.
    enum TActiveGrid { agSchedule = 0, agDeputies = 1, agNone = 2 };

    QTabWidget* PageControl = nullptr;
    TLookUpEdit* CategoryEdit = nullptr;
    TLazyEdit* CodeEdit = nullptr;
    TLazyEdit* LastnameEdit = nullptr;
    TLazyEdit* FirstnameEdit = nullptr;
    TLazyEdit* MiddlenameEdit = nullptr;
    TLazyEdit* TelephoneEdit = nullptr;
    TLazyEdit* StartTermEdit = nullptr;
    TLazyEdit* StopTermEdit = nullptr;
    TLookUpEdit* PostEdit = nullptr;
    TLazyEdit* EMailEdit = nullptr;
    TLazyMemo* DescriptionMemo = nullptr;
    QCheckBox* VerballyBox = nullptr;
    QCheckBox* WrittenBox = nullptr;
    QGroupBox* DeputiesBox = nullptr;
    TDBExtGrid* DeputiesGrid = nullptr;
    QPushButton* EditDeputiesButton = nullptr;
    TLazyEdit* ReceptionTimeFromEdit = nullptr;
    TLazyEdit* ReceptionTimeToEdit = nullptr;
    TLookUpEdit* DeputyOfficialEdit = nullptr;
    TLazyMemo* ReceptionPlaceMemo = nullptr;
    TLazyMemo* CompetenceMemo = nullptr;
    QCheckBox* UsePrerecordBox = nullptr;
    TDBExtGrid* ReceptionsGrid = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QMenu* ReceptionsMenu = nullptr;
    QMenu* DeputiesMenu = nullptr;

    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acPersonification = nullptr;
    QAction* acMainPage = nullptr;
    QAction* acDeputyPage = nullptr;
    QAction* acReceptionPage = nullptr;
    QAction* acSchedulePage = nullptr;
    QAction* acEditDeputyList = nullptr;
    QAction* acGenerateSchedule = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFDuplicateRecord* acDuplicateRecord = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;

    int ActiveDataGrid = agNone;
    bool OfficialInserted = false;

    // Checks the entries and takes them into the record: level 1 checks, level 2 also inserts
    // a new official, level 3 also asks about a missing schedule. True: the card may go on.
    bool CheckOfficial(int level);
    // Inserts the official when he has no key yet (checking first unless told it is done).
    bool StoreNewOfficial(bool checked);
    // Enables and colours the controls for the batch mode and the verbal-appeals switch.
    void ApplyEditState();
    // Which grid the record actions act on; with refresh, its list is read again.
    void SetActiveDataGrid(int index, bool refresh);

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    QString GetSettingsPath(bool forSaving) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void SetSettings(const TDBExtFormSettings& settings) override;
    void SetQueryParams(TIBQuery* query, TQueryKind queryKind, const Variant& value1, const Variant& value2) override;
    void AfterAction() override;

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    QWidget* buildMainPage();
    QWidget* buildDeputiesPage();
    QWidget* buildReceptionPage();
    QWidget* buildSchedulePage();
    void buildActions();
    void showData();
    void setReadOnly();
    bool checkFields(int level);
    int countOf(const QString& text, const std::function<void(class TIBQuery*)>& bind);
    void showPage(int page);
    void pageChanged(int page);
    int workErrorCode() const;
    Variant currentReception() const;
    void editReception(TDBActionClass actionClass);
    void deleteReception();
    void showReceptionActions();
    void editDeputyList();
    void generateSchedule();
    TEXIBQuery* gridQuery(int grid) const;
    TDBExtGrid* grid(int index) const;

    TOfficialData& data_;
    TEXIBQuery* receptionsQuery_ = nullptr;
    TEXIBQuery* deputiesQuery_ = nullptr;
    TEXIBQuery* workQuery_ = nullptr;
};
