// The card of a received statistical report, the editor of its strings and the values of a
// string, in the register's work transaction: a report registered with an identified and a
// cumulative string and their values, the checks of the header and of a string as tables of
// cases, the database's test of the values, Cancel putting the values back, a failure inside a
// string's add leaving nothing, a report registered meanwhile by another user refused with the
// card's own message, the work transaction ended as a cancel ends it when the card raises, and
// an edited report's strings counted again by the register.
#include "StatReportsTestData.h"
#include "reports/ReportDialogScope.h"

#include "filters/Commonlocalfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Helpservice.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"
#include "framework/pickers/LookUpEdit.h"
#include "platform/Format.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "reports/statistics/RegistredStatRepParamsForm.h"
#include "reports/statistics/RegistredStatReportEditorForm.h"
#include "reports/statistics/RegistredStatReportStrEditorForm.h"
#include "reports/statistics/StatReportAccountingForm.h"
#include "reports/statistics/StatisticalReportsWindows.h"
#include "reports/statistics/Stsr.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "shell/Maindatamodule.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"
#include "support/EditorRun.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>

#include <vector>

namespace {

const TDBActionClass kAdd(typeid(TDBFAddRecord));

// Tests of the register, the report card, the string editor and the values window on one database.
// Modal windows are driven by DialogScript objects, which have to exist before the call that opens
// the window, since that call returns only when the window is closed.
class StatReportCard : public ::testing::Test {
protected:
    StatReportCard()
    {
        GetApplicationSettings().Confirmations.DataChanging = false;
        RegisterStatisticalReports();
        // The module's own database pointer is kept, so that the destructor can put it back before
        // the module itself is destroyed.
        own_ = module_.AppDatabase;
        module_.AppDatabase = data_.Database.get();   // the dispatcher opens 0xB005 on it
        tr_ = dbtest::StartTransaction(*data_.Database);
    }
    ~StatReportCard() override
    {
        // A test may leave the work transaction open or end it itself, so it is rolled back only
        // when still active.
        if (tr_->InTransaction())
            tr_->Rollback();
        // The register goes while the module still points to the test database; pending releases
        // are processed before the pointer is changed back.
        delete register_.data();
        formtest::ProcessReleases();
        module_.AppDatabase = own_;
        // Registered again because tests replace launchers: the exception test, for one, puts a
        // throwing function in place of the card.
        RegisterStatisticalReports();
    }

    int inWork(const QString& sql, const QVariantList& values = {})
    {
        // Reads inside the work transaction, so it also sees rows that the card has written and
        // not yet committed.
        return dbtest::Scalar(*tr_, sql, values).toInt();
    }
    void chooseKind(TLookUpEdit* edit)
    {
        // Fills the lookup's data directly instead of going through its picker. The cast is
        // unchecked, so the edit passed in has to be one that holds a report kind; UpdateEditors
        // then brings the shown text in line with the data.
        auto* kind = static_cast<TStatReportLUData*>(edit->Data());
        kind->Key = Variant(stattest::kSampleKind);
        kind->Code = QStringLiteral("ЗГ-1");
        kind->Name = QStringLiteral("Звіт про роботу зі зверненнями громадян");
        kind->Kind = 2;
        kind->UpdateEditors(nullptr);
    }
    void chooseOrganisation(TLookUpEdit* edit, int key, const QString& name)
    {
        auto* org = static_cast<TAccountableOrgLUData*>(edit->Data());
        org->Key = Variant(key);
        org->Name = name;
        // The organisation brings its own category along. The string editor compares it with the
        // category chosen in the string, which the case of another category relies on.
        org->Category.Key = Variant(data_.Category);
        org->Category.Text = QStringLiteral("Заклади освіти");
        org->UpdateEditors(nullptr);
    }
    void chooseCategory(TLookUpEdit* edit)
    {
        auto* category = static_cast<TTextLUData*>(edit->Data());
        category->Key = Variant(data_.Category);
        category->Text = QStringLiteral("Заклади освіти");
        category->UpdateEditors(nullptr);
    }
    // A new report of the sample kind for the second quarter of the year.
    void newReport(TRegistredStatReportData& report, int organisation, const QString& name, int year = 2026)
    {
        report.DEPID = data_.Department;
        report.REGISTER_DATE = EncodeDate(2026, 7, 3);
        report.STAT_REPORT_ID.Key = Variant(stattest::kSampleKind);
        report.STAT_REPORT_ID.Code = QStringLiteral("ЗГ-1");
        report.STAT_REPORT_ID.Kind = 2;
        report.ACCOUNTABLE_ORGANIZATION_ID.Key = Variant(organisation);
        report.ACCOUNTABLE_ORGANIZATION_ID.Name = name;
        report.REPORT_YEAR = year;
        // Period 13 of kind 2 is the second quarter: the messages expected below name it as Другий
        // квартал 2026. Reports added with 2026 and 13 therefore collide with this one.
        report.REPORT_PERIOD = 13;
        report.SaveOriginal();
    }
    // Types the texts into the value cells, from the first parameter on.
    static QList<bool> type(TRegistredStatRepParamsForm* window, const QStringList& texts)
    {
        QList<bool> taken;
        QAbstractItemModel* m = window->ParamsGrid->model();
        // The column is looked up by its field, so the order of the grid's columns does not
        // matter. The results tell for each text whether the cell took it; parameters past the end
        // of the list are not touched.
        const int column = window->ParamsGrid->FindColumn(QStringLiteral("CURRENT_PARAM_VALUE"))->Index();
        for (int row = 0; row < texts.size(); ++row)
            taken << m->setData(m->index(row, column), texts[row], Qt::EditRole);
        return taken;
    }
    QList<double> values(int line)
    {
        QList<double> result;
        // Read through the work transaction in the order of the parameters, so values typed in the
        // window are seen before any commit.
        TIBQuery q(data_.Database.get(), tr_.get());
        q.SetSQLText(QStringLiteral("SELECT CURRENT_PARAM_VALUE FROM REGISTRED_STAT_REPORT_DATA_VIEW WHERE STAT_REPORT_STRING_ID=:S "
                                    "ORDER BY ORDINAL_PARAM_NUM"));
        q.ParamByName(QStringLiteral("S")).SetAsInteger(line);
        for (q.Open(); !q.Eof(); q.Next())
            result << q.Fields(0).AsFloat();
        q.Close();
        return result;
    }
    int openValues(TDBFormFilter& params)
    {
        // The window works in the fixture's transaction. The result is 1 after OK and 2 after
        // Cancel, and the window can hand a changed Key back through params.
        return OpenWindowByCode(wcRegistredStatRepParams, nullptr, true, &params, tr_.get(), nullptr, false);
    }
    TStatReportAccountingForm* openRegister()
    {
        register_ = CreateDBExtForm<TStatReportAccountingForm>(nullptr, data_.Database.get(), nullptr, false, nullptr);
        // The department is set before the refresh, so that the first reading of the records
        // already goes by it.
        register_->Department = data_.Department;
        register_->show();
        register_->RefreshRecords(Variant(), nullptr, true);
        return register_;
    }

    testsupport::TempRegistry registry_;
    stattest::StatReportsData data_;
    TAppDataModule module_;
    TIBDatabase* own_ = nullptr;
    // Declared after data_, so that the transaction is destroyed before the database it belongs
    // to.
    std::unique_ptr<TIBTransaction> tr_;
    QPointer<TStatReportAccountingForm> register_;
    reporttest::KeptSettings settings_;
};

TEST_F(StatReportCard, TheRegisterRegistersAReportWithAnIdentifiedAndACumulativeString)
{
    openRegister();
    int lines = 0;
    // Called once for each string: the first is for a known organisation, the second for four
    // unidentified ones, where the category has to be given by hand.
    DialogScript<TRegistredStatReportStrEditorForm> editors([&](TRegistredStatReportStrEditorForm* editor) {
        if (lines++ == 0) {
            chooseOrganisation(editor->OrganisationEdit, data_.School, QStringLiteral("Школа №1"));
            bool canLeave = false;
            // Runs what leaving the field would run. The script does not choose a category here,
            // and the case "no category" further down shows that choosing an organisation without
            // this call leaves it empty.
            editor->OrganisationEdit->OnCanSetNextControl(editor->OrganisationEdit, canLeave);
        } else {
            editor->DontIdentifyBox->setChecked(true);
            editor->OrgsCountEdit->setText(QStringLiteral("4"));
            chooseCategory(editor->StateCategoryEdit);
        }
        editor->acCommit->trigger();
    });
    // Three values for each string. The last one is left empty and counts as 0, and 9,5 is typed
    // with a decimal comma.
    const QList<QStringList> typed{{QStringLiteral("40"), QStringLiteral("30"), QStringLiteral("2")},
                                   {QStringLiteral("9"), QStringLiteral("9,5"), QString()}};
    int windows = 0;
    DialogScript<TRegistredStatRepParamsForm> valueWindows([&](TRegistredStatRepParamsForm* window) {
        EXPECT_EQ(type(window, typed.value(windows++)), (QList<bool>{true, true, true}));
        window->acCommit->trigger();

    });
    DialogScript<TRegistredStatReportEditorForm> cards([&](TRegistredStatReportEditorForm* card) {
        EXPECT_EQ(card->windowTitle(), QStringLiteral("Додавання статистичного звіту"));
        chooseKind(card->ReportCodeEdit);
        // The kind was put in without the picker, so the periods of kind 2 are filled in by hand;
        // index 1 is then the second quarter, which is stored as 13.
        card->FillReportPeriods(2);
        card->PeriodBox->setCurrentIndex(1);
        card->YearEdit->setText(QStringLiteral("2026"));
        chooseOrganisation(card->OrganisationEdit, data_.School, QStringLiteral("Школа №1"));
        // Each of these calls goes through the string editor and then the values window, both
        // answered by the scripts above, and returns when they are closed.
        card->DoRecordAction(kAdd, nullptr);
        card->DoRecordAction(kAdd, nullptr);
        EXPECT_EQ(card->StatReportStringsGrid->DataSet()->RecordCount(), 2);
        // The identified mark keeps its width: neither the clerk nor the fitting changes it.
        const TDBExtGridColumn* identified = FindExtColumn(card->StatReportStringsGrid, QStringLiteral("NOT_IDENTIFY"));
        ASSERT_NE(identified, nullptr);
        EXPECT_FALSE(identified->AutoFitColWidth);
        EXPECT_EQ(identified->MinWidth, identified->MaxWidth);
        // The kind is fixed once the report has strings.
        EXPECT_TRUE(card->ReportCodeEdit->isReadOnly());
        card->acCommit->trigger();
        // If OK was refused the card is still open, and the modal call would never return; Cancel
        // ends it and lets the checks below report the failure.
        if (card->isVisible())
            card->acCancel->trigger();
    });
    ModalAnswerer answers;
    register_->DoRecordAction(kAdd, nullptr);
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    EXPECT_EQ(windows, 2);
    EXPECT_FALSE(register_->WorkTransaction()->InTransaction());
    // Committed: the header with the organisations its strings cover, the strings and values.
    const QString header = data_.Scalar(QStringLiteral("SELECT LIST(ACCOUNTABLE_ORGANIZATION_ID||'/'||REPORT_YEAR||'/'||"
                                                       "REPORT_PERIOD||'/'||ORGANIZATIONS_COUNT) FROM REGISTRED_STAT_REPORTS"))
                               .toString();
    // The last number is the count of organisations over both strings: 1 identified and 4
    // unidentified make 5.
    EXPECT_EQ(header, QStringLiteral("%1/2026/13/5").arg(data_.School));
    // The inner query sorts by id, so the strings are listed in the order they were added: one
    // identified organisation, then four unidentified.
    EXPECT_EQ(data_.Scalar(QStringLiteral("SELECT LIST(NOT_IDENTIFY||':'||ORGANIZATIONS_IN_STRING, ' ') FROM "
                                          "(SELECT * FROM REGISTRED_STAT_REPORT_STRS ORDER BY STAT_REPORT_STRING_ID)"))
                  .toString(),
              QStringLiteral("0:1 1:4"));
    // 40 + 30 + 2 + 9 + 9.5 + 0 is 90.5; multiplied by ten it can be compared as the whole number
    // 905.
    EXPECT_EQ(data_.Scalar(QStringLiteral("SELECT CAST(SUM(CURRENT_PARAM_VALUE) * 10 AS INTEGER) FROM REGISTRED_STAT_REPORT_DATA"))
                  .toInt(),
              905);
    EXPECT_EQ(register_->StatReportsGrid->DataSet()->RecordCount(), 1);
}

// Strings added to a registered report through its edit are counted in the register's column of
// organisations, as after an add; the action log of the current report is asked for its record.
TEST_F(StatReportCard, AnEditedReportCountsItsStringsAgain)
{
    const int report = data_.AddReport(data_.School, 2026, 13);
    data_.AddString(report, data_.School, 1, 40, 30, 2);
    openRegister();
    // The actions below work on the register's current record, so the report is made current
    // first.
    ASSERT_TRUE(register_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(report)));
    Variant logged;
    // Stands in for the window of user actions: it notes the record id it is asked for and opens
    // nothing. The empty registration that follows takes it out again, since it refers to a local
    // variable.
    RegisterWindow(wcUserActions, [&logged](const TWindowOpenArgs& a) -> TDBExtForm* {
        if (auto* f = dynamic_cast<TUserActionsFilter*>(a.OpenParams))
            logged = f->RecordId;
        return nullptr;
    });
    register_->DoRecordAction(TDBActionClass(typeid(TDBFRecordActionsList)), nullptr);
    RegisterWindow(wcUserActions, {});
    EXPECT_EQ(VarToIntDef(logged, 0), report);

    DialogScript<TRegistredStatReportStrEditorForm> editors([&](TRegistredStatReportStrEditorForm* editor) {
        editor->DontIdentifyBox->setChecked(true);
        editor->OrgsCountEdit->setText(QStringLiteral("4"));
        chooseCategory(editor->StateCategoryEdit);
        editor->acCommit->trigger();
    });
    DialogScript<TRegistredStatRepParamsForm> valueWindows([&](TRegistredStatRepParamsForm* window) {
        // Only the first parameter gets a value; OK accepts the string with the other two left as
        // they were.
        type(window, {QStringLiteral("5")});
        window->acCommit->trigger();
    });
    DialogScript<TRegistredStatReportEditorForm> cards([&](TRegistredStatReportEditorForm* card) {
        EXPECT_EQ(card->windowTitle(), QStringLiteral("Редагування статистичного звіту"));
        EXPECT_EQ(card->Strings.acColManager->HelpContext, 1013);
        EXPECT_EQ(card->Strings.acSortManager->HelpContext, 1023);
        std::vector<int> topics;
        // Collects the requested topics instead of showing help. The handler refers to the local
        // list, so it is taken off before the list goes out of scope.
        SetHelpHandler([&topics](int topic) { topics.push_back(topic); });
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : card, Qt::Key_F1);
        SetHelpHandler({});
        EXPECT_EQ(topics, std::vector<int>{505});
        card->DoRecordAction(kAdd, nullptr);
        card->acCommit->trigger();
        if (card->isVisible())
            card->acCancel->trigger();
    });
    ModalAnswerer answers;
    register_->DoRecordAction(TDBActionClass(typeid(TDBFEditRecord)), nullptr);
    EXPECT_TRUE(answers.Texts().isEmpty()) << answers.Texts().join(u'|').toStdString();
    // The report had one organisation and the new string adds four, so the count is 5; the
    // department must come through the edit unchanged.
    EXPECT_EQ(data_.Scalar(QStringLiteral("SELECT ORGANIZATIONS_COUNT||'/'||DEPARTMENT_INFO_ID FROM REGISTRED_STAT_REPORTS")).toString(),
              QStringLiteral("5/%1").arg(data_.Department));
}

// In the card the clerk clicks into the strings and refreshes them with F5: his next keys go on
// in the strings.
TEST_F(StatReportCard, ARefreshLeavesTheKeysInTheStrings)
{
    const int report = data_.AddReport(data_.School, 2026, 13);
    data_.AddString(report, data_.School, 1, 40, 30, 2);
    openRegister();
    ASSERT_TRUE(register_->StatReportsGrid->DataSet()->Locate(QStringLiteral("REGISTRED_STAT_REPORT_ID"), Variant(report)));
    // These stay null if the window never becomes active, and the comparisons with the grid at the
    // end then fail.
    QWidget* before = nullptr;
    QWidget* after = nullptr;
    TDBExtGrid* strings = nullptr;
    DialogScript<TRegistredStatReportEditorForm> cards([&](TRegistredStatReportEditorForm* card) {
        strings = card->StatReportStringsGrid;
        if (QTest::qWaitForWindowActive(card)) {
            // The click goes to the viewport, where an item view receives its mouse events, at the
            // middle of the first row's second column.
            QTest::mouseClick(strings->viewport(), Qt::LeftButton, {}, strings->visualRect(strings->model()->index(0, 1)).center());
            before = QApplication::focusWidget();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
            after = QApplication::focusWidget();
        }
        card->acCancel->trigger();
    });
    register_->DoRecordAction(TDBActionClass(typeid(TDBFEditRecord)), nullptr);
    // Without a card shown all three pointers would be null and the comparisons below would hold
    // for nothing, so the test stops here in that case.
    ASSERT_EQ(cards.Count, 1);
    EXPECT_EQ(before, strings);
    EXPECT_EQ(after, strings);
}

// The header's checks on OK, each with its message; a valid new report without strings has its
// header written in the work transaction and is refused for want of a string.
TEST_F(StatReportCard, TheHeaderIsCheckedOnOk)
{
    // The report that the case "registered already" runs into: same kind, school, year and period
    // as newReport gives.
    data_.AddReport(data_.School, 2026, 13);
    struct Case {
        const char* name;
        std::function<void(TRegistredStatReportData&)> change;
        const char* year;
        QString message;
        int headers;
    };
    // 1900 is refused as a year and 1901 gets past that check, so the two cases mark the limit.
    // The last case passes all header checks: its header is already written when the missing
    // string is noticed, hence the 1 at its end.
    const Case cases[] = {
        {"year 1900", {}, "1900", Stsr::_strRegistredStatReportEM2, 0},
        {"no kind", [](TRegistredStatReportData& r) { r.STAT_REPORT_ID.Clear(false); }, "2026",
         Stsr::_strRegistredStatReportEM1, 0},
        {"no organisation", [](TRegistredStatReportData& r) { r.ACCOUNTABLE_ORGANIZATION_ID.Clear(false); }, "2026",
         Stsr::_strRegistredStatReportEM4, 0},
        {"registered already", {}, "2026",
         Format(Stsr::_strRegistredStatReportEM5, QStringList{QStringLiteral("ЗГ-1"), QStringLiteral("Другий квартал 2026"),
                                                              QStringLiteral("Школа №1")}),
         0},
        {"another year, no string", {}, "1901", Stsr::_strRegistredStatReportEM6, 1},
    };
    for (const Case& c : cases) {
        TRegistredStatReportData report;
        newReport(report, data_.School, QStringLiteral("Школа №1"));
        if (c.change)
            c.change(report);
        // The lambda types the year into the open card; the rest of the header comes from the data
        // prepared above. Result 2 means that the card was not accepted.
        const TEditorOutcome outcome = RunEditor<TRegistredStatReportEditorForm>(
            ShowRegistredStatReportEditor, report, data_.Database.get(), tr_.get(),
            [&](TRegistredStatReportEditorForm* card) { card->YearEdit->setText(QString::fromLatin1(c.year)); });
        EXPECT_EQ(outcome.result, 2) << c.name;
        EXPECT_EQ(outcome.messages, QStringList{c.message}) << c.name;
        EXPECT_EQ(inWork(QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORTS WHERE REPORT_YEAR=1901")), c.headers)
            << c.name;
        // Each case starts without the header that the one before may have written, which
        // otherwise would still be in the work transaction.
        tr_->Rollback();
        tr_->StartTransaction();
    }
}

// Without a report kind (its code wiped after a quarterly kind) the period list neither drops
// down, by the mouse or by any key that drops a list down, nor takes another period by the arrow
// keys: it is emptied and the card asks for the kind. With the kind it drops down its quarters.
TEST_F(StatReportCard, ThePeriodsDropDownOnlyForAChosenKind)
{
    // The field drop is the gesture tried on the list, periods the number of entries left after
    // it, and dropped tells whether a popup opened.
    struct Case {
        const char* name;
        bool kind;
        std::function<void(TLazyComboBox*)> drop;
        QStringList messages;
        int periods;
        bool dropped;
    };
    const QStringList noKind{QString(Stsr::_strRegistredStatReportEM1)};
    // Makes a gesture from a key. The key and modifiers are captured by value because the gesture
    // runs long after this call has returned.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return [k, m](TLazyComboBox* box) { QTest::keyClick(box, k, m); };
    };
    const Case cases[] = {
        {"click", false, [](TLazyComboBox* box) { QTest::mouseClick(box, Qt::LeftButton); }, noKind, 0, false},
        {"F4", false, key(Qt::Key_F4), noKind, 0, false},
        {"Alt+Down", false, key(Qt::Key_Down, Qt::AltModifier), noKind, 0, false},
        {"Space", false, key(Qt::Key_Space), noKind, 0, false},
        {"Down, another period", false, key(Qt::Key_Down), noKind, 0, false},
        {"Space with a kind", true, key(Qt::Key_Space), {}, 4, true},
    };
    for (const Case& c : cases) {
        TRegistredStatReportData report;
        newReport(report, data_.School, QStringLiteral("Школа №1"));
        int before = -1;
        int after = -1;
        bool dropped = false;
        const TEditorOutcome outcome = RunEditor<TRegistredStatReportEditorForm>(
            ShowRegistredStatReportEditor, report, data_.Database.get(), tr_.get(),
            [&](TRegistredStatReportEditorForm* card) {
                card->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(card));
                // The code is wiped by keys, as a clerk would do it, because the list has to be
                // still full at this point: before is 4 in every case, and it is the gesture that
                // empties it.
                if (!c.kind) {
                    // The quarterly kind's code wiped: the quarters stay listed.
                    card->ReportCodeEdit->setFocus();
                    QTest::keyClick(card->ReportCodeEdit, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClick(card->ReportCodeEdit, Qt::Key_Delete);
                }
                card->PeriodBox->setFocus();
                before = card->PeriodBox->count();
                c.drop(card->PeriodBox);
                after = card->PeriodBox->count();
                // An open popup takes the input, so it is closed here before the run goes on to
                // the card's buttons.
                if (QWidget* popup = QApplication::activePopupWidget()) {
                    dropped = true;
                    popup->close();
                }
            },
            QStringLiteral("ОК"), false);
        EXPECT_EQ(before, 4) << c.name;
        EXPECT_EQ(outcome.messages, c.messages) << c.name;
        // Without a kind the refused gesture leaves 0 periods; with one the 4 quarters remain and
        // drop down.
        EXPECT_EQ(after, c.periods) << c.name;
        EXPECT_EQ(dropped, c.dropped) << c.name;
        tr_->Rollback();
        tr_->StartTransaction();
    }
}

// Another user registers the same report between the card's check and its write: the unique key
// stops it, and the card says so in its own words.
TEST_F(StatReportCard, AReportRegisteredMeanwhileIsRefusedWithTheCardsMessage)
{
    TRegistredStatReportData report;
        newReport(report, data_.School, QStringLiteral("Школа №1"));
    // Starts as true, so a script that never ran fails the check as well.
    bool written = true;
    ModalAnswerer answers;
    DialogScript<TRegistredStatReportEditorForm> cards([&](TRegistredStatReportEditorForm* card) {
        // The order matters: the check has to pass while the report does not yet exist. Added any
        // earlier, the report would be refused by the check, with the same message, and the write
        // would not be tried at all.
        ASSERT_TRUE(card->CheckReportData(1));
        data_.AddReport(data_.School, 2026, 13);
        written = card->SaveReportHeader(true);
        card->acCancel->trigger();
    });
    ShowRegistredStatReportEditor(report, nullptr, data_.Database.get(), tr_.get());
    EXPECT_FALSE(written);
    EXPECT_EQ(answers.Texts(), QStringList{Format(Stsr::_strRegistredStatReportEM5,
                                                  QStringList{QStringLiteral("ЗГ-1"), QStringLiteral("Другий квартал 2026"),
                                                              QStringLiteral("Школа №1")})});
}

// A statement failing after the savepoint of a new string takes the string back before the
// error is shown: nothing of it stays in the work transaction, the header does.
TEST_F(StatReportCard, AFailureInsideAStringAddLeavesNothing)
{
    // The trigger stands on the table of values, not on that of strings, so the add breaks when
    // the string's values are inserted, after its savepoint has been set.
    data_.Exec(QStringLiteral("CREATE TRIGGER TEST_DATA_REFUSED FOR REGISTRED_STAT_REPORT_DATA BEFORE INSERT AS BEGIN "
                              "EXECUTE PROCEDURE SYS$RAISENOPRIVILEGE; END"));
    TRegistredStatReportData report;
        newReport(report, data_.Lyceum, QStringLiteral("Ліцей «Світанок»"));
    DialogScript<TRegistredStatReportStrEditorForm> editors([&](TRegistredStatReportStrEditorForm* editor) {
        chooseOrganisation(editor->OrganisationEdit, data_.Lyceum, QStringLiteral("Ліцей «Світанок»"));
        chooseCategory(editor->StateCategoryEdit);
        editor->acCommit->trigger();
    });
    // Both counts start at -1, a value no COUNT returns, so a script that did not run cannot pass
    // for a result.
    int strings = -1;
    int headers = -1;
    bool open = false;
    ModalAnswerer answers;
    DialogScript<TRegistredStatReportEditorForm> cards([&](TRegistredStatReportEditorForm* card) {
        card->DoRecordAction(kAdd, nullptr);
        // Counted while the card is still open, before Cancel: what matters is that the failure
        // took back the string and kept the header in the running work transaction.
        strings = inWork(QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORT_STRS"));
        headers = inWork(QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORTS"));
        open = card->isVisible();
        card->acCancel->trigger();
    });
    ShowRegistredStatReportEditor(report, nullptr, data_.Database.get(), tr_.get());
    EXPECT_EQ(editors.Count, 1);
    EXPECT_EQ(strings, 0);
    EXPECT_EQ(headers, 1);
    EXPECT_TRUE(open);
    // The failure is shown once, not again by the card after the editor has closed.
    EXPECT_EQ(answers.Texts().size(), 1);
}

// An exception out of the card ends the register's work transaction as a cancel does.
TEST_F(StatReportCard, AnExceptionOutOfTheCardRollsTheWorkBack)
{
    openRegister();
    // Takes the place of the card's launcher. It first writes a report through the register's work
    // transaction, so that there is something to undo, and then throws.
    ShowRegistredStatReportEditor.Register(
        [this](TRegistredStatReportData&, QWidget*, TIBDatabase*, TIBTransaction* work) -> TDBExtForm* {
            dbtest::Scalar(*work, QStringLiteral("SELECT REGISTRED_STAT_REPORT_ID FROM STAT$INSREGISTREDSTATREPORT(NULL,:D,:O,"
                                                 "'2026-07-03',2026,14,100,NULL)"),
                           {data_.Department, data_.School});
            throw Exception(QStringLiteral("збій картки"));
        });
    // The register ends its transaction and still lets the exception through to the caller.
    EXPECT_THROW(register_->DoRecordAction(kAdd, nullptr), Exception);
    EXPECT_FALSE(register_->WorkTransaction()->InTransaction());
    EXPECT_EQ(data_.Scalar(QStringLiteral("SELECT COUNT(*) FROM REGISTRED_STAT_REPORTS")).toInt(), 0);
}

// The string's checks on OK, each with its message and where it leaves the focus.
TEST_F(StatReportCard, TheStringIsCheckedOnOk)
{
    const int report = data_.AddReport(data_.School, 2026, 13);
    // The school's existing string: a new string for the school collides with it, and the last
    // case opens it for editing.
    const int school = data_.AddString(report, data_.School, 1, 1, 1, 1);
    // The field button is the answer given to the message box, result is 1 for an accepted string
    // and 2 for one not accepted, and a stringId of 0 stands for a new string.
    struct Case {
        const char* name;
        std::function<void(TRegistredStatReportStrEditorForm*)> act;
        QString button;
        int result;
        QString message;
        int stringId = 0;
    };
    // Builds the action for an unidentified string with the given count. The pointer is captured
    // by value, since the action runs after this function has returned.
    const auto cumulative = [this](const char* count) {
        return [this, count](TRegistredStatReportStrEditorForm* e) {
            e->DontIdentifyBox->setChecked(true);
            e->OrgsCountEdit->setText(QString::fromLatin1(count));
            chooseCategory(e->StateCategoryEdit);
        };
    };
    // A count of 0 is refused outright. A count of 1 only raises a question: Ні keeps it and the
    // string is accepted with 1, Так goes back to the editor and the run ends with 2. The question
    // about another category works the other way round, Ні leaving the string unaccepted.
    const Case cases[] = {
        {"a count of 0", cumulative("0"), QStringLiteral("ОК"), 2, Stsr::_strRegistredStatReportStrEM6},
        {"a count of 1, kept", cumulative("1"), QStringLiteral("Ні"), 1, Stsr::_strRegistredStatReportStrEM1},
        {"a count of 1, corrected", cumulative("1"), QStringLiteral("Так"), 2, Stsr::_strRegistredStatReportStrEM1},
        {"no organisation", [this](TRegistredStatReportStrEditorForm* e) { chooseCategory(e->StateCategoryEdit); },
         QStringLiteral("ОК"), 2, Stsr::_strRegistredStatReportStrEM2},
        {"no category",
         [this](TRegistredStatReportStrEditorForm* e) {
             chooseOrganisation(e->OrganisationEdit, data_.Lyceum, QStringLiteral("Ліцей «Світанок»"));
         },
         QStringLiteral("ОК"), 2, Stsr::_strRegistredStatReportStrEM3},
        {"another category",
         [this](TRegistredStatReportStrEditorForm* e) {
             chooseOrganisation(e->OrganisationEdit, data_.Lyceum, QStringLiteral("Ліцей «Світанок»"));
             // Has to follow chooseOrganisation, which sets the organisation's category to the
             // usual one. Shifted by one, it differs from the category chosen next.
             static_cast<TAccountableOrgLUData*>(e->OrganisationEdit->Data())->Category.Key = Variant(data_.Category + 1);
             chooseCategory(e->StateCategoryEdit);
         },
         QStringLiteral("Ні"), 2, Stsr::_strRegistredStatReportStrEM4},
        {"a second string of the organisation",
         [this](TRegistredStatReportStrEditorForm* e) {
             chooseOrganisation(e->OrganisationEdit, data_.School, QStringLiteral("Школа №1"));
             chooseCategory(e->StateCategoryEdit);
         },
         QStringLiteral("ОК"), 2, Format(Stsr::_strRegistredStatReportStrEM5, QStringList{QStringLiteral("Школа №1")})},
        {"the string itself does not count",
         [this](TRegistredStatReportStrEditorForm* e) {
             // The same choice as in the case before, but made in the school's own string, so the
             // search for a duplicate has to leave out the string being edited.
             chooseOrganisation(e->OrganisationEdit, data_.School, QStringLiteral("Школа №1"));
             chooseCategory(e->StateCategoryEdit);
         },
         QStringLiteral("ОК"), 1, QString(), school},
    };
    for (const Case& c : cases) {
        TRegistredStatReportStrData line;
        line.REPORTID = report;
        // The id is set only for an existing string; left empty, it makes the editor treat the
        // string as new.
        if (c.stringId)
            line.Id = Variant(c.stringId);
        const TEditorOutcome outcome = RunEditor<TRegistredStatReportStrEditorForm>(
            ShowRegistredStatReportStrEditor, line, data_.Database.get(), tr_.get(), c.act, c.button);
        EXPECT_EQ(outcome.result, c.result) << c.name;
        // A list holding one empty text is not an empty list, so a case without a message is
        // compared with a list that has no entries.
        EXPECT_EQ(outcome.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.name;
    }
}

// A range error of the database's test keeps the window open on its parameter; Cancel then puts
// back the values of the opening.
TEST_F(StatReportCard, ARefusedTestKeepsTheValuesOpenAndCancelPutsThemBack)
{
    // Gives the third parameter a checked upper limit of 100, which the 500 typed below exceeds.
    data_.Exec(QStringLiteral("UPDATE REPORT_PARAMS_INFO SET CHECK_VALUE_RANGE=1, NUMERIC_PARAM_MAX=100 WHERE "
                              "STAT_REPORT_ID=100 AND PARAM_CODE='REJECTED'"));
    const int report = data_.AddReport(data_.School, 2026, 13);
    const int line = data_.AddString(report, data_.School, 1, 40, 30, 2);
    bool stayed = false;
    int current = 0;
    QList<double> typed;
    DialogScript<TRegistredStatRepParamsForm> windows([&](TRegistredStatRepParamsForm* window) {
        type(window, {QStringLiteral("45"), QString(), QStringLiteral("500")});
        // Read before OK: the cells are written into the work transaction as they are typed, so
        // even the 500 is there until the test refuses it.
        typed = values(line);
        window->acCommit->trigger();
        stayed = window->isVisible();
        // After the refusal the window stands on the third parameter, the one out of range, though
        // OK was pressed from the list as a whole.
        current = window->ParamsGrid->DataSet()->FieldByName(QStringLiteral("ORDINAL_PARAM_NUM")).AsInteger();
        window->acCancel->trigger();
    });
    ModalAnswerer answers;
    TDBFormFilter params(nullptr, false);
    params.Key = Variant(line);
    EXPECT_EQ(openValues(params), 2);
    EXPECT_EQ(typed, (QList<double>{45, 0, 500}));   // an empty cell is 0
    EXPECT_TRUE(stayed);
    EXPECT_EQ(current, 3);
    ASSERT_EQ(answers.Texts().size(), 1);
    EXPECT_TRUE(answers.Texts()[0].contains(QStringLiteral("«Відмовлено»"))) << answers.Texts()[0].toStdString();
    // Cancel restores all three values, the valid 45 and the emptied cell included, because they
    // too had already been written.
    EXPECT_EQ(values(line), (QList<double>{40, 30, 2}));
}

// A negative value is refused; OK after a change keeps the key for the card, OK without one
// unassigns it.
TEST_F(StatReportCard, TheValuesTellTheCardWhetherTheyChanged)
{
    const int report = data_.AddReport(data_.School, 2026, 13);
    const int line = data_.AddString(report, data_.School, 1, 40, 30, 2);
    QList<bool> taken;
    bool change = true;
    DialogScript<TRegistredStatRepParamsForm> windows([&](TRegistredStatRepParamsForm* window) {
        // The lambda sees change by reference, so the second opening, after it is set to false,
        // presses OK without typing anything.
        if (change)
            taken = type(window, {QStringLiteral("41"), QStringLiteral("-3")});
        window->acCommit->trigger();
    });
    ModalAnswerer answers;
    TDBFormFilter params(nullptr, false);
    params.Key = Variant(line);
    EXPECT_EQ(openValues(params), 1);
    // The refused -3 leaves the stored 30 in place, so the string ends with 41, 30 and 2.
    EXPECT_EQ(taken, (QList<bool>{true, false}));
    EXPECT_EQ(answers.Texts(), QStringList{Stsr::_strRegistredStatReportParamEM1});
    // The line's id still in Key tells the caller that values have changed; the second run shows
    // it emptied when nothing was typed.
    EXPECT_EQ(params.Key.ToInt(), line);
    EXPECT_EQ(values(line), (QList<double>{41, 30, 2}));
    change = false;
    EXPECT_EQ(openValues(params), 1);
    EXPECT_TRUE(params.Key.IsEmptyOrNull());
}

// The values window opens on the first parameter's value: the clerk types it and goes on to the
// next one with the keys alone, and after a refresh types on in the list.
TEST_F(StatReportCard, TheClerkTypesTheValuesFromTheOpeningOn)
{
    const int report = data_.AddReport(data_.School, 2026, 13);
    const int line = data_.AddString(report, data_.School, 1, 40, 30, 2);
    bool inList = false;
    DialogScript<TRegistredStatRepParamsForm> windows([&](TRegistredStatRepParamsForm* window) {
        // If the focus is not on the list, keys would go astray and the window might stay open for
        // good. Cancelling ends the modal call, and the result 2 then fails the test.
        if (!QTest::qWaitForWindowActive(window) || QApplication::focusWidget() != window->ParamsGrid) {
            window->acCancel->trigger();
            return;
        }
        // Each key to the widget that has the focus when it is pressed: the first digit opens the cell.
        const auto type = [](const char* keys) {
            for (const char* key = keys; *key; ++key)
                QTest::keyClick(QApplication::focusWidget(), *key);
        };
        type("45");
        // Return finishes the cell, Down goes to the next parameter, and the second number is
        // typed there without any click.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        type("35");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The refresh has to leave the focus in the list, which is noted before Ctrl+S closes the
        // window as OK does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        inList = QApplication::focusWidget() == window->ParamsGrid;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    });
    TDBFormFilter params(nullptr, false);
    params.Key = Variant(line);
    EXPECT_EQ(openValues(params), 1);
    EXPECT_EQ(windows.Count, 1);
    // The third parameter was not visited and keeps its 2.
    EXPECT_EQ(values(line), (QList<double>{45, 35, 2}));
    EXPECT_TRUE(inList);
}

// A value the database refuses on its write (here a row another user holds) goes to the
// database-error handling as a write of the register, whose transaction the values window uses.
TEST_F(StatReportCard, AValueRefusedOnItsWriteIsLoggedAsTheRegistersWrite)
{
    const int report = data_.AddReport(data_.School, 2026, 13);
    const int line = data_.AddString(report, data_.School, 1, 40, 30, 2);
    // A second connection changes the string's rows and leaves its transaction open, so the
    // window's own update of the same rows meets a lock conflict.
    auto other = dbtest::Connect(data_.Database->DatabaseName());
    auto held = dbtest::StartTransaction(*other);
    dbtest::Scalar(*held, QStringLiteral("UPDATE REGISTRED_STAT_REPORT_DATA SET CURRENT_PARAM_VALUE=7 WHERE STAT_REPORT_STRING_ID=:S"),
                   {line});
    // The handler is a global, so the current one is kept and put back after the window closes;
    // the replacement refers to the local list of codes and must not outlive it.
    const TDatabaseErrorEvent saved = DatabaseErrorHandler;
    QList<int> codes;
    DatabaseErrorHandler = [&codes](const EIBError&, std::int32_t code, QObject*, const TDatabaseErrorRaiseProc&, bool) {
        codes << code;
        return false;
    };
    QList<bool> taken;
    DialogScript<TRegistredStatRepParamsForm> windows([&](TRegistredStatRepParamsForm* window) {
        taken = type(window, {QStringLiteral("41")});
        window->acCancel->trigger();
    });
    TDBFormFilter params(nullptr, false);
    params.Key = Variant(line);
    openValues(params);
    DatabaseErrorHandler = saved;
    // The other transaction is ended here, which frees the held rows before the fixture is taken
    // down.
    held->Rollback();
    // The refused write makes the cell reject the value, and the handler is called exactly once,
    // with the code that stands for a write of the register.
    EXPECT_EQ(taken, QList<bool>{false});
    EXPECT_EQ(codes, QList<int>{0x1B004});
}

}
