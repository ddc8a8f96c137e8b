// A scanner that cannot tell its sheet's height before the sheet's end (SANE's test scanner as a
// hand scanner): the sheet is read to its end and its height taken from the bytes; its colour
// sent in three passes is refused in the user's words.
#include "platform/scanning/ScanSources.h"
#include "platform/scanning/SheetReader.h"
#include "SaneTestScanners.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <chrono>
#include <thread>

using namespace scanning;

TEST(HandScanner, TheSheetIsReadToItsEndAndItsColourInPassesRefused)
{
    TScanSource source;
    ASSERT_TRUE(source.Load("test:0")) << source.Error().toStdString();
    ASSERT_TRUE(source.SetPixelType(ptGray));
    ASSERT_TRUE(source.SetResolution(100));
    ASSERT_TRUE(source.SetFrame(0, 0, 1, 2));
    TScannedImage image;
    {
        TSheetReader reader(source);
        QElapsedTimer clock;
        clock.start();
        while (!reader.Finished() && clock.elapsed() < 20000)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(reader.Finished());
        ASSERT_TRUE(reader.Result(image)) << reader.Error().toStdString();
    }
    EXPECT_NEAR(image.Image.width(), 433, 5) << "a hand scanner's fixed width of 11 cm at 100 dpi";
    // The test scanner as a hand scanner sends a sheet of its own length, whatever the frame.
    EXPECT_NEAR(image.Image.height(), 170 / 25.4 * 100, 4) << "the height the bytes give";
    EXPECT_EQ(qGray(image.Image.pixel(10, image.Image.height() - 1)), 0);

    ASSERT_TRUE(source.SetPixelType(ptColor));
    EXPECT_FALSE(source.Acquire(image));
    EXPECT_EQ(source.Error(), QStringLiteral("Сканер надсилає кольори зображення окремими проходами, а програма приймає "
                                             "лише зображення, надіслане одним проходом. Оберіть інший режим сканування."));
    ASSERT_TRUE(source.SetPixelType(ptGray));
    EXPECT_TRUE(source.Acquire(image)) << "the scanner scans again" << source.Error().toStdString();
}
