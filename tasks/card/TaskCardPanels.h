#pragma once
// The three list sheets of the task card: each list in its box above the content panel of its
// current row, a splitter between them that the user drags. Neither goes below its least height
// (147 for the executives' list, 105 for the two lists of links, 91 for each content panel), so
// the card cannot be made lower than that either. The list takes what the card grows or shrinks
// by; the content gives way only once the list is at its least. The content's height is kept
// with the card's size in its settings, a sheet never shown writing back what it was given.
#include "framework/forms/SplitterExtents.h"

#include <array>
#include <initializer_list>

class QPushButton;
class QSplitter;
class QTabWidget;
class QWidget;
class TBaseRegistryController;
class TDBExtForm;
class TDBExtGrid;
class TLazyMemo;

class TTaskCardPanels {
public:
    explicit TTaskCardPanels(TDBExtForm& window);

    // The sheet of the list with the Tag `tag` (0 executives, 1 grounds, 2 documents) on
    // `pages`, with its grid, its content panel and memo, and its buttons beside the grid.
    QWidget* BuildListSheet(QTabWidget* pages, int tag, TDBExtGrid*& grid, QWidget*& contentPanel, TLazyMemo*& memo,
                            std::initializer_list<QPushButton**> buttons);
    // The heights of the content panels that the store holds, in design pixels; a missing one
    // leaves its panel as it is.
    void ReadHeights(TBaseRegistryController& store) const;
    void WriteHeights(TBaseRegistryController& store) const;

private:
    QList<TSplitterExtents::TPane> panes() const;

    TDBExtForm& window_;
    // Owned by the window.
    TSplitterExtents* extents_;
    std::array<QSplitter*, 3> splitters_{};
};
