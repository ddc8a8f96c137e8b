// The list handbook window over 100,000 declarant categories (the handbook with a state filter
// and its view's join of the social status): the window made, its first screen shown and
// painted, against the bare SELECT of that screen (the window's own statement, parameters and
// fetched rows, through TIBSQL) and against Qt's own Firebird driver showing the same statement
// in a QTableView. The window is meant to stay within the bare SELECT + 15 ms and at most 0.6
// times Qt's driver; the memory it leaves behind after the runs is shown as well.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_list_handbook
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "handbooks/lists/SimpleListHandbooks.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRecords = 100000;
const int kRuns = BenchRuns(5);

FirstScreenRun openHandbook(TIBDatabase& db)
{
    return OpenFirstScreen(
        [&db] { return CreateDBExtForm<TSimpleListHandbooks>(0xF000, nullptr, &db, nullptr, false, nullptr); },
        [](QWidget* w) { return static_cast<TSimpleListHandbooks*>(w)->ListQuery()->Query(); }, QSize(800, 600));
}

}

int main(int argc, char** argv)
{
    return RunSchemaBench(argc, argv, "handbook.fdb", [&](SchemaBenchRun& run) {
        auto& [dir, path, db, session] = run;
        // Ten social statuses; the categories share them, one in ten out of use.
        FillBenchRows(db, {{10, QStringLiteral("INSERT INTO DECLARANT_SOCIAL_STATUSES (DECLARANT_SOCIAL_STATUS_ID, "
                                               "SOCIAL_STATUS_CODE, SOCIAL_STATUS_NAME) VALUES (:I, :I, 'Статус ' || :I);")},
                           {kRecords, QStringLiteral("INSERT INTO DECLARANT_CATEGORIES (DECLARANT_CATEGORY_ID, "
                                                     "DECLARANT_CATEGORY_CODE, CATEGORY_FULL_NAME, CATEGORY_SHORT_NAME, "
                                                     "DECLARANT_SOCIAL_STATUS_ID, USED_START_DATE, USED_STOP_DATE) VALUES "
                                                     "(:I, :I, 'Категорія заявників ' || :I, 'К' || :I, MOD(:I, 10) + 1, "
                                                     "DATE '2020-01-01', IIF(MOD(:I, 10) = 0, DATE '2021-01-01', NULL));")}});
        RecomputeIndexStatistics(db);

        MeasureAndPrintFirstScreen("declarant categories", kRecords, db, path, session, kRuns,
                                   [&db] { return openHandbook(db); });
        return 0;
    });
}
