#pragma once
// Turns a transaction's parameter lines ("read", "write", "read_committed", "rec_version",
// "no_rec_version", "concurrency", "consistency", "wait", "nowait", "lock_timeout=N") into the
// transaction parameter block of the Firebird client. An empty list gives an empty block, which
// the engine takes as its default (concurrency, wait, write).
#include <QByteArray>
#include <QStringList>

namespace ibx {

// Raises EIBError for a line it does not know.
QByteArray BuildTPB(const QStringList& params);

}
