#pragma once
// The settings of one scanner (TScannerSettings): scan mode, resolution, paper and its
// orientation, margins, feeder, duplex, the manual multi-page scan with its pause; all lengths
// in inches. Read from and written to the store's current key, a value at its default left out.
#include <QString>

#include <cstdint>

class TBaseRegistryController;

// The standard papers of a scanner: 0 to 12, 13 custom; the item "Не встановлювати" (-1)
// comes first in the dialog's list.
struct TScannerPaper {
    const char* Name;
    double Height;
    double Width;
};
extern const TScannerPaper ScannerPapers[14];
extern const int ScannerResolutions[7];

struct TScannerSettings {
    double PaperHeight = 11.69;
    double PaperLeftMargin = 0;
    int32_t ManualMultiPageDelay = 5;
    bool ManualMultiPageScan = false;
    uint8_t PaperOrientation = 0;   // 0 portrait, 1 landscape
    int32_t PaperType = 5;          // -1 not set, 0-12 a standard paper, 13 custom
    int32_t Resolution = 300;
    int32_t ImageType = 1;          // 0 black-and-white, 1 gray, 2 colour, 3 left to the scanner
    int32_t Units = 1;              // 0 inches, 1 millimetres, 2 centimetres
    QString ScannerName;
    double PaperTopMargin = 0;
    double PaperWidth = 8.27;
    bool UseADF = false;
    bool UseDuplexScan = false;
    bool UseNativeTransferMode = false;

    void Clear() { *this = TScannerSettings(); }
    void Assign(const TScannerSettings& source) { *this = source; }
    // Reads the record from the store's current key; nothing happens without a store.
    void LoadFromStore(TBaseRegistryController* store);
    void SaveToStore(TBaseRegistryController* store) const;
};

// The key of a scanner's settings: its name with "\" (a key separator) and "%" escaped.
QString ScannerKeyName(const QString& scannerName);
