// The register of statistical reports: its statements as a table of cases (each prepared and run
// on the schema), the lists of the current department with the strings of the current report,
// the deletion, the lock of a report held by another connection, and the printing of a report
// for its own organisation with the log of what was printed.
#include "StatReportsTestData.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/statistics/StatReportAccountingForm.h"
#include "reports/statistics/StatReportsRegisterQuery.h"
#include "shell/ApplicationSettings.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/PdfText.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPointer>

namespace {

using StatReportsRegisterQuery::ListText;

class StatReportsRegister : public ::testing::Test {
protected:
    StatReportsRegister()
    {
        saved_ = GetApplicationSettings();
        school2026_ = data_.AddReport(data_.School, 2026, 13);
        data_.AddString(school2026_, data_.School, 1, 40, 30, 2);
        data_.AddString(school2026_, 0, 4, 9, 9, 0);
        lyceum2025_ = data_.AddReport(data_.Lyceum, 2025, 19);
        data_.Exec(QStringLiteral("UPDATE REGISTRED_STAT_REPORTS SET REGISTER_DATE='2026-03-10' WHERE REGISTRED_STAT_REPORT_ID=:I"),
                   {lyceum2025_});
    }
    ~StatReportsRegister() override
    {
        delete form_.data();
        formtest::ProcessReleases();
        GetApplicationSettings() = saved_;
    }
    TStatReportAccountingForm* open()
    {
        if (!remembered_) {
            // The register keeps its department: the test's one is taken at the next opening.
            remembered_ = true;
            form_ = CreateDBExtForm<TStatReportAccountingForm>(nullptr, data_.Database.get(), nullptr, false, nullptr);
            form_->show();
            form_->Department = data_.Department;
            form_->close();
            formtest::ProcessReleases();
            delete form_.data();
        }
        form_ = CreateDBExtForm<TStatReportAccountingForm>(nullptr, data_.Database.get(), nullptr, false, nullptr);
        form_->OnPrepareReportEngine = [this](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = data_.Folder.path() + QStringLiteral("/register.pdf");
        };
        form_->show();
        return form_;
    }
    int rows() { return form_->StatReportsGrid->DataSet()->RecordCount(); }
    int ids(const QString& sql)
    {
        auto tr = dbtest::StartTransaction(*data_.Database);
        TIBQuery q(data_.Database.get(), tr.get());
        q.SetSQLText(sql);
        if (sql.contains(QLatin1String(":REGISTRED_STAT_REPORT_ID")))
            q.ParamByName(QStringLiteral("REGISTRED_STAT_REPORT_ID")).SetAsInteger(school2026_);
        q.Open();
        int n = 0;
        for (; !q.Eof(); q.Next())
            ++n;
        q.Close();
        tr->Commit();
        return n;
    }

    testsupport::TempRegistry registry_;
    stattest::StatReportsData data_;
    QPointer<TStatReportAccountingForm> form_;
    bool remembered_ = false;
    int school2026_ = 0;
    int lyceum2025_ = 0;
    TApplicationSettings saved_;
};

TEST_F(StatReportsRegister, TheStatementsFollowTheFilter)
{
    TRegistredStatReportsFilter filter(nullptr, false);
    const QString f = QStringLiteral("R.REGISTRED_STAT_REPORT_ID");
    const QString head = QStringLiteral("SELECT R.REGISTRED_STAT_REPORT_ID FROM REGISTRED_STAT_REPORTS_VIEW R WHERE DEPARTMENT_INFO_ID=")
        + QString::number(data_.Department);
    struct Case {
        std::function<void(TRegistredStatReportsFilter&)> set;
        QString tail;
        int rows;
    };
    const Case cases[] = {
        {[](TRegistredStatReportsFilter&) {}, QString(), 2},
        // Only a stop date: the reports before that day, the day itself excluded.
        {[](TRegistredStatReportsFilter& x) { x.Receive.StopTerm = EncodeDate(2026, 3, 10); },
         QStringLiteral(" AND R.REGISTER_DATE<'2026-03-10'"), 0},
        {[](TRegistredStatReportsFilter& x) { x.Receive.StopTerm = EncodeDate(2026, 3, 11) + 0.5; },
         QStringLiteral(" AND R.REGISTER_DATE<'2026-03-11'"), 1},
        {[](TRegistredStatReportsFilter& x) { x.Receive.StartTerm = EncodeDate(2026, 4, 2); },
         QStringLiteral(" AND R.REGISTER_DATE>='2026-04-02'"), 1},
        {[&](TRegistredStatReportsFilter& x) { x.Org.Key = Variant(data_.Lyceum); },
         QStringLiteral(" AND R.ACCOUNTABLE_ORGANIZATION_ID=") + QString::number(data_.Lyceum), 1},
        {[](TRegistredStatReportsFilter& x) { x.StatRep.Key = Variant(100); }, QStringLiteral(" AND R.STAT_REPORT_ID=100"), 2},
        {[](TRegistredStatReportsFilter& x) { x.Year = 2026; }, QStringLiteral(" AND R.REPORT_YEAR=2026"), 1},
        {[](TRegistredStatReportsFilter& x) { x.Period = 20; }, QStringLiteral(" AND R.REPORT_PERIOD=19"), 1},
        {[](TRegistredStatReportsFilter& x) { x.Period = 1; }, QStringLiteral(" AND R.REPORT_PERIOD=0"), 0},
        {[](TRegistredStatReportsFilter& x) { x.Period = -1; }, QString(), 2},
    };
    for (const Case& c : cases) {
        TRegistredStatReportsFilter x(nullptr, false);
        c.set(x);
        const QString sql = ListText(f, &x, data_.Department, true, 0, QString(), QString());
        EXPECT_EQ(sql, head + c.tail);
        EXPECT_EQ(ids(sql), c.rows) << sql.toStdString();
    }
    // Another department sees none of them; the extra condition and the order follow the filter.
    EXPECT_EQ(ids(ListText(f, &filter, data_.Department + 1, true, 0, QString(), QString())), 0);
    const QString extra = ListText(f, &filter, data_.Department, true, 0, QStringLiteral("R.REPORT_YEAR=2025"),
                                   QStringLiteral("ORDER BY R.REPORT_YEAR"));
    EXPECT_EQ(extra, head + QStringLiteral(" AND (R.REPORT_YEAR=2025) ORDER BY R.REPORT_YEAR"));
    EXPECT_EQ(ids(extra), 1);
    const QString strings = ListText(QStringLiteral("S.STAT_REPORT_STRING_ID"), &filter, data_.Department, true, 1,
                                     QStringLiteral("S.NOT_IDENTIFY=1"), QString());
    EXPECT_EQ(strings, QStringLiteral("SELECT S.STAT_REPORT_STRING_ID FROM REGISTRED_STAT_REPORT_STRS_VIEW S WHERE "
                                      "S.REGISTRED_STAT_REPORT_ID=:REGISTRED_STAT_REPORT_ID AND (S.NOT_IDENTIFY=1)"));
    EXPECT_EQ(ids(strings), 1);
    EXPECT_EQ(ids(StatReportsRegisterQuery::EditText(school2026_)), 1);
}

TEST_F(StatReportsRegister, ListsTheReportsOfTheDepartmentWithTheStringsOfTheCurrentOne)
{
    open();
    EXPECT_TRUE(form_->windowTitle().endsWith(QStringLiteral(" - Управління освіти")));
    EXPECT_EQ(rows(), 2);
    form_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(school2026_));
    formtest::ProcessReleases();
    EXPECT_EQ(form_->StatReportStringsGrid->DataSet()->RecordCount(), 2);
    EXPECT_TRUE(form_->acPrint->isEnabled());
    // Both lists get at least their least heights: the reports never run over the strings.
    EXPECT_GE(form_->height(), form_->minimumSizeHint().height());
}

TEST_F(StatReportsRegister, DeletingRemovesTheChosenReportsWithTheirStrings)
{
    GetApplicationSettings().Confirmations.DeleteRecord = false;
    open();
    form_->StatReportsGrid->SelectAllRows();
    form_->DoRecordAction(TDBActionClass(typeid(TDBFDeleteRecord)), nullptr);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(data_.Scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORT_STRS")).toInt(), 0);
    EXPECT_FALSE(form_->acPrint->isEnabled());
}

TEST_F(StatReportsRegister, AReportHeldByAnotherUserGivesTheLockMessage)
{
    open();
    form_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(school2026_));
    auto other = dbtest::Connect(data_.Database->DatabaseName());
    auto held = dbtest::StartTransaction(*other);
    dbtest::Scalar(*held, QStringLiteral("UPDATE REGISTRED_STAT_REPORTS SET REGISTRED_REPORT_NOTE='у роботі' "
                                         "WHERE REGISTRED_STAT_REPORT_ID=:I"),
                   {school2026_});
    try {
        form_->LockSelectedRecords();
        ADD_FAILURE() << "the held report was locked";
    } catch (const EIBError& e) {
        EXPECT_TRUE(e.HasGdsCode(335544345) || e.HasGdsCode(335544336)) << e.Message().toStdString();
    }
    if (form_->WorkTransaction()->InTransaction())
        form_->WorkTransaction()->Rollback();
    held->Rollback();
    EXPECT_TRUE(form_->LockSelectedRecords());
    form_->WorkTransaction()->Rollback();
}

TEST_F(StatReportsRegister, PrintsTheReportForItsOrganisationAndLogsIt)
{
    open();
    form_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(school2026_));
    // Another organisation's report of the same period stays out of the printed sums.
    const int other = data_.AddReport(data_.Lyceum, 2026, 13);
    data_.AddString(other, data_.Lyceum, 1, 700, 600, 50);
    ModalAnswerer answers;
    form_->DoOtherAction(TDBActionClass(typeid(TDBFPrint)), nullptr);
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    const QString text = testsupport::PdfText(data_.Folder.path() + QStringLiteral("/register.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Звіт про роботу зі зверненнями громадян (Школа №1)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("49"))) << text.toStdString();   // 40 + 9 received
    EXPECT_FALSE(text.contains(QStringLiteral("749"))) << text.toStdString();
    EXPECT_TRUE(form_->Printed);
    EXPECT_EQ(data_.Scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L WHERE L.RECORD_ID=:I AND L.ACTION_TYPE=8 AND "
                                          "L.PHIS_OBJECT_ID=(SELECT PHIS_OBJECT_ID FROM SYS$GETPHISOBJECTID('REGISTRED_STAT_REPORTS'))"),
                           {school2026_})
                  .toInt(),
              1);
}

}
