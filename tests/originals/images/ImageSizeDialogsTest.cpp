// The size and free-rotation dialogs offscreen: linked fields, units, rounding and checks.
#include "originals/images/ImageRotateEditorForm.h"
#include "originals/images/JpegParamsEditorForm.h"
#include "originals/images/ImageSizeEditorForm.h"

#include "support/ModalAnswerer.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

namespace {

// Drives the size, rotation and JPEG dialogs offscreen through their own fields and actions,
// checking both the shown texts and the values behind them. The size dialog writes into the
// caller's structure while keys are typed, so its tests read params right after an entry and not
// only after acCommit. A result of 0 means the dialog has not been closed, 1 that it was accepted.
// Each test creates a UkrainianLocale before its dialogs, because the texts use a decimal comma;
// the destructor sets the C locale, not whichever was the default before.
struct UkrainianLocale {
    UkrainianLocale() { QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine)); }
    ~UkrainianLocale() { QLocale::setDefault(QLocale::c()); }
};

// Sends the text key by key over the selected old one, so the dialog reacts to each step: "1240"
// passes through 1, 12 and 124 first.
void Type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

}

TEST(ImageSizeDialog, FieldsFollowEachOther)
{
    UkrainianLocale locale;
    // The values are height, filter, resolution and width, in that order. The dialog works on this
    // structure through a pointer, so it is declared first and outlives the dialog.
    TImageResizeParams params{3508, 2, 300, 2480};
    TImageSizeEditorForm dialog(nullptr, &params);
    EXPECT_EQ(dialog.ImageWidthEdit->text(), "2480");
    EXPECT_EQ(dialog.ImageHeightEdit->text(), "3508");
    // 2480 / 300 * 25.4 = 209.973 mm, shown with two decimals.
    EXPECT_EQ(dialog.PrintWidthEdit->text(), "209,97");
    EXPECT_EQ(dialog.PrintHeightEdit->text(), "297,01");
    EXPECT_EQ(dialog.ResolutionEdit->text(), "300");
    EXPECT_EQ(dialog.FilterBox->currentIndex(), 2);

    Type(dialog.ImageWidthEdit, "1240");
    EXPECT_EQ(params.Width, 1240);
    // The linked side keeps the proportions: 3508 * 1240 / 2480 = 1754.
    EXPECT_EQ(params.Height, 1754);
    EXPECT_EQ(dialog.ImageHeightEdit->text(), "1754");
    EXPECT_EQ(dialog.PrintWidthEdit->text(), "104,99");
    EXPECT_EQ(dialog.PrintHeightEdit->text(), "148,51");

    QTest::keyClick(dialog.ImageWidthEdit, Qt::Key_Comma);   // no separator in pixels
    QTest::keyClick(dialog.ImageWidthEdit, Qt::Key_A);
    EXPECT_EQ(dialog.ImageWidthEdit->text(), "1240");

    // Index 0 is percent of the size the dialog opened with, not of the current one: 1240 of 2480
    // is 50,0, and 100 brings 2480 x 3508 back.
    dialog.ImageWidthUnitsBox->setCurrentIndex(0);
    EXPECT_EQ(dialog.ImageHeightUnitsBox->currentIndex(), 0);
    EXPECT_EQ(dialog.ImageWidthEdit->text(), "50,0");
    Type(dialog.ImageWidthEdit, "100");
    EXPECT_EQ(params.Width, 2480);
    EXPECT_EQ(params.Height, 3508);
    // Index 0 here is inches, with three decimals: 2480 / 300 = 8.267.
    dialog.PrintWidthUnitsBox->setCurrentIndex(0);
    EXPECT_EQ(dialog.PrintWidthEdit->text(), "8,267");
    EXPECT_EQ(dialog.PrintHeightEdit->text(), "11,693");

    Type(dialog.ResolutionEdit, "150");   // the printed size stays, the pixels follow
    EXPECT_EQ(params.Resolution, 150);
    EXPECT_EQ(params.Width, 1240);
    EXPECT_EQ(params.Height, 1754);

    // From here a new width must leave the height at 1754.
    dialog.ProportionalCheckBox->setChecked(false);
    dialog.ImageWidthUnitsBox->setCurrentIndex(1);
    Type(dialog.ImageWidthEdit, "0");   // nothing to apply
    EXPECT_EQ(params.Width, 1240);
    Type(dialog.ImageWidthEdit, "1000");
    EXPECT_EQ(params.Height, 1754);
    dialog.FilterBox->setCurrentIndex(0);
    dialog.acCommit->trigger();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(params.Width, 1000);
    EXPECT_EQ(params.Filter, 0);
}

TEST(ImageSizeDialog, PerCentimetreShownIsNotAppliedAgain)
{
    UkrainianLocale locale;
    TImageResizeParams params{3508, 2, 300, 2480};
    TImageSizeEditorForm dialog(nullptr, &params);
    // 300 / 2.54 = 118.110. Reading that text back would give 299.9994, cut to 299, so a field
    // nobody typed into must leave the stored 300 alone.
    dialog.ResolutionUnitsBox->setCurrentIndex(1);
    EXPECT_EQ(dialog.ResolutionEdit->text(), "118,110");
    dialog.acCommit->trigger();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(params.Resolution, 300);
    EXPECT_EQ(params.Width, 2480);
    EXPECT_EQ(params.Height, 3508);

    TImageResizeParams typed{3508, 2, 300, 2480};
    TImageSizeEditorForm again(nullptr, &typed);
    again.show();
    again.activateWindow();
    // The keys below go to QApplication::focusWidget(), which is null while no window of the
    // program is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    again.ResolutionUnitsBox->setCurrentIndex(1);
    again.ResolutionEdit->setFocus();
    Type(again.ResolutionEdit, "118,1");   // digits only: 1181 per centimetre
    EXPECT_EQ(again.ResolutionEdit->text(), "1181");
    // Each key typed per centimetre gives the resolution per inch cut to a whole number, not rounded.
    again.ResolutionEdit->selectAll();
    // 1 * 2.54 = 2.54, 11 * 2.54 = 27.94 and 118 * 2.54 = 299.72; rounding would give 3, 28 and
    // 300 instead.
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_1, 2}, {Qt::Key_1, 27}, {Qt::Key_8, 299}};
    for (auto [key, perInch] : keys) {
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(typed.Resolution, perInch) << again.ResolutionEdit->text().toStdString();
    }
    again.acCommit->trigger();
    EXPECT_EQ(again.result(), 1);
    EXPECT_EQ(typed.Resolution, 299);
    EXPECT_EQ(typed.Width, 2472);   // 209,97 mm at 299 per inch
    EXPECT_EQ(typed.Height, 3496);
}

TEST(ImageSizeDialog, AFieldWithoutANumberKeepsTheDialogOpen)
{
    UkrainianLocale locale;
    TImageResizeParams params{100, 2, 0, 200};
    TImageSizeEditorForm dialog(nullptr, &params);
    EXPECT_EQ(dialog.PrintWidthEdit->text(), "");   // no resolution, no printed size
    dialog.ProportionalCheckBox->setChecked(false);
    dialog.ImageHeightEdit->clear();
    // Must exist before the commit, since the message opens and is answered inside trigger().
    ModalAnswerer answers;
    dialog.acCommit->trigger();
    EXPECT_EQ(answers.Texts(), QStringList{"Невірний формат числа"});
    EXPECT_EQ(dialog.result(), 0);
}

TEST(ImageRotateDialog, AngleAndDirection)
{
    UkrainianLocale locale;
    TImageRotateEditorForm dialog(nullptr);
    EXPECT_EQ(dialog.AngleEdit->text(), "0,0");
    EXPECT_TRUE(dialog.RotateLeftButton->isChecked());
    double degrees = 0;
    dialog.AngleEdit->setText("12,5");
    ASSERT_TRUE(dialog.Angle(degrees));
    EXPECT_DOUBLE_EQ(degrees, 12.5);
    // The direction is only the sign of the angle: left is positive, right negative.
    dialog.RotateRightButton->click();
    ASSERT_TRUE(dialog.Angle(degrees));
    EXPECT_DOUBLE_EQ(degrees, -12.5);
    dialog.AngleEdit->clear();
    ModalAnswerer answers;
    EXPECT_FALSE(dialog.Angle(degrees));
    EXPECT_EQ(answers.Texts(), QStringList{"Невірний формат числа"});
}

// Enter in a value field of the rotation and JPEG dialogs moves on to the next entry and never
// presses OK, their default button.
TEST(ImageParamsDialogs, EnterInAValueFieldKeepsTheDialogOpen)
{
    UkrainianLocale locale;
    int32_t quality = 40;
    bool progressive = false;
    TImageRotateEditorForm rotate(nullptr);
    TJPEGParamsEditorForm jpeg(nullptr, &quality, &progressive);
    const std::pair<TImageDialogBase*, QLineEdit*> fields[] = {{&rotate, rotate.AngleEdit}, {&jpeg, jpeg.QualityEdit}};
    for (auto [dialog, edit] : fields) {
        SCOPED_TRACE(edit->objectName().toStdString());
        dialog->show();
        dialog->activateWindow();
        // Without an active window setFocus() would not give the field the keyboard focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "15");
        // Qt reports the main Enter key and the keypad one as different keys, so both are tried.
        for (auto [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers()},
                                      std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
            // The previous Enter moved the focus on, so it is brought back for the second key.
            edit->setFocus();
            QTest::keyClick(edit, key, modifiers);
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), 0);
        }
        EXPECT_EQ(edit->text(), "15");
        dialog->hide();
    }
}
