#pragma once
// The dialog of a free rotation: an angle in degrees (no sign, any size) and a direction.
#include "originals/images/ImageDialogBase.h"

class QGroupBox;
class QLineEdit;
class QRadioButton;

class TImageRotateEditorForm : public TImageDialogBase {
    Q_OBJECT
public:
    explicit TImageRotateEditorForm(QWidget* owner);

    QGroupBox* ParamsBox;
    QRadioButton* RotateLeftButton;
    QRadioButton* RotateRightButton;
    QLineEdit* AngleEdit;

    // The angle for the viewer's turn (a right turn negative); false with "Невірний формат
    // числа" shown over the dialog when the field holds no number.
    bool Angle(double& degrees);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
