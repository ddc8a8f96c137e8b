#pragma once
// The dialog of a JPEG quality (1 to 100) and a progressive flag, edited in place through the
// caller's pointers, written only on acceptance.
#include "originals/images/ImageDialogBase.h"

#include <cstdint>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

class TJPEGParamsEditorForm : public TImageDialogBase {
    Q_OBJECT
public:
    TJPEGParamsEditorForm(QWidget* owner, int32_t* quality, bool* progressive);

    QGroupBox* ParamsBox;
    QLabel* QualityLabel;
    QSlider* QualityBar;
    QLineEdit* QualityEdit;
    QCheckBox* ProgressiveBox;

protected:
    bool FormCloseQuery(int modalResult) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void QualityBarChange();
    // Moves the bar to the number of a text the edit keeps; false when it is out of bounds.
    bool MoveBarTo(const QString& text);

    int32_t* FQuality;
    bool* FProgressive;
    bool FUpdating = false;
};
