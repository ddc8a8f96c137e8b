// The register of statistical reports: its statements as a table of cases (each prepared and run
// on the schema), the lists of the current department with the strings of the current report,
// the deletion, the lock of a report held by another connection, and the printing of a report
// for its own organisation with the log of what was printed; the export and analysis of the lists,
// and the state of the main buttons and the strings kept between openings.
#include "StatReportsTestData.h"
#include "reports/ReportDialogScope.h"

#include "filters/Commonlocalfilters.h"
#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/statistics/StatReportAccountingForm.h"
#include "reports/statistics/StatReportsRegisterQuery.h"
#include "settings/TemplateData.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/AnalysisGroups.h"
#include "support/FormTestSupport.h"
#include "support/GridDataDoubles.h"
#include "support/ModalAnswerer.h"
#include "support/PdfText.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"
#include "support/TypedText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

namespace {

using StatReportsRegisterQuery::ListText;

// Shared fixture: a test database with two reports in one department, a registry for the window's
// settings, and the register window itself. Tests call open() first and then drive form_. The
// members are destroyed in reverse order of declaration, so their order below matters as much as
// their types.
class StatReportsRegister : public ::testing::Test {
protected:
    // The numbers here are the basis of the expected results below. The school's report is of
    // 2026, period 13, with two strings whose first figures are 40 and 9; the lyceum's is of 2025,
    // period 19, and has no strings.
    StatReportsRegister()
    {
        school2026_ = data_.AddReport(data_.School, 2026, 13);
        data_.AddString(school2026_, data_.School, 1, 40, 30, 2);
        // Organisation 0 stands in place of a real one. One of the two strings is expected to
        // match S.NOT_IDENTIFY=1, and the printed total is 40 + 9 = 49.
        data_.AddString(school2026_, 0, 4, 9, 9, 0);
        lyceum2025_ = data_.AddReport(data_.Lyceum, 2025, 19);
        // A fixed register date puts this report on the edge of the date cases: a stop date of 10
        // March leaves it out, and one of 11 March takes it in.
        data_.Exec(QStringLiteral("UPDATE REGISTRED_STAT_REPORTS SET REGISTER_DATE='2026-03-10' WHERE REGISTRED_STAT_REPORT_ID=:I"),
                   {lyceum2025_});
    }
    // Opens the register and returns it in form_. The first call in a test opens a window twice: a
    // preparatory one that leaves its settings behind, then the one under test. params goes to the
    // second alone.
    TStatReportAccountingForm* open(TDBFormFilter* params = nullptr)
    {
        // A test that needs the window's state before any settings were kept sets remembered_
        // itself, and this block is skipped.
        if (!remembered_) {
            // The register keeps its department, and whether the strings show: the test's
            // department and the strings shown are taken at the next opening.
            remembered_ = true;
            form_ = CreateDBExtForm<TStatReportAccountingForm>(nullptr, data_.Database.get(), nullptr, false, nullptr);
            form_->show();
            form_->Department = data_.Department;
            // The action is a toggle: a first opening has the strings hidden, so one trigger shows
            // them. Triggering it twice would bring the hidden state back.
            form_->acReportStringsView->trigger();
            form_->close();
            formtest::ProcessReleases();
            // form_ is a QPointer, so if the window was already destroyed while the releases were
            // processed, this deletes null and does nothing.
            delete form_.data();
        }
        form_ = CreateDBExtForm<TStatReportAccountingForm>(nullptr, data_.Database.get(), nullptr, false, params);
        // Printing goes to a file without a dialog, which would otherwise wait for a user. The
        // path is the same for each printout, so a test has to read the text of one before it
        // prints the next.
        form_->OnPrepareReportEngine = [this](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = data_.Folder.path() + QStringLiteral("/register.pdf");
        };
        form_->show();
        return form_;
    }
    // Tests that send keys or look at the focus need the window active. The ASSERT returns from
    // this helper and not from the test, so a caller that must stop wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void activate()
    {
        form_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    }
    int rows() { return form_->StatReportsGrid->DataSet()->RecordCount(); }
    // The identifier of the grid's current report, compared with school2026_ and lyceum2025_ to
    // tell which row is current.
    int current()
    {
        Variant id;
        form_->StatReportsGrid->GetRecordId(id);
        return id.ToInt();
    }
    // Closes the window and opens a new one on the same registry and database, so what differs
    // from a first opening is what the window kept. remembered_ is already true by then, so the
    // preparatory opening does not run again and overwrite the kept state.
    void reopen()
    {
        form_->close();
        formtest::ProcessReleases();
        delete form_.data();
        open();
    }
    // The key under which the window keeps its settings. Tests use it to read what was saved and
    // to lay down a state before an opening.
    QString settingsPath() const { return GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("RegistredStatReports"), false); }
    // Despite the name, it returns the number of rows and not the identifiers. The statement runs
    // on the real schema, so a misspelt column or view fails here even where the text looks right.
    int ids(const QString& sql)
    {
        auto tr = dbtest::StartTransaction(*data_.Database);
        TIBQuery q(data_.Database.get(), tr.get());
        q.SetSQLText(sql);
        // The parameter is bound just for statements that contain it: those of the strings and of
        // the edited report, which then run for the school's report. The lists of reports carry
        // their conditions in the text.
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

    // Declared first, so the registry is destroyed last, after the window and the database that
    // may still use it.
    testsupport::TempRegistry registry_;
    reporttest::KeptSettings settings_;
    stattest::StatReportsData data_;
    QPointer<TStatReportAccountingForm> form_;
    bool remembered_ = false;
    int school2026_ = 0;
    int lyceum2025_ = 0;
    // Declared last, so its destructor runs before those of form_, the data and the registry.
    // Moved higher, it would run when some of them are already gone.
    reporttest::DeletedFirst<TStatReportAccountingForm> deleted_{form_};
};

TEST_F(StatReportsRegister, TheStatementsFollowTheFilter)
{
    TRegistredStatReportsFilter filter(nullptr, false);
    const QString f = QStringLiteral("R.REGISTRED_STAT_REPORT_ID");
    // The department is part of the statement even with an empty filter, so each case below checks
    // just what its own condition adds to this text.
    const QString head = QStringLiteral("SELECT R.REGISTRED_STAT_REPORT_ID FROM REGISTRED_STAT_REPORTS_VIEW R WHERE DEPARTMENT_INFO_ID=")
        + QString::number(data_.Department);
    struct Case {
        std::function<void(TRegistredStatReportsFilter&)> set;
        QString tail;
        int rows;
    };
    // Each case gives a filter setting, the text it adds and the rows it leaves of the two. Dates
    // lose their time: 11 March plus half a day is still written as '2026-03-11'. The filter's
    // period counts from one and the stored one from zero, so 20 becomes REPORT_PERIOD=19 and
    // finds the lyceum's report, 1 becomes 0 and finds none, and -1 adds no condition.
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
    // A new filter for each case keeps the conditions of one from adding to those of the next.
    for (const Case& c : cases) {
        TRegistredStatReportsFilter x(nullptr, false);
        c.set(x);
        const QString sql = ListText(f, &x, data_.Department, true, 0, QString(), QString());
        // The text and the row count check different things: the text shows the condition is
        // worded as expected, the count that the schema accepts it and it chooses the right
        // reports.
        EXPECT_EQ(sql, head + c.tail);
        EXPECT_EQ(ids(sql), c.rows) << sql.toStdString();
    }
    // Another department sees none of them; the extra condition and the order follow the filter.
    EXPECT_EQ(ids(ListText(f, &filter, data_.Department + 1, true, 0, QString(), QString())), 0);
    // The extra condition is put in brackets, so an OR inside it could not widen the department's
    // condition that stands before it.
    const QString extra = ListText(f, &filter, data_.Department, true, 0, QStringLiteral("R.REPORT_YEAR=2025"),
                                   QStringLiteral("ORDER BY R.REPORT_YEAR"));
    EXPECT_EQ(extra, head + QStringLiteral(" AND (R.REPORT_YEAR=2025) ORDER BY R.REPORT_YEAR"));
    EXPECT_EQ(ids(extra), 1);
    // Kind 1 is the list of strings. Its statement depends on the current report's identifier
    // alone: neither the department nor the filter appears in it, as the report was already chosen
    // by them.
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
    // Moving to the school's report matters, as the lyceum's has no strings and the count below
    // would be 0 instead of 2.
    form_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(school2026_));
    formtest::ProcessReleases();
    EXPECT_EQ(form_->StatReportStringsGrid->DataSet()->RecordCount(), 2);
    EXPECT_TRUE(form_->acPrint->isEnabled());
    // Both lists get at least their least heights: the reports never run over the strings.
    EXPECT_GE(form_->height(), form_->minimumSizeHint().height());
}

TEST_F(StatReportsRegister, DeletingRemovesTheChosenReportsWithTheirStrings)
{
    // With the confirmation on, the deletion would stop at a modal question that nobody answers in
    // this test.
    GetApplicationSettings().Confirmations.DeleteRecord = false;
    open();
    form_->StatReportsGrid->SelectAllRows();
    form_->DoRecordAction(TDBActionClass(typeid(TDBFDeleteRecord)), nullptr);
    EXPECT_EQ(rows(), 0);
    // The count has no condition on the report, so a string left behind by either report would
    // show here.
    EXPECT_EQ(data_.Scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORT_STRS")).toInt(), 0);
    // With the list empty there is no current report to print; the previous test checks the other
    // side, the action enabled while there is one.
    EXPECT_FALSE(form_->acPrint->isEnabled());
}

// The question speaks of one report for the current row and of several for a choice of rows or
// the whole list, even a list of one; "Ні" is its default and keeps every report.
TEST_F(StatReportsRegister, DeletingAsksOfOneReportOrOfTheChosenOnes)
{
    GetApplicationSettings().Confirmations.DeleteRecord = true;
    const QString one = QStringLiteral("Ви дійсно бажаєте видалити обраний звіт?");
    const QString several = QStringLiteral("Ви дійсно бажаєте видалити обрані звіти?");
    struct Case {
        const char* year;
        bool all;
        QString question;
    };
    // The second and third cases differ in the number of rows chosen: all rows of the full list
    // are two, and with the year 2025 just one. Both expect the plural question, so the wording
    // follows the way of choosing and not the count.
    for (const Case& c : {Case{"", false, one}, Case{"", true, several}, Case{"2025", true, several}}) {
        // The first case opens the window and the later ones reopen it. The cast to void gives
        // both branches of the conditional the same type.
        form_ ? reopen() : void(open());
        // The year is set even when empty, since the window keeps its filter between openings and
        // an earlier value would narrow the list.
        form_->YearEdit->setText(QString::fromLatin1(c.year));
        form_->RefreshRecords(Variant(), nullptr, true);
        if (c.all)
            form_->StatReportsGrid->SelectAllRows();
        // Created anew for each case, so the texts, icons and defaults compared below belong to
        // this one question.
        ModalAnswerer answers(QStringLiteral("Ні"));
        form_->DoRecordAction(TDBActionClass(typeid(TDBFDeleteRecord)), nullptr);
        EXPECT_EQ(answers.Texts().join(u'|').toStdString(), c.question.toStdString()) << c.year << c.all;
        EXPECT_EQ(answers.Icons(), QList<QMessageBox::Icon>{QMessageBox::Warning});
        EXPECT_EQ(answers.Defaults(), QStringList{QStringLiteral("Ні")});
        // The whole table is counted and not the list, since in the third case the list shows one
        // report while two must remain.
        EXPECT_EQ(data_.Scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORTS")).toInt(), 2);
    }
}

TEST_F(StatReportsRegister, AReportHeldByAnotherUserGivesTheLockMessage)
{
    open();
    form_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(school2026_));
    // The row has to be held from a separate connection with a transaction of its own. The update
    // is left uncommitted on purpose: it holds the report until the rollback below.
    auto other = dbtest::Connect(data_.Database->DatabaseName());
    auto held = dbtest::StartTransaction(*other);
    dbtest::Scalar(*held, QStringLiteral("UPDATE REGISTRED_STAT_REPORTS SET REGISTRED_REPORT_NOTE='у роботі' "
                                         "WHERE REGISTRED_STAT_REPORT_ID=:I"),
                   {school2026_});
    try {
        form_->LockSelectedRecords();
        ADD_FAILURE() << "the held report was locked";
    } catch (const EIBError& e) {
        // Either of two server codes is accepted as a refusal, and the message is printed if the
        // error is some other one.
        EXPECT_TRUE(e.HasGdsCode(335544345) || e.HasGdsCode(335544336)) << e.Message().toStdString();
    }
    // The failed attempt may leave the window's transaction open. It is ended here so that the
    // second attempt starts afresh.
    if (form_->WorkTransaction()->InTransaction())
        form_->WorkTransaction()->Rollback();
    held->Rollback();
    // The same call on the same report succeeds once the other transaction has let go, which shows
    // that the refusal came from the held row and not from the window's own state.
    EXPECT_TRUE(form_->LockSelectedRecords());
    // The lock just taken lives as long as the transaction, so the rollback frees the report again
    // without changing it.
    form_->WorkTransaction()->Rollback();
}

TEST_F(StatReportsRegister, PrintsTheReportForItsOrganisationAndLogsIt)
{
    open();
    form_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(school2026_));
    // Another organisation's report of the same period stays out of the printed sums.
    const int other = data_.AddReport(data_.Lyceum, 2026, 13);
    data_.AddString(other, data_.Lyceum, 1, 700, 600, 50);
    // Catches any message box shown during the printing, so an unexpected one fails the test with
    // its text instead of leaving it waiting.
    ModalAnswerer answers;
    form_->DoOtherAction(TDBActionClass(typeid(TDBFPrint)), nullptr);
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    const QString text = testsupport::PdfText(data_.Folder.path() + QStringLiteral("/register.pdf"));
    EXPECT_TRUE(text.contains(QStringLiteral("Звіт про роботу зі зверненнями громадян (Школа №1)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("49"))) << text.toStdString();   // 40 + 9 received
    // The check above is not enough alone, as "49" is also found inside "749". If the lyceum's
    // string were added in, the total would be 700 + 40 + 9 = 749, so that number must be absent.
    EXPECT_FALSE(text.contains(QStringLiteral("749"))) << text.toStdString();
    EXPECT_TRUE(form_->Printed);
    // The log must hold exactly one entry of this action type for the report. The object is looked
    // up by its table name, so the test does not depend on the number the database gave it.
    EXPECT_EQ(data_.Scalar(QStringLiteral("SELECT COUNT(*) FROM SYS_ACTIONS_LOG L WHERE L.RECORD_ID=:I AND L.ACTION_TYPE=8 AND "
                                          "L.PHIS_OBJECT_ID=(SELECT PHIS_OBJECT_ID FROM SYS$GETPHISOBJECTID('REGISTRED_STAT_REPORTS'))"),
                           {school2026_})
                  .toInt(),
              1);
}

// The printout of one organisation's report lists that report's strings, each once: neither
// another organisation's report of the period nor another department's shows in it.
TEST_F(StatReportsRegister, APrintedReportListsOnlyItsOwnStrings)
{
    // Same year and period as the school's report, so the organisation is what has to keep the two
    // apart in the printout.
    const int other = data_.AddReport(data_.Lyceum, 2026, 13);
    data_.AddString(other, data_.Lyceum, 1, 700, 600, 50);
    open();
    form_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(school2026_));
    ModalAnswerer answers;
    form_->DoOtherAction(TDBActionClass(typeid(TDBFPrint)), nullptr);
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    const QString text = testsupport::PdfText(data_.Folder.path() + QStringLiteral("/register.pdf"));
    // The school's name is expected twice, in the title and in its own string. A string listed
    // twice would make it three.
    EXPECT_EQ(text.count(QStringLiteral("Школа №1")), 2) << "the title and its one string: " << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Кумулятивні дані")), 1) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Ліцей"))) << text.toStdString();

    // A name too long for one line of the title goes on the next one, not cut.
    data_.Exec(QStringLiteral("UPDATE ACCOUNTABLE_ORGANIZATIONS SET ACCOUNTABLE_ORG_NAME=:N WHERE ACCOUNTABLE_ORGANIZATION_ID=:I"),
               {QStringLiteral("Комунальний заклад загальної середньої освіти «Школа №1 з поглибленим вивченням "
                               "іноземних мов» міської ради"),
                data_.School});
    // The name was changed behind the open window's back, so the register is opened again to read
    // it before printing.
    reopen();
    form_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(school2026_));
    form_->DoOtherAction(TDBActionClass(typeid(TDBFPrint)), nullptr);
    // simplified() turns line breaks and runs of spaces into single spaces, so a name continued on
    // the next line can be found as one piece of text.
    const QString long_ = testsupport::PdfText(data_.Folder.path() + QStringLiteral("/register.pdf")).simplified();
    EXPECT_TRUE(long_.contains(QStringLiteral("іноземних мов» міської ради)"))) << long_.toStdString();
    EXPECT_TRUE(long_.contains(QStringLiteral("2026 рік, Другий квартал"))) << long_.toStdString();
}

// The reports are exported and either list analysed, over the register's own statements, once
// those windows are there; the strings' analysis is of the current report, a wrong year stops
// both before anything opens, and a database error goes to the error handling under the window.
TEST_F(StatReportsRegister, ExportAndAnalysisRunTheRegistersStatements)
{
    open();
    // At this point no export or analysis window is registered, so both actions must be disabled
    // even on the list of reports they belong to.
    for (TDBGActions* action : std::initializer_list<TDBGActions*>{form_->acDataExport, form_->acDataAggregate}) {
        action->UpdateTarget(form_->StatReportsGrid);
        EXPECT_FALSE(action->isEnabled());
    }
    EXPECT_EQ(form_->acDataExport->toolTip(), QStringLiteral("Експортування даних з сітки"));
    EXPECT_EQ(form_->acDataAggregate->toolTip(), QStringLiteral("Аналітичний аналіз даних з сітки"));
    delete form_.data();

    QStringList errors;
    // The handler is global. The replacement refers to the local list of errors, so the saved one
    // is put back at the end of the test, before the errors are examined.
    const TDatabaseErrorEvent savedHandler = DatabaseErrorHandler;
    DatabaseErrorHandler = [&](const EIBError& e, std::int32_t code, QObject*, const TDatabaseErrorRaiseProc&, bool) {
        errors << QStringLiteral("%1 %2").arg(code, 0, 16).arg(e.Message());
        return false;
    };
    testsupport::GridDataDoubles doubles;
    open();
    form_->YearEdit->setText(QStringLiteral("2026"));
    form_->acDataExport->UpdateTarget(form_->StatReportsGrid);
    EXPECT_TRUE(form_->acDataExport->isEnabled());
    // Export belongs to the reports alone, while analysis is available on the strings too, so the
    // target grid decides the state of the action.
    form_->acDataExport->UpdateTarget(form_->StatReportStringsGrid);
    EXPECT_FALSE(form_->acDataExport->isEnabled());
    form_->acDataAggregate->UpdateTarget(form_->StatReportStringsGrid);
    EXPECT_TRUE(form_->acDataAggregate->isEnabled());

    // The handler is called directly, and the list was not refreshed after the year was typed. The
    // export still gives the 2026 report alone, so it takes the filter as it stands in the box.
    form_->StatReportsGrid->OnDataExport(form_->StatReportsGrid);
    ASSERT_EQ(doubles.Exports.size(), 1);
    EXPECT_EQ(doubles.Exports[0].Grid, form_->StatReportsGrid);
    EXPECT_EQ(doubles.Exports[0].Database, data_.Database.get());
    EXPECT_EQ(testsupport::GridDataDoubles::Exported(doubles.Exports[0], data_.Database.get(),
                                                     QStringLiteral("R.REGISTRED_STAT_REPORT_ID")),
              QList<int>{school2026_});
    form_->StatReportsGrid->OnDataAggregate(form_->StatReportsGrid);
    // Kind 0 is the analysis of the reports; that of the strings further down comes with kind 1.
    EXPECT_EQ(doubles.Kind, 0);
    ASSERT_EQ(doubles.Exports.size(), 2);

    // The strings' analysis: the statement of the strings with the current report for its parameter.
    form_->YearEdit->clear();
    form_->RefreshRecords(Variant(), nullptr, true);
    ASSERT_TRUE(form_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(school2026_)));
    // Starts at -1, so a handler that was never called cannot be mistaken for one that counted no
    // strings.
    int strings = -1;
    ShowAggregatePreview.Register([&](const TAggregatePreviewArgs& args) -> TDBExtForm* {
        EXPECT_EQ(args.QueryKind.Code(), 1);
        auto tr = dbtest::StartTransaction(*data_.Database);
        TIBQuery q(data_.Database.get(), tr.get());
        q.SetSQLText(args.BuildQueryText(QStringLiteral("COUNT(*)"), TOrderBy::Without, args.QueryKind,
                                         TFilterConditions::With, TJoins::All, QString()));
        // The parameters are set after the text, as the query gets its parameters from the
        // statement. This call binds the current report, without which the strings' statement has
        // no report to select by.
        args.SetQueryParams(&q, args.QueryKind, Variant(true), Variant());
        q.Open();
        strings = q.Fields(0).AsInteger();
        q.Close();
        tr->Commit();
        return nullptr;
    });
    form_->StatReportStringsGrid->OnDataAggregate(form_->StatReportStringsGrid);
    EXPECT_EQ(strings, 2);

    form_->YearEdit->setText(QStringLiteral("1900"));
    {
        ModalAnswerer answers;
        form_->StatReportsGrid->OnDataExport(form_->StatReportsGrid);
        form_->StatReportStringsGrid->OnDataAggregate(form_->StatReportStringsGrid);
        // One message for each of the two commands: both check the year, though the strings'
        // statement does not use it.
        EXPECT_EQ(answers.Texts().size(), 2);
    }
    EXPECT_EQ(doubles.Exports.size(), 2);
    form_->YearEdit->clear();

    ShowAggregatePreview.Register([](const TAggregatePreviewArgs&) -> TDBExtForm* {
        throw EIBError(-901, 335544345, QStringLiteral("lock conflict on no wait transaction"));
    });
    // The error thrown inside the analysis must not escape from this call: it has to arrive in the
    // replaced handler, once.
    form_->StatReportStringsGrid->OnDataAggregate(form_->StatReportStringsGrid);
    DatabaseErrorHandler = savedHandler;
    ASSERT_EQ(errors.size(), 1);
    // The replaced handler writes the code in hexadecimal ahead of the message, which is why the
    // text starts with b004.
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("b004 "))) << errors[0].toStdString();
}

// Two organisations of one name, a report of each: the analysis grouped by "Назва організації"
// keeps them apart, and each group's rows are that organisation's report alone.
TEST_F(StatReportsRegister, TheAnalysisByTheOrganisationKeepsOrganisationsOfOneNameApart)
{
    data_.Exec(QStringLiteral("UPDATE ACCOUNTABLE_ORGANIZATIONS SET ACCOUNTABLE_ORG_NAME='Школа №1' "
                              "WHERE ACCOUNTABLE_ORGANIZATION_ID=:I"),
               {data_.Lyceum});
    // Set up before the window opens. The year serves to tell the groups' rows apart, since the
    // organisations' names are now equal.
    const AnalysisGroups analysis(QStringLiteral("ACCOUNTABLE_ORG_NAME"), "REPORT_YEAR");
    open();
    ASSERT_NO_FATAL_FAILURE(activate());
    ASSERT_EQ(rows(), 2);
    TDBExtGrid* grid = form_->StatReportsGrid;
    // A real click on the first cell gives the grid the focus, which decides where the shortcut
    // below goes.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 0)).center());
    ASSERT_EQ(QApplication::focusWidget(), grid);
    // Brings the actions' enabled state up to date for the grid that now has the focus, before the
    // shortcut is pressed.
    TDBFCustomAction::UpdateAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier);
    // Grouping by the name alone would give one group of two rows. Two groups of one row, 2025 for
    // the lyceum and 2026 for the school, show that the organisation itself is the key.
    EXPECT_EQ(analysis.Groups(), (std::vector<std::string>{"2025 (1)", "2026 (1)"}));
}

// The main buttons, whether the strings show and their height are kept with the window and read
// back at the next opening; the strings shown again are of the report that was current. A window
// without a state of its own takes the database's default template.
TEST_F(StatReportsRegister, TheButtonsAndTheStringsKeepTheirStateBetweenOpenings)
{
    open();
    // The window is made tall enough to give the strings the height set below without running into
    // the least height of the reports.
    form_->resize(form_->width(), form_->ScaleValue(700));
    formtest::ProcessReleases();
    const int strings = form_->ScaleValue(160);
    const int total = form_->Splitter->sizes().value(0) + form_->Splitter->sizes().value(1);
    // The two sizes add up to what the splitter already has, so it has no reason to redistribute
    // them and the strings get exactly the height asked for.
    form_->Splitter->setSizes({total - strings, strings});
    EXPECT_EQ(form_->Splitter->sizes().value(1), strings);
    const int tall = form_->height();
    form_->SetShowMainButtons(false);
    // Hiding the buttons takes their strip off the window's height instead of giving it to the
    // lists, so the splitter's sizes stay as they were.
    EXPECT_EQ(form_->height(), tall - form_->ScaleValue(31));
    for (QPushButton* b : {form_->AddButton, form_->ImportButton, form_->EditButton, form_->DeleteButton, form_->CloseButton})
        EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
    form_->acReportStringsView->trigger();
    EXPECT_FALSE(form_->StatReportStringsGrid->DataSet()->Active());
    form_->SaveSettings(sfSize | sfElements, nullptr);
    {
        auto store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(settingsPath(), false));
        EXPECT_EQ(store->ReadInteger(QStringLiteral("ShowMainButtons")), 0);
        EXPECT_FALSE(store->ReadBool(QStringLiteral("ShowRepStrings")));
        // The height is stored unscaled, so it holds at another screen scale, and it is the height
        // the strings had before they were hidden, not zero.
        EXPECT_EQ(store->ReadInteger(QStringLiteral("StringsHeight")), form_->UnscaleValue(strings));
    }

    reopen();
    EXPECT_FALSE(form_->MainButtonsShown);
    EXPECT_FALSE(form_->AddButton->isVisible());
    EXPECT_FALSE(form_->acReportStringsView->isChecked());
    EXPECT_FALSE(form_->StatReportStringsGrid->isVisible());
    // The last row is chosen because a list that lost its place would most plainly fall back to
    // the first one. The check that the two differ keeps the comparison below meaningful.
    form_->StatReportsGrid->DataSet()->Last();
    const int chosen = current();
    form_->StatReportsGrid->DataSet()->First();
    ASSERT_NE(current(), chosen);
    form_->StatReportsGrid->DataSet()->Last();
    form_->acReportStringsView->trigger();
    EXPECT_EQ(current(), chosen);
    EXPECT_TRUE(form_->StatReportStringsGrid->DataSet()->Active());
    // The height comes back from the settings although the window was opened with the strings
    // hidden.
    EXPECT_EQ(form_->Splitter->sizes().value(1), strings);
    form_->SetShowMainButtons(true);
    EXPECT_TRUE(form_->CloseButton->isVisible());

    // The default template: the window's key holds nothing but its department.
    data_.Exec(QStringLiteral("INSERT INTO SYS_FORM_TEMPLATES (FORM_TEMPLATE_ID, FORM_CODE, FORM_TEMPLATE_NAME) "
                              "VALUES (7001, 'RegistredStatReports', 'Типовий')"));
    {
        TFBRegistryController store(data_.Database.get());
        ASSERT_TRUE(store.OpenKey(FormTemplateSettingsPath(QStringLiteral("RegistredStatReports"), Variant(7001)), true));
        store.WriteBool(QStringLiteral("ShowRepStrings"), true);
    }
    form_->close();
    formtest::ProcessReleases();
    delete form_.data();
    {
        auto store = CreateRegistryController(nullptr, false);
        // Done after the window is closed, so that nothing it saved on closing is left. The
        // department is then written back alone, as the register needs it to list these reports.
        store->DeleteKey(settingsPath());
        ASSERT_TRUE(store->OpenKey(settingsPath(), true));
        store->WriteInteger(QStringLiteral("LastDepartmentId"), data_.Department);
    }
    open();
    // Without a template a first opening hides the strings, so seeing them here means the value
    // came from the template. The buttons, of which the template says nothing, show by default.
    EXPECT_TRUE(form_->acReportStringsView->isChecked());
    EXPECT_TRUE(form_->StatReportStringsGrid->isVisible());
    EXPECT_TRUE(form_->AddButton->isVisible());
}

// A register opened for the first time shows the reports alone; Ctrl+S shows the strings of the
// current report below them.
TEST_F(StatReportsRegister, AFirstOpeningShowsTheReportsAlone)
{
    {
        auto store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(settingsPath(), true));
        store->WriteInteger(QStringLiteral("LastDepartmentId"), data_.Department);
    }
    // Skips the preparatory opening, which would have kept the strings as shown. The department it
    // would have set is written to the registry above instead.
    remembered_ = true;
    open();
    activate();
    EXPECT_FALSE(form_->acReportStringsView->isChecked());
    EXPECT_FALSE(form_->Splitter->widget(1)->isVisible());
    EXPECT_FALSE(form_->StatReportStringsGrid->isVisible());
    ASSERT_TRUE(form_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(school2026_)));
    form_->StatReportsGrid->setFocus();
    QTest::keyClick(form_->StatReportsGrid, Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(form_->acReportStringsView->isChecked());
    EXPECT_TRUE(form_->StatReportStringsGrid->isVisible());
    // Showing the strings must not move the list: the second report list position would bring
    // other strings, and the lyceum's report has none.
    EXPECT_EQ(current(), school2026_);
    EXPECT_EQ(form_->StatReportStringsGrid->DataSet()->RecordCount(), 2);
}

// A kind chosen and then wiped by keys gives the period list back every period: the period the
// clerk then chooses is the one the list is filtered on.
TEST_F(StatReportsRegister, AKindWipedByKeysListsEveryPeriodAgain)
{
    TRegistredStatReportsFilter params(nullptr, false);
    params.StatRep.Key = Variant(stattest::kSampleKind);
    params.StatRep.Code = QStringLiteral("ЗГ-1");
    params.StatRep.Name = QStringLiteral("Звіт про роботу зі зверненнями громадян");
    params.StatRep.Kind = 2;
    // The kind goes to the window as opening parameters; the preparatory opening inside open()
    // does not get them.
    open(&params);
    activate();
    ASSERT_EQ(form_->PeriodBox->count(), 5);   // the empty item and the quarters
    form_->ReportNameEdit->setFocus();
    QTest::keyClick(form_->ReportNameEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form_->ReportNameEdit, Qt::Key_Delete);
    EXPECT_TRUE(form_->Filter->StatRep.Key.IsEmptyOrNull());
    // The empty item and twenty periods, stored as 0 to 19, which agrees with the statement test,
    // where the filter's period 20 is written as 19.
    EXPECT_EQ(form_->PeriodBox->count(), 21);
    EXPECT_EQ(form_->PeriodBox->currentIndex(), -1);
    form_->PeriodBox->setFocus();
    testsupport::TypeInto(form_->PeriodBox, QStringLiteral("Другий"));
    ASSERT_EQ(form_->PeriodBox->currentText(), QStringLiteral("Другий квартал"));
    QTest::keyClick(form_->PeriodBox, Qt::Key_F5);
    // The row found is the report stored with period 13. Had the name been taken by its place
    // among the four quarters of the chosen kind, the condition would be on another period and the
    // list empty.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(current(), school2026_);
}

// F5 from the filter shows the reports found with the focus in their list; when nothing is
// found the focus stays where the clerk typed.
TEST_F(StatReportsRegister, FindingMovesTheFocusToTheReportsFound)
{
    open();
    activate();
    struct Case {
        const char* year;
        int rows;
        const char* focus;
    };
    // The second case goes on in the same window, where the grid has the focus and the edit still
    // holds 2025. Hence the focus is set back and the old text selected, so that typing replaces
    // it.
    for (const Case& c : {Case{"2025", 1, "StatReportsGrid"}, Case{"2020", 0, "YearEdit"}}) {
        form_->YearEdit->setFocus();
        form_->YearEdit->selectAll();
        QTest::keyClicks(form_->YearEdit, QString::fromLatin1(c.year));
        QTest::keyClick(form_->YearEdit, Qt::Key_F5);
        EXPECT_EQ(rows(), c.rows) << c.year;
        QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus ? focus->objectName().toStdString() : std::string(), c.focus) << c.year;
    }
}

// The filter box has its find and clear buttons, pictures without captions; the clear has its
// key, Ctrl+Alt+C.
TEST_F(StatReportsRegister, TheFilterBoxFindsAndClearsByItsButtons)
{
    open();
    activate();
    auto* find = form_->findChild<QPushButton*>(QStringLiteral("FindButton"));
    auto* clear = form_->findChild<QPushButton*>(QStringLiteral("ClearFilterButton"));
    // The buttons are looked up by object name, and a missing one gives null; the ASSERTs stop the
    // test before it is used.
    ASSERT_NE(find, nullptr);
    ASSERT_NE(clear, nullptr);
    auto* box = form_->findChild<QWidget*>(QStringLiteral("FilterBox"));
    for (QPushButton* b : {find, clear}) {
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        EXPECT_TRUE(box->isAncestorOf(b)) << b->objectName().toStdString();
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    }
    form_->YearEdit->setFocus();
    QTest::keyClicks(form_->YearEdit, QStringLiteral("2025"));
    QTest::mouseClick(find, Qt::LeftButton);
    EXPECT_EQ(rows(), 1);
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_TRUE(form_->YearEdit->text().isEmpty());
    // Clearing is checked on the edit, and the list is then found again explicitly. Both reports
    // come back, so no condition was left in the filter behind the empty edit.
    QTest::mouseClick(find, Qt::LeftButton);
    EXPECT_EQ(rows(), 2);
    form_->YearEdit->setFocus();
    QTest::keyClicks(form_->YearEdit, QStringLiteral("2025"));
    QTest::keyClick(form_->YearEdit, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(form_->YearEdit->text().isEmpty());
}

// The filter is kept with the window and shown again at the next opening; "Очистити умови пошуку"
// clears it. The window's templates open from it.
TEST_F(StatReportsRegister, TheFilterIsKeptBetweenOpeningsAndCleared)
{
    open();
    form_->YearEdit->setText(QStringLiteral("2025"));
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(rows(), 1);
    // Opened without parameters, so the year can come from nowhere but the kept settings.
    reopen();
    EXPECT_EQ(form_->YearEdit->text(), QStringLiteral("2025"));
    EXPECT_EQ(rows(), 1);
    TDBFClearFilters clear;
    clear.ExecuteTarget(form_);
    EXPECT_TRUE(form_->YearEdit->text().isEmpty());
    form_->RefreshRecords(Variant(), nullptr, true);
    EXPECT_EQ(rows(), 2);

    QList<QWidget*> owners;
    // Stands in for the templates window: it notes the owner and opens nothing. It refers to the
    // local list, so the registration is emptied right after the call.
    RegisterWindow(wcFormTemplates, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        owners << a.Owner;
        return nullptr;
    });
    form_->ShowFormTemplates();
    RegisterWindow(wcFormTemplates, {});
    EXPECT_EQ(owners, QList<QWidget*>{form_.data()});
}

// Both lists' menus carry the record state, which opens the action log of the current report.
TEST_F(StatReportsRegister, TheMenusOpenTheActionLogOfTheCurrentReport)
{
    open();
    ASSERT_TRUE(form_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(lyceum2025_)));
    // The item is looked up in each menu by the action's text, and null means that the menu does
    // not have it.
    const auto item = [this](QMenu* menu) -> QAction* {
        for (QAction* a : menu->actions())
            if (a->text() == form_->acRecordActionsList->text())
                return a;
        return nullptr;
    };
    ASSERT_NE(item(form_->Strings.PopupMenu), nullptr);
    QAction* state = item(form_->Reports.PopupMenu);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(form_->acRecordActionsList->shortcut(), QKeySequence(QStringLiteral("Shift+Ctrl+I")));
    // The two commands without a behaviour here are there and do nothing: disabled, the department hidden.
    QAction* department = nullptr;
    for (QAction* a : form_->Reports.PopupMenu->actions())
        if (a->text() == form_->acSelectDepartment->text())
            department = a;
    ASSERT_NE(department, nullptr);
    EXPECT_FALSE(department->isEnabled());
    EXPECT_FALSE(department->isVisible());
    EXPECT_FALSE(form_->acUserActionsSelector->isEnabled());
    QStringList opened;
    RegisterWindow(wcUserActions, [&](const TWindowOpenArgs& a) -> TDBExtForm* {
        // Nothing is noted if the parameters are of another type, so the comparison at the end
        // also checks that the log is opened with a filter of its own kind.
        if (auto* f = dynamic_cast<TUserActionsFilter*>(a.OpenParams))
            opened << f->ObjectName + QLatin1Char(' ') + QString::number(f->RecordId.ToInt());
        return nullptr;
    });
    state->trigger();
    RegisterWindow(wcUserActions, {});
    // The table name and the lyceum's identifier, once: the log is opened for the row made current
    // above.
    EXPECT_EQ(opened, QStringList{QStringLiteral("REGISTRED_STAT_REPORTS %1").arg(lyceum2025_)});
}

}
