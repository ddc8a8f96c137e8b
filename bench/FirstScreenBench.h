#pragma once
// What the register benches share: the statement a window's list ran for its first screen (text,
// parameter values and the rows it fetched), that statement run bare through TIBSQL, the same
// statement through Qt's own Firebird driver in a QSqlQueryModel under a QTableView, and the
// settings hives pointed at a temporary folder so that a bench neither reads nor writes the
// user's own.
#include "platform/Variants.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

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
// Points both registry hives at files of the folder.
void UseBenchRegistry(const QString& folder);
// Writes the journals a register restores when it opens, as the last session left them.
void StoreLastJournals(const QString& windowName, int current, const QString& list);
// The best of the times.
double Best(const QList<double>& times);
