#pragma once
// The dialog "Формування розширеної вибірки доручень": the extended part of the task register's
// filter (a TComplexTasksFilter) on two pages, the conditions on the tasks and on the documents
// they are given on. It builds no SQL: it shows a copy of the caller's conditions, checks the
// dates, and on acceptance copies them back; cancelling (the button or the title bar) closes it
// whatever its edits hold and leaves the caller's object as it was.
#include "framework/forms/DBExtForm.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/pickers/HardMultiSelector.h"

#include <cstdint>

class TPageChangeVeto;
class QAction;
class QPushButton;
class QTabWidget;
class QWidget;
class TComplexTasksFilter;
class TFlexMultiSelector;
class TLazyCheckBox;
class TLazyEdit;
class TLazyGroupBox;

class TTasksExtendedFilterForm : public TDBExtForm {
    Q_OBJECT
public:
    static constexpr std::int32_t mrOk = 1;
    static constexpr std::int32_t mrCancel = 2;
    enum TPage { fpTasks = 0, fpDocuments = 1 };

    // filter: the caller's object, never owned; the task register passes no transaction.
    TTasksExtendedFilterForm(QWidget* owner, TDBFormFilter* filter, TIBTransaction* transaction,
                             TIBDatabase* database);
    ~TTasksExtendedFilterForm() override;

    TComplexTasksFilter* WorkingFilter() const { return filter_; }

    QPushButton* OkButton = nullptr;
    QPushButton* ClearButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QPushButton* ClearAllButton = nullptr;
    QAction* acCommit = nullptr;
    QAction* acClear = nullptr;
    QAction* acCancel = nullptr;
    QAction* acClearAll = nullptr;
    QAction* acTasksSelect = nullptr;
    QAction* acDocumentsSelect = nullptr;

    QTabWidget* PageControl = nullptr;
    QWidget* TasksSheet = nullptr;
    QWidget* DocumentsSheet = nullptr;

    // Page "Доручення".
    TFlexMultiSelector* TaskContentSelector = nullptr;
    THardMultiSelector* ManagerSelector = nullptr;
    THardMultiSelector* CuratorSelector = nullptr;
    THardMultiSelector* ExecutiveSelector = nullptr;
    TLazyGroupBox* ExecutiveTypesGroupBox = nullptr;
    TLazyCheckBox *MainExecutiveBox = nullptr, *AddExecutiveBox = nullptr, *OtherExecutiveBox = nullptr;
    TLazyGroupBox* ExecutiveClassGroupBox = nullptr;
    TLazyCheckBox *ExecutiveBox = nullptr, *OfficialBox = nullptr;
    TLazyGroupBox* TaskExpiredBox = nullptr;
    TLazyCheckBox *ExpiredYesBox = nullptr, *ExpiredNoBox = nullptr;
    TLazyGroupBox* DocumentsBox = nullptr;
    TLazyCheckBox *DocumentExistBox = nullptr, *DocumentNotExistBox = nullptr;
    TLazyGroupBox* TaskTypeBox = nullptr;
    TLazyCheckBox *MainTasksBox = nullptr, *SubordinateTasksBox = nullptr, *AdditionalTasksBox = nullptr;
    TLazyGroupBox* TaskControlBox = nullptr;
    TLazyCheckBox *MainControlBox = nullptr, *AdditionalControlBox = nullptr;
    TLazyEdit *ExecutedStartEdit = nullptr, *ExecutedStopEdit = nullptr;
    TLazyEdit *CSStartEdit = nullptr, *CSStopEdit = nullptr;

    // Page "Пов’язані документи".
    TLazyGroupBox* RoradozurOtateBox = nullptr;
    TLazyCheckBox *DSDefinitionBox = nullptr, *DSConsiderationBox = nullptr, *DSAddControlBox = nullptr,
                  *DSClosedBox = nullptr;
    THardMultiSelector* ObtainingTypesSelector = nullptr;
    TLazyGroupBox* ControlTypeBox = nullptr;
    TLazyCheckBox *ControlExistBox = nullptr, *ControlNotExistBox = nullptr;
    TFlexMultiSelector* CorrespondentSelector = nullptr;
    TFlexMultiSelector* AddressSelector = nullptr;
    TFlexMultiSelector* DirectToSelector = nullptr;
    TFlexMultiSelector* DocContentSelector = nullptr;
    TLazyGroupBox* GroupBox1 = nullptr;
    TLazyCheckBox *OriginalsExistsBox = nullptr, *OriginalsNotExistsBox = nullptr;

    bool ApplyParamsToFilters(TDBFormFilter* params, TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;
    void ApplyFilters(TDBFormFilter* filters) override;
    QString GetSettingsPath(bool forSaving) override;

    void acCommitExecute();
    void acCancelExecute();
    void acClearExecute();
    void acClearAllExecute();
    void PageControlChanging(bool& allowChange);
    // Both page actions: the page whose index is the action's "Tag".
    void ChangeActivePage(QObject* sender);

    void OfficialSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void ExecutiveSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void ObtainingTypesSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void OfficialSelectorGetSettingsPath(QString& path, bool forSaving);
    void ExecutiveSelectorGetSettingsPath(QString& path, bool forSaving);
    void ObtainingTypesSelectorGetSettingsPath(QString& path, bool forSaving);

protected:
    bool CloseQuery() override;

private:
    void buildWindow();
    void buildActions();
    void buildTasksPage();
    void buildDocumentsPage();
    void connectSelectors(TIBDatabase* database, TIBTransaction* transaction);
    void selectPage(int index);

    TComplexTasksFilter* filter_ = nullptr; // the base form owns it as its Filters
    TPageChangeVeto* pageVeto_ = nullptr;
};
