#pragma once
// Page images written as PDF pages: how (TPdfImageParams), one page (WriteImagePdfPage) and
// the standard paper nearest to a size (FindPaperSize). The originals and the image export
// write their PDFs through these.
#include "originals/images/DocImageData.h"

#include <QSizeF>
#include <QString>

namespace pdf {
class TImagePdfDocument;
}

struct TPdfImageParams {
    int JPEGQuality = 75;
    bool LimitColorResolution = true;
    int MaxColorResolution = 96;
    bool LimitBWResolution = true;
    int MaxBWResolution = 300;
    bool ImagesAsJPEG = true;
    bool FitToPaper = false;
    QString PaperCodes;   // paper codes separated by ","; empty: every code from 0 to 68
};

// The creator of a PDF of pages (the caption of the application's main window) and the
// document resolution it is laid out in (the screen's pixels per inch).
QString PdfCreatorCaption();
int PdfScreenResolution();

// The size in millimetres (portrait) of a standard paper by its code; empty for a code the
// table lacks.
QSizeF PaperSizeMM(int code);
// The candidate paper whose area is nearest to w × h millimetres, the first of equals; -1 when
// no candidate is a known paper.
int FindPaperSize(const QString& paperCodes, double w, double h);

// Draws the image on the document's current page and sets the page's size and orientation;
// the image may be resized in place to the resolution limit of its kind. A reduced size of 0
// pixels throws Exception.
void WriteImagePdfPage(pdf::TImagePdfDocument& document, TImageDataEx& image, const TPdfImageParams& params,
                       float xDpi, float yDpi);
