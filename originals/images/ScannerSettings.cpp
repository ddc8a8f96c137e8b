/*
 * Holds the paper and resolution tables the scanner dialog draws on, and moves a settings record
 * to and from the store. One table of names and members drives both directions, so a field added
 * to the record has to be added there too in order to persist. Loading and saving work on the
 * store's current key, which the caller opens first.
 */
#include "originals/images/ScannerSettings.h"

#include "framework/foundation/DBExtRegistry.h"
#include "originals/images/StoredFields.h"

// The row number is what PaperType stores, so rows must keep their places: the default 5 is A4.
// Sizes are upright, in inches, height first. Row 13 is zero because a custom size lives in the
// record.
const TScannerPaper ScannerPapers[14] = {
    {"Letter", 11.0, 8.5}, {"Slide", 11.0, 7.33}, {"Statement", 8.5, 5.5}, {"Executive", 10.5, 7.25},
    {"A3", 16.54, 11.69}, {"A4", 11.69, 8.27}, {"A5", 8.27, 5.83}, {"B4 (ISO)", 13.9, 9.84},
    {"B4 (JIS)", 14.33, 10.12}, {"B5 (ISO)", 9.84, 6.93}, {"B5 (JIS)", 10.12, 7.17}, {"B6 (ISO)", 6.93, 4.92},
    {"B6 (JIS)", 7.17, 5.04}, {"Користувацький", 0, 0},
};

const int ScannerResolutions[7] = {100, 150, 200, 300, 400, 500, 600};

namespace {

// In the order they are written.
const TStoredField<TScannerSettings> kScannerFields[] = {
    {"ManualMultiPageDelay", &TScannerSettings::ManualMultiPageDelay},
    {"ManualMultiPageScan", &TScannerSettings::ManualMultiPageScan},
    {"PaperType", &TScannerSettings::PaperType},
    {"PaperOrientation", &TScannerSettings::PaperOrientation},
    {"PaperHeight", &TScannerSettings::PaperHeight},
    {"PaperLeftMargin", &TScannerSettings::PaperLeftMargin},
    {"Resolution", &TScannerSettings::Resolution},
    {"ImageType", &TScannerSettings::ImageType},
    {"Units", &TScannerSettings::Units},
    {"ScannerName", &TScannerSettings::ScannerName},
    {"PaperTopMargin", &TScannerSettings::PaperTopMargin},
    {"PaperWidth", &TScannerSettings::PaperWidth},
    {"UseADF", &TScannerSettings::UseADF},
    {"UseDuplexScan", &TScannerSettings::UseDuplexScan},
    {"UseNativeTransferMode", &TScannerSettings::UseNativeTransferMode},
};

} // namespace

void TScannerSettings::LoadFromStore(TBaseRegistryController* store)
{
    if (!store)
        return;
    const TScannerSettings d;
    TScannerSettings t;
    ReadStoredFields(*store, t, d, kScannerFields);
    *this = t;
}

void TScannerSettings::SaveToStore(TBaseRegistryController* store) const
{
    if (store)
        WriteStoredFields(*store, *this, TScannerSettings(), kScannerFields);
}

QString ScannerKeyName(const QString& scannerName)
{
    QString key = scannerName;
    // "%" goes first, or the signs added for "\" would be escaped again: "A\B" must give "A%5CB",
    // not "A%255CB".
    key.replace(u'%', QStringLiteral("%25"));
    key.replace(u'\\', QStringLiteral("%5C"));
    return key;
}
