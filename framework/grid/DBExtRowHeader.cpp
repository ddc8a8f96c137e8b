#include "framework/grid/DBExtRowHeader.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QStyle>
#include <QVariant>

namespace rz::grid {

namespace {

// More numbers than a screen shows at both ends: a header far down a long list starts afresh.
constexpr qsizetype kKeptSizes = 1000;

struct SharedSizes {
    QString signature;
    QHash<int, QSize> sizes;
};

SharedSizes& shared()
{
    static SharedSizes s;
    return s;
}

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
    SharedSizes& s = shared();
    if (s.signature.constData() != signature_.constData() && s.signature != signature_) {
        s.signature = signature_;
        s.sizes.clear();
    }
    return s.sizes;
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
    QHash<int, QSize>& kept = sizes();
    const int number = label.toInt();
    if (const auto found = kept.constFind(number); found != kept.cend())
        return *found;
    if (kept.size() >= kKeptSizes)
        kept.clear();
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    kept.insert(number, size);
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
