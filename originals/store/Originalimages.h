#pragma once
// The pages of image originals: the record of one stored page as the image viewer holds it, the
// viewer's rights from the rights of an original or a page, a page written into the stored form
// of an element by its format (BMP, JPEG or TIFF in memory, or through the format's outside
// converter) and read back, and the pages of an original written as one PDF document.
#include "originals/images/DocImageData.h"
#include "originals/store/Docoriginaldata.h"

#include <QString>

#include <cstdint>

class QIODevice;
class QWidget;
class TIBQueryEx;

// One element of an image original (DOCUMENT_ORIGINAL_ELEMENTS); the key is
// DOC_ORIGINAL_ELEMENT_ID. The links point at the records of the window that made it, which
// must outlive it; they, the checksum and the user's rights take no part in the comparison.
class TDocOriginalElementData : public TImageRecData {
public:
    std::int32_t Checksum = 0;
    bool JoinWithParentRights = true;
    std::int32_t Order = 0;
    TDocOriginalData* Original = nullptr;
    TDocOriginalFormatData* Format = nullptr;
    std::int32_t DefRights = 7;
    std::int32_t AccessRights = -1;

    // A page carries rights of its own, so the viewer grants what either it or the page allows.
    TDocOriginalElementData();

    std::unique_ptr<TBaseIdData> CreateInstance() const override;
    void Assign(const TBaseIdData& source) override;
    void Clear() override;
    bool IsEqual(const TBaseIdData& other) const override;
    // The linked format's allowed colour classes, largest resolution and largest size, in this
    // order; the first refusal is told over the viewer. Without a format every image passes.
    bool ValidateImage(QWidget* viewer, const TImageDataEx& image) override;
    // Takes the position as the order; true when it changed.
    bool SetPosition(int position) override;
};

// The viewer's rights from ACCESS_RIGHTS: printing from 2, export from 4 or the top bit, scanning,
// importing and editing from 8 and deleting from 16 unless read-only; the additional parameters
// never.
std::uint8_t ViewerRightsOfAccess(std::int32_t accessRights, bool readOnly);

// The page as the format stores it: its bytes' checksum and count (before compression) and the
// compressed blob into the destination. False after the message of a failure, or silently when
// the format names a file type without a writer.
bool EncodeImageElement(QWidget* owner, const TDocOriginalFormatData& format, const TImageDataEx& page,
                        QIODevice& destination, std::int32_t& checksum, std::int32_t& size);

// A stored blob back into a page with the resolution its file records (whole pixels per inch,
// rounded), decoded by the format's converter when it has one. A damaged element gives false; an
// error on the way is told ("Помилка при завантаженні зображення: …").
bool DecodeImageElement(QWidget* owner, const TDocOriginalFormatData& format, const QByteArray& blob,
                        std::int32_t checksum, qint64 size, TImageDataEx& image);

// The rows of the open query (checksum, blob and size of each page, in page order) as the pages
// of one PDF document titled by the original's name, each page at its stored resolution. A
// damaged page ends the document with the pages before it and gives false.
bool WriteImageOriginalPdf(QWidget* owner, TIBQueryEx* query, const TDocOriginalData& original,
                           const TDocOriginalFormatData& format, QIODevice& destination, const QString& producer,
                           bool quiet);
