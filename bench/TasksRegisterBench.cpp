// The register of tasks over 100,000 tasks of one journal, each with one part: the window made,
// the cooperative creation of tasks run and committed, the first screen of the parts shown and
// painted, against the bare SELECT of that screen (the window's own statement, parameters and
// fetched rows, through TIBSQL). The window is meant to stay within the bare SELECT and 10 ms;
// the cooperative creation's procedure run bare is shown as well, to tell where the time goes.
//
// With RZ_BENCH_TASKS_FILE the database is that file, filled when it does not exist yet and read
// as it is when it does: a profile of the window's opening need not wait for the fill. The
// instructions of one opening (made, shown and painted), in the third of the files written:
//   RZ_BENCH_RUNS=2 RZ_BENCH_TASKS_FILE=/tmp/tasks.fdb valgrind --tool=callgrind --collect-atstart=no \
//     --toggle-collect='ShowAndPaint*' --toggle-collect='std::_Function_handler<QWidget* ()*openRegister*' \
//     --dump-before='BareScreen*' rel/bench/rz_bench_tasks_register
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_tasks_register
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "tasks/registers/TasksAccForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kTasks = 100000;
const int kRuns = BenchRuns(3);

struct WindowRun : FirstScreenRun {
    ScreenStatement cooperation;
};

WindowRun openRegister(TIBDatabase& db)
{
    WindowRun r;
    static_cast<FirstScreenRun&>(r) = OpenFirstScreen(
        [&db] { return CreateDBExtForm<TTasksAccForm>(nullptr, &db, nullptr, false, nullptr); },
        [&r](QWidget* w) {
            auto* form = static_cast<TTasksAccForm*>(w);
            r.cooperation = TakeScreenStatement(*form->CooperationQuery->Query());
            return form->TaskPartsQuery()->Query();
        },
        QSize(1280, 900), QStringLiteral("the register showed no task"));
    return r;
}

}

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        KeptSchemaBenchRun run("RZ_BENCH_TASKS_FILE", "tasks.fdb");
        auto& [dir, kept, path, db, fill, session] = run;
        // One journal, twenty executives; the tasks of 2027 five minutes apart, each with one part.
        if (fill) {
            ExecuteBenchStatement(db, QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN "
                "INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME) VALUES (1, 'Д', 'Журнал'); "
                "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (1, 'Голова'); "
                "WHILE (I <= 20) DO BEGIN INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (:I, 'Виконавець ' || :I); I = I + 1; END "
                "I = 1; "
                "WHILE (I <= %1) DO BEGIN "
                "INSERT INTO TASKS (TASK_ID, REG_JOURNAL_ID, TASK_PARAMS, TASK_DATE, TASK_CONTENT, TASK_OFFICIAL_ID) "
                "VALUES (:I, 1, 1, DATEADD(:I * 5 MINUTE TO TIMESTAMP '2027-01-01 08:00'), 'Доручення ' || :I, 1); "
                "INSERT INTO TASK_PARTS (TASK_PART_ID, TASK_ID, EXECUTIVE_ID) VALUES (:I, :I, MOD(:I, 20) + 1); "
                "I = I + 1; END END")
                                          .arg(kTasks));
            RecomputeIndexStatistics(db);
        }
        StoreLastJournals(QStringLiteral("TasksAccounting"), 1, QStringLiteral("1"));

        openRegister(db); // warms the caches and the statements' compilation
        const long firstKb = ResidentKb();
        QList<double> made, window, bare, cooperation;
        ScreenStatement statement;
        for (int i = 0; i < kRuns; ++i) {
            const WindowRun r = openRegister(db);
            window << r.ms;
            made << r.made;
            statement = r.statement;
            bare << BareScreen(db, statement);
            cooperation << BareScreen(db, r.cooperation, true);
        }
        std::printf("tasks: %d of one journal; the first screen fetched %d rows\n", kTasks, statement.rows);
        std::printf("statement: %s\n", statement.sql.simplified().toUtf8().constData());
        std::printf("register window, first screen:   %8.1f ms (cooperative creation included)\n", Best(window));
        std::printf("  of which made, first query run: %8.1f ms\n", Best(made));
        std::printf("bare SELECT of that screen:       %8.1f ms (window - bare = %.1f ms, target at most 10)\n", Best(bare),
                    Best(window) - Best(bare));
        std::printf("cooperative creation, bare:       %8.1f ms\n", Best(cooperation));
        std::printf("resident memory: %ld kB after the first window, %ld kB after the last of %d\n", firstKb, ResidentKb(),
                    kRuns + 1);
        return 0;
    });
}
