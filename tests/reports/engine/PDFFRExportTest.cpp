// The PDF export: its dialog's states and checks, bookmarks that follow the exported pages,
// encryption with a Cyrillic password that readers open, passwords refused where the method
// cannot hold them, and the creator of a filter made off the main thread.
#include "ReportTestSupport.h"

#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "reports/engine/PDFFRExport.h"
#include "support/ModalAnswerer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QThread>

namespace {

// Exports one prepared report of 300 rows to PDF and reads the result back with qpdf, pdfinfo and
// pdftotext, so the checks rest on what other readers see and not on the filter's own state. The
// fixture loads the template, sets its variable and prepares the pages; each test then configures
// a filter and runs it through ExportReport, ShowModal or a bare Start and Finish, or works on the
// dialog alone. Where a modal dialog is expected, its answer has to be queued before the call that
// shows it, because that call returns only after the dialog has closed.
class PDFFRExportTest : public ::testing::Test {
protected:
    PDFFRExportTest()
    {
        report_.LoadFromBytes(reporttest::SampleTemplate(QStringLiteral("Реєстр документів"), 300));
        // The value carries its own double quotes because it is read as an expression: the quoted
        // literal prints as Полтава without quotes, which the text check of the encrypted file
        // relies on. It has to be set before PrepareReport, which fixes the text of the pages.
        report_.Variables().Set(QStringLiteral("Who"), QStringLiteral("\"Полтава\""));
        // A constructor cannot use the fatal ASSERT macros, so a failed preparation is recorded
        // here and the test body still runs.
        EXPECT_TRUE(report_.PrepareReport());
    }

    // The outline of the file as "title@page", depth by two blanks.
    QStringList outline(const QString& file, const QString& password = {})
    {
        QStringList args{QStringLiteral("--json")};
        if (!password.isEmpty())
            args << QStringLiteral("--password=") + password;
        // The file name goes last, after the options. Output that does not parse as JSON gives an
        // empty object and so an empty list, not an error; a caller that loops over the result has
        // to check separately that it is not empty.
        const QJsonObject json = QJsonDocument::fromJson(reporttest::Run(QStringLiteral("qpdf"), args << file).toUtf8()).object();
        QStringList result;
        // Only the top level of the outline is walked, and the result is flat. An entry titled
        // "Рядок 1" whose destination is the first page becomes "Рядок 1@1"; an entry without a
        // destination page ends with "@0".
        for (const QJsonValue& item : json[QStringLiteral("outlines")].toArray())
            result << item[QStringLiteral("title")].toString() + QLatin1Char('@')
                          + QString::number(item[QStringLiteral("destpageposfrom1")].toInt());
        return result;
    }

    int pageOfLine(int line) const
    {
        // The outline counts pages from 0, while the tests and the page ranges count from 1, so an
        // item with Page 4 answers 5. The 0 returned at the end means that no bookmark has this
        // title.
        for (const TPreparedOutlineItem& item : report_.PreparedPages()->Outline().Children)
            if (item.Text == QStringLiteral("Рядок %1").arg(line))
                return item.Page + 1;
        return 0;
    }

    testsupport::TempFolder folder_;
    TReport report_;
};

} // namespace

TEST_F(PDFFRExportTest, BookmarksFollowTheExportedPages)
{
    const int count = report_.PreparedPages()->Count();
    // The checks below need a page 5 and the dropped pages 2 and 4. The search for a row on page 5
    // further down would not end without such a row.
    ASSERT_GE(count, 6);
    TPDFExportFilter filter;
    filter.ShowDialog = false;
    filter.FileName = folder_.file(QStringLiteral("subset.pdf"));
    // The range may reach past the last page. With 8 pages it selects 1, 3, 5, 6, 7 and 8, which
    // is the expected count - 2; that formula holds for reports of up to 12 pages.
    filter.PageNumbers = QStringLiteral("1,3,5-12");
    ASSERT_TRUE(ExportReport(&report_, &filter, nullptr, 1));
    const QStringList marks = outline(filter.FileName);
    // Rows of page 4 have no bookmark; those of page 5 point at the third page of the file.
    for (const TPreparedOutlineItem& item : report_.PreparedPages()->Outline().Children) {
        const int page = item.Page + 1;
        // The "@" closes the title, so that the pattern for "Рядок 2" does not also match "Рядок
        // 20@1".
        const QString line = item.Text + QLatin1Char('@');
        if (page == 2 || page == 4) {
            EXPECT_FALSE(marks.filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(line))).size());
        }
    }
    int line5 = 1;
    // Finds the first row on source page 5. Pages 1, 3 and 5 come first in the selection, so its
    // bookmark has to carry 3, the position in the new file, and not 5.
    while (pageOfLine(line5) != 5)
        ++line5;
    EXPECT_TRUE(marks.contains(QStringLiteral("Рядок %1@3").arg(line5))) << marks.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(marks.contains(QStringLiteral("Рядок 1@1")));
    const QString info = reporttest::Run(QStringLiteral("pdfinfo"), {filter.FileName});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(count - 2)))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Реєстр документів")));
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Канцелярія")));
    // Starts as a failure, so that a run which never sets the exit code cannot pass the check for
    // 0.
    int code = 1;
    reporttest::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), filter.FileName}, &code);
    EXPECT_EQ(code, 0);

    // The current page alone: its bookmarks point at the one page of the file.
    filter.FileName = folder_.file(QStringLiteral("current.pdf"));
    // The ranges of the first export are still in the filter and have to go, since this export is
    // meant to be chosen by CurPage alone.
    filter.PageNumbers.clear();
    filter.CurPage = true;
    ASSERT_TRUE(ExportReport(&report_, &filter, nullptr, 2));
    for (const QString& mark : outline(filter.FileName))
        EXPECT_TRUE(mark.endsWith(QStringLiteral("@1"))) << mark.toStdString();
    // Keeps the loop above from passing on an empty outline. The "@" in the compared suffix makes
    // the match exact: a mark ending in "@11" would not be taken for page 1.
    EXPECT_FALSE(outline(filter.FileName).isEmpty());
}

TEST_F(PDFFRExportTest, ACyrillicPasswordOpensAnAes256File)
{
    TPDFExportFilter filter;
    filter.ShowDialog = false;
    filter.FileName = folder_.file(QStringLiteral("secret.pdf"));
    // AES 256 takes its passwords as Unicode text, which is why Cyrillic ones are possible here,
    // unlike with the RC4 methods.
    filter.ProtectionOptions.Encryption = TPdfEncryption::AES_256;
    filter.ProtectionOptions.UserPassword = QStringLiteral("Таємниця");
    filter.ProtectionOptions.OwnerPassword = QStringLiteral("Власник");
    // Printing is the only right granted, so the listing below has to show printing allowed and
    // extraction refused.
    filter.ProtectionOptions.Permissions = pdfAllowPrint;
    filter.DocumentInfo.Subject = QStringLiteral("Звернення громадян");
    filter.DocumentInfo.Keywords = QStringLiteral("реєстр");
    filter.ViewerPreferences = pdfHideToolBar | pdfCenterWindow;
    ASSERT_TRUE(ExportReport(&report_, &filter, nullptr, 1));
    const QString shown = reporttest::Run(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"),
                                                                   QStringLiteral("--password=Таємниця"), filter.FileName});
    // Revision 6 is the AES 256 security handler of PDF 2.0.
    EXPECT_TRUE(shown.contains(QStringLiteral("R = 6"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("extract for any purpose: not allowed")));
    EXPECT_TRUE(shown.contains(QStringLiteral("print high resolution: allowed")));
    int code = 1;
    reporttest::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), QStringLiteral("--password=Таємниця"), filter.FileName}, &code);
    EXPECT_EQ(code, 0);
    // The same word with a small first letter. The exit code still holds 0 from the run before, so
    // this run itself has to set it to something else.
    reporttest::Run(QStringLiteral("qpdf"), {QStringLiteral("--check"), QStringLiteral("--password=таємниця"), filter.FileName}, &code);
    EXPECT_NE(code, 0);
    const QString text = reporttest::Run(QStringLiteral("pdftotext"), {QStringLiteral("-upw"), QStringLiteral("Таємниця"),
                                                                       filter.FileName, QStringLiteral("-")});
    // Row 300 is the last one of the report, so finding it shows that the text is readable to its
    // end and that the variable was filled in.
    EXPECT_TRUE(text.contains(QStringLiteral("Рядок 300 для Полтава"))) << text.left(300).toStdString();
    const QString info = reporttest::Run(QStringLiteral("pdfinfo"), {QStringLiteral("-upw"), QStringLiteral("Таємниця"), filter.FileName});
    EXPECT_TRUE(info.contains(QStringLiteral("Звернення громадян")));
    EXPECT_TRUE(info.contains(QStringLiteral("реєстр")));
    const QString catalog = reporttest::Run(QStringLiteral("qpdf"), {QStringLiteral("--password=Таємниця"), QStringLiteral("--show-object=trailer"),
                                                                     filter.FileName});
    EXPECT_FALSE(catalog.isEmpty());
}

TEST_F(PDFFRExportTest, PasswordsTheMethodCannotHoldAreRefused)
{
    TPDFExportFilter filter;
    filter.ShowDialog = false;
    filter.FileName = folder_.file(QStringLiteral("weak.pdf"));
    filter.ProtectionOptions.Encryption = TPdfEncryption::RC4_128;
    filter.ProtectionOptions.UserPassword = QStringLiteral("Пароль");
    // The refusal comes before any file is left behind. The same filter then succeeds with a Latin
    // password, so the failed attempt must not spoil its state.
    EXPECT_THROW(ExportReport(&report_, &filter, nullptr, 1), EReportError);
    EXPECT_FALSE(QFile::exists(filter.FileName));
    filter.ProtectionOptions.UserPassword = QStringLiteral("parol");
    EXPECT_TRUE(ExportReport(&report_, &filter, nullptr, 1));
    const QString shown = reporttest::Run(QStringLiteral("qpdf"), {QStringLiteral("--show-encryption"), QStringLiteral("--password=parol"),
                                                                   filter.FileName});
    // Revision 3 is the security handler that goes with 128-bit RC4.
    EXPECT_TRUE(shown.contains(QStringLiteral("R = 3"))) << shown.toStdString();
}

TEST_F(PDFFRExportTest, DialogStatesAndChecks)
{
    TPDFExportDialog dialog(nullptr);
    EXPECT_TRUE(dialog.AllPagesButton->isChecked());
    EXPECT_FALSE(dialog.PageNumbersEdit->isEnabled());
    dialog.SelectedPagesButton->setChecked(true);
    EXPECT_TRUE(dialog.PageNumbersEdit->isEnabled());
    EXPECT_FALSE(dialog.UserPasswordEdit->isEnabled());
    EXPECT_FALSE(dialog.SecPrintBox->isEnabled());
    // Index 4 is the last of the five entries. Choosing it has to enable both the passwords and
    // the permission boxes, which are disabled for the initial entry.
    dialog.SecurityTypeBox->setCurrentIndex(4);
    EXPECT_TRUE(dialog.UserPasswordEdit->isEnabled());
    EXPECT_TRUE(dialog.SecModifyAnnotationBox->isEnabled());
    EXPECT_EQ(dialog.SecurityTypeBox->count(), 5);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Експорт в PDF"));
    EXPECT_EQ(dialog.CancelButton->text(), QStringLiteral("Відмова"));

    // The dialog of the filter: "Поточна" keeps no numbers, a bad password keeps it open, the
    // file dialog's cancel cancels.
    TPDFExportFilter filter;
    filter.PageNumbers = QStringLiteral("2-3");
    bool numbersShown = false;
    QStringList messages;
    // Runs inside ShowModal, so the locals captured by reference are still alive. The ASSERT in it
    // leaves only this lambda, not the test.
    reporttest::OnNextModal([&](QWidget* window) {
        auto* d = qobject_cast<TPDFExportDialog*>(window);
        ASSERT_NE(d, nullptr);
        numbersShown = d->SelectedPagesButton->isChecked() && d->PageNumbersEdit->text() == QStringLiteral("2-3");
        d->SecurityTypeBox->setCurrentIndex(1);
        d->UserPasswordEdit->setText(QStringLiteral("Київ"));
        {
            // Answers the message about the password and lives only for this block; its texts have
            // to be copied out before it goes.
            ModalAnswerer answer;
            d->OkButton->click();
            QCoreApplication::processEvents();
            messages = answer.Texts();
        }
        EXPECT_TRUE(d->isVisible());
        d->UserPasswordEdit->setText(QStringLiteral("kyiv"));
        d->CurrentPageButton->setChecked(true);
        d->OkButton->click();
    });
    reporttest::FileDialogAnswers files({QString()});
    // The empty file answer cancels, which gives 2, while an accepted export gives 1. The choices
    // made in the dialog are stored in the filter all the same, as the checks of CurPage,
    // PageNumbers and Encryption show.
    EXPECT_EQ(filter.ShowModal(&report_, nullptr), 2);
    EXPECT_TRUE(numbersShown);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(QStringLiteral("AES 256")));
    EXPECT_TRUE(filter.CurPage);
    EXPECT_TRUE(filter.PageNumbers.isEmpty());
    EXPECT_EQ(filter.ProtectionOptions.Encryption, TPdfEncryption::RC4_40);
    // A report from the database has no file: the file dialog proposes the report's name.
    ASSERT_EQ(files.Starts.size(), 1);
    EXPECT_EQ(files.Starts.first(), QStringLiteral("Реєстр документів.pdf"));
    EXPECT_EQ(filter.DocumentInfo.Title, QStringLiteral("Реєстр документів"));
}

// Enter in the document's information moves from edit to edit and leaves the dialog open; "ОК"
// is pressed on its button.
TEST_F(PDFFRExportTest, EnterInTheEditsMovesOnAndPressesNoButton)
{
    TPDFExportDialog dialog(nullptr);
    int accepted = 0;
    // Counts only closings with result 1, so a rejected dialog would not be taken for a press of
    // "ОК".
    QObject::connect(&dialog, &QDialog::finished, [&accepted](int result) { accepted += result == 1; });
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // The edits stand on the second tab; a widget on a hidden tab cannot receive the focus.
    dialog.PageControl->setCurrentIndex(1);
    const QList<QLineEdit*> edits{dialog.TitleEdit, dialog.AuthorEdit, dialog.SubjectEdit, dialog.KeywordsEdit,
                                  dialog.CreatorEdit};
    // Stops one short of the end because each step looks at the following edit: five edits give
    // four moves.
    for (int i = 0; i + 1 < edits.size(); ++i) {
        edits[i]->setFocus();
        QTest::keyClick(edits[i], Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), edits[i + 1]) << i;
    }
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(accepted, 0);
    dialog.OkButton->setFocus();
    QTest::keyClick(dialog.OkButton, Qt::Key_Return);
    EXPECT_EQ(accepted, 1);
}

// One filter exports the two sides of a card one after the other: the second side is offered
// a file of its own name beside the first, never the first side's file to overwrite; the same
// report again is offered the file chosen for it.
TEST_F(PDFFRExportTest, AnotherReportIsOfferedItsOwnFileAndTitle)
{
    TReport back;
    back.LoadFromBytes(reporttest::SampleTemplate(QStringLiteral("Картка (зворотний бік)"), 3));
    back.Variables().Set(QStringLiteral("Who"), QStringLiteral("\"Полтава\""));
    ASSERT_TRUE(back.PrepareReport());
    TPDFExportFilter filter;
    // Queues the answer for one dialog only, so it has to be called again before each ShowModal.
    const auto accept = [] {
        reporttest::OnNextModal([](QWidget* window) {
            if (auto* d = qobject_cast<TPDFExportDialog*>(window))
                d->OkButton->click();
        });
    };
    const QString front = folder_.file(QStringLiteral("лицьовий.pdf"));
    // One answer for each showing: a full name, a name without extension, which has to come back
    // with ".pdf" added, and an empty one that cancels.
    reporttest::FileDialogAnswers files({front, folder_.file(QStringLiteral("зворотний")), QString()});
    accept();
    ASSERT_EQ(filter.ShowModal(&report_, nullptr), 1);
    accept();
    ASSERT_EQ(filter.ShowModal(&back, nullptr), 1);
    EXPECT_EQ(filter.DocumentInfo.Title, QStringLiteral("Картка (зворотний бік)"));
    EXPECT_EQ(filter.FileName, folder_.file(QStringLiteral("зворотний.pdf")));
    accept();
    EXPECT_EQ(filter.ShowModal(&back, nullptr), 2);
    ASSERT_EQ(files.Starts.size(), 3);
    // The folder comes from the file chosen for the first report, the name from the second report
    // itself.
    EXPECT_EQ(files.Starts[1], folder_.file(QStringLiteral("Картка (зворотний бік).pdf")));
    EXPECT_EQ(files.Starts[2], folder_.file(QStringLiteral("зворотний.pdf")));
}

TEST_F(PDFFRExportTest, CreatorAndAnExportWithoutPages)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Система Korvanta"));
    TPDFExportFilter here;
    EXPECT_EQ(here.DocumentInfo.Creator, QStringLiteral("Система Korvanta"));
    // A value the filter would not give, so that an empty result proves the thread has written it.
    // It is read only after the wait.
    QString creator = QStringLiteral("?");
    QThread* thread = QThread::create([&] {
        TPDFExportFilter there;
        creator = there.DocumentInfo.Creator;
    });
    thread->start();
    thread->wait();
    delete thread;
    EXPECT_TRUE(creator.isEmpty());

    here.FileName = folder_.file(QStringLiteral("none.pdf"));
    // Start and Finish with no page between them must succeed and yet leave no file.
    ASSERT_TRUE(here.Start());
    here.Finish();
    EXPECT_FALSE(QFile::exists(here.FileName));
    here.FileName = QStringLiteral("  ");
    EXPECT_FALSE(here.Start());
    // A slave export without a report file goes into a new temporary file.
    here.SlaveExport = true;
    here.Report = &report_;
    ASSERT_TRUE(here.Start());
    EXPECT_TRUE(here.FileName.endsWith(QStringLiteral(".pdf")));
    EXPECT_TRUE(here.FileName.startsWith(QDir::tempPath()));
    here.Finish();
    // The file lies in the system's temporary folder, outside folder_, so the test removes it
    // itself.
    QFile::remove(here.FileName);
}
