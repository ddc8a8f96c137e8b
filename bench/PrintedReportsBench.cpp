// The register of overdue appeals and the register of free numbers with 1,000 rows each, printed
// into PDF files through their runners, beside the bare fetch of the same rows; the resident
// memory after the first print and after the last tells whether repeated prints keep it flat.
// The free numbers are meant to stay under 2 s a print, the overdue appeals under 0.3 s with the
// fetch under 0.1 s.
//
// With RZ_BENCH_PRINTED_FILE the database is that file, filled when it does not exist yet and read
// as it is afterwards, so that its statements can be read through isql on the same rows; with
// RZ_BENCH_SQL the register's statement is printed first.
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_printed_reports
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "FirstScreenBench.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBDatabase.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/printed/BreachDocumentsPackage.h"
#include "reports/printed/FreeNumbersForm.h"
#include "shell/ApplicationSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

constexpr int kRows = 1000;
const TDBActionClass kPrint{typeid(TDBFPrint)};

double elapsed(const std::function<void()>& work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

double bareFetch(TIBDatabase& db, const TBreachDocumentsQuery& statements)
{
    return elapsed([&] {
        TIBTransaction tr(&db);
        TIBQuery query(&db, &tr);
        query.SetSQLText(statements.BuildSQL(TBreachDocumentsQuery::qmDetails));
        statements.SetQueryParams(query);
        query.Open();
        query.FetchAll();
        if (query.RecordCount() != kRows)
            throw Exception(QStringLiteral("%1 rows instead of %2").arg(query.RecordCount()).arg(kRows));
        query.Close();
        tr.Commit();
    });
}

// One journal of the organisation with kRows appeals, each come through a correspondent's letter
// and with a main-control task whose part for one executive is a week overdue.
void fill(TIBDatabase& db)
{
    ExecuteBenchStatement(db, QStringLiteral(
        "EXECUTE BLOCK AS DECLARE J INTEGER; DECLARE E INTEGER; DECLARE O INTEGER; DECLARE A INTEGER; "
        "DECLARE T INTEGER; DECLARE I INTEGER = 0; BEGIN "
        "INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, DEPARTMENT_INFO_ID) "
        "VALUES ('БЧ', 'Журнал для вимірів', 1) RETURNING REG_JOURNAL_ID INTO J; "
        "INSERT INTO EXECUTIVES (EXECUTIVE_ID, EXECUTIVE_NAME) VALUES (900001, 'Відділ звернень') RETURNING EXECUTIVE_ID INTO E; "
        "INSERT INTO CITIZEN_PICKUPS (CITIZEN_PICKUP_ID, LASTNAME) VALUES (900002, 'Керівник') RETURNING CITIZEN_PICKUP_ID INTO O; "
        "WHILE (I < 1000) DO BEGIN I = I + 1; "
        "INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, DECLARANT_NAME, ADDRESS) "
        "VALUES (:J, DATEADD(-30 DAY TO CURRENT_TIMESTAMP), :I, 'Заявник ' || :I, 'вул. Довга, ' || :I) "
        "RETURNING COMPLAINT_ID INTO A; "
        "INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, CORRESPONDENT_NAME, DOC_NUM, DOC_DATE) "
        "VALUES (:A, 'Обласна рада', 'В-' || :I, DATEADD(-32 DAY TO CURRENT_DATE)); "
        "INSERT INTO TASKS (REG_JOURNAL_ID, TASK_DATE, TASK_OFFICIAL_ID, TASK_CONTENT) "
        "VALUES (:J, DATEADD(-20 DAY TO CURRENT_TIMESTAMP), :O, 'Розглянути') RETURNING TASK_ID INTO T; "
        "INSERT INTO TASK_PARTS (TASK_ID, EXECUTIVE_ID, TASK_PART_TYPE, EXECUTE_DATE) "
        "VALUES (:T, :E, 0, DATEADD(-7 DAY TO CURRENT_DATE)); "
        "INSERT INTO LINKS (LINK_TYPE, PARENT_COMPLAINT_ID, CHILD_TASK_ID) VALUES (104, :A, :T); "
        "END END"));
}

// The journal that fill made.
int benchJournal(TIBDatabase& db)
{
    TIBTransaction tr(&db);
    TIBQuery query(&db, &tr);
    query.SetSQLText(QStringLiteral("SELECT REG_JOURNAL_ID FROM REGISTRATION_JOURNALS WHERE REG_JOURNAL_CODE='БЧ'"));
    query.Open();
    const int journal = query.FieldByName(QStringLiteral("REG_JOURNAL_ID")).Value().ToInt();
    query.Close();
    tr.Commit();
    return journal;
}

void report(const char* title, const char* targets, const QList<double>& times, double bare, long firstKb, long lastKb)
{
    std::printf("%-34s %8.1f ms, bare fetch %7.1f ms (%s), resident %ld kB after the first, %ld kB after the last\n",
                title, Best(times), bare, targets, firstKb, lastKb);
}

} // namespace

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        KeptSchemaBenchRun run("RZ_BENCH_PRINTED_FILE", "printed.fdb");
        auto& [dir, kept, path, db, filled, session] = run;
        if (filled)
            fill(db);
        const int journal = benchJournal(db);
        const int runs = BenchRuns(5);

        TBreachDocumentsPackage package(nullptr, &db, nullptr);
        package.Statements.Params.Department.Key = 1;
        package.Statements.Params.RegJournal.Key = journal;
        const QString breachFile = dir.filePath(QStringLiteral("breach.pdf"));
        package.OnPrepareReportEngine = [&](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = breachFile;
        };
        const TBreachDocParamsData params(package.Statements.Params);
        if (qEnvironmentVariableIsSet("RZ_BENCH_SQL"))
            std::printf("%s\n", qPrintable(package.Statements.BuildSQL(TBreachDocumentsQuery::qmDetails)));
        QList<double> times;
        long firstKb = 0;
        for (int i = 0; i <= runs; ++i) {
            const double ms = elapsed([&] {
                if (!package.Execute(kPrint, params))
                    throw Exception(package.ErrorText);
            });
            if (i == 0)
                firstKb = ResidentKb();  // the first run warms the caches and is not counted
            else
                times << ms;
        }
        // The bare fetch is as short as the print's noise: the best of as many runs as the print.
        QList<double> bare;
        for (int i = 0; i < runs; ++i)
            bare << bareFetch(db, package.Statements);
        report("REPBREACH, 1000 rows to PDF", "targets: under 300 ms, the fetch under 100 ms", times, Best(bare), firstKb,
               ResidentKb());
        std::printf("  %d pages\n", package.Engine()->Report()->PreparedPages()->Count());
        std::fflush(stdout);

        GetApplicationSettings().SaveReportSettings = false;
        GetApplicationSettings().CloseRepSettingsAfterPrint = false;  // the window prints again
        auto* form = CreateDBExtForm<TFreeNumbersForm>(nullptr, &db);
        form->JournalData->Key = Variant(journal);
        const QString freeFile = dir.filePath(QStringLiteral("free.pdf"));
        form->OnPrepareReportEngine = [&](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = freeFile;
        };
        form->FirstNumEdit->setText(QStringLiteral("1"));
        form->LastNumEdit->setText(QStringLiteral("11000"));
        form->ColumnsUpDown->setValue(10);  // 10,000 free numbers past the taken 1,000: 1,000 lines
        QList<double> freeTimes;
        long freeFirstKb = 0;
        for (int i = 0; i <= runs; ++i) {
            const double ms = elapsed([&] { form->DoOtherAction(kPrint, nullptr); });
            if (i == 0)
                freeFirstKb = ResidentKb();
            else
                freeTimes << ms;
        }
        const double freeBare = elapsed([&] {
            TIBTransaction tr(&db);
            TIBQuery query(&db, &tr);
            query.SetSQLText(QStringLiteral("SELECT * FROM COMPL$GETEMPTYNUMBERSLIST(:J, EXTRACT(YEAR FROM CURRENT_DATE), 1, 11000, 10)"));
            query.ParamByName(QStringLiteral("J")).SetAsInteger(journal);
            query.Open();
            query.FetchAll();
            std::printf("free numbers: %d lines\n", query.RecordCount());
            query.Close();
            tr.Commit();
        });
        report("FREENUMS, 1000 lines to PDF", "target under 2000 ms", freeTimes, freeBare, freeFirstKb, ResidentKb());
        std::printf("  %d pages\n", form->ReportEngine->Report()->PreparedPages()->Count());
        delete form;
        return 0;
    });
}
