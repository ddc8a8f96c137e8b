#pragma once
// The export of the viewer's pages to files: one PDF of all pages; one BMP, JPEG or TIFF file
// a page, numbered "scan001.jpg" … when there are several, or one multi-page TIFF whose later
// pages keep their printed size at the first page's resolution; or the external codec's type,
// converted from a temporary file. Numbered files that exist already are replaced only after
// one question. Messages are shown over the owner; true when every page was written.
#include "originals/images/DocImagesParams.h"
#include "originals/images/DocImagesSettings.h"

#include <QString>

#include <functional>
#include <vector>

struct TExportPage {
    // The page's pixels (a copy the export may change and frees).
    std::function<TImageDataEx()> Load;
    TImageRecData* Record = nullptr;
};

// The extension of an export type (0 PDF, 1 BMP, 2 JPEG, 3 TIFF, 4 the codec's).
QString ExportTypeExtension(int type, const TDocImagesSettings& settings);
// The save dialog's file types, the codec's only while it has an extension and a command.
QStringList ExportFileTypes(const TDocImagesSettings& settings);

bool ExportPages(QWidget* owner, const TDocImagesParams& params, const TDocImagesSettings& settings,
                 const std::vector<TExportPage>& pages, const QString& chosenName, int type,
                 const TImageProgress& progress = {});
