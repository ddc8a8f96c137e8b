#pragma once
// The dialog of a tonal correction of the current page: brightness and contrast, saturation, or
// levels (shadow, light, gamma). It shows the page reduced to the dialog, unchanged and with the
// correction, the latter refreshed 200 ms after the last change. It only fills the caller's
// record: on OK the positions of its three bars, hidden rows included.
#include "originals/images/ImageDialogBase.h"

#include "platform/imaging/ImagingKit.h"

#include <QTimer>

#include <cstdint>

class QLabel;
class QSlider;
class TImageBox;

struct TImageCorrectionParams {
    int32_t FirstValue = 0;
    int32_t SecondValue = 0;
    int32_t ThirdValue = 0;
    int32_t Effect = 5;   // 5 brightness and contrast, 6 saturation, 10 levels
    const imaging::TImageData* SourceImage = nullptr;
};

// 10 ^ (position / 500) with two decimals in the locale's notation.
QString GammaText(int position);

class TMainImageSettingsEditorForm : public TImageDialogBase {
    Q_OBJECT
public:
    TMainImageSettingsEditorForm(QWidget* owner, TImageCorrectionParams* params);

    TImageBox* OriginalImageBox;
    TImageBox* DestImageBox;
    QLabel* FirstEffectLabel;
    QSlider* FirstEffectBar;
    QLineEdit* FirstValueEdit;
    QLabel* SecondEffectLabel;
    QSlider* SecondEffectBar;
    QLineEdit* SecondValueEdit;
    QLabel* ThirdEffectLabel;
    QSlider* ThirdEffectBar;
    QLineEdit* ThirdValueEdit;
    QTimer ApplyTimer;

    // The reduced working copy the previews show.
    const imaging::TImageData& PreviewImage() const { return FPreviewImage; }
    // The corrected copy, as the right-hand box shows it after the delay.
    void UpdatePreview();

protected:
    bool FormCloseQuery(int modalResult) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSlider* BarOf(QLineEdit* edit) const;
    // Moves the bar of `edit` to what `candidate` reads; false when it reads nothing in range.
    bool Judge(QLineEdit* edit, const QString& candidate);
    void BarChanged(int row);

    TImageCorrectionParams* FCorrectionParams;
    imaging::TImageData FPreviewImage;
    bool FUpdating = true;
    bool FTyping = false;
};
