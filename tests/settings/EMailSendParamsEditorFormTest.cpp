// The e-mail send dialog over a database made from the schema scripts: the checks that keep it
// open, the addresses and names it hands on, and the receiver type that clears the receiver.
#include "settings/EMailSendParamsEditorForm.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBLazyEdit.h"
#include "shell/ApplicationSettings.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/DiscardCases.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>

#include <functional>

namespace {

// Works the e-mail send dialog through its own controls and actions, on a database where SetUp
// stores one sender and two possible receivers under the same key. A test opens the form, picks
// the receiver type, sets keys or text, then triggers acSend or acCancel and looks at the
// messages, the focus and the fields the form leaves behind. Message boxes are answered by a
// ModalAnswerer that must be alive during the trigger. A closed form stays readable until the
// deferred deletes are sent, so results are read before that step and destruction is checked after
// it.
class EMailSendParamsTest : public ::testing::Test {
protected:
    // The three tables share the key 990101, so one number serves as sender and as receiver of
    // different types. MATCHING on that key makes the statements repeatable: a row left by an
    // earlier run is updated instead of raising a duplicate key.
    void SetUp() override
    {
        database_ = dbtest::Connect(dbtest::SharedSchemaDatabase());
        // The departments take writes from a user with full rights only.
        dbtest::FullRights full(*database_);
        // The CITIZEN_PICKUPS row gets a name but no address, unlike the other two.
        for (const char* sql :
             {"UPDATE OR INSERT INTO DEPARTMENT_INFO (DEPARTMENT_INFO_ID, DEP_FULL_NAME, COMPL_EMAIL) "
              "VALUES (990101, 'Управління', 'office@example.org') MATCHING (DEPARTMENT_INFO_ID)",
              "UPDATE OR INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_FULL_NAME, EMAIL) VALUES (990101, 'Міністерство', 'min@example.org') "
              "MATCHING (HIGHER_ORGANIZATION_ID)",
              "UPDATE OR INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (990101, 'Петренко Іван') MATCHING (CITIZEN_PICKUP_ID)"}) {
            // Each statement is committed in its own transaction, so the dialog's transactions can
            // see the rows.
            auto t = dbtest::StartTransaction(*database_);
            dbtest::Scalar(*t, QString::fromUtf8(sql));
            t->Commit();
        }
    }
    // TearDown runs before the fixture's members are destroyed, so forms waiting for deletion go
    // while database_, whose raw pointer they were given, still exists.
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // The caller does not delete the form. Closing it schedules the deletion, which is why the
    // tests hold the result in a QPointer and watch it turn null.
    TEMailSendParamsEditorForm* open()
    {
        auto* form = CreateDBExtForm<TEMailSendParamsEditorForm>(nullptr, database_.get());
        form->show();
        return form;
    }

    // gtest builds a new fixture object for each test, so neither member is carried over to the
    // next one. Members are destroyed in reverse order: the connection goes before the registry.
    testsupport::TempRegistry registry_;
    std::unique_ptr<TIBDatabase> database_;
};

// Every case must bring exactly one message, leave the dialog open and put the focus on the edit
// to correct. A case fills in only as much as it takes to reach its own check; the receiver cases
// therefore start with a valid sender.
TEST_F(EMailSendParamsTest, RefusesWhatCannotBeSentAndNamesTheFocus)
{
    // The message is UTF-8 text and has to be decoded as such; focus is the object name of the
    // expected widget.
    struct Case {
        const char* name;
        std::function<void(TEMailSendParamsEditorForm*)> fill;
        const char* message;
        const char* focus;
    };
    const auto sender = [](TEMailSendParamsEditorForm* f, int id) { f->FSenderData->Key = Variant(id); };
    // The type is chosen before the text is entered, because a change of type clears the receiver.
    // The returned function keeps the bare pointer, which is fine for string literals as they live
    // as long as the program.
    const auto typed = [sender](const char* text) {
        return [sender, text](TEMailSendParamsEditorForm* f) {
            sender(f, 990101);
            f->ReceiverTypeBox->setCurrentIndex(TEMailSendParamsEditorForm::rtAnyAddress);
            f->ReceiverEdit->setText(QString::fromUtf8(text));
        };
    };
    // An id of 0 leaves the receiver's key untouched, which makes the "no receiver" case. As with
    // typed text, the type has to come before the key or the key would be wiped.
    const auto chosen = [sender](int type, int id) {
        return [sender, type, id](TEMailSendParamsEditorForm* f) {
            sender(f, 990101);
            f->ReceiverTypeBox->setCurrentIndex(type);
            if (id)
                f->FReceiverData->Key = Variant(id);
        };
    };
    const Case cases[] = {
        {"no sender", [](TEMailSendParamsEditorForm*) {}, "Не вказано відправника повідомлення.", "SenderEdit"},
        {"sender without an address", [sender](TEMailSendParamsEditorForm* f) { sender(f, 990102); },
         "Не визначена електронна адреса організації-відправника.", "SenderEdit"},
        {"empty typed address", typed("   "), "Не визначена електронна адреса одержувача.", "ReceiverEdit"},
        {"one bad member", typed("a@example.org,nobody"), "Електронна адреса одержувача некоректна.", "ReceiverEdit"},
        {"no receiver", chosen(TEMailSendParamsEditorForm::rtCorrespondent, 0), "Не вказано одержувача повідомлення.",
         "ReceiverEdit"},
        {"official without an address", chosen(TEMailSendParamsEditorForm::rtOfficial, 990101),
         "Не визначена електронна адреса одержувача.", "ReceiverEdit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<TEMailSendParamsEditorForm> form = open();
        // With a subject filled in, the question about a missing one cannot add a second message
        // to the count below.
        form->SubjectEdit->setText(QStringLiteral("Тема"));
        c.fill(form);
        {
            ModalAnswerer answerer;
            form->acSend->trigger();
            // This has to be an ASSERT, since first() must not be called on an empty list.
            ASSERT_EQ(answerer.Texts().size(), 1);
            EXPECT_EQ(answerer.Texts().first(), QString::fromUtf8(c.message));
        }
        EXPECT_TRUE(form->isVisible());
        // The form's own focusWidget() is asked, not the application's, so the check does not
        // depend on the window being active. Without a focus widget the name is empty and the
        // comparison fails instead of crashing.
        EXPECT_EQ(form->focusWidget() ? form->focusWidget()->objectName() : QString(), QString::fromLatin1(c.focus));
        form->acCancel->trigger();
        // Deferred deletes wait for an event loop, and none runs here; they are sent by hand so
        // that isNull() below can tell that the form is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(form.isNull()) << "cancel closes without a check";
    }
}

// Two sends are followed: one to a typed list with a subject, one to a stored correspondent
// without a subject, which must first get past a question.
TEST_F(EMailSendParamsTest, AcceptsAddressesFromTheDatabaseOrTyped)
{
    // A typed list goes on as typed, trimmed at both ends, with no name.
    QPointer<TEMailSendParamsEditorForm> form = open();
    // Only the key is given. The sender's address and name checked below are the ones SetUp stored
    // under it in DEPARTMENT_INFO.
    form->FSenderData->Key = Variant(990101);
    form->ReceiverTypeBox->setCurrentIndex(TEMailSendParamsEditorForm::rtAnyAddress);
    form->ReceiverEdit->setText(QStringLiteral("  a@example.org,b@example.org "));
    form->SubjectEdit->setText(QStringLiteral("Тема"));
    {
        ModalAnswerer answerer;
        form->acSend->trigger();
        EXPECT_TRUE(answerer.Texts().isEmpty());
    }
    // The form is hidden but not yet deleted, so its result fields can still be read. Once the
    // deferred deletes are sent, they are gone.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->FSenderEMail, QStringLiteral("office@example.org"));
    EXPECT_EQ(form->FSenderName, QStringLiteral("Управління"));
    EXPECT_EQ(form->FReceiverEMail, QStringLiteral("a@example.org,b@example.org"));
    EXPECT_EQ(form->FReceiverName, QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());

    // A correspondent without a subject: "Ні" keeps the dialog on the receiver, "Так" sends.
    form = open();
    form->FSenderData->Key = Variant(990101);
    form->ReceiverTypeBox->setCurrentIndex(TEMailSendParamsEditorForm::rtCorrespondent);
    form->FReceiverData->Key = Variant(990101);
    {
        // The answer applies to the one question about the subject; the form must stay open and
        // usable after it.
        ModalAnswerer answerer(QStringLiteral("Ні"));
        form->acSend->trigger();
        ASSERT_EQ(answerer.Texts().size(), 1);
        EXPECT_EQ(answerer.Texts().first(),
                  QStringLiteral("Не вказано тему повідомлення. Ви дійсно бажаєте відправити повідомлення без теми?"));
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->focusWidget(), form->ReceiverEdit);
    {
        // The same form is sent again with nothing re-entered, which shows that the refusal above
        // lost neither sender nor receiver.
        ModalAnswerer answerer(QStringLiteral("Так"));
        form->acSend->trigger();
    }
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->FReceiverEMail, QStringLiteral("min@example.org"));
    EXPECT_EQ(form->FReceiverName, QStringLiteral("Міністерство"));
}

// Goes from a type with a look-up to the typed address and on to another look-up type. The key,
// the shown text and the look-up callback must change together, or a receiver of one type could be
// sent as another.
TEST_F(EMailSendParamsTest, SwitchingTheReceiverTypeClearsTheReceiver)
{
    QPointer<TEMailSendParamsEditorForm> form = open();
    EXPECT_EQ(form->ReceiverEdit->text(), QStringLiteral("%"));
    EXPECT_TRUE(bool(form->ReceiverEdit->OnSelectData));
    // Key and shown name are both set, so the switch below has something to clear in each of them.
    form->FReceiverData->Key = Variant(990101);
    form->FReceiverData->SetValue(0, Variant(QStringLiteral("Міністерство")));
    form->ReceiverTypeBox->setCurrentIndex(TEMailSendParamsEditorForm::rtAnyAddress);
    EXPECT_FALSE(form->FReceiverData->HasValue());
    EXPECT_EQ(form->ReceiverEdit->text(), QString());
    EXPECT_FALSE(bool(form->ReceiverEdit->OnSelectData)) << "a typed address has no lookup";
    form->ReceiverTypeBox->setCurrentIndex(TEMailSendParamsEditorForm::rtExecutive);
    EXPECT_EQ(form->ReceiverEdit->text(), QStringLiteral("%"));
    EXPECT_TRUE(bool(form->ReceiverEdit->OnSelectData));
    form->acCancel->trigger();
}

// The directory request (Ctrl+Alt+H) of the receiver opens the handbook of data by categories
// on the receiver shown, of the receiver type's kind; a typed address has none.
TEST_F(EMailSendParamsTest, TheReceiverOpensTheHandbookOfItsTypeOnRequest)
{
    QPointer<TEMailSendParamsEditorForm> form = open();
    // The key press further down works only if the form carries an action with that shortcut.
    form->addAction(new TDBLRelDirectory(form.data()));
    // Each request is kept as kind and key, with 0 for an empty key, in the order the types are
    // tried.
    QList<std::pair<std::int32_t, int>> opened;
    // The handler stands in for the real handbook window and holds a reference to the local list,
    // so it must be withdrawn before the test ends.
    RegisterWindow(wcCategoryItems, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        const auto* f = static_cast<TCategoryItemsSelectFilter*>(a.OpenParams);
        opened.append({f->CategoryKind, f->Key.IsEmptyOrNull() ? 0 : f->Key.ToInt()});
        return formtest::ClosedWindow();
    });
    using F = TEMailSendParamsEditorForm;
    // The typed address comes last and gets a key too, yet must add no entry: four types are tried
    // and three pairs are expected.
    for (int type : {F::rtCorrespondent, F::rtExecutive, F::rtOfficial, F::rtAnyAddress}) {
        form->activateWindow();
        // Key shortcuts work only in the active window, so the test stops here if the form does
        // not become active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
        form->ReceiverTypeBox->setCurrentIndex(type);
        form->FReceiverData->Key = Variant(990101);
        form->ReceiverEdit->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), form->ReceiverEdit);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier | Qt::AltModifier);
    }
    RegisterWindow(wcCategoryItems, {});
    // The kinds follow the order of the loop: 6 for the correspondent, 2 for the executive, 1 for
    // the official.
    EXPECT_EQ(opened, (QList<std::pair<std::int32_t, int>>{{6, 990101}, {2, 990101}, {1, 990101}}));
    ModalAnswerer answerer(QStringLiteral("Так"));
    form->acCancel->trigger();
}

// The last receiver comes back from the window's settings without a database query.
TEST_F(EMailSendParamsTest, ReopeningRestoresTheLastReceiver)
{
    QPointer<TEMailSendParamsEditorForm> form = open();
    form->ReceiverTypeBox->setCurrentIndex(TEMailSendParamsEditorForm::rtExecutive);
    // SetUp stores nothing under 990777, so the name seen after reopening can only be the one set
    // here. The dialog is cancelled, not sent: closing alone is enough to keep the receiver.
    form->FReceiverData->Key = Variant(990777);
    form->FReceiverData->SetValue(0, Variant(QStringLiteral("Відділ, якого немає")));
    form->acCancel->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form.isNull());

    form = open();
    EXPECT_EQ(form->ReceiverTypeBox->currentIndex(), TEMailSendParamsEditorForm::rtExecutive);
    EXPECT_EQ(form->FReceiverData->Key.ToInt(), 990777);
    EXPECT_EQ(form->ReceiverEdit->text(), QStringLiteral("Відділ, якого немає"));
    // A typed address is kept as typed, trimmed.
    form->ReceiverTypeBox->setCurrentIndex(TEMailSendParamsEditorForm::rtAnyAddress);
    form->ReceiverEdit->setText(QStringLiteral(" x@example.org "));
    form->acCancel->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form.isNull());

    form = open();
    EXPECT_EQ(form->ReceiverTypeBox->currentIndex(), TEMailSendParamsEditorForm::rtAnyAddress);
    // The key 990777 from the earlier round must not come back with a typed address.
    EXPECT_FALSE(form->FReceiverData->HasValue());
    EXPECT_EQ(form->ReceiverEdit->text(), QStringLiteral("x@example.org"));
    form->acCancel->trigger();
}

// The size the clerk gave the dialog comes back whole, so sender, subject and text stay readable.
TEST_F(EMailSendParamsTest, ReopensAtTheSizeItWasClosedAt)
{
    QPointer<TEMailSendParamsEditorForm> form = open();
    // The size is moved away from the one the form opens with; otherwise a form that forgot its
    // size would pass as well.
    const QSize size = form->size() + QSize(180, 140);
    form->resize(size);
    form->acCancel->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(form.isNull());

    form = open();
    EXPECT_EQ(form->size(), size);
    form->acCancel->trigger();
}

// The provider the openers of the originals list hand it: the dialog asks, preset with the
// subject and text; the sending server is the application settings'; a cancel gives false.
TEST_F(EMailSendParamsTest, AsksForTheMailParametersOfTheOriginalsList)
{
    // The caller passes no server name. The value set here must turn up in the server parameter
    // after a successful send.
    GetApplicationSettings().SMTPParams.Server = QStringLiteral("mail.example.org");
    QString organization, sender, receiverName, receivers, text = QStringLiteral("Текст");
    QString subject = QStringLiteral("Оригінали");
    TMailServerParams server(1);
    QString shownSender;
    // The list window whose database the dialog works on.
    TDBExtForm list(nullptr, false, database_.get(), nullptr, -1, false, nullptr);
    {
        // The call below does not return until the dialog closes, so the script runs inside it and
        // must end with an action that closes the form. The results are compared after the call.
        DialogScript<TEMailSendParamsEditorForm> script([&](TEMailSendParamsEditorForm* f) {
            EXPECT_EQ(f->SubjectEdit->text(), QStringLiteral("Оригінали"));
            EXPECT_EQ(f->ContentMemo->toPlainText(), QStringLiteral("Текст"));
            EXPECT_EQ(f->FSenderData->Key.ToInt(), 1);
            // The dialog comes up with sender key 1. SetSender replaces it and must show the new
            // name as well, so the text is copied out while the form still exists.
            f->SetSender(Variant(990101));
            shownSender = f->SenderEdit->text();
            f->ReceiverTypeBox->setCurrentIndex(TEMailSendParamsEditorForm::rtAnyAddress);
            f->ReceiverEdit->setText(QStringLiteral("a@example.org"));
            f->acSend->trigger();
        });
        EXPECT_TRUE(AskEMailSendParams(&list, server, organization, sender, receiverName, receivers, subject, text));
        // Without this count, a dialog that never appeared would silently skip the expectations
        // inside the script.
        EXPECT_EQ(script.Count, 1);
    }
    EXPECT_EQ(shownSender, QStringLiteral("Управління"));
    EXPECT_EQ(server.Server, QStringLiteral("mail.example.org"));
    EXPECT_EQ(organization, QStringLiteral("Управління"));
    EXPECT_EQ(sender, QStringLiteral("office@example.org"));
    EXPECT_EQ(receivers, QStringLiteral("a@example.org"));
    EXPECT_EQ(subject, QStringLiteral("Оригінали"));
    {
        DialogScript<TEMailSendParamsEditorForm> script([](TEMailSendParamsEditorForm* f) { f->acCancel->trigger(); });
        EXPECT_FALSE(AskEMailSendParams(&list, server, organization, sender, receiverName, receivers, subject, text));
    }
}

// Cancel after the user typed his message asks before it is lost; "Ні" keeps the dialog with
// what he typed. Nothing is asked when the dialog was only filled by the program or his settings
// ask no confirmation of changes.
TEST_F(EMailSendParamsTest, CancelAfterTypingAsksBeforeTheTypingIsLost)
{
    // The application settings outlive this test, so the value is kept here and put back at the
    // end.
    const bool confirmations = GetApplicationSettings().Confirmations.DataChanging;
    const QString question = DiscardQuestion();
    for (const TDiscardCase& c : DiscardCases()) {
        GetApplicationSettings().Confirmations.DataChanging = c.confirm;
        QPointer<TEMailSendParamsEditorForm> form = open();
        form->SubjectEdit->clear();
        if (c.typed) {
            // Both branches leave "Draft" in the edit. Only the way it got there differs: key
            // events count as the user's typing, setText as filling by the program.
            form->SubjectEdit->setFocus();
            QTest::keyClicks(form->SubjectEdit, QStringLiteral("Draft"));
        } else
            form->SubjectEdit->setText(QStringLiteral("Draft"));
        QStringList shown;
        {
            ModalAnswerer answers(QString::fromUtf8(c.answer));
            form->acCancel->trigger();
            shown = answers.Texts();
        }
        // A closed form may be already deleted or merely hidden; the null check has to come first.
        const bool closed = form.isNull() || !form->isVisible();
        EXPECT_EQ(closed, c.closed) << c.name;
        EXPECT_EQ(shown.contains(question), c.asked) << c.name << ": " << shown.join('|').toStdString();
        if (!closed) {
            EXPECT_EQ(form->SubjectEdit->text(), QStringLiteral("Draft")) << c.name;
            // The form that stayed open must go before the next case. With confirmations off,
            // cancel asks nothing, which matters because no answerer is alive here.
            GetApplicationSettings().Confirmations.DataChanging = false;
            form->acCancel->trigger();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    GetApplicationSettings().Confirmations.DataChanging = confirmations;
}

} // namespace
