/*
 * Edits a storage format for originals: its name, type, image encoding, compression and limits.
 * Most controls are filled from the caller's record by fillControls() and read back by
 * copyControls() on acceptance, but the type and encoding handlers and the codec dialogs change
 * data_ while the form is open. CloseQuery() checks the result, asking the database through
 * countOthers() about equal names and other defaults. No statement here writes the format, so
 * storing it is left to the caller. The codec dialogs are reached through the shared table of
 * FormatParamsDialogs().
 */
#include "originals/store/DocOriginalFormatEditForm.h"

#include "framework/forms/EntryControls.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "originals/images/ExtCodecParamsEditorForm.h"
#include "originals/images/JpegParamsEditorForm.h"
#include "originals/images/TiffParamsEditorForm.h"
#include "originals/store/Docoriginaldata.h"
#include "originals/store/Origsr.h"
#include "platform/Format.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/SysUtils.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Cardclosing.h"
#include "shell/Asr.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <array>

namespace {

// The position in this table is the item's position in MaxResolutionBox: item 4 is 300, and item 0
// means no limit. Filling, showing and reading the box all depend on the two staying in step, as
// does the upper bound of 7 in copyControls().
constexpr std::array<int, 8> kResolutions{0, 100, 150, 200, 300, 400, 500, 600};
// Same order as the items of SubTypeBox, whose index picks the entry.
const std::array<QString, 4> kSubTypeExtensions{QStringLiteral("BMP"), QStringLiteral("JPEG"), QStringLiteral("TIFF"),
                                                QString()};

double sizeNumber(const QString& text, bool* ok)
{
    QString plain = text;
    plain.replace(FormatSettings.DecimalSeparator, u'.');
    return plain.toDouble(ok);
}

} // namespace

// One table for the whole program, made on the first call. It is returned by reference and can be
// changed, so an entry may be replaced or emptied; ParamsButtonClick() therefore tests an entry
// before calling it.
TFormatParamsDialogs& FormatParamsDialogs()
{
    static TFormatParamsDialogs dialogs{
        [](QWidget* owner, std::int32_t& quality, bool& progressive) {
            TJPEGParamsEditorForm dialog(owner, &quality, &progressive);
            return dialog.exec() == 1;
        },
        [](QWidget* owner, std::int32_t& compression) {
            TTIFFParamsEditorForm dialog(owner, &compression);
            return dialog.exec() == 1;
        },
        [](QWidget* owner, TExtCodecParamsData& params) {
            TExtCodecParamsEditorForm dialog(owner, &params);
            return dialog.exec() == 1;
        }};
    return dialogs;
}

// The edit owns the validator, and the filter lets it see a key before the edit acts on it.
TFormatSizeValidator::TFormatSizeValidator(QLineEdit* edit) : QValidator(edit)
{
    if (edit)
        edit->installEventFilter(this);
}

// Notes whether the coming change is a deletion, which validate() cannot tell from the text. The
// event itself is passed on untouched.
bool TFormatSizeValidator::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        Deleting = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    } else if (event->type() == QEvent::ContextMenu) {
        // Commands from the menu, such as paste, come without a key press, so a flag left by an
        // earlier Backspace must not apply to them.
        Deleting = false;
    }
    return QValidator::eventFilter(watched, event);
}

// Takes digits and one separator, so a sign or an exponent cannot be entered. It never answers
// Intermediate: a text is either fit as it stands or the change is refused. "1,2,3" passes the
// character test but fails as a number.
QValidator::State TFormatSizeValidator::validate(QString& input, int&) const
{
    const QChar separator = FormatSettings.DecimalSeparator;
    for (QChar c : input)
        if (!c.isDigit() && c != separator)
            return Invalid;
    // An emptied field is tested as 0, otherwise the last digit could not be deleted.
    QString tested = input.isEmpty() ? QStringLiteral("0") : input;
    // "12," is a number on its way to "12,5"; "," alone only a deletion may leave.
    if (tested.endsWith(separator) && (Deleting || tested.size() > 1))
        tested += u'0';
    bool ok = false;
    sizeNumber(tested, &ok);
    return ok ? Acceptable : Invalid;
}

TDocOriginalFormatEditForm::TDocOriginalFormatEditForm(QWidget* owner, TIBDatabase* database,
                                                       TIBTransaction* transaction, TDocOriginalFormatData& data)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("DocOriginalFormatEditForm"));
    buildWindow();
    // The form can be built without a data module; the query exists only when there is one.
    if (LocalDataModule)
        query_ = LocalDataModule->AddQuery(false, true, 0);
    const bool stored = data_.HasId();
    setWindowTitle(stored ? Disr::_strDocOriginalFormatEdit : Disr::_strDocOriginalFormatAdd);
    fillControls();
    // The type and the encoding of a stored format are fixed. This comes after fillControls(),
    // which sets the state of other controls but not of these two.
    if (stored) {
        TypeBox->setEnabled(false);
        SubTypeBox->setEnabled(false);
    }
    NameEdit->setFocus();
}

void TDocOriginalFormatEditForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    FormatBox = new QGroupBox(QStringLiteral("Формат зберігання оригіналу"), this);
    FormatBox->setObjectName(QStringLiteral("FormatBox"));
    const auto named = [](QWidget* w, const char* name, const char* hint = nullptr) {
        w->setObjectName(QString::fromLatin1(name));
        if (hint)
            w->setToolTip(QString::fromUtf8(hint));
    };
    NameEdit = new QLineEdit(FormatBox);
    named(NameEdit, "NameEdit", "Назва формату збереження оригіналів");
    NameEdit->setMaxLength(100);
    TypeBox = new QComboBox(FormatBox);
    named(TypeBox, "TypeBox", "Тип оригіналу для пошуку");
    TypeBox->addItems({QStringLiteral("Образ документа"), QStringLiteral("Файл")});
    SubTypeBox = new QComboBox(FormatBox);
    named(SubTypeBox, "SubTypeBox", "Вихідний формат зображення для кодування");
    SubTypeBox->addItems({QStringLiteral("BMP"), QStringLiteral("JPEG"), QStringLiteral("TIFF"), QStringLiteral("Інший")});
    ParamsButton = new QPushButton(QStringLiteral("Параметри"), FormatBox);
    named(ParamsButton, "ParamsButton");
    CompressionBox = new QComboBox(FormatBox);
    named(CompressionBox, "CompressionBox", "Додаткова компресія при збереженні");
    CompressionBox->addItems({QStringLiteral("Без компресії"), QStringLiteral("Швидка компресія"),
                              QStringLiteral("Нормальна компресія"), QStringLiteral("Максимальна компресія")});
    DefaultFormatBox = new QCheckBox(QStringLiteral("Використовувати за замовчуванням"), FormatBox);
    named(DefaultFormatBox, "DefaultFormatBox");
    UnusedFormatBox = new QCheckBox(QStringLiteral("Формат не використовується"), FormatBox);
    named(UnusedFormatBox, "UnusedFormatBox");
    RestrictionBox = new QGroupBox(QStringLiteral("Обмеження"), FormatBox);
    named(RestrictionBox, "RestrictionBox");
    ImageTypesBox = new QGroupBox(QStringLiteral("Режими"), RestrictionBox);
    named(ImageTypesBox, "ImageTypesBox");
    BWBox = new QCheckBox(QStringLiteral("Чорно-біле"), ImageTypesBox);
    named(BWBox, "BWBox");
    GrayBox = new QCheckBox(QStringLiteral("Сіре"), ImageTypesBox);
    named(GrayBox, "GrayBox");
    ColorBox = new QCheckBox(QStringLiteral("Кольорове"), ImageTypesBox);
    named(ColorBox, "ColorBox");
    MaxResolutionBox = new QComboBox(RestrictionBox);
    named(MaxResolutionBox, "MaxResolutionBox");
    MaxResolutionBox->addItem(QStringLiteral("Без обмежень"));
    // Starts at 1 because the item for 0, no limit, was added above as text.
    for (std::size_t i = 1; i < kResolutions.size(); ++i)
        MaxResolutionBox->addItem(QString::number(kResolutions[i]));
    MaxSizeEdit = new QLineEdit(RestrictionBox);
    named(MaxSizeEdit, "MaxSizeEdit", "Максимальний розмір образів або файлів");
    MaxSizeEdit->setAlignment(Qt::AlignRight);
    MaxSizeEdit->setValidator(new TFormatSizeValidator(MaxSizeEdit));
    CommentMemo = new TLazyMemo(FormatBox);
    named(CommentMemo, "CommentMemo");
    CommentMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CommentMemo->SetMaxLength(1000);

    auto* modes = new QHBoxLayout(ImageTypesBox);
    modes->addWidget(BWBox);
    modes->addWidget(GrayBox);
    modes->addWidget(ColorBox);
    auto* limits = new QGridLayout(RestrictionBox);
    limits->addWidget(ImageTypesBox, 0, 0, 1, 2);
    limits->addWidget(BuddyLabel(RestrictionBox, QStringLiteral("Роздільна здатність"), MaxResolutionBox), 1, 0);
    limits->addWidget(BuddyLabel(RestrictionBox, QStringLiteral("Розмір"), MaxSizeEdit), 1, 1);
    limits->addWidget(MaxResolutionBox, 2, 0);
    limits->addWidget(MaxSizeEdit, 2, 1);

    auto* grid = new QGridLayout(FormatBox);
    grid->addWidget(BuddyLabel(FormatBox, QStringLiteral("Назва"), NameEdit), 0, 0);
    grid->addWidget(NameEdit, 0, 1, 1, 4);
    grid->addWidget(BuddyLabel(FormatBox, QStringLiteral("Тип оригіналу"), TypeBox), 1, 0);
    grid->addWidget(TypeBox, 1, 1);
    grid->addWidget(BuddyLabel(FormatBox, QStringLiteral("Формат зберігання"), SubTypeBox), 1, 2);
    grid->addWidget(SubTypeBox, 1, 3);
    grid->addWidget(ParamsButton, 1, 4);
    auto* left = new QVBoxLayout;
    auto* compression = new QHBoxLayout;
    compression->addWidget(BuddyLabel(FormatBox, QStringLiteral("Компресія"), CompressionBox));
    compression->addWidget(CompressionBox, 1);
    left->addLayout(compression);
    left->addWidget(DefaultFormatBox);
    left->addWidget(UnusedFormatBox);
    left->addStretch(1);
    grid->addLayout(left, 2, 0, 1, 2);
    grid->addWidget(RestrictionBox, 2, 2, 1, 3);
    grid->addWidget(BuddyLabel(FormatBox, QStringLiteral("Коментар"), CommentMemo), 3, 0, 1, 5);
    grid->addWidget(CommentMemo, 4, 0, 1, 5);
    ChainTabOrder({NameEdit, TypeBox, SubTypeBox, ParamsButton, CompressionBox, DefaultFormatBox,
                                UnusedFormatBox, BWBox, GrayBox, ColorBox, MaxResolutionBox, MaxSizeEdit, CommentMemo});

    TakeCommitCancel(this, rz::editors::PlaceBoxAndButtons(this, FormatBox));
    resize(ScaleValue(504), ScaleValue(324));

    // activated comes only from the user's pick, so fillControls() can set both boxes without
    // TypeBoxChange() clearing the stored codec parameters.
    connect(TypeBox, &QComboBox::activated, this, [this] { RunUserAction(this, [this] { TypeBoxChange(); }); });
    connect(SubTypeBox, &QComboBox::activated, this, [this] { RunUserAction(this, [this] { SubTypeBoxChange(); }); });
    connect(ParamsButton, &QPushButton::clicked, this, [this] { RunUserAction(this, [this] { ParamsButtonClick(); }); });
    // clicked, unlike toggled, is not emitted by setChecked(), so ModeBoxClick() can tick another
    // box without calling itself.
    for (QCheckBox* box : {BWBox, GrayBox, ColorBox})
        connect(box, &QCheckBox::clicked, this, [this, box] { ModeBoxClick(box); });
}

// Shows the record without changing it. Numbers outside a list are drawn to its nearest item, so a
// compression of 9 is shown as item 3.
void TDocOriginalFormatEditForm::fillControls()
{
    NameEdit->setText(data_.Name);
    TypeBox->setCurrentIndex(std::clamp(data_.FormatType, 0, 1));
    SubTypeBox->setCurrentIndex(std::clamp(data_.SubType, 0, 3));
    CompressionBox->setCurrentIndex(std::clamp(int(data_.Compression), 0, 3));
    DefaultFormatBox->setChecked(data_.DefaultFormat);
    UnusedFormatBox->setChecked(data_.UnusedFormat);
    // Modes and resolution concern images only, type 0; for files these controls are greyed.
    const bool image = data_.FormatType == 0;
    for (QWidget* w : {static_cast<QWidget*>(BWBox), static_cast<QWidget*>(GrayBox), static_cast<QWidget*>(ColorBox),
                       static_cast<QWidget*>(MaxResolutionBox)})
        w->setEnabled(image);
    // One bit for each mode: 1 black and white, 2 grey, 4 colour. A value of 5 ticks the first and
    // the last.
    BWBox->setChecked(data_.AllowedImageTypes & 1);
    GrayBox->setChecked(data_.AllowedImageTypes & 2);
    ColorBox->setChecked(data_.AllowedImageTypes & 4);
    // A resolution that is not in the table, such as 250, is shown as no limit.
    const auto found = std::find(kResolutions.begin(), kResolutions.end(), data_.MaxImageResolution);
    MaxResolutionBox->setCurrentIndex(found == kResolutions.end() ? 0 : int(found - kResolutions.begin()));
    // QString::number() writes a point whatever the locale, so it is replaced by the separator the
    // validator accepts: 12.5 becomes "12,50" where that is a comma.
    MaxSizeEdit->setText(QString::number(data_.MaxOriginalSize, 'f', 2).replace(u'.', FormatSettings.DecimalSeparator));
    CommentMemo->setPlainText(data_.Comment);
    // BMP, item 0, has no parameters to set.
    ParamsButton->setEnabled(data_.SubType != 0);
}

// Drops the codec parameters at every pick, even of the type already shown, as they belong to the
// previous choice. A file then gets the last encoding with its box locked and no resolution limit;
// an image gets the box unlocked.
void TDocOriginalFormatEditForm::TypeBoxChange()
{
    data_.CodecParams.Clear();
    if (TypeBox->currentIndex() == 1) {
        data_.CodecParams.Kind = 1;
        MaxResolutionBox->setCurrentIndex(0);
        SubTypeBox->setCurrentIndex(3);
        // Setting the index from code does not emit activated, so the handler is called by hand to
        // update the button and the extension.
        SubTypeBoxChange();
        SubTypeBox->setEnabled(false);
    } else {
        SubTypeBox->setEnabled(true);
    }
    // The encoding box has just been switched for the new type, so its state serves the image
    // controls too.
    for (QWidget* w : {static_cast<QWidget*>(BWBox), static_cast<QWidget*>(GrayBox), static_cast<QWidget*>(ColorBox),
                       static_cast<QWidget*>(MaxResolutionBox)})
        w->setEnabled(SubTypeBox->isEnabled());
}

// Writes the extension anew at every pick, replacing one that the codec dialog may have put there.
// The clamp turns -1, a box with no current item, into 0.
void TDocOriginalFormatEditForm::SubTypeBoxChange()
{
    const int item = std::clamp(SubTypeBox->currentIndex(), 0, 3);
    ParamsButton->setEnabled(item != 0);
    data_.CodecParams.Extension = kSubTypeExtensions[std::size_t(item)];
}

// The dialogs work on fields of data_ itself, so copyControls() has nothing to collect from them
// and their results need no handling here. An empty entry in the table brings a warning instead of
// a call.
void TDocOriginalFormatEditForm::ParamsButtonClick()
{
    const TFormatParamsDialogs& dialogs = FormatParamsDialogs();
    const auto missing = [this] { ShowMessageBox(this, Asr::_msgModuleFunctionDontExists, MB_ICONWARNING); };
    switch (SubTypeBox->currentIndex()) {
    case 1:
        if (!dialogs.Jpeg)
            return missing();
        dialogs.Jpeg(this, data_.StoreJPEGQuality, data_.StoreJPEGProgressive);
        break;
    case 2:
        if (!dialogs.Tiff)
            return missing();
        dialogs.Tiff(this, data_.StoreTIFFCompression);
        break;
    case 3:
        if (!dialogs.Codec)
            return missing();
        dialogs.Codec(this, data_.CodecParams);
        break;
    default:
        break;
    }
}

// Keeps at least one mode ticked. Clearing the last one ticks its neighbour: black and white gives
// grey, grey gives colour, colour gives black and white.
void TDocOriginalFormatEditForm::ModeBoxClick(QCheckBox* clicked)
{
    if (BWBox->isChecked() || GrayBox->isChecked() || ColorBox->isChecked())
        return;
    QCheckBox* next = clicked == BWBox ? GrayBox : clicked == GrayBox ? ColorBox : BWBox;
    next->setChecked(true);
}

// Brings the controls into the record, except the name, which CloseQuery() takes itself. It runs
// at every attempt to accept, so the record may hold values of an attempt that was then refused.
void TDocOriginalFormatEditForm::copyControls()
{
    data_.FormatType = TypeBox->currentIndex();
    data_.SubType = SubTypeBox->currentIndex();
    data_.Compression = std::uint8_t(CompressionBox->currentIndex());
    data_.DefaultFormat = DefaultFormatBox->isChecked();
    // The image limits mean nothing for a file, so it gets neutral values whatever the greyed
    // controls show: 7 is all three modes (1 + 2 + 4), 0 is no resolution limit.
    if (data_.FormatType == 1) {
        data_.AllowedImageTypes = 7;
        data_.MaxImageResolution = 0;
    } else {
        data_.AllowedImageTypes = (BWBox->isChecked() ? 1 : 0) | (GrayBox->isChecked() ? 2 : 0) | (ColorBox->isChecked() ? 4 : 0);
        // The clamp keeps the index inside the table's eight entries; a box with no current item
        // gives -1, so 0 and no limit.
        data_.MaxImageResolution = kResolutions[std::size_t(std::clamp(MaxResolutionBox->currentIndex(), 0, 7))];
    }
    // A text the typing let through but that is no number by itself (a lone separator) is 0.
    bool ok = false;
    const double size = sizeNumber(MaxSizeEdit->text().trimmed(), &ok);
    data_.MaxOriginalSize = ok ? size : 0.0;
    data_.UnusedFormat = UnusedFormatBox->isChecked();
    data_.Comment = CommentMemo->toPlainText().trimmed();
}

// Counts the other formats that meet the condition, or gives -1 when the database fails, which
// callers must tell from 0. The condition becomes part of the statement, so it has to be fixed
// text. It must contain :TYPE, which is set on every call, and :NAME exactly when withName is
// true.
int TDocOriginalFormatEditForm::countOthers(const QString& condition, bool withName)
{
    TIBQuery* q = query_->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT COUNT(*) AS RESULT FROM DOC_ORIGINAL_FORMATS_VIEW WHERE "
                                     "DOC_ORIGINAL_FORMAT_ID!=:ID AND ")
                      + condition);
        // The format being edited must not count against itself. A new one has no id and passes
        // -1, since a comparison with NULL would leave no rows to count.
        q->ParamByName(QStringLiteral("ID")).SetAsInteger(data_.HasId() ? VarToIntDef(data_.Id, -1) : -1);
        if (withName)
            q->ParamByName(QStringLiteral("NAME")).SetAsString(data_.Name.toUpper());
        q->ParamByName(QStringLiteral("TYPE")).SetAsInteger(data_.FormatType);
        q->Open();
        const int result = q->FieldByName(QStringLiteral("RESULT")).AsInteger();
        q->Close();
        return result;
    } catch (const EIBError& e) {
        q->Close();
        ProcessDatabaseError(LocalDataModule, e, 0, this, {}, true);
        return -1;
    }
}

// Lets the dialog close only with a usable record. The order matters: the name and copyControls()
// fill data_, and the checks after them, countOthers() included, read data_ and not the controls.
bool TDocOriginalFormatEditForm::CloseQuery()
{
    // Closed without storing: what the user typed is lost only when he says so.
    if (ExecResult != 1)
        return ConfirmDiscardTyped(this);
    data_.Name = NameEdit->text().trimmed();
    if (data_.Name.isEmpty()) {
        ShowMessageBox(this, Disr::_strDocOriginalFormatEM1, MB_ICONERROR, NameEdit);
        return false;
    }
    copyControls();
    // The last encoding has no extension of its own, so one must come from the codec dialog. That
    // dialog is opened at once, but this attempt still ends; the user accepts again afterwards and
    // all checks run anew.
    if (data_.SubType == 3 && data_.CodecParams.Extension.trimmed().isEmpty()) {
        ShowMessageBox(this, Disr::_strExtCodecEM1, MB_ICONERROR);
        ParamsButtonClick();
        return false;
    }
    // Names are compared within one type and without regard to case, so an image format and a file
    // format may share a name.
    const int named = countOthers(QStringLiteral("UPPER(DOC_ORIGINAL_FORMAT_NAME)=:NAME AND DOC_ORIGINAL_FORMAT_TYPE=:TYPE"), true);
    // The failure has already gone to ProcessDatabaseError(), so the dialog just stays open.
    if (named < 0)
        return false;
    if (named > 0) {
        ShowMessageBox(this, Format(Disr::_strDocOriginalFormatEM2, QStringList{data_.Name}), MB_ICONERROR, NameEdit);
        return false;
    }
    // The second query is needed only for a format marked as default.
    if (!data_.DefaultFormat)
        return true;
    const int defaults = countOthers(QStringLiteral("DOC_ORIGINAL_FORMAT_TYPE=:TYPE AND DEFAULT_FORMAT=1"), false);
    if (defaults < 0)
        return false;
    // A type may have one default. The edited format is not in the count, so saving the present
    // default again passes with 0, while a single other one is enough to refuse.
    if (defaults >= 1) {
        ShowMessageBox(this, Disr::_strDocOriginalFormatEM3, MB_ICONERROR, NameEdit);
        return false;
    }
    return true;
}

int ShowDocOriginalFormatEditor(TDocOriginalFormatData& data, QWidget* owner, TIBDatabase* database,
                                TIBTransaction* transaction)
{
    // If the form is destroyed during Execute(), the guarded pointer is null and the delete below
    // does nothing.
    QPointer<TDocOriginalFormatEditForm> form(
        CreateDBExtForm<TDocOriginalFormatEditForm>(owner, database, transaction, data));
    const int result = form->Execute();
    delete form.data();
    // Every result but 1 is reported as 2, so callers have two cases to tell apart.
    return result == 1 ? 1 : 2;
}
