#pragma once
// Texts of the data analysis: the names of the aggregate functions, the record-count column, and
// the captions of the parameters dialog and of the preview window.
#include "platform/ResourceString.h"

namespace Dbaggr {

// The functions offered for every column, one a line (codes 0 to 2), and those offered for
// numeric columns only (codes 3 to 6).
extern const ResourceString _strCommonAggrFunctions;
extern const ResourceString _strNumericAggrFunctions;
extern const ResourceString _strQuantityCH;
extern const ResourceString _strQuantityCHH;

// The parameters dialog.
extern const ResourceString _strParamsCaption;
extern const ResourceString _strGroupingSheet;
extern const ResourceString _strAggregatesSheet;
extern const ResourceString _strGroupingBox;
extern const ResourceString _strAggregatingBox;
extern const ResourceString _strFindColumn;
extern const ResourceString _strFindColumnHint;
extern const ResourceString _strAllColumnsBox;
extern const ResourceString _strGroupingColumnsBox;
extern const ResourceString _strAggregatingColumnsBox;
extern const ResourceString _strCalculationBox;
extern const ResourceString _strFunctionLabel;
extern const ResourceString _strFunctionHint;
extern const ResourceString _strColumnNameLabel;
extern const ResourceString _strDistinctCaption;
extern const ResourceString _strDistinctHint;
extern const ResourceString _strNameTitle;
extern const ResourceString _strNameTitleHint;
extern const ResourceString _strAddToGrouping;
extern const ResourceString _strAddToGroupingHint;
extern const ResourceString _strRemoveFromGrouping;
extern const ResourceString _strRemoveFromGroupingHint;
extern const ResourceString _strAddToAggregating;
extern const ResourceString _strAddToAggregatingHint;
extern const ResourceString _strRemoveFromAggregating;
extern const ResourceString _strRemoveFromAggregatingHint;
extern const ResourceString _strMoveUp;
extern const ResourceString _strMoveUpHint;
extern const ResourceString _strMoveDown;
extern const ResourceString _strMoveDownHint;
extern const ResourceString _strCommit;
extern const ResourceString _strCommitHint;
extern const ResourceString _strCancel;
extern const ResourceString _strCancelHint;
extern const ResourceString _strHelp;

// The preview window.
extern const ResourceString _strPreviewCaption;
extern const ResourceString _strAggregatedData;
extern const ResourceString _strOriginalData;
extern const ResourceString _strParams;
extern const ResourceString _strParamsHint;
extern const ResourceString _strExport;
extern const ResourceString _strClose;
extern const ResourceString _strCloseHint;
extern const ResourceString _strOriginalDataHint;

}
