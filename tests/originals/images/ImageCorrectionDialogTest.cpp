// The correction dialog offscreen: its rows per correction, the coupled level bars, the key
// filter of its fields, the reduced working copy and what it returns.
#include "originals/images/ImageCorrectionEditorForm.h"

#include "originals/images/ImageEffects.h"
#include "originals/images/TrackBarPositionTip.h"

#include "support/ShownTip.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using namespace imaging;

namespace {

// The dialogs are given the address of the page, not the page itself, so each test keeps the
// returned image in a variable that lives longer than the dialog.
TImageData Page(int width, int height)
{
    TImageData image;
    NewImage(width, height, ifR8G8B8, image);
    image.Pixels.fill(QColor(100, 150, 200));
    return image;
}

// The levels correction of the page, its highlights at 255.
TImageCorrectionParams Levels(const TImageData& page)
{
    TImageCorrectionParams levels;
    levels.Effect = ieLevels;
    levels.SecondValue = 255;
    levels.SourceImage = &page;
    return levels;
}

// Sets the default locale of the whole process. The tests expect a dot as the decimal separator,
// as in "1.00", and type one in "0.05", so this has to come before the dialog is built.
struct CLocale {
    CLocale() { QLocale::setDefault(QLocale::c()); }
};

}

// While the clerk drags a bar's thumb, a tip below the bar, under the thumb, tells the bar's
// position; it goes when the thumb is let go.
TEST(ImageCorrectionDialog, ADraggedBarTellsItsPositionBelowIt)
{
    CLocale locale;
    const TImageData page = Page(40, 30);
    TImageCorrectionParams levels = Levels(page);
    TMainImageSettingsEditorForm dialog(nullptr, &levels);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (QSlider* bar : {dialog.FirstEffectBar, dialog.SecondEffectBar, dialog.ThirdEffectBar}) {
        SCOPED_TRACE(bar->objectName().toStdString());
        const int start = bar->value();
        const QPoint grip = TrackBarThumbRect(bar).center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        ASSERT_TRUE(bar->isSliderDown());
        // A bar that already stands at its maximum can only move left. The 20 is in pixels of
        // mouse travel, not in steps of the bar, so the value is only checked to have changed.
        const int way = start == bar->maximum() ? -20 : 20;
        QTest::mouseMove(bar, grip + QPoint(way, 0));
        ASSERT_NE(bar->value(), start);
        const QLabel* tip = testsupport::ShownTip();
        ASSERT_TRUE(tip) << "no tip while the thumb is dragged";
        EXPECT_EQ(tip->text(), QString::number(bar->value()));
        // The tip's geometry is in screen coordinates and the thumb's is in those of the bar, so
        // the thumb is mapped before the two are compared.
        const QRect thumb(bar->mapToGlobal(TrackBarThumbRect(bar).topLeft()), TrackBarThumbRect(bar).size());
        EXPECT_GT(tip->geometry().top(), bar->mapToGlobal(QPoint(0, bar->height() - 1)).y());
        // The tip need not be centred: it only has to span the middle of the thumb, which leaves
        // room to shift it at a screen edge.
        EXPECT_LE(tip->geometry().left(), thumb.center().x());
        EXPECT_GE(tip->geometry().right(), thumb.center().x());
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(way, 0));
        // The tip may go a moment after the release, so the check handles events for up to a
        // second.
        EXPECT_TRUE(QTest::qWaitFor([] { return !testsupport::ShownTip(); }, 1000));
    }
}

TEST(ImageCorrectionDialog, RowsPerCorrection)
{
    CLocale locale;
    const TImageData page = Page(40, 30);
    TImageCorrectionParams levels = Levels(page);
    TMainImageSettingsEditorForm l(nullptr, &levels);
    EXPECT_EQ(l.windowTitle(), "Корекція зображення - рівні");
    EXPECT_EQ(l.FirstValueEdit->text(), "0");
    EXPECT_EQ(l.SecondValueEdit->text(), "255");
    // The third bar holds a position, not the gamma itself: position 0 is shown as 1.00, which
    // changes nothing.
    EXPECT_EQ(l.ThirdValueEdit->text(), "1.00");
    EXPECT_EQ(l.FirstEffectLabel->text(), "Рівень тіні");
    // The light level starts at 1 because it has to stay above the shadow level, which can be 0.
    EXPECT_EQ(l.SecondEffectBar->minimum(), 1);
    // These dialogs are never shown, so isVisible would be false for every widget. isHidden tells
    // only what was hidden on purpose.
    EXPECT_FALSE(l.ThirdEffectBar->isHidden());

    TImageCorrectionParams saturation;
    saturation.Effect = ieSaturation;
    saturation.SourceImage = &page;
    TMainImageSettingsEditorForm s(nullptr, &saturation);
    EXPECT_EQ(s.windowTitle(), "Корекція зображення - кольоровість");
    EXPECT_EQ(s.FirstEffectLabel->text(), "Насиченість");
    EXPECT_TRUE(s.SecondEffectBar->isHidden());
    EXPECT_TRUE(s.ThirdEffectBar->isHidden());

    // No effect is set here: brightness and contrast is the default one, with two rows.
    TImageCorrectionParams bright;
    bright.SourceImage = &page;
    bright.FirstValue = 500;   // clamped by the bar
    TMainImageSettingsEditorForm b(nullptr, &bright);
    EXPECT_EQ(b.windowTitle(), "Корекція зображення - яскравість і контрастність");
    EXPECT_EQ(b.FirstValueEdit->text(), "200");
    EXPECT_FALSE(b.SecondEffectBar->isHidden());
    EXPECT_TRUE(b.ThirdEffectBar->isHidden());
}

TEST(ImageCorrectionDialog, LevelBarsNeverMeet)
{
    const TImageData page = Page(40, 30);
    TImageCorrectionParams params;
    params.Effect = ieLevels;
    params.SecondValue = 100;
    params.SourceImage = &page;
    TMainImageSettingsEditorForm dialog(nullptr, &params);
    // The bar being moved is the one that stops; the other stays where it is. Here 150 would pass
    // the light level at 100, so the shadow stops at 99. Then 20 is below 99, so the light level
    // goes no lower than 100. With the shadow at 30, a light level of 10 becomes 31.
    dialog.FirstEffectBar->setValue(150);
    EXPECT_EQ(dialog.FirstEffectBar->value(), 99);
    dialog.SecondEffectBar->setValue(20);
    EXPECT_EQ(dialog.SecondEffectBar->value(), 100);
    dialog.FirstEffectBar->setValue(30);
    dialog.SecondEffectBar->setValue(10);
    EXPECT_EQ(dialog.SecondEffectBar->value(), 31);
    EXPECT_EQ(dialog.SecondValueEdit->text(), "31");
}

TEST(ImageCorrectionDialog, FieldsTakeWhatTheirBarsCanShow)
{
    CLocale locale;
    const TImageData page = Page(40, 30);
    TImageCorrectionParams params;
    params.SourceImage = &page;
    TMainImageSettingsEditorForm dialog(nullptr, &params);
    QLineEdit* first = dialog.FirstValueEdit;
    first->clear();
    QTest::keyClick(first, Qt::Key_Minus);   // a lone minus is no number
    EXPECT_EQ(first->text(), "");
    // The filter judges the text each key would give: 2, 20 and 200 are within the bar's range,
    // 2000 is not, so the last 0 is dropped.
    QTest::keyClicks(first, "2000");
    EXPECT_EQ(first->text(), "200");
    EXPECT_EQ(dialog.FirstEffectBar->value(), 200);
    // The cursor goes to the front because a minus makes a number only there: "-200" is just the
    // lower limit.
    first->setCursorPosition(0);
    QTest::keyClick(first, Qt::Key_Minus);
    EXPECT_EQ(dialog.FirstEffectBar->value(), -200);
    QTest::keyClick(first, Qt::Key_Period);   // no separator here
    EXPECT_EQ(first->text(), "-200");
    first->setText("5");
    first->setCursorPosition(1);
    QTest::keyClick(first, Qt::Key_Backspace);   // empty counts as 0
    EXPECT_EQ(first->text(), "");
    EXPECT_EQ(dialog.FirstEffectBar->value(), 0);
    // The key moves the bar by its page step from 0 to 10, and the field is rewritten from the
    // bar.
    QTest::keyClick(first, Qt::Key_PageUp);
    EXPECT_EQ(first->text(), "10");

    TImageCorrectionParams levels;
    levels.Effect = ieLevels;
    levels.SecondValue = 255;
    levels.SourceImage = &page;
    TMainImageSettingsEditorForm l(nullptr, &levels);
    // Deletions pass through the same filter as typed characters. Without the 5 the field would be
    // empty and count as 0, so the key is refused and the 5 stays.
    l.SecondValueEdit->setText("5");
    l.SecondValueEdit->setCursorPosition(1);
    QTest::keyClick(l.SecondValueEdit, Qt::Key_Backspace);   // 0 is below the light level's range
    EXPECT_EQ(l.SecondValueEdit->text(), "5");
    QLineEdit* gamma = l.ThirdValueEdit;
    gamma->clear();
    QTest::keyClicks(gamma, "2");
    // The positions fit a logarithmic scale with 500 steps to a factor of ten: 500 times log10(2)
    // is 150.5, cut to 150, while 10 gives 500 and 0.10 gives -500.
    EXPECT_EQ(l.ThirdEffectBar->value(), 150);
    gamma->clear();
    QTest::keyClicks(gamma, "10");
    EXPECT_EQ(l.ThirdEffectBar->value(), 500);
    QTest::keyClick(gamma, Qt::Key_5);   // above 10
    EXPECT_EQ(gamma->text(), "10");
    gamma->clear();
    // Too small a gamma is let through, unlike one that is too large, since a low number such as 0
    // or 0.0 can be the start of a valid one. The text stays as typed while the bar stops at its
    // minimum, which stands for 0.10.
    QTest::keyClicks(gamma, "0.05");
    EXPECT_EQ(gamma->text(), "0.05");
    EXPECT_EQ(l.ThirdEffectBar->value(), -500);
    // The bar still stands at its minimum from the step before; from 0 the page step gives exactly
    // 50.
    l.ThirdEffectBar->setValue(0);
    QTest::keyClick(gamma, Qt::Key_PageUp);
    EXPECT_EQ(l.ThirdEffectBar->value(), 50);
    EXPECT_EQ(gamma->text(), GammaText(50));
    EXPECT_EQ(GammaText(-500), "0.10");
}

TEST(ImageCorrectionDialog, TheWorkingCopyAndTheResult)
{
    const TImageData small = Page(40, 30);
    const TImageData large = Page(1280, 960);
    for (auto [page, bigger] : {std::pair{&small, false}, std::pair{&large, true}}) {
        TImageCorrectionParams params;
        params.SourceImage = page;
        TMainImageSettingsEditorForm dialog(nullptr, &params);
        // A small page is copied at its own size and not enlarged. A large one is reduced, but by
        // less than would just fit the preview.
        const QSize copy = dialog.PreviewImage().Pixels.size();
        if (bigger) {
            EXPECT_LT(copy.width(), 1280);
            EXPECT_GT(copy.width(), 320);   // twice what just fits
        } else {
            EXPECT_EQ(copy, QSize(40, 30));
        }
    }
    TImageCorrectionParams params;
    params.SourceImage = &small;
    // Brightness and contrast shows no third row, yet this value has to come back unchanged at the
    // end, so the hidden bar must be loaded and read as well.
    params.ThirdValue = 7;
    {
        // Cancelling must not touch the caller's record. The next dialog starts from the same
        // params, so a value that leaked through here would show there too.
        TMainImageSettingsEditorForm dialog(nullptr, &params);
        dialog.FirstEffectBar->setValue(40);
        dialog.acCancel->trigger();
        EXPECT_EQ(params.FirstValue, 0);
    }
    TMainImageSettingsEditorForm dialog(nullptr, &params);
    dialog.FirstEffectBar->setValue(40);
    dialog.SecondEffectBar->setValue(-20);
    dialog.UpdatePreview();
    // Until this commit the moved bars live in the dialog alone; it writes all three values back
    // to params.
    dialog.acCommit->trigger();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(params.FirstValue, 40);
    EXPECT_EQ(params.SecondValue, -20);
    EXPECT_EQ(params.ThirdValue, 7);   // the hidden row's bar too
}

// Enter in a value field moves on to the next entry: it never presses OK, the default button.
TEST(ImageCorrectionDialog, EnterInAFieldMovesOnAndKeepsTheDialogOpen)
{
    CLocale locale;
    const TImageData page = Page(40, 30);
    TImageCorrectionParams params = Levels(page);
    TMainImageSettingsEditorForm dialog(nullptr, &params);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (QLineEdit* edit : {dialog.FirstValueEdit, dialog.SecondValueEdit}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setFocus();
        // Selecting everything lets the typed 50 replace the old value instead of being added to
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, "50");
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), 0);
        EXPECT_NE(dialog.focusWidget(), edit) << "the focus moved on";
    }
    // Only the first bar has to end at 50. The second field was given 50 too, but its bar has to
    // stay above the first one.
    EXPECT_EQ(dialog.FirstEffectBar->value(), 50);
}

