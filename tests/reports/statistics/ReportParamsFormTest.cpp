// The parameters of a report: the values of kinds 2-6 checked by format and bounds (a value
// equal to a bound passes, kind 4 compares days, kind 5 times of day), and the window editing
// a number, a choice from a list and leaving a fixed parameter alone.
#include "StatReportsTestData.h"

#include "framework/forms/DBExtDoubleTextEdit.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "reports/statistics/ListParamEditorForm.h"
#include "reports/statistics/ReportParamValues.h"
#include "reports/statistics/ReportParamsForm.h"
#include "support/DialogScript.h"
#include "support/FormTestSupport.h"
#include "support/CollectedDatabaseErrors.h"
#include "support/ModalAnswerer.h"
#include "support/SchemaTestDatabase.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

namespace {

using ReportParamValues::Check;
using ReportParamValues::TBounds;

// Each row of the table is one call of Check. An empty expected message means acceptance, so that
// one field predicts both the returned bool and the text handed back.
TEST(ReportParamValues, ValuesAreCheckedByFormatThenBounds)
{
    // The first member switches the bounds on, then come the least and the greatest value. The
    // same 10 and 20 stand in both objects, so 500 passing with "unchecked" shows that the flag
    // alone decides.
    const TBounds numbers{true, Variant(10), Variant(20)};
    const TBounds unchecked{false, Variant(10), Variant(20)};
    // One bound serves two kinds. Kind 4 takes 05.03.2026 although midnight comes before 15:00,
    // because only the day counts; kind 6 refuses 14:59 on that day. The null maximum leaves the
    // upper side open.
    const TBounds days{true, Variant(EncodeDate(2026, 3, 5) + EncodeTime(15, 0, 0, 0)), Variant::Null()};
    const TBounds times{true, Variant(EncodeTime(9, 0, 0, 0)), Variant(EncodeTime(18, 0, 0, 0))};
    struct Case {
        int kind;
        QString text;
        const TBounds* bounds;
        QString message;   // empty: accepted
    };
    const Case cases[] = {
        {2, QStringLiteral("12"), &numbers, QString()},
        {2, QStringLiteral("10"), &numbers, QString()},
        {2, QStringLiteral("20"), &numbers, QString()},
        {2, QStringLiteral("9"), &numbers, QStringLiteral("Значення параметра повинне бути більше або дорівнювати 10.")},
        {2, QStringLiteral("21"), &numbers, QStringLiteral("Значення параметра повинне бути менше або дорівнювати 20.")},
        {2, QStringLiteral("12,5"), &numbers, QStringLiteral("Невірний формат даних параметра.")},
        {2, QStringLiteral("500"), &unchecked, QString()},
        {3, QStringLiteral("12,5"), &numbers, QString()},
        {3, QStringLiteral("abc"), &numbers, QStringLiteral("Невірний формат даних параметра.")},
        {4, QStringLiteral("05.03.2026"), &days, QString()},   // the same day as the bound's afternoon
        {4, QStringLiteral("04.03.2026"), &days, QStringLiteral("Значення параметра повинне бути більше або дорівнювати 05.03.2026.")},
        {5, QStringLiteral("09:00:00"), &times, QString()},
        {5, QStringLiteral("18:00:01"), &times, QStringLiteral("Значення параметра повинне бути менше або дорівнювати 18:00:00.")},
        {6, QStringLiteral("05.03.2026 14:59:00"), &days, QStringLiteral("Значення параметра повинне бути більше або дорівнювати 05.03.2026 15:00:00.")},
        {6, QStringLiteral("32.03.2026 10:00:00"), &days, QStringLiteral("Невірний формат даних параметра.")},
    };
    // The value and the message are made anew for each row, so the text of a refused row cannot
    // linger and be compared with the next row's expectation.
    for (const Case& c : cases) {
        Variant value;
        QString message;
        EXPECT_EQ(Check(c.kind, c.text, *c.bounds, value, message), c.message.isEmpty()) << c.kind << " " << c.text.toStdString();
        EXPECT_EQ(message, c.message) << c.kind << " " << c.text.toStdString();
    }
    // The table looks only at the result and the message, so the converted value is checked here
    // once. ASSERT stops the test if the text is refused, since the value would then mean nothing.
    Variant value;
    QString message;
    ASSERT_TRUE(Check(2, QStringLiteral("12"), numbers, value, message));
    EXPECT_EQ(value.ToInt(), 12);
}

// Every test starts with the sample report's parameters and an open, modeless parameters window.
// Tests needing another window must get rid of this one first.
class ReportParams : public ::testing::Test {
protected:
    // The rows go in before open(), so the window's list already holds them when it first appears.
    ReportParams()
    {
        const QString insert = QStringLiteral("INSERT INTO REPORT_PARAMS_INFO (STAT_REPORT_ID, ORDINAL_PARAM_NUM, REPORT_PARAM_TYPE, "
                                              "PARAM_CODE, PARAM_NAME, CHECK_VALUE_RANGE, NUMERIC_PARAM_MIN, NUMERIC_PARAM_MAX, "
                                              "BINARY_PARAM, NUMERIC_PARAM) VALUES (100, :O, :T, :C, :N, :R, 10, 20, :B, :V)");
        // Kind 0 is the parameter that cannot be edited. Kind 8 is a choice: BINARY_PARAM holds
        // its lines and NUMERIC_PARAM the zero-based index of the chosen one, null here because
        // nothing has been chosen yet.
        data_.Exec(insert, {4, 0, QStringLiteral("FIXED"), QStringLiteral("Сталий"), 0, QVariant(), QVariant()});
        data_.Exec(insert, {5, 8, QStringLiteral("CHOICE"), QStringLiteral("Вид"), 0,
                            QStringLiteral("Перший\nДругий\nТретій"), QVariant()});
        // With the range switched on for this row, 9 is refused and 12 accepted by the tests that
        // edit it.
        data_.Exec(QStringLiteral("UPDATE REPORT_PARAMS_INFO SET CHECK_VALUE_RANGE=1, NUMERIC_PARAM_MIN=10, NUMERIC_PARAM_MAX=20 "
                                  "WHERE PARAM_CODE='RECEIVED'"));
        open();
    }
    // Only the pointer is replaced here; a window still open is not closed. A test that calls this
    // again has to delete or close the earlier window first, or the destructor will no longer
    // reach it.
    void open()
    {
        TReportParamsSelectFilter selection;
        selection.Key = Variant(stattest::kSampleKind);
        selection.ReportName = QStringLiteral("ЗГ-1");
        form_ = CreateDBExtForm<TReportParamsForm>(nullptr, data_.Database.get(), nullptr, false, &selection);
        form_->show();
    }
    // The choice parameter's lines and index; the clerk clicks its row and presses F4.
    void chooseFrom(const QVariant& lines, const QVariant& index, const std::function<void(TListParamEditorForm*)>& act,
                    const QString& name = QStringLiteral("Вид"))
    {
        // The window is already open and its list is not refreshed, so the tests using this rely
        // on the lines and the index being read again when the editor opens.
        data_.Exec(QStringLiteral("UPDATE REPORT_PARAMS_INFO SET BINARY_PARAM=:B, NUMERIC_PARAM=:V WHERE PARAM_CODE='CHOICE'"),
                   {lines, index});
        QTest::qWaitForWindowExposed(form_.data());
        stattest::ClickRow(form_->ParamsGrid, QStringLiteral("PARAM_NAME"), name);
        // The script must exist before F4 is pressed: the editor is modal, so the key press comes
        // back only once the script has closed it. Each act therefore has to end in a commit or a
        // cancel.
        DialogScript<TListParamEditorForm> script([&](TListParamEditorForm* dialog) { act(dialog); });
        QTest::keyClick(form_->ParamsGrid, Qt::Key_F4);
        EXPECT_EQ(script.Count, 1);
    }
    ~ReportParams() override
    {
        // The destructor body runs before the members are destroyed, so the window goes while the
        // database in data_ still exists. If a test has already closed the window, the pointer is
        // null and delete does nothing.
        delete form_.data();
        formtest::ProcessReleases();
    }
    // Moves the list to a parameter without mouse or keyboard. The dataset is searched by the
    // displayed name, so the code is first turned into its name; break leaves the cursor on the
    // match.
    void go(const QString& code)
    {
        const QString name = data_.Scalar(QStringLiteral("SELECT PARAM_NAME FROM REPORT_PARAMS_INFO WHERE PARAM_CODE=:C"), {code}).toString();
        TIBQuery* q = form_->ParamsGrid->DataSet();
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("PARAM_NAME")).AsString() == name)
                break;
        // Called by hand so that acSettings reflects the row just reached before a test looks at
        // it or triggers it.
        form_->UpdateSettingsAction();
    }
    // Reads the table, not the window, so a test sees what was really stored. A null means no
    // value; toInt() would turn it into 0.
    QVariant value(const QString& code)
    {
        return data_.Scalar(QStringLiteral("SELECT NUMERIC_PARAM FROM REPORT_PARAMS_INFO WHERE PARAM_CODE=:C"), {code});
    }

    stattest::StatReportsData data_;
    // A QPointer does not own the window but turns null when it is destroyed, which is how the
    // tests notice that a window closed itself.
    QPointer<TReportParamsForm> form_;
};

TEST_F(ReportParams, ANumberIsStoredOnlyWithinItsBounds)
{
    ASSERT_EQ(form_->ParamsGrid->DataSet()->RecordCount(), 5);
    go(QStringLiteral("RECEIVED"));
    ASSERT_TRUE(form_->acSettings->isEnabled());
    QStringList refusals;
    DialogScript<TDoubleTextEditForm> script([&](TDoubleTextEditForm* dialog) {
        // Answers the refusal message, which would otherwise wait for a user. The editor stays
        // open after the refusal, so 12 is typed into the same dialog and the script still counts
        // one.
        ModalAnswerer answers;
        dialog->FirstTextEdit->setText(QStringLiteral("9"));
        dialog->acCommit->trigger();
        refusals = answers.Texts();
        dialog->FirstTextEdit->setText(QStringLiteral("12"));
        dialog->acCommit->trigger();
    });
    form_->acSettings->trigger();
    EXPECT_EQ(script.Count, 1);
    EXPECT_EQ(refusals, QStringList{QStringLiteral("Значення параметра повинне бути більше або дорівнювати 10.")});
    EXPECT_EQ(value(QStringLiteral("RECEIVED")).toInt(), 12);
}

TEST_F(ReportParams, AChoiceIsStoredAsItsLineAndAFixedParameterIsNotEdited)
{
    go(QStringLiteral("FIXED"));
    EXPECT_FALSE(form_->acSettings->isEnabled());
    go(QStringLiteral("CHOICE"));
    ASSERT_TRUE(form_->acSettings->isEnabled());
    // Qt gives -1 for "no current item", so -2 can only mean that the script never ran.
    int shownIndex = -2;
    {
        // The inner block ends the first script before the second is created, so only one waits
        // for this editor at a time.
        DialogScript<TListParamEditorForm> first([&](TListParamEditorForm* dialog) {
            shownIndex = dialog->DataListBox->currentIndex();
            dialog->acCommit->trigger();   // unchanged, but nothing was stored: the first line is
        });
        form_->acSettings->trigger();
    }
    EXPECT_EQ(shownIndex, 0);
    EXPECT_EQ(value(QStringLiteral("CHOICE")).toInt(), 0);
    // The check for 0 above would also pass on null; this one proves that the index of the first
    // line was written.
    EXPECT_FALSE(value(QStringLiteral("CHOICE")).isNull());
    DialogScript<TListParamEditorForm> second([&](TListParamEditorForm* dialog) {
        dialog->DataListBox->setCurrentIndex(2);
        dialog->acCommit->trigger();
    });
    form_->acSettings->trigger();
    EXPECT_EQ(value(QStringLiteral("CHOICE")).toInt(), 2);
}

// An empty line is a line of the list: the stored index names the line it named when stored.
TEST_F(ReportParams, AChoiceListKeepsItsEmptyLines)
{
    QString shown;
    int lines = -1;
    // The text gives three lines: "Перший", an empty one and "Третій"; the closing line break adds
    // no fourth. Were the empty line dropped, only indexes 0 and 1 would be left and the stored 2
    // would name nothing.
    chooseFrom(QStringLiteral("Перший\n\nТретій\r\n"), 2, [&](TListParamEditorForm* dialog) {
        shown = dialog->DataListBox->currentText();
        lines = dialog->DataListBox->count();
        dialog->acCommit->trigger();
    });
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(shown, QStringLiteral("Третій"));
    EXPECT_EQ(value(QStringLiteral("CHOICE")).toInt(), 2);   // unchanged: nothing written
}

// The choice editor is as wide as its longest line or its caption needs, with a margin, and no
// narrower than its least width.
TEST_F(ReportParams, TheChoiceEditorIsAsWideAsItsLongestLineOrCaption)
{
    const QString longLine = QStringLiteral("Звернення, що надійшли від органів місцевого самоврядування та депутатів усіх рівнів");
    const QString longName = QStringLiteral("Вид звернень, за якими будується розділ звіту про роботу зі зверненнями громадян");
    struct Case {
        const char* what;
        QString name;
        QString lines;
    };
    const Case cases[] = {
        {"a long line", QStringLiteral("Вид"), QStringLiteral("Перший\n") + longLine},
        {"a long caption", longName, QStringLiteral("Перший\nДругий")},
        {"short ones", QStringLiteral("Вид"), QStringLiteral("А\nБ")},
    };
    for (const Case& c : cases) {
        // The row is found by its displayed name, so the window is opened again after the renaming
        // to show the new one.
        data_.Exec(QStringLiteral("UPDATE REPORT_PARAMS_INFO SET PARAM_NAME=:N WHERE PARAM_CODE='CHOICE'"), {c.name});
        delete form_.data();
        open();
        int width = 0, least = 0, list = 0, box = 0, widest = 0, caption = 0;
        chooseFrom(c.lines, QVariant(), [&](TListParamEditorForm* dialog) {
            // Lets pending layout and resize events finish, so that the sizes measured are the
            // final ones.
            QApplication::processEvents();
            width = dialog->width();
            least = dialog->minimumWidth();
            list = dialog->DataListBox->width();
            box = dialog->EditBox->width();
            for (int i = 0; i < dialog->DataListBox->count(); ++i)
                widest = qMax(widest, dialog->fontMetrics().horizontalAdvance(dialog->DataListBox->itemText(i)));
            caption = dialog->fontMetrics().horizontalAdvance(dialog->EditBox->title());
            dialog->acCancel->trigger();
        }, c.name);
        if (QString::fromLatin1(c.what) == QLatin1String("short ones")) {
            EXPECT_EQ(width, least) << c.what;
        } else {
            // Only the wider need sets the size, so one of the two must fit exactly while the
            // other may have room to spare. If the longest line takes 500 and the caption 100, the
            // list is 530 wide and the box simply exceeds 120.
            EXPECT_TRUE(list == widest + 30 || box == caption + 20) << c.what << ": list " << list << " for " << widest
                                                                    << ", box " << box << " for " << caption;
            EXPECT_GE(list, widest + 30) << c.what;
            EXPECT_GE(box, caption + 20) << c.what;
        }
    }
}

// A parameter row another user holds: the clerk's value is refused and told as this window's write.
TEST_F(ReportParams, ARefusedValueIsToldAsTheWindowsWrite)
{
    auto other = dbtest::Connect(data_.Database->DatabaseName());
    // The uncommitted update keeps the row locked from a second connection, so the window's own
    // write of 12 collides with it.
    auto held = dbtest::StartTransaction(*other);
    dbtest::Scalar(*held, QStringLiteral("UPDATE REPORT_PARAMS_INFO SET NUMERIC_PARAM=15 WHERE PARAM_CODE='RECEIVED'"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    const QString name = data_.Scalar(QStringLiteral("SELECT PARAM_NAME FROM REPORT_PARAMS_INFO WHERE PARAM_CODE='RECEIVED'")).toString();
    stattest::ClickRow(form_->ParamsGrid, QStringLiteral("PARAM_NAME"), name);
    QList<std::int32_t> codes;
    testsupport::TCollectedDatabaseErrors errors;
    errors.Collect(codes);
    DialogScript<TDoubleTextEditForm> script([](TDoubleTextEditForm* dialog) {
        dialog->FirstTextEdit->selectAll();
        QTest::keyClicks(dialog->FirstTextEdit, QStringLiteral("12"));
        dialog->acCommit->trigger();
    });
    QTest::keyClick(form_->ParamsGrid, Qt::Key_F4);
    // Released only after the editor has closed, so the lock lasts through the whole attempt.
    held->Rollback();
    EXPECT_EQ(script.Count, 1);
    // Comparing the whole list also demands that the failure is reported exactly once.
    EXPECT_EQ(codes, QList<std::int32_t>{0x1B00D});
}

// The clerk pulls the comment panel higher and closes the window: it opens again with the panel
// at that height.
TEST_F(ReportParams, TheCommentPanelOpensAtTheHeightItWasLeftAt)
{
    // Stays alive through both the closing and the reopening, so the height saved by the first
    // window is there for the second to read.
    testsupport::TempRegistry registry;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    auto* splitter = static_cast<QSplitter*>(form_->CommentMemo->parentWidget());
    const int before = splitter->sizes().value(1);
    stattest::DragSplitter(splitter, -60);
    const int left = splitter->sizes().value(1);
    // Proves that the drag took effect; without it the final comparison would pass on an unchanged
    // default height.
    ASSERT_GT(left, before + 30);
    QTest::keyClick(form_->ParamsGrid, Qt::Key_Escape);
    formtest::ProcessReleases();
    // The window must really be gone, or the reopened one would not show that the height was
    // restored.
    ASSERT_TRUE(form_.isNull());
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    QApplication::processEvents();
    // The earlier splitter was destroyed with its window, so the pointer has to be fetched again.
    splitter = static_cast<QSplitter*>(form_->CommentMemo->parentWidget());
    EXPECT_EQ(splitter->sizes().value(1), left);
}

}

// Opened as its openers open it (modal), the window takes the clerk's keys in its list, at the
// opening and again after a refresh, which reloads the list from its first row.
TEST_F(ReportParams, TheClerksKeysGoToTheListFromTheOpeningOn)
{
    delete form_.data();
    formtest::ProcessReleases();
    TReportParamsSelectFilter selection;
    selection.Key = Variant(stattest::kSampleKind);
    QList<int> rows;
    bool inList = false;
    DialogScript<TReportParamsForm> script([&](TReportParamsForm* window) {
        // Without the focus in the list the keys would prove nothing. The window is closed at
        // once, because Execute() would otherwise not return; rows stays empty and the check below
        // fails.
        if (!QTest::qWaitForWindowActive(window) || QApplication::focusWidget() != window->ParamsGrid) {
            window->acClose->trigger();
            return;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        rows << window->ParamsGrid->currentIndex().row();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        rows << window->ParamsGrid->currentIndex().row();
        inList = QApplication::focusWidget() == window->ParamsGrid;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        rows << window->ParamsGrid->currentIndex().row();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    form_ = CreateDBExtForm<TReportParamsForm>(nullptr, data_.Database.get(), nullptr, true, &selection);
    form_->Execute();
    EXPECT_EQ(script.Count, 1);
    // Down goes from row 0 to 1, F5 reloads and returns to 0, and the next Down reaches 1 again,
    // with no click in between.
    EXPECT_EQ(rows, QList<int>({1, 0, 1}));
    EXPECT_TRUE(inList);
}

// At the size it opens with, the list shows its default columns with no horizontal scroll bar.
TEST_F(ReportParams, TheListFitsTheWindowItOpensIn)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    QApplication::processEvents();
    TDBExtGrid* grid = form_->ParamsGrid;
    // The header's length is the sum of the column widths. This is compared as well because a
    // scroll bar also counts as not visible when its window is not shown.
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
}
