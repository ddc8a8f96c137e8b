#pragma once
// The current user's working parameters of one registration journal, as the server hands them
// over in one row of SYS$GETREGJOURNALPARAMS: the journal's option bits, its term control, the
// date restrictions of its documents and the user's rights in it. Every card, register, lookup
// and filter that works within a journal holds one by value and asks it through the named
// accessors below; nothing in the client writes the packed words, so every value of them has a
// meaning and no accessor fails.
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "shell/Recorddata.h"

#include <cstdint>

// A limit on how far a date entered by the user may lie from a reference date. Bits 0-11 the
// lower amount, 12-13 its unit, 14 lower limit on; 15-26 the upper amount, 27-28 its unit, 29
// upper limit on; 31 the date is fixed to the current date. Units per day: 1 (days), 24 (hours),
// 1440 (minutes), 34560 (units of 2.5 seconds). 0 is no restriction.
class TDateRestriction {
public:
    std::uint32_t Word = 0;

    TDateRestriction() = default;
    explicit TDateRestriction(std::uint32_t word) : Word(word) {}
    void Clear() { Word = 0; }
    bool operator==(const TDateRestriction& other) const = default;

    bool HasLowerLimit() const { return (Word >> 14) & 1u; }
    // The lower limit in days (fractions kept); 0 without a lower limit.
    double LowerLimitDays() const;
    bool HasUpperLimit() const { return (Word >> 29) & 1u; }
    double UpperLimitDays() const;
    // The user cannot edit the date: the server's current date and time is taken.
    bool IsFixedToCurrent() const { return (Word >> 31) & 1u; }

    // Where a date lies against the window the limits open around a base time: -1 before the
    // lower bound, 1 after the upper one, 0 inside; `bound` receives the bound passed. Without
    // times whole days count: the limits are rounded up and both times cut to their day.
    int Place(TDateTime date, TDateTime base, bool keepsTimes, TDateTime& bound) const;
};

class TRegJournalWorkParams : public TRecordData<TRegJournalWorkParams, TBaseIdData> {
public:
    // The key (Id) is the journal's identifier RJ_ID. Fields as the row carries them; integers
    // that arrive Null are 0, dates 0.0, the name empty.
    TDateRestriction FCloseDateRestriction;
    Variant FImportObtainTypeId;       // Unassigned where the caller's query has no such column
    Variant FImportOfficialId;         // likewise
    QString FName;
    std::uint32_t FMainAccessRights = 0;
    std::uint32_t FMainBitParams = 0;
    TDateRestriction FRegisterDateRestriction;
    TDateRestriction FTaskDateRestriction;
    TDateRestriction FTaskStageDateRestriction;
    std::uint32_t FTermLimits = 0;
    TDateRestriction FToExecuteDateRestriction;
    std::int32_t FType = 0;            // 0 appeals, 1 incoming, 2 outgoing, 3 dispositive documents
    TTerm FDocViewTerm;                // period of the documents the user may view; 0 open end
    Variant FUserAccessParamsId;       // Null, Empty or 0: no personal access parameters

    TRegJournalWorkParams() = default;
    TRegJournalWorkParams(const TRegJournalWorkParams& other);
    TRegJournalWorkParams& operator=(const TRegJournalWorkParams& other);
    ~TRegJournalWorkParams() override;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::FCloseDateRestriction, &Record::FImportObtainTypeId,
              &Record::FImportOfficialId, &Record::FName, &Record::FMainAccessRights, &Record::FMainBitParams,
              &Record::FRegisterDateRestriction, &Record::FTaskDateRestriction, &Record::FTaskStageDateRestriction,
              &Record::FTermLimits, &Record::FToExecuteDateRestriction, &Record::FType, &Record::FDocViewTerm,
              &Record::FUserAccessParamsId);
    }

    // The values of one row of SYS$GETREGJOURNALPARAMS; the caller turns Null columns into 0,
    // 0.0 and the empty string first.
    void Init(const Variant& journalId, const QString& name, std::int32_t type,
              const Variant& userAccessParamsId, std::uint32_t mainBitParams,
              std::uint32_t mainAccessRights, TDateTime docViewStart, TDateTime docViewStop,
              TDateRestriction registerRestriction, TDateRestriction toExecuteRestriction,
              TDateRestriction taskRestriction, TDateRestriction taskStageRestriction,
              TDateRestriction closeRestriction, std::uint32_t termLimits,
              const Variant& importObtainTypeId = Variant(), const Variant& importOfficialId = Variant());

    // RJ_MAIN_BIT_PARAMS.
    // Classification modes: 0 not used, 1 optional, 2 desirable, 3 mandatory.
    std::int32_t GetAddDocClassifyMode() const { return FMainBitParams & 3u; }
    std::int32_t GetAddDocPartClassifyMode() const { return (FMainBitParams >> 2) & 3u; }
    bool GetIncCorrByHandbook() const { return (FMainBitParams >> 4) & 1u; }
    bool GetAddresseeByHandbook() const { return (FMainBitParams >> 5) & 1u; }
    // Times of day are kept and checked beside dates.
    bool UseOnLineAccounting() const { return (FMainBitParams >> 6) & 1u; }
    // Whether a lies after b as the journal compares its dates: with their times of day under
    // on-line accounting, else by whole days.
    bool DateLater(TDateTime a, TDateTime b) const;
    bool GetDeclAddressByHandbook() const { return (FMainBitParams >> 7) & 1u; }
    // Lists 0-4: certifying, preparing, agreeing, controlling persons, mailing-list parts. The
    // usage on the scale of the classification modes (the stored presence code turned round).
    std::int32_t GetDocListUsage(std::int32_t list) const;
    bool GetDocListByHandbook(std::int32_t list) const;
    // Officials of first consideration are limited to the addressee and the deputies: without
    // personal access parameters the journal's bit 23, else the user's right bit 12.
    bool RestrictByMainOfficial() const;

    // RJ_TERM_LIMITS: 0 hard, 1 warning, 2 no control.
    std::int32_t GetTermLimitationType() const { return FTermLimits & 3u; }
    // 0 days, 1 hours.
    std::int32_t GetTermUnitsFlag() const { return (FTermLimits >> 2) & 1u; }
    // 1 ... 1024, in the journal's unit.
    std::int32_t GetMaxExecutionTerm() const { return std::int32_t((FTermLimits >> 3) & 0x3FFu) + 1; }
    double GetTermDays() const;
};
