#pragma once
// The two option words of a registration journal as the editor's controls see them: the choices
// of the accounting page (bits 0-7 and 23 of the bit-parameters word, the whole term-limits
// word) and of the page of officials and mailing (bits 8-22). Packing replaces exactly the bits
// of one page and keeps every other bit as it was, the unused high bits included, so that the
// cards, which read the words through the journal's working parameters, see what the editor
// showed. Which fields a journal of each type lets the user change is decided here as well.
#include <array>
#include <cstdint>

namespace rz::journals {

// Bits of the bit-parameters word that the accounting page owns (cleared before packing).
inline constexpr std::uint32_t kAccountingBitsKept = 0xFF7FFF00u;
// Bits of the bit-parameters word that the page of officials and mailing owns.
inline constexpr std::uint32_t kOfficialsBitsKept = 0xFF8000FFu;
// Bits of the term-limits word that the accounting page owns.
inline constexpr std::uint32_t kTermBitsOwned = 0x00001FFFu;
inline constexpr int kMaxExecutionTerm = 1024;

// The accounting page. Combo boxes hold their item index; -1 is "no item": a stored term
// control of 3, which no item shows and which is written back as it was.
struct TRegJournalAccounting {
    int AddDocClassify = 0;          // 0 not used ... 3 mandatory
    int AddDocPartClassify = 0;
    int IncCorrAcc = 1;              // 0 free text, 1 from the handbook
    int AddresseeAcc = 1;
    bool UseOnLineAcc = false;
    int DeclAddressAcc = 0;
    bool RestrictByMainOfficialAndDeputies = true;  // the check box's state
    int TermLimitationType = 0;      // 0 hard, 1 warning, 2 not controlled, -1 as stored
    int TermUnits = 0;               // 0 days, 1 hours
    int MaxExecutionTerm = 30;       // 1 ... 1024 units

    bool operator==(const TRegJournalAccounting&) const = default;
};

// One of the five lists of a document card: presence 0 mandatory ... 3 not used; forming 0 free,
// 1 from the handbook.
struct TRegJournalDocList {
    int Exists = 2;
    int Type = 0;
    bool operator==(const TRegJournalDocList&) const = default;
};

// Lists 0-4: certifying, preparing, agreeing, controlling persons, the mailing list's parts.
struct TRegJournalOfficials {
    std::array<TRegJournalDocList, 5> Lists{};
    bool operator==(const TRegJournalOfficials&) const = default;
};

// The accounting page from the words, for a journal of that type: the restriction box is
// checked only for appeals and incoming documents; a term in hours without operational
// accounting becomes days.
TRegJournalAccounting UnpackAccounting(std::uint32_t bitParams, std::uint32_t termLimits, int journalType);
TRegJournalOfficials UnpackOfficials(std::uint32_t bitParams);

// The bit-parameters word with the accounting page's bits replaced; bit 23 is set only when
// the restriction box is enabled and checked.
std::uint32_t PackAccountingBits(std::uint32_t bitParams, const TRegJournalAccounting& page, bool restrictEnabled);
// The term-limits word with bits 0-12 replaced (bits 0-1 kept while the control shows none).
std::uint32_t PackTermLimits(std::uint32_t termLimits, const TRegJournalAccounting& page);
std::uint32_t PackOfficialsBits(std::uint32_t bitParams, const TRegJournalOfficials& page);

// A term in hours turned into days: whole days, at least one.
int HoursToDays(int hours);
// The page after operational accounting was switched off: a term in hours becomes days.
void DropHours(TRegJournalAccounting& page);

// Which controls a journal lets the user change, by its type and the page's current choices.
struct TRegJournalFieldStates {
    bool AddDocClassify = false;
    bool AddDocPartClassify = false;
    bool IncCorrAcc = false;         // and AddresseeAcc
    bool DeclAddressAcc = false;
    bool UseOnLineAcc = false;       // and the restriction box and the term control
    bool MaxExecutionTerm = false;
    bool TermUnits = false;
    bool CertifyingPreparingAgreeing = false;  // lists 0-2, both boxes, and the mailing list's presence
    bool MailingListType = false;
    bool Controlling = false;        // list 3, both boxes

    bool operator==(const TRegJournalFieldStates&) const = default;
};
TRegJournalFieldStates FieldStatesFor(int journalType, int termLimitationType, bool useOnLineAcc);

} // namespace rz::journals
