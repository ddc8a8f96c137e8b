// A desk of the office as a process of its own, for the tests that run several desks on one
// database: the client's connection and the appeal card's parts, driven through its standard
// input (support/DeskSession.h).
#include "platform/FirebirdEnvironment.h"
#include "support/DeskSession.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    platform::PrepareFirebirdEnvironment();
    testsupport::DeskSession desk;
    if (!desk.Connect())
        return 2;
    return desk.Serve();
}
