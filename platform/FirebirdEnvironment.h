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
// named by RZ_FIREBIRD_ROOT) and sets FIREBIRD to it and FIREBIRD_LOCK to /tmp/firebird-roradozuro
// unless FIREBIRD_LOCK is already set. Several accounts share the lock folder through the
// system's group "roradozuro" (RZ_SYSTEM_GROUP names another): the installation makes the folder
// for it, and a process that finds it missing makes it the same way. Call once before the first
// attach; later calls do nothing. Raises Exception when a folder cannot be made, and when the
// account may not write the lock folder (with what to do about it).
void PrepareFirebirdEnvironment();

// The private root in use (empty before PrepareFirebirdEnvironment).
QString FirebirdRootFolder();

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
