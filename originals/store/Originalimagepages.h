#pragma once
// An image original open in the image viewer: the viewer's parameters, and the four callbacks
// through which it counts, makes, loads and stores the pages of the original. Everything runs on
// the work query of the caller, inside the caller's unit of work: each stored page is a savepoint
// "ImageElementState" of its own, and nothing here commits or rolls back the caller's work.
// Database errors go to ProcessDatabaseError under the list's code, over the viewer.
#include "framework/grid/DBExtFwd.h"
#include "originals/images/DocImagesParams.h"
#include "originals/store/Docoriginaldata.h"

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

class TImageOriginalPages {
public:
    struct TContext {
        QWidget* List = nullptr;
        TLocalDataModule* DataModule = nullptr;
        TEXIBQuery* Query = nullptr;
        TDocOriginalData* Original = nullptr;        // read, with its key, name and time
        TDocOriginalFormatData* Format = nullptr;    // the original's format, filled
        bool ReadOnly = false;                       // the viewer shows and stores nothing
        bool OwnOriginal = true;                     // else the pages keep only view, print, export
        std::int32_t ErrorCode = 0;
        std::function<void()> Changed;               // after every stored change
    };

    explicit TImageOriginalPages(const TContext& context);
    ~TImageOriginalPages();
    TImageOriginalPages(const TImageOriginalPages&) = delete;
    TImageOriginalPages& operator=(const TImageOriginalPages&) = delete;

    // Shows the viewer modally, again at once when it was closed by a reset of its settings;
    // the last modal result (1 confirmed).
    int Open();
    // A page's data was inserted, replaced or deleted since Open.
    bool Modified() const { return modified_; }
    TDocImagesParams& Params() { return params_; }

    int GetImageCount(QWidget* viewer);
    std::unique_ptr<TImageRecData> CreateImagePageRecord(QWidget* viewer);
    bool LoadImagePage(QWidget* viewer, int index, TImageRecData* record, imaging::TImageData* thumbnail,
                       TImageDataEx* image);
    bool SaveImagePage(QWidget* viewer, int state, TImageRecData* record, imaging::TImageData* thumbnail,
                       TImageDataEx* image);

private:
    void noteChange(TDateTime changed, bool data);

    TContext context_;
    TDocImagesParams params_;
    std::unique_ptr<TBaseRegistryController> store_;
    bool modified_ = false;
};
