/*
 * Switches the two registry environment variables to files in the test's folder and puts the
 * former state back at the end, dropping the in-process trees at both switches.
 */
#include "support/TempRegistry.h"

#include "platform/RegistryHive.h"

#include <QFile>

#include <cstdlib>

namespace testsupport {

namespace {
void restore(const char* name, bool had, const QByteArray& value)
{
    if (had)
        qputenv(name, value);
    else
        qunsetenv(name);
}
}

TempRegistry::TempRegistry()
{
    // qgetenv gives an empty array for an unset variable and an empty one alike, so presence is
    // kept apart for restore.
    hadUser_ = qEnvironmentVariableIsSet("RZ_REGISTRY_USER");
    hadMachine_ = qEnvironmentVariableIsSet("RZ_REGISTRY_MACHINE");
    oldUser_ = qgetenv("RZ_REGISTRY_USER");
    oldMachine_ = qgetenv("RZ_REGISTRY_MACHINE");
    qputenv("RZ_REGISTRY_USER", QFile::encodeName(userFile()));
    qputenv("RZ_REGISTRY_MACHINE", QFile::encodeName(machineFile()));
    forgetTrees();
}

TempRegistry::~TempRegistry()
{
    forgetTrees();
    restore("RZ_REGISTRY_USER", hadUser_, oldUser_);
    restore("RZ_REGISTRY_MACHINE", hadMachine_, oldMachine_);
}

void TempRegistry::forgetTrees()
{
    rz::registry::Hive::resetAll();
}

}
