// What the grid draws: a column's display format on its cells, the images of key-list columns
// and the pictures of the title menu.
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridImages.h"
#include "framework/grid/DBExtGroupHeader.h"
#include "framework/grid/DBExtRowHeader.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"

#include "support/TempDatabase.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QPixmap>
#include <QStandardItemModel>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>

namespace {

QIcon solid(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// The grid over T in the order of its ids, read as its columns ask; every row is fetched unless
// the test lets the grid fetch them.
QAbstractItemModel* openOverT(TDBExtGrid& grid, TIBQuery& query, bool fetchAll = true)
{
    query.SetSQLText("SELECT " + grid.GetQueryFields() + " FROM T ORDER BY T.ID");
    query.Open();
    grid.SetDataSet(&query);
    QAbstractItemModel* model = grid.model();
    while (fetchAll && model->canFetchMore({}))
        model->fetchMore({});
    return model;
}

TEST(DBExtGridDraw, CellTextInTheColumnsDisplayFormat)
{
    const QString nb(QChar(0x00A0));
    struct Case {
        const char* expression;
        const char* format;
        QString text;
    } cases[] = {
        {"CAST(1234567.5 AS NUMERIC(9,2))", "#,##0.00", "1" + nb + "234" + nb + "567,50"},
        {"CAST(0.125 AS DOUBLE PRECISION)", "0.##", "0,13"},
        {"CAST(42 AS INTEGER)", "000", "042"},
        {"CAST(1234 AS BIGINT)", "#,##0", "1" + nb + "234"},
        {"CAST(-5 AS SMALLINT)", "0;(0)", "(5)"},
        {"CAST(NULL AS NUMERIC(9,2))", "#,##0.00", ""},
        {"DATE '2024-03-05'", "dd.mm.yyyy", "05.03.2024"},
        {"TIMESTAMP '2024-03-05 13:04:05'", "dd.mm.yyyy hh:nn", "05.03.2024 13:04"},
        {"TIME '06:30:00'", "hh:nn", "06:30"},
        {"CAST('1234' AS VARCHAR(10))", "#,##0", "1234"}, // a text is shown as it stands
        // Without a format a cell shows what its field's type holds: a time of day alone, never
        // the day a time field carries with it.
        {"TIME '13:04:05'", "", "13:04:05"},
        {"TIME '10:00:00'", "", "10:00:00"},
        {"DATE '2026-12-21'", "", "21.12.2026"},
        {"TIMESTAMP '2026-12-21 13:04:05'", "", "21.12.2026 13:04:05"},
        {"CAST(NULL AS TIME)", "", ""},
    };
    testsupport::TempDatabase db;
    TIBTransaction tr(&db.database());
    TIBQuery query(&db.database(), &tr);
    QStringList items;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        items << QStringLiteral("%1 AS V%2").arg(cases[i].expression).arg(i);
    // The same number without a format, and a key column whose pick text wins over its format.
    items << "CAST(1234.5 AS NUMERIC(9,2)) AS PLAIN" << "CAST(2 AS INTEGER) AS KIND";
    query.SetSQLText("SELECT " + items.join(',') + " FROM RDB$DATABASE");
    query.Open();

    TDBExtGrid grid;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        grid.AddColumn(QStringLiteral("V%1").arg(i))->DisplayFormat = cases[i].format;
    grid.AddColumn("PLAIN");
    TDBExtGridColumn* kind = grid.AddColumn("KIND");
    kind->KeyList = QStringList{"1", "2"};
    kind->PickList = QStringList{"перший", "другий"};
    kind->DisplayFormat = "000";
    grid.SetDataSet(&query);
    QAbstractItemModel* model = grid.model();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(model->data(model->index(0, int(i))).toString(), cases[i].text) << cases[i].expression;
    const int plain = int(std::size(cases));
    EXPECT_EQ(model->data(model->index(0, plain)).toString(), query.FieldByName("PLAIN").AsString());
    EXPECT_EQ(model->data(model->index(0, plain + 1)).toString(), "другий");
    grid.SetDataSet(nullptr);
}

TEST(DBExtGridDraw, ImageIndexIsTheKeysPlace)
{
    const rz::forms::TImageList images{solid(Qt::red), solid(Qt::green), solid(Qt::blue), solid(Qt::black)};
    TDBExtGrid grid;
    TDBExtGridColumn* state = grid.AddColumn("STATE");
    state->KeyList = QStringList{"", "", "Ф", "В", "Д"};
    EXPECT_EQ(state->ImageIndex("Ф"), -1); // no image list
    state->ImageList = &images;
    EXPECT_EQ(state->ImageIndex("Ф"), 2);
    EXPECT_EQ(state->ImageIndex("В"), 3);
    EXPECT_EQ(state->ImageIndex(""), -1);  // empty keys only hold places
    EXPECT_EQ(state->ImageIndex("Х"), -1);
    EXPECT_EQ(state->ImageIndex("Д"), -1); // beyond the list's images
    TDBExtGridColumn* copy = grid.AddColumn("COPY");
    copy->Assign(*state);
    EXPECT_EQ(copy->ImageIndex("В"), 3);
}

// A state column as the registers set it up: three places before the states, the server
// returns the short texts, the cell shows the state's image and hints its full name.
TEST(DBExtGridDraw, LookupColumnShowsTheImageOfTheServersText)
{
    testsupport::TempDatabase db({"CREATE TABLE T (ID INTEGER, STATE INTEGER, NAME VARCHAR(10))",
                                  "INSERT INTO T VALUES (1, 0, 'a')", "INSERT INTO T VALUES (2, 3, 'b')",
                                  "INSERT INTO T VALUES (3, NULL, 'c')", "INSERT INTO T VALUES (4, 7, 'd')"});
    TIBTransaction tr(&db.database());
    TIBQuery query(&db.database(), &tr);
    rz::forms::TImageList images;
    for (int i = 0; i < 7; ++i)
        images << solid(i == 3 ? Qt::red : Qt::blue);

    TDBExtGrid grid;
    grid.AddColumn("NAME", "Назва", "T.NAME", 60);
    TDBExtGridColumn* state = grid.AddColumn("STATE", "С", "T.STATE", 40);
    state->KeyList = QStringList{"", "", "", "0", "1", "2", "3"};
    SetLookupColumnLists(state, "Ф\r\nВ\r\nД\r\nЗ", "Формування\r\nВиконання\r\nДодатковий контроль\r\nЗачинене",
                         false, &images);
    EXPECT_EQ(state->ImageList, &images);
    QAbstractItemModel* model = openOverT(grid, query);
    ASSERT_EQ(model->rowCount(), 4);
    const int expected[] = {3, 6, -1, -1}; // state 7 has no text: the server gives NULL
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(model->data(model->index(row, 1), TDBExtGrid::ImageIndexRole).toInt(), expected[row]) << row;
    EXPECT_EQ(model->data(model->index(0, 1), Qt::ToolTipRole).toString(), "Формування");
    EXPECT_FALSE(model->data(model->index(0, 0), TDBExtGrid::ImageIndexRole).isValid());

    // The image is drawn in the middle of the cell, and no text over it.
    grid.resize(200, 150);
    grid.show();
    const QImage shot = grid.viewport()->grab().toImage();
    const QRect cell = grid.visualRect(model->index(0, 1));
    EXPECT_EQ(shot.pixelColor(cell.center()), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(cell.left() + 2, cell.center().y()), QColor(Qt::red));
    const QRect empty = grid.visualRect(model->index(2, 1));
    EXPECT_NE(shot.pixelColor(empty.center()), QColor(Qt::red));
    EXPECT_NE(shot.pixelColor(empty.center()), QColor(Qt::blue));
    grid.SetDataSet(nullptr);
}

// A cell asks the window's handler once for both its colours as it is painted; what the delegate
// reads in one go is what each role gives alone, and the colours reach the screen.
TEST(DBExtGridDraw, CellParamsAskedOncePerPaintedCell)
{
    testsupport::TempDatabase db({"CREATE TABLE T (ID INTEGER, NAME VARCHAR(10))", "INSERT INTO T VALUES (1, 'a')",
                                  "INSERT INTO T VALUES (2, 'b')", "INSERT INTO T VALUES (3, 'c')"});
    TIBTransaction tr(&db.database());
    TIBQuery query(&db.database(), &tr);
    TDBExtGrid grid;
    grid.AddColumn("ID", "№", "T.ID", 40);
    grid.AddColumn("NAME", "Назва", "T.NAME", 60);
    int asked = 0;
    grid.OnGetCellParams = [&asked](TDBExtGrid*, TDBExtGridColumn* column, int row, TGridCellParams& params) {
        ++asked;
        if (row == 1)
            params.FontColor = Qt::red;
        if (column->FieldName == "NAME")
            params.Background = Qt::green;
    };
    QAbstractItemModel* model = openOverT(grid, query);
    ASSERT_EQ(model->rowCount(), 3);

    const QModelIndex cell = model->index(1, 1);
    const int roles[] = {Qt::FontRole, Qt::TextAlignmentRole, Qt::ForegroundRole, Qt::CheckStateRole,
                         Qt::DecorationRole, Qt::DisplayRole, Qt::BackgroundRole};
    QModelRoleData together[std::size(roles)] = {QModelRoleData(roles[0]), QModelRoleData(roles[1]),
                                                 QModelRoleData(roles[2]), QModelRoleData(roles[3]),
                                                 QModelRoleData(roles[4]), QModelRoleData(roles[5]),
                                                 QModelRoleData(roles[6])};
    asked = 0;
    cell.multiData(together);
    EXPECT_EQ(asked, 1);
    for (const QModelRoleData& data : together)
        EXPECT_EQ(data.data(), model->data(cell, data.role())) << data.role();
    EXPECT_EQ(together[2].data().value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(together[6].data().value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(together[5].data().toString(), "b");

    grid.resize(300, 200);
    grid.show();
    QCoreApplication::processEvents();
    asked = 0;
    const QImage shot = grid.viewport()->grab().toImage();
    EXPECT_EQ(asked, 3 * 2);
    const QRect painted = grid.visualRect(model->index(0, 1));
    EXPECT_EQ(shot.pixelColor(painted.right() - 2, painted.center().y()), QColor(Qt::green));
    grid.SetDataSet(nullptr);
}

// Only the sections that differ are laid out again: a column hidden, widened while hidden and
// shown again comes back at its new width, and the others keep theirs.
// The grid draws its plain cells itself, without the style's general item layout; a cell must
// look as the style would draw it: aligned and elided text, a window's colours, the selected
// row, the focus frame, a cell of several lines and a word-wrapped column.
TEST(DBExtGridDraw, PlainCellsLookAsTheStyleDrawsThem)
{
    // The style's own drawing of the same cells, word wrap as the grid's columns say.
    class StyleDelegate : public QStyledItemDelegate {
    public:
        StyleDelegate(TDBExtGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    protected:
        void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
        {
            QStyledItemDelegate::initStyleOption(option, index);
            if (!grid_->Columns()[index.column()]->WordWrap)
                option->features &= ~QStyleOptionViewItem::WrapText;
        }

    private:
        TDBExtGrid* grid_;
    };

    testsupport::TempDatabase db(
        {"CREATE TABLE T (ID INTEGER, NAME VARCHAR(60), AMOUNT NUMERIC(9,2), NOTE VARCHAR(60))",
         "INSERT INTO T VALUES (1, 'Коваленко Олена Петрівна', 12.5, 'коротко')",
         "INSERT INTO T VALUES (2, 'Шевченко', 1234567.25, 'два' || ASCII_CHAR(10) || 'рядки')",
         "INSERT INTO T VALUES (3, 'Дуже довге прізвище, що не вміщується в колонку', NULL, 'слова, що переносяться "
         "в колонці')",
         "INSERT INTO T VALUES (4, '', 0, NULL)"});
    TIBTransaction tr(&db.database());
    TIBQuery query(&db.database(), &tr);
    TDBExtGrid grid;
    grid.AddColumn("ID", "№", "T.ID", 30)->Alignment = taCenter;
    grid.AddColumn("NAME", "Заявник", "T.NAME", 120);
    grid.AddColumn("AMOUNT", "Сума", "T.AMOUNT", 80)->Alignment = taRightJustify;
    grid.AddColumn("NOTE", "Примітка", "T.NOTE", 90)->WordWrap = true;
    grid.OnGetCellParams = [](TDBExtGrid*, TDBExtGridColumn* column, int row, TGridCellParams& params) {
        if (row == 2)
            params.FontColor = Qt::red;
        if (column->FieldName == "AMOUNT")
            params.Background = QColor(230, 240, 255);
    };
    openOverT(grid, query, false);
    grid.resize(420, 220);
    grid.verticalHeader()->setDefaultSectionSize(36);
    grid.show();
    QCoreApplication::processEvents();
    grid.setFocus();
    grid.setCurrentIndex(grid.model()->index(1, 1));
    QFont bold = grid.font();
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    bold.setBold(true);
    // The kept measures of the texts follow the font, there and back, and the shortened texts
    // the column's width; fonts with lines under and through the text, or with spaced capitals,
    // draw as the style draws them.
    const QFont plain = grid.font();
    QFont marked = plain;
    marked.setUnderline(true);
    marked.setStrikeOut(true);
    QFont spaced = plain;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    spaced.setWordSpacing(3);
    spaced.setCapitalization(QFont::AllUppercase);
    const struct {
        QFont font;
        int nameWidth;
    } looks[] = {{plain, 120}, {bold, 120}, {plain, 120}, {plain, 70}, {bold, 70}, {marked, 120}, {spaced, 120}, {plain, 120}};
    for (const auto& [font, nameWidth] : looks) {
        grid.setFont(font);
        grid.Columns()[1]->SetWidth(nameWidth);
        QCoreApplication::processEvents();
        const QImage own = grid.viewport()->grab().toImage();
        QAbstractItemDelegate* delegate = grid.itemDelegate();
        StyleDelegate reference(&grid);
        grid.setItemDelegate(&reference);
        const QImage style = grid.viewport()->grab().toImage();
        grid.setItemDelegate(delegate);
        ASSERT_EQ(own.size(), style.size());
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) {
                const QRect cell = grid.visualRect(grid.model()->index(row, column));
                EXPECT_EQ(own.copy(cell), style.copy(cell))
                    << font.toString().toStdString() << ": row " << row << ", column " << column;
            }
    }
    grid.SetDataSet(nullptr);
}

TEST(DBExtGridDraw, ColumnsShownAgainTakeTheirNewWidths)
{
    TDBExtGrid grid;
    TDBExtGridColumn* a = grid.AddColumn("A", "A", {}, 50);
    TDBExtGridColumn* b = grid.AddColumn("B", "B", {}, 70);
    grid.resize(300, 200);
    grid.show();
    QCoreApplication::processEvents();
    const int widthA = grid.columnWidth(0);
    b->SetVisible(false);
    EXPECT_TRUE(grid.isColumnHidden(1));
    b->SetWidth(120);
    b->SetVisible(true);
    EXPECT_FALSE(grid.isColumnHidden(1));
    EXPECT_EQ(grid.columnWidth(1), 120);
    EXPECT_EQ(grid.columnWidth(0), widthA);
    a->SetWidth(widthA + 10);
    EXPECT_EQ(grid.columnWidth(0), widthA + 10);
}

// A caption "Shared|Own" shares its upper half with the neighbouring shown columns of the same
// shared caption (hidden columns between them do not part them, a column moved between does);
// the title row is two lines high only while a column has a shared caption.
TEST(DBExtGridDraw, SharedTitleSpansItsNeighbouringColumns)
{
    struct Split {
        QString caption, shared, own;
    } splits[] = {{"Зміст", "", "Зміст"}, {"Вхідний документ|Номер", "Вхідний документ", "Номер"},
                  {"Вхідний документ | Дата ▲", "Вхідний документ", "Дата ▲"}};
    for (const Split& c : splits) {
        EXPECT_EQ(rz::grid::SplitTitle(c.caption).Shared, c.shared);
        EXPECT_EQ(rz::grid::SplitTitle(c.caption).Own, c.own);
    }

    const auto heightOf = [](TDBExtGrid& grid) {
        grid.resize(500, 200);
        grid.show();
        QCoreApplication::processEvents();
        return grid.horizontalHeader()->height();
    };
    TDBExtGrid plain;
    plain.AddColumn("A", "Дата", {}, 60);
    plain.AddColumn("C", "Зміст", {}, 80);
    TDBExtGrid grid;
    grid.UseMultiTitle = true;
    grid.AddColumn("A", "Дата", {}, 60);
    grid.AddColumn("N", "Вхідний документ|Номер", {}, 70);
    TDBExtGridColumn* hidden = grid.AddColumn("H", "Вхідний документ|Індекс", {}, 70);
    grid.AddColumn("D", "Вхідний документ|Дата", {}, 70);
    grid.AddColumn("C", "Зміст", {}, 80);
    hidden->SetVisible(false);
    auto* header = qobject_cast<rz::grid::TDBExtGroupHeader*>(grid.horizontalHeader());
    ASSERT_TRUE(header);
    EXPECT_GE(heightOf(grid), heightOf(plain) * 3 / 2);
    EXPECT_EQ(header->SharedSections(1), (QList<int>{1, 3}));
    EXPECT_EQ(header->SharedSections(3), (QList<int>{1, 3}));
    EXPECT_EQ(header->SharedSections(0), QList<int>{0});
    header->moveSection(header->visualIndex(4), header->visualIndex(3));
    EXPECT_EQ(header->SharedSections(1), QList<int>{1});
    EXPECT_EQ(header->SharedSections(3), QList<int>{3});
    // Without multi-level titles a caption is shown whole, on one line.
    grid.UseMultiTitle = false;
    EXPECT_EQ(header->SharedSections(4), QList<int>{4});
}

// A grid with a title margin: its title row is as high as its tallest caption and the margin,
// a caption wrapped in its column counting all its lines; a column the clerk narrows until its
// caption wraps makes the row higher, and widened again lower.
TEST(DBExtGridDraw, TheTitleMarginAndTheCaptionsMakeTheTitleRowsHeight)
{
    const auto shown = [](TDBExtGrid& grid) {
        grid.resize(600, 200);
        grid.show();
        QCoreApplication::processEvents();
        return grid.horizontalHeader()->height();
    };
    struct TCase {
        const char* what;
        QStringList captions;
        int lines;
    };
    const TCase cases[] = {
        {"one line", {"Кількість", "Сума"}, 1},
        {"two levels", {"Кількість", "Вхідний документ|Журнал"}, 2},
        {"two lines of one caption", {"Кількість\nзаписів", "Сума"}, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TDBExtGrid grid;
        grid.UseMultiTitle = true;
        grid.VTitleMargin = 5;
        grid.horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
        for (int i = 0; i < c.captions.size(); ++i)
            grid.AddColumn(QStringLiteral("F%1").arg(i), c.captions[i], {}, 200);
        const int line = grid.horizontalHeader()->fontMetrics().height();
        EXPECT_EQ(shown(grid), c.lines * line + 5);
    }

    TDBExtGrid grid;
    grid.UseMultiTitle = true;
    grid.VTitleMargin = 5;
    grid.horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grid.AddColumn("A", "Кількість записів групи", {}, 300);
    grid.AddColumn("B", "Сума", {}, 100);
    QHeaderView* header = grid.horizontalHeader();
    const int line = header->fontMetrics().height();
    ASSERT_EQ(shown(grid), line + 5);
    // Each word alone in the column's width: three lines.
    const int word = header->fontMetrics().horizontalAdvance(QStringLiteral("Кількість"));
    header->resizeSection(0, word + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 4);
    EXPECT_TRUE(QTest::qWaitFor([&] { return header->height() == 3 * line + 5; }, 1000)) << header->height();
    header->resizeSection(0, 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return header->height() == line + 5; }, 1000)) << header->height();
}

// The data hint of a cell: the cell's text by default; a column's handler that takes the hint
// over (the stage hint of the task lists) adds the row's content under it, up twice as long,
// and rows without content keep the default.
TEST(DBExtGridDraw, DataHintOfAColumnAddsTheRowsContent)
{
    testsupport::TempDatabase db({"CREATE TABLE T (ID INTEGER, STAGE INTEGER, CONTENT VARCHAR(40))",
                                  "INSERT INTO T VALUES (1, 1, 'Виконано частково')", "INSERT INTO T VALUES (2, 0, NULL)",
                                  "INSERT INTO T VALUES (3, 1, '')"});
    TIBTransaction tr(&db.database());
    TIBQuery query(&db.database(), &tr);
    TDBExtGrid grid;
    grid.AddColumn("ID", "№", "T.ID", 30);
    TDBExtGridColumn* stage = grid.AddColumn("STAGE", "Ет", "T.STAGE", 60);
    stage->KeyList = QStringList{"0", "1"};
    stage->PickList = QStringList{"Призначене", "В роботі"};
    grid.DefaultQueriedFields = "T.CONTENT";
    int asked = 0;
    stage->OnDataHintShow = [&](TDBExtGrid* g, TDBExtGridColumn* column, int row, TDataHintParams& params, bool& processed) {
        ++asked;
        EXPECT_EQ(params.HintStr, row == 1 ? "Призначене" : "В роботі"); // the default comes first
        processed = AppendFieldToDataHint(g, column, row, "CONTENT", params);
        if (!processed)
            params.HintStr = "змінено без підтвердження";
    };
    openOverT(grid, query, false);
    grid.resize(300, 150);
    grid.show();
    QAbstractItemModel* model = grid.model();
    while (model->canFetchMore({}))
        model->fetchMore({});
    ASSERT_EQ(model->rowCount(), 3);
    const auto at = [&](int row, int column) { return grid.visualRect(model->index(row, column)).center(); };

    TDataHintParams plain;
    ASSERT_TRUE(grid.DataHintAt(at(0, 0), plain));
    EXPECT_EQ(plain.HintStr, "1");
    EXPECT_EQ(plain.HideTimeout, 10000);
    EXPECT_EQ(asked, 0);

    struct Case {
        int row;
        QString hint;
        int timeout;
    } cases[] = {{0, "В роботі\nВиконано частково", 20000}, {1, "Призначене", 10000}, {2, "В роботі", 10000}};
    for (const Case& c : cases) {
        TDataHintParams params;
        ASSERT_TRUE(grid.DataHintAt(at(c.row, 1), params)) << c.row;
        EXPECT_EQ(params.HintStr, c.hint) << c.row;
        EXPECT_EQ(params.HideTimeout, c.timeout) << c.row;
    }
    EXPECT_EQ(asked, 3);

    // The tool-tip event of the viewport shows that hint.
    QHelpEvent help(QEvent::ToolTip, at(0, 1), grid.viewport()->mapToGlobal(at(0, 1)));
    QApplication::sendEvent(grid.viewport(), &help);
    EXPECT_EQ(QToolTip::text(), "В роботі\nВиконано частково");
    QToolTip::hideText();

    // Over no cell there is no hint.
    TDataHintParams none;
    EXPECT_FALSE(grid.DataHintAt(QPoint(290, 140), none));
    grid.SetDataSet(nullptr);
}

TEST(DBExtGridDraw, TitleMenuPictures)
{
    TDBExtGrid grid;
    ASSERT_EQ(grid.TitleMenuImages().size(), 4);
    for (const QIcon& icon : grid.TitleMenuImages())
        EXPECT_FALSE(icon.isNull());
    EXPECT_TRUE(rz::grid::LoadGridImage("UNKNOWN").isNull());
    const QList<QAction*> items = grid.TitleMenu()->actions();
    ASSERT_EQ(items.size(), 15);
    for (int i = 0; i < items.size(); ++i) {
        const bool pictured = i == 0 || i == 8 || i == 11 || i == 14;
        EXPECT_EQ(!items[i]->icon().isNull(), pictured) << i;
    }
    EXPECT_EQ(items[11]->icon().cacheKey(), grid.TitleMenuImages()[2].cacheKey());
    EXPECT_EQ(items[14]->icon().cacheKey(), grid.TitleMenuImages()[3].cacheKey());
}

// The grid's row header is as wide as Qt's own over the same rows: as rows come in, after its
// font changes (the numbers it measured before are measured anew) and beside another grid's.
TEST(DBExtGridDraw, RowHeaderAsWideAsQtsOwn)
{
    QStandardItemModel model(95, 1);
    rz::grid::TDBExtRowHeader rows;
    QHeaderView plain(Qt::Vertical);
    rows.setModel(&model);
    plain.setModel(&model);
    EXPECT_EQ(rows.sizeHint(), plain.sizeHint());
    model.insertRows(model.rowCount(), 1000);
    EXPECT_EQ(rows.sizeHint(), plain.sizeHint());
    QFont large = rows.font();
    large.setPointSize(large.pointSize() * 3);
    rows.setFont(large);
    plain.setFont(large);
    // Qt's own header measures again only once its rows change.
    model.insertRows(model.rowCount(), 1);
    plain.setModel(nullptr);
    plain.setModel(&model);
    EXPECT_EQ(rows.sizeHint(), plain.sizeHint());
    // Another grid's header, of the usual font, is not given the sizes of the large one.
    rz::grid::TDBExtRowHeader other;
    QHeaderView usual(Qt::Vertical);
    other.setModel(&model);
    usual.setModel(&model);
    EXPECT_EQ(other.sizeHint(), usual.sizeHint());
    EXPECT_GT(rows.sizeHint().width(), other.sizeHint().width());
}

} // namespace
