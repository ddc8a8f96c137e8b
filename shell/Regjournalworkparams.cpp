/*
 * Decodes the packed words of a journal's row by shift and mask and judges dates by them. Init
 * stores the words undecoded and the accessors work out their answer at each call, so no decoded
 * value can go stale. For a date restriction the amounts become days first, and Place then sets a
 * date against a base time with them.
 */
#include "shell/Regjournalworkparams.h"

#include <cmath>

namespace {

// Indexed by a two-bit unit code, so the mask with 3 keeps the index inside the four entries. An
// amount of 36 with code 1 gives 36 / 24 = 1.5 days.
constexpr double kUnitsPerDay[4] = {1.0, 24.0, 1440.0, 34560.0};

}

double TDateRestriction::LowerLimitDays() const
{
    if (!HasLowerLimit())
        return 0;
    return double(Word & 0xFFFu) / kUnitsPerDay[(Word >> 12) & 3u];
}

double TDateRestriction::UpperLimitDays() const
{
    if (!HasUpperLimit())
        return 0;
    return double((Word >> 15) & 0xFFFu) / kUnitsPerDay[(Word >> 27) & 3u];
}

int TDateRestriction::Place(TDateTime date, TDateTime base, bool keepsTimes, TDateTime& bound) const
{
    // Without times a limit of 1.5 days counts as 2; left unrounded, it would put the bound at
    // noon instead of at the start of a day.
    const auto days = [keepsTimes](double limit) { return keepsTimes ? limit : std::ceil(limit); };
    if (!keepsTimes) {
        date = Trunc(date);
        base = Trunc(base);
    }
    // The strict comparisons here and below leave a date equal to a bound inside. When the result
    // is 0, bound stays untouched.
    if (HasLowerLimit() && base - days(LowerLimitDays()) > date) {
        bound = base - days(LowerLimitDays());
        return -1;
    }
    if (HasUpperLimit() && date > base + days(UpperLimitDays())) {
        bound = base + days(UpperLimitDays());
        return 1;
    }
    return 0;
}

TRegJournalWorkParams::TRegJournalWorkParams(const TRegJournalWorkParams& other) : TRecordData()
{
    Assign(other);
}

TRegJournalWorkParams& TRegJournalWorkParams::operator=(const TRegJournalWorkParams& other)
{
    if (this != &other)
        Assign(other);
    return *this;
}

TRegJournalWorkParams::~TRegJournalWorkParams() = default;

void TRegJournalWorkParams::Init(const Variant& journalId, const QString& name, std::int32_t type,
                                 const Variant& userAccessParamsId, std::uint32_t mainBitParams,
                                 std::uint32_t mainAccessRights, TDateTime docViewStart,
                                 TDateTime docViewStop, TDateRestriction registerRestriction,
                                 TDateRestriction toExecuteRestriction, TDateRestriction taskRestriction,
                                 TDateRestriction taskStageRestriction, TDateRestriction closeRestriction,
                                 std::uint32_t termLimits, const Variant& importObtainTypeId,
                                 const Variant& importOfficialId)
{
    Id = journalId;
    FName = name;
    FType = type;
    FUserAccessParamsId = userAccessParamsId;
    FMainBitParams = mainBitParams;
    FMainAccessRights = mainAccessRights;
    FDocViewTerm.StartTerm = docViewStart;
    FDocViewTerm.StopTerm = docViewStop;
    FRegisterDateRestriction = registerRestriction;
    FToExecuteDateRestriction = toExecuteRestriction;
    FTaskDateRestriction = taskRestriction;
    FTaskStageDateRestriction = taskStageRestriction;
    FCloseDateRestriction = closeRestriction;
    FTermLimits = termLimits;
    FImportObtainTypeId = importObtainTypeId;
    FImportOfficialId = importOfficialId;
}

std::int32_t TRegJournalWorkParams::GetDocListUsage(std::int32_t list) const
{
    if (list < 0 || list > 4)
        return 0;
    // Each list takes three bits from bit 8 on: two for the usage, then one for the handbook flag.
    // List 2 starts at bit 14; a stored 3 gives 0, a stored 1 gives 2.
    return std::int32_t(((FMainBitParams >> (3 * list + 8)) & 3u) ^ 3u);
}

bool TRegJournalWorkParams::GetDocListByHandbook(std::int32_t list) const
{
    if (list < 0 || list > 4)
        return false;
    return (FMainBitParams >> (3 * list + 10)) & 1u;
}

bool TRegJournalWorkParams::RestrictByMainOfficial() const
{
    if (FUserAccessParamsId.IsEmptyOrNull() || FUserAccessParamsId == Variant(0))
        return (FMainBitParams >> 23) & 1u;
    return (FMainAccessRights >> 12) & 1u;
}

double TRegJournalWorkParams::GetTermDays() const
{
    // A stored 47 means a term of 48; in hours that is 48 / 24.0 = 2 days.
    return GetMaxExecutionTerm() / (GetTermUnitsFlag() ? 24.0 : 1.0);
}

bool TRegJournalWorkParams::DateLater(TDateTime a, TDateTime b) const
{
    return UseOnLineAccounting() ? a > b : Trunc(a) > Trunc(b);
}
