#pragma once
// The list of a data window's form-layout templates (window code wcFormTemplates), opened modally by the
// window's "Шаблони вікна": a template is applied (the window closes and opens again in the
// stored state), given another name or type, deleted with its stored state, or counted. Edit and
// delete are offered on the templates the user may change: general ones and the user's own, any
// for the template administrator. While the list is open the window stays in the state its
// BeforeAction set, and returns to it when the list closes.
#include "framework/forms/DBExtForm.h"
#include "framework/grid/DBExtFwd.h"

#include <QPointer>

class QAction;
class QGroupBox;
class QPushButton;

class TFormTemplatesForm : public TDBExtForm {
    Q_OBJECT
public:
    TFormTemplatesForm(QWidget* control, TIBTransaction* transaction, TIBDatabase* database);
    ~TFormTemplatesForm() override;

    QGroupBox* TemplatesBox = nullptr;
    TDBExtGrid* TemplatesGrid = nullptr;
    QPushButton* ApplayButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QAction* acApplayTemplate = nullptr;
    QAction* acClose = nullptr;
    TDBFEditRecord* acEditRecord = nullptr;
    TDBFDeleteRecord* acDeleteRecord = nullptr;
    TDBFRecordsCount* acRecordsCount = nullptr;
    TDBFRefreshRecords* acRefreshRecords = nullptr;
    TDBFRecordActionsList* acRecordActionsList = nullptr;
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    TDBFMainButtonsState* acMainButtonsState = nullptr;
    TDBFActivateDataGrid* acActivateDataGrid = nullptr;
    TDBGSortAction* acSort = nullptr;
    TDBGVisibleAction* acVisible = nullptr;
    TDBGSelRowsCountAction* acSelRowsCount = nullptr;
    TDBGColManagerAction* acColManager = nullptr;
    TDBGSortManagerAction* acSortManager = nullptr;

    TDBExtForm* OwningWindow() const { return owningWindow_; }

    QString BuildQueryText(const QString& fields, TOrderBy orderBy, TQueryKind queryKind, TFilterConditions conditions,
                           TJoins joins, const QString& extraCondition) override;
    void QueryData(TDBFormFilter* filters, const Variant& key, QObject* sender, bool rebuild) override;
    void BeforeAction() override;
    void AfterAction() override;
    QString GetSettingsPath(bool forSaving) override;
    void DoLocalReportAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    void DoRecordAction(TDBActionClass actionClass, TDBFCustomAction* action) override;
    // The window grows or shrinks by the buttons' row; the list keeps its height.
    void SetShowMainButtons(bool show) override;

protected:
    void DoCreate() override;
    void DoClose(TCloseAction& action) override;

private:
    void buildWindow();
    void TemplatesAfterScroll();
    void applyTemplate();
    void editTemplate();
    void deleteTemplates();
    void offerRecordActions(bool offered);

    QPointer<TDBExtForm> owningWindow_;
    TEXIBQuery* readQuery_ = nullptr;
    TEXIBQuery* writeQuery_ = nullptr;
};
