/*
 * Builds the panes, grids and buttons of a documents register window, works out how far the window
 * and its panes may be resized, and attaches the register's queries to the grids. The builder
 * works from the inner boxes outwards, then hands the half-made frame to the caller's callback for
 * the grids and adds the button row last. The size functions keep no state: each call measures the
 * widgets the frame points to, so the minimum sizes set while building are the same limits they
 * read back later. Queries are made separately, once the grids they feed exist.
 */
#include "registers/DocumentRegisterFrame.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/MainButtonsStrip.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "registers/RegisterForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace rz::grid {

namespace {

// A hidden widget keeps its last geometry, so the height counts only while the panel is visible;
// otherwise a closed panel would still take room in the sums below.
int detailHeight(const TDocumentRegisterFrame& f)
{
    return f.DetailPanel->isVisible() ? f.DetailPanel->height() : 0;
}

int mailingWidth(const TDocumentRegisterFrame& f)
{
    return f.MailingListPanel->isVisible() ? f.MailingListPanel->width() : 0;
}

// How much lower and narrower the window may become by the rules.
int heightRoom(const TDocumentRegisterFrame& f)
{
    // The room is the smaller of two measures, the spare height of the documents panel itself and
    // what the main panel has left beside the details. With a minimum of 206, documents 300 high,
    // details 110 and a main panel of 413, these are 94 and 97, so 94 is the answer. It can be
    // negative when the panes are already too small.
    const int least = f.DocumentsPanel->minimumHeight();
    return std::min(f.DocumentsPanel->height() - least, f.MainPanel->height() - least - detailHeight(f));
}

int widthRoom(const TDocumentRegisterFrame& f)
{
    const int least = f.SignaturesPanel->minimumWidth();
    // With the details hidden, the mailing list is not visible either and counts as zero, so the
    // main panel's width alone decides. The width of the signatures panel is compared only while
    // it is shown, since it is stale otherwise. For a main panel of 719, a mailing list of 384 and
    // signatures of 332 with a minimum of 300, the room is min(35, 32) = 32.
    int room = f.MainPanel->width() - least - mailingWidth(f);
    if (f.DetailPanel->isVisible())
        room = std::min(room, f.SignaturesPanel->width() - least);
    return room;
}

} // namespace

bool FrameCanResize(const TDocumentRegisterFrame& f, const QWidget& window, int newWidth, int newHeight)
{
    if (!window.isVisible())
        return true;
    // Only shrinking is limited, and height and width are tested apart: a resize that grows one
    // side is still refused when the other shrinks beyond its room.
    if (newHeight < window.height() && window.height() - newHeight > heightRoom(f))
        return false;
    return newWidth >= window.width() || window.width() - newWidth <= widthRoom(f);
}

bool DetailPanelCanResize(const TDocumentRegisterFrame& f, const QWidget& window, int newHeight)
{
    if (!window.isVisible())
        return true;
    const int d = newHeight - f.DetailPanel->height();
    // Whatever the detail panel gains, the documents lose. With documents at 250 and a minimum of
    // 206, a growth of 44 passes and one of 45 is refused; shrinking or keeping the height passes
    // without a test.
    return d <= 0 || f.DocumentsPanel->height() - d >= f.DocumentsPanel->minimumHeight();
}

bool MailingListPanelCanResize(const TDocumentRegisterFrame& f, const QWidget& window, int newWidth)
{
    if (!window.isVisible())
        return true;
    const int d = newWidth - f.MailingListPanel->width();
    // The same exchange, sideways: the mailing list's gain comes out of the signatures panel.
    return d <= 0 || f.SignaturesPanel->width() - d >= f.SignaturesPanel->minimumWidth();
}

void ApplyFrameSizeLimits(const TDocumentRegisterFrame& f, QWidget& window, QSize minimum)
{
    if (!window.isVisible())
        return;
    // A pane just shown or hidden leaves the layout outdated; activating it first makes the
    // minimum size read next match the panes as they are now.
    window.layout()->activate();
    const QSize floor = window.layout()->minimumSize();
    // A negative room counts as zero, so the room by itself never asks for more than the present
    // size. A window 900 wide with a room of 32 gets a minimum width of 868, unless the caller's
    // minimum or the layout's own is greater.
    window.setMinimumSize(std::max({minimum.width(), floor.width(), window.width() - std::max(0, widthRoom(f))}),
                          std::max({minimum.height(), floor.height(), window.height() - std::max(0, heightRoom(f))}));
}

TDocumentRegisterFrame BuildDocumentRegisterFrame(TDBExtForm& window, QWidget* filterBox, const QString& documentsTitle,
                                                  const QString& signaturesTitle, const QString& mailingListTitle,
                                                  const std::function<void(TDocumentRegisterFrame&)>& makeGrids)
{
    TDocumentRegisterFrame f;
    f.DocumentsPanel = new QWidget;
    f.DocumentsPanel->setObjectName(QStringLiteral("DocumentsPanel"));
    // This minimum is more than a layout hint: the resize checks read it back as the least height
    // the documents must keep.
    f.DocumentsPanel->setMinimumHeight(window.ScaleValue(206));
    f.DocumentsBox = new QGroupBox(documentsTitle, f.DocumentsPanel);
    f.DocumentsBox->setObjectName(QStringLiteral("DocumentsBox"));
    auto* top = new QVBoxLayout(f.DocumentsPanel);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(filterBox);
    // The stretch gives spare height to the list, not to the filter box above it.
    top->addWidget(f.DocumentsBox, 1);

    f.SignaturesBox = new QGroupBox(signaturesTitle);
    f.SignaturesBox->setObjectName(QStringLiteral("SignaturesBox"));
    f.SignaturesBox->setToolTip(QStringLiteral("Перелік посадових осіб які підписували документ"));
    f.SignaturesPanel = rz::forms::MakePane("SignaturesPanel", f.SignaturesBox);
    f.SignaturesPanel->setMinimumWidth(window.ScaleValue(300));
    f.MailingListBox = new QGroupBox(mailingListTitle);
    f.MailingListBox->setObjectName(QStringLiteral("MailingListBox"));
    f.MailingListBox->setToolTip(QStringLiteral("Перелік адресатів, яким надіслано документ"));
    f.MailingListPanel = rz::forms::MakePane("MailingListPanel", f.MailingListBox);
    f.MailingListPanel->setMinimumWidth(window.ScaleValue(300));

    QSplitter* executives =
        rz::forms::MakePanelSplitter(Qt::Horizontal, "ExecutivesSplitter", f.SignaturesPanel, f.MailingListPanel, 3);
    // The width passed here equals the mailing list's share in the splitter sizes set next; a
    // change to one needs the same change to the other.
    f.Mailing = rz::forms::TDetailPanel(executives, f.MailingListPanel, window.ScaleValue(384));
    executives->setSizes({window.ScaleValue(332), window.ScaleValue(384)});
    f.DetailPanel = rz::forms::MakePane("DetailPanel", executives);
    f.DetailPanel->setMinimumHeight(window.ScaleValue(110));
    // An explicit hide outlasts the showing of the parent, so the window opens with the documents
    // list alone until something shows this panel.
    f.DetailPanel->setVisible(false);

    f.DetailSplitter = rz::forms::MakePanelSplitter(Qt::Vertical, "DetailSplitter", f.DocumentsPanel, f.DetailPanel, 3);
    f.Details = rz::forms::TDetailPanel(f.DetailSplitter, f.DetailPanel, window.ScaleValue(110));

    f.MainPanel = new QWidget(&window);
    f.MainPanel->setObjectName(QStringLiteral("MainPanel"));
    (new QVBoxLayout(f.MainPanel))->addWidget(f.DetailSplitter);
    f.MainPanel->layout()->setContentsMargins(0, 0, 0, 0);

    // The callback gets the frame by reference with the boxes and panels in place, but the button
    // pointers are still null and must not be used in it.
    makeGrids(f);

    const auto button = [&window](const char* name) {
        auto* b = new QPushButton(&window);
        b->setObjectName(QString::fromLatin1(name));
        // In a dialog, Enter pressed in another control can trigger an auto-default button;
        // switching this off keeps these commands from being run that way.
        b->setAutoDefault(false);
        return b;
    };
    f.AddButton = button("AddButton");
    f.EditButton = button("EditButton");
    f.OriginalsButton = button("OriginalsButton");
    f.DeleteButton = button("DeleteButton");
    f.CloseButton = button("CloseButton");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {f.AddButton, f.EditButton, f.OriginalsButton, f.DeleteButton, f.CloseButton})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(f.MainPanel, 1);
    layout->addLayout(buttons);
    FitMainButtonsRow(buttons, layout, window.ScaleValue(TRegisterForm::kMainButtonsRow));
    return f;
}

TDBExtGrid* MakeRegisterGrid(QGroupBox* box, const char* name, const char* idField, const char* queried, bool several)
{
    auto* g = new TDBExtGrid(box);
    g->setObjectName(QString::fromLatin1(name));
    // The object name doubles as the settings path, so renaming a grid also changes where its
    // settings are looked for.
    g->DefaultSettingsPath = QString::fromLatin1(name);
    g->RecordIdFieldName = QString::fromLatin1(idField);
    g->DefaultQueriedFields = QString::fromLatin1(queried);
    g->DynamicQueryFields = true;
    g->setSelectionMode(several ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    // The grid then only emits a signal for a context menu request; the window has to connect it
    // to show a menu.
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    (new QVBoxLayout(box))->addWidget(g);
    box->layout()->setContentsMargins(2, 2, 2, 2);
    return g;
}

TDocumentRegisterQueries MakeDocumentRegisterQueries(TLocalDataModule* holder, TDBExtGrid* documents, TDBExtGrid* signatures,
                                                     TDBExtGrid* mailingList, const QString& documentKey,
                                                     const QString& mailingListKey)
{
    TDocumentRegisterQueries q;
    // The caller gets four null pointers here and has to test them before using the result.
    if (!holder || !holder->Database())
        return q;
    q.Documents = holder->AddQuery(true, true, 0);
    q.Signatures = holder->AddQuery(true, true, 2);
    q.MailingList = holder->AddQuery(true, true, 2);
    q.Service = holder->AddQuery(false, false, 0);
    q.Documents->Query()->SetKeyFields(documentKey);
    // The signatures key is the same for every caller, while the keys of the other two lists are
    // passed in.
    q.Signatures->Query()->SetKeyFields(QStringLiteral("SIGNATURE_ID"));
    q.MailingList->Query()->SetKeyFields(mailingListKey);
    for (TEXIBQuery* detail : {q.Signatures, q.MailingList})
        detail->Query()->ShowWaitCursor = false;
    documents->SetDataSet(q.Documents->Query());
    signatures->SetDataSet(q.Signatures->Query());
    mailingList->SetDataSet(q.MailingList->Query());
    // Read committed lets a re-read list see what others have committed since, and rec_version
    // returns a row's last committed version even while someone else is changing it.
    holder->GetTransaction()->Params() = {QStringLiteral("read"), QStringLiteral("read_committed"),
                                          QStringLiteral("rec_version"), QStringLiteral("nowait")};
    q.Service->Transaction()->Params() = {QStringLiteral("write"), QStringLiteral("read_committed"),
                                          QStringLiteral("rec_version"), QStringLiteral("nowait")};
    return q;
}

} // namespace rz::grid
