#pragma once
// Points both registry hives at files of a temporary folder for the life of a test, with empty
// in-process trees, so tests neither touch the real hives nor see each other's values.
#include "support/TempFolder.h"

#include <QByteArray>
#include <QString>

namespace testsupport {

class TempRegistry {
public:
    TempRegistry();
    ~TempRegistry();
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;

    QString userFile() const { return folder_.file(QStringLiteral("user.reg")); }
    QString machineFile() const { return folder_.file(QStringLiteral("machine.reg")); }
    QString folder() const { return folder_.path(); }
    // Forgets the in-process trees (and unsaved changes), as a fresh process would start.
    static void forgetTrees();

private:
    TempFolder folder_;
    QByteArray oldUser_, oldMachine_;
    bool hadUser_ = false, hadMachine_ = false;
};

}
