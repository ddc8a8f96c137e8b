#pragma once
// The dialog of a TIFF compression code (0 none, 1 LZW, 2 RLE, 3 ZLib, 4 JPEG), edited in place
// through the caller's pointer, written only on acceptance.
#include "originals/images/ImageDialogBase.h"

#include <cstdint>

class QGroupBox;
class QRadioButton;

class TTIFFParamsEditorForm : public TImageDialogBase {
    Q_OBJECT
public:
    TTIFFParamsEditorForm(QWidget* owner, int32_t* compression);

    QGroupBox* ParamsBox;
    QRadioButton* UncompressedButton;
    QRadioButton* LZWButton;
    QRadioButton* RLEButton;
    QRadioButton* ZLibButton;
    QRadioButton* JPEGButton;

protected:
    bool FormCloseQuery(int modalResult) override;

private:
    int32_t* FCompression;
};
