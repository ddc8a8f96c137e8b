#pragma once
// The dialog of an external codec's parameters: its file type, the transfer format with its
// JPEG or TIFF parameters, the two command templates and the working folder. It edits the
// caller's record in place on acceptance; the JPEG and TIFF dialogs change only its working
// copies until then.
#include "originals/images/ImageDialogBase.h"

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class TExtCodecParamsData;

class TExtCodecParamsEditorForm : public TImageDialogBase {
    Q_OBJECT
public:
    TExtCodecParamsEditorForm(QWidget* owner, TExtCodecParamsData* params);

    QGroupBox* ParamsBox;
    QLabel* ExtensionLabel;
    QLineEdit* ExtensionEdit;
    QLabel* OriginalImageFormatLabel;
    QComboBox* OriginalImageFormatBox;
    QPushButton* ParamsButton;
    QLabel* DecodeViewCommandLabel;
    QLineEdit* DecodeViewCommandEdit;
    QLabel* EncodeCommandLabel;
    QLineEdit* EncodeEditCommandEdit;
    QLabel* WorkFolderLabel;
    QLineEdit* WorkFolderEdit;

protected:
    bool FormCloseQuery(int modalResult) override;

private:
    void OriginalImageFormatBoxChange();
    void ParamsButtonClick();
    // An empty command of a converter: refused with CommandsRequired, else asked about.
    bool EmptyCommandAllowed(const QString& error, const QString& question, QLineEdit* edit);

    TExtCodecParamsData* FParams;
    int32_t FJPEGQuality;
    bool FJPEGProgressive;
    int32_t FTIFFCompression;
};
