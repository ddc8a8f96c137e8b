// The settings of the statistical reports: the kinds with the signatures of the current one, a
// signature edited (an emptied text stored as NULL) and "Підпис" without a line doing nothing;
// the parameters window of a kind opened from it and from the parameterized reports; what each
// clerk of the office may change there.
#include "StatReportsTestData.h"

#include "framework/forms/DBExtSimpleTextEdit.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "reports/engine/ParamReportSettings.h"
#include "reports/statistics/ReportParamsForm.h"
#include "reports/statistics/StatReportSettingsForm.h"
#include "reports/statistics/StatisticalReportsWindows.h"
#include "shell/Maindatamodule.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "platform/IBError.h"
#include "support/DialogScript.h"
#include "support/JournalRights.h"
#include "support/FormTestSupport.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSplitter>
#include <QTest>

namespace {

// Holds one window at a time over a database of its own. form_ is a QPointer, so it turns null by
// itself when a window closes and is released; tests use that to tell that the window is really
// gone.
class StatReportSettings : public ::testing::Test {
protected:
    StatReportSettings() { RegisterStatisticalReports(); }
    ~StatReportSettings() override
    {
        // The window goes before the members do: data_ is destroyed after this body, so the
        // database the window works on still exists here. If the window already closed itself,
        // form_ is null and the delete does nothing.
        delete form_.data();
        formtest::ProcessReleases();
    }
    TStatReportSettingsForm* open()
    {
        // The pointer is overwritten and the earlier window is not deleted, so a test that opens
        // twice has to close and release the first window before the second call.
        form_ = CreateDBExtForm<TStatReportSettingsForm>(nullptr, data_.Database.get(), nullptr, false, nullptr);
        form_->show();
        return form_;
    }
    int signatureRows() { return form_->SignaturesGrid->DataSet()->RecordCount(); }

    stattest::StatReportsData data_;
    QPointer<TStatReportSettingsForm> form_;
};

TEST_F(StatReportSettings, ASignatureIsEditedAndAnEmptiedOneIsNull)
{
    open();
    // Nothing below selects a row, so the test relies on the form opening on the sample kind and
    // on the HEAD line of its signatures.
    ASSERT_EQ(form_->StatReportsGrid->DataSet()->RecordCount(), 1);
    ASSERT_EQ(signatureRows(), 3);
    ASSERT_TRUE(form_->acSignature->isEnabled());
    // Read through data_.Scalar, which runs in a transaction of its own, so the text seen is what
    // the window committed and not what its grid shows.
    const QString content = QStringLiteral("SELECT REP_SIGNATURE_CONTENT FROM REPORT_SIGNATURES WHERE REP_SIGNATURE_CODE='HEAD'");
    QStringList texts;
    int maxLength = 0;
    // The name goes first and the empty text second: the second pass then has a stored text to
    // turn into NULL, and the cancelled dialog further down starts from that NULL.
    for (const QString& typed : {QStringLiteral("Коваленко О. П."), QString()}) {
        // The script has to stand before the action is triggered, because the dialog runs inside
        // trigger() and is over when it returns. Count and the database are therefore read
        // straight after it.
        DialogScript<TTextEditForm> script([&](TTextEditForm* dialog) {
            maxLength = dialog->DataEdit->maxLength();
            dialog->DataEdit->setText(typed);
            dialog->acCommit->trigger();
        });
        form_->acSignature->trigger();
        EXPECT_EQ(script.Count, 1);
        texts << data_.Scalar(content).toString();
        // toString() gives an empty string for NULL as well as for an empty text, so NULL is
        // checked separately: false for the typed name, true for the emptied one.
        EXPECT_EQ(data_.Scalar(content).isNull(), typed.isEmpty());
    }
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Коваленко О. П."), QString()}));
    EXPECT_EQ(maxLength, 100);
    // A cancelled dialog writes nothing.
    DialogScript<TTextEditForm> cancel([](TTextEditForm* dialog) {
        dialog->DataEdit->setText(QStringLiteral("Інший"));
        dialog->reject();
    });
    // The line is NULL at this point, so a text written in spite of the cancelling would show as a
    // value that is not null.
    form_->acSignature->trigger();
    EXPECT_TRUE(data_.Scalar(content).isNull());
}

TEST_F(StatReportSettings, WithoutASignatureLineTheActionDoesNothing)
{
    data_.Exec(QStringLiteral("DELETE FROM REPORT_SIGNATURES"));
    open();
    EXPECT_EQ(signatureRows(), 0);
    EXPECT_FALSE(form_->acSignature->isEnabled());
    DialogScript<TTextEditForm> script([](TTextEditForm* dialog) { dialog->reject(); });
    // The handler is called directly: trigger() on a disabled QAction does nothing, so it would
    // not show whether the handler itself copes with an empty list.
    form_->acSignatureExecute();
    formtest::ProcessReleases();
    EXPECT_EQ(script.Count, 0);
}

// A signature line another user holds: the clerk's text is refused and told as this window's write.
TEST_F(StatReportSettings, ARefusedSignatureIsToldAsTheWindowsWrite)
{
    // A second connection is needed for a conflict between two users. Its update stays uncommitted
    // and holds the HEAD row until the rollback below.
    auto other = dbtest::Connect(data_.Database->DatabaseName());
    auto held = dbtest::StartTransaction(*other);
    dbtest::Scalar(*held, QStringLiteral("UPDATE REPORT_SIGNATURES SET REP_SIGNATURE_CONTENT='Інший' WHERE REP_SIGNATURE_CODE='HEAD'"));
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    const QString head = data_.Scalar(QStringLiteral("SELECT REP_SIGNATURE_NAME FROM REPORT_SIGNATURES WHERE REP_SIGNATURE_CODE='HEAD'"))
                             .toString();
    // The click puts the grid on HEAD, the row held by the other connection; an edit of another
    // line would simply succeed.
    stattest::ClickRow(form_->SignaturesGrid, QStringLiteral("REP_SIGNATURE_NAME"), head);
    // Declared before the collector that writes into it, so the list outlives the collector.
    QList<std::int32_t> codes;
    testsupport::TCollectedDatabaseErrors errors;
    errors.Collect(codes);
    DialogScript<TTextEditForm> script([](TTextEditForm* dialog) {
        dialog->DataEdit->selectAll();
        QTest::keyClicks(dialog->DataEdit, QStringLiteral("Kovalenko"));
        dialog->acCommit->trigger();
    });
    QTest::keyClick(form_->SignaturesGrid, Qt::Key_F7, Qt::ShiftModifier);
    // The other user lets go after the key press has run the dialog and its write, so the row was
    // held during the whole attempt.
    held->Rollback();
    EXPECT_EQ(script.Count, 1);
    // The whole list is compared, so a refusal told twice or under another code fails the test.
    EXPECT_EQ(codes, QList<std::int32_t>{0x1B00C});
}

// The clerk pulls the signatures panel higher and closes the window: it opens again with the
// panel at that height.
TEST_F(StatReportSettings, TheSignaturesPanelOpensAtTheHeightItWasLeftAt)
{
    // Made before the first window and alive until the second has been checked, so what the first
    // one leaves on closing is there for the second to read.
    testsupport::TempRegistry registry;
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    form_->resize(form_->width(), form_->height() + 80);   // the window pulled larger as well
    QApplication::processEvents();
    const QSize grown = form_->size();
    const int before = form_->Splitter->sizes().value(1);
    // Dragging by -60 moves the edge up and gives the lower pane, index 1 in sizes(), about 60
    // pixels more. The check below asks for more than 30: a pane of 120, for example, has to
    // exceed 150.
    stattest::DragSplitter(form_->Splitter, -60);
    const int left = form_->Splitter->sizes().value(1);
    ASSERT_GT(left, before + 30);
    QTest::keyClick(form_->StatReportsGrid, Qt::Key_Escape);
    formtest::ProcessReleases();
    // Without this check a window that stayed open would be lost from form_ when open() assigns
    // the second one.
    ASSERT_TRUE(form_.isNull());
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    QApplication::processEvents();
    EXPECT_EQ(form_->size(), grown);
    EXPECT_EQ(form_->Splitter->sizes().value(1), left);
}

// "Параметри" of both windows open the parameters of the report: a statistical kind by its key,
// a template with parameters by its own.
TEST_F(StatReportSettings, TheParametersOpenFromBothWindows)
{
    testsupport::TempRegistry registry;
    TAppDataModule module;   // the dispatcher opens its windows on the application's database
    // The module borrows the test's database, which data_ owns through a unique_ptr. Its own
    // pointer is kept here and put back on the last line, before the module is destroyed.
    TIBDatabase* own = module.AppDatabase;
    module.AppDatabase = data_.Database.get();
    open();
    int shown = 0;
    QStringList captions;
    // One script serves both windows, so shown and captions gather across the two triggers: first
    // the statistical kind, then the template.
    DialogScript<TReportParamsForm> script([&](TReportParamsForm* window) {
        ++shown;
        captions << window->windowTitle();
        EXPECT_EQ(window->ParamsGrid->DataSet()->RecordCount(), 3);
        window->close();
    });
    form_->acParams->trigger();
    data_.Exec(QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION) VALUES ('PR1', 'Довідка', '1.0')"));
    // Three parameters, numbered 1 to 3, give the template as many as the sample kind has, so the
    // row count inside the shared script holds for both windows.
    for (int i = 1; i <= 3; ++i)
        data_.Exec(QStringLiteral("INSERT INTO REPORT_PARAMS_INFO (REPORT_ID, ORDINAL_PARAM_NUM, REPORT_PARAM_TYPE, PARAM_NAME) "
                                  "SELECT REPORT_ID, :N, 2, 'Поріг' FROM REPORTS WHERE REPORT_SYS_CODE='PR1'"),
                   {i});
    QPointer<TParamReportSettingsForm> reports =
        CreateDBExtForm<TParamReportSettingsForm>(nullptr, data_.Database.get(), nullptr, false, nullptr);
    reports->show();
    ASSERT_TRUE(reports->acParams->isEnabled());
    reports->acParams->trigger();
    delete reports.data();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Параметри звіту \"Звіт про роботу зі зверненнями громадян\""),
                                     QStringLiteral("Параметри звіту \"Довідка\"")}));
    module.AppDatabase = own;
}


// Each clerk of the office: the reports are the office's work, which every registered user
// writes; their signatures and the values of their parameters are its settings, which only a user
// with full rights changes: the others see them, are offered no change and are refused one by
// the database.
class StatReportsRights : public ::testing::TestWithParam<dbtest::JournalRightsWord> {
protected:
    stattest::StatReportsData data_;
};

// Runs once for each rights word. All the preparation is done before the clerk signs in, under the
// sign-in made by StatReportsData; from then on the same connection works with the clerk's rights.
TEST_P(StatReportsRights, OnlyFullRightsChangeTheSettingsAndEveryUserTheReports)
{
    const dbtest::JournalRightsWord& word = GetParam();
    const int journal = data_.Scalar(QStringLiteral("INSERT INTO REGISTRATION_JOURNALS (REG_JOURNAL_CODE, REG_JOURNAL_NAME, "
                                                    "REG_JOURNAL_TYPE) VALUES ('СЗ', 'Звернення', 0) RETURNING REG_JOURNAL_ID"))
                            .toInt();
    data_.Exec(QStringLiteral("INSERT INTO REPORT_PARAMS_INFO (STAT_REPORT_ID, ORDINAL_PARAM_NUM, REPORT_PARAM_TYPE, "
                              "PARAM_CODE, PARAM_NAME) VALUES (:R, 1, 2, 'LIMIT', 'Поріг')"),
               {stattest::kSampleKind});
    {
        auto tr = dbtest::StartTransaction(*data_.Database);
        dbtest::SignInAsClerk(*tr, journal, word);
        // Committed before a window opens, because the windows and the helpers use other
        // transactions.
        tr->Commit();
    }
    const QString signature = QStringLiteral("SELECT REP_SIGNATURE_CONTENT FROM REPORT_SIGNATURES WHERE REP_SIGNATURE_CODE='HEAD'");
    // The text before any attempt, which is what a clerk without full rights must still find after
    // his.
    const QVariant signed_ = data_.Scalar(signature);
    {
        SCOPED_TRACE("the settings: the signatures listed, changed with full rights only");
        QPointer<TStatReportSettingsForm> form =
            CreateDBExtForm<TStatReportSettingsForm>(nullptr, data_.Database.get(), nullptr, false, nullptr);
        form->show();
        EXPECT_EQ(form->SignaturesGrid->DataSet()->RecordCount(), 3);
        EXPECT_TRUE(form->acParams->isEnabled());
        EXPECT_EQ(form->acSignature->isEnabled(), word.fullRights);
        DialogScript<TTextEditForm> script([](TTextEditForm* dialog) {
            dialog->DataEdit->setText(QStringLiteral("Коваленко О. П."));
            dialog->acCommit->trigger();
        });
        // Called past the action, so that the handler's own check of the rights is tested too: a
        // disabled action would stop trigger() before it got there.
        form->acSignatureExecute();
        formtest::ProcessReleases();
        EXPECT_EQ(script.Count, word.fullRights ? 1 : 0);
        EXPECT_EQ(data_.Scalar(signature), word.fullRights ? QVariant(QStringLiteral("Коваленко О. П.")) : signed_);
        delete form.data();
    }
    {
        SCOPED_TRACE("the parameters: listed, set with full rights only");
        TReportParamsSelectFilter selection;
        selection.Key = Variant(stattest::kSampleKind);
        QPointer<TReportParamsForm> form =
            CreateDBExtForm<TReportParamsForm>(nullptr, data_.Database.get(), nullptr, false, &selection);
        form->show();
        TIBQuery* q = form->ParamsGrid->DataSet();
        // Looks for the parameter added above by its name, so its place in the list does not
        // matter. With no such row the loop ends at Eof and the assertion after it fails.
        for (q->First(); !q->Eof() && q->FieldByName(QStringLiteral("PARAM_NAME")).AsString() != QStringLiteral("Поріг");)
            q->Next();
        ASSERT_FALSE(q->Eof());
        // Called explicitly, so the state read next belongs to the row the loop stopped on.
        form->UpdateSettingsAction();
        EXPECT_EQ(form->acSettings->isEnabled(), word.fullRights);
        delete form.data();
    }
    {
        SCOPED_TRACE("the database: the settings refused without full rights, the reports taken from everyone");
        // Tells a refusal from a success, and accepts as a refusal nothing but a lack of
        // privilege: a lock or an error in the SQL also returns true but fails the expectation
        // inside.
        const auto refused = [&](const QString& sql) {
            try {
                data_.Exec(sql);
            } catch (const EIBError& e) {
                EXPECT_TRUE(IsNoPrivilege(e)) << e.Message().toStdString();
                return true;
            }
            return false;
        };
        // Rewrites the signatures for a clerk with full rights, so it has to come after the checks
        // of the signature text above.
        EXPECT_EQ(refused(QStringLiteral("UPDATE REPORT_SIGNATURES SET REP_SIGNATURE_CONTENT='Обхід'")), !word.fullRights);
        EXPECT_EQ(refused(QStringLiteral("UPDATE REPORT_PARAMS_INFO SET NUMERIC_PARAM=5 WHERE PARAM_CODE='LIMIT'")),
                  !word.fullRights);
        // Registering the report is a check in itself: it runs as the clerk, and a refusal would
        // leave AddReport as an exception. Its key gives the update and then the delete a real row
        // to work on.
        const int report = data_.AddReport(data_.School, 2026, 13);
        EXPECT_FALSE(refused(QStringLiteral("UPDATE REGISTRED_STAT_REPORTS SET REGISTER_DATE=CURRENT_DATE "
                                            "WHERE REGISTRED_STAT_REPORT_ID=%1").arg(report)));
        EXPECT_FALSE(refused(QStringLiteral("DELETE FROM REGISTRED_STAT_REPORTS WHERE REGISTRED_STAT_REPORT_ID=%1").arg(report)));
    }
}

INSTANTIATE_TEST_SUITE_P(Words, StatReportsRights, ::testing::ValuesIn(dbtest::ClerkRightsWords()), dbtest::RightsWordName);

}
