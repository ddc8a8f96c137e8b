#include "framework/grid/DBExtRowHeader.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QStyle>
#include <QVariant>

namespace rz::grid {

namespace {

// More numbers than a screen shows at both ends: a header far down a long list starts afresh.
constexpr qsizetype kKeptSizes = 1000;

} // namespace

QString HeaderSizesSignature(const QHeaderView* header)
{
    return header->font().key() + QLatin1Char('|') + header->style()->name() + QLatin1Char('|')
           + QString::number(quintptr(header->style()), 16);
}

TDBExtRowHeader::TDBExtRowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent)
{
    // As Qt's own row header of a table.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QHash<int, QSize>& TDBExtRowHeader::sizes() const
{
    // A style sheet's rules may be this widget's own: its sizes are not shared.
    if (testAttribute(Qt::WA_StyleSheet))
        return own_;
    if (signature_.isEmpty())
        signature_ = HeaderSizesSignature(this);
    return TKeptHeaderSizes<int>::Shared().Of(signature_);
}

QSize TDBExtRowHeader::sectionSizeFromContents(int logicalIndex) const
{
    // The grid's rows have their number and nothing else (no font, picture or size of their
    // own): the size is the number's. A shown sort marker or a row named otherwise is measured
    // apart.
    QAbstractItemModel* m = model();
    if (!m || isSortIndicatorShown())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QVariant label = m->headerData(logicalIndex, orientation(), Qt::DisplayRole);
    if (label.typeId() != QMetaType::Int)
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    ensurePolished();   // the font and the style are the polished ones
    return TKeptHeaderSizes<int>::Find(sizes(), label.toInt(), kKeptSizes,
                                       [&] { return QHeaderView::sectionSizeFromContents(logicalIndex); });
}

void TDBExtRowHeader::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        own_.clear();
        signature_.clear();
    }
    QHeaderView::changeEvent(event);
}

} // namespace rz::grid
