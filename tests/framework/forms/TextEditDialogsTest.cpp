// The one- and two-text dialogs: what they store on OK, what they leave on cancel or a refused
// confirmation, their validators, and the layouts they build from their parameters.
#include "framework/forms/DBExtDoubleTextEdit.h"
#include "framework/forms/DBExtSimpleTextEdit.h"
#include "framework/foundation/Windowservice.h"

#include "support/ModalAnswerer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace {

// The tests that check hasFocus() need an active window, as no widget has the keyboard focus
// without one. A failed ASSERT returns from this helper only, and the calling test goes on.
template <typename Form>
void ShowActive(Form& form)
{
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

// Runs the action on the dialog that is up once the modal loop has started.
template <typename Form>
void WhenShown(const std::function<void(Form*)>& act)
{
    // The zero timer is only queued here and fires inside the dialog's own event loop, so
    // WhenShown has to be called before the blocking Show call. The action is captured by value
    // because it runs after this function has returned.
    QTimer::singleShot(0, [act] {
        auto* form = qobject_cast<Form*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        act(form);
    });
}

// Makes the data count as a record already stored. Call it after the texts are filled in and
// before the form is built; a record without it is accepted with no question, as the loop in
// RefusedChangesLeaveTheRecordAsItWas shows.
void LoadStored(TBaseIdData& data)
{
    data.Id = Variant(5);
    data.SaveOriginal();
}

// True when scaling leaves 100 at 100. The pixel positions expected below hold only then, so the
// tests ask this before comparing geometry.
bool DesignResolution()
{
    return ScaleByScreenPPI(100, 96) == 100;
}

} // namespace

TEST(TextEditDialog, OkStoresTheTextAsShownAndTheCheckBox)
{
    TTextEditParams p;
    p.Caption = QStringLiteral("Назва пошуку");
    p.ShowCheckBox = true;
    p.CheckBoxCaption = QStringLiteral("Спільний");
    p.Data.Text = QStringLiteral("старий");
    WhenShown<TTextEditForm>([](TTextEditForm* form) {
        EXPECT_EQ(form->DataEdit->text(), QStringLiteral("старий"));
        form->DataEdit->setText(QStringLiteral(" новий "));
        form->CheckBox->setChecked(true);
        form->acCommit->trigger();
    });
    // The dialog returns 1 when accepted and 2 when cancelled. No confirmation comes up here,
    // though the text has changed, because LoadStored was not called for this data.
    EXPECT_EQ(ShowTextEditDialog(nullptr, &p), 1);
    EXPECT_EQ(p.Data.Text, QStringLiteral(" новий ")) << "no trimming";
    EXPECT_TRUE(p.Data.Checked);

    // Without the check box Checked is false, whatever the hidden box holds.
    p.ShowCheckBox = false;
    // Starting from true shows that the dialog writes false itself and does not merely leave the
    // field alone.
    p.Data.Checked = true;
    WhenShown<TTextEditForm>([](TTextEditForm* form) {
        form->CheckBox->setChecked(true);
        form->acCommit->trigger();
    });
    EXPECT_EQ(ShowTextEditDialog(nullptr, &p), 1);
    EXPECT_FALSE(p.Data.Checked);
}

TEST(TextEditDialog, CancelLeavesTheData)
{
    TTextEditParams p;
    p.Data.Text = QStringLiteral("як було");
    WhenShown<TTextEditForm>([](TTextEditForm* form) {
        form->DataEdit->setText(QStringLiteral("інше"));
        form->reject();   // the window's close button and Esc alike
    });
    EXPECT_EQ(ShowTextEditDialog(nullptr, &p), 2);
    EXPECT_EQ(p.Data.Text, QStringLiteral("як було"));
}

// Walks through the three answers to the confirmation: Cancel keeps the dialog open, No closes it
// with result 2 and the old text, Yes closes it with 1 and the new text.
TEST(TextEditDialog, RefusedChangesLeaveTheRecordAsItWas)
{
    TTextEditParams p;
    p.Data.Text = QStringLiteral("старий");
    LoadStored(p.Data);
    TTextEditForm form(nullptr, &p);
    ShowActive(form);
    form.DataEdit->setText(QStringLiteral("новий"));

    // One answerer serves the whole test and its list of texts keeps growing, so the sizes checked
    // later are running totals: one question for each of the three commits.
    ModalAnswerer answerer(QStringLiteral("Скасувати"));
    form.acCommit->trigger();
    ASSERT_EQ(answerer.Texts(), QStringList{QStringLiteral("Дані було змінено. Ви дійсно бажаєте прийняти зміни?")});
    EXPECT_TRUE(form.isVisible()) << "Cancel keeps the dialog open";
    EXPECT_EQ(p.Data.Text, QStringLiteral("старий"));

    answerer.SetButton(QStringLiteral("Ні"));
    form.acCommit->trigger();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), 2);
    EXPECT_EQ(p.Data.Text, QStringLiteral("старий")) << "No returns the record as it was";

    // The first form has closed, so a second one is built from the same parameters. The record
    // still holds the old text after the No, which makes the new edit a change again and brings up
    // the third question.
    answerer.SetButton(QStringLiteral("Так"));
    TTextEditForm again(nullptr, &p);
    ShowActive(again);
    again.DataEdit->setText(QStringLiteral("новий"));
    again.acCommit->trigger();
    EXPECT_EQ(again.result(), 1);
    EXPECT_EQ(p.Data.Text, QStringLiteral("новий"));
    EXPECT_EQ(answerer.Texts().size(), 3);

    // Unchanged values, a new record or the confirmation switched off: no question.
    for (int i = 0; i < 3; ++i) {
        // Round 0 commits a stored record unchanged, round 1 changes a record that was never
        // stored, and round 2 changes a stored one with ConfirmChanges off. Each must close with 1
        // and leave the total of questions at 3.
        TTextEditParams q;
        q.Data.Text = QStringLiteral("текст");
        if (i != 1)
            LoadStored(q.Data);
        q.ConfirmChanges = i != 2;
        TTextEditForm quiet(nullptr, &q);
        ShowActive(quiet);
        if (i != 0)
            quiet.DataEdit->setText(QStringLiteral("змінений"));
        quiet.acCommit->trigger();
        EXPECT_EQ(quiet.result(), 1);
    }
    EXPECT_EQ(answerer.Texts().size(), 3);
}

// The validator returns 0 to accept, 1 to point at the edit and 2 to point at the check box. Its
// last argument is true when the dialog is being committed and false when only the edit is being
// left.
TEST(TextEditDialog, ValidatorKeepsTheDialogOpenAndPointsAtTheWrongControl)
{
    TTextEditParams p;
    p.ShowCheckBox = true;
    // Captured by reference, so the steps below change the validator's next refusal without
    // replacing it.
    int answer = 1;
    QList<bool> closings;
    p.OnValidate = [&](TTextEditForm*, TLazyEdit* edit, TLazyCheckBox*, TCheckedTextData* data, bool closing) {
        closings << closing;
        EXPECT_TRUE(data->Text.isEmpty()) << "the data is filled only after acceptance";
        return edit->text() == QStringLiteral("добре") ? 0 : answer;
    };
    TTextEditForm form(nullptr, &p);
    ShowActive(form);
    form.DataEdit->setText(QStringLiteral("погано"));

    // The focus starts on the check box so that finding it on the edit afterwards can only come
    // from the answer 1.
    form.CheckBox->setFocus();
    form.acCommit->trigger();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.DataEdit->hasFocus());
    answer = 2;
    form.acCommit->trigger();
    EXPECT_TRUE(form.CheckBox->hasFocus());

    // Leaving the edit asks too: a refusal keeps the focus, 2 sends it to the check box.
    form.DataEdit->setFocus();
    answer = 1;
    // Return in the edit asks to leave the edit and does not commit the dialog, which is why these
    // two calls are recorded with closing false.
    QTest::keyClick(form.DataEdit, Qt::Key_Return);
    EXPECT_TRUE(form.DataEdit->hasFocus());
    answer = 2;
    QTest::keyClick(form.DataEdit, Qt::Key_Return);
    EXPECT_TRUE(form.CheckBox->hasFocus());
    // Two commits and then two Return keys give exactly four calls. The setFocus calls in between
    // add none, so moving the focus from code does not ask the validator.
    EXPECT_EQ(closings, (QList<bool>{true, true, false, false}));

    // This text is accepted whatever answer holds, and answer is still 2 from the step before.
    form.DataEdit->setText(QStringLiteral("добре"));
    form.acCommit->trigger();
    EXPECT_EQ(form.result(), 1);
    EXPECT_EQ(p.Data.Text, QStringLiteral("добре"));
}

TEST(TextEditDialog, BuildsFromTheParameters)
{
    TTextEditParams p;
    p.Caption = QStringLiteral("Підпис");
    p.BoxCaption = QStringLiteral("Текст");
    p.MaxLength = 5;
    p.PasswordChar = '*';
    p.Data.Text = QStringLiteral("секрет");
    p.Data.ReadOnly = true;
    TTextEditForm form(nullptr, &p);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Підпис"));
    EXPECT_EQ(form.EditBox->title(), QStringLiteral("Текст"));
    EXPECT_EQ(form.DataEdit->maxLength(), 5);
    EXPECT_EQ(form.DataEdit->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(form.DataEdit->isReadOnly());
    // Read-only data switches off the commit action, so such a dialog can be closed only without
    // storing.
    EXPECT_FALSE(form.acCommit->isEnabled());
    EXPECT_FALSE(form.acHelp->isVisible());
    EXPECT_FALSE(form.acPersonification->isVisible());
    // The form has not been shown, so isVisible() would be false for all its buttons. isHidden()
    // is true only for those hidden explicitly, which is what tells the layouts apart.
    EXPECT_TRUE(form.HelpButton->isHidden());
    EXPECT_TRUE(form.PersonificationButton->isHidden());
    EXPECT_EQ(form.OkButton->text(), QStringLiteral("Прийняти"));
    EXPECT_EQ(form.CancelButton->text(), QStringLiteral("Скасувати"));
    EXPECT_EQ(form.acCommit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    if (!DesignResolution())
        return;
    // Window 400 wide (client 394), no check-box row, Cancel where Help stood.
    EXPECT_EQ(form.size(), QSize(394, 100));
    // The 34 is the difference between the full width of 434 and the 400 used here. Cancel's right
    // edge lands at 295 + 92 = 387, and Help's in the full layout at 332 + 89 = 421, which is the
    // same 387 once moved by 34. Both leave 7 pixels to the edge of the form.
    EXPECT_EQ(form.CancelButton->geometry(), QRect(329 - 34, 67, 92, 26));
    EXPECT_EQ(form.OkButton->geometry(), QRect(230 - 34, 67, 89, 26));
    EXPECT_EQ(form.DataEdit->width(), 392 - 34);

    TTextEditParams h;
    h.HelpTopic = 12;
    h.ShowCheckBox = true;
    // The asked 300 is raised to 434, which gives a client width of 434 - 6 = 428. The height is
    // 126 against 100 above because the check-box row takes 26.
    h.Width = 300;   // below the minimum width of 434 with all four buttons
    bool personified = false;
    // Setting this callback is what brings up the personification button, just as a non-zero
    // HelpTopic brings up Help.
    h.OnPersonify = [&](TTextEditForm*, TLazyEdit*, TLazyCheckBox*, TCheckedTextData*, QAction* action) {
        personified = action != nullptr;
    };
    TTextEditForm full(nullptr, &h);
    EXPECT_EQ(full.size(), QSize(428, 126));
    EXPECT_EQ(full.HelpButton->geometry(), QRect(332, 93, 89, 26));
    EXPECT_FALSE(full.HelpButton->isHidden());
    EXPECT_FALSE(full.PersonificationButton->isHidden());
    EXPECT_EQ(full.HelpContext(), 12);
    full.acPersonification->trigger();
    EXPECT_TRUE(personified);
}

// Both texts are trimmed on OK, unlike the single-text dialog, which stores its text as typed. The
// second round reuses the same parameters, so cancelling must leave the trimmed "02" from the
// first.
TEST(DoubleTextEditDialog, OkStoresTrimmedTextsAndCancelLeavesThem)
{
    TDoubleTextEditParams p;
    p.FirstLabelCaption = QStringLiteral("Код");
    p.SecondLabelCaption = QStringLiteral("Назва");
    p.Data.Text = QStringLiteral("01");
    p.Data.SecondText = QStringLiteral("Київ");
    WhenShown<TDoubleTextEditForm>([](TDoubleTextEditForm* form) {
        EXPECT_EQ(form->FirstTextEdit->text(), QStringLiteral("01"));
        EXPECT_EQ(form->SecondTextEdit->text(), QStringLiteral("Київ"));
        form->FirstTextEdit->setText(QStringLiteral(" 02 "));
        form->SecondTextEdit->setText(QStringLiteral(" Львів  "));
        form->acCommit->trigger();
    });
    EXPECT_EQ(ShowDoubleTextEditDialog(nullptr, &p), 1);
    EXPECT_EQ(p.Data.Text, QStringLiteral("02"));
    EXPECT_EQ(p.Data.SecondText, QStringLiteral("Львів"));

    WhenShown<TDoubleTextEditForm>([](TDoubleTextEditForm* form) {
        form->FirstTextEdit->setText(QStringLiteral("03"));
        form->acCancel->trigger();
    });
    EXPECT_EQ(ShowDoubleTextEditDialog(nullptr, &p), 2);
    EXPECT_EQ(p.Data.Text, QStringLiteral("02"));
}

TEST(DoubleTextEditDialog, RefusedChangesLeaveTheRecordAsItWas)
{
    TDoubleTextEditParams p;
    p.ShowCheckBox = true;
    p.Data.Text = QStringLiteral("01");
    p.Data.SecondText = QStringLiteral("Київ");
    LoadStored(p.Data);
    TDoubleTextEditForm form(nullptr, &p);
    ShowActive(form);
    // Two values change but only one question is expected, and No must drop both the text and the
    // check mark.
    form.SecondTextEdit->setText(QStringLiteral("Львів"));
    form.CheckBox->setChecked(true);
    ModalAnswerer answerer(QStringLiteral("Ні"));
    form.acCommit->trigger();
    EXPECT_EQ(answerer.Texts().size(), 1);
    EXPECT_EQ(form.result(), 2);
    EXPECT_EQ(p.Data.SecondText, QStringLiteral("Київ"));
    EXPECT_FALSE(p.Data.Checked);
}

namespace {

// Records the control number of each ValidateCodes call. It lives outside the test because the
// function captures nothing, so a test using it has to clear it first.
QList<int> leftControls;

// The control number is 1 or 2 for the edit being left and 0 for a commit, which checks both. The
// result is 0 to accept or the number of the edit to return to; with both edits empty a commit
// gives 1, as the first is checked first.
int ValidateCodes(TDoubleTextEditForm*, TLazyEdit* first, TLazyEdit* second, TLazyCheckBox*, int control,
                  TDoubleTextData*, bool)
{
    leftControls << control;
    if ((control == 0 || control == 1) && first->text().isEmpty())
        return 1;
    if ((control == 0 || control == 2) && second->text().isEmpty())
        return 2;
    return 0;
}

} // namespace

// The empty first edit refuses to be left (1), then lets go once it holds "01" (1 again). The
// empty second edit refuses (2), and the commit (0) fails on it as well, giving the recorded 1, 1,
// 2, 0.
TEST(DoubleTextEditDialog, FunctionValidatorNamesTheControlBeingLeft)
{
    leftControls.clear();
    TDoubleTextEditParams p;
    p.ValidateFunc = ValidateCodes;
    TDoubleTextEditForm form(nullptr, &p);
    ShowActive(form);
    form.FirstTextEdit->setFocus();
    QTest::keyClick(form.FirstTextEdit, Qt::Key_Return);
    EXPECT_TRUE(form.FirstTextEdit->hasFocus());
    form.FirstTextEdit->setText(QStringLiteral("01"));
    QTest::keyClick(form.FirstTextEdit, Qt::Key_Return);
    EXPECT_TRUE(form.SecondTextEdit->hasFocus());
    QTest::keyClick(form.SecondTextEdit, Qt::Key_Return);
    EXPECT_TRUE(form.SecondTextEdit->hasFocus());
    // Moves the focus away from the second edit, so that finding it there after the commit is the
    // work of the returned 2.
    form.FirstTextEdit->setFocus();
    form.acCommit->trigger();
    EXPECT_TRUE(form.SecondTextEdit->hasFocus()) << "2 points at the second edit";
    EXPECT_EQ(leftControls, (QList<int>{1, 1, 2, 0}));

    // A method validator takes precedence over the function.
    p.OnValidate = [](TDoubleTextEditForm*, TLazyEdit*, TLazyEdit*, TLazyCheckBox*, int, TDoubleTextData*, bool) {
        return 0;
    };
    form.acCommit->trigger();
    EXPECT_EQ(form.result(), 1);
    EXPECT_EQ(leftControls.size(), 4);
}

TEST(DoubleTextEditDialog, Layouts)
{
    if (!DesignResolution())
        GTEST_SKIP() << "measures are checked at 96 pixels per inch";
    {
        // Two rows, labels above: the designed layout without the check-box row.
        TDoubleTextEditParams p;
        p.SecondReadOnly = true;
        p.FirstAlignment = taRightJustify;
        p.FirstHint = QStringLiteral("Підказка");
        TDoubleTextEditForm form(nullptr, &p);
        EXPECT_EQ(form.size(), QSize(414, 154));
        // The edit is 392 wide in the 428 client width of the full layout. This form's client is
        // 414, or 14 less, which leaves 378.
        EXPECT_EQ(form.SecondTextEdit->geometry(), QRect(10, 74, 392 - 14, 21));
        EXPECT_TRUE(form.SecondTextEdit->isReadOnly());
        EXPECT_FALSE(form.FirstTextEdit->isReadOnly());
        EXPECT_EQ(form.FirstTextEdit->Alignment(), taRightJustify);
        EXPECT_EQ(form.FirstTextEdit->toolTip(), QStringLiteral("Підказка"));
    }
    {
        // Two rows, labels beside.
        TDoubleTextEditParams p;
        p.LabelsBeside = true;
        p.FirstLabelCaption = QStringLiteral("Код");
        p.SecondLabelCaption = QStringLiteral("Назва");
        TDoubleTextEditForm form(nullptr, &p);
        // Label widths depend on the font, so they are read from the form and the expected
        // positions are worked out from them.
        const int w1 = form.FirstLabel->width(), w2 = form.SecondLabel->width();
        // The edit starts 5 past its label, which itself starts at 10. Its right edge stays at 10
        // + 378 = 388 whatever the label's width, the same as with the labels above.
        EXPECT_EQ(form.FirstTextEdit->geometry(), QRect(15 + w1, 18, 392 - 14 - 5 - w1, 21));
        EXPECT_EQ(form.SecondTextEdit->geometry(), QRect(15 + w2, 49, 392 - 14 - 5 - w2, 21));
        EXPECT_EQ(form.FirstLabel->pos(), QPoint(10, 22));
        EXPECT_EQ(form.SecondLabel->pos(), QPoint(10, 53));
        EXPECT_EQ(form.height(), 180 - 26 - 21);
    }
    {
        // One row, labels above, half and half of the group box (414 - 16 = 398 wide).
        TDoubleTextEditParams p;
        p.SingleRow = true;
        TDoubleTextEditForm form(nullptr, &p);
        EXPECT_EQ(form.TextBox->width(), 398);
        // Three gaps of 10 leave 398 - 30 = 368, or 184 for each edit. The second starts at 10 +
        // 184 + 10 = 204 and ends at 388, 10 short of the box's edge.
        EXPECT_EQ(form.FirstTextEdit->geometry(), QRect(10, 32, 184, 21));
        EXPECT_EQ(form.SecondTextEdit->geometry(), QRect(204, 32, 184, 21));
        EXPECT_EQ(form.SecondLabel->pos(), QPoint(204, 18));
        EXPECT_EQ(form.height(), 180 - 26 - 42);
    }
    {
        // One row, labels beside.
        TDoubleTextEditParams p;
        p.SingleRow = true;
        p.LabelsBeside = true;
        p.FirstLabelCaption = QStringLiteral("Код");
        p.SecondLabelCaption = QStringLiteral("Назва");
        TDoubleTextEditForm form(nullptr, &p);
        const int w1 = form.FirstLabel->width(), w2 = form.SecondLabel->width();
        // Both labels with the gap of 5 that follows each. For labels of 20 and 41 this is 71; the
        // first edit gets (398 - 71 - 30) / 2 = 148 after rounding down, and the second takes the
        // remaining 149, so the right edge stays at 388.
        const int labels = w1 + w2 + 10;
        const int first = (398 - labels - 30) / 2;
        const int secondLeft = 20 + first + labels;
        EXPECT_EQ(form.FirstTextEdit->geometry(), QRect(15 + w1, 18, first, 21));
        EXPECT_EQ(form.SecondTextEdit->geometry(), QRect(secondLeft, 18, 398 - 30 - first - labels, 21));
        EXPECT_EQ(form.SecondLabel->pos(), QPoint(secondLeft - w2 - 5, 22));
        EXPECT_EQ(form.height(), 180 - 26 - 56);
    }
    {
        // One row without room for the second edit, and one without the first.
        TDoubleTextEditParams p;
        p.SingleRow = true;
        p.LabelsBeside = true;
        p.FirstLabelCaption = QStringLiteral("Код");
        p.SecondLabelCaption = QStringLiteral("Назва");
        // At 100 percent the first edit also takes over the second label's width and its gaps of
        // 10 and 5. It starts at 15 plus its own label and again ends at 388.
        p.FirstWidthPercent = 100;
        TDoubleTextEditForm full(nullptr, &p);
        EXPECT_TRUE(full.SecondTextEdit->isHidden());
        EXPECT_TRUE(full.SecondLabel->isHidden());
        EXPECT_EQ(full.FirstTextEdit->width(), 398 - (full.FirstLabel->width() + full.SecondLabel->width() + 10) - 30
                                                   + full.SecondLabel->width() + 15);
        // At 0 percent the second label and edit move to the place of the first pair, at 10 and at
        // 15 plus the label's width.
        p.FirstWidthPercent = 0;
        TDoubleTextEditForm none(nullptr, &p);
        EXPECT_TRUE(none.FirstTextEdit->isHidden());
        EXPECT_TRUE(none.FirstLabel->isHidden());
        EXPECT_EQ(none.SecondLabel->pos(), QPoint(10, 22));
        EXPECT_EQ(none.SecondTextEdit->x(), 15 + none.SecondLabel->width());
    }
    {
        // The narrowest window: personification and help hidden, 434 - 99 - 122 = 213.
        TDoubleTextEditParams p;
        // 100 is below both minimum widths, so each form shows its own minimum. The help topic
        // brings back the 99 of the Help button, and only the 122 for personification is still
        // taken off: 434 - 122 - 6 = 306.
        p.Width = 100;
        TDoubleTextEditForm form(nullptr, &p);
        EXPECT_EQ(form.width(), 213 - 6);
        p.HelpTopic = 3;
        TDoubleTextEditForm help(nullptr, &p);
        EXPECT_EQ(help.width(), 434 - 122 - 6);
    }
}

// A short first field of one row (a date, a code of ten characters) holds its whole text in any
// font: the window grows beyond the width asked for when half of it is too narrow. A long
// field leaves the width as asked.
TEST(DoubleTextEditDialog, AShortFirstFieldOfOneRowHoldsItsWholeText)
{
    TDoubleTextEditParams p;
    p.SingleRow = true;
    p.LabelsBeside = true;
    p.FirstLabelCaption = QStringLiteral("Дата");
    p.SecondLabelCaption = QStringLiteral("Кількість");
    p.Width = 280;
    // Built before FirstMaxLength is set, this form gives the ordinary width that the others are
    // compared with. The checks compare sizes with each other and not with fixed pixels, so the
    // test needs no particular resolution.
    TDoubleTextEditForm asked(nullptr, &p);
    for (const int length : {8, 10}) {
        p.FirstMaxLength = length;
        TDoubleTextEditForm form(nullptr, &p);
        // The needed width is measured as a row of zeros in the edit's own font, with 8 pixels
        // more required in the check.
        const int text = form.FirstTextEdit->fontMetrics().horizontalAdvance(QString(length, u'0'));
        EXPECT_GE(form.FirstTextEdit->width(), text + 8) << length;
        EXPECT_GE(form.width(), asked.width()) << length;
        // The room for the first edit must not be taken by dropping the second one or pushing it
        // out of the box.
        EXPECT_FALSE(form.SecondTextEdit->isHidden()) << length;
        EXPECT_LE(form.SecondTextEdit->geometry().right(), form.TextBox->width()) << length;
    }
    p.FirstMaxLength = 100;
    TDoubleTextEditForm longer(nullptr, &p);
    EXPECT_EQ(longer.width(), asked.width());
    EXPECT_EQ(longer.FirstTextEdit->width(), asked.FirstTextEdit->width());
}

// Under a real display (xvfb-run -a with RZ_SCREENSHOT_DIR set) the two dialogs are saved as
// pictures, to look at their Ukrainian captions.
TEST(TextEditDialogs, Screenshot)
{
    // Without the variable the test is skipped, so ordinary runs write no files. The folder has to
    // exist already, because saving a pixmap does not create it and the check on save() would
    // fail.
    const char* folder = std::getenv("RZ_SCREENSHOT_DIR");
    if (!folder)
        GTEST_SKIP() << "set RZ_SCREENSHOT_DIR to save the pictures";
    TTextEditParams one;
    one.Caption = QStringLiteral("Назва збереженого пошуку");
    one.BoxCaption = QStringLiteral("Назва");
    one.ShowCheckBox = true;
    one.CheckBoxCaption = QStringLiteral("Доступний усім користувачам");
    one.HelpTopic = 1;
    one.Data.Text = QStringLiteral("Звернення за березень");
    TTextEditForm first(nullptr, &one);
    ShowActive(first);
    EXPECT_TRUE(first.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("TextEditForm.png"))));

    TDoubleTextEditParams two;
    two.Caption = QStringLiteral("Запис довідника");
    two.BoxCaption = QStringLiteral("Тип документа");
    two.FirstLabelCaption = QStringLiteral("Код");
    two.SecondLabelCaption = QStringLiteral("Найменування");
    two.ShowCheckBox = true;
    two.CheckBoxCaption = QStringLiteral("Використовується");
    two.Data.Text = QStringLiteral("01");
    two.Data.SecondText = QStringLiteral("Розпорядження голови");
    TDoubleTextEditForm second(nullptr, &two);
    ShowActive(second);
    EXPECT_TRUE(second.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("DoubleTextEditForm.png"))));
}
