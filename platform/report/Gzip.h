#pragma once
// The gzip form of templates and prepared reports: compressing a byte string into one gzip
// member and reading it back. Reading refuses damaged or truncated data instead of returning
// part of it.
#include <QByteArray>

namespace rzreport {

QByteArray GzipCompress(const QByteArray& data);
// True with the whole content; false (out untouched) when the data is not a sound gzip stream
// or its content would pass the limit (bytes), which stops the inflating at once (tooLarge
// then tells so).
bool GzipUncompress(const QByteArray& data, QByteArray& out, qsizetype limit, bool* tooLarge = nullptr);
// The data begins with the gzip magic bytes.
bool IsGzip(const QByteArray& data);

}
