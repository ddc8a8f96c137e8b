// The register of free numbers: the checks of its numbers in their order, the numbers a
// journal's appeals and reservations of the year take, the columns of the printed lines, and
// its settings.
#include "PrintedReportsTestData.h"
#include "reports/ReportDialogScope.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFBRegistry.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Variantservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/printed/FreeNumbersForm.h"
#include "shell/ApplicationSettings.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QPointer>
#include <QSpinBox>

namespace {

using printedtest::PdfText;

// Drives the free numbers dialog against a seeded journal and reads the printed register back. The
// fixture opens the form, hooks its report engine to write numbered PDFs without a print dialog,
// and fills in the journal directly. One test walks through the refusals, one compares the printed
// lines with the numbers taken by appeals and reservations, and one closes and reopens the form to
// see what its settings keep. A form must be open before a journal is chosen or a print is run.
const TDBActionClass kPrint{typeid(TDBFPrint)};

class FreeNumbers : public ::testing::Test {
protected:
    TFreeNumbersForm* open()
    {
        delete form_.data();
        form_ = CreateDBExtForm<TFreeNumbersForm>(nullptr, journal_.Database.get());
        // The counter grows before the name is built, so prints go to n1.pdf, n2.pdf and so on. It
        // moves only when a print gets as far as preparing the engine.
        form_->OnPrepareReportEngine = [this](TRoradozuroReportEngine& engine) {
            engine.Report()->PrintOptions().ShowDialog = false;
            engine.Report()->PrintOptions().OutputFileName = out_.file(QStringLiteral("n%1.pdf").arg(++prints_));
        };
        form_->show();
        return form_;
    }
    // Sets the key and the shown text by hand instead of picking from a list. The key decides
    // whose numbers are taken, and the text is what the printed heading is expected to begin with.
    void chooseJournal()
    {
        form_->JournalData->Key = Variant(journal_.Journal);
        form_->JournalData->SetValue(0, Variant(QStringLiteral("Журнал вільних")));
    }
    QStringList run() { return reporttest::RunPrint(form_.data()); }

    reporttest::ReportDialogSettings settings_{false};
    printedtest::AppealsJournal journal_;
    QPointer<TFreeNumbersForm> form_;
    testsupport::TempFolder out_;
    int prints_ = 0;
    // Kept as the last member so that it is destroyed first, ahead of the form pointer, the output
    // folder and the database.
    reporttest::DeletedFirst<TFreeNumbersForm> deleted_{form_};
};

TEST_F(FreeNumbers, ChecksInTheirOrder)
{
    open();
    const QString noJournal = QStringLiteral("Не визначено реєстраційний журнал.");
    const QString format = QStringLiteral("Невірний формат числа"), number = QStringLiteral("Невірне число"),
                  wrong = QStringLiteral("Невірний номер."), range = QStringLiteral("Невірно визначено діапазон номерів.");
    // No number has been typed yet, and the missing journal is the one complaint that comes back.
    EXPECT_EQ(run(), QStringList{noJournal});
    chooseJournal();
    // The cases also fix which check comes first. In 1 to 0 the range is reversed too, but the
    // zero is what gets reported; the range is judged only once both numbers are valid, as in 5 to
    // 4. 3000000000 is above the largest signed 32-bit integer, 2147483647, and gets the same
    // message as an empty field.
    struct Case {
        const char* first;
        const char* last;
        QString message;
    } cases[] = {
        {"", "5", number}, {"1a", "5", format}, {"-3", "5", wrong}, {"1", "0", wrong},
        {"3000000000", "5", number}, {"5", "4", range},
    };
    for (const Case& c : cases) {
        form_->FirstNumEdit->setText(QString::fromLatin1(c.first));
        form_->LastNumEdit->setText(QString::fromLatin1(c.last));
        EXPECT_EQ(run(), QStringList{c.message}) << c.first << " " << c.last;
    }
    // None of the refusals above may reach the engine hook, so no PDF has been started.
    EXPECT_EQ(prints_, 0);
    // Blanks around a number are dropped; equal numbers pass.
    form_->FirstNumEdit->setText(QStringLiteral(" 7 "));
    form_->LastNumEdit->setText(QStringLiteral("7"));
    EXPECT_TRUE(run().isEmpty());
    // The trimmed number is written back into the field, not just used for the print.
    EXPECT_EQ(form_->FirstNumEdit->text(), QStringLiteral("7"));
    EXPECT_EQ(prints_, 1);
}

// In the journal under test 3 is taken by an appeal and 7 by a reservation for 2026. Number 4
// belongs to another journal's appeal and must stay free. From 1 to 12 that leaves ten numbers,
// which four columns break into lines of 4, 4 and 2.
TEST_F(FreeNumbers, TheTakenNumbersOfTheYearAreLeftOutInColumns)
{
    journal_.AddAppeal(3, QStringLiteral("Зайнятий"));
    const int other = journal_.AddJournal();
    journal_.AddAppeal(4, QStringLiteral("Інший журнал"), other);
    journal_.Exec(QStringLiteral("INSERT INTO SYS_COMPL_NUMBER_RESERVING (REG_JOURNAL_ID, RESERVED_YEAR, RESERVED_COMPLAINT_NUM) "
                                 "VALUES (:J, 2026, 7)"),
                  {journal_.Journal});
    open();
    chooseJournal();
    form_->YearUpDown->setValue(2026);
    form_->ColumnsUpDown->setValue(4);
    form_->FirstNumEdit->setText(QStringLiteral("1"));
    form_->LastNumEdit->setText(QStringLiteral("12"));
    EXPECT_TRUE(run().isEmpty());
    const QString text = PdfText(out_.file(QStringLiteral("n1.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Журнал вільних, 2026 рік, номери з 1 по 12"))) << text.toStdString();
    // Column gaps are reduced to single blanks, so a line is compared by its numbers and not by
    // its spacing. The list is searched for whole lines, so a number too many or too few in a line
    // fails.
    QStringList lines;
    for (const QString& line : text.split(u'\n'))
        lines << line.simplified();
    for (const char* line : {"1 2 4 5", "6 8 9 10", "11 12"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line << "\n" << text.toStdString();
    // Another year has every number free.
    form_->YearUpDown->setValue(2025);
    EXPECT_TRUE(run().isEmpty());
    // The numbers still print four to a line. Simplifying the whole text turns the line breaks
    // into blanks, so the twelve numbers read as one run, with 3 and 7 back among them.
    EXPECT_TRUE(PdfText(out_.file(QStringLiteral("n2.pdf"))).simplified().contains(QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12")));
    EXPECT_TRUE(form_->isVisible());
}

// Both cases use one store, so the second form opens with what the first left and then changes it.
// The current year and 10 columns are the defaults and must leave no value; 2030 and 25 must be
// stored.
TEST_F(FreeNumbers, SettingsKeepTheChoiceAndDropTheDefaults)
{
    GetApplicationSettings().SaveReportSettings = true;
    struct Case {
        int year, columns;
        bool yearStored, columnsStored;
    } cases[] = {
        {QDate::currentDate().year(), 10, false, false},
        {2030, 25, true, true},
    };
    for (const Case& c : cases) {
        open();
        chooseJournal();
        form_->FirstNumEdit->setText(QStringLiteral("5"));
        form_->LastNumEdit->setText(QStringLiteral("x"));
        EXPECT_EQ(run().size(), 1);   // the refused last number is kept as 0
        form_->YearUpDown->setValue(c.year);
        form_->ColumnsUpDown->setValue(c.columns);
        // The year and the columns are set after the refused print, so the stored values have to
        // come from closing the form. The store is read only once the releases are processed.
        form_->close();
        formtest::ProcessReleases();
        auto store = CreateRegistryController(nullptr, false);
        ASSERT_TRUE(store->OpenKey(GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ReportParams\\FreeNumbersRep"), true),
                                   false));
        EXPECT_EQ(store->ReadInteger(QStringLiteral("RegJournalId")), journal_.Journal);
        EXPECT_EQ(store->ReadInteger(QStringLiteral("FirstNumber")), 5);
        // The unreadable x is stored as 0, and the reopened form shows that 0 as an empty field,
        // not as a number.
        EXPECT_EQ(store->ReadInteger(QStringLiteral("LastNumber")), 0);
        EXPECT_EQ(store->ValueExists(QStringLiteral("Year")), c.yearStored);
        EXPECT_EQ(store->ValueExists(QStringLiteral("Columns")), c.columnsStored);
        open();
        // A key without a usable integer falls back to 0, so a lost journal fails the comparison.
        EXPECT_EQ(VarToIntDef(form_->JournalData->Key, 0), journal_.Journal);
        EXPECT_EQ(form_->FirstNumEdit->text(), QStringLiteral("5"));
        EXPECT_TRUE(form_->LastNumEdit->text().isEmpty());
        // Holds in both cases: a stored year is read back, and an absent one gives way to the
        // current year.
        EXPECT_EQ(form_->YearUpDown->value(), c.year);
        EXPECT_EQ(form_->ColumnsUpDown->value(), c.columns);
    }
}

} // namespace
