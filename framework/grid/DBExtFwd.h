#pragma once
// The names of the framework classes a window's header holds pointers to, declared once for all
// of them (as <iosfwd> does for the streams): the form and its data query, the settings store,
// the lazy entry controls, the window's standard actions, the grid with its columns and the
// grid's actions. A header that only holds such pointers includes this one; its source includes
// the headers that define them.

// framework/foundation
class TBaseRegistryController;
class TEXIBQuery;
class TLocalDataModule;

// framework/forms
class TDBExtForm;
class TDBFCustomAction;
class TDBFActivateDataGrid;
class TDBFAddChanges;
class TDBFAddRecord;
class TDBFAdvFiltering;
class TDBFChangesList;
class TDBFClearFilters;
class TDBFDeleteRecord;
class TDBFDuplicateRecord;
class TDBFEditRecord;
class TDBFFormTemplates;
class TDBFMainButtonsState;
class TDBFMaximizedFormSize;
class TDBFModifyReport;
class TDBFPrint;
class TDBFPrintPreview;
class TDBFRecordActionsList;
class TDBFRecordsCount;
class TDBFRefreshRecords;
class TDBFResetSettings;
class TDBFSaveSettings;
class TDBFSaveSettingsAsTemplate;
class TLazyCheckBox;
class TLazyCheckedComboBox;
class TLazyComboBox;
class TLazyEdit;
class TLazyGroupBox;
class TLazyMemo;

// framework/grid
class TDBExtGrid;
class TDBExtGridColumn;
class TDBGActions;
class TDBGColManagerAction;
class TDBGDataAggregateAction;
class TDBGDataExportAction;
class TDBGSelRowsCountAction;
class TDBGSortAction;
class TDBGSortManagerAction;
class TDBGVisibleAction;
