// The register of incoming documents over 100,000 documents of one journal: its first screen
// against the bare SELECT of that screen and Qt's own Firebird driver on the same statement (the
// targets of a first screen: within the bare SELECT and 15 ms, at most 0.6 times the driver);
// then the documents registry of 1,000 of them printed to a PDF file, and what the print left
// in the resident memory.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_incoming_register
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "documents/incoming/register/IncomingDocumentsAccForm.h"
#include "documents/incoming/register/IncomingRegisterPrinting.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kDocuments = 100000;
constexpr int kRegistryRows = 1000;
const int kRuns = BenchRuns(3);

FirstScreenRun openRegister(TIBDatabase& db)
{
    return OpenFirstScreen(
        [&db] { return CreateDBExtForm<TIncomingDocumentsAccForm>(nullptr, &db, nullptr, false, nullptr); },
        [](QWidget* w) { return static_cast<TIncomingDocumentsAccForm*>(w)->DocumentsQuery->Query(); });
}

// The registry of the first kRegistryRows documents to the file; the milliseconds.
double printRegistry(TIBDatabase& db, const QString& file)
{
    auto* form = CreateDBExtForm<TIncomingDocumentsAccForm>(nullptr, &db, nullptr, false, nullptr);
    TRegisterPrintContext context;
    context.Register = form;
    context.Database = &db;
    context.DataModule = form->LocalDataModule;
    context.WriteQuery = form->ServiceQuery;
    context.CurrentJournal = Variant(1);
    context.PrepareEngine = [&file](TRoradozuroReportEngine& engine) {
        engine.Report()->PrintOptions().ShowDialog = false;
        engine.Report()->PrintOptions().OutputFileName = file;
    };
    TIncomingRegisterPrinter printer(context);
    const TDateTime start = EncodeDate(2027, 1, 1);
    QElapsedTimer t;
    t.start();
    // The documents lie a minute apart from 08:00: the period ends after the last of them.
    const bool printed = printer.PrintDocumentsRegistry(nullptr, TDBActionClass(typeid(TDBFPrint)), start,
                                                        start + EncodeTime(8, 0, 0, 0) + kRegistryRows / 1440.0);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    form->close();
    delete form;
    QApplication::processEvents();
    if (!printed || !QFileInfo(file).size())
        throw Exception(QStringLiteral("the registry was not printed"));
    return ms;
}

}

int main(int argc, char** argv)
{
    return RunSchemaBench(argc, argv, "incoming.fdb", [&](SchemaBenchRun& run) {
        auto& [dir, path, db, session] = run;
        // One journal; the documents of 2027 a minute apart, each with its correspondent.
        FillBenchRows(db, {{1, BenchJournal(1, "В", "Вхідні", 1)},
                           {kDocuments,
                            QStringLiteral("INSERT INTO INCOMING_DOCUMENTS (INCOMING_DOC_ID, REG_JOURNAL_ID, INCOMING_DOC_DATE, "
                                           "INCOMING_DOC_NUM, DOC_FILLING_PHASE, DOC_CONTENT) VALUES (:I, 1, "
                                           "DATEADD((:I - 1) MINUTE TO TIMESTAMP '2027-01-01 08:00'), :I, 1, "
                                           "'Про надання інформації ' || :I); "
                                           "INSERT INTO OBTAINING_WAYS (INCOMING_DOC_ID, CORRESPONDENT_NAME, DOC_NUM, IS_PRINTED) "
                                           "VALUES (:I, 'Кореспондент ' || MOD(:I, 500), :I || '/01', 1);")}});
        RecomputeIndexStatistics(db);
        StoreLastJournals(QStringLiteral("IncomingDocAccounting"), 1, QStringLiteral("1"));

        openRegister(db); // warms the caches and the statement's compilation
        const FirstScreenFigures figures = MeasureFirstScreen(db, path, session, kRuns, [&db] { return openRegister(db); });
        PrintHandbookFirstScreen("incoming documents", kDocuments, figures);

        printRegistry(db, dir.filePath(QStringLiteral("warm.pdf")));
        QList<double> times;
        const long before = ResidentKb();
        for (int i = 0; i < kRuns; ++i)
            times << printRegistry(db, dir.filePath(QStringLiteral("registry%1.pdf").arg(i)));
        const long after = ResidentKb();
        std::printf("registry of %d documents to PDF: %8.1f ms (target under 2000)\n", kRegistryRows, Best(times));
        std::printf("resident memory after %d more prints: %+ld KB\n", kRuns, after - before);
        return 0;
    });
}
