#pragma once
// The grid's cell delegate: draws a cell with its column's word wrap, the image of its value
// in a column with images, and a cell of plain text on one line the short way (its text's
// advance measured once per font and text).
#include <QStyledItemDelegate>

class QStyle;
class TDBExtGrid;

class TDBExtGridCellDelegate : public QStyledItemDelegate {
public:
    explicit TDBExtGridCellDelegate(TDBExtGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    // A cell of plain text on one line, drawn as the style draws it but without its general item
    // layout, which shapes the text several times to place a check box and an icon the grid's
    // cells never have: the style's background, the text in the palette's colour, elided in the
    // style's margins, and the focus frame. False when the cell needs the general layout (a
    // check box, an icon, word wrap, a line break in the text, an editor open, a style sheet
    // that may draw items its own way).
    static bool paintSingleLine(QPainter* painter, const QStyleOptionViewItem& opt, QStyle* style);

    TDBExtGrid* grid_;
};
