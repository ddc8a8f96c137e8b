// The image originals of the list of one document's originals: pages imported, reordered,
// deleted and stored by their format; an original opened read-only only viewed; a page's
// description cut at its length; pages another user deleted meanwhile not stored.
#include "DocOriginalsListFixture.h"

namespace {

using namespace origtest;

// An image original of three imported pages (60, 70 and 80 pixels wide) per storage format:
// stored, reopened with the third page moved up and the first deleted, reopened in the new order
// and written out as one PDF; each page is stored as its format's file.
TEST_F(DocOriginalsList, ImageOriginalsArePagedReorderedAndStoredByTheirFormat)
{
    // Each row drives one full pass of the loop below: the format settings written to the
    // database, then what the stored bytes must show. A tiffCode of 0 skips the tag check.
    const struct {
        const char* name;
        int subType;
        int tiffCompression;
        const char* magic;   // the first bytes of a stored page
        int tiffCode;        // the TIFF compression tag of a TIFF page
    } cases[] = {
        {"BMP", 0, 1, "BM", 0},
        {"JPEG", 1, 1, "\xFF\xD8\xFF", 0},
        {"TIFF LZW", 2, 1, "II*", 5},
        {"TIFF PackBits", 2, 2, "II*", 32773},
        {"TIFF Deflate", 2, 3, "II*", 32946},
        {"JPEG 2000", 3, 1, "\x00\x00\x00\x0CjP  ", 0},
    };
    testsupport::TempFolder pictures;
    QStringList files;
    // The widths tell the pages apart after a move or a deletion, since only JPEG adds loss and
    // none of the formats changes the size. The red value is three times the width, at most 240
    // for 80 pixels, so it stays within a colour's range.
    for (int width : {60, 70, 80}) {
        QImage picture(width, 40, QImage::Format_RGB32);
        picture.fill(QColor(width * 3, 90, 200));
        files << pictures.file(QStringLiteral("page%1.png").arg(width));
        ASSERT_TRUE(picture.save(files.back()));
    }
    // Returns the unpacked bytes of each page in stored order, not its pixel widths; the lambda
    // below turns bytes into a width. Pages are fetched one by one by skipping the first i rows,
    // so the ORDER BY on the element order is what makes index 0 the first page.
    const auto widths = [&](int original) {
        auto tr = dbtest::StartTransaction(*database_);
        const int n = dbtest::Scalar(*tr, QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINAL_ELEMENTS WHERE "
                                                         "DOC_ORIGINAL_ID = :O"), {original}).toInt();
        QList<QByteArray> pages;
        for (int i = 0; i < n; ++i) {
            const QByteArray blob =
                dbtest::Scalar(*tr, QStringLiteral("SELECT FIRST 1 SKIP (:I) D.DOC_ORIGINAL_DATA FROM DOCUMENT_ORIGINAL_ELEMENTS E "
                                                   "JOIN DOCUMENT_ORIGINAL_DATA D ON D.DOC_ORIGINAL_ELEMENT_ID = "
                                                   "E.DOC_ORIGINAL_ELEMENT_ID WHERE E.DOC_ORIGINAL_ID = :O ORDER BY "
                                                   "E.DOC_ORIGINAL_ELEMENT_ORDER"),
                               {i, original})
                    .toByteArray();
            pages << unpacked(blob);
        }
        return pages;
    };
    // JPEG 2000 pages give 0 here, so their order is checked by decoding them in the reopened
    // viewer and by the exported PDF.
    const auto width = [](const QByteArray& bytes, const char* name) {
        if (std::string(name) == "JPEG 2000")
            return 0;   // read back through the codec by the viewer below
        return QImage::fromData(bytes).width();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            dbtest::FullRights full(*database_);
            const bool codec = c.subType == 3;
            // The default image format is rewritten for the case before the window is opened and
            // pages are added. Only JPEG 2000 gets encode and decode commands; the other cases
            // write NULL there, which also clears whatever an earlier case left.
            commit(QStringLiteral("UPDATE DOC_ORIGINAL_FORMATS SET DOC_ORIGINAL_FORMAT_SUBTYPE = :S, "
                                  "STORE_TIFF_COMPRESSION = :T, DOC_ORIGINAL_FORMAT_EXTENSION = :X, TRANSFER_FORMAT = 0, "
                                  "ENCODE_EDIT_COMMAND = :E, DECODE_VIEW_COMMAND = :D WHERE DEFAULT_FORMAT = 1 AND "
                                  "DOC_ORIGINAL_FORMAT_TYPE = 0"),
                   {c.subType, c.tiffCompression, codec ? QStringLiteral("JP2") : QStringLiteral("TIF"),
                    codec ? QVariant(QStringLiteral("opj_compress -i %1 -o %2")) : QVariant(),
                    codec ? QVariant(QStringLiteral("opj_decompress -i %1 -o %2")) : QVariant()});
        }
        open();
        const QString name = QStringLiteral("Скан %1").arg(QString::fromLatin1(c.name));
        const int original = addImages(name, files, pictures.path());
        QList<QByteArray> stored = widths(original);
        ASSERT_EQ(stored.size(), 3);
        // The JPEG 2000 magic starts with a zero byte, so strlen gives 0 and the added 4 makes the
        // comparison cover 00 00 00 0C. For the other formats strlen is the whole magic, such as 3
        // bytes for JPEG.
        for (const QByteArray& page : stored)
            EXPECT_TRUE(page.startsWith(QByteArray(c.magic, int(std::strlen(c.magic) + (c.subType == 3 ? 4 : 0)))))
                << page.left(12).toHex().toStdString();
        // The pattern is a little-endian TIFF directory entry: tag 0x0103, type SHORT, count 1,
        // then the value with its low byte first. For PackBits 32773 is 0x8005, so the bytes 05 80
        // must follow; for LZW they are 05 00.
        if (c.tiffCode != 0)
            EXPECT_TRUE(stored[0].contains(QByteArray("\x03\x01\x03\x00\x01\x00\x00\x00", 8)
                                           + QByteArray(1, char(c.tiffCode & 0xFF)) + QByteArray(1, char(c.tiffCode >> 8))))
                << "compression tag " << c.tiffCode;
        EXPECT_EQ(width(stored[2], c.name), c.subType == 3 ? 0 : 80);

        // Reordered and one deleted: 1 3 2, then 3 2.
        {
            // Row 2 (80 pixels) moves up, giving 60, 80, 70; deleting row 0 then leaves 80, 70.
            // The timer's handler is called directly after each selection, so the action that
            // follows does not depend on the timer having fired.
            DialogScript<TDocImagesForm> viewer([&](TDocImagesForm* v) {
                v->ImageSettings().TempPathName = pictures.path();
                v->LoadPages();
                EXPECT_EQ(v->Pages().size(), 3u);
                v->ThumbnailList->setCurrentRow(2);
                v->ImageUpdateTimerTimer();
                v->acMoveImageUp->trigger();
                v->ThumbnailList->setCurrentRow(0);
                v->ImageUpdateTimerTimer();
                v->acDeleteImage->trigger();
                v->acCommit->trigger();
                // A commit that fails leaves the dialog open, so it is cancelled here to let the
                // modal call return and the test report the failure.
                if (v->isVisible()) {
                    ADD_FAILURE() << "the viewer stayed open";
                    v->acCancel->trigger();
                }
            });
            ModalAnswerer answers;
            form_->acOriginals->trigger();
            // The expectations inside the script count only if the viewer really opened, which
            // this confirms.
            ASSERT_EQ(viewer.Count, 1);
            EXPECT_EQ(answers.Texts(), QStringList());
        }
        stored = widths(original);
        ASSERT_EQ(stored.size(), 2);
        if (c.subType != 3) {
            EXPECT_EQ(width(stored[0], c.name), 80);
            EXPECT_EQ(width(stored[1], c.name), 70);
        }
        // Reopened: the pages come back in the new order, decoded by their format.
        {
            DialogScript<TDocImagesForm> viewer([&](TDocImagesForm* v) {
                v->LoadPages();
                EXPECT_EQ(v->Pages().size(), 2u);
                // The check returns by hand after cancelling: leaving the script early without
                // that would keep the viewer open, and going on would index a page that may not
                // exist.
                if (v->Pages().size() != 2u) {
                    v->acCancel->trigger();
                    return;
                }
                EXPECT_EQ(v->Pages()[0]->Image.Image.Width(), 80);
                v->acCancel->trigger();
            });
            form_->acOriginals->trigger();
            ASSERT_EQ(viewer.Count, 1);
        }
        // One PDF of the two pages, its name typed without the extension the dialog adds.
        const QString pdf = folder_->file(QStringLiteral("scan%1.pdf").arg(c.subType * 10 + c.tiffCompression));
        // Chopping four characters removes ".pdf", while the checks below read the full name. The
        // hook holds a reference to this iteration's pdf; the next open() replaces the form and
        // the hook with it.
        form_->ChooseSaveFile = [&](const QString&, const QString&, const QString&) { return pdf.chopped(4); };
        {
            ModalAnswerer answers;
            form_->acOriginalFileExport->trigger();
            EXPECT_EQ(answers.Texts(), QStringList{QStringLiteral("Оригінал документу успішно експортований")});
        }
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        // This also fails when the tool cannot be started, so pdfinfo and pdfimages must be
        // installed where the test runs.
        ASSERT_TRUE(info.waitForFinished(20000));
        const QString infoText = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << infoText.toStdString();
        // The producer must end in a version of four numbers, in the form 1.2.3.4.
        EXPECT_TRUE(infoText.contains(QRegularExpression(QStringLiteral("Producer:\\s+ІАС Korvanta \\d+(\\.\\d+){3}\\n"))))
            << infoText.toStdString();
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        ASSERT_TRUE(images.waitForFinished(20000));
        const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();   // two header lines, two images
        // Page 1 must hold image 0 at 80 by 40 pixels and page 2 image 1 at 70 by 40, which proves
        // that the export follows the new order and keeps the size.
        EXPECT_TRUE(lines[2].contains(QRegularExpression(QStringLiteral("^\\s*1\\s+0\\s+image\\s+80\\s+40\\s"))))
            << lines[2].toStdString();
        EXPECT_TRUE(lines[3].contains(QRegularExpression(QStringLiteral("^\\s*2\\s+1\\s+image\\s+70\\s+40\\s"))))
            << lines[3].toStdString();
    }
}

// An image original opened read-only (a read-only list, or a lock date after its time): the viewer
// offers printing and export only, asks nothing and stores nothing.
TEST_F(DocOriginalsList, AReadOnlyImageOriginalIsOnlyViewed)
{
    testsupport::TempFolder pictures;
    const QString path = grayPage(pictures);
    open();
    // The original is added while the list is still editable; the restrictions are put into the
    // filter afterwards. The same picture twice makes two pages, enough for a move to be possible
    // if it were allowed.
    const int original = addImages(QStringLiteral("Скан"), {path, path}, pictures.path());
    const QString elements = QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINAL_ELEMENTS WHERE DOC_ORIGINAL_ID = :O");
    const struct {
        bool readOnly;
        TDateTime lockDate;
    } cases[] = {{true, 0}, {false, Now() + 1}};
    // Each case restricts the list by one means alone: the read-only flag without a lock date, or
    // a lock date one day ahead without the flag.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.readOnly);
        filter_.ReadOnly = c.readOnly;
        filter_.EditableSince = c.lockDate;
        // Reopening builds a new form from the changed filter. It also drops the hook that
        // addImages set to turn off the save question, so the viewer runs with its own settings.
        open();
        // Confirmations are switched on, against the fixture's default, so that a question asked
        // by the viewer would appear among the answered texts.
        GetApplicationSettings().Confirmations.DataChanging = true;
        DialogScript<TDocImagesForm> viewer([&](TDocImagesForm* v) {
            v->ImageSettings().TempPathName = pictures.path();
            v->LoadPages();
            for (const auto& page : v->Pages())
                EXPECT_TRUE(page->RecData && page->RecData->PersonalRights) << "a loaded page has rights of its own";
            v->UpdateActions();
            EXPECT_FALSE(v->acDeleteImage->isEnabled());
            EXPECT_FALSE(v->acImageImport->isEnabled());
            EXPECT_FALSE(v->acMoveImageDown->isEnabled());
            EXPECT_TRUE(v->acImageExport->isEnabled());
            // Committing must close the viewer without a message even though nothing may be
            // stored; the element count below still has to be 2.
            v->acCommit->trigger();
            EXPECT_FALSE(v->isVisible());
        });
        ModalAnswerer answers;
        form_->acOriginals->trigger();
        EXPECT_EQ(viewer.Count, 1);
        EXPECT_EQ(answers.Texts(), QStringList());
        EXPECT_EQ(count(elements, {original}), 2);
    }
}

// A page's description takes 200 characters at most, typed or pasted, wherever the cursor is.
TEST_F(DocOriginalsList, APagesDescriptionIsCutAtTwoHundredCharacters)
{
    testsupport::TempFolder pictures;
    const QString path = grayPage(pictures);
    open();
    const int original = addImages(QStringLiteral("Скан"), {path}, pictures.path());
    DialogScript<TDocImagesForm> viewer([&](TDocImagesForm* v) {
        v->ImageSettings().TempPathName = pictures.path();
        v->LoadPages();
        // The handler is run once before typing, so that the selected page is in place when the
        // description is edited.
        v->ImageUpdateTimerTimer();
        QTest::keyClicks(v->DescriptionMemo, QString(150, u'a'));
        v->DescriptionMemo->moveCursor(QTextCursor::Start);
        // The memo holds 150 characters and 100 more go in at the start. Only 50 of them fit, so
        // the excess is cut from the inserted text and the existing 150 stay whole.
        v->DescriptionMemo->insertPlainText(QString(100, u'б'));
        EXPECT_EQ(v->DescriptionMemo->toPlainText(), QString(50, u'б') + QString(150, u'a'));
        v->acCommit->trigger();
        if (v->isVisible())
            v->acCancel->trigger();
    });
    ModalAnswerer answers;
    form_->acOriginals->trigger();
    ASSERT_EQ(viewer.Count, 1);
    // The stored value is read back too, since the memo's text alone would not show what the
    // commit wrote.
    EXPECT_EQ(commit(QStringLiteral("SELECT DOC_ORIGINAL_ELEMENT_DESCR FROM DOCUMENT_ORIGINAL_ELEMENTS WHERE "
                                    "DOC_ORIGINAL_ID = :O"),
                     {original})
                  .toString(),
              QString(50, u'б') + QString(150, u'a'));
}

// Pages deleted by another user meanwhile: deleting the last page (the deletion finds no row) or
// the first (the second page's new order finds no row) says the record is gone, and the viewer
// stays open.
TEST_F(DocOriginalsList, APageThatVanishedIsNotStoredAndSaysSo)
{
    testsupport::TempFolder pictures;
    const QString path = grayPage(pictures);
    open();
    const QString elements = QStringLiteral("SELECT COUNT(*) FROM DOCUMENT_ORIGINAL_ELEMENTS WHERE DOC_ORIGINAL_ID = :O");
    // Each pass adds its own original of two pages, because the rows of the previous one are gone.
    for (int deleted : {1, 0}) {
        SCOPED_TRACE(deleted);
        const int original = addImages(QStringLiteral("Скан %1").arg(deleted), {path, path}, pictures.path());
        ASSERT_EQ(count(elements, {original}), 2);
        bool stayedOpen = false;
        DialogScript<TDocImagesForm> viewer([&](TDocImagesForm* v) {
            v->ImageSettings().TempPathName = pictures.path();
            v->LoadPages();
            {
                // The rows go after LoadPages, so the viewer still holds both pages in memory when
                // it commits. Full rights are confined to this block, leaving the viewer's own
                // work outside it.
                dbtest::FullRights full(*database_);
                commit(QStringLiteral("DELETE FROM DOCUMENT_ORIGINAL_ELEMENTS WHERE DOC_ORIGINAL_ID = :O"), {original});
            }
            v->ThumbnailList->setCurrentRow(deleted);
            v->ImageUpdateTimerTimer();
            v->UpdateActions();
            v->acDeleteImage->trigger();
            v->UpdateActions();
            v->acCommit->trigger();
            // The state is taken before the cancel, which closes the viewer whatever the commit
            // did.
            stayedOpen = v->isVisible();
            v->acCancel->trigger();
        });
        ModalAnswerer answers;
        form_->acOriginals->trigger();
        EXPECT_EQ(viewer.Count, 1);
        EXPECT_TRUE(stayedOpen);
        // The list must hold this one text exactly, so a message repeated for the second page
        // would fail the test.
        EXPECT_EQ(answers.Texts(),
                  QStringList{QStringLiteral("Обраний запис був видалений іншим користувачем або став недосяжним.")});
    }
}

} // namespace
