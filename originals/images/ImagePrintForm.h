#pragma once
// The dialog that prints the viewer's current page ("Друк зображення"): printer, paper and
// orientation, four margins in millimetres, fitting to the printable area, centring across and
// down, copies, and a preview of the sheet with the image on it. Every choice of printer,
// paper, orientation and copies is applied to the printer layer's current printer at once; the
// job is one page.
#include "originals/images/DocImageData.h"
#include "originals/images/ImageDialogBase.h"

#include <QRect>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
namespace printing { class TPrinter; }

class TImagePrintForm : public TImageDialogBase {
    Q_OBJECT
public:
    // `image` is the viewer's page (a resolution of 0 becomes the screen's in it).
    TImagePrintForm(QWidget* owner, TImageDataEx* image, const QString& title);
    ~TImagePrintForm() override;

    QComboBox* PrintersListBox;
    QPushButton* PrinterPropertiesButton;
    QComboBox* PageSizeBox;
    QComboBox* OrientationBox;
    QLineEdit* LeftEdit;
    QLineEdit* TopEdit;
    QLineEdit* RightEdit;
    QLineEdit* BottomEdit;
    QCheckBox* FitToPageBox;
    QCheckBox* WidthCenterBox;
    QCheckBox* HeightCenterBox;
    QWidget* PreviewPaintBox;
    QLabel* PageLabel;
    QLabel* ScaleLabel;
    QSpinBox* CopiesUpDown;
    QAction* acPrint;

    double Scale() const { return FScale; }
    QRect PreviewRect() const { return FPreviewRect; }
    QRect SourceRect() const { return FSourceRect; }
    // Checks and takes one margin; a refusal is told, with the focus back in the edit.
    bool CheckMargin(QLineEdit* edit);

protected:
    bool FormCloseQuery(int modalResult) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PrintersListBoxClick();
    void PageSizeBoxChange();
    void OrientationBoxChange();
    void CopiesUpDownClick();
    void UpdateScale();
    void LayoutPreview();
    void ShowMargins();
    void PaintPreview();
    bool Print();

    QString FTitle;
    TImageDataEx* FImage;
    double FMarginLeft = 10, FMarginTop = 10, FMarginRight = 10, FMarginBottom = 10;
    double FImageWidthMM = 0, FImageHeightMM = 0;
    double FScale = 1;
    QRect FPreviewRect;
    QRect FSourceRect;
    imaging::TImageData FPagePreview;
    printing::TPrinter* FPrinter = nullptr;
    bool FOpening = true;
    bool FCheckingMargin = false;
};
