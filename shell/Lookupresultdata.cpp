/*
 * Keeps the display values of lookup choices in step with the key held by the base,
 * TLookUpEditData. Clear and Assign run as chains: each level handles its own members and then
 * calls its parent's version, so the base step, which refreshes the attached edits, comes last.
 * Every operator= forwards to Assign and so keeps that order. GetText is defined at two levels,
 * TTextLUData and TCodeAndNameLUData; the classes derived from them inherit it, so their extra
 * members are reached only as fields.
 */
#include "shell/Lookupresultdata.h"

// ---- TTextLUData ----

TTextLUData::TTextLUData() = default;
TTextLUData::~TTextLUData() = default;

void TTextLUData::Clear(bool notify)
{
    // Emptied before the base call, so that an edit reading GetText during its refresh does not
    // find the old name beside a cleared key.
    Text.clear();
    TLookUpEditData::Clear(notify);
}

void TTextLUData::Assign(const TTextLUData& other)
{
    // Self-assignment stops here, before the base step, so no edit is refreshed for a value that
    // has not changed.
    if (&other == this)
        return;
    Text = other.Text;
    TLookUpEditData::Assign(other);
}

// Written out because a generated operator= would assign the base first and the members after it:
// the edits would refresh while Text was still the old one.
TTextLUData& TTextLUData::operator=(const TTextLUData& other)
{
    Assign(other);
    return *this;
}

QString TTextLUData::GetText(std::int32_t)
{
    return Text;
}

// ---- TCitizenPickUpLUData ----

TCitizenPickUpLUData::TCitizenPickUpLUData() = default;
TCitizenPickUpLUData::~TCitizenPickUpLUData() = default;

void TCitizenPickUpLUData::Clear(bool notify)
{
    SecondText.clear();
    Number = 0;
    TTextLUData::Clear(notify);
}

// Not virtual, and it hides the parent's Assign. Assigning through a TTextLUData reference
// therefore copies Text and the base values but leaves SecondText and Number as they were.
void TCitizenPickUpLUData::Assign(const TCitizenPickUpLUData& other)
{
    if (&other == this)
        return;
    SecondText = other.SecondText;
    Number = other.Number;
    TTextLUData::Assign(other);
}

TCitizenPickUpLUData& TCitizenPickUpLUData::operator=(const TCitizenPickUpLUData& other)
{
    Assign(other);
    return *this;
}

// ---- TExtCitizenPickUpLUData ----

TExtCitizenPickUpLUData::TExtCitizenPickUpLUData() = default;
TExtCitizenPickUpLUData::~TExtCitizenPickUpLUData() = default;

void TExtCitizenPickUpLUData::Clear(bool notify)
{
    // Post is a lookup with its own key, so it needs its own Clear; while that runs, the
    // official's Number, Text and key still hold their old values.
    Post.Clear(notify);
    PostText.clear();
    TCitizenPickUpLUData::Clear(notify);
}

void TExtCitizenPickUpLUData::Assign(const TExtCitizenPickUpLUData& other)
{
    if (&other == this)
        return;
    Post = other.Post;
    PostText = other.PostText;
    TCitizenPickUpLUData::Assign(other);
}

TExtCitizenPickUpLUData& TExtCitizenPickUpLUData::operator=(const TExtCitizenPickUpLUData& other)
{
    Assign(other);
    return *this;
}

// ---- TCodeAndNameLUData ----

TCodeAndNameLUData::TCodeAndNameLUData() = default;
TCodeAndNameLUData::~TCodeAndNameLUData() = default;

void TCodeAndNameLUData::Clear(bool notify)
{
    Code.clear();
    Name.clear();
    TLookUpEditData::Clear(notify);
}

void TCodeAndNameLUData::Assign(const TCodeAndNameLUData& other)
{
    if (&other == this)
        return;
    Code = other.Code;
    Name = other.Name;
    TLookUpEditData::Assign(other);
}

TCodeAndNameLUData& TCodeAndNameLUData::operator=(const TCodeAndNameLUData& other)
{
    Assign(other);
    return *this;
}

QString TCodeAndNameLUData::GetText(std::int32_t index)
{
    // Index 0 gives Code, 1 or 5 gives Name; a negative index also gives Code.
    return index > 0 ? Name : Code;
}

// ---- TStatReportLUData ----

TStatReportLUData::TStatReportLUData() = default;
TStatReportLUData::~TStatReportLUData() = default;

void TStatReportLUData::Clear(bool notify)
{
    // The same value as the member's initialiser in the class, so a cleared object equals a new
    // one; change both together.
    Kind = 2;
    TCodeAndNameLUData::Clear(notify);
}

void TStatReportLUData::Assign(const TStatReportLUData& other)
{
    if (&other == this)
        return;
    Kind = other.Kind;
    TCodeAndNameLUData::Assign(other);
}

TStatReportLUData& TStatReportLUData::operator=(const TStatReportLUData& other)
{
    Assign(other);
    return *this;
}

// ---- TAccountableOrgLUData ----

TAccountableOrgLUData::TAccountableOrgLUData() = default;
TAccountableOrgLUData::~TAccountableOrgLUData() = default;

void TAccountableOrgLUData::Clear(bool notify)
{
    Category.Clear(notify);
    TCodeAndNameLUData::Clear(notify);
}

void TAccountableOrgLUData::Assign(const TAccountableOrgLUData& other)
{
    if (&other == this)
        return;
    // Goes through TTextLUData's operator=, so edits attached to Category refresh here, before
    // this object's own Code and Name are copied.
    Category = other.Category;
    TCodeAndNameLUData::Assign(other);
}

TAccountableOrgLUData& TAccountableOrgLUData::operator=(const TAccountableOrgLUData& other)
{
    Assign(other);
    return *this;
}

// ---- TAnalysisGroupPackLUData ----

TAnalysisGroupPackLUData::TAnalysisGroupPackLUData() = default;
TAnalysisGroupPackLUData::~TAnalysisGroupPackLUData() = default;

void TAnalysisGroupPackLUData::Clear(bool notify)
{
    Number = 0;
    Flag = 0;
    TTextLUData::Clear(notify);
}

void TAnalysisGroupPackLUData::Assign(const TAnalysisGroupPackLUData& other)
{
    if (&other == this)
        return;
    Number = other.Number;
    Flag = other.Flag;
    TTextLUData::Assign(other);
}

TAnalysisGroupPackLUData& TAnalysisGroupPackLUData::operator=(const TAnalysisGroupPackLUData& other)
{
    Assign(other);
    return *this;
}

// ---- TAddressTypeLUData ----

TAddressTypeLUData::TAddressTypeLUData() = default;
TAddressTypeLUData::~TAddressTypeLUData() = default;

void TAddressTypeLUData::Clear(bool notify)
{
    Number = 0;
    TTextLUData::Clear(notify);
}

void TAddressTypeLUData::Assign(const TAddressTypeLUData& other)
{
    if (&other == this)
        return;
    Number = other.Number;
    TTextLUData::Assign(other);
}

TAddressTypeLUData& TAddressTypeLUData::operator=(const TAddressTypeLUData& other)
{
    Assign(other);
    return *this;
}

// ---- TAddressLUData ----

TAddressLUData::TAddressLUData() = default;
TAddressLUData::~TAddressLUData() = default;

void TAddressLUData::Clear(bool notify)
{
    // The caller's flag is handed on unchanged, so one Clear(false) applies to the unit and the
    // address alike.
    AdminUnit.Clear(notify);
    TTextLUData::Clear(notify);
}

void TAddressLUData::Assign(const TAddressLUData& other)
{
    if (&other == this)
        return;
    AdminUnit = other.AdminUnit;
    TTextLUData::Assign(other);
}

TAddressLUData& TAddressLUData::operator=(const TAddressLUData& other)
{
    Assign(other);
    return *this;
}
