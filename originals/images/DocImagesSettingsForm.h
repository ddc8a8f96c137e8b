#pragma once
// The dialog of the image work settings ("Настроювання режимів роботи із зображеннями"): the
// scanner page, the viewing and export page, the automatic processing page. It edits the
// caller's record in place: the first two pages on commit, what its sub-dialogs accept and the
// automatic processing limits at once.
#include "originals/images/DocImagesSettings.h"
#include "originals/images/ImageDialogBase.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TPageChangeVeto;

class TDocImagesSettingsForm : public TImageDialogBase {
    Q_OBJECT
public:
    // `scanners` are the names of the scanners that can be chosen, in their order.
    TDocImagesSettingsForm(QWidget* owner, TDocImagesSettings* settings, const QStringList& scanners = {});

    QTabWidget* PageControl;
    QWidget* ScanTabSheet;
    QWidget* ImageTabSheet;
    QWidget* AutoCorrectionSheet;
    QComboBox* ScannerBox;
    QPushButton* ScannerSettingsButton;
    QRadioButton* SelfInterfaceButton;
    QRadioButton* ScannerInterfaceButton;
    QCheckBox* ShowParamsBeforeScanBox;
    QSpinBox* ScreenResolutionUpDown;
    QCheckBox* ImageResampleBox;
    QComboBox* SizeUnitsBox;
    QComboBox* TempCompressionBox;
    QLabel* TempFolderLabel;
    QLineEdit* TempFolderEdit;
    QToolButton* TempFolderButton;
    QCheckBox* CachedOnlyModifiedImagesBox;
    QCheckBox* UndoBufferInFileBox;
    QComboBox* ExportFormatBox;
    QPushButton* ParamsButton;
    QCheckBox* ExportAsMultipageFileBox;
    QLineEdit* BlackLevelEdit;
    QLineEdit* WhiteLevelEdit;
    QLineEdit* MaxDeviationAngelEdit;

    void ParamsButtonClick();
    // The chosen scanner's settings dialog; stored on OK. Throws when the scanner cannot be
    // opened, with nothing changed; the button shows that failure.
    void ScannerSettingsButtonClick();

protected:
    bool FormCloseQuery(int modalResult) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ValidateAutoCorrection();
    // The check of one limit edit; `target` null checks without writing.
    bool CheckLimit(QLineEdit* edit, double* target);
    bool TempFolderExists() const;

    TDocImagesSettings* FSettings;
    TPageChangeVeto* FPageVeto = nullptr;
};
