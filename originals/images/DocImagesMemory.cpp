// The image viewer's memory policy and temporary files: a page leaves memory for a temporary file
// of the viewer's folder once the pages before it take the share of the machine's memory the
// settings allow, and a page that cannot be written there says so when the disk is full.
#include "originals/images/DocImagesForm.h"

#include "framework/foundation/Fileservice.h"
#include "framework/foundation/Windowservice.h"
#include "originals/images/DocImagesStrings.h"
#include "platform/imaging/ImageFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <unistd.h>

using namespace imaging;

namespace {

int64_t physicalMemory()
{
    const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    return pages > 0 && size > 0 ? int64_t(pages) * size : int64_t(1) << 30;
}

} // namespace

QString TDocImagesForm::TempFolder() const
{
    return FImageSettings.TempPathName;
}

bool TDocImagesForm::NewTempFile(QString& fileName) const
{
    return CreateTempFileName(fileName, QStringLiteral("Img"), TempFolder());
}

bool TDocImagesForm::ReleasePageMemory()
{
    if (!FCurrentPage)
        return true;
    int64_t budget = physicalMemory() / 100 * FImageSettings.MemoryUsageLimit;
    for (const auto& page : FPages) {
        if (budget <= 0)
            break;
        budget = std::max<int64_t>(0, budget - page->Image.Image.Size());
    }
    TImageListData* page = FCurrentPage;
    if (!page->Dirty && page->State != psNew && (page->Cached || FImageSettings.CachedOnlyModifiedImages)) {
        if (budget > 0) {
            page->Cached = true;
            return true;
        }
        if (!page->Cached) {
            FreeImageEx(page->Image);
            return true;
        }
        if (!page->FileName.isEmpty()) {
            FreeImageEx(page->Image);
            return true;
        }
    } else if (budget > 0) {
        if (!page->FileName.isEmpty()) {
            QFile::remove(page->FileName);
            page->FileName.clear();
        }
        page->Dirty = false;
        page->Cached = true;
        return true;
    }
    if (page->FileName.isEmpty() && !NewTempFile(page->FileName))
        return false;
    if (!WriteImageToTempFile(page->Image, page->FileName))
        return false;
    FreeImageEx(page->Image);
    page->Dirty = false;
    page->Cached = true;
    return true;
}

bool TDocImagesForm::WriteImageToTempFile(const TImageDataEx& image, const QString& fileName)
{
    TWaitCursor wait;
    QFile file(fileName);
    bool ok = false;
    try {
        ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            && WriteTempImage(file, image, FImageSettings.TempCompressionLevel) && file.flush();
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        // A full disk is told with the volume it is on; any other failure only gives false.
        const QStorageInfo volume(QFileInfo(fileName).absolutePath());
        const bool noRoom = file.error() == QFileDevice::ResourceError
            || (volume.isValid() && volume.bytesAvailable() >= 0
                && volume.bytesAvailable() < image.Image.Size() + 1024);
        if (noRoom)
            ShowMessageBox(this, Disr::FormatImageText(Disr::_strImageEM2,
                                                       volume.isValid() ? volume.rootPath() : QFileInfo(fileName).absolutePath()),
                           MB_OK | MB_ICONERROR);
    }
    file.close();
    return ok;
}
