// The category tree handbook over a database of its own made from the schema, as a registered
// user: the eight codes with their captions, roots, settings keys and node images, the state
// box, system categories kept from edit and delete, the double-click with and without Ctrl,
// Ctrl+click on a branch's arrow, the tree read again under the editor's Ctrl+S,
// and the record commands with doubles of the category editor (and once the real one): the
// insert and update with their Null rules, the lock against a second connection, a vanished
// category, the delete of a selection with a system category in it, a failed delete and a
// delete of 2,500 categories; the related command of the data-by-categories window opens its
// tree.
#include "handbooks/lists/SimpleTreeHandbooks.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/TreeStructure.h"
#include "handbooks/categories/CategoriesEditorForm.h"
#include "handbooks/categories/CategoryHandbookWindows.h"
#include "handbooks/categories/CategoryItemsForm.h"
#include "handbooks/categories/CategoryItemsDragDrop.h"
#include "handbooks/categories/CategoryItemsStatements.h"
#include "handbooks/lists/TreeHandbookKinds.h"
#include "handbooks/lists/TreeHandbookWindows.h"
#include "platform/IBError.h"
#include "shell/ApplicationSettings.h"
#include "shell/Categoryrecords.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowdispatcher.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/SuiteSchemaDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"
#include "support/TypedText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace dbtest;
using testsupport::TempFolder;

namespace {

// What the double of the category editor saw and what it answers.
struct EditorScript {
    // Counts the showings of the double, so a test can tell that a command opened no editor as
    // well as that it opened one.
    int calls = 0;
    TCategoryData seen;
    QString table;
    std::int32_t code = 0;
    // Runs while the editor is on screen, so besides altering the data it can look at what the
    // form holds at that moment, such as the record lock.
    std::function<void(TCategoryData&)> change;
    // 1 stands for accepted and 2 for cancelled. Cancelled is the default, so a test that sets
    // nothing leaves the database unwritten by the editor.
    int result = 2;
};
// Points at the script_ of the running fixture, because the launcher and the double have no other
// way to reach it. It is valid from SetUp to TearDown and is dereferenced without a check, so no
// double may be shown outside that span.
EditorScript* script = nullptr;

// A modal editor that takes the script's change and closes at once with its result.
class CategoryEditorDouble : public TDBExtForm {
public:
    // Keeps a reference to the caller's data, not a copy: what the script changes is what the
    // caller reads once the editor has closed. The data must therefore outlive the form.
    CategoryEditorDouble(TCategoryData& data) : TDBExtForm(nullptr, false, nullptr, nullptr, -1, true, nullptr), data_(data)
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        TDBExtForm::showEvent(event);
        // The zero timer puts the work off until the event loop runs again, so the window closes
        // from inside the loop and not in the middle of its own show event. With this as the
        // context, the call is dropped if the form is destroyed first.
        QTimer::singleShot(0, this, [this] {
            ++script->calls;
            // Copied before the change runs, so seen holds what the handbook handed to the editor
            // and not what the script made of it.
            script->seen.Assign(data_);
            if (script->change)
                script->change(data_);
            // Set before close(), so the result is already in place when the closing window hands
            // control back.
            ExecResult = script->result;
            close();
        });
    }

private:
    TCategoryData& data_;
};

class TreeHandbooks : public SuiteSchemaDatabase {
protected:
    // The order matters: the user row has to be committed before the connection is registered
    // under the same login, and database_ must be connected before either. The script pointer is
    // set before the launcher that uses it is registered.
    void SetUp() override
    {
        RegisterTreeHandbookWindows();
        // The settings are global to the process, so the old value is kept for TearDown. With the
        // question switched off, a message box during a delete can be taken as an error; the test
        // of the question switches it on again.
        confirmDelete_ = GetApplicationSettings().Confirmations.DeleteRecord;
        GetApplicationSettings().Confirmations.DeleteRecord = false;
        database_ = Connect(path_);
        // MATCHING on the login updates the row if the user is already there, so SetUp can be
        // repeated on one database without adding the user twice.
        commit(QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME) VALUES ('tester', "
                              "'Тестер') MATCHING (USER_LOGIN) RETURNING USER_ID"));
        auto tr = StartTransaction(*database_);
        // Registers this very connection for the user, so it runs on database_ and not on a
        // connection of its own.
        FirstRow(*tr, QStringLiteral("SELECT * FROM SYS$INSERTCONNECTION('host', 1, 'tester', 'roradozuro')"));
        tr->Commit();
        script = &script_;
        // Notes the window code and the view before the double is created. The data passes through
        // by reference all the way to the double, so the script's changes come back to the
        // handbook.
        ShowCategoryEditor.Register([](std::int32_t code, QString table, TCategoryData& data, QWidget*, TIBDatabase*,
                                       TIBTransaction*) -> TDBExtForm* {
            script->code = code;
            script->table = table;
            return CreateDBExtForm<CategoryEditorDouble>(data);
        });
    }
    // The form goes first, while its database, the launcher and the script still exist, and
    // pending releases are processed before anything else is taken away. The rows are deleted
    // last, when the form is no longer there to hold a lock on them.
    void TearDown() override
    {
        form_.reset();
        formtest::ProcessReleases();
        ShowCategoryEditor.Register({});
        // The handler set by the action log test captures that test's local variables by
        // reference, so it must not stay registered after the test body has returned.
        RegisterWindow(wcUserActions, {});
        script = nullptr;
        GetApplicationSettings().Confirmations.DeleteRecord = confirmDelete_;
        // Children go before their parents, because a category that still has children can't be
        // deleted. With a leaf under a branch under root 2, this statement takes the leaf and the
        // next one the branch. Ids below 100 stay, the roots 1 to 8 among them.
        commit(QStringLiteral("DELETE FROM CATEGORIES WHERE CATEGORY_ID >= 100 AND PARENT_CATEGORY_ID >= 100"));
        commit(QStringLiteral("DELETE FROM CATEGORIES WHERE CATEGORY_ID >= 100"));
    }

    // Runs the statement in a short transaction of its own and commits, so the form's transactions
    // can see the result. The value returned is the first one of the statement, such as the id
    // from a RETURNING clause.
    QVariant commit(const QString& sql, const QVariantList& values = {})
    {
        auto tr = StartTransaction(*database_);
        const QVariant v = Scalar(*tr, sql, values);
        tr->Commit();
        return v;
    }
    // A new transaction for each read sees what the form has committed up to now; work the form
    // has left uncommitted doesn't show. It ends with the scope, without a commit.
    QVariant read(const QString& sql, const QVariantList& values = {})
    {
        auto tr = StartTransaction(*database_);
        return Scalar(*tr, sql, values);
    }
    // Returns the new id. The summary name is filled in for each row, so a test can tell a name
    // that was cleared from one that was never there. A dontUse of 1 makes a category that the
    // tree hides until the state box is ticked.
    int category(const QString& name, int parent, int dontUse = 0, int order = 0)
    {
        return commit(QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID, DONT_USE, SORT_ORDER, "
                                     "SUMMARY_CATEGORY_NAME) VALUES (:N, :P, :D, :O, 'Разом') RETURNING CATEGORY_ID"),
                      {name, parent, dontUse, order})
            .toInt();
    }
    // The pointer returned is still owned by form_ and is dead after the next open() or
    // form_.reset(). Rows have to be inserted before the call if the first reading of the tree is
    // to show them.
    TSimpleTreeHandbooks* open(std::int32_t code = wcExecutiveCategories)
    {
        form_.reset(CreateDBExtForm<TSimpleTreeHandbooks>(code, nullptr, database_.get(), nullptr, false, nullptr));
        return form_.get();
    }
    // Searches by key and gives null for a category the tree doesn't show, which several tests
    // check for. Look the node up again after a refresh or a record command, since the tree may
    // have been read anew.
    TDBTreeNode* node(int id)
    {
        for (TDBTreeNode* n : form_->ListTree->Items())
            if (n->Id == Variant(id))
                return n;
        return nullptr;
    }
    // Expands the whole tree first, so a category at any depth can be found. If it isn't there,
    // the old selection is cleared all the same and null comes back, which ASSERT_TRUE at the call
    // catches.
    TDBTreeNode* select(int id)
    {
        form_->ListTree->FullExpand();
        TDBTreeNode* n = node(id);
        // As a click does: the node alone is selected.
        form_->ListTree->clearSelection();
        if (n) {
            // The current node and the set of selected nodes are set separately. A test that wants
            // several categories calls this helper for the first and then setSelected(true) on the
            // others.
            form_->ListTree->SetSelected(n);
            n->setSelected(true);
        }
        return n;
    }
    // The state is worked out afresh before it is read; otherwise isEnabled() could still give the
    // answer for the node selected before.
    bool offers(QAction* action)
    {
        TDBFCustomAction::UpdateAll();
        return action->isEnabled();
    }
    // A disabled action isn't triggered and gives false, so ASSERT_TRUE(trigger(...)) proves both
    // that the command was offered and that it was started.
    bool trigger(QAction* action)
    {
        if (!offers(action))
            return false;
        action->trigger();
        return true;
    }
    // Whether a second connection can lock the category now.
    bool lockable(int id)
    {
        // A separate connection is needed because a transaction doesn't conflict with its own
        // lock. The conflict arrives as an EIBError, which is the answer false here and not a
        // failure of the test.
        auto other = Connect(path_);
        auto tr = StartTransaction(*other);
        try {
            Scalar(*tr, QStringLiteral("SELECT CATEGORY_ID FROM CATEGORIES WHERE CATEGORY_ID = :P1 WITH LOCK"), {id});
        } catch (const EIBError&) {
            return false;
        }
        // Lets the probe's own lock go at once, so that asking the question doesn't block the
        // form's next command.
        tr->Rollback();
        return true;
    }
    // A record lock lasts as long as its transaction, so false after a command means that the form
    // holds no lock through its work query.
    bool workActive() const { return form_->WorkQuery->Transaction()->InTransaction(); }
    // The form must already be shown. An ASSERT that fails in here leaves this helper only, and
    // the test goes on with the checks after the call.
    void doubleClick(int id, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        TDBTreeNode* n = node(id);
        ASSERT_TRUE(n);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        // The rectangle below is in viewport coordinates, so the node has to be scrolled into view
        // before it is measured. The itemAt() check then proves that the point really hits this
        // node.
        form_->ListTree->scrollToItem(n);
        const QPoint at = form_->ListTree->visualItemRect(n).center();
        ASSERT_EQ(form_->ListTree->itemAt(at), n);
        // The press before the double click selects the node, as the user's first click does.
        QTest::mouseClick(form_->ListTree->viewport(), Qt::LeftButton, modifiers, at);
        QTest::mouseDClick(form_->ListTree->viewport(), Qt::LeftButton, modifiers, at);
        // The modifiers of the last input stand until the next: let Ctrl go.
        if (modifiers != Qt::NoModifier)
            QTest::keyRelease(form_->ListTree, Qt::Key_Control);
    }

    testsupport::TempRegistry hives_;
    // Declared before form_ so that it is destroyed after it: members go in reverse order, and the
    // form works on this database.
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TSimpleTreeHandbooks> form_;
    EditorScript script_;
    bool confirmDelete_ = true;
};


} // namespace

// Goes through the kinds one after the other, each with one category in use and one not in use
// under its root. A code outside the table must be refused by the constructor.
TEST_F(TreeHandbooks, EachCodeOpensItsOwnTreeWithItsCaptionsKeyAndImages)
{
    struct TCase {
        std::int32_t code;
        const char* caption;
        const char* box;
        const char* view;
        // Id of the system category at the top of this kind's tree; the test's categories are
        // inserted under it.
        int root;
        const char* key;
        // Image of a category in use. The one for a category not in use follows it directly, so 26
        // here means 27 for the passive category.
        int image;
    };
    const TCase cases[] = {
        {0xF001, "Категорії виконавців", "Структура категорій виконавців", "SELF_EXECUTIVE_CATEGORIES_VIEW", 2,
         "SelfExecutiveCategoriesHB", 26},
        {0xF002, "Категорії підзвітних установ", "Структура категорій підзвітних установ",
         "CHILD_EXECUTIVE_CATEGORIES_VIEW", 3, "ChildExecutiveCategoriesHB", 36},
        {0xF003, "Категорії посадових осіб", "Структура категорій посадових осіб", "CITIZEN_PICKUP_CATEGORIES_VIEW", 1,
         "CitizenPickUpCategoriesHB", 24},
        {0xF004, "Категорії базових питань", "Структура категорій базових питань", "QUESTION_CATEGORIES_VIEW", 5,
         "QuestionCategoriesHB", 28},
        {0xF014, "Категорії адміністративних одиниць", "Структура категорій адміністративних одиниць",
         "ADMIN_UNIT_CATEGORIES_VIEW", 4, "AdminUnitCategoriesHB", 46},
        {0xF016, "Категорії кореспондентів", "Структура категорій кореспондентів", "HIGH_ORG_CATEGORIES_VIEW", 6,
         "HighOrgCategoriesHB", 49},
        {0xF01D, "Категорії документів", "Структура категорій документів", "DOC_TYPES_CATEGORIES_VIEW", 7,
         "DocTypeCategoriesHB", 53},
        {0xF024, "Категорії справ за номенклатурою", "Структура категорій справ", "NOM_OF_AFFAIR_CATEGORIES_VIEW", 8,
         "NomOfAffairCategoriesHB", 58},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.view);
        EXPECT_TRUE(IsWindowRegistered(TWindowCode(c.code)));
        // Both are inserted before the form opens, so its first reading of the tree already meets
        // them and the passive one is left out by the filter, not by timing.
        const int used = category(QStringLiteral("Діюча"), c.root);
        const int passive = category(QStringLiteral("Недіюча"), c.root, 1);
        TSimpleTreeHandbooks* form = open(c.code);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(form->TreeBox->title(), QString::fromUtf8(c.box));
        EXPECT_EQ(form->ListTree->TreeStructure()->Table(), QString::fromLatin1(c.view));
        EXPECT_TRUE(form->GetSettingsPath(true).endsWith(u"WindowSettings\\"_qs + QString::fromLatin1(c.key)))
            << form->GetSettingsPath(true).toStdString();
        EXPECT_EQ(form->StateBox->text(), u"Включаючи категорії, які не використовуються"_qs);
        ASSERT_EQ(form->ListTree->topLevelItemCount(), 1);
        EXPECT_EQ(form->ListTree->GetFirstNode()->Id, Variant(c.root)) << "the root is shown";
        EXPECT_EQ(form->GetCurrentRecordId(), c.root);
        EXPECT_FALSE(offers(form->acEditRecord)) << "a system category";
        EXPECT_FALSE(offers(form->acDeleteRecord));
        // The root itself can't be changed, but it can be given children, so adding stays possible
        // while edit and delete are off.
        EXPECT_TRUE(offers(form->acAddRecord));

        ASSERT_TRUE(select(used));
        EXPECT_EQ(node(used)->ImageIndex(), c.image);
        EXPECT_EQ(node(used)->SelectedIndex(), c.image);
        EXPECT_TRUE(offers(form->acEditRecord));
        EXPECT_TRUE(offers(form->acDeleteRecord));
        EXPECT_EQ(node(passive), nullptr) << "not in use, box not ticked";

        form->StateBox->setChecked(true);
        // The tree is read again with the new state of the box and then expanded, since the
        // passive category lies below the root.
        form->RefreshRecords(Variant(), nullptr, true);
        form->ListTree->FullExpand();
        ASSERT_TRUE(node(passive));
        EXPECT_EQ(node(passive)->ImageIndex(), c.image + 1);
        // Closes this kind's form and processes its release before the next code is opened, so
        // that two handbooks are not alive together.
        form_.reset();
        formtest::ProcessReleases();
    }
    // Constructed directly, so the exception comes straight from the constructor to the check.
    EXPECT_THROW(TSimpleTreeHandbooks(0xF007, nullptr, database_.get(), nullptr, false, nullptr), Exception);
}

// The script keeps its cancelled result here, so each edit ends without a write and calls alone
// tells whether an editor was opened. The branch's expansion is checked beside it, because the
// tree view's own reaction to a double-click is to toggle the branch.
TEST_F(TreeHandbooks, DoubleClickEditsALeafAndABranchOnlyWithCtrl)
{
    const int branch = category(QStringLiteral("Управління"), 2);
    const int leaf = category(QStringLiteral("Відділ"), branch);
    open()->show();
    form_->ListTree->FullExpand();
    ASSERT_TRUE(node(leaf));

    doubleClick(leaf);
    EXPECT_EQ(script_.calls, 1) << "a leaf opens the editor";
    EXPECT_EQ(script_.seen.Id, Variant(leaf));
    EXPECT_EQ(script_.seen.PARENT.Key, Variant(branch));
    EXPECT_EQ(script_.seen.PARENT.Text, u"Управління"_qs);
    EXPECT_EQ(script_.table, u"SELF_EXECUTIVE_CATEGORIES_VIEW"_qs);
    EXPECT_EQ(script_.code, 0xF001);
    // Cancelling must end the transaction that took the lock; otherwise the category would stay
    // blocked for other users while the handbook is open.
    EXPECT_FALSE(workActive()) << "the cancelled edit let its lock go";
    EXPECT_TRUE(lockable(leaf));

    ASSERT_TRUE(node(branch)->isExpanded());
    // FullExpand left the branch open, so one toggle closes it. The next double-click therefore
    // starts from a closed branch, and closed is what it must find afterwards.
    doubleClick(branch);
    EXPECT_EQ(script_.calls, 1) << "a branch only toggles";
    EXPECT_FALSE(node(branch)->isExpanded());

    doubleClick(branch, Qt::ControlModifier);
    EXPECT_EQ(script_.calls, 2) << "Ctrl edits the branch";
    EXPECT_EQ(script_.seen.Id, Variant(branch));
    EXPECT_FALSE(node(branch)->isExpanded()) << "and leaves it as it was";

    // 2 is the root of this kind. Ctrl gets past the rule for branches but not past the rule for
    // system categories.
    doubleClick(2, Qt::ControlModifier);
    EXPECT_EQ(script_.calls, 2) << "the root is a system category";
}

// Covers a cancelled insert, an accepted one with empty values, and one through the real editor,
// all under the same parent.
TEST_F(TreeHandbooks, AddPutsTheNewCategoryUnderTheSelectedOneAndSelectsIt)
{
    const int parent = category(QStringLiteral("Управління"), 2);
    open();
    // The categories not in use are shown too.
    form_->StateBox->setChecked(true);
    // The category added below is marked as not in use. Without the box ticked the tree would hide
    // it, and it couldn't become the selected node.
    form_->RefreshRecords(Variant(), nullptr, true);
    ASSERT_TRUE(select(parent));

    // Cancelled: nothing is written.
    script_.result = 2;
    ASSERT_TRUE(trigger(form_->acAddRecord));
    EXPECT_EQ(script_.calls, 1);
    // Opened for a new record, the data carries a parent but an empty Id.
    EXPECT_EQ(script_.seen.PARENT.Key, Variant(parent)) << "the selected category is proposed as the parent";
    EXPECT_TRUE(script_.seen.Id.IsEmpty());
    EXPECT_EQ(read(QStringLiteral("SELECT COUNT(*) FROM CATEGORIES WHERE PARENT_CATEGORY_ID = :P"), {parent}).toInt(), 0);

    // An empty summary name and the order 0 are written as they are.
    script_.result = 1;
    script_.change = [](TCategoryData& d) {
        d.NAME = QStringLiteral("Відділ кадрів");
        d.SUMMARY_CATEGORY_NAME.clear();
        d.SORT_ORDER = 0;
        d.STATE = 1;
    };
    ASSERT_TRUE(trigger(form_->acAddRecord));
    // Called on the spot, so the reading transaction ends with the lambda and isn't open during
    // the commands that follow.
    const QVariantList row = [&] {
        auto tr = StartTransaction(*database_);
        return FirstRow(*tr, QStringLiteral("SELECT CATEGORY_ID, SUMMARY_CATEGORY_NAME, SORT_ORDER, DONT_USE, "
                                            "TOP_LEVEL_CATEGORY_ID FROM CATEGORIES WHERE PARENT_CATEGORY_ID = :P"),
                        {parent});
    }();
    ASSERT_EQ(row.size(), 5);
    // An insert stores the empty text and the zero as values. An update turns the same two into
    // Null, so the two statements can't share one rule.
    EXPECT_FALSE(row[1].isNull());
    EXPECT_EQ(row[1].toString(), QString());
    EXPECT_EQ(row[2].toInt(), 0);
    EXPECT_FALSE(row[2].isNull());
    EXPECT_EQ(row[3].toInt(), 1);
    // The root above the parent. The script sets no top-level category, so the value is filled in
    // on the way to the row.
    EXPECT_EQ(row[4].toInt(), 2);
    EXPECT_FALSE(workActive());
    EXPECT_EQ(form_->GetCurrentRecordId(), row[0].toInt()) << "the new category is selected";
    // The key that leads the tree to the new category must not be left in the filters after the
    // refresh.
    EXPECT_TRUE(form_->Filters->Key.IsEmpty());

    // The real editor, as the client has it.
    RegisterCategoryEditor();
    // The editor is modal, so the script has to close it. If the commit is refused and the window
    // stays open, Cancel ends it, and the test fails on its checks instead of hanging.
    DialogScript<TCategoriesEditorForm> editor([](TCategoriesEditorForm* e) {
        e->GroupNameEdit->setText(QStringLiteral("Бухгалтерія"));
        e->acCommit->trigger();
        if (e->isVisible())
            e->acCancel->trigger();
    });
    ModalAnswerer answers;
    // The insert before has moved the selection to the new category, so the parent is selected
    // again; otherwise the next one would be added a level deeper.
    ASSERT_TRUE(select(parent));
    ASSERT_TRUE(trigger(form_->acAddRecord));
    EXPECT_EQ(editor.Count, 1);
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    EXPECT_EQ(read(QStringLiteral("SELECT COUNT(*) FROM CATEGORIES WHERE PARENT_CATEGORY_ID = :P AND "
                                  "CATEGORY_NAME = 'Бухгалтерія'"),
                   {parent})
                  .toInt(),
              1);
    EXPECT_EQ(form_->ListTree->Selected()->Text(), u"Бухгалтерія"_qs);
}

// Follows one category through an edit without changes, one that changes each field, and one with
// the hidden categories shown.
TEST_F(TreeHandbooks, EditWritesUnderTheLockWithNullsForAnEmptySummaryAndOrderZero)
{
    const int a = category(QStringLiteral("Управління"), 2, 0, 3);
    const int b = category(QStringLiteral("Служби"), 2, 0, 4);
    const int leaf = category(QStringLiteral("Відділ"), a, 0, 7);
    open();
    ASSERT_TRUE(select(leaf));

    // OK without a change writes nothing and lets the lock go.
    script_.result = 1;
    bool lockedWhileEditing = true;
    // The script runs while the editor is open, which is the moment at which a second connection
    // must be refused the lock.
    script_.change = [&](TCategoryData&) { lockedWhileEditing = !lockable(leaf); };
    ASSERT_TRUE(trigger(form_->acEditRecord));
    EXPECT_TRUE(lockedWhileEditing) << "the editor runs under the category's lock";
    EXPECT_EQ(script_.seen.SUMMARY_CATEGORY_NAME, u"Разом"_qs);
    EXPECT_EQ(script_.seen.SORT_ORDER, 7);
    EXPECT_EQ(script_.seen.NAME, u"Відділ"_qs);
    EXPECT_FALSE(workActive());
    EXPECT_TRUE(lockable(leaf));

    // Each field gets a new value, the parent included: the leaf moves from a to b, and its
    // summary name and order 7 are emptied.
    script_.change = [&](TCategoryData& d) {
        d.NAME = QStringLiteral("Відділ кадрів");
        d.SUMMARY_CATEGORY_NAME.clear();
        d.SORT_ORDER = 0;
        d.STATE = 1;
        d.PARENT.Key = Variant(b);
    };
    ASSERT_TRUE(trigger(form_->acEditRecord));
    auto tr = StartTransaction(*database_);
    const QVariantList row = FirstRow(*tr, QStringLiteral("SELECT CATEGORY_NAME, SUMMARY_CATEGORY_NAME, SORT_ORDER, "
                                                          "DONT_USE, PARENT_CATEGORY_ID FROM CATEGORIES WHERE "
                                                          "CATEGORY_ID = :ID"),
                                      {leaf});
    // Ends the reading transaction before the form goes on working with the same row.
    tr->Rollback();
    ASSERT_EQ(row.size(), 5);
    EXPECT_EQ(row[0].toString(), u"Відділ кадрів"_qs);
    EXPECT_TRUE(row[1].isNull());
    EXPECT_TRUE(row[2].isNull());
    EXPECT_EQ(row[3].toInt(), 1);
    EXPECT_EQ(row[4].toInt(), b);
    EXPECT_FALSE(workActive());
    // The category is now marked as not in use and the box isn't ticked, so the refresh can't find
    // it and the selection falls back to the root.
    EXPECT_EQ(form_->GetCurrentRecordId(), 2) << "a category not in use leaves the tree";

    // Shown again, it stays selected after an edit.
    form_->StateBox->setChecked(true);
    form_->RefreshRecords(Variant(), nullptr, true);
    ASSERT_TRUE(select(leaf));
    // The result is still 1 from above, so this edit is accepted as well. Only the order changes,
    // from Null to 5.
    script_.change = [](TCategoryData& d) { d.SORT_ORDER = 5; };
    ASSERT_TRUE(trigger(form_->acEditRecord));
    EXPECT_EQ(form_->GetCurrentRecordId(), leaf);
    EXPECT_EQ(read(QStringLiteral("SELECT SORT_ORDER FROM CATEGORIES WHERE CATEGORY_ID = :ID"), {leaf}).toInt(), 5);
}

// The two ways an edit can fail before the editor opens. Each must give one message, open no
// editor and leave no transaction behind.
TEST_F(TreeHandbooks, ACategoryHeldByAnotherConnectionOrGoneIsNotEdited)
{
    const int held = category(QStringLiteral("Зайнята"), 2);
    const int gone = category(QStringLiteral("Видалена"), 2);
    open();
    ModalAnswerer answers;

    auto other = Connect(path_);
    auto otherTr = StartTransaction(*other);
    // The procedure gives back the id it has locked, so the comparison proves that the lock is
    // held before the form tries for it. It lasts until otherTr is rolled back.
    EXPECT_EQ(Scalar(*otherTr, QStringLiteral("SELECT CATEGORY_ID FROM COMPL$LOCKCATEGORY(:ID)"), {held}).toInt(), held);
    ASSERT_TRUE(select(held));
    ASSERT_TRUE(trigger(form_->acEditRecord));
    EXPECT_EQ(script_.calls, 0) << "no editor for a locked category";
    EXPECT_EQ(answers.Texts().size(), 1);
    EXPECT_FALSE(workActive());
    otherTr->Rollback();

    // Deleted after the form has read its tree, so the node is still there to be selected although
    // its row is gone.
    commit(QStringLiteral("DELETE FROM CATEGORIES WHERE CATEGORY_ID = :ID"), {gone});
    ASSERT_TRUE(select(gone));
    ASSERT_TRUE(trigger(form_->acEditRecord));
    EXPECT_EQ(script_.calls, 0);
    // The list goes on from the lock conflict: entry 0 is that message and entry 1 is the one for
    // the missing row.
    ASSERT_EQ(answers.Texts().size(), 2);
    EXPECT_EQ(answers.Texts()[1], u"Обраний запис був видалений іншим користувачем або став недосяжним."_qs);
    EXPECT_FALSE(workActive());
    EXPECT_EQ(node(gone), nullptr) << "the tree was read again";
}

// Runs with the question switched on. The texts add up over the whole test, so each count is that
// of the step before plus what this step shows.
TEST_F(TreeHandbooks, DeleteAsksFirstAndLeavesSystemCategoriesToTheDatabase)
{
    const int a = category(QStringLiteral("Перша"), 2);
    const int b = category(QStringLiteral("Друга"), 2);
    const int c = category(QStringLiteral("Третя"), 2);
    GetApplicationSettings().Confirmations.DeleteRecord = true;
    open();
    form_->ListTree->FullExpand();
    // How many of the three categories are still there: 3 after a refusal, 0 after the delete.
    const auto remaining = [&] {
        return read(QStringLiteral("SELECT COUNT(*) FROM CATEGORIES WHERE CATEGORY_ID IN (:A, :B, :C)"), {a, b, c})
            .toInt();
    };

    // One category: its name in the question; No keeps it.
    ModalAnswerer answers(QStringLiteral("Ні"));
    ASSERT_TRUE(select(a));
    ASSERT_TRUE(trigger(form_->acDeleteRecord));
    ASSERT_EQ(answers.Texts().size(), 1);
    EXPECT_EQ(answers.Texts()[0], u"Ви дійсно бажаєте видалити категорію «Перша»?"_qs);
    EXPECT_EQ(remaining(), 3);

    // Several with the root among them: one question for all, the root's key goes into the one
    // statement with the others, and the database's refusal keeps every one of them.
    node(2)->setSelected(true);
    node(b)->setSelected(true);
    answers.SetButton(QStringLiteral("Так"));
    ASSERT_TRUE(trigger(form_->acDeleteRecord));
    // Three texts so far: the question for the first category, the question for the selection, and
    // the database's refusal.
    ASSERT_EQ(answers.Texts().size(), 3) << answers.Texts().join(u'|').toStdString();
    EXPECT_EQ(answers.Texts()[1], u"Ви дійсно бажаєте видалити обрані категорії?"_qs);
    EXPECT_EQ(remaining(), 3);
    EXPECT_EQ(read(QStringLiteral("SELECT COUNT(*) FROM CATEGORIES WHERE CATEGORY_ID = 2")).toInt(), 1);
    EXPECT_FALSE(workActive());

    // Without the root the chosen ones go in one statement, and the tree is read again.
    ASSERT_TRUE(select(a));
    node(b)->setSelected(true);
    node(c)->setSelected(true);
    ASSERT_TRUE(trigger(form_->acDeleteRecord));
    // One more than before: the question alone, with no error after it.
    ASSERT_EQ(answers.Texts().size(), 4);
    EXPECT_EQ(answers.Texts()[3], u"Ви дійсно бажаєте видалити обрані категорії?"_qs);
    EXPECT_EQ(remaining(), 0);
    EXPECT_EQ(form_->GetCurrentRecordId(), 2) << "reloaded with no key to locate";
    // The statement is built on the view of the handbook's kind, with the keys written in the
    // order given.
    EXPECT_EQ(form_->DeleteText({a, b}), u"DELETE FROM SELF_EXECUTIVE_CATEGORIES_VIEW WHERE CATEGORY_ID IN (%1,%2)"_qs.arg(a).arg(b));
}

// The child refers to its parent, so the database refuses the delete. Refreshing after a failure
// would lose the user's place, so the selection must still be on the parent.
TEST_F(TreeHandbooks, AFailedDeleteKeepsTheCategoriesAndTheTree)
{
    const int parent = category(QStringLiteral("Батьківська"), 2);
    const int child = category(QStringLiteral("Дочірня"), parent);
    open();
    ASSERT_TRUE(select(parent));
    ModalAnswerer answers;
    ASSERT_TRUE(trigger(form_->acDeleteRecord));
    // The question is switched off in SetUp, so the one text can't be a question.
    EXPECT_EQ(answers.Texts().size(), 1) << "the database's refusal is shown";
    EXPECT_FALSE(workActive());
    EXPECT_EQ(read(QStringLiteral("SELECT COUNT(*) FROM CATEGORIES WHERE CATEGORY_ID IN (:A, :B)"), {parent, child})
                  .toInt(),
              2);
    EXPECT_EQ(form_->GetCurrentRecordId(), parent) << "the tree was not read again";
}

TEST_F(TreeHandbooks, DeleteOf2500CategoriesRunsAsOneStatement)
{
    const int parent = category(QStringLiteral("Архів"), 2);
    // The loop runs inside the server, so the 2,500 rows arrive with one statement instead of one
    // call for each.
    commit(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 2500) DO BEGIN "
                          "INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) VALUES ('К' || :I, %1); "
                          "I = I + 1; END END")
               .arg(parent));
    open();
    ASSERT_TRUE(select(parent));
    form_->ListTree->ExpandNode(node(parent), false);
    ASSERT_EQ(node(parent)->Count(), 2500);
    // Moves the selection off the parent. Were the parent deleted along with its children, the
    // count at the end would no longer be a check on the children alone.
    form_->ListTree->SetSelected(node(parent)->Item(0));
    for (int i = 0; i < node(parent)->Count(); ++i)
        node(parent)->Item(i)->setSelected(true);
    // Exactly the children: 2,501 would mean that the parent is still selected.
    ASSERT_EQ(form_->ListTree->SelectionCount(), 2500);
    ModalAnswerer answers;
    ASSERT_TRUE(trigger(form_->acDeleteRecord));
    // No text at all means that there was neither a question nor an error from the database.
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    EXPECT_EQ(read(QStringLiteral("SELECT COUNT(*) FROM CATEGORIES WHERE PARENT_CATEGORY_ID = :P"), {parent}).toInt(), 0);
    EXPECT_FALSE(workActive());
}

// A handler in place of the log window notes what it was asked to open. It returns null, so no
// window appears.
TEST_F(TreeHandbooks, RecordStateOpensTheActionLogOfTheSelectedCategory)
{
    const int id = category(QStringLiteral("Журнальна"), 2);
    QString table;
    Variant key;
    bool modal = false;
    RegisterWindow(wcUserActions, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        // With parameters of another type the cast gives null, the table and key stay empty, and
        // the checks below fail instead of reading a wrong object.
        if (auto* filter = dynamic_cast<TUserActionsFilter*>(a.OpenParams)) {
            table = filter->ObjectName;
            key = filter->RecordId;
        }
        modal = a.Modal;
        return nullptr;
    });
    open();
    ASSERT_TRUE(select(id));
    ASSERT_TRUE(trigger(form_->acRecordActionsList));
    EXPECT_EQ(table, u"SELF_EXECUTIVE_CATEGORIES_VIEW"_qs);
    EXPECT_EQ(key, Variant(id));
    EXPECT_TRUE(modal);
}

TEST_F(TreeHandbooks, TheDataByCategoriesWindowOpensTheTreeOfItsKind)
{
    RegisterCategoryHandbookWindows();
    // The list of kinds is shared by the whole process, so it is set to the defaults whatever it
    // held before.
    CategoryItemsKinds() = DefaultCategoryItemsKinds();
    RegisterTreeHandbookWindows();
    std::unique_ptr<TCategoryItemsForm> items(
        CreateDBExtForm<TCategoryItemsForm>(nullptr, database_.get(), nullptr, false, nullptr));
    QString caption;
    // The tree opens inside the trigger() call below, so the script that reads its caption and
    // closes it has to be in place first.
    DialogScript<TSimpleTreeHandbooks> tree([&](TSimpleTreeHandbooks* t) {
        caption = t->windowTitle();
        t->close();
    });
    // 5 is the root of the question categories, which is why the caption expected below is the one
    // of code 0xF004.
    for (TDBTreeNode* n : items->CategoriesTree->Items())
        if (n->Id == Variant(5))
            items->CategoriesTree->SetSelected(n);
    ASSERT_TRUE(trigger(items->acRelDirectory));
    EXPECT_EQ(tree.Count, 1);
    EXPECT_EQ(caption, u"Категорії базових питань"_qs);
    // Releases the window while database_ still exists, as it works on that connection.
    items.reset();
    formtest::ProcessReleases();
}

// A handler stands in for the window's opener and notes the code it is asked for, so the reopening
// can be seen without a second tree.
TEST_F(TreeHandbooks, AResetOfItsSettingsOpensTheSameTreeAnew)
{
    QList<int> reopened;
    RegisterWindow(wcQuestionCategories, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        reopened << a.Code;
        return formtest::ClosedWindow();
    });
    open(wcQuestionCategories);
    // open() builds the form directly and not through the registered opener, so the test tags it
    // with its window code itself.
    SetComponentTag(form_.get(), wcQuestionCategories);
    ASSERT_TRUE(trigger(form_->acResetSettings));
    EXPECT_TRUE(form_->ClosedByReset);
    form_.reset();
    formtest::ProcessReleases();
    // Compared after the releases have been processed, so a reopening put off until the old form
    // is gone is counted too. The list must hold the code once.
    EXPECT_EQ(reopened, QList<int>{wcQuestionCategories});
}

// An empty launcher takes away the two commands that need an editor. Delete works without one and
// stays.
TEST_F(TreeHandbooks, WithoutTheCategoryEditorNoCategoryIsAddedOrEdited)
{
    const int id = category(QStringLiteral("Без редактора"), 2);
    ShowCategoryEditor.Register({});
    open();
    ASSERT_TRUE(select(id));
    EXPECT_FALSE(offers(form_->acAddRecord));
    EXPECT_FALSE(offers(form_->acEditRecord));
    EXPECT_TRUE(offers(form_->acDeleteRecord));
}

// Ctrl held, a click on a branch's arrow neither opens it nor closes it; without Ctrl it does both.
TEST_F(TreeHandbooks, CtrlClickOnTheArrowLeavesTheBranchAsItIs)
{
    const int branch = category(QStringLiteral("Управління"), 2);
    category(QStringLiteral("Відділ"), branch);
    open()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    TDBTreeView* tree = form_->ListTree;
    TDBTreeNode* b = node(branch);
    ASSERT_TRUE(b);
    // The arrow lies in the indentation to the left of the node's rectangle. With the left edge at
    // 40 and an indentation of 20, the click lands at x = 30, half a step before the text. The
    // rectangle is measured anew for each click.
    const auto clickArrow = [&](Qt::KeyboardModifiers modifiers) {
        const QRect r = tree->visualItemRect(b);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers,
                          QPoint(r.left() - tree->indentation() / 2, r.center().y()));
        if (modifiers != Qt::NoModifier)
            QTest::keyRelease(tree, Qt::Key_Control);
    };
    ASSERT_FALSE(b->isExpanded());
    clickArrow(Qt::ControlModifier);
    EXPECT_FALSE(b->isExpanded()) << "a closed branch stays closed";
    // The plain clicks are the control for the Ctrl ones: if the point missed the arrow, the
    // branch would stay as it was in any case and the Ctrl checks would prove nothing.
    clickArrow(Qt::NoModifier);
    ASSERT_TRUE(b->isExpanded()) << "the click is on the arrow";
    clickArrow(Qt::ControlModifier);
    EXPECT_TRUE(b->isExpanded()) << "an open branch stays open";
    clickArrow(Qt::NoModifier);
    EXPECT_FALSE(b->isExpanded());
}

// The real editor accepted with Ctrl+S, the key still down while the tree is read again: the
// edited category stays selected in its open branch, and a new one is shown selected under its
// parent.
TEST_F(TreeHandbooks, AcceptingTheEditorWithCtrlSShowsTheCategorySelectedInItsOpenBranch)
{
    const int branch = category(QStringLiteral("Управління"), 2);
    const int leaf = category(QStringLiteral("Відділ"), branch);
    const bool asks = GetApplicationSettings().Confirmations.DataChanging;
    // Off, so that accepting the editor brings up no question about the changed data, which
    // nothing in this test would answer.
    GetApplicationSettings().Confirmations.DataChanging = false;
    RegisterCategoryEditor();
    open()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    TDBTreeView* tree = form_->ListTree;
    // The clerk's click on the window brings it to the front again after the editor.
    const auto click = [&](int id) {
        TDBTreeNode* n = node(id);
        if (!n)
            return false;
        form_->activateWindow();
        QTest::qWaitForWindowActive(form_.get());
        tree->scrollToItem(n);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(n).center());
        return form_->GetCurrentRecordId() == id && QApplication::focusWidget() == tree;
    };
    QString typed = QStringLiteral("Кадри");
    // The name is captured by reference, so the same script types the second name once typed has
    // been changed.
    DialogScript<TCategoriesEditorForm> editor([&typed](TCategoriesEditorForm* e) {
        testsupport::FocusOn(e->GroupNameEdit);
        e->GroupNameEdit->selectAll();
        testsupport::TypeIntoFocus(typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        if (e->isVisible())
            e->acCancel->trigger();
    });

    tree->ExpandNode(node(branch), false);
    ASSERT_TRUE(click(leaf));
    // F4 starts the edit and F6 further down the insert. The editor is modal, so keyClick() comes
    // back after it has closed, and the results can be checked straight away.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    // The Ctrl of Ctrl+S still counts as held until another input says otherwise; it is let go
    // here so that the next click is a plain one.
    QTest::keyRelease(tree, Qt::Key_Control);
    EXPECT_EQ(editor.Count, 1);
    EXPECT_EQ(read(QStringLiteral("SELECT CATEGORY_NAME FROM CATEGORIES WHERE CATEGORY_ID = :ID"), {leaf}).toString(),
              u"Кадри"_qs);
    EXPECT_EQ(form_->GetCurrentRecordId(), leaf) << "the edited category stays selected";
    EXPECT_TRUE(node(branch) && node(branch)->isExpanded()) << "in its open branch";

    typed = QStringLiteral("Бухгалтерія");
    // Makes the branch the selected category, so that the new one is added under it and not under
    // the leaf just edited.
    ASSERT_TRUE(click(branch));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QTest::keyRelease(tree, Qt::Key_Control);
    EXPECT_EQ(editor.Count, 2);
    const int added = read(QStringLiteral("SELECT CATEGORY_ID FROM CATEGORIES WHERE PARENT_CATEGORY_ID = :P AND "
                                          "CATEGORY_NAME = :N"),
                           {branch, typed})
                          .toInt();
    // With no such row the value converts to 0, so this catches an insert that was never written.
    ASSERT_NE(added, 0);
    EXPECT_EQ(form_->GetCurrentRecordId(), added) << "the new category is selected";
    EXPECT_TRUE(node(branch) && node(branch)->isExpanded()) << "under its open parent";
    GetApplicationSettings().Confirmations.DataChanging = asks;
}
