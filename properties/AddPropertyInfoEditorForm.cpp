/*
 * Edits the description of one additional property: the constructor builds the controls and fills
 * them from the record, and takeOver checks them and writes them back. Data type, editor kind,
 * alignment and several flags share one attributes number, unpacked in showData and packed again
 * in takeOver. Positions in the combo boxes stand for those numbers, so the order of their items
 * carries meaning. updateControls enables only what suits the chosen type and kind, and takeOver
 * relies on part of that state. All checks come before the first write, so a refused entry leaves
 * the record as it was.
 */
#include "properties/AddPropertyInfoEditorForm.h"

#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/EntryControls.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "handbooks/editors/ListRecordEditorParts.h"
#include "platform/Format.h"
#include "platform/IBQuery.h"
#include "properties/AddPropertiesEditFrame.h"
#include "properties/AddPropertyValueText.h"
#include "properties/Dapsr.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Cardclosing.h"
#include "shell/Editorlaunchers.h"
#include "shell/Handbookrecords.h"
#include "shell/Windowcodes.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using rz::editors::RefuseEntry;
using rz::editors::RequireText;

namespace {

// The data type lies in bits 0 to 3, the editor kind in bits 4 to 6 and the alignment in bits 12
// and 13. These masks must agree with the shifts in takeOver.
constexpr int kTypeBits = 0xF;
constexpr int kKindBits = 0x70;
constexpr int kAlignmentBits = 0x3000;
constexpr int kTextType = 4;

// Bounds are kept as a double for every data type, so the type decides how one is written out; no
// bound gives an empty text. For a text property the bound is a length, and 12.0 is shown as "12".
QString boundText(const Variant& bound, int dataType)
{
    if (bound.IsEmptyOrNull())
        return {};
    const double value = bound.ToDouble();
    switch (dataType) {
    case 1: return DateToStr(value);
    case 2: return TimeToStr(value);
    case 3: return DateTimeToStr(value);
    case kTextType: return QString::number(std::llround(value));
    default: return FloatToStr(value);
    }
}

} // namespace

// The record is held by reference and must outlive the form. The order of steps matters: showData
// needs the controls that buildWindow makes.
TAddPropertyInfoEditorForm::TAddPropertyInfoEditorForm(TAddPropertyInfoData& data, QWidget* owner,
                                                       TIBDatabase* database, TIBTransaction* transaction)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), data_(data)
{
    setObjectName(QStringLiteral("AddPropertyInfoEditorForm"));
    buildWindow();
    setWindowTitle(data_.HasId() ? Dapsr::_strInfoEditCaption : Dapsr::_strInfoAddCaption);
    showData();
    checkQuery_ = rz::editors::CreateCheckQuery(this);
}

void TAddPropertyInfoEditorForm::buildWindow()
{
    SetBorderStyle(bsDialog);
    PropertyBox = new QGroupBox(Dapsr::_strAddPropertyInfo, this);
    PropertyBox->setObjectName(QStringLiteral("PropertyBox"));
    // These helpers parent their controls to PropertyBox, so it has to exist before the first of
    // them is called.
    const auto edit = [this](const char* name, int maxLength) {
        auto* e = new TLazyEdit(PropertyBox);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(maxLength);
        return e;
    };
    const auto box = [this](QWidget* parent, const QString& name, const QString& caption) {
        auto* b = new TLazyCheckBox(parent);
        b->setObjectName(name);
        b->setText(caption);
        return b;
    };
    // The items come from one resource text, a line for each. Reordering those lines would change
    // the meaning of the numbers: the data type is the position plus 1, the editor kind and the
    // alignment are the position itself.
    const auto combo = [this](const char* name, const ResourceString& items) {
        auto* c = new QComboBox(PropertyBox);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(QString(items).split(u'\n'));
        return c;
    };
    NameEdit = edit("NameEdit", 250);
    CodeEdit = edit("CodeEdit", 20);
    ShortNameEdit = edit("ShortNameEdit", 100);
    CommentEdit = edit("CommentEdit", 1000);
    DataTypeBox = combo("DataTypeBox", Dapsr::_strInfoDataTypes);
    EditorKindBox = combo("EditorKindBox", Dapsr::_strInfoEditorKinds);
    AlignmentBox = combo("AlignmentBox", Dapsr::_strInfoAlignments);
    FormatEdit = edit("FormatEdit", 100);
    MultiLineBox = box(PropertyBox, QStringLiteral("MultiLineBox"), Dapsr::_strInfoMultiLine);
    WantReturnsBox = box(PropertyBox, QStringLiteral("WantReturnsBox"), Dapsr::_strInfoWantReturns);
    WantTabsBox = box(PropertyBox, QStringLiteral("WantTabsBox"), Dapsr::_strInfoWantTabs);
    ListEdit = edit("ListEdit", 4000);
    SubstitutionListEdit = edit("SubstitutionListEdit", 4000);
    DelimiterEdit = edit("DelimiterEdit", 5);
    CheckMinBox = box(PropertyBox, QStringLiteral("CheckMinBox"), Dapsr::_strInfoCheckMin);
    MinEdit = edit("MinEdit", 30);
    CheckMaxBox = box(PropertyBox, QStringLiteral("CheckMaxBox"), Dapsr::_strInfoCheckMax);
    MaxEdit = edit("MaxEdit", 30);

    auto* objects = new QGroupBox(Dapsr::_strInfoObjectTypes, PropertyBox);
    objects->setObjectName(QStringLiteral("ObjectTypesBox"));
    auto* objectsLayout = new QGridLayout(objects);
    const QStringList objectNames = QString(Dapsr::_strInfoObjectTypeNames).split(u'\n');
    // Box i stands for object type i + 1, so the first is ObjectType1Box with mask bit 2. Three
    // boxes fill a row: i = 4 lands in row 1, column 1, counted from 0.
    for (int i = 0; i < objectNames.size(); ++i) {
        ObjectTypeBoxes << box(objects, QStringLiteral("ObjectType%1Box").arg(i + 1), objectNames[i]);
        objectsLayout->addWidget(ObjectTypeBoxes.back(), i / 3, i % 3);
    }
    auto* journals = new QGroupBox(Dapsr::_strInfoJournalTypes, PropertyBox);
    journals->setObjectName(QStringLiteral("JournalTypesBox"));
    auto* journalsLayout = new QHBoxLayout(journals);
    const QStringList journalNames = QString(Dapsr::_strInfoJournalTypeNames).split(u'\n');
    // Journal boxes count from 0, unlike the object types: box i stands for bit 1 << i.
    for (int i = 0; i < journalNames.size(); ++i) {
        JournalTypeBoxes << box(journals, QStringLiteral("JournalType%1Box").arg(i), journalNames[i]);
        journalsLayout->addWidget(JournalTypeBoxes.back());
    }

    const auto label = [this](const QString& caption, QWidget* buddy) {
        return BuddyLabel(PropertyBox, caption, buddy);
    };
    auto* grid = new QGridLayout(PropertyBox);
    grid->addWidget(label(Dapsr::_strInfoName, NameEdit), 0, 0, 1, 2);
    grid->addWidget(label(Dapsr::_strInfoCode, CodeEdit), 0, 2);
    grid->addWidget(NameEdit, 1, 0, 1, 2);
    grid->addWidget(CodeEdit, 1, 2);
    grid->addWidget(label(Dapsr::_strInfoShortName, ShortNameEdit), 2, 0, 1, 3);
    grid->addWidget(ShortNameEdit, 3, 0, 1, 3);
    grid->addWidget(label(Dapsr::_strInfoComment, CommentEdit), 4, 0, 1, 3);
    grid->addWidget(CommentEdit, 5, 0, 1, 3);
    grid->addWidget(label(Dapsr::_strInfoDataType, DataTypeBox), 6, 0);
    grid->addWidget(label(Dapsr::_strInfoEditorKind, EditorKindBox), 6, 1);
    grid->addWidget(label(Dapsr::_strInfoAlignment, AlignmentBox), 6, 2);
    grid->addWidget(DataTypeBox, 7, 0);
    grid->addWidget(EditorKindBox, 7, 1);
    grid->addWidget(AlignmentBox, 7, 2);
    grid->addWidget(MultiLineBox, 8, 0);
    grid->addWidget(WantReturnsBox, 8, 1);
    grid->addWidget(WantTabsBox, 8, 2);
    grid->addWidget(label(Dapsr::_strInfoFormat, FormatEdit), 9, 0);
    grid->addWidget(FormatEdit, 9, 1, 1, 2);
    grid->addWidget(label(Dapsr::_strInfoList, ListEdit), 10, 0, 1, 2);
    grid->addWidget(label(Dapsr::_strInfoDelimiter, DelimiterEdit), 10, 2);
    grid->addWidget(ListEdit, 11, 0, 1, 2);
    grid->addWidget(DelimiterEdit, 11, 2);
    grid->addWidget(label(Dapsr::_strInfoSubstitutionList, SubstitutionListEdit), 12, 0, 1, 3);
    grid->addWidget(SubstitutionListEdit, 13, 0, 1, 3);
    grid->addWidget(CheckMinBox, 14, 0);
    grid->addWidget(MinEdit, 14, 1, 1, 2);
    grid->addWidget(CheckMaxBox, 15, 0);
    grid->addWidget(MaxEdit, 15, 1, 1, 2);
    grid->addWidget(objects, 16, 0, 1, 3);
    grid->addWidget(journals, 17, 0, 1, 3);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    ChainTabOrder({NameEdit, CodeEdit, ShortNameEdit, CommentEdit, DataTypeBox, EditorKindBox, AlignmentBox,
                   MultiLineBox, WantReturnsBox, WantTabsBox, FormatEdit, ListEdit, DelimiterEdit, SubstitutionListEdit,
                   CheckMinBox, MinEdit, CheckMaxBox, MaxEdit});

    TakeCommitCancel(this, rz::editors::PlaceBoxAndButtons(this, PropertyBox));
    // Comes after the layout is filled, since the height is taken from the size hint of the
    // finished content.
    resize(ScaleValue(520), sizeHint().height());

    // currentIndexChanged also fires when the code sets a position, so updateControls can run
    // while showData is still filling the form. It only reads the controls and sets which are
    // enabled, so an early run does no harm.
    const auto update = [this] { updateControls(); };
    connect(DataTypeBox, &QComboBox::currentIndexChanged, this, update);
    connect(EditorKindBox, &QComboBox::currentIndexChanged, this, update);
    connect(MultiLineBox, &QCheckBox::toggled, this, update);
    // A bound typed for one data type means nothing for another.
    connect(DataTypeBox, &QComboBox::activated, this, [this] {
        // activated fires only on a choice by the user, so showData can set the type without
        // wiping the bounds it is about to show.
        MinEdit->clear();
        MaxEdit->clear();
    });
}

void TAddPropertyInfoEditorForm::showData()
{
    const int a = data_.ADD_PROPERTY_ATTRIBUTES;
    NameEdit->setText(data_.ADD_PROPERTY_NAME);
    CodeEdit->setText(data_.ADD_PROPERTY_CODE);
    ShortNameEdit->setText(data_.ADD_PROPERTY_SHORT_NAME);
    CommentEdit->setText(data_.ADD_PROPERTY_COMMENT);
    const int type = rz::addprops::DataType(a);
    // An unknown type is shown as text: 0 selects position 3, the item for type 4, and OK then
    // stores 4. Kinds above 3 fall back to the first item and alignments above 2 to the last.
    DataTypeBox->setCurrentIndex(type >= 1 && type <= 6 ? type - 1 : kTextType - 1);
    const int kind = rz::addprops::EditorKind(a);
    EditorKindBox->setCurrentIndex(kind <= 3 ? kind : 0);
    AlignmentBox->setCurrentIndex(std::min(rz::addprops::Alignment(a), 2));
    MultiLineBox->setChecked(a & rz::addprops::MultiLineBit);
    WantReturnsBox->setChecked(a & rz::addprops::WantReturnsBit);
    WantTabsBox->setChecked(a & rz::addprops::WantTabsBit);
    CheckMinBox->setChecked(a & rz::addprops::CheckMinBit);
    CheckMaxBox->setChecked(a & rz::addprops::CheckMaxBit);
    FormatEdit->setText(data_.ADD_PROPERTY_FORMAT);
    ListEdit->setText(data_.ADD_PROPERTY_LIST);
    SubstitutionListEdit->setText(data_.ADD_PROPERTY_SUBSTITUTION_LIST);
    DelimiterEdit->setText(data_.ADD_PROPERTY_LIST_DELIMITER);
    // The type is taken from the box and not from the attributes, so the bounds agree with what
    // the user sees, even after the fallback above. The box must therefore be set first.
    MinEdit->setText(boundText(data_.MIN_VALUE_CONSTRAINT, DataTypeBox->currentIndex() + 1));
    MaxEdit->setText(boundText(data_.MAX_VALUE_CONSTRAINT, DataTypeBox->currentIndex() + 1));
    // A mask of -1 has every bit set and so ticks every box here and in the journal loop.
    for (int i = 0; i < ObjectTypeBoxes.size(); ++i)
        ObjectTypeBoxes[i]->setChecked(data_.OBJECT_TYPES_MASK & (1 << (i + 1)));
    for (int i = 0; i < JournalTypeBoxes.size(); ++i)
        JournalTypeBoxes[i]->setChecked(data_.JOURNAL_TYPES_MASK & (1 << i));
    // Setting a control to the value it already has sends no signal, so the enabled states are
    // brought up to date explicitly.
    updateControls();
}

// Disabled controls keep their contents, so switching the type or kind back brings them into use
// again. What does not fit the final choice is left out by takeOver.
void TAddPropertyInfoEditorForm::updateControls()
{
    const int type = DataTypeBox->currentIndex() + 1;
    const int kind = EditorKindBox->currentIndex();
    // Several lines make sense only for a text typed freely, that is with editor kind 0; returns
    // and tabs further need the multi-line box ticked.
    const bool text = type == kTextType && kind == 0;
    MultiLineBox->setEnabled(text);
    WantReturnsBox->setEnabled(text && MultiLineBox->isChecked());
    WantTabsBox->setEnabled(text && MultiLineBox->isChecked());
    FormatEdit->setEnabled(type == 5 || type == 6);
    // Every kind but 0 works from a list of values; only kind 2 pairs them with substitution
    // texts.
    ListEdit->setEnabled(kind != 0);
    DelimiterEdit->setEnabled(kind != 0);
    SubstitutionListEdit->setEnabled(kind == 2);
}

// An empty entry is valid and leaves the bound null, meaning none. An entry that cannot be read is
// refused with a message that quotes it.
bool TAddPropertyInfoEditorForm::readBound(TLazyEdit* edit, int dataType, Variant& bound)
{
    const QString text = edit->text().trimmed();
    bound = Variant::Null();
    if (text.isEmpty())
        return true;
    try {
        if (dataType == kTextType) {
            bool ok = false;
            const int length = text.toInt(&ok);
            // A text's bound is a whole length of 0 or more. "2.5" and "-1" raise the same
            // exception as a failed conversion, so one handler refuses them all.
            if (!ok || length < 0)
                throw EConvertError(text);
            bound = Variant(double(length));
        } else {
            // Turning every type into a double lets takeOver compare the two bounds without regard
            // to the type.
            bound = Variant(rz::addprops::DisplayToValue(text, dataType).ToDouble());
        }
    } catch (const Exception&) {
        return RefuseEntry(this, Format(Dapsr::_strInfoEM7, QStringList{text}), edit);
    }
    return true;
}

// Returns false at the first entry refused. The record is touched only after the last check.
bool TAddPropertyInfoEditorForm::takeOver()
{
    if (!RequireText(this, NameEdit, Dapsr::_strInfoEM1) || !RequireText(this, CodeEdit, Dapsr::_strInfoEM2))
        return false;
    const int type = DataTypeBox->currentIndex() + 1;
    const int kind = EditorKindBox->currentIndex();
    // An empty delimiter means ";" for the checks here, while the record keeps it empty.
    const QString delimiter = DelimiterEdit->text().isEmpty() ? QStringLiteral(";") : DelimiterEdit->text();
    // Lists that the chosen kind does not use count as empty, so whatever the record held there is
    // cleared on saving.
    const QString list = kind != 0 ? ListEdit->text().trimmed() : QString();
    const QString substitutions = kind == 2 ? SubstitutionListEdit->text().trimmed() : QString();
    if (kind != 0 && list.isEmpty())
        return RefuseEntry(this, Dapsr::_strInfoEM4, ListEdit);
    // Splitting an empty text would give one empty value, not none, hence the separate case.
    const QStringList values = list.isEmpty() ? QStringList() : list.split(delimiter);
    // Texts and values are paired by position, so their counts must agree: "1;2;3" with "a;b" is 3
    // against 2 and is refused.
    if (kind == 2 && substitutions.split(delimiter).size() != values.size())
        return RefuseEntry(this, Dapsr::_strInfoEM5, SubstitutionListEdit);
    if (type != kTextType)
        for (const QString& v : values) {
            try {
                // The converted text is thrown away; the call serves only to raise an exception
                // for a value that does not fit the type.
                rz::addprops::StorageToDisplay(v.trimmed(), type, rz::addprops::StorageFormSettings());
            } catch (const Exception&) {
                return RefuseEntry(this, Format(Dapsr::_strInfoEM6, QStringList{v}), ListEdit);
            }
        }
    const QString format = FormatEdit->isEnabled() ? FormatEdit->text().trimmed() : QString();
    // A disabled format box has given an empty text, which skips this check. For the number types
    // an empty pattern means that the format could not be used.
    if (!format.isEmpty() && rz::addprops::PropertyNumberPattern(format, type == 5).isEmpty())
        return RefuseEntry(this, Format(Dapsr::_strInfoEM9, QStringList{format}), FormatEdit);
    Variant minBound, maxBound;
    // Both bounds are read and stored even when their check boxes are clear; the boxes only set
    // the bits that go into the attributes.
    if (!readBound(MinEdit, type, minBound) || !readBound(MaxEdit, type, maxBound))
        return false;
    // Equal bounds are allowed, and a single bound is not compared with anything.
    if (!minBound.IsNull() && !maxBound.IsNull() && minBound.ToDouble() > maxBound.ToDouble())
        return RefuseEntry(this, Dapsr::_strInfoEM8, MinEdit);
    int objects = 0;
    // Ticking the first and third boxes gives 2 | 8 = 10. A mask of 0 would admit no object at
    // all, so at least one box is required, as with the journals below.
    for (int i = 0; i < ObjectTypeBoxes.size(); ++i)
        if (ObjectTypeBoxes[i]->isChecked())
            objects |= 1 << (i + 1);
    if (objects == 0)
        return RefuseEntry(this, Dapsr::_strInfoEM10, ObjectTypeBoxes.front());
    int journals = 0;
    for (int i = 0; i < JournalTypeBoxes.size(); ++i)
        if (JournalTypeBoxes[i]->isChecked())
            journals |= 1 << i;
    if (journals == 0)
        return RefuseEntry(this, Dapsr::_strInfoEM10, JournalTypeBoxes.front());

    const QString code = CodeEdit->text().trimmed();
    // The only check that needs the database, so it runs after the local ones have passed. The
    // record's own id is excluded so that it does not clash with itself, and case is ignored:
    // "abc" collides with "ABC".
    const int taken = rz::editors::CountResult(
        checkQuery_, this, wcAddPropertiesInfo,
        QStringLiteral("SELECT COUNT(*) AS RESULT FROM ADD_PROPERTIES_INFO_VIEW WHERE ADD_PROPERTY_INFO_ID<>:ID "
                       "AND UPPER(ADD_PROPERTY_CODE)=UPPER(:CODE)"),
        [&](TIBQuery* q) {
            q->ParamByName(QStringLiteral("ID")).SetAsInteger(VarToId(data_.Id));
            q->ParamByName(QStringLiteral("CODE")).SetAsString(code);
        });
    if (taken >= 1)
        return RefuseEntry(this, Format(Dapsr::_strInfoEM3, QStringList{code}), CodeEdit);

    // Only the bits this form edits are cleared; any others in the attributes pass through
    // unchanged.
    int a = data_.ADD_PROPERTY_ATTRIBUTES
            & ~(kTypeBits | kKindBits | kAlignmentBits | rz::addprops::CheckMaxBit | rz::addprops::CheckMinBit
                | rz::addprops::MultiLineBit | rz::addprops::WantReturnsBit | rz::addprops::WantTabsBit);
    // Type 4, kind 2 and alignment 1 give 4 | 32 | 4096 = 4132.
    a |= type | (kind << 4) | (AlignmentBox->currentIndex() << 12);
    if (CheckMaxBox->isChecked())
        a |= rz::addprops::CheckMaxBit;
    if (CheckMinBox->isChecked())
        a |= rz::addprops::CheckMinBit;
    // The enabled state is part of the test because a tick may remain from an earlier choice of
    // type. The bits for returns and tabs are set only together with the multi-line bit.
    if (MultiLineBox->isEnabled() && MultiLineBox->isChecked()) {
        a |= rz::addprops::MultiLineBit;
        if (WantReturnsBox->isChecked())
            a |= rz::addprops::WantReturnsBit;
        if (WantTabsBox->isChecked())
            a |= rz::addprops::WantTabsBit;
    }
    data_.ADD_PROPERTY_NAME = NameEdit->text().trimmed();
    data_.ADD_PROPERTY_CODE = code;
    data_.ADD_PROPERTY_SHORT_NAME = ShortNameEdit->text().trimmed();
    data_.ADD_PROPERTY_COMMENT = CommentEdit->text().trimmed();
    data_.ADD_PROPERTY_ATTRIBUTES = a;
    data_.ADD_PROPERTY_FORMAT = format;
    data_.ADD_PROPERTY_LIST = list;
    data_.ADD_PROPERTY_SUBSTITUTION_LIST = substitutions;
    // Stored untrimmed, since a space can itself be the delimiter.
    data_.ADD_PROPERTY_LIST_DELIMITER = kind != 0 ? DelimiterEdit->text() : QString();
    data_.MIN_VALUE_CONSTRAINT = minBound;
    data_.MAX_VALUE_CONSTRAINT = maxBound;
    // 0x7E is bits 1 to 6, all six object types. If the record held -1 and all are still ticked,
    // -1 is kept, so saving without a change does not turn it into 126. With one box cleared the
    // plain mask is stored. The journals follow the same rule with bits 0 to 3.
    data_.OBJECT_TYPES_MASK = objects == 0x7E && data_.OBJECT_TYPES_MASK == -1 ? -1 : objects;
    data_.JOURNAL_TYPES_MASK = journals == 0xF && data_.JOURNAL_TYPES_MASK == -1 ? -1 : journals;
    return true;
}

// Checking and the question of changes are handed over as callbacks. The second looks at the
// record, which this form alters only in takeOver, so entries still in the controls do not count
// as changes before the checks have passed.
bool TAddPropertyInfoEditorForm::CloseQuery()
{
    return AcceptCardClosing(
        this, ExecResult, [this] { return rz::editors::RunChecks([this] { return takeOver(); }); },
        [this] { return data_.HasOriginalId() && data_.IsModified(); });
}

// Ties this form to the launcher, so it has to run before the launcher is asked to open such a
// card.
void RegisterAddPropertyInfoEditor() { ShowAddPropertyInfoEditor.RegisterCard<TAddPropertyInfoEditorForm>(); }
