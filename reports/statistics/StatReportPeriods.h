#pragma once
// The reporting periods of the statistical reports: the period list that each receive interval
// of a report kind offers (0 monthly … 6 yearly), the period code (0-19) stored for an entry of
// that list, the entry shown for a stored code, and the entry the builder proposes for a month.
// An interval outside 0-6 offers nothing and keeps the code it was given.
#include <QStringList>

namespace StatReportPeriods {

inline constexpr int kAnyInterval = 7;   // no kind chosen: every period, in code order

// The texts of the list; kAnyInterval gives the twenty periods.
QStringList Entries(int interval);
// The code stored for entry `entry` of the list; `previous` when there is no such entry.
int CodeOf(int interval, int entry, int previous);
// The entry shown for a stored code (the first one when the code is not in the list; -1 for an
// empty list).
int EntryOf(int interval, int code);
// The entry proposed for the month 1-12: the previous month, the quarter "(m - 1) div 4", the
// half-year; -1 for an empty list.
int DefaultEntry(int interval, int month);

}
