// The builder of a statistical report: its three modes, the checks before a run, the sample
// kind printed to PDF with its values, second source and signatures for the whole office, and
// the names of a kind that run only when they name what the database has, the export and the
// e-mail of the registered reports as a ".csr" file.
#include "StatReportsTestData.h"
#include "reports/ReportDialogScope.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/statistics/StatReportFile.h"
#include "reports/statistics/StatReportForm.h"
#include "settings/EMailSendParamsEditorForm.h"
#include "shell/ApplicationSettings.h"
#include "shell/Lookupresultdata.h"
#include "shell/Mailserverparams.h"
#include "support/FormTestSupport.h"
#include "support/MailServersFixture.h"
#include "support/ModalAnswerer.h"
#include "support/PdfText.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include <functional>

namespace {

using stattest::kSampleKind;

const TDBActionClass kPrint{typeid(TDBFPrint)};

// Holds one form at a time over a test database. A test calls open(), then chooseKind(), then sets
// the year and the period, and finally run() or an action; run() gives back the messages shown, an
// empty list meaning that nothing was refused.
class StatReportBuilder : public ::testing::Test {
protected:
    TStatReportForm* open(int mode = 0)
    {
        // The form of an earlier open() is deleted here, so a pointer it returned must not be used
        // after the next call. The QPointer turns null by itself, and deleting null on the first
        // call does nothing.
        delete form_.data();
        TDBFormFilter params(nullptr, false);
        params.Key = Variant(mode);
        // Mode 0 passes no parameters at all, which is how the form is opened for printing; the
        // other modes arrive as the Key.
        form_ = CreateDBExtForm<TStatReportForm>(nullptr, data_.Database.get(), nullptr, true, mode ? &params : nullptr);
        // file() is evaluated when the engine is prepared, not when the hook is set, so it gives
        // the name for the number run() has just counted up. Without a print dialog the run goes
        // straight to the PDF.
        form_->OnPrepareReportEngine = [this](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = file();
        };
        // The form must be shown: Qt's isVisible() is false for a control whose window is hidden,
        // and the test of the modes relies on it.
        form_->show();
        return form_;
    }
    // The name changes with each run ("/report1.pdf", "/report2.pdf"), so a check that no file
    // exists is not disturbed by the PDF of an earlier run.
    QString file() const { return data_.Folder.path() + QStringLiteral("/report%1.pdf").arg(prints_); }
    // Fills the picker's fields directly instead of choosing from its list. The code is "ЗГ-1"
    // whatever the kind. The list of periods is filled here, so a test picks its period after this
    // call; interval 2 gives the quarters, where index 1 is the second one with code 13.
    void chooseKind(int kind, int interval)
    {
        form_->Report->Key = Variant(kind);
        form_->Report->Code = QStringLiteral("ЗГ-1");
        form_->Report->Kind = interval;
        form_->FillPeriodList(interval);
    }
    QStringList run()
    {
        // Counted before the print, so file() names this run's PDF both while it is written and
        // when the test looks for it.
        ++prints_;
        return reporttest::RunPrint(form_.data());
    }
    // The office sends from its own address to a correspondent of the higher organisations, over
    // the test's mail server.
    int prepareMail(mailtest::MailServers& servers, const QString& ownAddress, int correspondentId,
                    const QString& correspondentAddress)
    {
        // A report of the first quarter, code 12, so that the mail has something to carry when a
        // test picks index 0 of the quarters.
        data_.AddString(data_.AddReport(data_.School, 2026, 12), data_.School, 1, 40, 30, 2);
        data_.Exec(QStringLiteral("UPDATE DEPARTMENT_INFO SET DEP_FULL_NAME = 'Управління освіти', "
                                  "COMPL_EMAIL = '%1', DEP_IDENT_CODE = '02100000' WHERE DEPARTMENT_INFO_ID = 1")
                       .arg(ownAddress));
        const int correspondent = data_.Scalar(QStringLiteral(
            "INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_FULL_NAME, EMAIL) "
            "VALUES (%1, 'Міністерство освіти', '%2') RETURNING HIGHER_ORGANIZATION_ID")
                                                  .arg(correspondentId)
                                                  .arg(correspondentAddress)).toInt();
        // A reference, so the assignments below change the application's settings themselves and
        // not a copy. The port is asked of the running test servers, which is why the tests start
        // them before calling this.
        TMailServerParams& smtp = GetApplicationSettings().SMTPParams;
        smtp.Server = QStringLiteral("localhost");
        smtp.Port = servers.Port(QStringLiteral("smtp-auth"));
        smtp.SetUser(mailtest::kUser);
        smtp.SetPassword(mailtest::kPassword);
        return correspondent;
    }

    reporttest::ReportDialogSettings settings_{false};
    stattest::StatReportsData data_;
    QPointer<TStatReportForm> form_;
    int prints_ = 0;
    // Members are destroyed in reverse order, so this one goes first, while form_ and the database
    // in data_ still exist. A QPointer deletes nothing by itself, so the form needs an owner like
    // this; new members belong above this line.
    reporttest::DeletedFirst<TStatReportForm> deleted_{form_};
};

TEST_F(StatReportBuilder, EachModeShowsItsOwnControls)
{
    struct Case {
        int key;
        QString caption;
        bool print, impersonal, correspondent, exportAction, mail;
    };
    // Keys 2 and 5 expect the same caption and controls: both open the form for mailing.
    const Case cases[] = {
        {0, QStringLiteral("Друк статистичних звітів"), true, false, false, false, false},
        {1, QStringLiteral("Експортування статистичних звітів"), false, true, false, true, false},
        {2, QStringLiteral("Відправка статистичних звітів по E-Mail"), false, true, true, false, true},
        {5, QStringLiteral("Відправка статистичних звітів по E-Mail"), false, true, true, false, true},
    };
    for (const Case& c : cases) {
        TStatReportForm* f = open(c.key);
        EXPECT_EQ(f->windowTitle(), c.caption) << c.key;
        EXPECT_EQ(f->Actions.PrintButton->isVisible(), c.print) << c.key;
        EXPECT_EQ(f->Actions.PreviewButton->isVisible(), c.print) << c.key;
        EXPECT_EQ(f->WODetailsBox->isVisible(), c.impersonal) << c.key;
        EXPECT_EQ(f->CorrespondentEdit->isVisible(), c.correspondent) << c.key;
        EXPECT_EQ(f->acExport->isVisible(), c.exportAction) << c.key;
        EXPECT_EQ(f->acEMail->isVisible(), c.mail) << c.key;
        EXPECT_FALSE(f->Actions.acModifyReport->isEnabled()) << c.key;
    }
    // The period's box shows the longest name of a quarter whole.
    chooseKind(kSampleKind, 2);
    // Index 3 is the fourth quarter, whose name is the longest of the four. The form is still the
    // one of the last mode opened above.
    form_->PeriodBox->setCurrentIndex(3);
    // Lets pending layout events run, so that the width measured below is the one on the screen.
    QCoreApplication::processEvents();
    QStyleOptionComboBox option;
    option.initFrom(form_->PeriodBox);
    // Asks the style for the edit field alone, without the arrow and the frame. The width of the
    // whole box would pass even with the name cut off.
    const QRect text = form_->PeriodBox->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                                 form_->PeriodBox);
    EXPECT_GE(text.width(), form_->PeriodBox->fontMetrics().horizontalAdvance(QStringLiteral("Четвертий квартал")));
}

TEST_F(StatReportBuilder, TheInputsAreCheckedInTheirOrder)
{
    open();
    // Nothing is chosen yet, and still just one message comes: the run stops at the first check
    // that fails. The test then satisfies one check after another, so kind, year, period and
    // correspondent are met in that order.
    EXPECT_EQ(run(), QStringList{QStringLiteral("Не визначено тип статистичного звіту.")});
    chooseKind(kSampleKind, 2);
    const std::pair<QString, QString> years[] = {
        {QStringLiteral("1900"), QStringLiteral("Не вірний рік звіту.")},
        {QString(), QString()},   // the check's own message
        {QStringLiteral("20a6"), QString()},
    };
    for (const auto& [year, message] : years) {
        form_->YearEdit->setText(year);
        const QStringList texts = run();
        ASSERT_EQ(texts.size(), 1) << year.toStdString();
        if (!message.isEmpty()) {
            EXPECT_EQ(texts[0], message);
        }
        EXPECT_FALSE(QFileInfo::exists(file()));
    }
    // 1901 is the first year accepted, so the run now gets as far as the period. Index -1 leaves
    // the box without a choice.
    form_->YearEdit->setText(QStringLiteral("1901"));
    form_->PeriodBox->setCurrentIndex(-1);
    EXPECT_EQ(run(), QStringList{QStringLiteral("Не визначено звітний період.")});
    // A new form, so the kind is chosen again. Year and period are not touched, yet the run gets
    // to the correspondent: the form starts with values that pass both checks.
    TStatReportForm* mail = open(2);
    chooseKind(kSampleKind, 2);
    EXPECT_EQ(run(), QStringList{QStringLiteral("Не визначено кореспондента, якому необхідно надіслати звіт.")});
    // The quarters have the codes 12 to 15, so the code is 12 plus the index. The refused run
    // leaves it in Period all the same.
    EXPECT_EQ(mail->Period, 12 + mail->PeriodBox->currentIndex());
}

TEST_F(StatReportBuilder, TheSampleKindPrintsTheWholeOfficeWithItsSignatures)
{
    // The figures are picked for their sums. The school gives 1 appeal string count with 40, 30
    // and 2, the lyceum a count of 5 with 17, 11 and 1, so the whole office must print 57, 41, 3
    // and 6.
    const int school = data_.AddReport(data_.School, 2026, 13);
    data_.AddString(school, data_.School, 1, 40, 30, 2);
    const int lyceum = data_.AddReport(data_.Lyceum, 2026, 13);
    data_.AddString(lyceum, 0, 5, 17, 11, 1);
    data_.AddReport(data_.School, 2026, 12);   // another period: not in the sums
    data_.Exec(QStringLiteral("UPDATE REPORT_SIGNATURES SET REP_SIGNATURE_CONTENT='Коваленко О. П.' WHERE REP_SIGNATURE_CODE='HEAD'"));
    // The office's own appeals: two of the second quarter, one of the first that stays out.
    const int journal = data_.Scalar(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                                    "VALUES ('СЗ', 'Звернення') RETURNING REG_JOURNAL_ID")).toInt();
    int number = 0;
    // The dates sit at the edges of the quarter. 30 June at 18:00 counts only if the last day is
    // taken to its end, and 31 March at 23:00 is an hour too early, so two of the three appeals
    // remain.
    for (const char* day : {"2026-04-10", "2026-06-30 18:00", "2026-03-31 23:00"})
        data_.Exec(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, DECLARANT_NAME) "
                                  "VALUES (:J, :D, :N, 'Заявник')"),
                   {journal, QString::fromLatin1(day), ++number});
    open();
    chooseKind(kSampleKind, 2);
    form_->YearEdit->setText(QStringLiteral("2026"));
    form_->PeriodBox->setCurrentIndex(1);   // "Другий квартал", code 13
    EXPECT_TRUE(run().isEmpty());
    EXPECT_EQ(form_->Period, 13);
    const QString text = testsupport::PdfText(file());
    EXPECT_TRUE(text.contains(QStringLiteral("Звіт про роботу зі зверненнями громадян\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2026 рік, Другий квартал"))) << text.toStdString();
    const QString own = QStringLiteral("Звернення, зареєстровані в системі");
    // ASSERT, since the next check cuts the text at the position found here.
    ASSERT_TRUE(text.contains(own)) << text.toStdString();
    // Takes the text from the label to the end of its line, so that the number belongs to this
    // row. The spaces around the 2 keep it from matching a digit of a longer number such as 2026.
    EXPECT_TRUE(text.mid(text.indexOf(own), 200).section(QLatin1Char('\n'), 0, 0).contains(QStringLiteral(" 2 ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Заклади освіти"))) << text.toStdString();
    for (const char* value : {"57", "41", "3", "6"})   // the sums of both strings
        EXPECT_TRUE(text.contains(QString::fromLatin1(value))) << value;
    EXPECT_TRUE(text.contains(QStringLiteral("Школа №1"))) << text.toStdString();   // the second source
    EXPECT_TRUE(text.contains(QStringLiteral("Кумулятивні дані"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Керівник"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Коваленко О. П."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Телефон виконавця"))) << text.toStdString();
}

// A name the kind gives runs only when it names a procedure (or, after FROM, a procedure called
// with parameters, numbers and quoted texts only, a view or a table) of the database; else
// nothing is read or printed.
TEST_F(StatReportBuilder, AKindWhoseNamesTheDatabaseHasNotIsRefused)
{
    struct Case {
        const char* column;
        QString value;
    };
    // The main function takes a bare procedure name: an unknown one, one with arguments and a
    // comment, a view and NULL are refused. The second source may be a call, but not with a clause
    // or a second table after it, a subquery, an unclosed quote or a comment among its inputs, nor
    // of an unknown procedure. The signature function takes no inputs at all.
    const Case cases[] = {
        {"MAIN_PRINT_FUNCTION", QStringLiteral("STAT$NOSUCHREPORT")},
        {"MAIN_PRINT_FUNCTION", QStringLiteral("STAT$SAMPLEREPORTDATA(1,NULL,2026,13) --")},
        {"MAIN_PRINT_FUNCTION", QStringLiteral("REPORT_SIGNATURES_VIEW")},
        {"MAIN_PRINT_FUNCTION", QString()},
        {"SECOND_PRINT_FUNCTION", QStringLiteral("REPORTS WHERE 1=1")},
        {"SECOND_PRINT_FUNCTION", QStringLiteral("STAT$SAMPLEREPORTSTRINGS(100, 2026, 13, 1) WHERE 1=1")},
        {"SECOND_PRINT_FUNCTION", QStringLiteral("STAT$SAMPLEREPORTSTRINGS(100, 2026, 13, 1), REPORTS")},
        {"SECOND_PRINT_FUNCTION", QStringLiteral("STAT$SAMPLEREPORTSTRINGS(100, (SELECT 2026 FROM RDB$DATABASE), 13, 1)")},
        {"SECOND_PRINT_FUNCTION", QStringLiteral("STAT$SAMPLEREPORTSTRINGS(100, '2026, 13, 1)")},
        {"SECOND_PRINT_FUNCTION", QStringLiteral("STAT$SAMPLEREPORTSTRINGS(100, 2026, 13, 1 /* */)")},
        {"SECOND_PRINT_FUNCTION", QStringLiteral("STAT$NOSUCHREPORT(100, 2026, 13, 1)")},
        {"SIGNATURE_FUNCTION", QStringLiteral("STAT$REPORTSIGNATURES(100)")},
    };
    // The cases spoil a copy, kind 101, while row 100 stays as it is and serves to restore the
    // copy after each case.
    data_.Exec(QStringLiteral("INSERT INTO STAT_REPORTS_INFO (STAT_REPORT_ID, STAT_REPORT_NUM, STAT_REPORT_COMMENT, "
                              "REP_RECEIVE_INTERVALS, REPORT_ID, MAIN_PRINT_FUNCTION, SECOND_PRINT_FUNCTION, "
                              "SECOND_DATASOURCE, SIGNATURE_FUNCTION) SELECT 101, 'ЗГ-2', 'Копія', 2, REPORT_ID, "
                              "MAIN_PRINT_FUNCTION, SECOND_PRINT_FUNCTION, SECOND_DATASOURCE, SIGNATURE_FUNCTION "
                              "FROM STAT_REPORTS_INFO WHERE STAT_REPORT_ID=100"));
    open();
    chooseKind(101, 2);
    EXPECT_TRUE(run().isEmpty());   // the copy as it came prints
    EXPECT_TRUE(QFileInfo::exists(file()));
    for (const Case& c : cases) {
        // The column goes into the text of the statement because a name cannot be bound as a
        // parameter; the value is bound. An empty QString becomes an invalid QVariant, which
        // stands for NULL.
        data_.Exec(QStringLiteral("UPDATE STAT_REPORTS_INFO S SET %1=:V WHERE STAT_REPORT_ID=101").arg(QString::fromLatin1(c.column)),
                   {c.value.isEmpty() ? QVariant() : QVariant(c.value)});
        EXPECT_EQ(run(), QStringList{QStringLiteral("Не визначено шаблон або функцію побудови звіту.")}) << c.value.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file())) << c.value.toStdString();
        // Puts back the one column just changed, so that each case differs from the working copy
        // in a single name and a refusal can have no other cause.
        data_.Exec(QStringLiteral("UPDATE STAT_REPORTS_INFO S SET %1=(SELECT %1 FROM STAT_REPORTS_INFO WHERE STAT_REPORT_ID=100) "
                                  "WHERE STAT_REPORT_ID=101").arg(QString::fromLatin1(c.column)));
    }
    // The names are all restored by now, so it is the missing template alone that brings the same
    // message.
    data_.Exec(QStringLiteral("UPDATE STAT_REPORTS_INFO SET REPORT_ID=NULL WHERE STAT_REPORT_ID=101"));
    EXPECT_EQ(run(), QStringList{QStringLiteral("Не визначено шаблон або функцію побудови звіту.")});
}

// The second source may be a procedure called with its inputs written out: numbers and quoted
// texts as well as parameters.
TEST_F(StatReportBuilder, ASecondSourceCalledWithItsInputsPrints)
{
    const int school = data_.AddReport(data_.School, 2026, 13);
    data_.AddString(school, data_.School, 1, 40, 30, 2);
    // The same call in two spellings. The second has spaces inside and around it, lower case, a
    // quoted year, a signed period and a number with a fraction; all of these still count as plain
    // inputs.
    const QString sources[] = {
        QStringLiteral("STAT$SAMPLEREPORTSTRINGS(100, 2026, 13, 1)"),
        QStringLiteral(" stat$samplereportstrings ( 100 , '2026' , +13 , 1.0 ) "),
    };
    open();
    chooseKind(kSampleKind, 2);
    form_->YearEdit->setText(QStringLiteral("2026"));
    for (const QString& source : sources) {
        // Changes the sample kind itself and not a copy. The inputs in the call, 2026 and 13,
        // match the year and the period chosen on the form, so the school's string is found.
        data_.Exec(QStringLiteral("UPDATE STAT_REPORTS_INFO SET SECOND_PRINT_FUNCTION=:F, SECOND_DATASOURCE=0 WHERE STAT_REPORT_ID=100"),
                   {source});
        form_->PeriodBox->setCurrentIndex(1);
        const QStringList told = run();
        EXPECT_TRUE(told.isEmpty()) << source.toStdString() << told.join(QLatin1Char('|')).toStdString();
        ASSERT_TRUE(QFileInfo::exists(file())) << source.toStdString();
        // The school's name comes from the second source, so its presence shows that the call was
        // really made.
        EXPECT_TRUE(testsupport::PdfText(file()).contains(QStringLiteral("Школа №1"))) << source.toStdString();
    }
}

}

TEST_F(StatReportBuilder, TheExportWritesTheRegisteredReportsOfThePeriod)
{
    // The own organisation is entered as an accountable one in a category marked IS_SELF, under
    // the code 02100000 that the file must name as the reporting organisation.
    const int self = data_.Scalar(QStringLiteral("INSERT INTO DEPARTMENT_CATEGORIES (DEP_CATEGORY_NAME, IS_SELF) "
                                                 "VALUES ('Управління', 1) RETURNING DEP_CATEGORY_ID")).toInt();
    data_.Exec(QStringLiteral("INSERT INTO ACCOUNTABLE_ORGANIZATIONS (CATEGORY_ID, DEP_IDENT_CODE, ACCOUNTABLE_ORG_NAME, "
                              "DEP_CATEGORY_ID) VALUES (3, '02100000', 'Управління освіти', :K)"), {self});
    const int school = data_.AddReport(data_.School, 2026, 12);
    data_.AddString(school, data_.School, 1, 40, 30, 2);
    data_.AddString(school, 0, 4, 9, 9, 0);
    // Registered for code 13 while code 12 is exported. If the period were ignored, the file would
    // hold three strings and not two.
    data_.AddString(data_.AddReport(data_.Lyceum, 2026, 13), data_.Lyceum, 1, 7, 7, 7);

    const QString path = data_.Folder.path() + QStringLiteral("/report.csr");
    for (bool impersonal : {false, true}) {
        open(1);
        chooseKind(kSampleKind, 2);
        form_->YearEdit->setText(QStringLiteral("2026"));
        form_->PeriodBox->setCurrentIndex(0);
        form_->WODetailsBox->setChecked(impersonal);
        // An empty name is what the choice gives when the user cancels: the export must then write
        // nothing.
        form_->ChooseExportFile = [] { return QString(); };
        form_->ExportReport();
        EXPECT_FALSE(QFileInfo::exists(path));
        form_->ChooseExportFile = [&] { return path; };
        form_->ExportReport();

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        rzstat::TStatReportFile r;
        QString error;
        ASSERT_TRUE(rzstat::ReadStatReportFile(file, r, error)) << error.toStdString();
        file.close();
        // Removed so that the second round starts without a file; otherwise its check after the
        // cancelled choice would find the one written here.
        QFile::remove(path);
        EXPECT_EQ(r.Kind, QStringLiteral("ЗГ-1"));
        EXPECT_EQ(r.Year, 2026);
        EXPECT_EQ(r.Period, 12);
        EXPECT_EQ(r.Organisation, impersonal ? QString() : QStringLiteral("02100000"));
        ASSERT_EQ(r.Strings.size(), 2);
        EXPECT_EQ(r.Strings[0].Organisation, impersonal ? QString() : QStringLiteral("02125001"));
        EXPECT_EQ(r.Strings[0].Category, QStringLiteral("Заклади освіти"));
        // A list of pairs is compared with its order: the values must come as received, solved,
        // rejected.
        const QList<QPair<QString, double>> values{
            {QStringLiteral("RECEIVED"), 40}, {QStringLiteral("SOLVED"), 30}, {QStringLiteral("REJECTED"), 2}};
        EXPECT_EQ(r.Strings[0].Values, values);
        // The string added with organisation 0 comes back as unidentified, with its count of 4,
        // after the school's.
        EXPECT_FALSE(r.Strings[1].Identified);
        EXPECT_EQ(r.Strings[1].Count, 4);
    }
}

// The file holds what the printout shows: the office's own appeals of the period come as a
// string of the office itself, under the code and category of the own organisation's data. A
// period with nothing to export, or an office without its code, is refused before a name is
// asked; a name typed without its extension gets ".csr".
TEST_F(StatReportBuilder, TheExportHoldsTheOfficesOwnFiguresAndRefusesAnEmptyReport)
{
    const QString folder = data_.Folder.path();
    QStringList asked;
    // Each call opens a new form, so nothing chosen for one export carries over to the next. The
    // hook notes that a name was asked for, and the messages met on the way are returned.
    const auto exportTo = [&](const QString& name) {
        open(1);
        chooseKind(kSampleKind, 2);
        form_->YearEdit->setText(QStringLiteral("2026"));
        form_->PeriodBox->setCurrentIndex(1);   // "Другий квартал", code 13
        form_->ChooseExportFile = [&] {
            asked << name;
            return folder + QLatin1Char('/') + name;
        };
        ModalAnswerer answers;
        form_->ExportReport();
        return answers.Texts();
    };
    // At this point the database has neither a registered report nor an appeal for the quarter, so
    // there is nothing to export.
    EXPECT_EQ(exportTo(QStringLiteral("empty")),
              QStringList{QStringLiteral("За обраний рік і звітний період немає даних статистичного звіту для експортування.")});
    EXPECT_TRUE(asked.isEmpty()) << "refused before a name is asked";

    const int journal = data_.Scalar(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME) "
                                                    "VALUES ('СЗ', 'Звернення') RETURNING REG_JOURNAL_ID")).toInt();
    int number = 0;
    for (const char* day : {"2026-04-10", "2026-06-30 18:00"})
        data_.Exec(QStringLiteral("INSERT INTO RORADOZURO (REG_JOURNAL_ID, COMPLAINT_DATE, COMPLAINT_NUM, DECLARANT_NAME) "
                                  "VALUES (:J, :D, :N, 'Заявник')"),
                   {journal, QString::fromLatin1(day), ++number});
    // The two appeals above already give the report content, so the refusal that follows can only
    // come from the missing code.
    data_.Exec(QStringLiteral("UPDATE DEPARTMENT_INFO SET DEP_IDENT_CODE=NULL WHERE DEPARTMENT_INFO_ID=1"));
    EXPECT_EQ(exportTo(QStringLiteral("nocode")),
              QStringList{QStringLiteral("Не визначено організацію що звітує: вкажіть код ЄДРПОУ в даних про власну "
                                         "організацію.")});
    // Restores the code and gives the office a category, from which its own string takes "Заклади
    // освіти".
    data_.Exec(QStringLiteral("UPDATE DEPARTMENT_INFO SET DEP_IDENT_CODE='02100000', DEP_CATEGORY_ID=:C "
                              "WHERE DEPARTMENT_INFO_ID=1"),
               {data_.Category});
    data_.AddString(data_.AddReport(data_.School, 2026, 13), data_.School, 1, 40, 30, 2);
    EXPECT_EQ(exportTo(QStringLiteral("report")), QStringList());
    // The name was answered as "report", so this opens only if the extension was added on the way.
    QFile file(folder + QStringLiteral("/report.csr"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the extension is added";
    rzstat::TStatReportFile r;
    QString error;
    ASSERT_TRUE(rzstat::ReadStatReportFile(file, r, error)) << error.toStdString();
    EXPECT_EQ(r.Organisation, QStringLiteral("02100000"));
    ASSERT_EQ(r.Strings.size(), 2);
    EXPECT_EQ(r.Strings[0].Organisation, QStringLiteral("02125001"));
    // The office's own string follows the registered ones. Its figures are counted from the
    // appeals: two received, none solved, and no value for the rejected ones.
    const rzstat::TStatReportFileString& own = r.Strings[1];
    EXPECT_TRUE(own.Identified);
    EXPECT_EQ(own.Organisation, QStringLiteral("02100000"));
    EXPECT_EQ(own.Category, QStringLiteral("Заклади освіти"));
    const QList<QPair<QString, double>> values{{QStringLiteral("RECEIVED"), 2}, {QStringLiteral("SOLVED"), 0}};
    EXPECT_EQ(own.Values, values);
}

// ---- The e-mail of the report to the test's own SMTP servers --------------------------------

// Answers the send dialog once it is up: `edit` changes what it proposes, then "Відіслати"; a
// dialog still up after that (it refused) is cancelled. `proposal` gets the receiver, the subject
// and the text it proposed.
class SendDialogAnswer {
public:
    explicit SendDialogAnswer(std::function<void(TEMailSendParamsEditorForm*)> edit = {}, bool cancel = false)
    {
        // The timer keeps firing inside the dialog's own event loop, which is how code can act
        // while the dialog holds up the caller. The lambda refers to this object, and the
        // connection ends with timer_, its sender.
        QObject::connect(&timer_, &QTimer::timeout, [this, edit, cancel] {
            // Any other modal window, such as a message box, gives null here and is left to
            // ModalAnswerer; the next tick looks again.
            auto* dialog = qobject_cast<TEMailSendParamsEditorForm*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // The first tick that finds the dialog sends it. A later one means that it stayed
            // open, so it is cancelled to keep the test from hanging. As the count is never reset,
            // an object answers just one send.
            if (shown_++ > 0 || cancel) {
                dialog->acCancel->trigger();
                return;
            }
            // Recorded before `edit` runs, so it holds what the form proposed and not what the
            // test typed. It stays empty if the dialog never appeared or was to be cancelled at
            // once.
            Proposal = {dialog->SenderEdit->text(), dialog->ReceiverTypeBox->currentText(),
                        dialog->ReceiverEdit->text(), dialog->SubjectEdit->text(), dialog->ContentMemo->toPlainText()};
            if (edit)
                edit(dialog);
            dialog->acSend->trigger();
        });
        timer_.start(5);
    }
    QStringList Proposal;

private:
    QTimer timer_;
    int shown_ = 0;
};

TEST_F(StatReportBuilder, TheEMailTakesTheFileToTheCorrespondentOrNothingIsSent)
{
    mailtest::MailServers servers;
    ASSERT_TRUE(servers.StartSmtp()) << servers.Error.toStdString();
    const int school = data_.AddReport(data_.School, 2026, 12);
    data_.AddString(school, data_.School, 1, 40, 30, 2);
    data_.AddString(school, 0, 4, 9, 9, 0);
    const int correspondent = data_.Scalar(QStringLiteral(
        "INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_FULL_NAME, EMAIL) "
        "VALUES (990101, 'Міністерство освіти', 'zvit@mon.gov.ua') RETURNING HIGHER_ORGANIZATION_ID")).toInt();
    TMailServerParams& smtp = GetApplicationSettings().SMTPParams;
    smtp.Server = QStringLiteral("localhost");
    smtp.SetUser(mailtest::kUser);
    smtp.SetPassword(mailtest::kPassword);

    struct Case {
        const char* name;
        const char* server;
        QString senderMail, receiverName, receiverMail;
        bool impersonal;
        QString message;  // the start of the one message shown
        bool sent;
    };
    const QString minister = QStringLiteral("Міністерство освіти");
    const QString office = QStringLiteral("office@osvita.ua");
    const QString address = QStringLiteral("zvit@mon.gov.ua");
    // Each refused case departs from the good data in one point: an address of blanks, no sender,
    // a line break in the receiver's name that would begin a header of its own, or a server that
    // takes no login.
    const Case cases[] = {
        {"sent", "smtp-auth", office, minister, address, false, QStringLiteral("Повідомлення успішно відправлене."), true},
        {"sent impersonal", "smtp-auth", office, minister, address, true, QStringLiteral("Повідомлення успішно відправлене."),
         true},
        {"no receiver's address", "smtp-auth", office, minister, QStringLiteral("  "), false,
         QStringLiteral("Не визначена електронна адреса одержувача."), false},
        {"no sender's address", "smtp-auth", QString(), minister, address, false,
         QStringLiteral("Не визначена електронна адреса організації-відправника."), false},
        {"a header of its own in the name", "smtp-auth", office, minister + QStringLiteral("\r\nBcc: spy@evil.example"),
         address, false, QStringLiteral("Заголовок або адреса повідомлення містить керуючі символи."), false},
        {"the server does not take the login", "smtp-plain", office, minister, address, false,
         QStringLiteral("Помилка при під’єднанні до поштового сервера"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rows are written anew for each case, so that the spoilt data of one case does not
        // reach the next.
        data_.Exec(QStringLiteral("UPDATE DEPARTMENT_INFO SET DEP_FULL_NAME = 'Управління освіти', COMPL_EMAIL = :M, "
                                  "DEP_IDENT_CODE = '02100000' WHERE DEPARTMENT_INFO_ID = 1"),
                   {c.senderMail});
        data_.Exec(QStringLiteral("UPDATE HIGHER_ORGANIZATIONS SET HIGHER_ORG_FULL_NAME = :N, EMAIL = :M "
                                  "WHERE HIGHER_ORGANIZATION_ID = :K"),
                   {c.receiverName, c.receiverMail, correspondent});
        smtp.Port = servers.Port(QString::fromLatin1(c.server));
        open(2);
        chooseKind(kSampleKind, 2);
        form_->Report->Name = QStringLiteral("Звернення громадян");
        form_->YearEdit->setText(QStringLiteral("2026"));
        form_->PeriodBox->setCurrentIndex(0);
        form_->WODetailsBox->setChecked(c.impersonal);
        form_->Correspondent->Key = Variant(correspondent);
        // The picker shows the plain name in each case, so the line break of the header case can
        // reach the message only from the correspondent's row in the database.
        form_->Correspondent->Text = minister;
        QStringList texts;
        {
            // Both helpers must exist before the action starts, as they answer the windows it
            // opens. The block ends them before the results are checked.
            SendDialogAnswer dialog;
            ModalAnswerer answers;
            form_->acEMail->trigger();
            texts = answers.Texts();
        }
        ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts[0].startsWith(c.message)) << texts[0].toStdString();
        const std::vector<QJsonObject> got = servers.TakeMessages(QString::fromLatin1(c.server));
        // Checked for the refused cases too: their message on the screen is not enough, the server
        // must have received nothing.
        ASSERT_EQ(int(got.size()), c.sent ? 1 : 0);
        if (!c.sent)
            continue;
        const QJsonObject& m = got.front();
        EXPECT_EQ(m["envelope"]["from"].toString(), office);
        EXPECT_EQ(m["envelope"]["to"].toArray(), QJsonArray({address}));
        EXPECT_EQ(m["headers"]["from"][0].toString(), QStringLiteral("Управління освіти <office@osvita.ua>"));
        EXPECT_EQ(m["headers"]["to"][0].toString(), QStringLiteral("Міністерство освіти <zvit@mon.gov.ua>"));
        // The period is taken from the box, as its text is the quarter's name; the subject then
        // reads "Статистичний звіт ЗГ-1 «Звернення громадян» за 2026 рік, " followed by that name.
        const QString subject = QStringLiteral("Статистичний звіт ЗГ-1 «Звернення громадян» за 2026 рік, ")
                                + form_->PeriodBox->itemText(0);
        EXPECT_EQ(m["headers"]["subject"][0].toString(), subject);
        EXPECT_TRUE(mailtest::IsSystemMailer(m["headers"]["x-mailer"][0].toString()))
            << m["headers"]["x-mailer"][0].toString().toStdString();
        EXPECT_TRUE(m["text"].toString().startsWith(subject + QStringLiteral(" — у файлі «ЗГ-1_2026_12.csr».")))
            << m["text"].toString().toStdString();
        EXPECT_TRUE(m["defects"].toArray().isEmpty());
        const QJsonArray attachments = m["attachments"].toArray();
        ASSERT_EQ(attachments.size(), 1);
        // The name is made of the kind's code, the year and the period's code: ЗГ-1, 2026 and 12.
        EXPECT_EQ(attachments[0]["name"].toString(), QStringLiteral("ЗГ-1_2026_12.csr"));
        // A variable of its own, because QBuffer reads the array through a pointer and it must
        // live as long as the buffer. The decoded bytes then go through the same reader as an
        // exported file.
        QByteArray content = QByteArray::fromBase64(attachments[0]["data"].toString().toLatin1());
        QBuffer file(&content);
        file.open(QIODevice::ReadOnly);
        rzstat::TStatReportFile r;
        QString error;
        ASSERT_TRUE(rzstat::ReadStatReportFile(file, r, error)) << error.toStdString();
        EXPECT_EQ(r.Kind, QStringLiteral("ЗГ-1"));
        EXPECT_EQ(r.Year, 2026);
        EXPECT_EQ(r.Period, 12);
        ASSERT_EQ(r.Strings.size(), 2);
        EXPECT_EQ(r.Strings[0].Organisation, c.impersonal ? QString() : QStringLiteral("02125001"));
        EXPECT_EQ(r.Strings[1].Count, 4);
    }
}

// The server judges the addresses the handbooks keep: the own organisation's and the
// correspondent's, which the handbooks' address pattern would refuse (a "+" in the name, a host
// without a dot), go out as they are kept; the correspondent's list, to each of its addresses.
TEST_F(StatReportBuilder, TheEMailSendsTheHandbooksAddressesAsGivenForTheServerToJudge)
{
    mailtest::MailServers servers;
    ASSERT_TRUE(servers.StartSmtp()) << servers.Error.toStdString();
    // The correspondent has two addresses in one field, separated by a comma; the envelope below
    // must name each as a receiver of its own.
    const int correspondent = prepareMail(servers, QStringLiteral("office+zvit@osvita.ua"), 990103, QStringLiteral("a+b@mon.gov.ua,zvit@localhost"));
    open(2);
    chooseKind(kSampleKind, 2);
    form_->YearEdit->setText(QStringLiteral("2026"));
    form_->PeriodBox->setCurrentIndex(0);
    form_->Correspondent->Key = Variant(correspondent);
    form_->Correspondent->Text = QStringLiteral("Міністерство освіти");
    QPushButton* send = nullptr;
    // Finds the button by its caption and clicks it, where the other mail tests trigger the
    // action: this also shows that the button leads to the action.
    for (QPushButton* button : form_->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Відіслати"))
            send = button;
    ASSERT_TRUE(send);
    QStringList texts;
    {
        SendDialogAnswer dialog;
        ModalAnswerer answers;
        QTest::mouseClick(send, Qt::LeftButton);
        texts = answers.Texts();
    }
    EXPECT_EQ(texts, QStringList{QStringLiteral("Повідомлення успішно відправлене.")});
    const std::vector<QJsonObject> got = servers.TakeMessages(QStringLiteral("smtp-auth"));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got.front()["envelope"]["from"].toString(), QStringLiteral("office+zvit@osvita.ua"));
    EXPECT_EQ(got.front()["envelope"]["to"].toArray(), QJsonArray({"a+b@mon.gov.ua", "zvit@localhost"}));
}

// The e-mail carries the file the export writes, so it refuses what the export refuses, in the
// same words and before the send dialog: nothing is sent.
TEST_F(StatReportBuilder, TheEMailRefusesTheReportTheExportRefusesBeforeTheSendDialog)
{
    mailtest::MailServers servers;
    ASSERT_TRUE(servers.StartSmtp()) << servers.Error.toStdString();
    TMailServerParams& smtp = GetApplicationSettings().SMTPParams;
    smtp.Server = QStringLiteral("localhost");
    smtp.Port = servers.Port(QStringLiteral("smtp-auth"));
    smtp.SetUser(mailtest::kUser);
    smtp.SetPassword(mailtest::kPassword);
    const int correspondent = data_.Scalar(QStringLiteral(
        "INSERT INTO HIGHER_ORGANIZATIONS (HIGHER_ORGANIZATION_ID, HIGHER_ORG_FULL_NAME, EMAIL) "
        "VALUES (990102, 'Міністерство освіти', 'zvit@mon.gov.ua') RETURNING HIGHER_ORGANIZATION_ID")).toInt();
    data_.Exec(QStringLiteral("UPDATE DEPARTMENT_INFO SET DEP_FULL_NAME = 'Управління освіти', "
                              "COMPL_EMAIL = 'office@osvita.ua', DEP_IDENT_CODE = '02100000' WHERE DEPARTMENT_INFO_ID = 1"));
    struct Case {
        const char* name;
        const char* change;  // what the database gets before the case, or none
        QString message;
    };
    // The order counts. The first case needs a database without reports; the second adds one, so
    // that the missing code is the only reason left to refuse.
    const Case cases[] = {
        {"nothing in the period", nullptr,
         QStringLiteral("За обраний рік і звітний період немає даних статистичного звіту для експортування.")},
        {"no reporting organisation", "UPDATE DEPARTMENT_INFO SET DEP_IDENT_CODE=NULL WHERE DEPARTMENT_INFO_ID=1",
         QStringLiteral("Не визначено організацію що звітує: вкажіть код ЄДРПОУ в даних про власну організацію.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.change) {
            data_.AddString(data_.AddReport(data_.School, 2026, 12), data_.School, 1, 40, 30, 2);
            data_.Exec(QString::fromLatin1(c.change));
        }
        open(2);
        chooseKind(kSampleKind, 2);
        form_->YearEdit->setText(QStringLiteral("2026"));
        form_->PeriodBox->setCurrentIndex(0);
        form_->Correspondent->Key = Variant(correspondent);
        form_->Correspondent->Text = QStringLiteral("Міністерство освіти");
        QStringList texts, proposal;
        {
            SendDialogAnswer dialog;
            ModalAnswerer answers;
            form_->acEMail->trigger();
            texts = answers.Texts();
            // Copied out while the dialog helper still exists. An empty proposal shows that the
            // send dialog was never up.
            proposal = dialog.Proposal;
        }
        EXPECT_EQ(texts, QStringList{c.message});
        EXPECT_TRUE(proposal.isEmpty()) << "refused before the send dialog";
        EXPECT_TRUE(servers.TakeMessages(QStringLiteral("smtp-auth")).empty());
    }
}

// The send dialog proposes the own organisation, the chosen correspondent and the report's subject
// and text; what the user makes of them goes out: another subject and text, a list of addresses
// with copies. Cancelled, nothing is sent and nothing is said.
TEST_F(StatReportBuilder, TheEMailGoesAsTheSendDialogSettlesIt)
{
    mailtest::MailServers servers;
    ASSERT_TRUE(servers.StartSmtp()) << servers.Error.toStdString();
    const int correspondent = prepareMail(servers, QStringLiteral("office@osvita.ua"), 990102, QStringLiteral("zvit@mon.gov.ua"));
    // The helper comes from the caller and its timer is already running, but it does nothing until
    // a send dialog is open. Being outside, it lets the caller read the proposal afterwards.
    const auto send = [&](SendDialogAnswer& dialog) {
        open(2);
        chooseKind(kSampleKind, 2);
        form_->Report->Name = QStringLiteral("Звернення громадян");
        form_->YearEdit->setText(QStringLiteral("2026"));
        form_->PeriodBox->setCurrentIndex(0);
        form_->Correspondent->Key = Variant(correspondent);
        form_->Correspondent->Text = QStringLiteral("Міністерство освіти");
        ModalAnswerer answers;
        form_->acEMail->trigger();
        return answers.Texts();
    };

    {
        SendDialogAnswer dialog([](TEMailSendParamsEditorForm* d) {
            d->ReceiverTypeBox->setCurrentIndex(TEMailSendParamsEditorForm::rtAnyAddress);
            // The blanks around the list must not reach the envelope, where the two addresses are
            // expected bare and in this order.
            d->ReceiverEdit->setText(QStringLiteral(" zvit@mon.gov.ua,kopiya@oblosvita.ua "));
            d->SubjectEdit->setText(QStringLiteral("Звіт за рік"));
            d->ContentMemo->setPlainText(QStringLiteral("Надсилаємо звіт."));
        });
        EXPECT_EQ(send(dialog), QStringList{QStringLiteral("Повідомлення успішно відправлене.")});
        const QString subject = QStringLiteral("Статистичний звіт ЗГ-1 «Звернення громадян» за 2026 рік, ")
                                + form_->PeriodBox->itemText(0);
        // Sender, kind of receiver, receiver, subject and text as they stood before the changes
        // above, although it was the changed ones that went out.
        EXPECT_EQ(dialog.Proposal, QStringList({QStringLiteral("Управління освіти"), QStringLiteral("Кореспондент"),
                                                QStringLiteral("Міністерство освіти"), subject,
                                                subject + QStringLiteral(" — у файлі «ЗГ-1_2026_12.csr».")}));
    }
    const std::vector<QJsonObject> got = servers.TakeMessages(QStringLiteral("smtp-auth"));
    ASSERT_EQ(got.size(), 1u);
    const QJsonObject& m = got.front();
    EXPECT_EQ(m["envelope"]["from"].toString(), QStringLiteral("office@osvita.ua"));
    EXPECT_EQ(m["envelope"]["to"].toArray(), QJsonArray({"zvit@mon.gov.ua", "kopiya@oblosvita.ua"}));
    EXPECT_EQ(m["headers"]["subject"][0].toString(), QStringLiteral("Звіт за рік"));
    EXPECT_TRUE(m["text"].toString().startsWith(QStringLiteral("Надсилаємо звіт."))) << m["text"].toString().toStdString();
    const QJsonArray attachments = m["attachments"].toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0]["name"].toString(), QStringLiteral("ЗГ-1_2026_12.csr"));

    // No edit and cancel set: the dialog is dismissed as soon as it is seen. The first letter was
    // already taken from the server, so any message found below would come from this attempt.
    SendDialogAnswer cancelled({}, true);
    EXPECT_TRUE(send(cancelled).isEmpty());
    EXPECT_TRUE(servers.TakeMessages(QStringLiteral("smtp-auth")).empty());
}
