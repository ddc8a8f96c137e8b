// The JPEG, TIFF and external codec parameter dialogs offscreen: what they show, their key
// filter, their checks, and that only acceptance writes.
#include "originals/images/ExtCodecParams.h"
#include "originals/images/ExtCodecParamsEditorForm.h"
#include "originals/images/JpegParamsEditorForm.h"
#include "originals/images/TiffParamsEditorForm.h"
#include "originals/images/TrackBarPositionTip.h"

#include "support/ModalAnswerer.h"
#include "support/ShownTip.h"
#include "support/TypedText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Focus, key and mouse tests need an active window, so callers assert on this result. It is false
// when the window does not become active before Qt's timeout.
bool Opened(QDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

}

// TextAfterKey works out, without any widget, the text an edit would hold after a key, so that a
// filter can judge the result before the key takes effect.
TEST(ImageParamsDialogs, TextAfterKey)
{
    struct Case { const char* text; int cursor, start, length; QChar typed; const char* after; };
    // A selection, given by start and length, wins over the cursor: in "123" with one character
    // selected from index 1, Delete gives "13" although the cursor stands at 3. Without a
    // selection, Backspace (0x08) at the start and Delete (0x7F) at the end change nothing.
    const Case cases[] = {
        {"85", 0, 0, 0, u'0', "085"}, {"15", 2, 2, 0, u'0', "150"}, {"85", 1, 0, 2, u'7', "7"},
        {"85", 2, 2, 0, QChar(0x08), "8"}, {"85", 0, 0, 0, QChar(0x08), "85"}, {"85", 0, 0, 0, QChar(0x7F), "5"},
        {"85", 2, 2, 0, QChar(0x7F), "85"}, {"123", 3, 1, 1, QChar(0x7F), "13"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextAfterKey(c.text, c.cursor, c.start, c.length, c.typed), c.after) << c.text;
}

TEST(ImageParamsDialogs, JpegQualityIsClampedAndGuardedKeyByKey)
{
    // Each pair is the value handed in and the value shown. Opening the dialog clamps to 1..100,
    // and only the commit writes the clamped number back, so 150 comes back as 100.
    for (auto [given, shown] : {std::pair{0, 1}, {150, 100}, {40, 40}}) {
        int32_t quality = given;
        bool progressive = true;
        TJPEGParamsEditorForm dialog(nullptr, &quality, &progressive);
        EXPECT_EQ(dialog.QualityEdit->text(), QString::number(shown));
        EXPECT_TRUE(dialog.ProgressiveBox->isChecked());
        dialog.acCommit->trigger();
        EXPECT_EQ(dialog.result(), 1);
        EXPECT_EQ(quality, shown);
    }
    int32_t quality = 15;
    bool progressive = false;
    TJPEGParamsEditorForm dialog(nullptr, &quality, &progressive);
    QLineEdit* edit = dialog.QualityEdit;
    // The cursor decides what the same key makes: a 0 typed after 15 gives 150, above the limit,
    // while a 0 typed before it gives 015, which is still 15.
    edit->setCursorPosition(2);
    QTest::keyClick(edit, Qt::Key_0);          // 150: refused
    EXPECT_EQ(edit->text(), "15");
    QTest::keyClick(edit, Qt::Key_A);          // no digit
    EXPECT_EQ(edit->text(), "15");
    edit->setCursorPosition(0);
    QTest::keyClick(edit, Qt::Key_0);          // 015 reads 15
    EXPECT_EQ(edit->text(), "015");
    // The first key replaces the whole selection, so the text passes through 1, 10 and 100. Each
    // step lies in the range, and the filter lets them all through; the bar follows the edit.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_1);
    QTest::keyClick(edit, Qt::Key_0);
    QTest::keyClick(edit, Qt::Key_0);
    EXPECT_EQ(edit->text(), "100");
    EXPECT_EQ(dialog.QualityBar->value(), 100);
    // setText sends no key event and so passes by the key filter. That is how the test can reach
    // states that typing could not, such as the empty text below.
    edit->setText("7");
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Backspace);  // empty counts as 0: refused
    EXPECT_EQ(edit->text(), "7");
    edit->setText("");
    QTest::keyClick(edit, Qt::Key_0);          // 0: refused
    EXPECT_EQ(edit->text(), "");
    // Page Up typed in the edit moves the bar, and the bar writes its new value back to the edit.
    // Down at 1 leaves the bar at 1, so these keys cannot bring the quality to 0.
    dialog.QualityBar->setValue(95);
    QTest::keyClick(edit, Qt::Key_PageUp);
    EXPECT_EQ(dialog.QualityBar->value(), 100);
    EXPECT_EQ(edit->text(), "100");
    dialog.QualityBar->setValue(1);
    QTest::keyClick(edit, Qt::Key_Down);
    EXPECT_EQ(dialog.QualityBar->value(), 1);
    // Both values now differ from what was handed in. Cancelling ends with result 2 and must leave
    // the caller's 15 and false as they were, in spite of all the edits above.
    dialog.ProgressiveBox->setChecked(true);
    dialog.acCancel->trigger();
    EXPECT_EQ(dialog.result(), 2);
    EXPECT_EQ(quality, 15);
    EXPECT_FALSE(progressive);
}

// While the clerk drags the quality's thumb, a tip above the thumb shows the position; it goes
// when the thumb is let go.
TEST(ImageParamsDialogs, TheQualityShowsItsPositionAboveTheDraggedThumb)
{
    int32_t quality = 50;
    bool progressive = false;
    TJPEGParamsEditorForm dialog(nullptr, &quality, &progressive);
    ASSERT_TRUE(Opened(dialog));
    QSlider* bar = dialog.QualityBar;
    // The press has to land on the thumb itself; a press on the groove beside it would not start a
    // drag, and no tip would be due.
    const QPoint grip = TrackBarThumbRect(bar).center();
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    EXPECT_TRUE(bar->isSliderDown());
    for (int step = 1; step <= 2; ++step) {
        // Both moves are counted from the first grip, 15 and then 30 pixels to the right, so the
        // second step shows that the tip follows a drag already under way.
        const QPoint at = grip + QPoint(15 * step, 0);
        QTest::mouseMove(bar, at);
        ASSERT_GT(bar->value(), 50);
        const QLabel* tip = testsupport::ShownTip();
        ASSERT_TRUE(tip) << "no tip at step " << step;
        EXPECT_EQ(tip->text(), QString::number(bar->value()));
        EXPECT_EQ(tip->text(), dialog.QualityEdit->text());
        // The tip's geometry is compared in screen coordinates, so the thumb's rectangle, which is
        // relative to the bar, is mapped first. It is taken again at each step because the thumb
        // has moved.
        const QRect thumb(bar->mapToGlobal(TrackBarThumbRect(bar).topLeft()), TrackBarThumbRect(bar).size());
        // QRect::bottom() is the last row inside the rectangle, so the tip may at most share one
        // row with the thumb. The next two checks want the thumb's centre within the tip's width.
        EXPECT_LE(tip->geometry().bottom(), thumb.top());
        EXPECT_LE(tip->geometry().left(), thumb.center().x());
        EXPECT_GE(tip->geometry().right(), thumb.center().x());
    }
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(30, 0));
    // The tip may go a little after the release, so the test polls for up to a second.
    EXPECT_TRUE(QTest::qWaitFor([] { return !testsupport::ShownTip(); }, 1000));
}

// The codes are radio buttons: an arrow key moves the choice to the code beside, which a
// commit then takes.
TEST(ImageParamsDialogs, TiffArrowKeysMoveTheChoice)
{
    struct Case { int32_t code; Qt::Key key; int32_t chosen; };
    // Down from 1 gives 2 and Up from 1 gives 0. Down from 4, the last code, stays at 4: the
    // choice does not wrap round to the first button.
    for (const Case c : {Case{1, Qt::Key_Down, 2}, Case{1, Qt::Key_Up, 0}, Case{4, Qt::Key_Down, 4}}) {
        int32_t code = c.code;
        TTIFFParamsEditorForm dialog(nullptr, &code);
        ASSERT_TRUE(Opened(dialog));
        // The buttons stand in the order of their codes, so an index into this array is the code
        // itself.
        QRadioButton* const buttons[] = {dialog.UncompressedButton, dialog.LZWButton, dialog.RLEButton,
                                         dialog.ZLibButton, dialog.JPEGButton};
        ASSERT_TRUE(testsupport::FocusOn(buttons[c.code]));
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(QApplication::focusWidget(), buttons[c.chosen]) << c.code << " " << c.key;
        for (QRadioButton* b : buttons)
            EXPECT_EQ(b->isChecked(), b == buttons[c.chosen]) << b->objectName().toStdString();
        // Ctrl+S commits from the keyboard while a radio button has the focus, and the commit
        // writes the chosen code to the caller's variable.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(code, c.chosen);
    }
}

TEST(ImageParamsDialogs, TiffCompressionChoices)
{
    // Code 3 is ZLib. The cancelled dialog leaves it at 3, so the second block starts from the
    // same value before its commit writes 0.
    int32_t code = 3;
    {
        TTIFFParamsEditorForm dialog(nullptr, &code);
        EXPECT_TRUE(dialog.ZLibButton->isChecked());
        EXPECT_FALSE(dialog.LZWButton->isChecked());
        dialog.JPEGButton->click();
        EXPECT_FALSE(dialog.ZLibButton->isChecked());
        dialog.acCancel->trigger();
        EXPECT_EQ(code, 3);
    }
    {
        TTIFFParamsEditorForm dialog(nullptr, &code);
        dialog.UncompressedButton->click();
        dialog.acCommit->trigger();
        EXPECT_EQ(code, 0);
    }
    // No button stands for 9, so none is checked, and a commit without a choice keeps the unknown
    // code instead of replacing it with a default.
    code = 9;
    TTIFFParamsEditorForm dialog(nullptr, &code);
    for (auto* b : {dialog.UncompressedButton, dialog.LZWButton, dialog.RLEButton, dialog.ZLibButton, dialog.JPEGButton})
        EXPECT_FALSE(b->isChecked());
    dialog.acCommit->trigger();
    EXPECT_EQ(code, 9);
}

TEST(ImageParamsDialogs, CodecDialogShowsItsKindAndChecksTheCommands)
{
    TExtCodecParamsData params;
    params.OriginalImageFormat = 0;
    params.JPEGQuality = 33;
    {
        TExtCodecParamsEditorForm dialog(nullptr, &params);
        EXPECT_FALSE(dialog.ParamsButton->isEnabled());   // BMP has no parameters
        dialog.OriginalImageFormatBox->setCurrentIndex(1);
        EXPECT_TRUE(dialog.ParamsButton->isEnabled());
        EXPECT_EQ(dialog.DecodeViewCommandLabel->text(), "Команда декодування");
        // The answerer closes the modal messages that trigger() would otherwise wait on, and
        // gathers their texts. The list keeps growing until the answerer is gone: one text here,
        // two after the refusal, four after both questions are accepted.
        ModalAnswerer answers;
        dialog.acCommit->trigger();
        EXPECT_EQ(answers.Texts(), QStringList{"Не вказано тип файлів."});
        EXPECT_EQ(dialog.result(), 0);
        dialog.ExtensionEdit->setText("djvu");
        answers.SetButton("Ні");
        dialog.acCommit->trigger();   // No to the first question: the second is not asked
        EXPECT_EQ(answers.Texts().size(), 2);
        EXPECT_EQ(answers.Texts()[1], "Не вказано команду декодування. Ви дійсно бажаєте внести ці дані?");
        EXPECT_EQ(answers.Defaults()[1], "Ні");
        EXPECT_EQ(dialog.result(), 0);
        // The commit writes field by field as its checks pass. A refusal therefore leaves the
        // dialog open with result 0, yet the caller's record already holds the new extension.
        EXPECT_EQ(params.Extension, "djvu");   // written before the refused step
        answers.SetButton("Так");
        dialog.acCommit->trigger();   // asked twice
        EXPECT_EQ(answers.Texts().size(), 4);
        EXPECT_EQ(answers.Texts()[3], "Не вказано команду кодування. Ви дійсно бажаєте внести ці дані?");
        EXPECT_EQ(dialog.result(), 1);
        EXPECT_EQ(params.OriginalImageFormat, 1);
        EXPECT_EQ(params.JPEGQuality, 33);
    }
    // With commands required, a missing one is a plain refusal and no longer a question. The
    // extension "djvu" is still in the record from the block above, and the decoding command is
    // filled in, so only the encoding command is left to complain of.
    params.CommandsRequired = true;
    {
        TExtCodecParamsEditorForm dialog(nullptr, &params);
        ModalAnswerer answers;
        dialog.DecodeViewCommandEdit->setText("djvu2tif %1 %2");
        dialog.acCommit->trigger();
        EXPECT_EQ(answers.Texts(), QStringList{"Не вказано команду кодування."});
        EXPECT_EQ(dialog.result(), 0);
    }
    TExtCodecParamsData program;
    // The kind changes the dialog: a program has no image format or parameters to choose, and its
    // two commands are labelled for viewing and editing.
    program.Kind = ckProgram;
    program.Extension = "odt";
    TExtCodecParamsEditorForm dialog(nullptr, &program);
    EXPECT_FALSE(dialog.OriginalImageFormatBox->isEnabled());
    EXPECT_FALSE(dialog.ParamsButton->isEnabled());
    EXPECT_EQ(dialog.DecodeViewCommandLabel->text(), "Команда перегляду");
    EXPECT_EQ(dialog.EncodeCommandLabel->text(), "Команда редагування");
    ModalAnswerer answers;
    dialog.acCommit->trigger();   // a program works through the association without commands
    EXPECT_TRUE(answers.Texts().isEmpty());
    EXPECT_EQ(dialog.result(), 1);
}
