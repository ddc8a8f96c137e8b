#pragma once
// The image viewer offscreen on the test host that keeps its pages in memory, as its tests open
// it: three stored pages, a temporary folder of its own, the test scanner of a manual series; and
// the answer to a dialog the viewer asks, the wait for a scan run to end.
#include "originals/images/DocImagesForm.h"

#include "DocImagesHost.h"
#include "framework/forms/Dbprogressbardirect.h"
#include "framework/foundation/Windowservice.h"
#include "originals/images/DocImagesStatus.h"
#include "originals/images/ImageBox.h"
#include "originals/images/NextImageScanSelectorForm.h"
#include "originals/images/ScannerSettingsEditorForm.h"
#include "originals/images/DocImagesSettingsForm.h"
#include "originals/images/ImageCorrectionEditorForm.h"
#include "originals/images/ImageRotateEditorForm.h"
#include "originals/images/ImageSizeEditorForm.h"
#include "platform/imaging/ImageFiles.h"
#include "support/DiscardCases.h"
#include "support/ModalAnswerer.h"
#include "support/ScreenProbe.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QApplication>
#include <QRadioButton>
#include <QTimer>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QProgressBar>
#include <QTest>
#include <QSplitter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QStyle>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include <QFileDialog>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <QElapsedTimer>
#include <QRegularExpression>

class DocImagesForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            TStoredPage page;
            page.Image = TMemoryOpener::Page(60 + i, 40, imaging::ifGray8, uchar(50 * (i + 1)));
            page.Description = QString("сторінка %1").arg(i + 1);
            host.Stored.push_back(page);
        }
    }
    void TearDown() override
    {
        if (form)
            delete form.data();
    }
    TDocImagesForm* open()
    {
        form = CreateDBExtForm<TDocImagesForm>(nullptr, &host.Params, -1, true);
        form->ImageSettings().TempPathName = folder.path();
        form->show();
        form->LoadPages();
        return form;
    }
    // Commits the way acCommit does; true when the window closed.
    bool commit()
    {
        form->acCommit->trigger();
        return !form->isVisible();
    }
    // The test scanner, grey sheets of a manual series: the clerk is asked after each sheet.
    void useManualSeriesScanner()
    {
        TScannerSettings s;
        s.ScannerName = "test:1";
        s.Resolution = 25;
        s.PaperType = -1;
        s.ImageType = 1;
        s.ManualMultiPageScan = true;
        form->ImageSettings().ScannerName = "test:1";
        form->ImageSettings().SetScannerSettings("test:1", s);
    }
    void switchTo(int thumbnail)
    {
        form->ThumbnailList->setCurrentRow(thumbnail);
        form->ImageUpdateTimerTimer();
    }

    testsupport::TempFolder folder;
    TMemoryOpener host;
    QPointer<TDocImagesForm> form;
};

// Answers the next modal dialog of type T with `act`, once it is up.
template <class T, class F> void AnswerDialog(F act)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start(10);
}

// Lets the window run until its scan run has ended (the stop form is gone), within a bound far
// above what the test scanners take.
inline void WaitForScanRun(TDocImagesForm* form)
{
    QElapsedTimer clock;
    clock.start();
    while (form->ScanStopForm() && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
