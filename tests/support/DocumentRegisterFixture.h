#pragma once
// The registers of outgoing and of dispositive documents over a database of their own (the
// window commits in a transaction of its own): the rights of the user, the journals and bare
// documents of the register written as the server's users write them, the stored journals of the
// window, the locks of another connection, the window's record actions and a double of the card
// behind them. Each register's tests name its table, journal type and settings, and add the rows
// of their own.
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/IBDatabase.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "registers/DocumentRegisterForm.h"
#include "shell/Asr.h"
#include "shell/Editorlaunchers.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "support/FormTestSupport.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/DialogScript.h"
#include "support/ModalAnswerer.h"
#include "support/PdfText.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class TBaseRegistryController;

namespace registertest {

// What the tests write of a register: the window's settings key, the type of its journals, the
// prefix of its table and columns (<P>_DOCUMENTS with <P>_DOC_ID, <P>_DOC_DATE and <P>_DOC_NUM)
// and the content of the documents written without one.
struct TRegisterTables {
    QString SettingsName;
    int JournalType = 0;
    QString Prefix;
    QString Content;
};

// What the window's settings hold of the signature filter and the details (invalid: absent),
// and the filter and the visibility of the details the window shows from them.
struct TDetailsSettingsCase {
    const char* name;
    QVariant stored;  // SignatureFilter
    QVariant details; // ShowDetails
    int filter;
    bool shown;
};

// The printouts of a window written, instead of the printer, as the PDF files p1.pdf, p2.pdf …
// of a folder of their own: Count the printouts so far, LastText the text of the last one.
struct TPdfPrints {
    testsupport::TempFolder Folder;
    int Count = 0;
    QString LastText() const { return testsupport::PdfText(Folder.file(QStringLiteral("p%1.pdf").arg(Count))); }
};

// Another connection and its transaction, holding what it locked until it ends.
struct TOtherConnection {
    std::unique_ptr<TIBDatabase> Database;
    std::unique_ptr<TIBTransaction> Transaction;
};

class DocumentRegisterFixture : public ::testing::Test {
protected:
    explicit DocumentRegisterFixture(TRegisterTables tables);

    // Full rights, no delete confirmation, the database errors collected in errors_.
    void SetUp() override;
    // The window closed and freed, the error handling and the confirmation as they were.
    void TearDown() override;

    // Full rights lift every check; without them the user has the rights of USER_ACCESS_PARAMS.
    void rights(bool full);
    // The user's only rights: these in the journal.
    void grant(int journal, int rights);
    template <class Work> void write(Work&& work)
    {
        auto tr = dbtest::StartTransaction(*database_);
        work(*tr);
        tr->Commit();
    }
    int scalar(const QString& sql, const QVariantList& values = {});
    // A journal of the register's type, or of the type given, named "Журнал <code>".
    int journal(const QString& code);
    int journal(const QString& code, int type);
    // A document of 2026-04-01 10:00 in the journal, under the number, with the register's
    // content or the one given.
    int document(int journal, int number);
    int document(int journal, int number, const QString& content);
    // The window's stored current journal and journal list (an invalid or null one not stored).
    void storeJournals(const QVariant& current, const QString& list);
    // A signature of the type and the official's name under the document.
    void signature(int doc, int type, const QString& name);

    // Another connection locking the document (it throws when it cannot lock it at once).
    TOtherConnection lockElsewhere(int id);
    // Whether another connection can lock the document at once.
    bool lockableElsewhere(int id);
    // Another connection with full rights deletes the document.
    void deleteElsewhere(int id);

    // The register's window, as the tests made it (none before), and a new one made.
    virtual TDocumentRegisterForm* window() const = 0;
    virtual TDocumentRegisterForm* openWindow() = 0;
    TIBQuery* documents() const;
    bool locate(int doc) const;
    bool workTransactionOpen() const;
    void act(TDBActionClass actionClass);
    // Closes the window and lets it free itself.
    void closeForm();

    // The delete command over a document with a signature, by the rights of the user: refused
    // without the delete right, told when another user deleted it, deleted with its lists with
    // the right; either way the work transaction ends and a kept document is not left locked.
    void checkDeletionChecksTheServerAndEndsItsTransaction();
    // The signature filter and the visibility of the details read from the window's settings,
    // and saved again as they are then (the filter changed). ownStored writes the register's own
    // values before the window opens; ownSaved checks what the window saved of its own.
    void checkSettingsOfTheDetailsAndSignatureTypes(std::initializer_list<TDetailsSettingsCase> cases,
                                                    const std::function<void(TBaseRegistryController&)>& ownStored,
                                                    const std::function<void(TBaseRegistryController&)>& ownSaved);
    // The move of a document into another journal: under its number, under the next free one of
    // the target after a question and a message, refused without access to the target; the
    // document of the target keeps its number. When given, the message of the renumbered
    // document is that text with that icon.
    void checkTransferMovesRenumbersAndRefuses(const QString& renumbered = {},
                                               QMessageBox::Icon renumberedIcon = QMessageBox::Information);

    const TRegisterTables tables_;
    testsupport::TempRegistry registry_;
    testsupport::TempFolder folder_;
    QString path_;
    std::unique_ptr<TIBDatabase> database_;
    QStringList errors_;
    testsupport::TCollectedDatabaseErrors collected_;
    int cards_ = 0;
};

// The fixture of one register's window and card.
template <class Form, class Data> class DocumentRegisterTest : public DocumentRegisterFixture {
protected:
    DocumentRegisterTest(TRegisterTables tables, TRecordCardLauncher<Data>& card)
        : DocumentRegisterFixture(std::move(tables)), card_(card)
    {
    }
    void TearDown() override
    {
        card_.Register({});
        DocumentRegisterFixture::TearDown();
    }

    TDocumentRegisterForm* window() const override { return form_.data(); }
    TDocumentRegisterForm* openWindow() override { return open(); }
    Form* open()
    {
        form_ = CreateDBExtForm<Form>(nullptr, database_.get(), nullptr, false, nullptr);
        return form_;
    }
    // The window's printouts go to the PDF files of prints from now on.
    void printToPdf(TPdfPrints& prints)
    {
        form_->OnPrepareReportEngine = [&prints](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = prints.Folder.file(QStringLiteral("p%1.pdf").arg(++prints.Count));
        };
    }
    // A double of the register's card: it sees the record, may change it (and, for a new
    // document, creates the row in the register's transaction as the card does), and closes with
    // result.
    void registerCard(std::function<void(Data&, TIBTransaction*)> work, int result)
    {
        card_.Register([this, work, result](Data& data, QWidget*, TIBDatabase*, TIBTransaction* tr) -> TDBExtForm* {
            ++cards_;
            work(data, tr);
            return formtest::CardClosedWith(result);
        });
    }

    // The record commands over a journal with rows and one without, with the card registered or
    // not: delete needs rows only, add the card, edit both; duplicate is never given; the row
    // located stays current. ownChecks adds the register's own checks for each case, told
    // whether delete is given.
    void checkCommandsFollowTheListAndTheCard(const std::function<void(bool remove)>& ownChecks)
    {
        const int full = journal(QStringLiteral("П1"));
        const int empty = journal(QStringLiteral("П2"));
        document(full, 1);
        const int located = document(full, 2);
        storeJournals(full, QString::number(full));
        struct Case {
            const char* name;
            int journal;
            bool card;
            bool add, edit, remove;
        } cases[] = {
            {"rows without the card: delete only", full, false, false, false, true},
            {"rows with the card", full, true, true, true, true},
            {"no rows with the card: add only", empty, true, true, false, false},
        };
        open();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            if (c.card)
                registerCard([](Data&, TIBTransaction*) {}, 2);
            else
                card_.Register({});
            form_->SetCurrentJournal(Variant(c.journal), QString());
            form_->LastJournals = QString::number(c.journal);
            form_->RefreshRecords(Variant(located), nullptr, true);
            EXPECT_EQ(form_->SupportedActions.template Contains<TDBFAddRecord>(), c.add);
            EXPECT_EQ(form_->SupportedActions.template Contains<TDBFEditRecord>(), c.edit);
            EXPECT_EQ(form_->SupportedActions.template Contains<TDBFDeleteRecord>(), c.remove);
            EXPECT_FALSE(form_->SupportedActions.template Contains<TDBFDuplicateRecord>());
            ownChecks(c.remove);
            if (c.remove)
                EXPECT_EQ(documents()->FieldByName(tables_.Prefix + QStringLiteral("_DOC_ID")).AsInteger(), located);
        }
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    }

    // The details of the document located: its signatures of the types the signature filter shows
    // (each case a filter and the signatures it shows) and its mailing list, read while the details
    // are shown and closed once they are hidden. The document is signed once in each of the
    // register's signature types and sent as send makes it; ownChecks adds the register's own
    // checks of the mailing list.
    void checkDetailsFollowTheDocument(int signatureTypes, const std::function<void(int doc)>& send,
                                       std::initializer_list<std::pair<int, int>> cases,
                                       const std::function<void()>& ownChecks)
    {
        const int j = journal(QStringLiteral("Д1"));
        const int doc = document(j, 1);
        document(j, 2);
        for (int type = 0; type < signatureTypes; ++type)
            signature(doc, type, QStringLiteral("Петренко"));
        send(doc);
        storeJournals(j, QString::number(j));
        open();
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
        ASSERT_TRUE(locate(doc));
        form_->acDetailsView->setChecked(true);
        form_->SetDetailsVisible(true);
        ASSERT_TRUE(locate(doc));
        form_->RefreshDetails();
        for (const auto& [filter, signatures] : cases) {
            SCOPED_TRACE(filter);
            form_->SetSignatureFilter(filter);
            form_->RefreshRecords(Variant(doc), nullptr, true);
            EXPECT_EQ(form_->SignaturesQuery->Query()->RecordCount(), signatures);
            EXPECT_EQ(form_->MailingListQuery->Query()->RecordCount(), 1);
            ownChecks();
        }
        form_->SetDetailsVisible(false);
        EXPECT_FALSE(form_->SignaturesQuery->Query()->Active());
        EXPECT_FALSE(form_->MailingListQuery->Query()->Active());
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    }

    // The add command through a card that holds a free number of its own transaction and makes
    // the row of the content given in the register's: cancelled, the row goes; accepted, it is
    // completed and shown; either way the held number goes back. Without the right to register in
    // the journal the card never opens and the user is told.
    template <class Number> void checkAddingStoresWhatTheCardCreated(Number Data::*number, const QString& content)
    {
        const int j = journal(QStringLiteral("Р1"));
        storeJournals(j, QString::number(j));
        open();
        const QString p = tables_.Prefix;
        const auto creating = [this, j, number, p](const QString& content) {
            return [this, j, number, content, p](Data& data, TIBTransaction* tr) {
                data.HELD_NUMBER = scalar(QStringLiteral("SELECT FREENUMBER FROM WF$GETFREE%1NUMBER(:J, 2026)").arg(p), {j});
                data.HELD_YEAR = 2026;
                data.Id = Variant(dbtest::Scalar(*tr,
                                                 QStringLiteral("INSERT INTO %1_DOCUMENTS (REG_JOURNAL_ID, %1_DOC_DATE, "
                                                                "%1_DOC_NUM, DOC_CONTENT, IS_COMPLITE_RECORD) VALUES (:J, "
                                                                "CURRENT_TIMESTAMP, 7, '', 0) RETURNING %1_DOC_ID")
                                                     .arg(p),
                                                 {j})
                                      .toInt());
                data.*number = 7;
                data.DOC_CONTENT = content;
            };
        };
        struct Case {
            const char* name;
            int result;
            int stored;
        } cases[] = {{"cancelled: the row the card made goes", 2, 0}, {"accepted: completed and shown", 1, 1}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            registerCard(creating(content), c.result);
            form_->RefreshRecords(Variant(), nullptr, true);
            act(TDBActionClass(typeid(TDBFAddRecord)));
            EXPECT_FALSE(workTransactionOpen());
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1_DOCUMENTS WHERE DOC_CONTENT=:C AND IS_COMPLITE_RECORD=1")
                                 .arg(p),
                             {content}),
                      c.stored);
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_COMPL_NUMBER_RESERVING WHERE REG_JOURNAL_ID=:J"), {j}), 0)
                << "the register gives the card's number back once the document is settled";
        }
        EXPECT_EQ(documents()->FieldByName(p + QStringLiteral("_DOC_NUM")).AsInteger(), 7);

        grant(j, 1);
        rights(false);
        cards_ = 0;
        ModalAnswerer answerer;
        act(TDBActionClass(typeid(TDBFAddRecord)));
        EXPECT_EQ(cards_, 0);
        EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Ви не маєте прав на реєстрацію документів у поточному журналі.")});
        EXPECT_FALSE(workTransactionOpen());
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    }
    // The edit command over a document of the number field's 3: unchanged, nothing is stored and
    // the lock goes; changed, it is stored; locked by another user, the error of the register's
    // caller code is told once and a read-only card stores nothing; deleted by another user, no
    // card opens, the user is told and the list is read again.
    template <class Number> void checkEditingLocksTheDocumentAndStoresOnlyChanges(Number Data::*number,
                                                                                  const QString& lockedCode)
    {
        const int j = journal(QStringLiteral("Е1"));
        const int doc = document(j, 3, QStringLiteral("Було"));
        storeJournals(j, QString::number(j));
        open();
        bool readOnly = false;
        std::uint32_t rights = 0;
        const auto editing = [&](const QString& content) {
            return [&, content](Data& data, TIBTransaction*) {
                readOnly = data.ReadOnly;
                rights = data.RegJournalParams.FMainAccessRights;
                EXPECT_EQ(data.Id.ToInt(), doc);
                EXPECT_EQ(data.*number, 3);
                data.DOC_CONTENT = content;
            };
        };
        const QString contentCount = QStringLiteral("SELECT COUNT(*) FROM %1_DOCUMENTS WHERE DOC_CONTENT=:C").arg(tables_.Prefix);
        {
            SCOPED_TRACE("unchanged: nothing stored, the lock released");
            registerCard(editing(QStringLiteral("Було")), 1);
            act(TDBActionClass(typeid(TDBFEditRecord)));
            EXPECT_FALSE(readOnly);
            EXPECT_EQ(rights & 6u, 6u);
            EXPECT_FALSE(workTransactionOpen());
            EXPECT_TRUE(lockableElsewhere(doc));
        }
        {
            SCOPED_TRACE("changed: stored");
            registerCard(editing(QStringLiteral("Стало")), 1);
            act(TDBActionClass(typeid(TDBFEditRecord)));
            EXPECT_EQ(scalar(contentCount, {QStringLiteral("Стало")}), 1);
        }
        {
            SCOPED_TRACE("locked by another user: told once, a read-only card, nothing stored");
            TOtherConnection other = lockElsewhere(doc);
            registerCard(editing(QStringLiteral("Інше")), 1);
            act(TDBActionClass(typeid(TDBFEditRecord)));
            other.Transaction->Rollback();
            EXPECT_EQ(errors_.size(), 1);
            EXPECT_TRUE(errors_.value(0).startsWith(lockedCode)) << errors_.join(u'\n').toStdString();
            EXPECT_TRUE(readOnly);
            EXPECT_EQ(rights & 6u, 0u);
            EXPECT_EQ(scalar(contentCount, {QStringLiteral("Інше")}), 0);
            EXPECT_FALSE(workTransactionOpen());
            errors_.clear();
        }
        {
            SCOPED_TRACE("the view right of the journal taken away since the list was read: refused, no card");
            grant(j, 4);
            DocumentRegisterFixture::rights(false);
            cards_ = 0;
            ModalAnswerer answerer;
            act(TDBActionClass(typeid(TDBFEditRecord)));
            EXPECT_EQ(cards_, 0);
            EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Ви не маєте прав на перегляд даних про цей документ.")});
            EXPECT_FALSE(workTransactionOpen());
            DocumentRegisterFixture::rights(true);
            form_->RefreshRecords(Variant(), nullptr, true);
        }
        {
            SCOPED_TRACE("deleted by another user: told, the list read again, the lock gone with it");
            write([&](TIBTransaction& t) {
                dbtest::Scalar(t, QStringLiteral("DELETE FROM %1_DOCUMENTS WHERE %1_DOC_ID=:D").arg(tables_.Prefix), {doc});
            });
            cards_ = 0;
            ModalAnswerer answerer;
            act(TDBActionClass(typeid(TDBFEditRecord)));
            EXPECT_EQ(cards_, 0);
            EXPECT_EQ(answerer.Texts(), QStringList{QString(Asr::_msgRecordNotExists)});
            EXPECT_FALSE(workTransactionOpen());
            EXPECT_TRUE(documents()->IsEmpty());
        }
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    }

    // Names typed by hand into the quick filter's lookup edits, no handbook record chosen, stay
    // in their edits and in the search: when the filter is applied again, after the extended
    // selection is accepted and when a stored filter comes back. The window is open and shown.
    template <class ExtendedFilterForm, class Filter>
    void checkNamesTypedByHandStay(std::initializer_list<std::pair<TLookUpEdit*, TVariantLookUpData Filter::*>> edits)
    {
        int n = 0;
        for (const auto& [edit, data] : edits)
            edit->setText(QStringLiteral("Назва %1").arg(++n));
        const auto expectTyped = [&](const char* step) {
            SCOPED_TRACE(step);
            ASSERT_TRUE(form_->ValidateFilters(form_->Filters));
            int i = 0;
            for (const auto& [edit, data] : edits) {
                const QString typed = QStringLiteral("Назва %1").arg(++i);
                EXPECT_EQ(edit->text(), typed) << edit->objectName().toStdString();
                EXPECT_EQ((form_->Filter->*data).GetValue(0), Variant(typed)) << edit->objectName().toStdString();
            }
        };
        ASSERT_TRUE(form_->ValidateFilters(form_->Filters));
        form_->ApplyFilters(form_->Filters);
        expectTyped("applied again");

        DialogScript<ExtendedFilterForm> script([](ExtendedFilterForm* d) { d->acCommit->trigger(); });
        form_->activateWindow();
        form_->ShowExtendedFilter();
        EXPECT_EQ(script.Count, 1);
        expectTyped("extended selection accepted");

        Filter stored(nullptr, false);
        stored.Assign(*form_->Filter);
        form_->ClearFilters();
        for (const auto& [edit, data] : edits)
            EXPECT_EQ(edit->text(), QStringLiteral("%")) << "cleared";
        form_->SetOpenParams(&stored);
        expectTyped("stored filter restored");
        form_->SetOpenParams(nullptr);
        EXPECT_TRUE(errors_.isEmpty()) << errors_.join(u'\n').toStdString();
    }

    // Two officials, of whom "Петр" names Петренко alone.
    void twoOfficials()
    {
        write([](TIBTransaction& tr) {
            for (const char* values : {"'Петренко', 'Петро'", "'Іваненко', 'Іван'"})
                dbtest::Scalar(tr, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (LASTNAME, FIRSTNAME) VALUES (%1)")
                                       .arg(QString::fromUtf8(values)), {});
        });
    }

    // A quick filter's lookup edit as the clerk uses it, over a handbook where `typed` names one
    // record only (`found`): Ctrl+Enter takes it at once, with no list; a double click and a text
    // nothing matches open the whole list, and the list left without a choice gives the edit back
    // the text it held. The window is open and shown.
    void checkTypedTextLookUp(TLookUpEdit* edit, const QString& typed, const QString& found)
    {
        SCOPED_TRACE(edit->objectName().toStdString());
        ModalAnswerer messages;
        QStringList lists;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || qobject_cast<QMessageBox*>(modal))
                return;
            lists << modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        closer.start(20);
        const auto type = [&](const QString& text) {
            lists.clear();
            edit->Data()->Clear(true);
            QTest::mouseClick(edit, Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), edit);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            for (const QChar ch : text)
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
            ASSERT_EQ(edit->text(), text);
        };
        const auto ctrlEnter = [&] {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
            QTest::qWait(100);
        };

        ASSERT_NO_FATAL_FAILURE(type(typed));
        ctrlEnter();
        EXPECT_TRUE(lists.isEmpty()) << "one record matches: taken with no list, " << lists.join(u'|').toStdString();
        EXPECT_TRUE(edit->text().startsWith(found)) << edit->text().toStdString();
        EXPECT_TRUE(edit->Data()->HasValue());

        ASSERT_NO_FATAL_FAILURE(type(typed));
        QTest::mouseDClick(edit, Qt::LeftButton);
        QTest::qWait(100);
        EXPECT_EQ(lists.size(), 1) << "the double click lists them all";
        EXPECT_EQ(edit->text(), typed) << "the list left without a choice";

        const QString unknown = QStringLiteral("Жодного");
        ASSERT_NO_FATAL_FAILURE(type(unknown));
        ctrlEnter();
        EXPECT_EQ(lists.size(), 1) << "nothing matches: the whole list";
        EXPECT_EQ(edit->text(), unknown) << "the list left without a choice";
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
        closer.stop();
    }

    TRecordCardLauncher<Data>& card_;
    QPointer<Form> form_;
};

} // namespace registertest
