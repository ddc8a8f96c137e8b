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

// The 20 period names by period code: twelve months, four quarters, two half-years, three
// quarters, the year. Built once, in the language of the first use.
const QStringList& ReportPeriods();
}
