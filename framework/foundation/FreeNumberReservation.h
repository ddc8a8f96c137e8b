#pragma once
// A card's registration number held against the other users while the card is open. The card
// takes a free number of its journal and year from the database, which records it as reserved
// for this user; another card is never given it. The number is given back when the card's
// document is committed (a failed store keeps it, for the next try) or when the card is left
// without saving. Each kind of document names its own procedures.
#include "platform/Variants.h"

#include <QString>

#include <cstdint>
#include <functional>

class QObject;
class TIBTransaction;
class TLocalDataModule;

// The statements of one kind of document. Both take :JOURNAL and :YEAR; the first gets the
// number held for that year in :HELD (NULL when none) and answers the number in FREENUMBER, the
// second gets the number to give back in :NUM.
struct TFreeNumberProcedures {
    QString Take;
    QString Release;
};

class TFreeNumberReservation {
public:
    // Errors are reported under the caller code.
    TFreeNumberReservation(TFreeNumberProcedures procedures, std::int32_t errorCode);

    std::int32_t Number() const { return number_; }
    std::int32_t Year() const { return year_; }
    bool Held() const { return year_ != 0; }

    // A free number for the year: the one held already for the same year while it is still free,
    // else a new reservation (the old one given back first); -1 when none could be had (the error
    // was shown over the owner, or only logged when show is clear), or the number held already
    // when asking again failed.
    std::int32_t Take(TLocalDataModule* module, const Variant& journal, std::int32_t year, QObject* owner,
                      bool show);
    // A number that the database reserved for this user by itself (the copy of a document).
    void Hold(std::int32_t number, std::int32_t year);
    // Gives the held number back; a failure keeps it, for the next try.
    void Release(TLocalDataModule* module, const Variant& journal, QObject* owner, bool show);
    // Gives the number back in the document's own transaction, so that it goes with the
    // document's commit (and stays held when that transaction is rolled back): one commit less
    // for every document. Raises the database's error. Called by the store of StoreThenRelease.
    void GiveBackIn(TIBTransaction* transaction, const Variant& journal);
    // Stores the document and gives the number back only once it is stored: until then it is
    // held against the others; a failed store keeps it.
    bool StoreThenRelease(const std::function<bool()>& store, TLocalDataModule* module, const Variant& journal,
                          QObject* owner, bool show);

private:
    TFreeNumberProcedures procedures_;
    std::int32_t errorCode_;
    std::int32_t number_ = 0;
    std::int32_t year_ = 0;
    bool givenBack_ = false;   // given back in the store's transaction
};
