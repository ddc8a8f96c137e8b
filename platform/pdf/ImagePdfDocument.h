#pragma once
// A PDF document made only of images, one or more a page, written straight to a device as the
// pages come, so that a document of many pages never holds more than the page at hand. Colour
// and gray images go in as JPEG at the document's quality when ImagesAsJPEG is set, else (and
// bi-level images always) as Flate-compressed pixels. The document information carries the six
// fields below. Sizes and positions are in units of Resolution per inch, from the page's
// top-left corner.
#include "platform/imaging/ImagingKit.h"

#include <QRect>
#include <QString>

#include <memory>

class QIODevice;

namespace pdf {

struct TImagePdfInfo {
    QString Title;
    QString Author;
    QString Creator;
    QString Producer;
    QString Keywords;
    QString Subject;
};

class TImagePdfDocument {
public:
    explicit TImagePdfDocument(QIODevice& output);
    ~TImagePdfDocument();
    TImagePdfDocument(const TImagePdfDocument&) = delete;
    TImagePdfDocument& operator=(const TImagePdfDocument&) = delete;

    TImagePdfInfo Info;
    bool ImagesAsJPEG = true;
    int JPEGQuality = 75;
    int Resolution = 72;

    // Starts the document with its first page (A4 portrait until a size is set).
    void BeginDoc();
    // Ends the current page and makes a new one current.
    void NewPage();
    // Ends the last page and completes the file; false when the device refused a write.
    bool EndDoc();

    void SetPageWidth(int width);
    void SetPageHeight(int height);
    int PageWidth() const;
    int PageHeight() const;
    // Turns the page to landscape: a page taller than wide exchanges its width and height.
    void SetLandscape();
    // Draws the image stretched into the rectangle of the current page; false for an empty
    // image or an image the encoder refused.
    bool DrawImage(const QRect& rect, const imaging::TImageData& image);
    int PageCount() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}
