#pragma once
// How the report layer writes what it made: the bytes to the caller's stream, or to the file,
// replacing it whole or not at all. A failure raises EReportError with the layer's message: the
// file's name and the reason.
class QByteArray;
class QIODevice;
class QString;

namespace rzreport {

[[noreturn]] void RaiseWriteError(const QString& fileName, const QString& reason);
// To the stream when one is given, else to the file; fileName names it in the message.
void WriteReportOutput(const QByteArray& bytes, const QString& fileName, QIODevice* stream);

} // namespace rzreport
