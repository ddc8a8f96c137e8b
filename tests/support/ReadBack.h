#pragma once
// Reading written files back through the readers of other programs (the system's Python and
// its modules, unrtf), all of which the install provides: a missing reader fails the test.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testsupport {

// The program's standard output and error (UTF-8), once it has ended.
inline QString RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    return QString::fromUtf8(process.readAllStandardOutput()) + QString::fromUtf8(process.readAllStandardError());
}

// The output of a Python script run with the file as its one argument, trimmed.
inline QString PythonOnFile(const QString& script, const QString& file)
{
    return RunProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file}).trimmed();
}

}
