#pragma once
// The small types every image window passes around: a page image with its colour class and
// resolution (TImageDataEx), the attributes the opener stores with each image element
// (TImageRecData, which the originals derive from), and one page of the viewer
// (TImageListData); the pixel functions of tone correction; and the viewer's temporary page
// files, one zlib stream each.
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "shell/Recorddata.h"
#include "platform/imaging/ImagingKit.h"

#include <QString>

#include <cstdint>
#include <memory>

class QIODevice;
class QWidget;

// Colour classes of a page.
constexpr int32_t ccBlackWhite = 1;
constexpr int32_t ccGray = 2;
constexpr int32_t ccColor = 4;

struct TImageDataEx {
    imaging::TImageData Image;
    int32_t ColorClass = ccGray;
    int32_t XDpi = 72;
    int32_t YDpi = 72;
};

void InitImageEx(TImageDataEx& image);
void FreeImageEx(TImageDataEx& image);
// A deep copy of the pixels into the target, then the colour class and resolution.
void CloneImageEx(const TImageDataEx& source, TImageDataEx& target);
// Moves the pixels (and the other fields) to the target; the source keeps a reference only
// until it is assigned in turn, as the viewer's swap of two images does.
void AssignImageEx(const TImageDataEx& source, TImageDataEx& target);
// The colour class a pixel format stands for.
int32_t ColorClassOfFormat(int32_t format);

// Permission bits of a page, of the viewer's parameters and of an image element.
constexpr uint8_t irScan = 0x01;
constexpr uint8_t irImport = 0x02;
constexpr uint8_t irEdit = 0x04;
constexpr uint8_t irParams = 0x08;
constexpr uint8_t irDelete = 0x10;
constexpr uint8_t irPrint = 0x20;
constexpr uint8_t irExport = 0x40;
constexpr uint8_t irAll = 0x7F;

// Copied, cleared and compared as a record.
class TImageRecData : public TRecordData<TImageRecData, TBaseIdData> {
public:
    uint8_t Rights = irAll;
    QString Description;
    bool ImageChanged = false;
    bool PersonalRights = false;

    TImageRecData();
    TImageRecData(const TImageRecData&) = default;
    TImageRecData& operator=(const TImageRecData&) = default;
    ~TImageRecData() override = default;

    // Rights and PersonalRights are not compared: they are not the element's data.
    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        Visit(a, b, f, Compared, &Record::Description, &Record::ImageChanged);
        Visit(a, b, f, NotCompared, &Record::Rights, &Record::PersonalRights);
    }

    // Called before a new or changed page is committed; false refuses the image and stops the
    // commit at that page. `viewer` is the window to show a message over.
    virtual bool ValidateImage(QWidget* viewer, const TImageDataEx& image);
    // The page's 1-based position among the live pages at commit; true when an heir that
    // keeps the position took a new value, which makes the viewer rewrite the page.
    virtual bool SetPosition(int position);
};

// Page states.
constexpr int32_t psNew = 0;
constexpr int32_t psModified = 1;
constexpr int32_t psDeleted = 2;
constexpr int32_t psUnchanged = 3;

class TImageListData {
public:
    int32_t State = psUnchanged;
    TImageDataEx Image;
    std::unique_ptr<TImageRecData> RecData;
    bool Cached = false;
    bool Dirty = false;
    QString FileName;
    int32_t ThumbnailId = 0;

    TImageListData();
    virtual ~TImageListData();
    TImageListData(const TImageListData&) = delete;
    TImageListData& operator=(const TImageListData&) = delete;
    // State 3, no pixels, the record cleared, not cached, not dirty, no file; the thumbnail
    // stays.
    void Clear();
};

// A colour of the canvas point transforms: channels 0 to 1.
struct TColorFPRec {
    float B = 0, G = 0, R = 0, A = 1;
};

TColorFPRec SaturationTransform(const TColorFPRec& color, float amount, float, float);
// From 256 counts of one channel, the black and white points (0 to 1) of automatic levels;
// the thresholds are percents of the highest count.
void FindAutoLevels(const int64_t (&histogram)[256], float& low, float& high, float blackThreshold,
                    float whiteThreshold);
// Levels of channel 0 (blue), 1 (green) or 2 (red) for the next LevelsTransform; another
// channel does nothing. Process-wide, initially 0, 1, 1.
void SetLevelsParams(int channel, float low, float high, float gamma);
TColorFPRec LevelsTransform(const TColorFPRec& color, float, float, float);

// Compression levels of the temporary files.
enum TTempCompressionLevel { tclNone = 0, tclFastest = 1, tclDefault = 2, tclMax = 3 };

// Writes the image in the temporary format; false, writing nothing, for an invalid image.
bool WriteTempImage(QIODevice& stream, const TImageDataEx& image, int level);
// Reads that format; false for a header of an unknown format, a size out of bounds or a pixel
// count that does not match the size. Short or damaged data throws Exception.
bool ReadTempImage(QIODevice& stream, TImageDataEx& image);
// The page's pixels from its temporary file, or with no file name whether they are still in
// memory. A missing file throws Exception.
bool LoadTempImageFile(const QString& fileName, TImageDataEx& image);
