#pragma once
// The dialog "Формування розширеної вибірки вхідних документів": the extended part of the
// incoming register's filter (a TComplexIncDocFilter) on two pages, the conditions on the
// documents and on the tasks given on them. It builds no SQL; the copy it works on, its buttons
// and its pages are those of every extended selection. An acceptance hands back the task
// subtypes always 0 and the executive class as the caller had it.
#include "filters/Localfilters.h"
#include "framework/grid/DBExtFwd.h"
#include "lookups/ExtendedFilterDialog.h"

#include <QList>

class QCheckBox;
class QTabWidget;
class TFlexMultiSelector;
class THardMultiSelector;

class TIncomingDocsExtendedFilterForm : public TExtendedFilterDialogOf<TComplexIncDocFilter> {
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

    // Page "Доручення".
    TLazyGroupBox* TaskStageBox = nullptr;
    TLazyCheckBox *St00Box = nullptr, *St01Box = nullptr, *St02Box = nullptr, *St03Box = nullptr,
                  *St04Box = nullptr, *St05Box = nullptr, *St06Box = nullptr;
    TLazyComboBox* AggregationLevelBox = nullptr;
    TFlexMultiSelector* TaskContentSelector = nullptr;
    THardMultiSelector* ManagerSelector = nullptr;
    THardMultiSelector* CuratorSelector = nullptr;
    THardMultiSelector* ExecutiveSelector = nullptr;
    TLazyGroupBox* ExecutiveTypesGroupBox = nullptr;
    TLazyCheckBox *MainExecutiveBox = nullptr, *AddExecutiveBox = nullptr, *OtherExecutiveBox = nullptr;
    TLazyGroupBox* TaskExpiredBox = nullptr;
    TLazyCheckBox *ExpiredYesBox = nullptr, *ExpiredNoBox = nullptr;
    TLazyGroupBox* DocumentsBox = nullptr;
    TLazyCheckBox *DocumentExistBox = nullptr, *DocumentNotExistBox = nullptr;
    TLazyGroupBox* TaskTypeBox = nullptr;
    TLazyCheckBox *MainTasksBox = nullptr, *SubordinateTasksBox = nullptr, *AdditionalTasksBox = nullptr,
                  *ExtTasksBox = nullptr;
    TLazyEdit *TaskStartEdit = nullptr, *TaskStopEdit = nullptr;
    TLazyEdit *ExecuteStartEdit = nullptr, *ExecuteStopEdit = nullptr;
    TLazyEdit *ExecutedStartEdit = nullptr, *ExecutedStopEdit = nullptr;
    TLazyEdit *CSStartEdit = nullptr, *CSStopEdit = nullptr;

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
    QList<QCheckBox*> stageBoxes() const;
};
