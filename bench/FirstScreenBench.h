#pragma once
// What the register benches share: the statement a window's list ran for its first screen (text,
// parameter values and the rows it fetched), that statement run bare through TIBSQL, the same
// statement through Qt's own Firebird driver in a QSqlQueryModel under a QTableView, and the
// settings hives pointed at a temporary folder so that a bench neither reads nor writes the
// user's own.
#include "platform/Variants.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class TIBDatabase;
class TIBQuery;

struct ScreenStatement {
    QString sql;
    QList<QPair<QString, Variant>> params; // in the statement's order, names repeated as they occur
    int rows = 0;                           // what the window fetched to show its first screen
};

// The statement of the open query and the rows it has fetched so far.
ScreenStatement TakeScreenStatement(TIBQuery& query);
// The statement run bare in a read-only (or a write) transaction of its own, committed: the same
// rows fetched, every column read as text the way a cell shows it; the milliseconds.
double BareScreen(TIBDatabase& db, const ScreenStatement& statement, bool write = false);
// The statement through Qt's QIBASE driver on the database file, shown in a QTableView until it
// has painted; the milliseconds and the rows the model holds then, or a negative value with the
// reason in failure. The session statements run first, untimed, on the driver's connection: the
// rights the statement reads are the session's (the user and its rights set at login), and a
// connection without them is shown no row after a scan of the whole table.
double QtDriverScreen(const QString& databasePath, const QStringList& session, const ScreenStatement& statement,
                      QString& failure, int& rows);
// Shows the window and runs the event loop until the pending paints are done.
void ShowAndPaint(QWidget* window);
// Does the action (a click on a shown window, say), then runs the event loop the same way.
void RunUntilPainted(const std::function<void()>& action);
// Points both registry hives at files of the folder.
void UseBenchRegistry(const QString& folder);
// Writes the journals a register restores when it opens, as the last session left them.
void StoreLastJournals(const QString& windowName, int current, const QString& list);
// The best of the times.
double Best(const QList<double>& times);
// The median of the times (the upper one of an even count).
double Median(QList<double> times);
// One opening of a window for its first screen: the milliseconds until it was made (its first
// query run) and until it had painted, and the statement its list ran.
struct FirstScreenRun {
    double ms = 0;
    double made = 0;
    ScreenStatement statement;
};
// Makes the window, shows it at the size until it has painted, takes the statement of its list
// (which must show a row, else the bench stops with noRecord) and closes it. The list is asked for
// while the window is shown: a bench may take further statements of the window there.
FirstScreenRun OpenFirstScreen(const std::function<QWidget*()>& make, const std::function<TIBQuery*(QWidget*)>& list,
                               QSize size = QSize(1280, 900),
                               const QString& noRecord = QStringLiteral("the window showed no record"));
// The best of the openings against the best of the bare SELECT and of Qt's driver, each opening
// followed by both; the caller warms the caches first.
struct FirstScreenFigures {
    double window = 0;
    double made = 0;
    double bare = 0;
    double qt = -1; // negative: the driver was skipped, failure says why
    int qtRows = 0;
    QString failure;
    ScreenStatement statement;
};
FirstScreenFigures MeasureFirstScreen(TIBDatabase& db, const QString& databasePath, const QString& session, int runs,
                                      const std::function<FirstScreenRun()>& open);
// Prints the figures under the title, with the targets of a handbook's first screen: within the
// bare SELECT and 15 ms, and at most 0.6 times Qt's driver.
void PrintHandbookFirstScreen(const char* title, int records, const FirstScreenFigures& figures);
// One opening to warm the caches and the statements' compilation, then the first screen measured
// over the runs and printed under the title, with the resident memory those openings added.
void MeasureAndPrintFirstScreen(const char* title, int records, TIBDatabase& db, const QString& databasePath,
                                const QString& session, int runs, const std::function<FirstScreenRun()>& open);
// The resident memory of the process in kilobytes, or -1.
long ResidentKb();
// The peak resident memory of the process in kilobytes since the start or the last reset, or -1.
long PeakResidentKb();
// Makes the peak the memory resident now.
void ResetPeakResident();
