// The mailing-list item editor over a schema database, in the transaction its caller hands it,
// in the document's list and in a template's: the required addressee, the addressee the list
// already has (the item's own row not counted, executives and heads told apart), the copies,
// the entries as they are kept, a read-only item and a changed one confirmed.
#include "documents/dispositive/DispListservItemEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Documentrecords.h"
#include "support/CardAcceptance.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/Screenshots.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace dbtest;

namespace {

const QString kNoAddressee = QStringLiteral("Не визначено адресата.");
// The quoted name is the one SetUp gives the executive and fill() puts in as the shown text, so
// the three have to change together.
const QString kExists = QStringLiteral("Адресат «Відділ кадрів» вже існує в списку розсилання.");
const QString kTooFew = QStringLiteral("Кількість примірників не може бути менше 1.");

// A document sent to "Відділ кадрів" (one item), a template holding the same executive.
class DispListservItemEditor : public ::testing::Test {
protected:
    // Everything is inserted in one transaction that is never committed, and the editor is given
    // that same transaction, so it sees these rows while the shared database keeps none of them.
    // The document, the executive and the template come before the items, which need their ids.
    void SetUp() override
    {
        database_ = Connect(SharedSchemaDatabase());
        tr_ = StartTransaction(*database_);
        dbtest::SignInAs(*tr_, {}, true);
        const int journal = Scalar(*tr_, QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, "
                                                        "REG_JOURNAL_NAME, REG_JOURNAL_TYPE) VALUES ('НК', 'Накази', 3) "
                                                        "RETURNING REG_JOURNAL_ID"))
                                .toInt();
        doc_ = Scalar(*tr_, QStringLiteral("INSERT INTO DISPOSITIVE_DOCUMENTS (REG_JOURNAL_ID, DISPOSITIVE_DOC_DATE, "
                                           "DISPOSITIVE_DOC_NUM, DOC_CONTENT) VALUES (:J, TIMESTAMP '2026-04-01 10:00', 1, "
                                           "'Наказ') RETURNING DISPOSITIVE_DOC_ID"),
                      {journal})
                   .toInt();
        executive_ = Scalar(*tr_, QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_NAME) VALUES ('Відділ кадрів') "
                                                 "RETURNING EXECUTIVE_ID"))
                         .toInt();
        item_ = Scalar(*tr_, QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (DISPOSITIVE_DOC_ID, EXECUTIVE_ID) "
                                            "VALUES (:D, :E) RETURNING DISPOSITIVE_MAILING_LIST_ID"),
                       {doc_, executive_})
                    .toInt();
        template_ = Scalar(*tr_, QStringLiteral("INSERT INTO MAILING_LISTS_TEMPLATES (MAILING_LIST_TEMPLATE_NAME) VALUES "
                                                "('Усім') RETURNING MAILING_LIST_TEMPLATE_ID"))
                        .toInt();
        // Items of a template lie in the same table as those of a document and differ by the owner
        // column filled. The same executive stands in both lists, so a duplicate can be met in
        // either mode.
        templateItem_ = Scalar(*tr_, QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (MAILING_LIST_TEMPLATE_ID, "
                                                    "EXECUTIVE_ID) VALUES (:T, :E) RETURNING DISPOSITIVE_MAILING_LIST_ID"),
                               {template_, executive_})
                            .toInt();
        // The settings outlive the fixture, so the previous value is kept for TearDown to put
        // back. The question about changes is switched on here, and a test that needs it off sets
        // that itself.
        confirm_ = GetApplicationSettings().Confirmations.DataChanging;
        GetApplicationSettings().Confirmations.DataChanging = true;
    }
    void TearDown() override
    {
        GetApplicationSettings().Confirmations.DataChanging = confirm_;
        tr_->Rollback();
        formtest::ProcessReleases();
    }

    // An addressee of 0 leaves the key and the text unset, which is how a case without an
    // addressee is made. With kind 1 the executive's id is passed off as a head's; no such head is
    // inserted, only the kind differs.
    void fill(TDispDocSendItemData& data, bool templateMode, int addressee, int kind = 0)
    {
        // The owner's id means a template or a document depending on the mode, so the two fields
        // are always set as a pair.
        data.OwnerId = templateMode ? template_ : doc_;
        data.TemplateMode = templateMode;
        data.TargetKind = kind;
        if (addressee) {
            data.EXECUTIVE_ID.Key = Variant(addressee);
            data.EXECUTIVE_ID.SetValue(0, Variant(QStringLiteral("Відділ кадрів")));
        }
    }

    using TOutcome = cardtest::TAcceptance;
    // Shows the editor, lets `act` fill it, presses "Прийняти" answering with the button.
    TOutcome accept(TDispDocSendItemData& data, const std::function<void(TDispListservItemEditorForm*)>& act,
                    const QString& button = QStringLiteral("ОК"))
    {
        // The form writes the accepted entries back into the caller's data, which is why the tests
        // can read them from it afterwards.
        return cardtest::Accept(
            CreateDBExtForm<TDispListservItemEditorForm>(data, tr_.get(), database_.get(), nullptr), act, button);
    }

    // Members are destroyed in reverse order, so the transaction goes before the database it was
    // started on. Keep this order.
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
    int doc_ = 0, executive_ = 0, item_ = 0, template_ = 0, templateItem_ = 0;
    bool confirm_ = true;
};

// Each case gets fresh data and a form of its own. The confirmation is on throughout, so the
// accepted cases also show that neither a new item nor an unchanged one raises a question.
TEST_F(DispListservItemEditor, ChecksAtAcceptance)
{
    const auto copies = [](const char* text) {
        // Setting the text from code gets past the filter that typing meets, so a value such as
        // "2x" reaches the check made at acceptance.
        return [text](TDispListservItemEditorForm* f) { f->CopiesEdit->setText(QString::fromUtf8(text)); };
    };
    const auto none = [](TDispListservItemEditorForm*) {};
    // The clerk opens the type list and picks "Виконавець", the entry already shown.
    const auto pickShown = [](TDispListservItemEditorForm* f) {
        // Keys go to the widget in focus, and both activation and focus arrive asynchronously,
        // hence the waits. A failed ASSERT_TRUE leaves only this lambda, not the test.
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        f->CorrespondentTypeBox->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == f->CorrespondentTypeBox; }, 1000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return f->CorrespondentTypeBox->view()->isVisible(); }, 1000));
        // Return picks the entry that is already current: the index stays 0 and no index change is
        // signalled, yet the addressee is expected to be cleared. A handler of index changes alone
        // would miss this pick.
        QTest::keyClick(f->CorrespondentTypeBox->view(), Qt::Key_Return);
        formtest::ProcessReleases();
    };
    struct Case {
        const char* name;
        bool templateMode;
        bool withAddressee;
        int kind;           // 0 executive, 1 head
        int ownItem;        // the id of the edited item, 0: a new one
        std::function<void(TDispListservItemEditorForm*)> act;
        QString message;    // empty: accepted
    };
    // The copies cases use kind 1 because with kind 0 a new item would also repeat the addressee
    // already in the list, and that message could come instead of the expected one.
    const Case cases[] = {
        {"no addressee", false, false, 0, 0, none, kNoAddressee},
        {"a new item names an addressee the list has", false, true, 0, 0, none, kExists},
        {"a template has the same rule over its own list", true, true, 0, 0, none, kExists},
        {"the edited item's own row is not counted", false, true, 0, -1, none, {}},
        {"a head of the same id is another addressee", false, true, 1, 0, none, {}},
        {"the type changed in the box clears the addressee",
         false, true, 0, -1,
         [](TDispListservItemEditorForm* f) { f->CorrespondentTypeBox->setCurrentIndex(1); }, kNoAddressee},
        {"the type shown picked again through its list clears the addressee", false, true, 0, -1, pickShown,
         kNoAddressee},
        {"no copies", false, true, 1, 0, copies("0"), kTooFew},
        {"copies not a number", false, true, 1, 0, copies("2x"), QStringLiteral("Невірний формат числа")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDispDocSendItemData data;
        fill(data, c.templateMode, c.withAddressee ? executive_ : 0, c.kind);
        // Only zero or non-zero matters: the ids are not known when the table is written, so -1
        // stands for the list's existing row and the real id is taken from the fixture according
        // to the mode.
        if (c.ownItem) {
            data.Id = Variant(c.templateMode ? templateItem_ : item_);
            data.SaveOriginal();
        }
        const TOutcome outcome = accept(data, c.act);
        // The editor stays open exactly when a message is expected. For an accepted case the
        // message list is empty and value(0) yields an empty string, so one comparison serves both
        // outcomes.
        EXPECT_EQ(outcome.open, !c.message.isEmpty());
        EXPECT_EQ(outcome.messages.value(0), c.message) << outcome.messages.join(u'|').toStdString();
        if (c.message.isEmpty())
            EXPECT_EQ(outcome.result, 1);
    }
    // An empty copies field is not accepted either.
    TDispDocSendItemData data;
    // Kept out of the table because the wording is not pinned here, only that one message appears
    // and the editor stays open.
    fill(data, false, executive_, 1);
    const TOutcome outcome = accept(data, copies(""));
    EXPECT_TRUE(outcome.open);
    EXPECT_EQ(outcome.messages.size(), 1);
}

TEST_F(DispListservItemEditor, EntriesAreKeptAndAChangedItemIsConfirmed)
{
    {
        SCOPED_TRACE("a new item: the information trimmed, the copies read, letters never typed");
        TDispDocSendItemData data;
        fill(data, false, executive_, 1);
        const TOutcome outcome = accept(data, [](TDispListservItemEditorForm* f) {
            f->AddInfoEdit->setText(QStringLiteral("  особисто  "));
            // A new item starts with "1" in this field, so without clearing it the typed digit
            // would be added to that one.
            f->CopiesEdit->clear();
            // Real key presses pass through the field's input filter: "3" is taken, "a" is
            // dropped, and 3 is what the data receives.
            QTest::keyClicks(f->CopiesEdit, QStringLiteral("3a"));
            EXPECT_EQ(f->CopiesEdit->text(), QStringLiteral("3"));
        });
        EXPECT_FALSE(outcome.open);
        EXPECT_EQ(data.ADD_SEND_INFO, QStringLiteral("особисто"));
        EXPECT_EQ(data.DISPOSITIVE_DOC_COPIES, 3);
        EXPECT_EQ(data.TargetKind, 1);
    }
    {
        SCOPED_TRACE("template mode: no information row, none taken");
        TDispDocSendItemData data;
        fill(data, true, executive_, 1);
        data.ADD_SEND_INFO = QStringLiteral("було");
        const TOutcome outcome = accept(data, [](TDispListservItemEditorForm* f) {
            // isHidden() is true only for a widget hidden explicitly, so the check does not depend
            // on whether the form itself is on screen.
            EXPECT_TRUE(f->AddInfoEdit->isHidden());
            // Text forced into the hidden field must not reach the data: the value set before the
            // form was created has to survive acceptance.
            f->AddInfoEdit->setText(QStringLiteral("інше"));
        });
        EXPECT_FALSE(outcome.open);
        EXPECT_EQ(data.ADD_SEND_INFO, QStringLiteral("було"));
    }
    struct Case {
        const char* name;
        bool changed;
        bool confirm;
        const char* button;
        bool asked;
        bool open;
        int result;
    } cases[] = {
        {"unchanged: no question", false, true, "Так", false, false, 1},
        {"changed, kept", true, true, "Так", true, false, 1},
        {"changed, not kept", true, true, "Ні", true, false, 2},
        {"changed, back to the editor", true, true, "Скасувати", true, true, 0},
        {"changed without the confirmation", true, false, "Так", false, false, 1},
    };
    // Result 1 means the item is kept and 2 that the editor closed without keeping it. For
    // "Скасувати" the editor is still open, so the 0 in its row is not compared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetApplicationSettings().Confirmations.DataChanging = c.confirm;
        TDispDocSendItemData data;
        fill(data, false, executive_);
        data.Id = Variant(item_);
        // Taken after the filling, so that the filled values count as the original state. Calling
        // it earlier would make the addressee itself look like a change.
        data.SaveOriginal();
        // The copies start at 1, so writing "1" again is no change and raises no question, while
        // "4" is one.
        const TOutcome outcome = accept(
            data, [&c](TDispListservItemEditorForm* f) { f->CopiesEdit->setText(c.changed ? QStringLiteral("4") : QStringLiteral("1")); },
            QString::fromUtf8(c.button));
        EXPECT_EQ(outcome.messages.size(), c.asked ? 1 : 0) << outcome.messages.join(u'|').toStdString();
        if (c.asked)
            EXPECT_EQ(outcome.icons.value(0), QMessageBox::Question);
        EXPECT_EQ(outcome.open, c.open);
        if (!c.open)
            EXPECT_EQ(outcome.result, c.result);
    }
}

TEST_F(DispListservItemEditor, AReadOnlyItemIsOnlyShown)
{
    TDispDocSendItemData data;
    fill(data, false, executive_);
    data.Id = Variant(item_);
    data.ReadOnly = true;
    QPointer<TDispListservItemEditorForm> form =
        CreateDBExtForm<TDispListservItemEditorForm>(data, tr_.get(), database_.get(), nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Перегляд елемента списку розсилання"));
    EXPECT_FALSE(form->acCommit->isEnabled());
    EXPECT_FALSE(form->acCommit->isVisible());
    EXPECT_TRUE(form->CopiesEdit->isReadOnly());
    EXPECT_TRUE(form->CorrespondentEdit->isReadOnly());
    // In an editable item the same call clears the addressee, as the acceptance cases show. Here
    // the index must return to 0 and the addressee must stay.
    form->CorrespondentTypeBox->setCurrentIndex(1);
    EXPECT_EQ(form->CorrespondentTypeBox->currentIndex(), 0) << "the type snaps back";
    EXPECT_TRUE(data.EXECUTIVE_ID.HasValue());
    // The form has no parent to delete it, and the pointer is reused for the second form, so the
    // first is deleted here.
    delete form.data();
    TDispDocSendItemData fresh;
    // Without an id the item is a new one: the title speaks of adding, the copies start at 1 and
    // the empty addressee is shown as "%".
    fill(fresh, false, 0);
    form = CreateDBExtForm<TDispListservItemEditorForm>(fresh, tr_.get(), database_.get(), nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Додавання елемента списку розсилання"));
    EXPECT_EQ(form->CopiesEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(form->CorrespondentEdit->text(), QStringLiteral("%"));
    delete form.data();
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the editor of a document's
// item is saved as a picture.
TEST_F(DispListservItemEditor, Screenshot)
{
    // Ordinary runs skip this test, so they need neither a visible window nor a folder for the
    // picture.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the picture";
    TDispDocSendItemData data;
    fill(data, false, executive_);
    data.Id = Variant(item_);
    data.ADD_SEND_INFO = QStringLiteral("особисто");
    QPointer<TDispListservItemEditorForm> form =
        CreateDBExtForm<TDispListservItemEditorForm>(data, tr_.get(), database_.get(), nullptr);
    form->show();
    // Grabbing waits until the window is exposed, and then 200 ms more for pending painting to
    // finish.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    QTest::qWait(200);
    EXPECT_TRUE(form->grab().save(
        screenshot::Target(QStringLiteral("dispositive-mailing-item.png"))));
    delete form.data();
}

} // namespace
