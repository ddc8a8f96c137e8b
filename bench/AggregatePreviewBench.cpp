// The data analysis of the appeals register over 100,000 appeals of two journals in three
// states, grouped by journal and state: the preview's first screen (its groups shown and
// painted) and the rows of one group shown below, each against the bare SELECT of that screen
// (the preview's own statement, parameters and fetched rows, through TIBSQL) and against Qt's
// own Firebird driver on the same statement in a QSqlQueryModel under a QTableView. The preview
// is meant to stay within the bare SELECT and 15 ms, and at most 0.6 times Qt's driver; its
// memory is meant not to grow with the rows.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_aggregate_preview
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "appeals/register/ComplaintAccountingForm.h"
#include "framework/analysis/AggregateParamsForm.h"
#include "framework/analysis/AggregatePreviewForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/Reportdialoglaunchers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kAppeals = 100000;
const int kRuns = BenchRuns(3);

struct PreviewRun {
    FirstScreenRun groups;
    FirstScreenRun rows;
    long residentKb = 0;
};

// The preview of the register's appeals list with its parameters accepted (grouped by journal
// and state, counted); the groups' first screen, then the rows of the first group.
PreviewRun openPreview(TComplaintAccountingForm* source)
{
    PreviewRun r;
    auto* preview = CreateDBExtForm<TAggregatePreviewForm>(FormGridAggregateArgs(source, source->RoradozuroGrid));
    preview->GroupingColumns = {FindExtColumn(source->RoradozuroGrid, QStringLiteral("REG_JOURNAL_NAME")),
                                FindExtColumn(source->RoradozuroGrid, QStringLiteral("COMPLAINT_STATE"))};
    QTimer accept;
    QObject::connect(&accept, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<TAggregateParamsForm*>(QApplication::activeModalWidget()))
            d->acCommit->trigger();
    });
    accept.start(1);
    if (preview->EditParams() != 1)
        throw Exception(QStringLiteral("the parameters were not accepted"));
    accept.stop();
    QElapsedTimer t;
    t.start();
    preview->resize(1000, 700);
    ShowAndPaint(preview);
    r.groups.ms = double(t.nsecsElapsed()) / 1e6;
    TIBQuery* groups = preview->AggregatesQuery();
    if (!groups->Active() || groups->IsEmpty())
        throw Exception(QStringLiteral("the preview showed no group"));
    r.groups.statement = TakeScreenStatement(*groups);
    t.restart();
    preview->SetOriginalDataVisible(true);
    ShowAndPaint(preview);
    r.rows.ms = double(t.nsecsElapsed()) / 1e6;
    TIBQuery* rows = preview->OriginalRowsQuery();
    if (!rows->Active() || rows->IsEmpty())
        throw Exception(QStringLiteral("the preview showed no row of the group"));
    r.rows.statement = TakeScreenStatement(*rows);
    r.residentKb = ResidentKb();
    preview->close();
    delete preview;
    QApplication::processEvents();
    return r;
}

void print(const char* what, const QList<double>& window, const QList<double>& bare, const QList<double>& qt,
           const ScreenStatement& statement, int qtRows, const QString& failure)
{
    std::printf("%s: fetched %d rows\n  statement: %s\n", what, statement.rows,
                statement.sql.simplified().toUtf8().constData());
    std::printf("  preview:    %8.1f ms\n  bare SELECT:%8.1f ms (preview - bare = %.1f ms, target at most 15)\n",
                Best(window), Best(bare), Best(window) - Best(bare));
    if (qt.isEmpty())
        std::printf("  Qt's QIBASE driver: skipped (%s)\n", failure.toUtf8().constData());
    else
        std::printf("  Qt's QIBASE driver, QTableView: %8.1f ms (%d rows; preview / Qt = %.2f, target at most 0.6)\n",
                    Best(qt), qtRows, Best(window) / Best(qt));
}

}

int main(int argc, char** argv)
{
    return RunSchemaBench(argc, argv, "analysis.fdb", [&](SchemaBenchRun& run) {
        auto& [dir, path, db, session] = run;
        FillBenchRows(db, {{1, BenchJournal(1, "Б", "Журнал Б") + BenchJournal(2, "В", "Журнал В")},
                           {kAppeals, QStringLiteral("INSERT INTO RORADOZURO (COMPLAINT_ID, REG_JOURNAL_ID, COMPLAINT_DATE, "
                                                     "COMPLAINT_NUM, DECLARANT_NAME, ADDRESS, COMPLAINT_STATE) VALUES (:I, "
                                                     "1 + MOD(:I, 2), DATEADD(:I * 5 MINUTE TO TIMESTAMP '2027-01-01 08:00'), "
                                                     ":I, 'Прізвище' || MOD(:I, 1000), 'вул. Садова, ' || MOD(:I, 300), "
                                                     "MOD(:I, 3));")}});
        RecomputeIndexStatistics(db);
        StoreLastJournals(QStringLiteral("ComplaintAccounting"), 1, QStringLiteral("1,2"));
        auto* source = CreateDBExtForm<TComplaintAccountingForm>(nullptr, &db, nullptr, false, nullptr);
        source->resize(1280, 900);
        ShowAndPaint(source);

        openPreview(source); // warms the caches and the statements' compilation
        QList<double> groups, groupsBare, groupsQt, rows, rowsBare, rowsQt;
        QList<long> resident;
        PreviewRun last;
        QString failure;
        int groupsQtRows = 0, rowsQtRows = 0;
        for (int i = 0; i < kRuns; ++i) {
            last = openPreview(source);
            groups << last.groups.ms;
            rows << last.rows.ms;
            resident << last.residentKb;
            groupsBare << BareScreen(db, last.groups.statement);
            rowsBare << BareScreen(db, last.rows.statement);
            double q = QtDriverScreen(path, {session}, last.groups.statement, failure, groupsQtRows);
            if (q >= 0)
                groupsQt << q;
            q = QtDriverScreen(path, {session}, last.rows.statement, failure, rowsQtRows);
            if (q >= 0)
                rowsQt << q;
        }
        std::printf("appeals: %d of two journals in three states\n", kAppeals);
        print("groups by journal and state", groups, groupsBare, groupsQt, last.groups.statement, groupsQtRows, failure);
        print("rows of the first group", rows, rowsBare, rowsQt, last.rows.statement, rowsQtRows, failure);
        std::printf("resident memory after each run: ");
        for (long kb : resident)
            std::printf("%ld kB ", kb);
        std::printf("\n");
        source->close();
        delete source;
        return 0;
    });
}
