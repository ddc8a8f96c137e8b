// A new registration journal from the opening of its editor to the commit of its transaction:
// the editor built and shown, its fields filled, accepted (the main page's checks, both words
// packed, the insert) and the transaction committed, as the list handbook of journals does it.
// Meant to stay under 300 ms.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_journal_editor
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "framework/forms/DBLazyEdit.h"
#include "handbooks/editors/RegJournalParamsEditForm.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Handbookrecords.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double newJournal(TIBDatabase& db, int number)
{
    QElapsedTimer t;
    t.start();
    TIBTransaction transaction(&db);
    transaction.Params() = {QStringLiteral("write"), QStringLiteral("read_committed"), QStringLiteral("rec_version"),
                            QStringLiteral("nowait")};
    transaction.StartTransaction();
    TRegJournalData data;
    data.DEPARTMENT_INFO_ID.Key = Variant(1);
    data.INDEX_TEMPLATE = QStringLiteral("$D-$n");
    auto* form = CreateDBExtForm<TRegJournalParamsEditForm>(data, nullptr, &db, &transaction);
    ShowAndPaint(form);
    form->CodeEdit->setText(QStringLiteral("Ж%1").arg(number));
    form->NameEdit->setText(QStringLiteral("Журнал звернень %1").arg(number));
    form->acCommit->trigger();
    QApplication::processEvents();
    if (!data.HasId())
        throw Exception(QStringLiteral("the journal was not stored"));
    transaction.Commit();
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    return RunSchemaBench(argc, argv, "journals.fdb", [&](SchemaBenchRun& run) {
        auto& [dir, path, db, session] = run;
        GetApplicationSettings().Confirmations.DataChanging = false;
        newJournal(db, 0); // warms the caches and the statements' compilation
        QList<double> times;
        for (int i = 1; i <= BenchRuns(5); ++i)
            times << newJournal(db, i);
        std::printf("new journal, opening to commit: %8.1f ms (target under 300)\n", Best(times));
        return 0;
    });
}
