// The additional-control card dialog: what it hands the register's printout (the ids of the
// choice, the option flags, the task filter), its refusals, the enabling of its controls by
// what is printed, its saved choice, and its closing rule.
#include "PrintedReportsTestData.h"
#include "reports/ReportDialogScope.h"

#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DBLazyEdit.h"
#include "reports/engine/CardsChoice.h"
#include "reports/printed/AddControlCardRepForm.h"
#include "shell/ApplicationSettings.h"
#include "support/FormTestSupport.h"
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

namespace {

const TDBActionClass kPrint{typeid(TDBFPrint)};

// Every test works on a journal of two appeals, numbered 51 and 52, with the dialog bound to it.
// The Print callback stands in for the real printout: it only records what it was given and
// returns answer_, so a test judges the dialog by calls_ and by what run() returns.
class AddControlCardRep : public ::testing::Test {
protected:
    AddControlCardRep()
    {
        first_ = journal_.AddAppeal(51, QStringLiteral("Перший"));
        second_ = journal_.AddAppeal(52, QStringLiteral("Другий"));
        journal_.ShowRows();
    }
    TAddControlCardRepForm* open()
    {
        // The previous dialog goes first, so one test can open several in turn. The QPointer turns
        // null by itself, and deleting null on the first call does nothing.
        delete form_.data();
        TAddControlCardRepArgs args;
        journal_.Bind(args);
        // The lambda captures the fixture and not a copy of answer_, so a test may change the
        // answer after open() and still affect the next print.
        args.Print = [this](QWidget* dialog, TDBActionClass, std::int32_t& stages, std::int32_t& types, TTerm&,
                            std::int32_t& flags, const QString& ids) {
            EXPECT_EQ(dialog, form_.data());
            // The order in the record is flags, ids, stages, types. With nothing selected by id
            // the second place is empty, as in "6||127|14".
            calls_ << QStringLiteral("%1|%2|%3|%4").arg(flags).arg(ids).arg(stages).arg(types);
            return answer_;
        };
        form_ = CreateDBExtForm<TAddControlCardRepForm>(args);
        form_->show();
        return form_;
    }
    // An empty list means that no message was shown; a refusal comes back as its text.
    QStringList run() { return reporttest::RunPrint(form_.data()); }

    reporttest::ReportDialogSettings settings_{true};
    printedtest::AppealsJournal journal_;
    QPointer<TAddControlCardRepForm> form_;
    QStringList calls_;
    bool answer_ = true;
    int first_ = 0, second_ = 0;
    // Members are destroyed in reverse order of declaration, so this one, declared last, goes
    // before form_, journal_ and the settings that the dialog relies on.
    reporttest::DeletedFirst<TAddControlCardRepForm> deleted_{form_};
};

TEST_F(AddControlCardRep, WhatIsPrintedChoosesTheFlagsAndTheControls)
{
    struct Case {
        // A pointer to member names the button without needing a dialog, since each case opens its
        // own.
        QRadioButton* TAddControlCardRepForm::*what;
        int flags;
        bool executivesEnabled, cardsEnabled;
        bool withIds;
    } cases[] = {
        {&TAddControlCardRepForm::MainCardButton, 6, true, true, true},
        {&TAddControlCardRepForm::AddCardButton, 7, false, true, true},
        {&TAddControlCardRepForm::OnlyFrameButton, 6, false, false, false},
    };
    for (const Case& c : cases) {
        // Clearing the record for each case lets the comparison below also prove that one print
        // makes exactly one call.
        calls_.clear();
        answer_ = false;   // the dialog stays for the next case
        open();
        (form_->*c.what)->setChecked(true);
        EXPECT_EQ(form_->ExecutivesListBox->isEnabled(), c.executivesEnabled);
        EXPECT_EQ(form_->TasksFilterButton->isEnabled(), c.executivesEnabled);
        EXPECT_EQ(form_->Cards->CurrentButton->isEnabled(), c.cardsEnabled);
        EXPECT_EQ(form_->Cards->NumbersButton->isEnabled(), c.cardsEnabled);
        EXPECT_TRUE(run().isEmpty());
        // Without a choice of cards by the test, the current row alone is printed, which is the
        // first appeal; the frame alone takes no ids.
        const QString ids = c.withIds ? QString::number(first_) : QString();
        EXPECT_EQ(calls_, QStringList{QStringLiteral("%1|%2|127|14").arg(c.flags).arg(ids)});
        // A refused printout leaves the dialog open even when it would close after a print.
        EXPECT_TRUE(form_->isVisible());
    }
    answer_ = true;
    open();
    form_->Cards->NumbersButton->setChecked(true);
    // The edit takes the numbers of appeals, while the printout must get their ids: the range
    // 51-52 becomes first_ and second_, joined by a comma.
    form_->Cards->CardsListEdit->setText(QStringLiteral("51-52"));
    form_->ExecutionDateBox->setChecked(false);
    EXPECT_TRUE(run().isEmpty());
    // Clearing the execution date box takes 4 out of the flags of the main card: 6 - 4 = 2.
    EXPECT_EQ(calls_.last(), QStringLiteral("2|%1,%2|127|14").arg(first_).arg(second_));
    // A closed dialog may be hidden or already deleted. Testing the QPointer first covers both and
    // avoids a call through null.
    EXPECT_FALSE(form_ && form_->isVisible());
}

// The chosen cards are offered for several rows chosen, the whole list among them (Ctrl+A).
TEST_F(AddControlCardRep, TheChosenCardsAreOfferedForSeveralRowsOrTheWholeList)
{
    open();
    EXPECT_FALSE(form_->Cards->SelectedButton->isEnabled()) << "the current row alone";
    // The dialog is removed before the selection changes, so the state checked next belongs to a
    // dialog opened over the whole list.
    delete form_.data();
    journal_.Grid.setFocus();
    QTest::keyClick(&journal_.Grid, Qt::Key_A, Qt::ControlModifier);
    // Stops here if the key press selected nothing, since the button's state would then prove
    // nothing about the whole list.
    ASSERT_TRUE(journal_.Grid.SeveralRowsChosen());
    open();
    EXPECT_TRUE(form_->Cards->SelectedButton->isEnabled()) << "the whole list chosen";
}

TEST_F(AddControlCardRep, RefusalsCallNoPrintout)
{
    open();
    form_->Cards->NumbersButton->setChecked(true);
    // 99 matches neither 51 nor 52, so the range is readable but finds no card.
    form_->Cards->CardsListEdit->setText(QStringLiteral("99"));
    EXPECT_EQ(run(), QStringList{QStringLiteral("Карток, що треба надрукувати, не знайдено. Спробуйте змінити діапазон.")});
    // A selection whose ids pass 8096 characters.
    journal_.Grid.SetDataSet(nullptr);
    journal_.Rows.Close();
    // The 740 ids run from 1000000001 to 1000000740, ten digits each. Joined by commas they take
    // 740 * 10 + 739 = 8139 characters, just over the limit of 8096.
    journal_.Rows.SetSQLText(QStringLiteral("WITH RECURSIVE R (N) AS (SELECT 1 FROM RDB$DATABASE UNION ALL SELECT N + 1 FROM R "
                                            "WHERE N < 740) SELECT 1000000000 + N AS COMPLAINT_ID FROM R"));
    journal_.Rows.Open();
    journal_.Rows.FetchAll();
    journal_.Grid.SetDataSet(&journal_.Rows);
    journal_.Grid.SelectAllRows();
    journal_.SelectRows({0, 1, 2});
    open();
    // The long list is tried only if the dialog prints the selected rows; with another choice the
    // length would never matter.
    ASSERT_TRUE(form_->Cards->SelectedButton->isChecked());
    // The whole list is selected while the dialog is already open, so the refusal has to come from
    // the selection as it stands at printing.
    journal_.Grid.SelectAllRows();
    EXPECT_EQ(run(), QStringList{QStringLiteral("Обрана кількість документів для друку завелика. Зменшить кількість обраних "
                                                "документів та повторіть друк документів.")});
    // calls_ is not cleared in this test, so this covers both refusals at once.
    EXPECT_TRUE(calls_.isEmpty());
}

} // namespace
