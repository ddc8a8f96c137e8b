// Pictures of the statistical reports' windows as a person sees them (under Xvfb, with
// RZ_SCREENSHOT_DIR set).
#include "StatReportsTestData.h"

#include "filters/Localfilters.h"
#include "framework/foundation/Dbextfilters.h"
#include "reports/statistics/ReportParamsForm.h"
#include "reports/statistics/StatReportAccountingForm.h"
#include "reports/statistics/StatReportForm.h"
#include "reports/statistics/StatReportSettingsForm.h"
#include "support/FormTestSupport.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include <cstdlib>

namespace {

void save(QWidget* form, const QString& name)
{
    form->show();
    QTest::qWait(200);
    const QString folder = QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR"));
    EXPECT_TRUE(form->grab().save(QDir(folder).filePath(name))) << name.toStdString();
    delete form;
    formtest::ProcessReleases();
}

TEST(StatReportsScreens, TheWindows)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    testsupport::TempRegistry registry;
    stattest::StatReportsData data;
    const int report = data.AddReport(data.School, 2026, 13);
    data.AddString(report, data.School, 1, 40, 30, 2);
    data.AddString(report, 0, 4, 9, 9, 0);
    data.AddReport(data.Lyceum, 2026, 13);
    TIBDatabase* db = data.Database.get();
    save(CreateDBExtForm<TStatReportAccountingForm>(nullptr, db, nullptr, false, nullptr), QStringLiteral("stat-register.png"));
    for (int mode : {0, 1, 2}) {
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
}

}
