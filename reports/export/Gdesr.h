#pragma once
// Texts of the grid data export dialog and its exported-columns dialog.
#include "platform/ResourceString.h"

namespace Gdesr {
extern const ResourceString _strCaption;
extern const ResourceString _strParamsBox;
extern const ResourceString _strFormat;
extern const ResourceString _strFormatHint;
extern const ResourceString _strFormatItems;
extern const ResourceString _strTitle;
extern const ResourceString _strTitleHint;
extern const ResourceString _strFileName;
extern const ResourceString _strFileNameHint;
extern const ResourceString _strMakeLineNumber;
extern const ResourceString _strMakeLineNumberHint;
extern const ResourceString _strMakeComments;
extern const ResourceString _strAutoCalcColumnWidth;
extern const ResourceString _strOpenAfterExport;
extern const ResourceString _strFont;
extern const ResourceString _strFontHint;
extern const ResourceString _strSize;
extern const ResourceString _strSizeHint;
extern const ResourceString _strSizeItems;
extern const ResourceString _strExport;
extern const ResourceString _strExportHint;
extern const ResourceString _strCancel;
extern const ResourceString _strCancelHint;
extern const ResourceString _strAddParams;
extern const ResourceString _strAddParamsHint;
extern const ResourceString _strSaveDialogTitle;
extern const ResourceString _strExcelFiles;
extern const ResourceString _strWordFiles;
extern const ResourceString _strAllFiles;
extern const ResourceString _strLineNumberCaption;
extern const ResourceString _strOverwrite;
extern const ResourceString _strAdvBox;
extern const ResourceString _strColumnName;
extern const ResourceString _strColumnNameHint;
extern const ResourceString _strExported;
extern const ResourceString _strExportedHint;
extern const ResourceString _strMerged;
extern const ResourceString _strMergedHint;
extern const ResourceString _strDependentMerge;
extern const ResourceString _strDependentMergeHint;
extern const ResourceString _strCommit;
extern const ResourceString _strCommitHint;
extern const ResourceString _strNoExportedColumns;
}
