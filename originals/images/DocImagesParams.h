#pragma once
// What the opener of the image viewer hands it: the caption and settings, the callbacks
// through which pages are counted, loaded and stored, the limits on the number of pages, the
// rights for the whole document and the questions to ask. An unset callback switches its
// feature off. The opener keeps the record alive while the viewer is open.
#include "originals/images/DocImageData.h"
#include "originals/images/DocImagesStrings.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;
class TBaseRegistryController;

// stage 0 start, 1 step, 2 end; percent 0 to 100.
using TImageProgress = std::function<void(QObject* sender, int stage, uint8_t percent)>;

struct TDocImagesParams {
    QString Caption;
    QString SettingsPath;
    TBaseRegistryController* SettingsStore = nullptr;   // not owned
    std::function<int(QWidget* viewer)> OnGetImageCount;
    // Page `index`: its pixels into `image` when given, its thumbnail into `thumbnail` when
    // given, its attributes into `record`.
    std::function<bool(QWidget* viewer, int index, const TImageProgress* progress, TImageDataEx* image,
                       imaging::TImageData* thumbnail, TImageRecData* record)>
        OnLoadImage;
    // Stores page `index` by `state`: 0 insert, 1 update, 2 delete.
    std::function<bool(QWidget* viewer, int index, const TImageProgress* progress, TImageDataEx* image,
                       imaging::TImageData* thumbnail, TImageRecData* record, int state)>
        OnSaveImage;
    std::function<std::unique_ptr<TImageRecData>(QWidget* viewer)> OnCreateImageRecData;
    std::function<void(QWidget* viewer, TImageRecData* record, const TImageProgress* progress, TImageDataEx* image)>
        OnImageExported;
    std::function<void(QWidget* viewer, TImageRecData* record, imaging::TImageData* thumbnail, TImageDataEx* image,
                       bool& changed)>
        OnAddImageParams;
    std::function<void(QWidget* viewer, TImageRecData* record, QString& hint)> OnGetThumbnailHint;
    int32_t MaxImageCount = 0;   // 0 unlimited; 1 a single-page viewer
    int32_t MinImageCount = 1;
    uint8_t Rights = irAll;
    QString PdfAuthor;
    QString PdfProducer;
    QString PdfKeywords;
    QString PdfSubject;
    bool ConfirmDelete = true;
    bool ConfirmSave = true;
    QString ConfirmSaveText = Disr::_strSaveImageChangesCM;
    // The folder of the opener's data files (the originals give it).
    QString DataFolder;
};
