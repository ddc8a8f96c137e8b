// The packing of a journal's option words against the reader the cards use: every page packed
// reads back field by field, the defaults of a new journal per type, the bits each page leaves
// alone, the term in hours turned into days and the enabling of the fields per type.
#include "handbooks/editors/RegJournalParamWords.h"
#include "shell/Handbookrecords.h"
#include "shell/Regjournalworkparams.h"

#include <gtest/gtest.h>

using namespace rz::journals;

namespace {

TRegJournalWorkParams reader(std::uint32_t bits, std::uint32_t terms)
{
    TRegJournalWorkParams params;
    params.FMainBitParams = bits;
    params.FTermLimits = terms;
    params.FUserAccessParamsId = Variant::Null();
    return params;
}

constexpr std::uint32_t kDefaultBits = std::uint32_t(DefaultRegJournalBitParams);
constexpr std::uint32_t kDefaultTerms = std::uint32_t(DefaultRegJournalTermLimits);

// A new journal accepted as it opened: both pages packed from the defaults' own controls.
TEST(RegJournalParamWords, NewJournalKeepsTheDefaultsOfItsType)
{
    const struct {
        int type;
        std::uint32_t bits;
    } cases[] = {
        {0, kDefaultBits}, {1, kDefaultBits}, {2, kDefaultBits & ~0x800000u}, {3, kDefaultBits & ~0x800000u}};
    for (const auto& c : cases) {
        const TRegJournalAccounting accounting = UnpackAccounting(kDefaultBits, kDefaultTerms, c.type);
        const bool restrictEnabled = FieldStatesFor(c.type, accounting.TermLimitationType, false).UseOnLineAcc;
        std::uint32_t bits = PackAccountingBits(kDefaultBits, accounting, restrictEnabled);
        bits = PackOfficialsBits(bits, UnpackOfficials(kDefaultBits));
        EXPECT_EQ(bits, c.bits) << "type " << c.type;
        EXPECT_EQ(PackTermLimits(kDefaultTerms, accounting), kDefaultTerms) << "type " << c.type;
    }
    // The defaults as the record's own page values say them.
    EXPECT_EQ(UnpackAccounting(kDefaultBits, kDefaultTerms, 0), TRegJournalAccounting{});
    EXPECT_EQ(UnpackOfficials(kDefaultBits), TRegJournalOfficials{});
}

// Each page clears only its own bits: packing blank choices into a word of ones leaves the mask.
TEST(RegJournalParamWords, EachPageReplacesOnlyItsOwnBits)
{
    TRegJournalAccounting blank;
    blank.IncCorrAcc = blank.AddresseeAcc = 0;
    blank.RestrictByMainOfficialAndDeputies = false;
    blank.MaxExecutionTerm = 1;
    TRegJournalOfficials none;
    for (auto& list : none.Lists)
        list = {0, 0};
    EXPECT_EQ(PackAccountingBits(0xFFFFFFFFu, blank, true), 0xFF7FFF00u);
    EXPECT_EQ(PackOfficialsBits(0xFFFFFFFFu, none), 0xFF8000FFu);
    EXPECT_EQ(PackTermLimits(0xFFFFFFFFu, blank), 0xFFFFE000u);
    // The high bits travel through a whole edit: unpacked and packed again unchanged.
    const std::uint32_t bits = 0xAB000000u | kDefaultBits;
    const std::uint32_t terms = 0x5A5AE000u | kDefaultTerms;
    const TRegJournalAccounting accounting = UnpackAccounting(bits, terms, 0);
    EXPECT_EQ(PackOfficialsBits(PackAccountingBits(bits, accounting, true), UnpackOfficials(bits)), bits);
    EXPECT_EQ(PackTermLimits(terms, accounting), terms);
}

// Every packed page reads back through the cards' reader as the controls showed it.
TEST(RegJournalParamWords, PackedWordsReadBackThroughTheCardsReader)
{
    const TRegJournalAccounting pages[] = {
        {3, 2, 0, 1, true, 1, true, 1, 1, 36},
        {1, 3, 1, 0, false, 0, false, 2, 0, 1024},
        {2, 1, 1, 1, true, 1, true, 0, 0, 1},
        {0, 0, 0, 0, true, 0, true, 1, 1, 600},
    };
    for (const auto& page : pages) {
        const std::uint32_t bits = PackAccountingBits(0x7F000000u, page, true);
        const std::uint32_t terms = PackTermLimits(0xFFFF0000u, page);
        const TRegJournalWorkParams read = reader(bits, terms);
        EXPECT_EQ(read.GetAddDocClassifyMode(), page.AddDocClassify);
        EXPECT_EQ(read.GetAddDocPartClassifyMode(), page.AddDocPartClassify);
        EXPECT_EQ(read.GetIncCorrByHandbook(), page.IncCorrAcc == 1);
        EXPECT_EQ(read.GetAddresseeByHandbook(), page.AddresseeAcc == 1);
        EXPECT_EQ(read.UseOnLineAccounting(), page.UseOnLineAcc);
        EXPECT_EQ(read.GetDeclAddressByHandbook(), page.DeclAddressAcc == 1);
        EXPECT_EQ(read.RestrictByMainOfficial(), page.RestrictByMainOfficialAndDeputies);
        EXPECT_EQ(read.GetTermLimitationType(), page.TermLimitationType);
        EXPECT_EQ(read.GetTermUnitsFlag(), page.TermUnits);
        EXPECT_EQ(read.GetMaxExecutionTerm(), page.MaxExecutionTerm);
        EXPECT_DOUBLE_EQ(read.GetTermDays(), page.MaxExecutionTerm / (page.TermUnits ? 24.0 : 1.0));
        EXPECT_EQ(UnpackAccounting(bits, terms, 0), page);
    }
    TRegJournalOfficials officials;
    officials.Lists = {{{0, 1}, {1, 0}, {2, 1}, {3, 1}, {1, 1}}};
    const std::uint32_t bits = PackOfficialsBits(0xFFFFFFFFu, officials);
    const TRegJournalWorkParams read = reader(bits, 0);
    for (int i = 0; i < 5; ++i) {
        // The reader ranks a list on the classification's scale: 3 mandatory ... 0 not used.
        EXPECT_EQ(read.GetDocListUsage(i), 3 - officials.Lists[i].Exists) << "list " << i;
        EXPECT_EQ(read.GetDocListByHandbook(i), officials.Lists[i].Type == 1) << "list " << i;
    }
    EXPECT_EQ(UnpackOfficials(bits), officials);
}

// Terms at the ends of the ten bits, a term replaced whole, hours without operational
// accounting shown and packed as days, and a control value no item shows kept as stored.
TEST(RegJournalParamWords, TermsAndTheirUnits)
{
    TRegJournalAccounting page;
    page.MaxExecutionTerm = 1024;
    EXPECT_EQ((PackTermLimits(0, page) >> 3) & 0x3FFu, 1023u);
    page.MaxExecutionTerm = 600;
    const std::uint32_t six = PackTermLimits(0, page);
    page.MaxExecutionTerm = 30;
    EXPECT_EQ((PackTermLimits(six, page) >> 3) & 0x3FFu, 29u);

    const struct {
        int hours;
        int days;
    } cases[] = {{34, 1}, {20, 1}, {1, 1}, {48, 2}, {71, 2}, {1024, 42}};
    for (const auto& c : cases) {
        const std::uint32_t stored = 0x4u | std::uint32_t(c.hours - 1) << 3;  // hard, hours
        const TRegJournalAccounting shown = UnpackAccounting(0, stored, 0);
        EXPECT_EQ(shown.TermUnits, 0) << c.hours;
        EXPECT_EQ(shown.MaxExecutionTerm, c.days) << c.hours;
        EXPECT_EQ(HoursToDays(c.hours), c.days);
        // With operational accounting the hours stay.
        EXPECT_EQ(UnpackAccounting(0x40u, stored, 0).MaxExecutionTerm, c.hours);
    }
    EXPECT_EQ(PackTermLimits(0x4u | 33u << 3, UnpackAccounting(0, 0x4u | 33u << 3, 0)), 0u);

    const TRegJournalAccounting third = UnpackAccounting(0, 0x3u | 29u << 3, 0);
    EXPECT_EQ(third.TermLimitationType, -1);
    EXPECT_EQ(PackTermLimits(0x3u | 29u << 3, third) & 3u, 3u);
    TRegJournalAccounting picked = third;
    picked.TermLimitationType = 1;
    EXPECT_EQ(PackTermLimits(0x3u | 29u << 3, picked) & 3u, 1u);
}

// The fields each type lets the user change; the term's own fields follow the control chosen.
TEST(RegJournalParamWords, FieldsEnabledPerType)
{
    using S = TRegJournalFieldStates;
    const struct {
        int type, control;
        bool online;
        S states;
    } cases[] = {
        {0, 0, true, S{true, true, false, true, true, true, true, false, false, false}},
        {0, 0, false, S{true, true, false, true, true, true, false, false, false, false}},
        {0, 2, true, S{true, true, false, true, true, false, false, false, false, false}},
        {1, 1, true, S{true, false, true, false, true, true, true, false, false, false}},
        {1, -1, false, S{true, false, true, false, true, true, false, false, false, false}},
        {2, 0, true, S{true, false, false, false, false, false, false, true, true, false}},
        {3, 0, true, S{true, false, false, false, false, false, false, true, false, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FieldStatesFor(c.type, c.control, c.online), c.states) << c.type << "/" << c.control;
}

} // namespace
