// The category lookups over large handbooks, measured as a user waits for them: the category
// list lookup's window over 100,000 records until its first screen of the list is painted,
// compared with a bare SELECT of that screen through TIBSQL and with a plain Qt window showing the
// same rows (what any window costs beside its statement); and a search in a tree of 5,000
// categories until the tree shows its first level, compared with the bare statement of that
// level. Each is meant to stay within 1.5 times its bare statement. Prints the best of three
// runs.
//
// Run (a few seconds):
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRZ_BUILD_BENCH=ON
//   cmake --build build-bench --target rz_bench_lookups
//   QT_QPA_PLATFORM=offscreen build-bench/bench/rz_bench_lookups
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "ScreenOfRows.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/CategoryLookUpForm.h"
#include "framework/pickers/CustomCategoryListLookUp.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/TreeStructure.h"
#include "lookups/CategoryLookUps.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"
#include "platform/IBQuery.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kOfficers = 100000;
const int kRuns = BenchRuns(3);
const QString kSearch = QStringLiteral("Категорія 1%7");

// The bare statement: its first rows read as the cells show them.
double bareTree(TIBDatabase& db, const QString& sql, int rows, const Variant& parent = Variant())
{
    return BareRows(db, sql, rows, {{QStringLiteral("PARENTID"), parent}, {QStringLiteral("STATE"), Variant(0)}});
}

// The executives' tree with 50 branches of 99 categories each (every tenth not in use), and
// 100,000 officers spread over the branches' categories.
void fill(TIBDatabase& db)
{
    ExecuteBenchStatement(db, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE B INTEGER = 1; DECLARE C INTEGER; DECLARE P INTEGER; BEGIN "
                    "WHILE (B <= 50) DO BEGIN "
                    "INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID, SORT_ORDER) "
                    "VALUES ('Категорія ' || :B, 2, :B) RETURNING CATEGORY_ID INTO :P; C = 1; "
                    "WHILE (C <= 99) DO BEGIN INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID, DONT_USE, "
                    "SORT_ORDER) VALUES ('Категорія ' || :B || '.' || :C, :P, IIF(MOD(:C, 10) = 0, 1, 0), :C); "
                    "C = C + 1; END B = B + 1; END END"));
    ExecuteBenchStatement(db, QStringLiteral("CREATE TABLE OFFICERS (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(60) COLLATE "
                               "UNICODE_CI, CODE VARCHAR(10), CATEGORY_ID INTEGER, DONT_USE SMALLINT DEFAULT 0)"));
    FillBenchRows(db, {{kOfficers, QStringLiteral("INSERT INTO OFFICERS VALUES (:I, 'Посадова особа ' || :I, 'К' || :I, "
                                                  "100 + MOD(:I, 5000), IIF(MOD(:I, 17) = 0, 1, 0));")}});
    ExecuteBenchStatement(db, QStringLiteral("CREATE INDEX IX_OFFICERS_CATEGORY ON OFFICERS (CATEGORY_ID)"));
}

const QString kListSelect = QStringLiteral("SELECT ID, NAME, CODE FROM OFFICERS WHERE UPPER(NAME) LIKE '%' "
                                           "AND DONT_USE=0 ORDER BY ID");

class BenchLookUp : public TCustomCategoryListLookUp {
public:
    explicit BenchLookUp(TIBDatabase* db) : TCustomCategoryListLookUp(nullptr, db, TLookUpRequest{}, nullptr)
    {
        TTreeStructure& s = *TreeStructure();
        s.SetTable(QStringLiteral("SELF_EXECUTIVE_CATEGORIES_VIEW"));
        s.SetIdField(QStringLiteral("CATEGORY_ID"));
        s.SetNameField(QStringLiteral("CATEGORY_NAME"));
        s.SetParentField(QStringLiteral("PARENT_CATEGORY_ID"));
        SearchText = GetLikeWildcard();
        HasStateFilter = true;
        StateFilterCaption = QStringLiteral("Включаючи невикористовуваних");
    }
    QString GetSearchSQL() override
    {
        QString sql = QStringLiteral("SELECT ID, NAME, CODE FROM OFFICERS WHERE ") +
                      MakeLikeCondition(QStringLiteral("NAME"), SearchText);
        if (!IncludeInactive)
            sql += QStringLiteral(" AND DONT_USE=0");
        return sql;
    }
    QString GetOrderByText() override { return QStringLiteral("ORDER BY ID"); }
    void AddColumns(TCategoryLookUpAddColumn add, TCategoryLookUpForm* window) override
    {
        add(window, 200, QStringLiteral("ПІБ"), QStringLiteral("NAME"), QString(), false);
        add(window, 60, QStringLiteral("Код"), QStringLiteral("CODE"), QString(), true);
    }
};


// The lookup's own search statement run bare through the Firebird layer with the parameters the
// lookup binds, its first rows read as the cells show them.
double bareSearch(TIBDatabase& db, TDirectoryLookUp& lookUp, int rows)
{
    QElapsedTimer t;
    t.start();
    TIBTransaction tr(&db);
    tr.StartTransaction();
    TIBQuery q(&db, &tr);
    q.SQL() << lookUp.GetSearchSQL() << lookUp.GetOrderByText();
    lookUp.SetQueryParams(&q, 0, nullptr);
    q.Open();
    qsizetype chars = 0;
    for (int row = 0; row < rows && !q.Eof(); ++row, q.Next())
        for (int i = 0; i < q.FieldCount(); ++i)
            chars += q.Fields(i).AsString().size();
    q.Close();
    tr.Commit();
    return MsSince(t);
}

// 100,000 officials with twenty surnames over 50 categories of the officials' tree, and the
// user the searches run for.
void fillOfficials(TIBDatabase& db)
{
    ExecuteBenchStatement(db, BenchSessionStatement());
    FillBenchRows(db, {{50, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID, SORT_ORDER) "
                                           "VALUES ('Відділ ' || :I, 1, :I);")}});
    FillBenchRows(
        db,
        {{1, QStringLiteral("SELECT MIN(CATEGORY_ID) FROM CATEGORIES WHERE PARENT_CATEGORY_ID = 1 INTO :C;")},
         {kOfficers, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CATEGORY_ID, CITIZEN_PICKUP_CODE, "
                                    "LASTNAME, WHAT_CONSIDER) VALUES (:I, :C + MOD(:I, 50), :I, DECODE(MOD(:I, 20), "
                                    "0, 'Коваленко', 1, 'Шевченко', 2, 'Бондаренко', 3, 'Ткаченко', 4, 'Кравченко', "
                                    "5, 'Олійник', 6, 'Шевчук', 7, 'Поліщук', 8, 'Бойко', 9, 'Ткачук', 10, 'Мельник', "
                                    "11, 'Коваль', 12, 'Савченко', 13, 'Лисенко', 14, 'Руденко', 15, 'Марченко', "
                                    "16, 'Мороз', 17, 'Павленко', 18, 'Петренко', 'Клименко') || ' О. ' || :I, 7);")}},
        QStringLiteral("DECLARE C INTEGER; "));
}

// The window open and its first screen of the list painted.
double listWindow(TCustomCategoryListLookUp& lookUp, int& screenRows)
{
    QElapsedTimer t;
    t.start();
    TCategoryLookUpForm* window = CreateDBExtForm<TCategoryLookUpForm>(&lookUp);
    window->show();
    screenRows = WaitForScreenOfRows(window, window->DirectoryGrid, QStringLiteral("the window showed no list"));
    const double ms = MsSince(t);
    delete window;
    return ms;
}

// What any window of a list costs beside its statement: a plain Qt window with a table of the
// same first rows, read by the bare statement, made, shown and painted.
double plainWindow(TIBDatabase& db, const QString& sql, int rows)
{
    QElapsedTimer t;
    t.start();
    auto* model = new QStandardItemModel;
    ReadBareRows(db, sql, rows, {}, [model](TIBSQL& s) {
        QList<QStandardItem*> cells;
        for (int i = 0; i < s.FieldCount(); ++i)
            cells << new QStandardItem(s.Fields(i).AsString());
        model->appendRow(cells);
    });
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* view = new QTableView;
    view->setModel(model);
    model->setParent(view);
    layout->addWidget(view);
    window.resize(600, 400);
    window.show();
    QCoreApplication::processEvents();
    view->viewport()->repaint();
    return MsSince(t);
}

// The level statement of a filtered tree, as the tree runs it.
class BenchTree : public TDBTreeView {
public:
    QString Level() const { return LevelQueryText(TreeStructure()->RootId(), false); }
};

double treeSearch(BenchTree& tree, int& nodes)
{
    QElapsedTimer t;
    t.start();
    tree.RefreshTree();
    tree.repaint();
    nodes = tree.topLevelItemCount();
    return MsSince(t);
}

} // namespace

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        SchemaBenchDatabase started("lookups.fdb");
        auto& [dir, path, database] = started;
        fill(database);
        RecomputeIndexStatistics(database);

        int screen = 0;
        {
            BenchLookUp lookUp(&database);
            listWindow(lookUp, screen);
        }
        double window = 1e300, select = 1e300, plain = 1e300;
        for (int i = 0; i < kRuns; ++i) {
            BenchLookUp lookUp(&database);
            window = std::min(window, listWindow(lookUp, screen));
            select = std::min(select, bareTree(database, kListSelect, screen));
            plain = std::min(plain, plainWindow(database, kListSelect, screen));
        }

        // The officials' lookup of the cards, bound to a registration journal: a search for a
        // short prefix as an edit runs it (at most two rows decide), and its window's first screen.
        fillOfficials(database);
        RecomputeIndexStatistics(database);
        TLookUpRequest request;
        request.SearchText = QStringLiteral("Ко");
        auto officials = NewDirectoryLookUp<TOfficialsLookUp>(nullptr, &database, request);
        officials->SetRegJournal(Variant(1));
        officials->SearchText = QStringLiteral("Ко%");
        double search = 1e300, bareOfficials = 1e300;
        std::int32_t found = 0;
        for (int i = 0; i <= kRuns; ++i) {
            QElapsedTimer t;
            t.start();
            found = officials->RunSearch();
            const double ms = MsSince(t);
            const double b = bareSearch(database, *officials, 2);
            if (i > 0) { // the first run warms the page cache up
                search = std::min(search, ms);
                bareOfficials = std::min(bareOfficials, b);
            }
        }
        officials->SearchText = GetLikeWildcard();
        int officialsScreen = 0;
        listWindow(*officials, officialsScreen);
        double officialsWindow = 1e300, officialsSelect = 1e300;
        for (int i = 0; i < kRuns; ++i) {
            officialsWindow = std::min(officialsWindow, listWindow(*officials, officialsScreen));
            officialsSelect = std::min(officialsSelect, bareSearch(database, *officials, officialsScreen));
        }

        BenchTree tree;
        tree.resize(400, 600);
        TTreeStructure& s = *tree.TreeStructure();
        s.SetTable(QStringLiteral("SELF_EXECUTIVE_CATEGORIES_VIEW"));
        s.SetIdField(QStringLiteral("CATEGORY_ID"));
        s.SetNameField(QStringLiteral("CATEGORY_NAME"));
        s.SetParentField(QStringLiteral("PARENT_CATEGORY_ID"));
        s.SetStateField(QStringLiteral("DONT_USE"));
        s.SetState(Variant(0));
        s.SetStateFiltered(true);
        s.SetLineTreeQuery(QStringLiteral("SELECT [QFIELDS] FROM COMPL$CATEGORIESTOLIST([PARENT_ID]) LT [WHERECOND]"));
        s.SetRootId(Variant(2));
        s.SetDefaultOrderField(QStringLiteral("SORT_ORDER"));
        s.SetDefaultOrderMarker(smUpEh);
        tree.SetIBDatabase(&database);
        tree.SearchStr = kSearch;
        tree.show();
        int nodes = 0;
        treeSearch(tree, nodes);
        double treeMs = 1e300, levelMs = 1e300;
        for (int i = 0; i < kRuns; ++i) {
            treeMs = std::min(treeMs, treeSearch(tree, nodes));
            levelMs = std::min(levelMs, bareTree(database, tree.Level(), -1, Variant(2)));
        }

        std::printf("category list lookup, %d records, %d rows on a screen (best of %d runs)\n", kOfficers, screen,
                    kRuns);
        std::printf("  bare SELECT of the first screen      %8.1f ms\n", select);
        std::printf("  window open, first screen painted    %8.1f ms   (%.2f x)\n", window, window / select);
        std::printf("  a plain Qt table window of the rows  %8.1f ms   (%.2f x)\n", plain, plain / select);
        std::printf("officials' lookup bound to a journal, %d officials\n", kOfficers);
        std::printf("  search \"Ко\" (found state %d): lookup %8.1f ms, its statement bare %8.1f ms   (%.2f x)\n",
                    found, search, bareOfficials, search / bareOfficials);
        std::printf("  window's first screen (%d rows): window %8.1f ms, its statement bare %8.1f ms   (%.2f x)\n",
                    officialsScreen, officialsWindow, officialsSelect, officialsWindow / officialsSelect);
        std::printf("tree of 5,000 categories, search \"%s\", %d nodes on the first level\n",
                    kSearch.toUtf8().constData(), nodes);
        std::printf("  bare level statement                 %8.1f ms\n", levelMs);
        std::printf("  tree refreshed and painted           %8.1f ms   (%.2f x)\n", treeMs, treeMs / levelMs);
        return 0;
    }, BenchDisplay::Offscreen);
}
