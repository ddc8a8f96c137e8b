#pragma once
// The title row of the data grid. In a grid with multi-level titles (UseMultiTitle), a column whose
// caption is "Shared|Own" shows its own caption in
// the lower half of its title and, in the upper half, the shared caption written once across the
// neighbouring shown columns of the same shared caption; the other columns' titles take the whole
// height. The title row is two lines high while any column has a shared caption. A grid with a
// title margin (VTitleMargin) has a title row as high as its tallest caption and the margin: a
// caption that wraps in its column's width counts all its lines, and the row follows a column's
// new width.
#include <QHeaderView>
#include <QSize>
#include <QString>

namespace rz::grid {

// The shared and the own part of a caption; no "|": no shared part.
struct TTitleParts {
    QString Shared;
    QString Own;
};
TTitleParts SplitTitle(const QString& caption);

class TDBExtGroupHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TDBExtGroupHeader(QWidget* parent = nullptr);

    // The shown sections (logical indexes, in visual order) that share the section's caption;
    // the section alone without a shared caption.
    QList<int> SharedSections(int logicalIndex) const;

    // With a title margin: the tallest of the shown titles; else Qt's.
    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // One part of a title: the section's face over `rect`, painted within `clip`, with the text
    // centred on it.
    void paintPart(QPainter* painter, const QRect& rect, const QRect& clip, int logicalIndex, const QString& text) const;
    // The size of a title as Qt measures it, kept by its text for all the grids' title rows of
    // one font and style: Qt measures every title again whenever the grid's rows are read anew or
    // the grid is laid out. A title row styled by a style sheet, or whose model gives its titles a
    // font, a picture or a size of their own, is measured every time.
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void changeEvent(QEvent* event) override;

private:
    QSize measuredSection(int logicalIndex) const;
    // The title margin of the grid, negative when it has none.
    int titleMargin() const;
    // The height of the title's text: its shared level on a line and its own caption, wrapped
    // into the section's width where the titles wrap.
    int textHeight(const TTitleParts& title, int logicalIndex) const;
    QString caption(int logicalIndex) const;
    // The caption's parts: a grid without multi-level titles shows its captions whole.
    TTitleParts parts(int logicalIndex) const;

    mutable QString signature_; // the font and the style of the kept sizes; empty: not yet known
};

} // namespace rz::grid
