#pragma once
// The dialog of one scanner's settings, against what the scanner offers: scan mode, resolution,
// paper (standard sizes that fit its bed, or a size of one's own with margins) and orientation
// in a chosen unit, the document feeder, duplex, the transfer mode and the manual multi-page
// scan with its delay. The caller passes a copy of the record and keeps it after OK.
#include "originals/images/ImageDialogBase.h"
#include "originals/images/ScannerSettings.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
namespace scanning { class TScanSource; }

class TScannerSettingsEditorForm : public TImageDialogBase {
    Q_OBJECT
public:
    // Without a source the dialog loads the scanner of the record's name; it throws
    // std::runtime_error when there is none to load.
    TScannerSettingsEditorForm(QWidget* owner, scanning::TScanSource* source, TScannerSettings* settings);
    ~TScannerSettingsEditorForm() override;

    QComboBox* PaperBox;
    QComboBox* UnitsBox;
    QRadioButton* PortraitButton;
    QRadioButton* LandscapeButton;
    // The sheet of the chosen orientation; a double click on it turns the orientation over.
    QLabel* PortraitImg;
    QLabel* LandscapeImg;
    QLineEdit* TopEdit;
    QLineEdit* LeftEdit;
    QLineEdit* HeightEdit;
    QLineEdit* WidthEdit;
    QComboBox* ScanModeBox;
    QComboBox* ResolutionBox;
    QCheckBox* UseADFBox;
    QCheckBox* UseDuplexScanBox;
    QCheckBox* UseNativeTransferModeBox;
    QCheckBox* ManualMultiPageScanBox;
    QLineEdit* PageDelayEdit;

protected:
    bool FormCloseQuery(int modalResult) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdatePaperEdits();
    void PaperBoxChange();
    void ManualMultiPageScanBoxClick();
    bool CheckPageDelay();
    QString FormatLength(double inches) const;
    bool ReadLength(QLineEdit* edit, double& inches) const;
    int RowOfItem(int item) const;   // -1 "Не встановлювати", 13 the custom size
    bool CustomSelected() const;

    TScannerSettings* FScannerSettings;
    std::unique_ptr<scanning::TScanSource> FOwnSource;
    scanning::TScanSource* FSource;
    double FPhysicalHeight = 0;
    double FPhysicalWidth = 0;
    std::vector<int> FPixelTypes;
    std::vector<int> FRowOfItem;   // the paper row of each item after the first
};
