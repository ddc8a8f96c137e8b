#pragma once
// What a client that died still holds in the database. The engine lets go of a dead process's
// locks (its rows held for editing, its connection's row) only once a lock request of another
// process has waited long enough to look for owners that are gone; a request that does not wait
// is refused for as long as nobody waits. So before a holder is believed alive, the connections
// whose process is no longer running are looked for, and for each one a lock request waits on its
// connection's row until the engine has dropped the dead process.
class TIBDatabase;

// True when a connection of a dead process was found and the engine let go of it; a living
// holder is never waited for. Errors are swallowed: nothing changes for the caller then. With an
// interval, nothing is looked for when this process looked less than that many milliseconds ago.
bool ReleaseDeadHolders(TIBDatabase* database, int intervalMs = 0);
