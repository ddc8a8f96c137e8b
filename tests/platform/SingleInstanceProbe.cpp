// A second program for the single-instance tests: takes the instance name given as its only
// argument. As the first instance it prints "first", waits to be asked to activate, prints
// "activated" and exits with 0; as a later start it exits with 3 at once.
#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    platform::SingleInstance instance(QString::fromLocal8Bit(argv[1]));
    if (!instance.acquire())
        return 3;
    std::puts("first");
    std::fflush(stdout);
    QObject::connect(&instance, &platform::SingleInstance::activationRequested, &app, [] {
        std::puts("activated");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    // A test that fails must not leave the probe behind.
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(4); });
    return app.exec();
}
