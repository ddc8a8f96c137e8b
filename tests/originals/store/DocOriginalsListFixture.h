/*
 * Sets up a clerk, a journal and an appeal in a test database and drives the originals list window
 * over them as a user would. Each test first calls open(), which builds the window from the shared
 * filter; the helpers that add or export then work through that window and its current record.
 * Dialogs are modal, so their scripts and the message answerer are created before the action that
 * opens them. File pickers are replaced by hooks on the form, which last until the next open().
 * Results are read back from the database in separate transactions.
 */
#pragma once
// The list of one document's originals on a database of its own, as its tests open it: a clerk
// with the rights of his journal, an appeal whose originals the list shows, and the steps a clerk
// takes through the window (a file or pictures added through the editor, an export) with what
// the database then holds.
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/pickers/LookUpEdit.h"
#include "originals/store/DocOriginalEditForm.h"
#include "originals/store/DocOriginalsListForm.h"
#include "originals/images/DocImagesForm.h"
#include "originals/store/Originalfiles.h"
#include "originals/store/Originalimagepages.h"
#include "originals/store/Originalstreams.h"
#include "originals/store/OriginalsWindows.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Mailserverparams.h"
#include "shell/Maindatamodule.h"
#include "shell/Topmessages.h"
#include "support/GridDataDoubles.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/MailServersFixture.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"
#include "OriginalsTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>

namespace origtest {

// Shortens the conversion of an action type to the class value that act() takes.
template <class T> TDBActionClass cls() { return Action<T>(); }

class DocOriginalsList : public OriginalsDatabaseTest {
protected:
    // The base set-up comes first, because the statements after it need the database it provides.
    void SetUp() override
    {
        OriginalsDatabaseTest::SetUp();
        // These settings are shared by the whole process, so they are reset for every test; a test
        // may have switched the confirmations on.
        GetApplicationSettings().Confirmations.DataChanging = false;
        // The clerk is created without full rights. MATCHING on the login updates an existing row
        // instead of adding a second one.
        commitAsAdministrator(QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME, FULL_RIGHTS) VALUES "
                              "('tester', 'Тестер', 0) MATCHING (USER_LOGIN)"));
        auto tr = dbtest::StartTransaction(*database_);
        // The procedure runs when its row is fetched, and the commit makes what it wrote visible
        // to the transactions opened later.
        dbtest::FirstRow(*tr, QStringLiteral("SELECT * FROM SYS$INSERTCONNECTION('host', 1, 'tester', 'roradozuro')"));
        tr->Commit();
        me_ = commit(QStringLiteral("SELECT USER_ID FROM SYS_USERS WHERE USER_LOGIN = 'tester'")).toInt();
        // Counts the set-ups within the process, so each journal gets a code and name of its own,
        // such as О1 and then О2, and the appeal takes the same number.
        static int round = 0;
        ++round;
        {
            dbtest::FullRights full(*database_);
            journal_ = commit(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                             "VALUES (:C, :N) RETURNING REG_JOURNAL_ID"),
                              {QStringLiteral("О%1").arg(round), QStringLiteral("Журнал %1").arg(round)})
                           .toInt();
            // Without full rights the clerk depends on this row for his access to the journal. It
            // needs the ids of both, so it comes after they are read.
            commit(QStringLiteral("UPDATE OR INSERT INTO USER_ACCESS_PARAMS (USER_ID, REG_JOURNAL_ID, ACCESS_RIGHTS) "
                                  "VALUES (:U, :J, 2047) MATCHING (USER_ID, REG_JOURNAL_ID)"),
                   {me_, journal_});
            appeal_ = commit(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, "
                                            "DECLARANT_NAME) VALUES (:J, '2026-03-10 10:00', :N, 'Заявник') "
                                            "RETURNING COMPLAINT_ID"),
                             {journal_, round})
                          .toInt();
        }
        // Kind 0 together with the appeal's id selects the same rows that originals() counts and
        // othersOriginal() inserts.
        filter_.DocumentKind = 0;
        filter_.DocumentId = Variant(appeal_);
        filter_.Caption = QStringLiteral("Звернення - оригінали");
        filter_.DefaultName = QStringLiteral("Заява");
    }
    void TearDown() override
    {
        // The window was created on the test database, so it has to go before the base class tears
        // that down.
        delete form_;
        OriginalsDatabaseTest::TearDown();
    }
    int originals() { return count(QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINALS WHERE DATA_ID = :D AND DOC_KIND = 0"), {appeal_}); }

    // Replaces the window: pointers to the former form, and hooks set on it, are no longer valid
    // afterwards. The fixture keeps ownership of the returned form. Tests that change filter_ call
    // this again to apply the change.
    TDocOriginalsListForm* open(TIBTransaction* transaction = nullptr)
    {
        delete form_;
        form_ = CreateDBExtForm<TDocOriginalsListForm>(nullptr, database_.get(), transaction, false, &filter_);
        form_->RefreshRecords(Variant(), nullptr, true);
        return form_;
    }
    void act(TDBActionClass actionClass) { form_->DoRecordAction(actionClass, nullptr); }
    // An inactive query counts as no rows.
    int rows()
    {
        TIBQuery* q = form_->ListQuery()->Query();
        return q->Active() ? q->RecordCount() : 0;
    }

    // An existing file of the same name is overwritten. The QFile closes as it leaves scope, so
    // the bytes are written out before the caller uses the path.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder_->file(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }

    // The stored bytes of the original's one element, unpacked.
    QByteArray storedBytes(int original)
    {
        // Scalar yields a single value and the query has no ordering, so this suits an original
        // with one element; paged ones need a query by element order.
        auto tr = dbtest::StartTransaction(*database_);
        QByteArray blob = dbtest::Scalar(*tr, QStringLiteral("SELECT D.DOC_ORIGINAL_DATA FROM DOCUMENT_ORIGINAL_DATA D "
                                                             "JOIN DOCUMENT_ORIGINAL_ELEMENTS E ON E.DOC_ORIGINAL_ELEMENT_ID "
                                                             "= D.DOC_ORIGINAL_ELEMENT_ID WHERE E.DOC_ORIGINAL_ID = :O"),
                                         {original})
                              .toByteArray();
        return unpacked(blob);
    }

    // The blob is taken by value because QBuffer needs an array it may modify. The result is the
    // whole output buffer, wherever the stream's position ended.
    static QByteArray unpacked(QByteArray blob)
    {
        QBuffer in(&blob);
        in.open(QIODevice::ReadOnly);
        QBuffer out;
        out.open(QIODevice::ReadWrite);
        DecompressOriginalStream(in, out);
        return out.data();
    }

    // Exports the current original through the window into the file, told of its success; the
    // bytes the file holds then.
    QByteArray exportCurrent(const QString& target)
    {
        // The target is captured by copy, since the hook stays on the form after this method
        // returns.
        form_->ChooseSaveFile = [target](const QString&, const QString&, const QString&) { return target; };
        ModalAnswerer answers;
        form_->acOriginalFileExportExecute();
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Оригінал документу успішно експортований")});
        QFile exported(target);
        // A file that is missing or cannot be opened gives an empty array, which the caller's
        // comparison then has to catch.
        return exported.open(QIODevice::ReadOnly) ? exported.readAll() : QByteArray();
    }

    // Adds a file original named `name` through the window, the editor answered by the script.
    int addFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = file(name + QStringLiteral(".txt"), bytes);
        form_->ChooseOpenFile = [path](const QString&, const QString&) { return path; };
        // The script fills the editor while act() below is blocked in it, so it must be alive
        // before that call. Item 1 of the type box makes a file original, item 0 in addImages an
        // image one.
        DialogScript<TDocOriginalEditForm> editor([name](TDocOriginalEditForm* e) {
            e->NameEdit->setEditText(name);
            PickItem(e->TypeBox, 1);
            e->acCommit->trigger();
        });
        act(cls<TDBFAddRecord>());
        EXPECT_EQ(editor.Count, 1);
        // The id is that of the list's current record, so it relies on the list standing on the
        // new original after the add.
        return form_->GetCurrentRecordId();
    }

    // A small gray picture file in the folder.
    static QString grayPage(const testsupport::TempFolder& folder)
    {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        // The name is fixed, so a second call for the same folder overwrites the first picture.
        const QString path = folder.file(QStringLiteral("page.png"));
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    // Adds an image original of the picture files through the editor and the viewer.
    int addImages(const QString& name, const QStringList& files, const QString& tempFolder)
    {
        // Turns off the viewer's save question for this form. The hook remains after the method
        // returns and so affects later viewers too, until open() builds a new form.
        form_->ImageViewerOpening = [&](TImageOriginalPages& pages) { pages.Params().ConfirmSave = false; };
        DialogScript<TDocOriginalEditForm> editor([&](TDocOriginalEditForm* e) {
            e->NameEdit->setEditText(name);
            PickItem(e->TypeBox, 0);
            e->acCommit->trigger();
        });
        // Committing the editor leads on to the viewer within the same act() call, so both scripts
        // are installed beforehand. The order of the files becomes the order of the pages.
        DialogScript<TDocImagesForm> viewer([&](TDocImagesForm* v) {
            v->ImageSettings().TempPathName = tempFolder;
            for (const QString& f : files)
                EXPECT_TRUE(v->ImportFile(f, false));
            v->acCommit->trigger();
            // Cancelling after a failed commit lets act() return instead of waiting on an open
            // dialog.
            if (v->isVisible()) {
                ADD_FAILURE() << "the viewer stayed open";
                v->acCancel->trigger();
            }
        });
        ModalAnswerer answers;
        act(cls<TDBFAddRecord>());
        EXPECT_EQ(viewer.Count, 1);
        EXPECT_EQ(answers.Texts(), QStringList()) << answers.Texts().join(u'|').toStdString();
        return form_->GetCurrentRecordId();
    }

    // An original of another user, written directly.
    int othersOriginal(const QString& name)
    {
        dbtest::FullRights full(*database_);
        // The owner is -5 rather than the clerk's id. Only the original's own row is inserted,
        // with no elements or data, and a list already open has to be refreshed to show it.
        return commit(QStringLiteral("INSERT INTO DOCUMENT_ORIGINALS (DOC_KIND, DATA_ID, DOC_ORIGINAL_NAME, "
                                     "DOC_ORIGINAL_FORMAT_ID, DOC_ORIGINAL_OWNER) VALUES (0, :D, :N, (SELECT "
                                     "DOC_ORIGINAL_FORMAT_ID FROM DOC_ORIGINAL_FORMATS WHERE DEFAULT_FORMAT = 1 AND "
                                     "DOC_ORIGINAL_FORMAT_TYPE = 1), -5) RETURNING DOC_ORIGINAL_ID"),
                      {appeal_, name})
            .toInt();
    }

    // Handed to the form by address, so it must outlive the form; TearDown deletes the form while
    // this member still exists.
    TDocOriginalsFilter filter_;
    // Owned by the fixture and null until open() is called; the helpers that work through the
    // window need it set.
    TDocOriginalsListForm* form_ = nullptr;
    // The ids of the clerk, his journal and the appeal, read from the database anew in each SetUp.
    int me_ = 0;
    int journal_ = 0;
    int appeal_ = 0;
};

} // namespace origtest
