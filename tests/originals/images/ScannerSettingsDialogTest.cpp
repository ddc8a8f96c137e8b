// The scanner settings dialog over SANE's test scanner: what it offers, the paper sizes that fit
// the bed, lengths in the chosen unit, the feeder and the page delay.
#include "originals/images/ScannerSettingsEditorForm.h"

#include "platform/scanning/ScanSources.h"
#include "support/ModalAnswerer.h"
#include "support/TypedText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QLocale>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <stdexcept>

class ScannerSettingsDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(source.Load("test:0"));
        settings.ScannerName = "test:0";
    }
    scanning::TScanSource source;
    TScannerSettings settings;
};

TEST_F(ScannerSettingsDialog, WhatTheScannerOffers)
{
    TScannerSettingsEditorForm dialog(nullptr, &source, &settings);
    EXPECT_EQ(dialog.windowTitle(), "test:0");
    EXPECT_EQ(dialog.ScanModeBox->count(), 3);
    EXPECT_EQ(dialog.ScanModeBox->currentText(), "Сіре зображення");
    EXPECT_EQ(dialog.ResolutionBox->count(), 7);
    EXPECT_EQ(dialog.ResolutionBox->currentText(), "300");
    // A bed of 200 x 200 mm: only the B6 sizes fit; the stored A4 does not, so nothing is set.
    QStringList papers;
    for (int i = 0; i < dialog.PaperBox->count(); ++i)
        papers << dialog.PaperBox->itemText(i);
    EXPECT_EQ(papers, (QStringList{"Не встановлювати", "B6 (ISO)", "B6 (JIS)", "Користувацький"}));
    EXPECT_EQ(dialog.PaperBox->currentIndex(), 0);
    EXPECT_FALSE(dialog.TopEdit->isEnabled());
    EXPECT_TRUE(dialog.UseADFBox->isEnabled());
    EXPECT_FALSE(dialog.UseDuplexScanBox->isEnabled());

    dialog.PaperBox->setCurrentIndex(1);
    emit dialog.PaperBox->activated(1);
    EXPECT_EQ(dialog.HeightEdit->text(), "176");   // millimetres
    dialog.ScanModeBox->setCurrentIndex(2);
    dialog.ResolutionBox->setCurrentIndex(0);
    dialog.UseADFBox->setChecked(true);
    EXPECT_FALSE(dialog.ManualMultiPageScanBox->isEnabled());
    dialog.acCommit->trigger();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(settings.PaperType, 11);
    EXPECT_DOUBLE_EQ(settings.PaperHeight, 6.93);
    EXPECT_EQ(settings.ImageType, 2);
    EXPECT_EQ(settings.Resolution, 100);
    EXPECT_TRUE(settings.UseADF);
}

TEST_F(ScannerSettingsDialog, ASizeOfOnesOwnAndThePageDelay)
{
    settings.PaperType = 13;
    settings.PaperWidth = 4;
    settings.PaperHeight = 5;
    settings.Units = 2;
    settings.ManualMultiPageScan = true;
    TScannerSettingsEditorForm dialog(nullptr, &source, &settings);
    EXPECT_EQ(dialog.PaperBox->currentText(), "Користувацький");
    EXPECT_EQ(dialog.WidthEdit->text(), "10.2");   // centimetres
    // The picture shows the chosen orientation; a double click on it turns the sheet over.
    dialog.show();
    EXPECT_TRUE(dialog.PortraitImg->isVisible());
    EXPECT_FALSE(dialog.LandscapeImg->isVisible());
    QTest::mouseDClick(dialog.PortraitImg, Qt::LeftButton);
    EXPECT_TRUE(dialog.LandscapeButton->isChecked());
    EXPECT_TRUE(dialog.LandscapeImg->isVisible());
    EXPECT_FALSE(dialog.PortraitImg->isVisible());
    EXPECT_EQ(dialog.WidthEdit->text(), "12.7");   // the sides exchanged
    QTest::mouseDClick(dialog.LandscapeImg, Qt::LeftButton);
    EXPECT_TRUE(dialog.PortraitButton->isChecked());
    dialog.LandscapeButton->setChecked(true);
    EXPECT_EQ(dialog.WidthEdit->text(), "12.7");
    dialog.UnitsBox->setCurrentIndex(1);
    emit dialog.UnitsBox->activated(1);
    dialog.WidthEdit->setText("254");
    dialog.PageDelayEdit->setText("0");
    ModalAnswerer answers;
    dialog.acCommit->trigger();
    EXPECT_EQ(answers.Texts(), QStringList{"Затримка перед наступним скануванням не може бути менше однієї секунди"});
    EXPECT_EQ(dialog.result(), 0);
    EXPECT_DOUBLE_EQ(settings.PaperHeight, 10);   // landscape: the width field is the height
    dialog.TopEdit->setText("x");
    dialog.PageDelayEdit->clear();
    testsupport::TypeInto(dialog.PageDelayEdit, "a" + testsupport::kOtherScriptDigits + "7");   // 0 to 9 only
    EXPECT_EQ(dialog.PageDelayEdit->text(), "7");
    dialog.acCommit->trigger();   // a length that is no number: refused without a word
    EXPECT_EQ(answers.Texts().size(), 1);
    EXPECT_EQ(dialog.result(), 0);
    dialog.TopEdit->setText("0");
    dialog.acCommit->trigger();
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(settings.ManualMultiPageDelay, 7);
    EXPECT_EQ(settings.PaperOrientation, 1);
}

TEST_F(ScannerSettingsDialog, WithoutAScannerThereIsNoDialog)
{
    TScannerSettings unknown;
    unknown.ScannerName = "no such scanner";
    EXPECT_THROW(TScannerSettingsEditorForm(nullptr, nullptr, &unknown), std::runtime_error);
    TScannerSettings other;
    other.ScannerName = "test:1";
    TScannerSettingsEditorForm own(nullptr, nullptr, &other);   // loads the named scanner itself
    EXPECT_EQ(own.ScanModeBox->count(), 3);
}

// Orientation, margins and size stand each in a frame of its own, every field there under its
// own caption.
TEST_F(ScannerSettingsDialog, TheFramesOfTheSheet)
{
    TScannerSettingsEditorForm dialog(nullptr, &source, &settings);
    auto captionOf = [&dialog](const QWidget* field) {
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            if (label->buddy() == field)
                return label->text();
        return QString();
    };
    struct Field { QWidget* widget; const char* caption; };
    struct Frame { const char* name; const char* title; std::vector<Field> fields; };
    const Frame frames[] = {
        {"OrientationBox", "Орієнтація",
         {{dialog.PortraitImg, ""}, {dialog.LandscapeImg, ""}, {dialog.PortraitButton, ""}, {dialog.LandscapeButton, ""}}},
        {"MarginsBox", "Відступи", {{dialog.TopEdit, "Зверху"}, {dialog.LeftEdit, "Ліворуч"}}},
        {"SizeBox", "Розмір", {{dialog.HeightEdit, "Висота"}, {dialog.WidthEdit, "Ширина"}}},
    };
    for (const Frame& frame : frames) {
        auto* box = dialog.findChild<QGroupBox*>(frame.name);
        ASSERT_TRUE(box) << frame.name;
        EXPECT_EQ(box->title(), frame.title);
        for (const Field& field : frame.fields) {
            EXPECT_TRUE(box->isAncestorOf(field.widget)) << field.widget->objectName().toStdString();
            EXPECT_EQ(captionOf(field.widget), field.caption) << field.widget->objectName().toStdString();
        }
    }
}

// A picture of the dialog for the eye, only when a folder for it is given.
TEST_F(ScannerSettingsDialog, Screens)
{
    const QByteArray folder = qgetenv("RZ_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "RZ_SCREENSHOT_DIR not set";
    settings.PaperType = 13;
    TScannerSettingsEditorForm dialog(nullptr, &source, &settings);
    dialog.show();
    QTest::qWait(100);
    EXPECT_TRUE(dialog.grab().save(QString::fromLocal8Bit(folder) + QStringLiteral("/scanner-settings.png")));
}
