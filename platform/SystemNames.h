#pragma once
// Names of the machine, the logon session, the user and the program, as the database's
// connection register records them. None of them fails: a name that cannot be had is an
// empty text, a session that cannot be had is 0.
#include <QString>

#include <cstdint>

namespace platform {

// The machine's host name.
QString LocalComputerName();

// The identifier of the running process.
std::uint32_t CurrentProcessId();

// The session of a process (its session leader's process id); 0 when the process does not
// exist or its session cannot be read.
std::uint32_t ProcessSessionId(std::uint32_t processId);

// The login name of the effective user, from the password database. Never taken from the
// environment, which the user controls: the database admits or refuses a connection by it.
QString LocalUserName();

// The full path of the running program's file, and its file name alone (with extension).
QString ProgramFilePath();
QString ProgramFileName();

}
