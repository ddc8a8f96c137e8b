// The image work settings dialog offscreen: what it shows, its checks and what it writes.
#include "originals/images/DocImagesSettingsForm.h"

#include "originals/images/JpegParamsEditorForm.h"
#include "support/ModalAnswerer.h"
#include "support/TypedText.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct SettingsLocale {
    SettingsLocale() { QLocale::setDefault(QLocale::c()); }
};

// The dialog up and active, as the viewer's settings command opens it.
bool Opened(TDocImagesSettingsForm& dialog)
{
    dialog.show();
    dialog.activateWindow();
    return QTest::qWaitForWindowActive(&dialog);
}

void ClickTab(TDocImagesSettingsForm& dialog, QWidget* page)
{
    QTabBar* tabs = dialog.PageControl->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(dialog.PageControl->indexOf(page)).center());
}

}

TEST(DocImagesSettingsDialog, ScannersAndTheFirstPages)
{
    SettingsLocale locale;
    TDocImagesSettings settings;
    settings.ScannerName = "gone";
    settings.ScreenResolution = 50;
    settings.UseScannerInterface = true;   // kept by an earlier version
    {
        TDocImagesSettingsForm dialog(nullptr, &settings, {"test:0", "test:1"});
        EXPECT_TRUE(dialog.ScannerBox->isEnabled());
        EXPECT_EQ(dialog.ScannerBox->currentText(), "test:0");   // no match: the first
        EXPECT_EQ(dialog.ScreenResolutionUpDown->value(), 72);
        EXPECT_EQ(dialog.ExportFormatBox->currentText(), "JPEG");
        EXPECT_TRUE(dialog.ParamsButton->isEnabled());
        dialog.ExportFormatBox->setCurrentIndex(1);
        EXPECT_FALSE(dialog.ParamsButton->isEnabled());
        dialog.ScannerBox->setCurrentIndex(1);
        // The scanner access has no interface of a scanner's own to offer.
        EXPECT_FALSE(dialog.ScannerInterfaceButton->isEnabled());
        EXPECT_FALSE(dialog.ScannerInterfaceButton->isChecked());
        EXPECT_TRUE(dialog.SelfInterfaceButton->isChecked());
        dialog.SizeUnitsBox->setCurrentIndex(1);
        dialog.acCommit->trigger();
        EXPECT_EQ(dialog.result(), 1);
    }
    EXPECT_EQ(settings.ScannerName, "test:1");
    EXPECT_FALSE(settings.UseScannerInterface);
    EXPECT_EQ(settings.ImageSizeUnit, 1);
    EXPECT_EQ(settings.ExportImageFormat, 1);
    EXPECT_EQ(settings.ScreenResolution, 72);

    TDocImagesSettingsForm dialog(nullptr, &settings);
    EXPECT_FALSE(dialog.ScannerBox->isEnabled());
    EXPECT_FALSE(dialog.ShowParamsBeforeScanBox->isEnabled());
    dialog.acCommit->trigger();
    EXPECT_EQ(settings.ScannerName, "");
}

TEST(DocImagesSettingsDialog, AFolderThatIsNotThereKeepsTheDialogOpen)
{
    TDocImagesSettings settings;
    TDocImagesSettingsForm dialog(nullptr, &settings);
    dialog.PageControl->setCurrentWidget(dialog.ScanTabSheet);
    dialog.TempFolderEdit->setText("/no/such/folder");
    dialog.SizeUnitsBox->setCurrentIndex(0);
    ModalAnswerer answers;
    dialog.acCommit->trigger();
    EXPECT_EQ(answers.Texts(), QStringList{"Вказана папка не існує"});
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_EQ(dialog.PageControl->currentWidget(), dialog.ImageTabSheet);
    EXPECT_EQ(settings.ImageSizeUnit, 0);   // taken before the check
    EXPECT_EQ(settings.TempPathName, "");
    QTest::keyClick(dialog.TempFolderEdit, Qt::Key_Return);
    EXPECT_EQ(answers.Texts().size(), 2);
}

TEST(DocImagesSettingsDialog, TheLimitsOfTheAutomaticProcessing)
{
    SettingsLocale locale;
    struct Case { const char* black; const char* angle; bool accepted; const char* message; };
    const Case cases[] = {
        {"0.00", "1.00", true, ""}, {"10.00", "25.00", true, ""},
        {"10.01", "10", false, "Параметр повинен бути в межах від 0.00 до 10.00"},
        {"5", "0.99", false, "Максимальний кут нахилу зображення повинен бути в межах від 1.00 до 25.00"},
        {"5", "25.01", false, "Максимальний кут нахилу зображення повинен бути в межах від 1.00 до 25.00"},
    };
    for (const Case& c : cases) {
        TDocImagesSettings settings;
        TDocImagesSettingsForm dialog(nullptr, &settings);
        EXPECT_EQ(dialog.BlackLevelEdit->text(), "0.10");
        dialog.PageControl->setCurrentWidget(dialog.AutoCorrectionSheet);
        dialog.BlackLevelEdit->setText(c.black);
        dialog.MaxDeviationAngelEdit->setText(c.angle);
        ModalAnswerer answers;
        dialog.PageControl->setCurrentWidget(dialog.ImageTabSheet);   // leaving the page checks
        EXPECT_EQ(dialog.PageControl->currentWidget() == dialog.ImageTabSheet, c.accepted) << c.black << c.angle;
        if (c.accepted) {
            EXPECT_TRUE(answers.Texts().isEmpty());
            EXPECT_DOUBLE_EQ(settings.SkewMaxDeviationAngle, QLocale().toDouble(c.angle));
        } else {
            EXPECT_EQ(answers.Texts(), QStringList{c.message});
            dialog.acCommit->trigger();
            EXPECT_EQ(dialog.result(), 0);
        }
    }
}

TEST(DocImagesSettingsDialog, NumberFieldsAndSubDialogs)
{
    SettingsLocale locale;
    TDocImagesSettings settings;
    TDocImagesSettingsForm dialog(nullptr, &settings);
    QLineEdit* edit = dialog.WhiteLevelEdit;
    edit->setText("1.5");
    edit->setCursorPosition(3);
    QTest::keyClick(edit, Qt::Key_A);
    QTest::keyClick(edit, Qt::Key_Period);
    EXPECT_EQ(edit->text(), "1.5");
    edit->setText("7");
    edit->setCursorPosition(1);
    QTest::keyClick(edit, Qt::Key_Backspace);   // allowed; the empty text is refused later
    EXPECT_EQ(edit->text(), "");
    ModalAnswerer answers;
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(answers.Texts().size(), 1);

    // What a sub-dialog accepts stays even when this dialog is cancelled.
    QTimer::singleShot(0, [] {
        auto* jpeg = qobject_cast<TJPEGParamsEditorForm*>(QApplication::activeModalWidget());
        ASSERT_TRUE(jpeg);
        jpeg->QualityBar->setValue(40);
        jpeg->acCommit->trigger();
    });
    dialog.ParamsButtonClick();
    dialog.acCancel->trigger();
    EXPECT_EQ(settings.ExportJPEGQuality, 40);
}

// A folder that is not there is what a commit refuses first, whichever page is shown: its
// message alone, on its own page, the focus back in it; the limits of the page left are not
// checked on the way, nor taken.
TEST(DocImagesSettingsDialog, AMissingFolderIsRefusedBeforeTheLimitsOfTheShownPage)
{
    SettingsLocale locale;
    TDocImagesSettings settings;
    TDocImagesSettingsForm dialog(nullptr, &settings);
    ASSERT_TRUE(Opened(dialog));
    ClickTab(dialog, dialog.ImageTabSheet);
    QTest::mouseClick(dialog.TempFolderEdit, Qt::LeftButton);
    testsupport::TypeIntoFocus("/no/such/folder");
    ClickTab(dialog, dialog.AutoCorrectionSheet);
    ASSERT_EQ(dialog.PageControl->currentWidget(), dialog.AutoCorrectionSheet);
    QTest::mouseClick(dialog.BlackLevelEdit, Qt::LeftButton);
    dialog.BlackLevelEdit->selectAll();
    testsupport::TypeIntoFocus("11");
    ASSERT_EQ(dialog.BlackLevelEdit->text(), "11");
    ModalAnswerer answers;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(answers.Texts(), QStringList{"Вказана папка не існує"});
    EXPECT_EQ(dialog.PageControl->currentWidget(), dialog.ImageTabSheet);
    EXPECT_EQ(dialog.focusWidget(), dialog.TempFolderEdit);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_DOUBLE_EQ(settings.BlackPointThreshold, 0.10);
}

// A scanner listed when the dialog opened may be gone when its settings are asked for: no
// settings dialog comes up, the failure is told once, and this dialog goes on unchanged.
TEST(DocImagesSettingsDialog, TheSettingsOfAScannerThatCannotBeOpened)
{
    TDocImagesSettings settings;
    TDocImagesSettingsForm dialog(nullptr, &settings, {"gone:0"});
    ASSERT_TRUE(Opened(dialog));
    ModalAnswerer answers;
    QTest::mouseClick(dialog.ScannerSettingsButton, Qt::LeftButton);
    EXPECT_EQ(answers.Icons(), QList<QMessageBox::Icon>{QMessageBox::Critical});
    EXPECT_TRUE(settings.ScannerSettings.empty());
    ASSERT_TRUE(Opened(dialog));   // back from the message, as the desktop gives it back
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(settings.ScannerName, "gone:0");
}

// The screen resolution changes through its arrows only: typing reaches no digit of it.
TEST(DocImagesSettingsDialog, TheScreenResolutionChangesThroughItsArrowsOnly)
{
    TDocImagesSettings settings;
    settings.ScreenResolution = 96;
    TDocImagesSettingsForm dialog(nullptr, &settings);
    ASSERT_TRUE(Opened(dialog));
    ClickTab(dialog, dialog.ImageTabSheet);
    QTest::mouseClick(dialog.ScreenResolutionUpDown, Qt::LeftButton);
    ASSERT_TRUE(dialog.ScreenResolutionUpDown->hasFocus());
    testsupport::TypeIntoFocus("5");
    EXPECT_EQ(dialog.ScreenResolutionUpDown->text(), "96");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(dialog.ScreenResolutionUpDown->text(), "96");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(dialog.ScreenResolutionUpDown->text(), "97");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(settings.ScreenResolution, 97);
}
