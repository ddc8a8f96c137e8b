/*
 * Keeps the pages of a test document in memory and serves them to the image viewer through the
 * callbacks in Params. Loads read from Stored and saves write back to it, while Calls logs both in
 * order. Tests fill Stored and set the failure switches, which are read at each call, so they can
 * change while a viewer is open.
 */
#include "DocImagesHost.h"

using namespace imaging;

namespace {

// The viewer's scanners are SANE's test scanners, configured by the scanning tests' files.
const bool saneTestScanners = qputenv("SANE_CONFIG_DIR", RZ_SANE_TEST_CONFIG);

}

TImageDataEx TMemoryOpener::Page(int width, int height, int32_t format, uchar fill, int dpi)
{
    TImageDataEx page;
    NewImage(width, height, format, page.Image);
    // A binary page has two pixel values, so a fill of 128 becomes 1.
    if (format == ifBinary)
        page.Image.Pixels.fill(fill ? 1 : 0);
    else
        page.Image.Pixels.fill(qRgb(fill, fill, fill));
    if (format == ifGray8)
        page.Image.Pixels.fill(fill);
    page.ColorClass = ColorClassOfFormat(format);
    page.XDpi = page.YDpi = dpi;
    return page;
}

// The callbacks capture this, so the opener must stay at its address for as long as Params or a
// copy of it is in use.
TMemoryOpener::TMemoryOpener()
{
    Params.Caption = "Сторінки";
    Params.ConfirmSave = false;
    Params.ConfirmDelete = false;
    Params.OnGetImageCount = [this](QWidget*) { return int(Stored.size()); };
    Params.OnCreateImageRecData = [this](QWidget*) -> std::unique_ptr<TImageRecData> {
        if (PositionRecords)
            return std::make_unique<TPositionRecData>();
        return nullptr;
    };
    Params.OnLoadImage = [this](QWidget*, int index, const TImageProgress*, TImageDataEx* image, TImageData* thumbnail,
                                TImageRecData* record) {
        // Logged before the refusal below, so failed loads are in Calls too.
        Calls << QString("load %1%2%3").arg(index).arg(image ? " image" : "").arg(thumbnail ? " thumb" : "");
        if (index == FailLoadAt || index >= int(Stored.size()))
            return false;
        const TStoredPage& page = Stored[size_t(index)];
        if (image)
            CloneImageEx(page.Image, *image);
        if (thumbnail && GiveThumbnails) {
            *thumbnail = page.Image.Image;
            ConvertImage(*thumbnail, ifGray8);
            ResizeImage(*thumbnail, 20, 20, TResizeFilter::Bilinear);
        }
        // The Id is the stored index plus one: the page at index 2 gets 3, and a later save finds
        // Stored[2] from it, whatever index the viewer passes.
        record->Id = Variant(index + 1);
        record->Description = page.Description;
        record->Rights = page.Rights;
        record->PersonalRights = page.PersonalRights;
        if (auto* p = dynamic_cast<TPositionRecData*>(record)) {
            p->Position = index + 1;
            p->Refuse = RefuseDescriptions.contains(page.Description);
        }
        return true;
    };
    Params.OnSaveImage = [this](QWidget*, int index, const TImageProgress*, TImageDataEx* image, TImageData*,
                                TImageRecData* record, int state) {
        Calls << QString("save %1 %2 %3").arg(index).arg(state).arg(record->Description);
        // The counter moves on even when a save is refused: with FailSaveCall at 1 the second save
        // fails and a retry passes.
        if (SaveCalls++ == FailSaveCall)
            return false;
        // New pages go to the end of Stored, whatever their index.
        if (state == psNew) {
            TStoredPage page;
            CloneImageEx(*image, page.Image);
            page.Description = record->Description;
            Stored.push_back(page);
        } else if (state == psModified && image && TestImage(image->Image)) {
            CloneImageEx(*image, Stored[size_t(record->Id.ToInt() - 1)].Image);
        }
        return true;
    };
}
