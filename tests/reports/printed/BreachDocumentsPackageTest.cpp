// The runner of the registers of overdue appeals: the template it chooses, the variables it
// gives the report, a register printed into a PDF file, no data, a template that is missing, and
// its silence without an owner window.
#include "PrintedReportsTestData.h"

#include "framework/forms/DBExtStandardActions.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/printed/BreachDocumentsPackage.h"
#include "reports/printed/Prsr.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TaskTestData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QWidget>

#include <functional>
#include <map>

namespace {

using printedtest::PdfText;

const TDBActionClass kPrint{typeid(TDBFPrint)};

// A committed journal with one appeal whose task part for an executive is three days overdue.
class BreachPackage : public ::testing::Test {
protected:
    // The executive is added in its own transaction and committed before the journal is filled,
    // because uncommitted rows are invisible to other transactions on the database, such as the
    // one a report reads in.
    BreachPackage()
    {
        auto tr = dbtest::StartTransaction(*journal_.Database);
        executive_ = tasktest::AddExecutive(*tr, QStringLiteral("Відділ прострочених"));
        tr->Commit();
        journal_.MakeJournalOfTheOrganisation();
        // The last argument moves the term by days from today: -3 makes the part overdue, while
        // the 2 used in the proactive test puts it ahead. As it is relative, the data stay overdue
        // on whatever day the tests run.
        journal_.AddTaskOnAppeal(journal_.AddAppeal(31, QStringLiteral("Прострочений Заявник")), executive_, -3);
        params_.Department.Key = 1;
        params_.RegJournal.Key = journal_.Journal;
        // This name is looked for twice later: in the Journal variable and in the text of the PDF.
        params_.RegJournal.SetValue(0, QStringLiteral("Журнал прострочених"));
    }

    // Builds a package wired to the fixture. A null owner gives the silent mode without message
    // boxes, and a null database means the journal's own. Both handlers capture this, so the
    // package must not outlive the fixture.
    std::unique_ptr<TBreachDocumentsPackage> make(QWidget* owner, TIBDatabase* database = nullptr)
    {
        auto p = std::make_unique<TBreachDocumentsPackage>(owner, database ? database : journal_.Database.get(), nullptr);
        p->SetWindowCode(0xA003);
        p->OnError = [this](int code, const QString& text) { errors_.emplace_back(code, text); };
        // Runs once per print, before the output is written. It copies the variables out as
        // strings while the report still exists, and turns the output into a file.
        p->OnPrepareReportEngine = [this](TRoradozuroReportEngine& engine) {
            ++runs_;
            TReport& report = *engine.Report();
            for (const char* name : {"ReportType", "Journal", "IsProactive", "ProactiveDate", "Shared", "ShowSubtotal",
                                     "ByQuestions", "ControlType", "Department", "ShowDocContent"})
                variables_[name] = VarToStr(report.Variables().Value(QString::fromLatin1(name)));
            report.PrintOptions().ShowDialog = false;
            // The run number is part of the file name, so the first print goes to b1.pdf and the
            // next to b2.pdf. The path is kept in pdf_, which therefore points at the latest run.
            report.PrintOptions().OutputFileName = pdf_ = out_.file(QStringLiteral("b%1.pdf").arg(runs_));
        };
        return p;
    }

    printedtest::AppealsJournal journal_;
    TBreachDocParamsData params_;
    int executive_ = 0;
    testsupport::TempFolder out_;
    QString pdf_;
    int runs_ = 0;
    // The report variables as the last run saw them, as text, so an expectation such as "3" is
    // compared as a string.
    std::map<std::string, QString> variables_;
    std::vector<std::pair<int, QString>> errors_;
};

} // namespace

// Nothing is printed here. One package serves the four cases, so the code must follow the current
// Statements and not a value kept from an earlier call. The extended switch matters for appeals;
// for incoming documents both settings give the same template.
TEST_F(BreachPackage, ChoosesTheTemplateByKindAndExtendedSwitch)
{
    struct Case {
        int kind;
        bool extended;
        const char* code;
    };
    const Case cases[] = {
        {TBreachDocumentsQuery::rkOverdueAppeals, false, "REPBREACH"},
        {TBreachDocumentsQuery::rkOverdueAppeals, true, "REPBREACH2"},
        {TBreachDocumentsQuery::rkOverdueIncomingDocuments, false, "REPBREACH3"},
        {TBreachDocumentsQuery::rkOverdueIncomingDocuments, true, "REPBREACH3"},
    };
    auto package = make(nullptr);
    for (const Case& c : cases) {
        package->Statements.ReportKind = c.kind;
        package->Statements.Params.SetExtendedReport(c.extended);
        EXPECT_EQ(package->TemplateCode(), QString::fromLatin1(c.code));
    }
}

TEST_F(BreachPackage, PrintsTheRegisterWithItsVariables)
{
    struct Case {
        const char* what;
        std::function<void(TBreachDocParamsData&)> setup;
        std::map<std::string, QString> expected;
    };
    // Expected maps name just the variables a case is about. ControlType adds up the chosen kinds
    // of control, 1 for main and 2 for additional, so the defaults give 1 and both switches give
    // 3. Shared becomes 1 when a personal report covers more than one addressee.
    const Case cases[] = {
        {"defaults", nullptr,
         {{"ReportType", "0"}, {"IsProactive", "0"}, {"Shared", "0"}, {"ShowSubtotal", "0"}, {"ByQuestions", "0"},
          {"ControlType", "1"}, {"ShowDocContent", ""}}},
        {"extended, per addressee, subtotals, both controls",
         [](auto& d) {
             d.SetExtendedReport(true);
             d.SetPersonalReport(true);
             d.SetShowSubtotal(true);
             d.SetAddControl(true);
             d.SetByQuestions(true);
         },
         {{"Shared", "1"}, {"ShowSubtotal", "1"}, {"ControlType", "3"}, {"ByQuestions", "1"}}},
        {"one addressee is never shared, additional control only",
         [this](auto& d) {
             d.SetPersonalReport(true);
             d.TargetVolume = 3;
             d.Target.Key = executive_;
             d.SetMainControl(false);
             d.SetAddControl(true);
         },
         {{"Shared", "0"}, {"ControlType", "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy, so that the switches of one case do not reach the next through params_.
        TBreachDocParamsData params(params_);
        if (c.setup)
            c.setup(params);
        auto package = make(nullptr);
        // Without this, values left by the previous run could satisfy the checks of a run whose
        // preparing handler was not called.
        variables_.clear();
        // Additional-control tasks are none here: only the main-control runs print.
        const bool rows = !(params.GetAddControl() && !params.GetMainControl());
        EXPECT_EQ(package->Execute(kPrint, params), rows);
        if (!rows) {
            EXPECT_EQ(package->ErrorCode, TBreachDocumentsPackage::ecNoData);
            continue;
        }
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(variables_[name].toStdString(), value.toStdString()) << name;
        EXPECT_NE(variables_["Journal"].indexOf(QStringLiteral("Журнал прострочених")), -1);
        EXPECT_FALSE(variables_["Department"].isEmpty());
        const QString text = PdfText(pdf_);
        EXPECT_TRUE(text.contains(QStringLiteral("Прострочений Заявник"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Відділ прострочених")));
        EXPECT_TRUE(text.contains(QStringLiteral("Журнал прострочених")));
        // The heading differs between the plain and the extended template, so this shows which one
        // was really printed, beyond the code that TemplateCode returns.
        EXPECT_TRUE(text.contains(params.GetExtendedReport() ? QStringLiteral("Розгорнутий реєстр звернень")
                                                             : QStringLiteral("Реєстр звернень з простроченням")));
    }
    // The list is not cleared between the cases, so it holds the single report of the run without
    // rows; the two runs that printed added nothing.
    EXPECT_TRUE(errors_.size() == 1);
}

TEST_F(BreachPackage, TheProactiveDateIsTheWindowsLastDay)
{
    // A part whose term is still ahead, so that proactive control has a row.
    journal_.AddTaskOnAppeal(journal_.AddAppeal(32, QStringLiteral("Попереджений Заявник")), executive_, 2);
    auto package = make(nullptr);
    TBreachDocParamsData params(params_);
    params.SetProactive(true);
    // TDateTime counts days from 30 December 1899, hence the day difference. The date is an
    // exclusive limit: with 1 March 2126 the last day inside is 28 February, which is what the
    // variable must show. Being so far ahead, it keeps the term two days from now inside the
    // window.
    params.ProactiveDate = TDateTime(QDate(1899, 12, 30).daysTo(QDate(2126, 3, 1)));
    ASSERT_TRUE(package->Execute(kPrint, params));
    EXPECT_NE(variables_["ProactiveDate"].indexOf(QStringLiteral("28.02.2126")), -1) << variables_["ProactiveDate"].toStdString();
    EXPECT_EQ(variables_["IsProactive"], QStringLiteral("1"));
    const QString text = PdfText(pdf_);
    EXPECT_TRUE(text.contains(QStringLiteral("Попереджений Заявник")));
    // Proactive control starts at the current day, so the appeal that is three days overdue drops
    // out.
    EXPECT_FALSE(text.contains(QStringLiteral("Прострочений Заявник")));
}

TEST_F(BreachPackage, NoDataAndFailuresAreReported)
{
    struct Case {
        const char* what;
        bool owner;
        int kind;
        int journal;  // 0: the journal with the overdue appeal
        int code;
        QMessageBox::Icon icon;
    };
    // A journal without appeals. Its key is not 0, so the loop below puts it in place of the
    // fixture's journal.
    const int empty = journal_.AddJournal();
    const Case cases[] = {
        {"no rows, silent", false, TBreachDocumentsQuery::rkOverdueAppeals, empty, 2, QMessageBox::NoIcon},
        {"no rows, with a window", true, TBreachDocumentsQuery::rkOverdueAppeals, empty, 2, QMessageBox::Warning},
        {"no template, silent", false, TBreachDocumentsQuery::rkOverdueIncomingDocuments, 0, 3, QMessageBox::NoIcon},
        {"no template, with a window", true, TBreachDocumentsQuery::rkOverdueIncomingDocuments, 0, 3, QMessageBox::Critical},
    };
    // A database of its own whose registers of overdue documents have lost their template.
    testsupport::TempFolder folder;
    // The template is deleted in a separate database, which leaves the fixture's database with its
    // templates intact.
    auto own = dbtest::Connect(dbtest::OwnSchemaDatabase(folder.path()));
    {
        auto tr = dbtest::StartTransaction(*own);
        dbtest::Scalar(*tr, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE='REPBREACH3'"));
        tr->Commit();
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the package, so it is destroyed after it and the owner pointer stays
        // valid for the package's whole life.
        QWidget window;
        auto package = make(c.owner ? &window : nullptr, c.code == 3 ? own.get() : nullptr);
        package->Statements.ReportKind = c.kind;
        TBreachDocParamsData params(params_);
        if (c.journal)
            params.RegJournal.Key = c.journal;
        errors_.clear();
        runs_ = 0;
        // Must exist before Execute: a modal message box would otherwise wait for a user and hang
        // the test. It also records the icon and text of what appeared.
        ModalAnswerer answers;
        EXPECT_FALSE(package->Execute(kPrint, params));
        EXPECT_EQ(package->ErrorCode, c.code);
        // An assertion that stops the test, since the next lines index the first entry.
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_EQ(errors_[0].first, c.code);
        EXPECT_FALSE(errors_[0].second.isEmpty());
        EXPECT_EQ(runs_, 0);  // the engine never ran
        // No rows: the message says what was looked for, tasks with a passed term.
        if (c.code == 2) {
            EXPECT_TRUE(package->ErrorText.startsWith(QString(Prsr::_strReportNoDataError))) << package->ErrorText.toStdString();
            EXPECT_TRUE(package->ErrorText.contains(c.kind == 1 ? QStringLiteral("доручення за вхідними документами")
                                                                : QStringLiteral("доручення за зверненнями громадян")))
                << package->ErrorText.toStdString();
            EXPECT_TRUE(package->ErrorText.contains(QStringLiteral("термін виконання яких минув")));
        }
        if (c.owner) {
            ASSERT_EQ(answers.Icons().size(), 1);
            EXPECT_EQ(answers.Icons()[0], c.icon);
            // The window shows the same text that the package keeps in ErrorText.
            EXPECT_EQ(answers.Texts()[0], package->ErrorText);
        } else {
            EXPECT_TRUE(answers.Texts().isEmpty());
        }
    }
}
