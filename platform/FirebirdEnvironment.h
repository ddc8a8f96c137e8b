#pragma once
// The client's private Firebird configuration. The embedded engine of several processes can
// share one database file only in SuperClassic mode with one lock folder for all of them; the
// system's engine configuration says Super, so the client runs the engine from a root folder of
// its own (firebird.conf with ServerMode = SuperClassic, the system engine's plugins and
// messages linked in) and points every process at one machine-wide lock folder.
#include <QString>

#include <functional>

namespace Firebird {
class IMaster;
}

namespace platform {

// Sets up the private root (per user, under $XDG_CACHE_HOME/roradozuro/firebird, or the folder
// named by RZ_FIREBIRD_ROOT) and sets FIREBIRD to it and FIREBIRD_LOCK to the machine's lock
// folder beside the common data (<common application data>/Veltrano/Roradozuro/Solovar/Lock),
// or to the folder FIREBIRD_LOCK already names. Several accounts share the lock folder through
// the system's group "roradozuro" (RZ_SYSTEM_GROUP names another), for which the machine's
// preparation makes it. Call once before the first attach; later calls do nothing. Raises
// Exception when the root cannot be made, and when the account may not write the lock folder
// (with what to do about it).
void PrepareFirebirdEnvironment();

// Called before each attachment to, or creation of, databaseFile: the processes that share a
// file must share one lock space, or the file is corrupted. When no other process holds the
// file, makes the lock folder if it is missing (as the preparation would). When another process
// holds it, raises EIBError with the system's message if the lock folder is missing or has no
// lock file of that database (the holder coordinates elsewhere: the folder was removed or
// replaced under it, or it was started with another folder).
void JoinLockSpace(const QString& databaseFile);

// The private root and the lock folder in use (empty before PrepareFirebirdEnvironment).
QString FirebirdRootFolder();
QString FirebirdLockFolder();

// The client library's master interface; prepares the environment on first use.
Firebird::IMaster* FirebirdMaster();

// Runs the action once the engine is loaded: at once when a database has already been opened
// or created in this process (successfully or not), else right after the first such attempt.
// The engine takes over process-wide state (the signal handlers) at that attempt; an action
// that must come after it belongs here; it must not throw.
void WhenEngineLoaded(std::function<void()> action);
// Told by the database layer after each attempt to open or create a database.
void EngineLoaded();

}
