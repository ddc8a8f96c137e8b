#pragma once

// The ".csr" file of a statistical report: the kind, the year, the period, the organisation and
// the strings with their category, count, identified flag and values by parameter code. An
// impersonal report carries no organisation codes.

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

class QIODevice;
class QWidget;
class TIBDatabase;
class TIBTransaction;

namespace rzstat {

struct TStatReportFileString {
    QString Organisation; // code; empty when not identified or impersonal
    QString Category;     // code of the department category
    int Count = 1;
    bool Identified = true;
    QList<QPair<QString, double>> Values; // parameter code, value
};

struct TStatReportFile {
    QString Kind; // STAT_REPORT_NUM
    int Year = 0;
    int Period = 0;
    QString Organisation; // code; empty in an impersonal report
    bool Impersonal = false;
    QList<TStatReportFileString> Strings;
};

// Writes the report; an impersonal one without organisation codes. Answers false when the
// device refuses the writing.
bool WriteStatReportFile(QIODevice& device, const TStatReportFile& report);

// Reads a report; answers false with error set (the user's words, naming the string and the
// value) when the text is no report of this format, carries a document type declaration, or
// holds a value the register does not keep: a year before 1901 or after 9999, a period outside
// 0-19, a count of organisations below 1, a parameter value that is negative, not finite or
// no number. Nothing is answered of a refused file.
bool ReadStatReportFile(QIODevice& device, TStatReportFile& report, QString& error);

// The registered reports of the kind for the year and period as one report, as its printout
// shows them: its organisation is the office's own (an accountable organisation of a category
// marked as the office itself, else the code of the own organisation's data), its strings those
// of the registered reports with their values, and a string of the office itself with its own
// figures: the rows of the kind's main print function for the whole office that belong to no
// category, their columns named as the kind's parameters. Runs on the transaction, starting and
// committing it when it is not active.
TStatReportFile CollectStatReportFile(TIBDatabase* database, TIBTransaction* transaction, int kind, int year,
                                      int period, bool impersonal);

// Why the report cannot be written as a file another office imports, in the user's words; empty
// when it can: nothing to export, no reporting organisation, a string without its category.
QString StatReportFileRefusal(const TStatReportFile& report);

// The report as CollectStatReportFile reads it, for a file that leaves the program (written or
// sent): none when StatReportFileRefusal refuses it, its words then shown on the owner.
std::optional<TStatReportFile> CollectExportableStatReportFile(QWidget* owner, TIBDatabase* database,
                                                               TIBTransaction* transaction, int kind, int year,
                                                               int period, bool impersonal);

} // namespace rzstat
