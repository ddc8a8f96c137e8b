// The signature editor through its launcher: the closing checks in order with their message and
// focus, by signature type and by handbook or free-text official; the captions; view mode; and
// the official picked from the handbook bringing his post and telephone where none is given.
#include "documents/outgoing/card/OutgoingCardWindows.h"
#include "documents/outgoing/card/OutgoingDocSignEditorForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBTransaction.h"
#include "shell/Documentrecords.h"
#include "shell/Editorlaunchers.h"
#include "support/EditorRun.h"
#include "support/SchemaTestDatabase.h"
#include "support/TaskTestData.h"

#include <gtest/gtest.h>

#include <QTest>

using namespace dbtest;

namespace {

// Expected messages are compared whole, so any change of wording in the form must be repeated
// here. The first two are plain stops, while the telephone one is a question answered "Так" or
// "Ні".
const QString kNoName = QStringLiteral("Не визначено ПІБ посадової особи.");
const QString kNoPost = QStringLiteral("Не визначено посаду посадової особи.");
const QString kNoPhone = QStringLiteral("Не визначено телефон посадової особи. Ви дійсно бажаєте зберегти ці дані?");

// Gives each test its own connection and transaction on the shared schema database. Whatever goes
// through tr_ is rolled back, so only rows committed through another transaction need clearing by
// the test itself.
class SignEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before every test, so the registration is repeated within one process and has to
        // bear that.
        RegisterOutgoingCardWindows();
        database_ = Connect(SharedSchemaDatabase());
        tr_ = StartTransaction(*database_);
    }
    void TearDown() override
    {
        // Rolls back only if the transaction is still open, as a test or the editor may already
        // have ended it.
        if (tr_->InTransaction())
            tr_->Rollback();
        formtest::ProcessReleases();
    }
    // Opens the editor through its launcher on the caller's data and lets act work on it before it
    // closes. Accepted entries come back in data, so tests read it after this returns. In the
    // outcome, 1 means accepted and 2 given up; answer is the button chosen in message boxes.
    TEditorOutcome run(TDocSignItemData& data, const std::function<void(TOutgoingDocSignEditorForm*)>& act,
                       const QString& answer = QStringLiteral("ОК"))
    {
        return RunEditor<TOutgoingDocSignEditorForm>(ShowOutgoingDocSignEditor, data, database_.get(), tr_.get(), act,
                                                     answer);
    }

    // Declared ahead of tr_ because members are destroyed in reverse order: the transaction goes
    // first, then the connection it was started on.
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
};

TEST_F(SignEditor, ClosingChecksStopInOrderByTypeAndMode)
{
    struct TCase {
        const char* name;
        // As the rows and captions show, 0 is the certifier, 1 the preparer, 2 the agreeing person
        // and 3 the controller.
        int type;
        bool byHandbook;
        bool officialKey;   // the record comes with a handbook official
        QString typed;      // typed into the official's field (free text)
        bool postKey;
        QString answer;
        int result;
        QStringList messages;
        // Left empty where the editor closes, since focus is then not compared.
        QString focus;
    };
    // Rows differ in few points so that each check shows by itself. Only type 0 needs a post: the
    // preparer without one is asked just about the telephone. Only type 1 is asked for a
    // telephone: the certifier with a post passes silently without it. By handbook, a typed name
    // without a key counts as no official.
    const TCase cases[] = {
        {"handbook field left on its default", 0, true, false, {}, true, "ОК", 2, {kNoName}, "OfficialEdit"},
        {"handbook field with a typed name", 2, true, false, "Коваль", true, "ОК", 2, {kNoName}, "OfficialEdit"},
        {"free text left blank", 1, false, false, "   ", true, "ОК", 2, {kNoName}, "OfficialEdit"},
        {"certifier without a post", 0, false, false, "Коваль", false, "ОК", 2, {kNoPost}, "PostEdit"},
        {"certifier with a post", 0, false, false, "Коваль", true, "ОК", 1, {}, {}},
        {"preparer without telephone, No", 1, false, false, "Коваль", false, "Ні", 2, {kNoPhone}, "TelephoneEdit"},
        {"preparer without telephone, Yes", 1, false, false, "Коваль", false, "Так", 1, {kNoPhone}, {}},
        {"agreeing person without post or telephone", 2, false, false, "Коваль", false, "ОК", 1, {}, {}},
        {"controller without post or telephone", 3, false, false, "Коваль", false, "ОК", 1, {}, {}},
        {"unknown type passes like the agreeing", 7, false, false, "Коваль", false, "ОК", 1, {}, {}},
        {"handbook official", 0, true, true, {}, true, "ОК", 1, {}, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TDocSignItemData data;
        data.TYPE = c.type;
        data.ByHandbook = c.byHandbook;
        if (c.officialKey) {
            data.OFFICIAL_ID.Key = Variant(5);
            data.OFFICIAL_ID.Text = QStringLiteral("Петренко Петро");
        }
        if (c.postKey) {
            data.POST_ID.Key = Variant(3);
            data.POST_ID.SetValue(0, Variant(QStringLiteral("Начальник")));
        }
        const TEditorOutcome out = run(data, [&](TOutgoingDocSignEditorForm* editor) {
            // A record that brings its own official is left untouched, so the check meets the key
            // and name as loaded.
            if (!c.officialKey)
                editor->OfficialEdit->setText(c.typed);
        }, c.answer);
        EXPECT_EQ(out.result, c.result);
        // The whole list is compared, so a second message after the first stop fails the row as
        // surely as a missing one.
        EXPECT_EQ(out.messages, c.messages);
        if (!c.focus.isEmpty()) {
            EXPECT_EQ(out.focus, c.focus);
        }
        // Every accepted row without a handbook official typed "Коваль": the name must be stored
        // as text, with no key beside it.
        if (c.result == 1 && !c.officialKey) {
            EXPECT_EQ(data.OFFICIAL_ID.Text, QStringLiteral("Коваль"));
            EXPECT_FALSE(data.OFFICIAL_ID.HasValue());
        }
    }
}

// A stored signature whose entries changed is kept on Yes and given up on No, the change asked
// as a question.
TEST_F(SignEditor, AChangedStoredItemIsKeptOnlyWhenTheUserSaysSo)
{
    for (const auto& [answer, result] : {std::pair{QStringLiteral("Так"), 1}, std::pair{QStringLiteral("Ні"), 2}}) {
        SCOPED_TRACE(answer.toStdString());
        TDocSignItemData data;
        data.Id = Variant(11);
        // Type 2 passes without post or telephone, as the table above shows, so the question about
        // changes is the only one expected.
        data.TYPE = 2;
        data.OFFICIAL_ID.Text = QStringLiteral("Коваль");
        // Taken after the fields are filled, so the telephone typed below is the sole difference
        // from the stored state.
        data.SaveOriginal();
        const TEditorOutcome out = run(data, [](TOutgoingDocSignEditorForm* editor) {
            editor->TelephoneEdit->setText(QStringLiteral("123-45-67"));
        }, answer);
        ExpectChangesAskedAsAQuestion(out, result);
    }
}

TEST_F(SignEditor, CaptionsFollowTypeAndIdentifier)
{
    struct TCase {
        int type;
        bool stored;
        QString caption;
    };
    // An identifier turns "Додавання" into "Редагування", and the type picks the ending. Type 4 is
    // outside the known ones and gives an empty caption even for a stored record.
    const TCase cases[] = {
        {0, false, "Додавання даних про особу, що засвідчила документ"},
        {0, true, "Редагування даних про особу, що засвідчила документ"},
        {1, false, "Додавання даних про особу, що підготувала документ"},
        {2, true, "Редагування даних про особу, що погодила документ"},
        {3, false, "Додавання даних про особу, що контролює документ"},
        {4, true, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.type);
        TDocSignItemData data;
        data.TYPE = c.type;
        if (c.stored)
            data.Id = Variant(11);
        QString caption;
        // The title is copied while the editor is open. The outcome is dropped, because whether
        // the record may be saved has no bearing on the caption.
        run(data, [&](TOutgoingDocSignEditorForm* editor) { caption = editor->windowTitle(); }, QStringLiteral("ОК"));
        EXPECT_EQ(caption, c.caption);
    }
}

TEST_F(SignEditor, ViewModeHidesOkAndLooksNothingUp)
{
    TDocSignItemData data;
    data.Id = Variant(11);
    data.ReadOnly = true;
    data.OFFICIAL_ID.Text = QStringLiteral("Коваль");
    // Each flag starts at the opposite of what is expected, so the test also fails if the callback
    // never runs.
    bool okShown = true, okEnabled = true, readOnly = false;
    const TEditorOutcome out = run(data, [&](TOutgoingDocSignEditorForm* editor) {
        okShown = editor->OkButton->isVisible();
        okEnabled = editor->acCommit->isEnabled();
        readOnly = editor->OfficialEdit->isReadOnly() && editor->PostEdit->isReadOnly()
                   && editor->TelephoneEdit->isReadOnly() && !editor->OfficialEdit->ButtonEnabled();
        // In a LIKE match "%" fits any name, so an unchanged field here comes from view mode
        // refusing the look-up and not from a lack of matches.
        editor->RunOfficialLookUp(QStringLiteral("%"));
        EXPECT_FALSE(editor->LookUpDone);
        EXPECT_EQ(editor->OfficialEdit->text(), QStringLiteral("Коваль"));
    });
    EXPECT_FALSE(okShown);
    EXPECT_FALSE(okEnabled);
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(out.result, 2);
    EXPECT_TRUE(out.messages.isEmpty());
}

TEST_F(SignEditor, AFreeTextPickBringsPostAndTelephoneOnlyWhereNoneIsGiven)
{
    // The lookups read committed handbooks through their own transaction.
    auto handbook = StartTransaction(*database_);
    const int post = tasktest::NextKey();
    Scalar(*handbook, QStringLiteral("INSERT INTO POSTS (POST_ID, POST_NAME) VALUES (:P1, 'Секретар')"), {post});
    // The fresh key makes the name unique, so the look-up cannot settle on another official left
    // in the shared database.
    const QString name = QStringLiteral("Підписант%1").arg(post);
    const int official = tasktest::AddOfficial(*handbook, name);
    Scalar(*handbook,
           QStringLiteral("UPDATE CITIZEN_PICKUPS SET POST_ID=:P1, TELEPHONE='22-33' WHERE CITIZEN_PICKUP_ID=:P2"),
           {post, official});
    // Once committed, these rows outlive the fixture's rollback, hence the deletes at the end of
    // the test.
    handbook->Commit();
    struct TCase {
        const char* name;
        bool ownPost;
        QString ownPhone;
        int post;
        QString phone;
    };
    // With nothing given, the official's own post and "22-33" are taken over. With post 77 and
    // "11-11" given, both must survive the pick, though the official's key is still set.
    const TCase cases[] = {
        {"nothing given", false, {}, post, "22-33"},
        {"post and telephone given", true, "11-11", 77, "11-11"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TDocSignItemData data;
        data.TYPE = 2;
        if (c.ownPost) {
            data.POST_ID.Key = Variant(77);
            data.POST_ID.SetValue(0, Variant(QStringLiteral("Інша")));
        }
        const TEditorOutcome out = run(data, [&](TOutgoingDocSignEditorForm* editor) {
            // The telephone has to be in place before the look-up, which decides by what the
            // fields hold at that moment.
            editor->TelephoneEdit->setText(c.ownPhone);
            editor->OfficialEdit->setText(name);
            editor->RunOfficialLookUp(editor->OfficialEdit->text());
            EXPECT_TRUE(editor->LookUpDone);
        });
        EXPECT_EQ(out.result, 1);
        EXPECT_TRUE(out.messages.isEmpty()) << out.messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(data.OFFICIAL_ID.Key.ToInt(), official);
        EXPECT_EQ(data.POST_ID.Key.ToInt(), c.post);
        EXPECT_EQ(data.TELEPHONE, c.phone);
    }
    auto cleanup = StartTransaction(*database_);
    // The official's row refers to the post, so it is deleted first. Failed EXPECT checks above do
    // not end the test, so this clearing is still reached.
    Scalar(*cleanup, QStringLiteral("DELETE FROM CITIZEN_PICKUPS WHERE CITIZEN_PICKUP_ID=:P1"), {official});
    Scalar(*cleanup, QStringLiteral("DELETE FROM POSTS WHERE POST_ID=:P1"), {post});
    cleanup->Commit();
}

TEST_F(SignEditor, LeavingAnEmptyFieldIsSilentOnceAfterALookUp)
{
    TDocSignItemData data;
    ModalAnswerer answers;
    // Built directly, without the launcher, so that leaving the field can be called step by step
    // with no closing checks in between.
    auto* editor = new TOutgoingDocSignEditorForm(data, tr_.get(), database_.get(), nullptr);
    editor->OfficialEdit->setText(QStringLiteral("Нікого%1").arg(tasktest::NextKey()));
    editor->RunOfficialLookUp(editor->OfficialEdit->text());
    editor->OfficialEdit->clear();
    // The first leave after a look-up uses up LookUpDone. Both leaves return false, so focus may
    // not move on from an empty official either time.
    EXPECT_FALSE(editor->OfficialEditCanSetNextControl());
    EXPECT_FALSE(editor->LookUpDone);
    // Counted after the first leave, so messages shown up to here belong to the baseline and only
    // the second leave is measured.
    const int silent = answers.Texts().size();
    EXPECT_FALSE(editor->OfficialEditCanSetNextControl());
    // Lets the event loop run, so a message that is queued and not shown at once is still counted.
    QTest::qWait(50);
    EXPECT_EQ(answers.Texts().size(), silent + 1);
    EXPECT_EQ(answers.Texts().last(), kNoName);
    // Deleted by hand while the data, the answerer and the fixture's transaction it was built with
    // still exist.
    delete editor;
}

} // namespace
