// The data-by-categories window over a database of its own made from the schema, as a
// registered user: opened from a lookup on a record three categories deep, the node images
// and the list titles, the moves the tree takes, and the window's actions (add, delete,
// count, the move by drop) with doubles of the editors: a cancelled or throwing editor and a
// failed write leave no row and no lock behind, a row another connection holds is refused.
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "handbooks/categories/CategoryHandbookWindows.h"
#include "handbooks/categories/CategoryItemsDragDrop.h"
#include "handbooks/categories/CategoryItemsForm.h"
#include "handbooks/categories/CategoryItemsStatements.h"
#include "handbooks/categories/AccountableOrgEditorForm.h"
#include "handbooks/categories/AdminUnitEditorForm.h"
#include "handbooks/categories/CategoryItemsTree.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Windowdispatcher.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/SuiteSchemaDatabase.h"
#include "CategoryItemsWindowFixture.h"
#include "SelectedRowsCount.h"
#include "support/TempFolder.h"
#include "support/CategoryItemTables.h"
#include "support/DialogScript.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMimeData>
#include <QScopeGuard>
#include <QTest>

#include <memory>
#include <stdexcept>

using namespace dbtest;
using namespace rz::handbooks;
using testsupport::TempFolder;

namespace {

// A card that closes at once with OK: what a double of an editor returns to accept. As a card
// shown once does when it closes, it frees itself: a window of it left on the screen would hold
// the activation a later test gives its own window.
class AcceptingCard : public TDBExtForm {
public:
    // The card is tied to the database and transaction handed to the editor's double, the same
    // ones in which the double has stored its row.
    AcceptingCard(TIBDatabase* database, TIBTransaction* transaction)
        : TDBExtForm(nullptr, false, database, transaction, -1, false, nullptr)
    {
        // The card gets a filter object of its own here, since the base constructor is given none
        // to work with.
        Filters = new TDBFormFilter(nullptr, false);
        // The answer is set in advance, so accepting needs no button and no user: 1 stands for OK,
        // while a double that returns no card ends in the answer 2, a cancel.
        ExecResult = 1;
        // Deletion is deferred to the event loop, so the pointer the double returns stays valid
        // while its caller still reads the card's answer. A plain delete here would hand back a
        // dead object.
        deleteLater();
    }
};

// Shares one connection and one window per test with the base fixture, and adds helpers that write
// rows, read them back and probe locks outside the window's own transaction. The settings, the
// kind table and the editor launchers it touches belong to the whole process, so whatever SetUp or
// a test changes there is put back in TearDown.
class CategoryItemsWindow : public CategoryItemsWindowFixture {
protected:
    void SetUp() override
    {
        RegisterCategoryHandbookWindows();
        // The kind table is global and keeps access values read by an earlier window; starting
        // from the defaults makes the rights of this test's user count.
        CategoryItemsKinds() = DefaultCategoryItemsKinds();
        // The user's settings are remembered before they are switched off. With the confirmations
        // on, a delete or a duplicate would first ask a question that most tests here have nobody
        // to answer.
        confirmDelete_ = GetApplicationSettings().Confirmations.DeleteRecord;
        GetApplicationSettings().Confirmations.DeleteRecord = false;
        confirmDuplicate_ = GetApplicationSettings().Confirmations.DuplicateRecord;
        GetApplicationSettings().Confirmations.DuplicateRecord = false;
        database_ = Connect(path_);
        auto tr = StartTransaction(*database_);
        // MATCHING on the login makes this repeatable: the first run inserts 'tester', later runs
        // on the same database update that row instead of adding a second one.
        dbtest::ScalarAsAdministrator(*tr, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_LOGIN, COMPOSITE_NAME) VALUES ('tester', "
                                   "'Тестер') MATCHING (USER_LOGIN) RETURNING USER_ID"));
        // Binds this connection to the application user 'tester', from whom the window's rights
        // follow. It comes after the user's row, in the same transaction, so the login is there to
        // be found.
        FirstRow(*tr, QStringLiteral("SELECT * FROM SYS$INSERTCONNECTION('host', 1, 'tester', 'roradozuro')"));
        // The window works in transactions of its own and sees the user and the connection's entry
        // once they are committed.
        tr->Commit();
        // The counter outlives the fixture object, which is made anew for each test. The first
        // test gets the prefix "r1", the second "r2", so rows that earlier tests committed are not
        // met when rows are counted by name.
        static int round = 0;
        tag_ = QStringLiteral("r%1").arg(++round);
    }
    void TearDown() override
    {
        // The base goes first, so that whatever it closes still runs under the settings and
        // editors the test used.
        CategoryItemsWindowFixture::TearDown();
        // An empty function takes the double away. The doubles capture locals of the test body by
        // reference, so one left registered would reach into a stack frame that is gone.
        ShowQuestionEditor.Register({});
        ShowAccountableOrgEditor.Register({});
        GetApplicationSettings().Confirmations.DeleteRecord = confirmDelete_;
        GetApplicationSettings().Confirmations.DuplicateRecord = confirmDuplicate_;
        CategoryItemsKinds() = DefaultCategoryItemsKinds();
    }

    // Rows prepared for the window have to be committed before it reads them; this forwards to the
    // fixture's helper, which also hands back the value of a RETURNING clause.
    QVariant commit(const QString& sql, const QVariantList& values = {}) { return committed(sql, values); }
    // The parent is either a kind's root, such as 5 for questions, or a category made by an
    // earlier call, which is how the tests build deeper trees. The stored name carries the test's
    // prefix, and the new key is returned.
    int category(const QString& name, int parent)
    {
        return commit(QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID) VALUES (:P1, :P2) "
                                     "RETURNING CATEGORY_ID"),
                      {tag_ + name, parent})
            .toInt();
    }
    // The name is given without the prefix, here and in count(), and both add it. With the prefix
    // "r4", item(…, "q", a) stores "r4q" with the code '1' under the category a, and returns the
    // new ID.
    int item(const char* table, const QString& name, int categoryId)
    {
        return commit(dbtest::CategoryItemInsert(QString::fromLatin1(table), QStringLiteral(":P1, '1', :P2"))
                          + QStringLiteral(" RETURNING ID"),
                      {categoryId, tag_ + name})
            .toInt();
    }
    int count(const char* table, const QString& name)
    {
        // A fresh transaction sees committed rows and not those the window has merely written, so
        // a count of 1 after an action also proves that the action was committed.
        auto tr = StartTransaction(*database_);
        // The column NAME is asked whatever column the text was written to: the questions' insert
        // fills QUESTION_CONTENT, yet its row is found here by NAME.
        return Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NAME = :P1").arg(QString::fromLatin1(table)),
                      {tag_ + name})
            .toInt();
    }
    // With root 0 the window gets no parameters at all, so a key given without a root has no
    // effect. The result replaces form_ without deleting what it pointed to, which is why tests
    // that open a second window delete the first one themselves.
    TCategoryItemsForm* open(int root = 0, const Variant& key = Variant())
    {
        TCategoryItemsSelectFilter params;
        params.CategoryKind = root;
        params.Key = key;
        // The parameters are a local of this method, so the pointer to them is good for the length
        // of this call and no longer.
        form_ = CreateDBExtForm<TCategoryItemsForm>(nullptr, database_.get(), nullptr, false,
                                                    root ? &params : nullptr);
        return form_;
    }
    // Opens the root of the category, then selects it.
    void select(int root, int categoryId)
    {
        // The selection is cleared first, so that choosing the root below is a real change even
        // when that root was the current node already.
        form_->CategoriesTree->SetSelected(nullptr);
        for (TDBTreeNode* node : form_->CategoriesTree->Items())
            if (node->Id == Variant(root))
                form_->CategoriesTree->SetSelected(node);
        // The path lists the keys from the root down: for the root 5 and the category 42 it is
        // "5,42". It has two levels, so the category is expected directly under the root.
        SelectCategoryPath(form_->CategoriesTree, QStringLiteral("%1,%2").arg(root).arg(categoryId));
    }
    TDBTreeNode* node(int id)
    {
        // Searches the nodes the tree holds now and gives null when the key is not among them, so
        // a caller that goes on to use the node must check it first.
        for (TDBTreeNode* n : form_->CategoriesTree->Items())
            if (n->Id == Variant(id))
                return n;
        return nullptr;
    }
    // What a question editor does on a new record: the insert in the window's transaction.
    static void insertQuestion(TQuestionData& data, TIBDatabase* db, TIBTransaction* tr)
    {
        // The query runs in the transaction it is given and does not commit, so the fate of the
        // row is left to the window: it stays on acceptance and goes on a cancel.
        TIBQuery q(db, tr);
        // The first argument is the key, and NULL there asks the procedure for a new record. It
        // answers with the key it has given out.
        q.SetSQLText(QStringLiteral("SELECT QUESTION_ID FROM COMPL$INSQUESTION(NULL, :C, :N, '1', 0, 0, NULL, "
                                    "CURRENT_DATE, NULL)"));
        q.ParamByName(QStringLiteral("C")).SetValue(data.CATEGORY_ID.Key);
        q.ParamByName(QStringLiteral("N")).SetAsString(data.NAME);
        q.Open();
        // The key travels back through the data object; without it the window could not tell which
        // record was stored and should be shown.
        data.Id = q.Fields(0).Value();
        q.Close();
    }
    // Whether a second connection can lock the row now.
    bool lockable(const char* table, int id)
    {
        // The lock has to be asked by another connection's transaction, since a transaction never
        // conflicts with locks of its own. If the window's transaction still holds the row, the
        // statement raises the error caught below.
        auto other = Connect(path_);
        auto tr = StartTransaction(*other);
        try {
            // A row that is not there has nothing to lock and raises no error, so the answer is
            // true for it as well. Tests that expect the row to exist also count it.
            Scalar(*tr, QStringLiteral("SELECT ID FROM %1 WHERE ID = :P1 WITH LOCK").arg(QString::fromLatin1(table)), {id});
        } catch (const EIBError&) {
            return false;
        }
        // Ends the lock this probe has just taken, so that the next action of the window does not
        // run into it.
        tr->Rollback();
        return true;
    }

    // Prefix of the names this test stores, unique within the run.
    QString tag_;
    // The settings as they were before SetUp, for TearDown to put back.
    bool confirmDelete_ = true;
    bool confirmDuplicate_ = true;
};


} // namespace

// The window is given nothing but the kind's root and the record's key. It has to find the
// record's category C itself, open 5, A, B and C down to it, and stand on the record in the list.
TEST_F(CategoryItemsWindow, OpensOnTheRecordThreeCategoriesDeep)
{
    const int a = category(QStringLiteral("A"), 5);
    const int b = category(QStringLiteral("B"), a);
    const int c = category(QStringLiteral("C"), b);
    // A second record, stored earlier in the same category, makes the check of the current row
    // mean something: a list that merely stood on its first or sole row could pass without it.
    item("QUESTIONS", QStringLiteral("інше"), c);
    const int question = item("QUESTIONS", QStringLiteral("питання"), c);

    open(5, Variant(question));
    TDBTreeNode* selected = form_->CategoriesTree->Selected();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->Id, Variant(c));
    Variant current;
    form_->ListGrid->GetRecordId(current);
    EXPECT_EQ(current.ToInt(), question);
    EXPECT_EQ(form_->ListBox->title(), QStringLiteral("Перелік базових питань"));
    // Roots count from 1 and kinds from 0, so the root 5 is the kind with the index 4.
    EXPECT_EQ(form_->GetCurrentKind(), cikQuestions);
    // A category deep in the tree carries the image of its kind, and the same one for the selected
    // state, so the picture does not change when the node is clicked.
    EXPECT_EQ(selected->ImageIndex(), 28);
    EXPECT_EQ(selected->SelectedIndex(), 28);
    // Opening at the root 5 does not narrow the tree to that kind: the root 3 is there too.
    ASSERT_TRUE(node(3));
    EXPECT_EQ(node(3)->ImageIndex(), 36) << "accountable organisations";

    // Another kind changes the titles at once.
    select(1, 1);
    EXPECT_EQ(form_->ListBox->title(), QStringLiteral("Перелік посадових осіб"));
}

// Opened over a card whose font is larger (a look-up's handbook opened from a card), the window
// keeps the forms' small face it is laid out for: the filter's captions stay whole.
TEST_F(CategoryItemsWindow, OverACardWithALargerFontItsCaptionsStayWhole)
{
    QWidget card;
    QFont large = card.font();
    // 14 points on the owner is the value the window must not take over; the check below compares
    // the window's own font with it.
    large.setPointSize(14);
    card.setFont(large);
    form_ = CreateDBExtForm<TCategoryItemsForm>(&card, database_.get(), nullptr, true, nullptr);
    form_->show();
    // Lets the pending layout and font events run, since the widths measured next are settled by
    // them.
    QCoreApplication::processEvents();
    EXPECT_LT(form_->font().pointSizeF(), large.pointSizeF());
    // The size hint is the width a box needs for its whole caption, so a box narrower than its
    // hint would show a cut text.
    for (QCheckBox* box : {form_->ShowPassiveCategory, form_->ShovPassiveNames, form_->DontUseCategories})
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
    // The card owns the window: it goes before the card does.
    delete form_;
    // The fixture keeps this pointer until teardown, so it must not go on pointing at the deleted
    // window.
    form_ = nullptr;
}

// The state column marks the records no longer used and shows nothing on the others.
TEST_F(CategoryItemsWindow, TheStateColumnMarksOnlyTheRecordsNoLongerUsed)
{
    open();
    TDBExtGridColumn* state = FindExtColumn(form_->ListGrid, QStringLiteral("DONT_USE"));
    ASSERT_TRUE(state);
    // The column is asked with the raw text of the database value: "0", a record in use, gives an
    // empty cell, and "1" gives the mark.
    EXPECT_EQ(state->DisplayText(QStringLiteral("0")), QString());
    EXPECT_EQ(state->DisplayText(QStringLiteral("1")), QStringLiteral("×"));
}

// Opened as it opens over a card, the window shows its kinds' names whole in the tree; made as
// small as it goes, it still shows its filter's check boxes whole ("Не враховувати розподіл на
// кат" was cut, and then "Адміністра…" once the list's side kept its filter whole).
TEST_F(CategoryItemsWindow, TheSmallestWindowShowsTheFiltersCaptionsWhole)
{
    open();
    form_->show();
    // Sizes are final once the window is really on the screen; measured earlier, they could be
    // those from before the layout ran.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_));
    QCoreApplication::processEvents();
    const QAbstractItemView* tree = form_->CategoriesTree;
    // The column's size hint is the width its widest entry asks for. A narrower viewport would cut
    // a kind's name or need a scroll bar.
    EXPECT_GE(tree->viewport()->width(), tree->sizeHintForColumn(0));
    // Qt raises a size below the window's minimum to that minimum, so asking for 1 by 1 gives the
    // smallest window a user can reach.
    form_->resize(1, 1);
    QCoreApplication::processEvents();
    for (const QCheckBox* box : {form_->ShovPassiveNames, form_->DontUseCategories})
        EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
}

// The same drag is judged against different targets, then different drags against one target, and
// at last the accepted case is repeated without an editor. A refusal therefore comes from the one
// condition that was changed.
TEST_F(CategoryItemsWindow, TheTreeTakesOnlyItsListsRowsOntoAnotherCategoryOfTheKind)
{
    const int a = category(QStringLiteral("A"), 5);
    const int b = category(QStringLiteral("B"), 5);
    item("QUESTIONS", QStringLiteral("q"), a);
    // This double is registered for its presence alone: the tree takes a drag when the kind has an
    // editor, and nothing is dropped in this test, so the double is not expected to be called.
    ShowQuestionEditor.Register([](TQuestionData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        return nullptr;
    });
    open();
    select(5, a);
    ASSERT_EQ(form_->CategoriesTree->Selected()->Id, Variant(a));
    // The data remembers the window it comes from, and that is what tells own rows from foreign
    // ones. The key "1" is an arbitrary one, as hovering is decided without looking at the record.
    std::unique_ptr<QMimeData> own(CategoryItemsMimeData(form_, QStringLiteral("1")));
    QWidget stranger;
    std::unique_ptr<QMimeData> foreign(CategoryItemsMimeData(&stranger, QStringLiteral("1")));
    // This data differs from the accepted one in its source alone, a widget that is not the
    // window.
    QMimeData plain;
    plain.setText(QStringLiteral("1"));

    EXPECT_TRUE(form_->CategoriesTreeDragOver(own.get(), node(b)));
    EXPECT_TRUE(form_->CategoriesTreeDragOver(own.get(), node(5))) << "the kind's root takes them too";
    EXPECT_FALSE(form_->CategoriesTreeDragOver(own.get(), node(a))) << "the category they are listed under";
    EXPECT_FALSE(form_->CategoriesTreeDragOver(own.get(), node(1))) << "another kind";
    // No node under the pointer, as over the empty part of the tree.
    EXPECT_FALSE(form_->CategoriesTreeDragOver(own.get(), nullptr));
    EXPECT_FALSE(form_->CategoriesTreeDragOver(foreign.get(), node(b))) << "another window's rows";
    EXPECT_FALSE(form_->CategoriesTreeDragOver(&plain, node(b))) << "any other drag";

    // A move goes through the kind's editor, so taking the editor away must turn the drop accepted
    // at first into a refused one.
    ShowQuestionEditor.Register({});
    EXPECT_FALSE(form_->CategoriesTreeDragOver(own.get(), node(b))) << "no editor, no move";
}

TEST_F(CategoryItemsWindow, AddIsOfferedWithTheKindsEditor)
{
    const int a = category(QStringLiteral("A"), 5);
    open();
    select(5, a);
    // The enabled state of an action is worked out on an update; without this call the check would
    // read the state left from before the selection.
    TDBFCustomAction::UpdateAll();
    EXPECT_FALSE(form_->acAddRecord->isEnabled()) << "no editor of questions";
    ShowQuestionEditor.Register([](TQuestionData&, QWidget*, TIBDatabase*, TIBTransaction*) -> TDBExtForm* {
        return nullptr;
    });
    // The window is already open when the editor appears, so the records are refreshed and the
    // actions updated before the new state is read.
    form_->RefreshRecords(Variant(), nullptr, true);
    TDBFCustomAction::UpdateAll();
    EXPECT_TRUE(form_->acAddRecord->isEnabled());
}

// An editor that stores the new record in the window's transaction, then answers as told.
TEST_F(CategoryItemsWindow, AnAddThatDoesNotEndInItsWriteLeavesNoRowAndNoLock)
{
    const int a = category(QStringLiteral("A"), 5);
    // The double reads this variable by reference, so the same editor cancels in the first half of
    // the test and throws in the second.
    enum class Answer { Cancel, Throw, Accept } answer = Answer::Cancel;
    int stored = 0;
    ShowQuestionEditor.Register([&](TQuestionData& data, QWidget*, TIBDatabase* db, TIBTransaction* tr) -> TDBExtForm* {
        EXPECT_EQ(data.CATEGORY_ID.Key, Variant(a)) << "the new record's category is the node's";
        TIBQuery q(db, tr);
        q.SetSQLText(QStringLiteral("INSERT INTO QUESTIONS (CATEGORY_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (:C, '1', :N) RETURNING ID"));
        q.ParamByName(QStringLiteral("C")).SetValue(data.CATEGORY_ID.Key);
        q.ParamByName(QStringLiteral("N")).SetAsString(tag_ + QStringLiteral("нове"));
        q.Open();
        // The key is kept outside the double, so the row can still be probed for a lock after the
        // window has ended its transaction.
        stored = q.FieldByName(QStringLiteral("ID")).AsInteger();
        q.Close();
        data.Id = Variant(stored);
        // The throw comes after the insert, the hard case: the row is already written in the
        // window's transaction and has to be taken back while the exception passes through.
        if (answer == Answer::Throw)
            throw std::runtime_error("editor failed");
        return nullptr; // the launcher answers 2 without a card
    });
    open();
    select(5, a);
    // Collects the texts of the message boxes shown while it lives; an empty list means the user
    // saw none.
    ModalAnswerer answers;
    ASSERT_TRUE(trigger(form_->acAddRecord));
    EXPECT_EQ(answers.Texts(), QStringList()) << "a cancel is no error";
    EXPECT_EQ(count("QUESTIONS", QStringLiteral("нове")), 0) << "cancelled";
    EXPECT_TRUE(lockable("QUESTIONS", stored));

    answer = Answer::Throw;
    // The method is called directly and not through the action, so that the editor's exception
    // comes out here, where the test can catch it.
    EXPECT_THROW(form_->DoQuestionAction(TDBActionClass(typeid(TDBFAddRecord)), false, false,
                                         form_->CategoriesTree->Selected()),
                 std::runtime_error);
    EXPECT_EQ(count("QUESTIONS", QStringLiteral("нове")), 0) << "the editor threw";
    // An inactive transaction holds no locks, so this covers the record locks without probing them
    // one by one.
    EXPECT_FALSE(form_->WorkQuery()->Transaction()->Active());
}

// The new record is the last of the table: an unsorted list shows it without reading every row
// before it; a sorted list, or a record left out by the filter, as before.
TEST_F(CategoryItemsWindow, AStoredRecordIsShownWithoutReadingTheWholeList)
{
    // Large enough that a list read in portions and a list read to its end have clearly different
    // counts of fetched rows.
    constexpr int kListed = 1500;
    const int a = category(QStringLiteral("A"), 5);
    commit(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                          "INSERT INTO QUESTIONS (CATEGORY_ID, QUESTION_CODE, QUESTION_CONTENT) VALUES (%2, '1', "
                          "'%3' || :I); I = I + 1; END END")
               .arg(kListed)
               .arg(a)
               .arg(tag_ + QStringLiteral("питання ")));
    QString name;
    ShowQuestionEditor.Register([&](TQuestionData& data, QWidget*, TIBDatabase* db, TIBTransaction* tr) -> TDBExtForm* {
        // The name is read when the editor is called, so changing the local before an add decides
        // what that add stores.
        data.NAME = tag_ + name;
        insertQuestion(data, db, tr);
        return new AcceptingCard(db, tr);
    });
    open();
    select(5, a);
    TIBQuery* list = form_->ListGrid->DataSet();
    ASSERT_TRUE(list && list->Active());
    const auto current = [&] {
        Variant id;
        form_->ListGrid->GetRecordId(id);
        return id.ToInt();
    };
    // Finds the key of a committed row by its name, independently of what the window believes it
    // has stored.
    const auto stored = [&](const QString& n) {
        auto tr = StartTransaction(*database_);
        return Scalar(*tr, QStringLiteral("SELECT ID FROM QUESTIONS WHERE NAME = :P1"), {tag_ + n}).toInt();
    };

    name = QStringLiteral("нове");
    ASSERT_TRUE(trigger(form_->acAddRecord));
    EXPECT_EQ(current(), stored(name)) << "unsorted: the list stands on the new record";
    // With the new one the category holds 1501 rows, so a list read to its end would have fetched
    // at least 1501 and fail the check against 1500.
    EXPECT_LT(list->FetchedCount(), kListed) << "unsorted: not read to its end";
    // Going to the last of the old rows makes the query fetch on past the point where the new
    // record was put in.
    ASSERT_TRUE(list->Locate(QStringLiteral("ID"), Variant(stored(QStringLiteral("питання 1500")))));
    int shown = 0;
    // The new row is in the list already when the query reaches the stored one at the end of the
    // table. Counting its key over the whole list would give 2 if both were shown.
    for (list->First(); !list->Eof(); list->Next())
        shown += list->FieldByName(QStringLiteral("ID")).AsInteger() == stored(name) ? 1 : 0;
    EXPECT_EQ(shown, 1) << "read to its end, the list shows the new record once";

    TDBExtGridColumn* nameColumn = FindExtColumn(form_->ListGrid, QStringLiteral("NAME"));
    ASSERT_TRUE(nameColumn);
    // A click on the title sorts the list by name. From here on the test checks where the list
    // stands and no longer how much of it was read.
    form_->ListGrid->TitleClick(nameColumn->Index(), false);
    name = QStringLiteral("ще одне");
    ASSERT_TRUE(trigger(form_->acAddRecord));
    EXPECT_EQ(current(), stored(name)) << "sorted: at its place";
}

TEST_F(CategoryItemsWindow, DeleteAndCountActOnTheSelectedRows)
{
    // The root 3 is that of the accountable organisations; both rows lie in one category, so the
    // list shows exactly these two.
    const int a = category(QStringLiteral("A"), 3);
    const int first = item("ACCOUNTABLE_ORGANIZATIONS", QStringLiteral("перша"), a);
    item("ACCOUNTABLE_ORGANIZATIONS", QStringLiteral("друга"), a);
    open();
    select(3, a);
    {
        ModalAnswerer answers;
        ASSERT_TRUE(trigger(form_->acRecordsCount));
        EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Кількість записів: 2")});
    }
    // The list's menu counts the selected rows right after the records.
    ExpectSelectedRowsCounted(form_->findChild<QMenu*>(QStringLiteral("ListPopupMenu")), form_->acRecordsCount,
                              form_->acSelRowsCount, form_->ListGrid, 2);

    // A row another connection holds is not deleted; the user learns why.
    auto other = Connect(path_);
    // This transaction stays open until its rollback below, so the lock covers the whole first
    // attempt to delete.
    auto held = StartTransaction(*other);
    Scalar(*held, QStringLiteral("SELECT ID FROM ACCOUNTABLE_ORGANIZATIONS WHERE ID = :P1 WITH LOCK"), {first});
    // Both rows are selected though just one of them is held. The delete is all or nothing: the
    // free row must stay as well, which the two counts after it confirm.
    form_->ListGrid->SelectAllRows();
    {
        ModalAnswerer answers;
        ASSERT_TRUE(trigger(form_->acDeleteRecord));
        EXPECT_EQ(answers.Texts().size(), 1);
    }
    EXPECT_EQ(count("ACCOUNTABLE_ORGANIZATIONS", QStringLiteral("перша")), 1);
    EXPECT_EQ(count("ACCOUNTABLE_ORGANIZATIONS", QStringLiteral("друга")), 1);
    // Gives the row back, so the same delete that was refused can now go through.
    held->Rollback();

    form_->ListGrid->SelectAllRows();
    ASSERT_TRUE(trigger(form_->acDeleteRecord));
    EXPECT_EQ(count("ACCOUNTABLE_ORGANIZATIONS", QStringLiteral("перша")), 0);
    EXPECT_EQ(count("ACCOUNTABLE_ORGANIZATIONS", QStringLiteral("друга")), 0);
    TDBFCustomAction::UpdateAll();
    EXPECT_FALSE(form_->acDeleteRecord->isEnabled()) << "an empty list offers no delete";
}

TEST_F(CategoryItemsWindow, DeleteWithoutTheChangeRightIsRefused)
{
    const int a = category(QStringLiteral("A"), 3);
    item("ACCOUNTABLE_ORGANIZATIONS", QStringLiteral("одна"), a);
    open();
    select(3, a);
    // The rights are read again before the action: the connection has lost its application
    // user, and with it every right.
    auto tr = StartTransaction(*database_);
    FirstRow(*tr, QStringLiteral("SELECT * FROM SYS$INSERTCONNECTION('host', 1, 'nobody', 'roradozuro')"));
    tr->Commit();
    {
        ModalAnswerer answers;
        // The action still starts, because the list was opened while the user had the rights. The
        // refusal comes from the new check inside it, as one message.
        ASSERT_TRUE(trigger(form_->acDeleteRecord));
        EXPECT_EQ(answers.Texts().size(), 1);
    }
    EXPECT_EQ(count("ACCOUNTABLE_ORGANIZATIONS", QStringLiteral("одна")), 1);
}

// Add, edit, duplicate, batch edit and drop through a double of the questions' editor that
// stores a new record the way the editors do (insert-or-save with an empty key): each ends in
// one row per record, committed, and no lock is left behind; a cancelled edit writes nothing.
TEST_F(CategoryItemsWindow, RecordActionsWriteOnceAndLeaveNoLock)
{
    const int a = category(QStringLiteral("A"), 5);
    const int b = category(QStringLiteral("B"), 5);
    // What the next call of the double should do, and what the last one saw. An empty name or
    // category leaves that value as the window passed it; calls counts the editors opened, and
    // batch keeps the flag of the last call.
    struct {
        QString name;
        bool accept = true;
        Variant category;
        int calls = 0;
        int batch = 0;
    } script;
    ShowQuestionEditor.Register([&](TQuestionData& data, QWidget*, TIBDatabase* db, TIBTransaction* tr) -> TDBExtForm* {
        ++script.calls;
        script.batch = data.BatchEdit;
        if (!script.name.isEmpty())
            data.NAME = tag_ + script.name;
        if (!script.category.IsEmptyOrNull())
            data.CATEGORY_ID.Key = script.category;
        // The key is missing for a new or duplicated record, and then the double stores the row.
        // For an existing one it only changes the data, so a new name found in the table
        // afterwards was written by the window.
        if (!data.HasId())
            insertQuestion(data, db, tr);
        return script.accept ? new AcceptingCard(db, tr) : nullptr;
    });
    const auto inCategory = [&](int categoryId) {
        auto tr = StartTransaction(*database_);
        return Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM QUESTIONS WHERE CATEGORY_ID = :P1"), {categoryId}).toInt();
    };
    const auto current = [&] {
        Variant id;
        form_->ListGrid->GetRecordId(id);
        return id.ToInt();
    };
    open();
    select(5, a);

    script.name = QStringLiteral("перше");
    ASSERT_TRUE(trigger(form_->acAddRecord));
    EXPECT_EQ(count("QUESTIONS", QStringLiteral("перше")), 1) << "add";
    // The key is taken from the list and not from the double, which also shows that the list moved
    // to the record just added.
    const int first = current();
    ASSERT_GT(first, 0) << "the list shows the new record";
    EXPECT_TRUE(lockable("QUESTIONS", first));

    script.name = QStringLiteral("друге");
    ASSERT_TRUE(trigger(form_->acEditRecord));
    // No row with the old name and one with the new: the record was renamed in place, not stored a
    // second time.
    EXPECT_EQ(count("QUESTIONS", QStringLiteral("перше")), 0) << "edit";
    EXPECT_EQ(count("QUESTIONS", QStringLiteral("друге")), 1);
    EXPECT_TRUE(lockable("QUESTIONS", first));

    script.name = QStringLiteral("копія");
    ASSERT_TRUE(trigger(form_->acDuplicateRecord));
    EXPECT_EQ(count("QUESTIONS", QStringLiteral("друге")), 1) << "duplicate";
    EXPECT_EQ(count("QUESTIONS", QStringLiteral("копія")), 1);
    const int copy = current();
    EXPECT_NE(copy, first);
    EXPECT_TRUE(lockable("QUESTIONS", copy));

    // With no name the double leaves the data's name alone, and the category alone is set for the
    // batch.
    script.name.clear();
    script.category = Variant(b);
    form_->ListGrid->SelectAllRows();
    ASSERT_TRUE(trigger(form_->acEditRecord));
    EXPECT_EQ(script.batch, 1) << "two rows edit as a batch";
    // Both rows, the original and the copy, have moved: B goes from 0 to 2 and A from 2 to 0.
    EXPECT_EQ(inCategory(b), 2);
    EXPECT_EQ(inCategory(a), 0);
    EXPECT_EQ(count("QUESTIONS", QStringLiteral("друге")), 1) << "a batch writes only the category and the term";
    EXPECT_TRUE(lockable("QUESTIONS", first));
    EXPECT_TRUE(lockable("QUESTIONS", copy));

    // Left at B, it would make the double overwrite the category that a drop is meant to supply.
    script.category = Variant();
    select(5, b);
    // The dragged data lists the keys with commas, for the keys 12 and 13 as "12,13".
    std::unique_ptr<QMimeData> rows(CategoryItemsMimeData(form_, QStringLiteral("%1,%2").arg(first).arg(copy)));
    form_->ListGrid->SelectAllRows();
    form_->CategoriesTreeDragDrop(rows.get(), node(a));
    EXPECT_EQ(inCategory(a), 2) << "dropped on A";
    EXPECT_TRUE(lockable("QUESTIONS", first));

    // A cancelled edit writes nothing and keeps no lock.
    select(5, a);
    // The counter is compared before and after, since the test must know that the cancelled editor
    // was really opened and that nothing was written all the same.
    const int before = script.calls;
    script.accept = false;
    script.name = QStringLiteral("скасоване");
    ASSERT_TRUE(trigger(form_->acEditRecord));
    EXPECT_EQ(script.calls, before + 1);
    EXPECT_EQ(count("QUESTIONS", QStringLiteral("скасоване")), 0);
    EXPECT_TRUE(lockable("QUESTIONS", current()));

    // A row another connection holds is not opened: the user is told.
    auto other = Connect(path_);
    auto held = StartTransaction(*other);
    Scalar(*held, QStringLiteral("SELECT ID FROM QUESTIONS WHERE ID = :P1 WITH LOCK"), {current()});
    {
        ModalAnswerer answers;
        ASSERT_TRUE(trigger(form_->acEditRecord));
        EXPECT_EQ(answers.Texts().size(), 1);
    }
    // The count has not moved since the cancelled edit: the row is locked before the editor opens,
    // so nobody types into a record that cannot be saved.
    EXPECT_EQ(script.calls, before + 1) << "no editor over a held row";
    held->Rollback();
}

// The real editors of accountable organisations and administrative units, through the window:
// what the user types is stored once per record, committed, with no lock left; a duplicate is a
// row of its own; a batch edit of both rows writes the batch's columns to both.
TEST_F(CategoryItemsWindow, TheEditorsOfOrganisationsAndUnitsStoreOnceThroughTheWindow)
{
    const bool confirmChange = GetApplicationSettings().Confirmations.DataChanging;
    GetApplicationSettings().Confirmations.DataChanging = false;
    // A failed ASSERT leaves the test body at once, so the setting is put back by a guard and not
    // by a line at the end.
    const auto restore = qScopeGuard([&] { GetApplicationSettings().Confirmations.DataChanging = confirmChange; });
    // A category for the organisations to refer to, committed beforehand so that the editor's
    // transaction can see it.
    const int state = commit(QStringLiteral("INSERT INTO DEPARTMENT_CATEGORIES (DEP_CATEGORY_NAME) VALUES (:P1) "
                                            "RETURNING DEP_CATEGORY_ID"),
                             {tag_ + QStringLiteral("заклади")})
                          .toInt();
    const auto current = [&] {
        Variant id;
        form_->ListGrid->GetRecordId(id);
        return id.ToInt();
    };
    const auto value = [&](const QString& sql, int id) {
        auto tr = StartTransaction(*database_);
        return Scalar(*tr, sql, {id});
    };

    // Accountable organisations.
    const int orgs = category(QStringLiteral("O"), 3);
    open();
    select(3, orgs);
    // The script reads these by reference each time an editor opens; changing them before an
    // action decides what is typed there.
    QString code = QStringLiteral("11111111"), name = QStringLiteral("Школа");
    bool passive = false;
    {
        DialogScript<TAccountableOrgEditorForm> editor([&](TAccountableOrgEditorForm* e) {
            // In a batch the fields that identify a single record are disabled. Typing only into
            // enabled ones lets the same script serve add, edit, duplicate and batch.
            if (e->IdentCodeEdit->isEnabled()) {
                e->IdentCodeEdit->setText(code);
                e->NameEdit->setText(tag_ + name);
            }
            // Filled in only while it is empty, so a value the editor has loaded from a record is
            // kept.
            if (auto* d = dynamic_cast<TVariantLookUpData*>(e->StateCategoryEdit->Data()); d && !d->HasValue())
                d->Key = Variant(state);
            e->DontUseBox->setChecked(passive);
            e->acCommit->trigger();
            // An editor that refuses to commit stays open. Cancelling it ends the modal loop, so
            // the test fails on its checks instead of hanging.
            if (e->isVisible())
                e->acCancel->trigger();
        });
        ModalAnswerer answers;
        ASSERT_TRUE(trigger(form_->acAddRecord));
        EXPECT_EQ(editor.Count, 1);
        EXPECT_EQ(answers.Texts(), QStringList());
        EXPECT_EQ(count("ACCOUNTABLE_ORGANIZATIONS", name), 1) << "add";
        const int school = current();
        EXPECT_TRUE(lockable("ACCOUNTABLE_ORGANIZATIONS", school));

        name = QStringLiteral("Гімназія");
        ASSERT_TRUE(trigger(form_->acEditRecord));
        EXPECT_EQ(count("ACCOUNTABLE_ORGANIZATIONS", QStringLiteral("Школа")), 0) << "edit";
        EXPECT_EQ(count("ACCOUNTABLE_ORGANIZATIONS", name), 1);
        EXPECT_TRUE(lockable("ACCOUNTABLE_ORGANIZATIONS", school));

        // The copy gets a code and a name of its own, so the original can be seen to stay as it
        // was.
        code = QStringLiteral("22222222");
        name = QStringLiteral("Ліцей");
        ASSERT_TRUE(trigger(form_->acDuplicateRecord));
        EXPECT_EQ(count("ACCOUNTABLE_ORGANIZATIONS", QStringLiteral("Гімназія")), 1) << "duplicate";
        EXPECT_EQ(count("ACCOUNTABLE_ORGANIZATIONS", name), 1);
        const int lyceum = current();
        EXPECT_NE(lyceum, school);
        EXPECT_EQ(value(QStringLiteral("SELECT DEP_CATEGORY_ID FROM ACCOUNTABLE_ORGANIZATIONS WHERE "
                                       "ACCOUNTABLE_ORGANIZATION_ID = :P1"),
                        lyceum)
                      .toInt(),
                  state);

        // The box is set in the script whether the editor is a batch or not, and in the batch it
        // is the column that must reach both rows.
        passive = true;
        form_->ListGrid->SelectAllRows();
        ASSERT_TRUE(trigger(form_->acEditRecord));
        EXPECT_EQ(answers.Texts(), QStringList());
        for (int id : {school, lyceum}) {
            EXPECT_EQ(value(QStringLiteral("SELECT IS_PASSIVE FROM ACCOUNTABLE_ORGANIZATIONS WHERE "
                                           "ACCOUNTABLE_ORGANIZATION_ID = :P1"),
                            id)
                          .toInt(),
                      1)
                << "batch " << id;
            EXPECT_TRUE(lockable("ACCOUNTABLE_ORGANIZATIONS", id));
        }
        // The names differ between the two rows, so finding this one unchanged shows that the
        // batch wrote no name.
        EXPECT_EQ(count("ACCOUNTABLE_ORGANIZATIONS", QStringLiteral("Гімназія")), 1);
    }
    // The next open() would overwrite the pointer, so the first window is deleted here and its
    // pending releases are carried out before the second one is made.
    delete form_;
    form_ = nullptr;
    formtest::ProcessReleases();

    // Administrative units.
    const int units = category(QStringLiteral("U"), 4);
    open();
    select(4, units);
    code = QStringLiteral("U1");
    name = QStringLiteral("Район");
    // Empty for the first three actions, so those units have no end date; the batch is the one
    // that sets it.
    QString stop;
    {
        DialogScript<TAdminUnitEditorForm> editor([&](TAdminUnitEditorForm* e) {
            if (e->CodeEdit->isEnabled()) {
                e->CodeEdit->setText(tag_ + code);
                e->NameEdit->setText(tag_ + name);
                e->StartTermEdit->setText(QStringLiteral("01.01.2024"));
            }
            // Typed without asking whether the field is enabled, as the end date is the value the
            // batch edit is to change.
            e->StopTermEdit->setText(stop);
            e->acCommit->trigger();
            if (e->isVisible())
                e->acCancel->trigger();
        });
        // A unit without population figures is stored once the user agrees.
        ModalAnswerer answers(QStringLiteral("Так"));
        const QString noPopulation =
            QStringLiteral("Не визначено населення адміністративної одиниці. Ви дійсно бажаєте внести ці дані?");
        ASSERT_TRUE(trigger(form_->acAddRecord));
        // Exactly one question, the expected one: the add asked about the population once and
        // nothing else.
        EXPECT_EQ(answers.Texts(), QStringList{noPopulation});
        EXPECT_EQ(count("ADMINISTRATIVE_UNITS", name), 1) << "add";
        const int first = current();
        EXPECT_TRUE(lockable("ADMINISTRATIVE_UNITS", first));

        name = QStringLiteral("Округ");
        ASSERT_TRUE(trigger(form_->acEditRecord));
        EXPECT_EQ(count("ADMINISTRATIVE_UNITS", QStringLiteral("Район")), 0) << "edit";
        EXPECT_EQ(count("ADMINISTRATIVE_UNITS", name), 1);

        code = QStringLiteral("U2");
        name = QStringLiteral("Копія");
        ASSERT_TRUE(trigger(form_->acDuplicateRecord));
        EXPECT_EQ(count("ADMINISTRATIVE_UNITS", QStringLiteral("Округ")), 1) << "duplicate";
        EXPECT_EQ(count("ADMINISTRATIVE_UNITS", name), 1);
        const int second = current();
        EXPECT_NE(second, first);
        EXPECT_TRUE(lockable("ADMINISTRATIVE_UNITS", second));

        stop = QStringLiteral("31.12.2030");
        form_->ListGrid->SelectAllRows();
        // One editor for two selected rows is what makes it a batch; opened row by row, it would
        // raise the count by 2.
        const int before = editor.Count;
        ASSERT_TRUE(trigger(form_->acEditRecord));
        EXPECT_EQ(editor.Count, before + 1);
        // The answers pile up over all four actions, so their number is left open and the check is
        // that every one is the population question and no error is among them.
        EXPECT_EQ(answers.Texts().count(noPopulation), answers.Texts().size());
        EXPECT_EQ(count("ADMINISTRATIVE_UNITS", QStringLiteral("Округ")), 1) << "a batch keeps the names";
        EXPECT_EQ(count("ADMINISTRATIVE_UNITS", QStringLiteral("Копія")), 1);
        EXPECT_TRUE(lockable("ADMINISTRATIVE_UNITS", first));
        EXPECT_TRUE(lockable("ADMINISTRATIVE_UNITS", second));
    }
}

TEST_F(CategoryItemsWindow, TheListExportsOnlyWhileTheDataExportHasItsDialog)
{
    // An empty function stands for a program without the export dialog; then the list has no
    // export handler and the action does not start.
    RegisterDataExportSettingsDialog({});
    open(5);
    EXPECT_FALSE(form_->ListGrid->OnDataExport);
    EXPECT_FALSE(trigger(form_->acDataExport));
    delete form_;
    form_ = nullptr;

    int shown = 0;
    RegisterDataExportSettingsDialog([&](const TDataExportSettingsArgs&) -> TDBExtForm* {
        ++shown;
        return nullptr;
    });
    // The window is made anew after the registration, so it is opened with the dialog already
    // known.
    open(5);
    EXPECT_TRUE(form_->ListGrid->OnDataExport);
    EXPECT_TRUE(trigger(form_->acDataExport));
    // The dialog's function refers to the local counter, so it is taken away before the test ends
    // and the counter with it.
    RegisterDataExportSettingsDialog({});
    EXPECT_EQ(shown, 1);
}
