// Pictures of the report windows as a person sees them (under Xvfb, with RZ_SCREENSHOT_DIR set):
// the preview of a register, the PDF options, the report information and the five dialogs.
#include "ReportTestSupport.h"

#include "framework/foundation/Dbextfilters.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreview.h"
#include "reports/engine/CardsSelector.h"
#include "reports/engine/FRReportInfo.h"
#include "reports/engine/FRReportsPreview.h"
#include "reports/engine/HBDataRep.h"
#include "reports/engine/PDFFRExport.h"
#include "reports/engine/ParamReportSettings.h"
#include "reports/engine/Periodselectorrep.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Reportstemplateselector.h"
#include "support/FormTestSupport.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The text has no encoding declaration, so an XML reader takes it as UTF-8, hence toUtf8() at the
// end. Field references are escaped as &lt;Name&gt; because a bare < is not allowed inside XML
// text. The content varies by row number: row 1 is dated <Start> + 1 div 3, that is 01.03.2019,
// shows the second applicant and has its box ticked (1 mod 4 = 1). Row 60 gives 60 div 3 = 20, so
// 21.03.2019, the first applicant and an empty box. All dates therefore stay inside the period
// that the test prints in the heading.
const QByteArray kRegister = QStringLiteral(
    "<report scriptLanguage=\"C++Script\"><options name=\"Реєстр звернень громадян\" author=\"Загальний відділ\" "
    "versionMajor=\"2\" versionMinor=\"1\" created=\"2019-03-04T09:30:00\" modified=\"2019-05-06T16:45:00\"/>"
    "<description>Реєстр звернень, зареєстрованих за період.\nДрукується з реєстру звернень.</description>"
    "<page paperWidth=\"210\" paperHeight=\"297\">"
    "<reportTitle height=\"64\">"
    "<text name=\"Title\" width=\"718\" height=\"26\" font=\"Times New Roman,15,bold,#000000\" align=\"center\">Реєстр звернень громадян</text>"
    "<text name=\"Period\" top=\"28\" width=\"718\" height=\"18\" font=\"Times New Roman,11,,#000000\" align=\"center\">за період з [&lt;From&gt;] по [&lt;To&gt;]</text>"
    "<barCode name=\"Code\" left=\"600\" top=\"0\" width=\"118\" height=\"44\" type=\"code128\" expression=\"'RZ-2019-03'\" showText=\"0\"/>"
    "</reportTitle>"
    "<data name=\"Rows\" rowCount=\"60\" height=\"22\" outline=\"'Звернення № ' + IntToStr(&lt;Line#&gt;)\">"
    "<header height=\"30\" reprintOnNewPage=\"1\">"
    "<text name=\"H1\" width=\"50\" height=\"30\" frame=\"all\" fill=\"#dde6f2\" align=\"center\" valign=\"center\" font=\"Arial,9,bold,#000000\">№</text>"
    "<text name=\"H2\" left=\"50\" width=\"110\" height=\"30\" frame=\"all\" fill=\"#dde6f2\" align=\"center\" valign=\"center\" font=\"Arial,9,bold,#000000\">Дата</text>"
    "<text name=\"H3\" left=\"160\" width=\"300\" height=\"30\" frame=\"all\" fill=\"#dde6f2\" align=\"center\" valign=\"center\" font=\"Arial,9,bold,#000000\">Заявник</text>"
    "<text name=\"H4\" left=\"460\" width=\"190\" height=\"30\" frame=\"all\" fill=\"#dde6f2\" align=\"center\" valign=\"center\" font=\"Arial,9,bold,#000000\">Виконавець</text>"
    "<text name=\"H5\" left=\"650\" width=\"68\" height=\"30\" frame=\"all\" fill=\"#dde6f2\" align=\"center\" valign=\"center\" font=\"Arial,9,bold,#000000\">Контроль</text>"
    "</header>"
    "<text name=\"N\" width=\"50\" height=\"22\" frame=\"all\" align=\"center\" valign=\"center\">[&lt;Line#&gt;]</text>"
    "<text name=\"D\" left=\"50\" width=\"110\" height=\"22\" frame=\"all\" align=\"center\" valign=\"center\">[DateToStr(&lt;Start&gt; + &lt;Line#&gt; div 3)]</text>"
    "<text name=\"W\" left=\"160\" width=\"300\" height=\"22\" frame=\"all\" valign=\"center\">[IIF(&lt;Line#&gt; mod 2 = 0, 'Коваленко Олена Петрівна', 'Шевчук Іван Миколайович')], м. Полтава</text>"
    "<text name=\"E\" left=\"460\" width=\"190\" height=\"22\" frame=\"all\" valign=\"center\">[IIF(&lt;Line#&gt; mod 3 = 0, 'Відділ соціального захисту', 'Управління освіти')]</text>"
    "<checkBox name=\"C\" left=\"676\" top=\"4\" width=\"14\" height=\"14\" expression=\"&lt;Line#&gt; mod 4 = 1\"/>"
    "<footer height=\"24\"><text name=\"Total\" width=\"718\" height=\"24\" align=\"right\" valign=\"center\" font=\"Arial,10,bold,#000000\">Всього звернень: [COUNT()]</text></footer>"
    "</data>"
    "<pageFooter height=\"20\"><line name=\"L\" width=\"718\" height=\"0\"/>"
    "<text name=\"PageNo\" top=\"2\" width=\"718\" height=\"18\" align=\"right\" font=\"Arial,8,italic,#404040\">Сторінка [&lt;Page#&gt;] з [&lt;TotalPages#&gt;]</text></pageFooter>"
    "</page></report>").toUtf8();

// Shows the window, grabs its contents and writes them under the given file name, whose extension
// picks the image format. The window stays open and remains the caller's to destroy, so one window
// can be saved several times in different states. The caller must have checked RZ_SCREENSHOT_DIR
// first: with it unset the folder is empty, and QDir would resolve the name against the working
// directory.
void save(QWidget& window, const QString& name)
{
    window.show();
    window.activateWindow();
    // EXPECT rather than ASSERT, so a window that is not exposed in time marks the test as failed
    // but the remaining pictures are still taken.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window)) << name.toStdString();
    // qWait keeps the event loop running, which gives pending layout and paint events time to
    // finish before the grab.
    QTest::qWait(150);
    const QString folder = QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR"));
    // QPixmap::save does not create directories, so the folder has to exist already; otherwise it
    // returns false and the expectation reports the picture's name.
    EXPECT_TRUE(window.grab().save(QDir(folder).filePath(name))) << name.toStdString();
}

} // namespace

TEST(ReportWindows, Screenshot)
{
    // The skip returns from the test body here, before the registry, the report engine or the
    // database is touched.
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    // Declared before the engine and the forms so that it is destroyed after all of them.
    testsupport::TempRegistry registry;
    TRoradozuroReportEngine engine(nullptr, nullptr, nullptr, AllExportFilters);
    TReport& report = *engine.Report();
    report.LoadFromBytes(kRegister);
    engine.SetStringVariable(QStringLiteral("From"), QStringLiteral("01.03.2019"));
    engine.SetStringVariable(QStringLiteral("To"), QStringLiteral("31.03.2019"));
    // From and To are plain strings that the heading prints as they stand, but Start must be a
    // date value because the template adds whole days to it.
    report.Variables().Set(QStringLiteral("Start"), VarFromDateTime(EncodeDate(2019, 3, 1)));
    report.PreviewOptions().OutlineVisible = true;

    {
        // QPointer turns null if the form is destroyed elsewhere, which makes the delete at the
        // end of this block harmless in that case. It does not own the form.
        QPointer<TFRPreviewForm> preview = CreateDBExtForm<TFRPreviewForm>(nullptr, &report, 1500, true, false, false,
                                                                          QString(), QString(), false);
        preview->resize(980, 720);
        preview->show();
        // Waits until the report has stopped running and at least one page exists, pumping events
        // in 10 ms steps. The limit is 300 steps, about 3 seconds, after which the test carries on
        // with whatever is there.
        for (int i = 0; i < 300 && (report.Running() || preview->Preview->PageCount() == 0); ++i)
            QTest::qWait(10);
        preview->acFitToWidth->trigger();
        save(*preview, QStringLiteral("ReportPreview.png"));
        // The same window is reused: these actions change its state after the first picture, and
        // save() grabs it again.
        preview->acMenu->trigger();
        preview->acOutline->trigger();
        preview->acFitToPage->trigger();
        save(*preview, QStringLiteral("ReportPreviewWholePage.png"));

        {
            // The inner scope destroys this stack form before the preview it was opened on is
            // deleted.
            TReportInfoForm info(preview, &report);
            save(info, QStringLiteral("ReportInfo.png"));
        }
        delete preview.data();
    }
    {
        TPDFExportDialog pdf(nullptr);
        pdf.TitleEdit->setText(QStringLiteral("Реєстр звернень громадян"));
        save(pdf, QStringLiteral("PDFExportDialog.png"));
        // Indexes count from zero: the third tab, then the fifth entry of the security list. The
        // title set for the first picture stays in the dialog.
        pdf.PageControl->setCurrentIndex(2);
        pdf.SecurityTypeBox->setCurrentIndex(4);
        pdf.SecPrintBox->setChecked(true);
        save(pdf, QStringLiteral("PDFExportDialogSecurity.png"));
    }

    // One connection serves all the database forms below, and each is deleted before it closes.
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());
    {
        TCardsSelectorParams params;
        InitCardsSelectorParams(params);
        params.Caption = QStringLiteral("Друк реєстраційно-контрольних карток");
        TCardsSelectorForm* form = CreateDBExtForm<TCardsSelectorForm>(nullptr, database.get(), params);
        form->NumbersButton->setChecked(true);
        // Sample input mixing a single number, a range and a number with a dotted suffix; nothing
        // here submits the form.
        form->CardsListEdit->setText(QStringLiteral("1, 3-5, 7.2018"));
        save(*form, QStringLiteral("CardsSelector.png"));
        delete form;
    }
    {
        TReportPeriodParams params;
        InitReportPeriodParams(params);
        params.Caption = QStringLiteral("Реєстр документів");
        // The period runs from today to tomorrow, so this picture differs from one day to the
        // next.
        params.Period.StartTerm = Date();
        params.Period.StopTerm = Date() + 1;
        TReportPeriodForm* form = CreateDBExtForm<TReportPeriodForm>(nullptr, params);
        save(*form, QStringLiteral("ReportPeriod.png"));
        delete form;
    }
    {
        // The form receives the address of this local filter, so it is deleted before the block
        // ends.
        TDBFormFilter open(nullptr, false);
        open.Key = 5;
        THBDataReportForm* form = CreateDBExtForm<THBDataReportForm>(nullptr, database.get(), &open);
        form->SortOrderBox->setCurrentIndex(2);
        save(*form, QStringLiteral("HBDataReport.png"));
        delete form;
    }
    auto tr = dbtest::StartTransaction(*database);
    // Both sample reports carry codes starting with SC_, the prefix by which the later statements
    // and the final cleanup find them.
    dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, PERSONALIZABLE) "
                                       "VALUES ('SC_CARD', 'Реєстраційно-контрольна картка звернення', '2.1', 1)"));
    dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION, PERSONALIZABLE) "
                                       "VALUES ('SC_REG', 'Реєстр звернень за період', '1.4', 1)"));
    const dbtest::FullRights rights(*tr);
    // INSERT ... SELECT adds one parameter row per matching report, two here. STARTING WITH
    // compares literally, so the underscore is not a wildcard as it would be in LIKE.
    dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REPORT_PARAMS_INFO (REPORT_ID, PARAM_NAME) SELECT REPORT_ID, 'Підписант' "
                                       "FROM REPORTS WHERE REPORT_SYS_CODE STARTING WITH 'SC_'"));
    dbtest::Scalar(*tr, QStringLiteral("EXECUTE PROCEDURE COMPL$CHANGEREPPERSONALSTATE("
                                       "(SELECT REPORT_ID FROM REPORTS WHERE REPORT_SYS_CODE = 'SC_REG'), 5, NULL)"));
    // Committed before the forms open, since other transactions, such as selectorTr below, cannot
    // see uncommitted rows.
    tr->Commit();
    {
        TParamReportSettingsForm* form = CreateDBExtForm<TParamReportSettingsForm>(nullptr, database.get(), nullptr, true, nullptr);
        save(*form, QStringLiteral("ParamReportSettings.png"));
        delete form;
    }
    {
        auto selectorTr = dbtest::StartTransaction(*database);
        TBaseIdData journal;
        // The same number that was passed to COMPL$CHANGEREPPERSONALSTATE for SC_REG.
        journal.Id = 5;
        TReportTemplateSelectorForm* form = CreateDBExtForm<TReportTemplateSelectorForm>(
            journal, QStringLiteral("Журнал звернень громадян"), nullptr, database.get(), selectorTr.get());
        save(*form, QStringLiteral("ReportTemplateSelector.png"));
        delete form;
        // Rolled back only after the form that was given this transaction is gone, so nothing done
        // through it is kept.
        selectorTr->Rollback();
    }
    formtest::ProcessReleases();
    // The earlier transaction ended with its commit, so the cleanup needs a new one.
    tr = dbtest::StartTransaction(*database);
    // The sample reports were committed to a shared database and would outlast the test. The
    // prefix is the only criterion, so any report added above needs an SC_ code to be removed
    // here.
    dbtest::Scalar(*tr, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE STARTING WITH 'SC_'"));
    tr->Commit();
}
