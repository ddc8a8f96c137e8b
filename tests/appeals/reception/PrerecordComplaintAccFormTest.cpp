// The pre-registration register over a database of its own (the window commits in its own
// transactions): the department it remembers and names in its caption, the filter box, the
// counts, the export and the analysis of its lists, the stage commands with their enabling, the
// deletion with its refusal, the add and the edit through the pre-record card's launcher, and the
// window registered for the menu command.
#include "appeals/reception/PrerecordComplaintAccForm.h"
#include "appeals/reception/ReceptionWindows.h"
#include "appeals/reception/PrerecordStages.h"

#include "filters/Commonlocalfilters.h"
#include "framework/analysis/AggregateParamsForm.h"
#include "framework/analysis/AggregatePreviewForm.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/grid/DBExtGridColumns.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Clientactions.h"
#include "shell/Editorlaunchers.h"
#include "shell/Receptionrecords.h"
#include "shell/Reportdialoglaunchers.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/AnalysisGroups.h"
#include "support/OpenedByCode.h"
#include "support/DialogScript.h"
#include "support/FilterButtons.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/PrerecordTestData.h"
#include "support/RegisterWindowFixture.h"
#include "support/TaskCommandProbe.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <QAction>
#include <QApplication>
#include <QAbstractButton>
#include <QCheckBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace dbtest;

namespace {

// The caption without a department. The first test expects " - " and the department's name after
// it, while the check of opening by window code passes it as it is.
const QString kTitle = QStringLiteral("Реєстр попереднього запису на особистий прийом");

// Rows go in through write(), which hands a transaction to the callback, and are read back through
// scalar(), past the window. A test that needs certain rows or a certain department puts them in
// place before open(), because the window builds its list and picks its department while opening.
class PrerecordsRegister : public registertest::RegisterWindowFixture<TPrerecordComplaintAccForm> {
protected:
    void SetUp() override
    {
        // The base goes first: write() is its method, and the handbook rows can be stored only
        // once it has set itself up.
        RegisterWindowFixture::SetUp();
        write([&](TIBTransaction& tr) { data_.Create(tr); });
    }
    // Adds one pre-record to the common reception and returns its id, which the callback sets
    // before write() returns. Declarants share one name unless a test passes another, so tests
    // that tell rows apart by name must give their own.
    int prerecord(int number, const QString& declarant = QStringLiteral("Петренко"))
    {
        int id = 0;
        write([&](TIBTransaction& tr) { id = data_.Prerecord(tr, data_.Reception, number, declarant); });
        return id;
    }
    // The settings key of the window. It has to be the very key the window uses, since the tests
    // both plant a department there before opening and read there what closing has stored.
    QString settingsPath() const
    {
        return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("PrerecordAccounting"), true);
    }
    // Plants the department the next open() is to find, so it has to be called before open(). A
    // failed ASSERT here leaves this helper alone: the test is marked as failed but goes on, with
    // nothing remembered.
    void rememberDepartment(int id)
    {
        auto store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(settingsPath(), true));
        store->WriteInteger(QStringLiteral("LastDepartmentId"), id);
    }
    TIBQuery* list() const { return form_->PrerecordsQuery->Query(); }
    // Moves the query to the pre-record and then has the grid follow, because Locate is called on
    // the query and not on the grid. If the id is not listed, the ASSERT ends the helper but not
    // the test, which then runs on with whatever row was current.
    void stand(int id)
    {
        ASSERT_TRUE(list()->Locate(QStringLiteral("PRERECORD_ID"), Variant(id)));
        form_->RoradozuroGrid->SyncCurrentRecord();
    }
    // The window gets the class of the action and the action itself as separate arguments, and the
    // answer is read from the action afterwards. The caller must pass the typeid of the same class
    // as the object.
    QString counted(TDBFCustomLocalReportAction& action, TDBActionClass actionClass)
    {
        form_->DoLocalReportAction(actionClass, &action);
        return action.MessageText();
    }

    // The main window's export and analysis commands with their keys, over the focused grid.
    void offerGridCommands()
    {
        // The form is the parent and so deletes the action. The keys must match those pressed in
        // the tests, Ctrl+Alt+E for the export.
        auto* exportCommand = new TDBGDataExportAction(form_.data());
        exportCommand->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+E")));
        // A QAction reacts to its shortcut only after being added to a widget; being a child of
        // the form is not enough.
        form_->addAction(exportCommand);
        AnalysisGroups::OfferCommand(form_.data());
    }

    // Holds the ids of the common handbook rows (department, reception, official, journal), filled
    // in by Create in SetUp and therefore valid in each test body.
    TPrerecordTestData data_;
};

TEST_F(PrerecordsRegister, TheRememberedDepartmentElseTheFirstNamesTheCaption)
{
    prerecord(1);
    rememberDepartment(data_.Department);
    open();
    EXPECT_EQ(form_->CurrentDepartment.Key.ToInt(), data_.Department);
    EXPECT_EQ(form_->windowTitle(), kTitle + QStringLiteral(" - Громадська приймальня"));
    EXPECT_EQ(list()->RecordCount(), 1);
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFPrint>());
    // Closing stores the current department, so the first window must be gone before another id is
    // planted; closed later, it would overwrite that id with its own.
    form_->close();
    formtest::ProcessReleases();

    // A department that is gone gives way to the first one; closing remembers that one.
    rememberDepartment(data_.Department + 1000);
    open();
    // The expected department is asked of the database, in the view's own order, so the test does
    // not assume that the department it created comes first.
    const int first = scalar(QStringLiteral("SELECT FIRST 1 DEPARTMENT_INFO_ID FROM DEPARTMENT_INFO_SELECT_VIEW"));
    EXPECT_EQ(form_->CurrentDepartment.Key.ToInt(), first);
    form_->close();
    formtest::ProcessReleases();
    // A fresh controller reads the key after the window has closed. The value planted before was
    // an id that does not exist, so finding the first department's id here shows that closing
    // wrote it.
    auto store = CreateRegistryController(nullptr, false);
    ASSERT_TRUE(store->OpenKey(settingsPath(), false));
    EXPECT_EQ(store->ReadInteger(QStringLiteral("LastDepartmentId")), first);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(PrerecordsRegister, TheFilterBoxKeepsAStageAndAsksForTheOfficialFirst)
{
    rememberDepartment(data_.Department);
    open();
    TPrerecordsFilterBox& box = form_->QuickFilter;
    // The order of this list is the order in which the boxes take over from one another, and the
    // loop below relies on it.
    const QList<QCheckBox*> ring = {box.RegisteredBox, box.PreparedBox, box.InWorkBox, box.DiscardedBox};
    // The default: registered and prepared.
    EXPECT_TRUE(box.RegisteredBox->isChecked() && box.PreparedBox->isChecked());
    EXPECT_FALSE(box.InWorkBox->isChecked() || box.DiscardedBox->isChecked());
    for (int i = 0; i < ring.size(); ++i) {
        SCOPED_TRACE(i);
        // Leaves ring[i] as the single checked box without passing through a state where none is
        // checked: at i=0 the first box is on by default, and on later passes ring[i] is already
        // on because it took over in the pass before.
        for (QCheckBox* b : ring)
            b->setChecked(b == ring[i]);
        ring[i]->click(); // the last one unchecked: the next of the ring takes over
        EXPECT_FALSE(ring[i]->isChecked());
        // The modulo closes the ring: for i=3 the next index is 4 % 4 = 0, so unchecking the last
        // box brings back the first.
        EXPECT_TRUE(ring[(i + 1) % ring.size()]->isChecked());
    }
    // Digits, blanks and the wildcard only.
    box.PrerecordNumEdit->clear();
    // Typed key by key so that the edit's input check sees every character: "a" and ";" are
    // dropped, while "1", "2", the blank and "%" stay, which gives "12 %".
    QTest::keyClicks(box.PrerecordNumEdit, QStringLiteral("1a2 %;"));
    EXPECT_EQ(box.PrerecordNumEdit->text(), QStringLiteral("12 %"));
    // The reception is chosen among the official's receptions: without one the user is told.
    ModalAnswerer answerer;
    // The handler receives this pointer by reference and fills it when there is something to
    // choose from. Still null after the call means the choice was refused; once filled, it owns
    // the look-up until the test ends.
    std::unique_ptr<TDirectoryLookUp> lookUp;
    box.ReceptionEdit->OnSelectData(box.ReceptionEdit, lookUp);
    EXPECT_EQ(lookUp, nullptr);
    ASSERT_EQ(answerer.Texts().size(), 1);
    EXPECT_EQ(answerer.Texts()[0], QStringLiteral("Не вказано посадову особу, на прийом до якої здійснюється запис."));
    // The official is put straight into the filter, the same object the handler consults, so the
    // second call differs from the first in this key alone.
    form_->PrerecordsFilter->Official.Key = Variant(data_.Official);
    box.ReceptionEdit->OnSelectData(box.ReceptionEdit, lookUp);
    EXPECT_NE(lookUp, nullptr);
}

// The state boxes show no caption: each stands before the picture of its state.
TEST_F(PrerecordsRegister, TheStateBoxesStandBeforeTheirPictures)
{
    rememberDepartment(data_.Department);
    open();
    form_->show();
    // The check compares positions on screen, so the window has to be shown and laid out first;
    // before that the boxes have no final geometry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    TPrerecordsFilterBox& box = form_->QuickFilter;
    registertest::CheckStateBoxesBeforeTheirPictures({{box.RegisteredBox, QStringLiteral("Зареєстровані")},
                                                      {box.PreparedBox, QStringLiteral("Підготовка")},
                                                      {box.InWorkBox, QStringLiteral("В роботі")},
                                                      {box.DiscardedBox, QStringLiteral("Скасовані")}},
                                                     form_->ScaleValue(15));
}

TEST_F(PrerecordsRegister, CountsOfRecordsQuestionsAndDeclarants)
{
    const int first = prerecord(1);
    prerecord(2);
    // Both questions belong to the first pre-record and the second has none, so the expected
    // number of questions is 2 + 0 = 2.
    write([&](TIBTransaction& tr) {
        data_.Question(tr, first, QStringLiteral("Ремонт"));
        data_.Question(tr, first, QStringLiteral("Опалення"));
    });
    rememberDepartment(data_.Department);
    open();
    TDBFRecordsCount records;
    TDBFQuestionsCount questions;
    TDBFDeclarantsCount declarants;
    EXPECT_EQ(counted(records, TDBActionClass(typeid(TDBFRecordsCount))), QStringLiteral("Кількість записів: 2"));
    EXPECT_TRUE(counted(questions, TDBActionClass(typeid(TDBFQuestionsCount))).contains(QStringLiteral("2")));
    EXPECT_TRUE(counted(declarants, TDBActionClass(typeid(TDBFDeclarantsCount))).contains(QStringLiteral("2")));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// The main buttons command hides the register's buttons and shows them again, the window giving
// back and taking their row.
TEST_F(PrerecordsRegister, TheMainButtonsCommandHidesAndShowsTheButtons)
{
    rememberDepartment(data_.Department);
    open();
    form_->show();
    // Taken before the first trigger, while the buttons are still shown: it is the height the
    // window has to come back to.
    const int height = form_->height();
    // The command is a toggle, so the order matters: the first trigger hides the buttons and the
    // height drops by the scaled 36, the second shows them and the height is the starting one
    // again. Stopping after one pass would leave the buttons hidden.
    for (const bool shown : {false, true}) {
        form_->acMainButtonsState->trigger();
        EXPECT_EQ(form_->MainButtonsShown, shown);
        // isHidden() tells whether the button itself was hidden, whatever the state of its
        // parents, which isVisible() would mix in.
        EXPECT_EQ(form_->AddButton->isHidden(), !shown);
        EXPECT_EQ(form_->CloseButton->isHidden(), !shown);
        EXPECT_EQ(form_->height(), shown ? height : height - form_->ScaleValue(36));
    }
}

TEST_F(PrerecordsRegister, StageCommandsFollowTheCurrentRowAndChangeIt)
{
    const int id = prerecord(1);
    rememberDepartment(data_.Department);
    open();
    stand(id);
    // The callback is empty because nothing has to be done between the actions; the call is made
    // so that the enabling is brought up to date with the row just chosen before isEnabled() is
    // read.
    RunBetweenActions(form_.data(), [] {});
    EXPECT_TRUE(form_->acToReception->isEnabled());
    EXPECT_TRUE(form_->acToWork->isEnabled());
    EXPECT_TRUE(form_->acToDiscard->isEnabled());
    // The record is already registered, so the move to that same stage is the one not offered.
    EXPECT_FALSE(form_->acToRegister->isEnabled());
    {
        ModalAnswerer answerer(QStringLiteral("Так"));
        form_->ChangeProcessingStage(rz::reception::TStageTransition::ToDiscard);
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(answerer.Texts()[0], QStringLiteral("Ви дійсно бажаєте змінити етап обробки обраного попереднього запису?"));
    }
    // Read from the database and not from the list, to show that the change was committed: a
    // discarded pre-record has state 3.
    EXPECT_EQ(scalar(QStringLiteral("SELECT PRERECORD_STATE FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P"), {id}), 3);
    // Re-read in place, the row shows its new stage though the filter would no longer list it.
    ASSERT_EQ(list()->FieldByName(QStringLiteral("PRERECORD_ID")).AsInteger(), id);
    EXPECT_EQ(list()->FieldByName(QStringLiteral("STATE")).AsInteger(), 3);
    // The stage has changed since the last update of the commands, so the enabling must be worked
    // out again. The two checks below are the reverse of those made before the change.
    RunBetweenActions(form_.data(), [] {});
    EXPECT_FALSE(form_->acToDiscard->isEnabled());
    EXPECT_TRUE(form_->acToRegister->isEnabled());
    // "No" changes nothing.
    {
        ModalAnswerer answerer(QStringLiteral("Ні"));
        form_->ChangeProcessingStage(rz::reception::TStageTransition::ToRegister);
    }
    // Still 3: had the refused question been ignored, the record would be back in the registered
    // stage.
    EXPECT_EQ(scalar(QStringLiteral("SELECT PRERECORD_STATE FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P"), {id}), 3);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// Several rows chosen enable the stage commands whatever the current row's stage, and at once:
// the whole list by Ctrl+A, or a Ctrl+click onto a row whose stage alone refuses the command
// (the click moves the current row before it marks the row). F7 then asks about several records.
TEST_F(PrerecordsRegister, SeveralRowsChosenEnableTheStageCommandsAtOnce)
{
    const int registered = prerecord(1);
    const int prepared = prerecord(2, QStringLiteral("Іваненко"));
    write([&](TIBTransaction& tr) {
        // The state is set directly, without the window's stage command, which would ask its
        // question. RETURNING makes the UPDATE yield a value for Scalar to read.
        dbtest::Scalar(tr, QStringLiteral("UPDATE PRERECORDED_RORADOZURO SET PRERECORD_STATE=1 WHERE PRERECORD_ID=:P "
                                          "RETURNING PRERECORD_ID"), {prepared});
    });
    rememberDepartment(data_.Department);
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    TDBExtGrid* grid = form_->RoradozuroGrid;
    grid->setFocus();
    // Clicks aim at the middle of a cell, and a hidden column has no area to hit, so the first
    // visible column is looked up.
    int column = 0;
    while (grid->isColumnHidden(column))
        ++column;
    // Item views take mouse events on their viewport, hence the target. The events are processed
    // right away, so that a check after the click sees its effect without an explicit update of
    // the actions: this test is about the commands being enabled at once.
    const auto click = [&](int row, Qt::KeyboardModifiers keys) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, keys, grid->visualRect(grid->model()->index(row, column)).center());
        QApplication::processEvents();
    };
    // Presses F7 and answers "Ні", so the stages stay as they are and the lambda can be used again
    // on the same rows. Comparing the whole list of texts demands exactly one message, in the
    // plural wording; the singular question or a second box gives false.
    const auto pluralAskedByF7 = [&] {
        ModalAnswerer answerer(QStringLiteral("Ні"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
        QApplication::processEvents();
        return answerer.Texts() == QStringList{QStringLiteral("Ви дійсно бажаєте змінити етап обробки обраних попередніх записів?")};
    };
    // The row of each pre-record, as the clerk finds it by clicking.
    int registeredRow = -1, preparedRow = -1;
    // The order of the list is not assumed: each plain click makes its row current, and the id
    // found there decides which of the two variables receives the row number.
    for (int row : {0, 1}) {
        click(row, Qt::NoModifier);
        (list()->FieldByName(QStringLiteral("PRERECORD_ID")).AsInteger() == registered ? registeredRow : preparedRow) = row;
    }
    // The sum is 1 only if both rows were found, as 0 + 1. Had both clicks landed on the same
    // record, its variable would end at 1 and the other stay at -1, giving 0.
    ASSERT_EQ(registeredRow + preparedRow, 1);

    click(preparedRow, Qt::NoModifier);
    ASSERT_EQ(list()->FieldByName(QStringLiteral("PRERECORD_ID")).AsInteger(), prepared);
    // The starting point for the rest: alone, the prepared row refuses this command, so its
    // enabling further down can come only from several rows being chosen.
    EXPECT_FALSE(form_->acToReception->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), grid);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(grid->SelectionType(), gstAll);
    for (QAction* a : {form_->acToReception, form_->acToWork, form_->acToDiscard, form_->acToRegister})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(pluralAskedByF7());

    // A plain click puts the choice back to one row after Ctrl+A. The Ctrl+click then adds the
    // prepared row, which also becomes the current one, the case where the current row's stage
    // alone would refuse.
    click(registeredRow, Qt::NoModifier);
    click(preparedRow, Qt::ControlModifier);
    ASSERT_EQ(list()->FieldByName(QStringLiteral("PRERECORD_ID")).AsInteger(), prepared);
    ASSERT_EQ(grid->SelectedRows().size(), 2);
    EXPECT_TRUE(form_->acToReception->isEnabled());
    EXPECT_TRUE(pluralAskedByF7());
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// A pre-record turned into an appeal names the appeal made and offers its card: "Так" opens the
// appeal through the card launcher, "Ні" leaves it at the message.
TEST_F(PrerecordsRegister, TheAppealMadeIsNamedAndItsCardOffered)
{
    const int first = prerecord(1);
    const int second = prerecord(2);
    rememberDepartment(data_.Department);
    open();
    // Prepared, with numbers reserved in the journal, so that handing over asks for none.
    rz::reception::TStageChangeRequest request;
    request.Owner = form_;
    request.DataModule = form_->LocalDataModule;
    request.Work = form_->WorkQuery->Query();
    // The ids go as one comma-separated text, such as "5,6", and so the request is marked as being
    // for several.
    request.Ids = QStringLiteral("%1,%2").arg(first).arg(second);
    request.Several = true;
    // Answers in place of the journal dialog: it fills in the journal, and true means that one was
    // chosen.
    request.ChooseJournal = [this](Variant& journal) {
        journal = Variant(data_.Journal);
        return true;
    };
    // Called directly, past the window and its question. The result has one entry per changed
    // pre-record, so 2 means that both were prepared.
    ASSERT_EQ(rz::reception::ChangeStage(rz::reception::TStageTransition::ToReception, request).size(), 2);
    // The change went past the window, whose list still shows the former stages; it must be read
    // again before the hand-over is tried.
    form_->RefreshRecords(Variant(), nullptr, true);

    QList<int> opened;
    // A double of the appeal card: it notes which appeal was asked for and checks that it is
    // opened for editing. It holds a reference to the local list, so the registration has to be
    // taken back before the test ends.
    ShowComplaintEditor.Register([&](TSimpleDocEditData& data, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        opened << data.Id.ToInt();
        EXPECT_TRUE(data.Action && *data.Action == TDBActionClass(typeid(TDBFEditRecord)));
        auto* card = new TDBExtForm(nullptr, false, nullptr, nullptr, -1, true, nullptr);
        // The zero timer fires once an event loop runs, so the card closes by itself after being
        // shown and the caller is not left waiting. With the card as its context, the call is
        // dropped if the card is deleted earlier.
        QTimer::singleShot(0, card, [card] { card->close(); });
        return card;
    });
    // Returns the id and the number of the appeal made from a pre-record. It reads in a new
    // transaction, started after the window has committed its own, so the fresh appeal is visible.
    const auto madeOf = [this](int prerecord) {
        auto tr = StartTransaction(*database_);
        const QVariantList made = {
            Scalar(*tr, QStringLiteral("SELECT COMPLAINT_ID FROM PRERECORDED_RORADOZURO WHERE PRERECORD_ID=:P"), {prerecord}),
            Scalar(*tr, QStringLiteral("SELECT A.COMPLAINT_INDEX FROM RORADOZURO_VIEW A JOIN PRERECORDED_RORADOZURO P ON "
                                       "P.COMPLAINT_ID=A.COMPLAINT_ID WHERE P.PRERECORD_ID=:P"),
                   {prerecord})};
        tr->Commit();
        return made;
    };
    // "Так" comes first on purpose: the check of the opened cards in the second pass relies on the
    // first pass having opened exactly one.
    for (const auto& [prerecordId, answer] : {std::pair{first, QStringLiteral("Так")}, std::pair{second, QStringLiteral("Ні")}}) {
        SCOPED_TRACE(answer.toStdString());
        stand(prerecordId);
        // "Так" to the hand-over's question, then the answer to the offer.
        QStringList texts;
        // ChangeProcessingStage does not return until its message boxes are closed, so they are
        // answered from a timer, which keeps firing inside their event loops.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text();
            // The count of texts tells the boxes apart: with one text noted this is the question
            // of the hand-over, always answered "Так"; with two it is the offer of the card, which
            // gets the answer under test.
            const QString button = texts.size() == 1 ? QStringLiteral("Так") : answer;
            for (QAbstractButton* b : box->buttons())
                if (b->text() == button)
                    return b->click();
            // Reached when no button carries the wanted text. Rejecting the box lets the blocked
            // call go on, so the test fails on its checks instead of hanging.
            box->reject();
        });
        poll.start(5);
        form_->ChangeProcessingStage(rz::reception::TStageTransition::ToWork);
        ASSERT_EQ(texts.size(), 2);
        const QVariantList made = madeOf(prerecordId);
        EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Зареєстровано звернення № %1 від ").arg(made[1].toString())))
            << texts[1].toStdString();
        EXPECT_TRUE(texts[1].endsWith(QStringLiteral(".\nВідкрити картку звернення?")));
        // The list keeps growing over both passes. After "Так" it holds the first appeal; after
        // "Ні" it must still hold that one alone, which shows that the second card was not opened.
        EXPECT_EQ(opened, answer == QStringLiteral("Так") ? QList<int>{made[0].toInt()} : QList<int>{madeOf(first)[0].toInt()});
    }
    ShowComplaintEditor.Register({});
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(PrerecordsRegister, APreparedPrerecordIsNotDeletedARegisteredOneIs)
{
    const int prepared = prerecord(1);
    const int registered = prerecord(2);
    // Reserving a number takes the first pre-record out of the registered stage. It is done before
    // open(), so the list already shows the new stage when the deletion is tried.
    scalar(QStringLiteral("SELECT ISCHANGED FROM COMPL$RESERVECOMPLAINTNUMBER(:P,:J,2027)"),
           {prepared, data_.Journal});
    rememberDepartment(data_.Department);
    open();
    stand(prepared);
    {
        ModalAnswerer answerer;
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(answerer.Texts()[0],
                  QStringLiteral("Дані про обраний попередній запис не можуть бути видалені на поточному етапі обробки."));
    }
    stand(registered);
    act(TDBActionClass(typeid(TDBFDeleteRecord)));
    // One of the two rows is left, in the table and in the list alike: the prepared one, whose
    // deletion was refused.
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_RORADOZURO")), 1);
    EXPECT_EQ(list()->RecordCount(), 1);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// A card double that stores a new pre-record (or renames an edited one) in the register's
// transaction and accepts, or cancels.
TEST_F(PrerecordsRegister, AddAndEditGoThroughTheCardInTheRegistersTransaction)
{
    rememberDepartment(data_.Department);
    // Without a card there is nothing to add or edit with.
    open();
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFAddRecord>());
    form_->close();
    formtest::ProcessReleases();
    // How the card is closed, read at each call because the lambda holds it by reference: 1
    // accepts, 2 cancels. The test switches it between commands without registering the card
    // again.
    int accept = 1;
    ShowPrerecordComplaintEditor.Register(
        [&](TPrerecordComplaintData& data, QWidget*, TIBDatabase*, TIBTransaction* tr) -> TDBExtForm* {
            EXPECT_EQ(data.DEPARTMENT_INFO_ID.Key.ToInt(), data_.Department);
            // No id means adding. The insert runs in the transaction handed over by the register,
            // not in one of its own, so cancelling can undo it.
            if (!data.HasId())
                data.Id = Variant(Scalar(*tr, QStringLiteral("SELECT PRERECORD_ID FROM COMPL$INSPRERECORDERCOMPLAINT(:D,"
                                                             "NULL,:S,'2027-03-01',9,'Новий',2,0,1,NULL,NULL,NULL,NULL,"
                                                             "NULL,NULL,0,NULL,NULL,NULL,NULL,NULL)"),
                                         {data_.Department, data_.Reception})
                                      .toInt());
            data.RECEPTION_SCHEDULE_ID.Key = Variant(data_.Reception);
            data.REGISTER_NUMBER = 9;
            // Tells adding from editing by the name: it is empty for a new pre-record, which
            // becomes "Новий", and filled in for an existing one, which becomes "Змінений".
            data.DECLARANT_NAME = data.DECLARANT_NAME.isEmpty() ? QStringLiteral("Новий") : QStringLiteral("Змінений");
            return formtest::CardClosedWith(accept);
        });
    open();
    // Cancelling is tried first, on an empty table: although the card has already inserted its
    // row, the count must be 0 afterwards.
    accept = 2;
    act(TDBActionClass(typeid(TDBFAddRecord)));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM PRERECORDED_RORADOZURO")), 0); // cancelled: rolled back
    accept = 1;
    act(TDBActionClass(typeid(TDBFAddRecord)));
    ASSERT_EQ(list()->RecordCount(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT IS_COMPLITE_RECORD FROM PRERECORDED_RORADOZURO")), 1);
    act(TDBActionClass(typeid(TDBFEditRecord)));
    ShowPrerecordComplaintEditor.Register({});
    // The card runs no UPDATE when editing, so this name can have reached the list only through
    // the data the card gave back.
    EXPECT_EQ(list()->FieldByName(QStringLiteral("DECLARANT_NAME")).AsString(), QStringLiteral("Змінений"));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// The lists' analysis and export go to their windows only once those are there, for either list
// with the register's own statements; an invalid filter date stops them before any statement runs.
TEST_F(PrerecordsRegister, TheListsAnalyseAndExportOnceTheirWindowsAreThere)
{
    rememberDepartment(data_.Department);
    open();
    EXPECT_FALSE(bool(form_->RoradozuroGrid->OnDataAggregate) || bool(form_->RoradozuroGrid->OnDataExport));
    // The handlers were absent in this window because nothing was registered when it opened. It is
    // removed so that a new one opens after the registrations below.
    delete form_.data();

    std::vector<TDBExtGrid*> analysed, exported;
    QString statement;
    ShowAggregatePreview.Register([&](const TAggregatePreviewArgs& args) -> TDBExtForm* {
        analysed.push_back(args.Grid);
        // Overwritten at each call, so after the loop it holds the statement of the questions
        // list, the last one analysed.
        statement = args.BuildQueryText(QStringLiteral("COUNT(*)"), TOrderBy{}, args.QueryKind, TFilterConditions{},
                                        TJoins{}, QString());
        // No window is made: recording the arguments is enough, and nothing has to be closed.
        return nullptr;
    });
    RegisterDataExportSettingsDialog([&](const TDataExportSettingsArgs& args) -> TDBExtForm* {
        exported.push_back(args.Grid);
        return nullptr;
    });
    open();
    form_->show();
    for (TDBExtGrid* grid : {form_->RoradozuroGrid, form_->QuestionsGrid}) {
        ASSERT_TRUE(bool(grid->OnDataAggregate) && bool(grid->OnDataExport)) << grid->objectName().toStdString();
        grid->OnDataAggregate(grid);
        grid->OnDataExport(grid);
    }
    EXPECT_FALSE(bool(form_->ExecutivesGrid->OnDataAggregate) || bool(form_->ExecutivesGrid->OnDataExport));
    const std::vector<TDBExtGrid*> both{form_->RoradozuroGrid, form_->QuestionsGrid};
    EXPECT_EQ(analysed, both);
    EXPECT_EQ(exported, both);
    EXPECT_TRUE(statement.contains(QStringLiteral("PRERECORD"))) << statement.toStdString();

    // A complete date that does not exist, as February has no 31st day.
    form_->QuickFilter.TermStartEdit->setText(QStringLiteral("31.02.2026"));
    {
        ModalAnswerer answers;
        form_->RoradozuroGrid->OnDataAggregate(form_->RoradozuroGrid);
        form_->QuestionsGrid->OnDataExport(form_->QuestionsGrid);
        ASSERT_FALSE(answers.Texts().isEmpty());
        EXPECT_EQ(answers.Details().value(0), QStringLiteral("Поле «Дата з».")) << "named by its label, not its hint";
    }
    // Still the two calls from the loop: neither handler reached its launcher while the date was
    // invalid.
    EXPECT_EQ(analysed.size(), 2u);
    EXPECT_EQ(exported.size(), 2u);
    form_->QuickFilter.TermStartEdit->clear();
    // The registrations outlive the test while their lambdas refer to its local variables, so both
    // are cleared here.
    ShowAggregatePreview.Register({});
    RegisterDataExportSettingsDialog({});
}

// The questions list exports and analyses the questions of the pre-record the clerk stands on:
// the export dialog gets the questions' statement with that pre-record as its parameter, and the
// analysis groups those questions, shows and counts each group's rows.
TEST_F(PrerecordsRegister, TheQuestionsListExportsAndAnalysesTheQuestionsOfTheCurrentPrerecord)
{
    int first = 0;
    QList<int> questions;
    write([&](TIBTransaction& tr) {
        first = data_.Prerecord(tr, data_.Reception, 1, QStringLiteral("Петренко"));
        // The ids are kept in the order of insertion, and the comparison with the exported rows
        // further down depends on that order.
        questions << data_.Question(tr, first, QStringLiteral("Ремонт")) << data_.Question(tr, first, QStringLiteral("Опалення"));
        // A question of another pre-record, which must turn up neither in the export nor in the
        // analysis.
        data_.Question(tr, data_.Prerecord(tr, data_.Reception, 2, QStringLiteral("Іваненко")), QStringLiteral("Світло"));
    });
    rememberDepartment(data_.Department);
    // The arguments are kept as copies, because their statement builder and parameter setter are
    // called long after the launcher has returned.
    std::vector<TDataExportSettingsArgs> exported;
    RegisterDataExportSettingsDialog([&](const TDataExportSettingsArgs& args) -> TDBExtForm* {
        exported.push_back(args);
        return nullptr;
    });
    const AnalysisGroups analysis(QStringLiteral("COMPL_QUESTION_CONTENT"), "COMPL_QUESTION_CONTENT");
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    // Clicks down the list until the wanted pre-record is current, with no click at all if it
    // already is. If the rows run out, the ASSERT below reports it.
    for (int row = 0; row < form_->RoradozuroGrid->model()->rowCount() && IntOf(list(), "PRERECORD_ID") != first; ++row)
        cardtest::ClickGridRow(form_->RoradozuroGrid, row);
    ASSERT_EQ(IntOf(list(), "PRERECORD_ID"), first);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_TRUE(form_->QuestionsGrid->isVisible());
    ASSERT_EQ(form_->QuestionsQuery->Query()->RecordCount(), 2);
    // The commands act on the focused grid, so the questions list must have the focus before their
    // keys are pressed.
    cardtest::ClickGridRow(form_->QuestionsGrid, 0);
    ASSERT_EQ(QApplication::focusWidget(), form_->QuestionsGrid);
    offerGridCommands();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    RegisterDataExportSettingsDialog({});

    // What the export dialog runs when it writes: the grid's fields, its tag as the statement's
    // kind, the window's parameters, the master link of the grid's list.
    ASSERT_EQ(exported.size(), 1u);
    const TDataExportSettingsArgs& a = exported[0];
    EXPECT_EQ(a.Grid, form_->QuestionsGrid);
    const TQueryKind kind = TQueryKind::FromCode(a.ExportOptions);
    QList<int> written;
    write([&](TIBTransaction& tr) {
        TIBQuery q(database_.get(), &tr);
        // The statement covers the questions of one pre-record, and its id comes from the master's
        // current row. Without the link the query would not know whose questions to read.
        q.SetMasterSource(a.Grid->DataSet()->MasterSource());
        q.SetSQLText(a.BuildQueryText(a.Grid->GetQueryFields(), TOrderBy::With, kind, TFilterConditions::With,
                                      TJoins::OfVisibleColumns, QString()));
        // The parameters belong to the statement, so they are set after its text and before
        // Open().
        a.SetQueryParams(&q, kind, Variant(true), Variant());
        for (q.Open(); !q.Eof(); q.Next())
            written << q.FieldByName(QStringLiteral("PRERECORDED_QUESTION_ID")).AsInteger();
    });
    EXPECT_EQ(written, questions);
    // Each group is written as its value with the number of its rows. "Світло" is missing, as it
    // belongs to the other pre-record.
    EXPECT_EQ(analysis.Groups(), (std::vector<std::string>{"Опалення (1)", "Ремонт (1)"}));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

// Two officials of one name, a pre-record before each: the analysis grouped by "Розглянуто"
// keeps them apart, and each group's rows are that official's pre-record alone.
TEST_F(PrerecordsRegister, TheAnalysisByTheOfficialKeepsOfficialsOfOneNameApart)
{
    write([&](TIBTransaction& tr) {
        data_.Prerecord(tr, data_.Reception, 1, QStringLiteral("Петренко"));
        // A second official with the surname of the common one but a code and an id of his own, so
        // that grouping by the name alone would merge the two.
        const int namesake = Scalar(tr, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_CODE, LASTNAME, "
                                                       "USE_PRERECORD) VALUES ('02', 'Коваль', 1) RETURNING CITIZEN_PICKUP_ID"))
                                 .toInt();
        const int reception = Scalar(tr, QStringLiteral("INSERT INTO PERSONAL_RECEPTION_SCHEDULES (CITIZEN_PICKUP_ID, "
                                                        "RECEPTION_DATE) VALUES (:O, '2027-03-06') RETURNING RECEPTION_SCHEDULE_ID"),
                                     {namesake})
                                  .toInt();
        // Inserted by the procedure itself because the helper takes no official, and this
        // pre-record has to go to the namesake and his reception.
        Scalar(tr, QStringLiteral("SELECT PRERECORD_ID FROM COMPL$INSPRERECORDERCOMPLAINT(:D,:O,:S,'2027-03-01 10:00',2,"
                                  "'Іваненко',2,0,1,NULL,NULL,NULL,'вул. Садова, 3',NULL,NULL,1,NULL,NULL,NULL,NULL,NULL)"),
               {data_.Department, namesake, reception});
    });
    rememberDepartment(data_.Department);
    // Groups by the official but labels each group by its rows' declarant, since the officials'
    // equal names could not tell the groups apart.
    const AnalysisGroups analysis(QStringLiteral("DIRECT_TO"), "DECLARANT_NAME");
    open();
    form_->show();
    form_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    ASSERT_EQ(list()->RecordCount(), 2);
    cardtest::ClickGridRow(form_->RoradozuroGrid, 0);
    offerGridCommands();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    // Two groups of one row each. Merged by name, the officials would give a single group with a
    // count of 2.
    EXPECT_EQ(analysis.Groups(), (std::vector<std::string>{"Іваненко (1)", "Петренко (1)"}));
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

TEST_F(PrerecordsRegister, RegisteredForTheMenuCommand)
{
    RegisterReceptionWindows();
    EXPECT_TRUE(IsWindowRegistered(wcPrerecordComplaintAcc));
    windowtest::CheckOpenedByCode<TPrerecordComplaintAccForm>(wcPrerecordComplaintAcc, kTitle);
    // The opener registered by code is shared by the whole program, so it is removed again for the
    // tests that follow.
    RegisterWindow(wcPrerecordComplaintAcc, {});
}

// The official's directory button opens the officials of the handbook of data by categories.
TEST_F(PrerecordsRegister, TheOfficialsButtonOpensTheirHandbook)
{
    rememberDepartment(data_.Department);
    open();
    QList<std::pair<std::int32_t, int>> opened;
    RegisterWindow(wcCategoryItems, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        // The parameters arrive as a general pointer; the cast holds because the officials' button
        // passes this kind of filter for this window code.
        const auto* f = static_cast<TCategoryItemsSelectFilter*>(a.OpenParams);
        // The values are copied out during the call, so the filter need not live any longer than
        // that.
        opened.append({f->CategoryKind, f->Key.ToInt()});
        return nullptr;
    });
    form_->PrerecordsFilter->Official.Key = Variant(data_.Official);
    form_->QuickFilter.OfficialEdit->OnLookUpDirectory(&form_->PrerecordsFilter->Official);
    RegisterWindow(wcCategoryItems, {});
    // One opening, with category kind 1 and the key of the official already in the filter, so the
    // handbook can start from the current choice.
    EXPECT_EQ(opened, (QList<std::pair<std::int32_t, int>>{{1, data_.Official}}));
}

} // namespace
