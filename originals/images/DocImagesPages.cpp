/*
 * Moves the viewer's pages between the opener's callbacks, image files and temporary files, and
 * keeps the page list, thumbnails and current page in step. The class has no page state of its own
 * and works on the window's private members. LoadPages fills the list once, and LoadCurrentPixels
 * later fetches released pixels again. Imports replace the current page's pixels or append pages,
 * and record this in State, ImageChanged and Dirty. CheckPages and WritePages choose the pages to
 * validate and store by State and ImageChanged, so code that changes pixels has to set these
 * marks.
 */
#include "originals/images/DocImagesPages.h"

#include "framework/foundation/Fileservice.h"
#include "framework/foundation/Windowservice.h"
#include "originals/images/DocImagesForm.h"
#include "originals/images/DocImagesStatus.h"
#include "originals/images/DocImagesStrings.h"
#include "originals/images/DocImagesZoom.h"
#include "originals/images/ImageBox.h"
#include "platform/imaging/ImageFiles.h"

#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>

using namespace imaging;

// Keeps only a reference; the window owns this object through FPagesPart.
TDocImagesPages::TDocImagesPages(TDocImagesForm& window) : w_(window) {}

void TDocImagesPages::NormalizeImage(TImageDataEx& image)
{
    // An empty image is left wholly untouched, so callers may pass a page whose pixels have not
    // been read.
    if (!TestImage(image.Image))
        return;
    if (IsGrayFormat(image.Image.Format)) {
        image.ColorClass = ccGray;
        ConvertImage(image.Image, ifGray8);
    } else if (image.Image.Format == ifBinary) {
        image.ColorClass = ccBlackWhite;
    } else {
        image.ColorClass = ccColor;
        ConvertImage(image.Image, ifR8G8B8);
    }
    // A page without a resolution reads as 72 pixels per inch.
    if (image.XDpi < 1)
        image.XDpi = 72;
    // Each axis is tested by itself: 300 by 0 becomes 300 by 72.
    if (image.YDpi < 1)
        image.YDpi = 72;
}

void TDocImagesPages::LoadPages()
{
    if (w_.FPagesLoaded)
        return;
    // Set before the opener is asked, so a second call does nothing even when the first found no
    // pages or stopped early.
    w_.FPagesLoaded = true;
    if (!w_.FParams->OnGetImageCount || !w_.FParams->OnLoadImage)
        return;
    int count = w_.FParams->OnGetImageCount(&w_);
    if (count <= 0)
        return;
    if (w_.FParams->MaxImageCount != 0)
        count = std::min(count, w_.FParams->MaxImageCount);
    TWaitCursor wait;
    if (count > 1)
        w_.ShowProgress(&w_, 0, 0);
    for (int i = 0; i < count; ++i) {
        auto page = w_.NewPage(psUnchanged);
        TImageData thumbnail;
        // The first page is asked for pixels and thumbnail together because it is shown at once;
        // later pages give only their thumbnail. A refusal ends the loading but keeps the pages
        // read so far.
        if (!w_.FParams->OnLoadImage(&w_, i, nullptr, i == 0 ? &page->Image : nullptr, &thumbnail, page->RecData.get()))
            break;
        page->RecData->SaveOriginal();
        bool usable = true;
        // Without a thumbnail the full pixels are needed to make one. The first page has already
        // been asked for them, so only later pages cause a second call. A page with neither is
        // left out of the list.
        if (!TestImage(thumbnail)) {
            if (i > 0 && !w_.FParams->OnLoadImage(&w_, i, nullptr, &page->Image, nullptr, page->RecData.get()))
                usable = false;
            else if (!TestImage(page->Image.Image))
                usable = false;
        }
        if (usable) {
            NormalizeImage(page->Image);
            const bool fullImage = TestImage(page->Image.Image);
            const QIcon icon = TestImage(thumbnail) ? QIcon(QPixmap::fromImage(ToQImage(thumbnail)))
                                                    : w_.ThumbnailIcon(page->Image);
            page->ThumbnailId = w_.FNextThumbnailId++;
            w_.ThumbnailList->Add(icon, page->ThumbnailId);
            w_.FPages.push_back(std::move(page));
            // The new page becomes current for the moment because ReleasePageMemory works on the
            // current page only.
            w_.FCurrentIndex = int(w_.FPages.size()) - 1;
            w_.FCurrentPage = w_.FPages.back().get();
            if (w_.FCurrentIndex == 0) {
                w_.SelectThumbnail(0);
                w_.ShowCurrentImage(true);
                w_.Zoom->Apply();
                w_.UpdateStatusBar();
                w_.UpdateDescription();
            } else if (fullImage) {
                // Only the first page's pixels stay; the others come back when shown.
                if (w_.ReleasePageMemory()) {
                    FreeImageEx(w_.FCurrentPage->Image);
                    // ReleasePageMemory marks a page that fits the memory budget as Cached without
                    // writing a file. Its pixels are freed here all the same, so the mark has to
                    // go, or LoadCurrentPixels would try to read a file with no name instead of
                    // asking the opener.
                    if (w_.FCurrentPage->Cached && w_.FCurrentPage->FileName.isEmpty())
                        w_.FCurrentPage->Cached = false;
                }
                w_.FCurrentPage->Cached = !w_.FCurrentPage->FileName.isEmpty();
            }
            w_.StatusPanels[5]->setText(QString::number(w_.ThumbnailList->count()));
        }
        // Pages left out count as progress too: with 4 pages the steps are 25, 50, 75 and 100.
        if (count > 1)
            w_.ShowProgress(&w_, 1, uint8_t(100 * (i + 1) / count));
    }
    if (count > 1)
        w_.ShowProgress(&w_, 2, 100);
    // The loop leaves the last page current, so the first one is made current again.
    w_.FCurrentIndex = w_.FPages.empty() ? -1 : 0;
    w_.FCurrentPage = w_.FPages.empty() ? nullptr : w_.FPages.front().get();
    if (w_.FCurrentPage)
        w_.SelectThumbnail(0);
    w_.UpdateStatusBar();
    w_.UpdateDescription();
    w_.UpdateActions();
}

bool TDocImagesPages::LoadCurrentPixels()
{
    if (!w_.FCurrentPage)
        return false;
    // Cached pixels must come from the temporary file, since the opener does not have changes that
    // are not yet committed.
    if (w_.FCurrentPage->Cached)
        return LoadTempImageFile(w_.FCurrentPage->FileName, w_.FCurrentPage->Image);
    if (!w_.FParams->OnLoadImage)
        return false;
    const TImageProgress progress = [this](QObject* s, int stage, uint8_t p) { w_.ShowProgress(s, stage, p); };
    const bool ok = w_.FParams->OnLoadImage(&w_, w_.FCurrentIndex, &progress, &w_.FCurrentPage->Image, nullptr,
                                         w_.FCurrentPage->RecData.get());
    NormalizeImage(w_.FCurrentPage->Image);
    return ok;
}


// ---- Adding pages ----------------------------------------------------------------------------

void TDocImagesPages::TakePixels(TImageListData* target, TImageDataEx& pixels)
{
    // The viewer swaps the two images through a temporary; the old pixels go with the source.
    TImageDataEx temporary;
    // AssignImageEx takes the source first and the target second.
    AssignImageEx(target->Image, temporary);
    AssignImageEx(pixels, target->Image);
    AssignImageEx(temporary, pixels);
}

bool TDocImagesPages::ImportFile(const QString& fileName, bool replace)
{
    w_.repaint();
    TWaitCursor wait;
    // The undo state is saved before ReleasePageMemory, which may free the current page's pixels.
    if (replace)
        w_.SaveUndo();
    else
        w_.ClearUndo();
    // Remembered so that a failed import can read back pixels that ReleasePageMemory freed.
    const bool pixelsWereThere = w_.FCurrentPage && TestImage(w_.FCurrentPage->Image.Image);
    if (!w_.ReleasePageMemory()) {
        if (replace)
            w_.ClearUndo();
        return false;
    }
    std::vector<TLoadedImage> images;
    QString error;
    // Replacing needs a current page. Without one, the file is imported as new pages with all its
    // frames.
    const bool firstOnly = replace && w_.FCurrentPage;
    if (!LoadImagesFromFile(fileName, images, &error, firstOnly) || images.empty()) {
        ShowMessageBox(&w_, Disr::FormatImageText(Disr::_strImageEM1, fileName), MB_OK | MB_ICONERROR);
        if (replace)
            w_.ClearUndo();
        if (w_.FCurrentPage && pixelsWereThere && !TestImage(w_.FCurrentPage->Image.Image))
            LoadCurrentPixels();
        return false;
    }
    const int screenDpi = QGuiApplication::primaryScreen()
        ? int(QGuiApplication::primaryScreen()->logicalDotsPerInch())
        : 96;
    bool first = true;
    for (TLoadedImage& loaded : images) {
        auto page = w_.NewPage(psNew);
        page->Image.Image = loaded.Image;
        // A missing resolution takes the screen's, and a fraction is cut off: 0.5 becomes 0, which
        // NormalizeImage then turns into 72.
        page->Image.XDpi = loaded.XDpi > 0 ? int(loaded.XDpi) : screenDpi;
        page->Image.YDpi = loaded.YDpi > 0 ? int(loaded.YDpi) : screenDpi;
        NormalizeImage(page->Image);
        if (replace && w_.FCurrentPage) {
            ReplaceCurrentPixels(page->Image);
            break;
        }
        // From the second frame on, the current page is the one added just before, and its pixels
        // are released before the next is appended. If that fails, the remaining frames are
        // dropped but the import still counts as done.
        if (!first && !w_.ReleasePageMemory())
            break;
        first = false;
        AddNewPage(std::move(page));
        if (w_.FParams->MaxImageCount != 0 && w_.ThumbnailList->count() >= w_.FParams->MaxImageCount)
            break;
    }
    w_.ShowCurrentImage(true);
    w_.Zoom->Apply();
    w_.UpdateStatusBar();
    w_.UpdateDescription();
    return true;
}

// Needs a current page, which ImportFile checks first. On return `pixels` holds the page's old
// image.
void TDocImagesPages::ReplaceCurrentPixels(TImageDataEx& pixels)
{
    w_.FUndoAction = 99;
    // A new page stays new when its pixels are replaced, so that the commit inserts it rather than
    // updating a page the opener does not have.
    if (w_.FCurrentPage->State != psNew)
        w_.FCurrentPage->State = psModified;
    w_.FCurrentPage->RecData->ImageChanged = true;
    // Dirty tells ReleasePageMemory that an existing temporary file is out of date, so it rewrites
    // or removes that file.
    w_.FCurrentPage->Dirty = true;
    TakePixels(w_.FCurrentPage, pixels);
    w_.UpdateThumbnail();
}

void TDocImagesPages::AddNewPage(std::unique_ptr<TImageListData> page)
{
    // The deleted page has no thumbnail but is still in the list. Reusing it keeps its record, so
    // the commit makes one update instead of a delete and an insert.
    if (w_.FParams->MaxImageCount == 1 && w_.ThumbnailList->count() == 0 && w_.FPages.size() == 1) {
        // A single-page viewer whose page was deleted takes the new pixels into that page.
        std::unique_ptr<TImageListData> reused = std::move(w_.FPages.front());
        // Removes the emptied slot left by the move, because AppendPage adds the page again.
        w_.FPages.clear();
        reused->State = psModified;
        TakePixels(reused.get(), page->Image);
        reused->RecData->ImageChanged = true;
        reused->Dirty = true;
        page = std::move(reused);
    }
    page->Dirty = true;
    w_.AppendPage(std::move(page));
}

void TDocImagesPages::ImportChosenFiles()
{
    // Read before the dialog opens, so letting go of Shift inside it changes nothing.
    const bool shift = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
    const bool full = w_.FParams->MaxImageCount != 0 && w_.ThumbnailList->count() >= w_.FParams->MaxImageCount;
    QStringList files;
    if (full || shift || w_.FParams->MaxImageCount == 1) {
        const QString one = QFileDialog::getOpenFileName(&w_, Disr::_strImageImportHint);
        if (!one.isEmpty())
            files << one;
    } else {
        files = QFileDialog::getOpenFileNames(&w_, Disr::_strImageImportHint);
    }
    if (files.isEmpty())
        return;
    if (w_.FParams->MaxImageCount == 1) {
        ImportFile(files.front(), true);
        return;
    }
    // Used only for the progress: with a limit of 10, 8 thumbnails and 5 chosen files it is 2, and
    // each file counts for 50 percent.
    int room = int(files.size());
    if (w_.FParams->MaxImageCount != 0)
        room = std::min(room, w_.FParams->MaxImageCount - w_.ThumbnailList->count());
    if (room > 1)
        w_.ShowProgress(&w_, 0, 0);
    int done = 0;
    for (const QString& file : files) {
        if (w_.FParams->MaxImageCount != 0 && w_.ThumbnailList->count() >= w_.FParams->MaxImageCount && !shift)
            break;
        if (!ImportFile(file, shift || full))
            break;
        ++done;
        if (room > 1)
            w_.ShowProgress(&w_, 1, uint8_t(std::min(100, 100 * done / room)));
    }
    if (room > 1)
        w_.ShowProgress(&w_, 2, 100);
}


bool TDocImagesPages::CheckPages()
{
    // Walks the thumbnails, so the position can be selected directly when a page is refused.
    for (int p = 0; p < w_.ThumbnailList->count(); ++p) {
        TImageListData* page = w_.PageOfThumbnail(p);
        // A page with only its attributes changed is not validated here.
        if (!page || !(page->State == psNew || (page->State == psModified && page->RecData->ImageChanged)))
            continue;
        // Released pixels are read into a local copy, so checking many pages does not fill the
        // memory.
        TImageDataEx copy;
        const TImageDataEx* image = &page->Image;
        if (!TestImage(page->Image.Image) && page->Cached && !page->FileName.isEmpty()) {
            LoadTempImageFile(page->FileName, copy);
            image = &copy;
        }
        if (!page->RecData->ValidateImage(&w_, *image)) {
            w_.SelectThumbnail(p);
            // Runs the timer's handler directly instead of waiting for the timer.
            w_.ImageUpdateTimerTimer();
            return false;
        }
    }
    return true;
}

bool TDocImagesPages::WritePages()
{
    if (!w_.FParams->OnSaveImage || w_.FPages.empty())
        return true;
    TWaitCursor wait;
    const int n = int(w_.FPages.size());
    if (n > 1)
        w_.ShowProgress(&w_, 0, 0);
    bool ok = true;
    // Indices are gathered in rising order and erased from the back after the loop, so the numbers
    // passed to the opener do not shift while pages are being stored. With 1 and 3, erasing 3
    // first leaves 1 valid.
    std::vector<int> deleted;
    // The first refusal ends the loop; pages after it keep their state for the next commit.
    for (int i = 0; i < int(w_.FPages.size()) && ok; ++i) {
        TImageListData* page = w_.FPages[size_t(i)].get();
        if (page->State == psDeleted) {
            ok = w_.FParams->OnSaveImage(&w_, i, nullptr, nullptr, nullptr, page->RecData.get(), psDeleted);
            if (ok)
                deleted.push_back(i);
        } else if (page->State != psUnchanged) {
            TImageDataEx fromFile;
            const TImageDataEx* image = &page->Image;
            // When only attributes changed, released pixels are not read back, and the opener may
            // receive an empty image.
            const bool readFile = page->State == psNew || page->RecData->ImageChanged;
            if (!TestImage(page->Image.Image) && readFile && page->Cached && !page->FileName.isEmpty()) {
                LoadTempImageFile(page->FileName, fromFile);
                image = &fromFile;
            }
            if (readFile && !TestImage(image->Image)) {
                // A page must never be stored empty: the opener would keep a page without pixels.
                const int position = std::max(0, [&] {
                    for (int p = 0; p < w_.ThumbnailList->count(); ++p)
                        if (w_.PageOfThumbnail(p) == page)
                            return p;
                    return -1;
                }());
                ShowMessageBox(&w_, QString(Disr::_strImageEM6).replace(QStringLiteral("%d"), QString::number(position + 1)),
                               MB_OK | MB_ICONERROR);
                ok = false;
                break;
            }
            const int row = w_.ThumbnailIndexOf(i);
            TImageData thumbnail;
            if (QListWidgetItem* item = w_.ThumbnailList->item(row)) {
                thumbnail = FromQImage(item->icon().pixmap(96, 96).toImage());
                if (page->Image.ColorClass != ccColor)
                    ConvertImage(thumbnail, ifGray8);
            }
            // Reports the middle of the page's share before storing it: with 4 pages the first
            // shows 12 here and 25 afterwards.
            if (n > 1)
                w_.ShowProgress(&w_, 1, uint8_t(std::max(0, (100 * (i + 1) - 50) / n)));
            // The opener receives a non-const image, so it is given a clone and cannot alter the
            // page's own pixels.
            TImageDataEx handed;
            CloneImageEx(*image, handed);
            ok = w_.FParams->OnSaveImage(&w_, i, nullptr, &handed, &thumbnail, page->RecData.get(), page->State);
            if (ok) {
                page->State = psUnchanged;
                page->RecData->ImageChanged = false;
                page->RecData->SaveOriginal();
            }
        }
        if (n > 1)
            w_.ShowProgress(&w_, 1, uint8_t(std::min(100, 100 * (i + 1) / n)));
    }
    if (n > 1)
        w_.ShowProgress(&w_, 2, 100);
    // A deleted page the opener accepted leaves the list, so that a later commit deletes
    // nothing twice.
    for (auto it = deleted.rbegin(); it != deleted.rend(); ++it)
        w_.FPages.erase(w_.FPages.begin() + *it);
    // Erasing shifts the later pages: if page 1 is removed, a current page at index 2 moves to 1.
    w_.FCurrentIndex = w_.FCurrentPage ? w_.PageIndexOf(w_.FCurrentPage) : -1;
    return ok;
}
