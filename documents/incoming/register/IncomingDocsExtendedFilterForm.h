#pragma once
// The dialog "Формування розширеної вибірки вхідних документів": the extended part of the
// incoming register's filter (a TComplexIncDocFilter) on two pages, the conditions on the
// documents and on the tasks given on them. It builds no SQL; the copy it works on, its buttons
// and its pages are those of every extended selection. An acceptance hands back the task
// subtypes always 0 and the executive class as the caller had it.
#include "filters/Localfilters.h"
#include "framework/grid/DBExtFwd.h"
#include "lookups/ExtendedFilterDialog.h"
#include "tasks/registers/TaskConditionControls.h"

#include <QList>

class QCheckBox;
class QTabWidget;
class TFlexMultiSelector;
class THardMultiSelector;

class TIncomingDocsExtendedFilterForm : public TExtendedFilterDialogOf<TComplexIncDocFilter>, public TTaskConditionControls {
    Q_OBJECT
public:
    enum TPage { fpDocuments = 0, fpTasks = 1 };

    // filter: the caller's object, never owned; both callers pass no transaction.
    TIncomingDocsExtendedFilterForm(QWidget* owner, TDBFormFilter* filter, TIBTransaction* transaction,
                                    TIBDatabase* database);
    ~TIncomingDocsExtendedFilterForm() override;

    TComplexIncDocFilter* WorkingFilter() const { return filter_; }

    QTabWidget* PageControl = nullptr;
    QWidget* DocumentsSheet = nullptr;
    QWidget* TasksSheet = nullptr;

    // Page "Документи".
    THardMultiSelector* DocumentTypesSelector = nullptr;
    THardMultiSelector* ObtainingTypesSelector = nullptr;
    THardMultiSelector* AddClassificationSelector = nullptr;
    THardMultiSelector* NomenclatureSelector = nullptr;
    TFlexMultiSelector* DirectToSelector = nullptr;
    TFlexMultiSelector* CorrespondentSelector = nullptr;
    TFlexMultiSelector* AddressSelector = nullptr;
    TFlexMultiSelector* DocContentSelector = nullptr;
    TLazyGroupBox* DocumentStateBox = nullptr;
    TLazyCheckBox *DefinitionBox = nullptr, *ExecutionBox = nullptr, *ClosedBox = nullptr;
    TLazyGroupBox* ControlTypeBox = nullptr;
    TLazyCheckBox *ControlExistBox = nullptr, *ControlNotExistBox = nullptr;
    TLazyGroupBox* VenalityInfoBox = nullptr;
    TLazyCheckBox *VenalityInfoExistBox = nullptr, *VenalityInfoNotExistBox = nullptr;
    TLazyGroupBox* DocOriginalsBox = nullptr;
    TLazyCheckBox *OriginalsExistsBox = nullptr, *OriginalsNotExistsBox = nullptr;
    TLazyEdit *ClosedStartEdit = nullptr, *ClosedStopEdit = nullptr;

    // Page "Доручення": the shared task conditions.

    QAction* acDocumentsSelect = nullptr;
    QAction* acTasksSelect = nullptr;

    void ApplyFilters(TDBFormFilter* filters) override;
    bool ValidateFilters(TDBFormFilter* filters) override;

private:
    void buildDocumentsPage();
    void buildTasksPage();
    void connectSelectors(TIBDatabase* database, TIBTransaction* transaction);
    // The ten date edits in the order they are read, each with the bound of the filter it fills.
    QList<std::pair<TLazyEdit*, TDateTime*>> dateEdits();
};
