// The scanning component over SANE's test scanners: the list, the settings, what a sheet comes
// back as and the reading of a sheet on a thread of its own.
#include "platform/scanning/ScanSources.h"
#include "platform/scanning/SheetReader.h"
#include "SaneTestScanners.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace scanning;

TEST(ScanSources, TheTestScannersAreListed)
{
    const QStringList sources = TScanSource::Sources();
    EXPECT_TRUE(sources.contains("test:0"));
    EXPECT_TRUE(sources.contains("test:1"));
    TScanSource source;
    EXPECT_FALSE(source.Load("nothing:here"));
    EXPECT_FALSE(source.Loaded());
    ASSERT_TRUE(source.Load("test:1"));
    EXPECT_EQ(source.Name(), "test:1");
    EXPECT_NEAR(source.PhysicalWidth(), 200 / 25.4, 1e-6);
    EXPECT_EQ(source.PixelTypes(), (std::vector<int>{ptBlackWhite, ptGray, ptColor}));
    EXPECT_EQ(source.Resolutions({100, 150, 2000}), (std::vector<int>{100, 150}));   // 1 to 1200
    EXPECT_TRUE(source.HasFeeder());
    EXPECT_FALSE(source.HasDuplex());
    source.Unload();
    EXPECT_FALSE(source.Loaded());
}

TEST(ScanSources, ASheetInEachPixelType)
{
    struct Case { int pixelType; QImage::Format format; };
    const Case cases[] = {{ptGray, QImage::Format_Grayscale8}, {ptColor, QImage::Format_RGB888},
                          {ptBlackWhite, QImage::Format_Mono}};
    TScanSource source;
    ASSERT_TRUE(source.Load("test:0"));
    for (const Case& c : cases) {
        ASSERT_TRUE(source.SetPixelType(c.pixelType));
        ASSERT_TRUE(source.SetResolution(100));
        ASSERT_TRUE(source.SetFrame(0, 0, 1, 0.5));   // an inch by half an inch
        TScannedImage image;
        ASSERT_TRUE(source.Acquire(image)) << source.Error().toStdString();
        EXPECT_EQ(image.PixelType, c.pixelType);
        EXPECT_EQ(image.Image.format(), c.format);
        EXPECT_NEAR(image.Image.width(), 100, 3);   // the frame goes by whole millimetres
        EXPECT_NEAR(image.Image.height(), 50, 3);
        EXPECT_DOUBLE_EQ(image.XResolution, 100);
        EXPECT_EQ(qGray(image.Image.pixel(10, 10)), 0);   // the solid black picture
    }
    EXPECT_TRUE(source.SetFeeder(true));   // the test scanner has a feeder
    EXPECT_TRUE(source.SetFeeder(false));
}

namespace {

// Waits for the reader within a bound far above what the test needs; the percentages seen.
std::vector<int> waitFor(const TSheetReader& reader, int boundMs = 20000)
{
    std::vector<int> seen;
    QElapsedTimer clock;
    clock.start();
    while (!reader.Finished() && clock.elapsed() < boundMs) {
        seen.push_back(reader.Percent());
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return seen;
}

}

// The test scanners send a sheet in pieces (see sane/test.conf): the reader takes it on its own
// thread, its share growing to the whole; stopped in the middle, it ends at once without the
// sheet, and the scanner scans again.
TEST(ScanSources, ASheetIsReadOnAThreadOfItsOwnAndStopsInTheMiddle)
{
    TScanSource source;
    ASSERT_TRUE(source.Load("test:0"));
    ASSERT_TRUE(source.SetPixelType(ptGray));
    ASSERT_TRUE(source.SetResolution(300));
    ASSERT_TRUE(source.SetFrame(0, 0, 2, 2));
    TScannedImage image;
    {
        TSheetReader reader(source);
        const std::vector<int> seen = waitFor(reader);
        ASSERT_TRUE(reader.Finished());
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](int p) { return p > 0 && p < 100; }))
            << "the sheet came in pieces";
        EXPECT_EQ(reader.Percent(), 100);
        ASSERT_TRUE(reader.Result(image)) << reader.Error().toStdString();
        EXPECT_NEAR(image.Image.width(), 600, 6);
        EXPECT_TRUE(reader.Error().isEmpty());
    }

    // Some seconds of pieces at 600 dots per inch over the whole bed.
    ASSERT_TRUE(source.SetResolution(600));
    ASSERT_TRUE(source.SetFrame(0, 0, 80 / 25.4, 100 / 25.4));
    {
        TSheetReader reader(source);
        QElapsedTimer clock;
        clock.start();
        while (reader.Percent() == 0 && !reader.Finished() && clock.elapsed() < 20000)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_FALSE(reader.Finished());
        reader.Stop();
        waitFor(reader, 2000);
        ASSERT_TRUE(reader.Finished()) << "the sheet ends when stopped";
        EXPECT_LT(reader.Percent(), 50);
        EXPECT_TRUE(reader.Stopped());
        EXPECT_FALSE(reader.Result(image));
        EXPECT_TRUE(reader.Error().isEmpty());
    }
    ASSERT_TRUE(source.SetResolution(100));
    ASSERT_TRUE(source.SetFrame(0, 0, 1, 1));
    EXPECT_TRUE(source.Acquire(image)) << source.Error().toStdString();
}

// The formats a device may announce: those taken, and those refused with the reason before a
// byte is read, never dividing by a line of no bytes nor reserving an untold size.
TEST(ScanSources, TheSheetFormatsTakenAndRefused)
{
    const QString noLine = QStringLiteral("Сканер не повідомив ширину рядка зображення; аркуш не прийнято.");
    const QString passes = QStringLiteral("Сканер надсилає кольори зображення окремими проходами, а програма приймає "
                                          "лише зображення, надіслане одним проходом. Оберіть інший режим сканування.");
    const QString large = QStringLiteral("Зображення зі сканера більше за 1024 МБ; зменште роздільну здатність або "
                                         "розмір аркуша.");
    struct Case { const char* name; TSheetFormat format; QString refusal; };
    const Case cases[] = {
        {"gray", {TSheetFrame::Gray, true, 100, 100, 50, 8}, {}},
        {"gray of untold height", {TSheetFrame::Gray, true, 100, 100, -1, 8}, {}},
        {"colour", {TSheetFrame::Rgb, true, 300, 100, 50, 8}, {}},
        {"black and white", {TSheetFrame::Gray, true, 13, 100, 50, 1}, {}},
        {"no bytes per line", {TSheetFrame::Gray, true, 0, 100, -1, 8}, noLine},
        {"no points per line", {TSheetFrame::Gray, true, 100, 0, 50, 8}, noLine},
        {"a colour of three passes", {TSheetFrame::OneColour, false, 100, 100, 50, 8}, passes},
        {"a first frame of several", {TSheetFrame::Gray, false, 100, 100, 50, 8}, passes},
        {"16-bit gray", {TSheetFrame::Gray, true, 200, 100, 50, 16},
         QStringLiteral("Сканер надсилає зображення з глибиною кольору 16 біт, а програма приймає лише 1 або 8 біт "
                        "(кольорове зображення лише 8 біт). Оберіть інший режим сканування.")},
        {"1-bit colour", {TSheetFrame::Rgb, true, 38, 100, 50, 1},
         QStringLiteral("Сканер надсилає зображення з глибиною кольору 1 біт, а програма приймає лише 1 або 8 біт "
                        "(кольорове зображення лише 8 біт). Оберіть інший режим сканування.")},
        {"a line shorter than its points", {TSheetFrame::Rgb, true, 100, 100, 50, 8},
         QStringLiteral("Сканер повідомив неможливий розмір зображення (100 точок і 100 байт у рядку, 50 рядків); "
                        "аркуш не прийнято.")},
        {"a line too wide", {TSheetFrame::Gray, true, 2000000, 2000000, -1, 8},
         QStringLiteral("Сканер повідомив неможливий розмір зображення (2000000 точок і 2000000 байт у рядку, -1 "
                        "рядків); аркуш не прийнято.")},
        {"a sheet over the bound", {TSheetFrame::Rgb, true, 90000, 30000, 20000, 8}, large},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetRefusal(c.format), c.refusal) << c.name;
}
