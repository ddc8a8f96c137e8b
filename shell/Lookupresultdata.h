#pragma once
// The application's lookup data objects for handbook choices that carry named display values:
// a name, a code and a name, a name with a number, an address with its administrative unit.
// They are what a lookup edit shows and a handbook lookup fills, and the lookup members of the
// record data classes. Every class copies its own members and then the key and user values of
// the base, which refreshes the attached edits; Clear resets its own members (embedded lookups
// with the same notify flag first) and then the key.
#include "framework/pickers/LookUpEditData.h"

#include <cstdint>

// Key = the record's id, Text = its name.
class TTextLUData : public TLookUpEditData {
public:
    QString Text;

    TTextLUData();
    ~TTextLUData() override;
    // Text, whatever the index.
    QString GetText(std::int32_t index) override;
    void Clear(bool notify) override;
    void Assign(const TTextLUData& other);
    TTextLUData& operator=(const TTextLUData& other);
};

// An official receiving citizens: Text the name, Number what the official considers (bit set).
class TCitizenPickUpLUData : public TTextLUData {
public:
    QString SecondText;
    std::int32_t Number = 0;

    TCitizenPickUpLUData();
    ~TCitizenPickUpLUData() override;
    void Clear(bool notify) override;
    void Assign(const TCitizenPickUpLUData& other);
    TCitizenPickUpLUData& operator=(const TCitizenPickUpLUData& other);
};

// The official of a signature, with the post the officials lookup fills beside him.
class TExtCitizenPickUpLUData : public TCitizenPickUpLUData {
public:
    TVariantLookUpData Post{1};
    QString PostText;

    TExtCitizenPickUpLUData();
    ~TExtCitizenPickUpLUData() override;
    void Clear(bool notify) override;
    void Assign(const TExtCitizenPickUpLUData& other);
    TExtCitizenPickUpLUData& operator=(const TExtCitizenPickUpLUData& other);
};

// A record shown by its code (index 0) or its name (any greater index).
class TCodeAndNameLUData : public TLookUpEditData {
public:
    QString Code;
    QString Name;

    TCodeAndNameLUData();
    ~TCodeAndNameLUData() override;
    QString GetText(std::int32_t index) override;
    void Clear(bool notify) override;
    void Assign(const TCodeAndNameLUData& other);
    TCodeAndNameLUData& operator=(const TCodeAndNameLUData& other);
};

// A statistical report: Code STAT_REPORT_NUM, Name STAT_REPORT_COMMENT, Kind
// REP_RECEIVE_INTERVALS (2 when nothing is chosen).
class TStatReportLUData : public TCodeAndNameLUData {
public:
    std::int32_t Kind = 2;

    TStatReportLUData();
    ~TStatReportLUData() override;
    void Clear(bool notify) override;
    void Assign(const TStatReportLUData& other);
    TStatReportLUData& operator=(const TStatReportLUData& other);
};

// An accountable organisation with its category.
class TAccountableOrgLUData : public TCodeAndNameLUData {
public:
    TTextLUData Category;

    TAccountableOrgLUData();
    ~TAccountableOrgLUData() override;
    void Clear(bool notify) override;
    void Assign(const TAccountableOrgLUData& other);
    TAccountableOrgLUData& operator=(const TAccountableOrgLUData& other);
};

// An analysis group pack: Text GROUP_PACK_NAME, Number GROUPING_SESSION, Flag
// BY_MAIN_CLASSIFIER.
class TAnalysisGroupPackLUData : public TTextLUData {
public:
    std::int32_t Number = 0;
    std::uint8_t Flag = 0;

    TAnalysisGroupPackLUData();
    ~TAnalysisGroupPackLUData() override;
    void Clear(bool notify) override;
    void Assign(const TAnalysisGroupPackLUData& other);
    TAnalysisGroupPackLUData& operator=(const TAnalysisGroupPackLUData& other);
};

// An address type: Text ADDRESS_TYPE_FULL_NAME, Number its position.
class TAddressTypeLUData : public TTextLUData {
public:
    std::int32_t Number = 0;

    TAddressTypeLUData();
    ~TAddressTypeLUData() override;
    void Clear(bool notify) override;
    void Assign(const TAddressTypeLUData& other);
    TAddressTypeLUData& operator=(const TAddressTypeLUData& other);
};

// An address of the address handbook with its administrative unit.
class TAddressLUData : public TTextLUData {
public:
    TTextLUData AdminUnit;

    TAddressLUData();
    ~TAddressLUData() override;
    void Clear(bool notify) override;
    void Assign(const TAddressLUData& other);
    TAddressLUData& operator=(const TAddressLUData& other);
};
