#include "framework/forms/PageChangeVeto.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

TPageChangeVeto::TPageChangeVeto(QTabWidget* pages, TLeaving leaving, TEntered entered)
    : QObject(pages), pages_(pages), leaving_(std::move(leaving)), entered_(std::move(entered)),
      page_(pages->currentIndex())
{
    connect(pages_, &QTabWidget::currentChanged, this, &TPageChangeVeto::changed);
}

void TPageChangeVeto::Show(int index)
{
    if (index < 0 || index >= pages_->count())
        return;
    const bool was = showing_;
    showing_ = true;
    {
        const QSignalBlocker block(pages_);
        pages_->setCurrentIndex(index);
    }
    page_ = index;
    showing_ = was;
}

bool TPageChangeVeto::Select(int index)
{
    const int current = pages_->currentIndex();
    if (index < 0 || index >= pages_->count() || index == current || !pages_->isTabVisible(index))
        return false;
    if (leaving_ && !leaving_(current))
        return false;
    enter(index);
    return true;
}

// Only the user's changes arrive here: Show blocks the signal. The tab has moved already, so it
// goes back to the page being left for the question.
void TPageChangeVeto::changed(int index)
{
    if (index == page_ || index < 0)
        return;
    const int left = page_;
    Show(left);
    if (leaving_ && !leaving_(left))
        return;
    enter(index);
}

void TPageChangeVeto::enter(int index)
{
    Show(index);
    if (entered_)
        entered_(index);
    // A page whose entries are all disabled leaves the focus on its bare sheet, where no key
    // reaches anything: it goes to the page tabs, from which the keys go on.
    if (pages_->window()->focusWidget() == pages_->currentWidget())
        if (auto* tabs = pages_->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly))
            tabs->setFocus(Qt::TabFocusReason);
}
