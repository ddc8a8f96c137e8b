// The parent tasks linker over 100,000 tasks of one journal, each with one part and given on one
// of 1,000 questions of an appeal: the linker opened on a new task of one of those questions and
// its first screen of candidates shown and painted, against the bare SELECT of that screen (the
// window's own statement, parameters and fetched rows, through TIBSQL). The window is meant to
// stay within 1.5 times the bare SELECT.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_parent_tasks_linker
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "tasks/card/ParentTasksLinkerForm.h"
#include "tasks/stages/Taskdata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kTasks = 100000;
constexpr int kQuestions = 1000;
const int kRuns = BenchRuns(3);
constexpr int kChild = kTasks + 1;

FirstScreenRun openLinker(TIBDatabase& db, TIBTransaction& tr, TTaskData& task)
{
    return OpenFirstScreen(
        [&] { return CreateDBExtForm<TParentTasksLinkerForm>(nullptr, &task, &db, &tr); },
        [](QWidget* w) { return static_cast<TParentTasksLinkerForm*>(w)->ListQuery(); }, QSize(800, 600),
        QStringLiteral("the linker showed no candidate"));
}

}

int main(int argc, char** argv)
{
    return RunSchemaBench(argc, argv, "linker.fdb", [&](SchemaBenchRun& run) {
        auto& [dir, path, db, session] = run;
        // The tasks of another manager five minutes apart, each with one part and its question link;
        // the task being linked is the manager's own, on the first question, after all of them.
        FillBenchRows(db, {{1, BenchJournal(1, "Д", "Журнал") +
                                   QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (1, 'Голова'); "
                                              "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (2, 'Заступник'); "
                                              "INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (1, 'Виконавець'); "
                                              "INSERT INTO RORADOZURO (COMPLAINT_ID, REG_JOURNAL_ID, COMPLAINT_DATE, "
                                              "COMPLAINT_NUM, DECLARANT_NAME) "
                                              "VALUES (1, 1, TIMESTAMP '2026-12-01 08:00', 1, 'Заявник');")},
                           {kQuestions, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPL_QUESTION_ID, COMPLAINT_ID, "
                                                       "COMPL_QUESTION_NUM, COMPL_QUESTION_CONTENT) "
                                                       "VALUES (:I, 1, :I, 'Питання ' || :I);")},
                           {kTasks + 1,
                            QStringLiteral("INSERT INTO TASKS (TASK_ID, REG_JOURNAL_ID, TASK_PARAMS, TASK_DATE, TASK_CONTENT, "
                                           "TASK_OFFICIAL_ID) VALUES (:I, 1, 1, DATEADD(:I * 5 MINUTE TO TIMESTAMP "
                                           "'2027-01-01 08:00'), 'Доручення ' || :I, IIF(:I > %1, 1, 2)); "
                                           "IF (I <= %1) THEN INSERT INTO TASK_PARTS (TASK_PART_ID, TASK_ID, EXECUTIVE_ID) "
                                           "VALUES (:I, :I, 1); "
                                           "INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_COMPLAINT_ID, "
                                           "PARENT_COMPL_QUESTION_ID, CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (105, 1, 1, "
                                           "IIF(:I > %1, 1, MOD(:I, %2) + 1), 1, :I);")
                                .arg(kTasks)
                                .arg(kQuestions)}});
        RecomputeIndexStatistics(db);

        TIBTransaction tr;
        tr.SetDefaultDatabase(&db);
        tr.StartTransaction();
        TTaskData task;
        task.FJournal.Init(Variant(1), QStringLiteral("Журнал"), 0, Variant::Null(), 0, 0xFFFFFFFF, 0, 0,
                           TDateRestriction(), TDateRestriction(), TDateRestriction(), TDateRestriction(),
                           TDateRestriction(), 2);
        task.Id = Variant(kChild);
        task.SetTaskType(ttMain);
        task.FTaskDate = EncodeDate(2028, 1, 1);
        task.FManager.Key = Variant(1);

        openLinker(db, tr, task); // warms the caches and the statements' compilation
        QList<double> window, made, bare;
        ScreenStatement statement;
        for (int i = 0; i < kRuns; ++i) {
            const FirstScreenRun r = openLinker(db, tr, task);
            window << r.ms;
            made << r.made;
            statement = r.statement;
            bare << BareScreen(db, statement);
        }
        tr.Rollback();
        std::printf("tasks: %d on %d questions; the first screen fetched %d candidates\n", kTasks, kQuestions,
                    statement.rows);
        std::printf("statement: %s\n", statement.sql.simplified().toUtf8().constData());
        std::printf("parent tasks linker, first screen: %8.1f ms\n", Best(window));
        std::printf("  of which made, first query run: %8.1f ms\n", Best(made));
        std::printf("bare SELECT of that screen:        %8.1f ms (window / bare = %.2f, target at most 1.5)\n",
                    Best(bare), Best(window) / Best(bare));
        return 0;
    });
}
