// The users' action log of one record over a log of a million entries: the window opened for
// the record until its first screen is painted, against its own list statement run bare with
// the same parameters through the Firebird layer, its first screen read as the cells show it.
// The window is meant to stay within 1.5 times that statement. Prints the best of three runs.
//
// Run (a minute or two, most of it filling the log):
//   cmake --build <build> --target rz_bench_action_log
//   QT_QPA_PLATFORM=offscreen <build>/bench/rz_bench_action_log
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "ScreenOfRows.h"
#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "settings/UserActionsForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kEntries = 1000000;
constexpr int kRecords = 20000; // fifty entries a record
constexpr int kRecord = 777;
const int kRuns = BenchRuns(3);
const QString kTable = QStringLiteral("DISPOSITIVE_DOCUMENTS");

// The window of the record's log, shown until the grid holds a screen of rows and is painted;
// the list statement and its parameters are kept for the bare run.
double openWindow(TIBDatabase& db, int& screenRows, QString& statement, QList<std::pair<QString, Variant>>& params,
                  double& refreshMs)
{
    TUserActionsFilter opening;
    opening.ObjectName = kTable;
    opening.RecordId = Variant(kRecord);
    QElapsedTimer t;
    t.start();
    auto* window = CreateDBExtForm<TUserActionsForm>(nullptr, &db, nullptr, true, &opening);
    window->show();
    TDBExtGrid* grid = window->ActionsGrid;
    WaitForScreenOfRows(window, grid, QStringLiteral("the window showed no log"), 50);
    const double ms = MsSince(t);
    // The rows the bare statement reads: what the window fetched for its screen (the screen is
    // measured again once laid out; early in the loop the grid was not yet its full height).
    screenRows = std::max(GridScreenRows(grid), window->ListQuery()->Query()->FetchedCount());
    // The open window's own data cycle: "Обновити дані" re-runs the list and paints its first screen.
    refreshMs = 1e300;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer r;
        r.start();
        window->acRefreshRecords->trigger();
        QCoreApplication::processEvents();
        grid->viewport()->repaint();
        refreshMs = std::min(refreshMs, MsSince(r));
    }
    TIBQuery* query = window->ListQuery()->Query();
    statement = query->SQL().join(QLatin1Char('\n'));
    params.clear();
    for (int i = 0; i < query->ParamCount(); ++i)
        params.append({query->Params(i).Name(), query->Params(i).Value()});
    window->close();
    delete window;
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        SchemaBenchDatabase started("actions.fdb");
        auto& [dir, path, database] = started;
        ExecuteBenchStatement(database,
                              BenchSessionStatement());
        ExecuteBenchStatement(database, QStringLiteral("UPDATE OR INSERT INTO SYS_USERS (USER_ID, USER_LOGIN, "
                                                       "COMPOSITE_NAME, IS_ACTIVE) VALUES (1, 'petrenko', "
                                                       "'Петренко Іван', 1) MATCHING (USER_ID)"));
        // Additions, edits and printings of 20,000 documents over four years, one entry in a
        // thousand a deletion.
        FillBenchRows(database,
                      {{1, QStringLiteral("SELECT PHIS_OBJECT_ID FROM SYS$GETPHISOBJECTID('%1') INTO :O;").arg(kTable)},
                       {kEntries, QStringLiteral("INSERT INTO SYS_ACTIONS_LOG (PHIS_OBJECT_ID, USER_ID, ACTION_TYPE, "
                                                 "RECORD_ID, ACTION_DATE, ACTION_TIME, ADD_ACTION_INFO) VALUES (:O, 1, "
                                                 "IIF(MOD(:I, 1000) = 0, 4, DECODE(MOD(:I, 3), 0, 1, 1, 2, 8)), "
                                                 "1 + MOD(:I, %1), DATEADD(MOD(:I, 1460) DAY TO DATE '2021-01-01'), "
                                                 "TIME '10:00:00', 'Змінено реквізити документа ' || :I);")
                                      .arg(kRecords)}},
                      QStringLiteral("DECLARE O INTEGER; "));
        RecomputeIndexStatistics(database);

        int screen = 0;
        QString statement;
        QList<std::pair<QString, Variant>> params;
        double refresh = 0;
        openWindow(database, screen, statement, params, refresh); // warms the page cache and the layout up
        double window = 1e300, bare = 1e300, refreshed = 1e300;
        for (int i = 0; i < kRuns; ++i) {
            window = std::min(window, openWindow(database, screen, statement, params, refresh));
            refreshed = std::min(refreshed, refresh);
            bare = std::min(bare, BareRows(database, statement, screen, params));
        }
        std::printf("action log: %d entries, record %d, %d rows fetched for the screen (best of %d runs)\n", kEntries, kRecord,
                    screen, kRuns);
        std::printf("  its list statement run bare          %8.1f ms\n", bare);
        std::printf("  open window refreshed, screen painted %7.1f ms   (%.2f x)\n", refreshed, refreshed / bare);
        std::printf("  window open, first screen painted    %8.1f ms   (%.2f x)\n", window, window / bare);
        return 0;
    }, BenchDisplay::Offscreen);
}
