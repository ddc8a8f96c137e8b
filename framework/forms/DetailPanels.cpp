#include "framework/forms/DetailPanels.h"

#include "framework/foundation/Windowservice.h"
#include "framework/forms/SplitterExtents.h"

#include <QEvent>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace rz::forms {

TDetailPanel::TDetailPanel(QSplitter* splitter, QWidget* panel, int extent)
    : Extent(extent), splitter_(splitter), panel_(panel)
{
}

int TDetailPanel::extentOf(const QWidget* widget) const
{
    return splitter_->orientation() == Qt::Vertical ? widget->height() : widget->width();
}

bool TDetailPanel::Shown() const { return !panel_->isHidden(); }

int TDetailPanel::Size() const { return Shown() ? extentOf(panel_) : Extent; }

void TDetailPanel::Remember()
{
    if (Shown())
        Extent = extentOf(panel_);
}

bool TDetailPanel::SetShown(bool show)
{
    if (show == Shown())
        return false;
    if (!show)
        Remember();
    panel_->setVisible(show);
    return true;
}

void TDetailPanel::Place(int extent, int masterMinimum) const
{
    const int total = extentOf(splitter_);
    splitter_->setSizes({std::max(total - extent, masterMinimum), extent});
}

QWidget* MakePane(const char* name, QWidget* content)
{
    auto* pane = new QWidget;
    pane->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
    return pane;
}

QSplitter* MakePanelSplitter(Qt::Orientation orientation, const char* name, QWidget* master, QWidget* panel,
                             int handleWidth, bool masterStretches)
{
    auto* splitter = new QSplitter(orientation);
    splitter->setObjectName(QString::fromLatin1(name));
    rz::forms::KeepPanes(splitter);
    splitter->setHandleWidth(handleWidth);
    splitter->addWidget(master);
    splitter->addWidget(panel);
    if (masterStretches) {
        splitter->setStretchFactor(0, 1);
        splitter->setStretchFactor(1, 0);
    }
    return splitter;
}

bool FitsBelow(const QWidget& master, int minimumHeight, int handleWidth)
{
    return master.height() - master.minimumHeight() >= minimumHeight + handleWidth;
}

namespace {

class TResizeFollower : public QObject {
public:
    TResizeFollower(QWidget* widget, std::function<void()> react) : QObject(widget), react_(std::move(react))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && watched == parent())
            react_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> react_;
};

} // namespace

void FollowResizes(QWidget* widget, std::function<void()> react)
{
    new TResizeFollower(widget, std::move(react));
}

TRowFollower::TRowFollower(QWidget* window, int delayMs, std::function<void()> refresh)
    : QObject(window), timer_(new QTimer(this))
{
    timer_->setSingleShot(true);
    timer_->setInterval(delayMs);
    connect(timer_, &QTimer::timeout, this, [window, refresh = std::move(refresh)] { RunUserAction(window, refresh); });
}

void TRowFollower::Moved() { timer_->start(); }

void TRowFollower::Stop() { timer_->stop(); }

bool TRowFollower::Pending() const { return timer_->isActive(); }

} // namespace rz::forms
