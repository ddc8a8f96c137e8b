/*
 * Builds the dialog over a loaded scan source and edits the caller's record in place. The
 * constructor fills the lists with what the source reports, keeping FPixelTypes and FRowOfItem in
 * step with the items so that a list position can be turned back into a stored code. While the
 * dialog is open, the handlers refresh the length edits from the record, and choosing a paper
 * writes its size there at once. FormCloseQuery collects the rest on acceptance and can refuse to
 * close.
 */
#include "originals/images/ScannerSettingsEditorForm.h"

#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/DigitKeys.h"
#include "framework/foundation/Windowservice.h"
#include "originals/images/DocImagesStrings.h"
#include "platform/scanning/ScanSources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>

#include <stdexcept>

namespace {

// A sheet with lines of text on it, upright or lying, as the orientation group shows it.
QPixmap SheetPicture(int width, int height)
{
    // The outline of drawRect with a one-pixel pen covers one pixel more than the given width and
    // height, so the pixmap is made larger than the sheet to keep the right and bottom edges.
    QPixmap sheet(width + 2, height + 2);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(Qt::white);
    painter.drawRect(0, 0, width, height);
    painter.setPen(QColor(150, 150, 150));
    // The lines stop short of the bottom edge: for a height of 32 they fall at 5, 9, 13, 17, 21
    // and 25.
    for (int y = 5; y < height - 3; y += 4)
        painter.drawLine(4, y, width - 4, y);
    return sheet;
}

} // namespace

namespace Disr {
const ResourceString _strScannerParams{"Disr", "Параметри сканування"};
const ResourceString _strScannerPaper{"Disr", "Розмір паперу"};
const ResourceString _strScannerNoPaper{"Disr", "Не встановлювати"};
const ResourceString _strScannerUnits{"Disr", "Одиниці виміру"};
// The order of the lines is the Units code, 0 to 2, and FormatLength and ReadLength choose their
// factors by the same position.
const ResourceString _strScannerUnitItems{"Disr", "Дюйми\nМіліметри\nСантиметри"};
const ResourceString _strScannerOrientation{"Disr", "Орієнтація"};
const ResourceString _strScannerPortrait{"Disr", "Портретна"};
const ResourceString _strScannerLandscape{"Disr", "Альбомна"};
const ResourceString _strScannerMargins{"Disr", "Відступи"};
const ResourceString _strScannerTop{"Disr", "Зверху"};
const ResourceString _strScannerLeft{"Disr", "Ліворуч"};
const ResourceString _strScannerSize{"Disr", "Розмір"};
const ResourceString _strScannerHeight{"Disr", "Висота"};
const ResourceString _strScannerWidth{"Disr", "Ширина"};
const ResourceString _strScannerMode{"Disr", "Режим сканування"};
const ResourceString _strScannerModeHint{"Disr", "Режим сканування документа"};
// The line number is the ImageType code, 0 to 2; the constructor looks captions up by the pixel
// type the source reports.
const ResourceString _strScannerModeItems{"Disr", "Чорно-біле зображення\nСіре зображення\nКольорове зображення"};
const ResourceString _strScannerResolution{"Disr", "Роздільна здатність"};
const ResourceString _strScannerResolutionHint{"Disr", "Роздільна здатність сканування"};
const ResourceString _strScannerUseADF{"Disr", "Використовувати автоматичний завантажувач паперу"};
const ResourceString _strScannerUseDuplex{"Disr", "Використовувати двостороннє сканування"};
const ResourceString _strScannerNativeTransfer{"Disr", "Використовувати власний режим передачі зображень"};
const ResourceString _strScannerManualMultiPage{"Disr", "Використовувати багатосторінкове сканування вручну"};
const ResourceString _strScannerPageDelay{"Disr", "Затримка перед наступним скануванням, секунд"};
const ResourceString _strScanerSettingsEM1{"Disr",
                                           "Затримка перед наступним скануванням не може бути менше однієї секунди"};
}

// The settings pointer is kept and used until the dialog closes, so it must not be null and must
// outlive the form. A source passed in stays the caller's.
TScannerSettingsEditorForm::TScannerSettingsEditorForm(QWidget* owner, scanning::TScanSource* source,
                                                       TScannerSettings* settings)
    : TImageDialogBase(owner), FScannerSettings(settings), FSource(source)
{
    setObjectName(QStringLiteral("ScannerSettingsEditorForm"));
    setWindowTitle(settings->ScannerName);
    if (!FSource) {
        // A name that is not among the present sources skips the loading and ends in the exception
        // below.
        if (scanning::TScanSource::Sources().contains(settings->ScannerName)) {
            TWaitCursor wait;
            // FOwnSource owns the scanner opened here and FSource merely points to it. If Load
            // fails, FSource stays null.
            FOwnSource = std::make_unique<scanning::TScanSource>();
            if (FOwnSource->Load(settings->ScannerName))
                FSource = FOwnSource.get();
        }
    }
    // This also turns away a source given by the caller that is not loaded; everything after this
    // point queries FSource.
    if (!FSource || !FSource->Loaded())
        throw std::runtime_error("The twain source cann't be loaded");

    auto* group = new QGroupBox(Disr::_strScannerParams, this);
    group->setObjectName(QStringLiteral("ScanParamsBox"));
    auto* form = new QFormLayout(group);
    auto list = [group](const char* name) {
        auto* box = new QComboBox(group);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    // Each edit made here gets the form's event filter, though eventFilter handles key presses
    // itself just for PageDelayEdit and passes the others to the base class.
    auto edit = [this, group](const char* name) {
        auto* e = new QLineEdit(group);
        e->setObjectName(QString::fromLatin1(name));
        e->setAlignment(Qt::AlignCenter);
        e->installEventFilter(this);
        return e;
    };
    auto check = [group](const char* name, const ResourceString& text) {
        auto* box = new QCheckBox(text, group);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    PaperBox = list("PaperBox");
    UnitsBox = list("UnitsBox");
    UnitsBox->addItems(Disr::_strScannerUnitItems.Lines());
    UnitsBox->setToolTip(Disr::_strScannerUnits);
    PortraitButton = new QRadioButton(Disr::_strScannerPortrait, group);
    PortraitButton->setChecked(true);
    LandscapeButton = new QRadioButton(Disr::_strScannerLandscape, group);
    PortraitImg = new QLabel(group);
    PortraitImg->setObjectName(QStringLiteral("PortraitImg"));
    // The pictures follow the font, as the rest of the dialog does.
    const int line = fontMetrics().height();
    // With a font height of 16 the upright sheet is 24 by 32 and the lying one 32 by 24.
    PortraitImg->setPixmap(SheetPicture(line * 3 / 2, line * 2));
    LandscapeImg = new QLabel(group);
    LandscapeImg->setObjectName(QStringLiteral("LandscapeImg"));
    LandscapeImg->setPixmap(SheetPicture(line * 2, line * 3 / 2));
    LandscapeImg->setVisible(false);
    for (QLabel* picture : {PortraitImg, LandscapeImg}) {
        // Both labels get the same square, large enough for either picture, so the row does not
        // shift when one replaces the other.
        picture->setFixedSize(line * 2 + 4, line * 2 + 4);
        picture->setAlignment(Qt::AlignCenter);
        picture->installEventFilter(this);
    }
    auto frame = [group](const char* name, const ResourceString& title) {
        auto* box = new QGroupBox(title, group);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    auto* orientationBox = frame("OrientationBox", Disr::_strScannerOrientation);
    auto* orientation = new QHBoxLayout(orientationBox);
    orientation->addWidget(PortraitImg);
    orientation->addWidget(LandscapeImg);
    orientation->addWidget(PortraitButton);
    orientation->addWidget(LandscapeButton);
    TopEdit = edit("TopEdit");
    LeftEdit = edit("LeftEdit");
    HeightEdit = edit("HeightEdit");
    WidthEdit = edit("WidthEdit");
    ScanModeBox = list("ScanModeBox");
    ScanModeBox->setToolTip(Disr::_strScannerModeHint);
    ResolutionBox = list("ResolutionBox");
    ResolutionBox->setToolTip(Disr::_strScannerResolutionHint);
    UseADFBox = check("UseADFBox", Disr::_strScannerUseADF);
    UseDuplexScanBox = check("UseDuplexScanBox", Disr::_strScannerUseDuplex);
    UseNativeTransferModeBox = check("UseNativeTransferModeBox", Disr::_strScannerNativeTransfer);
    ManualMultiPageScanBox = check("ManualMultiPageScanBox", Disr::_strScannerManualMultiPage);
    PageDelayEdit = edit("PageDelayEdit");
    // Two characters limit the delay to 99 seconds.
    PageDelayEdit->setMaxLength(2);
    form->addRow(Disr::_strScannerPaper, PaperBox);
    form->addRow(Disr::_strScannerUnits, UnitsBox);
    form->addRow(orientationBox);
    // The margins and the size side by side, each in its frame.
    auto* marginsBox = frame("MarginsBox", Disr::_strScannerMargins);
    auto* margins = new QFormLayout(marginsBox);
    margins->addRow(Disr::_strScannerTop, TopEdit);
    margins->addRow(Disr::_strScannerLeft, LeftEdit);
    auto* sizeBox = frame("SizeBox", Disr::_strScannerSize);
    auto* size = new QFormLayout(sizeBox);
    size->addRow(Disr::_strScannerHeight, HeightEdit);
    size->addRow(Disr::_strScannerWidth, WidthEdit);
    auto* sheet = new QHBoxLayout;
    sheet->addWidget(marginsBox);
    sheet->addWidget(sizeBox);
    form->addRow(sheet);
    form->addRow(Disr::_strScannerMode, ScanModeBox);
    form->addRow(Disr::_strScannerResolution, ResolutionBox);
    for (QCheckBox* b : {UseADFBox, UseDuplexScanBox, UseNativeTransferModeBox, ManualMultiPageScanBox})
        form->addRow(b);
    form->addRow(Disr::_strScannerPageDelay, PageDelayEdit);
    Content()->addWidget(group);

    // Scan modes the scanner has.
    const QStringList modes = Disr::_strScannerModeItems.Lines();
    FPixelTypes = FSource->PixelTypes();
    // Item i stands for FPixelTypes[i], which FormCloseQuery relies on. A type without a caption
    // gets an empty item rather than being skipped, and so the positions still match.
    for (int type : FPixelTypes)
        ScanModeBox->addItem(modes.value(type));
    // With types 0 and 2, a stored ImageType of 2 selects item 1, while a stored 1 is not found
    // and falls back to item 0.
    const auto mode = std::find(FPixelTypes.begin(), FPixelTypes.end(), settings->ImageType);
    ScanModeBox->setCurrentIndex(mode != FPixelTypes.end() ? int(mode - FPixelTypes.begin()) : 0);
    ScanModeBox->setEnabled(!FPixelTypes.empty());
    // Resolutions.
    const std::vector<int> resolutions = FSource->Resolutions(std::vector<int>(std::begin(ScannerResolutions),
                                                                                std::end(ScannerResolutions)));
    for (int r : resolutions)
        ResolutionBox->addItem(QString::number(r));
    ResolutionBox->setEnabled(!resolutions.empty());
    // findText gives -1 for a resolution the scanner does not offer, and the first item is then
    // taken; an empty list has no current item.
    ResolutionBox->setCurrentIndex(resolutions.empty() ? -1 : std::max(0, int(ResolutionBox->findText(QString::number(settings->Resolution)))));
    // Papers that fit the bed, then the custom size.
    FPhysicalWidth = FSource->PhysicalWidth();
    FPhysicalHeight = FSource->PhysicalHeight();
    PaperBox->addItem(Disr::_strScannerNoPaper);
    // Without a known bed size no paper can be compared, so the list holds just the "not set" item
    // and is disabled.
    const bool bed = FPhysicalWidth > 0 && FPhysicalHeight > 0;
    if (bed) {
        // Papers are tried upright. Those too large are left out, so items and rows drift apart:
        // on a bed 12 high and 8.5 wide A3 is missing, and A4, row 5, becomes item 5 instead of 6.
        // FRowOfItem records the row of each item added.
        for (int row = 0; row < 13; ++row)
            if (ScannerPapers[row].Height <= FPhysicalHeight && ScannerPapers[row].Width <= FPhysicalWidth) {
                PaperBox->addItem(QString::fromUtf8(ScannerPapers[row].Name));
                FRowOfItem.push_back(row);
            }
        PaperBox->addItem(QString::fromUtf8(ScannerPapers[13].Name));
        FRowOfItem.push_back(13);
    }
    PaperBox->setEnabled(bed);
    const auto row = std::find(FRowOfItem.begin(), FRowOfItem.end(), settings->PaperType);
    // The added 1 accounts for the "not set" item, which has no entry in FRowOfItem. A PaperType
    // of -1, or a paper that does not fit this bed, selects item 0.
    PaperBox->setCurrentIndex(row != FRowOfItem.end() ? int(row - FRowOfItem.begin()) + 1 : 0);
    UnitsBox->setCurrentIndex(settings->Units);
    // The two buttons share a parent and exclude each other, so checking this one clears
    // PortraitButton; passing false leaves the portrait choice made above.
    LandscapeButton->setChecked(settings->PaperOrientation == 1);
    // Paper, unit and orientation must be set before this call, since the texts and the enabled
    // state of the edits depend on all three.
    UpdatePaperEdits();
    // Feeder and duplex.
    UseADFBox->setEnabled(FSource->HasFeeder());
    // A feeder wish in the record is shown unchecked when the scanner has no feeder, and
    // FormCloseQuery then stores false. Duplex below goes the same way.
    UseADFBox->setChecked(UseADFBox->isEnabled() && settings->UseADF);
    UseDuplexScanBox->setEnabled(FSource->HasDuplex());
    UseDuplexScanBox->setChecked(UseDuplexScanBox->isEnabled() && settings->UseDuplexScan);
    UseNativeTransferModeBox->setChecked(settings->UseNativeTransferMode);
    ManualMultiPageScanBox->setChecked(settings->ManualMultiPageScan);
    PageDelayEdit->setText(QString::number(settings->ManualMultiPageDelay));
    ManualMultiPageScanBoxClick();

    // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling
    // the lists does not run these handlers.
    connect(PaperBox, &QComboBox::activated, this, [this] { PaperBoxChange(); });
    connect(UnitsBox, &QComboBox::activated, this, [this] { UpdatePaperEdits(); });
    // Listening to one button is enough: in an exclusive pair, choosing either of them toggles
    // this one.
    connect(PortraitButton, &QRadioButton::toggled, this, [this] {
        PortraitImg->setVisible(PortraitButton->isChecked());
        LandscapeImg->setVisible(!PortraitButton->isChecked());
        UpdatePaperEdits();
    });
    // The orientation was set before the handler was connected, so the picture has to be matched
    // to it here once.
    PortraitImg->setVisible(PortraitButton->isChecked());
    LandscapeImg->setVisible(!PortraitButton->isChecked());
    for (QCheckBox* b : {UseADFBox, UseNativeTransferModeBox, ManualMultiPageScanBox})
        connect(b, &QCheckBox::toggled, this, [this] { ManualMultiPageScanBoxClick(); });
}

// Defined here, where TScanSource is a complete type; the header just declares it, and the
// unique_ptr could not delete it there.
TScannerSettingsEditorForm::~TScannerSettingsEditorForm() = default;

// Item 0, no current item (-1) and a position past the list give -1. Other items are shifted by
// one, so item 1 reads FRowOfItem[0].
int TScannerSettingsEditorForm::RowOfItem(int item) const
{
    return item <= 0 || item > int(FRowOfItem.size()) ? -1 : FRowOfItem[size_t(item - 1)];
}

// The custom size is the last item when papers are listed. The test for an index above 0 is needed
// for a list with the "not set" item alone, where the last item is also the first.
bool TScannerSettingsEditorForm::CustomSelected() const
{
    return PaperBox->currentIndex() > 0 && PaperBox->currentIndex() == PaperBox->count() - 1;
}

// The record is in inches and the text in the chosen unit, with the locale's decimal sign. The A4
// height of 11.69 shows as 11.69 inches, 297 millimetres or 29.7 centimetres. With no unit
// selected the text is empty.
QString TScannerSettingsEditorForm::FormatLength(double inches) const
{
    switch (UnitsBox->currentIndex()) {
    case 0: return QLocale().toString(inches, 'f', 2);
    case 1: return QLocale().toString(inches * 25.4, 'f', 0);
    case 2: return QLocale().toString(inches * 2.54, 'f', 1);
    default: return {};
    }
}

// The reverse of FormatLength: 254 in millimetres gives 10 inches. Text that is not a number in
// the current locale returns false and leaves the target untouched.
bool TScannerSettingsEditorForm::ReadLength(QLineEdit* edit, double& inches) const
{
    bool ok = false;
    const double value = QLocale().toDouble(edit->text(), &ok);
    if (!ok)
        return false;
    const double factors[] = {1, 25.4, 2.54};
    // The clamp keeps the index inside the table when no unit is selected; the value is then taken
    // as inches.
    inches = value / factors[std::clamp(UnitsBox->currentIndex(), 0, 2)];
    return true;
}

// Rewrites the four edits from the record, so a handler that changes the record must do so before
// calling this. Just the custom size leaves them open for typing.
void TScannerSettingsEditorForm::UpdatePaperEdits()
{
    const TScannerSettings& s = *FScannerSettings;
    TopEdit->setText(FormatLength(s.PaperTopMargin));
    LeftEdit->setText(FormatLength(s.PaperLeftMargin));
    const bool portrait = PortraitButton->isChecked();
    // The record keeps the size of the upright sheet, and landscape swaps the two in the edits
    // alone: A4 shows height 8.27 and width 11.69. FormCloseQuery undoes the same swap.
    HeightEdit->setText(FormatLength(portrait ? s.PaperHeight : s.PaperWidth));
    WidthEdit->setText(FormatLength(portrait ? s.PaperWidth : s.PaperHeight));
    for (QLineEdit* e : {TopEdit, LeftEdit, HeightEdit, WidthEdit})
        e->setEnabled(CustomSelected());
}

// Writes the size of the chosen paper into the record and shows it. The custom row changes
// nothing, so the size of the paper chosen before it stays as the starting point: A4 and then
// custom leaves 11.69 by 8.27 to edit.
void TScannerSettingsEditorForm::PaperBoxChange()
{
    TScannerSettings& s = *FScannerSettings;
    const int row = RowOfItem(PaperBox->currentIndex());
    if (row == -1) {
        s.PaperHeight = s.PaperWidth = s.PaperTopMargin = s.PaperLeftMargin = 0;
    } else if (row != 13) {
        s.PaperTopMargin = s.PaperLeftMargin = 0;
        s.PaperHeight = ScannerPapers[row].Height;
        s.PaperWidth = ScannerPapers[row].Width;
    }
    UpdatePaperEdits();
}

// Manual multi-page scanning is closed off while the feeder is in use; its check mark is kept and
// counts again when the feeder is turned off.
void TScannerSettingsEditorForm::ManualMultiPageScanBoxClick()
{
    ManualMultiPageScanBox->setEnabled(!(UseADFBox->isEnabled() && UseADFBox->isChecked()));
    // Reads the enabled state set by the line above, so the two must stay in this order.
    PageDelayEdit->setEnabled(ManualMultiPageScanBox->isChecked() && ManualMultiPageScanBox->isEnabled());
}

// Requires a whole number of at least 1; an empty edit is refused as well. On success the record
// takes the value and the text is rewritten from it, so "07" becomes "7". On failure the record
// keeps its delay.
bool TScannerSettingsEditorForm::CheckPageDelay()
{
    int value = 0;
    TIntegerLimits limits;
    limits.CheckMin = true;
    limits.MinValue = 1;
    limits.MinMessage = Disr::_strScanerSettingsEM1;
    if (!CheckIntegerEdit(this, PageDelayEdit, QString(), &value, TAllowEmpty::No, nullptr, limits))
        return false;
    FScannerSettings->ManualMultiPageDelay = value;
    PageDelayEdit->setText(QString::number(value));
    return true;
}

bool TScannerSettingsEditorForm::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the visible sheet checks the opposite button, and the toggled handler then
    // swaps the pictures and the edits.
    if ((watched == PortraitImg || watched == LandscapeImg) && event->type() == QEvent::MouseButtonDblClick) {
        (watched == PortraitImg ? LandscapeButton : PortraitButton)->setChecked(true);
        return true;
    }
    if (watched != PageDelayEdit || event->type() != QEvent::KeyPress)
        return TImageDialogBase::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter is consumed here whether the delay is valid or not, so it does not go on to the
    // dialog. The focus moves on only after a valid value.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (CheckPageDelay())
            focusNextChild();
        return true;
    }
    const QChar typed = TypedCharacter(key);
    // Returning true swallows the key. Keys that type no character pass, as do deletions and
    // digits.
    return !typed.isNull() && !IsDeletion(typed) && !IsDecimalDigit(typed);
}

bool TScannerSettingsEditorForm::FormCloseQuery(int modalResult)
{
    // Any result but 1 closes at once, with no checks and nothing collected from the controls.
    if (modalResult != 1)
        return true;
    TScannerSettings& s = *FScannerSettings;
    // The list is enabled only when FPixelTypes has entries, so index 0 exists for the case of no
    // current item. Without reported types the choice is left to the scanner, code 3.
    s.ImageType = ScanModeBox->isEnabled() ? FPixelTypes[size_t(std::max(0, ScanModeBox->currentIndex()))] : 3;
    s.Resolution = ResolutionBox->isEnabled() ? ResolutionBox->currentText().toInt() : 0;
    s.Units = UnitsBox->currentIndex();
    s.PaperOrientation = PortraitButton->isChecked() ? 0 : 1;
    const int row = PaperBox->isEnabled() ? RowOfItem(PaperBox->currentIndex()) : -1;
    if (row == -1) {
        s.PaperType = -1;
        s.PaperHeight = s.PaperWidth = s.PaperTopMargin = s.PaperLeftMargin = 0;
    } else if (row == 13) {
        s.PaperType = 13;
        const bool portrait = PortraitButton->isChecked();
        // Reading stops at the first text that is not a number, and the dialog stays open. Fields
        // before it are already written by then, so the record is complete only once this method
        // returns true.
        if (!ReadLength(TopEdit, s.PaperTopMargin) || !ReadLength(LeftEdit, s.PaperLeftMargin)
            || !ReadLength(portrait ? HeightEdit : WidthEdit, s.PaperHeight)
            || !ReadLength(portrait ? WidthEdit : HeightEdit, s.PaperWidth))
            return false;
    } else {
        s.PaperType = row;
        s.PaperTopMargin = s.PaperLeftMargin = 0;
        // Standard sizes come from the table, not from the edits, whose text is rounded to the
        // unit shown.
        s.PaperHeight = ScannerPapers[row].Height;
        s.PaperWidth = ScannerPapers[row].Width;
    }
    s.UseADF = UseADFBox->isEnabled() && UseADFBox->isChecked();
    s.UseDuplexScan = UseDuplexScanBox->isEnabled() && UseDuplexScanBox->isChecked();
    s.UseNativeTransferMode = UseNativeTransferModeBox->isChecked();
    s.ManualMultiPageScan = ManualMultiPageScanBox->isChecked();
    // The delay is checked just for manual multi-page scanning; otherwise the text is not read
    // here and cannot keep the dialog open.
    return !s.ManualMultiPageScan || CheckPageDelay();
}
