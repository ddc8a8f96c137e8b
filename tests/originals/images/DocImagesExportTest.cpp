// The export of the viewer's pages, read back by our readers and by pdfinfo and pdfimages.
#include "originals/images/DocImagesForm.h"

#include "DocImagesHost.h"
#include "framework/forms/Dbprogressbardirect.h"
#include "originals/images/DocImagesExport.h"
#include "platform/imaging/ImageFiles.h"
#include "support/ModalAnswerer.h"
#include "support/TempFolder.h"
#include "support/ReadBack.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace imaging;

namespace {

}

// Exports pages kept in memory through the viewer and judges the result by what lands in a
// temporary folder. A test fills the opener with `host()`, changes stored pages or `Params` while
// no window exists, then calls `open()`, which builds the window on those `Params` and loads the
// pages. Export settings live in the window, so they are set after `open()`. A `ModalAnswerer` has
// to exist before the export starts, because it answers the message boxes and keeps their texts
// for the checks.
class DocImagesExport : public ::testing::Test {
protected:
    void host(int pages, int dpi = 300)
    {
        for (int i = 0; i < pages; ++i) {
            TStoredPage page;
            page.Image = TMemoryOpener::Page(80, 60, i % 2 ? ifR8G8B8 : ifGray8, uchar(40 + i), dpi);
            page.Description = QString::number(i + 1);
            opener.Stored.push_back(page);
        }
    }
    TDocImagesForm* open()
    {
        form = CreateDBExtForm<TDocImagesForm>(nullptr, &opener.Params, -1, true);
        form->ImageSettings().TempPathName = out.path();
        form->show();
        form->LoadPages();
        return form;
    }
    void TearDown() override
    {
        // `form` is a QPointer and turns null if the window is already gone, so nothing is deleted
        // twice. Deleting here, before the members are destroyed, lets `opener` and the folder
        // outlive the window that uses them.
        if (form)
            delete form.data();
    }
    // Sorted by name, so a test can compare the whole folder with a literal list and also notice
    // files that should not be there.
    QStringList files() const { return QDir(out.path()).entryList(QDir::Files, QDir::Name); }

    testsupport::TempFolder out;
    TMemoryOpener opener;
    QPointer<TDocImagesForm> form;
};

TEST_F(DocImagesExport, PagesAsNumberedJpegFilesOrOneFile)
{
    host(3);
    open();
    ModalAnswerer answers;
    form->ExportImages(2, out.file("scan"), efJPEG);
    EXPECT_EQ(files(), (QStringList{"scan001.jpg", "scan002.jpg", "scan003.jpg"}));
    EXPECT_EQ(answers.Texts(), QStringList{"Зображення успішно експортовані"});
    std::vector<TLoadedImage> loaded;
    ASSERT_TRUE(LoadImagesFromFile(out.file("scan002.jpg"), loaded));
    // The 300 dpi given by `host()` has to travel through the JPEG file and back, not only the
    // pixels.
    EXPECT_EQ(loaded[0].XDpi, 300);
    // With 0 instead of 2 a single file comes out: its name carries no number and the message is
    // in the singular.
    form->ExportImages(0, out.file("one"), efJPEG);
    EXPECT_TRUE(QFile::exists(out.file("one.jpg")));
    EXPECT_EQ(answers.Texts().last(), "Зображення успішно експортовано");
}

TEST_F(DocImagesExport, NumberedFilesAskOnceBeforeReplacingAny)
{
    host(3);
    open();
    // The temporary QFile creates an empty file and closes it at the end of the statement. Its
    // size of 0 later tells whether the export has replaced it.
    QFile(out.file("scan002.jpg")).open(QIODevice::WriteOnly);
    ModalAnswerer answers("Ні");
    form->ExportImages(2, out.file("scan"), efJPEG);
    ASSERT_EQ(answers.Texts().size(), 1);
    EXPECT_TRUE(answers.Texts()[0].contains("scan002.jpg"));
    // After "Ні" not even scan001.jpg exists, although nothing stood in its way: the question
    // comes before the first page is written.
    EXPECT_EQ(files(), QStringList{"scan002.jpg"});
    EXPECT_EQ(QFileInfo(out.file("scan002.jpg")).size(), 0);
    answers.SetButton("Так");
    form->ExportImages(2, out.file("scan"), efJPEG);
    EXPECT_EQ(answers.Texts().size(), 3);   // the question once, then the success
    EXPECT_EQ(files().size(), 3);
    EXPECT_GT(QFileInfo(out.file("scan002.jpg")).size(), 0);
}

TEST_F(DocImagesExport, TwelvePagesAsOnePdf)
{
    host(12);
    opener.Params.PdfAuthor = "Автор";
    opener.Params.PdfSubject = "Тема";
    open();
    ModalAnswerer answers;
    form->ExportImages(2, out.file("scan"), efPDF);
    EXPECT_EQ(files(), QStringList{"scan.pdf"});
    const QString info = testsupport::RunProgram("pdfinfo", {out.file("scan.pdf")});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+12"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Сторінки")));
    EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s+Автор")));
    // `pdfimages -list` prints two heading lines before its table; `mid(2)` drops them, which
    // leaves one line per image.
    const QStringList images = testsupport::RunProgram("pdfimages", {"-list", out.file("scan.pdf")}).split('\n', Qt::SkipEmptyParts).mid(2);
    EXPECT_EQ(images.size(), 12);
    EXPECT_TRUE(images[0].contains("jpeg"));
}

TEST_F(DocImagesExport, AMultiPageTiffKeepsThePrintedSizeOfEachPage)
{
    host(2);
    // At 150 dpi the 80 x 60 page prints as about 0.53 x 0.4 inch. In a file at the first page's
    // 300 dpi it needs twice the pixels, 160 x 120, to print at the same size.
    opener.Stored[1].Image.XDpi = opener.Stored[1].Image.YDpi = 150;
    open();
    form->ImageSettings().ExportAsMultipageImage = true;
    ModalAnswerer answers;
    // The name already ends in .tif, and the file must still be scan.tif without a second
    // extension.
    form->ExportImages(2, out.file("scan.tif"), efTIFF);
    EXPECT_EQ(files(), QStringList{"scan.tif"});
    std::vector<TLoadedImage> loaded;
    ASSERT_TRUE(LoadImagesFromFile(out.file("scan.tif"), loaded));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1].Image.Width(), 160);
    EXPECT_EQ(loaded[1].Image.Height(), 120);
    EXPECT_EQ(loaded[1].XDpi, 300);
}

// JPEG inside an exported TIFF is the TIFF writer's own quality: the export's JPEG quality is
// for JPEG files, in one file of all pages as in a file per page.
TEST_F(DocImagesExport, ATiffCompressedByJpegKeepsItsOwnQuality)
{
    host(2);
    open();
    form->ImageSettings().ExportTIFFCompression = 4;
    ModalAnswerer answers;
    for (const bool oneFile : {true, false}) {
        form->ImageSettings().ExportAsMultipageImage = oneFile;
        QList<QByteArray> written;
        // The two qualities lie far apart, so if the setting reached the TIFF writer the two files
        // would differ.
        for (const int quality : {5, 100}) {
            form->ImageSettings().ExportJPEGQuality = quality;
            // `oneFile` becomes 1 or 0 in the name, giving q5-1, q100-1, q5-0 and q100-0. No
            // export meets a file of an earlier one, so no question about replacing comes up.
            const QString name = out.file(QStringLiteral("q%1-%2").arg(quality).arg(oneFile));
            form->ExportImages(2, name, efTIFF);
            QFile file(oneFile ? name + QStringLiteral(".tif") : name + QStringLiteral("001.tif"));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            written << file.readAll();
        }
        // Two files that could not be read would compare as equal, so the content is checked
        // first.
        EXPECT_FALSE(written[0].isEmpty());
        EXPECT_EQ(written[0], written[1]) << oneFile;
    }
}

TEST_F(DocImagesExport, TheCodecsTypeThroughOpenJpeg)
{
    host(2);
    open();
    // A reference into the window's live settings: clearing the command at the end of the test is
    // seen by the next `ExportFileTypes` call.
    TExtCodecParamsData& codec = form->ImageSettings().ExtCoder;
    codec.Extension = "j2k";
    // %1 stands for the file the codec reads and %2 for the one it writes. The test needs
    // `opj_compress` installed.
    codec.EncodeEditCommand = "opj_compress -i %1 -o %2";
    codec.OriginalImageFormat = 2;
    form->ImageSettings().ExportAsMultipageImage = false;
    EXPECT_EQ(ExportFileTypes(form->ImageSettings()).size(), 5);
    EXPECT_EQ(ExportFileTypes(form->ImageSettings()).last(), "Формат J2K (*.j2k)");
    ModalAnswerer answers;
    form->ExportImages(2, out.file("scan"), efExternal);
    EXPECT_EQ(files(), (QStringList{"scan001.j2k", "scan002.j2k"})) << answers.Texts().join('|').toStdString();
    std::vector<TLoadedImage> loaded;
    ASSERT_TRUE(LoadImagesFromFile(out.file("scan002.j2k"), loaded));
    EXPECT_EQ(loaded[0].Image.Width(), 80);
    // Without an encoding command the codec's type is no longer offered, which leaves the four
    // built-in ones.
    codec.EncodeEditCommand.clear();
    EXPECT_EQ(ExportFileTypes(form->ImageSettings()).size(), 4);
}

TEST_F(DocImagesExport, NoExportablePageWritesNothing)
{
    host(2);
    for (TStoredPage& page : opener.Stored)
        page.Rights = irAll & ~irExport;
    open();
    ModalAnswerer answers;
    // Called directly rather than through the command, so it is the export itself that has to skip
    // pages without the right, and to do so without any message.
    form->ExportImages(2, out.file("scan"), efJPEG);
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(answers.Texts().isEmpty());
    form->UpdateActions();
    EXPECT_FALSE(form->acImageExport->isEnabled());
}

TEST_F(DocImagesExport, AFailingWriterEndsTheExportWithItsMessage)
{
    host(2);
    open();
    ModalAnswerer answers;
    // The folder "missing" does not exist, so the writer cannot create its file. One message for
    // two pages shows that the export ends at the first failure.
    form->ExportImages(2, out.file("missing/scan"), efBMP);
    ASSERT_EQ(answers.Texts().size(), 1);
    EXPECT_TRUE(answers.Texts()[0].startsWith("Помилка при експортуванні зображення:\n\r"));
    EXPECT_TRUE(files().isEmpty());
}

// A codec that fails ends a long export early, writing a file per page or one file of all pages;
// the progress it had started ends with it.
TEST_F(DocImagesExport, ACodecThatFailsLeavesNoProgressBehind)
{
    host(4);
    open();
    QProgressBar bar;
    GlobalProgressBar.SetProgressBar(&bar);
    // The bar is a local variable behind a global pointer. The guard is declared after it and so
    // runs before the bar is destroyed, also when an ASSERT leaves the test early.
    const auto unset = qScopeGuard([] { GlobalProgressBar.SetProgressBar(nullptr); });
    TExtCodecParamsData& codec = form->ImageSettings().ExtCoder;
    codec.Extension = "xyz";
    // The Unix program `false` ignores its arguments and exits with an error, so the codec fails
    // without writing anything.
    codec.EncodeEditCommand = "false %1 %2";
    codec.OriginalImageFormat = 2;
    ModalAnswerer answers;
    for (const bool oneFile : {false, true}) {
        form->ImageSettings().ExportAsMultipageImage = oneFile;
        // `answers` collects over both rounds, so each round has to show a text beyond those
        // already there.
        const qsizetype shown = answers.Texts().size();
        form->ExportImages(2, out.file("scan"), efExternal);
        ASSERT_GT(answers.Texts().size(), shown) << oneFile;
        EXPECT_FALSE(answers.Texts().last().contains("успішно")) << oneFile;
        EXPECT_EQ(form->StatusPanels[0]->text(), QString()) << oneFile;
        EXPECT_TRUE(bar.isHidden()) << oneFile;
    }
}

// The type the clerk picked in the save dialog stays picked for the next export when the
// setting asks for the codec's type and no codec is set up.
TEST_F(DocImagesExport, TheSaveDialogKeepsTheTypeChosenLastWhenTheCodecIsNotOffered)
{
    host(1);
    open();
    auto* button = qobject_cast<QToolButton*>(form->findChild<QToolBar*>("ImageToolBar")->widgetForAction(form->acImageExport));
    ASSERT_NE(button, nullptr);
    QString offered;
    // Answers the save dialog when it comes up: notes the type it offers, picks one, names the file.
    const auto exportAs = [&](const QString& pick, const QString& name) {
        offered.clear();
        // The click below returns only when the dialog has closed. The timer fires inside the
        // dialog's own event loop, which also keeps the captured references valid.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer.stop();
            // Read before a filter is picked, since picking one overwrites what the dialog
            // offered.
            offered = dialog->selectedNameFilter();
            if (!pick.isEmpty())
                dialog->selectNameFilter(pick);
            dialog->selectFile(name);
            // `accept` is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        timer.start(5);
        // Near the left edge, away from the part of the button that drops down its menu.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
    };
    ModalAnswerer answers;
    form->ImageSettings().ExportImageFormat = 0;
    exportAs("Формат TIFF (*.tif *.tiff)", out.file("one"));
    EXPECT_EQ(offered, "Формат PDF (*.pdf)");
    EXPECT_TRUE(QFile::exists(out.file("one.tif")));
    // No codec is configured here, so the setting names a type the dialog does not list, and the
    // TIFF chosen a moment ago has to come up.
    form->ImageSettings().ExportImageFormat = efExternal;
    exportAs({}, out.file("two"));
    EXPECT_EQ(offered, "Формат TIFF (*.tif *.tiff)");
    EXPECT_TRUE(QFile::exists(out.file("two.tif")));
    // A type the setting names is offered whatever was chosen before.
    form->ImageSettings().ExportImageFormat = 1;
    exportAs({}, out.file("three"));
    EXPECT_EQ(offered, "Формат BMP (*.bmp *.rle *.dib)");
}
