#include "shell/Errorlog.h"

#include "platform/PlatformInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString FormatErrorLogEntry(const TErrorLogEntry& entry)
{
    const QString code =
        QStringLiteral("%1").arg(quint32(entry.OperationCode), 8, 16, QLatin1Char('0')).toUpper();
    return DateTimeToStr(entry.When) + u' ' + code + u' ' + QString::number(entry.SQLCode) + u' '
        + QString::number(entry.IBErrorCode) + QStringLiteral("\r\n") + entry.Message
        + QStringLiteral("\r\n\r\n");
}

QByteArray EncodeErrorLogEntry(const TErrorLogEntry& entry)
{
    const QString text = FormatErrorLogEntry(entry);
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

QString ErrorLogFileName(const QString& dataFolder, const QString& programFile)
{
    QString program = programFile;
    if (program.isEmpty() && QCoreApplication::instance())
        program = QCoreApplication::applicationFilePath();
    QString name = QFileInfo(program).fileName();
    if (name.isEmpty())
        name = QString::fromLatin1(platform::kClientProgramName);
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0)
        name.truncate(dot);
    return QDir(dataFolder).filePath(name + QStringLiteral(".log"));
}

bool AppendErrorLogEntry(const QString& fileName, const TErrorLogEntry& entry)
{
    const QByteArray bytes = EncodeErrorLogEntry(entry);
    QFile file(fileName);
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    // One log for every account of the machine: the accounts that share the data folder's group
    // append to it too (the process's file-creation mask would take the group's write away).
    if (!existed)
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                            | QFileDevice::WriteGroup);
    return file.write(bytes) == bytes.size() && file.flush();
}

bool ErrorLogSwitchGiven(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a.size() == 2 && (a[0] == u'-' || a[0] == u'/') && (a[1] == u'd' || a[1] == u'D'))
            return true;
    }
    return false;
}

bool LoggedWithoutSwitch(int ibErrorCode)
{
    switch (ibErrorCode) {
    case 335544345:   // lock conflict
    case 335544352:   // no permission
    case 335544466:   // foreign key
        return false;
    default:
        return true;   // lost network, and everything not foreseen
    }
}
