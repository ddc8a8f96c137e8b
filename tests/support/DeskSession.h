#pragma once
// One desk of an office in a process of its own, for the tests and benches that run several on
// one database: the client's own connection (registered, its row held and its activity reported
// as the client does) and the appeal card's parts (its free number, its own transaction, its hold
// on the appeal it edits). Serve answers commands read line by line from the standard input:
//   take J Y      a new card's free number of journal J and year Y   -> "number N"
//   again J Y     the last card asks for a free number again        -> "number N"
//   register J Y  a new card takes a number and stores an appeal under it, the number given back
//                 after the commit                                   -> "stored N", "refused N"
//   hold ID       a card opens appeal ID for editing                 -> "locked", "readonly", "failed"
//   run J Y S K   for S seconds: registers appeals as above (K "cards"), or stores appeals of
//                 numbers of its own with one insert and commit each (K "bare")
//                                      -> "done COUNT REFUSED", then "takes" and the take times (µs)
//   quit
// Message boxes are written to the standard error as "MESSAGE-BOX: text" and answered at once.
#include "framework/foundation/RecordLock.h"

#include <QString>

#include <memory>
#include <vector>

class TAppDataModule;
class TEXIBQuery;
class TFreeNumberReservation;
class TLocalDataModule;

namespace testsupport {

class DeskSession {
public:
    DeskSession();
    ~DeskSession();
    DeskSession(const DeskSession&) = delete;
    DeskSession& operator=(const DeskSession&) = delete;

    // The client's own connection to the database its settings name.
    bool Connect();
    // A new card's number; -1 when none could be had.
    int Take(int journal, int year);
    // The last card asks again.
    int TakeAgain(int journal, int year);
    // A new card registers an appeal: its number, or minus it when the number was refused as
    // registered already; 0 when no number could be had.
    int Register(int journal, int year);
    // Stores an appeal under the number the last card took, given back once stored; as Register.
    int StoreTaken(int journal, int year);
    // One appeal of the number in a transaction of its own, without a reservation.
    bool StoreBare(int journal, int year, int number);
    TRecordLock Hold(int appealId);
    int Serve();

private:
    std::unique_ptr<TAppDataModule> client_;
    std::unique_ptr<TLocalDataModule> cards_;
    std::vector<std::unique_ptr<TFreeNumberReservation>> numbers_;
    std::vector<TEXIBQuery*> holds_;
};

}
