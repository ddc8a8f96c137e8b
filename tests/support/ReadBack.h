#pragma once
// Reading written files back through the readers of other programs (Python's modules, unrtf):
// a program's output, whether a Python module or a program is there, so that a test skips
// cleanly where a reader is missing.
#include <QProcess>
#include <QStandardPaths>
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

inline bool HasProgram(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

inline bool HasPythonModule(const char* module)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import ") + QString::fromLatin1(module)});
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The output of a Python script run with the file as its one argument, trimmed.
inline QString PythonOnFile(const QString& script, const QString& file)
{
    return RunProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file}).trimmed();
}

}
