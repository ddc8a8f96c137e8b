// The settings of the statistical reports: the kinds with the signatures of the current one, a
// signature edited (an emptied text stored as NULL) and "Підпис" without a line doing nothing;
// the parameters window of a kind opened from it and from the parameterized reports.
#include "StatReportsTestData.h"

#include "framework/forms/DBExtSimpleTextEdit.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "reports/engine/ParamReportSettings.h"
#include "reports/statistics/ReportParamsForm.h"
#include "reports/statistics/StatReportSettingsForm.h"
#include "reports/statistics/StatisticalReportsWindows.h"
#include "shell/Maindatamodule.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QPointer>

namespace {

class StatReportSettings : public ::testing::Test {
protected:
    StatReportSettings() { RegisterStatisticalReports(); }
    ~StatReportSettings() override
    {
        delete form_.data();
        formtest::ProcessReleases();
    }
    TStatReportSettingsForm* open()
    {
        form_ = CreateDBExtForm<TStatReportSettingsForm>(nullptr, data_.Database.get(), nullptr, false, nullptr);
        form_->show();
        return form_;
    }
    int signatureRows() { return form_->SignaturesGrid->DataSet()->RecordCount(); }

    stattest::StatReportsData data_;
    QPointer<TStatReportSettingsForm> form_;
};

TEST_F(StatReportSettings, ASignatureIsEditedAndAnEmptiedOneIsNull)
{
    open();
    ASSERT_EQ(form_->StatReportsGrid->DataSet()->RecordCount(), 1);
    ASSERT_EQ(signatureRows(), 3);
    ASSERT_TRUE(form_->acSignature->isEnabled());
    const QString content = QStringLiteral("SELECT REP_SIGNATURE_CONTENT FROM REPORT_SIGNATURES WHERE REP_SIGNATURE_CODE='HEAD'");
    QStringList texts;
    int maxLength = 0;
    for (const QString& typed : {QStringLiteral("Коваленко О. П."), QString()}) {
        DialogScript<TTextEditForm> script([&](TTextEditForm* dialog) {
            maxLength = dialog->DataEdit->maxLength();
            dialog->DataEdit->setText(typed);
            dialog->acCommit->trigger();
        });
        form_->acSignature->trigger();
        EXPECT_EQ(script.Count, 1);
        texts << data_.Scalar(content).toString();
        EXPECT_EQ(data_.Scalar(content).isNull(), typed.isEmpty());
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Коваленко О. П."), QString()}));
    EXPECT_EQ(maxLength, 100);
    // A cancelled dialog writes nothing.
    DialogScript<TTextEditForm> cancel([](TTextEditForm* dialog) {
        dialog->DataEdit->setText(QStringLiteral("Інший"));
        dialog->reject();
    });
    form_->acSignature->trigger();
    EXPECT_TRUE(data_.Scalar(content).isNull());
}

TEST_F(StatReportSettings, WithoutASignatureLineTheActionDoesNothing)
{
    data_.Exec(QStringLiteral("DELETE FROM REPORT_SIGNATURES"));
    open();
    EXPECT_EQ(signatureRows(), 0);
    EXPECT_FALSE(form_->acSignature->isEnabled());
    DialogScript<TTextEditForm> script([](TTextEditForm* dialog) { dialog->reject(); });
    form_->acSignatureExecute();
    formtest::ProcessReleases();
    EXPECT_EQ(script.Count, 0);
}

// "Параметри" of both windows open the parameters of the report: a statistical kind by its key,
// a template with parameters by its own.
TEST_F(StatReportSettings, TheParametersOpenFromBothWindows)
{
    testsupport::TempRegistry registry;
    TAppDataModule module;   // the dispatcher opens its windows on the application's database
    TIBDatabase* own = module.AppDatabase;
    module.AppDatabase = data_.Database.get();
    open();
    int shown = 0;
    QStringList captions;
    DialogScript<TReportParamsForm> script([&](TReportParamsForm* window) {
        ++shown;
        captions << window->windowTitle();
        EXPECT_EQ(window->ParamsGrid->DataSet()->RecordCount(), 3);
        window->close();
    });
    form_->acParams->trigger();
    data_.Exec(QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION) VALUES ('PR1', 'Довідка', '1.0')"));
    for (int i = 1; i <= 3; ++i)
        data_.Exec(QStringLiteral("INSERT INTO REPORT_PARAMS_INFO (REPORT_ID, ORDINAL_PARAM_NUM, REPORT_PARAM_TYPE, PARAM_NAME) "
                                  "SELECT REPORT_ID, :N, 2, 'Поріг' FROM REPORTS WHERE REPORT_SYS_CODE='PR1'"),
                   {i});
    QPointer<TParamReportSettingsForm> reports =
        CreateDBExtForm<TParamReportSettingsForm>(nullptr, data_.Database.get(), nullptr, false, nullptr);
    reports->show();
    ASSERT_TRUE(reports->acParams->isEnabled());
    reports->acParams->trigger();
    delete reports.data();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Параметри звіту \"Звіт про роботу зі зверненнями громадян\""),
                                     QStringLiteral("Параметри звіту \"Довідка\"")}));
    module.AppDatabase = own;
}

}
