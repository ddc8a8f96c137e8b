#pragma once
// The check a card with pages makes before its page changes. Every change of the tab, by a
// click, the keys or the card's own page commands, asks the card whether the page being left
// may be left, while that page is still the current one; a refused change leaves it current
// before anything of the other page runs. The card's own moves (a check that shows the page of
// its refusal) go through Show, which asks nothing and tells no one: the tab widget's signals
// are blocked while it moves. Hidden tabs keep their index, so a card's page numbers stay the
// same whichever pages it hides; Select refuses a hidden tab. A page entered with no entry that
// takes the focus hands it to the page tabs.
#include <QObject>

#include <functional>

class QTabWidget;

class TPageChangeVeto : public QObject {
    Q_OBJECT
public:
    // Whether the page being left lets the user go (it shows its own refusal).
    using TLeaving = std::function<bool(int leftPage)>;
    // After an allowed change, with the new page current.
    using TEntered = std::function<void(int page)>;

    // Watches the tab widget from now on; its current page is the one last allowed.
    TPageChangeVeto(QTabWidget* pages, TLeaving leaving, TEntered entered = {});

    // Makes the page current as a click on its tab would: false for the current page, a hidden
    // tab, an index out of range, or a refused change.
    bool Select(int index);
    // Makes the page current without asking; an index out of range is ignored.
    void Show(int index);
    // The page last allowed or shown.
    int Page() const { return page_; }
    // Whether Show is moving the tab now (the focus moves that the move causes are its own).
    bool Showing() const { return showing_; }

private:
    void changed(int index);
    void enter(int index);

    QTabWidget* pages_;
    TLeaving leaving_;
    TEntered entered_;
    int page_ = -1;
    bool showing_ = false;
};
