#pragma once
// The kinds of documents that have originals and the procedures through which the client reads
// and writes the originals of each kind: a constant table of the program.
#include <QString>

#include <cstdint>

// 0 appeal, 1 incoming, 2 outgoing, 3 dispositive document, 4 task document.
using TDocOriginalKind = std::int32_t;
enum : TDocOriginalKind { okComplaint = 0, okIncoming = 1, okOutgoing = 2, okDispositive = 3, okTask = 4 };

struct TOriginalKindProcedures {
    const char* GetProc;
    const char* InsProc;
    const char* UpdProc;
    const char* DelProc;
    const char* AccessCode;
};

// The row of a kind; a kind outside 0..4 raises std::out_of_range.
const TOriginalKindProcedures& OriginalKindProcedures(TDocOriginalKind kind);

// The procedures' names as texts.
QString OriginalListProcedure(TDocOriginalKind kind);
QString OriginalInsertProcedure(TDocOriginalKind kind);
QString OriginalUpdateProcedure(TDocOriginalKind kind);
QString OriginalDeleteProcedure(TDocOriginalKind kind);

// Access-rights bits of originals and elements.
inline constexpr std::int32_t kOriginalReadRights = 7;           // view, print, export
inline constexpr std::int32_t kOriginalEditRight = 8;
inline constexpr std::int32_t kOriginalDeleteRight = 16;
inline constexpr std::uint32_t kOriginalExportMask = 0x80000004u;  // export or the top bit
