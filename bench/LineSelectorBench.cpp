// Opens the analysis data group's line selector over a handbook of 100,000 officials (a group
// of the officials' kind with a few members) and measures what a user waits for: the window
// made and its two lists painted, compared with bare SELECTs through TIBSQL of the rows the two
// lists fetch, each with its own statement. The window is meant to cost little more than those
// SELECTs: its lists fetch a screen of rows, not the handbook. Prints the times (best of three
// runs) and their ratio. The chosen list's statement finds the members by testing every row of
// the handbook, so it, not the window, is most of the time; it is printed apart.
//
// Run (a minute, most of it making the database):
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRZ_BUILD_BENCH=ON
//   cmake --build build-bench --target rz_bench_line_selector
//   QT_QPA_PLATFORM=offscreen build-bench/bench/rz_bench_line_selector
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "filters/LineMultiSelector.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"
#include "platform/IBSQL.h"
#include "platform/IBTransaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kRows = 100000;
const int kRuns = BenchRuns(3);


} // namespace

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        SchemaBenchDatabase started("bench.fdb");
        auto& [dir, path, database] = started;
        ExecuteBenchStatement(database, BenchSessionStatement());
        FillBenchRows(database, {{kRows, QStringLiteral("INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, CATEGORY_ID, "
                                                        "CITIZEN_PICKUP_CODE, LASTNAME) "
                                                        "VALUES (:I, 1, :I, 'Посадова особа № ' || :I);")}});
        ExecuteBenchStatement(database, QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUPS (DATA_GROUP_ID, DATA_GROUP_NAME, "
                                         "GROUPING_SESSION) VALUES (1, 'Заступники', 1)"));
        ExecuteBenchStatement(database, QStringLiteral("INSERT INTO ANALYSIS_DATA_GROUP_MEMBERS (DATA_GROUP_ID, ITEM_ID) "
                                         "SELECT 1, ID FROM CITIZEN_PICKUPS WHERE ID <= 20"));
        RecomputeIndexStatistics(database);

        double window = 1e300, bareAvailable = 1e300, bareChosen = 1e300;
        QString available, chosen;
        int availableRows = 0, chosenRows = 0;
        for (int run = 0; run <= kRuns; ++run) {
            QElapsedTimer t;
            t.start();
            auto* form = CreateDBExtForm<TLineMultiSelector>(nullptr, 1, &database, nullptr, QString(), QString(),
                                                             QString(), nullptr);
            form->show();
            form->PossibleValuesList->viewport()->repaint();
            form->SelectedValuesList->viewport()->repaint();
            const double ms = MsSince(t);
            available = form->ListQueryText(0);
            chosen = form->ListQueryText(1);
            availableRows = form->PossibleValuesList->DataSet()->FetchedCount();
            chosenRows = form->SelectedValuesList->DataSet()->FetchedCount();
            form->SetModalResult(TLineMultiSelector::mrCancel);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (run > 0) // the first run warms the page cache and the layout up
                window = std::min(window, ms);
        }
        for (int run = 0; run < kRuns; ++run) {
            bareAvailable = std::min(bareAvailable, BareRows(database, available, availableRows));
            bareChosen = std::min(bareChosen, BareRows(database, chosen, chosenRows));
        }
        const double bare = bareAvailable + bareChosen;

        std::printf("officials: %d, rows fetched by the available list: %d, by the chosen list: %d "
                    "(best of %d runs)\n",
                    kRows, availableRows, chosenRows, kRuns);
        std::printf("%-44s %10.1f ms\n", "bare SELECT of the available list's rows", bareAvailable);
        std::printf("%-44s %10.1f ms\n", "bare SELECT of the chosen list's rows", bareChosen);
        std::printf("%-44s %10.1f ms\n", "window made, both lists painted", window);
        std::printf("\nwindow / bare SELECTs: %.2f\n", window / bare);
        return 0;
    }, BenchDisplay::Offscreen);
}
