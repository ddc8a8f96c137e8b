// The answer numbering of an appeal printed into PDF files: the checks of the answer's date
// and number, the ticked documents in their order (the grid's edits counting, the database's
// rows untouched), the offsets and the font of the blank, and its settings.
#include "PrintedReportsTestData.h"
#include "reports/ReportDialogScope.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Helpservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/MemTable.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/printed/ComplAnswerNumberingForm.h"
#include "shell/ApplicationSettings.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QPointer>
#include <QProcess>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

#include <vector>

namespace {

using printedtest::PdfText;

// Drives the numbering dialog of one seeded appeal and reads back what it prints. The fixture
// stores the appeal with four documents, opens the form on it and hooks its report engine so that
// a print goes to a numbered PDF without a print dialog. The tests set the controls, print, and
// look into the latest PDF through its text, word positions or font list; the settings test prints
// nothing and reads the parameter store instead. The database, the output folder, the print
// counter and the form pointer are shared through the fixture, so a form has to be opened before
// printing.
const TDBActionClass kPrint{typeid(TDBFPrint)};

// Only standard output comes back. A program that fails to start or writes nothing gives an empty
// string, so the failure shows up in the caller as a missing word or font, not as an error here.
// The wait ends after 60 seconds.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class AnswerNumbering : public ::testing::Test {
protected:
    // Three documents are ticked and Г-4 is not. Г-4 is dated between the others, so nothing but
    // its tick can explain its absence from the print. Б-2 and В-3 share a date, which leaves the
    // order of insertion to tell them apart.
    AnswerNumbering()
    {
        appeal_ = journal_.AddAppeal(71, QStringLiteral("Відповідач"));
        way(QStringLiteral("2026-04-01"), QStringLiteral("А-1"), 1);
        way(QStringLiteral("2026-04-03"), QStringLiteral("Б-2"), 1);
        way(QStringLiteral("2026-04-03"), QStringLiteral("В-3"), 1);
        way(QStringLiteral("2026-04-02"), QStringLiteral("Г-4"), 0);
    }
    void way(const QString& date, const QString& number, int printed)
    {
        journal_.Exec(QStringLiteral("INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, DOC_DATE, DOC_NUM, CORRESPONDENT_NAME, IS_PRINTED) "
                                     "VALUES (:A, :D, :N, 'Кореспондент', :P)"),
                      {appeal_, date, number, printed});
    }
    // Replaces the form of an earlier call. The QPointer is null on the first call and after the
    // old form is gone, and deleting null does nothing.
    TComplAnswerNumberingForm* open()
    {
        delete form_.data();
        form_ = CreateDBExtForm<TComplAnswerNumberingForm>(nullptr, Variant(appeal_), journal_.Database.get());
        // The counter grows before the name is built, so the first print writes a1.pdf. A refused
        // print that never reaches this hook leaves the counter as it was, which lets the tests
        // count real prints. The lambda holds the fixture's pointer, so the form must not outlive
        // the fixture.
        form_->OnPrepareReportEngine = [this](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = out_.file(QStringLiteral("a%1.pdf").arg(++prints_));
        };
        form_->show();
        return form_;
    }
    QStringList print() { return reporttest::RunPrint(form_.data()); }
    // Meaningful only after a print: with the counter at 0 it names a0.pdf, which no print writes.
    QString last() { return out_.file(QStringLiteral("a%1.pdf").arg(prints_)); }

    reporttest::ReportDialogSettings settings_;
    printedtest::AppealsJournal journal_;
    QPointer<TComplAnswerNumberingForm> form_;
    testsupport::TempFolder out_;
    int prints_ = 0;
    int appeal_ = 0;
    // Declared last, so it is destroyed before the form pointer, the output folder, the database
    // and the settings above it. Moving it up would change that order.
    reporttest::DeletedFirst<TComplAnswerNumberingForm> deleted_{form_};
};

// The dialog has no help page of its own: F1 opens no help there.
TEST_F(AnswerNumbering, F1OpensNoHelp)
{
    std::vector<int> topics;
    SetHelpHandler([&topics](int topic) { topics.push_back(topic); });
    // The handler refers to a local vector. The guard removes it even when the assertion below
    // leaves the test early, so no later help call can reach a dead vector.
    const auto restore = qScopeGuard([] { SetHelpHandler({}); });
    open();
    form_->activateWindow();
    // The key is sent to the application's focus widget, which is null while no window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    form_->NumberEdit->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_TRUE(topics.empty());
}

// An empty message marks a case that must print. All cases run on one open form, so a refusal must
// leave it usable for the next one. A number of blanks alone counts as missing.
TEST_F(AnswerNumbering, TheAnswersDateAndNumberAreChecked)
{
    open();
    struct Case {
        const char* date;
        const char* number;
        QString message;
    } cases[] = {
        {"09.04.2026", "1", QStringLiteral("Дата відповіді не може бути раниш за дату реєстрації звернення.")},
        {"", "1", QStringLiteral("Дата відповіді не може бути раниш за дату реєстрації звернення.")},
        {"10.04.2026", "   ", QStringLiteral("Не визначено реєстраційний номер відповіді.")},
        // The registration day itself, though the appeal came at 10:00.
        {"10.04.2026", "15/2", QString()},
    };
    for (const Case& c : cases) {
        form_->DateEdit->setText(QString::fromLatin1(c.date));
        form_->NumberEdit->setText(QString::fromUtf8(c.number));
        EXPECT_EQ(print(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.date;
    }
    // Three of the four cases are refused before the engine hook, so the counter stands at 1 and
    // last() names the PDF of the accepted case.
    EXPECT_EQ(prints_, 1);
    EXPECT_TRUE(PdfText(last()).contains(QStringLiteral("№ 15/2 від 10.04.2026")));
    // An appeal that is not there opens no dialog.
    EXPECT_THROW(CreateDBExtForm<TComplAnswerNumberingForm>(nullptr, Variant(-5), journal_.Database.get()), Exception);
}

TEST_F(AnswerNumbering, TickedDocumentsInTheirOrderWithTheGridsEdits)
{
    open();
    ASSERT_EQ(form_->ViewDataSet->RecordCount(), 4);
    // The number of the first document corrected in place; it is printed, not stored.
    TMemTable& view = *form_->ViewDataSet;
    // Rows count from 0 for the grid and records from 1 for the data set, hence row + 1. If the
    // number is not found, -1 remains and the assertion stops the test before the grid is touched.
    int first = -1;
    for (int row = 0; row < view.RecordCount(); ++row) {
        view.SetRecNo(row + 1);
        if (view.FieldByName(QStringLiteral("DOC_NUM")).AsString() == QStringLiteral("А-1"))
            first = row;
    }
    ASSERT_GE(first, 0);
    ASSERT_TRUE(form_->DocumentsGrid->SetCellValue(first, form_->DocumentsGrid->Columns()[2], QStringLiteral("А-1 змінений")));
    form_->DateEdit->setText(QStringLiteral("20.04.2026"));
    // The cursor is parked on the second record so that the check after printing can tell whether
    // the print put it back.
    form_->ViewDataSet->SetRecNo(2);
    EXPECT_TRUE(print().isEmpty());
    EXPECT_EQ(form_->ViewDataSet->RecNo(), 2);
    // Positions come in the order of this list, not of the page: at[0] is the edited А-1, at[1] is
    // В-3, at[2] is Б-2, and -1 means absent. In the chains below only the smallest position is
    // compared with 0, since the others must exceed it.
    const auto order = [](const QString& text) {
        QList<int> at;
        for (const char* number : {"А-1 змінений", "В-3", "Б-2"})
            at << text.indexOf(QString::fromUtf8(number));
        return at;
    };
    QString text = PdfText(last());
    EXPECT_FALSE(text.contains(QStringLiteral("Г-4"))) << text.toStdString();
    QList<int> at = order(text);
    // Oldest first; of one date the later document first.
    EXPECT_TRUE(at[0] >= 0 && at[0] < at[1] && at[1] < at[2]) << text.toStdString();
    // The whole order turns round, including the two documents of one date: Б-2, В-3, then the
    // edited А-1.
    form_->ReverseDocOrderBox->setChecked(true);
    EXPECT_TRUE(print().isEmpty());
    at = order(PdfText(last()));
    EXPECT_TRUE(at[2] >= 0 && at[2] < at[1] && at[1] < at[0]);
    // The old number is counted in a transaction opened after both prints. Had the grid's edit
    // been stored, the exact match on А-1 would find 0 rows instead of 1.
    auto tr = dbtest::StartTransaction(*journal_.Database);
    EXPECT_EQ(dbtest::Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM OBTAINING_WAYS WHERE COMPLAINT_ID=:A AND DOC_NUM='А-1'"),
                             {appeal_}).toInt(), 1);
    tr->Commit();
}

TEST_F(AnswerNumbering, TheBlankTakesTheOffsetsAndTheFont)
{
    open();
    form_->DateEdit->setText(QStringLiteral("20.04.2026"));
    // With -bbox pdftotext writes a word as an element with its xMin in points and the word
    // between > and <. The search finds the word, steps back to the nearest xMin and reads from 6
    // characters on, the length of xMin=" itself. A word not found gives -1.
    const auto leftOf = [this](const QString& word) {
        const QString box = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), last(), QStringLiteral("-")});
        const int at = box.indexOf(QStringLiteral(">") + word + QStringLiteral("<"));
        const int start = box.lastIndexOf(QStringLiteral("xMin=\""), at);
        return at < 0 || start < 0 ? -1.0 : box.mid(start + 6, box.indexOf(QLatin1Char('"'), start + 6) - start - 6).toDouble();
    };
    EXPECT_TRUE(print().isEmpty());
    const double defaultLeft = leftOf(QStringLiteral("№"));
    form_->LeftMarginUpDown->setValue(45);
    form_->BoldBox->setChecked(true);
    form_->FontSizeEdit->setCurrentIndex(6);   // 16 points
    EXPECT_EQ(form_->FontSize(), 16);
    EXPECT_TRUE(print().isEmpty());
    // 30 mm further right, in points of the PDF.
    EXPECT_NEAR(leftOf(QStringLiteral("№")) - defaultLeft, 30 / 25.4 * 72, 2.0);
    // pdffonts lists the fonts used in the file by name, so a bold face is recognised by its name.
    const QString fonts = run(QStringLiteral("pdffonts"), {last()});
    EXPECT_TRUE(fonts.contains(QStringLiteral("Bold"))) << fonts.toStdString();
}

TEST_F(AnswerNumbering, SettingsKeepTheBlanksChoice)
{
    GetApplicationSettings().SaveReportSettings = true;
    open();
    // Its size and grid, never its place or filters.
    EXPECT_EQ(form_->SaveFlags & (sfPosition | sfMainFilters | sfExtendedFilters), 0);
    // Compared with the full mask, because a mere non-zero test would pass with one of the three
    // flags set.
    EXPECT_EQ(form_->SaveFlags & (sfSize | sfGridColumns | sfGridSorting), sfSize | sfGridColumns | sfGridSorting);
    form_->ReverseDocOrderBox->setChecked(true);
    form_->FontSizeEdit->setCurrentIndex(0);
    form_->ItalicBox->setChecked(true);
    form_->TopMarginUpDown->setValue(70);
    // Nothing is printed in this test, so the choices must reach the store without a print. The
    // store is read after the form is closed and the releases are processed.
    form_->close();
    formtest::ProcessReleases();
    auto store = CreateRegistryController(nullptr, false);
    ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ReportParams\\ComplNumbering"), true), false));
    EXPECT_TRUE(store->ReadBool(QStringLiteral("ReverseDocOrder")));
    // The size is stored as its index in the list: 0 here, which FontSize() reports as 8 points
    // after reopening.
    EXPECT_EQ(store->ReadInteger(QStringLiteral("FontSize")), 0);
    EXPECT_EQ(store->ReadInteger(QStringLiteral("FontStyle")), 2);
    EXPECT_EQ(store->ReadInteger(QStringLiteral("TopMargin")), 70);
    // The left margin was not touched and leaves no value behind, while the changed top margin is
    // stored as 70.
    EXPECT_FALSE(store->ValueExists(QStringLiteral("LeftMargin")));
    // Plants a font name that is not installed before the form is opened again; the form must load
    // its other settings and show a different font.
    store->WriteString(QStringLiteral("FontName"), QStringLiteral("Шрифт, якого немає"));
    open();
    EXPECT_TRUE(form_->ReverseDocOrderBox->isChecked());
    EXPECT_EQ(form_->FontSize(), 8);
    EXPECT_EQ(form_->FontStyle(), 2);
    EXPECT_EQ(form_->TopMarginUpDown->value(), 70);
    EXPECT_NE(form_->FontNameBox->currentText(), QStringLiteral("Шрифт, якого немає"));
}

} // namespace
