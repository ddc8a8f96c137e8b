/*
 * Turns the two option words of a journal into page structures and back by shifting and masking
 * fixed bit fields. Packing starts from the old word, clears the bits of one page and ORs the new
 * values in, so the two pages' halves of the bit-parameters word can be packed in either order.
 * FieldStatesFor touches no word: it derives the open controls from the type and two current
 * choices.
 */
#include "handbooks/editors/RegJournalParamWords.h"

#include <algorithm>

namespace rz::journals {

namespace {

int field(std::uint32_t word, int firstBit, std::uint32_t mask)
{
    return int((word >> firstBit) & mask);
}

// A combo box without a selection gives -1. It is written as 0, because masking the negative
// number itself would set every bit of the field.
std::uint32_t put(int value, int firstBit, std::uint32_t mask)
{
    return (std::uint32_t(std::max(value, 0)) & mask) << firstBit;
}

// Each list takes three bits from bit 8 up: list 0 has its presence in bits 8-9 and its forming in
// bit 10, list 4 has them in bits 20-21 and 22.
int presenceBit(int list) { return 3 * list + 8; }
int formingBit(int list) { return 3 * list + 10; }

} // namespace

int HoursToDays(int hours)
{
    // Part days are dropped: 47 hours give 1 day and 48 give 2, while 5 hours are raised from 0 to
    // 1.
    return std::max(1, hours / 24);
}

void DropHours(TRegJournalAccounting& page)
{
    if (page.TermUnits != 1)
        return;
    page.MaxExecutionTerm = HoursToDays(page.MaxExecutionTerm);
    page.TermUnits = 0;
}

TRegJournalAccounting UnpackAccounting(std::uint32_t bitParams, std::uint32_t termLimits, int journalType)
{
    TRegJournalAccounting page;
    page.AddDocClassify = field(bitParams, 0, 3);
    page.AddDocPartClassify = field(bitParams, 2, 3);
    page.IncCorrAcc = field(bitParams, 4, 1);
    page.AddresseeAcc = field(bitParams, 5, 1);
    page.UseOnLineAcc = field(bitParams, 6, 1) != 0;
    page.DeclAddressAcc = field(bitParams, 7, 1);
    page.RestrictByMainOfficialAndDeputies = field(bitParams, 23, 1) != 0 && (journalType == 0 || journalType == 1);
    const int control = field(termLimits, 0, 3);
    page.TermLimitationType = control == 3 ? -1 : control;
    page.TermUnits = field(termLimits, 2, 1);
    // The term is stored less one, so 0 reads as 1 unit and 1023 as 1024.
    page.MaxExecutionTerm = field(termLimits, 3, 0x3FF) + 1;
    if (!page.UseOnLineAcc)
        DropHours(page);
    return page;
}

TRegJournalOfficials UnpackOfficials(std::uint32_t bitParams)
{
    TRegJournalOfficials page;
    for (int i = 0; i < int(page.Lists.size()); ++i) {
        page.Lists[i].Exists = field(bitParams, presenceBit(i), 3);
        page.Lists[i].Type = field(bitParams, formingBit(i), 1);
    }
    return page;
}

std::uint32_t PackAccountingBits(std::uint32_t bitParams, const TRegJournalAccounting& page, bool restrictEnabled)
{
    std::uint32_t word = bitParams & kAccountingBitsKept;
    word |= put(page.IncCorrAcc, 4, 1) | put(page.AddresseeAcc, 5, 1) | put(page.DeclAddressAcc, 7, 1);
    word |= put(page.AddDocClassify, 0, 3) | put(page.AddDocPartClassify, 2, 3);
    if (page.UseOnLineAcc)
        word |= 0x40u;
    // Bit 23 was cleared above, so a disabled box also drops a flag that was stored.
    if (restrictEnabled && page.RestrictByMainOfficialAndDeputies)
        word |= 0x800000u;
    return word;
}

std::uint32_t PackTermLimits(std::uint32_t termLimits, const TRegJournalAccounting& page)
{
    std::uint32_t word = termLimits & ~kTermBitsOwned;
    word |= page.TermLimitationType < 0 ? (termLimits & 3u) : put(page.TermLimitationType, 0, 3);
    word |= put(page.TermUnits, 2, 1);
    // 30 units are written as 29 << 3, which is 0xE8. Clamping first keeps the number within its
    // ten bits.
    word |= put(std::clamp(page.MaxExecutionTerm, 1, kMaxExecutionTerm) - 1, 3, 0x3FF);
    return word;
}

std::uint32_t PackOfficialsBits(std::uint32_t bitParams, const TRegJournalOfficials& page)
{
    std::uint32_t word = bitParams & kOfficialsBitsKept;
    for (int i = 0; i < int(page.Lists.size()); ++i)
        word |= put(page.Lists[i].Exists, presenceBit(i), 3) | put(page.Lists[i].Type, formingBit(i), 1);
    return word;
}

TRegJournalFieldStates FieldStatesFor(int journalType, int termLimitationType, bool useOnLineAcc)
{
    TRegJournalFieldStates states;
    const bool appeals = journalType == 0;
    const bool incoming = journalType == 1;
    const bool outgoing = journalType == 2;
    const bool dispositive = journalType == 3;
    states.AddDocClassify = true;
    states.AddDocPartClassify = appeals;
    states.IncCorrAcc = incoming;
    states.DeclAddressAcc = appeals;
    states.UseOnLineAcc = appeals || incoming;
    // Only a control of 2 closes the term; -1, the value no item shows, leaves it open.
    states.MaxExecutionTerm = states.UseOnLineAcc && termLimitationType != 2;
    states.TermUnits = states.MaxExecutionTerm && useOnLineAcc;
    states.CertifyingPreparingAgreeing = outgoing || dispositive;
    states.MailingListType = outgoing;
    states.Controlling = dispositive;
    return states;
}

} // namespace rz::journals
