/*
 * Seeds a test database by SQL and drives the incoming register's form over the seeded rows. The
 * inserting helpers return the new ids, and those ids are what later calls use to link tasks,
 * store the journal list, choose rows or read a document back. A test inserts its data first,
 * stores the current journal with the journal list, and opens the window last, because the window
 * starts from those stored settings. The helpers that go through form_ therefore work only once
 * the window is open.
 */
#pragma once
// The incoming register over a database of its own (the window commits in transactions of its
// own): journals, documents and tasks written as the server's users write them, and the window.
#include "documents/incoming/register/IncomingDocumentsAccForm.h"
#include "documents/incoming/register/IncomingRegisterWindows.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "shell/Appealrecords.h"
#include "shell/Clientactions.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Lookupresultdata.h"
#include "shell/Windowdispatcher.h"
#include "tasks/stages/Taskeditorlaunchers.h"
#include "tasks/stages/Taskstagedata.h"
#include "registers/StoredJournals.h"
#include "support/AnalysisGroups.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/RegisterWindowFixture.h"
#include "support/SchemaTestDatabase.h"
#include "support/TaskTestData.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <QDir>
#include <QGroupBox>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace incomingtest {

using namespace dbtest;

const QString kTitle = QStringLiteral("Реєстр вхідних документів");
const QString kSettings = QStringLiteral("IncomingDocAccounting");

class IncomingRegister : public registertest::RegisterWindowFixture<TIncomingDocumentsAccForm> {
protected:
    // The code also ends the name, so "РК" gives a journal named "Вхідні РК".
    int journal(const QString& code)
    {
        return scalar(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, REG_JOURNAL_TYPE) "
                                     "VALUES (:C, :N, 1) RETURNING REG_JOURNAL_ID"),
                      {code, QStringLiteral("Вхідні ") + code});
    }
    // Each document gets the same moment, 10 March 2026 10:00, so a test that depends on the date
    // or on today's period has to insert its own rows.
    int document(int journal, int number, const QString& content = QStringLiteral("Лист"), int phase = 1)
    {
        // The values follow the placeholders, not the parameters: phase is bound before content.
        return scalar(QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (REG_JOURNAL_ID, INCOMING_DOC_DATE, INCOMING_DOC_NUM, "
                                     "DOC_FILLING_PHASE, DOC_CONTENT) VALUES (:J, TIMESTAMP '2026-03-10 10:00', :N, :P, :C) "
                                     "RETURNING INCOMING_DOC_ID"),
                      {journal, number, phase, content});
    }
    // The document's journal and bare number.
    QVariantList where(int id)
    {
        QVariantList row;
        write([&](TIBTransaction& tr) {
            row = FirstRow(tr, QStringLiteral("SELECT REG_JOURNAL_ID, INCOMING_DOC_NUM FROM INCOMING_DOCUMENTS "
                                              "WHERE INCOMING_DOC_ID=:D"),
                           {id});
        });
        return row;
    }
    void choose(const QList<int>& ids) { chooseRows(form_->DocumentsGrid, QStringLiteral("INCOMING_DOC_ID"), ids); }
    // The link names the task but no part of it, unlike the one ownTask writes. The task goes in
    // first because the link row needs its id.
    int task(int journal, int document)
    {
        const int t = scalar(QStringLiteral("INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_CONTENT) VALUES "
                                            "(:J, TIMESTAMP '2026-03-11 09:00', 'Розглянути') RETURNING TASK_ID"),
                             {journal});
        write([&](TIBTransaction& tr) {
            // :J stands twice but is given once: three values fill four places, so the document
            // and its task share one journal.
            Scalar(tr, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                                      "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID) VALUES (103, :J, :D, :J, :T)"),
                   {journal, document, t});
        });
        return t;
    }
    // The list holds journal ids separated by commas, such as "7,8", and current is the one of
    // them the window starts on.
    void storeJournals(int current, const QString& list) { registertest::StoreJournals(kSettings, current, list); }
    // The window opened over the journal alone, as the last session left it.
    void openOver(int journal)
    {
        storeJournals(journal, QString::number(journal));
        open();
    }
    // The commands judged again (a window registered since it opened) and the window shown active.
    void showRefreshed()
    {
        form_->RefreshRecords(Variant(), nullptr, true);
        form_->show();
        form_->activateWindow();
        // A failed ASSERT leaves only this helper; the calling test goes on unless it wraps the
        // call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    }
    // Коваль's task with one part for Відділ, given on the document's own part (link 103).
    struct TOwnTask {
        int task;
        int part;
    };
    // All the rows are written inside one write call, each id feeding the next insert: the
    // official into the task, the task and the executive into the part, and both task and part
    // into the link.
    TOwnTask ownTask(int journal, int document)
    {
        TOwnTask own{};
        write([&](TIBTransaction& tr) {
            own.task = tasktest::AddTask(tr, journal, tasktest::AddOfficial(tr, QStringLiteral("Коваль")));
            own.part = tasktest::AddPart(tr, own.task, tasktest::AddExecutive(tr, QStringLiteral("Відділ")));
            Scalar(tr, QStringLiteral("INSERT INTO LINKS (LINK_TYPE, PARENT_REG_JOURNAL_ID, PARENT_INCOMING_DOC_ID, "
                                      "CHILD_REG_JOURNAL_ID, CHILD_TASK_ID, CHILD_TASK_PART_ID) VALUES (103, :J, :D, :J, :T, :P)"),
                   {journal, document, own.task, own.part});
        });
        return own;
    }
    TIBQuery* documents() const { return form_->DocumentsQuery->Query(); }
    // Moves the query to the document and then brings the grid to the same record, since commands
    // act on the current row. The result is that of the search alone, so callers should check it
    // before relying on the position.
    bool locate(int id)
    {
        const bool found = documents()->Locate(QStringLiteral("INCOMING_DOC_ID"), Variant(id));
        form_->DocumentsGrid->SyncCurrentRecord();
        return found;
    }
};

} // namespace incomingtest
