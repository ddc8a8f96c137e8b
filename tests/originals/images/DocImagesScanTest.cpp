// The viewer's scanning on the test scanners: the grey scan command's hint, sheets added from the
// first scanner, a manual series with its countdown, a sheet read while the window goes on, and
// the scanner's settings asked before a scan.
#include "DocImagesFormFixture.h"

using namespace imaging;

// A grey scan command tells why in its hint.
TEST_F(DocImagesForm, AGreyScanCommandSaysWhy)
{
    struct Case {
        const char* name;
        uint8_t rights;
        int maxImages;
        const char* hint;
    };
    for (const Case& c : {Case{"allowed", irAll, 0, "Сканувати зображення"},
                          Case{"no right", uint8_t(irAll & ~irScan), 0,
                               "Сканування недоступне: немає права на сканування зображень"},
                          Case{"full", irAll, 3,
                               "Сканування недоступне: оригінал уже має найбільшу дозволену кількість зображень "
                               "(з Shift сканування замінює поточне зображення)"}}) {
        SCOPED_TRACE(c.name);
        host.Params.Rights = c.rights;
        host.Params.MaxImageCount = c.maxImages;
        open();
        form->UpdateActions();
        EXPECT_EQ(form->acImageScan->isEnabled(), c.maxImages == 0 && c.rights == irAll);
        EXPECT_EQ(form->acImageScan->toolTip(), QString::fromUtf8(c.hint));
        delete form.data();
    }
}

TEST_F(DocImagesForm, ScanningAddsSheetsFromTheFirstScanner)
{
    open();
    form->UpdateActions();
    ASSERT_TRUE(form->acImageScan->isEnabled());
    TScannerSettings s;
    s.ScannerName = "test:0";
    s.Resolution = 50;
    s.PaperType = 0;
    s.PaperWidth = 2;
    s.PaperHeight = 1;
    s.PaperOrientation = 1;   // turned on the bed: one inch across, two down
    s.ImageType = 2;
    form->ImageSettings().SetScannerSettings("test:0", s);
    form->acImageScan->trigger();
    EXPECT_EQ(form->ImageSettings().ScannerName, "test:0");   // no name stored: the first
    WaitForScanRun(form);
    ASSERT_EQ(form->ThumbnailList->count(), 4);
    const TImageDataEx& page = form->CurrentPage()->Image;
    EXPECT_EQ(page.ColorClass, ccColor);
    EXPECT_EQ(page.XDpi, 50);
    EXPECT_NEAR(page.Image.Width(), 50, 2);
    EXPECT_NEAR(page.Image.Height(), 100, 2);
    EXPECT_EQ(form->CurrentPage()->State, psNew);
    EXPECT_FALSE(form->ScanStopForm());
    EXPECT_EQ(form->acImageScan->text(), "Сканувати");
}

TEST_F(DocImagesForm, AManualSeriesGoesOnAfterTheCountdownUntilStopped)
{
    open();
    useManualSeriesScanner();
    int countdowns = 0;
    std::function<void()> answer = [&] {
        AnswerDialog<TNextImageScanSelectorForm>([&](TNextImageScanSelectorForm* d) {
            EXPECT_EQ(d->Remaining(), 5u);
            if (++countdowns == 1) {
                answer();
                d->acCommit->trigger();   // the next sheet
            } else {
                d->acCancel->trigger();   // the series ends
            }
        });
    };
    answer();
    form->acImageScan->trigger();
    EXPECT_TRUE(form->ScanStopForm());
    EXPECT_EQ(form->acImageScan->text(), "Припинити сканування");
    WaitForScanRun(form);
    EXPECT_EQ(countdowns, 2);
    EXPECT_EQ(form->ThumbnailList->count(), 5);
    EXPECT_EQ(form->CurrentPage()->Image.ColorClass, ccGray);
    EXPECT_FALSE(form->ScanStopForm());

    // In replace mode the sheet goes into the current page and no countdown follows.
    host.Params.MaxImageCount = 1;
    form->acImageScan->trigger();
    WaitForScanRun(form);
    EXPECT_EQ(countdowns, 2);
    EXPECT_EQ(form->ThumbnailList->count(), 5);
    EXPECT_EQ(form->CurrentPage()->State, psNew);
    EXPECT_EQ(form->acUndo->text(), "Відмінити: Замінити");
}

// A manual series stops itself at the sheet that fills the viewer: no countdown is offered, so no
// sheet goes beyond the largest number of pages even for a clerk who would go on.
TEST_F(DocImagesForm, AManualSeriesEndsWithoutACountdownAtTheSheetThatFillsTheViewer)
{
    host.Params.MaxImageCount = 4;
    open();
    useManualSeriesScanner();
    // A clerk who goes on at the first countdown and ends the series at the next.
    int countdowns = 0;
    QTimer clerk;
    QObject::connect(&clerk, &QTimer::timeout, [&countdowns] {
        if (auto* d = qobject_cast<TNextImageScanSelectorForm*>(QApplication::activeModalWidget()))
            (++countdowns == 1 ? d->acCommit : d->acCancel)->trigger();
    });
    clerk.start(10);
    form->acImageScan->trigger();
    WaitForScanRun(form);
    clerk.stop();
    EXPECT_EQ(countdowns, 0);
    EXPECT_EQ(form->ThumbnailList->count(), 4);
    EXPECT_FALSE(form->ScanStopForm());
    EXPECT_FALSE(form->acImageScan->isEnabled()) << "full: the scan command waits for Shift";
}

// A sheet is read while the window goes on: the scan command returns at once with its stop form,
// the status bar shows how far the sheet has come, and stopping drops the sheet at once: no page,
// the scan form back, and the scanner ready for the next run.
TEST_F(DocImagesForm, ASheetIsReadWhileTheWindowGoesOnAndStopsInTheMiddle)
{
    open();
    TScannerSettings s;
    s.ScannerName = "test:0";
    s.Resolution = 600;   // some seconds of the test scanner's pieces
    s.PaperType = -1;
    s.ImageType = 1;
    form->ImageSettings().ScannerName = "test:0";
    form->ImageSettings().SetScannerSettings("test:0", s);
    form->acImageScan->trigger();
    ASSERT_TRUE(form->ScanStopForm());
    EXPECT_EQ(form->acImageScan->text(), "Припинити сканування");
    EXPECT_TRUE(form->acImageScan->isEnabled());
    QElapsedTimer clock;
    clock.start();
    const auto progress = [this] { return form->StatusPanels[0]->text(); };
    while (!progress().contains(QRegularExpression("[1-9]")) && form->ScanStopForm() && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(form->ScanStopForm());
    EXPECT_TRUE(progress().contains(u'%')) << progress().toStdString();
    form->acImageScan->trigger();   // stop
    EXPECT_FALSE(form->ScanStopForm());
    EXPECT_EQ(form->acImageScan->text(), "Сканувати");
    EXPECT_EQ(form->ThumbnailList->count(), 3);
    EXPECT_TRUE(progress().isEmpty());

    s.Resolution = 25;
    form->ImageSettings().SetScannerSettings("test:0", s);
    form->acImageScan->trigger();
    WaitForScanRun(form);
    EXPECT_EQ(form->ThumbnailList->count(), 4);
}

TEST_F(DocImagesForm, TheScannerSettingsAskedBeforeAScan)
{
    open();
    form->ImageSettings().ShowBeforeEachScan = true;
    form->ImageSettings().ScannerName = "test:0";
    AnswerDialog<TScannerSettingsEditorForm>([](TScannerSettingsEditorForm* d) { d->acCancel->trigger(); });
    form->acImageScan->trigger();   // cancelled: nothing scanned
    EXPECT_EQ(form->ThumbnailList->count(), 3);
    EXPECT_FALSE(form->ScanStopForm());
    AnswerDialog<TScannerSettingsEditorForm>([](TScannerSettingsEditorForm* d) {
        d->ResolutionBox->setCurrentText("100");
        d->acCommit->trigger();
    });
    form->acImageScan->trigger();
    WaitForScanRun(form);
    ASSERT_EQ(form->ThumbnailList->count(), 4);
    EXPECT_EQ(form->CurrentPage()->Image.XDpi, 100);
    EXPECT_EQ(form->ImageSettings().GetScannerSettings("test:0").Resolution, 100);   // kept
}
