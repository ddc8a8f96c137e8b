/*
 * Gives the windows named texts without exposing the strings themselves: the constants are
 * declared extern and take their values from definitions in a source file, so a wording can change
 * without recompiling the code that uses it. ReceiveIntervalText turns an interval number into a
 * caption for the same windows.
 */
#pragma once
// Texts of the statistical reports' windows.
#include "platform/ResourceString.h"

namespace Stsr {
// Without extern, a const object in a header would be a separate copy in each source file that
// includes it. The declaration also gives the matching definition external linkage, provided that
// its source file includes this header.
extern const ResourceString _strStatReportEM1;
extern const ResourceString _strRegistredStatReportEM1;
extern const ResourceString _strRegistredStatReportEM2;
extern const ResourceString _strRegistredStatReportEM3;
extern const ResourceString _strRegistredStatReportEM8;
extern const ResourceString _strStateReportsPrint;
extern const ResourceString _strStateReportsExport;
extern const ResourceString _strStateReportsEMail;
extern const ResourceString _strSettingsBox;
extern const ResourceString _strReportName;
extern const ResourceString _strReportNameHint;
extern const ResourceString _strYear;
extern const ResourceString _strYearHint;
extern const ResourceString _strPeriod;
extern const ResourceString _strPeriodHint;
extern const ResourceString _strImpersonal;
extern const ResourceString _strImpersonalHint;
extern const ResourceString _strCorrespondent;
extern const ResourceString _strCorrespondentHint;
extern const ResourceString _strExport;
extern const ResourceString _strExportHint;
extern const ResourceString _strEMail;
extern const ResourceString _strEMailHint;
extern const ResourceString _strSettingsCaption;
extern const ResourceString _strReportsBox;
extern const ResourceString _strSignaturesBox;
extern const ResourceString _strParams;
extern const ResourceString _strParamsHint;
extern const ResourceString _strSignature;
extern const ResourceString _strSignatureHint;
extern const ResourceString _strClose;
extern const ResourceString _strCloseHint;
extern const ResourceString _strContent;
extern const ResourceString _strImport;
extern const ResourceString _strImportHint;
extern const ResourceString _strReportStrings;
extern const ResourceString _strReportStringsHint;
extern const ResourceString _strDontSelectDepartment;
extern const ResourceString _strParamEM1;
// In this text and the next, %1 stands for the limit, which the caller fills in: with 5 this one
// ends "більше або дорівнювати 5."
extern const ResourceString _strParamEM2;
extern const ResourceString _strParamEM3;
extern const ResourceString _strParamEdit;
extern const ResourceString _strParamValue;
extern const ResourceString _strReportParamsCaption;
extern const ResourceString _strParamsListBox;
extern const ResourceString _strSettings;
extern const ResourceString _strSettingsHint;
extern const ResourceString _strCommit;
extern const ResourceString _strCommitHint;
extern const ResourceString _strCancel;
extern const ResourceString _strCancelHint;
extern const ResourceString _strParamCommentHint;
// The captions of the receive intervals 0-6.
QString ReceiveIntervalText(int interval);
}
