/*
 * Builds and runs the dialog for the viewer's settings, with a page each for scanning, for viewing
 * and export, and for automatic processing. The constructor fills the controls from the caller's
 * record, and an accepted close writes most of them back in FormCloseQuery. The three limits of
 * the automatic processing take another way: they are checked and stored when their page is left
 * or when the dialog is accepted on it. The parameter dialogs opened by the buttons work on the
 * same record directly. An event filter vets the keys typed into the number fields and makes Enter
 * move on to the next field.
 */
#include "originals/images/DocImagesSettingsForm.h"

#include "framework/forms/Dbecontrolssvc.h"
#include "framework/forms/EntryControls.h"
#include "framework/forms/PageChangeVeto.h"
#include "framework/foundation/Windowservice.h"
#include "originals/images/DocImagesStrings.h"
#include "originals/images/ExtCodecParamsEditorForm.h"
#include "originals/images/JpegParamsEditorForm.h"
#include "originals/images/ScannerSettingsEditorForm.h"
#include "originals/images/TiffParamsEditorForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

namespace Disr {
const ResourceString _strSettingsCaption{"Disr", "Настроювання режимів роботи із зображеннями"};
const ResourceString _strSettingsScanPage{"Disr", "Сканування"};
const ResourceString _strSettingsScanGroup{"Disr", "Параметри сканування"};
const ResourceString _strSettingsScanner{"Disr", "Сканер"};
const ResourceString _strSettingsParams{"Disr", "Параметри"};
const ResourceString _strSettingsInterface{"Disr", "Інтерфейс"};
const ResourceString _strSettingsSelfInterface{"Disr", "Власний інтерфейс"};
const ResourceString _strSettingsScannerInterface{"Disr", "Інтерфейс сканера"};
const ResourceString _strSettingsShowBeforeScan{"Disr", "Встановлювати параметри  перед кожним скануванням"};
const ResourceString _strSettingsImagePage{"Disr", "Зображення"};
const ResourceString _strSettingsImageGroup{"Disr", "Параметри перегляду та експортування"};
const ResourceString _strSettingsScreenResolution{"Disr", "Роздільна здатність монітора"};
const ResourceString _strSettingsResample{"Disr", "Поліпшувати зображення під час перегляду"};
const ResourceString _strSettingsSizeUnits{"Disr", "Одиниці виміру розмірів зображення"};
// One unit to a line, in the order of the ImageSizeUnit numbers: the index of the chosen item is
// stored as it is, so a line moved here would change the meaning of saved settings.
const ResourceString _strSettingsSizeUnitItems{"Disr", "Дюйми\nМіліметри\nСантиметри\nПікселі"};
const ResourceString _strSettingsTempCompression{"Disr", "Компресія тимчасових файлів"};
// The index is stored as TempCompressionLevel, so the default of 1 is the second line.
const ResourceString _strSettingsTempCompressionItems{
    "Disr", "Без компресії\nШвидка компресія\nНормальна компресія\nМаксимальна компресія"};
const ResourceString _strSettingsTempFolder{"Disr", "Каталог для збереження тимчасових файлів"};
const ResourceString _strSettingsCachedOnlyModified{"Disr", "Тимчасові файли тільки для модифікованих зображень"};
const ResourceString _strSettingsUndoInFile{"Disr", "Тимчасовий файл для буфера відміни"};
const ResourceString _strSettingsExportFormat{"Disr", "Формат експортування зображень"};
// The order has to follow the ef constants from efPDF, 0, to efExternal, 4. The index is stored as
// ExportImageFormat, and it also chooses the parameter dialog.
const ResourceString _strSettingsExportFormatItems{"Disr", "PDF\nBMP\nJPEG\nTIFF\nЗовнішній"};
const ResourceString _strSettingsMultipage{"Disr", "Експортувати у багатосторінкові зображення"};
const ResourceString _strSettingsAutoPage{"Disr", "Автоматична обробка"};
const ResourceString _strSettingsAutoGroup{"Disr", "Параметри автоматичної обробки"};
const ResourceString _strSettingsLevelsGroup{"Disr", "Параметри автоматичної тоновоі корекції"};
const ResourceString _strSettingsBlackLevel{"Disr", "Рівень тіней, %"};
const ResourceString _strSettingsWhiteLevel{"Disr", "Рівень світла, %"};
const ResourceString _strSettingsSkewGroup{"Disr", "Параметри автоматичної компенсації нахилу"};
const ResourceString _strSettingsMaxAngle{"Disr", "Максимальний кут нахилу зображення"};
const ResourceString _strFolderNotExists{"Disr", "Вказана папка не існує"};
// The bounds are written out in the text, so they have to be changed together with the 0.0 and
// 10.0 in CheckLimit. The angle's text below gets its bounds from there through %1 and %2.
const ResourceString _strLevelRange{"Disr", "Параметр повинен бути в межах від 0.00 до 10.00"};
const ResourceString _strAngleRange{"Disr", "Максимальний кут нахилу зображення повинен бути в межах від %1 до %2"};
}

namespace {

// Written in the default locale, the same one eventFilter uses to read the fields while typing:
// 0.1 becomes "0,10" where the comma is the decimal separator and "0.10" where it is the point.
QString twoDecimals(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// The items keep the order of the lines, and the form uses the index as the stored value.
QComboBox* list(QWidget* parent, const char* name, const ResourceString& items)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items.Lines());
    return box;
}

QCheckBox* check(QWidget* parent, const char* name, const ResourceString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}

// The record is kept by pointer and has to outlive the form. It is written to before the form is
// accepted as well, by the parameter dialogs and by the limit checks, so a caller that wants to
// drop everything on cancel has to pass a copy. The scanner names are needed only during
// construction.
TDocImagesSettingsForm::TDocImagesSettingsForm(QWidget* owner, TDocImagesSettings* settings,
                                               const QStringList& scanners)
    : TImageDialogBase(owner), FSettings(settings)
{
    setObjectName(QStringLiteral("DocImagesSettingsForm"));
    setWindowTitle(Disr::_strSettingsCaption);
    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));

    // Scanning.
    ScanTabSheet = new QWidget;
    auto* scanGroup = new QGroupBox(Disr::_strSettingsScanGroup, ScanTabSheet);
    auto* scanForm = new QFormLayout(scanGroup);
    ScannerBox = new QComboBox(scanGroup);
    ScannerBox->setObjectName(QStringLiteral("ScannerBox"));
    ScannerSettingsButton = new QPushButton(Disr::_strSettingsParams, scanGroup);
    ScannerSettingsButton->setObjectName(QStringLiteral("ScannerSettingsButton"));
    auto* scannerRow = new QHBoxLayout;
    scannerRow->addWidget(ScannerBox, 1);
    scannerRow->addWidget(ScannerSettingsButton);
    scanForm->addRow(Disr::_strSettingsScanner, scannerRow);
    auto* interfaceGroup = new QGroupBox(Disr::_strSettingsInterface, scanGroup);
    interfaceGroup->setObjectName(QStringLiteral("InterfaceGroupBox"));
    auto* interfaceBox = new QVBoxLayout(interfaceGroup);
    SelfInterfaceButton = new QRadioButton(Disr::_strSettingsSelfInterface, interfaceGroup);
    SelfInterfaceButton->setObjectName(QStringLiteral("SelfInterfaceButton"));
    // This choice stands for good, as the other button is disabled below; FormCloseQuery therefore
    // stores UseScannerInterface as false.
    SelfInterfaceButton->setChecked(true);
    ScannerInterfaceButton = new QRadioButton(Disr::_strSettingsScannerInterface, interfaceGroup);
    ScannerInterfaceButton->setObjectName(QStringLiteral("ScannerInterfaceButton"));
    interfaceBox->addWidget(SelfInterfaceButton);
    interfaceBox->addWidget(ScannerInterfaceButton);
    scanForm->addRow(interfaceGroup);
    ShowParamsBeforeScanBox = check(scanGroup, "ShowParamsBeforeScanBox", Disr::_strSettingsShowBeforeScan);
    scanForm->addRow(ShowParamsBeforeScanBox);
    (new QVBoxLayout(ScanTabSheet))->addWidget(scanGroup);

    // Viewing and export.
    ImageTabSheet = new QWidget;
    auto* imageGroup = new QGroupBox(Disr::_strSettingsImageGroup, ImageTabSheet);
    auto* imageForm = new QFormLayout(imageGroup);
    ScreenResolutionUpDown = NewUpDown(imageGroup, "ScreenResolutionUpDown", 72, 1000, 72);
    imageForm->addRow(Disr::_strSettingsScreenResolution, ScreenResolutionUpDown);
    ImageResampleBox = check(imageGroup, "ImageResampleBox", Disr::_strSettingsResample);
    imageForm->addRow(ImageResampleBox);
    SizeUnitsBox = list(imageGroup, "SizeUnitsBox", Disr::_strSettingsSizeUnitItems);
    imageForm->addRow(Disr::_strSettingsSizeUnits, SizeUnitsBox);
    TempCompressionBox = list(imageGroup, "TempCompressionBox", Disr::_strSettingsTempCompressionItems);
    imageForm->addRow(Disr::_strSettingsTempCompression, TempCompressionBox);
    TempFolderLabel = new QLabel(Disr::_strSettingsTempFolder, imageGroup);
    TempFolderEdit = new QLineEdit(imageGroup);
    TempFolderEdit->setObjectName(QStringLiteral("TempFolderEdit"));
    // The filter gives this field only the Enter handling; other keys pass through untouched,
    // since a path may hold any text.
    TempFolderEdit->installEventFilter(this);
    TempFolderButton = new QToolButton(imageGroup);
    TempFolderButton->setText(QStringLiteral("…"));
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(TempFolderEdit, 1);
    folderRow->addWidget(TempFolderButton);
    imageForm->addRow(TempFolderLabel);
    imageForm->addRow(folderRow);
    CachedOnlyModifiedImagesBox = check(imageGroup, "CachedOnlyModifiedImagesBox", Disr::_strSettingsCachedOnlyModified);
    UndoBufferInFileBox = check(imageGroup, "UndoBufferInFileBox", Disr::_strSettingsUndoInFile);
    imageForm->addRow(CachedOnlyModifiedImagesBox);
    imageForm->addRow(UndoBufferInFileBox);
    ExportFormatBox = list(imageGroup, "ExportFormatBox", Disr::_strSettingsExportFormatItems);
    ParamsButton = new QPushButton(Disr::_strSettingsParams, imageGroup);
    ParamsButton->setObjectName(QStringLiteral("ParamsButton"));
    auto* formatRow = new QHBoxLayout;
    formatRow->addWidget(ExportFormatBox, 1);
    formatRow->addWidget(ParamsButton);
    imageForm->addRow(Disr::_strSettingsExportFormat, formatRow);
    ExportAsMultipageFileBox = check(imageGroup, "ExportAsMultipageFileBox", Disr::_strSettingsMultipage);
    imageForm->addRow(ExportAsMultipageFileBox);
    (new QVBoxLayout(ImageTabSheet))->addWidget(imageGroup);

    // Automatic processing.
    AutoCorrectionSheet = new QWidget;
    auto* autoGroup = new QGroupBox(Disr::_strSettingsAutoGroup, AutoCorrectionSheet);
    auto* autoBox = new QVBoxLayout(autoGroup);
    auto* levelsGroup = new QGroupBox(Disr::_strSettingsLevelsGroup, autoGroup);
    levelsGroup->setObjectName(QStringLiteral("CropLevelsBox"));
    auto* levelsForm = new QFormLayout(levelsGroup);
    // Makes a field for a decimal number. The event filter is what keeps other text out while
    // typing; a field made without it would be judged only by CheckLimit.
    auto number = [this](QWidget* parent, const char* name) {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAlignment(Qt::AlignCenter);
        edit->installEventFilter(this);
        return edit;
    };
    BlackLevelEdit = number(levelsGroup, "BlackLevelEdit");
    WhiteLevelEdit = number(levelsGroup, "WhiteLevelEdit");
    levelsForm->addRow(Disr::_strSettingsBlackLevel, BlackLevelEdit);
    levelsForm->addRow(Disr::_strSettingsWhiteLevel, WhiteLevelEdit);
    auto* skewGroup = new QGroupBox(Disr::_strSettingsSkewGroup, autoGroup);
    skewGroup->setObjectName(QStringLiteral("SkewFinderBox"));
    auto* skewForm = new QFormLayout(skewGroup);
    MaxDeviationAngelEdit = number(skewGroup, "MaxDeviationAngelEdit");
    skewForm->addRow(Disr::_strSettingsMaxAngle, MaxDeviationAngelEdit);
    autoBox->addWidget(levelsGroup);
    autoBox->addWidget(skewGroup);
    (new QVBoxLayout(AutoCorrectionSheet))->addWidget(autoGroup);

    PageControl->addTab(ScanTabSheet, Disr::_strSettingsScanPage);
    PageControl->addTab(ImageTabSheet, Disr::_strSettingsImagePage);
    PageControl->addTab(AutoCorrectionSheet, Disr::_strSettingsAutoPage);
    Content()->addWidget(PageControl);

    // The values.
    const bool haveScanners = !scanners.isEmpty();
    ScannerBox->addItems(scanners);
    // Without a scanner the whole choice is switched off, the parameters included, as they are
    // kept under a scanner's name.
    for (QWidget* w : std::initializer_list<QWidget*>{ScannerBox, ScannerSettingsButton, SelfInterfaceButton,
                                                      ScannerInterfaceButton, ShowParamsBeforeScanBox})
        w->setEnabled(haveScanners);
    // The scanner access offers no interface of a scanner's own: the viewer's settings serve.
    ScannerInterfaceButton->setEnabled(false);
    ScreenResolutionUpDown->setValue(settings->ScreenResolution);
    ImageResampleBox->setChecked(settings->ImageResample);
    SizeUnitsBox->setCurrentIndex(settings->ImageSizeUnit);
    TempCompressionBox->setCurrentIndex(settings->TempCompressionLevel);
    TempFolderEdit->setText(settings->TempPathName);
    CachedOnlyModifiedImagesBox->setChecked(settings->CachedOnlyModifiedImages);
    UndoBufferInFileBox->setChecked(settings->UndoBufferInFile);
    const int scanner = scanners.indexOf(settings->ScannerName);
    // A stored scanner that is not in the list gives way to the first: with A and B listed and C
    // stored, A is shown, and accepting the form stores A. With an empty list nothing is selected.
    ScannerBox->setCurrentIndex(scanner >= 0 ? scanner : haveScanners ? 0 : -1);
    ShowParamsBeforeScanBox->setChecked(settings->ShowBeforeEachScan);
    ExportFormatBox->setCurrentIndex(settings->ExportImageFormat);
    // PDF and BMP, 0 and 1, have no dialog in ParamsButtonClick, so the button starts at JPEG, 2.
    // The state is set by hand here because the signal that keeps it up to date is connected only
    // afterwards.
    ParamsButton->setEnabled(ExportFormatBox->currentIndex() >= efJPEG);
    ExportAsMultipageFileBox->setChecked(settings->ExportAsMultipageImage);
    BlackLevelEdit->setText(twoDecimals(settings->BlackPointThreshold));
    WhiteLevelEdit->setText(twoDecimals(settings->WhitePointThreshold));
    MaxDeviationAngelEdit->setText(twoDecimals(settings->SkewMaxDeviationAngle));

    connect(ExportFormatBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { ParamsButton->setEnabled(index >= efJPEG); });
    connect(ParamsButton, &QPushButton::clicked, this, [this] { ParamsButtonClick(); });
    connect(ScannerSettingsButton, &QPushButton::clicked, this,
            [this] { RunUserAction(this, [this] { ScannerSettingsButtonClick(); }); });
    // A cancelled folder choice returns an empty string, and the text already in the field is
    // kept.
    connect(TempFolderButton, &QToolButton::clicked, this, [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, TempFolderLabel->text(), TempFolderEdit->text());
        if (!folder.isEmpty())
            TempFolderEdit->setText(folder);
    });
    // Leaving the automatic processing page needs its limits right.
    FPageVeto = new TPageChangeVeto(PageControl, [this](int left) {
        // The page is recognised by its widget and not by its number, so the order of the tabs may
        // change. The check also stores the three values, so they are in the settings once this
        // page has been left through it.
        return PageControl->widget(left) != AutoCorrectionSheet || ValidateAutoCorrection();
    });
}

// Goes by the format now selected in the box, which need not be stored yet. The dialogs get
// pointers into FSettings, so what they write does not wait for FormCloseQuery.
void TDocImagesSettingsForm::ParamsButtonClick()
{
    switch (ExportFormatBox->currentIndex()) {
    case efJPEG: {
        TJPEGParamsEditorForm dialog(this, &FSettings->ExportJPEGQuality, &FSettings->ExportJPEGProgressive);
        dialog.exec();
        break;
    }
    case efTIFF: {
        TTIFFParamsEditorForm dialog(this, &FSettings->ExportTIFFCompression);
        dialog.exec();
        break;
    }
    case efExternal: {
        TExtCodecParamsEditorForm dialog(this, &FSettings->ExtCoder);
        dialog.exec();
        break;
    }
    default: break;
    }
}

// The dialog edits a copy, which goes back into the settings only when it is accepted. Unlike the
// scan command, which passes its loaded source, this call opens the dialog without one.
void TDocImagesSettingsForm::ScannerSettingsButtonClick()
{
    TScannerSettings settings = FSettings->GetScannerSettings(ScannerBox->currentText());
    std::unique_ptr<TScannerSettingsEditorForm> dialog;
    {
        // The wait cursor covers only the building of the dialog and ends with this block, before
        // the user has to work in it. The pointer is declared outside so that the dialog lives on.
        TWaitCursor wait;
        dialog = std::make_unique<TScannerSettingsEditorForm>(this, nullptr, &settings);
    }
    if (dialog->exec() == 1)
        FSettings->SetScannerSettings(ScannerBox->currentText(), settings);
}

// An empty field counts as right: no folder has been given, so there is nothing to look for.
bool TDocImagesSettingsForm::TempFolderExists() const
{
    return TempFolderEdit->text().isEmpty() || QDir(TempFolderEdit->text()).exists();
}

// Checks one number field against its range and stores the value if a target is given; with a null
// target it only checks. The target is left as it was on a refusal. An angle of 30 is refused, its
// range being 1 to 25, and so is a level of 12, the levels ending at 10.
bool TDocImagesSettingsForm::CheckLimit(QLineEdit* edit, double* target)
{
    double value = 0;
    TFloatLimits limits;
    limits.CheckMin = limits.CheckMax = true;
    if (edit == MaxDeviationAngelEdit) {
        limits.MinValue = 1.0;
        limits.MaxValue = 25.0;
        limits.MinMessage = limits.MaxMessage = QString(Disr::_strAngleRange).arg(twoDecimals(1.0), twoDecimals(25.0));
    } else {
        limits.MinValue = 0.0;
        limits.MaxValue = 10.0;
        limits.MinMessage = limits.MaxMessage = Disr::_strLevelRange;
    }
    if (!CheckFloatEdit(this, edit, QStringLiteral("%.2f"), &value, TAllowEmpty::No, nullptr, limits))
        return false;
    if (target)
        *target = value;
    return true;
}

// Stops at the first field that is refused, so one message is shown at a time. The fields before
// it are already stored: with black at 0.50 and white at 12, the black level is written, the white
// one is not, and the angle is not looked at.
bool TDocImagesSettingsForm::ValidateAutoCorrection()
{
    return CheckLimit(BlackLevelEdit, &FSettings->BlackPointThreshold)
        && CheckLimit(WhiteLevelEdit, &FSettings->WhitePointThreshold)
        && CheckLimit(MaxDeviationAngelEdit, &FSettings->SkewMaxDeviationAngle);
}

// Returning true swallows the key, returning false lets the field have it. Anything but a key
// press in a line edit goes to the base class.
bool TDocImagesSettingsForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || event->type() != QEvent::KeyPress)
        return TImageDialogBase::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        bool ok = false;
        if (edit == TempFolderEdit) {
            ok = TempFolderExists();
            if (!ok)
                ShowMessageBox(this, Disr::_strFolderNotExists, MB_OK | MB_ICONERROR);
        } else {
            ok = CheckLimit(edit, edit == MaxDeviationAngelEdit ? &FSettings->SkewMaxDeviationAngle : nullptr);
        }
        // The focus moves on only from a right value, so after a refusal the user is still in the
        // field to correct it. The key is swallowed in both cases and does not reach the field.
        if (ok)
            focusNextChild();
        return true;
    }
    if (edit == TempFolderEdit)
        return false;
    const TNumberKey number = NumberKey(key);
    // A key that would put no character into the number is settled here: swallowed if refused,
    // otherwise left to the field.
    if (number.Typed.isNull() || number.Refused)
        return number.Refused;
    // The text is judged as it would stand after the key, before the field changes. With "1" in
    // the field a letter gives no number and is swallowed, while a further digit passes. A
    // deletion is judged through NumberCandidate, as what it leaves may be only part of a number.
    // The range is not looked at here: 99 can be typed, and CheckLimit refuses it later.
    const QString after = FieldAfterKey(edit, number.Typed);
    bool ok = false;
    QLocale().toDouble(IsDeletion(number.Typed) ? NumberCandidate(after) : after, &ok);
    return !ok;
}

// Any result but 1 closes the form at once, without checks and without taking over the controls.
// For 1, a false answer keeps the form open; the values copied before the failed check are then in
// the settings already and are copied again on the next try.
bool TDocImagesSettingsForm::FormCloseQuery(int modalResult)
{
    if (modalResult != 1)
        return true;
    FSettings->ScreenResolution = ScreenResolutionUpDown->value();
    FSettings->ImageResample = ImageResampleBox->isChecked();
    FSettings->ImageSizeUnit = SizeUnitsBox->currentIndex();
    FSettings->TempCompressionLevel = uint8_t(TempCompressionBox->currentIndex());
    // Checked before TempPathName is assigned, so a folder that does not exist leaves the stored
    // one unchanged.
    if (!TempFolderExists()) {
        // The folder's page is shown as the check's own move: the page left is not asked.
        FPageVeto->Show(PageControl->indexOf(ImageTabSheet));
        // Comes after the page has been brought forward, so that the field the message is about is
        // in view.
        ShowInputError(Disr::_strFolderNotExists, TempFolderEdit);
        return false;
    }
    FSettings->TempPathName = TempFolderEdit->text();
    FSettings->CachedOnlyModifiedImages = CachedOnlyModifiedImagesBox->isChecked();
    FSettings->UndoBufferInFile = UndoBufferInFileBox->isChecked();
    FSettings->ExportImageFormat = ExportFormatBox->currentIndex();
    FSettings->ExportAsMultipageImage = ExportAsMultipageFileBox->isChecked();
    FSettings->ScannerName = ScannerBox->currentText();
    FSettings->UseScannerInterface = ScannerInterfaceButton->isChecked();
    FSettings->ShowBeforeEachScan = ShowParamsBeforeScanBox->isChecked();
    // Leaving this page by its tab has already checked and stored the limits, and a page never
    // opened still shows the values it was filled with. Only a form accepted with this page in
    // front has them left to check.
    if (PageControl->currentWidget() == AutoCorrectionSheet)
        return ValidateAutoCorrection();
    return true;
}
