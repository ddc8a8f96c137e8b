// The image work settings and the scanner settings in a settings store: defaults left out,
// the codec's and the scanners' subkeys, look-up by name, copies.
#include "originals/images/DocImagesSettings.h"

#include "framework/foundation/DBExtRegistry.h"
#include "support/TempRegistry.h"

#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("Software\\Test\\OriginalImages");

// Each call opens another controller on the same key, and the true makes the key when it is
// absent. Tests use a second call to see what was really stored, and to get the path a controller
// should stand at. The temporary registry has to exist before the first call.
std::unique_ptr<TWinRegistryController> store()
{
    auto s = std::make_unique<TWinRegistryController>();
    s->OpenKey(kKey, true);
    return s;
}

QStringList valueNames(TBaseRegistryController& s)
{
    QStringList names;
    s.GetValueNames(names);
    return names;
}

}

TEST(DocImagesSettings, AnEmptyStoreGivesTheDefaultsAndDefaultsLeaveNoValues)
{
    testsupport::TempRegistry registry;
    auto s = store();
    TDocImagesSettings settings;
    // A value that is not the default goes in first, so the 85 below can only come from Load, not
    // from the constructor.
    settings.ExportJPEGQuality = 10;
    settings.Load(s.get());
    EXPECT_EQ(settings.ExportJPEGQuality, 85);
    EXPECT_EQ(settings.ImageSizeUnit, 3);
    EXPECT_EQ(settings.TempCompressionLevel, 1);
    EXPECT_DOUBLE_EQ(settings.SkewMaxDeviationAngle, 10.0);
    EXPECT_EQ(settings.ExtCoder.JPEGQuality, 80);
    EXPECT_TRUE(settings.ScannerSettings.empty());

    // These two are left over from an earlier save. Saving defaults has to delete them, not just
    // skip writing: a 50 left behind would be read back at the next load instead of 85.
    s->WriteInteger("ExportJPEGQuality", 50);
    s->WriteString("TempPathName", "/tmp/x");
    TDocImagesSettings defaults;
    defaults.Save(s.get());
    EXPECT_TRUE(valueNames(*s).isEmpty()) << valueNames(*s).join(',').toStdString();
    // Save goes down into subkeys and has to come back to the key it was given, because the caller
    // goes on using the same controller.
    EXPECT_EQ(s->GetCurrentPath(), store()->GetCurrentPath());
    ASSERT_TRUE(s->OpenKey("ExtCoder", false));
    EXPECT_TRUE(valueNames(*s).isEmpty());
}

TEST(DocImagesSettings, ValuesTheCodecAndTheScannersRoundTrip)
{
    testsupport::TempRegistry registry;
    TDocImagesSettings settings;
    settings.TempPathName = "/var/tmp";
    settings.TempCompressionLevel = 3;
    settings.ExportAsMultipageImage = false;
    settings.ExportImageFormat = efTIFF;
    settings.BlackPointThreshold = 2.5;
    settings.ExtCoder.Extension = "djvu";
    settings.ExtCoder.EncodeEditCommand = "c44 %1 %2";
    settings.ExtCoder.WorkFolder = "/w";
    settings.ExtCoder.Kind = ckProgram;   // not stored
    TScannerSettings flatbed;
    // The backslash separates levels in a key path, so this name cannot be a key as it stands. It
    // is stored as %5C, which keeps one flat subkey per scanner, and loading turns it back: the
    // look-up below uses the plain name.
    flatbed.ScannerName = "Canon LiDE\\2";
    flatbed.Resolution = 600;
    flatbed.PaperOrientation = 1;
    flatbed.PaperWidth = 5.5;
    flatbed.UseADF = true;
    settings.SetScannerSettings(flatbed.ScannerName, flatbed);
    TScannerSettings other;
    other.ScannerName = "Noname";
    settings.SetScannerSettings("Noname", other);
    flatbed.ManualMultiPageDelay = 9;
    settings.SetScannerSettings(flatbed.ScannerName, flatbed);   // replaces, adds nothing
    ASSERT_EQ(settings.ScannerSettings.size(), 2u);
    {
        // The writing controller is gone before another one reads, so the values below come from
        // the store itself.
        auto s = store();
        settings.Save(s.get());
        EXPECT_EQ(s->ReadInteger("ExportAsMultipageImage"), 0);
        ASSERT_TRUE(s->OpenKey("ScannerSettings", false));
        QStringList keys;
        s->GetKeyNames(keys);
        // Sorted because the order in which the store lists its subkeys does not matter here.
        keys.sort();
        EXPECT_EQ(keys, (QStringList{"Canon LiDE%5C2", "Noname"}));
    }
    TDocImagesSettings back;
    auto s = store();
    back.Load(s.get());
    EXPECT_EQ(back.TempPathName, "/var/tmp");
    EXPECT_EQ(back.TempCompressionLevel, 3);
    EXPECT_FALSE(back.ExportAsMultipageImage);
    EXPECT_EQ(back.ExportImageFormat, efTIFF);
    EXPECT_DOUBLE_EQ(back.BlackPointThreshold, 2.5);
    EXPECT_EQ(back.ExtCoder.Extension, "djvu");
    EXPECT_EQ(back.ExtCoder.EncodeEditCommand, "c44 %1 %2");
    EXPECT_EQ(back.ExtCoder.WorkFolder, "/w");
    EXPECT_EQ(back.ExtCoder.Kind, ckConverter);
    const TScannerSettings read = back.GetScannerSettings("Canon LiDE\\2");
    EXPECT_EQ(read.Resolution, 600);
    EXPECT_EQ(read.PaperOrientation, 1);
    EXPECT_DOUBLE_EQ(read.PaperWidth, 5.5);
    EXPECT_TRUE(read.UseADF);
    // The 9 was set only before the second SetScannerSettings, so it shows that the replacement
    // was kept and not the first record.
    EXPECT_EQ(read.ManualMultiPageDelay, 9);
    // An unknown name is no failure: the caller gets a record of defaults that carries the name
    // asked for.
    const TScannerSettings missing = back.GetScannerSettings("Epson");
    EXPECT_EQ(missing.ScannerName, "Epson");
    EXPECT_EQ(missing.Resolution, 300);
    EXPECT_EQ(s->GetCurrentPath(), store()->GetCurrentPath());

    TDocImagesSettings copy;
    copy = back;
    // The second assignment meets a target that already holds two scanners. It has to replace
    // them: appending would give four.
    copy = back;
    EXPECT_EQ(copy.ScannerSettings.size(), 2u);
    EXPECT_TRUE(copy.ExtCoder.IsEqual(back.ExtCoder));
}

// No scanner's own interface exists to show, so an old file's "on" must not skip the scan
// parameters asked before each scan.
TEST(DocImagesSettings, AStoredScannerInterfaceReadsAsOff)
{
    testsupport::TempRegistry registry;
    auto s = store();
    s->WriteBool("UseScannerInterface", true);
    s->WriteBool("ShowBeforeEachScan", true);
    TDocImagesSettings settings;
    settings.Load(s.get());
    EXPECT_FALSE(settings.UseScannerInterface);
    EXPECT_TRUE(settings.ShowBeforeEachScan);
}

TEST(DocImagesSettings, ScannerDefaultsLeaveNoValues)
{
    testsupport::TempRegistry registry;
    auto s = store();
    TScannerSettings scanner;
    // A leftover again: the scanner holds the default resolution, so saving it has to remove this
    // 150.
    s->WriteInteger("Resolution", 150);
    scanner.SaveToStore(s.get());
    EXPECT_TRUE(valueNames(*s).isEmpty());
    scanner.LoadFromStore(nullptr);   // nothing happens
    EXPECT_EQ(scanner.PaperType, 5);
    // PaperType is an index into ScannerPapers, so putting a paper in front of A4 would silently
    // change what the default 5 means.
    EXPECT_STREQ(ScannerPapers[scanner.PaperType].Name, "A4");
}
