#include "originals/images/ScannerSettings.h"

#include "framework/foundation/DBExtRegistry.h"

const TScannerPaper ScannerPapers[14] = {
    {"Letter", 11.0, 8.5}, {"Slide", 11.0, 7.33}, {"Statement", 8.5, 5.5}, {"Executive", 10.5, 7.25},
    {"A3", 16.54, 11.69}, {"A4", 11.69, 8.27}, {"A5", 8.27, 5.83}, {"B4 (ISO)", 13.9, 9.84},
    {"B4 (JIS)", 14.33, 10.12}, {"B5 (ISO)", 9.84, 6.93}, {"B5 (JIS)", 10.12, 7.17}, {"B6 (ISO)", 6.93, 4.92},
    {"B6 (JIS)", 7.17, 5.04}, {"Користувацький", 0, 0},
};

const int ScannerResolutions[7] = {100, 150, 200, 300, 400, 500, 600};

void TScannerSettings::LoadFromStore(TBaseRegistryController* store)
{
    if (!store)
        return;
    const TScannerSettings d;
    TScannerSettings t;
    int32_t orientation = d.PaperOrientation;
    store->ReadIntegerDef(QStringLiteral("ManualMultiPageDelay"), t.ManualMultiPageDelay, d.ManualMultiPageDelay);
    store->ReadBoolDef(QStringLiteral("ManualMultiPageScan"), t.ManualMultiPageScan, d.ManualMultiPageScan);
    store->ReadIntegerDef(QStringLiteral("PaperType"), t.PaperType, d.PaperType);
    store->ReadIntegerDef(QStringLiteral("PaperOrientation"), orientation, d.PaperOrientation);
    t.PaperOrientation = uint8_t(orientation);
    store->ReadFloatDef(QStringLiteral("PaperHeight"), t.PaperHeight, d.PaperHeight);
    store->ReadFloatDef(QStringLiteral("PaperLeftMargin"), t.PaperLeftMargin, d.PaperLeftMargin);
    store->ReadIntegerDef(QStringLiteral("Resolution"), t.Resolution, d.Resolution);
    store->ReadIntegerDef(QStringLiteral("ImageType"), t.ImageType, d.ImageType);
    store->ReadIntegerDef(QStringLiteral("Units"), t.Units, d.Units);
    store->ReadStringDef(QStringLiteral("ScannerName"), t.ScannerName, d.ScannerName);
    store->ReadFloatDef(QStringLiteral("PaperTopMargin"), t.PaperTopMargin, d.PaperTopMargin);
    store->ReadFloatDef(QStringLiteral("PaperWidth"), t.PaperWidth, d.PaperWidth);
    store->ReadBoolDef(QStringLiteral("UseADF"), t.UseADF, d.UseADF);
    store->ReadBoolDef(QStringLiteral("UseDuplexScan"), t.UseDuplexScan, d.UseDuplexScan);
    store->ReadBoolDef(QStringLiteral("UseNativeTransferMode"), t.UseNativeTransferMode, d.UseNativeTransferMode);
    *this = t;
}

void TScannerSettings::SaveToStore(TBaseRegistryController* store) const
{
    if (!store)
        return;
    const TScannerSettings d;
    store->WriteIntegerDef(QStringLiteral("ManualMultiPageDelay"), ManualMultiPageDelay, d.ManualMultiPageDelay);
    store->WriteBoolDef(QStringLiteral("ManualMultiPageScan"), ManualMultiPageScan, d.ManualMultiPageScan);
    store->WriteIntegerDef(QStringLiteral("PaperType"), PaperType, d.PaperType);
    store->WriteIntegerDef(QStringLiteral("PaperOrientation"), PaperOrientation, d.PaperOrientation);
    store->WriteFloatDef(QStringLiteral("PaperHeight"), PaperHeight, d.PaperHeight);
    store->WriteFloatDef(QStringLiteral("PaperLeftMargin"), PaperLeftMargin, d.PaperLeftMargin);
    store->WriteIntegerDef(QStringLiteral("Resolution"), Resolution, d.Resolution);
    store->WriteIntegerDef(QStringLiteral("ImageType"), ImageType, d.ImageType);
    store->WriteIntegerDef(QStringLiteral("Units"), Units, d.Units);
    store->WriteStringDef(QStringLiteral("ScannerName"), ScannerName, d.ScannerName);
    store->WriteFloatDef(QStringLiteral("PaperTopMargin"), PaperTopMargin, d.PaperTopMargin);
    store->WriteFloatDef(QStringLiteral("PaperWidth"), PaperWidth, d.PaperWidth);
    store->WriteBoolDef(QStringLiteral("UseADF"), UseADF, d.UseADF);
    store->WriteBoolDef(QStringLiteral("UseDuplexScan"), UseDuplexScan, d.UseDuplexScan);
    store->WriteBoolDef(QStringLiteral("UseNativeTransferMode"), UseNativeTransferMode, d.UseNativeTransferMode);
}

QString ScannerKeyName(const QString& scannerName)
{
    QString key = scannerName;
    key.replace(u'%', QStringLiteral("%25"));
    key.replace(u'\\', QStringLiteral("%5C"));
    return key;
}
