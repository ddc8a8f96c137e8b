#pragma once
// An empty embedded database in a temporary folder, created for one test, with a connected
// TIBDatabase on it. The given statements (DDL or any other, one statement per text) are run
// first, each in a transaction of its own that is committed.
#include "platform/IBDatabase.h"
#include "support/TempFolder.h"

#include <QStringList>

#include <memory>

namespace testsupport {

class TempDatabase {
public:
    explicit TempDatabase(const QStringList& statements = {});
    ~TempDatabase();

    TIBDatabase& database() { return *database_; }
    QString path() const { return path_; }
    // Runs one statement in a new transaction and commits it.
    void execute(const QString& sql);
    void execute(const QStringList& statements);
    // A second connection on the same file (not yet open unless asked).
    std::unique_ptr<TIBDatabase> connect(bool open = true) const;

private:
    TempFolder folder_;
    QString path_;
    std::unique_ptr<TIBDatabase> database_;
};

}
