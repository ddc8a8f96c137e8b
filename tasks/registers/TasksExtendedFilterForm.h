#pragma once
// The dialog "Формування розширеної вибірки доручень": the extended part of the task register's
// filter (a TComplexTasksFilter) on two pages, the conditions on the tasks and on the documents
// they are given on. It builds no SQL; the copy it works on, its buttons and its pages are those
// of every extended selection, but Esc does not cancel it.
#include "filters/Commonlocalfilters.h"
#include "lookups/ExtendedFilterDialog.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/grid/DBExtFwd.h"
#include "framework/pickers/HardMultiSelector.h"
#include "tasks/registers/TaskConditionControls.h"

class QAction;
class QTabWidget;
class QWidget;
class TFlexMultiSelector;

class TTasksExtendedFilterForm : public TExtendedFilterDialogOf<TComplexTasksFilter>, public TTaskConditionControls {
    Q_OBJECT
public:
    enum TPage { fpTasks = 0, fpDocuments = 1 };

    // filter: the caller's object, never owned; the task register passes no transaction.
    TTasksExtendedFilterForm(QWidget* owner, TDBFormFilter* filter, TIBTransaction* transaction,
                             TIBDatabase* database);
    ~TTasksExtendedFilterForm() override;

    TComplexTasksFilter* WorkingFilter() const { return filter_; }

    QAction* acTasksSelect = nullptr;
    QAction* acDocumentsSelect = nullptr;

    QTabWidget* PageControl = nullptr;
    QWidget* TasksSheet = nullptr;
    QWidget* DocumentsSheet = nullptr;

    // Page "Доручення": the shared task conditions.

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

    bool ValidateFilters(TDBFormFilter* filters) override;
    void ApplyFilters(TDBFormFilter* filters) override;

    void PageControlChanging(bool& allowChange);
    // Both page actions: the page whose index is the action's "Tag".
    void ChangeActivePage(QObject* sender);

    void OfficialSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void ExecutiveSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void ObtainingTypesSelectorGetColumnSettings(int index, TDBExtGridColumn* column, TSelectorGridType grid);
    void OfficialSelectorGetSettingsPath(QString& path, bool forSaving);
    void ExecutiveSelectorGetSettingsPath(QString& path, bool forSaving);
    void ObtainingTypesSelectorGetSettingsPath(QString& path, bool forSaving);

private:
    void buildWindow();
    void buildTasksPage();
    void buildDocumentsPage();
    void connectSelectors(TIBDatabase* database, TIBTransaction* transaction);
};
