#pragma once
// The editor of an administrative unit: its category, code, name, comment and period of use,
// with the unit's population figures by date of counting; or the common category of several
// selected units. It works in the caller's transaction and never ends it. A new unit is
// inserted by the editor as soon as it needs a key (before its first population figure, at the
// latest on OK), and every population figure is written at once; the caller writes the
// accepted values of a stored unit, and a rollback of the caller discards whatever the editor
// wrote. The code must be unique among the units whose periods overlap, the name among those
// in use (the user may keep a repeated name).
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"
#include "lookups/CardRecordList.h"

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class TAdministrativeUnitData;
class TDoubleTextData;
class TLookUpEdit;

class TAdminUnitEditorForm : public TDBExtForm, public rz::lookups::TRecordCommandActions {
    Q_OBJECT
public:
    TAdminUnitEditorForm(TAdministrativeUnitData& data, QWidget* owner, TIBDatabase* database,
                         TIBTransaction* transaction);
    ~TAdminUnitEditorForm() override;

    QGroupBox* UnitBox = nullptr;
    TLookUpEdit* CategoryEdit = nullptr;
    TLazyEdit* CodeEdit = nullptr;
    TLazyEdit* NameEdit = nullptr;
    TLazyGroupBox* PopulationBox = nullptr;
    TDBExtGrid* PopulationGrid = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    TLazyMemo* DescriptionMemo = nullptr;
    TLazyEdit* StartTermEdit = nullptr;
    TLazyEdit* StopTermEdit = nullptr;
    QPushButton* PersonificationButton = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QMenu* PopulationMenu = nullptr;

    QAction* acCommit = nullptr;
    QAction* acCancel = nullptr;
    QAction* acPersonification = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBGSortAction* acSortAction = nullptr;
    TDBGVisibleAction* acVisibleAction = nullptr;
    TDBGSelRowsCountAction* acSelRowsCountAction = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;
    TDBGColManagerAction* acColManager = nullptr;

    // The field checks; with closing also the storing of a new unit and the question about a
    // unit without population figures.
    bool CheckData(bool closing);
    // Gives a new unit its key by inserting it (checking it first unless the checks are done).
    bool StoreNewUnit(bool checksDone);
    // The population dialog's check of the field left (1 the date, 2 the count, 0 both on OK):
    // 0 valid, 1 a wrong date, 2 a wrong count.
    int ValidatePopulationData(QWidget* dialog, TLazyEdit* dateEdit, TDoubleTextData* data, int field,
                               TLazyEdit* countEdit);

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void AfterAction() override;
    void SetSettings(const TDBExtFormSettings& settings) override;

protected:
    bool CloseQuery() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildActions();
    void showData();
    bool checkFields();
    // The count of units with the statement's condition; a failed query was shown and throws.
    int unitCount(const QString& condition, const QString& valueName, const QString& value);
    void editPopulation(bool adding);
    void deletePopulation();
    void showRecordActions();
    Variant currentFigure() const;

    TAdministrativeUnitData& data_;
    TEXIBQuery* populationQuery_ = nullptr;
    TEXIBQuery* workQuery_ = nullptr;
};

// Installs the dialog with its launcher ShowAdminUnitEditor.
void RegisterAdminUnitEditor();
