// The data grid: its columns, the SELECT list and ORDER BY it gives its window, the ids of the
// selected rows, column summaries, and its layout in both settings stores.
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/grid/DBExtCellParamsEditor.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/Dbga.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"

#include "support/CutCells.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QIcon>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

TDBExtGridColumn* addColumn(TDBExtGrid& grid, const QString& field, const QString& query = {}, bool visible = true)
{
    TDBExtGridColumn* c = grid.AddColumn(field, field, query);
    c->SetVisible(visible);
    return c;
}

// ---------------------------------------------------------------------------------------------
// The SELECT list and ORDER BY

TEST(DBExtGridQuery, SelectListOfTheAddressesHandbook)
{
    TDBExtGrid grid;
    grid.RecordIdFieldName = "ADDRESS_ID";
    grid.DynamicQueryFields = true;
    addColumn(grid, "ADDRESS", "A.ADDRESS");
    addColumn(grid, "ADDRESS_NAME", "A.ADDRESS_NAME", false);
    addColumn(grid, "ADMIN_UNIT_NAME", "A.ADMIN_UNIT_NAME");
    addColumn(grid, "COMMENT", "A.COMMENT");
    EXPECT_EQ(grid.GetQueryFields(),
              "ADDRESS_ID,A.ADDRESS AS ADDRESS,A.ADMIN_UNIT_NAME AS ADMIN_UNIT_NAME,A.COMMENT AS COMMENT");
    grid.DynamicQueryFields = false;
    EXPECT_EQ(grid.GetQueryFields(), "ADDRESS_ID,A.ADDRESS AS ADDRESS,A.ADDRESS_NAME AS ADDRESS_NAME,"
                                     "A.ADMIN_UNIT_NAME AS ADMIN_UNIT_NAME,A.COMMENT AS COMMENT");
    grid.Columns()[2]->DontQueriedField = true;
    EXPECT_EQ(grid.GetQueryFields(), "ADDRESS_ID,A.ADDRESS AS ADDRESS,A.ADDRESS_NAME AS ADDRESS_NAME,A.COMMENT AS COMMENT");
}

TEST(DBExtGridQuery, SelectListStartsAndIdFields)
{
    TDBExtGrid grid;
    grid.RecordIdFieldName = "D.DISPOSITIVE_DOC_ID";
    grid.DefaultQueriedFields = "AR.ACCESS_RIGHTS,CURRENT_DATE,C.DIRECT_TO_ID";
    grid.SelectIDFields = true;
    addColumn(grid, "DIRECT_TO", "C.DIRECT_TO")->IdFieldName = "C.DIRECT_TO_ID";
    // DOC_ID occurs inside D.DISPOSITIVE_DOC_ID but is another item: it is queried.
    addColumn(grid, "DOC_NAME", "D.DOC_NAME")->IdFieldName = "DOC_ID";
    // The same result name as an item already listed: not queried again.
    addColumn(grid, "KIND_NAME", "K.NAME")->IdFieldName = "X.ACCESS_RIGHTS";
    addColumn(grid, "", "COALESCE(D.A, 0)");
    addColumn(grid, "");
    // Inside an expression, D.A is no item of the list: Y.A is queried.
    addColumn(grid, "Y_NAME", "Y.NAME")->IdFieldName = "Y.A";
    EXPECT_EQ(grid.GetQueryFields(),
              "D.DISPOSITIVE_DOC_ID,AR.ACCESS_RIGHTS,CURRENT_DATE,C.DIRECT_TO_ID,C.DIRECT_TO AS DIRECT_TO,"
              "DOC_ID,D.DOC_NAME AS DOC_NAME,K.NAME AS KIND_NAME,COALESCE(D.A, 0),Y.A,Y.NAME AS Y_NAME");

    TDBExtGrid bare;
    addColumn(bare, "NAME");
    EXPECT_EQ(bare.GetQueryFields(), "NAME");
}

TEST(DBExtGridQuery, OrderByFollowsTheMarkersPriority)
{
    TDBExtGrid grid;
    auto* date = addColumn(grid, "DATE_REG");
    auto* name = addColumn(grid, "NAME", "A.NAME");
    addColumn(grid, "OTHER");
    EXPECT_EQ(grid.GetOrderByClause(), "");
    date->Title.SortMarker = smDownEh;
    date->Title.SortIndex = 2;
    name->Title.SortMarker = smUpEh;
    name->Title.SortIndex = 1;
    EXPECT_EQ(grid.GetOrderByClause(), "ORDER BY A.NAME,DATE_REG DESC");
}

TEST(DBExtGridQuery, ExtractFieldAlias)
{
    const std::pair<const char*, const char*> cases[] = {
        {"C.COMPLAINT_STATE AS COMPL_STATE", "COMPL_STATE"}, {"L.X as  Y ", "Y"},
        {"AR.ACCESS_RIGHTS", "ACCESS_RIGHTS"}, {" CURRENT_DATE ", "CURRENT_DATE"}, {"", ""},
        // A coded column's expression holds casts of its own; a text may hold the word too.
        {"DECODE(C.STATE,0,CAST('Ф' AS VARCHAR(1)),1,CAST('В' AS VARCHAR(1)),NULL) AS COMPLAINT_STATE", "COMPLAINT_STATE"},
        {"'X AS Y' AS T", "T"}};
    for (const auto& [item, alias] : cases)
        EXPECT_EQ(ExtractFieldAlias(item), alias) << item;
}

TEST(DBExtGridQuery, LookupColumnsBecomeDecode)
{
    TDBExtGrid grid;
    auto* kind = addColumn(grid, "COMPLAINT_KIND", "C.COMPLAINT_KIND");
    kind->KeyList = QStringList{"0", "1", "2"};
    SetLookupColumnTexts(kind, "У\r\nП\r\nТ");
    EXPECT_EQ(kind->QueryFieldName, "DECODE(C.COMPLAINT_KIND,0,CAST('У' AS VARCHAR(1)),1,CAST('П' AS VARCHAR(1)),"
                                    "2,CAST('Т' AS VARCHAR(1)),NULL)");
    EXPECT_TRUE(kind->KeyList.isEmpty());
    SetLookupColumnTexts(kind, "A");
    EXPECT_TRUE(kind->QueryFieldName.startsWith("DECODE(C.COMPLAINT_KIND,0,")); // unchanged the second time

    // Keys kept as the server's texts, pick texts shown; a text key is quoted; an empty text
    // casts to one character; keys beyond the texts stay unpaired.
    auto* mode = addColumn(grid, "MODE");
    mode->KeyList = QStringList{"X", "", "1", "O'K", "9"};
    SetLookupColumnLists(mode, "Ab\r\n\r\nC'D\r\n", "p1\r\np2", false, nullptr);
    EXPECT_EQ(mode->QueryFieldName, "DECODE(MODE,'X',CAST('Ab' AS VARCHAR(2)),1,CAST('' AS VARCHAR(1)),"
                                    "'O''K',CAST('C''D' AS VARCHAR(3)),NULL)");
    EXPECT_EQ(mode->KeyList, (QStringList{"Ab", "", "", "C'D", "9"}));
    EXPECT_EQ(mode->PickList, (QStringList{"p1", "", "p2"}));

    auto* blank = addColumn(grid, "BLANK", "B.X");
    blank->KeyList = QStringList{"", " "};
    blank->KeyList[1] = "";
    SetLookupColumnTexts(blank, "a\r\nb");
    EXPECT_EQ(blank->QueryFieldName, "B.X");
}

// ---------------------------------------------------------------------------------------------
// Columns

TEST(DBExtGridColumns, ManagerPositionsMoveAlongTheChain)
{
    TDBExtGrid grid;
    auto* a = addColumn(grid, "A");
    auto* b = addColumn(grid, "B");
    auto* c = addColumn(grid, "C");
    a->SetMgrSortIndex(1);
    b->SetMgrSortIndex(2);
    c->SetMgrSortIndex(3);
    a->SetMgrSortIndex(2);
    EXPECT_EQ((std::vector<int>{a->MgrSortIndex(), b->MgrSortIndex(), c->MgrSortIndex()}), (std::vector<int>{2, 3, 4}));
    c->SetMgrSortIndex(1);
    EXPECT_EQ((std::vector<int>{a->MgrSortIndex(), b->MgrSortIndex(), c->MgrSortIndex()}), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(addColumn(grid, "D")->MgrSortIndex(), 3);

    b->SetVisible(false);
    b->SetCanBeHide(true);
    EXPECT_FALSE(b->Visible());
    b->SetCanBeHide(false);
    EXPECT_TRUE(b->Visible());

    EXPECT_EQ(grid.FindColumn("b"), b);
    EXPECT_EQ(grid.FindColumn("NOPE"), nullptr);
    EXPECT_EQ(FindExtColumn(&grid, "c"), c);
    EXPECT_THROW(FindExtColumn(&grid, "NOPE"), Exception);
}

// Changes of the columns inside an update (nested too) reach the view only at its last end, and
// then all of them: the sections, the hidden one and the widths.
TEST(DBExtGridColumns, AnUpdateAppliesItsChangesAtItsEnd)
{
    TDBExtGrid grid;
    addColumn(grid, "A");
    grid.BeginColumnsUpdate();
    addColumn(grid, "B", {}, false);
    grid.BeginColumnsUpdate();
    addColumn(grid, "C")->SetWidth(123);
    grid.Columns()[0]->SetWidth(77);
    grid.EndColumnsUpdate();
    EXPECT_EQ(grid.horizontalHeader()->count(), 1);
    EXPECT_NE(grid.columnWidth(0), 77);
    grid.EndColumnsUpdate();
    ASSERT_EQ(grid.horizontalHeader()->count(), 3);
    EXPECT_EQ(grid.columnWidth(0), 77);
    EXPECT_TRUE(grid.isColumnHidden(1));
    EXPECT_FALSE(grid.isColumnHidden(2));
    EXPECT_EQ(grid.columnWidth(2), 123);
    grid.EndColumnsUpdate(); // one end too many changes nothing
    grid.Columns()[2]->SetVisible(false);
    EXPECT_TRUE(grid.isColumnHidden(2));
}

TEST(DBExtGridColumns, MarkersOutsideADataWindowRaiseTheEvent)
{
    QWidget plain;
    auto* grid = new TDBExtGrid(&plain);
    addColumn(*grid, "A");
    int raised = 0;
    grid->OnSortMarkingChanged = [&](QObject* sender) { raised += sender == grid ? 1 : 100; };
    grid->TitleClick(0, false);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(grid->Columns()[0]->Title.SortMarker, smUpEh);
    grid->OptionsEh = 0;
    grid->ApplySortMarking();
    EXPECT_EQ(raised, 1);

    QStringList calls;
    grid->Columns()[0]->OnInitDynProps = [&](TDBExtGridColumn*, TDynVarsEh& p) { p["x"] = 1; calls << "init"; };
    grid->Columns()[0]->OnApplayDynProps = [&](TDBExtGridColumn*, TDynVarsEh& p) { calls << "apply" + p["x"].toString(); };
    grid->InitColumnsDynProps();
    EXPECT_EQ(calls, (QStringList{"init", "apply1"}));
}

// A column declared narrower than its title takes the title's width when the window sets its
// columns up, so no title is cut on both sides; wider ones and short titles keep their widths,
// and a shared caption counts only with the column's own part.
TEST(DBExtGridColumns, ADeclaredColumnHoldsItsTitle)
{
    QWidget plain;
    auto* grid = new TDBExtGrid(&plain);
    grid->UseMultiTitle = true;
    struct Case {
        const char* caption;
        int width;
        const char* own;
        bool widened;
    };
    const Case cases[] = {
        {"Порядок", 40, "Порядок", true},
        {"С", 20, "С", false},
        {"Заявник", 200, "Заявник", false},
        {"Кореспондент|Назва", 40, "Назва", true},
    };
    for (const Case& c : cases) {
        TDBExtGridColumn* column = addColumn(*grid, QString::fromUtf8(c.caption));
        column->Title.Caption = QString::fromUtf8(c.caption);
        column->SetWidth(c.width);
    }
    grid->InitColumnsDynProps();
    const QFontMetrics metrics = grid->horizontalHeader()->fontMetrics();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        const int width = grid->Columns()[i]->Width();
        if (c.widened) {
            EXPECT_GT(width, metrics.horizontalAdvance(QString::fromUtf8(c.own))) << c.caption;
            EXPECT_EQ(grid->columnWidth(i), width) << c.caption;
        } else {
            EXPECT_EQ(width, c.width) << c.caption;
        }
    }
}

// A column of dates declared narrower than a date in the cells' font takes the date's width when
// the window sets its columns up, so "15.01.2027 10:45" is not cut to "15.01.2…"; columns of
// numbers and of coded dates, and wide ones, keep their widths.
TEST(DBExtGridColumns, ADeclaredDateColumnHoldsItsDates)
{
    QWidget plain;
    auto* grid = new TDBExtGrid(&plain);
    struct Case {
        const char* format;
        int width;
        bool coded;
        bool widened;
    };
    const Case cases[] = {
        {"dd.mm.yyyy", 30, false, true},
        {"dd.mm.yyyy hh:nn", 65, false, true},
        {"H:mm:ss", 30, false, true},
        {"#,##0.00", 30, false, false},
        {"dd.mm.yyyy", 30, true, false},
        {"dd.mm.yyyy", 300, false, false},
    };
    for (const Case& c : cases) {
        TDBExtGridColumn* column = addColumn(*grid, QString::fromLatin1(c.format));
        column->Title.Caption = QStringLiteral("Д");
        column->DisplayFormat = QString::fromLatin1(c.format);
        if (c.coded)
            column->KeyList = QStringList{QStringLiteral("0"), QStringLiteral("1")};
        column->SetWidth(c.width);
    }
    grid->InitColumnsDynProps();
    const TDateTime day = EncodeDate(2027, 1, 15) + (10 * 60 + 45) / 1440.0;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        const int width = grid->Columns()[i]->Width();
        if (c.widened) {
            const QString text = FormatDateTime(QString::fromLatin1(c.format), day);
            EXPECT_GT(width, grid->fontMetrics().horizontalAdvance(text)) << c.format;
            EXPECT_EQ(grid->columnWidth(i), width) << c.format;
        } else {
            EXPECT_EQ(width, c.width) << c.format;
        }
    }
}

// A coded column declared narrower than the pick text it shows for a value takes the widest
// text's width as the window sets its columns up ("Редагування" was cut by a pixel); a column
// that shows pictures for its values, with the texts as hints, keeps its narrow width.
TEST(DBExtGridColumns, ACodedColumnHoldsItsPickTexts)
{
    QWidget plain;
    auto* grid = new TDBExtGrid(&plain);
    const rz::forms::TImageList pictures{QIcon(), QIcon()};
    const QStringList picks{QStringLiteral("Додавання"), QStringLiteral("Редагування")};
    TDBExtGridColumn* texts = addColumn(*grid, QStringLiteral("ACTION_TYPE"));
    TDBExtGridColumn* shown = addColumn(*grid, QStringLiteral("STATE"));
    for (TDBExtGridColumn* column : {texts, shown}) {
        column->Title.Caption = QStringLiteral("С");
        column->KeyList = QStringList{QStringLiteral("1"), QStringLiteral("2")};
        column->PickList = picks;
        column->SetWidth(25);
    }
    shown->ImageList = &pictures;
    grid->InitColumnsDynProps();
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    EXPECT_GE(texts->Width() - 2 * margin, QFontMetricsF(grid->font()).horizontalAdvance(picks[1]));
    EXPECT_EQ(grid->columnWidth(0), texts->Width());
    EXPECT_EQ(shown->Width(), 25);
}

// A column without a format over a field of dates, times or dates and times learns its type
// when its data set opens: declared narrow, it then takes the width of the field's texts; a
// width the user (or a stored layout) gave it, a coded column and a text field keep theirs.
TEST(DBExtGridColumns, AFieldsDatesWidenTheColumnThatStillHasItsSetUpWidth)
{
    testsupport::TempDatabase db({"CREATE TABLE DAYS (D DATE, S TIMESTAMP, T TIME, C DATE, U DATE, N VARCHAR(30))",
                                  "INSERT INTO DAYS VALUES ('2026-12-19', '2026-12-19 22:58:58', '22:58:58', "
                                  "'2026-12-19', '2026-12-19', '19.12.2026 22:58:58')"});
    TIBTransaction tr(&db.database());
    TIBQuery query(&db.database(), &tr);
    query.SetSQLText("SELECT D, S, T, C, U, N FROM DAYS");
    TDBExtGrid grid;
    for (const char* field : {"D", "S", "T", "C", "U", "N"}) {
        TDBExtGridColumn* column = grid.AddColumn(QString::fromLatin1(field));
        column->Title.Caption = QStringLiteral("Д");
        column->SetWidth(30);
    }
    grid.Columns()[3]->KeyList = QStringList{QStringLiteral("0")};
    grid.ColumnsChanged(true);
    grid.InitColumnsDynProps();
    grid.Columns()[4]->SetWidth(31); // the user's own width
    grid.resize(900, 200);
    grid.show();
    query.Open();
    grid.SetDataSet(&query);
    QCoreApplication::processEvents();
    EXPECT_EQ(testsupport::CutCells(&grid, {QStringLiteral("D"), QStringLiteral("S"), QStringLiteral("T")})
                  .join(u'|')
                  .toStdString(),
              "");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grid.columnWidth(i), grid.Columns()[i]->Width()) << i;
    EXPECT_EQ(grid.Columns()[3]->Width(), grid.Columns()[3]->SetUpWidth);
    EXPECT_LT(grid.Columns()[3]->Width(), grid.Columns()[0]->Width());
    EXPECT_EQ(grid.Columns()[4]->Width(), 31);
    EXPECT_EQ(grid.Columns()[5]->Width(), grid.Columns()[3]->Width());

    // Narrowed by the user after that, it stays narrow when the data set opens again.
    grid.Columns()[0]->SetWidth(40);
    query.Close();
    query.Open();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.Columns()[0]->Width(), 40);
    grid.SetDataSet(nullptr);
}

// The titles' widths are those of the header's own font, also when grids of other fonts measured
// the same titles before and after.
TEST(DBExtGridColumns, TitleWidthsFollowTheHeadersFont)
{
    const QString title = QStringLiteral("Поточний етап виконання");
    const auto widthIn = [&](int pointSize) {
        QWidget plain;
        auto* grid = new TDBExtGrid(&plain);
        if (pointSize > 0) {
            QFont font = grid->horizontalHeader()->font();
            font.setPointSize(pointSize);
            grid->horizontalHeader()->setFont(font);
        }
        TDBExtGridColumn* column = addColumn(*grid, QStringLiteral("STAGE"));
        column->Title.Caption = title;
        column->SetWidth(1);
        grid->InitColumnsDynProps();
        return std::pair{column->Width(), grid->horizontalHeader()->fontMetrics().horizontalAdvance(title)};
    };
    const auto plain = widthIn(0);
    const auto large = widthIn(3 * QApplication::font().pointSize());
    const auto again = widthIn(0);
    EXPECT_GT(large.second, plain.second);
    EXPECT_EQ(large.first - plain.first, large.second - plain.second);
    EXPECT_EQ(again, plain);
}

TEST(DBExtGridColumns, FormatSecondsAsTime)
{
    EXPECT_EQ(FormatSecondsAsTime(3725), "01:02:05");
    EXPECT_EQ(FormatSecondsAsTime(90061), "1:01:01:01");
    EXPECT_EQ(FormatSecondsAsTime(0), "00:00:00");
}

// ---------------------------------------------------------------------------------------------
// A register-like window over a temporary database

const QStringList kSchema = {
    "CREATE TABLE T (ID INTEGER, NAME VARCHAR(20), AMOUNT NUMERIC(9,2), D DATE, TS TIMESTAMP, TM TIME,"
    " F DOUBLE PRECISION, N INTEGER)",
    "INSERT INTO T VALUES (7, 'O''Neil', 1234.5, '2024-03-05', '2024-03-05 10:20:30.1234', '20:00:00', 0.25, 1)",
    "INSERT INTO T VALUES (NULL, 'B', -0.05, NULL, NULL, '06:30:00', NULL, NULL)",
    "INSERT INTO T VALUES (12, 'C', 3, NULL, NULL, NULL, NULL, 2)",
    "INSERT INTO T VALUES (5, 'D', NULL, NULL, NULL, NULL, NULL, NULL)",
};

class RegisterForm : public TDBExtForm {
public:
    RegisterForm(TIBDatabase* database)
        : TDBExtForm(nullptr, false, database, nullptr, -1, false, nullptr), transaction(database),
          query(database, &transaction)
    {
        Grid = new TDBExtGrid(this);
        Grid->RecordIdFieldName = "T.ID";
        Grid->DefaultSettingsPath = "Grid";
        Grid->AddColumn("NAME", "Ім'я", "T.NAME", 100);
        Grid->AddColumn("AMOUNT", "Сума", "T.AMOUNT", 50);
        Grid->AddColumn("N", "N", "T.N", 75);
        Grid->AddColumn("TM", "Час", "T.TM");
        query.SetKeyFields("ID");
        Grid->SetDataSet(&query);
    }
    ~RegisterForm() override { Grid->SetDataSet(nullptr); }

    std::int32_t GetCurrentRecordId() override
    {
        Variant id;
        Grid->GetRecordId(id);
        return id.IsEmptyOrNull() ? 0 : id.ToInt();
    }
    void QueryData(TDBFormFilter*, const Variant& key, QObject*, bool) override
    {
        query.Close();
        query.SetSQLText("SELECT " + Grid->GetQueryFields() + " FROM T " + Grid->GetOrderByClause());
        Texts << query.SQL().join(" ");
        query.Open();
        if (!key.IsEmptyOrNull())
            query.Locate("ID", key);
    }

    TDBExtGrid* Grid;
    TIBTransaction transaction;
    TIBQuery query;
    QStringList Texts;
};

class DBExtGridWindow : public ::testing::Test {
protected:
    DBExtGridWindow() : db(kSchema), form(new RegisterForm(&db.database())) {}
    ~DBExtGridWindow() override { delete form; }
    // Runs the window's query and lets the grid take every row, as scrolling would.
    void open()
    {
        form->RefreshRecords(Variant(), nullptr, true);
        QAbstractItemModel* model = form->Grid->model();
        while (model->canFetchMore({}))
            model->fetchMore({});
    }
    void selectRows(std::initializer_list<int> rows)
    {
        form->Grid->clearSelection();
        for (int row : rows)
            form->Grid->selectionModel()->select(form->Grid->model()->index(row, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    testsupport::TempDatabase db;
    RegisterForm* form;
};

TEST_F(DBExtGridWindow, TitleClicksRequeryWithTheNewOrder)
{
    open();
    TDBExtGrid& grid = *form->Grid;
    ASSERT_EQ(form->Texts.size(), 1);
    EXPECT_EQ(form->Texts[0], "SELECT T.ID,T.NAME AS NAME,T.AMOUNT AS AMOUNT,T.N AS N,T.TM AS TM FROM T ");
    grid.TitleClick(2, false);
    EXPECT_EQ(form->Texts.last(), "SELECT T.ID,T.NAME AS NAME,T.AMOUNT AS AMOUNT,T.N AS N,T.TM AS TM FROM T ORDER BY T.N");
    grid.TitleClick(2, false);
    EXPECT_TRUE(form->Texts.last().endsWith("ORDER BY T.N DESC"));
    grid.TitleClick(0, true);
    EXPECT_TRUE(form->Texts.last().endsWith("ORDER BY T.N DESC,T.NAME"));
    EXPECT_EQ(grid.model()->headerData(0, Qt::Horizontal).toString(), QString("Ім'я \u25B2") + "2");
    grid.TitleClick(1, false);
    EXPECT_TRUE(form->Texts.last().endsWith("ORDER BY T.AMOUNT"));
    EXPECT_EQ(grid.model()->headerData(1, Qt::Horizontal).toString(), QString("Сума \u25B2"));
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 0)).toString(), "D"); // the null amount comes first
    grid.OptionsEh = 0;
    grid.TitleClick(0, false);
    EXPECT_EQ(form->Texts.size(), 5);
}

// Three hundred rows whose names run against their ids: by name ascending the last id comes
// first, by name descending the order of the ids.
class DBExtGridLongList : public ::testing::Test {
protected:
    DBExtGridLongList()
        : db({"CREATE TABLE T (ID INTEGER, NAME VARCHAR(20), AMOUNT NUMERIC(9,2), N INTEGER, TM TIME)",
              "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 300) DO BEGIN "
              "INSERT INTO T (ID, NAME) VALUES (:I, 'R' || LPAD(301 - :I, 3, '0')); I = I + 1; END END"}),
          form(new RegisterForm(&db.database()))
    {
        form->resize(400, 300);
        form->show();
    }
    ~DBExtGridLongList() override { delete form; }

    testsupport::TempDatabase db;
    RegisterForm* form;
};

TEST_F(DBExtGridLongList, NewOrderGoesBackToANearRowAndReadsNoFurtherThanItsBound)
{
    struct Case {
        const char* what;
        bool readAll;       // the user had scrolled to the last row before the click
        TSortMarker marker; // of the name
        int expectedId;     // the current row afterwards
    };
    const Case cases[] = {
        {"near in the new order", false, smDownEh, 5},
        {"far, beyond the rows read before and two screens", false, smUpEh, 300},
        {"far, but within the rows read before", true, smUpEh, 5},
    };
    TDBExtGrid& grid = *form->Grid;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        grid.Columns()[0]->Title.SortMarker = smNoneEh;
        form->RefreshRecords(Variant(), nullptr, true);
        QApplication::processEvents();
        if (c.readAll)
            form->query.FetchAll();
        ASSERT_TRUE(form->query.Locate("ID", Variant(5)));
        grid.ShowCurrentRecord();
        const int before = form->query.FetchedCount();

        grid.Columns()[0]->Title.SortMarker = c.marker;
        grid.ApplySortMarking();
        EXPECT_EQ(form->query.FieldByName("ID").AsInteger(), c.expectedId);
        EXPECT_EQ(form->query.LocateReach(), -1) << "the bound lasts for the new order's seek only";
        if (!c.readAll)
            EXPECT_LT(form->query.FetchedCount(), std::max(before, 100)) << "the list was read through";
        QApplication::processEvents();
        EXPECT_EQ(grid.currentIndex().row() + 1, form->query.RecNo()) << "the view stands on the row";
    }
    // A window without a current record seeks none: the new order's first screen alone.
    form->query.Close();
    grid.Columns()[0]->Title.SortMarker = smUpEh;
    grid.ApplySortMarking();
    EXPECT_EQ(form->query.FieldByName("ID").AsInteger(), 300);
    EXPECT_LT(form->query.FetchedCount(), 100);
}

TEST_F(DBExtGridWindow, SelectedIdsAndLiterals)
{
    open();
    TDBExtGrid& grid = *form->Grid;
    selectRows({0, 1, 2});
    EXPECT_EQ(grid.GetSelectedIds(), "7,12");
    EXPECT_EQ(grid.GetSelectedValues("T.NAME AS NAME", ";"), "'O''Neil';'B';'C'");
    EXPECT_EQ(grid.GetSelectedValues("AMOUNT", ","), "1234.50,-0.05,3.00");
    grid.clearSelection();
    grid.setCurrentIndex(grid.model()->index(3, 0));
    grid.clearSelection();
    EXPECT_EQ(grid.GetSelectedIds(), "5");
    grid.setCurrentIndex(grid.model()->index(1, 0));
    grid.clearSelection();
    EXPECT_EQ(grid.GetSelectedIds(), "");
    Variant id(99);
    EXPECT_TRUE(grid.GetRecordId(id).IsNull());
    grid.selectAll();
    EXPECT_EQ(grid.SelectionType(), gstAll);
    EXPECT_EQ(grid.GetSelectedIds(), "7,12,5");
    // A re-read of the list shows no rows chosen, and none are taken as chosen.
    form->query.Close();
    form->query.Open();
    EXPECT_NE(grid.SelectionType(), gstAll);
    EXPECT_TRUE(grid.selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(grid.GetSelectedIds(), "7");

    // Literals do not depend on the user's locale.
    TIBTransaction tr(&db.database());
    TIBQuery q(&db.database(), &tr);
    q.SetSQLText("SELECT D, TS, TM, F, AMOUNT, CAST(1 AS BIGINT) B FROM T WHERE ID = 7");
    q.Open();
    EXPECT_EQ(FieldValueToSQLText(q.FieldByName("D")), "'2024-03-05'");
    EXPECT_EQ(FieldValueToSQLText(q.FieldByName("TS")), "'2024-03-05 10:20:30.1230'");
    EXPECT_EQ(FieldValueToSQLText(q.FieldByName("TM")), "'20:00:00'");
    EXPECT_EQ(FieldValueToSQLText(q.FieldByName("F")), "0.25");
    EXPECT_EQ(FieldValueToSQLText(q.FieldByName("AMOUNT")), "1234.50");
    EXPECT_EQ(FieldValueToSQLText(q.FieldByName("B")), "1");
}

TEST_F(DBExtGridWindow, EmptyDataSetLeavesTheIdAlone)
{
    form->Grid->RecordIdFieldName = "ID";
    form->query.SetSQLText("SELECT ID FROM T WHERE 1 = 0");
    form->query.Open();
    Variant id(3);
    EXPECT_EQ(form->Grid->GetRecordId(id).ToInt(), 3);
    EXPECT_EQ(form->Grid->GetSelectedIds(), "");
}

TEST_F(DBExtGridWindow, ColumnSummaries)
{
    open();
    TDBExtGrid& grid = *form->Grid;
    ModalAnswerer answers;
    grid.ShowColumnSummary(2, csfSum);
    grid.ShowColumnSummary(2, csfAvg);
    grid.ShowColumnSummary(2, csfMin);
    grid.ShowColumnSummary(2, csfStdDev);
    grid.ShowColumnSummary(3, csfSum);
    grid.ShowColumnSummary(0, csfSum); // a text column has no summary
    EXPECT_EQ(answers.Texts(), (QStringList{"Сума по стовпцю: 3", "Середнє по стовпцю: 1,5", "Мінімум по стовпцю: 1",
                                            "Відхилення по стовпцю: 0,707106781186548",
                                            "Сума по стовпцю: 1:02:30:00"}));
}

// BIG with the rows numbered from 0 (each named 'Рядок' when named), read by select.
struct NumberedRows {
    NumberedRows(int count, bool named, const QString& select)
        : db({named ? "CREATE TABLE BIG (ID INTEGER, NAME VARCHAR(20))" : "CREATE TABLE BIG (ID INTEGER)",
              QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN"
                             " INSERT INTO BIG VALUES (:I%2); I = I + 1; END END")
                  .arg(count)
                  .arg(named ? QStringLiteral(", 'Рядок'") : QString())})
    {
        query.SetSQLText(select);
    }
    // The grid shown over the open query.
    void showIn(TDBExtGrid& grid)
    {
        grid.resize(400, 300);
        grid.show();
        query.Open();
        grid.SetDataSet(&query);
        QCoreApplication::processEvents();
    }
    testsupport::TempDatabase db;
    TIBTransaction tr{&db.database()};
    TIBQuery query{&db.database(), &tr};
};

TEST(DBExtGridLarge, OpensWithoutFetchingEveryRow)
{
    NumberedRows rows(100000, false, "SELECT ID FROM BIG");
    TIBQuery& query = rows.query;
    TDBExtGrid grid;
    grid.AddColumn("ID");
    rows.showIn(grid);
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_GT(query.FetchedCount(), 0);
    EXPECT_LT(query.FetchedCount(), 100000);
    EXPECT_EQ(grid.model()->data(grid.model()->index(0, 0)).toString(), "0");
    grid.SetDataSet(nullptr);
}

// A window opens its list before it is shown: its first screen is the rows that fill it, however
// the layout of the window and the grid runs when it comes up.
TEST(DBExtGridLarge, AWindowShownOverAnOpenListFetchesWhatFillsItsScreen)
{
    NumberedRows rows(2000, true, "SELECT ID, NAME FROM BIG");
    TIBQuery& query = rows.query;
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new TDBExtGrid(&window);
    layout->addWidget(grid);
    grid->AddColumn("ID");
    grid->AddColumn("NAME");
    grid->SetDataSet(&query);
    query.Open();
    window.resize(800, 600);
    window.show();
    QCoreApplication::processEvents();
    // What fills the screen, and not the model's long page: every row of a register costs the
    // engine its rights procedures.
    const int screenful = grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize() + 1;
    EXPECT_GE(query.FetchedCount(), screenful);
    EXPECT_LE(query.FetchedCount(), screenful + 2);
    // Scrolled to its end, the grid brings about a screenful more each time.
    const int first = query.FetchedCount();
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
    QCoreApplication::processEvents();
    EXPECT_GT(query.FetchedCount(), first);
    EXPECT_LE(query.FetchedCount(), first + 2 * screenful + 2);
    // A record far down is reached by as many pages as it takes.
    ASSERT_TRUE(query.Locate("ID", Variant(1500)));
    grid->ShowCurrentRecord();
    EXPECT_EQ(grid->currentIndex().row(), 1500);
    EXPECT_EQ(grid->model()->data(grid->model()->index(1500, 0)).toString(), "1500");
    // A window's own page holds.
    grid->SetFetchPageSize(100);
    query.Close();
    query.Open();
    grid->SetDataSet(&query);
    QCoreApplication::processEvents();
    EXPECT_EQ(query.FetchedCount(), 101);
    grid->SetDataSet(nullptr);
}

// Columns declared while the grid is hidden are laid out when it is shown again, though its size
// did not change: the header takes its height and the view its first screen of rows.
TEST(DBExtGridLarge, ColumnsDeclaredWhileHiddenAreLaidOutWhenShown)
{
    NumberedRows rows(2000, true, "SELECT ID, NAME FROM BIG");
    TIBQuery& query = rows.query;
    TDBExtGrid grid;
    grid.resize(600, 400);
    grid.show();
    QCoreApplication::processEvents();
    grid.hide();
    grid.AddColumn("ID");
    grid.AddColumn("NAME");
    query.Open();
    grid.SetDataSet(&query);
    QCoreApplication::processEvents();
    EXPECT_LE(query.FetchedCount(), 1); // nothing more is fetched for a grid nobody sees
    grid.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(grid.horizontalHeader()->count(), 2);
    EXPECT_GT(grid.horizontalHeader()->height(), 0);
    EXPECT_GE(grid.viewport()->geometry().top(), grid.horizontalHeader()->height());
    EXPECT_GT(query.FetchedCount(), grid.viewport()->height() / grid.verticalHeader()->defaultSectionSize());
    grid.SetDataSet(nullptr);
}

TEST(DBExtGridLarge, AHiddenFirstColumnStillFillsTheView)
{
    testsupport::TempDatabase db({"CREATE TABLE SMALL (ID INTEGER, NAME VARCHAR(10))",
                                  "INSERT INTO SMALL VALUES (1, 'один')", "INSERT INTO SMALL VALUES (2, 'два')",
                                  "INSERT INTO SMALL VALUES (3, 'три')"});
    TIBTransaction tr(&db.database());
    TIBQuery query(&db.database(), &tr);
    query.SetSQLText("SELECT ID, NAME FROM SMALL ORDER BY ID");
    TDBExtGrid grid;
    grid.AddColumn("ID")->SetVisible(false);
    grid.AddColumn("NAME");
    grid.ColumnsChanged(true);
    grid.resize(400, 300);
    grid.show();
    query.Open();
    grid.SetDataSet(&query);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(grid.model()->rowCount(), 3);
    grid.SetDataSet(nullptr);
}

TEST(DBExtGridLarge, CtrlEndGoesToTheLastRecord)
{
    NumberedRows rows(1000, false, "SELECT ID FROM BIG ORDER BY ID");
    TIBQuery& query = rows.query;
    TDBExtGrid grid;
    grid.AddColumn("ID");
    grid.AddColumn("ID");
    rows.showIn(grid);
    grid.setCurrentIndex(grid.model()->index(0, 0));
    // End alone moves within the row and fetches nothing.
    QTest::keyClick(&grid, Qt::Key_End);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_FALSE(query.AllFetched());
    // Ctrl+End is the last record, not the last of the rows fetched so far.
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(query.AllFetched());
    EXPECT_EQ(query.RecNo(), 1000);
    EXPECT_EQ(grid.model()->data(grid.currentIndex()).toString(), "999");
    grid.SetDataSet(nullptr);
}

// ---------------------------------------------------------------------------------------------
// Layout persistence in both stores

struct RegistryStore {
    testsupport::TempRegistry hives;
    std::unique_ptr<TBaseRegistryController> make() { return std::make_unique<TWinRegistryController>(); }
};

struct DatabaseStore {
    DatabaseStore()
    {
        const QString path = folder.file("settings.fdb");
        QFile::copy(dbtest::SharedSchemaDatabase(), path);
        QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        database = dbtest::Connect(path);
    }
    testsupport::TempFolder folder;
    std::unique_ptr<TIBDatabase> database;
    std::unique_ptr<TBaseRegistryController> make() { return std::make_unique<TFBRegistryController>(database.get()); }
};

template <class Kind>
class DBExtGridLayout : public ::testing::Test {
protected:
    // A grid of three columns A, B, C.
    static std::unique_ptr<TDBExtGrid> makeGrid()
    {
        auto grid = std::make_unique<TDBExtGrid>();
        grid->DefaultSettingsPath = "Grid";
        grid->AddColumn("A", "A", {}, 100);
        grid->AddColumn("B", "B", {}, 50);
        grid->AddColumn("C", "C", {}, 75);
        return grid;
    }
    std::unique_ptr<TBaseRegistryController> store()
    {
        auto s = kind.make();
        s->OpenKey("Software\\RzGridTests\\Window", true);
        return s;
    }
    static QStringList order(const TDBExtGrid& grid)
    {
        QStringList names;
        for (int i = 0; i < grid.Columns().Count(); ++i)
            names << grid.Columns()[i]->FieldName;
        return names;
    }
    Kind kind;
};

using StoreKinds = ::testing::Types<RegistryStore, DatabaseStore>;
TYPED_TEST_SUITE(DBExtGridLayout, StoreKinds);

TYPED_TEST(DBExtGridLayout, RoundTrip)
{
    auto saved = this->makeGrid();
    auto& cols = saved->Columns();
    cols.Move(cols[2], 0); // C, A, B
    cols[0]->DisplayFormat = "";
    cols[1]->DisplayFormat = "0.00";
    cols[0]->Color = QColor(10, 20, 30);
    cols[2]->SetVisible(false);
    cols[1]->Alignment = taRightJustify;
    cols[2]->WordWrap = true;
    cols[0]->Title.SortMarker = smDownEh;
    cols[0]->Title.SortIndex = 1;
    int written = 0;
    cols[1]->OnWriteDynProps = [&](TDBExtGridColumn*, TDynVarsEh&, TBaseRegistryController* s) {
        s->WriteInteger("A_Extra", 42);
        ++written;
    };
    {
        auto s = this->store();
        saved->SaveGridState(gspColumnsState | gspSortingState, s.get());
        EXPECT_EQ(s->GetCurrentPath(), this->store()->GetCurrentPath());
    }
    EXPECT_EQ(written, 1);

    auto loaded = this->makeGrid();
    int read = 0;
    loaded->Columns()[0]->OnReadDynProps = [&](TDBExtGridColumn*, TDynVarsEh& props, TBaseRegistryController* s) {
        props["extra"] = s->ReadInteger("A_Extra");
        ++read;
    };
    loaded->LoadGridState(this->store().get());
    EXPECT_EQ(this->order(*loaded), (QStringList{"C", "A", "B"}));
    auto& l = loaded->Columns();
    EXPECT_EQ((std::vector<int>{l[0]->Width(), l[1]->Width(), l[2]->Width()}), (std::vector<int>{75, 100, 50}));
    EXPECT_EQ(l[1]->DisplayFormat, "0.00");
    EXPECT_EQ(l[0]->Color, QColor(10, 20, 30));
    EXPECT_FALSE(l[1]->Color.isValid());
    EXPECT_FALSE(l[2]->Visible());
    EXPECT_EQ(l[1]->Alignment, taRightJustify);
    EXPECT_TRUE(l[2]->WordWrap);
    EXPECT_EQ(loaded->GetOrderByClause(), "ORDER BY C DESC");
    EXPECT_EQ(read, 1);
    EXPECT_EQ(l[1]->DynProps.value("extra").toInt(), 42);
}

TYPED_TEST(DBExtGridLayout, ColoursAsPlatformColourValues)
{
    // Red, the window background and the tooltip background (the last chosen in the dialog)
    // are kept as the platform keeps colours: 0x00BBGGRR, or the system colour's own value.
    auto saved = this->makeGrid();
    saved->Columns()[0]->Color = QColor(255, 0, 0);
    {
        TCellParamsForm form(nullptr, nullptr, saved->Columns()[2]);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        form.ColorComboBox->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(form.ColorComboBox->currentIndex(), rz::cellparams::WindowColorItem);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    }
    saved->SaveGridState(gspColumnsState, this->store().get());
    {
        auto s = this->store();
        s->OpenKey("Grid", false);
        std::uint32_t colors[3] = {};
        s->ReadBinaryData("CColor", colors, sizeof colors);
        EXPECT_EQ((std::vector<std::uint32_t>{colors[0], colors[1], colors[2]}),
                  (std::vector<std::uint32_t>{0x000000FFu, 0xFF000005u, 0xFF000018u}));
    }

    auto loaded = this->makeGrid();
    loaded->LoadGridState(this->store().get());
    auto& l = loaded->Columns();
    EXPECT_EQ(l[0]->Color, QColor(255, 0, 0));
    EXPECT_FALSE(l[1]->Color.isValid());
    TCellParamsForm form(nullptr, nullptr, l[2]);
    EXPECT_EQ(form.ColorComboBox->currentIndex(), rz::cellparams::ToolTipColorItem);
    form.reject();
}

TYPED_TEST(DBExtGridLayout, ColoursOfEveryColumnOfTheirOwnSurviveTheRoundTrip)
{
    // Nothing but plain colours in the layout: nothing in the values themselves tells how they
    // were written, so the layout must say so.
    auto saved = this->makeGrid();
    saved->Columns()[0]->Color = QColor(255, 0, 0);
    saved->Columns()[1]->Color = QColor(0, 128, 255);
    saved->Columns()[2]->Color = QColor(10, 20, 30);
    saved->SaveGridState(gspColumnsState, this->store().get());
    auto loaded = this->makeGrid();
    loaded->LoadGridState(this->store().get());
    auto& l = loaded->Columns();
    EXPECT_EQ(l[0]->Color, QColor(255, 0, 0));
    EXPECT_EQ(l[1]->Color, QColor(0, 128, 255));
    EXPECT_EQ(l[2]->Color, QColor(10, 20, 30));
}

TYPED_TEST(DBExtGridLayout, ColoursStoredTheOldWayKeepTheirColour)
{
    // Before colours were kept as platform values a layout held 0x00RRGGBB and 0xFFFFFFFF for
    // a column without a colour of its own; such a layout keeps its colours when it is read and
    // again after the window saved it anew. Layouts written as platform values before the
    // layout said so are told by their system colours. The first column is declared blue, whose
    // platform value is the old way's red.
    const QColor tip = rz::cellparams::SystemColor(QPalette::ToolTipBase);
    struct Case {
        const char* what;
        std::uint32_t stored[3];
        QColor colors[3];
    };
    const Case cases[] = {
        {"old, one without a colour", {0x00FF0000u, 0xFFFFFFFFu, 0x000A141Eu}, {QColor(255, 0, 0), QColor(), QColor(10, 20, 30)}},
        {"old, every one with its own", {0x00FF0000u, 0x000080FFu, 0x000A141Eu},
         {QColor(255, 0, 0), QColor(0, 128, 255), QColor(10, 20, 30)}},
        {"platform values", {0x000000FFu, 0xFF000005u, 0xFF000018u}, {QColor(255, 0, 0), QColor(), tip}},
    };
    const auto makeDeclaredGrid = [this] {
        auto grid = this->makeGrid();
        grid->Columns()[0]->Color = QColor(0, 0, 255);
        return grid;
    };
    for (const Case& c : cases) {
        this->store()->DeleteKey("Grid");
        {
            auto s = this->store();
            s->OpenKey("Grid", true);
            const std::int16_t ids[] = {0, 1, 2};
            s->WriteInteger("CNum", 3);
            s->WriteBinaryData("COrder", ids, sizeof ids);
            s->WriteBinaryData("CColor", c.stored, sizeof c.stored);
            s->CloseKey();
        }
        const auto expectColors = [&](const TDBExtGrid& grid, const char* when) {
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(grid.Columns()[i]->Color, c.colors[i]) << c.what << ", " << when << ", column " << i;
        };
        auto read = makeDeclaredGrid();
        read->LoadGridState(this->store().get());
        expectColors(*read, "read");
        read->SaveGridState(gspColumnsState, this->store().get());
        auto again = makeDeclaredGrid();
        again->LoadGridState(this->store().get());
        expectColors(*again, "saved anew");
    }
}

TYPED_TEST(DBExtGridLayout, WidthsInDesignPixels)
{
    // A window laid out at 192 pixels per inch on a 96 screen: its widths are halved on screen.
    TDBExtForm form(nullptr, false, nullptr, nullptr, -1, false, nullptr);
    form.PixelsPerInch = 192;
    auto grid = this->makeGrid();
    grid->setParent(&form);
    grid->SaveGridState(gspColumnsState, this->store().get());
    grid->setParent(nullptr);
    auto s = this->store();
    s->OpenKey("Grid", false);
    std::int16_t sizes[3] = {};
    s->ReadBinaryData("CSize", sizes, sizeof sizes);
    EXPECT_EQ((std::vector<int>{sizes[0], sizes[1], sizes[2]}), (std::vector<int>{200, 100, 150}));
    auto loaded = this->makeGrid();
    loaded->setParent(&form);
    loaded->Columns()[0]->SetWidth(1);
    loaded->LoadGridState(this->store().get());
    EXPECT_EQ(loaded->Columns()[0]->Width(), 100);
    loaded->setParent(nullptr);
}

TYPED_TEST(DBExtGridLayout, SortingOnlyWhenAsked)
{
    auto grid = this->makeGrid();
    grid->Columns()[1]->Title.SortMarker = smUpEh;
    grid->Columns()[1]->Title.SortIndex = 1;
    auto s = this->store();
    grid->SaveGridState(gspSortingState, s.get());
    s->OpenKey("Grid", false);
    QStringList names;
    s->GetValueNames(names);
    names.sort();
    EXPECT_EQ(names, (QStringList{"CFields", "CNum", "COrder", "CSIndex", "CSOrder"}));
    s->CloseKey();

    auto columnsOnly = this->makeGrid();
    auto other = this->store();
    other->DeleteKey("Grid");
    columnsOnly->Columns()[1]->Title.SortMarker = smUpEh;
    columnsOnly->SaveGridState(gspColumnsState, other.get());
    auto loaded = this->makeGrid();
    loaded->LoadGridState(this->store().get());
    EXPECT_EQ(loaded->GetOrderByClause(), "");
    grid->SaveGridState(0, this->store().get());
}

TYPED_TEST(DBExtGridLayout, ForeignLayoutIsRefused)
{
    // A layout that names a field the window does not show is not applied at all.
    auto s = this->store();
    s->OpenKey("Grid", true);
    const std::int16_t ids[] = {2, 1, 0};
    const std::uint8_t order[] = {2, 0, 0};
    const std::int16_t index[] = {1, 0, 0};
    s->WriteInteger("CNum", 3);
    s->WriteBinaryData("COrder", ids, sizeof ids);
    s->WriteString("CFields", "C\nB\n1;DELETE FROM T");
    s->WriteBinaryData("CSOrder", order, sizeof order);
    s->WriteBinaryData("CSIndex", index, sizeof index);
    s->CloseKey();
    auto grid = this->makeGrid();
    grid->LoadGridState(this->store().get());
    EXPECT_EQ(this->order(*grid), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(grid->GetOrderByClause(), "");

    // Re-created columns (ids 10, 11, 12) still map onto the grid's own columns.
    auto t = this->store();
    t->OpenKey("Grid", true);
    const std::int16_t shifted[] = {12, 10, 11};
    t->WriteBinaryData("COrder", shifted, sizeof shifted);
    t->WriteString("CFields", "C\nA\nB");
    t->CloseKey();
    auto again = this->makeGrid();
    again->LoadGridState(this->store().get());
    EXPECT_EQ(this->order(*again), (QStringList{"C", "A", "B"}));
    EXPECT_EQ(again->GetOrderByClause(), "ORDER BY C");
}

TYPED_TEST(DBExtGridLayout, Options)
{
    auto s = this->store();
    TDBExtGridSettings options;
    options.Save(s.get());
    QStringList names;
    s->GetValueNames(names);
    EXPECT_TRUE(names.isEmpty());
    s->WriteBool("SaveSortingState", false);
    options.AutoFitColWidths = true;
    options.Load(s.get());
    EXPECT_FALSE(options.AutoFitColWidths);
    EXPECT_TRUE(options.SaveColumnsState);
    EXPECT_FALSE(options.SaveSortingState);
    EXPECT_FALSE(options.ShowHiddenColsForSorting);
}

}
