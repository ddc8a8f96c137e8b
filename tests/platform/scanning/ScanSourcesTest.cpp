// The scanning component over SANE's test scanners: the list, the settings, what a sheet comes
// back as and the reading of a sheet on a thread of its own.
#include "platform/scanning/ScanSources.h"
#include "platform/scanning/SheetReader.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <thread>

using namespace scanning;

namespace {

struct SaneTestScanners {
    SaneTestScanners() { qputenv("SANE_CONFIG_DIR", RZ_SANE_TEST_CONFIG); }
};

const SaneTestScanners configured;

}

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
