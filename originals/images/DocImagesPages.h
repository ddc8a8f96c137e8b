#pragma once
// The pages of the image viewer as records: read from the caller's source when the window first
// shows (the pixels of a page only when it is shown), added from image files (every frame of a
// file a page, or its first frame into the current page) and from scanned sheets, and at the
// end checked and written back through the caller, each new or changed page once. A page
// without a resolution reads as 72 pixels per inch, a grey or colour page in the viewer's
// formats.
#include "originals/images/DocImageData.h"

#include <QString>

#include <memory>

class TDocImagesForm;

class TDocImagesPages {
public:
    explicit TDocImagesPages(TDocImagesForm& window);

    // The colour class, pixel format and resolution the viewer works with.
    static void NormalizeImage(TImageDataEx& image);

    void LoadPages();
    // The current page's pixels, read again when they were released.
    bool LoadCurrentPixels();
    bool ImportFile(const QString& fileName, bool replace);
    // The files chosen in the open dialog; with Shift, or with the pages at their limit, the
    // first replaces the current page.
    void ImportChosenFiles();
    // A received image into the current page (replace mode), or as a new page.
    void ReplaceCurrentPixels(TImageDataEx& pixels);
    void AddNewPage(std::unique_ptr<TImageListData> page);
    bool CheckPages();
    bool WritePages();

private:
    void TakePixels(TImageListData* target, TImageDataEx& pixels);

    TDocImagesForm& w_;
};
