// The register of statistical reports over 100,000 reports of the sample kind handed in by 1,000
// organisations, each with one string of values: its first screen shown and painted against the
// bare SELECT of that screen and Qt's own Firebird driver (targets: within the bare SELECT and
// 15 ms, at most 0.6 times the driver), with the resident memory the openings add; a report of
// 1,000 strings printed into a PDF file (target: under 2 s); a new report added from the register,
// its card filled with one string and its values, accepted and committed (target: under 0.3 s).
//
// Run:
//   RZ_BUILD_DIR=rel RZ_BUILD_TYPE=Release ./scripts/build.sh -DRZ_BUILD_BENCH=ON -DRZ_BUILD_TESTS=OFF
//   QT_QPA_PLATFORM=offscreen rel/bench/rz_bench_stat_reports
// RZ_FIRST_ONLY=1 stops after the first screen; RZ_BENCH_KEEP_DB=PATH keeps the filled database
// at the path and opens it as it is on the next run (with RZ_FIRST_ONLY: the card adds reports).
#include "BenchDatabase.h"
#include "BenchMain.h"
#include "BenchSchemaDatabase.h"
#include "BenchStart.h"
#include "CardBench.h"
#include "FirstScreenBench.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/FirebirdEnvironment.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/statistics/RegistredStatRepParamsForm.h"
#include "reports/statistics/RegistredStatReportEditorForm.h"
#include "reports/statistics/RegistredStatReportStrEditorForm.h"
#include "reports/statistics/StatReportAccountingForm.h"
#include "reports/statistics/StatReportForm.h"
#include "reports/statistics/StatisticalReportsWindows.h"
#include "shell/ApplicationSettings.h"
#include "shell/Lookupresultdata.h"
#include "shell/Maindatamodule.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kReports = 100000;
constexpr int kOrganisations = 1000;
constexpr int kSampleKind = 100;
constexpr int kPrintedYear = 2040; // the year of the one report of 1,000 strings
const int kRuns = BenchRuns(5);
const TDBActionClass kAdd(typeid(TDBFAddRecord));

TStatReportAccountingForm* makeRegister(TIBDatabase& db)
{
    return CreateDBExtForm<TStatReportAccountingForm>(nullptr, &db, nullptr, false, nullptr);
}

FirstScreenRun openRegister(TIBDatabase& db)
{
    return OpenFirstScreen([&db] { return makeRegister(db); },
                           [](QWidget* w) { return static_cast<TStatReportAccountingForm*>(w)->StatReportsGrid->DataSet(); });
}

// The office's own department (1), one category, 1,000 organisations; the reports go through the organisations,
// then the 20 periods, then the years from 2020; each has its organisation's string with the
// kind's values. The printed report of 2040 has a string of every organisation.
QString fillStatement()
{
    return QStringLiteral(
               "EXECUTE BLOCK AS DECLARE I INTEGER = 1; DECLARE C INTEGER; DECLARE R INTEGER; DECLARE S INTEGER; BEGIN "
               "INSERT INTO DEPARTMENT_CATEGORIES (DEP_CATEGORY_NAME) VALUES ('Заклади освіти') "
               "RETURNING DEP_CATEGORY_ID INTO :C; "
               "WHILE (I <= %2) DO BEGIN "
               "INSERT INTO ACCOUNTABLE_ORGANIZATIONS (ACCOUNTABLE_ORGANIZATION_ID, CATEGORY_ID, DEP_IDENT_CODE, "
               "ACCOUNTABLE_ORG_NAME, DEP_CATEGORY_ID) VALUES (:I, 3, 02125000 + :I, 'Школа №' || :I, :C); "
               "I = I + 1; END "
               "I = 0; "
               "WHILE (I < %1) DO BEGIN "
               "INSERT INTO REGISTRED_STAT_REPORTS (DEPARTMENT_INFO_ID, ACCOUNTABLE_ORGANIZATION_ID, STAT_REPORT_ID, "
               "REPORT_YEAR, REPORT_PERIOD, REGISTER_DATE, ORGANIZATIONS_COUNT) VALUES (1, MOD(:I, %2) + 1, %3, "
               "2020 + :I / (%2 * 20), MOD(:I / %2, 20), DATEADD(:I / 100 DAY TO DATE '2020-01-01'), 1) "
               "RETURNING REGISTRED_STAT_REPORT_ID INTO :R; "
               "INSERT INTO REGISTRED_STAT_REPORT_STRS (REGISTRED_STAT_REPORT_ID, ACCOUNTABLE_ORGANIZATION_ID, "
               "DEP_CATEGORY_ID) VALUES (:R, MOD(:I, %2) + 1, :C) RETURNING STAT_REPORT_STRING_ID INTO :S; "
               "EXECUTE PROCEDURE STAT$CREATEREPSTRPARAMS(:S); "
               "I = I + 1; END "
               "INSERT INTO REGISTRED_STAT_REPORTS (DEPARTMENT_INFO_ID, ACCOUNTABLE_ORGANIZATION_ID, STAT_REPORT_ID, "
               "REPORT_YEAR, REPORT_PERIOD, REGISTER_DATE, ORGANIZATIONS_COUNT) VALUES (1, 1, %3, %4, 13, "
               "DATE '2041-01-10', %2) RETURNING REGISTRED_STAT_REPORT_ID INTO :R; "
               "I = 1; "
               "WHILE (I <= %2) DO BEGIN "
               "INSERT INTO REGISTRED_STAT_REPORT_STRS (REGISTRED_STAT_REPORT_ID, ACCOUNTABLE_ORGANIZATION_ID, "
               "DEP_CATEGORY_ID) VALUES (:R, :I, :C) RETURNING STAT_REPORT_STRING_ID INTO :S; "
               "EXECUTE PROCEDURE STAT$CREATEREPSTRPARAMS(:S); "
               "I = I + 1; END "
               "UPDATE REGISTRED_STAT_REPORT_DATA SET CURRENT_PARAM_VALUE = MOD(STAT_REPORT_STRING_ID, 50); END")
        .arg(kReports)
        .arg(kOrganisations)
        .arg(kSampleKind)
        .arg(kPrintedYear);
}

int category = 0;

void chooseOrganisation(TLookUpEdit* edit, int key)
{
    auto* org = static_cast<TAccountableOrgLUData*>(edit->Data());
    org->Key = Variant(key);
    org->Name = QStringLiteral("Школа №%1").arg(key);
    org->Category.Key = Variant(category);
    org->Category.Text = QStringLiteral("Заклади освіти");
    org->UpdateEditors(nullptr);
}

// A window that refused its OK is a failure of the bench's data: told and cancelled.
QString refused;

template <class Window> void accept(Window* window)
{
    window->acCommit->trigger();
    if (window->isVisible()) {
        refused += window->windowTitle() + QStringLiteral(" refused its OK / ");
        window->acCancel->trigger();
    }
}

} // namespace

int main(int argc, char** argv)
{
    return RunBench(argc, argv, [&] {
        KeptSchemaBenchRun run("RZ_BENCH_KEEP_DB", "statistics.fdb");
        auto& [dir, kept, path, db, fill, session] = run;
        if (fill) {
            ExecuteBenchStatement(db, fillStatement());
            RecomputeIndexStatistics(db);
        }
        {
            TIBTransaction tr(&db);
            tr.StartTransaction();
            BareStatement(db, tr, QStringLiteral("SELECT MIN(DEP_CATEGORY_ID) FROM ACCOUNTABLE_ORGANIZATIONS"), &category);
            tr.Commit();
        }

        MeasureAndPrintFirstScreen("statistical reports", kReports, db, path, session, kRuns,
                                   [&db] { return openRegister(db); });
        if (qEnvironmentVariableIsSet("RZ_FIRST_ONLY"))
            return 0;

        // The report of 1,000 strings, printed from the register by its kind's functions.
        TStatReportAccountingForm* form = makeRegister(db);
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        form->OnPrepareReportEngine = [&pdf](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = pdf;
        };
        form->show();
        TIBQuery* list = form->StatReportsGrid->DataSet();
        if (!list->Locate(QStringLiteral("REPORT_YEAR"), Variant(kPrintedYear)))
            throw Exception(QStringLiteral("the report of 1,000 strings is not listed"));
        QList<double> printed;
        const long beforePrint = ResidentKb();
        for (int i = 0; i <= kRuns; ++i) {
            QFile::remove(pdf);
            QElapsedTimer t;
            t.start();
            form->DoOtherAction(TDBActionClass(typeid(TDBFPrint)), nullptr);
            if (i > 0)
                printed << double(t.nsecsElapsed()) / 1e6;
            if (!QFileInfo::exists(pdf))
                throw Exception(QStringLiteral("the report was not printed"));
        }
        std::printf("report of %d strings into a PDF file: %8.1f ms (target under 2000), %lld bytes, "
                    "resident memory %+ld KB over %d printouts\n",
                    kOrganisations, Best(printed), (long long)QFileInfo(pdf).size(), ResidentKb() - beforePrint, kRuns);
        std::fflush(stdout);

        // A new report through the card: kind, second quarter of a year of its own, organisation,
        // one string with its values, OK; the register commits.
        GetApplicationSettings().Confirmations.DataChanging = false;
        // The values window opens on the module's database: the bench's, its own put back before
        // the module deletes it.
        TAppDataModule module;
        struct Lend {
            TAppDataModule& module;
            TIBDatabase* own;
            ~Lend() { module.AppDatabase = own; }
        } lend{module, module.AppDatabase};
        module.AppDatabase = &db;
        RegisterStatisticalReports();
        int year = 2050;
        ModalScript<TRegistredStatReportStrEditorForm> strings([](TRegistredStatReportStrEditorForm* editor) {
            chooseOrganisation(editor->OrganisationEdit, 7);
            bool canLeave = false;
            editor->OrganisationEdit->OnCanSetNextControl(editor->OrganisationEdit, canLeave);
            accept(editor);
        });
        ModalScript<TRegistredStatRepParamsForm> values([](TRegistredStatRepParamsForm* window) {
            QAbstractItemModel* m = window->ParamsGrid->model();
            const int column = window->ParamsGrid->FindColumn(QStringLiteral("CURRENT_PARAM_VALUE"))->Index();
            for (int row = 0; row < m->rowCount(); ++row)
                m->setData(m->index(row, column), QString::number(10 + row), Qt::EditRole);
            accept(window);
        });
        ModalScript<TRegistredStatReportEditorForm> cards([&year](TRegistredStatReportEditorForm* card) {
            auto* kind = static_cast<TStatReportLUData*>(card->ReportCodeEdit->Data());
            kind->Key = Variant(kSampleKind);
            kind->Code = QStringLiteral("ЗГ-1");
            kind->Name = QStringLiteral("Звіт про роботу зі зверненнями громадян");
            kind->Kind = 2;
            kind->UpdateEditors(nullptr);
            card->FillReportPeriods(2);
            card->PeriodBox->setCurrentIndex(1);
            card->YearEdit->setText(QString::number(year));
            chooseOrganisation(card->OrganisationEdit, 7);
            card->DoRecordAction(kAdd, nullptr);
            accept(card);
        });
        QList<double> card;
        for (int i = 0; i <= kRuns; ++i, ++year) {
            QElapsedTimer t;
            t.start();
            form->DoRecordAction(kAdd, nullptr);
            if (i > 0) // the first run warms the caches and the statements' compilation
                card << double(t.nsecsElapsed()) / 1e6;
            const QStringList messages = strings.Messages + values.Messages + cards.Messages;
            if (!messages.isEmpty() || !refused.isEmpty())
                throw Exception(refused + messages.join(QStringLiteral(" / ")));
        }
        TIBTransaction tr(&db);
        tr.StartTransaction();
        int added = 0;
        BareStatement(db, tr,
                      QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORTS R JOIN REGISTRED_STAT_REPORT_STRS S ON "
                                     "S.REGISTRED_STAT_REPORT_ID=R.REGISTRED_STAT_REPORT_ID WHERE R.REPORT_YEAR>=2050"),
                      &added);
        tr.Commit();
        if (added != kRuns + 1)
            throw Exception(QStringLiteral("the card committed %1 reports with strings of %2").arg(added).arg(kRuns + 1));
        std::printf("new report with a string and its values, accepted and committed over %d reports: "
                    "%8.1f ms median, %8.1f ms best of %d (target under 300)\n",
                    kReports, Median(card), Best(card), kRuns);
        delete form;
        return 0;
    });
}
