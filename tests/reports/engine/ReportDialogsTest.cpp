// The report dialogs of the registers over temporary databases: the cards selector, the period
// dialog, the handbook data report, the reports with parameters and a journal's template
// selector, each with its choices, its messages and its closing rule.
#include "ReportTestSupport.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dbextfilters.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/report/Report.h"
#include "reports/engine/CardsSelector.h"
#include "reports/engine/HBDataRep.h"
#include "reports/engine/ParamReportSettings.h"
#include "reports/engine/Periodselectorrep.h"
#include "reports/engine/ReportEngineWindows.h"
#include "reports/engine/Reportsengine.h"
#include "reports/engine/Reportstemplateselector.h"
#include "shell/ApplicationSettings.h"
#include "shell/Windowdispatcher.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempDatabase.h"
#include "support/TempFolder.h"
#include "support/TempRegistry.h"
#include "support/CategoryItemTables.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include <iterator>
#include <memory>

namespace {

// Keeps the two report options of the settings as a test found them.
class SettingsScope {
public:
    // Reads both options at construction, so the object has to exist before a test changes them.
    SettingsScope() : close_(GetApplicationSettings().CloseRepSettingsAfterPrint), mask_(GetApplicationSettings().DateMaskedEdit) {}
    ~SettingsScope()
    {
        // Runs also when a failed ASSERT leaves the test early, so a changed option does not leak
        // into the next test.
        GetApplicationSettings().CloseRepSettingsAfterPrint = close_;
        GetApplicationSettings().DateMaskedEdit = mask_;
    }

private:
    bool close_;
    bool mask_;
};

// ---- The cards selector ---------------------------------------------------------------------------

class CardsSelectorTest : public ::testing::Test {
protected:
    // Cards 10, 11 and 13 belong to journal 1 and card 12 to journal 2. Number 2 occurs twice, as
    // card 11 in 2019 and card 13 in 2018, so a search that ignored the year or the journal would
    // find the wrong cards.
    CardsSelectorTest()
        : db_({QStringLiteral("CREATE TABLE CARDS (CARD_ID INTEGER NOT NULL PRIMARY KEY, CARD_NUM INTEGER, "
                              "CARD_DATE DATE, JOURNAL_ID INTEGER)"),
               QStringLiteral("INSERT INTO CARDS VALUES (10, 1, '2019-02-01', 1)"),
               QStringLiteral("INSERT INTO CARDS VALUES (11, 2, '2019-03-01', 1)"),
               QStringLiteral("INSERT INTO CARDS VALUES (12, 3, '2019-04-01', 2)"),
               QStringLiteral("INSERT INTO CARDS VALUES (13, 2, '2018-04-01', 1)")}),
          tr_(&db_.database()),
          rows_(&db_.database(), &tr_)
    {
        rows_.SetSQLText(QStringLiteral("SELECT CARD_ID FROM CARDS ORDER BY CARD_ID"));
        rows_.Open();
        rows_.FetchAll();
        grid_.RecordIdFieldName = QStringLiteral("CARD_ID");
        grid_.AddColumn(QStringLiteral("CARD_ID"));
        grid_.SetDataSet(&rows_);
        // Fills in the defaults and therefore comes before the assignments below, which replace
        // some of them.
        InitCardsSelectorParams(params_);
        params_.Grid = &grid_;
        params_.Alias = QStringLiteral("C");
        params_.IdField = QStringLiteral("CARD_ID");
        params_.NumberField = QStringLiteral("CARD_NUM");
        params_.DateField = QStringLiteral("CARD_DATE");
        params_.Caption = QStringLiteral("Друк карток");
        // Stands in for the register's query builder. It notes the condition it is given and puts
        // it into a real SELECT, so the number lists run against the table; the ids come out in
        // order only when the caller asks for the ordering.
        params_.QueryTextBuilder = [this](const QString& fields, TOrderBy order, TQueryKind, TFilterConditions, TJoins,
                                         const QString& extra) {
            statements_ << extra;
            return QStringLiteral("SELECT ") + fields + QStringLiteral(" FROM CARDS C WHERE ") + extra
                 + (order == TOrderBy::With ? QStringLiteral(" ORDER BY C.CARD_ID") : QString());
        };
        // Stands in for the printing. It notes "1:" for a preview or "0:" for a print, followed by
        // the ids, so printing cards 10 and 12 leaves "0:10,12". The note is made before the
        // exception is thrown, so a failing call is counted too.
        params_.PrintRoutine = [this](QWidget* dialog, TDBActionClass action, const QString& ids) {
            EXPECT_EQ(dialog, form_.data());
            printed_ << QString::number(int(action == TDBActionClass(typeid(TDBFPrintPreview)))) + QLatin1Char(':') + ids;
            if (throwInRoutine_)
                throw Exception(QStringLiteral("друк не вдався"));
            return answer_;
        };
    }
    ~CardsSelectorTest() override
    {
        // The form works on the grid and the parameters of this fixture, so it goes first; then
        // the grid lets go of the query.
        delete form_.data();
        formtest::ProcessReleases();
        grid_.SetDataSet(nullptr);
    }

    TCardsSelectorForm* open()
    {
        // Removes the form of an earlier call. The pointer is null when that form has already been
        // freed, and deleting null does nothing.
        delete form_.data();
        form_ = CreateDBExtForm<TCardsSelectorForm>(nullptr, &db_.database(), params_);
        form_->show();
        return form_;
    }

    // Replaces the whole selection. Rows count from 0 in the order of CARD_ID, so {0, 2} selects
    // cards 10 and 12 and an empty list selects none.
    void selectRows(std::initializer_list<int> rows)
    {
        grid_.clearSelection();
        for (int r : rows)
            grid_.selectionModel()->select(grid_.model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // A closed form may be hidden or already freed; both count as closed, and the null test has to
    // come first.
    bool closed() { return !form_ || !form_->isVisible(); }

    testsupport::TempDatabase db_;
    TIBTransaction tr_;
    TIBQuery rows_;
    TDBExtGrid grid_;
    // Outlives the form, which sees later changes: the numbers test replaces BaseCondition while
    // the dialog is open and expects the next print to use it.
    TCardsSelectorParams params_;
    // Becomes null by itself when the form is freed after closing, so it can be tested at any
    // time.
    QPointer<TCardsSelectorForm> form_;
    QStringList printed_;
    QStringList statements_;
    bool answer_ = true;
    bool throwInRoutine_ = false;
    SettingsScope settings_;
};

} // namespace

TEST_F(CardsSelectorTest, TheChoiceStartsFromTheGridsSelection)
{
    // One selected row is not taken as a choice of several: the button for the selection stays
    // disabled and the current record is preset. Two rows, further down, enable and preset it.
    selectRows({1});
    open();
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Друк карток"));
    EXPECT_FALSE(form_->SelectedButton->isEnabled());
    EXPECT_TRUE(form_->CurrentButton->isChecked());
    EXPECT_FALSE(form_->CardsListEdit->isEnabled());
    EXPECT_FALSE(form_->Actions.acModifyReport->isEnabled());
    EXPECT_TRUE(form_->Actions.acPrint->isEnabled());
    EXPECT_EQ(form_->Actions.PreviewButton->text(), QStringLiteral("Перегляд"));

    selectRows({0, 2});
    open();
    EXPECT_TRUE(form_->SelectedButton->isEnabled());
    EXPECT_TRUE(form_->SelectedButton->isChecked());
    // Keeps the dialog open after the print.
    GetApplicationSettings().CloseRepSettingsAfterPrint = false;
    form_->Actions.acPrint->trigger();
    EXPECT_EQ(printed_.last(), QStringLiteral("0:10,12"));

    grid_.SelectAllRows();
    // With the numbers forbidden their button is disabled, while the selection remains available.
    params_.NumbersAllowed = false;
    open();
    EXPECT_TRUE(form_->SelectedButton->isChecked());
    EXPECT_FALSE(form_->NumbersButton->isEnabled());

    // The current record.
    selectRows({});
    rows_.First();
    // Moves the query to its second record, card 11, and the grid has to be told to follow. With
    // no row selected the dialog falls back on this record, and the preview leaves "1:11".
    rows_.Next();
    grid_.SyncCurrentRecord();
    open();
    form_->Actions.acPrintPreview->trigger();
    EXPECT_EQ(printed_.last(), QStringLiteral("1:11"));
}

TEST_F(CardsSelectorTest, NumbersFindTheRecordsThroughTheRegistersQuery)
{
    GetApplicationSettings().CloseRepSettingsAfterPrint = false;
    params_.BaseCondition = QStringLiteral("C.JOURNAL_ID = 1");
    open();
    form_->NumbersButton->setChecked(true);
    EXPECT_TRUE(form_->CardsListEdit->isEnabled());

    // Only the characters of a list can be typed.
    form_->CardsListEdit->setFocus();
    QTest::keyClicks(form_->CardsListEdit, QStringLiteral("1a.2019-3 .x2019"));
    // The letters and the blank are dropped as they are typed; digits, dots and the hyphen stay.
    EXPECT_EQ(form_->CardsListEdit->text(), QStringLiteral("1.2019-3.2019"));
    form_->Actions.acPrint->trigger();
    // Numbers 1 to 3 of 2019 match cards 10, 11 and 12; the base condition then removes 12, which
    // is in journal 2. Card 13 has a fitting number but lies in 2018.
    EXPECT_EQ(printed_, QStringList{QStringLiteral("0:10,11")});
    ASSERT_EQ(statements_.size(), 1);
    // The list's condition has parentheses of its own around those of the range. Without them an
    // OR between two items would bind more weakly than the AND, and cards of other journals would
    // slip past the base condition.
    EXPECT_TRUE(statements_.first().startsWith(QStringLiteral("((")));
    EXPECT_TRUE(statements_.first().endsWith(QStringLiteral(" AND (C.JOURNAL_ID = 1)")));

    // A base condition of blanks adds nothing.
    params_.BaseCondition = QStringLiteral("   ");
    // Number 2 exists in two years; the year picks card 13 and leaves out card 11.
    form_->CardsListEdit->setText(QStringLiteral("2.2018"));
    form_->Actions.acPrint->trigger();
    EXPECT_EQ(printed_.last(), QStringLiteral("0:13"));
    EXPECT_FALSE(statements_.last().contains(QStringLiteral("AND (")));

    // No record: the information message; nothing printed, and the read transaction ended.
    form_->CardsListEdit->setText(QStringLiteral("9"));
    {
        ModalAnswerer answer;
        form_->Actions.acPrint->trigger();
        EXPECT_EQ(answer.Texts(), QStringList{QStringLiteral("Карток, що треба надрукувати, не знайдено. Спробуйте змінити діапазон.")});
    }
    EXPECT_EQ(printed_.size(), 2);
    // The fixture's own transaction stays open for the grid's query and is passed over; each other
    // transaction of the database must have ended, even though nothing was found.
    for (int i = 0; i < db_.database().TransactionCount(); ++i) {
        if (db_.database().Transactions(i) != &tr_) {
            EXPECT_FALSE(db_.database().Transactions(i)->InTransaction());
        }
    }

    // An empty or malformed list: the error message, and no query at all.
    const int queries = int(statements_.size());
    for (const QString& list : {QString(), QStringLiteral("1,"), QStringLiteral("1-2-3")}) {
        form_->CardsListEdit->setText(list);
        ModalAnswerer answer;
        form_->Actions.acPrint->trigger();
        EXPECT_EQ(answer.Texts(), QStringList{QStringLiteral("Помилково визначено діапазон карток, що треба надрукувати.")});
    }
    EXPECT_EQ(statements_.size(), queries);
    EXPECT_FALSE(closed());
}

TEST_F(CardsSelectorTest, TheDialogClosesAfterAPrintOnlyWhenAsked)
{
    // One combination of the setting, the presence of a print routine and its answer, with the
    // expected closing. In the last case there is no routine, so its answer plays no part and the
    // setting alone closes the dialog.
    struct Case {
        bool setting;
        bool routine;
        bool answer;
        bool closes;
    };
    const Case cases[] = {{true, true, true, true}, {true, true, false, false}, {false, true, true, false}, {true, false, false, true}};
    for (const Case& c : cases) {
        GetApplicationSettings().CloseRepSettingsAfterPrint = c.setting;
        answer_ = c.answer;
        // Kept aside because a case without a routine clears the parameter, and the next case
        // needs it again.
        auto routine = params_.PrintRoutine;
        if (!c.routine)
            params_.PrintRoutine = nullptr;
        open();
        form_->Actions.acPrint->trigger();
        EXPECT_EQ(closed(), c.closes) << c.setting << c.routine << c.answer;
        params_.PrintRoutine = routine;
    }
    // A routine that fails: its message, and the dialog stays.
    throwInRoutine_ = true;
    // The setting is still on from the last case, so it is the failure alone that keeps this
    // dialog open.
    open();
    {
        ModalAnswerer answer;
        form_->Actions.acPrint->trigger();
        EXPECT_EQ(answer.Texts(), QStringList{QStringLiteral("друк не вдався")});
    }
    EXPECT_FALSE(closed());
    // Cancel closes without printing.
    const int before = int(printed_.size());
    form_->Actions.acCancel->trigger();
    EXPECT_TRUE(closed());
    EXPECT_EQ(printed_.size(), before);
}

// Without a current record in the register's grid there is nothing to print: the dialog says
// so, calls no print routine and stays open.
TEST_F(CardsSelectorTest, NoCurrentRecordPrintsNothing)
{
    // Reopens the register's query with a condition that no card meets; the grid then has to be
    // synchronised, or it would keep its former current record.
    rows_.Close();
    rows_.SetSQLText(QStringLiteral("SELECT CARD_ID FROM CARDS WHERE CARD_ID < 0"));
    rows_.Open();
    grid_.SyncCurrentRecord();
    // The answer must not depend on a print routine being there: the missing record is noticed
    // before the routine comes into play.
    for (bool routine : {true, false}) {
        auto saved = params_.PrintRoutine;
        if (!routine)
            params_.PrintRoutine = nullptr;
        open();
        ASSERT_TRUE(form_->CurrentButton->isChecked());
        // Printing and preview have to give the same message, and each gets an answerer of its
        // own, so its texts are those of one action.
        for (QAction* action : std::initializer_list<QAction*>{form_->Actions.acPrint, form_->Actions.acPrintPreview}) {
            ModalAnswerer answer;
            action->trigger();
            EXPECT_EQ(answer.Texts(),
                      QStringList{QStringLiteral("Карток, що треба надрукувати, не знайдено. Спробуйте змінити діапазон.")});
        }
        EXPECT_TRUE(printed_.isEmpty());
        EXPECT_FALSE(closed()) << routine;
        params_.PrintRoutine = saved;
    }
}

// ---- The period dialog -----------------------------------------------------------------------------

TEST(ReportPeriodForm, DatesAreCheckedAndHandedOver)
{
    SettingsScope settings;
    // Closing after a print is switched on, so that the dialog staying open below is due to the
    // false answer and not to the setting.
    GetApplicationSettings().CloseRepSettingsAfterPrint = true;
    TReportPeriodParams params;
    InitReportPeriodParams(params);
    EXPECT_FALSE(params.StartMayBeEmpty);
    EXPECT_EQ(params.Period.StartTerm, 0);
    params.Caption = QStringLiteral("Реєстр документів");
    params.Period.StartTerm = Date();
    params.Period.StopTerm = Date() + 1;
    QList<TTerm> calls;
    bool answer = false;
    // Reads the answer through a reference, so the test can turn it from false to true while the
    // same dialog is open.
    params.PrintRoutine = [&](QWidget*, TDBActionClass, const TTerm& period) {
        calls << period;
        return answer;
    };
    QPointer<TReportPeriodForm> form = CreateDBExtForm<TReportPeriodForm>(nullptr, params);
    form->show();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Реєстр документів"));
    EXPECT_EQ(form->DateFromEdit->text(), DateToStr(Date()));
    EXPECT_EQ(form->DateToEdit->text(), DateToStr(Date() + 1));
    EXPECT_EQ(form->DateFromEdit->EditMask(), QStringLiteral("!99/99/9999;0; "));

    // A start after the end is handed over as it is; a false answer keeps the dialog.
    form->DateFromEdit->setText(QStringLiteral("05.03.2019"));
    form->DateToEdit->setText(QStringLiteral("01.03.2019"));
    form->Actions.acPrint->trigger();
    // The dates are not put in order: a period from 5 to 1 March arrives just so, and judging it
    // is left to the routine.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].StartTerm, EncodeDate(2019, 3, 5));
    EXPECT_EQ(calls[0].StopTerm, EncodeDate(2019, 3, 1));
    // The accepted dates are also written back into the caller's parameters.
    EXPECT_EQ(params.Period.StopTerm, EncodeDate(2019, 3, 1));
    EXPECT_TRUE(form->isVisible());

    // A wrong or missing date: the check's message, nothing printed.
    form->DateToEdit->clear();
    {
        ModalAnswerer messages;
        form->Actions.acPrintPreview->trigger();
        EXPECT_EQ(messages.Texts().size(), 1);
    }
    // Still the one call from before: the check of the dates stops the action ahead of the
    // routine.
    EXPECT_EQ(calls.size(), 1);
    form->DateToEdit->setText(QStringLiteral("07.03.2019"));
    answer = true;
    form->Actions.acPrintPreview->trigger();
    EXPECT_EQ(calls.size(), 2);
    // The form may already be freed after closing, so the pointer is tested before it is used.
    EXPECT_FALSE(form && form->isVisible());
    formtest::ProcessReleases();

    // Without the date mask the edits take free text; Esc closes without printing.
    GetApplicationSettings().DateMaskedEdit = false;
    form = CreateDBExtForm<TReportPeriodForm>(nullptr, params);
    form->show();
    EXPECT_TRUE(form->DateFromEdit->EditMask().isEmpty());
    form->DateFromEdit->setText(QStringLiteral("1-3-2019"));
    // Without a mask, Enter brings the typed date into the usual form: "1-3-2019" becomes
    // "01.03.2019".
    QTest::keyClick(form->DateFromEdit, Qt::Key_Return);
    EXPECT_EQ(form->DateFromEdit->text(), QStringLiteral("01.03.2019"));
    form->Actions.acCancel->trigger();
    EXPECT_FALSE(form && form->isVisible());
    // The count is unchanged since the first dialog, so the cancelled one has not called the
    // routine.
    EXPECT_EQ(calls.size(), 2);
    formtest::ProcessReleases();
}

// ---- The handbook data report ----------------------------------------------------------------------

namespace {

class HBDataRepTest : public ::testing::Test {
protected:
    // A small database with just the tables, the view and the procedures this report reads. The
    // categories hang under root 6, which belongs to the handbook with Key 5. One category and one
    // organisation are marked as no longer used, and the organisations are inserted out of code
    // order, so that both filtering and sorting show in the print.
    HBDataRepTest()
        : db_({QStringLiteral("CREATE TABLE REPORTS (REPORT_ID INTEGER, REPORT_SYS_CODE VARCHAR(60), LOCAL_FILE_NAME VARCHAR(255), "
                              "RELATIVE_PATH_NAME VARCHAR(255), REPORT_TEMPLATE BLOB SUB_TYPE BINARY, USER_REPORT_TEMPLATE BLOB SUB_TYPE BINARY)"),
               QStringLiteral("CREATE TABLE T_CATS (CATEGORY_ID INTEGER, CATEGORY_NAME VARCHAR(60), ROOT_ID INTEGER, DONT_USE SMALLINT)"),
               QStringLiteral("CREATE TABLE T_ORGS (CATEGORY_ID INTEGER, CODE VARCHAR(10), FULL_NAME VARCHAR(60), DONT_USE SMALLINT)"),
               QStringLiteral("CREATE VIEW HIGHER_ORGS_PRINT_VIEW AS SELECT CATEGORY_ID, CODE, FULL_NAME, DONT_USE FROM T_ORGS"),
               QStringLiteral("CREATE PROCEDURE COMPL$GETCATEGORIESTREE (S VARCHAR(10), X INTEGER, ROOTID INTEGER, HIDEUNUSED INTEGER, Y INTEGER) "
                              "RETURNS (CATEGORY_ID INTEGER, CATEGORY_NAME VARCHAR(60)) AS BEGIN "
                              "FOR SELECT CATEGORY_ID, CATEGORY_NAME FROM T_CATS WHERE ROOT_ID = :ROOTID AND (DONT_USE = 0 OR :HIDEUNUSED = 0) "
                              "ORDER BY CATEGORY_ID INTO :CATEGORY_ID, :CATEGORY_NAME DO SUSPEND; END"),
               QStringLiteral("CREATE PROCEDURE SYS$GETACTIONIDENTIFICATION RETURNS (USER_NAME VARCHAR(60)) AS BEGIN "
                              "USER_NAME = 'Оператор'; SUSPEND; END"),
               QStringLiteral("INSERT INTO T_CATS VALUES (61, 'Міністерства', 6, 0)"),
               QStringLiteral("INSERT INTO T_CATS VALUES (62, 'Облради', 6, 0)"),
               QStringLiteral("INSERT INTO T_CATS VALUES (63, 'Ліквідовані', 6, 1)"),
               QStringLiteral("INSERT INTO T_ORGS VALUES (61, '02', 'Мінфін', 0)"),
               QStringLiteral("INSERT INTO T_ORGS VALUES (61, '01', 'Мінекономіки', 0)"),
               QStringLiteral("INSERT INTO T_ORGS VALUES (61, '03', 'Стара установа', 1)"),
               QStringLiteral("INSERT INTO T_ORGS VALUES (62, '04', 'Київська облрада', 0)")})
    {
        // The records' band is nested in the band of the categories, so each category prints its
        // own records beneath it. With showDialog at 0 the print runs without asking for a
        // printer.
        const QByteArray tpl = QStringLiteral(
            "<report><options name=\"Кореспонденти\"/><print showDialog=\"0\"/><page>"
            "<data name=\"Groups\" dataSet=\"Groups\" height=\"20\">"
            "<text name=\"Group\" width=\"300\" height=\"20\">Категорія [&lt;Groups.&quot;CATEGORY_NAME&quot;&gt;]</text>"
            "<data name=\"Items\" dataSet=\"Data\" height=\"18\"><text name=\"Item\" width=\"400\" height=\"18\">[&lt;Data.&quot;CODE&quot;&gt;] [&lt;Data.&quot;FULL_NAME&quot;&gt;]</text></data>"
            "</data>"
            "<reportSummary height=\"20\"><text name=\"Who\" width=\"300\" height=\"20\">Друкував [&lt;UserInfo.&quot;USER_NAME&quot;&gt;]</text></reportSummary>"
            "</page></report>").toUtf8();
        auto tr = std::make_unique<TIBTransaction>(&db_.database());
        TIBSQL insert(&db_.database(), tr.get());
        insert.SetSQLText(QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_TEMPLATE) VALUES ('HOHB', :T)"));
        // The template is passed as bytes because its column is a binary BLOB.
        insert.ParamByName(QStringLiteral("T")).SetAsBytes(tpl);
        tr->StartTransaction();
        insert.ExecQuery();
        // The form reads the template in transactions of its own and can see it only once it is
        // committed.
        tr->Commit();
    }
    ~HBDataRepTest() override
    {
        delete form_.data();
        formtest::ProcessReleases();
    }

    THBDataReportForm* open(TDBFormFilter* params)
    {
        delete form_.data();
        form_ = CreateDBExtForm<THBDataReportForm>(nullptr, &db_.database(), params);
        form_->show();
        return form_;
    }

    // Prints into a PDF file and answers its text.
    QString print()
    {
        // A new name for each print, so the text read back cannot come from an earlier one.
        const QString file = out_.file(QStringLiteral("hb%1.pdf").arg(++prints_));
        // Sends the output to a file. It has to be set before the action, since the print runs
        // within the trigger.
        form_->Engine()->Report()->PrintOptions().OutputFileName = file;
        form_->Actions.acPrint->trigger();
        // The layout option keeps a row's code and name on one line, which the search for "01
        // Мінекономіки" needs.
        return reporttest::Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    }

    testsupport::TempRegistry registry_;
    testsupport::TempDatabase db_;
    testsupport::TempFolder out_;
    QPointer<THBDataReportForm> form_;
    int prints_ = 0;
    SettingsScope settings_;
};

} // namespace

TEST_F(HBDataRepTest, OpensOnTheHandbookAskedFor)
{
    open(nullptr);
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Друк даних з довідників"));
    EXPECT_EQ(form_->HBSelectorBox->currentText(), QStringLiteral("Посадові особи"));
    EXPECT_EQ(form_->SortOrderBox->currentText(), QStringLiteral("Не використовувати"));
    EXPECT_FALSE(form_->PrintUnusedDataBox->isChecked());
    EXPECT_EQ(form_->Engine()->WindowCode, 0xA001);
    TDBFormFilter params(nullptr, false);
    params.Key = 5;
    open(&params);
    EXPECT_EQ(form_->HBSelectorBox->currentText(), QStringLiteral("Кореспонденти"));
    // A key that stands for no handbook falls back on the first one.
    params.Key = -1;
    open(&params);
    EXPECT_EQ(form_->HBSelectorBox->currentIndex(), 0);

    // The text of the records' query by the choices.
    form_->HBSelectorBox->setCurrentIndex(5);
    // The condition on DONT_USE is there only while the unused records are left out; ticking the
    // box takes it away, as the third text shows. Sort choice 1 orders by CODE, choice 2 by
    // FULL_NAME and choice 0 adds no ORDER BY.
    EXPECT_EQ(form_->DataQueryText(), QStringLiteral("SELECT * FROM HIGHER_ORGS_PRINT_VIEW WHERE CATEGORY_ID=:CATEGORY_ID\nAND DONT_USE=0"));
    form_->SortOrderBox->setCurrentIndex(2);
    EXPECT_TRUE(form_->DataQueryText().endsWith(QStringLiteral("\nORDER BY FULL_NAME")));
    form_->SortOrderBox->setCurrentIndex(1);
    form_->PrintUnusedDataBox->setChecked(true);
    EXPECT_EQ(form_->DataQueryText(), QStringLiteral("SELECT * FROM HIGHER_ORGS_PRINT_VIEW WHERE CATEGORY_ID=:CATEGORY_ID\nORDER BY CODE"));
    for (int i = 0; i < HBDataReportKindCount; ++i)
        EXPECT_TRUE(QString::fromLatin1(HBDataReportKind(i).PrintView).endsWith(QStringLiteral("_PRINT_VIEW")));
}

TEST_F(HBDataRepTest, PrintsCategoriesWithTheirRecords)
{
    GetApplicationSettings().CloseRepSettingsAfterPrint = false;
    TDBFormFilter params(nullptr, false);
    params.Key = 5;
    open(&params);
    form_->SortOrderBox->setCurrentIndex(1);
    QString text = print();
    // Compares where each word first occurs and wants every position to lie beyond the one before.
    // A missing word gives -1, which is not greater than the start value -1, so it fails too. The
    // text is captured by reference, so the second print is judged by the same lambda.
    const auto order = [&text](const QStringList& words) {
        int at = -1;
        for (const QString& w : words) {
            const int next = int(text.indexOf(w));
            if (next <= at)
                return false;
            at = next;
        }
        return true;
    };
    // By code, 01 comes before 02 although 02 was inserted first.
    EXPECT_TRUE(order({QStringLiteral("Категорія Міністерства"), QStringLiteral("01 Мінекономіки"), QStringLiteral("02 Мінфін"),
                       QStringLiteral("Категорія Облради"), QStringLiteral("04 Київська облрада"), QStringLiteral("Друкував Оператор")}))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Стара установа")));
    EXPECT_FALSE(text.contains(QStringLiteral("Ліквідовані")));
    EXPECT_TRUE(form_->isVisible());

    // With the records no longer used; sorted by name.
    form_->PrintUnusedDataBox->setChecked(true);
    form_->SortOrderBox->setCurrentIndex(2);
    text = print();
    // By name, the record no longer in use takes its place among the others instead of standing
    // apart at the end.
    EXPECT_TRUE(order({QStringLiteral("Мінекономіки"), QStringLiteral("Мінфін"), QStringLiteral("Стара установа")})) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Категорія Ліквідовані")));

    // After a print the setting closes the dialog.
    GetApplicationSettings().CloseRepSettingsAfterPrint = true;
    print();
    EXPECT_FALSE(form_ && form_->isVisible());
}

TEST_F(HBDataRepTest, AMissingTemplateIsReportedAndTheDialogStays)
{
    // The setting would close the dialog after a print, so its staying open shows that a missing
    // template does not count as one. The fixture stores a template for another handbook only, not
    // for the first one opened here.
    GetApplicationSettings().CloseRepSettingsAfterPrint = true;
    open(nullptr);
    {
        ModalAnswerer answer;
        form_->Actions.acPrint->trigger();
        EXPECT_EQ(answer.Texts(), QStringList{QStringLiteral("Відсутній шаблон звіту.")});
    }
    EXPECT_TRUE(form_->isVisible());
}

// Each of the eight handbooks prints from its print view over the built-in schema with its own
// template: a record in use under a category of the handbook, with the rest of its row under its
// name, and a record no longer in use (by its stop date, or by its flag for the accountable
// organisations) only when asked for.
TEST(HBDataRepSchemaTest, EveryHandbookPrintsFromItsView)
{
    // A row's place in the array is also the handbook's Key, and place + 1 is the id of its root
    // category, so the order must follow that of the report kinds.
    struct Handbook {
        const char* table;
        const char* passiveColumn;
        const char* passiveValue;
        const char* detailColumn; // the record in use gets the value, which prints under its name
        const char* detailValue;
        const char* detailPrinted;
    };
    // A stop date of yesterday marks most of the records as no longer used. The administrative
    // units get today's date instead, which shows that the stop date itself already counts as out
    // of use.
    const Handbook handbooks[] = {
        {"CITIZEN_PICKUPS", "USED_STOP_DATE", "CURRENT_DATE - 1", "TELEPHONE", "'235-11-22'", "тел. 235-11-22"},
        {"EXECUTIVES", "USED_STOP_DATE", "CURRENT_DATE - 1", "OFFICIAL_LASTNAME", "'Коваленко'", "керівник: Коваленко"},
        {"ACCOUNTABLE_ORGANIZATIONS", "IS_PASSIVE", "1", "ADDRESS", "'вул. Шкільна, 3'", "вул. Шкільна, 3"},
        {"ADMINISTRATIVE_UNITS", "USED_STOP_DATE", "CURRENT_DATE", "CONTENT_DESCRIPTION", "'північ міста'", "північ міста"},
        {"QUESTIONS", "USED_STOP_DATE", "CURRENT_DATE - 1", "MAX_EXECUTE_TERM", "15", "термін розгляду: 15 дн."},
        {"HIGHER_ORGANIZATIONS", "USED_STOP_DATE", "CURRENT_DATE - 1", "HIGHER_ORG_IDENT_CODE", "'00022473'",
         "ідент. код 00022473"},
        {"DOCUMENT_TYPES", "USED_STOP_DATE", "CURRENT_DATE - 1", "DOC_TYPE_SHORT_NAME", "'Скарга ск.'", "Скарга ск."},
        {"NOMENCLATURE_OF_AFFAIRS", "USED_STOP_DATE", "CURRENT_DATE - 1", "AFFAIR_STORAGE_TERM", "75",
         "зберігання: 75 р."},
    };
    // A handbook added to the report without a row here stops the build instead of going untested.
    static_assert(std::size(handbooks) == HBDataReportKindCount);
    testsupport::TempRegistry registry;
    testsupport::TempFolder out;
    SettingsScope settings;
    GetApplicationSettings().CloseRepSettingsAfterPrint = false;
    auto database = dbtest::Connect(dbtest::SharedSchemaDatabase());

    // The rows are committed: the report reads them in transactions of its own.
    QList<int> categories;
    // Set up before the first insert, so it cleans the shared database however the test ends. It
    // holds the category list by reference and so sees the ids added later; the records go before
    // the categories they stand under.
    const auto cleanUp = qScopeGuard([&] {
        auto tr = dbtest::StartTransaction(*database);
        for (const Handbook& h : handbooks)
            dbtest::Scalar(*tr, QStringLiteral("DELETE FROM %1 WHERE CODE STARTING WITH 'PV-'").arg(QString::fromLatin1(h.table)));
        for (int id : categories)
            dbtest::Scalar(*tr, QStringLiteral("DELETE FROM CATEGORIES WHERE CATEGORY_ID = :ID"), {id});
        tr->Commit();
    });
    {
        auto tr = dbtest::StartTransaction(*database);
        for (int i = 0; i < HBDataReportKindCount; ++i) {
            const Handbook& h = handbooks[i];
            // A new category under the root of handbook i, which has the id i + 1. The id is kept
            // for the clean-up and for the record placed in it.
            const int category = dbtest::Scalar(*tr, QStringLiteral("INSERT INTO CATEGORIES (CATEGORY_NAME, PARENT_CATEGORY_ID, SORT_ORDER) "
                                                                    "VALUES (:NAME, :PARENT, 0) RETURNING CATEGORY_ID"),
                                                {QStringLiteral("Розділ %1").arg(i), i + 1})
                                     .toInt();
            categories << category;
            const QString table = QString::fromLatin1(h.table);
            // The record in use: its detail value is written into the SQL as it stands, because
            // the table above already holds it with its quotes.
            dbtest::Scalar(*tr, dbtest::CategoryItemInsert(table, QStringLiteral(":C, :CODE, :NAME, ") + QString::fromUtf8(h.detailValue),
                                                           QString::fromLatin1(h.detailColumn)),
                           {category, QStringLiteral("PV-%1").arg(i), QStringLiteral("Чинний запис %1").arg(i)});
            // The record no longer used stands directly under the root category, not under the new
            // one.
            dbtest::Scalar(*tr, dbtest::CategoryItemInsert(table,
                                                           QStringLiteral(":C, :CODE, :NAME, ") + QString::fromLatin1(h.passiveValue),
                                                           QString::fromLatin1(h.passiveColumn)),
                           {i + 1, QStringLiteral("PV-%1A").arg(i), QStringLiteral("Застарілий запис %1").arg(i)});
        }
        tr->Commit();
    }

    int prints = 0;
    for (int i = 0; i < HBDataReportKindCount; ++i) {
        SCOPED_TRACE(handbooks[i].table);
        TDBFormFilter params(nullptr, false);
        params.Key = i;
        QPointer<THBDataReportForm> form = CreateDBExtForm<THBDataReportForm>(nullptr, database.get(), &params);
        form->show();
        // The seeded templates ask for the print dialog; it takes the PDF file as the printer.
        const auto print = [&] {
            const QString file = out.file(QStringLiteral("hb%1.pdf").arg(++prints));
            form->Engine()->Report()->PrintOptions().OutputFileName = file;
            // Shared with the queued handler, which may still exist after this lambda has returned
            // if no dialog came up; a plain local would then be gone.
            const auto asked = std::make_shared<bool>(false);
            // Other windows are passed by without an answer, and the flag then stays false, so the
            // check after the trigger tells whether the print dialog really appeared.
            reporttest::OnNextModal([asked](QWidget* w) {
                // The print dialog's class is the printing module's; its own accept takes the choice.
                if (auto* dialog = qobject_cast<QDialog*>(w); dialog && w->inherits("QPrintDialog")) {
                    *asked = true;
                    dialog->accept();
                }
            });
            ModalAnswerer errors;
            form->Actions.acPrint->trigger();
            EXPECT_TRUE(*asked);
            // The texts of messages shown during the print become part of the failure output; a
            // print that went well leaves none.
            EXPECT_TRUE(errors.Texts().isEmpty()) << errors.Texts().join(u'\n').toStdString();
            return reporttest::Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
        };
        // Sorted by code, the records in use only.
        form->SortOrderBox->setCurrentIndex(1);
        QString text = print();
        EXPECT_TRUE(text.contains(QStringLiteral("Розділ %1").arg(i))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("PV-%1").arg(i))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Чинний запис %1").arg(i))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(handbooks[i].detailPrinted))) << "the full row\n" << text.toStdString();
        // Also keeps the check of the code meaningful: "PV-0" is contained in "PV-0A", the code of
        // the unused record, which must be absent here.
        EXPECT_FALSE(text.contains(QStringLiteral("Застарілий запис"))) << text.toStdString();
        // Sorted by name, with the records no longer in use, marked so.
        form->SortOrderBox->setCurrentIndex(2);
        form->PrintUnusedDataBox->setChecked(true);
        text = print();
        // The mark follows the name at once, so the next check can look for the start of the mark
        // behind the name of the record in use and expect not to find it.
        EXPECT_TRUE(text.contains(QStringLiteral("Застарілий запис %1 (не використовується)").arg(i))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Чинний запис %1 (не").arg(i))) << text.toStdString();
        // Each handbook gets a new form; the old one and its pending releases are cleared before
        // the next round.
        delete form.data();
        formtest::ProcessReleases();
    }
}

TEST(ReportEngineWindows, TheDispatcherKnowsBothCodes)
{
    // The codes can be looked up only after this registration.
    RegisterReportEngineWindows();
    EXPECT_TRUE(IsWindowRegistered(0xB009));
    EXPECT_TRUE(IsWindowRegistered(0xB00E));
    EXPECT_EQ(WindowCodeMode(0xB009), TWindowMode::Modal);
}

// ---- The reports with parameters -------------------------------------------------------------------

namespace {

class ParamReportsTest : public ::testing::Test {
protected:
    ParamReportsTest() : database_(dbtest::Connect(dbtest::SharedSchemaDatabase())) {}
    ~ParamReportsTest() override
    {
        delete form_.data();
        formtest::ProcessReleases();
        // The registration of windows outlives the fixture, so an editor put in by a test is taken
        // back with an empty opener.
        RegisterWindow(0xB00D, {});
        auto tr = dbtest::StartTransaction(*database_);
        // Holds the full rights for the clean-up, up to the commit at the end of the scope.
        dbtest::FullRights rights(*tr);
        dbtest::Scalar(*tr, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE STARTING WITH 'P9_'"));
        tr->Commit();
    }

    void addReport(const QString& code, const QString& name, int params)
    {
        auto tr = dbtest::StartTransaction(*database_);
        dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, REPORT_VERSION) VALUES (:C, :N, '1.0')"),
                       {code, name});
        // Only a user with full rights adds parameters.
        dbtest::FullRights rights(*tr);
        // Finds the report's id by its code, one insert for each parameter. With 0 the report
        // stays without parameters, and the list has to leave it out.
        for (int i = 0; i < params; ++i)
            dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REPORT_PARAMS_INFO (REPORT_ID, PARAM_NAME) "
                                               "SELECT REPORT_ID, 'Параметр' FROM REPORTS WHERE REPORT_SYS_CODE = :C"),
                           {code});
        tr->Commit();
    }

    TParamReportSettingsForm* open()
    {
        delete form_.data();
        form_ = CreateDBExtForm<TParamReportSettingsForm>(nullptr, database_.get(), nullptr, false, nullptr);
        form_->show();
        return form_;
    }

    int rows() { return form_->ReportsGrid->DataSet()->RecordCount(); }

    testsupport::TempRegistry registry_;
    std::unique_ptr<TIBDatabase> database_;
    QPointer<TParamReportSettingsForm> form_;
};

} // namespace

TEST_F(ParamReportsTest, ListsTheReportsWithParameters)
{
    open();
    // Counts on a shared database that holds no report with parameters before the test adds its
    // own.
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(form_->acParams->isEnabled());
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Настроювання параметризованих звітів"));

    addReport(QStringLiteral("P9_A"), QStringLiteral("Звіт з параметрами"), 2);
    addReport(QStringLiteral("P9_B"), QStringLiteral("Звіт без параметрів"), 0);
    // The list was opened before the reports were added and shows them only after a refresh. Of
    // the two reports only the one with parameters appears.
    form_->List.acRefreshRecords->trigger();
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(form_->ReportsGrid->DataSet()->FieldByName(QStringLiteral("REPORT_NAME")).AsString(), QStringLiteral("Звіт з параметрами"));
    // The editor of the parameters is not built: its command stays disabled.
    EXPECT_FALSE(form_->acParams->isEnabled());
    EXPECT_FALSE(form_->ParamsButton->isEnabled());

    // With an editor registered, the command opens it with the report's id and name.
    Variant key;
    QString name;
    int kind = -1;
    bool modal = false;
    // Stands in for the editor and only notes what it is opened with. Filter data of another type
    // would leave the start values, among them kind -1, and so fail the checks below. It returns
    // no form.
    RegisterWindow(0xB00D, [&](const TWindowOpenArgs& args) -> TDBExtForm* {
        auto* filter = dynamic_cast<TReportParamsSelectFilter*>(args.OpenParams);
        if (filter) {
            key = filter->Key;
            name = filter->ReportName;
            kind = filter->ReportKind;
        }
        modal = args.Modal;
        return nullptr;
    });
    // The command is judged anew with the refresh; only then does it notice that an editor is
    // registered.
    form_->List.acRefreshRecords->trigger();
    ASSERT_TRUE(form_->acParams->isEnabled());
    form_->acParams->trigger();
    EXPECT_EQ(name, QStringLiteral("Звіт з параметрами"));
    EXPECT_EQ(kind, 1);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(key.IsEmptyOrNull());

    // The count commits only its own transaction; the list stays open.
    {
        ModalAnswerer answer;
        form_->List.acRecordsCount->trigger();
        EXPECT_EQ(answer.Texts(), QStringList{QStringLiteral("Кількість записів: 1")});
    }
    // The count is read while the list is open, and ending the count's transaction must not close
    // the list's query.
    EXPECT_TRUE(form_->ReportsGrid->DataSet()->Active());
    EXPECT_EQ(form_->GetSettingsPath(true), GetApplicationSettings().GetWindowSettingsPath(QStringLiteral("ReportSettings"), false));
}

// The clerk clicks into the list and refreshes it with F5: his next keys go on in the list.
TEST_F(ParamReportsTest, ARefreshLeavesTheKeysInTheList)
{
    addReport(QStringLiteral("P9_A"), QStringLiteral("Перший звіт"), 1);
    addReport(QStringLiteral("P9_B"), QStringLiteral("Другий звіт"), 1);
    open();
    form_->activateWindow();
    // The focus checks mean something only in the active window, so the test stops here if it does
    // not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.data()));
    TDBExtGrid* grid = form_->ReportsGrid;
    // The click goes to the viewport, because the cell's rectangle is given in its coordinates.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(0, 1)).center());
    ASSERT_EQ(QApplication::focusWidget(), grid);
    // Sent to whichever widget has the focus, as a real key press would be, and not to the grid by
    // name.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

// ---- A journal's template selector ------------------------------------------------------------------

namespace {

class TemplateSelectorTest : public ::testing::Test {
protected:
    TemplateSelectorTest() : database_(dbtest::Connect(dbtest::SharedSchemaDatabase()))
    {
        // Plays the caller's transaction: the form makes its changes in it, and the tests decide
        // whether they last.
        tr_ = dbtest::StartTransaction(*database_);
        // The journal's id becomes the suffix of a personal copy's code: S9_CARD turns into
        // S9_CARD_77.
        journal_.Id = 77;
    }
    ~TemplateSelectorTest() override
    {
        delete form_.data();
        formtest::ProcessReleases();
        // Drops the copies that were never committed, so only the committed templates are left for
        // the delete below. A test may have ended the transaction already, hence the question.
        if (tr_->InTransaction())
            tr_->Rollback();
        auto tr = dbtest::StartTransaction(*database_);
        dbtest::Scalar(*tr, QStringLiteral("DELETE FROM REPORTS WHERE REPORT_SYS_CODE STARTING WITH 'S9_'"));
        tr->Commit();
    }

    void addTemplates()
    {
        auto tr = dbtest::StartTransaction(*database_);
        // These two may be personalised. The third report, added below without the mark, has to
        // stay out of the list, which is why the tests expect two records.
        for (const char* code : {"S9_CARD", "S9_REGISTER"})
            dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME, PERSONALIZABLE, REPORT_TEMPLATE) "
                                               "VALUES (:C, :C, 1, :T)"),
                           {QString::fromLatin1(code), QByteArray("<report/>")});
        dbtest::Scalar(*tr, QStringLiteral("INSERT INTO REPORTS (REPORT_SYS_CODE, REPORT_NAME) VALUES ('S9_OTHER', 'S9_OTHER')"));
        tr->Commit();
    }

    TReportTemplateSelectorForm* open()
    {
        delete form_.data();
        // The journal is handed over for an answer as well: after the dialog is accepted the tests
        // read its Changed flag.
        form_ = CreateDBExtForm<TReportTemplateSelectorForm>(journal_, QStringLiteral("Журнал звернень"), nullptr,
                                                             database_.get(), tr_.get());
        form_->show();
        return form_;
    }

    TIBQuery* list() { return form_->ReportsGrid->DataSet(); }

    // Makes the named report the current record, and the command that switches the template type
    // works on that record.
    bool locate(const QString& name) { return list()->Locate(QStringLiteral("MAIN_REPORT_NAME"), name); }

    int personalCopies()
    {
        // Counts through the caller's transaction and so sees copies that are not committed yet.
        return dbtest::Scalar(*tr_, QStringLiteral("SELECT COUNT(*) FROM REPORTS WHERE REG_JOURNAL_ID = 77")).toInt();
    }

    testsupport::TempRegistry registry_;
    std::unique_ptr<TIBDatabase> database_;
    std::unique_ptr<TIBTransaction> tr_;
    TBaseIdData journal_;
    QPointer<TReportTemplateSelectorForm> form_;
};

} // namespace

TEST_F(TemplateSelectorTest, WithoutPersonalisableTemplatesTheListIsEmpty)
{
    open();
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Журнал звернень - шаблони звітів"));
    EXPECT_TRUE(list()->IsEmpty());
    EXPECT_FALSE(form_->acChangeTemplateType->isEnabled());
    form_->acCommit->trigger();
    // Accepting without having switched anything does not mark the journal as changed.
    EXPECT_FALSE(journal_.Changed);
}

TEST_F(TemplateSelectorTest, SwitchesStayInTheCallersTransactionUntilAccepted)
{
    addTemplates();
    open();
    ASSERT_EQ(list()->RecordCount(), 2);
    ASSERT_TRUE(locate(QStringLiteral("S9_CARD")));
    EXPECT_EQ(list()->FieldByName(QStringLiteral("PERSONAL_REPORT")).AsInteger(), 0);

    // No: nothing changes and nothing more is asked.
    {
        ModalAnswerer answer(QStringLiteral("Ні"));
        form_->acChangeTemplateType->trigger();
        EXPECT_EQ(answer.Texts(), QStringList{QStringLiteral("Створити персональний шаблон для обраного звіту?")});
    }
    // The savepoint is set only with the first real switch, so a refusal leaves the transaction as
    // it was.
    EXPECT_FALSE(form_->SavepointSet());
    EXPECT_EQ(personalCopies(), 0);

    {
        ModalAnswerer answer(QStringLiteral("Так"));
        form_->acChangeTemplateType->trigger();
    }
    EXPECT_TRUE(form_->SavepointSet());
    EXPECT_EQ(list()->FieldByName(QStringLiteral("PERSONAL_REPORT")).AsInteger(), 1);
    // After the switch the same record shows the copy: the flag is 1 and the code has the
    // journal's id added.
    EXPECT_EQ(list()->FieldByName(QStringLiteral("REPORT_SYS_CODE")).AsString(), QStringLiteral("S9_CARD_77"));
    EXPECT_EQ(personalCopies(), 1);
    // The copy carries the common template and is found by the suffixed code.
    EXPECT_EQ(dbtest::Scalar(*tr_, QStringLiteral("SELECT REPORT_TEMPLATE FROM REPORTS WHERE REPORT_SYS_CODE = 'S9_CARD_77'")).toString(),
              QStringLiteral("<report/>"));

    // Back to common: the warning first.
    {
        ModalAnswerer answer(QStringLiteral("Так"));
        form_->acChangeTemplateType->trigger();
        ASSERT_EQ(answer.Texts().size(), 1);
        EXPECT_TRUE(answer.Texts().first().startsWith(QStringLiteral("Після зміни типу шаблона на загальний")));
    }
    EXPECT_EQ(list()->FieldByName(QStringLiteral("PERSONAL_REPORT")).AsInteger(), 0);
    // The way back deletes the copy again, so the count returns to 0 before the second report is
    // switched.
    EXPECT_EQ(personalCopies(), 0);
    {
        ModalAnswerer answer(QStringLiteral("Так"));
        ASSERT_TRUE(locate(QStringLiteral("S9_REGISTER")));
        form_->acChangeTemplateType->trigger();
    }
    form_->acCommit->trigger();
    EXPECT_TRUE(journal_.Changed);
    EXPECT_EQ(personalCopies(), 1);   // in the caller's transaction, not committed
    tr_->Rollback();
    // The count reads through this transaction, so it has to be started again after the rollback.
    // The 0 then proves that accepting the dialog had committed nothing.
    tr_->StartTransaction();
    EXPECT_EQ(personalCopies(), 0);
}

TEST_F(TemplateSelectorTest, CancelUndoesEverySwitchOfTheShowing)
{
    addTemplates();
    open();
    {
        ModalAnswerer answer(QStringLiteral("Так"));
        ASSERT_TRUE(locate(QStringLiteral("S9_CARD")));
        form_->acChangeTemplateType->trigger();
        ASSERT_TRUE(locate(QStringLiteral("S9_REGISTER")));
        form_->acChangeTemplateType->trigger();
    }
    // Both switches are in place before the cancel, so the 0 below shows that it takes back all of
    // them and not just the last.
    EXPECT_EQ(personalCopies(), 2);
    form_->acCancel->trigger();
    EXPECT_FALSE(form_ && form_->isVisible());
    EXPECT_EQ(personalCopies(), 0);
    EXPECT_FALSE(journal_.Changed);
    // Cancelling goes back to the savepoint only; the transaction belongs to the caller and must
    // still be running.
    EXPECT_TRUE(tr_->InTransaction());
}
