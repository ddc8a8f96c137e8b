#pragma once
// Writing an original out of the database: its export form (the file of a file original, the
// pages of an image original as one PDF document), the producer text of what the system writes,
// and the export to a file the user names. The file is written whole or not at all: an existing
// file is replaced only by a complete new one, and carries the original's time.
#include "originals/store/Docoriginaldata.h"

#include <QString>

#include <functional>

class QIODevice;
struct TOriginalWork;

// "ІАС Korvanta" and the program's version.
QString OriginalProducerText();

// The extension and the label of the file type of an original's export form.
QString OriginalExportExtension(const TDocOriginalFormatData& format);
QString OriginalExportTypeLabel(const TDocOriginalFormatData& format);

// Writes the original (read, with its format) into the destination after the rights check: an
// original the user may not export is told ("Немає права на експорт оригіналу «…».") and gives
// false.
bool WriteOriginalExportForm(const TOriginalWork& work, const TDocOriginalData& original,
                             const TDocOriginalFormatData& format, QIODevice& destination, bool quiet);

// Asks for the file (chooseFile: title, filter, proposed name; empty cancels) and writes the
// original into it; true when the file was written.
bool ExportOriginalToFile(const TOriginalWork& work, const TDocOriginalData& original,
                          const TDocOriginalFormatData& format,
                          const std::function<QString(const QString&, const QString&, const QString&)>& chooseFile);
