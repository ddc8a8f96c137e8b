// The appeals export over 100,000 appeals of one journal, each with one question: its first
// screen at the question level with 20 columns shown and painted, against the bare SELECT of that
// screen and Qt's own Firebird driver (targets: within the bare SELECT and 15 ms, at most 0.6
// times the driver), and the resident memory that more openings of the window alone add.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_appeals_export
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridColumns.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "reports/export/RoradozuroExportForm.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kAppeals = 100000;
const int kRuns = BenchRuns(3);
constexpr int kMemoryRuns = 20;

// Twelve columns of the appeal and eight of its question: one row per question.
const QStringList kShown = {
    QStringLiteral("REG_JOURNAL_CODE"),      QStringLiteral("COMPLAINT_DATE"),     QStringLiteral("COMPLAINT_NUM"),
    QStringLiteral("COMPLAINT_INDEX"),       QStringLiteral("COMPLAINT_KIND"),     QStringLiteral("COMPLAINT_MODE"),
    QStringLiteral("COMPLAINT_TYPE"),        QStringLiteral("DECLARANT_NAME"),     QStringLiteral("DECLARANT_SEX"),
    QStringLiteral("DECLARANT_ADDRESS"),     QStringLiteral("OBTAIN_TYPE_NAME"),   QStringLiteral("COMPLAINT_STATE"),
    QStringLiteral("COMPL_QUESTION_NUM"),    QStringLiteral("COMPL_QUESTION_CONTENT"), QStringLiteral("REPEATEDLY"),
    QStringLiteral("SELF_CONTROL"),          QStringLiteral("COMPL_QUESTION_STATE"), QStringLiteral("DESIRED_CONSIDERATION_DATE"),
    QStringLiteral("VALIDITY"),              QStringLiteral("CONSIDERATION_CONTENT"),
};

QWidget* makeExport(TIBDatabase& db)
{
    auto* form = CreateDBExtForm<TRoradozuroExportForm>(nullptr, &db, nullptr, false, nullptr);
    TDBExtGridColumns& columns = form->ExportGrid->Columns();
    for (int i = 0; i < columns.Count(); ++i)
        columns[i]->SetVisible(kShown.contains(columns[i]->FieldName));
    form->RefreshRecords(Variant(), nullptr, true);
    return form;
}

FirstScreenRun openExport(TIBDatabase& db)
{
    return OpenFirstScreen([&db] { return makeExport(db); },
                           [](QWidget* w) { return static_cast<TRoradozuroExportForm*>(w)->ListQuery->Query(); });
}

} // namespace

int main(int argc, char** argv)
{
    return RunSchemaBench(argc, argv, "export.fdb", [&](SchemaBenchRun& run) {
        auto& [dir, path, db, session] = run;
        FillBenchAppeals(db, kAppeals);
        RecomputeIndexStatistics(db);
        StoreLastJournals(QStringLiteral("RoradozuroExport"), 1, QStringLiteral("1"));

        openExport(db); // warms the caches and the statement's compilation
        const FirstScreenFigures figures = MeasureFirstScreen(db, path, session, kRuns, [&db] { return openExport(db); });
        PrintHandbookFirstScreen("appeals export, question level, 20 columns", kAppeals, figures);
        // The memory the windows add, measured over openings of the window alone: the first run
        // of Qt's driver in the measurement above loads its plugin and a second attachment
        // (about 1.5 MB), which is no part of the window.
        const long before = ResidentKb();
        for (int i = 0; i < kMemoryRuns; ++i)
            openExport(db);
        const long after = ResidentKb();
        std::printf("resident memory after %d more windows: %+ld KB\n", kMemoryRuns, after - before);
        return 0;
    });
}
