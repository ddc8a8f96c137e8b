// The preparation of a master-detail report over a temporary database: pages, texts, the
// outline, aggregates, groups, page numbers of two passes, page breaks, a stopped build and
// reported faults.
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportDataSet.h"
#include "platform/report/ReportPainter.h"
#include "support/TempDatabase.h"

#include <QHash>

#include <gtest/gtest.h>

namespace {

// Three groups; the second one has many items when the fixture is asked for a long report.
class ReportEngineTest : public ::testing::Test {
protected:
    // The statements are listed so that the tables exist before rows go into them. The last one is
    // a Firebird block whose loop limit %1 takes manyItems: 0 adds nothing, 120 adds rows with ID
    // 100 to 219, all in group 2 with amount 1, the first 50 of kind Б and the other 70 of kind В.
    // The sums, counts and page breaks that the tests expect are worked out from these rows, so a
    // change here changes them too.
    explicit ReportEngineTest(int manyItems = 0)
        : db_({QStringLiteral("CREATE TABLE GROUPS (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40))"),
               QStringLiteral("CREATE TABLE ITEMS (ID INTEGER NOT NULL PRIMARY KEY, GROUP_ID INTEGER, "
                              "NAME VARCHAR(40), AMOUNT NUMERIC(12,2), KIND VARCHAR(10))"),
               QStringLiteral("INSERT INTO GROUPS VALUES (1, 'Посадові особи')"),
               QStringLiteral("INSERT INTO GROUPS VALUES (2, 'Виконавці')"),
               QStringLiteral("INSERT INTO GROUPS VALUES (3, 'Порожня')"),
               QStringLiteral("INSERT INTO ITEMS VALUES (1, 1, 'Іваненко', 10.5, 'А')"),
               QStringLiteral("INSERT INTO ITEMS VALUES (2, 1, 'Петренко', 4.5, 'А')"),
               QStringLiteral("INSERT INTO ITEMS VALUES (3, 2, 'Сидоренко', 1, 'Б')"),
               QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                              "INSERT INTO ITEMS VALUES (100 + :I, 2, 'Рядок ' || :I, 1, IIF(:I < 50, 'Б', 'В')); "
                              "I = I + 1; END END").arg(manyItems)}),
          tr_(&db_.database()),
          groups_(&db_.database(), &tr_),
          items_(&db_.database(), &tr_)
    {
        // The transaction reads only what is committed and writes nothing, and with nowait a lock
        // conflict fails at once instead of hanging the test. These parameters are in place before
        // Open below first needs the transaction.
        tr_.Params() = QStringList{QStringLiteral("read"), QStringLiteral("read_committed"),
                                   QStringLiteral("rec_version"), QStringLiteral("nowait")};
        groups_.SetSQLText(QStringLiteral("SELECT * FROM GROUPS ORDER BY ID"));
        // The parameter :ID has the name of the master's key column. Together with SetMasterSource
        // below, it limits the items to those of the current group. The order by ID matters to the
        // tests: line numbers follow it, and it keeps the rows of one KIND together.
        items_.SetSQLText(QStringLiteral("SELECT * FROM ITEMS WHERE GROUP_ID = :ID ORDER BY ID"));
        // UserName is the name by which a template reaches the data set, both in a band's dataSet
        // attribute and in an expression such as <Groups."NAME">. Renaming it here breaks the
        // bands below.
        groupsSet_.UserName = QStringLiteral("Groups");
        groupsSet_.SetDataSet(&groups_);
        itemsSet_.UserName = QStringLiteral("Items");
        itemsSet_.SetDataSet(&items_);
        itemsSet_.SetMasterSource(&groups_);
        report_.AddEnabledDataSet(&groupsSet_);
        report_.AddEnabledDataSet(&itemsSet_);
        // Messages are gathered rather than printed, so that a test can count them, search them
        // for a name, or show them when a preparation fails unexpectedly.
        report_.OnReportError = [this](const QString& message) { errors_ << message; };
        // Just the master is opened here. The detail query depends on the master's current row, so
        // the fixture leaves it closed.
        groups_.Open();
    }

    // Wraps the bands in a report of one page and loads it, by default an A4 sheet given in
    // millimetres. The bands are XML, so an expression inside an attribute or a text has to be
    // escaped: [<Line#>] is written [&lt;Line#&gt;]. A test may call this repeatedly on the same
    // report_, as the one for faults does.
    void load(const QString& bands, const QString& pageAttributes = QStringLiteral("paperWidth=\"210\" paperHeight=\"297\""))
    {
        report_.LoadFromBytes((QStringLiteral("<report scriptLanguage=\"C++Script\"><options name=\"Тест\"/><page ")
                               + pageAttributes + QLatin1Char('>') + bands + QStringLiteral("</page></report>"))
                                  .toUtf8());
    }
    // The places of the first page's objects by their names.
    QHash<QString, QRectF> firstPageRects() const
    {
        // The hash keeps one rectangle for a name, so a later object of the same name replaces the
        // earlier one. This suits templates whose names print once. The tests check the size of
        // the hash first, because looking up an absent name would give an empty rectangle instead
        // of an error.
        QHash<QString, QRectF> rects;
        for (const TPreparedObject& o : report_.PreparedPages()->Page(0).Objects)
            rects.insert(o.Name, o.Rect);
        return rects;
    }

    // The texts of the named objects on a page, in the order they were placed.
    QStringList texts(int page, const QString& name) const
    {
        // The page index counts from 0. A name inside a data band gives one text for each printed
        // row, and a name that is not on the page gives an empty list.
        QStringList result;
        for (const TPreparedObject& o : report_.PreparedPages()->Page(page).Objects)
            if (o.Name == name)
                result << o.Text;
        return result;
    }

    // Returns one shared string, built on the first call. The detail band is nested in the master
    // band and its footer in the detail band, so the footer's SUM covers one group. The summary
    // stands outside both and therefore names the band whose rows it adds up or counts. Its title
    // reads the variable Title, which a test sets before preparing, and the page footer's
    // TotalPages# is what asks for a second pass.
    static const QString& masterDetail()
    {
        static const QString bands = QStringLiteral(
            "<pageHeader height=\"20\"><text name=\"Head\" width=\"300\" height=\"20\">Заголовок</text></pageHeader>"
            "<reportTitle height=\"30\"><text name=\"Title\" width=\"300\" height=\"30\">[&lt;Title&gt;]</text></reportTitle>"
            "<data name=\"MasterData1\" dataSet=\"Groups\" height=\"20\" outline=\"&lt;Groups.&quot;NAME&quot;&gt;\">"
            "  <text name=\"GroupName\" width=\"300\" height=\"20\">[&lt;Groups.&quot;NAME&quot;&gt;]</text>"
            "  <data name=\"DetailData1\" dataSet=\"Items\" height=\"18\" outline=\"&lt;Items.&quot;NAME&quot;&gt;\">"
            "    <text name=\"Item\" width=\"300\" height=\"18\">[&lt;Line#&gt;]. [&lt;Items.&quot;NAME&quot;&gt;]</text>"
            "    <text name=\"Amount\" left=\"300\" width=\"100\" height=\"18\" format=\"n:0.00\">[&lt;Items.&quot;AMOUNT&quot;&gt;]</text>"
            "    <footer height=\"18\"><text name=\"Total\" width=\"300\" height=\"18\">Разом: [SUM(&lt;Items.&quot;AMOUNT&quot;&gt;)]</text></footer>"
            "  </data>"
            "</data>"
            "<reportSummary height=\"20\"><text name=\"Grand\" width=\"300\" height=\"20\">Всього: [SUM(&lt;Items.&quot;AMOUNT&quot;&gt;, DetailData1)] у [COUNT(MasterData1)]</text></reportSummary>"
            "<pageFooter height=\"20\"><text name=\"PageNo\" width=\"300\" height=\"20\">Сторінка [&lt;Page#&gt;] з [&lt;TotalPages#&gt;]</text></pageFooter>");
        return bands;
    }

    // Members are built in this order and destroyed in the reverse one. The database must stay
    // first, since the transaction and the queries take its address, and the report comes after
    // the data sets it is given, so it goes away before them.
    testsupport::TempDatabase db_;
    TIBTransaction tr_;
    TIBQuery groups_;
    TIBQuery items_;
    TReportDBDataSet groupsSet_;
    TReportDBDataSet itemsSet_;
    TReport report_;
    QStringList errors_;
};

class LongReportTest : public ReportEngineTest {
protected:
    // With the 120 added rows group 2 holds 121 items. Their amounts sum to 121, and the whole
    // report sums to 10.5 + 4.5 + 121 = 136.
    LongReportTest() : ReportEngineTest(120) {}
};

// Walks the outline depth first and writes a line for each entry, indented by two spaces a level.
// The item passed in is not written itself, so the call starts from the outline's root. Pages are
// stored from 0 and written from 1: an entry on page 0 at depth 1 becomes "  Іваненко @1".
void collect(const TPreparedOutlineItem& item, int depth, QStringList& out)
{
    for (const TPreparedOutlineItem& child : item.Children) {
        out << QString(depth * 2, QLatin1Char(' ')) + child.Text + QStringLiteral(" @%1").arg(child.Page + 1);
        collect(child, depth + 1, out);
    }
}

} // namespace

TEST_F(ReportEngineTest, MasterDetailGivesPagesTextsAndOutline)
{
    load(masterDetail());
    // The variable's value is evaluated as an expression. After the C++ escapes are resolved it is
    // a quoted string in the report's script language, with inner quotes escaped by backslashes,
    // and the printed title has lost the outer quotes and the backslashes.
    report_.Variables().Set(QStringLiteral("Title"), QStringLiteral("\"Довідник \\\"Тест\\\"\""));
    // ASSERT ends the test here on failure, because the checks below read page 0. The same pattern
    // stands in the other tests, with the gathered messages as its output.
    ASSERT_TRUE(report_.PrepareReport()) << errors_.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(report_.PreparedPages()->Count(), 1);
    EXPECT_EQ(texts(0, QStringLiteral("Title")), QStringList{QStringLiteral("Довідник \"Тест\"")});
    EXPECT_EQ(texts(0, QStringLiteral("GroupName")),
              (QStringList{QStringLiteral("Посадові особи"), QStringLiteral("Виконавці"), QStringLiteral("Порожня")}));
    // Line# starts again at 1 for each master row, so the item of the second group is numbered 1
    // and not 3.
    EXPECT_EQ(texts(0, QStringLiteral("Item")),
              (QStringList{QStringLiteral("1. Іваненко"), QStringLiteral("2. Петренко"), QStringLiteral("1. Сидоренко")}));
    // The format n:0.00 gives two decimals and a decimal comma. The totals below have no format,
    // so 10.5 + 4.5 prints as 15.
    EXPECT_EQ(texts(0, QStringLiteral("Amount")), (QStringList{QStringLiteral("10,50"), QStringLiteral("4,50"), QStringLiteral("1,00")}));
    // A footer sums its own group; the empty group prints no footer.
    EXPECT_EQ(texts(0, QStringLiteral("Total")), (QStringList{QStringLiteral("Разом: 15"), QStringLiteral("Разом: 1")}));
    // The sum runs over the details of all groups, 15 + 1, while the count takes master rows,
    // including the group without items.
    EXPECT_EQ(texts(0, QStringLiteral("Grand")), QStringList{QStringLiteral("Всього: 16 у 3")});
    EXPECT_EQ(texts(0, QStringLiteral("PageNo")), QStringList{QStringLiteral("Сторінка 1 з 1")});

    // Both levels of bands have an outline attribute, so groups come at depth 0 and items at depth
    // 1. The empty group still gets an entry, with nothing below it.
    QStringList outline;
    collect(report_.PreparedPages()->Outline(), 0, outline);
    EXPECT_EQ(outline, (QStringList{QStringLiteral("Посадові особи @1"), QStringLiteral("  Іваненко @1"),
                                    QStringLiteral("  Петренко @1"), QStringLiteral("Виконавці @1"),
                                    QStringLiteral("  Сидоренко @1"), QStringLiteral("Порожня @1")}));

    // Bands stack down the page in order, inside the margins.
    const auto& objects = report_.PreparedPages()->Page(0).Objects;
    const QRectF printable = report_.Template().Pages.front().PrintableRect();
    double last = 0;
    // Objects are read in the order they were placed. Item and Amount of one row share a top, so
    // equal tops are allowed, and 0.01 absorbs rounding in the conversion from millimetres.
    for (const TPreparedObject& o : objects) {
        if (o.Name == QLatin1String("PageNo"))
            continue;
        EXPECT_GE(o.Rect.top(), last - 0.01) << o.Name.toStdString();
        EXPECT_GE(o.Rect.left(), printable.left() - 0.01);
        last = o.Rect.top();
    }
    EXPECT_NEAR(objects.back().Rect.bottom(), printable.bottom(), 0.01);   // the page footer sits at the bottom
}

TEST_F(LongReportTest, PagesBreakAndCountInTwoPasses)
{
    load(masterDetail());
    report_.Variables().Set(QStringLiteral("Title"), QStringLiteral("Довгий"));   // a plain value
    // Start and stop are expected once for the whole build, not once for each pass.
    int started = 0;
    int stopped = 0;
    QList<int> progress;
    report_.OnProgressStart = [&](TReport*, TProgressType, int) { ++started; };
    // Progress is also reported during the first pass, which lays the pages out to learn their
    // count. Filtering by FinalPass leaves one call for each finished page, numbered from 1.
    report_.OnProgress = [&](TReport* r, TProgressType, int page) {
        if (r->FinalPass())
            progress << page;
    };
    report_.OnProgressStop = [&](TReport*, TProgressType, int) { ++stopped; };
    ASSERT_TRUE(report_.PrepareReport()) << errors_.join(QLatin1Char('\n')).toStdString();
    const int count = report_.PreparedPages()->Count();
    // Three pages follow from the heights. The 123 items take 123 * 18 = 2214 units, and footers,
    // group rows, title and summary bring this to 2360. An A4 sheet is about 1122 units high and
    // loses 40 to its header and footer, so two sheets cannot hold it even without margins.
    ASSERT_GE(count, 3);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(stopped, 1);
    QList<int> expected;
    for (int i = 1; i <= count; ++i)
        expected << i;
    EXPECT_EQ(progress, expected);
    for (int p = 0; p < count; ++p) {
        // The total is known on page 1 already, since the second pass prints it from the count
        // made by the first.
        EXPECT_EQ(texts(p, QStringLiteral("PageNo")), QStringList{QStringLiteral("Сторінка %1 з %2").arg(p + 1).arg(count)});
        EXPECT_EQ(texts(p, QStringLiteral("Head")), QStringList{QStringLiteral("Заголовок")});
    }
    EXPECT_EQ(texts(0, QStringLiteral("Title")), QStringList{QStringLiteral("Довгий")});
    // The first sheet has the report's title above the columns' header; later sheets begin with it.
    const auto topOf = [this](int page, const QString& name) {
        for (const TPreparedObject& o : report_.PreparedPages()->Page(page).Objects)
            if (o.Name == name)
                return o.Rect.top();
        return -1.0;
    };
    EXPECT_LT(topOf(0, QStringLiteral("Title")), topOf(0, QStringLiteral("Head")));
    EXPECT_LT(topOf(0, QStringLiteral("Head")), topOf(0, QStringLiteral("GroupName")));
    // From the second sheet on there is no report title, so the header moves up into exactly the
    // place the title had on the first.
    EXPECT_EQ(topOf(1, QStringLiteral("Head")), topOf(0, QStringLiteral("Title")));
    EXPECT_EQ(texts(count - 1, QStringLiteral("Grand")), QStringList{QStringLiteral("Всього: 136 у 3")});
    // The second group's items continue across pages with their line numbers and outline.
    EXPECT_EQ(texts(count - 1, QStringLiteral("Total")).value(0), QStringLiteral("Разом: 121"));
    // Entry 1 is the second group. Its children begin with the stored item and go on with the 120
    // added ones, so the last child has to be on the last page, whose index is count - 1.
    const TPreparedOutlineItem& second = report_.PreparedPages()->Outline().Children.at(1);
    EXPECT_EQ(second.Children.size(), 121u);
    EXPECT_EQ(second.Children.back().Page, count - 1);
    EXPECT_GT(second.Children.back().Page, second.Children.front().Page);
    // No object goes below the page footer's place.
    const QRectF printable = report_.Template().Pages.front().PrintableRect();
    for (int p = 0; p < count; ++p) {
        for (const TPreparedObject& o : report_.PreparedPages()->Page(p).Objects) {
            // The 20 subtracted below is the height of the pageFooter band in masterDetail; the
            // two numbers have to change together. PageNo is left out because it is the one object
            // standing in that strip.
            if (o.Name != QLatin1String("PageNo")) {
                EXPECT_LE(o.Rect.bottom(), printable.bottom() - 20 + 0.01) << o.Name.toStdString() << " p" << p;
            }
        }
    }
}

TEST_F(LongReportTest, GroupsStartNewPagesAndUserFunctions)
{
    // The function is declared to the report by its signature, and a call to it in an expression
    // then arrives in OnUserFunction. The name comes in upper case, MARK for Mark, so a handler
    // that compares names has to expect that.
    report_.AddFunction(QStringLiteral("function Mark(Value: String): String"), QStringLiteral("Тест"), QStringLiteral("Позначка"));
    QStringList calls;
    report_.OnUserFunction = [&](const QString& name, const QList<Variant>& arguments) -> Variant {
        calls << name;
        return QStringLiteral("<") + VarToStr(arguments.value(0)) + QStringLiteral(">");
    };
    // One page per group row of the master; a group by KIND inside the details.
    load(QStringLiteral(
        "<data name=\"Master\" dataSet=\"Groups\" height=\"20\" startNewPage=\"1\">"
        "  <text name=\"Group\" width=\"300\" height=\"20\">[Mark(&lt;Groups.&quot;NAME&quot;&gt;)]</text>"
        "  <data name=\"Detail\" dataSet=\"Items\" height=\"2\">"
        "    <groupHeader height=\"16\" condition=\"&lt;Items.&quot;KIND&quot;&gt;\">"
        "      <text name=\"Kind\" width=\"100\" height=\"16\">Вид [&lt;Items.&quot;KIND&quot;&gt;]</text>"
        "      <groupFooter height=\"16\"><text name=\"KindCount\" width=\"200\" height=\"16\">[&lt;Items.&quot;KIND&quot;&gt;]: [COUNT()]</text></groupFooter>"
        "    </groupHeader>"
        "  </data>"
        "</data>"));
    ASSERT_TRUE(report_.PrepareReport()) << errors_.join(QLatin1Char('\n')).toStdString();
    // Exactly three pages means that startNewPage adds no blank sheet before the first row. The
    // details are 2 units high so that even the long group stays on one page: 20 + 4 * 16 + 121 *
    // 2 = 326 units.
    ASSERT_EQ(report_.PreparedPages()->Count(), 3);
    EXPECT_EQ(texts(0, QStringLiteral("Group")), QStringList{QStringLiteral("<Посадові особи>")});
    EXPECT_EQ(texts(1, QStringLiteral("Group")), QStringList{QStringLiteral("<Виконавці>")});
    // One call for each of the three group rows: the expression is evaluated once for a printed
    // text.
    EXPECT_EQ(calls, QStringList(3, QStringLiteral("MARK")));
    EXPECT_EQ(texts(0, QStringLiteral("KindCount")), QStringList{QStringLiteral("А: 2")});
    // Group footers show the group that ended, not the row after it.
    EXPECT_EQ(texts(1, QStringLiteral("Kind")), (QStringList{QStringLiteral("Вид Б"), QStringLiteral("Вид В")}));
    // Kind Б counts the stored item 3 and the added rows 0 to 49, which makes 51; kind В counts
    // rows 50 to 119, which makes 70.
    EXPECT_EQ(texts(1, QStringLiteral("KindCount")), (QStringList{QStringLiteral("Б: 51"), QStringLiteral("В: 70")}));
}

TEST_F(ReportEngineTest, FaultsFailThePreparationWithTheObjectNamed)
{
    // Each pair holds the bands and the word the message must contain. That is the text object for
    // a missing field or a syntax error, the data set for an unknown one, and the function for an
    // undeclared one.
    const std::pair<const char*, const char*> cases[] = {
        {"<data dataSet=\"Groups\" height=\"10\"><text name=\"Bad\">[&lt;Groups.&quot;MISSING&quot;&gt;]</text></data>", "Bad"},
        {"<data dataSet=\"Groups\" height=\"10\"><text name=\"Syntax\">[1 +]</text></data>", "Syntax"},
        {"<data name=\"Band\" dataSet=\"Nobody\" height=\"10\"/>", "Nobody"},
        {"<reportTitle height=\"10\"><text name=\"Fn\">[Undeclared(1)]</text></reportTitle>", "Undeclared"},
    };
    // All cases run on the same report_, so this also shows that a failed preparation does not
    // spoil the next one, and errors_ is emptied to count one case alone. The missing field stands
    // in a band over three rows yet gives a single message, so the build ends at the first fault.
    for (const auto& [bands, name] : cases) {
        errors_.clear();
        load(QString::fromUtf8(bands));
        EXPECT_FALSE(report_.PrepareReport()) << bands;
        ASSERT_EQ(errors_.size(), 1) << bands;
        EXPECT_TRUE(errors_.first().contains(QString::fromUtf8(name))) << errors_.first().toStdString();
    }
}

TEST_F(LongReportTest, StoppedBuildKeepsThePagesMadeSoFar)
{
    load(masterDetail());
    report_.Variables().Set(QStringLiteral("Title"), QStringLiteral("x"));
    // Turning DoublePass off does not prevent the second pass here, because the template itself
    // uses TotalPages#.
    report_.EngineOptions().DoublePass = false;
    report_.OnProgress = [](TReport* r, TProgressType, int page) {
        if (page == 1)
            r->Terminate();
    };
    // The page count is used, so the build has two passes; it stops in the first.
    EXPECT_FALSE(report_.PrepareReport());
    EXPECT_EQ(report_.PreparedPages()->Count(), 1);
    EXPECT_TRUE(errors_.isEmpty());
    EXPECT_FALSE(report_.Running());
}

// A form blank: the object moves by the offsets and takes the font the variables give; another
// object of the band keeps its own.
TEST_F(ReportEngineTest, OffsetsAndFontFromVariables)
{
    // Both texts are designed at the same place, so any distance between them on the page comes
    // from the offsets. The offset and font attributes hold expressions, here plain variable
    // names, and not values.
    load(QStringLiteral("<reportTitle height=\"40\"><text name=\"Fixed\" width=\"100\" height=\"20\">A</text>"
                        "<text name=\"Placed\" width=\"100\" height=\"20\" offsetLeft=\"LeftMargin\" offsetTop=\"TopMargin\" "
                        "fontName=\"FontName\" fontSize=\"FontSize\" fontStyle=\"FontStyle\">B</text></reportTitle>"));
    report_.Variables().Set(QStringLiteral("LeftMargin"), Variant(25));
    report_.Variables().Set(QStringLiteral("TopMargin"), Variant(10));
    report_.Variables().Set(QStringLiteral("FontName"), QStringLiteral("\"Liberation Serif\""));
    report_.Variables().Set(QStringLiteral("FontSize"), Variant(14));
    // The style is a set of bits: 5 is 1 + 4, and the checks below expect bold and underline from
    // it, without italic or strikeout.
    report_.Variables().Set(QStringLiteral("FontStyle"), Variant(5));
    ASSERT_TRUE(report_.PrepareReport()) << errors_.join(QLatin1Char('\n')).toStdString();
    const TPreparedObject* fixed = nullptr;
    const TPreparedObject* placed = nullptr;
    // Whatever is not named Fixed is taken as placed. The pointers refer into the prepared page,
    // so they hold while that page is left unchanged.
    for (const TPreparedObject& o : report_.PreparedPages()->Page(0).Objects)
        (o.Name == QLatin1String("Fixed") ? fixed : placed) = &o;
    ASSERT_TRUE(fixed && placed);
    // Offsets are given in millimetres and places on the page in units of 1/96 inch, so 25 becomes
    // 25 * 96 / 25.4, about 94.49 units.
    EXPECT_NEAR(placed->Rect.left() - fixed->Rect.left(), 25 * 96 / 25.4, 0.01);
    EXPECT_NEAR(placed->Rect.top() - fixed->Rect.top(), 10 * 96 / 25.4, 0.01);
    EXPECT_EQ(placed->Font.Family, QStringLiteral("Liberation Serif"));
    EXPECT_EQ(placed->Font.Size, 14);
    EXPECT_TRUE(placed->Font.Bold && placed->Font.Underline);
    EXPECT_FALSE(placed->Font.Italic || placed->Font.StrikeOut);
    EXPECT_EQ(fixed->Font, TReportFont());
}

// The framed cells of a table row end together: a cell that fits the band reaches down to the
// bottom its longest neighbour gave the band; one that does not keeps its own height.
TEST_F(ReportEngineTest, CellsThatFitTheBandEndWithItsLongestCell)
{
    load(QStringLiteral("<reportTitle height=\"20\" stretch=\"1\">"
                        "<text name=\"Long\" left=\"0\" width=\"60\" height=\"20\" autoHeight=\"1\" fitBand=\"1\" frame=\"all\">"
                        "Про розгляд звернення мешканців вулиці Лісової щодо ремонту дороги</text>"
                        "<text name=\"Short\" left=\"60\" width=\"100\" height=\"20\" autoHeight=\"1\" fitBand=\"1\" frame=\"all\">ВХ-1</text>"
                        "<text name=\"Own\" left=\"160\" width=\"100\" height=\"20\" frame=\"all\">Б</text></reportTitle>"));
    ASSERT_TRUE(report_.PrepareReport()) << errors_.join(QLatin1Char('\n')).toStdString();
    const QHash<QString, QRectF> rects = firstPageRects();
    ASSERT_EQ(rects.size(), 3);
    // Twice the designed height shows that the long text really wrapped and grew. Without that,
    // all three cells could end at 20 and the next check would prove nothing.
    EXPECT_GT(rects["Long"].height(), 40);
    EXPECT_DOUBLE_EQ(rects["Short"].bottom(), rects["Long"].bottom());
    // Own has no fitBand, so the taller band does not change it.
    EXPECT_LT(rects["Own"].bottom(), rects["Long"].bottom());
}

// A text grown with its content pushes down what stands below it, so a long content does not
// run over the next line; its caption beside it stays, and pushes add up down a chain.
TEST_F(ReportEngineTest, AGrownTextPushesDownWhatStandsBelowIt)
{
    load(QStringLiteral("<reportTitle height=\"66\" stretch=\"1\">"
                        "<text name=\"Caption\" left=\"0\" width=\"60\" height=\"20\">Зміст</text>"
                        "<text name=\"Content\" top=\"0\" left=\"60\" width=\"80\" height=\"20\" autoHeight=\"1\">"
                        "Про розгляд звернення мешканців вулиці Лісової щодо ремонту дороги</text>"
                        "<text name=\"Result\" top=\"22\" left=\"60\" width=\"80\" height=\"20\" autoHeight=\"1\">"
                        "Дорогу відремонтовано, заявникам надано відповідь листом</text>"
                        "<text name=\"Term\" top=\"44\" left=\"0\" width=\"100\" height=\"20\">25.12.2026</text>"
                        "</reportTitle>"));
    ASSERT_TRUE(report_.PrepareReport()) << errors_.join(QLatin1Char('\n')).toStdString();
    const QHash<QString, QRectF> rects = firstPageRects();
    ASSERT_EQ(rects.size(), 4);
    ASSERT_GT(rects["Content"].height(), 20);
    EXPECT_DOUBLE_EQ(rects["Caption"].top(), rects["Content"].top());
    // The design leaves 2 units between the bottom of one text and the top of the next, 20 to 22,
    // and pushing must keep that gap; 1.99 allows for rounding.
    EXPECT_GE(rects["Result"].top(), rects["Content"].bottom() + 1.99);
    // Term moves by both growths. If Content grew by 40 and Result by 20, Result would end at 22 +
    // 40 + 40 = 102 and Term would go from 44 to 104.
    EXPECT_GE(rects["Term"].top(), rects["Result"].bottom() + 1.99);
}

// A framed field of a card grows as one box: the frame and the caption of the grown text's row
// grow with it, and the band grows though it does not stretch, so the next band prints below.
TEST_F(ReportEngineTest, AGrownFieldTakesItsRowAndItsBandWithIt)
{
    load(QStringLiteral("<reportTitle height=\"44\">"
                        "<text name=\"Frame\" width=\"140\" height=\"20\" frame=\"all\"></text>"
                        "<text name=\"Caption\" width=\"60\" height=\"20\" frame=\"right\">Питання</text>"
                        "<text name=\"Value\" left=\"60\" width=\"80\" height=\"20\" autoHeight=\"1\">"
                        "Про розгляд звернення мешканців вулиці Лісової щодо ремонту дороги</text>"
                        "<text name=\"Beside\" left=\"140\" width=\"60\" height=\"14\">Б</text>"
                        "<text name=\"Below\" top=\"22\" width=\"140\" height=\"20\">Термін</text>"
                        "</reportTitle>"
                        "<data name=\"Next\" rowCount=\"1\" height=\"20\"><text name=\"NextText\" width=\"100\" "
                        "height=\"20\">Наступне</text></data>"));
    ASSERT_TRUE(report_.PrepareReport()) << errors_.join(QLatin1Char('\n')).toStdString();
    const QHash<QString, QRectF> rects = firstPageRects();
    ASSERT_EQ(rects.size(), 6);
    ASSERT_GT(rects["Value"].height(), 40);
    // Frame and Caption have the same top and height as Value in the design, and that makes them
    // cells of its row, although neither has autoHeight.
    EXPECT_DOUBLE_EQ(rects["Frame"].bottom(), rects["Value"].bottom());
    EXPECT_DOUBLE_EQ(rects["Caption"].bottom(), rects["Value"].bottom());
    EXPECT_DOUBLE_EQ(rects["Beside"].height(), 14) << "another height is not a cell of the row";
    EXPECT_GE(rects["Below"].top(), rects["Value"].bottom() + 1.99);
    // Next is a separate band printed once without a data set. Its place shows that the title band
    // itself became higher, since its height of 44 has no stretch attribute to extend it.
    EXPECT_GE(rects["NextText"].top(), rects["Below"].bottom() - 0.01);
}

// A band that would make more pages than any real report is stopped at the bound with its
// message, and the preparation fails instead of filling the memory.
TEST_F(ReportEngineTest, APreparationPastThePageBoundFails)
{
    // Two rows would need 1200 units, more than an A4 sheet has, so each row takes a page and a
    // million rows would ask for a million pages.
    load(QStringLiteral("<data name=\"Rows\" rowCount=\"1000000\" height=\"600\">"
                        "<text name=\"Row\" width=\"100\" height=\"20\">[&lt;Line#&gt;]</text></data>"));
    EXPECT_FALSE(report_.PrepareReport());
    // The build stops with one message, and that message states the bound itself, which ties this
    // test to the number 100000.
    ASSERT_EQ(errors_.size(), 1);
    EXPECT_TRUE(errors_.first().contains(QStringLiteral("100000"))) << errors_.first().toStdString();
}

// A text's height follows its width, size and wrapping however often it was measured before.
TEST(ReportTextHeight, FollowsWidthSizeAndWrapping)
{
    const QString text = QStringLiteral("Розглянути звернення громадянина та надати відповідь у встановлений строк");
    TReportFont big;
    big.Size = 20;
    // The checks below use these cases by index: 0 is narrow and wrapped, 1 is wide enough for one
    // line, 2 is narrow without wrapping, and 3 is case 1 in the larger font.
    const struct {
        double width;
        bool wrap;
        const TReportFont font;
    } cases[] = {{80, true, {}}, {900, true, {}}, {80, false, {}}, {900, true, big}};
    // The second round repeats the same calls, so a height remembered from the first must still
    // belong to its own width, font and wrapping.
    for (int round = 0; round < 2; ++round) {
        double heights[4];
        for (int i = 0; i < 4; ++i)
            heights[i] = rzreport::MeasureTextHeight(text, cases[i].font, cases[i].width, cases[i].wrap);
        EXPECT_GT(heights[0], 2 * heights[1]) << "round " << round << ": wrapped into lines";
        EXPECT_EQ(heights[2], heights[1]) << "round " << round << ": not wrapped, one line";
        EXPECT_GT(heights[3], heights[1]) << "round " << round << ": a larger size";
    }
}
