// Pictures of the printed reports' dialogs as a person sees them (under Xvfb, with
// RZ_SCREENSHOT_DIR set).
#include "PrintedReportsTestData.h"

#include "reports/printed/AddControlCardRepForm.h"
#include "reports/printed/ComplAnswerNumberingForm.h"
#include "reports/printed/FreeNumbersForm.h"
#include "reports/printed/RegisterCardReportForm.h"
#include "support/FormTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

namespace {

template <class TForm, class TArgs> void picture(TArgs& args, printedtest::AppealsJournal& journal, const QString& name)
{
    args.Database = journal.Database.get();
    args.Grid = &journal.Grid;
    args.CurrentJournal = &journal.CurrentJournal;
    args.BuildQueryText = journal.BuildQueryText;
    args.SetQueryParams = journal.SetQueryParams;
    TForm* form = CreateDBExtForm<TForm>(args);
    form->show();
    QTest::qWait(200);
    const QString folder = QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR"));
    EXPECT_TRUE(form->grab().save(QDir(folder).filePath(name))) << name.toStdString();
    delete form;
    formtest::ProcessReleases();
}

TEST(PrintedReportsScreens, TheDialogs)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    printedtest::AppealsJournal journal;
    const int appeal = journal.AddAppeal(61, QStringLiteral("Картка"));
    journal.ShowRows();
    TRegisterCardReportArgs cards;
    picture<TRegisterCardReportForm>(cards, journal, QStringLiteral("register-card.png"));
    TAddControlCardRepArgs additional;
    picture<TAddControlCardRepForm>(additional, journal, QStringLiteral("add-control-card.png"));
    TFreeNumbersForm* free = CreateDBExtForm<TFreeNumbersForm>(nullptr, journal.Database.get());
    free->show();
    QTest::qWait(200);
    EXPECT_TRUE(free->grab().save(QDir(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR"))).filePath(QStringLiteral("free-numbers.png"))));
    delete free;
    journal.Exec(QStringLiteral("INSERT INTO OBTAINING_WAYS (COMPLAINT_ID, DOC_DATE, DOC_NUM, CORRESPONDENT_NAME, IS_PRINTED) "
                                "VALUES (:A, '2026-04-01', '12/3', 'Обласна рада', 1)"),
                 {appeal});
    TComplAnswerNumberingForm* numbers = CreateDBExtForm<TComplAnswerNumberingForm>(nullptr, Variant(appeal), journal.Database.get());
    numbers->show();
    QTest::qWait(200);
    EXPECT_TRUE(numbers->grab().save(QDir(QString::fromLocal8Bit(std::getenv("RZ_SCREENSHOT_DIR"))).filePath(QStringLiteral("answer-numbering.png"))));
    delete numbers;
}

} // namespace
