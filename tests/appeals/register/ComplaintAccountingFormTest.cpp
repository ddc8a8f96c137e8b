// The appeals register over a database of its own (the window commits in transactions of its
// own): the journals it restores and names in its caption, the data cycle with the action groups
// it withdraws and gives back, the deletion with its refusals and the counts, the detail panes
// following the appeal, the quick filter, the printouts read back from PDF, the transfer, the
// task operations and the hand-over, and the window registered for the menu command.
#include "appeals/register/ComplaintAccountingForm.h"
#include "appeals/register/ComplaintsRegisterWindows.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "platform/IBQuery.h"
#include "shell/Asr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Mainappform.h"
#include "shell/Clientactions.h"
#include "shell/Editorlaunchers.h"
#include "shell/Reportdialoglaunchers.h"
#include "tasks/stages/Taskdata.h"
#include "shell/Windowdispatcher.h"
#include "registers/StoredJournals.h"
#include "support/AnalysisGroups.h"
#include "support/FilterButtons.h"
#include "support/JournalRights.h"
#include "support/OpenedByCode.h"
#include "support/PdfText.h"
#include "support/RegistryPeriodDialog.h"
#include "support/RegisterWindowFixture.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/OtherActiveWindow.h"
#include "support/ModalAnswerer.h"
#include "support/TaskCommandProbe.h"
#include "support/ShortcutProbe.h"
#include "support/SchemaTestDatabase.h"
#include "support/TaskTestData.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"
#include "support/Screenshots.h"
#include "platform/report/Report.h"
#include "reports/engine/CardsSelector.h"
#include "reports/engine/Periodselectorrep.h"
#include "reports/engine/Reportsengine.h"
#include "reports/printed/AddControlCardRepForm.h"
#include "reports/printed/PrintedReportsWindows.h"
#include "reports/printed/RegisterCardReportForm.h"
#include "shell/Lookupresultdata.h"
#include "appeals/register/BatchQuestionToExecuteEditorForm.h"
#include "shell/Appealrecords.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "filters/Commonlocalfilters.h"

#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>

#include <QAction>
#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QSplitter>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <typeindex>
#include <vector>

using namespace dbtest;

namespace {

const QString kTitle = QStringLiteral("Реєстр звернень громадян");

class ComplaintsRegister : public registertest::RegisterWindowFixture<TComplaintAccountingForm> {
protected:
    int journal(const QString& code)
    {
        int id = 0;
        write([&](TIBTransaction& tr) {
            id = Scalar(tr, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                           "VALUES (:C, :N) RETURNING REG_JOURNAL_ID"),
                        {code, QStringLiteral("Журнал ") + code})
                     .toInt();
        });
        return id;
    }
    int appeal(int journal, int number, const QString& declarant = QStringLiteral("Петренко"))
    {
        int id = 0;
        write([&](TIBTransaction& tr) {
            id = Scalar(tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                           "DECLARANT_NAME, ADDRESS) VALUES (:J, TIMESTAMP '2026-03-10 10:00', :N, :D, "
                                           "'вул. Шевченка') RETURNING COMPLAINT_ID"),
                        {journal, number, declarant})
                     .toInt();
        });
        return id;
    }
    int question(int appeal, const QString& content)
    {
        int id = 0;
        write([&](TIBTransaction& tr) {
            id = Scalar(tr, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, "
                                           "COMPL_QUESTION_CONTENT) VALUES (:A, 1, :C) RETURNING COMPL_QUESTION_ID"),
                        {appeal, content})
                     .toInt();
        });
        return id;
    }
    // The window's journals as the last session left them.
    void storeJournals(const QVariant& current, const QString& list)
    {
        registertest::StoreJournals(QStringLiteral("ComplaintAccounting"), current, list);
    }
    // The window opened over the journal alone, as the last session left it.
    void openOver(int journal)
    {
        storeJournals(journal, QString::number(journal));
        open();
    }
    // A task of the journal by the official with one part for the executive, given on the appeal
    // and on its question; its id and its part's.
    std::pair<int, int> giveTask(int journal, int appeal, int question, const QString& official,
                                 const QString& executive)
    {
        int task = 0, part = 0;
        write([&](TIBTransaction& tr) {
            const int officialId = tasktest::AddOfficial(tr, official);
            const int executiveId = tasktest::AddExecutive(tr, executive);
            task = tasktest::AddTask(tr, journal, officialId);
            part = tasktest::AddPart(tr, task, executiveId);
            Scalar(tr, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_REG_JOURNAL_ID, CHILD_TASK_ID, "
                                      "CHILD_TASK_PART_ID) VALUES (104, :A, :J, :T, :P)"),
                   {appeal, journal, task, part});
            Scalar(tr, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, PARENT_COMPL_QUESTION_ID, "
                                      "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID, CHILD_TASK_PART_ID) VALUES (105, :A, :Q, :J, :T, :P)"),
                   {appeal, question, journal, task, part});
        });
        return {task, part};
    }
    // The register opened, shown and active, as the user works in it.
    void openActive()
    {
        open();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    }
    TIBQuery* appeals() const { return form_->AppealsQuery->Query(); }
    TIBQuery* questions() const { return form_->QuestionsQuery->Query(); }
    // The panes shown as the user shows them: the questions, then the contents.
    void showPanes()
    {
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
        form_->activateWindow();
        form_->acQuestionsView->setChecked(true);
        form_->SetQuestionsVisible(true);
        form_->acTasksContentView->setChecked(true);
        form_->SetTasksContentVisible(true);
    }
};

TEST_F(ComplaintsRegister, JournalsRestoredAndNamedInTheCaption)
{
    const int first = journal(QStringLiteral("А1"));
    const int gone = journal(QStringLiteral("Б2"));
    const int third = journal(QStringLiteral("В3"));
    scalar(QStringLiteral("DELETE FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID=:J"), {gone});

    {
        SCOPED_TRACE("the current journal and a deleted additional one");
        storeJournals(first, QStringLiteral("%1,%2,%3").arg(first).arg(gone).arg(third));
        open();
        EXPECT_EQ(form_->CurrentJournal.Key.ToInt(), first);
        EXPECT_EQ(form_->LastJournals, QStringLiteral("%1,%2").arg(first).arg(third));
        EXPECT_EQ(form_->windowTitle(), kTitle + QStringLiteral(" - Журнал А1, В3"));
        form_->close();
        formtest::ProcessReleases();
    }
    {
        SCOPED_TRACE("the closing kept both values; a deleted current journal gives way to the next one");
        auto store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ComplaintAccounting"), false),
                                   false));
        EXPECT_EQ(store->ReadInteger(QStringLiteral("LastJournalId")), first);
        storeJournals(gone, QStringLiteral("%1,%2").arg(gone).arg(third));
        open();
        EXPECT_EQ(form_->CurrentJournal.Key.ToInt(), third);
        EXPECT_EQ(form_->LastJournals, QString::number(third));
        EXPECT_EQ(form_->windowTitle(), kTitle + QStringLiteral(" - Журнал В3"));
        form_->close();
        formtest::ProcessReleases();
    }
    {
        SCOPED_TRACE("a malformed list item is dropped, the current journal alone starts the list");
        storeJournals(third, QStringLiteral("x,%1,").arg(third));
        open();
        EXPECT_EQ(form_->CurrentJournal.Key.ToInt(), third);
        EXPECT_EQ(form_->LastJournals, QString::number(third));
    }
    {
        SCOPED_TRACE("the additional journals are the other journals of appeals, the current one kept");
        QString possible;
        DialogScript<TMultiDataSelectorForm> script([&](TMultiDataSelectorForm* d) {
            possible = d->PossibleQueryText();
            d->acMoveAllToRight->trigger();
            d->acCommit->trigger();
        });
        form_->DoOtherAction(TDBActionClass(typeid(TDBFAddRegJournals)), nullptr);
        EXPECT_EQ(script.Count, 1);
        EXPECT_TRUE(possible.contains(QStringLiteral("REG_JOURNAL_TYPE=0 AND REG_JOURNAL_ID!=%1").arg(third)))
            << possible.toStdString();
        const QStringList journals = form_->LastJournals.split(u',');
        EXPECT_TRUE(journals.contains(QString::number(first)) && journals.contains(QString::number(third)))
            << form_->LastJournals.toStdString();
    }
}

TEST_F(ComplaintsRegister, DataCycleGivesAndWithdrawsTheRecordGroup)
{
    const int full = journal(QStringLiteral("П1"));
    const int empty = journal(QStringLiteral("П2"));
    appeal(full, 1);
    appeal(full, 2);
    storeJournals(full, QString::number(full));
    open();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_EQ(appeals()->RecordCount(), 2);
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFAddRecord>());
    for (bool present : {form_->SupportedActions.Contains<TDBFEditRecord>(), form_->SupportedActions.Contains<TDBFDeleteRecord>(),
                         form_->SupportedActions.Contains<TDBFDuplicateRecord>()})
        EXPECT_TRUE(present);
    // The transfer, the two document reports and the cover come with the rows; the card print,
    // the additional-control cards and the task lists wait for their windows.
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFChangeDocRegJournal>());
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFCommonDocInfo>());
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFDocumentsRegistry>());
    EXPECT_TRUE(form_->acMakeAffair->isEnabled());
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFPrint>());
    EXPECT_FALSE(form_->acMakeAddControlCards->isEnabled());
    EXPECT_FALSE(form_->acSelfTasks->isEnabled());

    form_->SetCurrentJournal(Variant(empty), QStringLiteral("Журнал П2"));
    form_->LastJournals = QString::number(empty);
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_TRUE(appeals()->IsEmpty());
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFEditRecord>());
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFChangeDocRegJournal>());
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFCommonDocInfo>());
    EXPECT_FALSE(form_->acMakeAffair->isEnabled());
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFAddRecord>());

    // Both journals listed, the second appeal located by its key.
    form_->LastJournals = QStringLiteral("%1,%2").arg(empty).arg(full);
    const int located = appeal(full, 3);
    form_->RefreshRecords(Variant(located), nullptr, true);
    EXPECT_EQ(appeals()->RecordCount(), 3);
    EXPECT_EQ(appeals()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger(), located);
}

// The category and the social status columns name every appeal's own: by the short name, and by
// the full name where the handbook row has none; an appeal without one shows nothing.
TEST_F(ComplaintsRegister, TheCategoryAndSocialStatusColumnsNameEveryAppealsOwn)
{
    const int j = journal(QStringLiteral("К1"));
    const int veteran = appeal(j, 1, QStringLiteral("Петренко"));
    const int pensioner = appeal(j, 2, QStringLiteral("Сидоренко"));
    appeal(j, 3, QStringLiteral("Іваненко"));
    write([&](TIBTransaction& tr) {
        const auto category = [&tr](const QString& code, const QString& full, const QVariant& shortName) {
            return Scalar(tr, QStringLiteral("INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_CODE, CATEGORY_FULL_NAME, "
                                             "CATEGORY_SHORT_NAME) VALUES (:C, :F, :S) RETURNING DECLARANT_CATEGORY_ID"),
                          {code, full, shortName})
                .toInt();
        };
        const auto status = [&tr](const QString& code, const QString& full, const QVariant& shortName) {
            return Scalar(tr, QStringLiteral("INSERT INTO DECLARANT_SOCIAL_STATUSES (SOCIAL_STATUS_CODE, SOCIAL_STATUS_NAME, "
                                             "SOCIAL_STATUS_SHORT_NAME) VALUES (:C, :F, :S) RETURNING DECLARANT_SOCIAL_STATUS_ID"),
                          {code, full, shortName})
                .toInt();
        };
        const QString update = QStringLiteral("UPDATE RORADOZURO SET DECLARANT_CATEGORY_ID=:C, DECLARANT_SOCIAL_STATUS_ID=:S "
                                              "WHERE COMPLAINT_ID=:A");
        Scalar(tr, update, {category(QStringLiteral("01"), QStringLiteral("Ветерани війни"), QStringLiteral("Ветерани")),
                            status(QStringLiteral("01"), QStringLiteral("Працюючий"), QStringLiteral("Прац.")), veteran});
        Scalar(tr, update, {category(QStringLiteral("02"), QStringLiteral("Пенсіонер"), QVariant()),
                            status(QStringLiteral("02"), QStringLiteral("Непрацюючий"), QStringLiteral(" ")), pensioner});
    });
    openOver(j);
    TDBExtGrid* grid = form_->RoradozuroGrid;
    for (const char* field : {"CATEGORY_SHORT_NAME", "SOCIAL_STATUS_SHORT_NAME"})
        if (TDBExtGridColumn* column = grid->FindColumn(QString::fromLatin1(field)))
            column->SetVisible(true);
    form_->RefreshRecords(Variant(), nullptr, true);
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    QAbstractItemModel* model = grid->model();
    while (model->canFetchMore({}))
        model->fetchMore({});
    const struct {
        const char* field;
        QStringList names;
    } cases[] = {{"CATEGORY_SHORT_NAME", {QString(), QStringLiteral("Ветерани"), QStringLiteral("Пенсіонер")}},
                 {"SOCIAL_STATUS_SHORT_NAME", {QString(), QStringLiteral("Непрацюючий"), QStringLiteral("Прац.")}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        TDBExtGridColumn* column = grid->FindColumn(QString::fromLatin1(c.field));
        ASSERT_NE(column, nullptr);
        QStringList shown;
        for (int row = 0; row < model->rowCount(); ++row)
            shown << model->data(model->index(row, grid->Columns().IndexOf(column)), Qt::DisplayRole).toString();
        shown.sort();
        EXPECT_EQ(shown, c.names);
    }
}

// The cooperative tasks of the listed journals are created over the whole list, however long:
// the procedure is told the length of the list it was given.
TEST_F(ComplaintsRegister, CooperativeTasksGetTheWholeJournalList)
{
    const int j = journal(QStringLiteral("СП"));
    write([](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("CREATE OR ALTER PROCEDURE COMPL$COOPERATIVETASKCREATION (CREATIONMODE INTEGER, "
                                  "DOCUMENTS BLOB SUB_TYPE TEXT CHARACTER SET ASCII) RETURNS (RESULT INTEGER) AS BEGIN "
                                  "RESULT = RDB$SET_CONTEXT('USER_SESSION', 'COOPERATIVE_LIST', CREATIONMODE || ':' || "
                                  "CHAR_LENGTH(DOCUMENTS)); RESULT = 0; SUSPEND; END"));
    });
    openOver(j);
    QStringList ids;
    for (int id = 100000; id < 101500; ++id)
        ids << QString::number(id);
    const QString list = ids.join(u',');
    ASSERT_GT(list.size(), 8096);
    form_->LastJournals = list;
    form_->RefreshRecords(Variant(), nullptr, true);
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    QString told;
    write([&](TIBTransaction& tr) {
        told = Scalar(tr, QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'COOPERATIVE_LIST') FROM RDB$DATABASE"))
                   .toString();
    });
    EXPECT_EQ(told, QStringLiteral("2:%1").arg(list.size()));
}

TEST_F(ComplaintsRegister, DeleteChecksTheServerThenDeletesAndCounts)
{
    const int j = journal(QStringLiteral("В1"));
    const int plain = appeal(j, 1);
    const int withTasks = appeal(j, 2);
    const int task = scalar(QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_CONTENT) VALUES "
                                          "(:J, TIMESTAMP '2026-03-11 09:00', 'Розглянути') RETURNING TASK_ID"),
                           {j});
    scalar(QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) "
                          "VALUES (104, :A, :J, :T)"),
           {withTasks, j, task});
    question(plain, QStringLiteral("Перше"));
    question(plain, QStringLiteral("Друге"));
    openOver(j);
    ASSERT_EQ(appeals()->RecordCount(), 2);

    {
        SCOPED_TRACE("the records count and the questions count of the listed appeals");
        TDBFRecordsCount records;
        form_->DoLocalReportAction(TDBActionClass(typeid(TDBFRecordsCount)), &records);
        EXPECT_EQ(records.MessageText(), QStringLiteral("Кількість записів: 2"));
    }
    {
        SCOPED_TRACE("an appeal with formed tasks is refused, nothing deleted");
        ModalAnswerer answerer;
        ASSERT_TRUE(appeals()->Locate(QStringLiteral("COMPLAINT_ID"), Variant(withTasks)));
        form_->RoradozuroGrid->SyncCurrentRecord();
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(answerer.Texts()[0], QStringLiteral("Обраний документ не може бути видалений тому, що по ньому вже "
                                                      "сформовані доручення."));
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE REG_JOURNAL_ID=:J"), {j}), 2);
    }
    {
        SCOPED_TRACE("the plain appeal goes with its questions, and the list follows");
        ASSERT_TRUE(appeals()->Locate(QStringLiteral("COMPLAINT_ID"), Variant(plain)));
        form_->RoradozuroGrid->SyncCurrentRecord();
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE COMPLAINT_ID=:A"), {plain}), 0);
        EXPECT_EQ(appeals()->RecordCount(), 1);
    }
}

TEST_F(ComplaintsRegister, SelectAllDeletesAWholeLargeList)
{
    const int j = journal(QStringLiteral("Г1"));
    scalar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1205) DO "
                          "BEGIN INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                          "DECLARANT_NAME) VALUES (%1, TIMESTAMP '2026-01-01 00:00' + :I / 10, :I + 1, 'Заявник'); "
                          "I = I + 1; END END")
               .arg(j));
    openOver(j);
    form_->RoradozuroGrid->SelectAllRows();
    ModalAnswerer answerer;
    act(TDBActionClass(typeid(TDBFDeleteRecord)));
    EXPECT_TRUE(answerer.Texts().isEmpty()) << answerer.Texts().join(u'\n').toStdString();
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE REG_JOURNAL_ID=:J"), {j}), 0);
    EXPECT_TRUE(appeals()->IsEmpty());
}

// The register's deletion as the clerks of the office meet it. Deleting is offered while the list
// has rows, whatever the clerk's other rights; the server's check then lets the chosen appeals go
// only with the right to delete (0x8) on every one of them, in whichever journal they stand, and
// refuses with its own message otherwise, deleting none.
class ComplaintsRegisterDeletion : public ComplaintsRegister {
protected:
    void choose(const QList<int>& ids) { chooseRows(form_->RoradozuroGrid, QStringLiteral("COMPLAINT_ID"), ids); }
    // The appeal as a clerk left it: its question handed over and the way it came in, which its
    // deletion takes along whoever may delete it.
    int handedOverAppeal(int journal, int number)
    {
        const int id = appeal(journal, number);
        write([&](TIBTransaction& tr) {
            Scalar(tr, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, "
                                      "COMPL_QUESTION_CONTENT, FIRST_OFFICIAL_DATE) VALUES (:A, 1, 'Ремонт', "
                                      "TIMESTAMP '2026-03-11 09:00')"),
                   {id});
            Scalar(tr, QStringLiteral("INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, IS_PRINTED, MAX_EXECUTE_TERM, "
                                      "EXECUTE_TERM_UNITS) VALUES (:A, 1, 12, 1)"),
                   {id});
        });
        return id;
    }
    // What of the appeal is stored: the appeal, its questions, its ways.
    QList<int> stored(int id)
    {
        return {scalar(QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE COMPLAINT_ID=:A"), {id}),
                scalar(QStringLiteral("SELECT COUNT(*) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A"), {id}),
                scalar(QStringLiteral("SELECT COUNT(*) FROM OBTAINING_WAYS WHERE COMPLAINT_ID=:A"), {id})};
    }
};

class ComplaintsRegisterClerks : public ComplaintsRegisterDeletion,
                                 public ::testing::WithParamInterface<JournalRightsWord> {};

TEST_P(ComplaintsRegisterClerks, DeletesOnlyWithTheRightToDelete)
{
    const int j = journal(QStringLiteral("ВП"));
    const int id = handedOverAppeal(j, 1);
    write([&](TIBTransaction& tr) { SignInAsClerk(tr, j, GetParam()); });
    openOver(j);
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    const bool views = Holds(GetParam(), 0x1);
    EXPECT_EQ(appeals()->RecordCount(), views ? 1 : 0);
    form_->acDeleteRecord->UpdateTarget(form_.data());
    EXPECT_EQ(form_->acDeleteRecord->isEnabled(), views);
    if (!views)
        return;
    choose({id});
    const bool deletes = deleteAsTheRightsAllow(GetParam());
    EXPECT_EQ(stored(id), (deletes ? QList<int>{0, 0, 0} : QList<int>{1, 1, 1}));
    EXPECT_EQ(appeals()->RecordCount(), deletes ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Clerks, ComplaintsRegisterClerks, ::testing::ValuesIn(ClerkRightsWords()), RightsWordName);

// A clerk who may view and delete in one journal (0x9, without the rights to change) and only
// controls in the other (0x461) lists both; a choice that reaches into the second refuses as a
// whole, one within the first goes. An appeal the database will not give up (another user's
// card holds it) is refused by its error, shown once, and stays.
TEST_F(ComplaintsRegisterDeletion, DeletesAcrossJournalsOnlyWhereTheRightStands)
{
    const int own = journal(QStringLiteral("ВД"));
    const int other = journal(QStringLiteral("ВК"));
    const int a1 = handedOverAppeal(own, 1), a2 = handedOverAppeal(own, 2), held = handedOverAppeal(own, 3);
    const int b1 = handedOverAppeal(other, 1);
    write([&](TIBTransaction& tr) {
        const int user = SignInAsClerk(tr, own, {"Deleter_0x9", 0x9, false});
        GrantJournalRights(tr, user, other, 0x461);
    });
    storeJournals(own, QStringLiteral("%1,%2").arg(own).arg(other));
    open();
    ASSERT_EQ(appeals()->RecordCount(), 4);

    const QString refusedOne = QStringLiteral("Ви не маєте прав на видалення обраного документа.");
    const QString refusedSome = QStringLiteral("Ви не маєте прав на видалення одного з обраних документів.");
    const struct {
        const char* name;
        QList<int> chosen;
        QStringList told;
        QList<int> gone;
    } cases[] = {
        {"the controlled journal's appeal alone", {b1}, {refusedOne}, {}},
        {"one of each journal", {a1, b1}, {refusedSome}, {}},
        {"the deletable journal's appeals", {a1, a2}, {}, {a1, a2}},
    };
    QList<int> gone;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.chosen);
        ModalAnswerer answerer;
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
        EXPECT_EQ(answerer.Texts(), c.told);
        gone << c.gone;
        for (int id : {a1, a2, held, b1})
            EXPECT_EQ(stored(id), (gone.contains(id) ? QList<int>{0, 0, 0} : QList<int>{1, 1, 1})) << "appeal " << id;
        EXPECT_EQ(appeals()->RecordCount(), 4 - gone.size());
    }
    {
        SCOPED_TRACE("the appeal another user's card holds");
        auto second = Connect(database_->DatabaseName());
        auto card = StartTransaction(*second);
        SignInAs(*card, 1, true);
        Scalar(*card, QStringLiteral("UPDATE RORADOZURO SET DECLARANT_NAME='Інший' WHERE COMPLAINT_ID=:A"), {held});
        choose({held});
        ModalAnswerer answerer;
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        ASSERT_EQ(errors_.size(), 1);
        EXPECT_TRUE(errors_[0].startsWith(QStringLiteral("1b002 "))) << errors_[0].toStdString();
        EXPECT_TRUE(answerer.Texts().isEmpty()) << answerer.Texts().join(u'\n').toStdString();
        card->Rollback();
        EXPECT_EQ(stored(held), (QList<int>{1, 1, 1}));
        EXPECT_EQ(appeals()->RecordCount(), 2);
    }
}

// Three hundred appeals, by date in the order of their numbers, by declarant the other way round.
TEST_F(ComplaintsRegister, TitleClickKeepsANearAppealAndReadsNoFurtherThanItsBound)
{
    const int j = journal(QStringLiteral("С1"));
    scalar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 300) DO "
                          "BEGIN INSERT INTO RORADOZURO (COMPLAINT_ID, REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                          "DECLARANT_NAME) VALUES (:I, %1, TIMESTAMP '2026-01-01 08:00' + :I / 100.0, :I, "
                          "'Заявник ' || LPAD(301 - :I, 3, '0')); I = I + 1; END END")
               .arg(j));
    openOver(j);
    form_->resize(1000, 600);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    TDBExtGrid* grid = form_->RoradozuroGrid;
    const auto standOn = [&](int id) {
        ASSERT_TRUE(appeals()->Locate(QStringLiteral("COMPLAINT_ID"), Variant(id)));
        grid->ShowCurrentRecord();
        ASSERT_EQ(form_->GetCurrentRecordId(), id);
    };
    const auto click = [&](const char* field) {
        const int section = grid->Columns().IndexOf(grid->FindColumn(QString::fromLatin1(field)));
        emit grid->horizontalHeader()->sectionClicked(section);
        QApplication::processEvents();
        return appeals()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger();
    };

    standOn(5);
    EXPECT_EQ(click("COMPLAINT_DATE"), 5) << "the same appeal, near in the new order";
    EXPECT_LT(appeals()->FetchedCount(), 150);
    EXPECT_EQ(click("DECLARANT_NAME"), 300) << "the appeal is far by the declarant: the first screen";
    EXPECT_LT(appeals()->FetchedCount(), 150) << "the list was read through";
    EXPECT_EQ(click("COMPLAINT_DATE"), 1);
    appeals()->FetchAll();
    standOn(5);
    EXPECT_EQ(click("DECLARANT_NAME"), 5) << "far, but within the rows the user had brought";
    EXPECT_EQ(grid->currentIndex().row() + 1, appeals()->RecNo());
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(ComplaintsRegister, PanesFollowTheAppealAndContentsAreRebuiltOnceAfterFastScrolling)
{
    const int j = journal(QStringLiteral("Д1"));
    QList<int> ids;
    for (int n = 1; n <= 10; ++n) {
        ids << appeal(j, n);
        question(ids.last(), QStringLiteral("Питання %1").arg(n));
    }
    openOver(j);
    showPanes();
    ASSERT_TRUE(questions()->Active());
    const int firstAppeal = appeals()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger();
    EXPECT_EQ(questions()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger(), firstAppeal);

    const int before = form_->TasksContentRebuilds();
    for (int i = 0; i < 9; ++i)
        appeals()->Next();
    // Nothing runs while the rows go by.
    EXPECT_EQ(form_->TasksContentRebuilds(), before);
    QTest::qWait(400);
    EXPECT_EQ(form_->TasksContentRebuilds(), before + 1);
    const int lastAppeal = appeals()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger();
    EXPECT_NE(lastAppeal, firstAppeal);
    EXPECT_EQ(questions()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger(), lastAppeal);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();

    // Hiding the questions closes every detail list; showing them again finds the same appeal.
    form_->SetQuestionsVisible(false);
    EXPECT_FALSE(questions()->Active());
    form_->SetQuestionsVisible(true);
    EXPECT_EQ(appeals()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger(), lastAppeal);
    EXPECT_EQ(questions()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger(), lastAppeal);
}

// The contents pane's default kind (the appeal, current own tasks) and template reach the server.
TEST_F(ComplaintsRegister, ContentsShowTheCurrentOwnTasksByTheTemplate)
{
    const int j = journal(QStringLiteral("Л1"));
    const int a = appeal(j, 1);
    question(a, QStringLiteral("Питання"));
    write([&](TIBTransaction& tr) {
        const int official = tasktest::AddOfficial(tr, QStringLiteral("Коваленко І. П."));
        const int task = tasktest::AddTask(tr, j, official);
        Scalar(tr, QStringLiteral("UPDATE TASKS SET TASK_DATE=TIMESTAMP '2026-03-11 09:30' WHERE TASK_ID=:T"), {task});
        Scalar(tr, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) "
                                  "VALUES (104, :A, :J, :T)"),
               {a, j, task});
    });
    openOver(j);
    showPanes();
    EXPECT_EQ(form_->ResolutionsMemo->toPlainText(),
              QStringLiteral("\t11.03.2026 09:30 - Коваленко І. П.\nРозглянути\n"));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(ComplaintsRegister, TaskContentActionsKeepTheirRules)
{
    const int j = journal(QStringLiteral("К1"));
    openOver(j);
    ASSERT_EQ(form_->TaskContentType, 65);
    const auto run = [this](QAction* action, bool checked) {
        action->setChecked(checked);
        form_->ChangeTaskContentExecute(action);
    };
    run(form_->acByMainTasks, true);
    EXPECT_EQ(form_->TaskContentType, 1 | 16) << "the main tasks clear the current ones";
    run(form_->acByAddTasks, true);
    run(form_->acByCurrentTasks, true);
    EXPECT_EQ(form_->TaskContentType, 1 | 64) << "the current tasks clear the main and additional ones";
    run(form_->acTCByComplaint, false);
    EXPECT_EQ(form_->TaskContentType, 1 | 64) << "the checked scope stays checked";
    EXPECT_TRUE(form_->acTCByComplaint->isChecked());
    run(form_->acTCByComplQuestion, true);
    EXPECT_EQ(form_->TaskContentType, 2 | 64);
    // The chosen task's scope needs the tasks pane.
    form_->ChangeTaskContentUpdate();
    EXPECT_FALSE(form_->acTCByTask->isEnabled());
    EXPECT_FALSE(form_->acByExternalTasks->isEnabled());
}

TEST_F(ComplaintsRegister, QuickFilterCopiesTheControlsAndRefusesAWrongDate)
{
    const int j = journal(QStringLiteral("Е1"));
    appeal(j, 1, QStringLiteral("Петренко"));
    appeal(j, 2, QStringLiteral("О'Нейл"));
    openOver(j);
    ASSERT_EQ(appeals()->RecordCount(), 2);

    form_->DeclarantEdit->setText(QStringLiteral("О'Н"));
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(form_->RoradozuroFilter->Declarant, QStringLiteral("О'Н"));
    EXPECT_EQ(appeals()->RecordCount(), 1);

    {
        SCOPED_TRACE("a wrong date keeps the list as it was");
        ModalAnswerer answerer;
        form_->TermStartEdit->setText(QStringLiteral("99.99.2026"));
        form_->RefreshRecords(Variant(), nullptr, true);
        EXPECT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(appeals()->RecordCount(), 1);
        form_->TermStartEdit->clear();
    }
    {
        SCOPED_TRACE("the extended filter edits the register's own part; its selection disables the quick edit");
        ShowComplExtendedFilter.Register([](QWidget*, TDBFormFilter& filter, TIBDatabase*, std::int32_t) -> TDBExtForm* {
            auto& extended = dynamic_cast<TComplexCQFilter&>(filter);
            extended.ComplaintsPart.DeclarantNames.Selection = QStringLiteral("Петренко");
            auto* dialog = new TDBExtForm(nullptr, false, nullptr, nullptr, -1, true, nullptr);
            dialog->ExecResult = 1;
            QTimer::singleShot(0, dialog, [dialog] { dialog->close(); });
            return dialog;
        });
        EXPECT_TRUE(form_->ShowExtendedFilter());
        form_->ApplyFilters(form_->Filters);
        EXPECT_TRUE(form_->IsExtendedFilterActive());
        EXPECT_FALSE(form_->DeclarantEdit->isEnabled());
        ShowComplExtendedFilter.Register({});
    }
    {
        SCOPED_TRACE("the state boxes never end all unchecked");
        for (QCheckBox* b : {static_cast<QCheckBox*>(form_->DefinitionBox), static_cast<QCheckBox*>(form_->ConsiderationBox),
                             static_cast<QCheckBox*>(form_->AddControlBox), static_cast<QCheckBox*>(form_->ClosedBox)})
            b->setChecked(false);
        form_->DefinitionBox->setChecked(true);
        form_->show();
        QTest::mouseClick(form_->DefinitionBox, Qt::LeftButton);
        EXPECT_FALSE(form_->DefinitionBox->isChecked());
        EXPECT_TRUE(form_->ConsiderationBox->isChecked());
    }
}

// The buttons of the filter box show their commands' pictures and hints and never a caption,
// also after a command changes (an applied extended selection changes its picture).
TEST_F(ComplaintsRegister, FilterButtonsShowTheirCommandsPicturesAndHints)
{
    const int j = journal(QStringLiteral("ФК"));
    openOver(j);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    registertest::CheckFilterButtonsShowTheirCommands(
        form_.data(), {{form_->ImportButton, QStringLiteral("Імпорт доручень по зверненнях, спрямованих до виконання")}},
        [this] {
            form_->RoradozuroFilter->ExtendedFilter.ComplaintsPart.DeclarantNames.Selection = QStringLiteral("Петренко");
        });
}

// The state boxes show no caption: each stands before the picture of its state.
TEST_F(ComplaintsRegister, TheStateBoxesStandBeforeTheirPictures)
{
    openOver(journal(QStringLiteral("ФС")));
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    registertest::CheckStateBoxesBeforeTheirPictures({{form_->DefinitionBox, QStringLiteral("Формування")},
                                                      {form_->ConsiderationBox, QStringLiteral("Виконання")},
                                                      {form_->AddControlBox, QStringLiteral("Дадатковий контроль")},
                                                      {form_->ClosedBox, QStringLiteral("Зачинені")}},
                                                     form_->ScaleValue(15));
}

// A date that does not read keeps the register open, told, with the focus on it; emptied, the
// register closes.
TEST_F(ComplaintsRegister, AWrongDateKeepsTheRegisterOpenUntilItIsEmptied)
{
    const int j = journal(QStringLiteral("Ж1"));
    openOver(j);
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), form_->ConsiderationStartEdit);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("31.02.2026"));
    {
        ModalAnswerer answerer;
        form_->close();
        formtest::ProcessReleases();
        ASSERT_FALSE(form_.isNull());
        EXPECT_TRUE(form_->isVisible());
        EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Невірна дата")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form_->ConsiderationStartEdit; }, 1000));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    ModalAnswerer answerer;
    form_->close();
    formtest::ProcessReleases();
    EXPECT_TRUE(form_.isNull());
    EXPECT_TRUE(answerer.Texts().isEmpty()) << answerer.Texts().join(u'\n').toStdString();
}

TEST_F(ComplaintsRegister, PanesAndTaskModesComeBackWithTheSettings)
{
    const int j = journal(QStringLiteral("М1"));
    appeal(j, 1);
    openOver(j);
    showPanes();
    form_->acShowMainTasks->setChecked(true);
    form_->acShowExternalTasks->setChecked(true);
    form_->acChangeTasksFilterExecute(form_->acShowExternalTasks);
    form_->TaskContentTemplate = QStringLiteral("[CONTENT]");
    form_->close();
    formtest::ProcessReleases();
    ASSERT_TRUE(form_.isNull());

    open();
    EXPECT_TRUE(form_->acQuestionsView->isChecked());
    EXPECT_TRUE(form_->DetailPanel->isVisibleTo(form_.data()));
    EXPECT_TRUE(form_->acTasksContentView->isChecked());
    // The main-control tasks are saved as 0, and 0 brings them back.
    EXPECT_TRUE(form_->acShowMainTasks->isChecked());
    EXPECT_EQ(form_->TasksFilter, 319 | 1 << 10);
    EXPECT_TRUE(form_->acShowExternalTasks->isChecked());
    EXPECT_EQ(form_->TaskContentTemplate, QStringLiteral("[CONTENT]"));
}

// The heights of the questions and the contents and the width of the tasks come back as they
// were left, not as the panes first open.
TEST_F(ComplaintsRegister, PaneSizesComeBackWithTheSettings)
{
    const int j = journal(QStringLiteral("М2"));
    appeal(j, 1);
    openOver(j);
    form_->resize(1000, 800);
    showPanes();
    form_->acTasksView->setChecked(true);
    form_->SetTasksVisible(true);
    QApplication::processEvents();
    const auto sizes = [this] {
        return std::tuple{form_->DetailPanel->height(), form_->ResolutionsPanel->height(), form_->TasksPanel->width()};
    };
    auto* detail = form_->findChild<QSplitter*>(QStringLiteral("DetailSplitter"));
    auto* contents = form_->findChild<QSplitter*>(QStringLiteral("ResolutionsSplitter"));
    auto* tasks = form_->findChild<QSplitter*>(QStringLiteral("ExecutivesSplitter"));
    ASSERT_TRUE(detail && contents && tasks);
    const auto give = [](QSplitter* splitter, int extent) {
        const QList<int> now = splitter->sizes();
        splitter->setSizes({now[0] + now[1] - extent, extent});
    };
    give(detail, 400);
    QApplication::processEvents();
    give(contents, 150);
    give(tasks, 260);
    QApplication::processEvents();
    const auto left = sizes();
    ASSERT_EQ(std::get<0>(left), 400);
    form_->close();
    formtest::ProcessReleases();
    ASSERT_TRUE(form_.isNull());

    open();
    form_->resize(1000, 800);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    QApplication::processEvents();
    EXPECT_TRUE(form_->TasksPanel->isVisibleTo(form_.data()));
    const auto back = sizes();
    EXPECT_NEAR(std::get<0>(back), std::get<0>(left), 2);
    EXPECT_NEAR(std::get<1>(back), std::get<1>(left), 2);
    EXPECT_NEAR(std::get<2>(back), std::get<2>(left), 2);
}

// The view switches act in the register the user works in: run while another window is active,
// each keeps its pane and its check as they were.
TEST_F(ComplaintsRegister, ThePaneSwitchesActOnlyInTheActiveRegister)
{
    const int j = journal(QStringLiteral("В1"));
    question(appeal(j, 1), QStringLiteral("Ремонт даху"));
    storeJournals(j, QString::number(j));
    openActive();
    form_->resize(1000, 800);
    form_->acQuestionsView->trigger();
    ASSERT_TRUE(form_->DetailPanel->isVisibleTo(form_.data()));
    ASSERT_TRUE(form_->acTasksView->isEnabled() && form_->acTasksContentView->isEnabled());

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    const std::tuple<QAction*, QWidget*, bool> switches[] = {
        {form_->acQuestionsView, form_->DetailPanel, true},
        {form_->acTasksView, form_->TasksPanel, false},
        {form_->acTasksContentView, form_->ResolutionsPanel, false},
    };
    for (const auto& [action, pane, shown] : switches) {
        SCOPED_TRACE(action->objectName().toStdString());
        action->trigger();
        EXPECT_EQ(pane->isVisibleTo(form_.data()), shown);
        EXPECT_EQ(action->isChecked(), shown);
    }

    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    for (QAction* action : {form_->acTasksView, form_->acTasksContentView})
        action->trigger();
    EXPECT_TRUE(form_->TasksPanel->isVisibleTo(form_.data()));
    EXPECT_TRUE(form_->ResolutionsPanel->isVisibleTo(form_.data()));
}

// The task contents are offered only while the detail area has room beyond its minimum for their
// least height and the splitter's handle; shown, they stay offered so that they can be hidden,
// and hiding them gives the room back.
TEST_F(ComplaintsRegister, TheContentsSwitchWaitsForRoomUnderTheQuestions)
{
    const int j = journal(QStringLiteral("В2"));
    appeal(j, 1);
    storeJournals(j, QString::number(j));
    openActive();
    form_->resize(1000, 800);
    EXPECT_FALSE(form_->acTasksContentView->isEnabled()) << "no questions shown";
    form_->acQuestionsView->trigger();
    auto* detail = form_->findChild<QSplitter*>(QStringLiteral("DetailSplitter"));
    ASSERT_TRUE(detail);
    const int minimum = form_->DetailPanel->minimumHeight();
    const int room = form_->ScaleValue(70) + 3;
    const auto giveDetail = [&](int extent) {
        const QList<int> now = detail->sizes();
        detail->setSizes({now[0] + now[1] - extent, extent});
        QApplication::processEvents();
        EXPECT_EQ(form_->DetailPanel->height(), extent);
    };
    const std::pair<int, bool> cases[] = {{minimum, false}, {minimum + room - 1, false}, {minimum + room, true}};
    for (const auto& [extent, offered] : cases) {
        SCOPED_TRACE(extent);
        giveDetail(extent);
        EXPECT_EQ(form_->acTasksContentView->isEnabled(), offered);
    }

    form_->acTasksContentView->trigger();
    ASSERT_TRUE(form_->ResolutionsPanel->isVisibleTo(form_.data()));
    EXPECT_EQ(form_->DetailPanel->minimumHeight(), minimum + room);
    EXPECT_TRUE(form_->acTasksContentView->isEnabled());
    form_->acTasksContentView->trigger();
    EXPECT_FALSE(form_->ResolutionsPanel->isVisibleTo(form_.data()));
    EXPECT_EQ(form_->DetailPanel->minimumHeight(), minimum);
    giveDetail(minimum);
    EXPECT_FALSE(form_->acTasksContentView->isEnabled());
}

// Whatever columns the user shows, each list's statement reads them from where they are.
TEST_F(ComplaintsRegister, EveryColumnOfTheThreeListsCanBeShown)
{
    const int j = journal(QStringLiteral("СК"));
    const int a = appeal(j, 1);
    const int q = question(a, QStringLiteral("Ремонт під'їзду"));
    giveTask(j, a, q, QStringLiteral("Коваль"), QStringLiteral("ЖЕК-3"));
    openOver(j);
    showPanes();
    form_->acTasksView->setChecked(true);
    form_->SetTasksVisible(true);
    for (TDBExtGrid* grid : {form_->RoradozuroGrid, form_->QuestionsGrid, form_->TasksGrid})
        for (int i = 0; i < grid->Columns().Count(); ++i)
            grid->Columns()[i]->SetVisible(true);
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    for (TEXIBQuery* list : {form_->AppealsQuery, form_->QuestionsQuery, form_->TasksQuery})
        EXPECT_TRUE(list->Query()->Active() && !list->Query()->IsEmpty());
}

TEST_F(ComplaintsRegister, DocumentTitleOfTheFocusedRow)
{
    const int j = journal(QStringLiteral("З1"));
    const int a = appeal(j, 4, QStringLiteral("Іваненко"));
    scalar(QStringLiteral("UPDATE RORADOZURO SET COMPLAINT_MODE=3 WHERE COMPLAINT_ID=:A"), {a});
    QString index;
    write([&](TIBTransaction& tr) {
        index = Scalar(tr, QStringLiteral("SELECT COMPLAINT_INDEX FROM RORADOZURO_VIEW WHERE COMPLAINT_ID=:A"), {a}).toString();
    });
    question(a, QString());
    openOver(j);
    showPanes();
    QString title, type;
    std::int32_t rights = 0;
    ASSERT_TRUE(form_->GetDocumentTitle(title, form_->RoradozuroGrid, &type, &rights, false));
    EXPECT_EQ(type, QStringLiteral("Інформаційний запит"));
    EXPECT_EQ(title, QStringLiteral("Інформаційний запит %1 від 10.03.2026, Іваненко, вул. Шевченка").arg(index));
    EXPECT_EQ(rights, 0x7FF);
    // A question without content ends with two double quotes.
    ASSERT_TRUE(form_->GetDocumentTitle(title, form_->QuestionsGrid, nullptr, nullptr, false));
    EXPECT_TRUE(title.endsWith(QStringLiteral(", \"\""))) << title.toStdString();
    // No tasks: no title, the outputs untouched.
    title = QStringLiteral("untouched");
    EXPECT_FALSE(form_->GetDocumentTitle(title, form_->TasksGrid, nullptr, nullptr, true));
    EXPECT_EQ(title, QStringLiteral("untouched"));
}

TEST_F(ComplaintsRegister, EditWaitsForTheAppealCardLauncher)
{
    const int j = journal(QStringLiteral("Є1"));
    const int id = appeal(j, 1);
    openOver(j);
    ASSERT_FALSE(ShowComplaintEditor.IsRegistered());
    // Without the card nothing opens and nothing is re-queried.
    act(TDBActionClass(typeid(TDBFEditRecord)));
    EXPECT_EQ(appeals()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger(), id);

    // A card double that saves the appeal: the register re-reads and stands on the saved key.
    int seen = 0;
    ShowComplaintEditor.Register([&](TSimpleDocEditData& data, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        seen = data.Id.ToInt();
        EXPECT_EQ(data.RegJournal.Key.ToInt(), j);
        data.RefreshMode = 2;
        return formtest::CardClosedWithOk();
    });
    act(TDBActionClass(typeid(TDBFEditRecord)));
    ShowComplaintEditor.Register({});
    EXPECT_EQ(seen, id);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(ComplaintsRegister, RegisteredForTheMenuCommand)
{
    RegisterComplaintsRegisterWindows();
    EXPECT_TRUE(IsWindowRegistered(wcComplaintAccounting));
    windowtest::CheckOpenedByCode<TComplaintAccountingForm>(wcComplaintAccounting, kTitle);
    RegisterWindow(wcComplaintAccounting, {});
}

// The register inside the main window, as the client opens it: an MDI child, active, with the
// focus in its appeals list.
class RegisterInTheMainWindow : public ComplaintsRegister {
protected:
    void SetUp() override
    {
        ComplaintsRegister::SetUp();
        journal_ = journal(QStringLiteral("ГВ"));
        appeal(journal_, 1);
        storeJournals(journal_, QString::number(journal_));
        main_ = std::make_unique<TMainAppForm>();
        main_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main_.get()));
        form_ = CreateDBExtForm<TComplaintAccountingForm>(main_.get(), database_.get(), nullptr, false, nullptr);
        ASSERT_EQ(form_->FormStyle(), fsMDIChild);
        form_->show();
        main_->MdiArea->setActiveSubWindow(form_->MdiSubWindow());
        activate();
    }
    void TearDown() override
    {
        ComplaintsRegister::TearDown();
        main_.reset();
        formtest::ProcessReleases();
    }
    void activate()
    {
        main_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
        form_->RoradozuroGrid->setFocus();
        QApplication::processEvents();
        TDBFCustomAction::UpdateAll();
    }

    std::unique_ptr<TMainAppForm> main_;
    int journal_ = 0;
};

// Each record key of the register reaches the register's own action, once and unambiguously,
// although the main window's record commands carry the same keys; they take them back when the
// register is gone.
TEST_F(RegisterInTheMainWindow, RecordKeysReachTheRegistersOwnActions)
{
    ShortcutProbe probe;
    for (QAction* a : main_->actions())
        probe.Watch(a);
    for (QAction* a : form_->findChildren<QAction*>())
        probe.Watch(a);
    const std::pair<QKeyCombination, QAction*> keys[] = {
        {Qt::Key_F4, form_->acEditRecord},
        {Qt::Key_F5, form_->acRefreshRecords},
        {Qt::Key_F6, form_->acAddRecord},
        {Qt::Key_F8, form_->acDeleteRecord},
        {Qt::SHIFT | Qt::Key_F3, form_->acRecordsCount},
        {Qt::CTRL | Qt::Key_J, form_->acRegJournals},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_I, form_->acRecordActionsList},
        {Qt::CTRL | Qt::ALT | Qt::Key_C, form_->acClearFilters},
        {Qt::CTRL | Qt::Key_F5, form_->acAdvFiltering},
    };
    for (const auto& [key, action] : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        ASSERT_TRUE(action->isEnabled());
        probe.Hits.clear();
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        EXPECT_EQ(probe.Hits, (std::vector<ShortcutProbe::Hit>{{action, false}}));
    }

    form_->close();
    formtest::ProcessReleases();
    TDBFCustomAction::UpdateAll();
    QAction* refresh = main_->Action(QStringLiteral("acRefreshRecords"));
    EXPECT_EQ(refresh->shortcutContext(), Qt::WindowShortcut);
}

// Enter in the last edit of the quick filter searches, with the main window round the register,
// when there is no state box to go on to.
// Opened by the menu command's dispatcher, the register opens on its appeals list, not on the
// first field of its filter.
TEST_F(RegisterInTheMainWindow, TheDispatcherOpensTheRegisterOnItsList)
{
    form_->close();
    delete form_.data();
    formtest::ProcessReleases();
    RegisterComplaintsRegisterWindows();
    const auto unregister = qScopeGuard([] { RegisterWindow(wcComplaintAccounting, {}); });
    QWidget* opened = nullptr;
    OpenWindowByCode(wcComplaintAccounting, main_.get(), false, nullptr, nullptr, &opened, false);
    form_ = qobject_cast<TComplaintAccountingForm*>(opened);
    ASSERT_TRUE(form_);
    main_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), form_->RoradozuroGrid)
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
}

TEST_F(RegisterInTheMainWindow, EnterInTheLastFilterEditSearches)
{
    ASSERT_EQ(appeals()->RecordCount(), 1);
    form_->RoradozuroFilter->ExtendedFilter.ComplaintsPart.RoradozurOtate = 1;
    form_->ApplyFilters(form_->Filters);
    ASSERT_FALSE(form_->DefinitionBox->isEnabled());
    form_->HighOrgDocNumberEdit->setFocus();
    form_->HighOrgDocNumberEdit->setText(QStringLiteral("17/3"));
    QTest::keyClick(form_->HighOrgDocNumberEdit, Qt::Key_Return);
    EXPECT_EQ(form_->RoradozuroFilter->HighOrgDocNum, QStringLiteral("17/3"));
    EXPECT_TRUE(appeals()->IsEmpty()) << "no appeal came through a document 17/3";
}

// After a dialog over the register closes, the register is active again with its commands, as
// it is after a click: a message box the register's count shows, and a window of its own such as
// a preview.
TEST_F(RegisterInTheMainWindow, TheRegisterIsActiveAgainAfterADialogCloses)
{
    QAction* mainRefresh = main_->Action(QStringLiteral("acRefreshRecords"));
    ASSERT_TRUE(mainRefresh->isEnabled());
    const auto activeAgain = [&] {
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == main_.get(); }));
        TDBFCustomAction::UpdateAll();
        EXPECT_TRUE(mainRefresh->isEnabled());
        // The filter button runs its command again.
        QSignalSpy refreshed(form_->acRefreshRecords, &QAction::triggered);
        form_->FindButton->click();
        EXPECT_EQ(refreshed.count(), 1);
    };
    {
        SCOPED_TRACE("the count's message box");
        ModalAnswerer answers;
        form_->acRecordsCount->trigger();
        EXPECT_EQ(answers.Texts().size(), 1);
        activeAgain();
    }
    {
        SCOPED_TRACE("a window of the register's own");
        auto* preview = new QWidget(form_.data(), Qt::Window);
        preview->setAttribute(Qt::WA_DeleteOnClose);
        preview->show();
        preview->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
        preview->close();
        activeAgain();
    }
}

// The export settings of the appeals list shown over the register and closed: the list keeps the
// focus it had, so the commands of the focused list and the answers stay offered without a click.
TEST_F(RegisterInTheMainWindow, TheListKeepsTheFocusOverItsExportDialog)
{
    struct ClosingDialog : TDBExtForm {
        explicit ClosingDialog(QWidget* owner) : TDBExtForm(owner, false, nullptr, nullptr, -1, true, nullptr)
        {
            QTimer::singleShot(0, this, &QWidget::close);
        }
    };
    int shown = 0;
    RegisterDataExportSettingsDialog([&](const TDataExportSettingsArgs& args) -> TDBExtForm* {
        ++shown;
        return new ClosingDialog(args.Owner);
    });
    RegisterWindow(wcTaskDocuments, [](const TWindowOpenArgs&) -> TDBExtForm* { return nullptr; });
    const auto unregister = qScopeGuard([] {
        RegisterDataExportSettingsDialog({});
        RegisterWindow(wcTaskDocuments, {});
    });
    ASSERT_EQ(QApplication::focusWidget(), form_->RoradozuroGrid);
    form_->TaskActionsUpdate();
    ASSERT_TRUE(form_->acTaskDocuments->isEnabled());

    // What the list's export command runs.
    ShowFormGridDataExport(form_.data(), form_->RoradozuroGrid);
    ASSERT_EQ(shown, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == main_.get(); }));
    EXPECT_EQ(QApplication::focusWidget(), form_->RoradozuroGrid);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form_->acTaskDocuments->isEnabled(); }, 500));
}

// Ending the work with a wrong date in the register: the register says so and stays open, and the
// program with it; with the date emptied the work ends.
TEST_F(RegisterInTheMainWindow, EndingTheWorkOverAWrongDateKeepsTheRegisterOpen)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), form_->TermStartEdit);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("31.02.2026"));
    TApplicationSettings& settings = GetApplicationSettings();
    const auto restore = qScopeGuard([&settings, asked = settings.Confirmations.Exit] { settings.Confirmations.Exit = asked; });
    settings.Confirmations.Exit = false;
    ModalAnswerer answerer;
    EXPECT_FALSE(main_->close());
    formtest::ProcessReleases();
    EXPECT_TRUE(main_->isVisible());
    ASSERT_FALSE(form_.isNull());
    EXPECT_TRUE(form_->MdiSubWindow()->isVisible());
    EXPECT_TRUE(answerer.Texts().contains(QStringLiteral("Невірна дата"))) << answerer.Texts().join(u'\n').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form_->TermStartEdit; }, 1000));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_TRUE(main_->close());
    formtest::ProcessReleases();
    EXPECT_TRUE(form_.isNull());
    EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Невірна дата")});
}

// An appeal another client registers shows in the register when the clerk comes back to it from
// another window, and the register stays on the appeal he stood on.
TEST_F(RegisterInTheMainWindow, AnotherClientsAppealShowsWhenTheClerkComesBack)
{
    ASSERT_EQ(appeals()->RecordCount(), 1);
    const int first = form_->GetCurrentRecordId();
    ASSERT_NE(first, 0);

    auto other = Connect(database_->DatabaseName());
    {
        auto tr = StartTransaction(*other);
        dbtest::SignInAs(*tr, 1, true);
        Scalar(*tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, DECLARANT_NAME, "
                                   "ADDRESS) VALUES (:J, TIMESTAMP '2026-03-11 10:00', 2, 'Коваленко', 'вул. Лесі') "
                                   "RETURNING COMPLAINT_ID"),
               {journal_});
        tr->Commit();
    }
    // Still the list it read.
    QApplication::processEvents();
    EXPECT_EQ(appeals()->RecordCount(), 1);

    int reads = 0;
    const auto ownAfterOpen = appeals()->AfterOpen;
    appeals()->AfterOpen = [&](TIBQuery* q) {
        ++reads;
        if (ownAfterOpen)
            ownAfterOpen(q);
    };
    // The clerk goes to another window of the main window and comes back.
    QMdiSubWindow* elsewhere = main_->MdiArea->addSubWindow(new QWidget);
    elsewhere->show();
    const auto leave = [&] {
        main_->MdiArea->setActiveSubWindow(elsewhere);
        QApplication::processEvents();
    };
    const auto comeBack = [&] {
        main_->MdiArea->setActiveSubWindow(form_->MdiSubWindow());
        activate();
    };
    leave();
    comeBack();
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(appeals()->RecordCount(), 2);
    EXPECT_EQ(form_->GetCurrentRecordId(), first);
    EXPECT_TRUE(form_->RoradozuroGrid->currentIndex().isValid());

    // A list the register read again itself while it was left is not read once more; a window
    // of the program's own over it (a dialog, a preview) leaves the list as it is.
    leave();
    form_->RefreshRecords(Variant(first), nullptr, true);
    comeBack();
    EXPECT_EQ(reads, 2);
    QWidget preview(nullptr, Qt::Window);
    preview.show();
    preview.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
    preview.close();
    activate();
    EXPECT_EQ(reads, 2);
    appeals()->AfterOpen = ownAfterOpen;
}

// A register without a current journal shows nothing; the clerk who leaves it to make a journal
// and comes back is not told off for the journal it still lacks.
TEST_F(RegisterInTheMainWindow, ComingBackWithoutAJournalSaysNothing)
{
    form_->SetCurrentJournal(Variant(), QString());
    QMdiSubWindow* elsewhere = main_->MdiArea->addSubWindow(new QWidget);
    elsewhere->show();
    main_->MdiArea->setActiveSubWindow(elsewhere);
    QApplication::processEvents();
    ModalAnswerer answer;
    main_->MdiArea->setActiveSubWindow(form_->MdiSubWindow());
    activate();
    QApplication::processEvents();
    EXPECT_TRUE(answer.Texts().isEmpty()) << answer.Texts().join(u'|').toStdString();
}

// Without a current journal the grey "Додати" says why; a journal chosen again gives it back
// with its own hint.
TEST_F(RegisterInTheMainWindow, TheGreyAddSaysThatNoJournalIsChosen)
{
    const Variant journal = form_->CurrentJournal.Key;
    const QString name = form_->CurrentJournal.GetText(0);
    const QString own = form_->acAddRecord->toolTip();
    ASSERT_FALSE(journal.IsEmptyOrNull());
    {
        ModalAnswerer answer;
        form_->SetCurrentJournal(Variant(), QString());
        form_->RefreshRecords(Variant(), nullptr, true);
        TDBFCustomAction::UpdateAll();
    }
    EXPECT_FALSE(form_->acAddRecord->isEnabled());
    EXPECT_EQ(form_->acAddRecord->toolTip(),
              QStringLiteral("Додавання недоступне: не визначено поточний реєстраційний журнал"));
    EXPECT_EQ(form_->AddButton->toolTip(), form_->acAddRecord->toolTip());
    form_->SetCurrentJournal(journal, name);
    form_->RefreshRecords(Variant(), nullptr, true);
    TDBFCustomAction::UpdateAll();
    EXPECT_TRUE(form_->acAddRecord->isEnabled());
    EXPECT_EQ(form_->acAddRecord->toolTip(), own);
}

// Runs work on the first modal dialog of class T that comes up while the caller waits in one.
template <class T, class Work> void onDialog(Work work)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, work] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            work(dialog);
        }
    });
    timer->start(10);
}

class RegisterPrintingThroughTheWindow : public ComplaintsRegister {
protected:
    void SetUp() override
    {
        ComplaintsRegister::SetUp();
        saved_ = GetApplicationSettings();
        GetApplicationSettings().AffairPrintSettings.ShowPrintDialog = false;
    }
    void TearDown() override
    {
        ComplaintsRegister::TearDown();
        GetApplicationSettings() = saved_;
    }
    void openToPrint()
    {
        open();
        form_->OnPrepareReportEngine = [this](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = folder_.file(QStringLiteral("p%1.pdf").arg(++prints_));
        };
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    }
    // The register active again after a dialog it opened closed.
    void reactivate()
    {
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    }
    QString lastPdf() { return prints_ ? testsupport::PdfText(folder_.file(QStringLiteral("p%1.pdf").arg(prints_))) : QString(); }
    // The appeal came by post, with no correspondent: the way it came is all "Надійшло через" has.
    void cameByPost(int appeal)
    {
        write([&](TIBTransaction& tr) {
            Scalar(tr, QStringLiteral("UPDATE OR INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_ID, OBTAIN_TYPE_CODE, "
                                      "OBTAIN_TYPE_NAME, COMPLAINT_KINDS) VALUES (900051, 'ПШ51', 'Поштою', 1) "
                                      "MATCHING (OBTAIN_TYPE_ID) RETURNING OBTAIN_TYPE_ID"));
            Scalar(tr, QStringLiteral("UPDATE RORADOZURO SET OBTAIN_TYPE_ID=900051 WHERE COMPLAINT_ID=:A RETURNING COMPLAINT_ID"),
                   {appeal});
        });
    }
    // The line of the printout's text that holds the part.
    static QString lineOf(const QString& text, const QString& part)
    {
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.contains(part))
                return line;
        return QString();
    }

    TApplicationSettings saved_;
    int prints_ = 0;
};

// The document information of the selected appeals, printed through the cards dialog the
// register opens; appeals of two journals together are refused in that dialog.
TEST_F(RegisterPrintingThroughTheWindow, DocumentInformationOfTheChosenAppeals)
{
    const int j = journal(QStringLiteral("ДІ"));
    const int other = journal(QStringLiteral("ДІ2"));
    const int posted = appeal(j, 11, QStringLiteral("Бондаренко"));
    appeal(j, 12, QStringLiteral("Гончаренко"));
    appeal(other, 13, QStringLiteral("Чужий"));
    cameByPost(posted);
    write([&](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("UPDATE RORADOZURO SET TELEPHONE='0532-561234' WHERE COMPLAINT_ID=:A RETURNING COMPLAINT_ID"),
               {posted});
        // A task on the appeal, executed with its answer.
        const int task = tasktest::AddTask(tr, j, tasktest::AddOfficial(tr, QStringLiteral("Керівник ДІ")));
        const int part = tasktest::AddPart(tr, task, tasktest::AddExecutive(tr, QStringLiteral("Виконавець ДІ")));
        Scalar(tr, QStringLiteral("UPDATE TASK_PARTS SET EXECUTED=1, TASK_STAGE_TYPE=3, TASK_STAGE_DATE='2026-04-18' "
                                  "WHERE TASK_PART_ID=:P RETURNING TASK_PART_ID"),
               {part});
        Scalar(tr, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (104, :A, :T) "
                                  "RETURNING CHILD_TASK_ID"),
               {posted, task});
    });
    storeJournals(j, QString::number(j));
    openToPrint();
    ASSERT_TRUE(form_->acCommonDocInfo->isEnabled());
    form_->RoradozuroGrid->SelectAllRows();
    bool printed = false;
    onDialog<TCardsSelectorForm>([&](TCardsSelectorForm* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Загальна інформація про обраний документ або документи"));
        dialog->SelectedButton->setChecked(true);
        dialog->Actions.acPrint->trigger();
        printed = true;
        if (dialog->isVisible())
            dialog->Actions.acCancel->trigger();
    });
    form_->acCommonDocInfo->trigger();
    EXPECT_TRUE(printed);
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    const QString text = lastPdf();
    EXPECT_TRUE(text.contains(QStringLiteral("Бондаренко"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Гончаренко")));
    EXPECT_FALSE(text.contains(QStringLiteral("Чужий")));
    // The way it came and the telephone, each on its own line.
    EXPECT_TRUE(lineOf(text, QStringLiteral("Надійшло через")).contains(QStringLiteral("Поштою"))) << text.toStdString();
    EXPECT_TRUE(lineOf(text, QStringLiteral("Телефон")).contains(QStringLiteral("0532-561234"))) << text.toStdString();
    EXPECT_FALSE(lineOf(text, QStringLiteral("Шевченка")).contains(QStringLiteral("0532"))) << text.toStdString();
    // The executive's line tells that the task was executed.
    EXPECT_TRUE(lineOf(text, QStringLiteral("Виконавець ДІ")).contains(QStringLiteral("виконано 18.04.2026")))
        << text.toStdString();

    // Both journals listed and every appeal chosen: one report cannot hold them.
    form_->LastJournals = QStringLiteral("%1,%2").arg(j).arg(other);
    form_->RefreshRecords(Variant(), nullptr, true);
    form_->RoradozuroGrid->SelectAllRows();
    reactivate();
    QStringList refused;
    onDialog<TCardsSelectorForm>([&](TCardsSelectorForm* dialog) {
        dialog->SelectedButton->setChecked(true);
        {
            ModalAnswerer answer;
            dialog->Actions.acPrint->trigger();
            refused = answer.Texts();
        }
        dialog->Actions.acCancel->trigger();
    });
    const int before = prints_;
    form_->acCommonDocInfo->trigger();
    EXPECT_EQ(refused, QStringList{QStringLiteral("Звіт не може бути сформований водночас для кількох документів з різних "
                                                  "реєстраційних журналів.")});
    EXPECT_EQ(prints_, before);
}

// The documents registry of the current journal: the period dialog opens on today, and what was
// registered today is printed.
TEST_F(RegisterPrintingThroughTheWindow, DocumentsRegistryOfTodayAndTheAffairCover)
{
    const int j = journal(QStringLiteral("РД"));
    int today = 0;
    write([&](TIBTransaction& tr) {
        today = Scalar(tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                          "DECLARANT_NAME) VALUES (:J, CURRENT_TIMESTAMP, 21, 'Сьогоднішній') "
                                          "RETURNING COMPLAINT_ID"),
                       {j})
                    .toInt();
    });
    appeal(j, 22, QStringLiteral("Давній"));
    cameByPost(today);
    storeJournals(j, QString::number(j));
    openToPrint();
    ASSERT_NO_FATAL_FAILURE(PrintRegistryOfTheProposedPeriod(form_->acDocumentsRegistry));
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    const QString text = lastPdf();
    EXPECT_TRUE(text.contains(QStringLiteral("Сьогоднішній"))) << text.toStdString();
    // "Надійшло через" names the way an appeal with no correspondent came.
    EXPECT_TRUE(lineOf(text, QStringLiteral("Сьогоднішній")).contains(QStringLiteral("Поштою"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Давній")));

    // The affair cover (F7 in the appeals list) of an appeal still in registration is refused
    // in the cards dialog, which the cover command opens with its own caption.
    ASSERT_TRUE(form_->acMakeAffair->isEnabled());
    reactivate();
    QString caption;
    onDialog<TCardsSelectorForm>([&](TCardsSelectorForm* dialog) {
        caption = dialog->windowTitle();
        dialog->Actions.acCancel->trigger();
    });
    form_->acMakeAffair->trigger();
    EXPECT_EQ(caption, QStringLiteral("Формування обкладинки справи"));
}

// The printed reports' own dialogs opened by the register: the additional card chosen reaches
// the register's printout, and the registration-control card of the current appeal is printed
// and logged.
TEST_F(RegisterPrintingThroughTheWindow, TheCardDialogsOfThePrintedReports)
{
    RegisterPrintedReports();
    const auto unregister = qScopeGuard([] {
        ShowRegisterCardReport.Register({});
        ShowAddControlCardReport.Register({});
        ShowComplAnswerNumbering.Register({});
    });
    TApplicationSettings& s = GetApplicationSettings();
    s.SaveReportSettings = false;
    s.CloseRepSettingsAfterPrint = true;
    s.ACCPrintSettings.ShowPrintDialog = false;
    s.ACCPrintSettings.PrintUnderside = false;
    s.RCCPrintSettings.ShowPrintDialog = false;
    s.RCCPrintSettings.PrintUnderside = false;
    s.RCCPrintSettings.AutoDetectPrintPhase = false;
    const int j = journal(QStringLiteral("КД"));
    const int a = appeal(j, 31, QStringLiteral("Контрольний"));
    scalar(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, "
                          "COMPL_QUESTION_CONTENT) VALUES (:A, 3, 'Контроль')"),
           {a});
    cameByPost(a);
    storeJournals(j, QString::number(j));
    openToPrint();
    ASSERT_TRUE(form_->acMakeAddControlCards->isEnabled());
    int flags = -1;
    onDialog<TAddControlCardRepForm>([&](TAddControlCardRepForm* dialog) {
        dialog->AddCardButton->setChecked(true);
        flags = dialog->OptionFlags();
        dialog->Actions.acPrint->trigger();
        if (dialog->isVisible())
            dialog->Actions.acCancel->trigger();
    });
    form_->acMakeAddControlCards->trigger();
    EXPECT_EQ(flags, 7);
    ASSERT_EQ(prints_, 1) << errors_.join(u'\n').toStdString();
    EXPECT_TRUE(lastPdf().contains(QStringLiteral("Контрольний"))) << lastPdf().toStdString();
    EXPECT_TRUE(lineOf(lastPdf(), QStringLiteral("Надійшло через")).contains(QStringLiteral("Поштою")))
        << lastPdf().toStdString();

    reactivate();
    ASSERT_TRUE(form_->acPrint->isEnabled());
    onDialog<TRegisterCardReportForm>([&](TRegisterCardReportForm* dialog) {
        dialog->OnPrepareReportEngine = form_->OnPrepareReportEngine;
        dialog->acForming->trigger();
        dialog->Actions.acPrint->trigger();
        if (dialog->isVisible())
            dialog->Actions.acCancel->trigger();
    });
    form_->acPrint->trigger();
    ASSERT_EQ(prints_, 2);
    EXPECT_TRUE(lastPdf().contains(QStringLiteral("РЕЄСТРАЦІЙНО-КОНТРОЛЬНА КАРТКА"))) << lastPdf().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L WHERE L.RECORD_ID=:A AND L.ACTION_TYPE=8 AND "
                                   "CAST(L.ADD_ACTION_INFO AS VARCHAR(100))='РКК - бланк картки, дані про звернення'"),
                    {a}),
              1);
}

// The transfer command moves the whole selection into the chosen journal and refreshes the
// register, which then lists none of them; the record group goes with the rows.
TEST_F(ComplaintsRegister, TransferMovesTheSelectionAndRefreshes)
{
    const int source = journal(QStringLiteral("ПС"));
    const int target = journal(QStringLiteral("ПЦ"));
    const int a = appeal(source, 1);
    const int b = appeal(source, 2);
    storeJournals(source, QString::number(source));
    open();
    ASSERT_EQ(appeals()->RecordCount(), 2);
    form_->OnPickTargetJournal = [&](TTextLUData& picked) {
        picked.Key = Variant(target);
        picked.Text = QStringLiteral("Журнал ПЦ");
        return true;
    };
    form_->RoradozuroGrid->SelectAllRows();
    ModalAnswerer answer(QStringLiteral("Так"));
    RunBetweenActions(form_.data(),
                      [&] { form_->DoOtherAction(TDBActionClass(typeid(TDBFChangeDocRegJournal)), nullptr); });
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_EQ(answer.Texts().value(0), QStringLiteral("Увага! Під час перенесення звернень до журналу «Журнал ПЦ» їхні "
                                                      "реєстраційні номери можуть бути змінені. Ви дійсно бажаєте "
                                                      "виконати перенос?"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM RORADOZURO WHERE REG_JOURNAL_ID=:J AND COMPLAINT_ID IN (:A, :B)"),
                    {target, a, b}),
              2);
    EXPECT_TRUE(appeals()->IsEmpty());
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFChangeDocRegJournal>());
}

// The hand-over of an appeal in registration: the editor gets the least term of the appeal's
// ways of receipt, an hours' term under one day kept with its fraction; its OK moves the
// questions to consideration and refreshes. An editor that fails releases the appeal's lock.
class RegisterHandOver : public ComplaintsRegister {
protected:
    void TearDown() override
    {
        RegisterBatchQuestionToExecuteEditor();
        ComplaintsRegister::TearDown();
    }
    // With a base question's term in days the question has that base question and the appeal
    // no way of receipt with a term.
    int prepare(int baseTermDays = 0)
    {
        const int j = journal(QStringLiteral("ПР"));
        appeal_ = appeal(j, 1);
        write([&](TIBTransaction& tr) {
            official_ = tasktest::AddOfficial(tr, QStringLiteral("Мельник О. В."));
            QVariant base;
            if (baseTermDays > 0)
                base = Scalar(tr, QStringLiteral("INSERT INTO QUESTIONS (CATEGORY_ID, QUESTION_CONTENT, MAX_EXECUTE_TERM, "
                                                 "EXECUTE_TERM_UNITS) VALUES (5, 'Ремонт житла', :T, 0) RETURNING QUESTION_ID"),
                              {baseTermDays});
            Scalar(tr, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, "
                                      "COMPL_QUESTION_CONTENT, QUESTION_ID) VALUES (:A, 0, 'Ремонт', :Q)"),
                   {appeal_, base});
            if (baseTermDays == 0)
                Scalar(tr, QStringLiteral("INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, IS_PRINTED, MAX_EXECUTE_TERM, "
                                          "EXECUTE_TERM_UNITS) VALUES (:A, 1, 12, 1)"),
                       {appeal_});
        });
        storeJournals(j, QString::number(j));
        open();
        form_->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
        form_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form_.data()));
        form_->RoradozuroGrid->setFocus();
        form_->TaskActionsUpdate();
        return j;
    }
    int phase()
    {
        return scalar(QStringLiteral("SELECT MIN(COMPL_QUESTION_FILLING_PHASE) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A"),
                     {appeal_});
    }
    // The hand-over through the register's command, its editor standing in as a dialog that
    // reads or fills the data and then accepts or cancels at once.
    void handOver(bool accept, std::function<void(TBatchQuestionToExecuteData&)> fill)
    {
        ShowBatchQuestionToExecuteEditor.Register(
            [accept, fill](TBatchQuestionToExecuteData& data, QWidget*, TIBDatabase*) -> QDialog* {
                fill(data);
                auto* dialog = new QDialog;
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                QTimer::singleShot(0, dialog, accept ? &QDialog::accept : &QDialog::reject);
                return dialog;
            });
        form_->TaskActionsUpdate();
        ASSERT_TRUE(form_->acToExecute->isEnabled());
        form_->acToExecute->trigger();
        ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    }
    int appeal_ = 0, official_ = 0;
};

TEST_F(RegisterHandOver, TermUnderOneDayCountsAndOkHandsTheQuestionsOver)
{
    prepare();
    double term = -1;
    ASSERT_NO_FATAL_FAILURE(handOver(true, [&](TBatchQuestionToExecuteData& data) {
        term = data.MaxExecuteTerm;
        data.FIRST_OFFICIAL_ID.Key = Variant(official_);
    }));
    EXPECT_DOUBLE_EQ(term, 0.5);
    EXPECT_EQ(phase(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM COMPLAINT_QUESTIONS WHERE COMPLAINT_ID=:A AND FIRST_OFFICIAL_ID=:O"),
                    {appeal_, official_}),
              1);
    EXPECT_FALSE(form_->WriteQuery->Transaction()->Active());

    // The appeal handed over is in registration no more: the hand-over is withdrawn.
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    form_->RoradozuroGrid->setFocus();
    form_->TaskActionsUpdate();
    EXPECT_FALSE(form_->acToExecute->isEnabled());

    // Handed over at another desk while this list still shows it in registration: refused
    // by the check of what is stored, the lock released.
    scalar(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=0 WHERE COMPLAINT_ID=:A"), {appeal_});
    form_->RefreshRecords(Variant(), nullptr, true);
    scalar(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=1 WHERE COMPLAINT_ID=:A"), {appeal_});
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    form_->RoradozuroGrid->setFocus();
    form_->TaskActionsUpdate();
    ASSERT_TRUE(form_->acToExecute->isEnabled()) << "the list still shows the appeal in registration";
    ModalAnswerer answer;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(answer.Texts(), QStringList{QStringLiteral("З обраних питань жодне питання не знаходиться на стадії реєстрації.")});
    EXPECT_FALSE(form_->WriteQuery->Transaction()->Active());
}

TEST_F(RegisterHandOver, TheBaseQuestionsTermIsProposed)
{
    prepare(10);
    double term = -1;
    ASSERT_NO_FATAL_FAILURE(handOver(false, [&](TBatchQuestionToExecuteData& data) { term = data.MaxExecuteTerm; }));
    EXPECT_DOUBLE_EQ(term, 10.0);
}

TEST_F(RegisterHandOver, AFailingEditorRollsTheLockBack)
{
    prepare();
    ShowBatchQuestionToExecuteEditor.Register([](TBatchQuestionToExecuteData&, QWidget*, TIBDatabase*) -> QDialog* {
        throw Exception(QStringLiteral("editor failed"));
    });
    EXPECT_THROW(form_->acToExecuteExecute(), Exception);
    EXPECT_FALSE(form_->WriteQuery->Transaction()->Active());
    EXPECT_EQ(phase(), 0);
    // Another connection changes the appeal at once: no lock is left.
    auto other = Connect(database_->DatabaseName());
    auto tr = StartTransaction(*other);
    dbtest::SignInAs(*tr, 1, true);
    EXPECT_NO_THROW(Scalar(*tr, QStringLiteral("UPDATE RORADOZURO SET DECLARANT_NAME='Інший' WHERE COMPLAINT_ID=:A"), {appeal_}));
    tr->Rollback();
}

// F7 in the tasks list opens the course of execution of the current task (a double stands for
// the stages window); elsewhere in the register F7 is the affair cover's.
// An appeal whose question has one task with one part, listed in the register's tasks pane.
class RegisterTasks : public ComplaintsRegister {
protected:
    void openWithTask()
    {
        const int j = journal(QStringLiteral("F7"));
        const int a = appeal(j, 1);
        const int q = question(a, QStringLiteral("Освітлення"));
        std::tie(task, part) = giveTask(j, a, q, QStringLiteral("Коваль"), QStringLiteral("Відділ"));
        storeJournals(j, QString::number(j));
        open();
        showPanes();
        form_->acTasksView->setChecked(true);
        form_->SetTasksVisible(true);
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
        form_->RefreshDetails();
        ASSERT_FALSE(form_->TasksQuery->Query()->IsEmpty());
    }
    int task = 0, part = 0;
};

TEST_F(RegisterTasks, F7OpensTheTaskStagesOnlyInTheTasksList)
{
    openWithTask();
    if (HasFatalFailure())
        return;
    QVariant openedTask, openedPart;
    int opened = 0;
    RegisterWindow(wcTaskStagesList, [&](const TWindowOpenArgs& args) -> TDBExtForm* {
        ++opened;
        if (auto* filter = dynamic_cast<TTaskStagesFilter*>(args.OpenParams)) {
            openedTask = filter->TaskData.Key.ToQVariant();
            openedPart = filter->TaskData.GetValue(7).ToQVariant();
            EXPECT_TRUE(filter->LoadTaskHeader);
        }
        return nullptr;
    });
    form_->TasksGrid->setFocus();
    QApplication::processEvents();
    QTest::keyClick(form_->TasksGrid, Qt::Key_F7);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(openedTask.toInt(), task);
    EXPECT_EQ(openedPart.toInt(), part);

    // In the appeals list F7 opens the cover's dialog, not the stages.
    form_->RoradozuroGrid->setFocus();
    QApplication::processEvents();
    QString caption;
    onDialog<TCardsSelectorForm>([&](TCardsSelectorForm* dialog) {
        caption = dialog->windowTitle();
        dialog->Actions.acCancel->trigger();
    });
    QTest::keyClick(form_->RoradozuroGrid, Qt::Key_F7);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(caption, QStringLiteral("Формування обкладинки справи"));
    RegisterWindow(wcTaskStagesList, {});
}

// A stage editor that fails leaves no task locked: the transaction the preparation locked the
// task parts in is rolled back.
TEST_F(RegisterTasks, AFailingStageEditorRollsTheLocksBack)
{
    openWithTask();
    if (HasFatalFailure())
        return;
    bool shown = false;
    ShowTaskStageEditor.Register([&](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction* transaction) -> TDBExtForm* {
        shown = true;
        EXPECT_TRUE(transaction->Active());
        throw std::runtime_error("editor failed");
    });
    form_->TasksGrid->setFocus();
    QApplication::processEvents();
    form_->TaskActionsUpdate();
    EXPECT_THROW(form_->acChangeStateExecute(form_->acChangeStageAsManager), std::runtime_error);
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(form_->WriteQuery->Transaction()->Active());
    ShowTaskStageEditor.Register({});
}

// The task clicked in the tasks list, locked by a subordinate task before the change: the current
// record alone has vanished, in the singular; the click chose no rows.
TEST_F(RegisterTasks, AClickedTaskGoneIsNamedInTheSingular)
{
    openWithTask();
    if (HasFatalFailure())
        return;
    int shown = 0;
    ShowTaskStageEditor.Register([&](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        ++shown;
        return nullptr;
    });
    form_->TasksGrid->setFocus();
    cardtest::ClickGridRow(form_->TasksGrid, 0);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form_->TasksGrid);
    form_->TaskActionsUpdate();
    ASSERT_TRUE(form_->acChangeStageAsManager->isEnabled());
    write([&](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("UPDATE TASK_PARTS SET IS_LOCKED_BY_CHILD=1 WHERE TASK_PART_ID=:P"), {part});
    });
    const QStringList texts = cardtest::PressChangeStageAsManager();
    ShowTaskStageEditor.Register({});
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(texts, QStringList{Asr::_msgRecordNotExists.toString()});
}

// The whole tasks list chosen (Ctrl+A) offers both changes of stage at once, though the current
// task alone refuses them: the stage test is left to the change itself.
TEST_F(RegisterTasks, TheWholeTasksListChosenOffersTheStageChangesAtOnce)
{
    openWithTask();
    if (HasFatalFailure())
        return;
    write([&](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("UPDATE TASK_PARTS SET IS_LOCKED_BY_CHILD=1 WHERE TASK_PART_ID=:P"), {part});
    });
    form_->RefreshDetails();
    ShowTaskStageEditor.Register([](TTaskStageData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        return nullptr;
    });
    form_->TasksGrid->setFocus();
    QApplication::processEvents();
    form_->TaskActionsUpdate();
    ASSERT_EQ(QApplication::focusWidget(), form_->TasksGrid);
    ASSERT_FALSE(form_->acChangeStageAsManager->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(form_->TasksGrid->SelectionType(), gstAll);
    EXPECT_TRUE(form_->acChangeStageAsManager->isEnabled());
    EXPECT_TRUE(form_->acChangeStageAsExecutive->isEnabled());
    ShowTaskStageEditor.Register({});
}

// The task's stage column, once the clerk shows it, shows the stage of the row with its
// picture: the grid queries the stage always and the column keeps its keys.
TEST_F(RegisterTasks, TheShownStageColumnShowsTheTasksStage)
{
    openWithTask();
    if (HasFatalFailure())
        return;
    write([&](TIBTransaction& tr) { tasktest::AddStage(tr, task, part, 1, true); });
    TDBExtGrid* g = form_->TasksGrid;
    TDBExtGridColumn* stage = FindExtColumn(g, QStringLiteral("TASK_STAGE_TYPE"));
    stage->SetVisible(true);
    form_->RefreshDetails();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    ASSERT_EQ(form_->TasksQuery->Query()->RecordCount(), 1);
    const QModelIndex cell = g->model()->index(0, g->Columns().IndexOf(stage));
    EXPECT_EQ(cell.data(Qt::DisplayRole).toString(), QStringLiteral("В роботі"));
    EXPECT_EQ(stage->KeyList.indexOf(cell.data(Qt::EditRole).toString()), 9) << "stage 1 takes the picture at 9";
}

// Ctrl with the double click shows the task of the row in its card, read-only, over the
// register's transaction, which ends unchanged; the stage hint adds the stage's content.
TEST_F(RegisterTasks, CtrlDoubleClickShowsTheTaskReadOnly)
{
    openWithTask();
    if (HasFatalFailure())
        return;
    write([&](TIBTransaction& tr) {
        // The change of stage is logged under the connection's user.
        dbtest::ScalarAsAdministrator(tr, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                  "VALUES (1, 'register-tests', 'Перевірка реєстру') MATCHING (USER_ID)"));
        const int stage = tasktest::AddStage(tr, task, part, 1, true);
        Scalar(tr, QStringLiteral("UPDATE TASK_STAGES SET TASK_STAGE_CONTENT='Зібрано довідки' WHERE TASK_STAGE_ID=:S"), {stage});
    });
    form_->RefreshDetails();
    QVariant key, journalId;
    bool readOnly = false, inTransaction = false, unchanged = false;
    ShowExternalTaskEditor.Register([&](TTaskData& data, QWidget* owner, TIBDatabase*, TIBTransaction* transaction) -> TDBExtForm* {
        EXPECT_EQ(owner, form_.data());
        key = data.Id.ToQVariant();
        journalId = data.FJournal.Id.ToQVariant();
        readOnly = data.ReadOnly;
        unchanged = !data.IsModified();
        inTransaction = transaction == form_->WriteQuery->Transaction();
        return nullptr;
    });
    form_->ShowTaskReadOnly();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_EQ(key.toInt(), part);
    EXPECT_TRUE(journalId.isValid());
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(unchanged);
    EXPECT_TRUE(inTransaction);
    EXPECT_FALSE(form_->WriteQuery->Transaction()->Active());
    ShowExternalTaskEditor.Register({});

    TDBExtGridColumn* stage = FindExtColumn(form_->TasksGrid, QStringLiteral("TASK_STAGE_TYPE"));
    TDataHintParams params;
    form_->TasksGrid->DefaultFillDataHintShowInfo(stage, 0, params);
    const QString stageName = params.HintStr;
    ASSERT_FALSE(stageName.isEmpty());
    bool processed = false;
    ASSERT_TRUE(bool(stage->OnDataHintShow));
    stage->OnDataHintShow(form_->TasksGrid, stage, 0, params, processed);
    EXPECT_TRUE(processed);
    EXPECT_EQ(params.HintStr, stageName + QStringLiteral("\nЗібрано довідки"));
}

// The originals of the appeal open once their window registers: the appeal's kind and id, its
// caption, editable with full rights; without the originals module a message says so.
TEST_F(RegisterTasks, OriginalsOfTheAppealOnceTheirWindowRegisters)
{
    openWithTask();
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(form_->acOriginals->isEnabled());
    int kind = -1, opened = 0;
    QVariant document;
    QString caption;
    bool readOnly = true;
    RegisterWindow(wcDocOriginalsList, [&](const TWindowOpenArgs& args) -> TDBExtForm* {
        ++opened;
        if (auto* f = dynamic_cast<TDocOriginalsFilter*>(args.OpenParams)) {
            kind = f->DocumentKind;
            document = f->DocumentId.ToQVariant();
            caption = f->Caption;
            readOnly = f->ReadOnly;
            f->Changed = true;
            f->OriginalsCount = 1;
        }
        return nullptr;
    });
    form_->RefreshRecords(Variant(), nullptr, true);
    ASSERT_TRUE(form_->acOriginals->isEnabled());
    form_->OriginalsModulePresent = false;
    {
        ModalAnswerer answers;
        form_->acOriginals->trigger();
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Запитувана функція не підтримується у використовуваній системі.")});
    }
    EXPECT_EQ(opened, 0);
    form_->OriginalsModulePresent = true;
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    form_->RoradozuroGrid->setFocus();
    form_->acOriginals->trigger();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(document.toInt(), appeals()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger());
    EXPECT_TRUE(caption.endsWith(QStringLiteral(" - оригінали"))) << caption.toStdString();
    EXPECT_FALSE(readOnly);
    RegisterWindow(wcDocOriginalsList, {});
}

// A user who may change originals only from the appeal's last hand-over or task on gets that
// moment as the list's limit: here the task, given after the questions were handed over.
TEST_F(RegisterTasks, OriginalsLimitedToTheLastHandOverOrTask)
{
    openWithTask();
    if (HasFatalFailure())
        return;
    write([&](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET FIRST_OFFICIAL_DATE=TIMESTAMP '2026-03-12 09:00' "
                                  "WHERE COMPLAINT_ID=:A"),
               {appeals()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger()});
        dbtest::ScalarAsAdministrator(tr, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, COMPOSITE_NAME) "
                                  "VALUES (1, 'register-tests', 'Перевірка реєстру') MATCHING (USER_ID)"));
        dbtest::ScalarAsAdministrator(tr, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES (1, :J, 35)"),
               {appeals()->FieldByName(QStringLiteral("REG_JOURNAL_ID")).AsInteger()});
        dbtest::SignInAs(tr, {}, false);
    });
    TDateTime lockDate = 0, referenceDate = 0;
    bool readOnly = true;
    RegisterWindow(wcDocOriginalsList, [&](const TWindowOpenArgs& args) -> TDBExtForm* {
        if (auto* f = dynamic_cast<TDocOriginalsFilter*>(args.OpenParams)) {
            lockDate = f->EditableSince;
            referenceDate = f->ReferenceDate;
            readOnly = f->ReadOnly;
        }
        return nullptr;
    });
    form_->RefreshRecords(Variant(), nullptr, true);
    form_->OriginalsModulePresent = true;
    form_->RoradozuroGrid->setFocus();
    ASSERT_TRUE(form_->acOriginals->isEnabled());
    form_->acOriginals->trigger();
    ASSERT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    EXPECT_FALSE(readOnly);
    ASSERT_NE(lockDate, 0.0);
    // The task was given today, after the hand-over of March.
    EXPECT_EQ(std::floor(lockDate), Date());
    EXPECT_EQ(referenceDate, lockDate);
    RegisterWindow(wcDocOriginalsList, {});
}

// The print dialogs and the analysis: their commands wait for their dialogs, then hand them the
// register's grid, journal and statement; the register prints what the cards dialog chose and
// shows what the analysis raised.
TEST_F(ComplaintsRegister, PrintDialogsAndAnalysisGetTheRegistersHooks)
{
    const int j = journal(QStringLiteral("ДР"));
    const int a = appeal(j, 1);
    storeJournals(j, QString::number(j));
    ASSERT_NO_FATAL_FAILURE(openActive());
    TDBFCustomAction::UpdateAll();
    EXPECT_FALSE(form_->acPrint->isEnabled());
    EXPECT_FALSE(form_->acMakeAddControlCards->isEnabled());
    EXPECT_FALSE(form_->acAnswerNumber->isEnabled());
    EXPECT_FALSE(bool(form_->RoradozuroGrid->OnDataAggregate));
    // No export dialog: the grids' export command stays disabled.
    for (TDBExtGrid* grid : {form_->RoradozuroGrid, form_->QuestionsGrid}) {
        TDBGDataExportAction exportAction;
        exportAction.UpdateTarget(grid);
        EXPECT_FALSE(exportAction.isEnabled()) << grid->objectName().toStdString();
    }
    form_->close();
    delete form_.data();

    std::vector<std::type_index> cardClasses;
    QVariant cardJournal;
    QString statement;
    ShowRegisterCardReport.Register([&](const TRegisterCardReportArgs& args) -> TDBExtForm* {
        cardClasses.push_back(args.ActionClass);
        EXPECT_EQ(args.Grid, form_->RoradozuroGrid);
        cardJournal = args.CurrentJournal->Key.ToQVariant();
        statement = args.BuildQueryText(QStringLiteral("C.COMPLAINT_ID"), TOrderBy::Without, TQueryKind::FromCode(0),
                                        TFilterConditions::With, TJoins::OfVisibleColumns, QString());
        return nullptr;
    });
    QStringList refused;
    bool printed = true;
    ShowAddControlCardReport.Register([&](const TAddControlCardRepArgs& args) -> TDBExtForm* {
        EXPECT_EQ(args.Grid, form_->RoradozuroGrid);
        EXPECT_EQ(args.CurrentJournal->Key.ToQVariant().toInt(), j);
        std::int32_t stages = 127, types = 14, flags = 0;
        TTerm period;
        ModalAnswerer answers;
        printed = args.Print(nullptr, typeid(TDBFPrint), stages, types, period, flags, QString::number(a));
        refused = answers.Texts();
        return nullptr;
    });
    QVariant numbered;
    ShowComplAnswerNumbering.Register([&](QWidget*, const Variant& id, TIBDatabase*) -> TDBExtForm* {
        numbered = id.ToQVariant();
        return nullptr;
    });
    std::vector<int> analysed;
    QWidget* exportOwner = nullptr;
    ShowAggregatePreview.Register([&](const TAggregatePreviewArgs& args) -> TDBExtForm* {
        analysed.push_back(args.QueryKind.Code());
        // The register's own grid standing in for the preview's.
        args.ExportHook(form_->QuestionsGrid, args.Grid, args.BuildQueryText, 0, args.SetQueryParams);
        throw std::runtime_error("аналіз не вдався");
    });
    RegisterDataExportSettingsDialog([&](const TDataExportSettingsArgs& args) -> TDBExtForm* {
        exportOwner = args.Owner;
        EXPECT_EQ(args.Database, database_.get());
        return nullptr;
    });

    ASSERT_NO_FATAL_FAILURE(openActive());
    TDBFCustomAction::UpdateAll();
    ASSERT_TRUE(form_->acPrint->isEnabled());
    ASSERT_TRUE(form_->acPrintPreview->isEnabled());
    form_->acPrint->trigger();
    form_->acPrintPreview->trigger();
    EXPECT_EQ(cardClasses, (std::vector<std::type_index>{typeid(TDBFPrint), typeid(TDBFPrintPreview)}));
    EXPECT_EQ(cardJournal.toInt(), j);
    EXPECT_TRUE(statement.contains(QStringLiteral("C.COMPLAINT_ID"))) << statement.toStdString();

    ASSERT_TRUE(form_->acMakeAddControlCards->isEnabled());
    form_->acMakeAddControlCards->trigger();
    EXPECT_FALSE(printed);
    EXPECT_EQ(refused, QStringList{QStringLiteral("Обране звернення не знаходиться на додатковому контролі.")});

    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    ASSERT_TRUE(form_->acAnswerNumber->isEnabled());
    EXPECT_EQ(form_->acAnswerNumber->toolTip(), QStringLiteral("Формування номерів відповідей"));
    form_->acAnswerNumber->trigger();
    EXPECT_EQ(numbered.toInt(), a);

    ASSERT_TRUE(bool(form_->RoradozuroGrid->OnDataAggregate));
    {
        ModalAnswerer answers;
        form_->RoradozuroGrid->OnDataAggregate(form_->RoradozuroGrid);
        form_->QuestionsGrid->OnDataAggregate(form_->QuestionsGrid);
        EXPECT_EQ(answers.Texts(), (QStringList{QStringLiteral("аналіз не вдався"), QStringLiteral("аналіз не вдався")}));
    }
    EXPECT_EQ(analysed, (std::vector<int>{0, 1}));
    EXPECT_EQ(exportOwner, form_->QuestionsGrid);
    {
        TDBGDataExportAction exportAction;
        exportAction.UpdateTarget(form_->RoradozuroGrid);
        ASSERT_TRUE(exportAction.isEnabled());
        exportAction.ExecuteTarget(form_->RoradozuroGrid);
        EXPECT_EQ(exportOwner, form_.data());
    }

    ShowRegisterCardReport.Register({});
    ShowAddControlCardReport.Register({});
    ShowComplAnswerNumbering.Register({});
    ShowAggregatePreview.Register({});
    RegisterDataExportSettingsDialog({});
}

// Two officials of one name, an appeal addressed to each: the analysis grouped by "Адресоване"
// keeps them apart, and each group's rows are that official's appeal alone.
TEST_F(ComplaintsRegister, TheAnalysisByTheAddresseeKeepsOfficialsOfOneNameApart)
{
    const int j = journal(QStringLiteral("ДР"));
    write([&](TIBTransaction& tr) {
        int number = 0;
        for (const char* declarant : {"Іваненко", "Петренко"}) {
            ++number;
            const int official = Scalar(tr, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_CODE, LASTNAME) "
                                                           "VALUES (:C, 'Коваль') RETURNING CITIZEN_PICKUP_ID"),
                                        {QString::number(number)})
                                     .toInt();
            Scalar(tr, QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, DECLARANT_NAME, "
                                      "ADDRESS, CITIZEN_PICKUP_ID) VALUES (:J, TIMESTAMP '2026-03-10 10:00', :N, :D, "
                                      "'вул. Шевченка', :O)"),
                   {j, number, QString::fromUtf8(declarant), official});
        }
    });
    const AnalysisGroups analysis(QStringLiteral("DIRECT_TO"), "DECLARANT_NAME");
    storeJournals(j, QString::number(j));
    ASSERT_NO_FATAL_FAILURE(openActive());
    ASSERT_EQ(appeals()->RecordCount(), 2);
    cardtest::ClickGridRow(form_->RoradozuroGrid, 0);
    AnalysisGroups::OfferCommand(form_.data());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(analysis.Groups(), (std::vector<std::string>{"Іваненко (1)", "Петренко (1)"}));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// Two officials of one name, each the first to consider a question of the appeal: the analysis of
// the questions grouped by "Розглянуто" keeps them apart.
TEST_F(ComplaintsRegister, TheQuestionsAnalysisByTheFirstOfficialKeepsOfficialsOfOneNameApart)
{
    const int j = journal(QStringLiteral("ДР"));
    const int a = appeal(j, 1);
    write([&](TIBTransaction& tr) {
        int number = 0;
        for (const char* content : {"Ремонт даху", "Опалення"}) {
            ++number;
            const int official = Scalar(tr, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_CODE, LASTNAME) "
                                                           "VALUES (:C, 'Коваль') RETURNING CITIZEN_PICKUP_ID"),
                                        {QString::number(number)})
                                     .toInt();
            Scalar(tr, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, "
                                      "COMPL_QUESTION_CONTENT, FIRST_OFFICIAL_ID) VALUES (:A, 1, :C, :O)"),
                   {a, QString::fromUtf8(content), official});
        }
    });
    const AnalysisGroups analysis(QStringLiteral("FIRST_OFFICIAL"), "COMPL_QUESTION_CONTENT");
    storeJournals(j, QString::number(j));
    ASSERT_NO_FATAL_FAILURE(openActive());
    ASSERT_NO_FATAL_FAILURE(showPanes());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    ASSERT_EQ(questions()->RecordCount(), 2);
    cardtest::ClickGridRow(form_->QuestionsGrid, 0);
    ASSERT_EQ(QApplication::focusWidget(), form_->QuestionsGrid);
    AnalysisGroups::OfferCommand(form_.data());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(analysis.Groups(), (std::vector<std::string>{"Опалення (1)", "Ремонт даху (1)"}));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// While shown, the window gives way only as far as the appeals list keeps its minimum height
// beside the detail pane, and the detail pane grows only as far as that.
TEST_F(ComplaintsRegister, ResizeKeepsTheAppealsListAndTheQuestionsAtTheirMinimum)
{
    const int j = journal(QStringLiteral("РЗ"));
    appeal(j, 1);
    openOver(j);
    EXPECT_TRUE(form_->FormCanResize(10, 10)); // hidden: any size
    form_->resize(900, 700);
    showPanes();
    QApplication::processEvents();
    form_->UpdateSizeLimits();
    const int rp = form_->RoradozuroPanel->minimumHeight();
    const int room = form_->RoradozuroPanel->height() - rp;
    ASSERT_GT(room, 0);
    EXPECT_TRUE(form_->FormCanResize(form_->width(), form_->height() - room + 1));
    EXPECT_FALSE(form_->FormCanResize(form_->width(), form_->height() - room - 1));
    EXPECT_TRUE(form_->FormCanResize(form_->width() + 50, form_->height() + 50));
    EXPECT_TRUE(form_->DetailPanelCanResize(form_->DetailPanel->height() + room));
    EXPECT_FALSE(form_->DetailPanelCanResize(form_->DetailPanel->height() + room + 1));
    EXPECT_TRUE(form_->DetailPanelCanResize(form_->DetailPanel->minimumHeight()));
    const int widthRoom = form_->QuestionsPanel->width() - form_->QuestionsPanel->minimumWidth();
    EXPECT_FALSE(form_->FormCanResize(form_->width() - widthRoom - 1, form_->height()));
    // The rules as the window's minimum size: the smallest window still passes them.
    EXPECT_LE(form_->minimumHeight(), form_->height() - room + 1);
    EXPECT_GE(form_->minimumHeight(), form_->height() - room);
    EXPECT_TRUE(form_->FormCanResize(form_->minimumWidth(), form_->minimumHeight()));
}

// The task lists and the answers are disabled until their windows register, then enable with
// the rows and open those windows for the current appeal (doubles stand for them).
// The answer numbering is offered only while the register is the active window: another window
// over it withdraws the command, and the register's activation gives it back.
TEST_F(ComplaintsRegister, AnswerNumberingFollowsTheRegistersActivation)
{
    const int j = journal(QStringLiteral("ДН"));
    const int a = appeal(j, 1);
    storeJournals(j, QString::number(j));
    QList<int> numbered;
    ShowComplAnswerNumbering.Register([&](QWidget*, const Variant& id, TIBDatabase*) -> TDBExtForm* {
        numbered << id.ToQVariant().toInt();
        return nullptr;
    });
    ASSERT_NO_FATAL_FAILURE(openActive());
    EXPECT_TRUE(form_->acAnswerNumber->isEnabled());
    ASSERT_NO_FATAL_FAILURE(formtest::WhileAnotherWindowIsActive(
        form_.data(), [&] { EXPECT_FALSE(form_->acAnswerNumber->isEnabled()) << "another window is active"; }));
    EXPECT_TRUE(form_->acAnswerNumber->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7, Qt::AltModifier);
    EXPECT_EQ(numbered, QList<int>{a});
    ShowComplAnswerNumbering.Register({});
}

TEST_F(ComplaintsRegister, TaskListsAndAnswersEnableOnceTheirWindowsRegister)
{
    const int j = journal(QStringLiteral("ТР"));
    const int a = appeal(j, 1);
    storeJournals(j, QString::number(j));
    ASSERT_NO_FATAL_FAILURE(openActive());
    form_->RoradozuroGrid->setFocus();
    form_->TaskActionsUpdate();
    EXPECT_FALSE(form_->acSelfTasks->isEnabled());
    EXPECT_FALSE(form_->acTaskDocuments->isEnabled());

    QVariant taskDocument, answersObject;
    int tasksMode = -1, answersType = -1;
    RegisterWindow(wcTasksAcc, [&](const TWindowOpenArgs& args) -> TDBExtForm* {
        if (auto* f = dynamic_cast<TTasksFilter*>(args.OpenParams)) {
            tasksMode = f->DirectFrom;
            taskDocument = f->Document.Key.ToQVariant();
        }
        return nullptr;
    });
    RegisterWindow(wcTaskDocuments, [&](const TWindowOpenArgs& args) -> TDBExtForm* {
        if (auto* f = dynamic_cast<TTaskDocumentsFilter*>(args.OpenParams)) {
            answersType = f->ObjectType;
            answersObject = f->ObjectData.Key.ToQVariant();
        }
        return nullptr;
    });
    form_->RefreshRecords(Variant(), nullptr, true);
    form_->RoradozuroGrid->setFocus();
    form_->TaskActionsUpdate();
    EXPECT_TRUE(form_->acSelfTasks->isEnabled());
    EXPECT_TRUE(form_->acTaskDocuments->isEnabled());
    form_->acSelfTasks->trigger();
    EXPECT_EQ(tasksMode, 1);
    EXPECT_EQ(taskDocument.toInt(), a);
    form_->acTaskDocuments->trigger();
    EXPECT_EQ(answersType, 4);
    EXPECT_EQ(answersObject.toInt(), a);
    RegisterWindow(wcTasksAcc, {});
    RegisterWindow(wcTaskDocuments, {});
}

// Under a real display the appeals list's print menu opened over the register.
TEST_F(ComplaintsRegister, PrintMenuScreenshot)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the picture";
    const int j = journal(QStringLiteral("ДМ"));
    for (int n = 1; n <= 4; ++n)
        appeal(j, n, QStringLiteral("Заявник %1").arg(n));
    openOver(j);
    form_->resize(900, 560);
    form_->move(0, 0);
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    form_->activateWindow();
    QTest::qWait(200);
    TDBFCustomAction::UpdateAll();
    form_->TaskActionsUpdate();
    QMenu* print = nullptr;
    for (QAction* a : form_->RoradozuroListPopupMenu->actions())
        if (a->menu() && a->text() == QStringLiteral("Друк документів"))
            print = a->menu();
    ASSERT_NE(print, nullptr);
    const QPoint at = form_->RoradozuroGrid->viewport()->mapToGlobal(QPoint(40, 40));
    form_->RoradozuroListPopupMenu->popup(at);
    QTest::qWait(200);
    print->popup(at + QPoint(form_->RoradozuroListPopupMenu->width() - 8, 200));
    QTest::qWait(300);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 900, 560);
    print->hide();
    form_->RoradozuroListPopupMenu->hide();
    EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR")))
                              .filePath(QStringLiteral("appeals-register-print-menu.png"))));
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the register with its panes.
TEST_F(ComplaintsRegister, Screenshot)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the picture";
    const int j = journal(QStringLiteral("ЗГ"));
    int first = 0, firstQuestion = 0;
    for (int n = 1; n <= 6; ++n) {
        const int a = appeal(j, n, QStringLiteral("Заявник %1").arg(n));
        const int q = question(a, QStringLiteral("Ремонт покрівлі будинку %1").arg(n));
        if (!first) {
            first = a;
            firstQuestion = q;
        }
        question(a, QStringLiteral("Освітлення двору"));
    }
    // The first appeal has a task for the housing department.
    giveTask(j, first, firstQuestion, QStringLiteral("Коваленко І. П."),
             QStringLiteral("Управління житлового господарства"));
    openOver(j);
    form_->resize(1000, 640);
    showPanes();
    form_->acTasksView->setChecked(true);
    form_->SetTasksVisible(true);
    QTest::qWait(400);
    EXPECT_TRUE(form_->grab().save(
        screenshot::Target(QStringLiteral("appeals-register.png"))));
}

// The hand-over is offered only on an appeal in registration: moving down the list to an appeal
// already in execution withdraws it, so Ctrl+E there does nothing, and coming back offers it
// again.
TEST_F(RegisterInTheMainWindow, HandOverFollowsTheCurrentAppeal)
{
    const int inExecution = appeal(journal_, 2, QStringLiteral("Коваль"));
    write([&](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, "
                                  "COMPL_QUESTION_CONTENT) VALUES (:A, 1, 'Ремонт') RETURNING COMPL_QUESTION_ID"),
               {inExecution});
        Scalar(tr, QStringLiteral("UPDATE RORADOZURO SET COMPLAINT_STATE=1 WHERE COMPLAINT_ID=:A RETURNING COMPLAINT_ID"),
               {inExecution});
    });
    int editors = 0;
    ShowBatchQuestionToExecuteEditor.Register([&editors](TBatchQuestionToExecuteData&, QWidget*, TIBDatabase*) -> QDialog* {
        ++editors;
        auto* dialog = new QDialog;
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QTimer::singleShot(0, dialog, &QDialog::reject);
        return dialog;
    });
    const auto restore = qScopeGuard([] { RegisterBatchQuestionToExecuteEditor(); });
    form_->RefreshRecords(Variant(), nullptr, true);
    activate();
    ASSERT_EQ(appeals()->RecordCount(), 2);
    const auto currentId = [this] { return appeals()->FieldByName(QStringLiteral("COMPLAINT_ID")).AsInteger(); };
    for (int i = 0; i < 2 && currentId() != inExecution; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QApplication::processEvents();
    }
    ASSERT_EQ(currentId(), inExecution);
    EXPECT_FALSE(form_->acToExecute->isEnabled()) << "the appeal is no longer in registration";
    ModalAnswerer answerer;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(answerer.Texts().isEmpty()) << answerer.Texts().join(u'\n').toStdString();
    EXPECT_EQ(editors, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QApplication::processEvents();
    ASSERT_NE(currentId(), inExecution);
    EXPECT_TRUE(form_->acToExecute->isEnabled()) << "back on the appeal in registration";
}

} // namespace
