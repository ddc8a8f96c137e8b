#include "framework/grid/DBExtRowHeader.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QStyle>

namespace rz::grid {

namespace {

// More numbers than a screen shows at both ends: a header far down a long list starts afresh.
constexpr qsizetype kKeptSizes = 1000;

struct SharedSizes {
    QString signature;
    QHash<QString, QSize> sizes;
};

SharedSizes& shared()
{
    static SharedSizes s;
    return s;
}

} // namespace

TDBExtRowHeader::TDBExtRowHeader(QWidget* parent) : QHeaderView(Qt::Vertical, parent)
{
    // As Qt's own row header of a table.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QHash<QString, QSize>& TDBExtRowHeader::sizes() const
{
    // A style sheet's rules may be this widget's own: its sizes are not shared.
    if (testAttribute(Qt::WA_StyleSheet))
        return own_;
    if (signature_.isEmpty())
        signature_ = font().key() + QLatin1Char('|') + style()->name() + QLatin1Char('|')
                     + QString::number(quintptr(style()), 16);
    SharedSizes& s = shared();
    if (s.signature != signature_) {
        s.signature = signature_;
        s.sizes.clear();
    }
    return s.sizes;
}

QSize TDBExtRowHeader::sectionSizeFromContents(int logicalIndex) const
{
    // The grid's rows have their number and nothing else (no font, picture or size of their
    // own): the size is the number's. A shown sort marker measures the section apart.
    QAbstractItemModel* m = model();
    if (!m || isSortIndicatorShown())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    ensurePolished();   // the font and the style are the polished ones
    QHash<QString, QSize>& kept = sizes();
    const QString text = m->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (const auto found = kept.constFind(text); found != kept.cend())
        return *found;
    if (kept.size() >= kKeptSizes)
        kept.clear();
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    kept.insert(text, size);
    return size;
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
