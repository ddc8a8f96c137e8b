/*
 * Runs the window in which the pages of a document are viewed, edited, reordered, exported and at
 * last stored through the callbacks in FParams. The constructor builds the controls, then the
 * commands that refer to them, and Activate has FPagesPart load the pages. FPages owns the pages,
 * deleted ones included, while the thumbnail list holds the visible order; the two are tied by
 * thumbnail ids, not by index. FCurrentPage and FCurrentIndex name the page shown, and a new
 * selection reaches them after a short timer delay. One undo step belongs to that page and is
 * dropped when another is shown. Closing goes through CloseQuery, where ExecResult 1 means that
 * changes are to be written.
 */
#include "originals/images/DocImagesForm.h"

#include "framework/forms/DBExtActions.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/forms/DialogActions.h"
#include "framework/forms/Dbprogressbardirect.h"
#include "framework/forms/TypedChanges.h"
#include "framework/foundation/DBExtRegistry.h"
#include "framework/foundation/Fileservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/ListWindowParts.h"
#include "originals/images/DocImagesExport.h"
#include "originals/images/DocImagesPages.h"
#include "originals/images/DocImagesSettingsForm.h"
#include "originals/images/DocImagesStatus.h"
#include "originals/images/DocImagesStrings.h"
#include "originals/images/DocImagesToolBars.h"
#include "originals/images/DocImagesZoom.h"
#include "originals/images/ImageBox.h"
#include "originals/images/ImageEffectDialogs.h"
#include "originals/images/ImagePrintForm.h"
#include "originals/images/ViewerPictures.h"
#include "platform/imaging/ImageFiles.h"
#include "platform/scanning/ScanSources.h"
#include "framework/forms/SplitterExtents.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QToolTip>
#include <QVBoxLayout>

using namespace imaging;

// The pointer to the parameters is kept and its callbacks are used as long as the window lives, so
// the caller must keep the object alive until then.
TDocImagesForm::TDocImagesForm(QWidget* owner, TDocImagesParams* params, int32_t iconIndex, bool modal)
    : TDBExtForm(owner, false, nullptr, nullptr, iconIndex, modal, nullptr), FParams(params)
{
    setObjectName(QStringLiteral("DocImagesForm"));
    FPagesPart = std::make_unique<TDocImagesPages>(*this);
    // The undo image is put into a defined state first, because ClearUndo and the destructor free
    // it without asking whether anything was ever saved in it.
    InitImageEx(FUndoImage);
    setWindowTitle(FParams->Caption);
    if (FParams->SettingsStore)
        FImageSettings.Load(FParams->SettingsStore);
    // The order matters: BuildActions hands the zoom helper its fit commands and adds to the menu
    // bar and layout, which BuildControls has created.
    BuildControls();
    BuildActions();
    // A viewer limited to one page has nothing to choose between, so the list and the commands for
    // moving among pages disappear.
    const bool single = FParams->MaxImageCount == 1;
    if (single) {
        ThumbnailList->hide();
        acShowThumbnailList->setVisible(false);
        for (QAction* a : {acFirstImage, acPreviousImage, acNextImage, acLastImage})
            a->setVisible(false);
        ToolBars->SetSinglePage(true);
    }
    acAddImageParams->setVisible(bool(FParams->OnAddImageParams));
    ImageBox->Resample = FImageSettings.ImageResample;
    FLastScrollPos = 0;
    // The timer fires once, 300 ms after the last restart. Someone stepping quickly through the
    // thumbnails thus loads just the page they stop at.
    ImageUpdateTimer.setSingleShot(true);
    ImageUpdateTimer.setInterval(300);
    connect(&ImageUpdateTimer, &QTimer::timeout, this, [this] { ImageUpdateTimerTimer(); });
    UpdateDescription();
    UpdateActions();
    // The commands follow what changes outside them too (a selection dragged with the mouse, a
    // scale typed into the zoom box, a thumbnail clicked): the framework's pass runs them while
    // the application is idle and whenever the focus moves.
    TDBFCustomAction::AddUpdatePass(this, [this] { UpdateActions(); });
    // The window's state is saved and reset by the framework's commands, which a modal window
    // carries itself.
    SupportedActions.Add<TDBFSaveSettings>().Add<TDBFResetSettings>();
    rz::pickers::NewWindowActions(this, acSaveSettings, acResetSettings);
    NameActions({{acSaveSettings, "acSaveSettings"}, {acResetSettings, "acResetSettings"}});
    // The filter sits on the application because key events go to whichever widget has the focus,
    // and eventFilter has to notice Shift in any widget of this window.
    qApp->installEventFilter(this);
}

// Pages and the undo step may have left image files on disk. They are working copies of this
// window and go with it, whether or not the pages were stored.
TDocImagesForm::~TDocImagesForm()
{
    FreeImageEx(FUndoImage);
    if (!FUndoFileName.isEmpty())
        QFile::remove(FUndoFileName);
    for (const auto& page : FPages)
        if (!page->FileName.isEmpty())
            QFile::remove(page->FileName);
}

// Creates the widgets from the outside in, then the zoom helper, then the connections. The helper
// needs both the image box and the zoom box, so it comes after them.
void TDocImagesForm::BuildControls()
{
    resize(900, 640);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MainMenu"));
    layout->setMenuBar(menu);
    ImageSplitter = new QSplitter(Qt::Horizontal, this);
    ImageSplitter->setObjectName(QStringLiteral("ImageSplitter"));
    rz::forms::KeepPanes(ImageSplitter);
    ThumbnailList = new TThumbnailList(ImageSplitter);
    ThumbnailList->viewport()->installEventFilter(this);
    DescriptionSplitter = new QSplitter(Qt::Vertical, ImageSplitter);
    DescriptionSplitter->setObjectName(QStringLiteral("DescriptionSplitter"));
    rz::forms::KeepPanes(DescriptionSplitter);
    ImageBox = new TImageBox(DescriptionSplitter);
    DescriptionMemo = new TLazyMemo(DescriptionSplitter);
    DescriptionMemo->setObjectName(QStringLiteral("DescriptionMemo"));
    DescriptionMemo->setToolTip(Disr::_strShowDescriptionHint);
    DescriptionSplitter->setStretchFactor(0, 1);
    DescriptionSplitter->setSizes({560, 62});
    // The list keeps its own width and the page takes the rest: left to itself the splitter
    // shares the width out by the panes' hints and left a blank gap beside the list.
    ImageSplitter->setStretchFactor(0, 0);
    ImageSplitter->setStretchFactor(1, 1);
    ImageSplitter->setSizes({ThumbnailList->width(), width()});
    layout->addWidget(ImageSplitter, 1);
    StatusBar = new QStatusBar(this);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setSizeGripEnabled(false);
    const int widths[8] = {150, 100, 100, 40, 60, 40, 40, 50};
    for (int i = 0; i < 8; ++i) {
        StatusPanels[i] = new QLabel(StatusBar);
        StatusPanels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanels[i]->setMinimumWidth(widths[i]);
        if (i >= 1 && i <= 6)
            StatusPanels[i]->setAlignment(Qt::AlignCenter);
        // The last panel has stretch 1 and takes the spare width. By index, panel 0 shows
        // progress, 1 the colour kind, 2 the size of the selection or page, 3 the resolution, 4
        // the memory size, 5 the page count and 6 the current page's number.
        StatusBar->addWidget(StatusPanels[i], i == 7 ? 1 : 0);
    }
    const QString hints[8] = {QString(), Disr::_msgStatusHint2, Disr::_msgStatusHint3, Disr::_msgStatusHint4,
                              Disr::_msgStatusHint5, Disr::_msgStatusHint6, Disr::_msgStatusHint7, QString()};
    for (int i = 0; i < 8; ++i)
        StatusPanels[i]->setToolTip(hints[i]);
    layout->addWidget(StatusBar);
    ZoomBox = new QComboBox(this);
    ZoomBox->setObjectName(QStringLiteral("ZoomBox"));
    ZoomBox->setEditable(true);
    ZoomBox->setInsertPolicy(QComboBox::NoInsert);
    ZoomBox->addItems(Disr::_strZoomItems.Lines());
    ZoomBox->setToolTip(Disr::_strZoomBoxHint);
    ZoomBox->lineEdit()->setMaxLength(5);
    // The box is as wide as the scale typed into it ("1600%"), so that it stands in the tool bar
    // beside the commands; its list opens wide enough for its longest item.
    ZoomBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ZoomBox->setMinimumContentsLength(6);
    ZoomBox->view()->setMinimumWidth(ZoomBox->view()->sizeHintForColumn(0) +
                                     2 * ZoomBox->view()->frameWidth() +
                                     ZoomBox->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    // Gives the scale at which the page appears in its printed size. A screen resolution of 96 and
    // a page of 300 dpi give 96 * 100 / 300 = 32 percent; without a page or a resolution it is
    // 100. Both values are read at the time of the call, so a change of settings or page is
    // followed.
    Zoom = new TDocImagesZoom(ImageBox, ZoomBox, [this] {
        const int dpi = FCurrentPage ? FCurrentPage->Image.XDpi : 0;
        return dpi > 0 ? FImageSettings.ScreenResolution * 100 / dpi : 100;
    });
    // A new scale can move the scroll bar. The position is recorded again so that ScrollPage does
    // not compare with one from before the change.
    connect(ImageBox, &TImageBox::ScaleChanged, this, [this] {
        Zoom->ScaleChanged();
        FLastScrollPos = ImageBox->verticalScrollBar()->value();
    });
    connect(ImageBox, &TImageBox::SelectionChanged, this, [this] { UpdateSelectionSize(); });
    connect(ImageBox, &TImageBox::Scrolled, this, [this](TImageBox::TScrollDirection d) { ScrollPage(int(d)); });
    // A click just starts the delayed switch; the page itself is changed by ImageUpdateTimerTimer.
    connect(ThumbnailList, &QListWidget::itemClicked, this, [this] { RestartPageSwitch(); });
    connect(DescriptionMemo, &QPlainTextEdit::textChanged, this, [this] { DescriptionMemoChange(); });
}

// Makes a command whose handler is run by RunUserAction and followed by a refresh of the commands'
// state. With a null handler nothing is connected, and the caller has to do both itself.
QAction* TDocImagesForm::MakeAction(const char* name, const QString& caption, const QString& hint,
                                    const QKeySequence& key, void (TDocImagesForm::*handler)())
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setToolTip(hint.isEmpty() ? caption : hint);
    action->setStatusTip(hint);
    if (!key.isEmpty())
        action->setShortcut(key);
    // Adding the action to the window makes its shortcut work there even when no menu or tool bar
    // contains it, as with acClearSelection.
    addAction(action);
    if (handler)
        connect(action, &QAction::triggered, this, [this, handler] {
            RunUserAction(this, [&] { (this->*handler)(); });
            UpdateActions();
        });
    return action;
}

// Creates the commands first and then spreads them over the menus, the context menu, the icons and
// the tool bars. Those later steps copy pointers, so a command must exist before it is listed.
void TDocImagesForm::BuildActions()
{
    acImageImport = MakeAction("acImageImport", Disr::_strImageImport, Disr::_strImageImportHint,
                               QKeySequence(Qt::CTRL | Qt::Key_O), &TDocImagesForm::acImageImportExecute);
    // With Shift the command replaces the current page, so its key works with Shift too.
    acImageImport->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_O), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)});
    BuildScanAction();
    acPrint = MakeAction("acPrint", Disr::_strPrint, Disr::_strPrintHint, QKeySequence(Qt::CTRL | Qt::Key_P),
                         &TDocImagesForm::acPrintExecute);
    acImageExport = MakeAction("acImageExport", Disr::_strImageExport, Disr::_strImageExportHint, {}, nullptr);
    acImageExportAll = MakeAction("acImageExportAll", Disr::_strImageExportAll, Disr::_strImageExportAllHint, {}, nullptr);
    // These two need an argument for ExportImages and so are connected by hand: 0 exports the
    // selected page and 2 all pages.
    connect(acImageExport, &QAction::triggered, this, [this] { RunUserAction(this, [&] { ExportImages(0); }); });
    connect(acImageExportAll, &QAction::triggered, this, [this] { RunUserAction(this, [&] { ExportImages(2); }); });
    acAddImageParams = MakeAction("acAddImageParams", Disr::_strAddImageParams, Disr::_strAddImageParamsHint,
                                  QKeySequence(Qt::Key_F7), &TDocImagesForm::acAddImageParamsExecute);
    acDeleteImage = MakeAction("acDeleteImage", Disr::_strDeleteImage, Disr::_strDeleteImageHint,
                               QKeySequence(Qt::Key_F8), &TDocImagesForm::acDeleteImageExecute);
    acMoveImageUp = MakeAction("acMoveImageUp", Disr::_strMoveImageUp, Disr::_strMoveImageUpHint, {},
                               &TDocImagesForm::acMoveImageUpExecute);
    acMoveImageDown = MakeAction("acMoveImageDown", Disr::_strMoveImageDown, {}, {},
                                 &TDocImagesForm::acMoveImageDownExecute);
    acCommit = MakeAction("acCommit", Disr::_strCommit, Disr::_strViewerCommitHint, QKeySequence(Qt::CTRL | Qt::Key_S),
                          &TDocImagesForm::acCommitExecute);
    acCancel = MakeAction("acCancel", Disr::_strCancel, Disr::_strViewerCancelHint, QKeySequence(Qt::Key_Escape),
                          &TDocImagesForm::acCancelExecute);
    acUndo = MakeAction("acUndo", Disr::_strUndo, {}, QKeySequence(Qt::CTRL | Qt::Key_Z), &TDocImagesForm::acUndoExecute);
    acFirstImage = MakeAction("acFirstImage", Disr::_strFirstImage, Disr::_strFirstImageHint, {},
                              &TDocImagesForm::acFirstImageExecute);
    acPreviousImage = MakeAction("acPreviousImage", Disr::_strPreviousImage, Disr::_strPreviousImageHint,
                                 QKeySequence(Qt::ALT | Qt::Key_PageUp), &TDocImagesForm::acPreviousImageExecute);
    acNextImage = MakeAction("acNextImage", Disr::_strNextImage, Disr::_strNextImageHint,
                             QKeySequence(Qt::ALT | Qt::Key_PageDown), &TDocImagesForm::acNextImageExecute);
    acLastImage = MakeAction("acLastImage", Disr::_strLastImage, Disr::_strLastImageHint, {},
                             &TDocImagesForm::acLastImageExecute);
    acFitToImage = MakeAction("acFitToImage", Disr::_strFitToImage, {}, {}, &TDocImagesForm::acFitToImageExecute);
    acFitToImageWidth = MakeAction("acFitToImageWidth", Disr::_strFitToImageWidth, Disr::_strFitToImageWidthHint, {},
                                   &TDocImagesForm::acFitToImageWidthExecute);
    acFitToOriginalSize = MakeAction("acFitToOriginalSize", Disr::_strFitToOriginalSize, {}, {},
                                     &TDocImagesForm::acFitToOriginalSizeExecute);
    // The group is exclusive, so checking one fit command unchecks the others. The same holds for
    // the drag and select tools further down.
    auto* fit = new QActionGroup(this);
    for (QAction* a : {acFitToImage, acFitToImageWidth, acFitToOriginalSize}) {
        a->setCheckable(true);
        fit->addAction(a);
    }
    // Checking an action from code does not emit triggered, so this sets the mark without zooming
    // anything.
    acFitToImage->setChecked(true);
    Zoom->SetFitActions(acFitToImage, acFitToImageWidth, acFitToOriginalSize);
    acZoomIn = MakeAction("acZoomIn", Disr::_strZoomIn, Disr::_strZoomInHint, {}, &TDocImagesForm::acZoomInExecute);
    acZoomOut = MakeAction("acZoomOut", Disr::_strZoomOut, Disr::_strZoomOutHint, {}, &TDocImagesForm::acZoomOutExecute);
    acDragTool = MakeAction("acDragTool", Disr::_strDragTool, Disr::_strDragToolHint, {}, &TDocImagesForm::acDragToolExecute);
    acSelectTool = MakeAction("acSelectTool", Disr::_strSelectTool, Disr::_strSelectToolHint, {},
                              &TDocImagesForm::acSelectToolExecute);
    auto* tools = new QActionGroup(this);
    for (QAction* a : {acDragTool, acSelectTool}) {
        a->setCheckable(true);
        tools->addAction(a);
    }
    acDragTool->setChecked(true);
    acClearSelection = MakeAction("acClearSelection", QStringLiteral("acClearSelection"), {},
                                  QKeySequence(Qt::CTRL | Qt::Key_D), &TDocImagesForm::acClearSelectionExecute);
    acShowThumbnailList = MakeAction("acShowThumbnailList", Disr::_strShowThumbnails, Disr::_strShowThumbnailsHint, {},
                                     &TDocImagesForm::acShowThumbnailListExecute);
    acShowDescription = MakeAction("acShowDescription", Disr::_strShowDescription, Disr::_strShowDescriptionHint, {},
                                   &TDocImagesForm::acShowDescriptionExecute);
    acImagesSettings = MakeAction("acImagesSettings", Disr::_strImagesSettings, Disr::_strImagesSettingsHint, {},
                                  &TDocImagesForm::acImagesSettingsExecute);
    acShowStatusBar = MakeAction("acShowStatusBar", Disr::_strShowStatusBar, {}, {},
                                 &TDocImagesForm::acShowStatusBarExecute);
    // These commands start checked because their panes start visible. The handlers copy the check
    // mark to the pane, so the two must agree from the beginning.
    for (QAction* a : {acShowThumbnailList, acShowDescription, acShowStatusBar}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    // The tag is the index into both ImageEffectActions and EffectActions. An entry without a name
    // gets no action, so loops over EffectActions test for null. Entries 0 and 1 and those for
    // ieColor, ieGray and ieMonochrome must have names, since they are used without such a test.
    for (int tag = 0; tag < 17; ++tag) {
        const TEffectAction& e = ImageEffectActions[tag];
        if (!e.name)
            continue;
        QAction* a = MakeAction(e.name, QString::fromUtf8(e.caption), QString::fromUtf8(e.hint),
                                QKeySequence(QString::fromLatin1(e.key)), nullptr);
        a->setData(tag);
        connect(a, &QAction::triggered, this, [this, tag] {
            RunUserAction(this, [&] {
                if (!FCurrentPage)
                    return;
                // Crop needs the selection that the user has drawn; for other effects it is
                // removed before their values are asked for.
                if (tag != ieCrop)
                    ImageBox->SetSelection(QRect());
                TEffectValues values;
                const bool go = AskEffectValues(this, tag, FCurrentPage->Image, values);
                update();
                // The page is changed only after AskEffectValues has agreed; otherwise the page
                // and its undo step stay as they were.
                if (go)
                    ApplyEffect(tag, values);
            });
            UpdateActions();
        });
        EffectActions[tag] = a;
    }

    auto* menu = static_cast<QMenuBar*>(layout()->menuBar());
    QMenu* image = menu->addMenu(Disr::_strMenuImage);
    image->addActions({acImageScan, acImageImport, acAddImageParams, acDeleteImage, acMoveImageUp, acMoveImageDown, acPrint,
                       acImageExport, acImageExportAll});
    image->addSeparator();
    image->addActions({acCommit, acCancel});
    QMenu* processing = menu->addMenu(Disr::_strMenuProcessing);
    processing->setObjectName(QStringLiteral("ProcessingMenu"));
    processing->menuAction()->setToolTip(Disr::_strMenuProcessingHint);
    processing->menuAction()->setStatusTip(Disr::_strMenuProcessingHint);
    // The menu has its own order of effects, given by tag. Numbers whose effect has no action are
    // passed over.
    for (int tag : {16, 8, 9, 0, 1, 2, 14, 15, 3, 4, 12, 13, 10, 11, 5, 6, 7})
        if (EffectActions[tag])
            processing->addAction(EffectActions[tag]);
    processing->addSeparator();
    processing->addAction(acUndo);
    QMenu* view = menu->addMenu(Disr::_strMenuView);
    view->addActions({acShowThumbnailList, acShowDescription, acShowStatusBar});
    menu->addMenu(Disr::_strMenuService)->addAction(acImagesSettings);
    ImageBox->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The context menu gets the actions that the processing menu holds at this moment, undo
    // included. An action added to that menu later would not show up here.
    ImageBox->addActions(processing->actions());

    const std::pair<QAction*, const char*> pictures[] = {
        {acImageScan, "scan"}, {acImageImport, "import"}, {acPrint, "print"}, {acAddImageParams, "add-params"},
        {acDeleteImage, "delete"}, {acMoveImageUp, "move-up"}, {acMoveImageDown, "move-down"},
        {acImageExport, "export"}, {acFirstImage, "first-page"}, {acPreviousImage, "previous-page"},
        {acNextImage, "next-page"}, {acLastImage, "last-page"}, {EffectActions[0], "rotate-left"},
        {EffectActions[1], "rotate-right"}, {acUndo, "undo"}, {acDragTool, "drag"}, {acSelectTool, "select"},
        {acFitToImage, "fit-image"}, {acFitToImageWidth, "fit-width"}, {acFitToOriginalSize, "original-size"},
        {acZoomIn, "zoom-in"}, {acZoomOut, "zoom-out"}, {acCommit, "commit"}, {acCancel, "cancel"}};
    for (const auto& [action, picture] : pictures)
        action->setIcon(ViewerPicture(picture));
    const TDocImagesToolBars::TCommands commands{
        acImageScan, acImageImport, acImageExport, acImageExportAll, acPrint, acAddImageParams, acDeleteImage,
        acMoveImageUp, acMoveImageDown, acUndo, EffectActions[0], EffectActions[1], acFirstImage, acPreviousImage,
        acNextImage, acLastImage, acDragTool, acSelectTool, acFitToImage, acFitToImageWidth, acFitToOriginalSize,
        acZoomIn, acZoomOut, acCommit, acCancel};
    ToolBars = new TDocImagesToolBars(this, commands, ZoomBox, ScaleValue(16), ScaleValue(36));
    // The tool bars go in at index 0, above the splitter that BuildControls placed in the same
    // layout. The cast relies on that layout being a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, ToolBars);
    // Without a scanner the add button imports.
    if (ScanSources().isEmpty())
        ToolBars->SetAddCommand(acImageImport);
}

// ---- Rights and small look-ups ---------------------------------------------------------------

bool TDocImagesForm::HasRight(const TImageListData* page, uint8_t bit, bool newHasAll) const
{
    // Without a page there is no right. A new page has them all when newHasAll is set. Otherwise
    // the record and the viewer must both grant the bit, unless the record has personal rights,
    // where either is enough: a bit held by the viewer alone gives false for an ordinary record
    // and true for a personal one.
    if (!page)
        return false;
    if (newHasAll && page->State == psNew)
        return true;
    const bool own = page->RecData && (page->RecData->Rights & bit);
    const bool viewer = FParams->Rights & bit;
    if (page->RecData && page->RecData->PersonalRights)
        return own || viewer;
    return own && viewer;
}

bool TDocImagesForm::HasRight(uint8_t bit, bool newHasAll) const
{
    return HasRight(FCurrentPage, bit, newHasAll);
}

// The opener may supply its own kind of record. If it has no callback or the callback returns
// null, a plain record is made, because much of this window uses RecData without testing it.
std::unique_ptr<TImageRecData> TDocImagesForm::NewRecData()
{
    std::unique_ptr<TImageRecData> record;
    if (FParams->OnCreateImageRecData)
        record = FParams->OnCreateImageRecData(this);
    return record ? std::move(record) : std::make_unique<TImageRecData>();
}

// The page comes with a record and a state but is not yet in FPages and has no thumbnail;
// AppendPage adds both.
std::unique_ptr<TImageListData> TDocImagesForm::NewPage(int state)
{
    auto page = std::make_unique<TImageListData>();
    page->RecData = NewRecData();
    page->State = state;
    return page;
}

// Gives the place in FPages, where deleted pages still count, and so not necessarily the
// thumbnail's row. An unknown or null page gives -1.
int TDocImagesForm::PageIndexOf(const TImageListData* page) const
{
    for (size_t i = 0; i < FPages.size(); ++i)
        if (FPages[i].get() == page)
            return int(i);
    return -1;
}

// Finds the page by the thumbnail's id, as the row says nothing about the place in FPages once
// thumbnails have been moved or pages deleted. A row without an id gives null.
TImageListData* TDocImagesForm::PageOfThumbnail(int thumbnailIndex) const
{
    const int id = ThumbnailList->IdAt(thumbnailIndex);
    if (id < 0)
        return nullptr;
    for (const auto& page : FPages)
        if (page->State != psDeleted && page->ThumbnailId == id)
            return page.get();
    return nullptr;
}

// The way back from a place in FPages to a row. Deleted pages have no thumbnail and give -1, so a
// row that is still needed must be asked for before the page is marked deleted.
int TDocImagesForm::ThumbnailIndexOf(int pageIndex) const
{
    if (ThumbnailList->count() == 0 || pageIndex < 0 || pageIndex >= int(FPages.size())
        || FPages[size_t(pageIndex)]->State == psDeleted)
        return -1;
    return ThumbnailList->RowOf(FPages[size_t(pageIndex)]->ThumbnailId);
}

int TDocImagesForm::SelectedThumbnail() const
{
    return ThumbnailList->currentRow();
}

// Moves the selection in the list and nothing more. The page shown changes when the caller also
// runs or restarts the page switch.
void TDocImagesForm::SelectThumbnail(int index)
{
    ThumbnailList->setCurrentRow(index);
}

// ---- Thumbnails ------------------------------------------------------------------------------

TImageData TDocImagesForm::MakeThumbnail(int size, const TImageDataEx& image, TResizeFilter filter) const
{
    TImageData thumbnail;
    if (!TestImage(image.Image))
        return thumbnail;
    // The longer side becomes size and the other keeps the proportion. For 2480 x 3508 and size 96
    // the scale is about 36.54, which gives 68 x 96. A strip of 5000 x 20 would round to a height
    // of 0, hence the lower bound of 1. Images smaller than size are enlarged.
    const double scale = double(std::max(image.Image.Width(), image.Image.Height())) / size;
    const int w = std::max(1, int(std::lround(image.Image.Width() / scale)));
    const int h = std::max(1, int(std::lround(image.Image.Height() / scale)));
    thumbnail = image.Image;
    // An image of pure black and white has no shades between them, so it becomes grey first and
    // the resizing can blend neighbouring pixels.
    if (thumbnail.Format == ifBinary)
        ConvertImage(thumbnail, ifGray8);
    ResizeImage(thumbnail, w, h, filter);
    return thumbnail;
}

QIcon TDocImagesForm::ThumbnailIcon(const TImageDataEx& image) const
{
    return QIcon(QPixmap::fromImage(ToQImage(MakeThumbnail(96, image, TResizeFilter::Bilinear))));
}

// Without a thumbnail the index is -1, for which the list returns a null item, and nothing is
// done.
void TDocImagesForm::UpdateThumbnail()
{
    if (!FCurrentPage)
        return;
    const int index = ThumbnailIndexOf(FCurrentIndex);
    if (QListWidgetItem* item = ThumbnailList->item(index))
        item->setIcon(ThumbnailIcon(FCurrentPage->Image));
}

// Takes over the page and makes it current, but does not draw it; showing the picture and
// refreshing the status are left to the caller.
void TDocImagesForm::AppendPage(std::unique_ptr<TImageListData> page)
{
    // The id comes from a counter that goes up with each page added, so it still identifies the
    // page after rows have moved.
    page->ThumbnailId = FNextThumbnailId++;
    QListWidgetItem* item = ThumbnailList->Add(ThumbnailIcon(page->Image), page->ThumbnailId);
    FPages.push_back(std::move(page));
    FCurrentIndex = int(FPages.size()) - 1;
    // The raw pointer stays valid when FPages grows, because the vector moves its unique_ptr
    // elements and not the pages they own.
    FCurrentPage = FPages.back().get();
    ThumbnailList->setCurrentItem(item);
}

// ---- Loading ---------------------------------------------------------------------------------

bool TDocImagesForm::eventFilter(QObject* watched, QEvent* event)
{
    // The opener names the hint of the thumbnail under the mouse.
    if (watched == ThumbnailList->viewport() && event->type() == QEvent::ToolTip && FParams->OnGetThumbnailHint) {
        // Asks the opener for the hint of the page under the mouse. Returning true ends the event
        // here, so the list does not show a tip of its own; an empty hint hides one that is still
        // open.
        auto* help = static_cast<QHelpEvent*>(event);
        QString hint;
        if (QListWidgetItem* item = ThumbnailList->itemAt(help->pos()))
            if (TImageListData* page = PageOfThumbnail(ThumbnailList->row(item)))
                FParams->OnGetThumbnailHint(this, page->RecData.get(), hint);
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, ThumbnailList->viewport());
        return true;
    }
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift) {
        // Shift turns import into replacement, so UpdateActions must run when the key goes down
        // and when it comes up. The filter sees the keys of the whole application, and the window
        // test leaves out other windows.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this)
            UpdateActions();
    }
    return TDBExtForm::eventFilter(watched, event);
}

void TDocImagesForm::Activate()
{
    TDBExtForm::Activate();
    FPagesPart->LoadPages();
}

// ---- Pages ------------------------------------------------------------------------------------

void TDocImagesForm::LoadPages()
{
    FPagesPart->LoadPages();
}

bool TDocImagesForm::ImportFile(const QString& fileName, bool replace)
{
    return FPagesPart->ImportFile(fileName, replace);
}

void TDocImagesForm::acImageImportExecute()
{
    FPagesPart->ImportChosenFiles();
}

bool TDocImagesForm::CheckPages()
{
    return FPagesPart->CheckPages();
}

bool TDocImagesForm::WritePages()
{
    return FPagesPart->WritePages();
}

// ---- Page switch -----------------------------------------------------------------------------

void TDocImagesForm::RestartPageSwitch()
{
    // Begins the wait again from zero. Three quick steps forward therefore cause one switch, to
    // the third page.
    ImageUpdateTimer.stop();
    ImageUpdateTimer.start();
}

// Shows the page of the selected thumbnail, and does nothing if that page is already current.
// ScrollPage also calls it directly, which is why it first stops a switch that may still be
// waiting.
void TDocImagesForm::ImageUpdateTimerTimer()
{
    ImageUpdateTimer.stop();
    TImageListData* page = PageOfThumbnail(SelectedThumbnail());
    if (!page || page == FCurrentPage)
        return;
    TWaitCursor wait;
    ImageBox->SetSelection(QRect());
    // The undo step belongs to the page being left and would otherwise be applied to the next one.
    // It must go while FCurrentPage still names the old page.
    ClearUndo();
    // If the old page cannot be released, the switch is given up and the selection returns to the
    // page still on screen.
    if (!ReleasePageMemory()) {
        SelectThumbnail(ThumbnailIndexOf(FCurrentIndex));
        return;
    }
    FCurrentPage = page;
    FCurrentIndex = PageIndexOf(page);
    // The pixels must be there before the picture is shown, and the picture before the zoom is
    // applied, since fitting depends on its size.
    FPagesPart->LoadCurrentPixels();
    ShowCurrentImage(false);
    Zoom->Apply();
    UpdateStatusBar();
    UpdateDescription();
    UpdateActions();
}

// Turns the page when scrolling has reached an edge. The sign of this is a bar that stands where
// the previous scroll left it. Going from 700 to a maximum of 800 just records 800; the next
// scroll down finds 800 again and moves to the next page.
void TDocImagesForm::ScrollPage(int direction)
{
    const auto d = TImageBox::TScrollDirection(direction);
    if (d == TImageBox::TScrollDirection::sdNone)
        return;
    QScrollBar* bar = ImageBox->verticalScrollBar();
    const int position = bar->value();
    if (position == FLastScrollPos) {
        // Position 0 is not counted as the bottom, even for a page that fits and has a maximum of
        // 0. There the direction alone decides between the next and the previous page.
        const bool atBottom = position != 0 && position == bar->maximum();
        if ((atBottom || (position == 0 && d == TImageBox::TScrollDirection::sdDown)) && FParams->MaxImageCount != 1
            && ThumbnailList->count() > 0 && SelectedThumbnail() < ThumbnailList->count() - 1) {
            SelectThumbnail(SelectedThumbnail() + 1);
            ImageUpdateTimerTimer();
            // Reading goes on without a jump: the next page starts at its top, and the previous
            // one opens at its bottom.
            bar->setValue(0);
        } else if (position == 0 && d == TImageBox::TScrollDirection::sdUp && SelectedThumbnail() > 0) {
            SelectThumbnail(SelectedThumbnail() - 1);
            ImageUpdateTimerTimer();
            bar->setValue(bar->maximum());
        }
    }
    // Recorded after a possible page turn, so the next comparison uses the position on the page
    // now shown.
    FLastScrollPos = bar->value();
}

// ---- Print -----------------------------------------------------------------------------------

void TDocImagesForm::acPrintExecute()
{
    if (!FCurrentPage)
        return;
    TImagePrintForm dialog(this, &FCurrentPage->Image, FParams->Caption);
    dialog.exec();
}

// ---- Settings --------------------------------------------------------------------------------

void TDocImagesForm::acImagesSettingsExecute()
{
    FTwainSource.reset();   // the next scan chooses and sets up its source again
    TDocImagesSettingsForm dialog(this, &FImageSettings, ScanSources());
    // Any result but 1 leaves the view and the place of the undo image as they are.
    if (dialog.exec() != 1)
        return;
    ImageBox->Resample = FImageSettings.ImageResample;
    ImageBox->viewport()->update();
    UpdateStatusBar();
    Zoom->Apply();
    // The rest moves an existing undo image. A filled FUndoFileName means that it is in the file,
    // an empty one that it is in FUndoImage, and the other undo code relies on this.
    if (FUndoKind == 0)
        return;
    // The undo image follows where it is now asked to be kept.
    if (FImageSettings.UndoBufferInFile && FUndoFileName.isEmpty()) {
        // The image in memory is freed only after the file has been written. If that fails the
        // name is cleared again and the step stays usable from memory.
        if (NewTempFile(FUndoFileName) && WriteImageToTempFile(FUndoImage, FUndoFileName))
            FreeImageEx(FUndoImage);
        else
            FUndoFileName.clear();
    } else if (!FImageSettings.UndoBufferInFile && !FUndoFileName.isEmpty()) {
        // Read back before the file is removed, since the file holds the step's image at this
        // point.
        LoadTempImageFile(FUndoFileName, FUndoImage);
        QFile::remove(FUndoFileName);
        FUndoFileName.clear();
    }
}

// ---- Undo ------------------------------------------------------------------------------------

void TDocImagesForm::SaveUndo()
{
    if (!FCurrentPage)
        return;
    // Must run before the page is changed. The state, the ImageChanged mark and Dirty are saved
    // with the pixels, so that undoing also takes back the signs that there is something to store.
    FUndoPageState = FCurrentPage->State;
    FUndoImageChanged = FCurrentPage->RecData && FCurrentPage->RecData->ImageChanged;
    FUndoDirty = FCurrentPage->Dirty;
    FUndoSelection = ImageBox->Selection();
    bool inFile = false;
    if (FImageSettings.UndoBufferInFile) {
        if (FUndoFileName.isEmpty())
            NewTempFile(FUndoFileName);
        // An earlier undo file is written over. If there is no file or it cannot be written, the
        // image is kept in memory instead, whatever the setting says.
        inFile = !FUndoFileName.isEmpty() && WriteImageToTempFile(FCurrentPage->Image, FUndoFileName);
        if (!inFile)
            FUndoFileName.clear();
    }
    if (!inFile)
        CloneImageEx(FCurrentPage->Image, FUndoImage);
    // Kind 0 means no step, 1 a step that can be undone and 2 one that can be redone.
    FUndoKind = 1;
}

// Drops the step wherever it is kept. Action 100 is neither an effect tag from 0 to 16 nor the 99
// used for a replaced image, so UpdateActions shows the plain caption.
void TDocImagesForm::ClearUndo()
{
    FUndoAction = 100;
    FUndoPageState = psUnchanged;
    FUndoImageChanged = false;
    FUndoDirty = false;
    FUndoKind = 0;
    FUndoSelection = QRect();
    FreeImageEx(FUndoImage);
    if (!FUndoFileName.isEmpty()) {
        QFile::remove(FUndoFileName);
        FUndoFileName.clear();
    }
}

// Exchanges the page with the saved step instead of overwriting it. The same command therefore
// undoes and redoes in turn, and FUndoKind flips between 1 and 2.
void TDocImagesForm::acUndoExecute()
{
    if (!FCurrentPage || FUndoKind == 0)
        return;
    TWaitCursor wait;
    const int scale = ImageBox->Scale();
    const QRect selection = ImageBox->Selection();
    const QSize before(FCurrentPage->Image.Image.Width(), FCurrentPage->Image.Image.Height());
    // With the step in a file, it is loaded, exchanged, and the other image is written back under
    // the same name. If writing fails the name is cleared and that image stays in memory.
    if (!FUndoFileName.isEmpty())
        LoadTempImageFile(FUndoFileName, FUndoImage);
    std::swap(FCurrentPage->Image, FUndoImage);
    if (!FUndoFileName.isEmpty()) {
        if (WriteImageToTempFile(FUndoImage, FUndoFileName))
            FreeImageEx(FUndoImage);
        else
            FUndoFileName.clear();
    }
    // The marks are exchanged just like the pixels, so a page that was unchanged before the effect
    // counts as unchanged again after the undo.
    std::swap(FCurrentPage->State, FUndoPageState);
    if (FCurrentPage->RecData)
        std::swap(FCurrentPage->RecData->ImageChanged, FUndoImageChanged);
    std::swap(FCurrentPage->Dirty, FUndoDirty);
    UpdateThumbnail();
    ShowCurrentImage(true);
    // The selections change places too: the one saved with the step is shown, and the one read at
    // the start is kept for the way back.
    ImageBox->SetSelection(FUndoSelection);
    FUndoSelection = selection;
    // In mode 0, where the scale is the user's own, it is kept if the size did not change. After a
    // step between 800 x 600 and 600 x 800 the old scale is not put back.
    if (Zoom->Mode() == 0 && before == QSize(FCurrentPage->Image.Image.Width(), FCurrentPage->Image.Image.Height()))
        ImageBox->SetScale(scale);
    Zoom->Apply();
    UpdateStatusBar();
    FUndoKind = FUndoKind == 1 ? 2 : 1;
}

// ---- Effects ---------------------------------------------------------------------------------

void TDocImagesForm::ApplyEffect(int tag, const TEffectValues& given)
{
    if (!FCurrentPage)
        return;
    // The passed values are completed from the window: the selection for crop, and the thresholds
    // and greatest skew angle from the settings, which replace whatever the caller put there.
    TEffectValues values = given;
    if (tag == ieCrop)
        values.Selection = ImageBox->Selection();
    else
        ImageBox->SetSelection(QRect());
    values.BlackThreshold = FImageSettings.BlackPointThreshold;
    values.WhiteThreshold = FImageSettings.WhitePointThreshold;
    values.MaxSkewAngle = int(FImageSettings.SkewMaxDeviationAngle);
    TWaitCursor wait;
    // Saved first because the effect works directly on the page's image. The scale and scroll
    // positions are also read now, before the new picture can disturb them.
    SaveUndo();
    const int scale = ImageBox->Scale();
    const int h = ImageBox->horizontalScrollBar()->value(), v = ImageBox->verticalScrollBar()->value();
    if (!ApplyImageEffect(tag, FCurrentPage->Image, values))
        return;
    if (tag == ieCrop)
        ImageBox->SetSelection(QRect());
    // Set once the effect has succeeded; UpdateActions turns the tag into the name shown beside
    // Undo or Redo.
    FUndoAction = tag;
    // Without the right to edit, the effect is visible but the page's state stays as it was, so
    // PagesAsStored finds nothing to store in it. A new page keeps psNew, since it must still be
    // added and not updated.
    if (FCurrentPage->State == psNew || HasRight(irEdit)) {
        if (FCurrentPage->State != psNew)
            FCurrentPage->State = psModified;
        FCurrentPage->RecData->ImageChanged = true;
        FCurrentPage->Dirty = true;
    }
    UpdateThumbnail();
    ShowCurrentImage(true);
    if (Zoom->Mode() == 0)
        ImageBox->SetScale(scale);
    // The scroll positions go back after the scale, because the range of the bars depends on it.
    ImageBox->horizontalScrollBar()->setValue(h);
    ImageBox->verticalScrollBar()->setValue(v);
    Zoom->Apply();
    UpdateStatusBar();
}

// ---- Other commands --------------------------------------------------------------------------

void TDocImagesForm::acAddImageParamsExecute()
{
    if (!FParams->OnAddImageParams || !FCurrentPage)
        return;
    // The thumbnail is taken from the list's icon; 96 is the size for which ThumbnailIcon made it.
    TImageData thumbnail = FromQImage(ThumbnailList->currentItem()->icon().pixmap(96, 96).toImage());
    bool changed = false;
    FParams->OnAddImageParams(this, FCurrentPage->RecData.get(), &thumbnail, &FCurrentPage->Image, changed);
    if (!changed)
        return;
    // The callback had access to the image as well as the record. On a new page a reported change
    // therefore ends the undo step; a stored page is marked modified only if its record says that
    // it differs.
    if (FCurrentPage->State == psNew) {
        ClearUndo();
        FCurrentPage->Dirty = true;
    } else if (FCurrentPage->State == psUnchanged && FCurrentPage->RecData->IsModified()) {
        FCurrentPage->State = psModified;
        FCurrentPage->Dirty = true;
    }
}

// Removes the current page and shows the one that takes its row. A stored page stays in FPages
// marked psDeleted, so the commit can still see that it is gone, while a page not yet stored is
// simply dropped.
void TDocImagesForm::acDeleteImageExecute()
{
    if (!FCurrentPage)
        return;
    if (FParams->ConfirmDelete
        && ShowMessageBox(this, Disr::_strImageDC, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
        return;
    TWaitCursor wait;
    ImageBox->SetSelection(QRect());
    ClearUndo();
    // The picture is taken off the screen before the page's pixels are freed or the page itself is
    // destroyed below.
    ImageBox->SetPicture(QImage());
    if (!FCurrentPage->FileName.isEmpty()) {
        QFile::remove(FCurrentPage->FileName);
        FCurrentPage->FileName.clear();
    }
    // The row must be found before the page is marked deleted, because ThumbnailIndexOf gives -1
    // for such a page.
    int position = ThumbnailIndexOf(FCurrentIndex);
    // takeItem hands the item over to the caller, who has to delete it.
    delete ThumbnailList->takeItem(position);
    if (FCurrentPage->State != psNew) {
        FCurrentPage->State = psDeleted;
        FreeImageEx(FCurrentPage->Image);
        FCurrentPage->Cached = false;
    } else {
        FPages.erase(FPages.begin() + FCurrentIndex);
    }
    // After the erase above the pointer would refer to a destroyed page, so both current values
    // are reset before the list is looked at again.
    FCurrentPage = nullptr;
    FCurrentIndex = -1;
    if (ThumbnailList->count() > 0) {
        // The following page moves into the freed row. After deleting the last of five, row 4,
        // four remain and min(4, 3) selects row 3.
        position = std::min(position, ThumbnailList->count() - 1);
        SelectThumbnail(position);
        FCurrentPage = PageOfThumbnail(position);
        FCurrentIndex = PageIndexOf(FCurrentPage);
        FPagesPart->LoadCurrentPixels();
    }
    ShowCurrentImage(true);
    Zoom->Apply();
    UpdateStatusBar();
    UpdateDescription();
}

// Moves the thumbnail only; FPages keeps its order. The new positions are given to the records in
// CloseQuery.
void TDocImagesForm::acMoveImageUpExecute()
{
    if (ThumbnailList->MoveCurrent(-1))
        UpdateStatusBar();
}

void TDocImagesForm::acMoveImageDownExecute()
{
    if (ThumbnailList->MoveCurrent(+1))
        UpdateStatusBar();
}

// Does not store anything itself. ExecResult 1 tells CloseQuery to check and write the pages, and
// the window stays open if that returns false.
void TDocImagesForm::acCommitExecute()
{
    ExecResult = 1;
    close();
}

// With ExecResult 2 CloseQuery takes the path that asks whether changes may be lost and writes
// none of them.
void TDocImagesForm::acCancelExecute()
{
    ExecResult = 2;
    close();
}

void TDocImagesForm::acFirstImageExecute()
{
    SelectThumbnail(0);
    RestartPageSwitch();
}

void TDocImagesForm::acPreviousImageExecute()
{
    SelectThumbnail(std::max(0, SelectedThumbnail() - 1));
    RestartPageSwitch();
}

// Counts from the selected row and not from FCurrentIndex, so repeated steps move on even while
// the page switch is still waiting. At the last row the selection stays where it is.
void TDocImagesForm::acNextImageExecute()
{
    SelectThumbnail(std::min(ThumbnailList->count() - 1, SelectedThumbnail() + 1));
    RestartPageSwitch();
}

void TDocImagesForm::acLastImageExecute()
{
    SelectThumbnail(ThumbnailList->count() - 1);
    RestartPageSwitch();
}

void TDocImagesForm::acDragToolExecute()
{
    ImageBox->SetSelectMode(false);
    UpdateStatusBar();
}

void TDocImagesForm::acSelectToolExecute()
{
    ImageBox->SetSelectMode(true);
    UpdateStatusBar();
}

void TDocImagesForm::acClearSelectionExecute()
{
    ImageBox->SetSelection(QRect());
}

// A triggered checkable action has already changed its check mark when this runs, so the pane just
// follows the mark. LoadSettings uses trigger() for the same reason.
void TDocImagesForm::acShowThumbnailListExecute()
{
    ThumbnailList->setVisible(acShowThumbnailList->isChecked());
}

void TDocImagesForm::acShowDescriptionExecute()
{
    DescriptionMemo->setVisible(acShowDescription->isChecked());
}

void TDocImagesForm::acShowStatusBarExecute()
{
    StatusBar->setVisible(acShowStatusBar->isChecked());
}

// Runs for each change of the text, including those made by UpdateDescription, which the flag
// filters out. Typed text goes straight into the record, and an unchanged page becomes modified
// once the record reports a difference.
void TDocImagesForm::DescriptionMemoChange()
{
    if (FUpdatingDescription || !FCurrentPage)
        return;
    FCurrentPage->RecData->Description = DescriptionMemo->toPlainText();
    if (FCurrentPage->State == psUnchanged && FCurrentPage->RecData->IsModified())
        FCurrentPage->State = psModified;
}

// ---- Showing, zoom and status ----------------------------------------------------------------

void TDocImagesForm::ShowCurrentImage(bool redraw)
{
    // Without a current page an empty picture clears the box. With redraw the box is painted at
    // once instead of at the next pass of the event loop.
    ImageBox->SetPicture(FCurrentPage ? ToQImage(FCurrentPage->Image.Image) : QImage());
    if (redraw)
        ImageBox->viewport()->repaint();
}

int TDocImagesForm::ZoomMode() const { return Zoom->Mode(); }
void TDocImagesForm::ApplyZoomBox() { Zoom->ApplyBox(); }
void TDocImagesForm::acFitToImageExecute() { Zoom->FitToImage(); }
void TDocImagesForm::acFitToImageWidthExecute() { Zoom->FitToWidth(); }
void TDocImagesForm::acFitToOriginalSizeExecute() { Zoom->FitToOriginal(); }
void TDocImagesForm::acZoomInExecute() { Zoom->ZoomIn(); }
void TDocImagesForm::acZoomOutExecute() { Zoom->ZoomOut(); }

QString TDocImagesForm::SelectionSizeText(int unit) const
{
    if (!FCurrentPage)
        return {};
    const TImageDataEx& image = FCurrentPage->Image;
    const QRect selection = ImageBox->Selection();
    // The selection is measured while the select tool is active and something is selected;
    // otherwise the size is that of the whole page.
    if (ImageBox->SelectMode() && !selection.isEmpty())
        return ImageSizeText(std::max(1, std::abs(selection.width())), std::max(1, std::abs(selection.height())),
                             image.XDpi, image.YDpi, unit);
    return ImageSizeText(image.Image.Width(), image.Image.Height(), image.XDpi, image.YDpi, unit);
}

QString TDocImagesForm::MemorySizeTextOfCurrent() const
{
    return FCurrentPage ? MemorySizeText(FCurrentPage->Image.Image.Size()) : QString();
}

void TDocImagesForm::UpdateStatusBar()
{
    QString kind;
    if (FCurrentPage) {
        const int c = FCurrentPage->Image.ColorClass;
        // The names of the colour kinds are borrowed from the effects that produce them, so those
        // three actions must exist.
        kind = c == ccColor ? EffectActions[ieColor]->text() : c == ccGray ? EffectActions[ieGray]->text()
            : c == ccBlackWhite ? EffectActions[ieMonochrome]->text() : QString();
    }
    StatusPanels[1]->setText(kind);
    UpdateSelectionSize();
    StatusPanels[3]->setText(FCurrentPage ? QString::number(FCurrentPage->Image.XDpi) : QString());
    StatusPanels[4]->setText(MemorySizeTextOfCurrent());
    // Counted from the thumbnails, as FPages also holds deleted pages. Rows start at 0, so the
    // current page's number is the row plus 1.
    const int count = ThumbnailList->count();
    StatusPanels[5]->setText(count ? QString::number(count) : QString());
    StatusPanels[6]->setText(count ? QString::number(SelectedThumbnail() + 1) : QString());
}

void TDocImagesForm::UpdateSelectionSize()
{
    StatusPanels[2]->setText(SelectionSizeText(FImageSettings.ImageSizeUnit));
}

void TDocImagesForm::UpdateDescription()
{
    // Setting the text fires textChanged just as typing does. The flag keeps DescriptionMemoChange
    // from treating the text of the page being shown as an edit.
    FUpdatingDescription = true;
    DescriptionMemo->setEnabled(FCurrentPage != nullptr);
    DescriptionMemo->setPlainText(FCurrentPage ? FCurrentPage->RecData->Description : QString());
    FUpdatingDescription = false;
}

void TDocImagesForm::ShowProgress(QObject*, int stage, uint8_t percent)
{
    // The main window's bar goes with the status text, as every long operation drives it.
    repaint();
    // Stage 0 starts the display, 1 moves it and 2 ends it by clearing the text and hiding the
    // bar.
    if (stage == 2) {
        StatusPanels[0]->clear();
        GlobalProgressBar.SetPosition(0);
        GlobalProgressBar.SetVisible(false);
        return;
    }
    // With many pages, successive reports can round to the same percentage; skipping them saves
    // needless repaints.
    if (stage == 1 && percent == FLastProgress)
        return;
    FLastProgress = percent;
    if (stage == 0)
        GlobalProgressBar.SetMax(100);
    GlobalProgressBar.SetPosition(percent);
    if (stage == 0)
        GlobalProgressBar.SetVisible(true);
    StatusPanels[0]->setText(Disr::FormatImageText(Disr::_strProgressText, QString::number(percent)));
    // The export runs inside this thread's call and does not return to the event loop between
    // pages, so the new text has to be painted immediately.
    StatusBar->repaint();
}

void TDocImagesForm::UpdateActions()
{
    const bool page = FCurrentPage != nullptr;
    const int count = ThumbnailList->count();
    const int row = SelectedThumbnail();
    const bool many = FParams->MaxImageCount != 1;
    const bool shift = QGuiApplication::keyboardModifiers() & Qt::ShiftModifier;
    // A MaxImageCount of 0 means no limit, and 1 is the single-page viewer.
    const bool full = FParams->MaxImageCount != 0 && count >= FParams->MaxImageCount;
    // With a full document or Shift held, import means replacing the current page, which needs
    // Shift, a page and the right to edit. With 5 of 5 pages and no Shift the command is therefore
    // off; below the limit without Shift the viewer's import right decides.
    acImageImport->setEnabled(full || shift ? shift && page && HasRight(irEdit) : (FParams->Rights & irImport) != 0);
    acAddImageParams->setEnabled(page && HasRight(irParams));
    UpdateScanAction();
    acPrint->setEnabled(page && HasRight(irPrint, false));
    acImageExport->setEnabled(page && HasRight(irExport, false));
    // Follows the right on the current page; ExportPages later leaves out other pages that lack
    // it.
    acImageExportAll->setEnabled(acImageExport->isEnabled());
    acDeleteImage->setEnabled(page && HasRight(irDelete));
    acMoveImageUp->setEnabled(page && row > 0 && HasRight(irEdit));
    acMoveImageDown->setEnabled(page && row >= 0 && row < count - 1 && HasRight(irEdit));
    acFirstImage->setEnabled(many && count > 0 && row > 0);
    acPreviousImage->setEnabled(many && count > 0 && row > 0);
    acNextImage->setEnabled(many && count > 0 && row < count - 1);
    acLastImage->setEnabled(many && count > 0 && row < count - 1);
    acZoomIn->setEnabled(ImageBox->Scale() < TImageBox::MaxScale);
    acZoomOut->setEnabled(ImageBox->Scale() > TImageBox::MinScale);
    acDragTool->setEnabled(page);
    acSelectTool->setEnabled(page);
    acClearSelection->setEnabled(page && ImageBox->SelectMode() && !ImageBox->Selection().isEmpty());
    acShowThumbnailList->setEnabled(many);
    // Effects that would change nothing or do not suit the colours are off: grey for a grey page,
    // colour for a coloured one, saturation for anything but colour, and levels or brightness for
    // black and white. Crop also needs the select tool, a selection with an area and the right to
    // edit.
    const int colorClass = page ? FCurrentPage->Image.ColorClass : 0;
    for (int tag = 0; tag < 17; ++tag) {
        QAction* a = EffectActions[tag];
        if (!a)
            continue;
        bool enabled = page;
        if (tag == ieGray)
            enabled = enabled && colorClass != ccGray;
        else if (tag == ieColor)
            enabled = enabled && colorClass != ccColor;
        else if (tag == ieSaturation)
            enabled = enabled && colorClass == ccColor;
        else if (tag == ieBrightnessContrast || tag == ieLevels || tag == ieAutoLevels || tag == ieMonochrome)
            enabled = enabled && colorClass != ccBlackWhite;
        else if (tag == ieCrop)
            enabled = enabled && ImageBox->SelectMode() && ImageBox->Selection().width() > 0
                && ImageBox->Selection().height() > 0 && HasRight(irEdit);
        a->setEnabled(enabled);
    }
    acUndo->setEnabled(FUndoKind != 0);
    // The caption names the step, for example the Undo text, a colon and the effect's caption.
    // Kind 2 changes the first part to Redo.
    QString caption = FUndoKind == 2 ? QString(Disr::_strRedo) : QString(Disr::_strUndo);
    if (FUndoAction == 99)
        caption += QStringLiteral(": ") + Disr::_strReplaceImage;
    else if (FUndoAction >= 0 && FUndoAction < 17)
        caption += QStringLiteral(": ") + QString::fromUtf8(ImageEffectActions[FUndoAction].caption);
    acUndo->setText(caption);
    // Its tool bar button shows the picture alone: the hint tells what the step undoes.
    acUndo->setToolTip(caption);
}

// ---- Settings of the window ------------------------------------------------------------------

QString TDocImagesForm::GetSettingsPath(bool)
{
    return FParams->SettingsPath;
}

void TDocImagesForm::LoadSettings(TBaseRegistryController* store)
{
    TDBExtForm::LoadSettings(store);
    std::unique_ptr<TBaseRegistryController> own;
    // The store may be opened here for the settings path, in which case own can hold it; own
    // therefore has to live until the last value is read.
    store = SettingsStoreAt(store, FParams->SettingsPath, false, own);
    if (!store) {
        if (!FParams->SettingsPath.isEmpty())
            SizeToMainWindow();
        return;
    }
    // If neither the client size nor the outer size was saved, the window takes its size from the
    // main window.
    if (!store->ValueExists(QStringLiteral("ClientWidth")) && !store->ValueExists(QStringLiteral("ClientHeight"))
        && !store->ValueExists(QStringLiteral("Width")) && !store->ValueExists(QStringLiteral("Height")))
        SizeToMainWindow();
    bool value = true;
    if (FParams->MaxImageCount != 1) {
        store->ReadBoolDef(QStringLiteral("ShowThumbnail"), value, true);
        // Triggering toggles the check mark, so it is done only when the saved value differs from
        // the present one. This changes the pane and its command together.
        if (value != acShowThumbnailList->isChecked())
            acShowThumbnailList->trigger();
    }
    store->ReadBoolDef(QStringLiteral("ShowStatusBar"), value, true);
    if (value != acShowStatusBar->isChecked())
        acShowStatusBar->trigger();
    store->ReadBoolDef(QStringLiteral("ShowDescription"), value, true);
    if (value != acShowDescription->isChecked())
        acShowDescription->trigger();
    int32_t height = 62;
    store->ReadIntegerDef(QStringLiteral("DescriptionHeight"), height, 62);
    // The height is saved without screen scaling and scaled again here. With a splitter 600 high
    // and a scaled height of 62, the page gets 538; the lower bound of 1 covers a splitter lower
    // than the memo.
    DescriptionSplitter->setSizes({std::max(1, DescriptionSplitter->height() - ScaleValue(height)), ScaleValue(height)});
    int32_t mode = Zoom->Mode();
    store->ReadIntegerDef(QStringLiteral("ZoomMode"), mode, mode);
    // The fit modes are restored through their commands, so that the check marks in the exclusive
    // group follow. Other values mean a scale of the user's own, which is read separately.
    if (mode == 1)
        acFitToImage->trigger();
    else if (mode == 2)
        acFitToImageWidth->trigger();
    else if (mode == 3)
        acFitToOriginalSize->trigger();
    else {
        int32_t zoom = ImageBox->Scale();
        store->ReadIntegerDef(QStringLiteral("Zoom"), zoom, zoom);
        Zoom->SetOwnScale(zoom);
    }
}

void TDocImagesForm::SizeToMainWindow()
{
    // Lies 5 pixels inside the main window on each side, so one of 1000 x 700 gives 990 x 690.
    // Without a visible main window the size stays as it is.
    QWidget* main = GetMainForm();
    if (!main || main == this || !main->isVisible())
        return;
    setGeometry(main->geometry().adjusted(5, 5, -5, -5));
}

void TDocImagesForm::SaveSettings(std::uint8_t flags, TBaseRegistryController* store)
{
    if (flags == 0 || (!store && FParams->SettingsPath.isEmpty()))
        return;
    // The base class gets the store as the caller passed it; only afterwards is it replaced by the
    // one for this window's own path.
    TDBExtForm::SaveSettings(flags, store);
    std::unique_ptr<TBaseRegistryController> own;
    store = SettingsStoreAt(store, FParams->SettingsPath, true, own);
    if (!store)
        return;
    store->WriteIntegerDef(QStringLiteral("ZoomMode"), Zoom->Mode(), 1);
    store->WriteInteger(QStringLiteral("Zoom"), ImageBox->Scale());
    // The flags choose what is written: bit 4 the visible panes and bit 2 the height of the
    // description. The zoom was already written above for any flags but 0.
    if (flags & 4) {
        store->WriteBoolDef(QStringLiteral("ShowThumbnail"), acShowThumbnailList->isChecked(), FParams->MaxImageCount != 1);
        store->WriteBoolDef(QStringLiteral("ShowStatusBar"), acShowStatusBar->isChecked(), true);
        store->WriteBoolDef(QStringLiteral("ShowDescription"), acShowDescription->isChecked(), true);
    }
    if (flags & 2)
        store->WriteIntegerDef(QStringLiteral("DescriptionHeight"), UnscaleValue(DescriptionMemo->height()), 62);
}

// The image settings are saved when the window closes, without looking at ExecResult, so they are
// kept even if the changes to the pages are discarded.
void TDocImagesForm::DoClose(TCloseAction& action)
{
    TDBExtForm::DoClose(action);
    if (FParams->SettingsStore)
        FImageSettings.Save(FParams->SettingsStore);
}

// ---- Commit ----------------------------------------------------------------------------------

int TDocImagesForm::StoredPageCount()
{
    // An opener without this callback counts as having no stored pages.
    return FParams->OnGetImageCount ? FParams->OnGetImageCount(this) : 0;
}

bool TDocImagesForm::PagesAsStored(int stored, bool inOrder) const
{
    // Comparing the counts alone would miss one page deleted and another added; the states show
    // both, as psDeleted and psNew.
    if (stored != ThumbnailList->count()
        || std::any_of(FPages.begin(), FPages.end(), [](const auto& page) { return page->State != psUnchanged; }))
        return false;
    // With every page as stored none is deleted, so the thumbnails stand in the pages' order
    // unless one was moved.
    for (int row = 0; inOrder && row < int(FPages.size()); ++row)
        if (PageOfThumbnail(row) != FPages[size_t(row)].get())
            return false;
    return true;
}

// Decides whether the window may close: false keeps it open. On a commit the steps are the least
// number of pages, numbering, looking for changes, the question, the check and the writing.
bool TDocImagesForm::CloseQuery()
{
    const int count = ThumbnailList->count();
    if (ExecResult != 1) {
        // Pages added, moved, edited or deleted, or a description typed, are lost only when the
        // user says so; a viewer that may not store asks nothing.
        return TTypedChanges::ConfirmDiscard(this, FParams->ConfirmSave && (!PagesAsStored(StoredPageCount(), true) || TTypedChanges::Typed(this)));
    }
    if (FParams->MinImageCount != 0 && count < FParams->MinImageCount) {
        ShowMessageBox(this, QString(Disr::_strImageEM5).replace(QStringLiteral("%u"), QString::number(FParams->MinImageCount)),
                       MB_OK | MB_ICONERROR);
        return false;
    }
    // Row p gets position p + 1. If two stored pages have changed places, both records receive a
    // new position and both pages become modified. The rights are tested first, so SetPosition is
    // not called for a page that the user may not edit, and a new page stays psNew.
    for (int p = 0; p < count; ++p) {
        TImageListData* page = PageOfThumbnail(p);
        if (page && (page->State == psNew || HasRight(page, irEdit)) && page->RecData->SetPosition(p + 1)
            && page->State == psUnchanged)
            page->State = psModified;
    }
    const int stored = StoredPageCount();
    // Must come after the numbering, which has turned moved pages into modified ones. That is why
    // the order need not be compared here, as it is on the cancel path.
    if (PagesAsStored(stored, false))
        return true;
    // The first storing of a document, with no pages stored so far, asks nothing. No closes the
    // window as if cancelled, and Cancel returns to it.
    if (FParams->ConfirmSave && stored != 0) {
        const int answer = ShowMessageBox(this, FParams->ConfirmSaveText, MB_YESNOCANCEL | MB_ICONWARNING);
        if (answer == IDCANCEL)
            return false;
        if (answer == IDNO) {
            ExecResult = 2;
            return true;
        }
    }
    // The pages are checked before writing begins, and a failure in either step keeps the window
    // open.
    if (!FPagesPart->CheckPages())
        return false;
    return FPagesPart->WritePages();
}

// Exports the selected page, or with tag 2 all pages that have a thumbnail. With a file name
// given, no dialog opens and the passed type is used; otherwise both come from the user.
void TDocImagesForm::ExportImages(int tag, const QString& fileName, int type)
{
    QString name = fileName;
    if (name.isEmpty()) {
        const QStringList types = ExportFileTypes(FImageSettings);
        // Offers the type from the settings, then the last one used, then JPEG, passing over a
        // number that is not in the list. Type 4, for example, has no entry while the codec lacks
        // an extension or a command.
        QString selected = types.value(FImageSettings.ExportImageFormat, types.value(FExportType, types.value(efJPEG)));
        name = QFileDialog::getSaveFileName(this, Disr::_strSaveImageCaption, QString(), types.join(QStringLiteral(";;")),
                                            &selected);
        if (name.isEmpty())
            return;
        type = int(types.indexOf(selected));
        FExportType = type;
        // The extension of the type goes on again when the files are named.
        const QString extension = ExportTypeExtension(type, FImageSettings);
        // Without this a file picked as "scan.JPG" would come out as "scan.JPG.jpg"; chopping 3 +
        // 1 characters leaves "scan".
        if (name.endsWith(u'.' + extension, Qt::CaseInsensitive))
            name.chop(extension.size() + 1);
    }
    std::vector<TExportPage> pages;
    // Goes through the rows and not through FPages, so the pages are exported in the order the
    // user sees and deleted ones are left out.
    for (int p = 0; p < ThumbnailList->count(); ++p) {
        TImageListData* page = PageOfThumbnail(p);
        if (!page || (tag != 2 && p != SelectedThumbnail()))
            continue;
        const int index = PageIndexOf(page);
        // The pixels are fetched when ExportPages calls Load, not while this list is built. The
        // captured pointers stay valid because the export ends before this method returns.
        pages.push_back({[this, page, index] {
                             TImageDataEx image;
                             // The copy in memory comes first because it contains edits not yet
                             // stored, then the temporary file, then the opener's callback. The
                             // first case clones the image, so resizing for the export does not
                             // alter the page on screen.
                             if (page == FCurrentPage || TestImage(page->Image.Image))
                                 CloneImageEx(page->Image, image);
                             else if (page->Cached && !page->FileName.isEmpty())
                                 LoadTempImageFile(page->FileName, image);
                             else if (FParams->OnLoadImage)
                                 FParams->OnLoadImage(this, index, nullptr, &image, nullptr, page->RecData.get());
                             TDocImagesPages::NormalizeImage(image);
                             return image;
                         },
                         page->RecData.get()});
    }
    ExportPages(this, *FParams, FImageSettings, pages, name, type,
                [this](QObject* s, int stage, uint8_t p) { ShowProgress(s, stage, p); });
}

// The window works with params and its callbacks through the whole of Execute, so the object must
// stay alive until this returns.
int ShowDocImagesForm(QWidget* owner, TDocImagesParams* params)
{
    TDocImagesForm* form = CreateDBExtForm<TDocImagesForm>(owner, params, -1, true);
    return form->Execute();
}
