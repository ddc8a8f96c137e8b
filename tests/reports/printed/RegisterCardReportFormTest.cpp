// The registration-control card dialog over appeals of the schema database, printed into PDF
// files read back with pdftotext: the phase mask of its boxes, the choice of the cards with
// its refusals, the two sides with the turn-over question and the back side's order, the
// print dialog, the journal's own templates, and one action log row per card printed.
#include "PrintedReportsTestData.h"
#include "reports/ReportDialogScope.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "platform/report/Report.h"
#include "reports/engine/CardsChoice.h"
#include "reports/engine/Reportsengine.h"
#include "reports/printed/RegisterCardReportForm.h"
#include "shell/ApplicationSettings.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TaskTestData.h"
#include "support/TempFolder.h"
#include "support/TypedText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

using printedtest::PdfText;

const TDBActionClass kPrint{typeid(TDBFPrint)};
const TDBActionClass kPreview{typeid(TDBFPrintPreview)};
// The log text of a print made with acForming: a fixed prefix followed by what ComponentsText
// gives for that phase. A print of other components is logged under another text.
const QString kFormingLog = QStringLiteral("РКК - бланк картки, дані про звернення");

// Each test gets two appeals, numbers 41 and 42, in a journal of its own and a grid that shows
// them as rows 0 and 1. Tests change settings and selection first and then call open, because the
// dialog picks up its initial state from them.
class RegisterCardReport : public ::testing::Test {
protected:
    RegisterCardReport()
    {
        // The settings object is shared by the whole process, so every option these tests depend
        // on is put to a known value here, and a test switches on just what it needs.
        TApplicationSettings& s = GetApplicationSettings();
        s.RevercePrintingBottomCards = false;
        s.RCCPrintSettings.AutoDetectPrintPhase = false;
        s.RCCPrintSettings.ShowPrintDialog = false;
        s.RCCPrintSettings.PrintUnderside = false;
        first_ = journal_.AddAppeal(41, QStringLiteral("First Declarant"));
        second_ = journal_.AddAppeal(42, QStringLiteral("Second Declarant"));
        journal_.ShowRows();
    }
    TRegisterCardReportForm* open()
    {
        // A second open in one test replaces the earlier dialog, which lets the test see how a new
        // dialog starts under a changed selection or setting. Deleting through an empty pointer
        // does nothing.
        delete form_.data();
        TRegisterCardReportArgs args;
        journal_.Bind(args);
        args.ActionClass = kPrint;
        form_ = CreateDBExtForm<TRegisterCardReportForm>(args);
        // Each prepared print goes to a file of its own, p1.pdf, p2.pdf and so on, and prints_
        // counts them. A front with its back therefore makes two files, and prints_ staying at 0
        // shows that no print got as far as this hook.
        form_->OnPrepareReportEngine = [this](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().OutputFileName = out_.file(QStringLiteral("p%1.pdf").arg(++prints_));
        };
        form_->show();
        return form_;
    }
    // Runs the action answering the message boxes; their texts.
    QStringList run(TDBActionClass action, const QString& button = QStringLiteral("ОК"))
    {
        return reporttest::RunAction(form_.data(), action, button);
    }
    QString pdf(int n) { return PdfText(out_.file(QStringLiteral("p%1.pdf").arg(n))); }

    reporttest::ReportDialogSettings settings_{false};
    printedtest::AppealsJournal journal_;
    // The pointer turns null when the dialog is destroyed, so the checks after a closing print can
    // still test it.
    QPointer<TRegisterCardReportForm> form_;
    testsupport::TempFolder out_;
    int prints_ = 0;
    int first_ = 0, second_ = 0;
    // Declared last, so it is destroyed first, while the journal, the output folder and the
    // settings that the dialog works with still exist.
    reporttest::DeletedFirst<TRegisterCardReportForm> deleted_{form_};
};

TEST_F(RegisterCardReport, PhaseMaskAndLogTextOfThePhaseActions)
{
    open();
    // The low four bits of the mask are the components and the high four their details. Forming
    // gives 3 and executing 4, together 7; execution results give 8. A detail counts only with
    // what it depends on: acExecuteResults has both boxes checked and still gives 0x08, and
    // acFormingAndExecuting has the execution date checked without the executives and stays at
    // 0x37. Only acFull, with everything on, reaches 0xFF.
    struct Case {
        QAction* TRegisterCardReportForm::*action;
        bool executives, executionDate;
        int mask;
        const char* text;
    } cases[] = {
        {&TRegisterCardReportForm::acForming, false, false, 0x33, "бланк картки, дані про звернення"},
        {&TRegisterCardReportForm::acExecuting, false, false, 0x34, "дані про розгляд"},
        {&TRegisterCardReportForm::acExecuteResults, true, true, 0x08, "дані про виконання"},
        {&TRegisterCardReportForm::acFormingAndExecuting, false, true, 0x37, "бланк картки, дані про звернення, дані про розгляд"},
        {&TRegisterCardReportForm::acFull, true, true, 0xFF,
         "бланк картки, дані про звернення, дані про розгляд, дані про виконання"},
    };
    for (const Case& c : cases) {
        (form_->*c.action)->trigger();
        // Set after the action is triggered, so that the mask is computed from the case's values
        // whatever the action did to these boxes.
        form_->ExecutivesListBox->setChecked(c.executives);
        form_->ExecutionDateBox->setChecked(c.executionDate);
        EXPECT_EQ(form_->PhaseMask(), c.mask) << c.text;
        // The & 0x0F drops the detail bits: 0x37 becomes 0x07, which names the card sheet, the
        // appeal and its consideration.
        EXPECT_EQ(form_->ComponentsText(form_->PhaseMask() & 0x0F), QString::fromUtf8(c.text));
    }
    // The details follow their components.
    form_->acForming->trigger();
    EXPECT_TRUE(form_->FirstDirectDateBox->isEnabled());
    EXPECT_FALSE(form_->ExecutivesListBox->isEnabled());
    EXPECT_FALSE(form_->TasksFilterButton->isEnabled());
    form_->acExecuting->trigger();
    // The execution date is a detail of the executives list, so it is disabled while that list is
    // off, even though the consideration component itself is chosen.
    form_->ExecutivesListBox->setChecked(false);
    EXPECT_FALSE(form_->ExecutionDateBox->isEnabled());
    EXPECT_FALSE(form_->Actions.acModifyReport->isEnabled());
}

TEST_F(RegisterCardReport, RefusedChoicesPrintNothing)
{
    // The appeal of the second journal is listed in the grid next to the two of the first one. It
    // serves twice: as a number that must not be found, and as row 2 of a selection across
    // journals.
    const int other = journal_.AddJournal();
    const int stranger = journal_.AddAppeal(43, QStringLiteral("Other Journal"), other);
    journal_.ShowRows(QString::number(stranger));
    open();
    for (TLazyCheckBox* b : {form_->CardSheetBox, form_->ComplaintInfoBox, form_->ConsiderInfoBox, form_->ExecutionInfoBox})
        b->setChecked(false);
    EXPECT_EQ(run(kPrint), QStringList{QStringLiteral("Не вказана жодна складова для друку.")});
    form_->acForming->trigger();
    form_->Cards->NumbersButton->setChecked(true);
    const QString unreadable = QStringLiteral("Помилково визначено діапазон карток, що треба надрукувати.");
    const QString notFound = QStringLiteral("Карток, що треба надрукувати, не знайдено. Спробуйте змінити діапазон.");
    // A range without its end cannot be read. 99999999999 is beyond the 2147483647 that a 32-bit
    // integer holds and has to end in the same message. 43 and 77 read well but match no card of
    // the current journal, although 43 is visible in the grid.
    struct Case {
        const char* list;
        QString message;
    } cases[] = {
        {"5-", unreadable},
        // A number past any registration number is a list that cannot be read, not an error.
        {"99999999999", unreadable},
        {"43", notFound},   // the other journal's number
        {"77", notFound},
    };
    for (const Case& c : cases) {
        form_->Cards->CardsListEdit->setText(QString::fromLatin1(c.list));
        EXPECT_EQ(run(kPrint), QStringList{c.message}) << c.list;
        // After a refusal the cursor is back in the list of numbers, ready for a correction.
        EXPECT_EQ(form_->focusWidget(), form_->Cards->CardsListEdit) << c.list;
    }
    // Cards of two journals.
    journal_.SelectRows({0, 2});
    ASSERT_EQ(journal_.Grid.SelectedRows().size(), 2) << journal_.Rows.FetchedCount();
    // The dialog is opened anew because the choice of selected cards is made when it is created;
    // the assertion on SelectedButton confirms that the two marked rows were taken up.
    open();
    form_->acForming->trigger();
    ASSERT_TRUE(form_->Cards->SelectedButton->isChecked());
    EXPECT_EQ(run(kPrint), QStringList{QStringLiteral("Звіт не може бути сформований водночас для кількох документів з "
                                                      "різних реєстраційних журналів.")});
    EXPECT_EQ(prints_, 0);
    EXPECT_EQ(journal_.ActionLogCount(first_, kFormingLog), 0);
}

// The appeal's card on both sides: the sheets turned over, the back side in reverse order,
// each card logged once with the components printed.
TEST_F(RegisterCardReport, BothSidesOfTheChosenCardsAndTheLog)
{
    GetApplicationSettings().RCCPrintSettings.PrintUnderside = true;
    GetApplicationSettings().RevercePrintingBottomCards = true;
    journal_.SelectRows({0, 1});
    open();
    form_->acForming->trigger();
    // The list of numbers takes the place of the two rows selected in the grid; 41-42 includes
    // both ends.
    form_->Cards->NumbersButton->setChecked(true);
    form_->Cards->CardsListEdit->setText(QStringLiteral("41-42"));
    // One message box is expected, the request to turn the cards over between the two sides; run
    // answers it and the print goes on.
    const QStringList answers = run(kPrint);
    ASSERT_EQ(answers.size(), 1) << answers.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(answers[0].startsWith(QStringLiteral("Для продовження друку будь ласка перегорніть картки")));
    ASSERT_EQ(prints_, 2);
    const QString front = pdf(1);
    EXPECT_TRUE(front.contains(QStringLiteral("РЕЄСТРАЦІЙНО-КОНТРОЛЬНА КАРТКА"))) << front.toStdString();
    EXPECT_LT(front.indexOf(QStringLiteral("First Declarant")), front.indexOf(QStringLiteral("Second Declarant")));
    const QString back = pdf(2);
    // On the back the cards are told apart by the endings of their registration indexes. With the
    // reverse order on, card 42 comes out first, so -41 stands later in the text than -42.
    const QString firstIndex = QStringLiteral("-41"), secondIndex = QStringLiteral("-42");
    ASSERT_TRUE(back.contains(QStringLiteral("Результати розгляду"))) << back.toStdString();
    EXPECT_GT(back.indexOf(firstIndex), back.indexOf(secondIndex)) << back.toStdString();
    EXPECT_EQ(journal_.ActionLogCount(first_, kFormingLog), 1);
    EXPECT_EQ(journal_.ActionLogCount(second_, kFormingLog), 1);
    EXPECT_TRUE(form_->isVisible());

    // Execution data alone: the back side only, no question.
    journal_.SelectRows({});
    open();
    form_->acExecuteResults->trigger();
    EXPECT_TRUE(run(kPrint).isEmpty());
    EXPECT_EQ(prints_, 3);
    EXPECT_TRUE(pdf(3).contains(QStringLiteral("Результати розгляду")));
    EXPECT_EQ(journal_.ActionLogCount(first_, QStringLiteral("РКК - дані про виконання")), 1);
}

// Both sides printed into one PDF file, as the print dialog's file choice goes on to the
// underside with the rest of the front's options: the file holds the fronts, then the backs,
// and each card is logged once.
TEST_F(RegisterCardReport, BothSidesIntoOneFileKeepTheFrontBeforeTheBack)
{
    GetApplicationSettings().RCCPrintSettings.PrintUnderside = true;
    journal_.SelectRows({0, 1});
    open();
    const QString file = out_.file(QStringLiteral("cards.pdf"));
    // The name is set only while it is empty. The front's options are carried over to the
    // underside, so on the second call the name is already there and must be left as it is;
    // prints_ still counts both sides though there is one file.
    form_->OnPrepareReportEngine = [this, file](TRoradozuroReportEngine& engine) {
        TPrintOptions& options = engine.Report()->PrintOptions();
        if (options.OutputFileName.isEmpty())
            options.OutputFileName = file;
        ++prints_;
    };
    form_->acForming->trigger();
    form_->Cards->NumbersButton->setChecked(true);
    form_->Cards->CardsListEdit->setText(QStringLiteral("41-42"));
    ASSERT_EQ(run(kPrint).size(), 1);
    ASSERT_EQ(prints_, 2);
    const QString text = PdfText(file);
    const qsizetype front = text.indexOf(QStringLiteral("РЕЄСТРАЦІЙНО-КОНТРОЛЬНА КАРТКА"));
    const qsizetype back = text.indexOf(QStringLiteral("Результати розгляду"));
    ASSERT_GE(front, 0) << text.toStdString();
    ASSERT_GT(back, front) << text.toStdString();
    // Both declarants stand before the first back side, so the file holds all fronts and then all
    // backs, not front and back card by card.
    EXPECT_LT(text.indexOf(QStringLiteral("First Declarant")), back);
    EXPECT_LT(text.indexOf(QStringLiteral("Second Declarant")), back);
    // pdftotext ends each page with a form feed, so two cards of two sides make four.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 4) << "two fronts and two backs";
    EXPECT_EQ(journal_.ActionLogCount(first_, kFormingLog), 1);
    EXPECT_EQ(journal_.ActionLogCount(second_, kFormingLog), 1);
}

// A full card of an appeal that came by post, with an executed task and one of its two
// questions closed: each fact in its own field on either side, the open question said to be
// under consideration and the appeal's own removal from control left blank.
TEST_F(RegisterCardReport, EveryFactOfTheAppealIsPrintedInItsField)
{
    GetApplicationSettings().RCCPrintSettings.PrintUnderside = true;
    // The reference rows have fixed ids and are written with UPDATE OR INSERT, so a run over a
    // database that already holds them does not fail on a duplicate key.
    journal_.Exec(QStringLiteral("UPDATE OR INSERT INTO OBTAINING_TYPES (OBTAIN_TYPE_ID, OBTAIN_TYPE_CODE, OBTAIN_TYPE_NAME, "
                                 "COMPLAINT_KINDS) VALUES (900041, 'ПШ41', 'Поштою', 1) MATCHING (OBTAIN_TYPE_ID)"));
    journal_.Exec(QStringLiteral("UPDATE RORADOZURO SET OBTAIN_TYPE_ID=900041, ADDRESS='м. Полтава, вул. Соборна, 1', "
                                 "TELEPHONE='0532-561234' WHERE COMPLAINT_ID=:A"),
                  {first_});
    journal_.Exec(QStringLiteral("UPDATE OR INSERT INTO CONSIDERATION_RESULTS (CONSIDERATION_RESULT_ID, CONSIDERATION_RESULT_CODE, "
                                 "CONSIDERATION_RESULT_NAME) VALUES (900041, 'В41', 'Вирішено позитивно') "
                                 "MATCHING (CONSIDERATION_RESULT_ID)"));
    // Runs before the second question is inserted: the condition names only the appeal, so in the
    // opposite order both questions would be closed.
    journal_.Exec(QStringLiteral("UPDATE COMPLAINT_QUESTIONS SET COMPL_QUESTION_FILLING_PHASE=2, MAIN_CLOSE_DATE='2026-04-20', "
                                 "CONSIDERATION_RESULT_ID=900041 WHERE COMPLAINT_ID=:A"),
                  {first_});
    journal_.Exec(QStringLiteral("INSERT INTO COMPLAINT_QUESTIONS (COMPLAINT_ID, COMPL_QUESTION_FILLING_PHASE, "
                                 "COMPL_QUESTION_CONTENT) VALUES (:A, 0, 'Ремонт даху')"),
                  {first_});
    int executive = 0;
    {
        // The executive is committed in a transaction of its own, because AddTaskOnAppeal opens
        // another one that has to see the row.
        auto tr = dbtest::StartTransaction(*journal_.Database);
        executive = tasktest::AddExecutive(*tr, QStringLiteral("Петренко Петро"));
        tr->Commit();
    }
    const int task = journal_.AddTaskOnAppeal(first_, executive, 5);
    journal_.Exec(QStringLiteral("UPDATE TASK_PARTS SET EXECUTED=1, TASK_STAGE_TYPE=3, TASK_STAGE_DATE='2026-04-18' "
                                 "WHERE TASK_ID=:T"),
                  {task});
    open();
    form_->acFull->trigger();
    const QStringList answers = run(kPrint);
    ASSERT_EQ(prints_, 2) << answers.join(QLatin1Char('|')).toStdString();
    // Finds the first line holding the given words. As the layout is kept, a label and its value
    // printed side by side share a line, which is how a value in the wrong field shows up.
    const auto lineOf = [](const QString& text, const QString& part) {
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (line.contains(part))
                return line;
        return QString();
    };
    const QString front = pdf(1);
    EXPECT_TRUE(lineOf(front, QStringLiteral("Надійшло через")).contains(QStringLiteral("Поштою"))) << front.toStdString();
    EXPECT_TRUE(lineOf(front, QStringLiteral("Телефон")).contains(QStringLiteral("0532-561234"))) << front.toStdString();
    EXPECT_FALSE(lineOf(front, QStringLiteral("Соборна")).contains(QStringLiteral("0532"))) << front.toStdString();
    const QString back = pdf(2);
    const QString executives = lineOf(back, QStringLiteral("Петренко Петро"));
    EXPECT_TRUE(executives.contains(QStringLiteral("виконано 18.04.2026"))) << back.toStdString();
    EXPECT_TRUE(lineOf(back, QStringLiteral("1. Питання")).contains(QStringLiteral("знято з контролю 20.04.2026")))
        << back.toStdString();
    EXPECT_TRUE(lineOf(back, QStringLiteral("2. Ремонт даху")).contains(QStringLiteral("На розгляді"))) << back.toStdString();
    // Looks for a number 2. followed by nothing but blanks up to the end of the line, which would
    // be a second question's entry printed empty.
    EXPECT_FALSE(back.contains(QRegularExpression(QStringLiteral("\\b2\\.\\s*\\n")))) << back.toStdString();
}

// A front side that went to the printer is logged even when the back side cannot follow.
TEST_F(RegisterCardReport, APrintedFrontIsLoggedWhenTheBackSideFails)
{
    GetApplicationSettings().RCCPrintSettings.PrintUnderside = true;
    // The code RCC2_ with the journal's id gives this journal a back side of its own. The template
    // is an unclosed tag, so it cannot be parsed, while the front still uses a good one.
    const QString code = QStringLiteral("RCC2_%1").arg(journal_.Journal);
    journal_.Exec(QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_TEMPLATE) VALUES (:C, 'Зворот', '<report')"),
                  {code});
    open();
    form_->acForming->trigger();
    const QStringList answers = run(kPrint);
    // One message more than the single turn-over question of a successful run on two sides.
    EXPECT_EQ(answers.size(), 2) << answers.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prints_, 1);
    EXPECT_EQ(journal_.ActionLogCount(first_, kFormingLog), 1);
    // The schema database is shared, so the template is removed again.
    journal_.Exec(QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE=:C"), {code});
}

// Several selected cards of one journal are printed on that journal's own front side; one
// selected card (the whole of a one-row register) on the plain one.
TEST_F(RegisterCardReport, SelectedCardsTakeTheirJournalsTemplateOnlyWhenSeveral)
{
    // The template under RCC1_ with the journal's id prints the words OWN CARD and the appeal's id
    // but no declarant. The plain front prints the declarant, so each text appears on one of the
    // two fronts only.
    const QString code = QStringLiteral("RCC1_%1").arg(journal_.Journal);
    journal_.Exec(QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_TEMPLATE) VALUES (:C, 'Картка', :T)"),
                  {code, QStringLiteral("<report><page><data name=\"B\" dataSet=\"Data\" height=\"20\"><text name=\"T\" width=\"500\" "
                                        "height=\"20\">OWN CARD [&lt;Data.\"COMPLAINT_ID\"&gt;]</text></data></page></report>")});
    const struct {
        QString rows;
        bool own;
    } cases[] = {{QStringLiteral("%1,%2").arg(first_).arg(second_), true}, {QString::number(second_), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.toStdString());
        journal_.Grid.SetDataSet(nullptr);
        journal_.Rows.Close();
        journal_.Rows.SetSQLText(QStringLiteral("SELECT C.COMPLAINT_ID, C.REG_JOURNAL_ID, 0 AS COMPL_STATE, 0 AS KIND FROM "
                                                "RORADOZURO_VIEW C WHERE C.COMPLAINT_ID IN (%1) ORDER BY C.COMPLAINT_ID")
                                     .arg(c.rows));
        journal_.Rows.Open();
        journal_.Grid.SetDataSet(&journal_.Rows);
        journal_.Grid.SelectAllRows();
        open();
        ASSERT_TRUE(form_->Cards->SelectedButton->isChecked());
        // Key events reach a shortcut only in an active window, so the test stops here if the
        // window cannot be activated.
        ASSERT_TRUE(testsupport::ActivateWindowOf(form_));
        form_->CardSheetBox->setFocus();
        QTest::keyClick(form_, Qt::Key_1, Qt::AltModifier);  // Формування
        ASSERT_EQ(form_->PhaseMask(), 0x33);
        {
            ModalAnswerer answers(QStringLiteral("ОК"));
            QTest::mouseClick(form_->Actions.PrintButton, Qt::LeftButton);
            EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
        }
        // prints_ is the number of the latest file, so each case reads its own print.
        const QString text = pdf(prints_);
        EXPECT_EQ(text.contains(QStringLiteral("OWN CARD")), c.own) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Second Declarant")), !c.own) << text.toStdString();
    }
    journal_.Exec(QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE=:C"), {code});
}

// The print dialog offered and cancelled: nothing printed or logged, the dialog stays; then the
// setting that closes it after a print.
TEST_F(RegisterCardReport, TheCancelledPrintDialogAndTheClosingRule)
{
    GetApplicationSettings().RCCPrintSettings.ShowPrintDialog = true;
    open();
    form_->acForming->trigger();
    bool offered = false;
    // The print dialog runs its own event loop inside run, so the test cannot go on to reject it
    // directly. The timer keeps firing in that loop, finds the modal window by its class name and
    // rejects it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && QLatin1String(d->metaObject()->className()) == QLatin1String("QPrintDialog")) {
            offered = true;
            d->reject();
        }
    });
    poll.start(5);
    EXPECT_TRUE(run(kPrint).isEmpty());
    poll.stop();
    EXPECT_TRUE(offered);
    EXPECT_EQ(prints_, 0);
    EXPECT_EQ(journal_.ActionLogCount(first_, kFormingLog), 0);
    EXPECT_TRUE(form_->isVisible());

    GetApplicationSettings().RCCPrintSettings.ShowPrintDialog = false;
    GetApplicationSettings().CloseRepSettingsAfterPrint = true;
    EXPECT_TRUE(run(kPrint).isEmpty());
    EXPECT_EQ(prints_, 1);
    // The dialog may be hidden or already destroyed after closing; the pointer check covers the
    // second case.
    EXPECT_FALSE(form_ && form_->isVisible());
}

TEST_F(RegisterCardReport, ThePhaseFollowsTheStateOfTheCurrentAppeal)
{
    GetApplicationSettings().RCCPrintSettings.AutoDetectPrintPhase = true;
    // State 0 chooses the card sheet and the appeal, state 1 the consideration, state 3 the
    // execution. The first date depends on the kind instead: with state 0 it is off for kind 0 and
    // on for kind 1.
    struct Case {
        int state, kind;
        bool sheet, appeal, consider, execution, firstDate;
    } cases[] = {
        {0, 0, true, true, false, false, false},
        {0, 1, true, true, false, false, true},
        {1, 1, false, false, true, false, true},
        {3, 1, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        journal_.Grid.SetDataSet(nullptr);
        journal_.Rows.Close();
        // State and kind are put into the query as constants, so the appeal's row need not really
        // pass through these states.
        journal_.Rows.SetSQLText(QStringLiteral("SELECT C.COMPLAINT_ID, C.REG_JOURNAL_ID, %1 AS COMPL_STATE, %2 AS KIND FROM "
                                                "RORADOZURO_VIEW C WHERE C.COMPLAINT_ID=%3")
                                     .arg(c.state)
                                     .arg(c.kind)
                                     .arg(first_));
        journal_.Rows.Open();
        journal_.Grid.SetDataSet(&journal_.Rows);
        open();
        EXPECT_EQ(form_->CardSheetBox->isChecked(), c.sheet) << c.state;
        EXPECT_EQ(form_->ComplaintInfoBox->isChecked(), c.appeal) << c.state;
        EXPECT_EQ(form_->ConsiderInfoBox->isChecked(), c.consider) << c.state;
        EXPECT_EQ(form_->ExecutionInfoBox->isChecked(), c.execution) << c.state;
        EXPECT_EQ(form_->FirstDirectDateBox->isChecked(), c.firstDate) << c.state;
    }
}

} // namespace
