#pragma once
// The row header of the data grid: the rows' numbers, as Qt's own header shows them. Its width is
// that of the widest number among the first and the last rows, which Qt measures again, text by
// text, whenever a page of rows is fetched or the grid is laid out. The sizes of the numbers are
// kept instead, by all the grids' headers of one font and style (a header styled by a style sheet
// keeps its own), until the font or the style changes.
#include <QHash>
#include <QHeaderView>
#include <QSize>
#include <QString>

namespace rz::grid {

// What the sizes of a header's sections are measured with: its font and its style.
QString HeaderSizesSignature(const QHeaderView* header);

// The sizes of sections kept by what they show, by all the headers of one signature (and, with
// another value, any measure kept by what is measured).
template <typename Key, typename Size = QSize>
struct TKeptHeaderSizes {
    QString signature;
    QHash<Key, Size> sizes;

    // The one set of the process for sections keyed so.
    static TKeptHeaderSizes& Shared()
    {
        static TKeptHeaderSizes kept;
        return kept;
    }

    // The sizes measured with the given signature: another one's are forgotten.
    QHash<Key, Size>& Of(const QString& wanted)
    {
        if (signature.constData() != wanted.constData() && signature != wanted) {
            signature = wanted;
            sizes.clear();
        }
        return sizes;
    }

    // The kept size of what a section shows, else measured and kept; past the most kept, the
    // kept sizes start afresh.
    template <typename Measure>
    static Size Find(QHash<Key, Size>& kept, const Key& key, qsizetype most, Measure measure)
    {
        if (const auto found = kept.constFind(key); found != kept.cend())
            return *found;
        if (kept.size() >= most)
            kept.clear();
        const Size size = measure();
        kept.insert(key, size);
        return size;
    }
};

class TDBExtRowHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TDBExtRowHeader(QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    QHash<int, QSize>& sizes() const;

    mutable QHash<int, QSize> own_;
    mutable QString signature_; // the font and the style the kept sizes are of; empty: not yet known
};

} // namespace rz::grid
