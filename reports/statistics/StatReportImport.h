#pragma once
// The registration of a report read from a ".csr" file in the register of a department, in the
// caller's transaction (the register's work transaction, which the caller commits or rolls
// back): the kind by its number, the organisation of the report and those of its identified
// strings by their codes, the categories by their names, the values by the codes of the kind's
// parameters. Everything the file names is found before anything is written, so a file that
// names what the database does not know, or a report of a kind, organisation, year and period
// registered already, is refused with its message and nothing is written. Database errors
// travel to the caller.
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QString>

class TIBDatabase;
class TIBTransaction;

namespace rzstat {

struct TStatReportFile;

struct TStatReportImport {
    Variant Key;      // the registered report; unassigned when refused
    QString Refusal;  // why the file was not registered
};

TStatReportImport ImportStatReportFile(TIBDatabase* database, TIBTransaction* transaction, int department,
                                       TDateTime registerDate, const TStatReportFile& report);

} // namespace rzstat
