/*
 * Runs the dialog that prints one image on one page and previews it. A choice of printer runs down
 * a chain: PrintersListBoxClick, PageSizeBoxChange, OrientationBoxChange, then UpdateScale and
 * LayoutPreview, each step relying on what the one before has set. The printer object holds the
 * paper, orientation and copies; the form holds the margins in millimetres, FScale and
 * FSourceRect. LayoutPreview decides which pixels of the image fit, and Print sends that same
 * rectangle, so the layout has to be current before printing. Accepting the form starts the
 * printing from FormCloseQuery.
 */
#include "originals/images/ImagePrintForm.h"

#include "framework/forms/Dbesr.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Windowservice.h"
#include "originals/images/DocImagesStrings.h"
#include "originals/images/ViewerPictures.h"
#include "platform/printing/Printers.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

#include <cmath>
#include <exception>

using namespace imaging;
using printing::TPrinters;

namespace Disr {
const ResourceString _strImagePrintCaption{"Disr", "Друк зображення"};
const ResourceString _strImagePrintParams{"Disr", "Параметри друку"};
const ResourceString _strImagePrintPrinter{"Disr", "Принтер"};
const ResourceString _strImagePrintName{"Disr", "Назва"};
const ResourceString _strImagePrintProperties{"Disr", "Властивості"};
const ResourceString _strImagePrintPaper{"Disr", "Папір"};
const ResourceString _strImagePrintFormat{"Disr", "Формат"};
const ResourceString _strImagePrintOrientation{"Disr", "Орієнтація"};
// The order of the two lines matters: their index in OrientationBox is passed to the printer as
// the orientation, and the constructor picks index 1 for an image wider than it is high.
const ResourceString _strImagePrintOrientations{"Disr", "Портретна\nАльбомна"};
const ResourceString _strImagePrintMargins{"Disr", "Поля"};
const ResourceString _strImagePrintLeft{"Disr", "Ліве"};
const ResourceString _strImagePrintTop{"Disr", "Верхнє"};
const ResourceString _strImagePrintRight{"Disr", "Праве"};
const ResourceString _strImagePrintBottom{"Disr", "Нижнє"};
const ResourceString _strImagePrintProcessing{"Disr", "Обробка"};
const ResourceString _strImagePrintFit{"Disr", "Підігнати під розмір паперу"};
const ResourceString _strImagePrintWidthCenter{"Disr", "Центрувати по ширині"};
const ResourceString _strImagePrintHeightCenter{"Disr", "Центрувати по висоті"};
const ResourceString _strImagePrintPreview{"Disr", "Попередній перегляд"};
const ResourceString _strImagePrintPageLabel{"Disr", "Папір:"};
const ResourceString _strImagePrintScaleLabel{"Disr", "Масштаб:"};
const ResourceString _strImagePrintCopies{"Disr", "Кількість копій"};
const ResourceString _strImagePrintAction{"Disr", "Друк"};
const ResourceString _strImagePrintActionHint{"Disr", "Друкувати зображення"};
const ResourceString _strImagePrintCancelHint{"Disr", "Скасувати друк зображення"};
const ResourceString _strImagePrintEM1{"Disr", "Поле не може бути менше %1"};
const ResourceString _strImagePrintEM2{"Disr", "Поле не може бути більше %1"};
const ResourceString _strImagePrintEM3{"Disr", "Помилка при друкуванні зображення:\n\r%1"};
}

namespace {

// The limits include a frame of one pixel on each side, leaving 210 × 297 for the paper, so an A4
// sheet is previewed at one pixel per millimetre.
constexpr int PreviewMaxWidth = 212;
constexpr int PreviewMaxHeight = 299;
constexpr TCursor AppStartCursor = -19;

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int roundAway(double x)
{
    return int(std::lround(x));
}

// Uses the locale that CheckMargin reads with, so a decimal comma survives the round trip. Fifteen
// digits hide binary noise: 0.1 + 0.2 is shown as 0.3.
QString general(double value)
{
    return QLocale().toString(value, 'g', 15);
}

// Hands its paint event to a callback, because Qt lets a QPainter work on a widget just during
// that event. A redraw is therefore requested through update(), not by calling PaintPreview
// directly.
class TPreviewBox : public QWidget {
public:
    TPreviewBox(QWidget* parent, std::function<void()> paint) : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override { paint_(); }

private:
    std::function<void()> paint_;
};

}

TImagePrintForm::TImagePrintForm(QWidget* owner, TImageDataEx* image, const QString& title)
    : TImageDialogBase(owner), FTitle(title), FImage(image)
{
    setObjectName(QStringLiteral("ImagePrintForm"));
    setWindowTitle(Disr::_strImagePrintCaption);
    acPrint = acCommit;
    acPrint->setObjectName(QStringLiteral("acPrint"));
    acPrint->setText(Disr::_strImagePrintAction);
    acPrint->setToolTip(Disr::_strImagePrintActionHint);
    acPrint->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    acCancel->setToolTip(Disr::_strImagePrintCancelHint);
    // The button's text and hint are copied from the action once, and its enabled state further
    // down; a later change of the action here has to be copied too.
    OkButton->setText(acPrint->text());
    OkButton->setToolTip(acPrint->toolTip());
    CancelButton->setToolTip(acCancel->toolTip());

    auto* params = new QGroupBox(Disr::_strImagePrintParams, this);
    params->setObjectName(QStringLiteral("ParamsBox"));
    auto* grid = new QGridLayout(params);
    auto* printerBox = new QGroupBox(Disr::_strImagePrintPrinter, params);
    auto* printerForm = new QFormLayout(printerBox);
    PrintersListBox = new QComboBox(printerBox);
    PrintersListBox->setObjectName(QStringLiteral("PrintersListBox"));
    PrinterPropertiesButton = new QPushButton(Disr::_strImagePrintProperties, printerBox);
    PrinterPropertiesButton->setObjectName(QStringLiteral("PrinterPropertiesButton"));
    printerForm->addRow(Disr::_strImagePrintName, PrintersListBox);
    printerForm->addRow(QString(), PrinterPropertiesButton);
    auto* pageBox = new QGroupBox(Disr::_strImagePrintPaper, params);
    auto* pageForm = new QFormLayout(pageBox);
    PageSizeBox = new QComboBox(pageBox);
    PageSizeBox->setObjectName(QStringLiteral("PageSizeBox"));
    OrientationBox = new QComboBox(pageBox);
    OrientationBox->setObjectName(QStringLiteral("OrientationBox"));
    OrientationBox->addItems(Disr::_strImagePrintOrientations.Lines());
    pageForm->addRow(Disr::_strImagePrintFormat, PageSizeBox);
    pageForm->addRow(Disr::_strImagePrintOrientation, OrientationBox);
    auto* marginsBox = new QGroupBox(Disr::_strImagePrintMargins, params);
    auto* marginsForm = new QFormLayout(marginsBox);
    auto margin = [this, marginsBox, marginsForm](const char* name, const ResourceString& label) {
        auto* edit = new QLineEdit(marginsBox);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAlignment(Qt::AlignCenter);
        // The filter is what brings the margin checks: eventFilter sees the keys and the loss of
        // focus of these edits.
        edit->installEventFilter(this);
        marginsForm->addRow(label, edit);
        return edit;
    };
    LeftEdit = margin("LeftEdit", Disr::_strImagePrintLeft);
    TopEdit = margin("TopEdit", Disr::_strImagePrintTop);
    RightEdit = margin("RightEdit", Disr::_strImagePrintRight);
    BottomEdit = margin("BottomEdit", Disr::_strImagePrintBottom);
    auto* processingBox = new QGroupBox(Disr::_strImagePrintProcessing, params);
    auto* processing = new QVBoxLayout(processingBox);
    FitToPageBox = new QCheckBox(Disr::_strImagePrintFit, processingBox);
    FitToPageBox->setObjectName(QStringLiteral("FitToPageBox"));
    FitToPageBox->setChecked(true);
    WidthCenterBox = new QCheckBox(Disr::_strImagePrintWidthCenter, processingBox);
    WidthCenterBox->setObjectName(QStringLiteral("WidthCenterBox"));
    HeightCenterBox = new QCheckBox(Disr::_strImagePrintHeightCenter, processingBox);
    HeightCenterBox->setObjectName(QStringLiteral("HeightCenterBox"));
    processing->addWidget(FitToPageBox);
    processing->addWidget(WidthCenterBox);
    processing->addWidget(HeightCenterBox);
    auto* previewBox = new QGroupBox(Disr::_strImagePrintPreview, params);
    previewBox->setMinimumSize(PreviewMaxWidth + 20, PreviewMaxHeight + 60);
    auto* previewLayout = new QVBoxLayout(previewBox);
    PreviewPaintBox = new TPreviewBox(previewBox, [this] { PaintPreview(); });
    PreviewPaintBox->setObjectName(QStringLiteral("PreviewPaintBox"));
    PageLabel = new QLabel(Disr::_strImagePrintPageLabel, previewBox);
    ScaleLabel = new QLabel(Disr::_strImagePrintScaleLabel, previewBox);
    ScaleLabel->setAlignment(Qt::AlignRight);
    previewLayout->addWidget(PreviewPaintBox, 1, Qt::AlignCenter);
    auto* labels = new QHBoxLayout;
    labels->addWidget(PageLabel);
    labels->addWidget(ScaleLabel);
    previewLayout->addLayout(labels);
    CopiesUpDown = NewUpDown(params, "CopiesUpDown", 1, 100, 1);   // copies change through the arrows only
    auto* copies = new QHBoxLayout;
    copies->addWidget(new QLabel(Disr::_strImagePrintCopies, params));
    copies->addWidget(CopiesUpDown);
    grid->addWidget(printerBox, 0, 0);
    grid->addWidget(pageBox, 1, 0);
    grid->addWidget(marginsBox, 2, 0);
    grid->addWidget(processingBox, 3, 0);
    grid->addWidget(previewBox, 0, 1, 3, 1);
    grid->addLayout(copies, 3, 1);
    Content()->addWidget(params);

    // The page's size in millimetres; a missing resolution is the screen's.
    if (TestImage(FImage->Image)) {
        // A resolution of 0 would divide by zero below. The substitute is written into the
        // caller's image, so Print later divides by the same value.
        const int screen = QGuiApplication::primaryScreen() ? int(QGuiApplication::primaryScreen()->logicalDotsPerInch()) : 96;
        if (FImage->XDpi == 0)
            FImage->XDpi = screen;
        if (FImage->YDpi == 0)
            FImage->YDpi = screen;
        // For example, 960 pixels at 96 per inch are 254 mm.
        FImageWidthMM = 25.4 * FImage->Image.Width() / FImage->XDpi;
        FImageHeightMM = 25.4 * FImage->Image.Height() / FImage->YDpi;
        // This selects the row without telling the printer; OrientationBoxChange passes it on at
        // the end of the chain that PrintersListBoxClick starts below.
        if (FImageWidthMM > FImageHeightMM)
            OrientationBox->setCurrentIndex(1);
    }

    // The activated and clicked signals come from the user alone, so setCurrentIndex in the code
    // starts no handler; where a change must go further, the handlers call one another directly.
    connect(PrintersListBox, &QComboBox::activated, this, [this] { PrintersListBoxClick(); });
    connect(PrinterPropertiesButton, &QPushButton::clicked, this, [this] {
        if (FPrinter)
            FPrinter->PropertiesDlg(this);
    });
    connect(PageSizeBox, &QComboBox::activated, this, [this] { PageSizeBoxChange(); });
    connect(OrientationBox, &QComboBox::activated, this, [this] { OrientationBoxChange(); });
    // Fitting changes the scale, which LayoutPreview reads, so UpdateScale comes first. The
    // centring boxes leave the scale alone and need just the layout.
    connect(FitToPageBox, &QCheckBox::clicked, this, [this] { UpdateScale(); LayoutPreview(); });
    connect(WidthCenterBox, &QCheckBox::clicked, this, [this] { LayoutPreview(); });
    connect(HeightCenterBox, &QCheckBox::clicked, this, [this] { LayoutPreview(); });
    connect(CopiesUpDown, &QSpinBox::valueChanged, this, [this] { CopiesUpDownClick(); });

    TPrinters& printers = TPrinters::Instance();
    // Each printer beside the print command's picture.
    const QIcon printPicture = ViewerPicture("print");
    for (const QString& name : printers.Printers())
        PrintersListBox->addItem(printPicture, name);
    PrintersListBox->setCurrentIndex(printers.PrinterIndex());
    // Without a printer nothing can be printed.
    acPrint->setEnabled(printers.Printer() != nullptr);
    OkButton->setEnabled(acPrint->isEnabled());
    PrinterPropertiesButton->setEnabled(printers.Printer() != nullptr);
    // Needed for the case without a printer: PrintersListBoxClick then returns before the margins
    // are shown.
    ShowMargins();
    PrintersListBoxClick();
    FOpening = false;
}

TImagePrintForm::~TImagePrintForm() = default;

// Switches the printer and refills the paper list, keeping the chosen paper if the new printer has
// it. The old printer must be asked for the paper's number before FPrinter is replaced, as the
// text in the box is a name from its list. During construction the box is still empty, so nothing
// is remembered and the printer's own paper is taken.
void TImagePrintForm::PrintersListBoxClick()
{
    TPrinters& printers = TPrinters::Instance();
    int remembered = 0;
    if (PageSizeBox->currentIndex() >= 0 && FPrinter)
        remembered = FPrinter->PaperNameToNumber(PageSizeBox->currentText());
    printers.SetPrinterIndex(PrintersListBox->currentIndex());
    FPrinter = printers.Printer();
    PageSizeBox->clear();
    if (!FPrinter)
        return;
    for (const printing::TPaper& paper : FPrinter->Papers())
        if (paper.Number != printing::UserPaper)
            PageSizeBox->addItem(paper.Name);
    const int number = remembered && FPrinter->PaperIndex(remembered) != -1 ? remembered : FPrinter->Paper();
    // PaperIndex counts the user paper, which the box leaves out, so rows after it move up by one:
    // with the user paper at 2, the paper at 5 is row 4. Without a user paper the index is -1 and
    // nothing moves.
    int index = FPrinter->PaperIndex(number);
    const int user = FPrinter->PaperIndex(printing::UserPaper);
    if (user >= 0 && user < index)
        --index;
    PageSizeBox->setCurrentIndex(index);
    PageSizeBoxChange();
}

// Sets the paper and goes on to OrientationBoxChange, since another paper may bring another size
// and other smallest margins.
void TImagePrintForm::PageSizeBoxChange()
{
    if (!FPrinter)
        return;
    FPrinter->SetPrintParams(FPrinter->PaperNameToNumber(PageSizeBox->currentText()), FPrinter->PaperWidth(),
                             FPrinter->PaperHeight(), FPrinter->Orientation(), CopiesUpDown->value());
    OrientationBoxChange();
}

// Applies the orientation, then refreshes what depends on the sheet: the size label, the margins,
// the preview's proportions, the scale and the layout. The size and margins are read after
// SetPrintParams, so they belong to the new settings.
void TImagePrintForm::OrientationBoxChange()
{
    if (!FPrinter)
        return;
    FPrinter->SetPrintParams(FPrinter->Paper(), FPrinter->PaperWidth(), FPrinter->PaperHeight(),
                             OrientationBox->currentIndex(), CopiesUpDown->value());
    const double pw = FPrinter->PaperWidth(), ph = FPrinter->PaperHeight();
    PageLabel->setText(QString(Disr::_strImagePrintPageLabel) + QStringLiteral(" %1 x %2").arg(roundAway(pw)).arg(roundAway(ph)));
    // Margins are raised to the printer's minimum but not lowered again: 5 mm becomes 6.4 on a
    // printer that needs 6.4, and stays 6.4 after a return to the first one.
    FMarginLeft = std::max(FMarginLeft, FPrinter->LeftMargin());
    FMarginTop = std::max(FMarginTop, FPrinter->TopMargin());
    FMarginRight = std::max(FMarginRight, FPrinter->RightMargin());
    FMarginBottom = std::max(FMarginBottom, FPrinter->BottomMargin());
    ShowMargins();
    // Millimetres per preview pixel; the larger ratio makes both sides fit. Paper of 297 × 210 mm
    // gives 297 / 210 = 1.414 and a box of 212 × 150 with its frame. The test of k leaves the box
    // alone when the paper has no size.
    const double k = std::max(ph / (PreviewMaxHeight - 2), pw / (PreviewMaxWidth - 2));
    if (k > 0)
        PreviewPaintBox->setFixedSize(roundAway(pw / k) + 2, roundAway(ph / k) + 2);
    UpdateScale();
    LayoutPreview();
}

// The number of copies does not affect the layout, so neither the scale nor the preview is
// refreshed.
void TImagePrintForm::CopiesUpDownClick()
{
    if (FPrinter)
        FPrinter->SetPrintParams(FPrinter->Paper(), FPrinter->PaperWidth(), FPrinter->PaperHeight(),
                                 FPrinter->Orientation(), CopiesUpDown->value());
}

// Setting the text starts no check, because the margins are checked on leaving an edit or on
// Enter, not on a change of text.
void TImagePrintForm::ShowMargins()
{
    LeftEdit->setText(general(FMarginLeft));
    TopEdit->setText(general(FMarginTop));
    RightEdit->setText(general(FMarginRight));
    BottomEdit->setText(general(FMarginBottom));
}

// FScale is the printed size over the natural size and falls back to 1 when fitting is off or
// something is missing. Fitting also enlarges: 100 × 100 mm in a printable area of 190 × 277 gives
// min(1.9, 2.77), shown as 190%.
void TImagePrintForm::UpdateScale()
{
    FScale = 1;
    if (FPrinter && TestImage(FImage->Image) && FitToPageBox->isChecked() && FImageWidthMM > 0 && FImageHeightMM > 0) {
        const double pw = FPrinter->PaperWidth() - FMarginLeft - FMarginRight;
        const double ph = FPrinter->PaperHeight() - FMarginTop - FMarginBottom;
        FScale = std::min(pw / FImageWidthMM, ph / FImageHeightMM);
    }
    ScaleLabel->setText(QString(Disr::_strImagePrintScaleLabel) + QStringLiteral(" %1%").arg(roundAway(FScale * 100)));
}

// Works out where the image lies in the preview and which of its pixels are shown, then rebuilds
// the scaled picture if needed. It reads FScale, so UpdateScale must have run after a change of
// paper or margins. FSourceRect outlives the call: Print takes its pixels and its printed size
// from it.
void TImagePrintForm::LayoutPreview()
{
    if (FPrinter && TestImage(FImage->Image)) {
        const double PW = FPrinter->PaperWidth(), PH = FPrinter->PaperHeight();
        const int Wb = PreviewPaintBox->width(), Hb = PreviewPaintBox->height();
        // One direction: the preview span and the printed span of the image's pixels.
        auto place = [&](double before, double after, double paper, double imageMM, int box, int pixels, bool centre,
                         int& p0, int& p1, int& s0, int& s1) {
            // Preview pixels per millimetre, with the two frame pixels left out of the box; the +
            // 1 in the positions below steps over the first of them.
            const double k = (box - 2) / paper;
            const double printable = paper - before - after;
            const double printed = imageMM * FScale;
            if (printed > printable) {
                // Larger than the printable span: the preview fills the space between the margins.
                // On 210 mm paper with margins of 10 and a box of 212, that is 11 to 201. An
                // uncentred image of 380 mm and 1000 pixels then shows pixels 0 to 500, as 190 of
                // its 380 mm fit.
                p0 = roundAway(before * k) + 1;
                p1 = (box - 1) - roundAway(after * k);
                s0 = centre ? roundAway((1 - printable / printed) * pixels) : 0;
                s1 = s0 + roundAway(printable * pixels / printed);
            } else {
                // The image fits, so all its pixels are used. With the same paper, 100 mm at scale
                // 1, centred, gets an offset of (190 - 100) / 2 = 45 and spans 56 to 156.
                const double offset = centre ? (printable - printed) / 2 : 0;
                p0 = roundAway((before + offset) * k) + 1;
                p1 = p0 + roundAway(imageMM * (box - 2) * FScale / paper);
                s0 = 0;
                s1 = pixels;
            }
        };
        int l, r, t, b, sl, sr, st, sb;
        place(FMarginLeft, FMarginRight, PW, FImageWidthMM, Wb, FImage->Image.Width(), WidthCenterBox->isChecked(),
              l, r, sl, sr);
        place(FMarginTop, FMarginBottom, PH, FImageHeightMM, Hb, FImage->Image.Height(), HeightCenterBox->isChecked(),
              t, b, st, sb);
        // The spans end before r and b, while a QRect built from two points includes both corners,
        // hence the - 1.
        const QRect preview(QPoint(l, t), QPoint(r - 1, b - 1));
        const QRect source(QPoint(sl, st), QPoint(sr - 1, sb - 1));
        // Scaling is the costly step, so the picture is made anew just for other source pixels,
        // another size or when there is none. A mere shift, as from centring a smaller image,
        // reuses it and updates FPreviewRect.
        if (source != FSourceRect || preview.size() != FPreviewRect.size() || !TestImage(FPagePreview)) {
            TWaitCursor wait(AppStartCursor);
            FreeImage(FPagePreview);
            // A span of no pixels gets no picture; PaintPreview tests for one before drawing.
            if (preview.width() > 0 && preview.height() > 0 && NewImage(preview.width(), preview.height(), ifA8R8G8B8, FPagePreview)) {
                TImageData work;
                // The conversion changes the image in place, so it is done on a clone and the page
                // image keeps its format.
                CloneImage(FImage->Image, work);
                ConvertImage(work, ifA8R8G8B8);
                StretchRect(work, source, FPagePreview, FPagePreview.Pixels.rect(), TResizeFilter::Bilinear);
            }
            FSourceRect = source;
        }
        FPreviewRect = preview;
    }
    PreviewPaintBox->update();
}

void TImagePrintForm::PaintPreview()
{
    QPainter painter(PreviewPaintBox);
    const QRect all = PreviewPaintBox->rect();
    painter.fillRect(all, Qt::white);
    painter.setPen(Qt::black);
    // drawRect with a one-pixel pen reaches one pixel beyond the rectangle's width and height; the
    // - 1 keeps the right and bottom lines inside the widget.
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    if (TestImage(FPagePreview))
        painter.drawImage(FPreviewRect, ToQImage(FPagePreview));
}

// Reads one margin, checks its range and, if it has changed, stores it and lays the page out
// again. On a refusal the margin in force stays as it was. Without a printer there is no range to
// check, so a well-formed number passes but is not stored.
bool TImagePrintForm::CheckMargin(QLineEdit* edit)
{
    // Stays set while a message is shown, so the loss of focus that it causes queues no second
    // check; the old value returns on every way out.
    const QScopedValueRollback checking(FCheckingMargin, true);
    bool ok = false;
    const double value = QLocale().toDouble(edit->text(), &ok);
    if (!ok) {
        ShowInputError(Dbesr::_strNumericFormatError, edit);
        return false;
    }
    if (!FPrinter)
        return true;
    const double PW = FPrinter->PaperWidth(), PH = FPrinter->PaperHeight();
    double low = 0, high = 0;
    double* target = nullptr;
    if (edit == LeftEdit) {
        // The range runs from the printer's own margin to what the opposite margin leaves, less
        // that own margin again. On 210 mm paper with a printer margin of 5 and a right margin of
        // 10 it is 5 to 195, both allowed, and at 195 there are still 5 mm to print on.
        low = FPrinter->LeftMargin();
        high = PW - FPrinter->LeftMargin() - FMarginRight;
        target = &FMarginLeft;
    } else if (edit == RightEdit) {
        low = FPrinter->RightMargin();
        high = PW - FMarginLeft - FPrinter->RightMargin();
        target = &FMarginRight;
    } else if (edit == TopEdit) {
        low = FPrinter->TopMargin();
        high = PH - FPrinter->TopMargin() - FMarginBottom;
        target = &FMarginTop;
    } else {
        // BottomEdit is reached by elimination, which holds because eventFilter passes just the
        // four margin edits.
        low = FPrinter->BottomMargin();
        high = PH - FMarginTop - FPrinter->BottomMargin();
        target = &FMarginBottom;
    }
    if (value < low) {
        ShowInputError(QString(Disr::_strImagePrintEM1).arg(QLocale().toString(low, 'f', 1)), edit);
        return false;
    }
    if (value > high) {
        ShowInputError(QString(Disr::_strImagePrintEM2).arg(QLocale().toString(high, 'f', 1)), edit);
        return false;
    }
    edit->setText(general(value));
    if (value != *target) {
        *target = value;
        UpdateScale();
        LayoutPreview();
    }
    return true;
}

// Returning true swallows the event and false lets the edit have it. The loss of focus is passed
// on, Enter is swallowed, and a typed character gets through if the resulting text still reads as
// a number.
bool TImagePrintForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || (edit != LeftEdit && edit != TopEdit && edit != RightEdit && edit != BottomEdit))
        return TImageDialogBase::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Checked once the focus has moved, so a refusal can send it back. A message box or a
        // menu taking the focus is no leaving, nor is the move of a check already telling its
        // refusal: the margin would be checked and refused twice.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The form is the timer's context object, so a check still waiting is dropped if the form
        // is destroyed first.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !FCheckingMargin)
            QTimer::singleShot(0, this, [this, edit] { CheckMargin(edit); });
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter moves to the next control and goes no further. LeftEdit is checked before the move and
    // keeps the focus on a refusal; the other edits move at once and are checked through their
    // FocusOut.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (edit != LeftEdit || CheckMargin(edit))
            focusNextChild();
        return true;
    }
    const TNumberKey number = NumberKey(key);
    if (number.Typed.isNull() || number.Refused)
        return number.Refused;
    // A separator alone or at the end reads as the digits before it.
    QString after = NumberCandidate(FieldAfterKey(edit, number.Typed));
    // A text that starts with the separator is tested with a zero before it, ",5" as "0,5" where
    // the comma is the separator; the edit's own text is not changed.
    if (after.startsWith(QLocale().decimalPoint().front()))
        after.prepend(u'0');
    bool ok = false;
    QLocale().toDouble(after, &ok);
    return !ok;
}

// Result 1 is the accepted form: it closes if Print returns true. Other results close it without
// printing.
bool TImagePrintForm::FormCloseQuery(int modalResult)
{
    return modalResult != 1 || Print();
}

// Prints the pixels in FSourceRect at the current scale and margins. It returns false, which keeps
// the form open, when there is no printer or its capabilities cannot be updated. An error during
// printing is reported and still returns true, so the form closes.
bool TImagePrintForm::Print()
{
    if (!FPrinter || !FPrinter->UpdateDeviceCaps())
        return false;
    TWaitCursor wait;
    FPrinter->SetTitle(FTitle);
    const double pw = FPrinter->PaperWidth() - FMarginLeft - FMarginRight;
    const double ph = FPrinter->PaperHeight() - FMarginTop - FMarginBottom;
    // The printed size comes from the chosen pixels alone: 2480 pixels at 300 per inch and scale
    // 0.9 are 188.98 mm.
    const double dw = FSourceRect.width() * FScale * 25.4 / FImage->XDpi;
    const double dh = FSourceRect.height() * FScale * 25.4 / FImage->YDpi;
    const double offX = WidthCenterBox->isChecked() ? (pw - dw) / 2 : 0;
    const double offY = HeightCenterBox->isChecked() ? (ph - dh) / 2 : 0;
    const QPoint dpi = FPrinter->DPI();
    // Millimetres become device pixels, each axis with its own resolution. At 600 per inch a left
    // margin of 10 mm gives x0 = 236, and the 188.98 mm add 4464, so x1 = 4700.
    const int x0 = roundAway((FMarginLeft + offX) * dpi.x() / 25.4), x1 = x0 + roundAway(dw * dpi.x() / 25.4);
    const int y0 = roundAway((FMarginTop + offY) * dpi.y() / 25.4), y1 = y0 + roundAway(dh * dpi.y() / 25.4);
    TImageDataEx copy;
    InitImageEx(copy);
    TImageData work;
    CloneImage(FImage->Image, work);
    ConvertImage(work, ifA8R8G8B8);
    // The copy holds the chosen rectangle alone, so what was cut off in the layout is not sent to
    // the printer.
    NewImage(FSourceRect.width(), FSourceRect.height(), ifA8R8G8B8, copy.Image);
    CopyRect(work, FSourceRect, copy.Image, 0, 0);
    copy.XDpi = FImage->XDpi;
    copy.YDpi = FImage->YDpi;
    try {
        if (!FPrinter->Initialized())
            FPrinter->Init();
        // The settings are given before BeginDoc, so the job starts with the paper, orientation
        // and copies chosen in the form.
        FPrinter->SetPrintParams(FPrinter->PaperNameToNumber(PageSizeBox->currentText()), FPrinter->PaperWidth(),
                                 FPrinter->PaperHeight(), FPrinter->Orientation(), CopiesUpDown->value());
        FPrinter->BeginDoc();
        FPrinter->BeginPage();
        FPrinter->Canvas()->drawImage(QRect(QPoint(x0, y0), QPoint(x1 - 1, y1 - 1)), ToQImage(copy.Image));
        FPrinter->EndPage();
        FPrinter->EndDoc();
    } catch (const std::exception& error) {
        // The job is aborted before the message box waits for the user, so it does not stay open
        // meanwhile.
        FPrinter->Abort();
        ShowMessageBox(this, QString(Disr::_strImagePrintEM3).arg(ErrorMessage(error)), MB_OK | MB_ICONERROR);
    }
    // Reached after success and after a caught error alike, so the copy is released on both paths.
    FreeImageEx(copy);
    return true;
}
