// The five editors as the data-by-categories window opens them, on a database of their own:
// for correspondents, document types, questions, executives and affairs the window adds,
// duplicates, edits one and edits several records through the real editors; a new record is
// present once after the window's commit, a cancelled one never, an edited one is written by
// the window, and a batch edit adds nothing.
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/DBTreeView.h"
#include "handbooks/categories/CategoryHandbookWindows.h"
#include "handbooks/categories/CategoryItemsDragDrop.h"
#include "handbooks/categories/CategoryItemsForm.h"
#include "handbooks/categories/CategoryItemsTree.h"
#include "handbooks/editors/CorrespondentEditorForm.h"
#include "handbooks/editors/DocTypeEditorForm.h"
#include "handbooks/editors/ExecutiveEditorForm.h"
#include "handbooks/editors/HandbookEditorsWindows.h"
#include "handbooks/editors/NomAffairEditorForm.h"
#include "handbooks/editors/QuestionEditorForm.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/JournalRights.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/SuiteSchemaDatabase.h"
#include "CategoryItemsWindowFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QScopeGuard>

#include <memory>

using namespace dbtest;

namespace {

// Drives one record kind after another through the category window and checks each step by
// counting committed rows in that kind's view. SetUp registers the windows and editors and
// switches two confirmations off, and the parameterized subclass signs a user in with one set of
// rights. roundTrip then opens the window on a fresh category and runs cancelled add, add, edit,
// duplicate and batch edit in that order, each step relying on the records the earlier ones left.
// The test body supplies the root category, the view and a function that types into the editor.
// TearDown puts the registrations and settings back, since both outlive the test.
class RecordEditorsInCategoryItems : public CategoryItemsWindowFixture {
protected:
    void SetUp() override
    {
        RegisterCategoryHandbookWindows();
        RegisterHandbookEditors();
        // This is a reference into the application-wide settings, so both old values are stored in
        // saved_ before they are overwritten, and TearDown can restore them. With the questions
        // off, roundTrip can demand that no message at all appears.
        auto& confirmations = GetApplicationSettings().Confirmations;
        saved_ = {confirmations.DataChanging, confirmations.DuplicateRecord};
        confirmations.DataChanging = false;
        confirmations.DuplicateRecord = false;
        database_ = Connect(path_);
    }
    void TearDown() override
    {
        // The window goes first, while its editors are still registered; the registrations and
        // settings below are reset only once nothing is open that could use them.
        CategoryItemsWindowFixture::TearDown();
        // The other tests of the window expect these kinds without editors.
        ShowCorrespondentEditor.Register({});
        ShowDocTypeEditor.Register({});
        ShowQuestionEditor.Register({});
        ShowExecutiveEditor.Register({});
        ShowNomAffairEditor.Register({});
        GetApplicationSettings().Confirmations.DataChanging = saved_.first;
        GetApplicationSettings().Confirmations.DuplicateRecord = saved_.second;
    }
    // Counts exact matches of the name in a new transaction, so only what the window has already
    // committed is seen. The view name is pasted into the text because SQL parameters can stand
    // for values but not for table names.
    int rows(const QString& view, const QString& name)
    {
        return committed(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = :P1").arg(view), {name}).toInt();
    }
    int current()
    {
        Variant id;
        form_->ListGrid->GetRecordId(id);
        return id.ToInt();
    }

    // Adds (also once cancelled), edits, duplicates and batch-edits records of one kind through
    // the window; fill types the code and the name into an editor whose fields are open.
    template <class TForm>
    void roundTrip(int root, const QString& view, const std::function<void(TForm*, const QString&, const QString&)>& fill)
    {
        // The new category lies under the root of the record kind and is committed before the
        // window opens, because the window reads through transactions of its own and would not see
        // a pending row.
        const int category = committed(QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) "
                                                      "VALUES ('Розділ', :P1) RETURNING CATEGORY_ID"),
                                       {root})
                                 .toInt();
        form_ = CreateDBExtForm<TCategoryItemsForm>(nullptr, database_.get(), nullptr, false, nullptr);
        for (TDBTreeNode* node : form_->CategoriesTree->Items())
            if (node->Id == Variant(root))
                form_->CategoriesTree->SetSelected(node);
        // The path runs from the root down to the new category, for example "6,120" when the
        // insert returned 120 under root 6.
        rz::handbooks::SelectCategoryPath(form_->CategoriesTree, QStringLiteral("%1,%2").arg(root).arg(category));

        QString code, name;
        bool accept = true;
        int shown = 0;
        // The script captures code, name and accept by reference, so changing them between steps
        // changes what the next opened editor receives. The variables are declared before the
        // script and therefore outlive it.
        DialogScript<TForm> editor([&](TForm* e) {
            ++shown;
            fill(e, code, name);
            if (accept)
                e->acCommit->trigger();
            // An editor still visible here was either meant to be cancelled or refused the commit.
            // Cancelling closes it in both cases, so a refused record shows up as a failed row
            // count and not as a dialog left waiting.
            if (e->isVisible())
                e->acCancel->trigger();
        });
        ModalAnswerer answers(QStringLiteral("Так"));

        code = tag_ + QStringLiteral("1");
        name = tag_ + QStringLiteral("Перший");
        // The first add types complete values but skips the commit. The same code and name are
        // used again for the accepted add, so a count of 1 there also shows that the cancelled
        // attempt left no row behind.
        accept = false;
        ASSERT_TRUE(trigger(form_->acAddRecord));
        EXPECT_EQ(rows(view, name), 0) << "cancelled";
        accept = true;
        ASSERT_TRUE(trigger(form_->acAddRecord));
        EXPECT_EQ(rows(view, name), 1) << "added";
        const int first = current();

        name = tag_ + QStringLiteral("Змінений");
        ASSERT_TRUE(trigger(form_->acEditRecord));
        EXPECT_EQ(rows(view, tag_ + QStringLiteral("Перший")), 0) << "edited";
        EXPECT_EQ(rows(view, name), 1);
        // The same id before and after shows that the edit rewrote the record in place; a delete
        // followed by an insert would pass both name counts above.
        EXPECT_EQ(current(), first);

        // The duplicate gets a code and name of its own, so the two records can be told apart: one
        // row with the new name, and still one with the name given by the edit.
        code = tag_ + QStringLiteral("2");
        name = tag_ + QStringLiteral("Другий");
        ASSERT_TRUE(trigger(form_->acDuplicateRecord));
        EXPECT_EQ(rows(view, name), 1) << "duplicated";
        EXPECT_EQ(rows(view, tag_ + QStringLiteral("Змінений")), 1);

        // Counts the whole view, not one name, so a row added by the batch edit under any name
        // would be noticed.
        const int before = committed(QStringLiteral("SELECT COUNT(*) FROM %1").arg(view)).toInt();
        form_->ListGrid->SelectAllRows();
        ASSERT_TRUE(trigger(form_->acEditRecord));
        EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM %1").arg(view)).toInt(), before) << "batch";
        // The five openings are the cancelled add, the accepted add, the edit, the duplicate and
        // one editor for the whole selection. A batch edit that opened an editor for each record
        // would give a higher number.
        EXPECT_EQ(shown, 5);
        EXPECT_EQ(answers.Texts(), QStringList());
        // Each kind gets a window of its own, so this one is deleted before the next call assigns
        // form_. Setting it to null keeps the delete in TearDown from freeing it twice.
        delete form_;
        form_ = nullptr;
        formtest::ProcessReleases();
    }

    std::pair<bool, bool> saved_;
    // Keeps the rows of each run apart in the suite's database.
    QString tag_;
};

// Fills the start date only where it is blank, so a date the editor already shows, as when editing
// an existing record, is kept.
void period(TLazyEdit* start)
{
    if (start->text().trimmed().isEmpty())
        start->setText(QStringLiteral("01.01.2024"));
}

class RecordEditorsInCategoryItemsRights : public RecordEditorsInCategoryItems,
                                           public ::testing::WithParamInterface<JournalRightsWord> {
protected:
    void TearDown() override
    {
        // Runs before the base TearDown because it needs the connection, and it runs even when an
        // assertion ended the test early, so the changed rights do not reach later tests.
        TakeFullRightsBack(*database_);
        RecordEditorsInCategoryItems::TearDown();
    }
};

TEST_P(RecordEditorsInCategoryItemsRights, CorrespondentsDocumentTypesQuestionsExecutivesAndAffairs)
{
    {
        // The sign-in is committed in a block of its own, so the rights are in the database before
        // the first window opens and no transaction stays open beside it.
        auto t = StartTransaction(*database_);
        SignInAsOfficeUser(*t, GetParam());
        t->Commit();
    }
    // A letter of its own for each run: the codes are short.
    static int run = 0;
    // Run 0 gives "А", run 31 gives "Я" and run 32 starts again at "А". In the first run the codes
    // are "А1" and "А2" and the first name is "АПерший".
    tag_ = QString(QChar(u'А' + run++ % 32));
    roundTrip<TCorrespondentEditorForm>(6, QStringLiteral("HIGHER_ORGANIZATIONS_VIEW"),
                                        [](TCorrespondentEditorForm* e, const QString& code, const QString& name) {
                                            // A disabled name field means the editor is not open
                                            // for typing, as in the batch step, so nothing is
                                            // typed and the script goes straight on to the commit.
                                            // The other four functions have the same guard on
                                            // their own field.
                                            if (!e->FullNameEdit->isEnabled())
                                                return;
                                            e->CodeEdit->setText(code);
                                            e->FullNameEdit->setText(name);
                                            e->ShortNameEdit->setText(name.left(5));
                                            period(e->StartTermEdit);
                                        });
    roundTrip<TDocTypeEditorForm>(7, QStringLiteral("DOCUMENT_TYPES_VIEW"),
                                  [](TDocTypeEditorForm* e, const QString& code, const QString& name) {
                                      if (!e->CodeEdit->isEnabled())
                                          return;
                                      e->CodeEdit->setText(code);
                                      e->NameEdit->setText(name);
                                      period(e->StartTermEdit);
                                  });
    roundTrip<TQuestionEditorForm>(5, QStringLiteral("QUESTIONS_VIEW"),
                                   [](TQuestionEditorForm* e, const QString& code, const QString& name) {
                                       if (!e->ContentEdit->isEnabled())
                                           return;
                                       e->CodeEdit->setText(code);
                                       e->ContentEdit->setText(name);
                                       period(e->StartTermEdit);
                                   });
    roundTrip<TExecutiveEditorForm>(2, QStringLiteral("EXECUTIVES_VIEW"),
                                    [](TExecutiveEditorForm* e, const QString& code, const QString& name) {
                                        if (!e->CodeEdit->isEnabled())
                                            return;
                                        e->CodeEdit->setText(code);
                                        e->NameEdit->setText(name);
                                        period(e->StartTermEdit);
                                    });
    roundTrip<TNomAffairEditorForm>(8, QStringLiteral("NOMENCLATURE_OF_AFFAIRS_VIEW"),
                                    [](TNomAffairEditorForm* e, const QString& code, const QString& name) {
                                        if (!e->CodeEdit->isEnabled())
                                            return;
                                        e->CodeEdit->setText(code);
                                        e->NameMemo->setPlainText(name);
                                        period(e->StartTermEdit);
                                    });
}

// Creates one run for each element of ClerkRightsWords, so all five kinds are repeated under each
// set of rights, with RightsWordName supplying the name of the run.
INSTANTIATE_TEST_SUITE_P(Clerks, RecordEditorsInCategoryItemsRights, ::testing::ValuesIn(ClerkRightsWords()),
                         RightsWordName);

} // namespace
