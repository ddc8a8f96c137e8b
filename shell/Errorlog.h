#pragma once
// The program's error log: one entry per database error, appended to "<program>.log" in the
// common data folder as UTF-16LE text without a byte-order mark. Losing an entry never
// disturbs the caller: a log that cannot be written is skipped silently.
#include "platform/SysUtils.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct TErrorLogEntry {
    TDateTime When = 0;
    int OperationCode = 0;   // window code in bits 0-15, action flag in bits 16-19
    int SQLCode = 0;
    int IBErrorCode = 0;
    QString Message;
};

// The entry as it stands in the file: date and time, a space, the operation code as eight
// upper-case hex digits, a space, the SQL code, a space, the Firebird code, CR LF, the message,
// CR LF CR LF.
QString FormatErrorLogEntry(const TErrorLogEntry& entry);
QByteArray EncodeErrorLogEntry(const TErrorLogEntry& entry);

// The log file in the data folder: the program file's name with its extension replaced by
// ".log". The program file defaults to the running executable.
QString ErrorLogFileName(const QString& dataFolder, const QString& programFile = {});

// Appends the entry, creating the file when missing (readable and writable by its owner and
// group only); false when the entry was lost.
bool AppendErrorLogEntry(const QString& fileName, const TErrorLogEntry& entry);

// The command-line switch "d" ("-d" or "/d", either case, anywhere after the program name):
// every database error goes to the log at once.
bool ErrorLogSwitchGiven(const QStringList& arguments);

// Without the switch only a lost network connection and errors without a message of their own
// are logged.
bool LoggedWithoutSwitch(int ibErrorCode);
