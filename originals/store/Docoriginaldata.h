#pragma once
// The records the windows of originals hand to each other: one original of a document, one
// storage format with its codec parameters. They hold data only; the readers of
// Originallibrary.h and the windows fill them. See shell/Recorddata.h for what every record does.
#include "originals/images/ExtCodecParams.h"
#include "originals/store/Originalkinds.h"
#include "shell/Recorddata.h"

#include <cstdint>

// One original (DOCUMENT_ORIGINALS as the kind's list procedure returns it); the key is
// DOC_ORIGINAL_ID. The document, the format's name and the user's rights take no part in the
// comparison.
class TDocOriginalData : public TRecordData<TDocOriginalData, TBaseIdData> {
public:
    TDocOriginalKind DocumentKind = okComplaint;
    Variant DocumentId;
    TVariantLookUpData Format{1};           // DOC_ORIGINAL_FORMAT_ID; 0: DOC_ORIGINAL_FORMAT_NAME
    QString Name;
    TDateTime Timestamp = Now();
    std::int32_t FormatType = 0;            // 0 image original, 1 file original
    std::int32_t DefRights = 7;
    std::int32_t AccessRights = -1;         // never read: every right

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.DocumentKind, b.DocumentKind, NotCompared);
        f(a.DocumentId, b.DocumentId, NotCompared);
        f(a.Format, b.Format, Compared);
        f(a.Name, b.Name, Compared);
        f(a.Timestamp, b.Timestamp, Compared);
        f(a.FormatType, b.FormatType, Compared);
        f(a.DefRights, b.DefRights, Compared);
        f(a.AccessRights, b.AccessRights, NotCompared);
    }
};

// One storage format (DOC_ORIGINAL_FORMATS); the key is DOC_ORIGINAL_FORMAT_ID. A cleared format
// is a JPEG image format without compression, limits or codec commands.
class TDocOriginalFormatData : public TRecordData<TDocOriginalFormatData, TBaseIdData> {
public:
    TDocOriginalFormatData();

    std::int32_t AllowedImageTypes = 7;     // 1 bi-level, 2 grey, 4 colour
    std::uint8_t Compression = 0;           // 0..3
    bool DefaultFormat = false;
    TExtCodecParamsData CodecParams;
    QString Comment;
    QString Name;
    std::int32_t SubType = 1;               // 0 BMP, 1 JPEG, 2 TIFF, 3 outside codec
    std::int32_t FormatType = 0;            // 0 image original, 1 file original
    std::int32_t MaxImageResolution = 0;    // pixels per inch; 0 no limit
    double MaxOriginalSize = 0.0;           // megapixels; 0 no limit
    bool StoreJPEGProgressive = false;
    std::int32_t StoreJPEGQuality = 80;
    std::int32_t StoreTIFFCompression = 1;
    bool UnusedFormat = false;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.AllowedImageTypes, b.AllowedImageTypes, Compared);
        f(a.Compression, b.Compression, Compared);
        f(a.DefaultFormat, b.DefaultFormat, Compared);
        f(a.CodecParams, b.CodecParams, Compared);
        f(a.Comment, b.Comment, Compared);
        f(a.Name, b.Name, Compared);
        f(a.SubType, b.SubType, Compared);
        f(a.FormatType, b.FormatType, Compared);
        f(a.MaxImageResolution, b.MaxImageResolution, Compared);
        f(a.MaxOriginalSize, b.MaxOriginalSize, Compared);
        f(a.StoreJPEGProgressive, b.StoreJPEGProgressive, Compared);
        f(a.StoreJPEGQuality, b.StoreJPEGQuality, Compared);
        f(a.StoreTIFFCompression, b.StoreTIFFCompression, Compared);
        f(a.UnusedFormat, b.UnusedFormat, Compared);
    }
};
