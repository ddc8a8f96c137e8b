// Opens a TDBExtGrid over a 10-column table of 100,000 rows and measures what a user waits
// for: the first painted screen, compared with a bare SELECT of the same first screen of rows
// through TIBSQL (and the time of painting that screen alone); Ctrl+End to the last row,
// compared with fetching every row through TIBQuery alone; a page down in the middle of the
// rows. Prints the times (best of three runs), the rows fetched and the resident memory after
// opening and after the end (from the first run, before the allocator holds on to memory of
// earlier runs). Opening is meant to fetch about a screen of rows, not the table, and to cost
// little more than the bare SELECT and the painting.
//
// Run (a few seconds):
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRZ_BUILD_BENCH=ON
//   cmake --build build-bench --target rz_bench_grid
//   QT_QPA_PLATFORM=offscreen build-bench/bench/rz_bench_grid
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchStart.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/SysUtils.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

const char* const kSelect = "SELECT ID, I2, BI, D, N, S1, S2, DT, TS, FLAG FROM BENCH ORDER BY ID";
const char* const kFields[] = {"ID", "I2", "BI", "D", "N", "S1", "S2", "DT", "TS", "FLAG"};
constexpr int kRows = 100000;
const int kRuns = BenchRuns(3);

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

double msSince(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The grid, telling when it has painted a screen that is full of rows (or holds all of them).
class BenchGrid : public TDBExtGrid {
public:
    bool fullScreenPainted = false;

    int screenRows() const
    {
        return std::max(1, viewport()->height() / std::max(1, verticalHeader()->defaultSectionSize()));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        TDBExtGrid::paintEvent(event);
        const QAbstractItemModel* m = model();
        if (!m)
            return;
        const int top = std::max(0, rowAt(0));
        if (m->rowCount() >= top + screenRows() || !m->canFetchMore({}))
            fullScreenPainted = true;
    }
};

// Runs the event loop until the grid painted a full screen; false after 30 s.
bool waitForPaint(BenchGrid& grid)
{
    grid.fullScreenPainted = false;
    QElapsedTimer t;
    t.start();
    while (!grid.fullScreenPainted) {
        if (t.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void sendKey(BenchGrid& grid, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&grid, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&grid, &release);
}

// The bare SELECT of one screen of rows, every column read as text the way a cell shows it.
double bareScreen(TIBDatabase& db, int rows) { return BareRows(db, QString::fromLatin1(kSelect), rows); }

// Every row through TIBQuery alone, what Ctrl+End cannot do with less.
double queryFetchAll(TIBDatabase& db)
{
    QElapsedTimer t;
    t.start();
    TIBTransaction tr(&db);
    TIBQuery query(&db, &tr);
    query.SetSQLText(QString::fromLatin1(kSelect));
    query.Open();
    query.FetchAll();
    const double ms = msSince(t);
    query.Close();
    tr.Commit();
    return ms;
}

struct Run {
    double open = 0, repaint = 0, end = 0, page = 0;
    int rowsAfterOpen = 0, rowsAfterEnd = 0;
    int rowAfterEnd = 0, pageFrom = 0, pageTo = 0;
    double rssBefore = 0, rssOpen = 0, rssEnd = 0;
};

Run gridRun(TIBDatabase& db, BenchGrid& grid)
{
    Run r;
    TIBTransaction tr(&db);
    TIBQuery query(&db, &tr);
    query.SetSQLText(QString::fromLatin1(kSelect));
    r.rssBefore = residentMiB();

    QElapsedTimer t;
    t.start();
    query.Open();
    grid.SetDataSet(&query);
    if (!waitForPaint(grid))
        throw Exception(QStringLiteral("the grid painted no screen after opening"));
    r.open = msSince(t);
    r.rowsAfterOpen = query.FetchedCount();
    r.rssOpen = residentMiB();
    // The share of painting alone: the same screen again, without any fetch or layout.
    t.start();
    grid.viewport()->repaint();
    r.repaint = msSince(t);

    // A focused grid has the first row current, as the window shows it.
    grid.setCurrentIndex(grid.model()->index(0, 0));
    waitForPaint(grid);
    t.start();
    sendKey(grid, Qt::Key_End, Qt::ControlModifier);
    if (!waitForPaint(grid))
        throw Exception(QStringLiteral("the grid painted no screen after Ctrl+End"));
    r.end = msSince(t);
    r.rowAfterEnd = grid.currentIndex().row() + 1;
    r.rowsAfterEnd = query.FetchedCount();
    r.rssEnd = residentMiB();

    const int middle = query.FetchedCount() / 2;
    grid.setCurrentIndex(grid.model()->index(middle, 0));
    waitForPaint(grid);
    r.pageFrom = grid.currentIndex().row() + 1;
    t.start();
    sendKey(grid, Qt::Key_PageDown, Qt::NoModifier);
    if (!waitForPaint(grid))
        throw Exception(QStringLiteral("the grid painted no screen after Page Down"));
    r.page = msSince(t);
    r.pageTo = grid.currentIndex().row() + 1;

    grid.SetDataSet(nullptr);
    query.Close();
    tr.Commit();
    return r;
}

}

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        BenchTableDatabase started(kRows);
        auto& [dir, db] = started;

        BenchGrid grid;
        for (const char* field : kFields)
            grid.AddColumn(QString::fromLatin1(field), QString::fromLatin1(field), {}, 90);
        grid.resize(1000, 600);
        grid.show();
        waitForPaint(grid);
        const int screen = grid.screenRows();

        // The first run warms the page cache and the grid's layout up; its rows and memory are
        // the ones reported, since later runs start with what the allocator kept of it.
        bareScreen(db, screen);
        const Run first = gridRun(db, grid);

        double bare = 1e300, fetchAll = 1e300;
        for (int i = 0; i < kRuns; ++i) {
            bare = std::min(bare, bareScreen(db, screen));
            fetchAll = std::min(fetchAll, queryFetchAll(db));
        }
        Run best;
        best.open = best.repaint = best.end = best.page = 1e300;
        for (int i = 0; i < kRuns; ++i) {
            const Run r = gridRun(db, grid);
            best.open = std::min(best.open, r.open);
            best.repaint = std::min(best.repaint, r.repaint);
            best.end = std::min(best.end, r.end);
            best.page = std::min(best.page, r.page);
        }

        std::printf("rows in the table: %d, rows on a screen: %d (best of %d runs)\n\n", kRows, screen, kRuns);
        std::printf("%-36s %10s %14s %10s\n", "step", "time, ms", "rows fetched", "RSS, MiB");
        std::printf("%-36s %10.1f %14d %10s\n", "bare SELECT of the first screen", bare, screen, "");
        std::printf("%-36s %10s %14s %10.1f\n", "before opening", "", "", first.rssBefore);
        std::printf("%-36s %10.1f %14d %10.1f\n", "grid open, first screen painted", best.open, first.rowsAfterOpen,
                    first.rssOpen);
        std::printf("%-36s %10.1f %14s %10s\n", "  repaint of that screen alone", best.repaint, "", "");
        std::printf("%-36s %10.1f %14d %10s\n", "TIBQuery fetch of every row, no grid", fetchAll, kRows, "");
        std::printf("%-36s %10.1f %14d %10.1f\n", "Ctrl+End, last screen painted", best.end, first.rowsAfterEnd,
                    first.rssEnd);
        std::printf("%-36s %10.1f %14s %10s\n", "Page Down in the middle", best.page, "", "");
        std::printf("\nopen / bare SELECT: %.1f\n", best.open / bare);
        std::printf("Ctrl+End went to row %d of %d\n", first.rowAfterEnd, kRows);
        std::printf("Page Down went from row %d to row %d\n", first.pageFrom, first.pageTo);
        return 0;
    }, BenchDisplay::Offscreen);
}
