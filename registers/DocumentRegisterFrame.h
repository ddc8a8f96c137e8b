#pragma once
// The frame of a documents register window with the signatures and the mailing list of the
// current document below its list: the filter box over the documents, the detail panel of the
// two lists side by side under a splitter (hidden at first), and the row of the window's
// buttons. The window names its texts and its grids; the frame lays them out.
#include "framework/forms/DetailPanels.h"
#include "framework/grid/DBExtFwd.h"

#include <QSize>
#include <QString>

#include <functional>

class QGroupBox;
class QPushButton;
class QSplitter;
class QWidget;

namespace rz::grid {

struct TDocumentRegisterFrame {
    QWidget* MainPanel = nullptr;
    QWidget* DocumentsPanel = nullptr;
    QGroupBox* DocumentsBox = nullptr;
    QSplitter* DetailSplitter = nullptr;
    QWidget* DetailPanel = nullptr;
    QWidget* SignaturesPanel = nullptr;
    QGroupBox* SignaturesBox = nullptr;
    QWidget* MailingListPanel = nullptr;
    QGroupBox* MailingListBox = nullptr;
    QPushButton* AddButton = nullptr;
    QPushButton* EditButton = nullptr;
    QPushButton* OriginalsButton = nullptr;
    QPushButton* DeleteButton = nullptr;
    QPushButton* CloseButton = nullptr;
    rz::forms::TDetailPanel Details{nullptr, nullptr};  // the detail panel under the list
    rz::forms::TDetailPanel Mailing{nullptr, nullptr};  // the mailing list beside the signatures
};

// The size limits of the frame's window while it is shown (hidden, any size goes): the window
// gives way only as far as the documents keep their minimum height beside the detail panel as it
// stands and the signatures their minimum width beside the mailing list; the detail panel grows
// only as far as the documents keep their minimum height, the mailing list only as far as the
// signatures keep their minimum width.
bool FrameCanResize(const TDocumentRegisterFrame& f, const QWidget& window, int newWidth, int newHeight);
bool DetailPanelCanResize(const TDocumentRegisterFrame& f, const QWidget& window, int newHeight);
bool MailingListPanelCanResize(const TDocumentRegisterFrame& f, const QWidget& window, int newWidth);
// Makes those limits the shown window's minimum size, not below minimum; for after a move
// of a splitter, a pane shown or hidden, the window shown.
void ApplyFrameSizeLimits(const TDocumentRegisterFrame& f, QWidget& window, QSize minimum);

// Lays the frame out in window under filterBox; makeGrids is called once the boxes exist and
// before the buttons are made, so that the focus passes the grids first.
TDocumentRegisterFrame BuildDocumentRegisterFrame(TDBExtForm& window, QWidget* filterBox, const QString& documentsTitle,
                                                  const QString& signaturesTitle, const QString& mailingListTitle,
                                                  const std::function<void(TDocumentRegisterFrame&)>& makeGrids);

// A grid of the frame filling box: its name is its settings path; several: many rows may be
// chosen.
TDBExtGrid* MakeRegisterGrid(QGroupBox* box, const char* name, const char* idField, const char* queried, bool several);

// The register's three lists on the data holder's read-only transaction, each feeding its grid
// (the detail lists without the wait cursor), and its work query on a write transaction of its
// own; both transactions fail at once on a lock. None without a holder on a database.
struct TDocumentRegisterQueries {
    TEXIBQuery* Documents = nullptr;
    TEXIBQuery* Signatures = nullptr;
    TEXIBQuery* MailingList = nullptr;
    TEXIBQuery* Service = nullptr;
};
TDocumentRegisterQueries MakeDocumentRegisterQueries(TLocalDataModule* holder, TDBExtGrid* documents, TDBExtGrid* signatures,
                                                     TDBExtGrid* mailingList, const QString& documentKey,
                                                     const QString& mailingListKey);

} // namespace rz::grid
