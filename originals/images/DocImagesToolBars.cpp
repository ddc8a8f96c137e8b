/*
 * Builds the viewer's four tool bars from actions that the window owns, so a button follows its
 * action's icon and enabled state by itself. Just the two entries of the add button's drop-down
 * are actions made here; they mirror a window command and, when chosen, hand it to SetAddCommand
 * before running it. The row layout has to exist before the first bar is made, and the add button
 * before SetAddCommand is called.
 */
#include "originals/images/DocImagesToolBars.h"
#include "originals/images/DocImagesStrings.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

// The scan and import commands must not be null, since NewPopup reads their icon and state at
// once. The zoom box passes into the zoom bar, which becomes its parent.
TDocImagesToolBars::TDocImagesToolBars(QWidget* parent, const TCommands& c, QComboBox* zoomBox, int iconSize,
                                       int addButtonWidth)
    : QWidget(parent), addButtonWidth_(addButtonWidth)
{
    setObjectName(QStringLiteral("ImagesControlBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // NewBar appends to the layout, so the order of these four calls is the order on the screen.
    // The stretch after them takes the spare width and keeps the bars together on the left.
    NavigationToolBar = NewBar("NavigationToolBar", iconSize);
    ImageToolBar = NewBar("ImageToolBar", iconSize);
    EditToolBar = NewBar("EditToolBar", iconSize);
    ZoomToolBar = NewBar("ZoomToolBar", iconSize);
    layout->addStretch(1);

    NavigationToolBar->addActions({c.acFirstImage, c.acPreviousImage, c.acNextImage, c.acLastImage});

    ImageToolBar->addActions({c.acCommit, c.acCancel});
    ImageToolBar->addSeparator();
    AddImageToolButton = new QToolButton(ImageToolBar);
    AddImageToolButton->setObjectName(QStringLiteral("AddImageToolButton"));
    AddImageToolButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    AddImageToolButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto* addMenu = new QMenu(AddImageToolButton);
    addMenu->setObjectName(QStringLiteral("AddImagePopupMenu"));
    acImageScanPopup = NewPopup("acImageScanPopup", Disr::_strImageScan, QKeySequence(Qt::CTRL | Qt::Key_K), c.acImageScan);
    acImageImportPopup =
        NewPopup("acImageImportPopup", Disr::_strImageImport, QKeySequence(Qt::CTRL | Qt::Key_O), c.acImageImport);
    addMenu->addActions({acImageScanPopup, acImageImportPopup});
    ImageToolBar->addWidget(AddImageToolButton);
    // At this first call the button has no menu yet, so SetAddCommand finds none to put back.
    SetAddCommand(c.acImageScan);
    // The menu is set after the command: the button takes a command's own menu in its place.
    AddImageToolButton->setMenu(addMenu);
    ImageToolBar->addAction(c.acImageExport);
    // The export button offers the export of every page on its drop-down.
    if (auto* exportButton = qobject_cast<QToolButton*>(ImageToolBar->widgetForAction(c.acImageExport))) {
        auto* exportMenu = new QMenu(exportButton);
        exportMenu->addActions({c.acImageExport, c.acImageExportAll});
        exportButton->setMenu(exportMenu);
        exportButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
    ImageToolBar->addAction(c.acPrint);

    EditToolBar->addActions({c.acDeleteImage, c.acMoveImageUp, c.acMoveImageDown});
    EditToolBar->addSeparator();
    EditToolBar->addActions({c.acRotateLeft, c.acRotateRight, c.acUndo});
    EditToolBar->addAction(c.acAddImageParams);
    // The bar makes the button when the action is added, so it can be looked up only after that.
    AddParamsButton = qobject_cast<QToolButton*>(EditToolBar->widgetForAction(c.acAddImageParams));
    if (AddParamsButton)
        AddParamsButton->setObjectName(QStringLiteral("AddParamsButton"));

    ZoomToolBar->addActions({c.acDragTool, c.acSelectTool});
    ZoomToolBar->addSeparator();
    ZoomToolBar->addActions({c.acFitToImage, c.acFitToImageWidth, c.acFitToOriginalSize, c.acZoomIn, c.acZoomOut});
    ZoomToolBar->addWidget(zoomBox);
}

// The bar is placed through layout(), which the constructor has already set on this widget.
QToolBar* TDocImagesToolBars::NewBar(const char* name, int iconSize)
{
    auto* bar = new QToolBar(this);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar->setIconSize(QSize(iconSize, iconSize));
    layout()->addWidget(bar);
    return bar;
}

QAction* TDocImagesToolBars::NewPopup(const char* name, const QString& caption, const QKeySequence& key,
                                      QAction* command)
{
    auto* popup = new QAction(caption, this);
    popup->setObjectName(QString::fromLatin1(name));
    popup->setIcon(command->icon());
    popup->setShortcut(key);
    popup->setShortcutContext(Qt::WidgetShortcut);
    popup->setEnabled(command->isEnabled());
    // The popup is the connection's context, so the link ends when the popup is deleted.
    connect(command, &QAction::changed, popup, [popup, command] {
        popup->setEnabled(command->isEnabled());
        popup->setIcon(command->icon());
    });
    // The button takes the window's command, not the popup entry, so later clicks on it trigger
    // the command directly.
    connect(popup, &QAction::triggered, this, [this, command] {
        SetAddCommand(command);
        command->trigger();
    });
    return popup;
}

void TDocImagesToolBars::SetSinglePage(bool single)
{
    // The bars stand one after another in the control bar's row, so that hiding the first moves
    // the others to its place.
    NavigationToolBar->setVisible(!single);
}

// setDefaultAction replaces the button's menu with the command's own, so the present menu is
// remembered and put back; otherwise the drop-down would be lost at the first choice.
void TDocImagesToolBars::SetAddCommand(QAction* command)
{
    QMenu* menu = AddImageToolButton->menu();
    AddImageToolButton->setDefaultAction(command);
    if (menu)
        AddImageToolButton->setMenu(menu);
    // Set again with each command, so that the button keeps one width whichever it carries.
    AddImageToolButton->setFixedWidth(addButtonWidth_);
}
