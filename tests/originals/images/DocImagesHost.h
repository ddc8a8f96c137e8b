#pragma once
// A test host of the image viewer: an opener that keeps its pages in memory, counts the calls
// of the viewer and can be told to refuse a load or a store.
#include "originals/images/DocImagesParams.h"

#include <QStringList>

#include <vector>

struct TStoredPage {
    TImageDataEx Image;
    QString Description;
    uint8_t Rights = irAll;
    bool PersonalRights = false;
};

// A record that keeps its stored position and validates images, as the originals' does.
class TPositionRecData : public TImageRecData {
public:
    int Position = 0;
    bool Refuse = false;
    std::unique_ptr<TBaseIdData> CreateInstance() const override { return std::make_unique<TPositionRecData>(); }
    bool ValidateImage(QWidget*, const TImageDataEx&) override { return !Refuse; }
    bool SetPosition(int position) override
    {
        if (position == Position)
            return false;
        Position = position;
        return true;
    }
};

class TMemoryOpener {
public:
    std::vector<TStoredPage> Stored;
    QStringList Calls;            // "load i image|thumb", "save i state"
    int FailLoadAt = -1;          // OnLoadImage answers false for this index
    int FailSaveCall = -1;        // the n-th OnSaveImage call (from 0) answers false
    int SaveCalls = 0;
    bool GiveThumbnails = true;
    bool PositionRecords = false;
    QStringList RefuseDescriptions;   // pages whose records refuse their image
    TDocImagesParams Params;

    TMemoryOpener();
    static TImageDataEx Page(int width, int height, int32_t format = imaging::ifGray8, uchar fill = 128, int dpi = 300);
};
