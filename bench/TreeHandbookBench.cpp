// The category tree handbook over a tree of 20,000 categories (the executives' tree: 200
// branches of 99 categories each, every tenth not in use): the window opened until its first
// screen (the root and its 200 branches) is painted, compared with the two level statements of
// that screen run bare through TIBSQL and with the branches' statement shown by Qt's own Firebird
// driver in a table; and the window's memory after many openings. The window is meant to stay
// within the bare statements + 15 ms and within 0.6 times Qt's driver. Prints the best of five
// runs.
//
// Run (a few seconds):
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRZ_BUILD_BENCH=ON
//   cmake --build build-bench --target rz_bench_tree_handbooks
//   QT_QPA_PLATFORM=offscreen build-bench/bench/rz_bench_tree_handbooks
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "FirstScreenBench.h"
#include "framework/forms/DBExtForm.h"
#include "framework/pickers/DBTreeView.h"
#include "framework/pickers/TreeStructure.h"
#include "handbooks/lists/SimpleTreeHandbooks.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"
#include "shell/Windowcodes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const int kRuns = BenchRuns(5);
constexpr int kBranches = 200;
constexpr int kPerBranch = 99;

void fill(TIBDatabase& db)
{
    ExecuteBenchStatement(
        db, QStringLiteral("EXECUTE BLOCK AS DECLARE B INTEGER = 1; DECLARE C INTEGER; DECLARE P INTEGER; BEGIN "
                           "WHILE (B <= %1) DO BEGIN "
                           "INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID, SORT_ORDER, "
                           "SUMMARY_CATEGORY_NAME) VALUES ('Категорія ' || :B, 2, :B, 'Разом') "
                           "RETURNING CATEGORY_ID INTO :P; C = 1; "
                           "WHILE (C < %2) DO BEGIN INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID, "
                           "DONT_USE, SORT_ORDER) VALUES ('Категорія ' || :B || '.' || :C, :P, "
                           "IIF(MOD(:C, 10) = 0, 1, 0), :C); C = C + 1; END B = B + 1; END END")
                .arg(kBranches)
                .arg(kPerBranch + 1));
}

// The level statements of the window's tree, as it runs them.
class LevelTexts : public TDBTreeView {
public:
    explicit LevelTexts(const TTreeStructure& s)
    {
        TreeStructure()->CopyFrom(s);
        TreeStructure()->SetStateFiltered(true);
    }
    QString Root() const { return LevelQueryText(TreeStructure()->RootId(), true); }
    QString Children() const { return LevelQueryText(TreeStructure()->RootId(), false); }
};


double openWindow(TIBDatabase& db, int& nodes, std::unique_ptr<TSimpleTreeHandbooks>* keep = nullptr)
{
    QElapsedTimer t;
    t.start();
    std::unique_ptr<TSimpleTreeHandbooks> form(
        CreateDBExtForm<TSimpleTreeHandbooks>(std::int32_t(wcExecutiveCategories), nullptr, &db, nullptr, false, nullptr));
    ShowAndPaint(form.get());
    const double ms = MsSince(t);
    nodes = form->ListTree->NodeCount();
    if (keep)
        *keep = std::move(form);
    return ms;
}

// A level statement run bare, every column of every row read as text.
double bareLevel(TIBDatabase& db, const QString& sql)
{
    return BareRows(db, sql, -1, {{QStringLiteral("PARENTID"), Variant(2)}, {QStringLiteral("STATE"), Variant(0)}});
}

} // namespace

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        platform::PrepareFirebirdEnvironment();
        QTemporaryDir dir;
        UseBenchRegistry(dir.path());
        const QString path = dir.filePath(QStringLiteral("trees.fdb"));
        TIBDatabase database;
        OpenSchemaBenchDatabase(database, path);
        fill(database);
        RecomputeIndexStatistics(database);

        int nodes = 0;
        std::unique_ptr<TSimpleTreeHandbooks> first;
        openWindow(database, nodes, &first);
        LevelTexts levels(*first->ListTree->TreeStructure());
        first.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        QList<double> window, select, qt;
        int qtRows = 0;
        QString failure;
        const ScreenStatement branches{levels.Children(), {{QStringLiteral("PARENTID"), Variant(2)}, {QStringLiteral("STATE"), Variant(0)}}, kBranches};
        for (int i = 0; i < kRuns; ++i) {
            window << openWindow(database, nodes);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            select << bareLevel(database, levels.Root()) + bareLevel(database, levels.Children());
            qt << QtDriverScreen(path, {}, branches, failure, qtRows);
        }
        // Memory: many openings leave no growth behind.
        const long before = ResidentKb();
        for (int i = 0; i < 30; ++i) {
            openWindow(database, nodes);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const long after = ResidentKb();

        const double w = Best(window), s = Best(select), q = Best(qt);
        std::printf("category tree handbook, %d categories, %d nodes on the first screen (best of %d runs)\n",
                    kBranches * (kPerBranch + 1), nodes, kRuns);
        std::printf("  bare level statements of the screen  %8.1f ms\n", s);
        std::printf("  window open, first screen painted    %8.1f ms   (bare + %.1f ms)\n", w, w - s);
        if (q >= 0)
            std::printf("  Qt's driver, branches in a table     %8.1f ms   (window %.2f x, %d rows)\n", q, w / q, qtRows);
        else
            std::printf("  Qt's driver: %s\n", failure.toUtf8().constData());
        std::printf("  resident memory before / after 30 more openings: %ld / %ld kB\n", before, after);
        return 0;
    }, BenchDisplay::Offscreen);
}
