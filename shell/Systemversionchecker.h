#pragma once
// Whether a program unit fits the database: the version the caller requires against the one
// the database records in SYS_PROGRAM_UNITS. Never raises and never shows anything; every
// failure is a result code.
#include <QString>

class TIBDatabase;

enum : int {
    puvEqual = 0,          // the database records exactly the required version
    puvAbsent = 1,         // no row for the unit
    puvProgramOlder = 2,   // the database's version is higher
    puvProgramNewer = 3,   // the database's version is lower
    puvNoPrivilege = 4,    // reading the table was refused
    puvCheckFailed = 5,    // no connection, or any other failure
};

int CheckProgramUnitVersion(TIBDatabase* database, const QString& unitCode, int requiredVersion);
