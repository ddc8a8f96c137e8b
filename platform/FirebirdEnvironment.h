#pragma once
// The client's private Firebird configuration. The embedded engine of several processes can
// share one database file only in SuperClassic mode with one lock folder for all of them; the
// system's engine configuration says Super, so the client runs the engine from a root folder of
// its own (firebird.conf with ServerMode = SuperClassic, the system engine's plugins and
// messages linked in) and points every process at one machine-wide lock folder.
#include <QString>

namespace Firebird {
class IMaster;
}

namespace platform {

// Sets up the private root (per user, under $XDG_CACHE_HOME/roradozuro/firebird, or the folder
// named by RZ_FIREBIRD_ROOT) and sets FIREBIRD to it and FIREBIRD_LOCK to /tmp/firebird-roradozuro
// unless FIREBIRD_LOCK is already set. Call once before the first attach; later calls do nothing.
// Raises Exception when the folder cannot be made.
void PrepareFirebirdEnvironment();

// The private root in use (empty before PrepareFirebirdEnvironment).
QString FirebirdRootFolder();

// The client library's master interface; prepares the environment on first use.
Firebird::IMaster* FirebirdMaster();

}
