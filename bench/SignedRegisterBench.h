#pragma once
// The run both benches of the registers of signed documents (outgoing and dispositive) make: the
// database filled with many documents of journal 1 and the registry's of journal 2, the first
// screen of the register shown and painted against the bare SELECT and Qt's own Firebird driver
// with the resident memory the openings add, the registry's rows fetched bare, and the registry
// printed into a PDF file. A kind names its form, database file, settings, statements and what it
// measures after.
#include "BenchDatabase.h"
#include "BenchSchemaDatabase.h"
#include "FirstScreenBench.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

constexpr int kSignedBenchDocuments = 100000;
constexpr int kSignedBenchRegistryDocuments = 1000;

struct TSignedRegisterBenchKind {
    const char* DatabaseFile;      // in the run's temporary folder
    const char* Documents;         // the documents' name in the first screen's line
    QString Settings;              // the register's settings key
    QString Fill;                  // the statement that fills both journals
    QString RegistryRows;          // the registry's rows, fetched bare
    bool RegistryMemory = false;   // the registry's line tells the resident memory its printouts add
};

template <class Form> Form* MakeSignedRegister(TIBDatabase& db)
{
    return CreateDBExtForm<Form>(nullptr, &db, nullptr, false, nullptr);
}

// after runs last, on the filled database, with the runs of each figure. A failure throws.
template <class Form>
void RunSignedRegisterBench(const TSignedRegisterBenchKind& kind,
                            const std::function<void(TIBDatabase& db, int runs)>& after = {})
{
    const int runs = BenchRuns(3);
    platform::PrepareFirebirdEnvironment();
    QTemporaryDir dir;
    UseBenchRegistry(dir.path());
    const QString path = dir.filePath(QString::fromLatin1(kind.DatabaseFile));
    TIBDatabase db;
    OpenSchemaBenchDatabase(db, path);
    const QString session = BenchSessionStatement();
    ExecuteBenchStatement(db, session);
    ExecuteBenchStatement(db, kind.Fill);
    RecomputeIndexStatistics(db);
    StoreLastJournals(kind.Settings, 1, QStringLiteral("1"));

    const auto open = [&db] {
        return OpenFirstScreen([&db] { return MakeSignedRegister<Form>(db); },
                               [](QWidget* w) { return static_cast<Form*>(w)->DocumentsQuery->Query(); });
    };
    MeasureAndPrintFirstScreen(kind.Documents, kSignedBenchDocuments, db, path, session, runs, open);

    const ScreenStatement registryRows{kind.RegistryRows, {}, kSignedBenchRegistryDocuments};
    std::printf("the registry's %d rows bare:   %8.1f ms\n", kSignedBenchRegistryDocuments,
                BareScreen(db, registryRows));
    std::fflush(stdout);

    StoreLastJournals(kind.Settings, 2, QStringLiteral("2"));
    Form* form = MakeSignedRegister<Form>(db);
    const QString pdf = dir.filePath(QStringLiteral("registry.pdf"));
    form->OnPrepareReportEngine = [&pdf](TRoradozuroReportEngine& engine) {
        engine.Report()->PrintOptions().ShowDialog = false;
        engine.Report()->PrintOptions().OutputFileName = pdf;
    };
    QList<double> registry;
    const long beforeRegistry = ResidentKb();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        if (!form->Reports().PrintDocumentsRegistry(form, TDBActionClass(typeid(TDBFPrint)), EncodeDate(2027, 3, 1),
                                                    EncodeDate(2027, 3, 2)))
            throw Exception(QStringLiteral("the registry was not printed"));
        registry << double(t.nsecsElapsed()) / 1e6;
    }
    if (kind.RegistryMemory)
        std::printf("registry of %d documents into a PDF file: %8.1f ms (target under 2000), %lld bytes, "
                    "resident memory %+ld KB over %d printouts\n",
                    kSignedBenchRegistryDocuments, Best(registry), (long long)QFileInfo(pdf).size(),
                    ResidentKb() - beforeRegistry, runs);
    else
        std::printf("registry of %d documents into a PDF file: %8.1f ms (target under 2000), %lld bytes\n",
                    kSignedBenchRegistryDocuments, Best(registry), (long long)QFileInfo(pdf).size());
    delete form;
    if (after)
        after(db, runs);
}
