// The list handbook window over a database of its own made from the schema, as a registered
// user: the face of every code, the record roads of the control variants (add, duplicate,
// edit, delete), the declarant categories through a double of their editor, the standard
// resolutions (one row per add, read-only while another connection holds the row), the
// content of a mailing-list template written in one transaction, the groups of a pack, and the
// registration journals through their editor.
#include "filters/LineMultiSelector.h"
#include "filters/Localfilters.h"
#include "filters/TreeMultiSelector.h"
#include "framework/forms/DBExtDoubleTextEdit.h"
#include "framework/forms/DBExtSimpleTextEdit.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "handbooks/editors/JournalEditorsWindows.h"
#include "handbooks/editors/RegJournalParamsEditForm.h"
#include "handbooks/lists/HandbookDescriptors.h"
#include "handbooks/lists/ListHandbookValidators.h"
#include "handbooks/lists/ListHandbookWindows.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Maindatamodule.h"
#include "shell/Messageeditor.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"
#include "ListHandbookWindowFixture.h"
#include "shell/Windowdispatcher.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include <memory>

using namespace dbtest;
using testsupport::TempFolder;

namespace {

// An editor the user closed with OK: the launcher shows it and answers that.
TDBExtForm* acceptedEditor() { return formtest::ClosedWindow(1); }

} // namespace

// The loop walks the descriptor table itself, so a handbook added there is opened and checked here
// without touching the test. The exception is a window that needs opening parameters of its own:
// its code has to be added to the choice of params below.
TEST_F(ListHandbookWindow, EveryCodeOpensWithItsFace)
{
    for (const THandbookDescriptor& row : HandbookDescriptors()) {
        TMailingListTemplateFilter entries;
        TGroupPacksFilter packs;
        // Three codes open over a filter: 0xF02D takes the template entries one, 0xF010 and 0xF011
        // the group packs one, and the rest get nullptr. The cast on the first branch makes the
        // result a TDBFormFilter*, to which the other branch then converts. The filters are
        // declared inside the loop, so no code sees values left by the one before.
        TDBFormFilter* params = row.WindowCode == 0xF02D                          ? static_cast<TDBFormFilter*>(&entries)
                                : row.WindowCode == 0xF010 || row.WindowCode == 0xF011 ? &packs
                                                                                       : nullptr;
        open(row.WindowCode, params);
        // Marks each failure below with the code in hex, for example f02d, since the expectations
        // themselves are the same for all windows.
        SCOPED_TRACE(QString::number(row.WindowCode, 16).toStdString());
        EXPECT_FALSE(form_->windowTitle().isEmpty());
        EXPECT_FALSE(form_->ListBox->title().isEmpty());
        EXPECT_GT(form_->ListGrid->Columns().Count(), 0);
        EXPECT_EQ(form_->ListGrid->RecordIdFieldName, row.KeyField);
        // The state box and the descriptor's not-used field go together: a row without such a
        // field must open a window without the box, so changing one side alone fails here.
        EXPECT_EQ(form_->ShowStateBox(), !row.NotUsedField.isEmpty());
        EXPECT_TRUE(form_->ListQuery()->Query()->Active());
        // The fixture's user lacks full rights, so a row with access code HB020 must open for
        // viewing and any other row for changes. The journals test further down raises the rights
        // first and then expects CanModify.
        EXPECT_EQ(form_->CanModify, row.AccessCode != QStringLiteral("HB020"))
            << "a registered user without full rights";
    }
    // A window of another kind of opening parameters is refused.
    TDBFormFilter plain(nullptr, false);
    EXPECT_ANY_THROW(open(0xF02D, &plain));
    // The open above threw, so form_ cannot be counted on to point at a usable window. It is
    // cleared so that nothing after the test body works with it.
    form_ = nullptr;
}

// The whole life of a record in a two-text handbook, in one window. Each action is followed by a
// look from outside through count, which sees committed data, and by a check that the window's
// work transaction has ended where a lock or a write was involved.
TEST_F(ListHandbookWindow, ControlVariantsAreAddedDuplicatedEditedAndDeleted)
{
    open(0xF020);
    QString name = tag_ + QStringLiteral("усний");
    QString code = tag_.left(1) + QStringLiteral("У");
    // The script holds name and code by reference, so one script serves all three dialogs: the two
    // variables are reassigned before each action and the next dialog types the new pair.
    // CloseWith(1) accepts the dialog; elsewhere in these tests 2 cancels it.
    DialogScript<TDoubleTextEditForm> dialog([&](TDoubleTextEditForm* d) {
        d->FirstTextEdit->setText(name);
        d->SecondTextEdit->setText(code);
        d->CloseWith(1);
    });
    act(cls<TDBFAddRecord>());
    const QString byName = QStringLiteral("SELECT COUNT(*) FROM COMPL_CONTROL_TYPES WHERE COMPL_CONTROL_TYPE_NAME = :P1");
    EXPECT_EQ(count(byName, {name}), 1);
    // Here commit is used for the value it returns: the key of the row just added, needed to check
    // the list's position and to find the row again for the edit.
    const int id = commit(QStringLiteral("SELECT COMPL_CONTROL_TYPE_ID FROM COMPL_CONTROL_TYPES WHERE "
                                         "COMPL_CONTROL_TYPE_NAME = :P1"), {name}).toInt();
    EXPECT_EQ(form_->GetCurrentRecordId(), id) << "the list stands on the new record";
    EXPECT_FALSE(workActive());

    // The duplicate without its question (switched off) opens the add dialog on the copy.
    const QString copy = tag_ + QStringLiteral("копія");
    name = copy;
    code = tag_.left(1) + QStringLiteral("К");
    act(cls<TDBFDuplicateRecord>());
    EXPECT_EQ(count(byName, {copy}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM COMPL_CONTROL_TYPES WHERE COMPL_CONTROL_TYPE_CODE = :P1"), {code}), 1);

    // An edit works on the list's current row, so the list is put back on the first record after
    // the duplicate. Otherwise the edit could land on the copy.
    ASSERT_TRUE(locate(id));
    name = tag_ + QStringLiteral("письмовий");
    code = tag_.left(1) + QStringLiteral("П");
    act(cls<TDBFEditRecord>());
    EXPECT_EQ(count(byName, {name}), 1);
    EXPECT_FALSE(workActive()) << "the lock ends with the commit";
    // One dialog each for the add, the duplicate and the edit. A larger number would mean that an
    // action had opened its dialog again.
    EXPECT_EQ(dialog.Count, 3);

    // With the question switched off the records go without one.
    ModalAnswerer answers;
    // Selects everything the list shows, not just this test's rows, so the delete empties the
    // handbook. The check afterwards looks at rows whose name starts with the tag, which covers
    // the edited record and its copy under their different names.
    form_->ListGrid->SelectAllRows();
    act(cls<TDBFDeleteRecord>());
    EXPECT_EQ(answers.Texts(), QStringList());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM COMPL_CONTROL_TYPES WHERE COMPL_CONTROL_TYPE_NAME STARTING "
                                   "WITH :P1"), {tag_}), 0);
}

// Both roads that read a record before showing it, edit and duplicate, are cancelled here with
// result 2. Each has to end the work transaction it began, and the single inserted row has to
// remain the one row with the tag.
TEST_F(ListHandbookWindow, ACancelledEditOrDuplicateLeavesNoLockAndNoRow)
{
    const int id = commit(QStringLiteral("INSERT INTO CONSIDERATION_RESULTS (CONSIDERATION_RESULT_NAME, "
                                         "CONSIDERATION_RESULT_CODE) VALUES (:P1, 'Р') RETURNING CONSIDERATION_RESULT_ID"),
                          {tag_ + QStringLiteral("розглянуто")}).toInt();
    open(0xF021);
    ASSERT_TRUE(locate(id));
    DialogScript<TDoubleTextEditForm> dialog([](TDoubleTextEditForm* d) { d->CloseWith(2); });
    act(cls<TDBFEditRecord>());
    EXPECT_FALSE(workActive());
    act(cls<TDBFDuplicateRecord>());
    EXPECT_FALSE(workActive()) << "the duplicate's read is rolled back";
    EXPECT_EQ(dialog.Count, 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CONSIDERATION_RESULTS WHERE CONSIDERATION_RESULT_NAME STARTING "
                                   "WITH :P1"), {tag_}), 1);

    // Deleted by another user meanwhile: told, no dialog, the list read again.
    commit(QStringLiteral("DELETE FROM CONSIDERATION_RESULTS WHERE CONSIDERATION_RESULT_ID = :P1"), {id});
    ModalAnswerer answers;
    act(cls<TDBFEditRecord>());
    EXPECT_EQ(answers.Texts(),
              QStringList{QStringLiteral("Обраний запис був видалений іншим користувачем або став недосяжним.")});
    EXPECT_EQ(dialog.Count, 2);
    EXPECT_FALSE(locate(id));
    EXPECT_FALSE(workActive());
}

// The window is built by hand over a second connection instead of through open, to check that the
// right to change records follows from the connection's user. The window already there is deleted
// first because form_ is reused for the new one.
TEST_F(ListHandbookWindow, AConnectionWithoutAnApplicationUserOnlyShows)
{
    auto stranger = ConnectWithoutUser(path_);
    delete form_;
    form_ = CreateDBExtForm<TSimpleListHandbooks>(0xF021, nullptr, stranger.get(), nullptr, false, nullptr);
    EXPECT_FALSE(form_->CanModify);
    // The actions' enabled states are brought up to date by this call; without it the checks below
    // could read the states left from before the window was ready.
    TDBFCustomAction::UpdateAll();
    EXPECT_FALSE(form_->acAddRecord->isEnabled());
    EXPECT_FALSE(form_->acDeleteRecord->isEnabled());
    // The window works over the local connection, which is destroyed when the test body ends, so
    // the window has to go first. Clearing the pointer keeps it from being deleted a second time.
    delete form_;
    form_ = nullptr;
}

// Categories have no dialog of their own in the list: the add is offered once an editor is
// registered. The double stands in for that editor and answers with an already accepted window, so
// the test sees what the list hands over and what it does with the values handed back.
TEST_F(ListHandbookWindow, DeclarantCategoriesGoThroughTheirEditor)
{
    open(0xF000);
    TDBFCustomAction::UpdateAll();
    EXPECT_FALSE(form_->acAddRecord->isEnabled()) << "no editor registered";
    TDeclarantCategoryData seen;
    QString name = tag_ + QStringLiteral("ветеран");
    ShowDeclarantCategoryEditor.Register([&](TDeclarantCategoryData& data, QWidget*, TIBDatabase*, TIBTransaction*) {
        // The copy is taken before the data is overwritten, so seen holds what the window passed
        // in while data carries the answer back. The edit below relies on this: seen still has the
        // old name although the row is saved under the new one.
        seen.Assign(data);
        data.FULLNAME = name;
        data.CODE = QStringLiteral("В");
        return acceptedEditor();
    });
    expectAddOffered();
    act(cls<TDBFAddRecord>());
    // The transaction is a temporary that lasts until the end of this statement, so it is a fresh
    // one that sees the committed row and leaves nothing open behind it.
    const QVariantList row = FirstRow(*StartTransaction(*database_),
                                      QStringLiteral("SELECT DECLARANT_CATEGORY_ID, DECLARANT_SOCIAL_STATUS_ID, "
                                                     "USED_STOP_DATE FROM DECLARANT_CATEGORIES WHERE CATEGORY_FULL_NAME = :P1"),
                                      {name});
    // Stops the test when the row was not found, because the indexing below needs all three
    // columns.
    ASSERT_EQ(row.size(), 3);
    EXPECT_TRUE(row[1].isNull()) << "no social status";
    EXPECT_TRUE(row[2].isNull()) << "no stop date";
    EXPECT_EQ(seen.RecordKind, 0);

    ASSERT_TRUE(locate(row[0].toInt()));
    name = tag_ + QStringLiteral("інвалід");
    act(cls<TDBFEditRecord>());
    EXPECT_EQ(seen.Id, Variant(row[0].toInt()));
    EXPECT_EQ(seen.FULLNAME, tag_ + QStringLiteral("ветеран")) << "the editor got the record read";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM DECLARANT_CATEGORIES WHERE CATEGORY_FULL_NAME = :P1"), {name}), 1);
    EXPECT_FALSE(workActive());

    // An editor that fails leaves neither a lock nor a write.
    ShowDeclarantCategoryEditor.Register([](TDeclarantCategoryData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        throw std::runtime_error("editor failed");
    });
    EXPECT_THROW(act(cls<TDBFEditRecord>()), std::runtime_error);
    EXPECT_FALSE(workActive());
}

// Two halves over one record: an add through the message editor that must leave exactly one row,
// then an edit while a second connection holds that row locked.
TEST_F(ListHandbookWindow, AResolutionAddedIsOneRowAndAHeldOneOpensReadOnly)
{
    open(0xF00E);
    const QString text = tag_ + QStringLiteral("Розглянути та доповісти");
    {
        DialogScript<TMessageEditForm> editor([&](TMessageEditForm* f) {
            f->Message->setPlainText(text);
            f->acCommit->trigger();
        });
        act(cls<TDBFAddRecord>());
    }
    const QString byText = QStringLiteral("SELECT COUNT(*) FROM RESOLUTION_TEMPLATES WHERE RES_TEMPLATE_CONTENT = :P1");
    EXPECT_EQ(count(byText, {text}), 1);
    const int id = commit(QStringLiteral("SELECT RES_TEMPLATE_ID FROM RESOLUTION_TEMPLATES WHERE RES_TEMPLATE_CONTENT = :P1"),
                          {text}).toInt();
    EXPECT_EQ(form_->GetCurrentRecordId(), id);

    // A separate connection and an open transaction are needed for a real conflict: WITH LOCK
    // takes the row lock and it lasts until held is rolled back at the end. The expectations
    // therefore run while the row is still locked.
    auto other = Connect(path_);
    auto held = StartTransaction(*other);
    Scalar(*held, QStringLiteral("SELECT RES_TEMPLATE_ID FROM RESOLUTION_TEMPLATES WHERE RES_TEMPLATE_ID = :P1 WITH LOCK"),
           {id});
    bool readOnly = false;
    DialogScript<TMessageEditForm> viewer([&](TMessageEditForm* f) {
        readOnly = f->Message->isReadOnly();
        // Read-only stops typing, not a text set by code, so the script can change the text and
        // press commit as well. This makes the count below meaningful: the row has to keep its
        // text even though the editor held another one.
        f->Message->setPlainText(tag_ + QStringLiteral("інше"));
        f->acCommit->trigger();
        // The commit may leave the viewer open, and a modal window nobody closes would hold the
        // test, so it is cancelled in that case.
        if (f->isVisible())
            f->acCancel->trigger();
    });
    ModalAnswerer answers;
    ASSERT_TRUE(locate(id));
    act(cls<TDBFEditRecord>());
    EXPECT_EQ(answers.Texts().size(), 1) << "the lock conflict is told";
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(count(byText, {text}), 1) << "nothing written";
    EXPECT_FALSE(workActive());
    held->Rollback();
}

// The entries of a mailing-list template are edited in a second window of the same class, run from
// the template list. The list owns the transaction and decides on commit or rollback when that
// window closes, according to whether an entry was changed.
TEST_F(ListHandbookWindow, TemplateEntriesAreWrittenInTheTemplatesTransaction)
{
    const int tmpl = commit(QStringLiteral("INSERT INTO MAILING_LISTS_TEMPLATES (MAILING_LIST_TEMPLATE_NAME) VALUES (:P1) "
                                           "RETURNING MAILING_LIST_TEMPLATE_ID"),
                            {tag_ + QStringLiteral("керівникам")}).toInt();
    const int executive = commit(QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_CODE, EXECUTIVE_NAME) VALUES ('1', :P1) RETURNING EXECUTIVE_ID"),
                                 {tag_ + QStringLiteral("виконавець")}).toInt();
    commit(QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (MAILING_LIST_TEMPLATE_ID, EXECUTIVE_ID) VALUES (:P1, :P2)"),
           {tmpl, executive});
    const QString entries =
        QStringLiteral("SELECT COUNT(*) FROM DISPOSITIVE_MAILING_LIST WHERE MAILING_LIST_TEMPLATE_ID = :P1");
    // Counts the template's own log records with action type 2. A saved change of the entries is
    // expected to leave one such record on the template, while a visit without changes leaves
    // none.
    const QString touches = QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L JOIN SYS_PHISICAL_OBJECTS O ON "
                                           "O.PHIS_OBJECT_ID = L.PHIS_OBJECT_ID WHERE O.PHIS_OBJECT_NAME = "
                                           "'MAILING_LISTS_TEMPLATES' AND L.RECORD_ID = :P1 AND L.ACTION_TYPE = 2");
    open(0xF02C);
    ASSERT_TRUE(locate(tmpl));
    TDBFCustomAction::UpdateAll();
    ASSERT_TRUE(form_->acOther->isEnabled());

    // Closed without a change: nothing is written, the transaction is rolled back.
    QString caption;
    bool uncommittedSeen = false;
    // The script reads its own Count through the captured reference, which is valid because it
    // runs after construction, once a window has opened. Count already includes the window being
    // handled: the first visit sees 1 and just closes, the second sees 2 and deletes the entry.
    DialogScript<TSimpleListHandbooks> content([&](TSimpleListHandbooks* w) {
        caption = w->windowTitle();
        if (content.Count == 2) {
            // Brings the grid's current row in line with the query's record, so that the delete
            // hits the entry the query stands on.
            w->ListGrid->SyncCurrentRecord();
            w->DoRecordAction(cls<TDBFDeleteRecord>(), nullptr);
            // Taken after the delete but before the window closes: count reads outside the
            // template's transaction and must still find the entry. A result of 0 would mean the
            // entries window had committed by itself.
            uncommittedSeen = count(entries, {tmpl}) == 1;
        }
        w->close();
    });
    form_->acOther->trigger();
    EXPECT_EQ(caption, QStringLiteral("Список розсилання «%1» - склад").arg(tag_ + QStringLiteral("керівникам")));
    EXPECT_FALSE(workActive());
    EXPECT_EQ(count(touches, {tmpl}), 0);

    // An entry deleted: the touch and the deletion are committed together.
    ASSERT_TRUE(locate(tmpl));
    form_->acOther->trigger();
    EXPECT_EQ(content.Count, 2);
    EXPECT_TRUE(uncommittedSeen) << "the content window commits nothing itself";
    EXPECT_EQ(count(entries, {tmpl}), 0);
    EXPECT_EQ(count(touches, {tmpl}), 1);
    EXPECT_FALSE(workActive());
}

// An addressee of a template's entry: what its editor was given, or what the user chose there
// (Result 1 accepted, 2 cancelled; of what was given, 1 when the entry was a stored one).
struct TEntryTurn {
    int Kind = 0;       // 0 an executive, 1 an official
    // One field serves both kinds: the double passes the key through EXECUTIVE_ID.Key and Kind
    // tells whether it is an executive's or an official's. In a recorded turn 0 stands for an
    // empty key.
    int Key = 0;
    int Copies = 1;
    int Result = 1;
};

// The entry editor is replaced by a double that plays prepared turns and records what it was
// given. The first visit to the entries changes nothing and must be rolled back; the second adds,
// duplicates twice and edits, and must be committed as one piece.
TEST_F(ListHandbookWindow, TemplateEntriesAreAddedDuplicatedAndEditedInTheTemplatesTransaction)
{
    const int tmpl = commit(QStringLiteral("INSERT INTO MAILING_LISTS_TEMPLATES (MAILING_LIST_TEMPLATE_NAME) VALUES (:P1) "
                                           "RETURNING MAILING_LIST_TEMPLATE_ID"),
                            {tag_ + QStringLiteral("відділам")}).toInt();
    const auto executive = [&](const char* name) {
        return commit(QStringLiteral("INSERT INTO EXECUTIVES (EXECUTIVE_CODE, EXECUTIVE_NAME) VALUES ('1', :P1) "
                                     "RETURNING EXECUTIVE_ID"),
                      {tag_ + QString::fromUtf8(name)}).toInt();
    };
    const int first = executive("перший");
    const int second = executive("другий");
    const int third = executive("третій");
    const int official = commit(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (LASTNAME) VALUES (:P1) RETURNING CITIZEN_PICKUP_ID"),
                                {tag_ + QStringLiteral("Посадовець")}).toInt();
    const int stored = commit(QStringLiteral("INSERT INTO DISPOSITIVE_MAILING_LIST (MAILING_LIST_TEMPLATE_ID, EXECUTIVE_ID) "
                                             "VALUES (:P1, :P2) RETURNING DISPOSITIVE_MAILING_LIST_ID"),
                              {tmpl, first}).toInt();
    const QString entries = QStringLiteral("SELECT COUNT(*) FROM DISPOSITIVE_MAILING_LIST WHERE MAILING_LIST_TEMPLATE_ID = :P1");
    const QString touches = QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L JOIN SYS_PHISICAL_OBJECTS O ON "
                                           "O.PHIS_OBJECT_ID = L.PHIS_OBJECT_ID WHERE O.PHIS_OBJECT_NAME = "
                                           "'MAILING_LISTS_TEMPLATES' AND L.RECORD_ID = :P1 AND L.ACTION_TYPE = 2");
    // Unlike the tests above, the duplicate's question is switched on here, since the answer to it
    // decides whether another copy is made. The answerer says yes until the editor double switches
    // it to no.
    GetApplicationSettings().Confirmations.DuplicateRecord = true;
    ModalAnswerer answers(QStringLiteral("Так"));
    QList<TEntryTurn> turns, given;
    QList<TIBTransaction*> transactions;
    bool templateMode = true;
    int lastAnswered = -1; // the turn after which the next duplicate question is answered No
    ShowDispListservItemEditor.Register([&](TDispDocSendItemData& data, QWidget*, TIBDatabase*, TIBTransaction* transaction) {
        // What was given is recorded before the turn overwrites it. The last value holds HasId, so
        // a stored entry is told from a new one: an edit records 1, an add or a duplicate 0.
        given.append({data.TargetKind, data.EXECUTIVE_ID.Key.IsEmptyOrNull() ? 0 : int(data.EXECUTIVE_ID.Key.ToInt64()),
                      data.DISPOSITIVE_DOC_COPIES, data.HasId() ? 1 : 0});
        // Accumulates over all openings: one call without the template mode or with another owner
        // turns the flag false for good, and the check at the end catches it.
        templateMode = templateMode && data.TemplateMode && data.OwnerId == tmpl;
        transactions << transaction;
        // Turns are used up in order, one for each opening of the editor, so the list must hold as
        // many as the work about to be done; an unexpected extra opening would find it empty.
        const TEntryTurn turn = turns.takeFirst();
        data.TargetKind = turn.Kind;
        data.EXECUTIVE_ID.Key = Variant(turn.Key);
        data.DISPOSITIVE_DOC_COPIES = turn.Copies;
        // With lastAnswered at 3 the switch comes in the third editor. The run is then: add,
        // question yes, first copy, question yes, second copy, question no. The duplicate action
        // stops there by itself.
        if (given.size() == lastAnswered)
            answers.SetButton(QStringLiteral("Ні"));
        return formtest::ClosedWindow(turn.Result);
    });
    open(0xF02C);
    ASSERT_TRUE(locate(tmpl));
    // Holds the steps for the next visit. It has to be assigned before acOther is triggered, since
    // the script calls it in each entries window and calling an empty std::function throws.
    std::function<void(TSimpleListHandbooks*)> work;
    int seenByOthers = -1;
    DialogScript<TSimpleListHandbooks> content([&](TSimpleListHandbooks* w) {
        TDBFCustomAction::UpdateAll();
        EXPECT_TRUE(w->acAddRecord->isEnabled());
        EXPECT_TRUE(w->acDuplicateRecord->isEnabled());
        work(w);
        // Read after the work but while the window is still open, from outside its transaction, so
        // it shows whether anything was committed too early.
        seenByOthers = count(entries, {tmpl});
        w->close();
    });
    // Moves the query to the entry first and the grid after it, because the record actions work on
    // the grid's current row.
    const auto at = [](TSimpleListHandbooks* w, int id) {
        EXPECT_TRUE(w->ListQuery()->Query()->Locate(QStringLiteral("DISPOSITIVE_MAILING_LIST_ID"), Variant(id)));
        w->ListGrid->SyncCurrentRecord();
    };

    // An edit accepted as it was and a cancelled add write nothing: the template is rolled back.
    turns = {{0, first, 1, 1}, {1, official, 2, 2}};
    work = [&](TSimpleListHandbooks* w) {
        at(w, stored);
        w->DoRecordAction(cls<TDBFEditRecord>(), nullptr);
        w->DoRecordAction(cls<TDBFAddRecord>(), nullptr);
    };
    form_->acOther->trigger();
    EXPECT_EQ(content.Count, 1);
    EXPECT_EQ(given.value(0).Result, 1) << "the edited entry keeps its key";
    EXPECT_EQ(given.value(0).Key, first);
    EXPECT_EQ(given.value(1).Result, 0) << "a new entry has none";
    EXPECT_EQ(count(entries, {tmpl}), 1);
    EXPECT_EQ(count(touches, {tmpl}), 0);
    EXPECT_FALSE(workActive());

    // An official added, duplicated twice (each copy made of the one before) and the last copy
    // edited: all of it in the template's transaction, committed with its touch.
    given.clear();
    transactions.clear();
    // In order: the added official with 2 copies, the first duplicate turned into the second
    // executive with 3, the second duplicate turned into the third executive with 4, and the edit
    // of that last entry, which raises its copies to 5.
    turns = {{1, official, 2, 1}, {0, second, 3, 1}, {0, third, 4, 1}, {0, third, 5, 1}};
    lastAnswered = 3;
    int added = 0, current = 0;
    work = [&](TSimpleListHandbooks* w) {
        w->DoRecordAction(cls<TDBFAddRecord>(), nullptr);
        added = w->GetCurrentRecordId();
        // Lets queued events run before the position is checked again, because a late refresh
        // could move the current row away from the new entry and the duplicate would then copy
        // another one.
        QCoreApplication::processEvents();
        EXPECT_EQ(w->GetCurrentRecordId(), added) << "the new entry stays the current row";
        // The grid's rows count from 0 and RecNo from 1, hence the added one. Grid and query must
        // stand on the same record, as the next action depends on it.
        EXPECT_EQ(w->ListGrid->currentIndex().row() + 1, w->ListQuery()->Query()->RecNo());
        w->DoRecordAction(cls<TDBFDuplicateRecord>(), nullptr);
        // The double left the answerer on no after the second copy; it is put back to yes before
        // the work goes on.
        answers.SetButton(QStringLiteral("Так"));
        w->DoRecordAction(cls<TDBFEditRecord>(), nullptr);
        current = w->GetCurrentRecordId();
        EXPECT_EQ(w->ListQuery()->Query()->FieldByName(QStringLiteral("DISPOSITIVE_DOC_COPIES")).AsInteger(), 5);
    };
    ASSERT_TRUE(locate(tmpl));
    form_->acOther->trigger();
    EXPECT_EQ(content.Count, 2);
    EXPECT_EQ(seenByOthers, 1) << "nothing committed while the entries window is open";
    ASSERT_EQ(given.size(), 4);
    // The records show the chain. The first copy arrives as the official with 2 copies and no key,
    // the second as the second executive with 3, and the edit as the third executive with 4 and a
    // key. A duplicate that kept copying the original would show the official again at index 2.
    EXPECT_EQ(given[1].Kind, 1) << "the copy of the official's entry";
    EXPECT_EQ(given[1].Key, official);
    EXPECT_EQ(given[1].Copies, 2);
    EXPECT_EQ(given[1].Result, 0);
    EXPECT_EQ(given[2].Key, second) << "the second copy is made of the first";
    EXPECT_EQ(given[2].Copies, 3);
    EXPECT_EQ(given[3].Key, third) << "the edit reads the last copy";
    EXPECT_EQ(given[3].Result, 1);
    EXPECT_TRUE(templateMode);
    // The editor must be given the transaction of the template list, not one of the entries
    // window; otherwise the entries could be saved without the template's log record.
    for (TIBTransaction* transaction : transactions)
        EXPECT_EQ(transaction, form_->WorkTransaction());
    // Three questions for two copies: two answered yes and the last one no.
    EXPECT_EQ(answers.Texts().count(QStringLiteral("Ви дійсно бажаєте дублювати обраний елемент списку розсилання?")), 3);
    const QVariantList officialRow = FirstRow(*StartTransaction(*database_),
                                              QStringLiteral("SELECT EXECUTIVE_ID, OFFICIAL_ID, DISPOSITIVE_DOC_COPIES FROM "
                                                             "DISPOSITIVE_MAILING_LIST WHERE DISPOSITIVE_MAILING_LIST_ID = :P1"),
                                              {added});
    // An official is stored in OFFICIAL_ID with EXECUTIVE_ID left Null, although the editor passes
    // both kinds of key in the same member. This is where Kind is turned into the right column.
    ASSERT_EQ(officialRow.size(), 3);
    EXPECT_TRUE(officialRow[0].isNull());
    EXPECT_EQ(officialRow[1].toInt(), official);
    EXPECT_EQ(officialRow[2].toInt(), 2);
    // Here count reads a value, not a number of rows: the copies of the last entry. The condition
    // on the executive makes sure that the edit kept the third one while changing 3 other values
    // is not required.
    EXPECT_EQ(count(QStringLiteral("SELECT DISPOSITIVE_DOC_COPIES FROM DISPOSITIVE_MAILING_LIST WHERE "
                                   "DISPOSITIVE_MAILING_LIST_ID = :P1 AND EXECUTIVE_ID = :P2"),
                    {current, third}),
              5);
    // Four entries: the stored one, the added one and two copies, the edit adding none. All those
    // changes still leave a single log record on the template, because they are saved together.
    EXPECT_EQ(count(entries, {tmpl}), 4);
    EXPECT_EQ(count(touches, {tmpl}), 1);
    EXPECT_FALSE(workActive());
}

TEST_F(ListHandbookWindow, TheGroupsOfAPackCarryItsName)
{
    const int pack = groupPack(QStringLiteral("пакет"), 5);
    commit(QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUPS (GROUP_PACK_ID, GROUP_TYPE, DATA_GROUP_NAME, GROUPING_SESSION) "
                          "VALUES (:P1, 1, 'Група', 5)"),
           {pack});
    ASSERT_TRUE(openPacksAt(pack));
    // Called directly so that the set of supported actions is worked out for the pack just
    // located; whether a pack can be printed depends on the current record.
    form_->DataAfterScroll(form_->ListQuery()->Query());
    EXPECT_TRUE(form_->SupportedActions.Contains<TDBFPrint>()) << "a pack not by the main classifier prints";
    QString caption;
    int groups = -1;
    DialogScript<TSimpleListHandbooks> window([&](TSimpleListHandbooks* w) {
        caption = w->windowTitle();
        TIBQuery* q = w->ListQuery()->Query();
        // FetchedCount covers the rows read so far, so all of them are fetched first; otherwise
        // the number could be short of the real one.
        q->FetchAll();
        groups = q->FetchedCount();
        w->close();
    });
    form_->acOther->trigger();
    EXPECT_EQ(caption, QStringLiteral("Групи відбору - ") + tag_ + QStringLiteral("пакет"));
    EXPECT_EQ(groups, 1);

    // A pack given another kind of data loses its groups' contents.
    commit(QStringLiteral("UPDATE ANALYSIS_GROUP_PACKS SET GROUPING_SESSION = 6 WHERE GROUP_PACK_ID = :P1"), {pack});
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ANALYSIS_DATA_GROUPS WHERE GROUP_PACK_ID = :P1 AND "
                                   "GROUPING_SESSION = 6"), {pack}),
              1);
}

// Prints a pack to a PDF through the keyboard shortcut, reads the text back with an outside tool,
// and then repeats the print with the report template missing.
TEST_F(ListHandbookWindow, APackPrintsItsGroupsUnderItsName)
{
    const int pack = groupPack(QStringLiteral("друк"), 101);
    commit(QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUPS (GROUP_PACK_ID, GROUP_TYPE, DATA_GROUP_NAME, SORT_ORDER) "
                          "VALUES (:P1, 1, 'Перша група', 1)"),
           {pack});
    ASSERT_TRUE(openPacksAt(pack));
    TempFolder out;
    const QString file = out.file(QStringLiteral("pack.pdf"));
    // The hook runs on the engine before the print: it switches the print dialog off and sends the
    // output to a file, so the run needs neither a user nor a printer. It stays set for the second
    // print as well.
    form_->OnPrepareReportEngine = [&](TRoradozuroReportEngine& engine) {
        engine.Report()->PrintOptions().ShowDialog = false;
        engine.Report()->PrintOptions().OutputFileName = file;
    };
    // Taken before the first print. The report adds queries to the window's data module while it
    // runs, and the number has to return to this value after a print that works and after one that
    // is refused.
    const int queries = form_->LocalDataModule->QueryCount();
    // The handbook is no report settings dialog: it stays open after the print even while the
    // report dialogs close after theirs.
    GetApplicationSettings().CloseRepSettingsAfterPrint = true;
    // A QPointer turns null when its object is destroyed, so the test can tell a closed handbook
    // from an open one without touching a dead window.
    QPointer<TSimpleListHandbooks> window = form_;
    form_->show();
    form_->activateWindow();
    // The key press goes to the application's focus widget, which exists only once the window is
    // active; without the wait there might be no widget to send it to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_));
    form_->ListGrid->setFocus();
    ModalAnswerer errors;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    // Lets pending releases take place before the pointer is looked at; a window that was merely
    // scheduled for deletion would otherwise still seem alive.
    formtest::ProcessReleases();
    // When the window did go, form_ points at freed memory. It is cleared before the assertion
    // below can leave the test, so that it is not used again afterwards.
    if (!window)
        form_ = nullptr;
    ASSERT_TRUE(window) << "the handbook closed after the print";
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join(u'\n').toStdString();
    QProcess p;
    // pdftotext must be installed and on the path; the final dash sends the text to standard
    // output. If the tool does not start, the text is empty and the two checks on it fail.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    p.waitForFinished(60000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains(tag_ + QStringLiteral("друк"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Перша група"))) << text.toStdString();
    EXPECT_EQ(form_->LocalDataModule->QueryCount(), queries) << "the print's queries are gone";

    // Without its template nothing prints and the user is told.
    commit(QStringLiteral("UPDATE REPORTS SET REPORT_SYS_CODE = 'GRPPACK-' WHERE REPORT_SYS_CODE = 'GRPPACK'"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    commit(QStringLiteral("UPDATE REPORTS SET REPORT_SYS_CODE = 'GRPPACK' WHERE REPORT_SYS_CODE = 'GRPPACK-'"));
    // The answerer has been listening since before the first print, so this one message is the
    // total for both prints.
    EXPECT_EQ(errors.Texts(), QStringList{QStringLiteral("Відсутній шаблон звіту.")});
    EXPECT_EQ(form_->LocalDataModule->QueryCount(), queries);
}

// The address type's position is stored as a number, shown as a single letter and explained by a
// hint: 1 is displayed as П and hinted as Праворуч. Text and hint are asked from the column
// directly, without a mouse.
TEST_F(ListHandbookWindow, OneLetterCellsHintTheirWord)
{
    const int type = commit(QStringLiteral("INSERT INTO ADDRESS_TYPES (ADDRESS_TYPE_FULL_NAME, ADDRESS_TYPE_POS) VALUES "
                                           "(:P1, 1) RETURNING ADDRESS_TYPE_ID"),
                            {tag_ + QStringLiteral("провулок")}).toInt();
    open(0xF012);
    ASSERT_TRUE(locate(type));
    TDBExtGridColumn* position = nullptr;
    for (int i = 0; i < form_->ListGrid->Columns().Count(); ++i)
        if (form_->ListGrid->Columns()[i]->FieldName == QStringLiteral("ADDRESS_TYPE_POS"))
            position = form_->ListGrid->Columns()[i];
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->DisplayText(QStringLiteral("1")), QStringLiteral("П"));
    TDataHintParams params;
    bool processed = false;
    // The hint handler takes a row counted from 0, while RecNo counts from 1. The processed flag
    // starts false, so finding it true proves that the column supplied the hint itself.
    position->OnDataHintShow(form_->ListGrid, position, form_->ListQuery()->Query()->RecNo() - 1, params, processed);
    EXPECT_TRUE(processed);
    EXPECT_EQ(params.HintStr, QStringLiteral("Праворуч"));
}

// Adding a template runs two windows in a row under one transaction: the name dialog, then the
// entries window for the row just inserted. The commit comes after the second one closes.
TEST_F(ListHandbookWindow, ANewTemplatesEntriesOpenBeforeItIsCommitted)
{
    open(0xF02C);
    const QString name = tag_ + QStringLiteral("новий список");
    DialogScript<TTextEditForm> dialog([&](TTextEditForm* d) {
        d->DataEdit->setText(name);
        d->CloseWith(1);
    });
    const QString byName = QStringLiteral("SELECT COUNT(*) FROM MAILING_LISTS_TEMPLATES WHERE MAILING_LIST_TEMPLATE_NAME = :P1");
    // Starts at -1, which no count can return, so a content window that did not open fails the
    // check for 0 as well as the one on the caption.
    int seenByOthers = -1;
    QString caption;
    DialogScript<TSimpleListHandbooks> content([&](TSimpleListHandbooks* w) {
        caption = w->windowTitle();
        seenByOthers = count(byName, {name});
        w->close();
    });
    act(cls<TDBFAddRecord>());
    EXPECT_EQ(caption, QStringLiteral("Список розсилання «%1» - склад").arg(name));
    EXPECT_EQ(seenByOthers, 0) << "uncommitted while its entries are edited";
    EXPECT_EQ(count(byName, {name}), 1);
    EXPECT_EQ(form_->ListQuery()->Query()->FieldByName(QStringLiteral("MAILING_LIST_TEMPLATE_NAME")).AsString(), name);
}

// The section of a group decides which selector edits its content: 101 opens the flat one and 5
// the tree. The expected kind is kept in the table, so another section is one more entry.
TEST_F(ListHandbookWindow, AGroupsContentOpensTheSelectorOfItsSection)
{
    struct Case {
        int section;
        bool tree;
    };
    for (const Case& c : {Case{101, false}, Case{5, true}}) {
        const int pack = groupPack(QString::number(c.section), c.section);
        const int group = commit(QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUPS (GROUP_PACK_ID, GROUP_TYPE, DATA_GROUP_NAME, "
                                                "GROUPING_SESSION) VALUES (:P1, 1, 'Група', :P2) RETURNING DATA_GROUP_ID"),
                                 {pack, c.section}).toInt();
        TGroupPacksFilter params;
        params.GroupPackId = pack;
        // The window is opened straight from its parameters here, so the pack and its section are
        // both filled in by hand and have to agree with the inserted rows.
        params.GroupingSession = c.section;
        open(0xF011, &params);
        ASSERT_TRUE(locate(group));
        // Scripts for both selectors are armed in each round. The wrong one would therefore be
        // closed and counted too, and the test would report it instead of waiting in a modal
        // window.
        DialogScript<TLineMultiSelector> line([](TLineMultiSelector* w) { w->close(); });
        DialogScript<TTreeMultiSelector> tree([](TTreeMultiSelector* w) { w->close(); });
        ModalAnswerer answers;
        form_->EditGroupContent();
        EXPECT_EQ(line.Count, c.tree ? 0 : 1) << c.section;
        EXPECT_EQ(tree.Count, c.tree ? 1 : 0) << c.section;
        EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'\n').toStdString();
        EXPECT_FALSE(workActive()) << "the group's lock ends with the selector";
    }
}

// The checks of the two-text dialogs, called as the dialog calls them: the answer names the
// field at fault and the message says why; letter case and surrounding blanks do not make
// another text, inner blanks do; the record itself is never a rival.
TEST_F(ListHandbookWindow, TheTextChecksAnswerTheFieldAtFault)
{
    const QString stored = tag_ + QStringLiteral("Усний контроль");
    const QString storedCode = tag_.left(1) + QStringLiteral("Ж");
    const int id = commit(QStringLiteral("INSERT INTO COMPL_CONTROL_TYPES (COMPL_CONTROL_TYPE_NAME, COMPL_CONTROL_TYPE_CODE) "
                                         "VALUES (:P1, :P2) RETURNING COMPL_CONTROL_TYPE_ID"),
                          {stored, storedCode}).toInt();
    const QString postName = tag_ + QStringLiteral("Начальник");
    const QString postCode = tag_.left(1) + QStringLiteral("Н");
    const int post = commit(QStringLiteral("INSERT INTO POSTS (POST_NAME, POST_CODE) VALUES (:P1, :P2) RETURNING POST_ID"),
                            {postName, postCode}).toInt();
    const QString freeName = tag_ + QStringLiteral("вільна назва");
    const QString freeCode = tag_.left(1) + QStringLiteral("Ф");
    struct Case {
        std::int32_t Code;
        QString Name;
        QString CodeText;
        // Which part is checked: 1 is the name alone, 2 the code alone, 0 both, as on acceptance,
        // and 3 neither. So a taken code passes with 1 and is refused with 0, and two empty texts
        // pass with 3.
        int Field;
        // The key of the record being edited, or 0 for a new one. With the key set, the record's
        // own name and code are accepted although they are already stored.
        int Key;
        // The field at fault: 0 none, 1 the name, 2 the code.
        int Answer;
        QString Message;
    };
    // Rows that differ in one detail stand together. The stored name in lower case between blanks
    // is refused and quoted without the blanks, while the same name with its inner blank doubled
    // passes as another text. The last row of the first group of refusals and the later ones show
    // that each handbook has its own wording.
    const Case cases[] = {
        {0xF020, QStringLiteral("   "), freeCode, 0, 0, 1, QStringLiteral("Невірна назва варіанта контролю та розгляду.")},
        {0xF020, u' ' + stored.toLower() + u' ', freeCode, 1, 0, 1,
         QStringLiteral("Варіант контролю та розгляду з назвою «%1» вже існує.").arg(stored.toLower())},
        {0xF020, QString(stored).replace(u' ', QStringLiteral("  ")), freeCode, 0, 0, 0, QString()},
        {0xF020, freeName, storedCode.toLower(), 1, 0, 0, QString()},
        {0xF020, freeName, storedCode.toLower(), 0, 0, 2,
         QStringLiteral("Варіант контролю та розгляду з кодом «%1» вже існує").arg(storedCode.toLower())},
        {0xF020, freeName, QString(), 2, 0, 2, QStringLiteral("Невірний код варіанта контролю та розгляду.")},
        {0xF020, stored, storedCode, 0, id, 0, QString()},
        {0xF020, QString(), QString(), 3, 0, 0, QString()},
        {0xF021, freeName, QString(), 0, 0, 2, QStringLiteral("Невірний код результату розгляду.")},
        {0xF01C, u' ' + postName.toUpper(), freeCode, 0, 0, 1,
         QStringLiteral("Посада з назвою «%1» вже існує.").arg(postName.toUpper())},
        {0xF01C, freeName, postCode, 0, 0, 2, QStringLiteral("Посада з кодом «%1» вже існує.").arg(postCode)},
        {0xF01C, postName, postCode, 0, post, 0, QString()},
        {0xF01C, QString(), freeCode, 1, 0, 1, QStringLiteral("Невірна назва посади.")},
    };
    TLazyEdit nameEdit;
    TLazyEdit codeEdit;
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::number(c.Code, 16) + u' ' + c.Name + u'/' + c.CodeText + u' ' + QString::number(c.Field))
                         .toStdString());
        open(c.Code);
        nameEdit.setText(c.Name);
        codeEdit.setText(c.CodeText);
        TDoubleTextData data;
        // Id stays unset for a new record; setting it to 0 would pass a key instead of the lack of
        // one.
        if (c.Key)
            data.Id = Variant(c.Key);
        ModalAnswerer answers;
        // Any code other than the first two falls to the posts' check, so a case for a further
        // handbook needs its own branch here.
        const auto check = c.Code == 0xF020   ? rz::lists::CheckControlTypeTexts
                           : c.Code == 0xF021 ? rz::lists::CheckConsiderationResultTexts
                                              : rz::lists::CheckPostTexts;
        EXPECT_EQ(check(*form_, nullptr, &nameEdit, &codeEdit, c.Field, &data), c.Answer);
        // The whole list is compared, so a case that passes must also be silent and a refused one
        // must speak exactly once.
        EXPECT_EQ(answers.Texts(), c.Message.isEmpty() ? QStringList() : QStringList{c.Message});
        EXPECT_FALSE(workActive()) << "a count the check started is ended";
    }
}

// The classification check inserts once, only on acceptance and only a new category; the
// mailing-list and resolution checks refuse a taken text.
TEST_F(ListHandbookWindow, TheClassificationCheckInsertsANewCategoryOnAcceptanceOnly)
{
    open(0xF022);
    const QString name = tag_ + QStringLiteral("Скарга");
    const QString code = tag_.left(1) + QStringLiteral("С");
    TLazyEdit nameEdit;
    TLazyEdit codeEdit;
    nameEdit.setText(u' ' + name + u' ');
    codeEdit.setText(code);
    TDoubleTextData data;
    const QString byName = QStringLiteral("SELECT COUNT(*) FROM AID_CLASSIFY_VIEW WHERE NAME = :P1");
    // The check inserts in the window's work transaction, so the test starts it as the dialog's
    // caller would and is also the one to commit it.
    form_->WorkTransaction()->StartTransaction();
    for (int field : {1, 2, 3})
        EXPECT_EQ(rz::lists::CheckClassifyTexts(*form_, nullptr, &nameEdit, &codeEdit, field, &data), 0);
    EXPECT_FALSE(data.HasId()) << "leaving a field never inserts";
    // Field 0 means acceptance: this call inserts the category and puts its key into data. From
    // then on data stands for a stored record, which the calls further down depend on.
    EXPECT_EQ(rz::lists::CheckClassifyTexts(*form_, nullptr, &nameEdit, &codeEdit, 0, &data), 0);
    ASSERT_TRUE(data.HasId());
    form_->CommitWork();
    EXPECT_EQ(count(byName, {name}), 1) << "the trimmed name is stored";

    // The same texts in another case are taken; the category itself is no rival.
    nameEdit.setText(name.toUpper());
    TDoubleTextData other;
    {
        ModalAnswerer answers;
        // The code is taken here as well, yet the answer is 1: the name is checked before the
        // code. The fresh data object has no key, so the stored category counts as a rival.
        EXPECT_EQ(rz::lists::CheckClassifyTexts(*form_, nullptr, &nameEdit, &codeEdit, 0, &other), 1);
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Категорія класифікації «%1» вже існує.").arg(name.toUpper())});
        nameEdit.setText(tag_ + QStringLiteral("Інша"));
        codeEdit.setText(code.toLower());
        EXPECT_EQ(rz::lists::CheckClassifyTexts(*form_, nullptr, &nameEdit, &codeEdit, 0, &other), 2);
        EXPECT_EQ(answers.Texts().last(), QStringLiteral("Категорія класифікації з кодом «%1» вже існує.").arg(code.toLower()));
        nameEdit.setText(name);
        codeEdit.setText(code);
        // The same texts as the stored ones, but with the data that carries its key. The check
        // passes without a message and, since the key is set, without another insert.
        EXPECT_EQ(rz::lists::CheckClassifyTexts(*form_, nullptr, &nameEdit, &codeEdit, 0, &data), 0);
        EXPECT_EQ(answers.Texts().size(), 2);
    }
    form_->RollbackWork();
    EXPECT_EQ(count(byName, {name}), 1) << "an existing category is not inserted again";

    commit(QStringLiteral("INSERT INTO MAILING_LISTS_TEMPLATES (MAILING_LIST_TEMPLATE_NAME) VALUES (:P1)"),
           {tag_ + QStringLiteral("Розсилка")});
    open(0xF02C);
    TCheckedTextData list;
    // A leading blank and upper case are laid over the stored name, and it must still be found.
    // The message quotes the text as typed but trimmed.
    nameEdit.setText(QStringLiteral(" ") + (tag_ + QStringLiteral("розсилка")).toUpper());
    ModalAnswerer answers;
    EXPECT_EQ(rz::lists::CheckMailingListTemplateName(*form_, nullptr, &nameEdit, &list), 1);
    nameEdit.setText(QStringLiteral("  "));
    EXPECT_EQ(rz::lists::CheckMailingListTemplateName(*form_, nullptr, &nameEdit, &list), 1);
    EXPECT_EQ(answers.Texts(),
              (QStringList{QStringLiteral("Список розсилання з назвою «%1» вже існує.").arg((tag_ + QStringLiteral("розсилка")).toUpper().trimmed()),
                           QStringLiteral("Невірна назва списку розсилання.")}));

    const QString resolution = tag_ + QStringLiteral("До виконання");
    commit(QStringLiteral("INSERT INTO RESOLUTION_TEMPLATES (RES_TEMPLATE_CONTENT) VALUES (:P1)"), {resolution});
    open(0xF00E);
    TRichTextEditorData editor;
    editor.SetText(QStringLiteral("  ") + resolution.toLower() + QStringLiteral("  "));
    EXPECT_FALSE(rz::lists::CheckResolutionTemplate(*form_, nullptr, &editor));
    // Blanks and line breaks alone count as no content, so this is refused as invalid and not
    // looked up as a text.
    editor.SetText(QStringLiteral(" \r\n "));
    EXPECT_FALSE(rz::lists::CheckResolutionTemplate(*form_, nullptr, &editor));
    // The answerer is the one from the mailing-list checks, whose two messages come first; mid(2)
    // leaves those of the resolutions.
    EXPECT_EQ(answers.Texts().mid(2), (QStringList{QStringLiteral("Типова резолюція із вказаним змістом вже існує."),
                                                   QStringLiteral("Невірний зміст типової резолюції.")}));
    EXPECT_FALSE(editor.HasId());
    form_->RollbackWork();
}

// Add, duplicate and edit of a classification category and of a post through their dialogs.
TEST_F(ListHandbookWindow, ClassificationsAndPostsAreAddedDuplicatedAndEdited)
{
    open(0xF015);
    TDBFCustomAction::UpdateAll();
    EXPECT_TRUE(form_->acAddRecord->isEnabled());
    QStringList names{tag_ + QStringLiteral("Подяка")};
    QStringList codes{tag_.left(1) + QStringLiteral("Пд")};
    QString caption;
    ModalAnswerer answers;
    // Each dialog gets the texts in turn until it closes: a refused pair keeps it open.
    DialogScript<TDoubleTextEditForm> dialog([&](TDoubleTextEditForm* d) {
        caption = d->windowTitle();
        // Works through the pairs while the dialog stays visible: an accepted pair closes it and
        // ends the loop. The lists are captured by reference, so each action is prepared by
        // assigning them anew.
        for (int i = 0; i < names.size() && d->isVisible(); ++i) {
            d->FirstTextEdit->setText(names[i]);
            d->SecondTextEdit->setText(codes[i]);
            d->CloseWith(1);
        }
        // Reached when all pairs were refused, or at once when the lists are empty; the latter is
        // how the cancelled add below is made.
        if (d->isVisible())
            d->CloseWith(2);
    });
    act(cls<TDBFAddRecord>());
    EXPECT_EQ(caption, QStringLiteral("Додавання категорії класифікації"));
    const QString byName = QStringLiteral("SELECT COUNT(*) FROM ADD_COMPL_CLASSIFY_VIEW WHERE NAME = :P1");
    EXPECT_EQ(count(byName, {names[0]}), 1) << "one row: the second call saves the row the check inserted";
    const int id = commit(QStringLiteral("SELECT ADD_COMPL_CLASSIFY_ID FROM ADD_COMPL_CLASSIFY_VIEW WHERE NAME = :P1"),
                          {names[0]}).toInt();
    EXPECT_EQ(form_->GetCurrentRecordId(), id);
    EXPECT_FALSE(workActive());

    // A duplicate is accepted only once both texts differ.
    names = QStringList{names[0], tag_ + QStringLiteral("Подяка 2"), tag_ + QStringLiteral("Подяка 2")};
    codes = QStringList{codes[0], codes[0], tag_.left(1) + QStringLiteral("П2")};
    act(cls<TDBFDuplicateRecord>());
    EXPECT_EQ(answers.Texts().size(), 2);
    EXPECT_EQ(count(byName, {names[2]}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ADD_COMPL_CLASSIFY_VIEW WHERE NAME STARTING WITH :P1"), {tag_}), 2);

    // An edit without a change writes nothing and ends the lock; a changed one is saved.
    ASSERT_TRUE(locate(id));
    // Exactly the texts already stored, so accepting them must not count as a change; the next
    // edit changes the name and leaves the code as it is.
    names = QStringList{tag_ + QStringLiteral("Подяка")};
    codes = QStringList{tag_.left(1) + QStringLiteral("Пд")};
    act(cls<TDBFEditRecord>());
    EXPECT_EQ(caption, QStringLiteral("Редагування категорії класифікації"));
    EXPECT_FALSE(workActive());
    names = QStringList{tag_ + QStringLiteral("Вдячність")};
    act(cls<TDBFEditRecord>());
    EXPECT_EQ(count(byName, {names[0]}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ADD_COMPL_CLASSIFY_VIEW WHERE NAME STARTING WITH :P1"), {tag_}), 2);
    EXPECT_FALSE(workActive());

    // A cancelled add takes back nothing it did not write.
    names.clear();
    act(cls<TDBFAddRecord>());
    EXPECT_FALSE(workActive());

    // The same script now serves the posts, whose dialogs have other captions. The window opened
    // here replaces the one before, so form_ and the record actions now mean the posts.
    open(0xF01C);
    names = QStringList{tag_ + QStringLiteral("Інспектор")};
    codes = QStringList{tag_.left(1) + QStringLiteral("І")};
    act(cls<TDBFAddRecord>());
    EXPECT_EQ(caption, QStringLiteral("Додавання посади"));
    const int post = commit(QStringLiteral("SELECT POST_ID FROM POSTS WHERE POST_NAME = :P1"), {names[0]}).toInt();
    ASSERT_GT(post, 0);
    EXPECT_EQ(form_->GetCurrentRecordId(), post);
    names = QStringList{names[0], tag_ + QStringLiteral("Старший інспектор")};
    codes = QStringList{codes[0], tag_.left(1) + QStringLiteral("СІ")};
    act(cls<TDBFDuplicateRecord>());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM POSTS WHERE POST_NAME STARTING WITH :P1"), {tag_}), 2);
    ASSERT_TRUE(locate(post));
    names = QStringList{tag_ + QStringLiteral("Головний інспектор")};
    codes = QStringList{tag_.left(1) + QStringLiteral("ГІ")};
    act(cls<TDBFEditRecord>());
    EXPECT_EQ(caption, QStringLiteral("Редагування посади"));
    // Looks for the new name under the old key, which shows that the edit renamed the post itself
    // and did not add another.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM POSTS WHERE POST_ID = :P1 AND POST_NAME = :P2"), {post, names[0]}), 1);
    EXPECT_FALSE(workActive());
}

// The obtaining types go through their editor: offered only while it is registered; a duplicate
// copies every value but the key; an empty card name is stored as Null.
TEST_F(ListHandbookWindow, ObtainingTypesGoThroughTheirEditor)
{
    open(0xF01B);
    TDBFCustomAction::UpdateAll();
    EXPECT_FALSE(form_->acAddRecord->isEnabled()) << "no editor registered";
    TObtainTypeData seen;
    QString code = tag_.left(1) + QStringLiteral("Т1");
    ShowObtainTypeEditor.Register([&](TObtainTypeData& data, QWidget*, TIBDatabase*, TIBTransaction*) {
        seen.Assign(data);
        // The key is copied in a separate step, so the checks on seen.Id do not depend on what
        // Assign carries over.
        seen.Id = data.Id;
        data.OBTAIN_TYPE_CODE = code;
        data.OBTAIN_TYPE_NAME = tag_ + QStringLiteral("Телефоном");
        data.COMPLAINT_KINDS = 5;
        return acceptedEditor();
    });
    expectAddOffered();
    act(cls<TDBFAddRecord>());
    const QVariantList row = FirstRow(*StartTransaction(*database_),
                                      QStringLiteral("SELECT OBTAIN_TYPE_ID, OBTAIN_TYPE_RCC_NAME, COMPLAINT_KINDS FROM "
                                                     "OBTAINING_TYPES WHERE OBTAIN_TYPE_CODE = :P1"), {code});
    ASSERT_EQ(row.size(), 3);
    EXPECT_TRUE(row[1].isNull()) << "an empty card name";
    EXPECT_EQ(row[2].toInt(), 5);
    EXPECT_EQ(form_->GetCurrentRecordId(), row[0].toInt());

    code = tag_.left(1) + QStringLiteral("Т2");
    act(cls<TDBFDuplicateRecord>());
    // The double typed Т2 into data, but seen still shows Т1: the copy arrived with the original's
    // values and without its key.
    EXPECT_FALSE(seen.HasId()) << "a duplicate has no key";
    EXPECT_EQ(seen.OBTAIN_TYPE_CODE, tag_.left(1) + QStringLiteral("Т1"));
    EXPECT_EQ(seen.COMPLAINT_KINDS, 5);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBTAINING_TYPES WHERE OBTAIN_TYPE_CODE = :P1"), {code}), 1);

    ASSERT_TRUE(locate(row[0].toInt()));
    code = tag_.left(1) + QStringLiteral("Т3");
    act(cls<TDBFEditRecord>());
    EXPECT_EQ(seen.Id, Variant(row[0].toInt()));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBTAINING_TYPES WHERE OBTAIN_TYPE_ID = :P1 AND OBTAIN_TYPE_CODE = :P2"),
                    {row[0].toInt(), code}), 1);
    EXPECT_FALSE(workActive());

    // A code taken by another type is refused by the database too, whatever its case.
    ModalAnswerer answers;
    ASSERT_TRUE(locate(row[0].toInt()));
    // Differs from the duplicate's stored Т2 in letter case alone. The double accepts anything, so
    // the refusal has to come from the save: one message, the row still under Т3, and the lock
    // released.
    code = (tag_.left(1) + QStringLiteral("т2"));
    act(cls<TDBFEditRecord>());
    EXPECT_EQ(answers.Texts().size(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OBTAINING_TYPES WHERE OBTAIN_TYPE_ID = :P1 AND OBTAIN_TYPE_CODE = :P2"),
                    {row[0].toInt(), tag_.left(1) + QStringLiteral("Т3")}), 1);
    EXPECT_FALSE(workActive());
}

// A category another connection holds opens read-only after the conflict is told; the dialog can
// only be cancelled, and nothing is written.
TEST_F(ListHandbookWindow, AHeldClassificationCategoryOpensReadOnly)
{
    const QString name = tag_ + QStringLiteral("Зайнята");
    // The category is created through the stored procedure, which is given Null as the key and
    // returns the new one.
    const int id = commit(QStringLiteral("SELECT ADD_CQ_CLASSIFY_ID FROM COMPL$INSADDCQCLASSIFY(NULL, :P1, :P2)"),
                          {name, tag_.left(1) + QStringLiteral("З")}).toInt();
    open(0xF01E);
    auto other = Connect(path_);
    auto held = StartTransaction(*other);
    // The lock is taken on the table behind the view that the last count reads. It lasts until the
    // rollback at the end of the test, so the dialog opens, and is closed, while the row is held.
    Scalar(*held, QStringLiteral("SELECT ADD_CQ_CLASSIFY_ID FROM ADD_COMPL_QUESTION_CLASSIFY WHERE ADD_CQ_CLASSIFY_ID = :P1 "
                                 "WITH LOCK"), {id});
    bool readOnly = false;
    DialogScript<TDoubleTextEditForm> dialog([&](TDoubleTextEditForm* d) {
        readOnly = d->FirstTextEdit->isReadOnly();
        d->FirstTextEdit->setText(tag_ + QStringLiteral("Інша"));
        // Acceptance is tried first and must not close the read-only dialog with a saved text;
        // cancelling then ends it, so the modal call returns.
        d->CloseWith(1);
        if (d->isVisible())
            d->CloseWith(2);
    });
    ModalAnswerer answers;
    ASSERT_TRUE(locate(id));
    act(cls<TDBFEditRecord>());
    EXPECT_EQ(dialog.Count, 1);
    EXPECT_EQ(answers.Texts().size(), 1) << "the lock conflict is told";
    EXPECT_TRUE(readOnly);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ADD_CQ_CLASSIFY_VIEW WHERE NAME = :P1"), {name}), 1);
    EXPECT_FALSE(workActive());
    held->Rollback();
}

// The journals, for a user with full rights: a new one made in the real editor (its insert and
// the window's rewrite in one commit), an edit through a double that sees the row as read and
// writes Null back for emptied members, an unchanged acceptance that keeps nothing, the lists the
// editor wrote kept only when it says so, a cancel after the editor's insert that leaves no
// journal, and no duplicate.
TEST_F(ListHandbookWindow, JournalsAreAddedAndEditedThroughTheirEditor)
{
    // The rights are raised before the window is opened, so that it can open with CanModify set.
    FullRights admin(*database_);
    open(0xF017);
    ASSERT_TRUE(form_->CanModify);
    TDBFCustomAction::UpdateAll();
    EXPECT_FALSE(form_->acAddRecord->isEnabled()) << "no editor registered";

    RegisterJournalEditors();
    expectAddOffered();
    const QString code = tag_.left(2) + QStringLiteral("НЖ");
    const QString name = tag_ + QStringLiteral("Журнал звернень");
    ModalAnswerer answers;
    DialogScript<TRegJournalParamsEditForm> editor([&](TRegJournalParamsEditForm* f) {
        f->CodeEdit->setText(code);
        f->NameEdit->setText(name);
        f->acCommit->trigger();
        // If the editor refuses the texts it stays open, and without this cancel the modal window
        // would hold the test.
        if (f->isVisible())
            f->acCancel->trigger();
    });
    act(cls<TDBFAddRecord>());
    EXPECT_EQ(editor.Count, 1);
    EXPECT_EQ(answers.Texts(), QStringList()) << "a new journal asks nothing";
    const QVariantList row = FirstRow(*StartTransaction(*database_),
                                      QStringLiteral("SELECT REG_JOURNAL_ID, DEPARTMENT_INFO_ID, REG_JOURNAL_NOTE, "
                                                     "USED_STOP_DATE, HIGHER_ORGANIZATION_ID, INDEX_TEMPLATE FROM "
                                                     "REGISTRATION_JOURNALS WHERE REG_JOURNAL_CODE = :P1"), {code});
    ASSERT_EQ(row.size(), 6);
    const int id = row[0].toInt();
    EXPECT_EQ(row[1].toInt(), 1) << "the own organisation owns a new journal";
    EXPECT_TRUE(row[2].isNull() && row[3].isNull() && row[4].isNull()) << "empty members are Null";
    EXPECT_EQ(row[5].toString(), QStringLiteral("$D-$n"));
    EXPECT_EQ(form_->GetCurrentRecordId(), id) << "the list stands on the new journal";
    EXPECT_FALSE(workActive());

    // An edit gets the row as read, under its lock, and writes what the editor hands back.
    const int official = commit(QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CATEGORY_ID, CITIZEN_PICKUP_CODE, LASTNAME, "
                                               "WHAT_CONSIDER) VALUES (1, :P1, 'Коваленко', 3) RETURNING CITIZEN_PICKUP_ID"),
                                {code}).toInt();
    commit(QStringLiteral("UPDATE REGISTRATION_JOURNALS SET REG_JOURNAL_NOTE = 'n', CITIZEN_PICKUP_ID = :P1, "
                          "USED_STOP_DATE = DATE '2099-01-01' WHERE REG_JOURNAL_ID = :P2"), {official, id});
    TRegJournalData seen;
    bool held = false;
    std::function<void(TRegJournalData&, TIBTransaction*)> change;
    int result = 1;
    // This registration takes the place of the real editor. The double records the row, tests its
    // lock, lets change do the work of the current case and closes with result; change must
    // therefore be assigned before each action that opens the editor.
    ShowRegJournalParamsEditor.Register([&](TRegJournalData& data, QWidget*, TIBDatabase*, TIBTransaction* tr) {
        seen.Assign(data);
        seen.Id = data.Id;
        auto other = Connect(path_);
        // A second connection tries to lock the same journal. The attempt is expected to throw
        // while the edit holds the row, and the flag then stays set, so it proves the lock for the
        // edit that follows directly.
        try {
            Scalar(*StartTransaction(*other), QStringLiteral("SELECT 1 FROM REGISTRATION_JOURNALS WHERE "
                                                             "REG_JOURNAL_ID = :P1 WITH LOCK"), {id});
        } catch (const std::exception&) {
            held = true;
        }
        change(data, tr);
        return formtest::ClosedWindow(result);
    });
    // A changed name beside two emptied members: the cleared note and a stop term of 0 must both
    // be stored as Null, while the official, left alone, keeps its key.
    change = [&](TRegJournalData& data, TIBTransaction*) {
        data.REG_JOURNAL_NAME = name + QStringLiteral(" 2");
        data.REG_JOURNAL_NOTE.clear();
        data.USED_START_STOP_DATE.StopTerm = 0;
    };
    ASSERT_TRUE(locate(id));
    act(cls<TDBFEditRecord>());
    EXPECT_TRUE(held) << "the journal is locked while its editor is open";
    EXPECT_EQ(seen.Id, Variant(id));
    EXPECT_EQ(seen.REG_JOURNAL_CODE, code);
    EXPECT_EQ(seen.REG_JOURNAL_NOTE, QStringLiteral("n"));
    EXPECT_NE(seen.USED_START_STOP_DATE.StopTerm, 0);
    EXPECT_EQ(seen.DEPARTMENT_INFO_ID.Key, Variant(1));
    EXPECT_FALSE(seen.DEPARTMENT_INFO_ID.Text.isEmpty());
    EXPECT_EQ(seen.CITIZEN_PICKUP_ID.Key, Variant(official));
    // The official arrives resolved: its text is the last name from the joined row and its number
    // the 3 put into WHAT_CONSIDER above, so the editor need not read them.
    EXPECT_EQ(seen.CITIZEN_PICKUP_ID.Text, QStringLiteral("Коваленко"));
    EXPECT_EQ(seen.CITIZEN_PICKUP_ID.Number, 3);
    EXPECT_TRUE(seen.HIGHER_ORGANIZATION_ID.Key.IsEmptyOrNull());
    EXPECT_TRUE(seen.OBTAIN_TYPE_ID.Key.IsEmptyOrNull());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_ID = :P1 AND "
                                   "REG_JOURNAL_NAME = :P2 AND REG_JOURNAL_NOTE IS NULL AND USED_STOP_DATE IS NULL AND "
                                   "HIGHER_ORGANIZATION_ID IS NULL AND CITIZEN_PICKUP_ID = :P3"),
                    {id, name + QStringLiteral(" 2"), official}),
              1);
    EXPECT_FALSE(workActive());

    // The lists the editor writes are kept only with the journal's change flag.
    const QString access = QStringLiteral("SELECT COUNT(*) FROM ACCESS_PARAMS WHERE REG_JOURNAL_ID = :P1");
    // In both rounds the double leaves the journal's own fields alone and writes an access row in
    // the transaction it was given. Without the flag the acceptance is rolled back and the row is
    // gone; with it the row stays. The order matters, because the count is 0 first and 1 after.
    for (const bool flagged : {false, true}) {
        SCOPED_TRACE(flagged);
        change = [&](TRegJournalData& data, TIBTransaction* tr) {
            Scalar(*tr, QStringLiteral("INSERT INTO ACCESS_PARAMS (REG_JOURNAL_ID, ACCESS_PARAM_GROUP_TYPE, RECORD_ID) "
                                       "VALUES (:P1, 0x0CF80006, 1)"), {id});
            data.Changed = flagged;
        };
        ASSERT_TRUE(locate(id));
        act(cls<TDBFEditRecord>());
        EXPECT_EQ(count(access, {id}), flagged ? 1 : 0);
        EXPECT_FALSE(workActive());
    }

    // A new journal the editor inserted before it was cancelled is gone with everything after it.
    const QString other = tag_.left(2) + QStringLiteral("СК");
    result = 2;
    // The double inserts the journal itself and hands its key back, then closes with 2. The window
    // has to roll the whole transaction back even though data now carries a key.
    change = [&](TRegJournalData& data, TIBTransaction* tr) {
        data.Id = Variant(Scalar(*tr, QStringLiteral("SELECT REG_JOURNAL_ID FROM SYS$INSREGJOURNAL(:P1, 'x', 0, 1, "
                                                     "NULL, 0, NULL, 0, NULL, NULL, NULL, NULL, 0, 0, CURRENT_DATE, NULL)"),
                                 {other}).toInt());
    };
    act(cls<TDBFAddRecord>());
    // Run with the double still registered: were the action carried out, the journal's code could
    // appear in the count below.
    act(cls<TDBFDuplicateRecord>());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_CODE = :P1"), {other}), 0);
    EXPECT_FALSE(workActive());
    EXPECT_FALSE(form_->SupportedActions.Contains<TDBFDuplicateRecord>()) << "journals have no duplicate";
}

TEST_F(ListHandbookWindow, TheListExportsOnlyWhileTheDataExportHasItsDialog)
{
    // The registration is shared by the whole program, so it is emptied first, whatever state it
    // was in, and emptied again at the end for the tests that follow.
    RegisterDataExportSettingsDialog({});
    open(0xF020);
    EXPECT_FALSE(form_->ListGrid->OnDataExport);
    // The grid's export handler depends on what is registered when the window opens, so the window
    // is made anew after the registration changes.
    delete form_;
    form_ = nullptr;

    // The dialog is a stub that returns no window. Its being registered is what counts here; the
    // test looks at the handler and does not run an export.
    RegisterDataExportSettingsDialog([](const TDataExportSettingsArgs&) -> TDBExtForm* { return nullptr; });
    open(0xF020);
    EXPECT_TRUE(form_->ListGrid->OnDataExport);
    RegisterDataExportSettingsDialog({});
}
