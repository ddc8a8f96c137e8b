// A change of stage of 1,000 chosen task parts among 100,000 tasks: the preparation (which
// reads, checks and locks them) and the store of the stage rows, against the bare statements
// that lock the same tasks and insert the same rows one by one. The whole change is meant to
// cost at most 1.2 times the bare statements, and the statement of the parts under 0.1 s. The preparation's statements name each chosen
// part in one OR of a thousand terms, as the grid's selection gives them; what compiling and
// evaluating that costs is shown by running the statement of the parts bare as well.
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBSQL.h"
#include "tasks/stages/Taskstagedata.h"
#include "tasks/stages/Taskstagestore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kTasks = 100000;
constexpr int kChosen = 1000;

// A run ends with a rollback, which leaves the versions it wrote for the next reader to remove;
// each timed run starts, as a user's change would, without them: the tables a run writes are
// read through once, untimed.
void collectGarbage(TIBDatabase& db)
{
    for (const char* table : {"TASKS", "TASK_PARTS", "TASK_STAGES", "LINKS", "SYS_ACTIONS_LOG"})
        ExecuteBenchStatement(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)));
}

// Every 100th task's part, as the grid's condition and as the two lists.
struct Choice {
    QString condition;
    QString tasks;
    QString parts;
};

Choice choose()
{
    Choice c;
    for (int i = 0; i < kChosen; ++i) {
        const int id = 1 + i * (kTasks / kChosen);
        c.condition += (c.condition.isEmpty() ? QString() : QStringLiteral(" OR ")) +
                       QStringLiteral("(P.TASK_ID=%1 AND P.TASK_PART_ID=%1)").arg(id);
        c.tasks += (c.tasks.isEmpty() ? QString() : QStringLiteral(",")) + QString::number(id);
    }
    c.condition = QLatin1Char('(') + c.condition + QLatin1Char(')');
    c.parts = c.tasks;
    return c;
}

struct Change {
    double preparation = 1e300;
    double total = 1e300;
    QString partsStatement; // the preparation's last statement: the parts, checked and locked
};

Change prepared(TIBDatabase& db, const Choice& c)
{
    collectGarbage(db);
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TLocalDataModule module(&db, &tr, nullptr);
    module.CreateQueries(1, false, true, 0);
    QElapsedTimer timer;
    timer.start();
    TTaskStageData stage;
    stage.FAsExecutive = true;
    if (!stage.PrepareTaskStageChange(c.condition, true, &module, 0, nullptr, 0))
        throw Exception(QStringLiteral("the preparation refused"));
    Change change;
    change.preparation = timer.nsecsElapsed() / 1e6;
    change.partsStatement = module.GetQuery(0)->Query()->SQL().join(QLatin1Char('\n'));
    stage.FStageType = 1;
    stage.FStageDate = stage.FServerTime;
    TTaskStageStore store(&module, module.GetQuery(0), nullptr);
    if (!store.StoreStage(stage) || stage.FNewStageIds.count(QLatin1Char(',')) != kChosen - 1)
        throw Exception(QStringLiteral("the store failed"));
    change.total = timer.nsecsElapsed() / 1e6;
    tr.Rollback();
    return change;
}

double bare(TIBDatabase& db, const Choice& c)
{
    collectGarbage(db);
    TIBTransaction tr(&db);
    tr.StartTransaction();
    QElapsedTimer timer;
    timer.start();
    TIBSQL lock(&db, &tr);
    lock.SetSQLText(QStringLiteral("SELECT TASK_ID FROM COMPL$LOCKTASK(:TASKID)"));
    lock.Prepare();
    TIBSQL insert(&db, &tr);
    insert.SetSQLText(QStringLiteral("INSERT INTO TASK_STAGES (TASK_ID, TASK_PART_ID, TASK_STAGE_TYPE, TASK_STAGE_DATE, "
                                     "AS_EXECUTIVE) VALUES (:TASKID, :TASKPARTID, 1, CURRENT_TIMESTAMP, 1)"));
    insert.Prepare();
    for (const QString& id : c.tasks.split(QLatin1Char(','))) {
        lock.Params(0).SetAsInteger(id.toInt());
        lock.ExecQuery();
        lock.Close();
        insert.Params(0).SetAsInteger(id.toInt());
        insert.Params(1).SetAsInteger(id.toInt());
        insert.ExecQuery();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    tr.Rollback();
    return ms;
}

// The preparation's statement of the parts run bare, every row fetched.
double bareParts(TIBDatabase& db, const QString& sql)
{
    collectGarbage(db);
    TIBTransaction tr(&db);
    tr.StartTransaction();
    QElapsedTimer timer;
    timer.start();
    TIBSQL q(&db, &tr);
    q.SetSQLText(sql);
    q.ExecQuery();
    int rows = 0;
    for (; !q.Eof(); q.Next())
        ++rows;
    q.Close();
    const double ms = timer.nsecsElapsed() / 1e6;
    tr.Rollback();
    if (rows != kChosen)
        throw Exception(QStringLiteral("the parts statement found %1 rows").arg(rows));
    return ms;
}

template <class F> double bestOf(int n, F&& f)
{
    double best = 1e300;
    for (int i = 0; i < n; ++i)
        best = std::min(best, f());
    return best;
}

}

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        // RZ_BENCH_STAGES_FILE keeps the filled database in that file, to read the statements'
        // plans and profiles over the same rows outside the bench.
        KeptSchemaBenchRun run("RZ_BENCH_STAGES_FILE", "tasks.fdb");
        TIBDatabase& db = run.Db;
        if (run.Fill) {
            // One task of one part each; the part's key equals its task's.
            FillBenchRows(db, {{1, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) "
                                                  "VALUES (1, 'Відділ звернень');")},
                               {kTasks, QStringLiteral("INSERT INTO TASKS (TASK_ID, TASK_DATE, TASK_CONTENT) "
                                                       "VALUES (:I, CURRENT_TIMESTAMP, 'Розглянути звернення ' || :I); "
                                                       "INSERT INTO TASK_PARTS (TASK_PART_ID, TASK_ID, EXECUTIVE_ID) "
                                                       "VALUES (:I, :I, 1);")}});
            RecomputeIndexStatistics(db);
        }
        const Choice choice = choose();
        prepared(db, choice);
        const long firstKb = ResidentKb();
        bare(db, choice);
        const double b = bestOf(3, [&] { return bare(db, choice); });
        Change p;
        const int runs = BenchRuns(3);
        for (int i = 0; i < runs; ++i) {
            const Change run = prepared(db, choice);
            if (run.total < p.total)
                p = run;
        }
        const double parts = bestOf(3, [&] { return bareParts(db, p.partsStatement); });
        std::printf("tasks: %d, chosen parts: %d\n", kTasks, kChosen);
        std::printf("bare lock and insert:  %.1f ms\n", b);
        std::printf("prepare and store:     %.1f ms (the preparation %.1f ms)\n", p.total, p.preparation);
        std::printf("ratio:                 %.2f (target at most 1.20)\n", p.total / b);
        std::printf("the preparation's statement of the parts alone, run bare: %.1f ms (target under 100)\n", parts);
        std::printf("resident memory: %ld kB after the first change, %ld kB after the last of %d\n", firstKb, ResidentKb(),
                    runs + 1);
        return 0;
    });
}
