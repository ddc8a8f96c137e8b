// The image viewer offscreen on a test host that keeps its pages in memory: loading, switching,
// temporary files, undo, the effects, zoom and status texts, rights and the commit.
#include "DocImagesFormFixture.h"

using namespace imaging;

// Drives the image viewer over a host that keeps its pages in memory and records each load and
// save in `host.Calls`. A test prepares `host` first, then `open()` shows the window and loads the
// pages; after that the test acts through commands, keys, the mouse or direct calls. Page switches
// normally wait for a timer, so `switchTo` fires its handler by hand, and `UpdateActions` is
// called where a command's enabled state must be current. Results are read from the call log, from
// the page states and from the widgets. Some tests put a pointer into a global and must clear it
// before its target goes out of scope.
TEST_F(DocImagesForm, LoadsThumbnailsAndOnlyTheFirstPagesPixels)
{
    open();
    ASSERT_EQ(form->Pages().size(), 3u);
    EXPECT_EQ(form->ThumbnailList->count(), 3);
    EXPECT_EQ(host.Calls, (QStringList{"load 0 image thumb", "load 1 thumb", "load 2 thumb"}));
    EXPECT_EQ(form->CurrentIndex(), 0);
    EXPECT_TRUE(TestImage(form->Pages()[0]->Image.Image));
    EXPECT_FALSE(TestImage(form->Pages()[1]->Image.Image));
    EXPECT_EQ(form->DescriptionMemo->toPlainText(), "сторінка 1");
    EXPECT_EQ(form->StatusPanels[5]->text(), "3");
    EXPECT_EQ(form->StatusPanels[6]->text(), "1");
    EXPECT_EQ(form->StatusPanels[2]->text(), "60 x 40");
    EXPECT_EQ(form->StatusPanels[3]->text(), "300");
}

TEST_F(DocImagesForm, LoadingStopsAtAFailedPageAndMakesThumbnailsItself)
{
    // Counted from 0: the third page fails, and the two loaded before it stay.
    host.FailLoadAt = 2;
    host.GiveThumbnails = false;
    // Above the three stored pages, so it is the failure and not the limit that ends the loading.
    host.Params.MaxImageCount = 5;
    open();
    EXPECT_EQ(form->Pages().size(), 2u);
    // The first page comes with its pixels, from which a thumbnail can be made. The second is
    // loaded without them, so a further call fetches its image.
    EXPECT_EQ(host.Calls, (QStringList{"load 0 image thumb", "load 1 thumb", "load 1 image", "load 2 thumb"}));
    EXPECT_FALSE(form->ThumbnailList->item(1)->icon().isNull());
}

TEST_F(DocImagesForm, PagesSwitchOnTheTimerAndComeBackFromTheOpener)
{
    open();
    EXPECT_EQ(form->ImageUpdateTimer.interval(), 300);
    // Two steps before the timer fires lead to one load: the page passed over on the way is never
    // fetched.
    form->acNextImage->trigger();
    form->acNextImage->trigger();
    EXPECT_TRUE(form->ImageUpdateTimer.isActive());
    EXPECT_EQ(form->CurrentIndex(), 0);   // nothing loaded until the timer fires
    host.Calls.clear();
    // Calls the timer's handler directly, so the test does not have to wait out the 300 ms.
    form->ImageUpdateTimerTimer();
    EXPECT_EQ(form->CurrentIndex(), 2);
    EXPECT_EQ(host.Calls, QStringList{"load 2 image"});
    // The fixture fills page n with 50 * n, so 150 identifies the pixels of the third page.
    EXPECT_EQ(form->Pages()[2]->Image.Image.Pixels.constScanLine(0)[0], 150);
    EXPECT_EQ(form->DescriptionMemo->toPlainText(), "сторінка 3");
    EXPECT_FALSE(form->acNextImage->isEnabled());
    EXPECT_TRUE(form->acFirstImage->isEnabled());
}

TEST_F(DocImagesForm, WithoutAMemoryBudgetChangedPagesGoToTemporaryFiles)
{
    open();
    form->ImageSettings().MemoryUsageLimit = 0;
    // Makes the first page differ from what the opener holds. From now on its pixels exist only in
    // the viewer.
    form->ApplyEffect(ieInvert);
    const QByteArray inverted = PackedBits(form->Pages()[0]->Image.Image);
    switchTo(1);
    // The entry stays in the page list through the switches below, so the pointer holds until the
    // window is deleted.
    TImageListData* first = form->Pages()[0].get();
    ASSERT_FALSE(first->FileName.isEmpty());
    EXPECT_TRUE(QFile::exists(first->FileName));
    EXPECT_TRUE(first->FileName.startsWith(folder.path()));
    // `Cached` means the file holds the pixels. `Dirty` is clear because the file is up to date,
    // and the copy in memory has been released.
    EXPECT_TRUE(first->Cached);
    EXPECT_FALSE(first->Dirty);
    EXPECT_FALSE(TestImage(first->Image.Image));
    // An unchanged page leaves nothing behind: its pixels come from the opener.
    switchTo(2);
    EXPECT_TRUE(form->Pages()[1]->FileName.isEmpty());
    EXPECT_FALSE(form->Pages()[1]->Cached);
    host.Calls.clear();
    switchTo(0);
    // The changed pixels have to come back from the temporary file. Asking the opener would bring
    // the stored page without the inversion.
    EXPECT_TRUE(host.Calls.isEmpty());
    EXPECT_EQ(PackedBits(form->Pages()[0]->Image.Image), inverted);
    // Copied out because `first` dies with the window, while the check that the window removes its
    // files comes after that.
    const QString file = first->FileName;
    delete form.data();
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(DocImagesForm, ATemporaryFileOnAFullDiskIsToldWithItsVolume)
{
    open();
    ModalAnswerer answers;
    // The good case comes first: it must succeed without any message, so the one counted below
    // belongs to the full disk.
    EXPECT_TRUE(form->WriteImageToTempFile(form->CurrentPage()->Image, folder.file("page.tmp")));
    EXPECT_TRUE(answers.Texts().isEmpty());
    // /dev/full is a Linux device on which each write fails as if no space were left.
    EXPECT_FALSE(form->WriteImageToTempFile(form->CurrentPage()->Image, "/dev/full"));
    ASSERT_EQ(answers.Texts().size(), 1);
    // The volume named in the middle depends on the machine, so only the start and the end of the
    // text are compared.
    EXPECT_TRUE(answers.Texts()[0].startsWith("На диску /")) << answers.Texts()[0].toStdString();
    EXPECT_TRUE(answers.Texts()[0].endsWith(" недостатньо місця для збереження тимчасового зображення"));
    EXPECT_EQ(answers.Icons().value(0), QMessageBox::Critical);
}

TEST_F(DocImagesForm, UndoAndRedoOfAnEffect)
{
    open();
    // Width and height differ, so a quarter turn shows in the size alone: 60 x 40 becomes 40 x 60
    // and back.
    const QSize before(60, 40);
    EXPECT_FALSE(form->acUndo->isEnabled());
    form->EffectActions[ieRotateLeft]->trigger();
    EXPECT_EQ(form->Pages()[0]->Image.Image.Pixels.size(), before.transposed());
    EXPECT_EQ(form->Pages()[0]->State, psModified);
    EXPECT_TRUE(form->Pages()[0]->RecData->ImageChanged);
    EXPECT_EQ(form->acUndo->text(), "Відмінити: Повернути ліворуч");
    EXPECT_EQ(form->acUndo->toolTip(), form->acUndo->text()) << "the tool bar's button shows no caption";
    // One command serves both ways. Undoing restores the picture, the page state and the changed
    // flag, and turns the command into a redo; triggering it again brings the effect back.
    form->acUndo->trigger();
    EXPECT_EQ(form->Pages()[0]->Image.Image.Pixels.size(), before);
    EXPECT_EQ(form->Pages()[0]->State, psUnchanged);
    EXPECT_FALSE(form->Pages()[0]->RecData->ImageChanged);
    EXPECT_EQ(form->acUndo->text(), "Повторити: Повернути ліворуч");
    EXPECT_EQ(form->acUndo->toolTip(), form->acUndo->text());
    form->acUndo->trigger();
    EXPECT_EQ(form->Pages()[0]->Image.Image.Pixels.size(), before.transposed());
    EXPECT_EQ(form->Pages()[0]->State, psModified);
    // In a file as well; a page switch drops it.
    form->ImageSettings().UndoBufferInFile = true;
    form->EffectActions[ieFlip]->trigger();
    form->acUndo->trigger();
    // `UndoKind()` is 2 for an undo picture kept in a file and 0 when there is none.
    EXPECT_EQ(form->UndoKind(), 2);
    switchTo(1);
    EXPECT_EQ(form->UndoKind(), 0);
    EXPECT_FALSE(form->acUndo->isEnabled());
}

TEST_F(DocImagesForm, EveryEffect)
{
    host.Stored[0].Image = TMemoryOpener::Page(40, 20, ifR8G8B8, 100, 200);
    // One reddish pixel: on a purely grey page a change of saturation would alter nothing, and the
    // check of the bits would fail.
    host.Stored[0].Image.Image.Pixels.setPixel(0, 0, qRgb(200, 30, 30));
    open();
    // The effects are the menu "Обробка", whose hint says so, and the image's context menu.
    auto* processing = form->findChild<QMenu*>(QStringLiteral("ProcessingMenu"));
    ASSERT_TRUE(processing);
    EXPECT_EQ(processing->menuAction()->toolTip(), QStringLiteral("Обробка зображення"));
    EXPECT_TRUE(processing->actions().contains(form->EffectActions[ieInvert]));
    EXPECT_TRUE(form->ImageBox->actions().contains(form->EffectActions[ieInvert]));
    struct Case { int tag; TEffectValues values; QSize size; int32_t format; int colorClass; };
    TEffectValues resize;
    resize.Width = 20;
    resize.Height = 10;
    resize.Resolution = 100;
    TEffectValues levels;
    levels.Value1 = 10;
    levels.Value2 = 240;
    TEffectValues bright;
    bright.Value1 = 40;
    TEffectValues turn;
    turn.Angle = 30;
    // The cases run one after another on the same page, so their order matters: each size and
    // format is what the previous cases led to. The turn by 30 degrees starts from 20 x 10: 20 *
    // 0.866 + 10 * 0.5 = 22.3 gives width 23, and 20 * 0.5 + 10 * 0.866 = 18.7 gives height 19.
    // `ieInvert` and `ieGray` appear twice to cover a black and white source too.
    const Case cases[] = {
        {ieRotateLeft, {}, {20, 40}, ifR8G8B8, ccColor}, {ieRotateRight, {}, {40, 20}, ifR8G8B8, ccColor},
        {ieRotate180, {}, {40, 20}, ifR8G8B8, ccColor}, {ieMirror, {}, {40, 20}, ifR8G8B8, ccColor},
        {ieFlip, {}, {40, 20}, ifR8G8B8, ccColor}, {ieBrightnessContrast, bright, {40, 20}, ifR8G8B8, ccColor},
        {ieSaturation, bright, {40, 20}, ifR8G8B8, ccColor}, {ieInvert, {}, {40, 20}, ifR8G8B8, ccColor},
        {ieLevels, levels, {40, 20}, ifR8G8B8, ccColor}, {ieAutoLevels, {}, {40, 20}, ifR8G8B8, ccColor},
        {ieGray, {}, {40, 20}, ifGray8, ccGray}, {ieColor, {}, {40, 20}, ifR8G8B8, ccColor},
        {ieResize, resize, {20, 10}, ifR8G8B8, ccColor}, {ieSkewCorrect, {}, {20, 10}, ifR8G8B8, ccColor},
        {ieRotate, turn, {23, 19}, ifR8G8B8, ccColor}, {ieMonochrome, {}, {23, 19}, ifBinary, ccBlackWhite},
        {ieInvert, {}, {23, 19}, ifBinary, ccBlackWhite}, {ieGray, {}, {23, 19}, ifGray8, ccGray},
    };
    for (const Case& c : cases) {
        const QByteArray before = PackedBits(form->CurrentPage()->Image.Image);
        form->ApplyEffect(c.tag, c.values);
        const TImageDataEx& image = form->CurrentPage()->Image;
        EXPECT_EQ(image.Image.Pixels.size(), c.size) << c.tag;
        EXPECT_EQ(image.Image.Format, c.format) << c.tag;
        EXPECT_EQ(image.ColorClass, c.colorClass) << c.tag;
        // Only these effects are held to changed bits. Others may rightly leave a nearly even page
        // as it was, such as the skew correction, which finds no lines here.
        if (c.tag == ieBrightnessContrast || c.tag == ieInvert || c.tag == ieLevels || c.tag == ieSaturation) {
            EXPECT_NE(PackedBits(image.Image), before) << c.tag;
        }
    }
    // Set by the resize case and kept by the effects after it.
    EXPECT_EQ(form->CurrentPage()->Image.XDpi, 100);
    // A crop takes the selection.
    form->acSelectTool->trigger();
    // The rectangle is in pixels of the image, not of the screen: a selection of 5 x 4 crops to
    // exactly 5 x 4, whatever the zoom.
    form->ImageBox->SetSelection(QRect(2, 3, 5, 4));
    // The selection was set from code, so the command's state is brought up to date before it is
    // read.
    form->UpdateActions();
    ASSERT_TRUE(form->EffectActions[ieCrop]->isEnabled());
    form->EffectActions[ieCrop]->trigger();
    EXPECT_EQ(form->CurrentPage()->Image.Image.Pixels.size(), QSize(5, 4));
    EXPECT_TRUE(form->ImageBox->Selection().isEmpty());
}

TEST(DocImageEffects, SkewCorrectionStraightensTheLines)
{
    // A white page with eight black lines, at rows 40 to 250 in steps of 30, each 3 pixels thick
    // and 320 long: level text in its simplest form.
    TImageDataEx page = TMemoryOpener::Page(400, 300, ifGray8, 255);
    for (int line = 40; line < 280; line += 30)
        for (int x = 40; x < 360; ++x)
            for (int t = 0; t < 3; ++t)
                page.Image.Pixels.scanLine(line + t)[x] = 0;
    RotateImage(page.Image, 4);
    // Only the size of the angle counts here, not which direction is positive. The search range of
    // 10 degrees has to be wider than the 4 degrees of the turn.
    EXPECT_NEAR(std::fabs(FindSkewAngle(page.Image, 10)), 4, 0.5);
    TEffectValues values;
    values.MaxSkewAngle = 10;
    ASSERT_TRUE(ApplyImageEffect(ieSkewCorrect, page, values));
    EXPECT_NEAR(FindSkewAngle(page.Image, 10), 0, 0.5);
}

TEST_F(DocImagesForm, AnEffectWithoutTheEditRightChangesNothingStored)
{
    host.Stored[0].Rights = irAll & ~irEdit;
    open();
    form->EffectActions[ieRotate180]->trigger();
    // The page stays unchanged for the commit: the window closes and no save call is made.
    EXPECT_EQ(form->Pages()[0]->State, psUnchanged);
    EXPECT_FALSE(form->acMoveImageDown->isEnabled());
    EXPECT_TRUE(commit());
    EXPECT_EQ(host.SaveCalls, 0);
}

TEST_F(DocImagesForm, CommandsFollowTheRightsRule)
{
    host.Stored[0].Rights = irAll & ~irDelete;
    // Both pages lack the right to delete, but the second has rights of its own, which changes how
    // its bits combine with those in `Params`.
    host.Stored[1].Rights = irAll & ~irDelete;
    host.Stored[1].PersonalRights = true;
    host.Params.Rights = irAll & ~irImport;
    open();
    // Without personal rights the page and `Params` must both grant the right. `Params` does, the
    // page does not, so the command is off.
    EXPECT_FALSE(form->acDeleteImage->isEnabled());   // both bits needed
    EXPECT_FALSE(form->acImageImport->isEnabled());
    switchTo(1);
    form->UpdateActions();
    EXPECT_TRUE(form->acDeleteImage->isEnabled());    // either bit with its own rights
    // The window was given the address of `Params`, so a change after opening counts at the next
    // `UpdateActions`. Now neither side grants the deletion.
    host.Params.Rights = irAll & ~irDelete;
    form->UpdateActions();
    EXPECT_FALSE(form->acDeleteImage->isEnabled());
    // Built by hand, a new page with no rights at all. It may still be deleted, because for a page
    // not yet stored the bits are passed over unless the third argument is false.
    TImageListData fresh;
    fresh.State = psNew;
    fresh.RecData = std::make_unique<TImageRecData>();
    fresh.RecData->Rights = 0;
    EXPECT_TRUE(form->HasRight(&fresh, irDelete));
    EXPECT_FALSE(form->HasRight(&fresh, irExport, false));   // print and export: a new page too
}

TEST_F(DocImagesForm, CommitWithoutChangesStoresNothingAndAsksNothing)
{
    // Confirmation is switched on, so the missing question comes from the missing change and not
    // from the setting.
    host.Params.ConfirmSave = true;
    open();
    ModalAnswerer answers;
    EXPECT_TRUE(commit());
    EXPECT_TRUE(answers.Texts().isEmpty());
    EXPECT_EQ(host.SaveCalls, 0);
}

// Cancel after the user changed the pages asks before the change is lost; "Ні" keeps the viewer
// with the change. Nothing is asked when he changed nothing or the opener asks no confirmation
// (the user's settings, a viewer that may not store); nothing is stored in any case.
TEST_F(DocImagesForm, CancelAfterAChangeAsksBeforeItIsLost)
{
    const QString question = DiscardQuestion();
    // A page deleted, or a page moved without any page's state changing.
    const struct {
        const char* name;
        bool moved;
        int pagesLeft;
    } changes[] = {{"deleted", false, 2}, {"moved", true, 3}};
    for (const auto& change : changes)
        for (const TDiscardCase& c : DiscardCases()) {
            const std::string name = std::string(change.name) + ", " + c.name;
            // Set before the window opens. Each pair of change and case gets a window of its own,
            // and since nothing is ever saved the host offers the same three pages each time.
            host.Params.ConfirmSave = c.confirm;
            open();
            if (c.typed) {
                // The middle page has one before it, so it can be moved up as well as deleted.
                switchTo(1);
                if (change.moved)
                    form->acMoveImageUp->trigger();
                else
                    form->acDeleteImage->trigger();
            }
            QStringList shown;
            {
                // The answerer lives only in this block, so its texts are copied out before it
                // ends.
                ModalAnswerer answers(QString::fromUtf8(c.answer));
                form->acCancel->trigger();
                shown = answers.Texts();
            }
            const bool closed = !form->isVisible();
            EXPECT_EQ(closed, c.closed) << name;
            EXPECT_EQ(shown.contains(question), c.asked) << name << ": " << shown.join('|').toStdString();
            // The viewer stayed open and must still hold the change: two thumbnails after a
            // deletion, three after a move. With the confirmation off, a second cancel then closes
            // it without a question.
            if (!closed) {
                EXPECT_EQ(form->ThumbnailList->count(), change.pagesLeft) << name;
                host.Params.ConfirmSave = false;
                form->acCancel->trigger();
            }
            EXPECT_FALSE(form->isVisible()) << name;
            EXPECT_EQ(host.SaveCalls, 0) << name;
            delete form.data();
        }
}

TEST_F(DocImagesForm, CommitNeedsTheLeastNumberOfPages)
{
    host.Params.MinImageCount = 4;
    open();
    ModalAnswerer answers;
    EXPECT_FALSE(commit());
    EXPECT_EQ(answers.Texts(), QStringList{"Кількість зображень не може бути менше ніж 4"});
}

TEST_F(DocImagesForm, ReorderingRenumbersAndDeletingAndAddingAreStoredInPageOrder)
{
    // Makes the place of a page part of what is stored, so a page that only moved has to be saved
    // too.
    host.PositionRecords = true;
    host.Params.ConfirmSave = true;
    open();
    switchTo(2);
    form->acMoveImageUp->trigger();     // 1 3 2
    switchTo(0);
    form->acDeleteImage->trigger();     // 3 2
    EXPECT_EQ(form->Pages()[0]->State, psDeleted);
    // A deleted page leaves the thumbnails but keeps its entry, since the commit still has to tell
    // the host about it.
    EXPECT_EQ(form->Pages().size(), 3u);
    // Counts in `Pages()`, not in thumbnail rows: only two thumbnails are left, rows 0 and 1, yet
    // the index is 2.
    EXPECT_EQ(form->CurrentIndex(), 2);
    testsupport::TempFolder files;
    TImageData fresh;
    NewImage(30, 30, ifR8G8B8, fresh);
    ASSERT_TRUE(SaveImagesToFile(files.file("new.png"), "png", {{&fresh, 150, 150}}, {}));
    ASSERT_TRUE(form->ImportFile(files.file("new.png"), false));   // 3 2 new
    // The import has made the new page current, so the text becomes its description.
    form->DescriptionMemo->setPlainText("нова");
    ModalAnswerer answers("Так");
    EXPECT_TRUE(commit());
    EXPECT_EQ(answers.Texts(), QStringList{"Зображення було змінено. Ви дійсно бажаєте прийняти зроблені зміни?"});
    // The second number tells what happened to the page: 2 deleted, 1 changed, 0 new. The third
    // page is saved because it moved, though its pixels are the same.
    EXPECT_EQ(host.Calls.filter("save"),
              (QStringList{"save 0 2 сторінка 1", "save 2 1 сторінка 3", "save 3 0 нова"}));
    // The second page kept its place and is not written again.
    EXPECT_EQ(host.Stored.size(), 4u);
    // The resolution of the imported PNG has to reach the stored record.
    EXPECT_EQ(host.Stored[3].Image.XDpi, 150);
}

TEST_F(DocImagesForm, ARefusedImageStopsTheCommitAtItsPage)
{
    host.PositionRecords = true;
    host.RefuseDescriptions = {"сторінка 3"};
    open();
    switchTo(2);
    // Without a change there would be nothing to store for this page, so the host could not refuse
    // it.
    form->ApplyEffect(ieInvert);
    // Leaves the refused page, so that the commit itself has to bring it back on screen.
    switchTo(0);
    EXPECT_FALSE(commit());
    // The refusal comes before the first store, so no part of the commit has been written.
    EXPECT_EQ(host.SaveCalls, 0);
    EXPECT_EQ(form->CurrentIndex(), 2);
    EXPECT_EQ(form->ThumbnailList->currentRow(), 2);
}

TEST_F(DocImagesForm, AFailedStoreStopsAndARetryStoresNothingTwice)
{
    open();
    form->ApplyEffect(ieInvert);
    switchTo(1);
    form->acDeleteImage->trigger();
    // The deleted page has no thumbnail any more, so row 1 is now the third page.
    switchTo(1);
    form->ApplyEffect(ieInvert);
    // Calls are counted from 0. The changed first page and the deleted second one are stored, then
    // the third fails.
    host.FailSaveCall = 2;   // the third page
    EXPECT_FALSE(commit());
    EXPECT_EQ(host.Calls.filter("save"), (QStringList{"save 0 1 сторінка 1", "save 1 2 сторінка 2", "save 2 1 сторінка 3"}));
    host.Calls.clear();
    EXPECT_TRUE(commit());
    // The retry sends only what failed. The deleted page was settled by the first attempt, so the
    // third page has moved from index 2 to 1.
    EXPECT_EQ(host.Calls.filter("save"), QStringList{"save 1 1 сторінка 3"});
}

TEST_F(DocImagesForm, APageWithoutPixelsIsNeverStored)
{
    open();
    // A changed page whose pixels are neither in memory nor in a file.
    TImageListData* second = form->Pages()[1].get();
    // The second page was never shown, so its pixels were not loaded. Marking it as changed by
    // hand creates a state in which the commit has nothing to write.
    second->State = psModified;
    second->RecData->ImageChanged = true;
    ModalAnswerer answers;
    EXPECT_FALSE(commit());
    // The message counts pages from 1 and comes before any save call.
    EXPECT_EQ(answers.Texts(), QStringList{"Зображення № 2 порожнє: його неможливо зберегти"});
    EXPECT_TRUE(host.Calls.filter("save").isEmpty());
}

TEST_F(DocImagesForm, ImportingAMultiPageTiffAddsOrReplaces)
{
    testsupport::TempFolder files;
    TImageData a, b, c;
    NewImage(10, 10, ifGray8, a);
    NewImage(20, 10, ifGray8, b);
    NewImage(30, 10, ifBinary, c);
    ASSERT_TRUE(SaveImagesToFile(files.file("three.tif"), "tif", {{&a, 100, 100}, {&b, 100, 100}, {&c, 100, 100}}, {}));
    open();
    // With false the pages are added, 3 + 3 = 6, and the last one added becomes current: the black
    // and white image of the file. Adding offers no undo.
    ASSERT_TRUE(form->ImportFile(files.file("three.tif"), false));
    EXPECT_EQ(form->ThumbnailList->count(), 6);
    EXPECT_EQ(form->CurrentPage()->Image.ColorClass, ccBlackWhite);
    EXPECT_EQ(form->UndoKind(), 0);
    switchTo(0);
    // With true the current page is replaced by the first image of the file, 10 pixels wide. The
    // other two images are not added, so the count stays 6, and the replacement can be undone.
    ASSERT_TRUE(form->ImportFile(files.file("three.tif"), true));
    EXPECT_EQ(form->ThumbnailList->count(), 6);
    EXPECT_EQ(form->CurrentPage()->Image.Image.Width(), 10);
    EXPECT_EQ(form->CurrentPage()->State, psModified);
    form->UpdateActions();
    EXPECT_EQ(form->acUndo->text(), "Відмінити: Замінити");
    ModalAnswerer answers;
    EXPECT_FALSE(form->ImportFile(files.file("missing.tif"), false));
    ASSERT_EQ(answers.Texts().size(), 1);
    EXPECT_TRUE(answers.Texts()[0].startsWith("Помилка при завантаженні зображення з файлу \""));
}

TEST_F(DocImagesForm, TheImportStopsAtTheLargestNumberOfPages)
{
    // Three pages are loaded and the file brings two, so only one fits. The import still counts as
    // successful.
    host.Params.MaxImageCount = 4;
    testsupport::TempFolder files;
    TImageData a;
    NewImage(10, 10, ifGray8, a);
    ASSERT_TRUE(SaveImagesToFile(files.file("two.tif"), "tif", {{&a, 100, 100}, {&a, 100, 100}}, {}));
    open();
    ASSERT_TRUE(form->ImportFile(files.file("two.tif"), false));
    EXPECT_EQ(form->ThumbnailList->count(), 4);
    form->UpdateActions();
    EXPECT_FALSE(form->acImageImport->isEnabled());   // full: only with Shift, to replace
}

TEST_F(DocImagesForm, WithoutStoredSettingsTheWindowTakesTheMainWindowsSize)
{
    QWidget main;
    main.setGeometry(20, 30, 700, 500);
    main.show();
    // The window takes its size from the main window when it opens: 700 x 500 less 10 each way
    // gives 690 x 490. The pointer is cleared before `main` goes out of scope.
    SetMainForm(&main);
    host.Params.SettingsPath = QStringLiteral("Software\\Viewer\\NeverStored");
    open();
    SetMainForm(nullptr);
    EXPECT_EQ(form->size(), QSize(690, 490));
}

// What the test below asks of the window, in a run of this program on a screen of 1024 by 768.
TEST_F(DocImagesForm, DISABLED_ToolBarOnASmallScreen)
{
    // The sizes below hold only on this screen, so the test stops at once when run on another.
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
    for (const bool withMain : {true, false}) {
        SCOPED_TRACE(withMain ? "the main window's size" : "its own size");
        QWidget main;
        main.setGeometry(0, 0, 1024, 768);
        if (withMain) {
            main.show();
            SetMainForm(&main);
        }
        host.Params.SettingsPath = QStringLiteral("Software\\Viewer\\NeverStored");
        // The widest bars: the additional parameters' button shows too.
        host.Params.OnAddImageParams = [](QWidget*, TImageRecData*, TImageData*, TImageDataEx*, bool&) {};
        open();
        // The window already has its size. `main` ends with this round of the loop, so the global
        // must not keep pointing to it.
        SetMainForm(nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
        QApplication::processEvents();
        // With a main window 1024 x 768 less 10 each way, otherwise the viewer's own size.
        EXPECT_EQ(form->size(), withMain ? QSize(1014, 758) : QSize(900, 640));
        auto* control = form->findChild<QWidget*>("ImagesControlBar");
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->width(), form->width());
        const QList<QToolBar*> bars = control->findChildren<QToolBar*>();
        EXPECT_EQ(bars.size(), 4);
        for (QToolBar* bar : bars) {
            SCOPED_TRACE(bar->objectName().toStdString());
            EXPECT_TRUE(bar->isVisible());
            // A bar narrower than its size hint would have to hide commands in its overflow.
            EXPECT_LE(bar->sizeHint().width(), bar->width());
            EXPECT_TRUE(control->rect().contains(QRect(bar->mapTo(control, QPoint()), bar->size())));
            // The name Qt gives its own overflow button. Qt need not have created one, so a
            // missing button passes too.
            auto* overflow = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
            EXPECT_TRUE(!overflow || !overflow->isVisible()) << "commands in the tool bar's overflow";
            for (QAction* a : bar->actions()) {
                if (a->isSeparator() || !a->isVisible())
                    continue;
                QWidget* w = bar->widgetForAction(a);
                ASSERT_NE(w, nullptr);
                EXPECT_TRUE(w->isVisible()) << a->objectName().toStdString();
                if (auto* button = qobject_cast<QToolButton*>(w)) {
                    // A button placed on the bar as a widget has its command as the default
                    // action, while `a` merely wraps the widget. Plain commands have their icon on
                    // `a` itself.
                    const QAction* shown = button->defaultAction() ? button->defaultAction() : a;
                    EXPECT_FALSE(shown->icon().isNull()) << shown->objectName().toStdString();
                    EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly) << shown->objectName().toStdString();
                }
            }
        }
        EXPECT_TRUE(form->ZoomBox->isVisible());
        const QRect zoom(form->ZoomBox->mapTo(control, QPoint()), form->ZoomBox->size());
        EXPECT_TRUE(control->rect().contains(zoom));
        // The next round needs a new window, because the size is chosen only while one opens.
        delete form.data();
    }
}

// On a screen of 1024 by 768 the window opens within the screen, whether it takes the main
// window's size or its own, and its tool bar holds every command and the zoom box at once: none
// goes to the tool bar's overflow. Its buttons show pictures, their captions being their hints.
TEST(DocImagesScreen, TheToolBarFitsTheWindowOnAScreenOf1024By768)
{
    // The screen size is fixed once a program has started, so the disabled test is run in a second
    // process with a screen of its own.
    const testsupport::TScreenProbe probe =
        testsupport::RunOnScreen(1024, 768, 96, QStringLiteral("DocImagesForm.DISABLED_ToolBarOnASmallScreen"));
    ASSERT_TRUE(probe.Finished);
    EXPECT_EQ(probe.ExitCode, 0) << probe.Output.toStdString();
    // GoogleTest also exits with 0 when the filter matches no test, so the output has to confirm
    // that one really ran.
    EXPECT_TRUE(probe.Output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << probe.Output.toStdString();
}

TEST_F(DocImagesForm, TheProgressShowsInTheStatusBarAndOnTheMainWindowsBar)
{
    QWidget main;
    auto* bar = new QProgressBar(&main);
    // Hidden explicitly, so showing the main window does not show the bar along with it. Only the
    // progress can.
    bar->hide();
    main.show();
    GlobalProgressBar.SetProgressBar(bar);
    open();
    // The second argument is the stage: 0 starts and shows the bar, 1 reports a percentage, 2
    // ends, which hides the bar and resets its value and the status text.
    form->ShowProgress(form, 0, 0);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 100);
    form->ShowProgress(form, 1, 40);
    EXPECT_EQ(bar->value(), 40);
    EXPECT_EQ(form->StatusPanels[0]->text(), "Опрацьовано 40%");
    form->ShowProgress(form, 2, 100);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(form->StatusPanels[0]->text(), "");
    // The bar belongs to the local `main`, so the global has to let go of it first.
    GlobalProgressBar.SetProgressBar(nullptr);
}

TEST_F(DocImagesForm, HoldingShiftOffersTheAddCommandsToReplaceThePage)
{
    // As many as are stored, so the viewer is full and cannot add a page.
    host.Params.MaxImageCount = 3;
    open();
    form->UpdateActions();
    EXPECT_FALSE(form->acImageImport->isEnabled());   // full
    // With Shift held the command replaces the current page instead of adding one, so a full
    // viewer can offer it. The release takes the offer back at once.
    QTest::keyPress(form->ThumbnailList, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(form->acImageImport->isEnabled());
    QTest::keyRelease(form->ThumbnailList, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_FALSE(form->acImageImport->isEnabled());
    // Their keys work with Shift held as well.
    const QList<QKeySequence> import{QKeySequence("Ctrl+O"), QKeySequence("Ctrl+Shift+O")};
    // While Shift is down, pressing Ctrl+O arrives as Ctrl+Shift+O. Each command therefore needs
    // both sequences to work in either mode.
    const QList<QKeySequence> scan{QKeySequence("Ctrl+K"), QKeySequence("Ctrl+Shift+K")};
    EXPECT_EQ(form->acImageImport->shortcuts(), import);
    EXPECT_EQ(form->acImageScan->shortcuts(), scan);
}

TEST_F(DocImagesForm, TheOpenerNamesTheHintOfAThumbnail)
{
    host.Params.OnGetThumbnailHint = [](QWidget*, TImageRecData* record, QString& hint) { hint = record->Description; };
    open();
    QWidget* view = form->ThumbnailList->viewport();
    const QPoint at = form->ThumbnailList->visualItemRect(form->ThumbnailList->item(1)).center();
    // A tool tip event made by hand over the second thumbnail; it needs the position both in the
    // viewport and on the screen.
    QHelpEvent help(QEvent::ToolTip, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &help);
    EXPECT_EQ(QToolTip::text(), "сторінка 2");
    // The tip is shared by the whole program and would otherwise stay up for the tests that
    // follow.
    QToolTip::hideText();
}

TEST_F(DocImagesForm, TheExportButtonOffersTheExportOfEveryPage)
{
    open();
    auto* button = qobject_cast<QToolButton*>(form->findChild<QToolBar*>("ImageToolBar")->widgetForAction(form->acImageExport));
    ASSERT_TRUE(button && button->menu());
    EXPECT_EQ(button->menu()->actions(), (QList<QAction*>{form->acImageExport, form->acImageExportAll}));
}

TEST_F(DocImagesForm, DeletingTheLastPageSelectsTheOneBeforeAndTheOnlyOneLeavesNone)
{
    open();
    switchTo(2);
    form->acDeleteImage->trigger();
    EXPECT_EQ(form->ThumbnailList->currentRow(), 1);
    EXPECT_EQ(form->CurrentIndex(), 1);
    // Two pages are left, and the two deletions take them both. Without a current page the
    // commands and the description go grey, and the page count shows nothing rather than 0.
    form->acDeleteImage->trigger();
    form->acDeleteImage->trigger();
    EXPECT_EQ(form->CurrentPage(), nullptr);
    form->UpdateActions();
    EXPECT_FALSE(form->acDeleteImage->isEnabled());
    EXPECT_FALSE(form->DescriptionMemo->isEnabled());
    EXPECT_EQ(form->StatusPanels[5]->text(), "");
}

TEST_F(DocImagesForm, ZoomBoxAndFitCommands)
{
    open();
    // Mode 1 fits the whole picture to the window, 2 fits its width, and 0 keeps a fixed scale.
    EXPECT_EQ(form->ZoomMode(), 1);
    for (const char* text : {"150%", "150"}) {
        form->ZoomBox->setEditText(text);
        form->ApplyZoomBox();
        EXPECT_EQ(form->ImageBox->Scale(), 150) << text;
        EXPECT_EQ(form->ZoomMode(), 0);
    }
    form->ZoomBox->setEditText("");
    form->ApplyZoomBox();
    EXPECT_EQ(form->ZoomMode(), 1);
    form->acFitToOriginalSize->trigger();
    // The pages have 300 dpi, so at a screen resolution of 96 the original size is 96 * 100 / 300
    // = 32 percent.
    EXPECT_EQ(form->ImageBox->Scale(), form->ImageSettings().ScreenResolution * 100 / 300);
    // The width fit follows a wider window.
    const auto widthFit = [this] {
        // Room for the scroll bar is taken off even when none shows. For example, a box 500 wide
        // with a frame of 1 and a bar of 16 gives 482 * 100 / 60 = 803 percent for the page 60
        // pixels wide.
        TImageBox* box = form->ImageBox;
        return (box->width() - 2 * box->frameWidth() - box->style()->pixelMetric(QStyle::PM_ScrollBarExtent)) * 100
            / form->CurrentPage()->Image.Image.Width();
    };
    form->acFitToImageWidth->trigger();
    EXPECT_EQ(form->ImageBox->Scale(), widthFit());
    const int narrow = form->ImageBox->width();
    form->resize(form->width() + 200, form->height());
    QCoreApplication::processEvents();
    // Makes sure the box really grew; otherwise the old scale would pass for one that followed the
    // window.
    ASSERT_GT(form->ImageBox->width(), narrow);
    EXPECT_EQ(form->ImageBox->Scale(), widthFit());
    EXPECT_EQ(form->ZoomMode(), 2);
    form->acFitToOriginalSize->trigger();
    // The clerk clicks into the box, selects its text and types: the keys go to the focused widget,
    // the box itself.
    QLineEdit* edit = form->ZoomBox->lineEdit();
    // Wide enough for the whole tool bar, the box outside its overflow menu.
    form->resize(2900, form->height());
    QCoreApplication::processEvents();
    const auto typeInBox = [&](const QString& keys) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
        QTest::mouseClick(edit, Qt::LeftButton);
        // The line edit hands its focus on to the combo box, so the box is the widget that
        // receives the keys.
        ASSERT_EQ(QApplication::focusWidget(), form->ZoomBox);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), keys);
    };
    // Characters that would make the text invalid are refused while typing: the second percent
    // sign here, and the last 0 of 1700 below, which would exceed the upper limit of 1600.
    typeInBox("150%%");
    EXPECT_EQ(edit->text(), "150%");
    typeInBox("1700");
    EXPECT_EQ(edit->text(), "170");
    // Left without Enter, the box shows the scale in force again.
    const QString inForce = QString::number(form->ImageBox->Scale()) + "%";
    // Moving the focus away discards the typed 170 and does not apply it.
    form->DescriptionMemo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(edit->text(), inForce);
    typeInBox("75");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->ImageBox->Scale(), 75);
    EXPECT_EQ(form->ZoomMode(), 0);
    EXPECT_EQ(QApplication::focusWidget(), form->ImageBox) << "the picture takes the focus back";
    // An emptied box and Enter fit the picture to the window again.
    typeInBox("");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->ZoomMode(), 1);
    // The zoom commands follow a scale typed into the box as they follow their own steps.
    typeInBox("0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The 0 is raised to the smallest scale, 1 percent.
    EXPECT_EQ(form->ImageBox->Scale(), 1);
    // The command's state follows a little later, from the event loop, so the test waits up to two
    // seconds for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->acZoomOut->isEnabled(); }, 2000)) << "zoom out at 1%";
    EXPECT_TRUE(form->acZoomIn->isEnabled());
    typeInBox("1600");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(form->ImageBox->Scale(), 1600);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->acZoomIn->isEnabled(); }, 2000)) << "zoom in at 1600%";
    EXPECT_TRUE(form->acZoomOut->isEnabled());
}

// Crop and Ctrl+D follow the selection the clerk drags over the page with the mouse, and go grey
// again once a click has cleared it.
TEST_F(DocImagesForm, CropAndCtrlDFollowASelectionDraggedWithTheMouse)
{
    open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
    QToolButton* selectTool = nullptr;
    // Looks for the visible button whose command is the select tool, so that the mouse clicks what
    // the clerk would click.
    for (QToolButton* b : form->findChildren<QToolButton*>())
        if (b->defaultAction() == form->acSelectTool && b->isVisible())
            selectTool = b;
    ASSERT_TRUE(selectTool);
    QTest::mouseClick(selectTool, Qt::LeftButton);
    ASSERT_TRUE(form->ImageBox->SelectMode());
    QAction* crop = form->EffectActions[ieCrop];
    QWidget* view = form->ImageBox->viewport();
    const QPoint centre = form->ImageBox->viewport()->rect().center();
    // From 20 left and 10 above the centre to the same distance beyond it. Staying around the
    // centre keeps both ends over the page.
    const auto drag = [&] {
        QTest::mousePress(view, Qt::LeftButton, {}, centre - QPoint(20, 10));
        QTest::mouseMove(view, centre + QPoint(20, 10));
        QTest::mouseRelease(view, Qt::LeftButton, {}, centre + QPoint(20, 10));
        ASSERT_FALSE(form->ImageBox->Selection().isEmpty()) << "the drag selects";
    };
    // Waits until both commands reach the wanted state and yields false after two seconds, so one
    // helper checks for on as well as off.
    const auto commandsOn = [&](bool on) {
        return QTest::qWaitFor([&] { return crop->isEnabled() == on && form->acClearSelection->isEnabled() == on; },
                               2000);
    };
    drag();
    EXPECT_TRUE(commandsOn(true)) << "crop and Ctrl+D with a dragged selection";
    // The drag must have left the focus on the picture, because that is where Ctrl+D is sent.
    ASSERT_EQ(QApplication::focusWidget(), form->ImageBox);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(form->ImageBox->Selection().isEmpty()) << "Ctrl+D clears the selection";
    EXPECT_TRUE(commandsOn(false));

    drag();
    EXPECT_TRUE(commandsOn(true));
    QTest::mouseClick(view, Qt::LeftButton, {}, centre);
    EXPECT_TRUE(form->ImageBox->Selection().isEmpty()) << "a click clears the selection";
    EXPECT_TRUE(commandsOn(false)) << "no crop and no Ctrl+D without a selection";
}

TEST_F(DocImagesForm, TheWheelTurnsToTheNextPageAtTheBottomAndBackAtTheTop)
{
    open();
    const auto wheel = [this](int dy) {
        QWidget* view = form->ImageBox->viewport();
        // One notch of a usual wheel is 120, negative for turning down. The event goes straight to
        // the viewport, where the picture box gets it.
        QWheelEvent e(QPointF(10, 10), view->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, dy), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &e);
    };
    wheel(120);   // up at the top of the first page
    EXPECT_EQ(form->CurrentIndex(), 0);
    wheel(-120);  // a whole page in view: down turns to the next
    EXPECT_EQ(form->CurrentIndex(), 1);
    wheel(120);
    EXPECT_EQ(form->CurrentIndex(), 0);
    // A page that scrolls turns only at its bottom, and a notch moves it by some lines.
    form->ImageBox->SetScale(1600);
    QScrollBar* bar = form->ImageBox->verticalScrollBar();
    // If nothing could be scrolled, the next notch would turn the page at once and the checks
    // below would mean nothing.
    ASSERT_GT(bar->maximum(), 0);
    wheel(-120);
    EXPECT_EQ(form->CurrentIndex(), 0);
    EXPECT_GE(bar->value(), 20);
    // The limit of 100 notches ends the loop even if the page never turns; the check after it then
    // fails.
    for (int i = 0; i < 100 && form->CurrentIndex() == 0; ++i)
        wheel(-120);
    EXPECT_EQ(form->CurrentIndex(), 1);
    // The next page starts at its top. Going back with Page Up lands at the bottom of the previous
    // one, so reading continues where it left off.
    EXPECT_EQ(bar->value(), 0);
    // The page keys turn the pages at the ends the same way.
    for (int i = 0; i < 100 && form->CurrentIndex() == 1; ++i)
        QTest::keyClick(form->ImageBox, Qt::Key_PageDown);
    EXPECT_EQ(form->CurrentIndex(), 2);
    EXPECT_EQ(bar->value(), 0);
    QTest::keyClick(form->ImageBox, Qt::Key_PageUp);
    EXPECT_EQ(form->CurrentIndex(), 1);
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST(DocImagesStatus, SizeAndMemoryTexts)
{
    // The expected texts use the decimal comma of this locale. It is a setting of the whole
    // program, so the end of the test puts the C locale back.
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    // The last argument chooses the unit: 0 inches, 1 millimetres, 2 centimetres, 3 pixels; an
    // unknown one gives an empty text. For the width, 2480 / 300 = 8.27 inches, times 25.4 is 210
    // mm.
    EXPECT_EQ(ImageSizeText(2480, 3508, 300, 300, 1), "210 x 297 мм");
    EXPECT_EQ(ImageSizeText(2480, 3508, 300, 300, 0), "8,3 x 11,7");
    EXPECT_EQ(ImageSizeText(2480, 3508, 300, 300, 2), "21,0 x 29,7 см");
    EXPECT_EQ(ImageSizeText(2480, 3508, 300, 300, 3), "2480 x 3508");
    EXPECT_EQ(ImageSizeText(72, 144, 0, 0, 0), "1,0 x 2,0");   // no resolution reads 72
    EXPECT_EQ(ImageSizeText(1, 1, 300, 300, 7), "");
    // Kilobytes are cut, not rounded, and last up to 1024. The next byte makes 1025 * 1024 =
    // 1049600, and the text changes to megabytes.
    EXPECT_EQ(MemorySizeText(1049599), "1024 Кб");
    EXPECT_EQ(MemorySizeText(1049600), "1 Мб");
    EXPECT_EQ(MemorySizeText(3 * 1048576 + 300000), "3,3 Мб");
    QLocale::setDefault(QLocale::c());
}

TEST_F(DocImagesForm, ASinglePageViewerReusesItsDeletedPage)
{
    host.Stored.resize(1);
    host.Params.MaxImageCount = 1;
    open();
    EXPECT_FALSE(form->ThumbnailList->isVisible());
    form->acDeleteImage->trigger();
    testsupport::TempFolder files;
    TImageData a;
    NewImage(10, 10, ifGray8, a);
    ASSERT_TRUE(SaveImagesToFile(files.file("one.png"), "png", {{&a, 100, 100}}, {}));
    // The viewer may hold a single page, so the import fills the entry of the deleted one. The
    // page ends up as modified, not as deleted plus new, and keeps its description and its record.
    ASSERT_TRUE(form->ImportFile(files.file("one.png"), true));
    ASSERT_EQ(form->Pages().size(), 1u);
    EXPECT_EQ(form->Pages()[0]->State, psModified);
    EXPECT_TRUE(commit());
    EXPECT_EQ(host.Calls.filter("save"), QStringList{"save 0 1 сторінка 1"});
}


TEST_F(DocImagesForm, TheSizeAndRotationCommandsAskTheirDialogs)
{
    open();   // 60 x 40 at 72
    // Set up before the command is triggered, because the command returns only after its dialog
    // has closed.
    AnswerDialog<TImageSizeEditorForm>([](TImageSizeEditorForm* d) { d->acCancel->trigger(); });
    form->EffectActions[ieResize]->trigger();
    EXPECT_EQ(form->CurrentPage()->Image.Image.Width(), 60);
    EXPECT_FALSE(form->acUndo->isEnabled());
    AnswerDialog<TImageSizeEditorForm>([](TImageSizeEditorForm* d) { d->acCommit->trigger(); });
    form->EffectActions[ieResize]->trigger();   // nothing changed: no effect, no undo
    EXPECT_FALSE(form->acUndo->isEnabled());
    AnswerDialog<TImageSizeEditorForm>([](TImageSizeEditorForm* d) {
        EXPECT_EQ(d->ImageWidthEdit->text(), "60");
        d->ImageWidthEdit->selectAll();
        // Only the width is typed. The height follows in proportion, 40 * 30 / 60 = 20.
        QTest::keyClicks(d->ImageWidthEdit, "30");
        d->acCommit->trigger();
    });
    form->EffectActions[ieResize]->trigger();
    EXPECT_EQ(form->CurrentPage()->Image.Image.Pixels.size(), QSize(30, 20));
    EXPECT_TRUE(form->acUndo->isEnabled());

    AnswerDialog<TImageRotateEditorForm>([](TImageRotateEditorForm* d) {
        // A quarter turn of the 30 x 20 page left by the resize gives 20 x 30.
        d->AngleEdit->setText("90");
        d->RotateRightButton->click();
        d->acCommit->trigger();
    });
    form->EffectActions[ieRotate]->trigger();
    EXPECT_EQ(form->CurrentPage()->Image.Image.Pixels.size(), QSize(20, 30));
    AnswerDialog<TImageRotateEditorForm>([](TImageRotateEditorForm* d) {
        // An empty angle is not a number: the message appears and the page keeps its size.
        d->AngleEdit->clear();
        d->acCommit->trigger();
    });
    ModalAnswerer answers;
    form->EffectActions[ieRotate]->trigger();
    EXPECT_EQ(answers.Texts(), QStringList{"Невірний формат числа"});
    EXPECT_EQ(form->CurrentPage()->Image.Image.Pixels.size(), QSize(20, 30));
}

TEST_F(DocImagesForm, TheCorrectionCommandsAskTheirDialog)
{
    open();
    // The stored pages are grey. Colour is needed for the corrections to be on offer, and it
    // leaves an undo text by which the next check can tell that nothing was applied.
    form->ApplyEffect(ieColor);
    form->UpdateActions();
    const QByteArray before = PackedBits(form->CurrentPage()->Image.Image);
    AnswerDialog<TMainImageSettingsEditorForm>([](TMainImageSettingsEditorForm* d) { d->acCommit->trigger(); });
    form->EffectActions[ieBrightnessContrast]->trigger();   // both values 0: nothing to do
    EXPECT_EQ(form->acUndo->text(), "Відмінити: Кольорове");
    AnswerDialog<TMainImageSettingsEditorForm>([](TMainImageSettingsEditorForm* d) {
        // The upper level opens at 255. Raising the lower one to 60 puts it above the page's value
        // of 50, so the pixels have to change.
        EXPECT_EQ(d->SecondValueEdit->text(), "255");
        d->FirstEffectBar->setValue(60);
        d->acCommit->trigger();
    });
    form->EffectActions[ieLevels]->trigger();
    EXPECT_EQ(form->acUndo->text(), "Відмінити: Рівні...");
    EXPECT_NE(PackedBits(form->CurrentPage()->Image.Image), before);
    form->ApplyEffect(ieGray);
    form->UpdateActions();
    // Grey has no saturation to change but still has levels; black and white loses brightness and
    // contrast too.
    EXPECT_FALSE(form->EffectActions[ieSaturation]->isEnabled());
    EXPECT_TRUE(form->EffectActions[ieLevels]->isEnabled());
    form->ApplyEffect(ieMonochrome);
    form->UpdateActions();
    EXPECT_FALSE(form->EffectActions[ieBrightnessContrast]->isEnabled());
}

TEST_F(DocImagesForm, TheUndoImageFollowsTheChangedSettings)
{
    open();
    const QByteArray before = PackedBits(form->CurrentPage()->Image.Image);
    form->ApplyEffect(ieInvert);
    auto files = [this] { return QDir(folder.path()).entryList(QDir::Files).size(); };
    // Counted after the effect, while the undo picture is still in memory. The settings then move
    // that picture to a file, one more, and back again, after which the file is gone.
    const auto filesBefore = files();
    AnswerDialog<TDocImagesSettingsForm>([](TDocImagesSettingsForm* d) {
        d->UndoBufferInFileBox->setChecked(true);
        d->acCommit->trigger();
    });
    form->acImagesSettings->trigger();
    EXPECT_TRUE(form->ImageSettings().UndoBufferInFile);
    EXPECT_EQ(files(), filesBefore + 1);
    AnswerDialog<TDocImagesSettingsForm>([](TDocImagesSettingsForm* d) {
        d->UndoBufferInFileBox->setChecked(false);
        d->acCommit->trigger();
    });
    form->acImagesSettings->trigger();
    EXPECT_EQ(files(), filesBefore);
    form->acUndo->trigger();
    // The undo picture has to survive both moves unharmed.
    EXPECT_EQ(PackedBits(form->CurrentPage()->Image.Image), before);
}


// The thumbnails are pictures alone, with no line under them for a caption they do not have (the
// selection showed there as an empty bar), and the page stands right beside the list however
// the window is sized.
TEST_F(DocImagesForm, TheThumbnailListHoldsPicturesAloneBesideThePage)
{
    open();
    auto* splitter = form->findChild<QSplitter*>(QStringLiteral("ImageSplitter"));
    ASSERT_TRUE(splitter);
    QWidget* page = splitter->widget(1);
    for (const QSize size : {QSize(900, 640), QSize(1250, 900), QSize(700, 500)}) {
        form->resize(size);
        QApplication::processEvents();
        // `QRect::right()` is the last column inside the list, hence the extra 1. With a list
        // ending at column 119 and a handle of 5, the page may start at 125 at the latest.
        EXPECT_LE(page->geometry().left() - form->ThumbnailList->geometry().right() - 1, splitter->handleWidth())
            << size.width() << "x" << size.height();
    }
    const int iconHeight = form->ThumbnailList->item(0)->icon().actualSize(form->ThumbnailList->iconSize()).height();
    for (int i = 0; i < form->ThumbnailList->count(); ++i) {
        const QRect rect = form->ThumbnailList->visualItemRect(form->ThumbnailList->item(i));
        // Less than the picture plus one line of text, so no room is set aside for a caption.
        EXPECT_LT(rect.height(), iconHeight + QFontMetrics(form->ThumbnailList->font()).height()) << i;
    }
}

namespace {
// Acts once on the first window of the kind that comes up (a pop-up menu or a modal dialog) while
// the clerk's step runs.
template <class W>
class WhenShown {
public:
    // The timer is not stopped after the first window: `act` runs at each tick that finds a `W` on
    // top. It therefore has to close the window, and one object can serve several dialogs in turn.
    explicit WhenShown(std::function<void(W*)> act) : act_(std::move(act))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // Qt keeps pop-up menus apart from modal dialogs, so the kind of `W` decides which of
            // the two is asked for.
            QWidget* top = std::is_base_of_v<QMenu, W> ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
            if (auto* w = qobject_cast<W*>(top)) {
                ++Count;
                act_(w);
            }
        });
        timer_.start(5);
    }
    int Count = 0;

private:
    std::function<void(W*)> act_;
    QTimer timer_;
};

// Opens the drop-down of a menu button by its arrow and clicks the item with the caption.
void chooseFromDropDown(QToolButton* button, const QString& caption)
{
    WhenShown<QMenu> menu([&](QMenu* m) {
        for (QAction* a : m->actions())
            if (a->text() == caption)
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    });
    // Three pixels from the right edge, on the arrow. The click returns when the menu has closed,
    // and by then the handler above has chosen the item.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 3, button->height() / 2));
    ASSERT_EQ(menu.Count, 1) << caption.toStdString();
}
} // namespace

// The control bar holds its four bars one after another; print and the additional parameters
// stand on them with their pictures, and the parameters' button only while the opener edits them.
// A single-page viewer has no navigation bar, and its image bar comes first.
TEST_F(DocImagesForm, TheControlBarHoldsFourToolBarsWithPrintAndTheAdditionalParameters)
{
    int edited = 0;
    host.Params.OnAddImageParams = [&](QWidget*, TImageRecData*, TImageData*, TImageDataEx*, bool&) { ++edited; };
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    auto* control = form->findChild<QWidget*>("ImagesControlBar");
    ASSERT_NE(control, nullptr);
    QStringList order;
    // The right edge of the bar before; each bar has to start at or beyond it, which proves the
    // order from left to right.
    int right = 0;
    for (const char* name : {"NavigationToolBar", "ImageToolBar", "EditToolBar", "ZoomToolBar"}) {
        auto* bar = control->findChild<QToolBar*>(name);
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_TRUE(bar->isVisible()) << name;
        EXPECT_GE(bar->x(), right) << name;
        right = bar->geometry().right();
    }
    auto* print = qobject_cast<QToolButton*>(form->findChild<QToolBar*>("ImageToolBar")->widgetForAction(form->acPrint));
    ASSERT_TRUE(print && print->isVisible());
    EXPECT_FALSE(print->icon().isNull());
    auto* params = form->findChild<QToolButton*>("AddParamsButton");
    ASSERT_TRUE(params && params->isVisible());
    EXPECT_EQ(params->parentWidget(), form->findChild<QToolBar*>("EditToolBar"));
    EXPECT_FALSE(params->icon().isNull());
    form->UpdateActions();
    QTest::mouseClick(params, Qt::LeftButton);
    EXPECT_EQ(edited, 1);
    QStringList printed;
    {
        // Kept in a block so that its timer ends with the print dialog and cannot close a later
        // one.
        WhenShown<QDialog> dialog([&](QDialog* d) {
            printed << d->objectName();
            d->reject();
        });
        QTest::mouseClick(print, Qt::LeftButton);
    }
    EXPECT_EQ(printed, QStringList{"ImagePrintForm"});
    // Remembered before the window goes. Without the parameters' button the edit bar gets shorter,
    // and the zoom bar has to move left.
    const int zoomWithParams = form->findChild<QToolBar*>("ZoomToolBar")->x();
    delete form.data();

    host.Params.OnAddImageParams = nullptr;
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    EXPECT_FALSE(form->findChild<QToolButton*>("AddParamsButton")->isVisible());
    EXPECT_LT(form->findChild<QToolBar*>("ZoomToolBar")->x(), zoomWithParams);
    delete form.data();

    host.Params.MaxImageCount = 1;
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    EXPECT_FALSE(form->findChild<QToolBar*>("NavigationToolBar")->isVisible());
    // The hidden navigation bar leaves no gap: the image bar starts at the very left.
    EXPECT_EQ(form->findChild<QToolBar*>("ImageToolBar")->x(), 0);
}

// The add button offers scan and import on its drop-down: the command chosen there runs at once
// and stays on the button, whose click then runs it again.
TEST_F(DocImagesForm, TheAddButtonRunsTheCommandItsDropDownChoseAndKeepsIt)
{
    testsupport::TempFolder files;
    TImageData picture;
    NewImage(20, 10, ifGray8, picture);
    ASSERT_TRUE(SaveImagesToFile(files.file("one.tif"), "tif", {{&picture, 100, 100}}, {}));
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.data()));
    form->UpdateActions();
    QToolButton* add = form->findChild<QToolButton*>("AddImageToolButton");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->defaultAction(), form->acImageScan);
    ASSERT_NE(add->menu(), nullptr);
    // The drop-down has actions of its own. The button's default action is the window's command,
    // so these are different objects.
    EXPECT_EQ(add->menu()->actions(),
              (QList<QAction*>{form->findChild<QAction*>("acImageScanPopup"), form->findChild<QAction*>("acImageImportPopup")}));
    QStringList titles;
    QString file = files.file("one.tif");
    // One object answers all the file dialogs of this test. It reads `file` at each of them: a
    // name is chosen and accepted, an empty name cancels the dialog.
    WhenShown<QFileDialog> dialog([&](QFileDialog* d) {
        titles << d->windowTitle();
        if (file.isEmpty()) {
            d->reject();
            return;
        }
        d->selectFile(file);
        static_cast<QDialog*>(d)->accept();
    });
    chooseFromDropDown(add, "Імпортувати");
    EXPECT_EQ(titles, QStringList{"Імпортувати зображення із файла"});
    EXPECT_EQ(form->ThumbnailList->count(), 4);
    EXPECT_EQ(add->defaultAction(), form->acImageImport);
    ASSERT_NE(add->menu(), nullptr);
    file.clear();
    // Near the left edge, on the button itself and not its arrow. It asks for a file again, and as
    // `file` is now empty the import is cancelled and adds no page.
    QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(4, add->height() / 2));
    EXPECT_EQ(titles.size(), 2);
    EXPECT_EQ(form->ThumbnailList->count(), 4);

    form->UpdateActions();
    chooseFromDropDown(add, "Сканувати");
    // The scan goes on in the event loop after the command has returned, so the new page is
    // counted only when the run has ended.
    WaitForScanRun(form);
    EXPECT_EQ(form->ThumbnailList->count(), 5);
    EXPECT_EQ(add->defaultAction(), form->acImageScan);
    EXPECT_EQ(titles.size(), 2);
    // The drop-down shows the window's keys, which stay the window's own: Ctrl+O still imports.
    EXPECT_EQ(form->findChild<QAction*>("acImageImportPopup")->shortcut(), QKeySequence("Ctrl+O"));
    form->ThumbnailList->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    // Exactly one dialog more. If the drop-down's action also claimed Ctrl+O in the window, Qt
    // would find the key ambiguous and run neither command.
    EXPECT_EQ(titles.size(), 3);
}
