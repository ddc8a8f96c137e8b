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
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

namespace {

using ReportParamValues::Check;
using ReportParamValues::TBounds;

TEST(ReportParamValues, ValuesAreCheckedByFormatThenBounds)
{
    const TBounds numbers{true, Variant(10), Variant(20)};
    const TBounds unchecked{false, Variant(10), Variant(20)};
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
    for (const Case& c : cases) {
        Variant value;
        QString message;
        EXPECT_EQ(Check(c.kind, c.text, *c.bounds, value, message), c.message.isEmpty()) << c.kind << " " << c.text.toStdString();
        EXPECT_EQ(message, c.message) << c.kind << " " << c.text.toStdString();
    }
    Variant value;
    QString message;
    ASSERT_TRUE(Check(2, QStringLiteral("12"), numbers, value, message));
    EXPECT_EQ(value.ToInt(), 12);
}

class ReportParams : public ::testing::Test {
protected:
    ReportParams()
    {
        const QString insert = QStringLiteral("INSERT INTO REPORT_PARAMS_INFO (STAT_REPORT_ID, ORDINAL_PARAM_NUM, REPORT_PARAM_TYPE, "
                                              "PARAM_CODE, PARAM_NAME, CHECK_VALUE_RANGE, NUMERIC_PARAM_MIN, NUMERIC_PARAM_MAX, "
                                              "BINARY_PARAM, NUMERIC_PARAM) VALUES (100, :O, :T, :C, :N, :R, 10, 20, :B, :V)");
        data_.Exec(insert, {4, 0, QStringLiteral("FIXED"), QStringLiteral("Сталий"), 0, QVariant(), QVariant()});
        data_.Exec(insert, {5, 8, QStringLiteral("CHOICE"), QStringLiteral("Вид"), 0,
                            QStringLiteral("Перший\nДругий\nТретій"), QVariant()});
        data_.Exec(QStringLiteral("UPDATE REPORT_PARAMS_INFO SET CHECK_VALUE_RANGE=1, NUMERIC_PARAM_MIN=10, NUMERIC_PARAM_MAX=20 "
                                  "WHERE PARAM_CODE='RECEIVED'"));
        TReportParamsSelectFilter selection;
        selection.Key = Variant(stattest::kSampleKind);
        selection.ReportName = QStringLiteral("ЗГ-1");
        form_ = CreateDBExtForm<TReportParamsForm>(nullptr, data_.Database.get(), nullptr, false, &selection);
        form_->show();
    }
    ~ReportParams() override
    {
        delete form_.data();
        formtest::ProcessReleases();
    }
    void go(const QString& code)
    {
        const QString name = data_.Scalar(QStringLiteral("SELECT PARAM_NAME FROM REPORT_PARAMS_INFO WHERE PARAM_CODE=:C"), {code}).toString();
        TIBQuery* q = form_->ParamsGrid->DataSet();
        for (q->First(); !q->Eof(); q->Next())
            if (q->FieldByName(QStringLiteral("PARAM_NAME")).AsString() == name)
                break;
        form_->UpdateSettingsAction();
    }
    QVariant value(const QString& code)
    {
        return data_.Scalar(QStringLiteral("SELECT NUMERIC_PARAM FROM REPORT_PARAMS_INFO WHERE PARAM_CODE=:C"), {code});
    }

    stattest::StatReportsData data_;
    QPointer<TReportParamsForm> form_;
};

TEST_F(ReportParams, ANumberIsStoredOnlyWithinItsBounds)
{
    ASSERT_EQ(form_->ParamsGrid->DataSet()->RecordCount(), 5);
    go(QStringLiteral("RECEIVED"));
    ASSERT_TRUE(form_->acSettings->isEnabled());
    QStringList refusals;
    DialogScript<TDoubleTextEditForm> script([&](TDoubleTextEditForm* dialog) {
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
    int shownIndex = -2;
    {
        DialogScript<TListParamEditorForm> first([&](TListParamEditorForm* dialog) {
            shownIndex = dialog->DataListBox->currentIndex();
            dialog->acCommit->trigger();   // unchanged, but nothing was stored: the first line is
        });
        form_->acSettings->trigger();
    }
    EXPECT_EQ(shownIndex, 0);
    EXPECT_EQ(value(QStringLiteral("CHOICE")).toInt(), 0);
    EXPECT_FALSE(value(QStringLiteral("CHOICE")).isNull());
    DialogScript<TListParamEditorForm> second([&](TListParamEditorForm* dialog) {
        dialog->DataListBox->setCurrentIndex(2);
        dialog->acCommit->trigger();
    });
    form_->acSettings->trigger();
    EXPECT_EQ(value(QStringLiteral("CHOICE")).toInt(), 2);
}

}

// At the size it opens with, the list shows its default columns with no horizontal scroll bar.
TEST_F(ReportParams, TheListFitsTheWindowItOpensIn)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.data()));
    QApplication::processEvents();
    TDBExtGrid* grid = form_->ParamsGrid;
    EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
}
