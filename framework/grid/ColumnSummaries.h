#pragma once
// The set of summaries a column of counts or sizes offers in its title menu: every one of
// them, sum, minimum, average, deviation and maximum.
#include "framework/grid/DBExtGridColumns.h"

inline constexpr TColumnSummaryFunctions kAllSummaries = SummarySet(csfSum) | SummarySet(csfMin) | SummarySet(csfAvg)
                                                         | SummarySet(csfStdDev) | SummarySet(csfMax);
