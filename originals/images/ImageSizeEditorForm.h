#pragma once
// The dialog of a page's size: its pixel size (pixels or percent), its printed size (inches,
// millimetres, centimetres) and its resolution (per inch or per centimetre), with the
// proportions kept when asked and the interpolation chosen. It edits the caller's record in
// place as the user types. A resolution in pixels per centimetre converts back rounded, and an
// edit the dialog wrote itself is not applied again when it is accepted, so 300 stays 300.
#include "originals/images/ImageDialogBase.h"

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

struct TImageResizeParams {
    int32_t Height = 0;
    int32_t Filter = 2;   // 0 nearest, 1 bilinear, 2 bicubic
    uint16_t Resolution = 0;
    int32_t Width = 0;
};

class TImageSizeEditorForm : public TImageDialogBase {
    Q_OBJECT
public:
    TImageSizeEditorForm(QWidget* owner, TImageResizeParams* params);

    QGroupBox* ParamsBox;
    QLineEdit* ImageWidthEdit;
    QComboBox* ImageWidthUnitsBox;
    QLineEdit* ImageHeightEdit;
    QComboBox* ImageHeightUnitsBox;
    QLineEdit* PrintWidthEdit;
    QComboBox* PrintWidthUnitsBox;
    QLineEdit* PrintHeightEdit;
    QComboBox* PrintHeightUnitsBox;
    QLineEdit* ResolutionEdit;
    QComboBox* ResolutionUnitsBox;
    QCheckBox* ProportionalCheckBox;
    QComboBox* FilterBox;

protected:
    bool FormCloseQuery(int modalResult) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Edit { Width, Height, PrintWidth, PrintHeight, Resolution };
    Edit EditOf(QLineEdit* edit) const;
    QLineEdit* EditFor(Edit edit) const;
    bool IsPixelEdit(QLineEdit* edit) const;
    bool Parse(QLineEdit* edit, const QString& text, double& value) const;
    void ApplyEditorValue(QLineEdit* edit, double value);
    bool CheckEditorValue(QLineEdit* edit);
    void EditorChange(QLineEdit* edit);
    void Rewrite(QLineEdit* edit);
    void RewriteAll();
    double PrintFactor(QComboBox* box) const;

    TImageResizeParams* FParams;
    int FInitialWidth;
    int FInitialHeight;
    bool FUpdating = false;
    bool FAppliedByKey = false;
    // Edits the user typed into since the dialog last wrote them.
    bool FTyped[5] = {};
};
