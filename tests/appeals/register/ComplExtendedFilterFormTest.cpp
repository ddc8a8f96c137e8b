// The extended filter of appeals: the copy of the caller's conditions it shows, the values it
// hands back on acceptance only, its checks of the overdue days and the dates, the page
// changes those checks guard, clearing, and the launcher that opens it.
#include "appeals/register/AppealsExtendedFilterWindows.h"
#include "appeals/register/ComplExtendedFilterForm.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/pickers/FlexMultiSelector.h"
#include "framework/pickers/HardMultiSelector.h"
#include "platform/SysUtils.h"
#include "shell/ApplicationSettings.h"
#include "shell/Editorlaunchers.h"
#include "support/Screenshots.h"
#include "support/DialogScript.h"
#include "support/ExtendedFilterTest.h"
#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

namespace {

// Deferred deletions are posted events, and no event loop runs between a test's steps. Delivering
// them here frees a closed dialog at once, so a guarded pointer to it reads null on the next line.
// The null receiver means the deletions pending for every object.
void ProcessReleases() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Conditions in all three parts, the uncontrolled ExecutiveClass among them.
void FillConditions(TComplexCQFilter& f)
{
    // 9 is 1 + 8. The acceptance test expects the definition and closed boxes ticked from it and
    // the consideration box clear.
    f.ComplaintsPart.RoradozurOtate = 9;
    // 6 is 2 + 4, which ticks both the declaration and the complaint box.
    f.ComplaintsPart.ComplaintMode = 6;
    f.ComplaintsPart.DeclarantSex = 4;
    f.ComplaintsPart.AdminUnits.Selection = QStringLiteral("3,7");
    f.ComplaintsPart.DeclarantNames.Selection = QStringLiteral("'Петренко%'");
    f.QuestionsPart.Validity = 2;
    // Only the lower bound is set, so the edit for the upper one must come up empty.
    f.QuestionsPart.MinExpiredDays = 5;
    f.QuestionsPart.Questions.Selection = QStringLiteral("11");
    // Bit n belongs to the box StNN of the same number: bits 0 and 6 give 1 + 64 = 65 and tick
    // St00Box and St06Box.
    f.TasksPart.TaskStages = (1 << 0) | (1 << 6);
    f.TasksPart.AggregationLevel = 2;
    // This value is set so that acceptance can be seen to drop it: it goes in as 1 and must come
    // back as 0.
    f.TasksPart.ExecutiveClass = 1;
    f.TasksPart.TaskTypes = 8;
    f.TasksPart.TaskExecute.StartTerm = 46000;
}

// The base template supplies the caller's object and the guarded pointer to the open form. This
// class adds only the way to open the dialog and a way to compare the caller's object before and
// after.
class ComplExtendedFilterForm : public filtertest::ExtendedFilterTest<TComplExtendedFilterForm, TComplexCQFilter> {
protected:
    // The dialog gets the address of the caller's object, so what acceptance writes there can
    // still be read after the form is gone.
    void open() override { show(CreateDBExtForm<TComplExtendedFilterForm>(nullptr, nullptr, nullptr, &caller)); }
    // The caller's object as the parts store it, to tell whether it changed.
    static QString Snapshot(const TComplexCQFilter& f)
    {
        // The snapshot covers exactly the fields that FillConditions sets. A field outside that
        // list, such as ComplaintExpired, can change without the text changing, so a test that
        // touches one must check it separately.
        const auto& c = f.ComplaintsPart;
        const auto& q = f.QuestionsPart;
        const auto& t = f.TasksPart;
        // The order is fixed and the parts are joined by a bar. After FillConditions the text is
        // 9|6|4|3,7|'Петренко%'|2|5|11|65|2|1|8|46000, so a failed comparison shows which value
        // moved.
        return QStringList{QString::number(c.RoradozurOtate), QString::number(c.ComplaintMode),
                           QString::number(c.DeclarantSex), c.AdminUnits.Selection, c.DeclarantNames.Selection,
                           QString::number(q.Validity), QString::number(q.MinExpiredDays), q.Questions.Selection,
                           QString::number(t.TaskStages), QString::number(t.AggregationLevel),
                           QString::number(t.ExecutiveClass), QString::number(t.TaskTypes),
                           QString::number(t.TaskExecute.StartTerm)}
            .join(u'|');
    }
};

TEST_F(ComplExtendedFilterForm, AnEmptyFilterShowsNothingChosen)
{
    open();
    // A box whose direct parent is a multi-selector belongs to that selector and is passed over;
    // the selector of administrative units is checked on its own below.
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        if (!qobject_cast<TMultiSelectorBox*>(box->parentWidget()))
            EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    // An edit with a mask may show its separators even when nothing was entered, so slashes,
    // points and blanks count as empty. The text is taken by value, and stripping it leaves the
    // edit alone.
    for (TLazyEdit* edit : form->findChildren<TLazyEdit*>())
        EXPECT_TRUE(edit->text().trimmed().isEmpty() || edit->text().remove(u'/').remove(u'.').trimmed().isEmpty())
            << edit->objectName().toStdString();
    EXPECT_FALSE(form->AdminUnitsSelector->SelectorCheckBox()->isChecked());
    EXPECT_EQ(form->AggregationLevelBox->currentText(), "По зверненню");
    EXPECT_EQ(form->FiltersControl->currentWidget(), form->RoradozuroFilterSheet);
    EXPECT_EQ(form->windowTitle(), "Формування розширеної вибірки звернень");
    EXPECT_EQ(form->St00Box->toolTip(), "Призначене");
    EXPECT_EQ(form->St06Box->toolTip(), "Скасоване");
}

TEST_F(ComplExtendedFilterForm, AcceptingHandsTheCopyBackWithoutTheUncontrolledClass)
{
    FillConditions(caller);
    open();
    EXPECT_TRUE(form->CSDefinitionBox->isChecked());
    EXPECT_TRUE(form->CSClosedBox->isChecked());
    EXPECT_FALSE(form->CSConsiderationBox->isChecked());
    EXPECT_TRUE(form->CMDeclarationBox->isChecked() && form->CMComplaintBox->isChecked());
    EXPECT_TRUE(form->SexUnknownBox->isChecked());
    EXPECT_TRUE(form->ValidityNoBox->isChecked());
    EXPECT_EQ(form->ExpiredDaysMinEdit->text(), "5");
    // An unset bound shows as an empty edit and not as a zero.
    EXPECT_TRUE(form->ExpiredDaysMaxEdit->text().isEmpty());
    // St03Box must be clear here, because the test ticks it below and looks for its bit in the
    // result.
    EXPECT_TRUE(form->St00Box->isChecked() && form->St06Box->isChecked() && !form->St03Box->isChecked());
    EXPECT_EQ(form->AggregationLevelBox->currentIndex(), 2);
    EXPECT_TRUE(form->AdditionalTasksBox->isChecked());
    EXPECT_EQ(form->AdminUnitsSelector->Selection(), "3,7");

    // Edits go to the copy only, until the dialog is accepted.
    form->CENoBox->setChecked(true);
    form->St03Box->setChecked(true);
    // The date is typed as digits alone, day first: 02032026 must arrive in TaskTerm as 2 March
    // 2026.
    QTest::keyClicks(form->TaskStartEdit, QStringLiteral("02032026"));
    EXPECT_EQ(caller.ComplaintsPart.ComplaintExpired, 0);
    form->acCommit->trigger();
    ProcessReleases();
    // The form is gone from here on, so the remaining checks read only the caller's object.
    EXPECT_TRUE(form.isNull());

    EXPECT_EQ(caller.ComplaintsPart.ComplaintExpired, 2);
    EXPECT_EQ(caller.ComplaintsPart.RoradozurOtate, 9);
    EXPECT_EQ(caller.ComplaintsPart.AdminUnits.Selection, "3,7");
    EXPECT_EQ(caller.ComplaintsPart.DeclarantNames.Selection, "'Петренко%'");
    EXPECT_EQ(caller.QuestionsPart.Questions.Selection, "11");
    EXPECT_EQ(caller.QuestionsPart.MinExpiredDays, 5);
    // The tick on St03Box adds bit 3 to the stages already there: 65 + 8 = 73. The older bits must
    // survive the edit.
    EXPECT_EQ(caller.TasksPart.TaskStages, (1 << 0) | (1 << 3) | (1 << 6));
    EXPECT_EQ(caller.TasksPart.AggregationLevel, 2);
    EXPECT_EQ(caller.TasksPart.ExecutiveClass, 0) << "no control shows it";
    EXPECT_EQ(caller.TasksPart.TaskTerm.StartTerm, DateFromQDate(QDate(2026, 3, 2))) << "a date keeps no time of day";
    EXPECT_EQ(caller.TasksPart.TaskExecute.StartTerm, 46000);
}

// Cancelling closes whatever the edits hold, by the button, Esc or the title bar, and leaves the
// caller's object as it was.
TEST_F(ComplExtendedFilterForm, CancellingClosesOverAWrongEntryAndChangesNothing)
{
    FillConditions(caller);
    // The helper gets a reader of the caller's state, a step that spoils the entries, and the
    // three ways of closing, so each way is tried on a form holding wrong entries.
    checkCancellingChangesNothing(
        [this] { return Snapshot(caller); },
        [](TComplExtendedFilterForm* f) {
            f->CSStopEdit->setText(QStringLiteral("завтра"));
            f->ExpiredDaysMaxEdit->setText(QStringLiteral("-4"));
        },
        {
            [](TComplExtendedFilterForm* f) { f->acCancel->trigger(); },
            [](TComplExtendedFilterForm* f) { QTest::keyClick(f->CENoBox, Qt::Key_Escape); },
            [](TComplExtendedFilterForm* f) { f->close(); },
        });
}

TEST_F(ComplExtendedFilterForm, AcceptingAWrongEntryKeepsTheDialogAndTheCallersObject)
{
    FillConditions(caller);
    const QString before = Snapshot(caller);
    open();
    form->CEYesBox->setChecked(true);
    // The text has the shape of a date but names no real day, which gives the message about a
    // wrong date. Text without that shape, such as abc, gives the one about the format.
    form->ExecutedStopEdit->setText(QStringLiteral("32.13.2026"));
    {
        // The refusal shows a modal message, so whatever answers it has to exist before the
        // command is triggered. The block ends its life before the form is closed.
        ModalAnswerer answers;
        form->acCommit->trigger();
        ProcessReleases();
        // The checks after this one use the form, so the test must stop here if it was released.
        ASSERT_FALSE(form.isNull());
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(answers.Texts(), QStringList({"Невірна дата"}));
    }
    EXPECT_EQ(Snapshot(caller), before);
    // The snapshot leaves this field out, and it is the one the ticked box would have changed.
    EXPECT_EQ(caller.ComplaintsPart.ComplaintExpired, 0);
    // A refused acceptance is no acceptance: the title bar then cancels.
    form->close();
    ProcessReleases();
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(Snapshot(caller), before);
}

TEST_F(ComplExtendedFilterForm, OverdueDaysCheckOnEnter)
{
    struct Case {
        const char* text;
        const char* message; // none: passes
        int value;
    };
    // The order matters: 0 follows 12, so its expected value shows that a refused entry does not
    // leave the former 12 in the working filter. A letter or an inner minus is a wrong format,
    // while a lone minus or a number too big for an int passes as format and fails as a number.
    const Case cases[] = {
        {"", nullptr, 0},
        {"7", nullptr, 7},
        {" 12 ", nullptr, 12},
        {"0", "Кількість прострочених днів повинна бути більше 0.", 0},
        {"-3", "Кількість прострочених днів повинна бути більше 0.", 0},
        {"12a", "Невірний формат числа", 0},
        {"1-2", "Невірний формат числа", 0},
        {"-", "Невірне число", 0},
        {"99999999999", "Невірне число", 0},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        form->ExpiredDaysMinEdit->setText(QString::fromUtf8(c.text));
        // A fresh answerer for each case holds the messages of that case alone.
        ModalAnswerer answers;
        // Starting from false, a true result can come only from the handler.
        bool canSet = false;
        form->ExpiredDaysMinEditCanSetNextControl(form->ExpiredDaysMinEdit, canSet);
        EXPECT_EQ(canSet, c.message == nullptr);
        EXPECT_EQ(answers.Texts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        EXPECT_EQ(form->WorkingFilter()->QuestionsPart.MinExpiredDays, c.value);
    }
}

// A wrong date refuses every change of page and brings forward the page that holds it, not the
// page asked for; on its page already the page's own command checks nothing.
TEST_F(ComplExtendedFilterForm, AWrongDateShowsItsPageButNotTheSamePage)
{
    // Without the mask the date edits take free text and rely on the check alone.
    bool& masked = GetApplicationSettings().DateMaskedEdit;
    // The setting is off just while the form is built and is put back right after, so later checks
    // cannot leave it changed. The edits keep the mode they were made with.
    const bool saved = std::exchange(masked, false);
    open();
    masked = saved;
    form->TaskStopEdit->setText(QStringLiteral("abc"));
    {
        ModalAnswerer answers;
        form->acQuestionsSelect->trigger();
        EXPECT_EQ(form->FiltersControl->currentWidget(), form->TasksFilterSheet);
        // The second attempt goes past the command and changes the tab directly. Each attempt
        // gives its own message, hence two equal texts above the block's end.
        form->FiltersControl->setCurrentIndex(0);
        EXPECT_EQ(form->FiltersControl->currentWidget(), form->TasksFilterSheet);
        EXPECT_EQ(answers.Texts(), QStringList({"Невірний формат дати", "Невірний формат дати"}));
    }
    // The wrong text is put in again so that the edit surely holds it. Silence then means that no
    // check ran, not that the entry was in order.
    form->TaskStopEdit->setText(QStringLiteral("abc"));
    ModalAnswerer answers;
    form->acTasksSelect->trigger();
    EXPECT_TRUE(answers.Texts().isEmpty()) << "on its page already nothing is checked";
    EXPECT_EQ(form->FiltersControl->currentIndex(), 2);
}

TEST_F(ComplExtendedFilterForm, ClearingThePageLeavesTheOtherPages)
{
    FillConditions(caller);
    open();
    // The clearing command works on the page in front, so the page of questions is selected first.
    form->acQuestionsSelect->trigger();
    form->acClear->trigger();
    EXPECT_FALSE(form->ValidityNoBox->isChecked());
    EXPECT_TRUE(form->ExpiredDaysMinEdit->text().isEmpty());
    EXPECT_FALSE(form->QuestionsSelector->SelectorCheckBox()->isChecked());
    EXPECT_TRUE(form->CSClosedBox->isChecked());
    EXPECT_TRUE(form->St06Box->isChecked());
    // Accepting shows that the cleared page and the two untouched ones all reach the caller's
    // object as displayed.
    form->acCommit->trigger();
    ProcessReleases();
    EXPECT_EQ(caller.QuestionsPart.Validity, 0);
    EXPECT_TRUE(caller.QuestionsPart.Questions.Selection.isEmpty());
    EXPECT_EQ(caller.ComplaintsPart.RoradozurOtate, 9);
    EXPECT_EQ(caller.TasksPart.AggregationLevel, 2);
}

TEST_F(ComplExtendedFilterForm, ClearingAllEmptiesTheCallersObjectOnlyWhenAccepted)
{
    FillConditions(caller);
    const QString before = Snapshot(caller);
    open();
    form->acClearAll->trigger();
    EXPECT_EQ(form->AggregationLevelBox->currentIndex(), 0);
    // The first round cancels after clearing, the second accepts, so the same command is seen both
    // without and with effect on the caller.
    form->acCancel->trigger();
    ProcessReleases();
    EXPECT_EQ(Snapshot(caller), before);

    open();
    form->acClearAll->trigger();
    form->acCommit->trigger();
    ProcessReleases();
    // A newly made object serves as the measure of emptiness, which spares the test a list of
    // default values.
    TComplexCQFilter empty(nullptr, false);
    EXPECT_EQ(Snapshot(caller), Snapshot(empty));
    EXPECT_FALSE(caller.IsActive());
}

TEST_F(ComplExtendedFilterForm, DateEditsTakeTheMaskOnlyWhenTheSettingSaysSo)
{
    bool& masked = GetApplicationSettings().DateMaskedEdit;
    const bool saved = masked;
    // The setting is read as the form is built, so each value needs a form of its own, opened
    // after the change.
    for (const bool on : {true, false}) {
        masked = on;
        open();
        EXPECT_EQ(form->CSStartEdit->EditMask().isEmpty(), !on);
        // The overdue days are a number and take no mask under either value.
        EXPECT_TRUE(form->ExpiredDaysMinEdit->EditMask().isEmpty());
        delete form.data();
        ProcessReleases();
    }
    // The checks in the loop do not end the test when they fail, so this line is reached and the
    // shared setting is restored.
    masked = saved;
}

// The headings of the conditions stand in one font on every page, the selectors' and the check
// box groups' alike.
TEST_F(ComplExtendedFilterForm, EveryHeadingInOneFont)
{
    open();
    const QList<QGroupBox*> boxes = form->findChildren<QGroupBox*>();
    // The count protects the access to the first box below and makes sure there are enough
    // headings for the comparison to mean something.
    ASSERT_GT(boxes.size(), 20);
    // QFontInfo tells the font really used on screen, which can differ from the one a widget asked
    // for.
    const QFontInfo first(boxes.front()->font());
    for (QGroupBox* box : boxes) {
        SCOPED_TRACE(box->title().toStdString());
        const QFontInfo info(box->font());
        EXPECT_EQ(info.family(), first.family());
        EXPECT_EQ(info.pointSizeF(), first.pointSizeF());
        EXPECT_EQ(info.bold(), first.bold());
    }
}

TEST_F(ComplExtendedFilterForm, Screenshots)
{
    if (!std::getenv("RZ_SCREENSHOT_DIR"))
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    // The conditions are filled in so that the pictures show a form in use.
    FillConditions(caller);
    open();
    screenshot::ShootPages(form.data(), form->FiltersControl, QStringLiteral("ComplExtendedFilterForm"));
}

TEST(ComplExtendedFilterLauncher, OpensTheDialogAndAnswersItsResult)
{
    RegisterAppealsExtendedFilter();
    ASSERT_TRUE(ShowComplExtendedFilter.IsRegistered());
    TComplexCQFilter filter(nullptr, false);
    // The helper gets the call that opens the dialog, the edit to make in it, and DeclarantSex,
    // the field where the tick on SexMaleBox lands.
    filtertest::CheckLauncherAnswers<TComplExtendedFilterForm>(
        [&] { return ShowComplExtendedFilter(nullptr, filter, nullptr, 0); },
        [](TComplExtendedFilterForm* f) { f->SexMaleBox->setChecked(true); }, filter.ComplaintsPart.DeclarantSex);
    // The launcher is a global, so an empty one is registered to keep this dialog from answering
    // in later tests.
    ShowComplExtendedFilter.Register({});
}

} // namespace
