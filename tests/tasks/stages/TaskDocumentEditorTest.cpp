// The task document editor over the caller's record: its checks in their order, what it takes
// over (trimmed, a draft without date or number, a typed signer), a read-only answer, and the
// question for a changed existing answer.
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "framework/pickers/LookUpEdit.h"
#include "shell/ApplicationSettings.h"
#include "support/DialogOutcome.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/TaskTestData.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "lookups/CategoryLookUps.h"
#include "tasks/stages/Cesr.h"
#include "tasks/stages/TaskDocumentEditorForm.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/TaskStagesWindows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

namespace {

// The settings changed here are process-wide, so the fixture saves them in SetUp and restores them
// in TearDown. Otherwise one test's choice would reach the tests that run after it.
class TaskDocumentEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Gives the launcher ShowTaskDocumentEditor the window it opens. It has to run before each
        // test because TearDown empties the launcher again.
        RegisterTaskStagesWindows();
        settings_ = GetApplicationSettings().DateMaskedEdit;
        confirm_ = GetApplicationSettings().Confirmations.DataChanging;
        // The tests write the date as plain text, and also leave it empty, so they run with the
        // masked date entry off.
        GetApplicationSettings().DateMaskedEdit = false;
    }
    void TearDown() override
    {
        GetApplicationSettings().DateMaskedEdit = settings_;
        GetApplicationSettings().Confirmations.DataChanging = confirm_;
        // The launchers are globals that outlive the fixture. Registering an empty function leaves
        // no window behind for later tests.
        ShowTaskDocumentEditor.Register({});
        ShowTaskStageEditor.Register({});
        formtest::ProcessReleases();
    }

    // What is left to judge once the dialog is gone. The result is 1 for an accepted record and 2
    // for a cancelled one, and messages holds the texts of the boxes answered on the way.
    struct TRun {
        int result = 0;
        QStringList messages;
        QString caption;
    };
    // Shows the editor for the record; the user does what `act` does, then accepts, and cancels
    // when the dialog is still open after that.
    TRun run(TTaskDocumentData& data, const std::function<void(TTaskDocumentEditorForm*)>& act,
             const QString& button = QStringLiteral("ОК"))
    {
        TRun r;
        // ShowTaskDocumentEditor returns only after the dialog has closed, so the answerer and the
        // script must both be in place before the call. The answerer presses the given button in
        // message boxes raised meanwhile.
        ModalAnswerer answers(button);
        DialogScript<TTaskDocumentEditorForm> script([&](TTaskDocumentEditorForm* form) {
            // Read before act touches anything, because the form may no longer exist when the
            // launcher returns.
            r.caption = form->windowTitle();
            act(form);
            form->acCommit->trigger();
            // A form still visible after the commit has refused the entries. Without the cancel
            // the modal call would never return and the test would hang.
            if (form->isVisible())
                form->acCancel->trigger();
        });
        // These tests need no database, so the database and the transaction are null here.
        // TaskDocumentSigner passes real ones.
        r.result = ShowTaskDocumentEditor(data, nullptr, nullptr, nullptr);
        r.messages = answers.Texts();
        return r;
    }

    // Fills the least a new record needs besides its entries: a creation time for the caption and
    // an author, so that the author check passes. Id stays unset, which makes the record a new one
    // until a test sets it.
    static void answer(TTaskDocumentData& data)
    {
        data.FCreationDate = EncodeDate(2027, 3, 10) + EncodeTime(9, 30, 0, 0);
        data.FExecutive.Key = Variant(15);
        data.FExecutive.SetValue(0, Variant(QStringLiteral("Відділ звернень")));
    }

    bool settings_ = true;
    bool confirm_ = true;
};

// Each refused case expects exactly one message. The second case lacks both date and number and
// expects the date's message, which shows that the date is checked first.
TEST_F(TaskDocumentEditor, ChecksInTheirOrder)
{
    struct Case {
        const char* name;
        // The document type constant serves directly as the index in DocTypeBox.
        int type;
        QString date, number, content;
        bool executive;
        QString message; // empty: accepted
    };
    // Text made by DateToStr follows the same date format that the editor reads back, so the case
    // does not depend on a fixed notation.
    const QString date = DateToStr(EncodeDate(2027, 3, 9));
    const Case cases[] = {
        {"draft without date and number", tdtDraftAnswer, {}, {}, QStringLiteral("Проект"), true, {}},
        {"document without date, before the number", tdtAnswer, {}, {}, QStringLiteral("Зміст"), true,
         Dbesr::_strDateFormatError},
        {"document, blank number", tdtAnswer, date, QStringLiteral("   "), QStringLiteral("Зміст"), true,
         Cesr::_strExecutiveAnswerEM1},
        {"no author", tdtAnswer, date, QStringLiteral("12"), QStringLiteral("Зміст"), false, Cesr::_strExecutiveAnswerEM2},
        {"blank content", tdtAnswer, date, QStringLiteral("12"), QStringLiteral(" \n "), true, Cesr::_strExecutiveAnswerEM5},
        {"document", tdtAnswer, date, QStringLiteral("12"), QStringLiteral("Зміст"), true, {}},
    };
    for (const Case& c : cases) {
        TTaskDocumentData data;
        // Each case starts from a new record, since an accepted run writes its entries into the
        // record and would feed the next case.
        answer(data);
        // Takes away the author that answer() has just set. Only the "no author" case needs this.
        if (!c.executive)
            data.FExecutive.Clear(true);
        const TRun r = run(data, [&](TTaskDocumentEditorForm* form) {
            form->DocTypeBox->setCurrentIndex(c.type);
            form->DocDateEdit->setText(c.date);
            form->DocNumberEdit->setText(c.number);
            form->ContentMemo->setPlainText(c.content);
        });
        // An empty expected message stands for acceptance. The case name tells which row failed.
        ExpectAcceptedOrRefused(r.result, r.messages, c.message, c.name);
    }
}

// The caption carries the creation date and its time of day, a creation at midnight included.
TEST_F(TaskDocumentEditor, CaptionCarriesTheCreationTime)
{
    // The hour has no leading zero, minutes and seconds have two digits: 9:30:05, and 0:00:00 for
    // a date without a time part. The latter guards against a format that drops the time at
    // midnight.
    const struct {
        bool existing;
        TDateTime created;
        QString caption;
    } cases[] = {
        {false, EncodeDate(2027, 3, 10) + EncodeTime(9, 30, 5, 0),
         Cesr::_strExecutiveAnswerAdd.toString() + QStringLiteral(" 10.03.2027 9:30:05")},
        {true, EncodeDate(2027, 3, 10), Cesr::_strExecutiveAnswerEdit.toString() + QStringLiteral(" 10.03.2027 0:00:00")},
    };
    for (const auto& c : cases) {
        TTaskDocumentData data;
        answer(data);
        data.FCreationDate = c.created;
        // A set Id makes the record an existing one, and the caption then begins with the edit
        // text in place of the add text.
        if (c.existing)
            data.Id = Variant(7);
        // Nothing is entered, so whether the commit succeeds does not matter. The caption was
        // taken before it.
        EXPECT_EQ(run(data, [](TTaskDocumentEditorForm*) {}).caption, c.caption);
    }
}

TEST_F(TaskDocumentEditor, TakesOverTrimmedEntries)
{
    TTaskDocumentData data;
    answer(data);
    const TRun r = run(data, [](TTaskDocumentEditorForm* form) {
        form->DocTypeBox->setCurrentIndex(tdtAnswer);
        form->DocDateEdit->setText(DateToStr(EncodeDate(2027, 3, 9)));
        // Blanks and control characters around an entry go, those inside it stay.
        form->DocNumberEdit->setText(QStringLiteral("  12/3 \x01"));
        // The start mark, the outer blanks, the escape character and the line break go, while the
        // tab between the two words stays because it lies inside the text.
        form->ContentMemo->setPlainText(QStringLiteral("\x02  Надано\tвідповідь \x1B\n"));
        form->OfficialEdit->setText(QStringLiteral("\x1F Петренко П.П. "));
        // The delete character has code 127, above the control characters below the blank, so it
        // stays. The blank before it then counts as inside the entry and stays too.
        form->CommentEdit->setText(QStringLiteral(" поштою \x7F"));
    });
    // The record takes over the entries on acceptance, so the comparisons below mean nothing after
    // a refusal and the test stops here.
    ASSERT_EQ(r.result, 1);
    EXPECT_EQ(r.caption, Cesr::_strExecutiveAnswerAdd.toString() + QStringLiteral(" 10.03.2027 9:30:00"));
    EXPECT_EQ(data.FDocDate, EncodeDate(2027, 3, 9));
    EXPECT_EQ(data.FDocNumber, QStringLiteral("12/3"));
    EXPECT_EQ(data.FContent, QStringLiteral("Надано\tвідповідь"));
    // A signer who was only typed has a name at index 0 but no key. HasValue() therefore stays
    // false although the name is there.
    EXPECT_FALSE(data.FSignOfficial.HasValue());
    EXPECT_EQ(data.FSignOfficial.GetValue(0).ToString(), QStringLiteral("Петренко П.П."));
    EXPECT_EQ(data.FComment, QStringLiteral("поштою \x7F")) << "the delete character is no control of the trim";

    // A draft keeps a date of 0 and an empty number; an empty signer is an empty name.
    TTaskDocumentData draft;
    answer(draft);
    // A date is set beforehand, so that the 0 expected below proves that the cleared field
    // overwrote it and was not merely left at a default.
    draft.FDocDate = EncodeDate(2027, 1, 1);
    ASSERT_EQ(run(draft, [](TTaskDocumentEditorForm* form) {
                  form->DocTypeBox->setCurrentIndex(tdtDraftAnswer);
                  form->DocDateEdit->clear();
                  form->ContentMemo->setPlainText(QStringLiteral("Проект відповіді"));
              }).result,
              1);
    EXPECT_EQ(draft.FDocDate, 0);
    EXPECT_TRUE(draft.FDocNumber.isEmpty());
    EXPECT_EQ(draft.FSignOfficial.GetValue(0).ToString(), QString());
}

TEST_F(TaskDocumentEditor, ReadOnlyAnswerIsOnlyViewed)
{
    TTaskDocumentData data;
    answer(data);
    data.Id = Variant(7);
    data.ReadOnly = true;
    data.FDocType = tdtDraftAnswer;
    data.FContent = QStringLiteral("Проект");
    // The expectations sit inside the script's callback. If the dialog never opened they would be
    // skipped silently, and this flag turns that into a failure.
    bool checked = false;
    const TRun r = run(data, [&](TTaskDocumentEditorForm* form) {
        checked = true;
        // run() still triggers this action, but a disabled QAction ignores the trigger. The form
        // stays visible, run() cancels it, and the result is 2.
        EXPECT_FALSE(form->acCommit->isVisible());
        EXPECT_FALSE(form->acCommit->isEnabled());
        EXPECT_TRUE(form->DocDateEdit->isReadOnly());
        EXPECT_TRUE(form->ContentMemo->isReadOnly());
        EXPECT_TRUE(form->CommentEdit->isReadOnly());
        EXPECT_TRUE(form->OfficialEdit->isReadOnly());
        // Setting the index from code stands for the user's choice in the box. The form has to put
        // the old type back itself.
        form->DocTypeBox->setCurrentIndex(tdtAnswer);
        EXPECT_EQ(form->DocTypeBox->currentIndex(), tdtDraftAnswer) << "the type snaps back";
    });
    EXPECT_TRUE(checked);
    EXPECT_EQ(r.result, 2);
    EXPECT_TRUE(r.caption.startsWith(Cesr::_strExecutiveAnswerEdit.toString()));
}

TEST_F(TaskDocumentEditor, ChangedExistingAnswerIsAskedFor)
{
    // TearDown restores this setting, so the question is switched on for this test alone.
    GetApplicationSettings().Confirmations.DataChanging = true;
    auto existing = [](TTaskDocumentData& data) {
        answer(data);
        data.Id = Variant(7);
        data.FDocType = tdtAnswer;
        data.FDocDate = EncodeDate(2027, 3, 1);
        data.FDocNumber = QStringLiteral("5");
        data.FContent = QStringLiteral("Відповідь");
        // Must come last: the values present at this call are what the editor later compares with.
        // Fields filled after it would count as changes.
        data.SaveOriginal();
    };
    TTaskDocumentData same;
    existing(same);
    TRun r = run(same, [](TTaskDocumentEditorForm*) {});
    EXPECT_EQ(r.result, 1);
    EXPECT_TRUE(r.messages.isEmpty()) << "nothing changed, nothing asked";

    // "Так" lets the accept through with 1, "Ні" ends in 2. Either way exactly one question is
    // recorded, so leaving the dialog after "Ні" asks nothing more.
    for (const auto& [button, result] : {std::pair{QStringLiteral("Так"), 1}, std::pair{QStringLiteral("Ні"), 2}}) {
        TTaskDocumentData changed;
        existing(changed);
        // The number going from 5 to 6 is the only difference, and one changed field is enough for
        // the question.
        r = run(changed, [](TTaskDocumentEditorForm* form) { form->DocNumberEdit->setText(QStringLiteral("6")); }, button);
        EXPECT_EQ(r.result, result) << button.toStdString();
        EXPECT_EQ(r.messages, QStringList{Dbesr::_strChangeDataConfirm.toString()});
    }
}


// The author is looked up in the handbook of the chosen class: the executives, the officials
// with their full names, or the correspondents.
TEST_F(TaskDocumentEditor, AuthorIsLookedUpByItsClass)
{
    TTaskDocumentData data;
    answer(data);
    // Both the author and its class are opened for editing, since the test switches the class in
    // the dialog.
    data.FExecutiveEditable = data.FExecutiveClassEditable = true;
    run(data, [](TTaskDocumentEditorForm* form) {
        // A failed ASSERT leaves only this lambda. run() then still commits or cancels, so the
        // dialog closes and the test ends.
        ASSERT_TRUE(static_cast<bool>(form->ExecutiveEdit->OnSelectData));
        EXPECT_TRUE(static_cast<bool>(form->ExecutiveEdit->OnLookUpDirectory));
        EXPECT_TRUE(static_cast<bool>(form->OfficialEdit->OnLookUpDirectory));
        for (int index = 0; index < 3; ++index) {
            SCOPED_TRACE(index);
            form->ExecutiveClassBox->setCurrentIndex(index);
            // The handler receives the pointer by reference and fills it. A new one for each class
            // keeps an earlier look-up from passing for the present one.
            std::unique_ptr<TDirectoryLookUp> lookUp;
            form->ExecutiveEdit->OnSelectData(form->ExecutiveEdit, lookUp);
            switch (index) {
            case 0: EXPECT_NE(dynamic_cast<TExecutivesLookUp*>(lookUp.get()), nullptr); break;
            case 1: {
                auto* officials = dynamic_cast<TOfficialsLookUp*>(lookUp.get());
                // Stops before the pointer is used below when the look-up is of another class.
                ASSERT_NE(officials, nullptr);
                EXPECT_FALSE(officials->UseShortName());
                break;
            }
            default: EXPECT_NE(dynamic_cast<TCorrespondentsLookUp*>(lookUp.get()), nullptr); break;
            }
        }
    });
}

// The signer is picked from the officials (Ctrl+Enter on the typed text); a read-only answer
// picks nobody.
class TaskDocumentSigner : public tasktest::TaskSchemaTest {
protected:
    void SetUp() override
    {
        // The base comes first, because it provides the database, the transaction and the
        // executive that the test uses.
        tasktest::TaskSchemaTest::SetUp();
        RegisterTaskStagesWindows();
    }
    void TearDown() override
    {
        // The dialogs worked on the base's database and transaction, so they are cleared away
        // before the base takes these down.
        ShowTaskDocumentEditor.Register({});
        formtest::ProcessReleases();
        tasktest::TaskSchemaTest::TearDown();
    }
};

TEST_F(TaskDocumentSigner, PickedFromTheOfficialsOrKeptAsTyped)
{
    // The handbook reads committed records.
    const int key = tasktest::NextKey();
    // The key in the name ties the text typed later to the official added here, whatever other
    // officials the table holds.
    const QString name = QStringLiteral("Підписант%1 Петро Петрович").arg(key);
    const int official = tasktest::AddOfficial(*tr_, name);
    tr_->Commit();
    // The commit ended the transaction, and the dialog needs a running one.
    tr_->StartTransaction();

    TTaskDocumentData data;
    data.FCreationDate = EncodeDate(2027, 3, 10);
    data.FExecutive.Key = Variant(executive_);
    data.FExecutive.SetValue(0, Variant(QStringLiteral("Відділ звернень")));
    // The signer starts as a bare name without a key, so a key found later can only come from the
    // pick.
    data.FSignOfficial.SetValue(0, Variant(QStringLiteral("Хтось")));
    // Three states: -1 when the script never ran, 0 when it ran without a pick, 1 when an official
    // was picked.
    int picked = -1;
    int result = 0;
    {
        // The block ends this answerer and script before another script for the same form class is
        // set up below.
        ModalAnswerer answers(QStringLiteral("ОК"));
        DialogScript<TTaskDocumentEditorForm> script([&](TTaskDocumentEditorForm* form) {
            EXPECT_EQ(form->OfficialEdit->text(), QStringLiteral("Хтось"));
            form->OfficialEdit->setText(QStringLiteral("Підписант%1").arg(key));
            form->OfficialEdit->setFocus();
            QTest::keyClick(form->OfficialEdit, Qt::Key_Return, Qt::ControlModifier);
            // Read straight after the key press and before the commit, which shows that the pick
            // reaches the caller's record at once.
            picked = data.FSignOfficial.HasValue() ? 1 : 0;
            form->ContentMemo->setPlainText(QStringLiteral("Відповідь"));
            // A draft is accepted without date and number, so content and author suffice here.
            form->DocTypeBox->setCurrentIndex(tdtDraftAnswer);
            form->acCommit->trigger();
            if (form->isVisible())
                form->acCancel->trigger();
        });
        result = ShowTaskDocumentEditor(data, nullptr, database_.get(), tr_.get());
    }
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(result, 1);
    // The key is that of the added official, and the full name has replaced the beginning that was
    // typed.
    EXPECT_EQ(data.FSignOfficial.Key, Variant(official));
    EXPECT_EQ(data.FSignOfficial.GetValue(0).ToString(), name);

    // The read-only answer picks nobody.
    TTaskDocumentData viewed;
    viewed.ReadOnly = true;
    DialogScript<TTaskDocumentEditorForm> view([&](TTaskDocumentEditorForm* form) {
        // Called directly with a text that found the official above, so the refusal comes from the
        // read-only record and not from a missing match.
        EXPECT_FALSE(form->PickSignOfficial(QStringLiteral("Підписант%1").arg(key)));
        form->acCancel->trigger();
    });
    ShowTaskDocumentEditor(viewed, nullptr, database_.get(), tr_.get());
    EXPECT_FALSE(viewed.FSignOfficial.HasValue());
    // The official was committed, so a rollback could not remove it. It is deleted explicitly, and
    // only after both dialogs are done with it.
    dbtest::Scalar(*tr_, QStringLiteral("DELETE FROM CITIZEN_PICKUPS WHERE ID=:P1"), {official});
    tr_->Commit();
}
}
