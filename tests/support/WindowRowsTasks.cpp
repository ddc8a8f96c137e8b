#include "support/WindowRowsTasks.h"

#include "lookups/PersonalizedLookUps.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "reports/printed/AppealCardsPrintParts.h"
#include "shell/Receptionrecords.h"
#include "support/WindowRowMakers.h"
#include "tasks/card/NextTasksParams.h"
#include "tasks/card/ParentTasksLinkerForm.h"
#include "tasks/card/TaskDocumentsLinkerForm.h"
#include "tasks/registers/CardTasksFilterForm.h"
#include "tasks/registers/RegisterTaskStages.h"
#include "tasks/stages/Taskdata.h"
#include "tasks/stages/Taskeditorlaunchers.h"

#include <QPointer>

#include <functional>

namespace windowtable {

namespace {
// The names of this part stand apart from those of the other parts built with it.
namespace tasksrows {

// The keys the seeded records are kept under in place.Records.
const QString kChildTask = QStringLiteral("tasks.Child");          // a task on a question with a base task and a free question
const QString kChildTaskPart = QStringLiteral("tasks.ChildPart");  // its executive
const QString kExternalTask = QStringLiteral("tasks.External");    // an external task of the seeded appeal
const QString kIncomingJournal = QStringLiteral("tasks.IncomingJournal");
const QString kIncoming = QStringLiteral("tasks.Incoming");        // an incoming document of that journal

constexpr int kDeputy = 5601;          // the official of the base task, another manager
constexpr int kIncomingJournalId = 5602;
constexpr int kCorrespondent = 5603;   // a higher organisation that sent the appeal with its task

int record(const TWalkPlace& place, const QString& key) { return place.Records.value(key); }

// The journal's working parameters as the server gives them to the user of the walk.
TRegJournalWorkParams journalParams(TIBTransaction& transaction, int journal)
{
    TRegJournalWorkParams params;
    TIBQuery q(transaction.DefaultDatabase(), &transaction);
    q.SetSQLText(QStringLiteral("SELECT * FROM SYS$GETREGJOURNALPARAMS(:ID)"));
    q.ParamByName(QStringLiteral("ID")).SetValue(Variant(journal));
    q.Open();
    if (!q.IsEmpty())
        ReadRegJournalWorkParams(&q, params);
    q.Close();
    return params;
}

// A stored task as the task card holds it once it has read it: its date, type, control and
// manager, and its journal's parameters.
void readStoredTask(TIBTransaction& transaction, int id, TTaskData& task)
{
    TIBQuery q(transaction.DefaultDatabase(), &transaction);
    q.SetSQLText(QStringLiteral("SELECT TASK_DATE, TASK_PARAMS, TASK_OFFICIAL_ID, REG_JOURNAL_ID FROM TASKS WHERE TASK_ID = :T"));
    q.ParamByName(QStringLiteral("T")).SetValue(Variant(id));
    q.Open();
    task.Id = Variant(id);
    task.FTaskDate = q.FieldByName(QStringLiteral("TASK_DATE")).AsDateTime();
    task.FTaskParams = std::uint32_t(q.FieldByName(QStringLiteral("TASK_PARAMS")).AsInteger());
    task.FManager.Key = q.FieldByName(QStringLiteral("TASK_OFFICIAL_ID")).Value();
    const int journal = q.FieldByName(QStringLiteral("REG_JOURNAL_ID")).AsInteger();
    q.Close();
    task.FJournal = journalParams(transaction, journal);
    task.SaveOriginal();
}

// A new task of the seeded question, as the question card's tasks list gives it when the list
// is empty: the question's official of first consideration is its manager.
void newQuestionTask(const TWalkPlace& place)
{
    onCardTransaction(place, [&](TIBTransaction& transaction) {
        TTaskData task;
        task.FDocDate = Now();
        task.FDocumentId = Variant(place.Appeal);
        task.FDocPartId = Variant(place.AppealQuestion);
        task.FFirstOfficial.Key = Variant(5108);
        task.FFirstOfficial.SetValue(0, Variant(QStringLiteral("Керівник")));
        task.FDocFirstOfficialDate = Now();
        task.FJournal = journalParams(transaction, place.Journal);
        task.FManager = task.FFirstOfficial;
        task.SaveOriginal();
        ShowTaskEditor(task, place.Main, place.Database, &transaction);
    });
}

// A new task of the incoming document of an incoming journal, as the incoming card's tasks list
// gives it when the document has tasks already: a subordinate task.
void newIncomingTask(const TWalkPlace& place)
{
    onCardTransaction(place, [&](TIBTransaction& transaction) {
        TTaskData task;
        task.FDocumentId = Variant(record(place, kIncoming));
        task.FDocDate = Now();
        task.FJournal = journalParams(transaction, record(place, kIncomingJournal));
        task.SetTaskType(ttSubordinate);
        task.SaveOriginal();
        ShowTaskEditor(task, place.Main, place.Database, &transaction);
    });
}

// A new external task of the seeded appeal, as the add of the tasks list of its obtaining ways
// opens it: the correspondent is chosen in the card, no earlier than the ways' documents.
void newExternalTask(const TWalkPlace& place)
{
    onCardTransaction(place, [&](TIBTransaction& transaction) {
        TTaskData task;
        task.SetTaskType(ttExternal);
        task.SetControlKind(1);
        task.FDocDate = Now();
        task.FDocumentId = Variant(place.Appeal);
        task.FFirstOfficial.Key = Variant(5108);
        task.FFirstOfficial.SetValue(0, Variant(QStringLiteral("Керівник")));
        task.FJournal = journalParams(transaction, place.Journal);
        task.FMinTaskDate = Date();
        task.FCorrespondentEditable = true;
        ShowExternalTaskEditor(task, place.Main, place.Database, &transaction);
    });
}

// The seeded external task as a register's task list shows it: read from its row, read-only.
void viewedExternalTask(const TWalkPlace& place)
{
    onCardTransaction(place, [&](TIBTransaction& transaction) {
        TTaskData task;
        {
            TIBQuery q(place.Database, &transaction);
            q.SetSQLText(QStringLiteral("SELECT P.TASK_ID,P.TASK_CORRESPONDENT_NAME,P.TASK_PARAMS,P.TASK_DATE,P.TASK_OFFICIAL_ID,"
                                        "P.TASK_OFFICIAL,P.TASK_CONTENT,P.TASK_EXECUTIVE_TYPE,P.EXECUTE_DATE,P.TASK_PART_PARAMS,"
                                        "RJ.* FROM TASK_PARTS_VIEW P LEFT JOIN SYS$GETREGJOURNALPARAMS(P.REG_JOURNAL_ID) RJ ON 1=1 "
                                        "WHERE P.TASK_ID=:TASK_ID"));
            q.ParamByName(QStringLiteral("TASK_ID")).SetValue(Variant(record(place, kExternalTask)));
            q.Open();
            if (!q.IsEmpty()) {
                ReadRegJournalWorkParams(&q, task.FJournal);
                task.Id = q.FieldByName(QStringLiteral("TASK_ID")).Value();
                rz::tasks::ReadExternalTaskRow(&q, task);
            }
            q.Close();
        }
        task.ReadOnly = true;
        task.SaveOriginal();
        ShowExternalTaskEditor(task, place.Main, place.Database, &transaction);
    });
}

// The schedule of the next tasks of the seeded task, as the task card's next-tasks sheet asks for
// it once the generation is switched on (which starts the schedule at the task's date).
void nextTasksSchedule(const TWalkPlace& place)
{
    TTaskData task;
    onCardTransaction(place, [&](TIBTransaction& transaction) { readStoredTask(transaction, place.Task, task); });
    task.SetAutoGenerateNextTasks(true);
    task.FScheduleStartDate = task.FTaskDate;
    EditTaskSchedule(place.Main, task);
}

// A linker of the task card over the task with candidates, on the card's transaction: shown
// again while it closes for a reset of its settings, as the card shows it.
template <class Linker> void taskLinker(const TWalkPlace& place)
{
    onCardTransaction(place, [&](TIBTransaction& transaction) {
        TTaskData task;
        readStoredTask(transaction, record(place, kChildTask), task);
        for (bool again = true; again;) {
            QPointer<Linker> form = CreateDBExtForm<Linker>(place.Main, &task, place.Database, &transaction);
            form->Execute();
            again = form && form->ClosedByReset;
            delete form.data();
        }
    });
}

// The executive's card of the task card's executives list: a new co-executive of the seeded
// task, or its stored executive to edit or to view.
void taskPartCard(const TWalkPlace& place, bool stored, bool readOnly = false)
{
    onCardTransaction(place, [&](TIBTransaction& transaction) {
        TTaskData task;
        readStoredTask(transaction, record(place, kChildTask), task);
        TTaskPartData part;
        part.Task = &task;
        if (stored) {
            part.Id = Variant(record(place, kChildTaskPart));
            part.TASK_EXECUTIVE_ID.Key = Variant(place.Executive);
            part.TASK_EXECUTIVE_ID.SetValue(0, Variant(QStringLiteral("Відділ звернень")));
            part.EXECUTE_DATE = Date() + 10;
            part.TASK_PART_PARAMS = 2;
            part.ReadOnly = readOnly;
        } else {
            part.TASK_EXECUTIVE_TYPE = 1;
        }
        part.SaveOriginal();
        ShowTaskPartEditor(part, place.Main, place.Database, &transaction);
    });
}

// The tasks filter of a printed registration-control card, on the masks its window starts from.
void cardTasksFilter(const TWalkPlace& place)
{
    TTerm period;
    std::int32_t types = 14;
    std::int32_t stages = 127;
    ShowCardTasksFilter(place.Main, period, types, stages);
}

// The check boxes of the executive's options, Alt+1 to Alt+4.
QList<TWindowKey> optionKeys()
{
    return {{QKeySequence(Qt::ALT | Qt::Key_1), QStringLiteral("acSetRefused")},
            {QKeySequence(Qt::ALT | Qt::Key_2), QStringLiteral("acSetManager")},
            {QKeySequence(Qt::ALT | Qt::Key_3), QStringLiteral("acSetTextReport")},
            {QKeySequence(Qt::ALT | Qt::Key_4), QStringLiteral("acSetDocuments")}};
}

void addRows(std::vector<TWindowRow>& table)
{
    {
        // The new task card, with the lists and sheets of the stored one.
        TWindowRow question = card("NewQuestionTaskCard", newQuestionTask,
                                   kListWindow | kWindowState | wcmAdd | wcmActionLog | wcmActivateGrid);
        question.GridCommands = true;
        question.Keys = {{QKeySequence(Qt::ALT | Qt::Key_1), QStringLiteral("acExecutives")},
                         {QKeySequence(Qt::ALT | Qt::Key_2), QStringLiteral("acAdjustment")},
                         {QKeySequence(Qt::ALT | Qt::Key_3), QStringLiteral("acDocuments")},
                         {QKeySequence(Qt::ALT | Qt::Key_4), QStringLiteral("acNextTasksParams")},
                         {QKeySequence(Qt::ALT | Qt::Key_R), QStringLiteral("acResolution")},
                         {QKeySequence(Qt::CTRL | Qt::Key_R), QStringLiteral("acResolutionTemplate")},
                         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_1), QStringLiteral("acInsExecutive_1")}};
        question.Splitters = TaskCardSplitters();
        newRecordListsStartEmpty(question);
        table.push_back(question);
        TWindowRow incoming = question;
        incoming.Name = QStringLiteral("NewIncomingTaskCard");
        incoming.Open = newIncomingTask;
        table.push_back(incoming);
    }
    {
        // The executive's options, the resolution templates and the first official in the content.
        TWindowRow external = card("NewExternalTaskCard", newExternalTask, 0);
        external.Keys = optionKeys();
        external.Keys << TWindowKey{QKeySequence(Qt::CTRL | Qt::Key_R), QStringLiteral("acResolutionTemplate")}
                      << TWindowKey{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_1), QStringLiteral("acInsFirstOfficial")};
        // The correspondent is chosen first where the card chooses it.
        external.FirstEntry = QStringLiteral("CorrespondentEdit");
        table.push_back(external);
        TWindowRow viewed = external;
        viewed.Name = QStringLiteral("ViewedExternalTaskCard");
        viewed.Open = viewedExternalTask;
        // Its correspondent is read-only and out of the tab order.
        viewed.FirstEntry = QStringLiteral("TaskDateEdit");
        table.push_back(viewed);
    }
    table.push_back(card("NextTasksSchedule", nextTasksSchedule, 0));
    {
        // The candidates with their count and the window's state; the list above the content.
        constexpr std::uint32_t kLinker = wcmRefresh | wcmCount | kWindowState | wcmActivateGrid;
        TWindowRow parents = card("ParentTasksLinker", taskLinker<TParentTasksLinkerForm>, kLinker);
        parents.GridCommands = true;
        parents.Splitters = {{QStringLiteral("Splitter"), 118, 91}};
        // The list takes the focus once it is queried.
        parents.FirstEntry = QStringLiteral("ParentTasksGrid");
        table.push_back(parents);
        // Its rows have their log.
        TWindowRow documents = card("TaskDocumentsLinker", taskLinker<TTaskDocumentsLinkerForm>, kLinker | wcmActionLog);
        documents.GridCommands = true;
        documents.Splitters = {{QStringLiteral("Splitter"), 105, 91}};
        documents.FirstEntry = QStringLiteral("DocumentsGrid");
        table.push_back(documents);
    }
    {
        TWindowRow added = card("NewTaskPartCard", [](const TWalkPlace& p) { taskPartCard(p, false); }, 0);
        added.Keys = optionKeys();
        added.FirstEntry = QStringLiteral("ExecutiveClassBox");
        table.push_back(added);
        TWindowRow stored = added;
        stored.Name = QStringLiteral("TaskPartCard");
        stored.Open = [](const TWalkPlace& p) { taskPartCard(p, true); };
        table.push_back(stored);
        // As the executives list of a task the user may only view opens it.
        TWindowRow viewed = added;
        viewed.Name = QStringLiteral("ViewedTaskPartCard");
        viewed.Open = [](const TWalkPlace& p) { taskPartCard(p, true, true); };
        table.push_back(viewed);
    }
    {
        TWindowRow filter = card("CardTasksFilter", cardTasksFilter, 0);
        filter.FirstEntry = QStringLiteral("TaskTypesBox");
        table.push_back(filter);
    }
}

void seed(TWalkPlace& place)
{
    const std::unique_ptr<TIBTransaction> tr = dbtest::StartTransaction(*place.Database);
    const auto scalar = [&tr](const QString& sql, const QVariantList& values = {}) {
        return dbtest::Scalar(*tr, sql, values).toInt();
    };
    scalar(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (:I, 'Заступник')"), {kDeputy});
    // An appeal with two questions: a task on the first has a base task of another manager on
    // it, and the second question is free to be linked.
    const int appeal = scalar(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                             "DECLARANT_NAME) VALUES (:J, DATEADD(-1 DAY TO CURRENT_TIMESTAMP), 5600, "
                                             "'Заявник доручень') RETURNING COMPLAINT_ID"),
                              {place.Journal});
    int questions[2] = {};
    for (int n = 1; n <= 2; ++n)
        questions[n - 1] = scalar(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_NUM, "
                                                 "COMPL_QUESTION_CONTENT) VALUES (:A, :N, :C) RETURNING COMPL_QUESTION_ID"),
                                  {appeal, n, QStringLiteral("Питання %1").arg(n)});
    const auto taskOnQuestion = [&](int official, const char* age, const QString& content) {
        return scalar(QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:J,NULL,:A,:Q,NULL,1,DATEADD(%1 TO "
                                     "CURRENT_TIMESTAMP),:O,NULL,:C,NULL,0,NULL,NULL,NULL,0,0,0)")
                          .arg(QString::fromLatin1(age)),
                      {place.Journal, appeal, questions[0], official, content});
    };
    const int base = taskOnQuestion(kDeputy, "-2 HOUR", QStringLiteral("Підготувати довідку"));
    scalar(QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_PARAMS) VALUES (:T, :E, 0) "
                          "RETURNING TASK_PART_ID"),
           {base, place.Executive});
    const int child = taskOnQuestion(5108, "-1 HOUR", QStringLiteral("Розглянути та відповісти"));
    place.Records[kChildTask] = child;
    place.Records[kChildTaskPart] =
        scalar(QStringLiteral("INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_PARAMS) VALUES (:T, :E, 2) "
                              "RETURNING TASK_PART_ID"),
               {child, place.Executive});
    // An external task the correspondent sent with the seeded appeal.
    scalar(QStringLiteral("INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_FULL_NAME) "
                          "VALUES (:I, 'Обласна адміністрація')"),
           {kCorrespondent});
    const int external =
        scalar(QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:J,NULL,:A,NULL,NULL,0,CURRENT_TIMESTAMP,5108,:C,"
                              "'Розглянути та поінформувати',NULL,0,NULL,NULL,NULL,0,0,0)"),
               {place.Journal, place.Appeal, kCorrespondent});
    place.Records[kExternalTask] = external;
    // An incoming journal with a document that has a task.
    scalar(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_ID, REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                          "REG_JOURNAL_TYPE) VALUES (:I, 'ОВД', 'Вхідні доручень', 1)"),
           {kIncomingJournalId});
    place.Records[kIncomingJournal] = kIncomingJournalId;
    const int incoming = scalar(QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                               "INCOMING_DOC_NUM, DOC_FILLING_PHASE, DOC_CONTENT, DOC_TYPE_ID, NOMENCLATURE_ID) "
                                               "VALUES (:J, CURRENT_TIMESTAMP, 1, 2, 'Лист з дорученням', 5106, 5107) "
                                               "RETURNING INCOMING_DOC_ID"),
                                {kIncomingJournalId});
    place.Records[kIncoming] = incoming;
    scalar(QStringLiteral("SELECT TASK_ID FROM COMPL$INSTASK(NULL,:J,NULL,NULL,NULL,:D,1,CURRENT_TIMESTAMP,5108,NULL,"
                          "'Виконати',NULL,0,NULL,NULL,NULL,0,0,0)"),
           {kIncomingJournalId, incoming});
    tr->Commit();
}

} // namespace tasksrows
} // namespace

void AddTasksRows(std::vector<TWindowRow>& table) { tasksrows::addRows(table); }

void SeedTasksRecords(TWalkPlace& place) { tasksrows::seed(place); }

QList<TLeastPanes> TaskCardSplitters()
{
    return {{QStringLiteral("MainContentSplitter"), 147, 91},
            {QStringLiteral("ParentContentSplitter"), 105, 91},
            {QStringLiteral("LinkedDocContentSplitter"), 105, 91}};
}

} // namespace windowtable
