// Pictures of the statistical reports' windows as a person sees them (under Xvfb, with
// RZ_SCREENSHOT_DIR set).
#include "StatReportsTestData.h"

#include "filters/Localfilters.h"
#include "framework/foundation/Dbextfilters.h"
#include "reports/statistics/RegistredStatRepParamsForm.h"
#include "reports/statistics/RegistredStatReportEditorForm.h"
#include "reports/statistics/RegistredStatReportStrEditorForm.h"
#include "reports/statistics/ReportParamsForm.h"
#include "reports/statistics/StatReportAccountingForm.h"
#include "reports/statistics/StatReportForm.h"
#include "reports/statistics/StatReportSettingsForm.h"
#include "platform/SysUtils.h"
#include "shell/Handbookrecords.h"
#include "support/FormTestSupport.h"
#include "support/SchemaTestDatabase.h"
#include "support/Screenshots.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QTest>

#include <cstdlib>

namespace {

// Takes the window over: it is deleted once the picture is saved, so a caller must not use it
// again, and whatever the window borrowed may go after this returns.
void save(QWidget* form, const QString& name)
{
    screenshot::Shoot(form, name);
    delete form;
    formtest::ProcessReleases();
}

TEST(StatReportsScreens, TheWindows)
{
    // Checked before anything is built, so an ordinary test run does not pay for a schema
    // database.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    testsupport::TempRegistry registry;
    stattest::StatReportsData data;
    // The school's report gets an identified string and a cumulative one, the lyceum's gets none,
    // so the register has two reports to show.
    const int report = data.AddReport(data.School, 2026, 13);
    const int line = data.AddString(report, data.School, 1, 40, 30, 2);
    // Organisation 0 makes the string cumulative, here for 4 organisations with 9 received, 9
    // solved and 0 rejected.
    data.AddString(report, 0, 4, 9, 9, 0);
    data.AddReport(data.Lyceum, 2026, 13);
    TIBDatabase* db = data.Database.get();
    save(CreateDBExtForm<TStatReportAccountingForm>(nullptr, db, nullptr, false, nullptr), QStringLiteral("stat-register.png"));
    for (int mode : {0, 1, 2}) {
        // The window is given the address of this local filter. That works because save() deletes
        // the window before the iteration ends.
        TDBFormFilter params(nullptr, false);
        params.Key = Variant(mode);
        save(CreateDBExtForm<TStatReportForm>(nullptr, db, nullptr, true, &params),
             QStringLiteral("stat-builder-%1.png").arg(mode));
    }
    save(CreateDBExtForm<TStatReportSettingsForm>(nullptr, db, nullptr, false, nullptr), QStringLiteral("stat-settings.png"));
    TReportParamsSelectFilter selection;
    selection.Key = Variant(stattest::kSampleKind);
    selection.ReportName = QStringLiteral("Звіт про роботу зі зверненнями громадян");
    save(CreateDBExtForm<TReportParamsForm>(nullptr, db, nullptr, true, &selection), QStringLiteral("stat-params.png"));

    // The three editors below share this transaction, which belongs to the test. It starts after
    // the helpers have committed, so it can read their rows.
    auto work = dbtest::StartTransaction(*db);
    // Filled by hand to agree with what AddReport stored: the same school, the year 2026, the
    // period 13 and the date 2 April 2026.
    TRegistredStatReportData card;
    card.Id = Variant(report);
    card.REGISTER_DATE = EncodeDate(2026, 4, 2);
    card.STAT_REPORT_ID.Key = Variant(stattest::kSampleKind);
    card.STAT_REPORT_ID.Code = QStringLiteral("ЗГ-1");
    card.STAT_REPORT_ID.Name = QStringLiteral("Звіт про роботу зі зверненнями громадян");
    card.STAT_REPORT_ID.Kind = 2;
    card.ACCOUNTABLE_ORGANIZATION_ID.Key = Variant(data.School);
    card.ACCOUNTABLE_ORGANIZATION_ID.Name = QStringLiteral("Школа №1");
    card.REPORT_YEAR = 2026;
    card.REPORT_PERIOD = 13;
    card.REGISTRED_REPORT_NOTE = QStringLiteral("Подано вчасно");
    card.SaveOriginal();
    save(CreateDBExtForm<TRegistredStatReportEditorForm>(card, nullptr, db, work.get()), QStringLiteral("stat-card.png"));
    TRegistredStatReportStrData cumulative;
    // The key returned for the cumulative string was not kept. It is taken as the one following
    // `line`, which holds while the two strings are added one right after the other and keys grow
    // by one.
    cumulative.Id = Variant(line + 1);
    cumulative.REPORTID = report;
    // The same pair AddString writes for organisation 0: the flag set to 1 and a count, here 4,
    // with no organisation named.
    cumulative.NOT_IDENTIFY = 1;
    cumulative.ORGANIZATIONS_IN_STRING = 4;
    cumulative.S_CATEGORY_ID.Key = Variant(data.Category);
    cumulative.S_CATEGORY_ID.Text = QStringLiteral("Заклади освіти");
    save(CreateDBExtForm<TRegistredStatReportStrEditorForm>(cumulative, nullptr, db, work.get()), QStringLiteral("stat-string.png"));
    TDBFormFilter values(nullptr, false);
    // Shows the values of the identified string: 40 received, 30 solved, 2 rejected.
    values.Key = Variant(line);
    save(CreateDBExtForm<TRegistredStatRepParamsForm>(nullptr, db, work.get(), true, &values), QStringLiteral("stat-values.png"));
    // save() has already deleted the windows that worked in this transaction, so it can end here,
    // and nothing done in them is kept.
    work->Rollback();
}

}
