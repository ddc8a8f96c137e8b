/*
 * Drives a document register window against a schema database of its own and checks deletion,
 * transfer and settings the same way for any register, whose table prefix, journal type and
 * settings key come from tables_. Test rows go in through write, which commits a transaction per
 * call, so the window's own transactions can see them. Other connections to the same path play the
 * other users who lock or delete a document. The checks follow one order: write rows, set the
 * rights, store the journals, open the window, act, then read the result back with full rights.
 * Database errors gather in errors_, which the deletion and transfer checks expect to be empty at
 * the end.
 */
#include "support/DocumentRegisterFixture.h"

#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtRegistry.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "registers/StoredJournals.h"
#include "shell/ApplicationSettings.h"
#include "shell/Clientactions.h"
#include "support/FormTestSupport.h"

#include <exception>

namespace registertest {

using namespace dbtest;

DocumentRegisterFixture::DocumentRegisterFixture(TRegisterTables tables) : tables_(std::move(tables)) {}

void DocumentRegisterFixture::SetUp()
{
    // The order counts: the connection needs the path, and rights writes through database_.
    path_ = OwnSchemaDatabase(folder_.path());
    database_ = Connect(path_);
    rights(true);
    collected_.Begin(errors_);
}

void DocumentRegisterFixture::TearDown()
{
    // Null when the test never opened a window or closeForm has already deleted it, so the window
    // is not freed twice.
    if (TDocumentRegisterForm* form = window()) {
        form->close();
        delete form;
    }
    // Runs before End, so errors raised by this clean-up still fall within the collecting.
    formtest::ProcessReleases();
    collected_.End();
}

void DocumentRegisterFixture::rights(bool full)
{
    write([full](TIBTransaction& tr) {
        dbtest::SignInAs(tr, {}, full ? QStringLiteral("1") : QStringLiteral("0"));
    });
}

void DocumentRegisterFixture::grant(int journal, int rights)
{
    write([&](TIBTransaction& tr) {
        // There is no WHERE: rights in every other journal go too, so after grant(source, 15) a
        // user without full rights has none in any other journal.
        dbtest::ScalarAsAdministrator(tr, QStringLiteral("DELETE FROM USER_ACCESS_PARAMS"));
        dbtest::ScalarAsAdministrator(tr, QStringLiteral("INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) VALUES "
                                  "(SYS$GETCURRENTUSERID(), :J, :R)"),
               {journal, rights});
    });
}

int DocumentRegisterFixture::scalar(const QString& sql, const QVariantList& values)
{
    // Stays 0 when the statement gives nothing that converts to an integer. The transaction is
    // committed even for a SELECT, so an INSERT with RETURNING hands back the id of a row other
    // transactions can already see.
    int n = 0;
    write([&](TIBTransaction& tr) { n = Scalar(tr, sql, values).toInt(); });
    return n;
}

int DocumentRegisterFixture::journal(const QString& code) { return journal(code, tables_.JournalType); }

int DocumentRegisterFixture::journal(const QString& code, int type)
{
    return scalar(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, REG_JOURNAL_TYPE) "
                                 "VALUES (:C, :N, :T) RETURNING REG_JOURNAL_ID"),
                  {code, QStringLiteral("Журнал ") + code, type});
}

int DocumentRegisterFixture::document(int journal, int number) { return document(journal, number, tables_.Content); }

int DocumentRegisterFixture::document(int journal, int number, const QString& content)
{
    // One arg call fills every %1, the table name and its columns alike: with the prefix X the row
    // goes into X_DOCUMENTS and X_DOC_ID comes back.
    return scalar(QStringLiteral("INSERT INTO %1_DOCUMENTS (REG_JOURNAL_ID, %1_DOC_DATE, %1_DOC_NUM, DOC_CONTENT) "
                                 "VALUES (:J, TIMESTAMP '2026-04-01 10:00', :N, :C) RETURNING %1_DOC_ID")
                      .arg(tables_.Prefix),
                  {journal, number, content});
}

void DocumentRegisterFixture::storeJournals(const QVariant& current, const QString& list)
{
    registertest::StoreJournals(tables_.SettingsName, current, list);
}

void DocumentRegisterFixture::signature(int doc, int type, const QString& name)
{
    write([&](TIBTransaction& tr) {
        Scalar(tr, QStringLiteral("INSERT INTO DOCUMENT_SIGNATURES_LIST (%1_DOC_ID, SIGNATURE_TYPE, OFFICIAL_NAME) "
                                  "VALUES (:D, :T, :N)")
                       .arg(tables_.Prefix),
               {doc, type, name});
    });
}

TOtherConnection DocumentRegisterFixture::lockElsewhere(int id)
{
    TOtherConnection other{Connect(path_), nullptr};
    // The row lock lives as long as this transaction, so the caller must keep the returned object
    // while the lock is needed. Its Transaction member is declared after Database and is therefore
    // destroyed first, while the connection still exists.
    other.Transaction = StartTransaction(*other.Database);
    Scalar(*other.Transaction, QStringLiteral("SELECT %1_DOC_ID FROM %1_DOCUMENTS WHERE %1_DOC_ID=:D WITH LOCK").arg(tables_.Prefix),
           {id});
    return other;
}

bool DocumentRegisterFixture::lockableElsewhere(int id)
{
    try {
        // The temporary connection lasts to the end of this statement, and the rollback drops the
        // lock just taken, so the probe leaves nothing locked. Any exception counts as not
        // lockable, a failed connection included. Ask about an existing document: a missing row
        // has nothing to lock.
        lockElsewhere(id).Transaction->Rollback();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void DocumentRegisterFixture::deleteElsewhere(int id)
{
    auto other = Connect(path_);
    auto tr = StartTransaction(*other);
    // The test's user may be without full rights at this moment, so this connection signs in with
    // its own before deleting.
    dbtest::SignInAs(*tr, {}, true);
    Scalar(*tr, QStringLiteral("DELETE FROM %1_DOCUMENTS WHERE %1_DOC_ID=:D").arg(tables_.Prefix), {id});
    tr->Commit();
}

// Needs an open window, as do the helpers below: window() is not checked for null.
TIBQuery* DocumentRegisterFixture::documents() const { return window()->DocumentsQuery->Query(); }

bool DocumentRegisterFixture::locate(int doc) const
{
    return documents()->Locate(tables_.Prefix + QStringLiteral("_DOC_ID"), Variant(doc));
}

bool DocumentRegisterFixture::workTransactionOpen() const { return window()->ServiceQuery->Transaction()->Active(); }

void DocumentRegisterFixture::act(TDBActionClass actionClass)
{
    TDocumentRegisterForm* form = window();
    RunBetweenActions(form, [&] { form->DoRecordAction(actionClass, nullptr); });
}

void DocumentRegisterFixture::closeForm()
{
    // The pointer is kept because the window is used again after close(). Unlike TearDown this
    // expects a window to be open.
    TDocumentRegisterForm* form = window();
    form->close();
    delete form;
    formtest::ProcessReleases();
}

void DocumentRegisterFixture::checkDeletionChecksTheServerAndEndsItsTransaction()
{
    const QString& p = tables_.Prefix;
    const int j = journal(QStringLiteral("Х1"));
    storeJournals(j, QString::number(j));
    struct Case {
        const char* name;
        // Bits for grant: the first case has 1 | 4 = 5, which lacks the 2 and 8 that 15 includes.
        int rights;
        bool vanished;
        QString message;
        QMessageBox::Icon icon;
        bool deleted;
    } cases[] = {
        {"without the delete right", 1 | 4, false, QStringLiteral("Ви не маєте прав на видалення обраного документа."),
         QMessageBox::Critical, false},
        {"deleted by another user", 15, true, QString(Asr::_msgRecordNotExists), QMessageBox::Warning, false},
        {"with the delete right: its lists go with it", 15, false, QString(), QMessageBox::NoIcon, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows and grants are written with full rights, which are dropped just before the window
        // opens; with them still on, the granted bits would not count.
        rights(true);
        // The index of the case, giving numbers 10, 11 and 12. It works because c is a reference
        // into the array; a copy would have an unrelated address.
        const int doc = document(j, 10 + int(&c - cases));
        signature(doc, 1, QStringLiteral("Коваль"));
        grant(j, c.rights);
        rights(false);
        TDocumentRegisterForm* form = openWindow();
        ASSERT_TRUE(locate(doc));
        // Deleted after the window has located the row, so its list still shows a document the
        // server no longer has.
        if (c.vanished)
            deleteElsewhere(doc);
        // Must exist before the command runs, since a modal message would otherwise wait for an
        // answer.
        ModalAnswerer answerer;
        act(TDBActionClass(typeid(TDBFDeleteRecord)));
        EXPECT_EQ(answerer.Texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(answerer.Icons(), c.message.isEmpty() ? QList<QMessageBox::Icon>() : QList<QMessageBox::Icon>{c.icon});
        rights(true);
        // One signature was written per document, so the same number fits both counts: 1 when the
        // deletion is refused, 0 when either user deleted the document.
        const int kept = c.deleted || c.vanished ? 0 : 1;
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1_DOCUMENTS WHERE %1_DOC_ID=:D").arg(p), {doc}), kept);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_SIGNATURES_LIST WHERE %1_DOC_ID=:D").arg(p), {doc}),
                  kept);
        EXPECT_FALSE(workTransactionOpen());
        if (kept) {
            EXPECT_TRUE(lockableElsewhere(doc));
        }
        EXPECT_FALSE(form->RecordActions().Delete(QStringLiteral("x,"), false)) << "an empty list runs nothing";
        closeForm();
    }
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

void DocumentRegisterFixture::checkTransferMovesRenumbersAndRefuses(const QString& renumbered,
                                                                    QMessageBox::Icon renumberedIcon)
{
    const QString& p = tables_.Prefix;
    const int source = journal(QStringLiteral("Т1"));
    const int target = journal(QStringLiteral("Т2"));
    // Occupies number 1 in the target, which forces the second case to renumber. The cases build
    // on each other: the first moves number 5 across, so the second, arriving with 1, gets 6,
    // after the highest, and not the free 2.
    const int taken = document(target, 1);
    storeJournals(source, QString::number(source));
    struct Case {
        const char* name;
        bool full;    // all rights; otherwise none in the target journal
        int number;
        QString told; // a part of the one message after the question
        bool moved;
    } cases[] = {
        {"moved under its number", true, 5, QString(), true},
        {"moved under the next number after those taken (1 and 5)", true, 1, QStringLiteral("змінено на 6"), true},
        {"refused: no access to the target", false, 6, QStringLiteral("ви не маєте права доступу до цільового"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rights(true);
        const int doc = document(source, c.number);
        // Leaves the target without any rights, which matters just in the third case, where full
        // rights are off.
        grant(source, 15);
        rights(c.full);
        TDocumentRegisterForm* form = openWindow();
        ASSERT_TRUE(locate(doc));
        EXPECT_TRUE(form->SupportedActions.Contains<TDBFChangeDocRegJournal>());
        // Stands in for the user's choice of a journal; returning true reports that one was
        // picked.
        form->OnPickTargetJournal = [&](TTextLUData& picked) {
            picked.Key = Variant(target);
            picked.Text = QStringLiteral("Журнал Т2");
            return true;
        };
        ModalAnswerer answerer(QStringLiteral("Так"));
        // Brings the enabled state up to date with the located row; triggering a disabled action
        // does nothing.
        TDBFCustomAction::UpdateAll();
        ASSERT_TRUE(form->acChangeDocRegJournal->isEnabled());
        form->acChangeDocRegJournal->trigger();
        ASSERT_GE(answerer.Texts().size(), 1);
        EXPECT_TRUE(answerer.Texts().first().contains(QStringLiteral("«Журнал Т2»")));
        if (c.told.isEmpty()) {
            EXPECT_EQ(answerer.Texts().size(), 1) << answerer.Texts().join(u'\n').toStdString();
        } else {
            // value(1) yields an empty string when no second message came, so the check fails
            // instead of reading past the list.
            EXPECT_TRUE(answerer.Texts().value(1).contains(c.told)) << answerer.Texts().join(u'\n').toStdString();
            // The refusal also has a second message, but the exact text and icon apply to the
            // renumbered document alone.
            if (c.moved && !renumbered.isEmpty()) {
                EXPECT_EQ(answerer.Texts().value(1), renumbered);
                EXPECT_EQ(answerer.Icons().value(1), renumberedIcon);
            }
        }
        rights(true);
        EXPECT_EQ(scalar(QStringLiteral("SELECT REG_JOURNAL_ID FROM %1_DOCUMENTS WHERE %1_DOC_ID=:D").arg(p), {doc}),
                  c.moved ? target : source);
        EXPECT_FALSE(workTransactionOpen());
        closeForm();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT %1_DOC_NUM FROM %1_DOCUMENTS WHERE %1_DOC_ID=:D").arg(p), {taken}), 1);
    EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
}

void DocumentRegisterFixture::checkSettingsOfTheDetailsAndSignatureTypes(
    std::initializer_list<TDetailsSettingsCase> cases, const std::function<void(TBaseRegistryController&)>& ownStored,
    const std::function<void(TBaseRegistryController&)>& ownSaved)
{
    const int j = journal(QStringLiteral("Н1"));
    const QString settings = tables_.SettingsName;
    for (const TDetailsSettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The block closes this controller before the window opens and reads the values.
            auto store = CreateRegistryController(nullptr, false);
            const QString path = GetApplicationSettings().GetWindowSettingsPath(settings, false);
            // Clears what the previous case's window saved; otherwise a value meant to be absent
            // would still be found.
            store->DeleteKey(path);
            ASSERT_TRUE(store->OpenKey(path, true));
            store->WriteInteger(QStringLiteral("LastJournalId"), j);
            store->WriteString(QStringLiteral("LastJournals"), QString::number(j));
            // Runs before the two values below, so a case's own filter and details win over the
            // same names written here.
            ownStored(*store);
            if (c.stored.isValid())
                store->WriteInteger(QStringLiteral("SignatureFilter"), c.stored.toInt());
            if (c.details.isValid())
                store->WriteBool(QStringLiteral("ShowDetails"), c.details.toBool());
        }
        TDocumentRegisterForm* form = openWindow();
        EXPECT_EQ(form->SignatureFilter(), c.filter);
        EXPECT_EQ(form->acDetailsView->isChecked(), c.shown);
        // Saved again as they are now.
        form->SetSignatureFilter(c.filter ^ 4);
        form->SaveSettings(sfElements | sfSize, nullptr);
        auto store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(settings, false), false));
        // Flipping bit 4 always gives a value other than the one read, for example 3 becomes 7 and
        // 7 becomes 3, so a save that wrote nothing cannot pass.
        EXPECT_EQ(store->ReadInteger(QStringLiteral("SignatureFilter")), c.filter ^ 4);
        EXPECT_EQ(store->ReadBool(QStringLiteral("ShowDetails")), c.shown);
        // The controller is handed over already opened at the window's key.
        ownSaved(*store);
        closeForm();
    }
}

} // namespace registertest
