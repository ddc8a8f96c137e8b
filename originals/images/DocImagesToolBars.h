#pragma once
// The tool bars of the image viewer in their control bar, one after another: the navigation
// bar (first, previous, next, last page), the image bar (commit and cancel, the add button,
// export and print), the edit bar (delete, page order, turns, undo and the page's additional
// parameters) and the zoom bar (the tools, the fits, zoom in and out, the zoom box). Their
// buttons show the commands' pictures alone, the captions being their hints.
//
// The add button carries one command at a time and offers scan and import on its drop-down; the
// command chosen there is run at once and stays on the button. The drop-down's commands are
// enabled exactly when the commands they stand for are, and their keys act only inside the
// drop-down, so that the window's own keys of scan and import stay unambiguous.
#include <QWidget>

class QAction;
class QComboBox;
class QToolBar;
class QToolButton;

class TDocImagesToolBars : public QWidget {
    Q_OBJECT
public:
    // The viewer's commands the bars show, by their names in the window.
    struct TCommands {
        QAction* acImageScan;
        QAction* acImageImport;
        QAction* acImageExport;
        QAction* acImageExportAll;
        QAction* acPrint;
        QAction* acAddImageParams;
        QAction* acDeleteImage;
        QAction* acMoveImageUp;
        QAction* acMoveImageDown;
        QAction* acUndo;
        QAction* acRotateLeft;
        QAction* acRotateRight;
        QAction* acFirstImage;
        QAction* acPreviousImage;
        QAction* acNextImage;
        QAction* acLastImage;
        QAction* acDragTool;
        QAction* acSelectTool;
        QAction* acFitToImage;
        QAction* acFitToImageWidth;
        QAction* acFitToOriginalSize;
        QAction* acZoomIn;
        QAction* acZoomOut;
        QAction* acCommit;
        QAction* acCancel;
    };

    // `addButtonWidth`: the add button's width in screen pixels.
    TDocImagesToolBars(QWidget* parent, const TCommands& commands, QComboBox* zoomBox, int iconSize, int addButtonWidth);

    QToolBar* NavigationToolBar;
    QToolBar* ImageToolBar;
    QToolBar* EditToolBar;
    QToolBar* ZoomToolBar;
    QToolButton* AddImageToolButton;
    QToolButton* AddParamsButton;
    QAction* acImageScanPopup;
    QAction* acImageImportPopup;

    // The single-page viewer has no navigation bar; the image bar takes its place.
    void SetSinglePage(bool single);
    // The add button carries the command (without running it).
    void SetAddCommand(QAction* command);

private:
    QToolBar* NewBar(const char* name, int iconSize);
    QAction* NewPopup(const char* name, const QString& caption, const QKeySequence& key, QAction* command);

    int addButtonWidth_;
};
