/*
 * Builds the card's list sheets from one table indexed by tag and carries the heights of their
 * content panels to and from the settings. BuildListSheet hands the new widgets back through its
 * reference parameters and records the splitter under the sheet's tag. Reading and writing go over
 * the recorded splitters, so a sheet has to be built before its height can be restored or saved.
 * Heights are scaled on reading and unscaled on writing.
 */
#include "tasks/card/TaskCardPanels.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/forms/SplitterExtents.h"
#include "framework/forms/WindowButtonStrip.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/ResourceString.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

#define RS(text) ResourceString("TaskEditor", text)
const ResourceString _strExecutivesBox = RS("Перелік виконавців за дорученням");
const ResourceString _strGroundsBox = RS("Посилання на базові та попередні доручення");
const ResourceString _strDocumentsBox = RS("Перелік пов’язаних документів");
const ResourceString _strContent = RS("Зміст доручення");
#undef RS

// What differs between the sheets; the sizes are in design pixels and are scaled where they are
// used.
struct TListSheet {
    const ResourceString* Title;
    const char* SplitterName;
    const char* HeightName;  // the content panel's height in the card's settings
    int ListMinHeight;
};
// The order is that of the tags 0, 1 and 2. The height names are keys in the settings, so renaming
// one loses the height users have stored.
const TListSheet kSheets[] = {
    {&_strExecutivesBox, "MainContentSplitter", "MainContentHeight", 147},
    {&_strGroundsBox, "ParentContentSplitter", "ParentContentHeight", 105},
    {&_strDocumentsBox, "LinkedDocContentSplitter", "DocContentHeight", 105},
};
constexpr int kContentHeight = 118;
constexpr int kContentMinHeight = 91;
// The height the list starts with before the sheet is first laid out; the list takes what the
// sheet has beyond the content.
constexpr int kListHeight = 200;

} // namespace

TTaskCardPanels::TTaskCardPanels(TDBExtForm& window) : window_(window), extents_(new TSplitterExtents(&window)) {}

// The tag must be 0 to 2, as it indexes both the table and the splitters. The sheet only gets
// `pages` as its parent here; adding it as a tab is left to the caller.
QWidget* TTaskCardPanels::BuildListSheet(QTabWidget* pages, int tag, TDBExtGrid*& grid, QWidget*& contentPanel,
                                         TLazyMemo*& memo, std::initializer_list<QPushButton**> buttons)
{
    const TListSheet& kind = kSheets[tag];
    auto* sheet = new QWidget(pages);
    sheet->setProperty("Tag", tag);
    auto* box = new QGroupBox(*kind.Title, sheet);
    grid = new TDBExtGrid(box);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The grid's minimum is 40 below that of its pane, which leaves room for the box around it:
    // 147 gives 107 and 105 gives 65 at a scale of one.
    grid->setMinimumHeight(window_.ScaleValue(kind.ListMinHeight) - window_.ScaleValue(40));
    auto* buttonColumn = new QVBoxLayout;
    // Each button is stored in the caller's pointer, and the order of the list is the order from
    // the top down. Without autoDefault, Enter in a dialog does not press them.
    for (QPushButton** button : buttons) {
        *button = new QPushButton(box);
        (*button)->setAutoDefault(false);
        buttonColumn->addWidget(*button);
    }
    buttonColumn->addStretch();
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->addWidget(grid, 1);
    boxLayout->addLayout(buttonColumn);
    contentPanel = new QWidget(sheet);
    memo = new TLazyMemo(contentPanel);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* contentLayout = new QVBoxLayout(contentPanel);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    // Only the executives' sheet has a caption above its memo.
    if (tag == 0)
        contentLayout->addWidget(new QLabel(_strContent, contentPanel));
    contentLayout->addWidget(memo);

    QSplitter* splitter = NewListsSplitter(box, contentPanel, window_.ScaleValue(kListHeight),
                                           window_.ScaleValue(kContentHeight));
    splitter->setObjectName(QString::fromLatin1(kind.SplitterName));
    rz::forms::KeepPanes(splitter, {window_.ScaleValue(kind.ListMinHeight), window_.ScaleValue(kContentMinHeight)});
    // A sheet is laid out only when it first shows: until then its content's height waits for
    // it, and is what the settings get back from a sheet the user never opened.
    extents_->Watch(splitter);
    extents_->SetPaneExtent(splitter, 1, window_.ScaleValue(kContentHeight));
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(splitter);
    // From here on panes() includes this sheet.
    splitters_[std::size_t(tag)] = splitter;
    return sheet;
}

// Pairs each recorded splitter with its settings name by the shared index and skips sheets not
// built. Pane 1 is the content, below the list at 0.
QList<TSplitterExtents::TPane> TTaskCardPanels::panes() const
{
    QList<TSplitterExtents::TPane> panes;
    for (std::size_t i = 0; i < splitters_.size(); ++i)
        if (splitters_[i])
            panes.push_back({kSheets[i].HeightName, splitters_[i], 1});
    return panes;
}

void TTaskCardPanels::ReadHeights(TBaseRegistryController& store) const
{
    // At double scale a stored 118 becomes 236 on screen, and WriteHeights turns it back into 118,
    // so the stored height does not depend on the screen.
    extents_->Read(store, panes(), [this](int value) { return window_.ScaleValue(value); });
}

void TTaskCardPanels::WriteHeights(TBaseRegistryController& store) const
{
    extents_->Write(store, panes(), [this](int value) { return window_.UnscaleValue(value); });
}
