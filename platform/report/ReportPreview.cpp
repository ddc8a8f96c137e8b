/*
 * Shows a report's prepared pages in a scrolling view beside an outline or thumbnail panel, and
 * turns paging, zooming, searching, editing and output commands into calls on the report. The
 * view's layout() computes one rectangle per page, and painting, hit testing and scrolling all
 * work from those rectangles, so relayout() must follow a change of pages, scale or size. The
 * current page counts from 1, while rectangles, prepared pages and the found match count from 0.
 * Scrolling by hand derives the current page from the position; choosing a page moves the position
 * with the bar's signals blocked, so neither triggers the other.
 */
#include "platform/report/ReportPreview.h"

#include "platform/report/PreparedReport.h"
#include "platform/report/Report.h"
#include "platform/report/ReportExportFilter.h"
#include "platform/report/ReportPainter.h"
#include "platform/report/ReportResources.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Gap around and between pages in viewport pixels; it is not scaled with the zoom.
constexpr double kGap = 10;
// Lower limit for a scale set through SetZoom. The fitting modes may go below it, since layout()
// clamps to 0.05 instead.
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 10;

// Keys are plain ASCII names from the resource table; a key the table does not hold gives an empty
// string.
QString text(const char* key)
{
    return ReportResourceText(QString::fromLatin1(key));
}

} // namespace

// ---- The page area ------------------------------------------------------------------------------

class TReportPreview::PageView : public QAbstractScrollArea {
public:
    explicit PageView(TReportPreview* owner) : QAbstractScrollArea(owner), owner_(owner)
    {
        setObjectName(QStringLiteral("PageArea"));
        viewport()->setMouseTracking(true);
        viewport()->setBackgroundRole(QPalette::Dark);
        viewport()->setAutoFillBackground(true);
        setFocusPolicy(Qt::StrongFocus);
        // Scrolling by hand makes the page under the probe line current. showPage() blocks this
        // signal while it moves the bar itself.
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { owner_->setCurrentPage(pageAtTop(), true); });
    }

    // Null without a report, so callers test the result before touching a page. It is asked for
    // anew on each use and not kept, because the owner's report can change or be destroyed.
    const TPreparedReport* pages() const
    {
        return owner_->report_ ? owner_->report_->PreparedPages() : nullptr;
    }

    double scale() const { return scale_; }
    // Page rectangles in content coordinates, that is, viewport pixels before the scroll offset is
    // taken off. Index i belongs to prepared page i.
    const std::vector<QRectF>& rects() const { return rects_; }

    // Lays the pages out at the scale the zoom mode asks for; answers that scale.
    double layout(double zoom, TZoomMode mode, int current)
    {
        rects_.clear();
        const TPreparedReport* p = pages();
        const int count = p ? p->Count() : 0;
        // Starting at 1 keeps the page-width division below from dividing by zero when there are
        // no pages.
        double maxWidth = 1;
        for (int i = 0; i < count; ++i)
            maxWidth = std::max(maxWidth, p->Page(i).Width);
        // The least size of 50 keeps the fitted scale positive (50 - 2 * 10 = 30) while the widget
        // is still tiny or not yet shown.
        const double vw = std::max(50, viewport()->width());
        const double vh = std::max(50, viewport()->height());
        double s = zoom;
        // Page width fits the widest page of the report, so the scale stays the same from page to
        // page. With a viewport of 820 and a widest page of 1000 the scale is (820 - 20) / 1000 =
        // 0.8.
        if (mode == zmPageWidth) {
            s = (vw - 2 * kGap) / maxWidth;
        } else if (mode == zmWholePage && count > 0) {
            // Whole page fits the current page only, so moving to a page of another size needs a
            // new layout. The smaller of the two ratios makes both the width and the height fit.
            const TPreparedPage& page = p->Page(std::clamp(current - 1, 0, count - 1));
            s = std::min((vw - 2 * kGap) / page.Width, (vh - 2 * kGap) / page.Height);
        }
        s = std::clamp(s, 0.05, kMaxZoom);
        scale_ = s;
        double x = kGap;
        double y = kGap;
        double rowHeight = 0;
        double totalWidth = 0;
        for (int i = 0; i < count; ++i) {
            const QSizeF size(p->Page(i).Width * s, p->Page(i).Height * s);
            // Starts a new row when the page and its right gap would pass the viewport's edge.
            // With a width of 800 and pages 300 wide, pages go to x = 10 and x = 320; the third
            // would need 630 + 300 + 10 = 940 and wraps. The test x > kGap lets a page wider than
            // the viewport stay first in its row instead of leaving an empty row above it.
            if (mode == zmManyPages && x > kGap && x + size.width() + kGap > vw) {
                x = kGap;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            if (mode != zmManyPages) {
                // The left edge stays 0 for now: centring needs the total width, which is known
                // only after the last page.
                rects_.emplace_back(QPointF(0, y), size);
                y += size.height() + kGap;
                totalWidth = std::max(totalWidth, size.width() + 2 * kGap);
            } else {
                rects_.emplace_back(QPointF(x, y), size);
                x += size.width() + kGap;
                rowHeight = std::max(rowHeight, size.height());
                totalWidth = std::max(totalWidth, x);
            }
        }
        // The last row has not been closed by a wrap, so its height is added here; otherwise the
        // scroll range would end above it.
        if (mode == zmManyPages)
            y += rowHeight + kGap;
        // Centred across the wider of the view and the pages.
        const double width = std::max(vw, totalWidth);
        if (mode != zmManyPages)
            for (QRectF& r : rects_)
                r.moveLeft((width - r.width()) / 2);
        contentSize_ = QSizeF(width, y);
        // Each bar's range is the content size less the viewport, never negative: content 2020
        // high in a viewport of 600 scrolls from 0 to 1420. Changing a range can move the bar's
        // value, so relayout() positions the view again afterwards.
        horizontalScrollBar()->setRange(0, std::max(0, int(width - vw)));
        horizontalScrollBar()->setPageStep(int(vw));
        verticalScrollBar()->setRange(0, std::max(0, int(y - vh)));
        verticalScrollBar()->setPageStep(int(vh));
        verticalScrollBar()->setSingleStep(20);
        viewport()->update();
        return s;
    }

    // Takes the page at a line one third down the viewport, so a page becomes current before its
    // top reaches the upper edge. Scrolled to 900 in a viewport 600 high, the line is at 1100; a
    // first page ending at 1010 plus its gap of 10 lies above it, so page 2 is the answer. Past
    // the last page the last number is returned, and without pages 0, which setCurrentPage()
    // raises to 1.
    int pageAtTop() const
    {
        const double probe = verticalScrollBar()->value() + viewport()->height() / 3.0;
        for (std::size_t i = 0; i < rects_.size(); ++i)
            if (rects_[i].bottom() + kGap > probe)
                return int(i) + 1;
        return int(rects_.size());
    }

    // Scrolls to a place on a page; top is in report pixels and so is multiplied by the scale. A
    // page starting at 1010 with top 200 at scale 1.5 gives 1010 - 10 + 300 = 1300. The bar clamps
    // the value to its range, so layout() must have set that range first. Numbers outside the
    // laid-out pages are ignored.
    void showPage(int pageNo, double top)
    {
        if (pageNo < 1 || pageNo > int(rects_.size()))
            return;
        const QRectF& r = rects_[std::size_t(pageNo - 1)];
        // Without the blocker the move would call setCurrentPage(pageAtTop()), which could replace
        // the chosen page by another one visible at the probe line, for example near the end of
        // the report where the bar cannot scroll far enough.
        QSignalBlocker block(verticalScrollBar());
        verticalScrollBar()->setValue(int(r.top() - kGap + top * scale_));
        if (zoomModeIsMany())
            horizontalScrollBar()->setValue(int(r.left() - kGap));
        // The blocked signal would also have caused the scroll area's own repaint, so the repaint
        // is requested here.
        viewport()->update();
    }

    bool zoomModeIsMany() const { return owner_->zoomMode_ == zmManyPages; }

    // The object of the page under a point of the viewport, -1 for none.
    std::pair<int, int> objectAt(const QPoint& point) const
    {
        const QPointF content(point.x() + horizontalScrollBar()->value(), point.y() + verticalScrollBar()->value());
        const TPreparedReport* p = pages();
        for (std::size_t i = 0; p && i < rects_.size(); ++i) {
            if (!rects_[i].contains(content))
                continue;
            const QPointF local = (content - rects_[i].topLeft()) / scale_;
            const auto& objects = p->Page(int(i)).Objects;
            // Searches from the end, so where objects overlap the later one in the list is found.
            for (int k = int(objects.size()) - 1; k >= 0; --k)
                if (objects[std::size_t(k)].Rect.contains(local))
                    return {int(i), k};
            return {int(i), -1};
        }
        return {-1, -1};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(viewport());
        const TPreparedReport* p = pages();
        if (!p)
            return;
        const QPointF offset(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        const QRectF visible(QPointF(0, 0), viewport()->size());
        // The rectangles come from the last layout and the report may since have lost pages, so
        // both limits are checked.
        for (std::size_t i = 0; i < rects_.size() && int(i) < p->Count(); ++i) {
            const QRectF r = rects_[i].translated(offset);
            if (!r.intersects(visible))
                continue;
            painter.fillRect(r.translated(3, 3), QColor(0, 0, 0, 90));
            painter.fillRect(r, Qt::white);
            painter.save();
            // Clipping keeps objects that reach past the paper from being drawn over the gap or a
            // neighbouring page.
            painter.setClipRect(r);
            painter.translate(r.topLeft());
            painter.scale(scale_, scale_);
            rzreport::DrawPage(painter, p->Page(int(i)));
            if (int(i) == owner_->foundPage_ && owner_->foundRect_.isValid()) {
                // The pen width is divided by the scale because the painter is scaled: at scale 2
                // a width of 0.75 comes out as 1.5 pixels on the screen.
                painter.setPen(QPen(QColor(200, 120, 0), 1.5 / scale_));
                painter.setBrush(QColor(255, 220, 0, 90));
                painter.drawRect(owner_->foundRect_);
            }
            // Must come before the frame below, which lies 2 pixels outside the page and is
            // measured in viewport pixels; the clip and scale would otherwise cut and distort it.
            painter.restore();
            if (int(i) + 1 == owner_->pageNo_ && rects_.size() > 1 && owner_->zoomMode_ == zmManyPages) {
                painter.setPen(QPen(palette().highlight().color(), 2));
                painter.drawRect(r.adjusted(-2, -2, 2, 2));
            }
        }
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        owner_->relayout();
    }

    // Replaces the default pixel scrolling by a full repaint, since paintEvent() works out every
    // position from the bars' values.
    void scrollContentsBy(int, int) override { viewport()->update(); }

    void mousePressEvent(QMouseEvent* event) override
    {
        QAbstractScrollArea::mousePressEvent(event);
        const auto [page, object] = objectAt(event->pos());
        // Makes the clicked page current without scrolling, so the view does not jump under the
        // mouse. A click in the gap keeps the current page, and Clicked is sent in both cases.
        if (page >= 0)
            owner_->setCurrentPage(page + 1, true);
        emit owner_->Clicked();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        emit owner_->DoubleClicked();
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        QAbstractScrollArea::mouseMoveEvent(event);
        const auto [page, object] = objectAt(event->pos());
        QString message;
        if (page >= 0 && object >= 0)
            message = pages()->Page(page).Objects[std::size_t(object)].Url;
        // The object's link text is sent only when it changes, not on every mouse move; leaving
        // the object sends an empty text, which lets the receiver clear its display.
        if (message != lastMessage_) {
            lastMessage_ = message;
            emit owner_->MessageChanged(message);
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Page keys belong to the window's actions.
        if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
            // An ignored key event goes on to the parent widget. The base class would use these
            // keys to scroll by a viewport height instead.
            event->ignore();
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
    }

private:
    TReportPreview* owner_;
    std::vector<QRectF> rects_;
    QSizeF contentSize_;
    double scale_ = 1;
    QString lastMessage_;
};

// ---- The component --------------------------------------------------------------------------------

TReportPreview::TReportPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Preview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("OutlineSplitter"));
    // A pane dragged shut would come back as nothing: the divider stops at its least width.
    splitter_->setChildrenCollapsible(false);
    layout->addWidget(splitter_);
    side_ = new QStackedWidget(splitter_);
    outline_ = new QTreeWidget(side_);
    outline_->setObjectName(QStringLiteral("OutlineTree"));
    outline_->setHeaderHidden(true);
    thumbnails_ = new QListWidget(side_);
    thumbnails_->setObjectName(QStringLiteral("Thumbnails"));
    thumbnails_->setViewMode(QListView::IconMode);
    thumbnails_->setFlow(QListView::TopToBottom);
    thumbnails_->setWrapping(false);
    thumbnails_->setIconSize(QSize(90, 127));
    thumbnails_->setMovement(QListView::Static);
    side_->addWidget(outline_);
    side_->addWidget(thumbnails_);
    view_ = new PageView(this);
    splitter_->addWidget(side_);
    splitter_->addWidget(view_);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({120, 600});
    side_->hide();
    setFocusProxy(view_);
    // Lets eventFilter() see wheel events before the scroll area uses them for scrolling.
    view_->viewport()->installEventFilter(this);

    // The item holds the page index from 0 and the place on that page, as buildOutline() stored
    // them. The page is made current first, then the view scrolls to the exact place rather than
    // the page's top.
    connect(outline_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        const int page = item->data(0, Qt::UserRole).toInt();
        const double top = item->data(0, Qt::UserRole + 1).toDouble();
        setCurrentPage(page + 1, true);
        scrollToPage(page + 1, top);
    });
    connect(thumbnails_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        SetPageNo(thumbnails_->row(item) + 1);
    });
    connect(splitter_, &QSplitter::splitterMoved, this, [this] { relayout(); });
}

TReportPreview::~TReportPreview()
{
    // Takes this preview out of the report so that it keeps no pointer to a destroyed widget. The
    // report may already be gone, in which case the guarded pointer is null, or may have been
    // given another preview, which is left alone.
    if (report_ && report_->Preview() == this)
        report_->SetPreview(nullptr);
}

TReport* TReportPreview::Report() const
{
    return report_;
}

QWidget* TReportPreview::PageArea() const
{
    return view_->viewport();
}

// Links preview and report both ways. report_ is changed before SetPreview() is called on either
// report, so if that call leads back here with the same value, the first test ends it. Signals of
// the old pages are disconnected first, so they can no longer redraw this view.
void TReportPreview::SetReport(TReport* report)
{
    if (report_ == report)
        return;
    if (report_) {
        disconnect(report_->PreparedPages(), nullptr, this, nullptr);
        TReport* old = report_;
        report_ = nullptr;
        if (old->Preview() == this)
            old->SetPreview(nullptr);
    }
    report_ = report;
    if (report_) {
        connect(report_->PreparedPages(), &TPreparedReport::Reset, this, &TReportPreview::pagesReset);
        connect(report_->PreparedPages(), &TPreparedReport::PageAdded, this, &TReportPreview::pageAdded);
        connect(report_->PreparedPages(), &TPreparedReport::PageChanged, this, [this] { view_->viewport()->update(); });
        if (report_->Preview() != this)
            report_->SetPreview(this);
    }
    pagesReset();
}

void TReportPreview::pagesReset()
{
    // The match is stored as page and object indexes, which mean nothing once the pages have been
    // replaced.
    foundPage_ = -1;
    foundRect_ = QRectF();
    // The upper limit is at least 1, because std::clamp requires the low bound not to exceed the
    // high one and an empty report has 0 pages.
    pageNo_ = std::clamp(pageNo_, 1, std::max(1, PageCount()));
    buildOutline();
    buildThumbnails();
    relayout();
    emit PageChanged(pageNo_);
}

// Runs for every page added during a build, so the outline is left to ReportFinished() and
// thumbnails are made only while they can be seen.
void TReportPreview::pageAdded(int index)
{
    relayout();
    if (thumbnails_->isVisible())
        buildThumbnails();
    emit PageChanged(index == 0 ? 1 : pageNo_);
}

void TReportPreview::ReportFinished()
{
    buildOutline();
    buildThumbnails();
    relayout();
    emit PageChanged(pageNo_);
}

void TReportPreview::relayout()
{
    const double scale = view_->layout(zoom_, zoomMode_, pageNo_);
    // In the fitting modes zoom_ takes over the computed scale, so Zoom() tells what is shown and
    // a later zoom step starts from there. In the other modes zoom_ is the input and stays as set.
    if (zoomMode_ == zmPageWidth || zoomMode_ == zmWholePage)
        zoom_ = scale;
    view_->showPage(pageNo_, 0);
    // Posted, not sent, so the window handles it after the current work has finished. The event
    // must be created with new, because Qt's queue takes ownership and deletes it.
    if (QWidget* w = window())
        QCoreApplication::postEvent(w, new QEvent(PreviewLayoutEvent));
}

int TReportPreview::PageCount() const
{
    return report_ ? report_->PreparedPages()->Count() : 0;
}

void TReportPreview::SetZoom(double zoom)
{
    zoom_ = std::clamp(zoom, kMinZoom, kMaxZoom);
    zoomMode_ = zmDefault;
    relayout();
}

void TReportPreview::SetZoomMode(TZoomMode mode)
{
    zoomMode_ = mode;
    relayout();
}

// Changes the page number without scrolling, for cases where the view is already in place:
// scrolling by hand, clicks and outline jumps. SetPageNo() is the variant that also moves the
// view. The report's PreviewPageNo is kept in step, and nothing happens when the page stays the
// same.
void TReportPreview::setCurrentPage(int pageNo, bool notify)
{
    pageNo = std::clamp(pageNo, 1, std::max(1, PageCount()));
    if (pageNo == pageNo_)
        return;
    pageNo_ = pageNo;
    if (report_)
        report_->PreviewPageNo = pageNo;
    if (thumbnails_->count() >= pageNo) {
        QSignalBlocker block(thumbnails_);
        thumbnails_->setCurrentRow(pageNo - 1);
    }
    // Only the many-pages mode draws a frame around the current page, so only there does the
    // change need a repaint.
    if (zoomMode_ == zmManyPages)
        view_->viewport()->update();
    if (notify)
        emit PageChanged(pageNo_);
}

void TReportPreview::scrollToPage(int pageNo, double top)
{
    view_->showPage(pageNo, top);
}

// Moves the view even when the number is unchanged, which brings a partly scrolled page back to
// its top; PageChanged is sent only on a real change. Numbers out of range are clamped, so Prior()
// on page 1 and Next() on the last page stay where they are.
void TReportPreview::SetPageNo(int pageNo)
{
    pageNo = std::clamp(pageNo, 1, std::max(1, PageCount()));
    const bool changed = pageNo != pageNo_;
    pageNo_ = pageNo;
    if (report_)
        report_->PreviewPageNo = pageNo;
    // In the whole-page mode the scale depends on the current page's size, so the pages are laid
    // out again, which also scrolls to the page.
    if (zoomMode_ == zmWholePage)
        relayout();
    else
        scrollToPage(pageNo);
    if (changed)
        emit PageChanged(pageNo_);
}

void TReportPreview::First()
{
    SetPageNo(1);
}

void TReportPreview::Prior()
{
    SetPageNo(pageNo_ - 1);
}

void TReportPreview::Next()
{
    SetPageNo(pageNo_ + 1);
}

void TReportPreview::Last()
{
    SetPageNo(PageCount());
}

// Shows the one panel that is switched on, or hides the side altogether; the two setters see to it
// that the flags are not both true. The space left for the pages changes with it, hence the new
// layout.
void TReportPreview::updateSidePanel()
{
    side_->setVisible(outlineVisible_ || thumbnailVisible_);
    if (outlineVisible_)
        side_->setCurrentWidget(outline_);
    else if (thumbnailVisible_)
        side_->setCurrentWidget(thumbnails_);
    relayout();
}

void TReportPreview::SetOutlineVisible(bool visible)
{
    outlineVisible_ = visible;
    if (visible)
        thumbnailVisible_ = false;
    updateSidePanel();
}

void TReportPreview::SetThumbnailVisible(bool visible)
{
    thumbnailVisible_ = visible;
    if (visible) {
        outlineVisible_ = false;
        // The flag has to be set before this call, since buildThumbnails() empties the list while
        // it is false.
        buildThumbnails();
    }
    updateSidePanel();
}

int TReportPreview::OutlineWidth() const
{
    return side_->width();
}

void TReportPreview::SetOutlineWidth(int width)
{
    // Leaves at least 100 for the pages: a width of 300 in a splitter 350 wide asks for 300 and
    // 100.
    const int total = std::max(splitter_->width(), width + 100);
    splitter_->setSizes({width, total - width});
}

// Rebuilds the tree from the prepared outline. The outline's root is only a container: its
// children become the top-level nodes, and deeper levels are added by recursion. Each node keeps
// its page index and top for the click handler.
void TReportPreview::buildOutline()
{
    outline_->clear();
    if (!report_)
        return;
    // Held in a std::function so that the lambda can call itself by name through the reference
    // capture.
    std::function<void(QTreeWidgetItem*, const TPreparedOutlineItem&)> add = [&](QTreeWidgetItem* parent,
                                                                                const TPreparedOutlineItem& item) {
        for (const TPreparedOutlineItem& child : item.Children) {
            auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(outline_);
            node->setText(0, child.Text);
            node->setData(0, Qt::UserRole, child.Page);
            node->setData(0, Qt::UserRole + 1, child.Top);
            add(node, child);
        }
    };
    add(nullptr, report_->PreparedPages()->Outline());
    if (report_->PreviewOptions().OutlineExpand)
        outline_->expandAll();
}

void TReportPreview::buildThumbnails()
{
    if (!thumbnailVisible_) {
        thumbnails_->clear();
        return;
    }
    const int count = PageCount();
    while (thumbnails_->count() > count)
        delete thumbnails_->takeItem(thumbnails_->count() - 1);
    for (int i = thumbnails_->count(); i < count; ++i) {
        // At 12 dots per inch a page 794 report pixels wide becomes about 794 * 12 / 96 = 99
        // pixels, close to the icon width of 90.
        const QImage image = rzreport::RenderPage(report_->PreparedPages()->Page(i), 12);
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString::number(i + 1), thumbnails_);
        item->setTextAlignment(Qt::AlignHCenter);
    }
}

// ---- Search -------------------------------------------------------------------------------------------

void TReportPreview::Find()
{
    QDialog dialog(window());
    dialog.setWindowTitle(text("SearchCaption"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(text("SearchText"), &dialog));
    auto* edit = new QLineEdit(findText_, &dialog);
    edit->setObjectName(QStringLiteral("SearchEdit"));
    layout->addWidget(edit);
    auto* caseBox = new QCheckBox(text("SearchCase"), &dialog);
    caseBox->setChecked(findCase_);
    auto* startBox = new QCheckBox(text("SearchFromStart"), &dialog);
    layout->addWidget(caseBox);
    layout->addWidget(startBox);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(text("SearchFind"), QDialogButtonBox::AcceptRole);
    buttons->addButton(text("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted || edit->text().isEmpty())
        return;
    // Dropping the last match makes a confirmed dialog search from the start of the current page,
    // even for the same text; otherwise FindText() would go on behind the old match.
    foundPage_ = -1;
    if (!FindText(edit->text(), caseBox->isChecked(), startBox->isChecked()))
        QMessageBox::information(window(), text("SearchCaption"), text("SearchNotFound").arg(edit->text()));
}

void TReportPreview::FindNext()
{
    if (findText_.isEmpty()) {
        Find();
        return;
    }
    if (!FindText(findText_, findCase_, false))
        QMessageBox::information(window(), text("SearchCaption"), text("SearchNotFound").arg(findText_));
}

// Searches text and rich text objects in page and list order and does not wrap round at the end. A
// match is remembered by page and object, marked by paintEvent() and scrolled into view.
bool TReportPreview::FindText(const QString& value, bool caseSensitive, bool fromStart)
{
    if (!report_ || value.isEmpty())
        return false;
    // The same text with the same case setting continues behind the last match: after object 4 on
    // page index 2 the search resumes at object 5 of that page. Any difference starts at object 0
    // of the current page, or of the first page with fromStart.
    const bool again = value == findText_ && caseSensitive == findCase_ && foundPage_ >= 0 && !fromStart;
    findText_ = value;
    findCase_ = caseSensitive;
    const Qt::CaseSensitivity cs = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const TPreparedReport& pages = *report_->PreparedPages();
    int page = fromStart ? 0 : (again ? foundPage_ : pageNo_ - 1);
    int object = again ? foundObject_ + 1 : 0;
    // The object index is set to 0 only when moving on to another page, so the first page can be
    // entered in the middle.
    for (; page < pages.Count(); ++page, object = 0) {
        const auto& objects = pages.Page(page).Objects;
        for (; object < int(objects.size()); ++object) {
            const TPreparedObject& o = objects[std::size_t(object)];
            if ((o.Kind == TReportObjectKind::Text || o.Kind == TReportObjectKind::RichText) && o.Text.contains(value, cs)) {
                foundPage_ = page;
                foundObject_ = object;
                foundRect_ = o.Rect;
                SetPageNo(page + 1);
                // SetPageNo() has gone to the page's top; this moves on to the match, leaving 40
                // report pixels above it for context.
                scrollToPage(page + 1, std::max(0.0, o.Rect.top() - 40));
                view_->viewport()->update();
                return true;
            }
        }
    }
    // After a failed search nothing counts as the last match, so repeating it starts from the
    // current page again.
    foundPage_ = -1;
    foundRect_ = QRectF();
    view_->viewport()->update();
    return false;
}

// ---- Output and pages -------------------------------------------------------------------------------

void TReportPreview::Print()
{
    if (!report_)
        return;
    report_->PreviewPageNo = pageNo_;
    report_->Print();
}

void TReportPreview::PageSetupDialog()
{
    if (!report_ || report_->Template().Pages.empty())
        return;
    TReportPage& page = report_->Template().Pages.front();
    QPrinter printer;
    // The page size is given with the shorter side first and the orientation separately. Paper of
    // 297 x 210 becomes the size 210 x 297 in landscape, whether the template marks it as
    // landscape or only by its measures.
    const QPageSize size(QSizeF(std::min(page.PaperWidth, page.PaperHeight), std::max(page.PaperWidth, page.PaperHeight)),
                         QPageSize::Millimeter);
    printer.setPageLayout(QPageLayout(size, page.Landscape || page.PaperWidth > page.PaperHeight ? QPageLayout::Landscape : QPageLayout::Portrait,
                                      QMarginsF(page.LeftMargin, page.TopMargin, page.RightMargin, page.BottomMargin),
                                      QPageLayout::Millimeter));
    QPageSetupDialog dialog(&printer, window());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QPageLayout layout = printer.pageLayout();
    const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    // The dialog starts from the first template page, but its result is applied to all of them.
    for (TReportPage& p : report_->Template().Pages) {
        p.PaperWidth = mm.width();
        p.PaperHeight = mm.height();
        p.Landscape = layout.orientation() == QPageLayout::Landscape;
        p.LeftMargin = margins.left();
        p.TopMargin = margins.top();
        p.RightMargin = margins.right();
        p.BottomMargin = margins.bottom();
    }
    report_->PrepareReport(true);
}

void TReportPreview::Edit()
{
    if (!report_ || PageCount() == 0)
        return;
    TPreparedPage& page = report_->PreparedPages()->Page(pageNo_ - 1);
    QDialog dialog(window());
    dialog.setWindowTitle(text("EditCaption").arg(pageNo_));
    dialog.resize(560, 420);
    auto* layout = new QVBoxLayout(&dialog);
    auto* table = new QTableWidget(&dialog);
    table->setObjectName(QStringLiteral("PageTexts"));
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({text("EditObject"), text("EditText")});
    table->horizontalHeader()->setStretchLastSection(true);
    // Maps table rows to object indexes, since objects of other kinds are left out: with text
    // objects at 0 and 2, rows holds {0, 2} and table row 1 writes back to object 2.
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < page.Objects.size(); ++i)
        if (page.Objects[i].Kind == TReportObjectKind::Text)
            rows.push_back(i);
    table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const TPreparedObject& o = page.Objects[rows[std::size_t(r)]];
        auto* name = new QTableWidgetItem(o.Name);
        // The name only identifies the object, so just the text column can be edited.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        table->setItem(r, 0, name);
        table->setItem(r, 1, new QTableWidgetItem(o.Text));
    }
    layout->addWidget(table);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(text("Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(text("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return;
    for (int r = 0; r < int(rows.size()); ++r)
        page.Objects[rows[std::size_t(r)]].Text = table->item(r, 1)->text();
    report_->PreparedPages()->NotifyPageChanged(pageNo_ - 1);
}

void TReportPreview::AddPage()
{
    if (!report_)
        return;
    report_->PreparedPages()->InsertEmptyPage(pageNo_ - 1);
    SetPageNo(pageNo_ + 1);
}

void TReportPreview::DeletePage()
{
    if (!report_ || PageCount() == 0)
        return;
    report_->PreparedPages()->DeletePage(pageNo_ - 1);
    SetPageNo(std::min(pageNo_, PageCount()));
}

void TReportPreview::Export(TReportExportFilter* filter)
{
    if (report_ && filter)
        ExportReport(report_, filter, window(), pageNo_);
}

void TReportPreview::SaveToFile(const QString& fileName)
{
    if (report_)
        report_->PreparedPages()->SaveToFile(fileName);
}

void TReportPreview::LoadFromFile(const QString& fileName)
{
    if (!report_)
        return;
    report_->PreparedPages()->LoadFromFile(fileName);
    // Set before the reset, so a loaded report opens on its first page instead of the old page
    // number.
    pageNo_ = 1;
    pagesReset();
}

void TReportPreview::Cancel()
{
    if (report_)
        report_->Terminate();
}

// A positive delta moves towards the start, matching the wheel's direction: 120 lowers the bar's
// value by 120.
void TReportPreview::ScrollByWheel(int delta)
{
    view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->value() - delta);
}

bool TReportPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Handles only the wheel with Ctrl held. Returning true stops the event there, so the view
    // does not scroll as well; a plain wheel passes on to the scroll area.
    if (watched == view_->viewport() && event->type() == QEvent::Wheel && (static_cast<QWheelEvent*>(event)->modifiers() & Qt::ControlModifier)) {
        const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
        // Steps from the scale now shown, also after a fitting mode: from a fitted 1.37 one step
        // up gives 1.62 and switches to the fixed scale. SetZoom() keeps the result within 0.25
        // and 10.
        SetZoom(zoom_ + (delta > 0 ? 0.25 : -0.25));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
