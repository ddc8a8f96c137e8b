// The working parameters of a registration journal: the packed words read through their
// accessors, the date restrictions, copying and comparing; and the stage transition maps.
#include "shell/Regjournalworkparams.h"
#include "shell/Taskstagesmap.h"

#include <gtest/gtest.h>

// With all words zero the flags are off and the modes are 0, but the term is one day, not none.
TEST(RegJournalWorkParams, AFreshObjectHasNoJournal)
{
    const TRegJournalWorkParams params;
    EXPECT_FALSE(params.HasId());
    EXPECT_EQ(params.GetAddDocClassifyMode(), 0);
    EXPECT_EQ(params.GetAddDocPartClassifyMode(), 0);
    EXPECT_FALSE(params.GetIncCorrByHandbook());
    EXPECT_FALSE(params.GetAddresseeByHandbook());
    EXPECT_FALSE(params.UseOnLineAccounting());
    EXPECT_FALSE(params.GetDeclAddressByHandbook());
    EXPECT_EQ(params.GetTermLimitationType(), 0);
    EXPECT_EQ(params.GetTermUnitsFlag(), 0);
    // The stored number is one less than the term, so a zero word reads as 1.
    EXPECT_EQ(params.GetMaxExecutionTerm(), 1);
    EXPECT_EQ(params.GetTermDays(), 1.0);
    EXPECT_FALSE(params.RestrictByMainOfficial());
    EXPECT_EQ(params.FMainAccessRights, 0u);
    EXPECT_TRUE(params.FImportObtainTypeId.IsEmpty());
}

// Each row fills a single field, so a mask or a shift that reaches into a neighbouring field shows
// up as a second value that is not zero.
TEST(RegJournalWorkParams, TheBitParametersAsTheJournalEditorLaysThemOut)
{
    struct Case {
        std::uint32_t bits;
        std::int32_t classify, partClassify;
        bool incCorr, addressee, online, declAddress;
    };
    // Bits 0 and 1 hold the first mode, so 0x3 reads as 3. Bits 2 and 3 hold the second, so 0x8
    // reads as 8 >> 2 = 2. Bits 4 to 7 are single switches.
    const Case cases[] = {
        {0x3, 3, 0, false, false, false, false},
        {0x8, 0, 2, false, false, false, false},
        {0x10, 0, 0, true, false, false, false},
        {0x20, 0, 0, false, true, false, false},
        {0x40, 0, 0, false, false, true, false},
        {0x80, 0, 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        TRegJournalWorkParams p;
        p.FMainBitParams = c.bits;
        EXPECT_EQ(p.GetAddDocClassifyMode(), c.classify) << c.bits;
        EXPECT_EQ(p.GetAddDocPartClassifyMode(), c.partClassify) << c.bits;
        EXPECT_EQ(p.GetIncCorrByHandbook(), c.incCorr) << c.bits;
        EXPECT_EQ(p.GetAddresseeByHandbook(), c.addressee) << c.bits;
        EXPECT_EQ(p.UseOnLineAccounting(), c.online) << c.bits;
        EXPECT_EQ(p.GetDeclAddressByHandbook(), c.declAddress) << c.bits;
    }
    // The stored presence code is turned round: "Обов'язкова" (0) is mandatory (3).
    for (int list = 0; list < 5; ++list) {
        TRegJournalWorkParams p;
        // Each list has three bits starting at 3 * list + 8, so list 2 starts at bit 14. The lower
        // two are the code, read as code ^ 3: 0, 1, 2, 3 become 3, 2, 1, 0.
        for (std::uint32_t code = 0; code < 4; ++code) {
            p.FMainBitParams = code << (3 * list + 8);
            EXPECT_EQ(p.GetDocListUsage(list), std::int32_t(code ^ 3)) << list << ' ' << code;
            // No code, not even 3, may spill into the handbook switch that lies just above it.
            EXPECT_FALSE(p.GetDocListByHandbook(list));
        }
        // The third bit of the group is the handbook switch. For list 4 it is bit 22, right below
        // the restriction bit 23.
        p.FMainBitParams = 1u << (3 * list + 10);
        EXPECT_TRUE(p.GetDocListByHandbook(list)) << list;
        // The switch of one list must leave the other four off.
        for (int other = 0; other < 5; ++other)
            if (other != list)
                EXPECT_FALSE(p.GetDocListByHandbook(other)) << list << ' ' << other;
    }
}

TEST(RegJournalWorkParams, TheTermLimits)
{
    TRegJournalWorkParams p;
    // The term takes ten bits from bit 3. All of them set give 1023, and with the one added that
    // is 1024, the longest term.
    p.FTermLimits = 0x3FFu << 3;
    EXPECT_EQ(p.GetMaxExecutionTerm(), 1024);
    EXPECT_EQ(p.GetTermDays(), 1024.0);
    // Bit 2 changes the unit from days to hours. The number stays 1024, but as days it is now 1024
    // / 24, about 42.7.
    p.FTermLimits |= 0x4;
    EXPECT_EQ(p.GetTermUnitsFlag(), 1);
    EXPECT_DOUBLE_EQ(p.GetTermDays(), 1024.0 / 24.0);
    // Bit 13 and above never change the term.
    p.FTermLimits = 0xFFFFE000u | (29u << 3) | 2u;
    // 29 + 1 = 30 although all the bits from 13 up are set; the limitation type is the low two
    // bits, here 2.
    EXPECT_EQ(p.GetMaxExecutionTerm(), 30);
    EXPECT_EQ(p.GetTermLimitationType(), 2);
}

TEST(RegJournalWorkParams, OfficialsAreRestrictedByTheJournalOrByTheUsersRights)
{
    // Empty, Null and both zeros all count as having no user access parameters.
    for (const Variant& none : {Variant(), Variant::Null(), Variant(0), Variant(0.0)}) {
        TRegJournalWorkParams p;
        p.FUserAccessParamsId = none;
        // Without those parameters the user's right in bit 12 is ignored, and only bit 23 of the
        // journal's word restricts.
        p.FMainAccessRights = 1u << 12;
        EXPECT_FALSE(p.RestrictByMainOfficial());
        p.FMainBitParams = 1u << 23;
        EXPECT_TRUE(p.RestrictByMainOfficial());
    }
    TRegJournalWorkParams p;
    // With a real id the roles are reversed: the journal's bit no longer counts and bit 12 of the
    // user's rights decides.
    p.FUserAccessParamsId = Variant(7);
    p.FMainBitParams = 1u << 23;
    EXPECT_FALSE(p.RestrictByMainOfficial());
    p.FMainAccessRights = 1u << 12;
    EXPECT_TRUE(p.RestrictByMainOfficial());
}

TEST(RegJournalWorkParams, DateRestrictions)
{
    // A packed word, the three switches it should show, and both limits converted to days.
    struct Case {
        std::uint32_t word;
        bool lower, upper, fixed;
        double lowerDays, upperDays;
    };
    // The lower amount is in bits 0 to 11, its unit in 12 and 13, its switch in 14; the upper side
    // has the same layout from bit 15, with its switch in 29. Unit 0 is days and unit 1 hours:
    // 4095 / 24 = 170.625 and 36 / 24 = 1.5. Unit 2 is minutes: 4095 / 1440 = 2.84375. Bit 31
    // fixes the date to the current one.
    const Case cases[] = {
        {0, false, false, false, 0, 0},
        {4095u | (0u << 12) | (1u << 14), true, false, false, 4095, 0},
        {4095u | (1u << 12) | (1u << 14), true, false, false, 170.625, 0},
        {4095u | (2u << 12) | (1u << 14), true, false, false, 2.84375, 0},
        {4095u | (3u << 12) | (1u << 14), true, false, false, 4095.0 / 34560.0, 0},
        // An upper amount without its switch is no limit.
        {4095u << 15, false, false, false, 0, 0},
        {(24u << 15) | (1u << 27) | (1u << 29), false, true, false, 0, 1.0},
        {(36u << 15) | (1u << 27) | (1u << 29), false, true, false, 0, 1.5},
        {0x80000000u, false, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        const TDateRestriction r(c.word);
        EXPECT_EQ(r.HasLowerLimit(), c.lower) << c.word;
        EXPECT_EQ(r.HasUpperLimit(), c.upper) << c.word;
        EXPECT_EQ(r.IsFixedToCurrent(), c.fixed) << c.word;
        // A limit that is switched off reads as 0 days, whatever amount the word holds.
        EXPECT_DOUBLE_EQ(r.LowerLimitDays(), c.lowerDays) << c.word;
        EXPECT_DOUBLE_EQ(r.UpperLimitDays(), c.upperDays) << c.word;
    }
}

TEST(RegJournalWorkParams, TheWindowOfADateRestriction)
{
    // Two days back (in days) and 36 hours ahead, around the 10th of April at noon.
    const TDateRestriction r(2u | (1u << 14) | (36u << 15) | (1u << 27) | (1u << 29));
    // With times the window runs from noon on the 8th to midnight at the start of the 12th.
    // Without times it covers both of those days whole.
    const TDateTime base = EncodeDate(2026, 4, 10) + 0.5;
    // The date tried, whether its time counts, and the expected place: -1 before the window, 0
    // inside, 1 after it. The bound is the limit that was crossed.
    struct Case {
        const char* what;
        TDateTime date;
        bool keepsTimes;
        int place;
        TDateTime bound;
    };
    // Both limits belong to the window. 11:00 on the 8th is too early when times count and fits
    // when they do not; the bound is then also given as a bare date, the 8th or the 12th.
    const Case cases[] = {
        {"inside", base, true, 0, 0},
        {"the lower bound itself", base - 2, true, 0, 0},
        {"an hour too early", base - 2 - 1.0 / 24, true, -1, base - 2},
        {"the same day is whole without times", base - 2 - 1.0 / 24, false, 0, 0},
        {"a day too early", base - 3, false, -1, EncodeDate(2026, 4, 8)},
        {"an hour too late", base + 1.5 + 1.0 / 24, true, 1, base + 1.5},
        {"36 hours are two days without times", EncodeDate(2026, 4, 12) + 0.9, false, 0, 0},
        {"the third day is too late", EncodeDate(2026, 4, 13), false, 1, EncodeDate(2026, 4, 12)},
    };
    for (const Case& c : cases) {
        TDateTime bound = 0;
        EXPECT_EQ(r.Place(c.date, base, c.keepsTimes, bound), c.place) << c.what;
        // The bound is checked only for a date outside the window.
        if (c.place != 0)
            EXPECT_DOUBLE_EQ(bound, c.bound) << c.what;
    }
    TDateTime untouched = 0;
    // A default restriction has no limits, so even a date a thousand days back is in place.
    EXPECT_EQ(TDateRestriction().Place(base - 1000, base, true, untouched), 0) << "no restriction";
}

TEST(RegJournalWorkParams, InitAssignAndCompare)
{
    TRegJournalWorkParams p;
    // The five restrictions get the words 1 to 5, so two of them stored in each other's place
    // would be noticed.
    p.Init(Variant(10), QStringLiteral("Звернення"), 0, Variant::Null(), 0x40, 0x22, 44000, 45000,
           TDateRestriction(1), TDateRestriction(2), TDateRestriction(3), TDateRestriction(4), TDateRestriction(5),
           0xE8);
    EXPECT_EQ(p.Id, Variant(10));
    EXPECT_EQ(p.FName, QStringLiteral("Звернення"));
    EXPECT_EQ(p.FRegisterDateRestriction.Word, 1u);
    EXPECT_EQ(p.FToExecuteDateRestriction.Word, 2u);
    EXPECT_EQ(p.FTaskDateRestriction.Word, 3u);
    EXPECT_EQ(p.FTaskStageDateRestriction.Word, 4u);
    EXPECT_EQ(p.FCloseDateRestriction.Word, 5u);
    EXPECT_EQ(p.FDocViewTerm.StartTerm, 44000);
    EXPECT_EQ(p.FDocViewTerm.StopTerm, 45000);
    EXPECT_TRUE(p.FImportObtainTypeId.IsEmpty());

    TRegJournalWorkParams copy;
    copy = p;
    EXPECT_TRUE(copy.IsEqual(p));
    EXPECT_EQ(copy.GetMaxExecutionTerm(), 30);
    // Each comparison starts from a new copy of p, so only the one changed member can make it
    // unequal.
    copy.FImportObtainTypeId = Variant(1);
    EXPECT_FALSE(copy.IsEqual(p));
    copy = p;
    copy.FImportOfficialId = Variant(2);
    EXPECT_FALSE(copy.IsEqual(p));
    copy = p;
    // Only the first letter differs in case, and that is enough to make the names unequal.
    copy.FName = QStringLiteral("звернення");
    EXPECT_FALSE(copy.IsEqual(p));

    // Another record class gives only the key and the flags.
    TBaseIdData other;
    other.Id = Variant(3);
    copy = p;
    // Assign from the base class replaces the key 10 with 3 and leaves the journal's name as it
    // was.
    copy.Assign(other);
    EXPECT_EQ(copy.Id, Variant(3));
    EXPECT_EQ(copy.FName, QStringLiteral("Звернення"));
    EXPECT_FALSE(copy.IsEqual(other));

    copy.Clear();
    EXPECT_TRUE(copy.IsEqual(TRegJournalWorkParams()));
}

TEST(TaskStagesMap, TheStandardMaps)
{
    // An executive from "Призначене": to work, rejected, executed, and back.
    EXPECT_EQ(TaskStagesMapRow(DefaultExecutiveStagesMap, tstAssigned),
              (1 << tstInWork) | (1 << tstRejected) | (1 << tstExecuted) | ReverseMoveBit);
    // An executive cannot move a part out of these stages: their rows are 0, without even the
    // reverse bit.
    for (int stage : {tstRejected, tstExecuted, tstCompleted, tstCancelled})
        EXPECT_EQ(TaskStagesMapRow(DefaultExecutiveStagesMap, stage), 0) << stage;
    // Asks about a single move, from the second argument to the third, where a row holds all the
    // moves out of one stage as a mask.
    EXPECT_TRUE(TaskStageMovePermitted(DefaultExecutiveStagesMap, tstRevision, tstExecuted));
    EXPECT_FALSE(TaskStageMovePermitted(DefaultExecutiveStagesMap, tstAssigned, tstCompleted));

    // The term changes only with a rejected part reassigned and an executed one sent back.
    for (int from = 0; from < TaskStageCount; ++from)
        for (int to = 0; to < TaskStageCount; ++to) {
            // All pairs are tried, so the map is checked for moves it must not permit as well as
            // for the two it must.
            const bool expected = (from == tstRejected && to == tstAssigned) || (from == tstExecuted && to == tstRevision);
            EXPECT_EQ(TaskStageMovePermitted(DefaultManagerTermChangesMap, from, to), expected) << from << ' ' << to;
        }
    EXPECT_EQ(TaskStagesMapRow(DefaultManagerStagesMap, tstExecuted),
              (1 << tstRevision) | (1 << tstCompleted) | (1 << tstCancelled) | ReverseMoveBit);
    // Row 7 is empty in all three maps.
    for (TTaskStagesMap map : {DefaultExecutiveStagesMap, DefaultManagerStagesMap, DefaultManagerTermChangesMap})
        EXPECT_EQ(TaskStagesMapRow(map, 7), 0);
    // The result keeps only the bits found in both rows: 0x8E has bits 1, 2, 3 and 7, 0x0C has 2
    // and 3, and 2 and 3 remain.
    EXPECT_EQ(CombineTaskStagesRows(0x8E, 0x0C), 0x0C);
}
