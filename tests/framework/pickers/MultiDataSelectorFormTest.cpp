// The dialog that picks the handbook records of a hard multi-selector: the two queries it
// builds from the selector's settings, the moves on its working list, the list it writes back
// when accepted, and its database errors. Tried over a small handbook of document types and
// one of codes with text keys.
#include "framework/pickers/MultiDataSelectorForm.h"

#include "SelectorFormPictures.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/HardMultiSelector.h"
#include "support/FieldTexts.h"
#include "support/TempDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTest>

#include <vector>

namespace {

// Passing nullptr delivers the pending deferred deletions of every object at once. A test body
// runs no event loop of its own that would do it, so a closed dialog would otherwise outlive the
// step that closed it.
void ProcessReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The key a,b as the selector stores it: a quoted literal whose inner comma is replaced by the
// characters 1 and 2, so that the commas left in a stored list separate values.
const QString kCodeComma = QStringLiteral("'a") + QChar(1) + QChar(2) + QStringLiteral("b'");

// Each test gets a new selector and an empty selection, while the database is shared by the suite.
// The dialogs are handed pointers to the selector and to the selection, so both must outlive every
// form that make() creates.
class MultiDataSelectorForm : public ::testing::Test {
protected:
    // Built once for the suite, which works because the tests read the tables and change nothing
    // but lists in memory. The expected keys rest on these rows: document type 3 is the one with
    // DONT_USE set, and 4 is the one whose KINDS is 2 and so fails the extra conditions. The codes
    // hold one key with a comma, one with a quote and one plain.
    static void SetUpTestSuite()
    {
        db = new testsupport::TempDatabase({
            QStringLiteral("CREATE TABLE DOC_TYPES (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40), "
                           "DONT_USE SMALLINT DEFAULT 0 NOT NULL, KINDS INTEGER DEFAULT 1 NOT NULL)"),
            QStringLiteral("INSERT INTO DOC_TYPES VALUES (1, 'Лист', 0, 1)"),
            QStringLiteral("INSERT INTO DOC_TYPES VALUES (2, 'Наказ', 0, 1)"),
            QStringLiteral("INSERT INTO DOC_TYPES VALUES (3, 'Довідка', 1, 1)"),
            QStringLiteral("INSERT INTO DOC_TYPES VALUES (4, 'Лист-відповідь', 0, 2)"),
            QStringLiteral("INSERT INTO DOC_TYPES VALUES (5, 'Протокол', 0, 1)"),
            QStringLiteral("CREATE TABLE CODES (CODE VARCHAR(10) NOT NULL PRIMARY KEY, NAME VARCHAR(40))"),
            QStringLiteral("INSERT INTO CODES VALUES ('a,b', 'З комою')"),
            QStringLiteral("INSERT INTO CODES VALUES ('O''N', 'З лапкою')"),
            QStringLiteral("INSERT INTO CODES VALUES ('c', 'Просто')"),
        });
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }
    // CanSorted is off so that the query texts that are compared whole end without an ORDER BY.
    // Tests that turn it on compare the beginning or the end of the text instead.
    void SetUp() override
    {
        selector = new THardMultiSelector;
        THardMultiSelectorSettings& s = selector->Settings();
        s.TableName = QStringLiteral("DOC_TYPES");
        s.IdFieldName = QStringLiteral("ID");
        s.SearchFieldName = QStringLiteral("NAME");
        s.CanSorted = false;
        s.WindowHeader = QStringLiteral("Типи документів");
    }
    // The forms go first because they still refer to the selector. Those already closed through
    // closeWith are no longer in the list and are not deleted a second time.
    void TearDown() override
    {
        for (TMultiDataSelectorForm* form : open)
            delete form;
        ProcessReleases();
        delete selector;
    }

    // Set the selection and the settings before calling this, since the form reads its list and
    // opens its queries while it is created. Later changes to the settings still reach an open
    // form, at its next query.
    TMultiDataSelectorForm* make()
    {
        auto* form = CreateDBExtForm<TMultiDataSelectorForm>(nullptr, &db->database(), nullptr, selector, &selection);
        open.push_back(form);
        return form;
    }
    // Closes the dialog with the result; it then frees itself.
    void closeWith(TMultiDataSelectorForm* form, QAction* action)
    {
        // The form leaves the open list before its deferred deletion is carried out; left there,
        // it would be deleted again in TearDown. The pointer is dangling once this returns, so
        // whatever a test needs from the form must be read beforehand.
        action->trigger();
        std::erase(open, form);
        ProcessReleases();
    }
    static QStringList column(TDBExtGrid* list, const char* name)
    {
        return testsupport::FieldTexts(list->DataSet(), QString::fromLatin1(name));
    }
    static void fetchRows(TDBExtGrid* list) { selectortest::FetchAllRows(list); }
    // Selects whole rows, counted from 0, and drops the earlier selection. The current row is not
    // set here, because select() leaves it alone; use makeCurrent for that. An empty list of rows
    // just clears the selection.
    static void choose(TDBExtGrid* list, std::initializer_list<int> rows)
    {
        fetchRows(list);
        list->clearSelection();
        for (int row : rows)
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // NoUpdate moves the current row without touching the selection, so a test can have one row
    // selected and another one current.
    static void makeCurrent(TDBExtGrid* list, int row)
    {
        fetchRows(list);
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0), QItemSelectionModel::NoUpdate);
    }

    static testsupport::TempDatabase* db;
    THardMultiSelector* selector = nullptr;
    QString selection;
    std::vector<TMultiDataSelectorForm*> open;
};

testsupport::TempDatabase* MultiDataSelectorForm::db = nullptr;

} // namespace

TEST(MultiDataSelectorList, ValuesAreAddedAndRemovedWithTheirCommas)
{
    using rz::multisel::AddListValue;
    using rz::multisel::RemoveListValue;
    QString list;
    // An empty value adds nothing, not even a comma, so the 5 that follows becomes the first value
    // with no comma before it. KeyLiteral returns an empty text for a key it cannot write, and
    // such a key therefore never reaches the list.
    AddListValue(list, QString());
    AddListValue(list, QStringLiteral("5"));
    AddListValue(list, QStringLiteral("'a,b'"));
    EXPECT_EQ(list, "5,'a,b'");

    // Each row holds a list, the value to take out and the list expected afterwards. In "12,1"
    // less "1" a plain text search would hit the first digit of 12, so the value has to be
    // compared between its separators.
    struct Case {
        const char* list;
        const char* value;
        const char* result;
    } cases[] = {
        {"1,2,3", "2", "1,3"},            // the comma after it goes
        {"1,2,3", "1", "2,3"},
        {"1,2,3", "3", "1,2"},            // the last one takes the comma before it
        {"7", "7", ""},                   // the only one, no comma
        {"1,2,1", "1", "2,1"},            // later equal values stay
        {"1,2", "9", "1,2"},
        {"'a,b','c'", "'a,b'", "'c'"},    // a comma inside quotes does not end a value
        {"'c','a,b'", "'a,b'", "'c'"},
        {"'O''N','a,b'", "'O''N'", "'a,b'"},
        {"12,1", "1", "12"},              // whole values only
        {"", "1", ""},
        {"1,2", "", "1,2"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromUtf8(c.list);
        RemoveListValue(text, QString::fromUtf8(c.value));
        EXPECT_EQ(text, QString::fromUtf8(c.result)) << c.list << " less " << c.value;
    }
}

TEST_F(MultiDataSelectorForm, KeysBecomeLiteralsThatReadTheSameInAnyLocale)
{
    // The query is declared after the transaction it uses, so it is destroyed before it.
    TIBTransaction transaction{&db->database()};
    TIBQuery query{&db->database(), &transaction};
    // RDB$DATABASE is Firebird's system table with a single row, so the casts give one record with
    // a column for each kind of key.
    query.SetSQLText(QStringLiteral(
        "SELECT CAST(7 AS SMALLINT) K_SHORT, CAST(-1234567890123 AS BIGINT) K_BIG, CAST(1.5 AS DOUBLE PRECISION) K_DOUBLE,"
        " CAST('2024-03-05' AS DATE) K_DATE, CAST('O''N,1' AS VARCHAR(10)) K_TEXT, CAST(NULL AS INTEGER) K_NULL,"
        " TRUE K_BOOLEAN FROM RDB$DATABASE"));
    query.Open();
    const auto literal = [&query](const char* name) {
        return rz::multisel::KeyLiteral(&query.FieldByName(QString::fromLatin1(name)));
    };
    EXPECT_EQ(literal("K_SHORT"), "7");
    EXPECT_EQ(literal("K_BIG"), "-1234567890123");
    // A decimal comma would split the key in two inside the list.
    EXPECT_EQ(literal("K_DOUBLE"), "1.5");
    EXPECT_EQ(literal("K_DATE"), "'2024-03-05'");
    // The quote is doubled and the comma stays as it is: inside the quotes it does not end the
    // value. The comma code belongs to the stored selection, not to the literals used in a query.
    EXPECT_EQ(literal("K_TEXT"), "'O''N,1'");
    // A null key, a boolean and a missing field all give an empty text, which AddListValue then
    // ignores.
    EXPECT_TRUE(literal("K_NULL").isEmpty());
    EXPECT_TRUE(literal("K_BOOLEAN").isEmpty());
    EXPECT_TRUE(rz::multisel::KeyLiteral(nullptr).isEmpty());
}

TEST_F(MultiDataSelectorForm, QueriesFollowTheSelectorsSettings)
{
    THardMultiSelectorSettings& s = selector->Settings();
    s.AddConditions = QStringLiteral("BIN_AND(KINDS,1)!=0");
    selection = QStringLiteral("1,3");
    TMultiDataSelectorForm* f = make();
    // With the search box left empty the form searches for the pattern %. The expected condition
    // is built by the same helper, so the test checks where it stands in the query, not its
    // wording.
    const QString like = MakeLikeCondition(QStringLiteral("NAME"), QStringLiteral("%"), TSqlCaseMode::Global,
                                           TSqlWildcardMode::Global, TSqlTrimMode::Both);
    // The extra condition stands in parentheses of its own, so an OR inside it could not widen the
    // rest of the WHERE.
    EXPECT_EQ(f->PossibleQueryText(),
              "SELECT ID FROM DOC_TYPES WHERE ID NOT IN(1,3) AND (BIN_AND(KINDS,1)!=0) AND(" + like + ")");
    EXPECT_EQ(f->SelectedQueryText(), "SELECT ID FROM DOC_TYPES WHERE ID IN(1,3) AND (BIN_AND(KINDS,1)!=0)");
    // Keys 1 and 3 are left out as already chosen, and 4 by the extra condition, since
    // BIN_AND(2,1) is 0.
    EXPECT_EQ(column(f->PossibleValuesList, "ID"), (QStringList{"2", "5"}));
    // Key 3 is shown although its DONT_USE is 1: without the state box the state plays no part.
    EXPECT_EQ(column(f->SelectedValuesList, "ID"), (QStringList{"1", "3"}));
    EXPECT_EQ(f->windowTitle(), "Типи документів");
    EXPECT_TRUE(f->HelpButton->isHidden()) << "no help context";
    EXPECT_TRUE(f->FilterCheckBox->isHidden());

    // Nothing chosen: no NOT IN, and the chosen list asks for no rows. The search text is
    // quoted, and several search fields are joined by OR, cast when asked.
    selection.clear();
    // The first form shares this selector and selection, so it is not looked at again from here
    // on.
    s.AddConditions.clear();
    s.SearchFieldName = QStringLiteral("NAME;ID");
    s.SearchFieldCasting = true;
    s.CastType = QStringLiteral("VARCHAR(20)");
    TMultiDataSelectorForm* g = make();
    g->FindEdit->setText(QStringLiteral("л' OR 1=1 --"));
    g->RefreshRecords(Variant(), nullptr, true);
    const auto likeOf = [](const char* field) {
        return MakeLikeCondition(QString::fromLatin1(field), QStringLiteral("л' OR 1=1 --"), TSqlCaseMode::Global,
                                 TSqlWildcardMode::Global, TSqlTrimMode::Both);
    };
    // The cast is applied to both fields, NAME included, although it already holds text. The
    // conditions joined by OR share one pair of parentheses.
    EXPECT_EQ(g->PossibleQueryText(), "SELECT ID FROM DOC_TYPES WHERE(" + likeOf("CAST(NAME AS VARCHAR(20))") + " OR "
                                          + likeOf("CAST(ID AS VARCHAR(20))") + ")");
    EXPECT_EQ(g->SelectedQueryText(), "SELECT ID FROM DOC_TYPES WHERE 1=0");
    // Had the quote ended the literal, OR 1=1 would have let all five records through. No rows
    // means the whole text was searched for as typed.
    EXPECT_TRUE(column(g->PossibleValuesList, "ID").isEmpty());
    EXPECT_FALSE(g->acMoveToRight->isEnabled());
    EXPECT_FALSE(g->acMoveAllToLeft->isEnabled());
}

TEST_F(MultiDataSelectorForm, StateBoxOffersPassiveRecordsOnlyWhenChecked)
{
    THardMultiSelectorSettings& s = selector->Settings();
    s.ShowStateBox = true;
    s.StateFieldName = QStringLiteral("DONT_USE");
    s.State = 0;
    s.StateBoxCaption = QStringLiteral("Включаючи пасивні");
    selection = QStringLiteral("2");
    TMultiDataSelectorForm* f = make();
    EXPECT_FALSE(f->FilterCheckBox->isHidden());
    EXPECT_EQ(f->FilterCheckBox->text(), "Включаючи пасивні");
    EXPECT_TRUE(f->PossibleQueryText().contains(" DONT_USE=0 AND(")) << "the number does not run into AND";
    // Key 2 is missing because it is chosen, key 3 because it is passive.
    EXPECT_EQ(column(f->PossibleValuesList, "ID"), (QStringList{"1", "4", "5"}));
    f->FilterCheckBox->setChecked(true);
    f->RefreshRecords(Variant(), nullptr, true);
    // Key 3 joins the list, while 2 stays out because it is still chosen.
    EXPECT_EQ(column(f->PossibleValuesList, "ID"), (QStringList{"1", "3", "4", "5"}));
    EXPECT_EQ(column(f->SelectedValuesList, "ID"), QStringList{"2"});
}

TEST_F(MultiDataSelectorForm, MovesEditTheWorkingListAndOnlyAcceptingWritesItBack)
{
    TMultiDataSelectorForm* f = make();
    EXPECT_EQ(column(f->PossibleValuesList, "ID").size(), 5);

    // Two selected rows move both; one selected row moves the current record instead.
    choose(f->PossibleValuesList, {1, 3});
    f->acMoveToRight->trigger();
    EXPECT_EQ(f->WorkingList(), "2,4");
    choose(f->PossibleValuesList, {0});
    // The selected row holds key 1 and the current row key 5. That 5 is the one added shows that a
    // single selected row does not decide what moves.
    makeCurrent(f->PossibleValuesList, 2); // possible rows now 1, 3, 5
    f->acMoveToRight->trigger();
    EXPECT_EQ(f->WorkingList(), "2,4,5");
    EXPECT_EQ(column(f->SelectedValuesList, "ID"), (QStringList{"2", "4", "5"}));
    EXPECT_TRUE(f->PossibleValuesList->SelectedRows().isEmpty()) << "selections are cleared after a move";

    // Rows 0 and 2 of the chosen list are the keys 2 and 5, which leaves 4.
    choose(f->SelectedValuesList, {0, 2});
    f->acMoveToLeft->trigger();
    EXPECT_EQ(f->WorkingList(), "4");
    f->acMoveAllToRight->trigger();
    // The moved keys are appended in the order of the possible list, after the 4 that was already
    // there.
    EXPECT_EQ(f->WorkingList(), "4,1,2,3,5");
    EXPECT_FALSE(f->acMoveToRight->isEnabled());
    f->acMoveAllToLeft->trigger();
    EXPECT_TRUE(f->WorkingList().isEmpty());
    // Fills the working list again, so that the empty selection after cancelling proves that the
    // moves were not written back.
    f->acMoveAllToRight->trigger();

    // Cancelling leaves the selector's list as it was, even after moves.
    closeWith(f, f->acCancel);
    EXPECT_TRUE(selection.isEmpty());

    // Accepting writes the keys that the chosen list still shows, in its order: a key whose
    // record was deleted meanwhile, or that no longer meets the extra condition, is dropped.
    selection = QStringLiteral("5,4,99,1");
    selector->Settings().AddConditions = QStringLiteral("KINDS=1");
    TMultiDataSelectorForm* g = make();
    // The working list is taken over unchecked, with 99 and 4 still in it; they drop out on
    // accepting.
    EXPECT_EQ(g->WorkingList(), "5,4,99,1");
    closeWith(g, g->acCommit);
    // 99 has no record and 4 has KINDS 2. The remaining 5 and 1 come back in the order of the
    // chosen list.
    EXPECT_EQ(selection, "1,5");
}

TEST_F(MultiDataSelectorForm, TextKeyWithACommaKeepsItsValue)
{
    THardMultiSelectorSettings& s = selector->Settings();
    // The table has an alias and the key is qualified by it. The queries use C.CODE, but the field
    // in the data set is called CODE, which is why the columns are read by the short name.
    s.TableName = QStringLiteral("CODES C");
    s.IdFieldName = QStringLiteral("C.CODE");
    s.CanSorted = true;
    // Stored with the comma code; a stored value that is no literal becomes one.
    selection = kCodeComma + QStringLiteral(",c");
    TMultiDataSelectorForm* f = make();
    EXPECT_EQ(f->WorkingList(), "'a,b','c'");
    EXPECT_TRUE(f->SelectedQueryText().startsWith("SELECT C.CODE FROM CODES C WHERE C.CODE IN('a,b','c')"));
    EXPECT_EQ(column(f->SelectedValuesList, "CODE"), (QStringList{"a,b", "c"}));
    EXPECT_EQ(column(f->PossibleValuesList, "CODE"), QStringList{"O'N"});

    // A key with a quote is added doubled; removing "a,b" leaves the rest whole.
    f->acMoveToRight->trigger();
    EXPECT_EQ(f->WorkingList(), "'a,b','c','O''N'");
    // Clears the selection, so that the current row set next is the one that moves.
    choose(f->SelectedValuesList, {});
    // The row is looked up by its key, so the test does not depend on how the server orders the
    // codes.
    makeCurrent(f->SelectedValuesList, int(column(f->SelectedValuesList, "CODE").indexOf("a,b")));
    f->acMoveToLeft->trigger();
    EXPECT_EQ(f->WorkingList(), "'c','O''N'");
    f->acMoveAllToRight->trigger();
    // Written back in the chosen list's order, each comma inside a value as the comma code.
    QStringList expected;
    // The loop takes each code by value because replace() changes it in place. For example O'N
    // becomes 'O''N', and a,b becomes the same text as kCodeComma. This has to run before
    // closeWith, which frees the form and its list.
    for (QString code : column(f->SelectedValuesList, "CODE"))
        expected << u'\'' + code.replace(u'\'', u"''"_qs).replace(u',', rz::multisel::CommaCode()) + u'\'';
    closeWith(f, f->acCommit);
    EXPECT_EQ(expected.size(), 3);
    EXPECT_TRUE(expected.contains(kCodeComma));
    EXPECT_EQ(selection, expected.join(u','));
}

TEST_F(MultiDataSelectorForm, ColumnsAndSettingsPathComeFromTheSelector)
{
    THardMultiSelectorSettings& s = selector->Settings();
    s.DisplayedFieldsCount = 2;
    s.CanSorted = true;
    s.SetHelpContext(12);
    std::vector<std::pair<int, TSelectorGridType>> asked;
    // Called for each column once per grid, the possible list before the chosen one: two columns
    // give the four calls counted below. The field names set here are added to the SELECT after
    // the key.
    selector->OnGetColumnSettings = [&asked](int index, TDBExtGridColumn* column, TSelectorGridType grid) {
        asked.emplace_back(index, grid);
        column->FieldName = index == 0 ? QStringLiteral("NAME") : QStringLiteral("KINDS");
        column->Title.Caption = index == 0 ? QStringLiteral("Назва") : QStringLiteral("Види");
        EXPECT_FALSE(column->CanBeHide());
    };
    QStringList paths;
    selector->OnGetSettingsPath = [&paths](QString& path, bool forSaving) {
        paths << (forSaving ? u"save"_qs : u"load"_qs);
        path = QStringLiteral("Software\\RzMultiData\\DocTypes");
    };
    // Created before the form, so that it is in place when the form loads its stored settings.
    testsupport::TempRegistry hives;
    selection = QStringLiteral("2");
    TMultiDataSelectorForm* f = make();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0], std::make_pair(0, sgtPossible));
    EXPECT_EQ(asked[1], std::make_pair(0, sgtSelected));
    EXPECT_EQ(asked[3], std::make_pair(1, sgtSelected));
    EXPECT_EQ(f->GetSettingsPath(true), "Software\\RzMultiData\\DocTypes");
    EXPECT_TRUE(paths.contains("save"));
    EXPECT_FALSE(f->HelpButton->isHidden());
    EXPECT_EQ(f->HelpContext, 12);
    EXPECT_TRUE(f->PossibleQueryText().startsWith("SELECT ID,NAME,KINDS FROM DOC_TYPES WHERE ID NOT IN(2) AND("));

    // A title click sorts the list by the server.
    f->PossibleValuesList->TitleClick(0, false);
    EXPECT_TRUE(f->PossibleQueryText().endsWith(" ORDER BY NAME"));
    EXPECT_EQ(column(f->PossibleValuesList, "NAME").first(), "Довідка");

    // Without the event the window stores nothing.
    selector->OnGetSettingsPath = nullptr;
    EXPECT_TRUE(f->GetSettingsPath(true).isEmpty());
    // Closed here and not left to TearDown, because the registry and the lists captured by the
    // handlers are locals of this body and would be gone by then.
    closeWith(f, f->acCancel);
}

TEST_F(MultiDataSelectorForm, DatabaseErrorsLeaveTheListsClosed)
{
    std::vector<std::int32_t> codes;
    std::vector<bool> shown;
    // The handler is global and its replacement captures locals of this test. It is put back
    // before the first ASSERT, which would leave the body early on failure.
    const TDatabaseErrorEvent saved = DatabaseErrorHandler;
    DatabaseErrorHandler = [&](const EIBError&, std::int32_t code, QObject*, const TDatabaseErrorRaiseProc&,
                               bool showMessage) {
        codes.push_back(code);
        shown.push_back(showMessage);
        return false;
    };
    selector->Settings().ModuleId = 77;
    selection = QStringLiteral("1");
    TMultiDataSelectorForm* f = make();
    EXPECT_TRUE(codes.empty());
    // The table is renamed after the form has opened its lists without an error, so the failure
    // comes from the new queries that the next move runs.
    selector->Settings().TableName = QStringLiteral("NO_SUCH_TABLE");
    f->acMoveToLeft->trigger();
    DatabaseErrorHandler = saved;

    // One error is reported although both lists read from the missing table. Its code is the
    // ModuleId from the settings.
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0], 77);
    EXPECT_FALSE(shown[0]) << "the window is not visible";
    EXPECT_FALSE(f->PossibleValuesList->DataSet()->Active());
    EXPECT_FALSE(f->SelectedValuesList->DataSet()->Active());
    for (QAction* move : {f->acMoveToRight, f->acMoveAllToRight, f->acMoveToLeft, f->acMoveAllToLeft})
        EXPECT_FALSE(move->isEnabled());

    // Without a key or search field nothing is queried, and accepting empties the list.
    selector->Settings().TableName = QStringLiteral("DOC_TYPES");
    // A name made of blanks counts as no field at all.
    selector->Settings().SearchFieldName = QStringLiteral("  ");
    TMultiDataSelectorForm* g = make();
    EXPECT_FALSE(g->PossibleValuesList->DataSet()->Active());
    closeWith(g, g->acCommit);
    // Accepting writes back the keys that the chosen list shows. That list was never opened and
    // shows none, so the stored 1 is lost.
    EXPECT_TRUE(selection.isEmpty());
}

TEST_F(MultiDataSelectorForm, Screenshot)
{
    // The skip leaves the body before a form is created; SetUp and TearDown still run.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    THardMultiSelectorSettings& s = selector->Settings();
    s.DisplayedFieldsCount = 1;
    s.ShowStateBox = true;
    s.StateFieldName = QStringLiteral("DONT_USE");
    s.StateBoxCaption = QStringLiteral("Включаючи пасивні");
    s.SetHelpContext(5);
    selector->OnGetColumnSettings = [](int, TDBExtGridColumn* column, TSelectorGridType) {
        column->FieldName = QStringLiteral("NAME");
        column->Title.Caption = QStringLiteral("Тип документа");
        column->SetWidth(170);
    };
    selection = QStringLiteral("2,5");
    TMultiDataSelectorForm* f = make();
    selectortest::ShootSelectorForm(f, QStringLiteral("MultiDataSelectorForm.png"));
}
