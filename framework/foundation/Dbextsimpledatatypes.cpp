/*
 * Copies, clears and compares record values along a class chain in which each heir handles its own
 * member and passes the rest to its parent. SaveOriginal freezes the current state in SavedCopy
 * and IsModified later compares against it, so loading has to be finished before SaveOriginal is
 * called. Text reaches the screen through one helper that picks the setter by widget type. TTerm
 * stands apart from the chain: it moves a pair of dates between memory, a registry store and line
 * edits.
 */
#include "framework/foundation/Dbextsimpledatatypes.h"

#include "framework/foundation/DBExtRegistry.h"
#include "platform/MaskEdit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <cmath>

// ---- TBaseIdData -----------------------------------------------------------------------------

TBaseIdData::TBaseIdData()
{
    TBaseIdData::Clear();
}

TBaseIdData::TBaseIdData(const TBaseIdData& other)
    : Changed(other.Changed), Id(other.Id), ReadOnly(other.ReadOnly)
{
}

// An heir's defaulted operator= comes here first, and the virtual Assign already copies the heir's
// members; assigning through a base reference therefore copies the whole object too.
TBaseIdData& TBaseIdData::operator=(const TBaseIdData& other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

TBaseIdData::~TBaseIdData()
{
    SavedCopy.reset();
    Id.Clear();
}

std::unique_ptr<TBaseIdData> TBaseIdData::CreateInstance() const
{
    return std::make_unique<TBaseIdData>();
}

// Only Empty and Null count as having no key, so a key of 0 is a key.
bool TBaseIdData::HasId() const
{
    return !VarIsEmpty(Id) && !VarIsNull(Id);
}

void TBaseIdData::Assign(const TBaseIdData& source)
{
    Changed = source.Changed;
    Id = source.Id;
    ReadOnly = source.ReadOnly;
}

void TBaseIdData::Clear()
{
    ReadOnly = false;
    Changed = false;
    Id.Clear();
}

// ReadOnly is left out, so switching it does not make a record look modified, while setting
// Changed after SaveOriginal does.
bool TBaseIdData::IsEqual(const TBaseIdData& other) const
{
    return Id == other.Id && Changed == other.Changed;
}

void TBaseIdData::SaveOriginal()
{
    // CreateInstance is virtual, so the copy has the heir's class. An heir that failed to override
    // it would get a parent's object here, and its own IsEqual would then report a difference
    // every time.
    if (!SavedCopy)
        SavedCopy = CreateInstance();
    SavedCopy->Assign(*this);
}

bool TBaseIdData::operator==(const TBaseIdData& other) const
{
    return IsEqual(other);
}

bool TBaseIdData::operator!=(const TBaseIdData& other) const
{
    return !IsEqual(other);
}

bool TBaseIdData::HasOriginalId() const
{
    return SavedCopy && SavedCopy->HasId();
}

bool TBaseIdData::IsModified()
{
    // With no saved copy the comparison is against a blank record: an untouched new object is
    // unmodified, one with a text typed in is modified.
    if (!SavedCopy)
        SavedCopy = CreateInstance();
    return !IsEqual(*SavedCopy);
}

// ---- TSimpleTextData -------------------------------------------------------------------------

std::unique_ptr<TBaseIdData> TSimpleTextData::CreateInstance() const
{
    return std::make_unique<TSimpleTextData>();
}

void TSimpleTextData::Assign(const TBaseIdData& source)
{
    // A source without a Text leaves this one as it is and supplies just the base values.
    if (const auto* text = dynamic_cast<const TSimpleTextData*>(&source))
        Text = text->Text;
    TBaseIdData::Assign(source);
}

void TSimpleTextData::Clear()
{
    Text.clear();
    TBaseIdData::Clear();
}

bool TSimpleTextData::IsEqual(const TBaseIdData& other) const
{
    // The cast also accepts heirs, so a comparison covers the members this class knows and ignores
    // what an heir adds.
    const auto* text = dynamic_cast<const TSimpleTextData*>(&other);
    return text && TBaseIdData::IsEqual(other) && Text == text->Text;
}

// ---- TCheckedTextData ------------------------------------------------------------------------

std::unique_ptr<TBaseIdData> TCheckedTextData::CreateInstance() const
{
    return std::make_unique<TCheckedTextData>();
}

void TCheckedTextData::Assign(const TBaseIdData& source)
{
    const auto* checked = dynamic_cast<const TCheckedTextData*>(&source);
    // A source without a check box resets the flag instead of keeping the previous record's value.
    Checked = checked ? checked->Checked : false;
    TSimpleTextData::Assign(source);
}

void TCheckedTextData::Clear()
{
    Checked = false;
    TSimpleTextData::Clear();
}

bool TCheckedTextData::IsEqual(const TBaseIdData& other) const
{
    const auto* checked = dynamic_cast<const TCheckedTextData*>(&other);
    return checked && TSimpleTextData::IsEqual(other) && Checked == checked->Checked;
}

// ---- TDoubleTextData -------------------------------------------------------------------------

namespace {

void ShowText(QWidget* control, const QString& text)
{
    if (!control)
        return;
    // The mask test comes first; a masked edit whose mask is empty falls through and is treated by
    // its other types.
    if (auto* masked = qobject_cast<TMaskEdit*>(control); masked && !masked->EditMask().isEmpty()) {
        if (!text.isEmpty())
            masked->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        rich->setPlainText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        // A fixed list can show just its own entries: findText gives -1 for an unknown text, which
        // leaves nothing selected.
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else {
        // Other widgets are reached through their "text" property, as a QLabel has; on a widget
        // that declares none this merely stores a dynamic property.
        control->setProperty("text", text);
    }
}

} // namespace

std::unique_ptr<TBaseIdData> TDoubleTextData::CreateInstance() const
{
    return std::make_unique<TDoubleTextData>();
}

void TDoubleTextData::Assign(const TBaseIdData& source)
{
    const auto* texts = dynamic_cast<const TDoubleTextData*>(&source);
    SecondText = texts ? texts->SecondText : QString();
    TCheckedTextData::Assign(source);
}

void TDoubleTextData::Clear()
{
    SecondText.clear();
    TCheckedTextData::Clear();
}

bool TDoubleTextData::IsEqual(const TBaseIdData& other) const
{
    const auto* texts = dynamic_cast<const TDoubleTextData*>(&other);
    return texts && TCheckedTextData::IsEqual(other) && SecondText == texts->SecondText;
}

void TDoubleTextData::ShowTexts(QWidget* first, QWidget* second) const
{
    ShowText(first, Text);
    ShowText(second, SecondText);
}

// ---- TTerm -----------------------------------------------------------------------------------

TTerm& TTerm::Clear()
{
    StartTerm = 0;
    StopTerm = 0;
    return *this;
}

bool TTerm::Save(TBaseRegistryController* store, const QString& prefix) const
{
    if (!store)
        return false;
    store->WriteDateTimeDef(prefix + QStringLiteral("StartTerm"), StartTerm, 0);
    store->WriteDateTimeDef(prefix + QStringLiteral("StopTerm"), StopTerm, 0);
    return true;
}

bool TTerm::Load(TBaseRegistryController* store, const QString& prefix)
{
    if (!store)
        return false;
    // Clearing first keeps the previous period's dates from surviving the load.
    Clear();
    store->ReadDateTimeDef(prefix + QStringLiteral("StartTerm"), StartTerm, 0);
    store->ReadDateTimeDef(prefix + QStringLiteral("StopTerm"), StopTerm, 0);
    return true;
}

void TTerm::ShowDates(QLineEdit* startEdit, QLineEdit* stopEdit) const
{
    auto show = [](QLineEdit* edit, TDateTime date) {
        if (!edit)
            return;
        // The whole part counts days and the fraction is the time, so 45000.25 shows its date
        // while 0.25, a bare time, clears the edit.
        if (std::trunc(date) != 0)
            edit->setText(DateToStr(date));
        else
            edit->clear();
    };
    show(startEdit, StartTerm);
    show(stopEdit, StopTerm);
}

void TTerm::ShowTimes(QLineEdit* startEdit, QLineEdit* stopEdit, bool showMidnight) const
{
    auto show = [showMidnight](QLineEdit* edit, TDateTime value) {
        if (!edit)
            return;
        // 45000.5 shows noon; 45000 has no fraction and shows only with showMidnight, which also
        // makes an unset term of 0 appear as midnight.
        if (showMidnight || value - std::trunc(value) != 0)
            edit->setText(TimeToStr(value));
        else
            edit->clear();
    };
    show(startEdit, StartTerm);
    show(stopEdit, StopTerm);
}
