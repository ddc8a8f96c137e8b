#pragma once
// The defaults the six registration cards put into a new record, with the two options that all
// cards share. They are part of the application settings ("EditorsSettings" below the settings
// key, one sub-key per card) and the record data classes read them when they clear a record.
// A code field holds the code of a handbook record, empty meaning none. DefRegDate 0 takes the
// current date, 1 the date part of DefRegDateTime; DefRegTime 0 the current time, 1 the time
// part. DefComplaintKind 0 oral, 1 written, 2 telegram; DefComplaintMode 0 proposal, 1
// statement, 2 complaint, 3 request; DefComplaintType 0 individual, 1 collective, 2 anonymous.
#include "platform/SysUtils.h"

#include <QString>

#include <cstdint>

class TBaseRegistryController;

struct TComplaintEditorDefaults {
    bool AddressesAutoPopup = true;
    bool AutoSetHighControl = true;
    bool CalculateComplNum = true;
    bool CalculateTallyNum = true;
    bool CheckCorrDocNum = true;
    bool DeclAutoCompliteByDef = true;
    bool DeclSexControl = true;
    std::int32_t DefComplaintKind = 1;
    std::int32_t DefComplaintMode = 1;
    std::int32_t DefComplaintType = 0;
    QString DefAdminUnitCode;
    QString DefOfficialCode;
    QString DefOralOTCode;
    QString DefWrittenOTCode;
    std::int32_t DefRegDate = 0;
    std::int32_t DefRegTime = 1;
    TDateTime DefRegDateTime = 0;
    std::int32_t DefStorageTerm = 5;
    bool ShowHighOrgForPrint = false;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("AddressesAutoPopup", a.AddressesAutoPopup, b.AddressesAutoPopup);
        f("AutoSetHighControl", a.AutoSetHighControl, b.AutoSetHighControl);
        f("CalculateComplNum", a.CalculateComplNum, b.CalculateComplNum);
        f("CalculateTallyNum", a.CalculateTallyNum, b.CalculateTallyNum);
        f("CheckCorrDocNum", a.CheckCorrDocNum, b.CheckCorrDocNum);
        f("DeclAutoCompliteByDef", a.DeclAutoCompliteByDef, b.DeclAutoCompliteByDef);
        f("DeclSexControl", a.DeclSexControl, b.DeclSexControl);
        f("DefComplaintKind", a.DefComplaintKind, b.DefComplaintKind);
        f("DefComplaintMode", a.DefComplaintMode, b.DefComplaintMode);
        f("DefComplaintType", a.DefComplaintType, b.DefComplaintType);
        f("DefAdminUnitCode", a.DefAdminUnitCode, b.DefAdminUnitCode);
        f("DefOfficialCode", a.DefOfficialCode, b.DefOfficialCode);
        f("DefOralOTCode", a.DefOralOTCode, b.DefOralOTCode);
        f("DefWrittenOTCode", a.DefWrittenOTCode, b.DefWrittenOTCode);
        f("DefRegDate", a.DefRegDate, b.DefRegDate);
        f("DefRegTime", a.DefRegTime, b.DefRegTime);
        f("DefRegDateTime", a.DefRegDateTime, b.DefRegDateTime);
        f("DefStorageTerm", a.DefStorageTerm, b.DefStorageTerm);
        f("ShowHighOrgForPrint", a.ShowHighOrgForPrint, b.ShowHighOrgForPrint);
    }
};

struct TComplQuestionEditorDefaults {
    bool CheckRepeatedlyRoradozuro = true;
    QString DefConsiderationResult;
    QString DefControlType;
    std::uint8_t DefValidity = 1;   // 0 not justified, 1 justified
    bool GenConsiderationDate = true;
    bool CalculateFromFirstRegDate = true;
    std::int32_t ReservedDays = 1;
    std::int32_t ReservedDaysWithControl = 2;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("CheckRepeatedlyRoradozuro", a.CheckRepeatedlyRoradozuro, b.CheckRepeatedlyRoradozuro);
        f("DefConsiderationResult", a.DefConsiderationResult, b.DefConsiderationResult);
        f("DefControlType", a.DefControlType, b.DefControlType);
        f("DefValidity", a.DefValidity, b.DefValidity);
        f("GenConsiderationDate", a.GenConsiderationDate, b.GenConsiderationDate);
        f("CalculateFromFirstRegDate", a.CalculateFromFirstRegDate, b.CalculateFromFirstRegDate);
        f("ReservedDays", a.ReservedDays, b.ReservedDays);
        f("ReservedDaysWithControl", a.ReservedDaysWithControl, b.ReservedDaysWithControl);
    }
};

struct TPrerecordEditorDefaults {
    bool AddressesAutoPopup = true;
    bool CalculateRegNum = true;
    bool DeclAutoCompliteByDef = true;
    bool DeclSexControl = true;
    std::int32_t DefComplaintMode = 1;
    std::int32_t DefComplaintType = 0;   // only 0 and 1 are offered
    QString DefAdminUnitCode;
    QString DefOfficialCode;
    QString DefObtainTypeCode;
    std::int32_t DefRegDate = 0;
    TDateTime DefRegDateTime = 0;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("AddressesAutoPopup", a.AddressesAutoPopup, b.AddressesAutoPopup);
        f("CalculateRegNum", a.CalculateRegNum, b.CalculateRegNum);
        f("DeclAutoCompliteByDef", a.DeclAutoCompliteByDef, b.DeclAutoCompliteByDef);
        f("DeclSexControl", a.DeclSexControl, b.DeclSexControl);
        f("DefComplaintMode", a.DefComplaintMode, b.DefComplaintMode);
        f("DefComplaintType", a.DefComplaintType, b.DefComplaintType);
        f("DefAdminUnitCode", a.DefAdminUnitCode, b.DefAdminUnitCode);
        f("DefOfficialCode", a.DefOfficialCode, b.DefOfficialCode);
        f("DefObtainTypeCode", a.DefObtainTypeCode, b.DefObtainTypeCode);
        f("DefRegDate", a.DefRegDate, b.DefRegDate);
        f("DefRegDateTime", a.DefRegDateTime, b.DefRegDateTime);
    }
};

struct TIncomingDocEditorDefaults {
    bool CalculateDocNum = true;
    bool CheckCorrAddress = true;
    bool CheckCorrDocNum = true;
    bool CheckCorrDocNumWD = false;
    QString DefDirectTo;
    QString DefDirectToCode;
    QString DefDocTypeCode;
    std::int32_t DefExecutionTerm = 30;
    QString DefFirstOfficialCode;
    QString DefNomenclatureCode;
    QString DefObtainTypeCode;
    std::int32_t DefPagesCount = 0;
    std::int32_t DefRegDate = 0;
    std::int32_t DefRegTime = 1;
    TDateTime DefRegDateTime = 0;
    bool GenExecutionDate = true;
    bool SetFirstOfficial = false;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("CalculateDocNum", a.CalculateDocNum, b.CalculateDocNum);
        f("CheckCorrAddress", a.CheckCorrAddress, b.CheckCorrAddress);
        f("CheckCorrDocNum", a.CheckCorrDocNum, b.CheckCorrDocNum);
        f("CheckCorrDocNumWD", a.CheckCorrDocNumWD, b.CheckCorrDocNumWD);
        f("DefDirectTo", a.DefDirectTo, b.DefDirectTo);
        f("DefDirectToCode", a.DefDirectToCode, b.DefDirectToCode);
        f("DefDocTypeCode", a.DefDocTypeCode, b.DefDocTypeCode);
        f("DefExecutionTerm", a.DefExecutionTerm, b.DefExecutionTerm);
        f("DefFirstOfficialCode", a.DefFirstOfficialCode, b.DefFirstOfficialCode);
        f("DefNomenclatureCode", a.DefNomenclatureCode, b.DefNomenclatureCode);
        f("DefObtainTypeCode", a.DefObtainTypeCode, b.DefObtainTypeCode);
        f("DefPagesCount", a.DefPagesCount, b.DefPagesCount);
        f("DefRegDate", a.DefRegDate, b.DefRegDate);
        f("DefRegTime", a.DefRegTime, b.DefRegTime);
        f("DefRegDateTime", a.DefRegDateTime, b.DefRegDateTime);
        f("GenExecutionDate", a.GenExecutionDate, b.GenExecutionDate);
        f("SetFirstOfficial", a.SetFirstOfficial, b.SetFirstOfficial);
    }
};

// What the outgoing and the dispositive cards put into a new document alike.
struct TSignedDocEditorDefaults {
    bool CalculateDocNum = true;
    QString DefDocTypeCode;
    QString DefNomenclatureCode;
    std::int32_t DefPagesCount = 0;
    std::int32_t DefRegDate = 0;
    TDateTime DefRegDateTime = 0;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("CalculateDocNum", a.CalculateDocNum, b.CalculateDocNum);
        f("DefDocTypeCode", a.DefDocTypeCode, b.DefDocTypeCode);
        f("DefNomenclatureCode", a.DefNomenclatureCode, b.DefNomenclatureCode);
        f("DefPagesCount", a.DefPagesCount, b.DefPagesCount);
        f("DefRegDate", a.DefRegDate, b.DefRegDate);
        f("DefRegDateTime", a.DefRegDateTime, b.DefRegDateTime);
    }
};

struct TOutgoingDocEditorDefaults : TSignedDocEditorDefaults {};

// The dispositive card also counts the copies from the mailing list.
struct TDispositiveDocEditorDefaults : TSignedDocEditorDefaults {
    bool CalculateCopies = true;

    template <class A, class B, class F> static void ForEachValue(A& a, B& b, F&& f)
    {
        f("CalculateCopies", a.CalculateCopies, b.CalculateCopies);
        TSignedDocEditorDefaults::ForEachValue(a, b, f);
    }
};

struct TEditorsSettings {
    TComplaintEditorDefaults ComplaintEditor;
    TComplQuestionEditorDefaults ComplQuestionsEditor;
    TPrerecordEditorDefaults PrerecordEditor;
    TIncomingDocEditorDefaults IncomingDocsEditor;
    TOutgoingDocEditorDefaults OutgoingDocsEditor;
    TDispositiveDocEditorDefaults DispositiveDocsEditor;
    bool DataAutoComplite = true;   // cards fill data automatically when a record is added
    std::int32_t PLUpdateDelay = 125; // ms of the cards' delayed list-refresh timers

    void SetDefaults() { *this = TEditorsSettings(); }

    // From the store's current key: "DataAutoComplite" and "PLUpdateDelay" when present, each
    // card from its sub-key when that exists (a missing card keeps its defaults; no card key is
    // made). Starts from the defaults, so a missing value never keeps an older one; the store is
    // left on the key it was given. Nothing for a null store.
    void LoadFromStore(TBaseRegistryController* store);
    // The two values always, the appeal and incoming cards sparsely, the other four always,
    // each card in its sub-key (made when missing).
    void SaveToStore(TBaseRegistryController* store) const;
};

// The editor settings of the running program (those of the application settings), which the
// record data classes read for their defaults.
const TEditorsSettings& CurrentEditorsSettings();
