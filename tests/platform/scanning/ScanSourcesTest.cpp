// The scanning component over SANE's test scanners: the list, the settings and what a sheet
// comes back as.
#include "platform/scanning/ScanSources.h"

#include <gtest/gtest.h>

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
