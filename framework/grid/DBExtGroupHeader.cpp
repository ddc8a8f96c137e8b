/*
 * Splits column captions into a shared and an own part and uses the split to paint and measure the
 * title row. Captions are read from the model at each call; what the header itself keeps is the
 * signature under which measured sizes are shared with other headers. Painting goes from
 * paintSection through SharedSections to paintPart. For the row's height, sizeHint asks
 * sectionSizeFromContents about each shown section, which takes Qt's measure and replaces its
 * height where the grid's settings call for it.
 */
#include "framework/grid/DBExtGroupHeader.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtRowHeader.h"

#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>

#include <algorithm>

namespace rz::grid {

namespace {

// More titles than the windows of a session show: past it the kept sizes start afresh.
constexpr qsizetype kKeptTitles = 2000;

} // namespace

TTitleParts SplitTitle(const QString& caption)
{
    // Only the first bar splits: "Sum | Debit|UAH" gives "Sum" and "Debit|UAH". Spaces around the
    // parts are dropped, so captions written with or without them still compare equal in
    // SharedSections.
    const qsizetype bar = caption.indexOf(QLatin1Char('|'));
    if (bar < 0)
        return {QString(), caption};
    return {caption.left(bar).trimmed(), caption.mid(bar + 1).trimmed()};
}

TDBExtGroupHeader::TDBExtGroupHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

QString TDBExtGroupHeader::caption(int logicalIndex) const
{
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
}

TTitleParts TDBExtGroupHeader::parts(int logicalIndex) const
{
    const auto* grid = qobject_cast<const TDBExtGrid*>(parentWidget());
    if (!grid || !grid->UseMultiTitle)
        return {QString(), caption(logicalIndex)};
    return SplitTitle(caption(logicalIndex));
}

QList<int> TDBExtGroupHeader::SharedSections(int logicalIndex) const
{
    const QString shared = parts(logicalIndex).Shared;
    if (shared.isEmpty() || isSectionHidden(logicalIndex))
        return {logicalIndex};
    // A hidden section does not break a group: with "Sum|Debit", a hidden "Note" and "Sum|Credit"
    // side by side, the two shown columns still share one caption.
    const auto same = [&](int visual) {
        const int logical = this->logicalIndex(visual);
        return isSectionHidden(logical) || parts(logical).Shared == shared;
    };
    const int visual = visualIndex(logicalIndex);
    int first = visual;
    while (first > 0 && same(first - 1))
        --first;
    int last = visual;
    while (last + 1 < count() && same(last + 1))
        ++last;
    QList<int> sections;
    // The run may have taken in hidden sections, which are left out here. The section asked for is
    // itself shown, so the list is never empty and paintSection may take its first entry.
    for (int v = first; v <= last; ++v)
        if (!isSectionHidden(this->logicalIndex(v)))
            sections << this->logicalIndex(v);
    return sections;
}

void TDBExtGroupHeader::paintPart(QPainter* painter, const QRect& rect, const QRect& clip, int logicalIndex,
                                  const QString& text) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text = text;
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::Middle;
    painter->save();
    painter->setClipRect(clip);
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

void TDBExtGroupHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const TTitleParts title = parts(logicalIndex);
    if (title.Shared.isEmpty()) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    // The shared caption takes one line of a row kept by its margin, else the upper half.
    const int margin = titleMargin();
    // With a row 44 high, a font height of 16 and a margin of 6 the band is min(22, 19) = 19,
    // leaving 25 for the own caption; without a margin it is 22.
    const int band = margin >= 0 ? std::min(rect.height() / 2, fontMetrics().height() + margin / 2) : rect.height() / 2;
    // The shared caption over all its columns, each column painting its own piece of it.
    const QList<int> sections = SharedSections(logicalIndex);
    // Negative when the group's first column is scrolled out to the left. The rectangle must still
    // start there, so that each column centres the text at the same place and the clipped pieces
    // join up.
    int left = sectionViewportPosition(sections.first());
    int width = 0;
    for (int s : sections)
        width += sectionSize(s);
    const QRect shared(left, rect.top(), width, band);
    paintPart(painter, shared, shared.intersected(rect), logicalIndex, title.Shared);
    const QRect own(rect.left(), rect.top() + band, rect.width(), rect.height() - band);
    paintPart(painter, own, own, logicalIndex, title.Own);
}

QSize TDBExtGroupHeader::measuredSection(int logicalIndex) const
{
    QAbstractItemModel* m = model();
    if (!m || isSortIndicatorShown() || testAttribute(Qt::WA_StyleSheet))
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const Qt::Orientation o = orientation();
    // Qt's size of a title is that of its text alone where the model gives the title nothing
    // else to measure.
    if (m->headerData(logicalIndex, o, Qt::SizeHintRole).isValid() || m->headerData(logicalIndex, o, Qt::FontRole).isValid()
        || m->headerData(logicalIndex, o, Qt::DecorationRole).isValid())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    ensurePolished(); // the font and the style are the polished ones
    if (signature_.isEmpty())
        signature_ = HeaderSizesSignature(this);
    // Titles with equal text share one entry, and the lambda runs only when none is kept. It names
    // QHeaderView's method outright, as a plain call would come back to the override and recurse.
    return TKeptHeaderSizes<QString>::Find(TKeptHeaderSizes<QString>::Shared().Of(signature_),
                                           m->headerData(logicalIndex, o, Qt::DisplayRole).toString(), kKeptTitles,
                                           [&] { return QHeaderView::sectionSizeFromContents(logicalIndex); });
}

void TDBExtGroupHeader::changeEvent(QEvent* event)
{
    // An emptied signature is built anew at the next measuring; if it differs, Of drops the sizes
    // kept under the old one.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        signature_.clear();
    QHeaderView::changeEvent(event);
}

int TDBExtGroupHeader::titleMargin() const
{
    const auto* grid = qobject_cast<const TDBExtGrid*>(parentWidget());
    return grid ? grid->VTitleMargin : -1;
}

int TDBExtGroupHeader::textHeight(const TTitleParts& title, int logicalIndex) const
{
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    // Line breaks in the caption count: at a line height of 16 a two-line own caption is 32 high,
    // and a shared part makes it 48.
    int own = line * int(title.Own.count(u'\n') + 1);
    if (defaultAlignment() & Qt::TextWordWrap) {
        const int width = std::max(1, sectionSize(logicalIndex) - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this));
        // The rectangle is so tall that only its width limits the text; the lower bound of one
        // line covers an empty own caption, as in "Sum|".
        own = std::max(line, metrics.boundingRect(QRect(0, 0, width, 1 << 20), int(Qt::AlignCenter | Qt::TextWordWrap), title.Own).height());
    }
    return own + (title.Shared.isEmpty() ? 0 : line);
}

QSize TDBExtGroupHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    const int margin = titleMargin();
    if (margin < 0 || !model())
        return size;
    // Every shown title counts, measured in its width now: Qt keeps its own hint until the titles' texts change.
    int height = fontMetrics().height() + margin;
    for (int i = 0; i < count(); ++i)
        if (!isSectionHidden(i))
            height = std::max(height, sectionSizeFromContents(i).height());
    size.setHeight(height);
    return size;
}

QSize TDBExtGroupHeader::sectionSizeFromContents(int logicalIndex) const
{
    QSize size = measuredSection(logicalIndex);
    if (const int margin = titleMargin(); margin >= 0) {
        size.setHeight(textHeight(parts(logicalIndex), logicalIndex) + margin);
        return size;
    }
    if (!parts(logicalIndex).Shared.isEmpty()) {
        // Room for two lines, each with its own header margins: a font height of 16 and a margin
        // of 4 give 24 a line, so at least 48 in all.
        const int line = fontMetrics().height() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        size.setHeight(std::max(size.height(), 2 * line));
    }
    return size;
}

} // namespace rz::grid
