#pragma once
// The image viewer: the modal window in which the pages of one document original are shown as
// thumbnails and the current page at a chosen zoom, pages are imported, corrected, rotated,
// cropped, reordered and deleted with one step of undo, and at the end every new, changed or
// deleted page is handed back to the opener through the callbacks of TDocImagesParams. Only
// the current page's pixels are held in memory as a rule; the others are thumbnails, temporary
// files or the opener's.
//
// A page with no pixels is never stored: the commit stops at it with a message. A page the
// opener accepted is unchanged from then on (a deleted one leaves the list), so that a commit
// tried again after a refusal stores nothing twice.
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "originals/images/DocImageData.h"
#include "originals/images/DocImagesParams.h"
#include "originals/images/DocImagesSettings.h"
#include "originals/images/ImageEffects.h"
#include "originals/images/ThumbnailList.h"

#include <QImage>
#include <QRect>
#include <QTimer>

#include <QStringList>

#include <memory>
#include <vector>

class QAction;
class TDBFResetSettings;
class TDBFSaveSettings;
namespace scanning { class TScanSource; class TSheetReader; }
class QComboBox;
class QLabel;
class QListWidgetItem;
class QMenu;
class QSplitter;
class QStatusBar;
class TDocImagesToolBars;
class TDocImagesPages;
class TDocImagesZoom;
class TImageBox;

class TDocImagesForm : public TDBExtForm {
    friend class TDocImagesPages;
    Q_OBJECT
public:
    TDocImagesForm(QWidget* owner, TDocImagesParams* params, int32_t iconIndex = -1, bool modal = true);
    ~TDocImagesForm() override;

    // Controls and actions, by the names of the window's resource.
    TImageBox* ImageBox;
    TThumbnailList* ThumbnailList;
    TLazyMemo* DescriptionMemo;
    QStatusBar* StatusBar;
    QLabel* StatusPanels[8];
    QComboBox* ZoomBox;
    QTimer ImageUpdateTimer;
    // The control bar with the four tool bars.
    TDocImagesToolBars* ToolBars = nullptr;

    QAction* acImageImport;
    QAction* acImageExport;
    QAction* acImageExportAll;
    QAction* acAddImageParams;
    QAction* acDeleteImage;
    QAction* acMoveImageUp;
    QAction* acMoveImageDown;
    QAction* acCommit;
    QAction* acCancel;
    QAction* acUndo;
    QAction* acImagesSettings;
    // The framework's commands that save and reset the window's state.
    TDBFSaveSettings* acSaveSettings = nullptr;
    TDBFResetSettings* acResetSettings = nullptr;
    QAction* acPrint;
    QAction* acImageScan;
    QAction* acFirstImage;
    QAction* acPreviousImage;
    QAction* acNextImage;
    QAction* acLastImage;
    QAction* acFitToImage;
    QAction* acFitToImageWidth;
    QAction* acFitToOriginalSize;
    QAction* acZoomIn;
    QAction* acZoomOut;
    QAction* acDragTool;
    QAction* acSelectTool;
    QAction* acClearSelection;
    QAction* acShowThumbnailList;
    QAction* acShowDescription;
    QAction* acShowStatusBar;
    // The effect actions by their Tag (0 to 16); those whose dialog is not there are null.
    QAction* EffectActions[17] = {};

    // The page model, for the commands and the tests.
    const std::vector<std::unique_ptr<TImageListData>>& Pages() const { return FPages; }
    int CurrentIndex() const { return FCurrentIndex; }
    TImageListData* CurrentPage() const { return FCurrentPage; }
    int ZoomMode() const;
    int UndoKind() const { return FUndoKind; }
    TDocImagesSettings& ImageSettings() { return FImageSettings; }

    // Core operations.
    void LoadPages();
    bool ImportFile(const QString& fileName, bool replace);
    // The effect of the action with the Tag, with the values its dialog would give.
    void ApplyEffect(int tag, const TEffectValues& values = {});
    void SaveUndo();
    void ClearUndo();
    bool ReleasePageMemory();
    bool WriteImageToTempFile(const TImageDataEx& image, const QString& fileName);
    void ImageUpdateTimerTimer();
    int ThumbnailIndexOf(int pageIndex) const;
    // The right bit for the current page by the rights rule; `newHasAll` false for print and
    // export, where a new page needs the right too.
    bool HasRight(uint8_t bit, bool newHasAll = true) const;
    bool HasRight(const TImageListData* page, uint8_t bit, bool newHasAll = true) const;
    QString SelectionSizeText(int unit) const;
    void UpdateStatusBar();
    void ApplyZoomBox();
    void ShowProgress(QObject* sender, int stage, uint8_t percent);
    bool CheckPages();
    // Tag 2 every page, else the selected one. Without a file name the save dialog asks for it
    // and for the type (0 PDF, 1 BMP, 2 JPEG, 3 TIFF, 4 the codec's).
    void ExportImages(int tag, const QString& fileName = {}, int type = -1);
    bool WritePages();
    // Brings every action's enabled state and caption up to date (as the application's idle
    // time does).
    void UpdateActions();
    // A scanned sheet as a page: added, or in replace mode put into the current page.
    void AcquireImage(const QImage& picture, double xDpi, double yDpi, int pixelType, bool& cancel);
    // The scanners that can be chosen, listed once a run of the program.
    static const QStringList& ScanSources();
    bool ScanStopForm() const { return FScanStopForm; }

protected:
    QString GetSettingsPath(bool forSaving) override;
    void LoadSettings(TBaseRegistryController* store) override;
    void SaveSettings(std::uint8_t flags, TBaseRegistryController* store) override;
    bool CloseQuery() override;
    void DoClose(TCloseAction& action) override;
    void Activate() override;
    // Shift held or let go re-enables the add commands, which then replace the current page.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildActions();
    QAction* MakeAction(const char* name, const QString& caption, const QString& hint, const QKeySequence& key,
                        void (TDocImagesForm::*handler)());
    std::unique_ptr<TImageRecData> NewRecData();
    void BuildScanAction();
    bool ScanEnabled() const;
    // Why scanning cannot start now, empty when it can.
    QString ScanRefusal() const;
    void UpdateScanAction();
    void SetScanStopForm(bool stop);
    bool OpenSource(bool firstPage);
    void RunTransfer();
    // The sheets are read on a thread of their own; the window polls the reading meanwhile.
    void ReadNextSheet();
    void PollSheet();
    void TransferComplete(bool cancelled);
    void EndScanRun();
    void NextScan();
    void StopScanning();
    std::unique_ptr<TImageListData> NewPage(int state);
    // Appends the page with its thumbnail and makes it current.
    void AppendPage(std::unique_ptr<TImageListData> page);
    QIcon ThumbnailIcon(const TImageDataEx& image) const;
    imaging::TImageData MakeThumbnail(int size, const TImageDataEx& image, imaging::TResizeFilter filter) const;
    void UpdateThumbnail();
    TImageListData* PageOfThumbnail(int thumbnailIndex) const;
    // The number of pages the document has stored, as the opener tells it.
    int StoredPageCount();
    // Whether the pages are as the document stores them (`stored` of them): as many, none
    // added, changed or deleted and, when asked, none moved.
    bool PagesAsStored(int stored, bool inOrder) const;
    int PageIndexOf(const TImageListData* page) const;
    int SelectedThumbnail() const;
    void SelectThumbnail(int index);
    void ShowCurrentImage(bool redraw);
    void UpdateSelectionSize();
    void UpdateDescription();
    void ScrollPage(int direction);
    QString MemorySizeTextOfCurrent() const;
    QString TempFolder() const;
    bool NewTempFile(QString& fileName) const;
    void RestartPageSwitch();
    // A window without a stored size takes the main window's, less 5 pixels at each side.
    void SizeToMainWindow();

    // Action handlers.
    void acImageImportExecute();
    void acAddImageParamsExecute();
    void acDeleteImageExecute();
    void acMoveImageUpExecute();
    void acMoveImageDownExecute();
    void acCommitExecute();
    void acCancelExecute();
    void acUndoExecute();
    void acImagesSettingsExecute();
    void acPrintExecute();
    void acImageScanExecute();
    void acFirstImageExecute();
    void acPreviousImageExecute();
    void acNextImageExecute();
    void acLastImageExecute();
    void acFitToImageExecute();
    void acFitToImageWidthExecute();
    void acFitToOriginalSizeExecute();
    void acZoomInExecute();
    void acZoomOutExecute();
    void acDragToolExecute();
    void acSelectToolExecute();
    void acClearSelectionExecute();
    void acShowThumbnailListExecute();
    void acShowDescriptionExecute();
    void acShowStatusBarExecute();
    void DescriptionMemoChange();

    TDocImagesParams* FParams;
    TDocImagesSettings FImageSettings;
    std::vector<std::unique_ptr<TImageListData>> FPages;
    std::unique_ptr<TDocImagesPages> FPagesPart;
    int FCurrentIndex = -1;
    TImageListData* FCurrentPage = nullptr;
    int FLastScrollPos = 0;
    uint8_t FLastProgress = 0;
    // The type last chosen in the export's save dialog, offered when the setting names one it lacks.
    int FExportType = efJPEG;
    int FUndoAction = 100;
    std::unique_ptr<scanning::TScanSource> FTwainSource;
    bool FStopScanning = false;
    bool FReplaceMode = false;
    bool FRotateScans = false;
    bool FScanFeeder = false;
    bool FScanStopForm = false;
    bool FScanCursorPushed = false;
    // After the source: the reading ends before the source closes.
    std::unique_ptr<scanning::TSheetReader> FSheetReader;
    QTimer* FSheetPoll = nullptr;
    int FScanSheets = 0;
    int FUndoKind = 0;
    int FUndoPageState = psUnchanged;
    bool FUndoImageChanged = false;
    bool FUndoDirty = false;
    QRect FUndoSelection;
    TImageDataEx FUndoImage;
    QString FUndoFileName;
    bool FPagesLoaded = false;
    bool FUpdatingDescription = false;
    int FNextThumbnailId = 1;
    QSplitter* ImageSplitter;
    QSplitter* DescriptionSplitter;
    TDocImagesZoom* Zoom = nullptr;   // owned by the zoom box
};

// Opens the viewer modally over the opener's parameters; the result is 1 when the pages were
// stored, 2 otherwise.
int ShowDocImagesForm(QWidget* owner, TDocImagesParams* params);
