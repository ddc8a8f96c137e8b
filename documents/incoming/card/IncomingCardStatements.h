#pragma once
// The statements of the incoming document card about its own record and the mapping between
// their rows and the card's document: the document with its rights and journal in one row, its
// insert-or-save and update, and the insertion and update of the way it came in.
#include "platform/Variants.h"

#include <QString>

#include <cstdint>

class TIBQuery;
class TIncomingDocData;

namespace IncomingCardStatements {

// The caller codes of the card's database errors: reading, a document being added, one being
// edited.
constexpr std::int32_t kReadContext = 0xB014;
constexpr std::int32_t kAddContext = 0x1B014;
constexpr std::int32_t kChangeContext = 0x1B015;

// Statement codes: the operation in the upper part, the object in the lower 16 bits.
constexpr std::int32_t kReadDocument = 0x20000;
constexpr std::int32_t kInsertDocument = 0x40000;
constexpr std::int32_t kUpdateDocument = 0x80000;
constexpr std::int32_t kInsertWay = 0x40003;
constexpr std::int32_t kUpdateWay = 0x80003;

// The lock of an existing document in the card's transaction.
QString LockText();
// The statement of the code; empty for an unknown code.
QString Text(std::int32_t code);
// The parameters of the statement from the document; each is set only when the statement has it.
void SetParams(TIBQuery* query, std::int32_t code, const TIncomingDocData& document);
// The document of a kReadDocument row, its way, and its journal's parameters. The fields of the
// hand-over and of the closing are read only in the phases that have them; terms kept in hours
// are turned into days.
void ReadDocument(TIBQuery* q, TIncomingDocData& document);

} // namespace IncomingCardStatements
