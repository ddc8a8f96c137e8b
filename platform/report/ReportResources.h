#pragma once
// The texts of the report layer, found by key ("PDFexport", "clFP3files", "dsRepFilter", 8707 …):
// the names of the export formats, the file filters of the dialogs, the messages of the
// preparation and of the preview. Each is a resource string, so it follows the interface
// language; an unknown key gives the empty text.
#include <QString>

// The text of the key; empty for an unknown key.
QString ReportResourceText(const QString& key);
// The text of a numbered key (8707, 8708 …); empty for an unknown number.
QString ReportResourceText(int key);
