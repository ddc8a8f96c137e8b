#pragma once
// Texts of the cards and handbook editors, and the names of the statistical report periods.
#include "platform/ResourceString.h"

#include <QStringList>

namespace Esr {
extern const ResourceString _strJanuary;
extern const ResourceString _strFebruary;
extern const ResourceString _strMarch;
extern const ResourceString _strApril;
extern const ResourceString _strMay;
extern const ResourceString _strJune;
extern const ResourceString _strJuly;
extern const ResourceString _strAugust;
extern const ResourceString _strSeptember;
extern const ResourceString _strOctober;
extern const ResourceString _strNovember;
extern const ResourceString _strDecember;
extern const ResourceString _strFirstQuarter;
extern const ResourceString _strSecondQuarter;
extern const ResourceString _strThirdQuarter;
extern const ResourceString _strFourthQuarter;
extern const ResourceString _strFirstHalfYear;
extern const ResourceString _strSecondHalfYear;
extern const ResourceString _strThreeQuarter;
extern const ResourceString _strYear;
// The template switches of a registration journal.
extern const ResourceString _strRegJournalEM9;
extern const ResourceString _strRegJournalEM11;

// The category editor, the accountable organisation and administrative unit editors, and the
// population figures of a unit.
extern const ResourceString _strCategoryParentLabel;
extern const ResourceString _strCategorySortOrderLabel;
extern const ResourceString _strCategorySummaryLabel;
extern const ResourceString _strCategoryParentHint;
extern const ResourceString _strCategoryNameHint;
extern const ResourceString _strCategoryState;
extern const ResourceString _strCategorySortOrderHint;
extern const ResourceString _strCategorySummaryHint;
extern const ResourceString _strCategoryLoopBack;
extern const ResourceString _strCategorySelfLink;
extern const ResourceString _strCategorySummaryEmpty;
extern const ResourceString _strCategoryDefaultSummary;
extern const ResourceString _strAccountableOrgBox;
extern const ResourceString _strAccountableOrgSelfCategory;
extern const ResourceString _strAccountableOrgIdentCode;
extern const ResourceString _strAccountableOrgName;
extern const ResourceString _strAccountableOrgAddress;
extern const ResourceString _strAccountableOrgTelephone;
extern const ResourceString _strAccountableOrgLastName;
extern const ResourceString _strAccountableOrgFirstName;
extern const ResourceString _strAccountableOrgMiddleName;
extern const ResourceString _strAccountableOrgStateCategory;
extern const ResourceString _strAccountableOrgEMail;
extern const ResourceString _strAccountableOrgComment;
extern const ResourceString _strAccountableOrgSelfCategoryHint;
extern const ResourceString _strAccountableOrgIdentCodeHint;
extern const ResourceString _strAccountableOrgNameHint;
extern const ResourceString _strAccountableOrgAddressHint;
extern const ResourceString _strAccountableOrgTelephoneHint;
extern const ResourceString _strAccountableOrgLastNameHint;
extern const ResourceString _strAccountableOrgFirstNameHint;
extern const ResourceString _strAccountableOrgMiddleNameHint;
extern const ResourceString _strAccountableOrgStateCategoryHint;
extern const ResourceString _strAccountableOrgEMailHint;
extern const ResourceString _strAccountableOrgDontUse;
extern const ResourceString _strAccountableOrgDontUseHint;
extern const ResourceString _strPersonification;
extern const ResourceString _strPersonificationHint;
extern const ResourceString _strAccountableOrgAdd;
extern const ResourceString _strAccountableOrgEdit;
extern const ResourceString _strAccountableOrgMultipleEdit;
extern const ResourceString _strAccountableOrgEM1;
extern const ResourceString _strAccountableOrgEM2;
extern const ResourceString _strAccountableOrgEM3;
extern const ResourceString _strAccountableOrgEM4;
extern const ResourceString _strAccountableOrgEM5;
extern const ResourceString _strAccountableOrgEM6;
extern const ResourceString _strAccountableOrgEM7;
extern const ResourceString _strAdminUnitBox;
extern const ResourceString _strAdminUnitCategory;
extern const ResourceString _strAdminUnitCategoryHint;
extern const ResourceString _strAdminUnitCode;
extern const ResourceString _strAdminUnitCodeHint;
extern const ResourceString _strAdminUnitName;
extern const ResourceString _strAdminUnitNameHint;
extern const ResourceString _strAdminUnitPopulationBox;
extern const ResourceString _strAdminUnitComment;
extern const ResourceString _strAdminUnitStartTerm;
extern const ResourceString _strAdminUnitStartTermHint;
extern const ResourceString _strAdminUnitStopTerm;
extern const ResourceString _strAdminUnitStopTermHint;
extern const ResourceString _strAdminUnitAdd;
extern const ResourceString _strAdminUnitEdit;
extern const ResourceString _strAdminUnitMultipleEdit;
extern const ResourceString _strAdminUnitEM1;
extern const ResourceString _strAdminUnitEM2;
extern const ResourceString _strAdminUnitEM3;
extern const ResourceString _strAdminUnitEM4;
extern const ResourceString _strAdminUnitEM5;
extern const ResourceString _strAdminUnitEM6;
extern const ResourceString _strTermError;
extern const ResourceString _strPopulation;
extern const ResourceString _strPopulationAdd;
extern const ResourceString _strPopulationEdit;
extern const ResourceString _strPopulationCountCH;
extern const ResourceString _strPopulationDateHint;
extern const ResourceString _strPopulationDC;
extern const ResourceString _strPopulationEM1;
extern const ResourceString _strPopulationEM2;

// The 20 period names by period code: twelve months, four quarters, two half-years, three
// quarters, the year. Built once, in the language of the first use.
const QStringList& ReportPeriods();
}
