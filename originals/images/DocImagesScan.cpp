// The image viewer's scanning: the scan command and its rule, the source chosen and set up from
// the scanner settings, the sheets read on a thread of their own while the window stays live
// and shows how far a sheet has come, the sheets received as pages, the countdown between the
// sheets of a manual multi-page scan, and stopping, which drops the sheet being read at once.
#include "originals/images/DocImagesForm.h"
#include "originals/images/DocImagesPages.h"
#include "originals/images/DocImagesZoom.h"

#include "framework/foundation/Windowservice.h"
#include "originals/images/DocImagesStrings.h"
#include "originals/images/NextImageScanSelectorForm.h"
#include "originals/images/ScannerSettingsEditorForm.h"
#include "originals/images/ViewerPictures.h"
#include "platform/scanning/ScanSources.h"
#include "platform/scanning/SheetReader.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTimer>

using scanning::TScanSource;
using scanning::TScannedImage;
using scanning::TSheetReader;

namespace Disr {
const ResourceString _strImageScanCaption{"Disr", "Сканувати"};
const ResourceString _strImageScanHint{"Disr", "Сканувати зображення"};
const ResourceString _strAbortImageScanCaption{"Disr", "Припинити сканування"};
const ResourceString _strAbortImageScanHint{"Disr", "Припинити сканування зображення"};
const ResourceString _strNoScanner{"Disr", "Сканування недоступне: не знайдено жодного сканера"};
const ResourceString _strNoScanRight{"Disr", "Сканування недоступне: немає права на сканування зображень"};
const ResourceString _strScanFull{"Disr",
                                  "Сканування недоступне: оригінал уже має найбільшу дозволену кількість зображень "
                                  "(з Shift сканування замінює поточне зображення)"};
const ResourceString _strNoReplaceRight{"Disr", "Сканування недоступне: немає права на зміну поточного зображення"};
}

namespace {

constexpr TCursor ScanRunCursor = -19;
// How often the window looks at the sheet being read.
constexpr int kSheetPollMs = 20;

}

// The sources are asked for once, on the first call, and that list serves for the rest of the
// process: a scanner connected later is not seen until the program starts again.
const QStringList& TDocImagesForm::ScanSources()
{
    static const QStringList sources = TScanSource::Sources();
    return sources;
}

// One action both starts and stops; acImageScanExecute tells the two apart by FScanStopForm. The
// timer is only prepared here: ReadNextSheet starts it for each sheet, PollSheet and EndScanRun
// stop it.
void TDocImagesForm::BuildScanAction()
{
    acImageScan = MakeAction("acImageScan", Disr::_strImageScanCaption, Disr::_strImageScanHint, {},
                             &TDocImagesForm::acImageScanExecute);
    // With Shift the scan replaces the current page, so its key works with Shift too.
    acImageScan->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)});
    FSheetPoll = new QTimer(this);
    FSheetPoll->setInterval(kSheetPollMs);
    connect(FSheetPoll, &QTimer::timeout, this, [this] { PollSheet(); });
}

// An empty answer means the scan may run, otherwise it is the text shown to the user. A
// MaxImageCount of 0 is no limit. With a limit of 5 and 5 thumbnails a plain scan is refused as
// full; with Shift held that test is passed over, since replacing adds nothing to the count, and
// the current page and the irEdit right decide instead of irScan.
QString TDocImagesForm::ScanRefusal() const
{
    if (ScanSources().isEmpty())
        return Disr::_strNoScanner;
    const bool shift = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
    const bool full = FParams->MaxImageCount != 0 && ThumbnailList->count() >= FParams->MaxImageCount;
    if (full && !shift)
        return Disr::_strScanFull;
    if (shift)
        return FCurrentPage && HasRight(irEdit) ? QString() : QString(Disr::_strNoReplaceRight);
    return (FParams->Rights & irScan) != 0 ? QString() : QString(Disr::_strNoScanRight);
}

bool TDocImagesForm::ScanEnabled() const { return ScanRefusal().isEmpty(); }

// During a run the refusal is not asked for, so the command stays enabled as the way to stop even
// when the viewer has just filled up.
void TDocImagesForm::UpdateScanAction()
{
    // A grey command says why it is grey.
    const QString refusal = FScanStopForm ? QString() : ScanRefusal();
    acImageScan->setEnabled(refusal.isEmpty());
    const QString hint = refusal.isEmpty() ? QString(FScanStopForm ? Disr::_strAbortImageScanHint : Disr::_strImageScanHint)
                                           : refusal;
    acImageScan->setToolTip(hint);
    acImageScan->setStatusTip(hint);
}

void TDocImagesForm::SetScanStopForm(bool stop)
{
    FScanStopForm = stop;
    acImageScan->setText(stop ? Disr::_strAbortImageScanCaption : Disr::_strImageScanCaption);
    acImageScan->setIcon(ViewerPicture(stop ? "scan-stop" : "scan"));
    UpdateScanAction();
}

void TDocImagesForm::acImageScanExecute()
{
    // Stop first, then clean up: EndScanRun drops the source, and without one StopScanning returns
    // at once.
    if (FScanStopForm) {
        StopScanning();
        EndScanRun();
        return;
    }
    // Settled once for the whole run, so letting go of Shift between sheets changes nothing. With
    // a limit of 1 an empty viewer scans in this mode too; AcquireImage then adds the page, having
    // none to replace.
    FReplaceMode = FParams->MaxImageCount == 1 || (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
    if (FTwainSource && FTwainSource->Name() != FImageSettings.ScannerName)
        FTwainSource.reset();
    if (!FTwainSource) {
        const QStringList& sources = ScanSources();
        QString name = FImageSettings.ScannerName;
        // A stored scanner that is not among the sources gives way to the first one found. Its
        // name goes into the settings because OpenSource looks up the parameters by that name.
        if (!sources.contains(name)) {
            if (sources.isEmpty())
                return;
            name = sources.front();
            FImageSettings.ScannerName = name;
        }
        TWaitCursor wait;
        auto source = std::make_unique<TScanSource>();
        if (!source->Load(name))
            return;
        FTwainSource = std::move(source);
    }
    if (OpenSource(true))
        RunTransfer();
}

// Prepares the source for a sheet: the first one of a run, or a later one from NextScan. On false
// no sheet may be read, and if the parameter dialog was declined the source is gone too. The stop
// form and the cursor come last, so a failed first call has neither to undo.
bool TDocImagesForm::OpenSource(bool firstPage)
{
    if (!FTwainSource || !FTwainSource->Loaded())
        return false;
    TScannerSettings s = FImageSettings.GetScannerSettings(FImageSettings.ScannerName);
    if (!FImageSettings.UseScannerInterface && FImageSettings.ShowBeforeEachScan) {
        TScannerSettingsEditorForm dialog(this, FTwainSource.get(), &s);
        if (dialog.exec() != 1) {
            FTwainSource.reset();
            return false;
        }
        FImageSettings.SetScannerSettings(FImageSettings.ScannerName, s);
        repaint();
    }
    // Without the dialog before each scan, the later sheets of a run go on with what the first one
    // set on the source.
    if (firstPage || FImageSettings.ShowBeforeEachScan) {
        if (s.ImageType != 3)
            FTwainSource->SetPixelType(s.ImageType);
        FTwainSource->SetResolution(s.Resolution);
        FRotateScans = false;
        if (s.PaperType != -1) {
            double right = s.PaperLeftMargin + s.PaperWidth, bottom = s.PaperTopMargin + s.PaperHeight;
            // Orientation 1 swaps width and height around the same margins. A 210 by 297 sheet
            // without margins then needs a frame of 297 by 210. A bed 310 wide takes it; a bed 216
            // wide does not, so the frame stays 210 by 297 and AcquireImage turns the picture.
            if (s.PaperOrientation == 1) {
                const double turnedRight = s.PaperLeftMargin + s.PaperHeight;
                const double turnedBottom = s.PaperTopMargin + s.PaperWidth;
                if (turnedRight <= FTwainSource->PhysicalWidth() && turnedBottom <= FTwainSource->PhysicalHeight()) {
                    right = turnedRight;
                    bottom = turnedBottom;
                } else {
                    FRotateScans = true;   // scanned upright, turned as received
                }
            }
            FTwainSource->SetFrame(s.PaperLeftMargin, s.PaperTopMargin, right, bottom);
        }
        FTwainSource->SetFeeder(s.UseADF);
        if (s.UseADF)
            FTwainSource->SetDuplex(s.UseDuplexScan);
    }
    FStopScanning = false;
    FScanFeeder = s.UseADF;
    // Once a run only: EndScanRun pops the cursor a single time, so a push for each sheet would
    // leave some behind.
    if (firstPage) {
        SetScanStopForm(true);
        PushCursor(ScanRunCursor);
        FScanCursorPushed = true;
    }
    repaint();
    return true;
}

void TDocImagesForm::RunTransfer()
{
    // The sheets of the source: one from the bed, all of them from the feeder.
    FScanSheets = 0;
    ReadNextSheet();
}

// Returns at once; the timer carries the run on from here. The reader is built on the source, so
// the source has to stay until the reader is gone.
void TDocImagesForm::ReadNextSheet()
{
    FSheetReader = std::make_unique<TSheetReader>(*FTwainSource);
    ShowProgress(this, 0, 0);
    FSheetPoll->start();
}

void TDocImagesForm::PollSheet()
{
    if (!FSheetReader)
        return FSheetPoll->stop();
    if (!FSheetReader->Finished()) {
        // Held at 99 until the reader has finished, so that 100 comes only with the closing step.
        ShowProgress(this, 1, uint8_t(std::min(99, FSheetReader->Percent())));
        return;
    }
    // Stopped before the sheet is handled: the message box and the countdown run event loops of
    // their own, in which another tick would enter this method again.
    FSheetPoll->stop();
    ShowProgress(this, 2, 100);
    TScannedImage image;
    const bool got = FSheetReader->Result(image);
    const QString error = got ? QString() : FSheetReader->Error();
    FSheetReader.reset();
    if (!got) {
        // A sheet the device could not send, or sent in a form not taken, ends the run, and
        // the clerk is told why; the pages read before it stay.
        if (!error.isEmpty())
            ShowMessageBox(this, error, MB_OK | MB_ICONWARNING);
        // No picture and no error is how a feeder run ends by itself. It counts as complete rather
        // than cancelled, so the countdown may still offer another sheet.
        return TransferComplete(!error.isEmpty());
    }
    ++FScanSheets;
    bool cancel = false;
    AcquireImage(image.Image, image.XResolution, image.YResolution, image.PixelType, cancel);
    // A sheet that could not be taken, or one that filled the viewer, ends the run as cancelled:
    // no countdown offers a sheet there is no room for.
    if (cancel)
        return TransferComplete(true);
    if (FStopScanning || !FScanFeeder)
        return TransferComplete(false);
    ReadNextSheet();
}

// In replace mode no countdown follows, as the next sheet would overwrite the one just received.
// Accepting the countdown leaves the source, the stop form and the cursor in place for NextScan;
// otherwise the run is closed here.
void TDocImagesForm::TransferComplete(bool cancelled)
{
    const TScannerSettings s = FImageSettings.GetScannerSettings(FImageSettings.ScannerName);
    if (!cancelled && !FStopScanning && !FReplaceMode && s.ManualMultiPageScan) {
        TNextImageScanSelectorForm countdown(this, uint32_t(std::max(1, s.ManualMultiPageDelay)));
        if (countdown.exec() == 1) {
            // The next sheet after this event has returned.
            QTimer::singleShot(0, this, [this] { NextScan(); });
            return;
        }
    }
    EndScanRun();
}

// Can be called at any stage of a run and again after it, since the steps undo only what is still
// there. The reader is dropped before the source it reads from.
void TDocImagesForm::EndScanRun()
{
    FSheetPoll->stop();
    if (FSheetReader) {
        FSheetReader.reset();
        ShowProgress(this, 2, 100);
    }
    FTwainSource.reset();
    if (FScanStopForm)
        SetScanStopForm(false);
    if (FScanCursorPushed) {
        PopCursor();
        FScanCursorPushed = false;
    }
    activateWindow();
    UpdateActions();
}

// A stop during the wait has dropped the source, and a dialog declined in OpenSource does the
// same; both lead to EndScanRun.
void TDocImagesForm::NextScan()
{
    repaint();
    if (FTwainSource && OpenSource(false)) {
        repaint();
        RunTransfer();
        return;
    }
    EndScanRun();
}

void TDocImagesForm::StopScanning()
{
    if (!FTwainSource)
        return;
    // The sheet being read is dropped at once, not waited for.
    if (FSheetReader)
        FSheetReader->Stop();
    else
        FTwainSource->Cancel();
    FStopScanning = true;
}

void TDocImagesForm::AcquireImage(const QImage& picture, double xDpi, double yDpi, int pixelType, bool& cancel)
{
    TWaitCursor wait;
    repaint();
    // A replacement can be undone, so the old state is saved; adding a page drops the undo. If
    // page memory then cannot be released, nothing has been replaced, and the state just saved is
    // dropped again.
    if (FReplaceMode)
        SaveUndo();
    else
        ClearUndo();
    if (!ReleasePageMemory()) {
        if (FReplaceMode)
            ClearUndo();
        cancel = true;
        return;
    }
    const bool replace = FReplaceMode && FCurrentPage;
    auto page = NewPage(replace ? psModified : psNew);
    page->Image.Image = imaging::FromQImage(picture);
    if (FRotateScans)
        imaging::RotateImage(page->Image.Image, -90);
    if (pixelType == scanning::ptGray) {
        page->Image.ColorClass = ccGray;
        imaging::ConvertImage(page->Image.Image, imaging::ifGray8);
    } else if (pixelType == scanning::ptBlackWhite) {
        page->Image.ColorClass = ccBlackWhite;
        if (page->Image.Image.Format != imaging::ifBinary)
            imaging::ConvertImage(page->Image.Image, imaging::ifBinary);
    } else {
        page->Image.ColorClass = ccColor;
        imaging::ConvertImage(page->Image.Image, imaging::ifR8G8B8);
    }
    page->Image.XDpi = int(xDpi);
    page->Image.YDpi = int(yDpi);
    if (replace)
        FPagesPart->ReplaceCurrentPixels(page->Image);
    else
        FPagesPart->AddNewPage(std::move(page));
    ShowCurrentImage(true);
    Zoom->Apply();
    UpdateStatusBar();
    UpdateDescription();
    // With a limit of 5, the fifth page raises cancel, so the feeder is not read for a sixth.
    if (FParams->MaxImageCount != 0 && ThumbnailList->count() >= FParams->MaxImageCount)
        cancel = true;
}
