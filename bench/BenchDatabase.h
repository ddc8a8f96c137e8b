#pragma once
// The table both speed checks read: BENCH with ten columns of the usual field types and a given
// number of rows, in a new database of a temporary folder. Every bench that links this unit
// stops at a message box: it prints the box's caption and text on the error stream and ends
// with 1 (offscreen nobody would close the box).
#include "platform/Variants.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class QElapsedTimer;
class TIBDatabase;
class TIBSQL;

// Runs one statement (parameters are not looked for: ":I" of an EXECUTE BLOCK stays as it is)
// in a transaction of its own and commits it.
void ExecuteBenchStatement(TIBDatabase& db, const QString& sql);
// A step of a bench's fill: its statements run for each I from 1 to Rows (they read the number
// as :I); a step of one row runs them once.
struct BenchFillStep {
    int Rows;
    QString Statements;
};
// The EXECUTE BLOCK that runs the steps in their order; declare names the block's other
// variables ("DECLARE D INTEGER; ").
QString BenchFillStatement(const QList<BenchFillStep>& steps, const QString& declare = {});
// The statement of a fill adding registration journal id of the type (0 appeals, 1 incoming,
// 2 outgoing, 3 dispositive documents).
QString BenchJournal(int id, const char* code, const char* name, int type = 0);
// Runs that block in a transaction of its own and commits it.
void FillBenchRows(TIBDatabase& db, const QList<BenchFillStep>& steps, const QString& declare = {});
// Recomputes the selectivity of every index of the database's own tables. An index made on an
// empty table keeps the statistics of an empty table after the bench fills it, and the
// optimizer then combines indexes it should not (a restored office database has them fresh).
void RecomputeIndexStatistics(TIBDatabase& db);
// Creates the database at the path and fills BENCH with rows 1 .. rows.
void CreateBenchDatabase(TIBDatabase& db, const QString& path, int rows);
// How many timed runs a bench takes the best of: RZ_BENCH_RUNS when set (more runs on a busy
// machine, or many for a profile of the timed part), else the bench's own number.
int BenchRuns(int defaultRuns);
// The milliseconds since the timer started.
double MsSince(const QElapsedTimer& timer);

// A bench fails at a message box it comes to (see BenchDatabase.cpp) unless it holds one of these
// while it answers the boxes it expects itself (a ModalAnswerer).
class AnsweredMessageBoxes {
public:
    AnsweredMessageBoxes();
    ~AnsweredMessageBoxes();
    AnsweredMessageBoxes(const AnsweredMessageBoxes&) = delete;
    AnsweredMessageBoxes& operator=(const AnsweredMessageBoxes&) = delete;
};
// The statement run bare through TIBSQL in a transaction of its own (the engine's defaults),
// committed: its first rows (every row when rows is negative) read as text the way a cell shows
// it, after each parameter of params that the statement names is set. The milliseconds.
double BareRows(TIBDatabase& db, const QString& sql, int rows, const QList<std::pair<QString, Variant>>& params = {});
// The same run handing each of those rows to onRow, which reads what it needs of the statement.
double ReadBareRows(TIBDatabase& db, const QString& sql, int rows, const QList<std::pair<QString, Variant>>& params,
                    const std::function<void(TIBSQL&)>& onRow);
