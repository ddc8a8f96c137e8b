// The task card over 100,000 tasks of one journal, each with one executive and a ground (the
// task before it): an existing task opened with its executives and grounds lists and painted,
// and a new task on an appeal question stored with one executive (inserted before its first
// executive, the executive written through the card, the task written again on OK), each in
// the question card's transaction as the question card hands it over. Both are meant to stay
// under 0.3 s.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_task_card
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "CardBench.h"
#include "FirstScreenBench.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "tasks/card/TaskEditorForm.h"
#include "tasks/stages/Taskdata.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kTasks = 100000;
const int kRuns = BenchRuns(3);
constexpr int kAppeal = 1;
constexpr int kQuestion = 1;

double elapsed(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The statements of a new task's store, bare, to tell where its time goes.
void bareStatements(TIBDatabase& db)
{
    TIBTransaction tr(&db);
    tr.StartTransaction();
    int task = 0;
    const double insert = BareStatement(db, tr, QStringLiteral(
        "SELECT TASK_ID FROM COMPL$INSTASK(NULL,1,NULL,1,1,NULL,1,CURRENT_TIMESTAMP,1,NULL,'Розглянути',NULL,0,NULL,NULL,"
        "CURRENT_TIMESTAMP,0,0,0)"), &task);
    const double part = BareStatement(db, tr, QStringLiteral(
        "SELECT TASK_PART_ID FROM COMPL$INSTASKPART(%1,NULL,7,0,NULL,0,NULL)").arg(task));
    const double others = BareStatement(db, tr, QStringLiteral(
        "SELECT COUNT(*) AS RESULT FROM COMPL$GETDOCUMENTTASKSLIST(1,1,NULL,1) WHERE TASK_ID!=%1 AND TASK_TYPE=1 AND "
        "TASK_OFFICIAL_ID=1").arg(task));
    const double update = BareStatement(db, tr, QStringLiteral(
        "UPDATE TASKS SET TASK_CONTENT='Розглянути та доповісти' WHERE TASK_ID=%1").arg(task));
    const double again = BareStatement(db, tr, QStringLiteral(
        "SELECT TASK_ID FROM COMPL$INSTASK(%1,1,NULL,1,1,NULL,1,CURRENT_TIMESTAMP,1,NULL,'Розглянути',NULL,0,NULL,NULL,"
        "CURRENT_TIMESTAMP,0,0,0)").arg(task));
    tr.Rollback();
    std::printf("bare: COMPL$INSTASK %.1f ms, COMPL$INSTASKPART %.1f ms, other main tasks %.1f ms, UPDATE TASKS %.1f ms, "
                "COMPL$INSTASK again %.1f ms\n",
                insert, part, others, update, again);
}

// An existing task from the middle of the table, opened and painted with its lists read.
double openExisting(TIBDatabase& db, int id)
{
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TTaskData task;
    task.Id = Variant(id);
    QElapsedTimer t;
    t.start();
    auto* form = CreateDBExtForm<TTaskEditorForm>(task, nullptr, &db, &tr);
    ShowAndPaint(form);
    const double ms = elapsed(t);
    if (form->ListQuery(0)->Query()->RecordCount() != 1 || form->ListQuery(1)->Query()->RecordCount() != 1)
        throw Exception(QStringLiteral("the task's lists were not read"));
    delete form;
    tr.Rollback();
    QApplication::processEvents();
    return ms;
}

// A new main task on the question: the card made and shown, the task inserted before its
// first executive, the executive added through the card, OK.
double storeNew(TIBDatabase& db)
{
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TTaskData task;
    task.FJournal.Init(Variant(1), QStringLiteral("Журнал"), 0, Variant::Null(), 0, 0xFFFFFFFF, 0, 0, TDateRestriction(),
                       TDateRestriction(), TDateRestriction(), TDateRestriction(), TDateRestriction(), 2);
    task.SetTaskType(ttMain);
    task.FDocumentId = Variant(kAppeal);
    task.FDocPartId = Variant(kQuestion);
    task.FDocDate = EncodeDate(2026, 1, 1) + EncodeTime(8, 0, 0, 0);
    task.FDocDesiredExecuteDate = EncodeDate(2037, 1, 1);
    task.FFirstOfficial.Key = Variant(1);
    task.FFirstOfficial.SetValue(0, Variant(QStringLiteral("Голова")));
    task.FManager = task.FFirstOfficial;
    task.SaveOriginal();
    QElapsedTimer t;
    t.start();
    auto* form = CreateDBExtForm<TTaskEditorForm>(task, nullptr, &db, &tr);
    ShowAndPaint(form);
    const double shown = elapsed(t);
    form->TaskContentMemo->setPlainText(QStringLiteral("Розглянути та доповісти"));
    RunBetweenActions(form, [&] { form->DoRecordAction(TDBActionClass(typeid(TDBFAddRecord)), nullptr); });
    const double added = elapsed(t);
    const QPointer<TTaskEditorForm> guard(form);
    form->acCommit->trigger();
    QApplication::processEvents();
    const double ms = elapsed(t);
    std::printf("  shown %.1f ms, executive added %.1f ms, accepted %.1f ms\n", shown, added - shown, ms - added);
    // A card closed by its OK may have freed itself already.
    const bool closed = !guard || !guard->isVisible();
    delete guard.data();
    if (!closed || !task.HasId())
        throw Exception(QStringLiteral("the new task was not stored"));
    TIBSQL check(&db);
    check.SetTransaction(&tr);
    check.SetSQLText(QStringLiteral("SELECT COUNT(*) FROM TASK_PARTS WHERE TASK_ID = :T"));
    check.ParamByName(QStringLiteral("T")).SetValue(task.Id);
    check.ExecQuery();
    const int parts = check.Fields(0).AsInteger();
    check.Close();
    tr.Rollback();
    if (parts != 1)
        throw Exception(QStringLiteral("the executive was not stored"));
    return ms;
}

}

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        platform::PrepareFirebirdEnvironment();
        QTemporaryDir dir;
        UseBenchRegistry(dir.path());
        GetApplicationSettings().Confirmations.DataChanging = false;
        TIBDatabase db;
        OpenSchemaBenchDatabase(db, dir.filePath(QStringLiteral("tasks.fdb")));
        ExecuteBenchStatement(db, BenchSessionStatement());
        // One journal, an appeal with its question, twenty executives; the tasks of 2027 five
        // minutes apart, each with one executive and the task before it as its ground.
        FillBenchRows(
            db,
            {{1, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                "REG_JOURNAL_TERM_LIMITS) VALUES (1, 'Д', 'Журнал', 2); "
                                "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (1, 'Голова'); "
                                "INSERT INTO RORADOZURO (COMPLAINT_ID, REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                "DECLARANT_NAME) VALUES (1, 1, TIMESTAMP '2026-01-01 08:00', 1, 'Заявник'); "
                                "INSERT INTO COMPLAINT_QUESTIONS (COMPL_QUESTION_ID, COMPLAINT_ID, COMPL_QUESTION_NUM, "
                                "COMPL_QUESTION_CONTENT, FIRST_OFFICIAL_ID, DESIRED_CONSIDERATION_DATE) "
                                "VALUES (1, 1, 1, 'Питання', 1, TIMESTAMP '2037-01-01 00:00');")},
             {20, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (:I, 'Виконавець ' || :I);")},
             {kTasks, QStringLiteral("INSERT INTO TASKS (TASK_ID, REG_JOURNAL_ID, TASK_PARAMS, TASK_DATE, TASK_CONTENT, "
                                     "TASK_OFFICIAL_ID) VALUES (:I, 1, 1, DATEADD(:I * 5 MINUTE TO TIMESTAMP "
                                     "'2027-01-01 08:00'), 'Доручення ' || :I, 1); "
                                     "INSERT INTO TASK_PARTS (TASK_PART_ID, TASK_ID, EXECUTIVE_ID) "
                                     "VALUES (:I, :I, MOD(:I, 20) + 1); "
                                     "IF (I > 1) THEN INSERT INTO LINKS (LINK_TYPE, PARENT_TASK_ID, CHILD_TASK_ID) "
                                     "VALUES (202, :I - 1, :I);")}});
        // The rows were given their keys: the generators go on after them.
        ExecuteBenchStatement(db, QStringLiteral("ALTER SEQUENCE GEN_TASKS_ID RESTART WITH %1").arg(kTasks));
        ExecuteBenchStatement(db, QStringLiteral("ALTER SEQUENCE GEN_TASK_PARTS_ID RESTART WITH %1").arg(kTasks));
        RecomputeIndexStatistics(db);
        // The executive card answers at once with the executive chosen: the card writes the part.
        ShowTaskPartEditor.Register([](TTaskPartData& part, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
            part.TASK_EXECUTIVE_ID.Key = Variant(7);
            part.EXECUTIVE_CLASS = 0;
            auto* card = new TDBExtForm(nullptr, false, nullptr, nullptr, -1, false, nullptr);
            card->ExecResult = 1;
            card->deleteLater();
            return card;
        });

        // A message box means the road went wrong: it is told and closed, and the run fails.
        QTimer boxes;
        QObject::connect(&boxes, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                std::fprintf(stderr, "message: %s\n", box->text().toUtf8().constData());
                box->reject();
            }
        });
        boxes.start(50);
        openExisting(db, kTasks / 2); // warms the caches and the statements' compilation
        storeNew(db);
        QList<double> open, store;
        for (int i = 0; i < kRuns; ++i) {
            open << openExisting(db, kTasks / 2 + i + 1);
            store << storeNew(db);
        }
        bareStatements(db);
        std::printf("tasks: %d of one journal, each with one executive and one ground\n", kTasks);
        std::printf("existing task opened with its lists: %8.1f ms (target under 300)\n", Best(open));
        std::printf("new task stored with an executive:   %8.1f ms (target under 300)\n", Best(store));
        return 0;
    });
}
