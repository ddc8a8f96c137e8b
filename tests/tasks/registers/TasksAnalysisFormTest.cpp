// The window of the analysis of work with tasks: its registration, its checks before a run, the
// ordering editor, its parameters kept and found again (and neither when report settings are
// not kept), and a print of the analysis into a PDF file read back as text.
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/Dbesr.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Helpservice.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"
#include "framework/pickers/MultiDataSelectorForm.h"
#include "platform/report/Report.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Rsr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/TaskTestData.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"
#include "tasks/registers/TaskRegistersWindows.h"
#include "tasks/registers/TasksAnalysisForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace {

// Registry key that store() opens both to write and to read back, so every window of one test sees
// what another has saved there.
const QString kKey = QStringLiteral("Software\\RoradozuroTests\\TaskAnalysis");

// Fixture that puts the application-wide report settings into a known state and owns the windows a
// test opens. The settings are global, so a value left changed would leak into later tests of the
// same process.
class TasksAnalysisWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        TApplicationSettings& s = GetApplicationSettings();
        save_ = s.SaveReportSettings;
        close_ = s.CloseRepSettingsAfterPrint;
        mask_ = s.DateMaskedEdit;
        // The tests type date texts straight into the fields, among them an empty one and the
        // incomplete "1.1", so masked editing is switched off.
        s.DateMaskedEdit = false;
        s.SaveReportSettings = true;
        s.CloseRepSettingsAfterPrint = false;
    }
    void TearDown() override
    {
        TApplicationSettings& s = GetApplicationSettings();
        s.SaveReportSettings = save_;
        s.CloseRepSettingsAfterPrint = close_;
        s.DateMaskedEdit = mask_;
        // The windows are held by QPointer, which turns null when a window is destroyed earlier.
        // Deleting null does nothing, so a test may close or delete a window itself without a
        // double delete here.
        for (auto& form : forms_)
            delete form.data();
        formtest::ProcessReleases();
    }

    // Opens one more window and keeps it until TearDown, so several can be alive at once, as when
    // one saves and another loads. With no database given the window works unconnected, which is
    // enough for checks, settings and box states.
    TTasksAnalysisForm* open(TIBDatabase* database = nullptr)
    {
        forms_.push_back(CreateDBExtForm<TTasksAnalysisForm>(nullptr, database));
        return forms_.back();
    }
    // Gives a controller already standing on kKey. Pass false when only reading, so that the key
    // is not created by the act of looking. Callers hold it in a short block, so it is gone before
    // the next window is opened.
    std::unique_ptr<TBaseRegistryController> store(bool create = true)
    {
        auto s = std::make_unique<TWinRegistryController>();
        s->OpenKey(kKey, create);
        return s;
    }

    // A member, so it is in place before SetUp and lasts until after TearDown has deleted the
    // windows.
    testsupport::TempRegistry registry_;
    std::vector<QPointer<TTasksAnalysisForm>> forms_;
    bool save_ = true, close_ = true, mask_ = true;
};

TEST_F(TasksAnalysisWindow, IsRegisteredAndOpensWithItsDefaults)
{
    RegisterTaskRegistersWindows();
    EXPECT_TRUE(IsWindowRegistered(wcTasksAnalysis));
    {
        // The dispatcher shows it modally; cancelling closes it.
        DialogScript<TTasksAnalysisForm> script([](TTasksAnalysisForm* form) { form->Actions.acCancel->trigger(); });
        // The call returns only when the modal window has closed, so the script that cancels it
        // has to exist beforehand. Without it the test would hang here.
        OpenWindowByCode(wcTasksAnalysis, nullptr, true, nullptr, nullptr, nullptr, true);
        EXPECT_EQ(script.Count, 1);
        formtest::ProcessReleases();
    }
    TTasksAnalysisForm* form = open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Аналіз роботи із дорученнями"));
    EXPECT_EQ(form->GetSettingsPath(true),
              GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ReportParams\\TaskAnalysis"), false));
    EXPECT_FALSE(form->OrganisationEdit->isVisible());
    EXPECT_EQ(form->OrganisationLookUpData->Key.ToInt(), 1);
    // 4288 is 4096 + 128 + 64, that is, bits 12, 7 and 6 set and all others clear.
    EXPECT_EQ(form->BinaryParams(), 4288);
    EXPECT_EQ(form->RegJournalTypeBox->count(), 3);
    EXPECT_EQ(form->ViolationsBox->currentIndex(), 2);
    EXPECT_FALSE(form->TargetEdit->isEnabled());
    EXPECT_FALSE(form->Actions.acModifyReport->isEnabled());
    // Its buttons speak of the report; Ctrl+P prints, and "Допомога" after "Скасувати" asks for
    // the help's contents, the window having no topic of its own.
    EXPECT_EQ(form->Actions.PrintButton->toolTip(), QStringLiteral("Друк звіту"));
    EXPECT_EQ(form->Actions.PreviewButton->toolTip(), QStringLiteral("Попередній перегляд звіту"));
    EXPECT_EQ(form->Actions.CancelButton->toolTip(), QStringLiteral("Скасувати формування звіту"));
    EXPECT_EQ(form->Actions.acPrint->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(form->Actions.acPrintPreview->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    // An assertion rather than an expectation, because the lines below dereference the button.
    ASSERT_TRUE(form->Actions.HelpButton);
    EXPECT_EQ(form->Actions.Row->indexOf(form->Actions.HelpButton), form->Actions.Row->indexOf(form->Actions.CancelButton) + 1);
    QList<int> topics;
    // The handler is global and captures a local list by reference, so it is removed right after
    // the click, before the list can go out of scope.
    SetHelpHandler([&topics](int topic) { topics << topic; });
    form->Actions.HelpButton->click();
    SetHelpHandler({});
    EXPECT_EQ(topics, QList<int>{HelpContentsTopic});
    // "Для вказаного" makes the target an official or an executive and leaves out the unused box.
    form->TargetVolumeBox->setCurrentIndex(3);
    EXPECT_TRUE(form->TargetEdit->isEnabled());
    EXPECT_FALSE(form->IncludeUnusedBox->isEnabled());
    EXPECT_EQ(form->TargetLabel->text(), Rsr::_strByExecutive.toString());
    // The key is set directly, with no lookup. Changing the type must then drop it, since a key
    // chosen among executives means nothing among officials.
    form->TargetLookUpData->Key = Variant(5);
    form->TargetTypeBox->setCurrentIndex(1);
    EXPECT_FALSE(form->TargetLookUpData->HasValue()) << "a change of type chooses the target anew";
    EXPECT_EQ(form->TargetLabel->text(), Rsr::_strByOfficial.toString());
    // The same rule for the journal: a key chosen under one journal type does not outlive a change
    // to another.
    form->RegJournalLookUpData->Key = Variant(7);
    form->RegJournalTypeBox->setCurrentIndex(1);
    EXPECT_FALSE(form->RegJournalLookUpData->HasValue());
}

// Each case fills a fresh window, asks for a print and expects exactly one message, so a failed
// check must end the attempt without going on to report others.
TEST_F(TasksAnalysisWindow, ChecksBeforeARunInTheirOrder)
{
    struct Case {
        const char* name;
        QString start, stop, other;
        int targetType, volume;
        QString message;
    };
    // The texts come from DateToStr, the same conversion the other tests compare with, so the
    // cases do not depend on a date format written by hand.
    const QString jan1 = DateToStr(EncodeDate(2027, 1, 1)), feb1 = DateToStr(EncodeDate(2027, 2, 1));
    // Each row breaks one rule and keeps the rest valid. The empty fields matter too: an empty
    // start is refused, while an empty as-of date passes in most rows, and the "no executive" row
    // has an empty stop and still gets as far as the target check. Equal start and stop are
    // refused, so the period must be longer than zero days.
    const Case cases[] = {
        {"no start", {}, feb1, {}, 0, 0, Dbesr::_strDateFormatError},
        {"bad as-of date", jan1, feb1, QStringLiteral("1.1"), 0, 0, Dbesr::_strDateFormatError},
        {"start equal to stop", jan1, jan1, {}, 0, 0, Rsr::_strReportTermError},
        {"start after stop", feb1, jan1, {}, 0, 0, Rsr::_strReportTermError},
        {"no category of executives", jan1, feb1, {}, 0, 1, Rsr::_strBreachRepEM1},
        {"no executive", jan1, {}, {}, 0, 3, Rsr::_strBreachRepEM3},
        {"no group of officials", jan1, feb1, {}, 1, 2, Rsr::_strBreachRepEM5},
        {"no official", jan1, feb1, {}, 1, 3, Rsr::_strBreachRepEM6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTasksAnalysisForm* form = open();
        form->DateFromEdit->setText(c.start);
        form->DateToEdit->setText(c.stop);
        form->OtherDateEdit->setText(c.other);
        form->TargetTypeBox->setCurrentIndex(c.targetType);
        form->TargetVolumeBox->setCurrentIndex(c.volume);
        // Has to exist before the action, because the message is modal and would otherwise wait
        // for a user.
        ModalAnswerer answers;
        form->DoOtherAction(TDBActionClass(typeid(TDBFPrint)), nullptr);
        EXPECT_EQ(answers.Texts(), QStringList{c.message});
    }
}

TEST_F(TasksAnalysisWindow, OrderingEditorAndItsClearing)
{
    TTasksAnalysisForm* form = open();
    // The data box picks which of the four codes is edited, and the other two boxes change that
    // code alone. Here the third code is edited first and then the first, to show that one edit
    // does not disturb the other.
    form->DataBox->setCurrentIndex(2);
    form->OrderBox->setCurrentIndex(2);
    form->SequenceBox->setCurrentIndex(0);
    form->DataBox->setCurrentIndex(0);
    form->OrderBox->setCurrentIndex(1);
    form->SequenceBox->setCurrentIndex(1);
    // A code is order * 65535 + sequence; note the factor is 65535, not 65536. Order 1 with
    // sequence 1 gives 65536, and order 2 with sequence 0 gives 131070. The second and fourth
    // codes, 1 and 3, were never touched.
    EXPECT_EQ(form->Ordering, (TTasksAnalysisOrdering{65535 + 1, 1, 2 * 65535, 3}));
    // Going back to an item must split its code into the boxes again: 131070 shows as order 2,
    // sequence 0.
    form->DataBox->setCurrentIndex(2);
    EXPECT_EQ(form->OrderBox->currentIndex(), 2);
    EXPECT_EQ(form->SequenceBox->currentIndex(), 0);
    // Clearing resets all four codes and also returns the editor to the first item, whose default
    // shows as order 0, sequence 0.
    form->acClearOrdering->trigger();
    EXPECT_EQ(form->Ordering, DefaultTasksAnalysisOrdering());
    EXPECT_EQ(form->DataBox->currentIndex(), 0);
    EXPECT_EQ(form->OrderBox->currentIndex(), 0);
    EXPECT_EQ(form->SequenceBox->currentIndex(), 0);
}

TEST_F(TasksAnalysisWindow, ParametersRoundTripOnlyWhenReportSettingsAreKept)
{
    {
        // At their defaults the plain values are deleted rather than written.
        TTasksAnalysisForm* form = open();
        auto s = store();
        // Planted so that deletion can be told from never having been written: the window holds
        // the default, and saving must remove this value.
        s->WriteInteger(QStringLiteral("BinaryParams"), 1);
        form->SaveSettings(0xFF, s.get());
        for (const char* name : {"JournalType", "ReportType", "TargetType", "TargetVolume", "BinaryParams", "StartDate"})
            EXPECT_FALSE(s->ValueExists(QString::fromLatin1(name))) << name;
        // The ordering is the exception, written even at its defaults: four codes in 16 bytes,
        // four bytes each.
        EXPECT_EQ(s->GetDataSize(QStringLiteral("Ordering")), 16);
        // The window's own state never goes with the parameters.
        for (const char* name : {"ClientWidth", "ClientHeight", "ShowMainButtons", "Left", "Top"})
            EXPECT_FALSE(s->ValueExists(QString::fromLatin1(name))) << name;
    }
    TTasksAnalysisForm* form = open();
    form->ReportTypeBox->setCurrentIndex(1);
    form->TargetTypeBox->setCurrentIndex(1);
    form->TargetVolumeBox->setCurrentIndex(3);
    // Set after the type box, because a change of type clears the target.
    form->TargetLookUpData->Key = Variant(77);
    // The caption is stored beside the key; this window has no database from which a name could be
    // looked up again.
    form->TargetLookUpData->SetValue(0, Variant(QStringLiteral("Голова комісії")));
    form->StartDate = EncodeDate(2027, 1, 1);
    form->OtherDate = EncodeDate(2027, 3, 1);
    // The sum is 1 + 2 + 8 + 64 + 1024 + 2048 = 3147, which differs from the default 4288 and so
    // must really be written.
    form->SetBinaryParams(1 | 2 | 8 | 64 | (2 << 9) | (1 << 11));
    form->Ordering = {MakeOrderingCode(1, 2), 1, MakeOrderingCode(2, 0), 3};
    {
        auto s = store();
        form->SaveSettings(0xFF, s.get());
    }
    TTasksAnalysisForm* again = open();
    {
        auto s = store(false);
        again->LoadSettings(s.get());
    }
    EXPECT_EQ(again->ReportTypeBox->currentIndex(), 1);
    EXPECT_EQ(again->TargetTypeBox->currentIndex(), 1);
    EXPECT_EQ(again->TargetVolumeBox->currentIndex(), 3);
    // Loading moves the type box from 0 to 1, and such a move clears the target, so the key has to
    // be in place after that change has taken effect.
    EXPECT_EQ(again->TargetLookUpData->Key.ToInt(), 77) << "the stored target survives its own type change";
    EXPECT_EQ(again->TargetLookUpData->GetValue(0).ToString(), QStringLiteral("Голова комісії"));
    EXPECT_EQ(again->StartDate, EncodeDate(2027, 1, 1));
    EXPECT_EQ(again->DateFromEdit->text(), DateToStr(EncodeDate(2027, 1, 1)));
    EXPECT_EQ(again->OtherDate, EncodeDate(2027, 3, 1));
    // The stop date was never set, and an absent value must come back as zero, meaning no date.
    EXPECT_EQ(again->StopDate, 0);
    EXPECT_EQ(again->BinaryParams(), form->BinaryParams());
    EXPECT_EQ(again->Ordering, form->Ordering);
    // The data box stands on the first item, so the boxes show the first code, made from order 1
    // and sequence 2.
    EXPECT_EQ(again->OrderBox->currentIndex(), 1);
    EXPECT_EQ(again->SequenceBox->currentIndex(), 2);

    // A damaged ordering gives the defaults; codes out of range are clamped.
    {
        auto s = store();
        // One byte short of the 16 a valid ordering takes, so the size alone must make the loader
        // reject it.
        const char shortValue[15] = {};
        s->WriteBinaryData(QStringLiteral("Ordering"), shortValue, 15);
    }
    TTasksAnalysisForm* damaged = open();
    {
        auto s = store(false);
        damaged->LoadSettings(s.get());
    }
    EXPECT_EQ(damaged->Ordering, DefaultTasksAnalysisOrdering());

    // With report settings not kept nothing is read or written.
    GetApplicationSettings().SaveReportSettings = false;
    TTasksAnalysisForm* unkept = open();
    {
        auto s = store(false);
        unkept->LoadSettings(s.get());
    }
    // The key still holds ReportType 1 from the earlier save, so 0 here proves that it was not
    // read.
    EXPECT_EQ(unkept->ReportTypeBox->currentIndex(), 0);
    EXPECT_EQ(unkept->StartDate, 0);
    unkept->ReportTypeBox->setCurrentIndex(0);
    {
        auto s = store();
        unkept->SaveSettings(0xFF, s.get());
        // A save would have deleted this value, since the window holds the default 0. Finding 1
        // still there shows that nothing was touched.
        EXPECT_EQ(s->ReadInteger(QStringLiteral("ReportType")), 1);
        for (const char* name : {"ClientWidth", "ClientHeight", "ShowMainButtons"})
            EXPECT_FALSE(s->ValueExists(QString::fromLatin1(name))) << name;
    }
}

// Takes the connection, transaction, journal and official from the schema fixture. It does not
// share the settings handling of the window fixture, so the print test saves and restores the
// settings it changes itself.
class TasksAnalysisPrint : public tasktest::TaskSchemaTest {};

TEST_F(TasksAnalysisPrint, PrintsTheCountsIntoAPdf)
{
    using namespace tasktest;
    testsupport::TempRegistry registry;
    testsupport::TempFolder out;
    TApplicationSettings& settings = GetApplicationSettings();
    const bool mask = settings.DateMaskedEdit, close = settings.CloseRepSettingsAfterPrint;
    settings.DateMaskedEdit = false;
    // The window must outlive the print, because it may be grabbed for a picture afterwards.
    settings.CloseRepSettingsAfterPrint = false;
    const int executive = AddExecutive(*tr_, QStringLiteral("Відділ аналізу звернень"));
    {
        const dbtest::FullRights admin(*tr_);
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE REGISTRATION_JOURNALS SET DEPARTMENT_INFO_ID = 1 WHERE REG_JOURNAL_ID = :P1"),
                       {journal_});
    }
    // Firebird keeps a USER_TRANSACTION variable only until the transaction ends, so it is set in
    // the same transaction as the stage inserts below and disappears with the commit.
    dbtest::Scalar(*tr_, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'RZ_SYSTEM_STAGES', '1') FROM RDB$DATABASE"));
    // Three tasks dated 10, 11 and 12 January, with stages on 12, 13 and 14 January. Only the
    // first gets stage type 3; the other two get type 1. All fall inside the printed period and
    // before the as-of date, 20 January.
    for (int i = 0; i < 3; ++i) {
        const int task = AddTask(*tr_, journal_, official_);
        dbtest::Scalar(*tr_, QStringLiteral("UPDATE TASKS SET TASK_DATE = :P1 WHERE TASK_ID = :P2"),
                       {QStringLiteral("2027-01-%1").arg(10 + i), task});
        const int part = AddPart(*tr_, task, executive);
        dbtest::Scalar(*tr_, QStringLiteral("INSERT INTO TASK_STAGES (TASK_ID, TASK_PART_ID, TASK_STAGE_TYPE, TASK_STAGE_DATE) "
                                            "VALUES (:P1, :P2, :P3, :P4)"),
                       {task, part, i == 0 ? 3 : 1, QStringLiteral("2027-01-%1").arg(12 + i)});
    }
    // The window is given the database and not this transaction, so the rows have to be committed
    // to be seen by it.
    tr_->Commit();

    QPointer<TTasksAnalysisForm> form = CreateDBExtForm<TTasksAnalysisForm>(nullptr, database_.get());
    form->show();
    form->RegJournalLookUpData->Key = Variant(journal_);
    form->DateFromEdit->setText(DateToStr(EncodeDate(2027, 1, 1)));
    form->DateToEdit->setText(DateToStr(EncodeDate(2027, 2, 1)));
    form->OtherDateEdit->setText(DateToStr(EncodeDate(2027, 1, 20)));
    const QString file = out.file(QStringLiteral("analysis.pdf"));
    // Set before printing, so that the output goes to a file the test can read back.
    form->Engine()->Report()->PrintOptions().OutputFileName = file;
    // Triggering the print blocks inside the print dialog, so a timer that keeps firing in the
    // nested event loop accepts it as soon as it appears. Other dialogs are passed over, leaving
    // error messages to the answerer below.
    QTimer printDialog;
    QObject::connect(&printDialog, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog && dialog->inherits("QPrintDialog"))
            dialog->accept();
    });
    printDialog.start(5);
    ModalAnswerer errors;
    form->Actions.acPrint->trigger();
    EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join(u'\n').toStdString();
    QProcess pdftotext;
    // The layout option keeps the cells of a table row on one text line, which the count check
    // relies on; the final dash sends the text to standard output.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Звіт по дорученнях, спрямованих до виконання"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Відділ аналізу звернень"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Організація"))) << text.toStdString();
    // Three given, one executed and two in work as of 20 January.
    const QString line = text.section(QStringLiteral("Відділ аналізу звернень"), 1).section(u'\n', 0, 0);
    // Only the first eight cells are compared. The first is the 3 given, the fifth the 2 in work
    // and the seventh the 1 executed, which is the task with stage type 3.
    EXPECT_EQ(line.split(u' ', Qt::SkipEmptyParts).mid(0, 8),
              (QStringList{"3", "0", "0", "0", "2", "0", "1", "0"})) << text.toStdString();
    // A picture of the window is saved only when the environment variable names a folder; ordinary
    // runs skip this.
    if (const char* dir = std::getenv("RZ_SCREENSHOT_DIR"))
        EXPECT_TRUE(form->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("tasks-analysis.png")));
    delete form.data();
    formtest::ProcessReleases();
    // The committed rows go again, so that the shared database stays as the other tests expect.
    tr_->StartTransaction();
    // The commit above ended the earlier transaction, so the removal needs one of its own and a
    // commit to last. Selecting by journal catches all three tasks at once.
    dbtest::Scalar(*tr_, QStringLiteral("DELETE FROM TASKS WHERE REG_JOURNAL_ID = :P1"), {journal_});
    tr_->Commit();
    settings.DateMaskedEdit = mask;
    settings.CloseRepSettingsAfterPrint = close;
}

}
// The managers' selection lists the officials by state and name (the code until the user shows it
// is not read), not by their keys.
TEST_F(TasksAnalysisPrint, TheManagersListShowsTheOfficialsNames)
{
    TTasksAnalysisForm* form = CreateDBExtForm<TTasksAnalysisForm>(nullptr, database_.get());
    QString selection;
    // The dialog is handed the form's selector and a pointer to the local string, so both must
    // outlive it; that is why the dialog is deleted before the form.
    auto* dialog = CreateDBExtForm<TMultiDataSelectorForm>(nullptr, database_.get(), nullptr, form->ManagerSelector,
                                                           &selection);
    dialog->RefreshRecords(Variant(), nullptr, true);
    // Read after the refresh, so that the text belongs to a list that has been filled. The check
    // looks only for the field names in it and does not depend on any officials being present.
    const QString query = dialog->PossibleQueryText();
    for (const char* field : {"DONT_USE", "NAME"})
        EXPECT_TRUE(query.contains(QString::fromLatin1(field))) << field << " in " << query.toStdString();
    delete dialog;
    delete form;
    formtest::ProcessReleases();
}
