#pragma once
// The statements of the register of received statistical reports: the reports of the current
// department by the filter (registration term, organisation, kind, year, period), or the strings
// of the current report; the read of one report for its card, its lock, and the read of a
// report's kind and template for printing. Dates are written as ISO literals ('YYYY-MM-DD'),
// whatever the user's date format; keys, years and codes as integers.
#include "filters/Localfilters.h"

#include <QString>

namespace StatReportsRegisterQuery {

// The period code a filter value stands for (value − 1), or -1 for any period.
int PeriodCode(std::int32_t periodValue);

// The reports list (selector 0) or the strings list (any other selector) with the fields, the
// filter applied when asked, the extra condition in parentheses and the ORDER BY clause.
QString ListText(const QString& fields, const TRegistredStatReportsFilter* filter, std::int32_t department,
                 bool applyFilters, int selector, const QString& extra, const QString& orderBy);

// One report with its organisation and kind, for the card.
QString EditText(std::int32_t id);
// The lock of the report in the work transaction (":ID").
QString LockText();
// What printing the report (":ID") needs: the kind through its key, the template through the kind.
QString PrintText();

}
