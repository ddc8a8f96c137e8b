/*
 * Maps a document kind to the stored procedures for its originals. The four name functions go
 * through OriginalKindProcedures, so its range check covers them all.
 */
#include "originals/store/Originalkinds.h"

#include <array>
#include <stdexcept>

namespace {

// The position of a row is the kind's number, so rows must stay in the order of the enum:
// okOutgoing, 2, picks the third row, with ACC028. A new kind needs a row here as well as an enum
// value.
constexpr std::array<TOriginalKindProcedures, 5> kKinds{{
    {"ORIG$GETCOMPLDOCUMENTORIGINALS", "ORIG$INSCOMPLDOCUMENTORIGINAL", "ORIG$UPDCOMPLDOCUMENTORIGINAL",
     "ORIG$DELCOMPLDOCUMENTORIGINAL", "ACC021"},
    {"ORIG$GETINCOMINGDOCORIGINALS", "ORIG$INSINCOMINGDOCORIGINAL", "ORIG$UPDINCOMINGDOCORIGINAL",
     "ORIG$DELINCOMINGDOCORIGINAL", "ACC026"},
    {"ORIG$GETOUTDOCUMENTORIGINALS", "ORIG$INSOUTGOINGDOCORIGINAL", "ORIG$UPDOUTGOINGDOCORIGINAL",
     "ORIG$DELOUTGOINGDOCORIGINAL", "ACC028"},
    {"ORIG$GETDISPDOCUMENTORIGINALS", "ORIG$INSDISPOSITIVEDOCORIGINAL", "ORIG$UPDDISPOSITIVEDOCORIGINAL",
     "ORIG$DELDISPOSITIVEDOCORIGINAL", "ACC029"},
    {"ORIG$GETTASKDOCUMENTORIGINALS", "ORIG$INSTASKDOCUMENTORIGINAL", "ORIG$UPDTASKDOCUMENTORIGINAL",
     "ORIG$DELTASKDOCUMENTORIGINAL", "ACC022"},
}};

} // namespace

const TOriginalKindProcedures& OriginalKindProcedures(TDocOriginalKind kind)
{
    // Compared as signed numbers before the cast; -1 as std::size_t would become a huge index.
    if (kind < 0 || kind >= TDocOriginalKind(kKinds.size()))
        throw std::out_of_range("document kind of originals");
    return kKinds[std::size_t(kind)];
}

QString OriginalListProcedure(TDocOriginalKind kind)
{
    return QString::fromLatin1(OriginalKindProcedures(kind).GetProc);
}

QString OriginalInsertProcedure(TDocOriginalKind kind)
{
    return QString::fromLatin1(OriginalKindProcedures(kind).InsProc);
}

QString OriginalUpdateProcedure(TDocOriginalKind kind)
{
    return QString::fromLatin1(OriginalKindProcedures(kind).UpdProc);
}

QString OriginalDeleteProcedure(TDocOriginalKind kind)
{
    return QString::fromLatin1(OriginalKindProcedures(kind).DelProc);
}
