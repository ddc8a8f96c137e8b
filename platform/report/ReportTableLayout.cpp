/*
 * Arranges the texts of prepared pages either as a grid of spanning cells or as plain lines of
 * text. BuildTableLayout first gathers the column edges of all pages, so the columns are shared,
 * then handles the pages one by one, stacking their rows and placing their texts. TextLines needs
 * no grid and groups texts by how close their tops are. Both use the same test for which objects
 * count. The cells point into the pages passed in, so those pages must outlive the layout and stay
 * unchanged.
 */
#include "platform/report/ReportTableLayout.h"

#include <QTextDocument>

#include <algorithm>
#include <map>
#include <set>

namespace rzreport {

namespace {

double snap(double value)
{
    return std::round(value * 2) / 2;
}

// Pictures, lines and other kinds add neither edges nor cells. A text without width or height is
// left out too, as it would cover no square of the grid.
bool tabular(const TPreparedObject& o)
{
    return (o.Kind == TReportObjectKind::Text || o.Kind == TReportObjectKind::RichText) && o.Rect.width() > 0
        && o.Rect.height() > 0;
}

// Expects a snapped value that is in the list. Edges lie at least 0.5 apart, so searching from
// 0.25 below finds the edge itself: with edges 0, 50.5 and 120, the value 50.5 gives index 1.
int indexOf(const QList<double>& edges, double value)
{
    const auto it = std::lower_bound(edges.begin(), edges.end(), value - 0.25);
    return int(it - edges.begin());
}

// The set is already ascending and free of duplicates; the list adds access by index.
QList<double> sorted(const std::set<double>& values)
{
    return QList<double>(values.begin(), values.end());
}

} // namespace

QString PlainText(const TPreparedObject& object)
{
    if (object.Kind != TReportObjectKind::RichText)
        return object.Text;
    QTextDocument document;
    // Qt parses the HTML and drops the markup, so paragraphs come out as lines separated by line
    // breaks.
    document.setHtml(object.Text);
    return document.toPlainText();
}

TTableLayout BuildTableLayout(const std::vector<TPreparedPage>& pages)
{
    TTableLayout layout;
    // This pass has to finish before a cell is placed, because an edge on a later page can shift
    // the column numbers.
    std::set<double> xs;
    for (const TPreparedPage& page : pages)
        for (const TPreparedObject& o : page.Objects)
            if (tabular(o)) {
                xs.insert(snap(o.Rect.left()));
                xs.insert(snap(o.Rect.right()));
            }
    const QList<double> columns = sorted(xs);
    // Neighbouring edges enclose a column, so edges 0, 50 and 120 give the widths 50 and 70. No
    // edges give no columns.
    for (int i = 1; i < columns.size(); ++i)
        layout.ColumnWidths << columns[i] - columns[i - 1];
    // The occupied squares as (row, column), with rows counted through all pages.
    std::set<std::pair<int, int>> taken;
    int rowBase = 0;
    for (const TPreparedPage& page : pages) {
        // Recorded for a page without texts as well, so the list matches the pages by index. Pages
        // of 3, 0 and 2 rows start at 0, 3 and 3.
        layout.PageStarts << rowBase;
        std::set<double> ys;
        std::vector<const TPreparedObject*> objects;
        for (const TPreparedObject& o : page.Objects)
            if (tabular(o)) {
                ys.insert(snap(o.Rect.top()));
                ys.insert(snap(o.Rect.bottom()));
                objects.push_back(&o);
            }
        const QList<double> rows = sorted(ys);
        for (int i = 1; i < rows.size(); ++i)
            layout.RowHeights << rows[i] - rows[i - 1];
        // The upper and then the left text is placed first and keeps its square; a later one that
        // collides has to move. Texts at the same position keep their order on the page.
        std::stable_sort(objects.begin(), objects.end(), [](const TPreparedObject* a, const TPreparedObject* b) {
            return a->Rect.top() != b->Rect.top() ? a->Rect.top() < b->Rect.top() : a->Rect.left() < b->Rect.left();
        });
        // A page without texts has no edges, and without the lower limit its -1 would pull the
        // next page up a row.
        const int pageRows = std::max(0, int(rows.size()) - 1);
        for (const TPreparedObject* o : objects) {
            TTableCell cell;
            cell.Object = o;
            cell.Col = indexOf(columns, snap(o->Rect.left()));
            // A very narrow text can have both sides snapped to one edge; it still gets one
            // column.
            cell.ColSpan = std::max(1, indexOf(columns, snap(o->Rect.right())) - cell.Col);
            int row = indexOf(rows, snap(o->Rect.top()));
            cell.RowSpan = std::max(1, indexOf(rows, snap(o->Rect.bottom())) - row);
            // Two texts in the same place on a page with row edges 0, 20 and 40: the first takes
            // row 0, the second finds it taken and starts in row 1.
            while (taken.count({rowBase + row, cell.Col}) && row + 1 < pageRows)
                ++row;
            if (taken.count({rowBase + row, cell.Col}))
                continue;   // nowhere left in its column on this page
            cell.Row = rowBase + row;
            // The whole span is marked, so a later text that starts inside it is moved as well.
            for (int r = 0; r < cell.RowSpan; ++r)
                for (int c = 0; c < cell.ColSpan; ++c)
                    taken.insert({cell.Row + r, cell.Col + c});
            layout.Cells.push_back(cell);
        }
        rowBase += pageRows;
    }
    // Moved texts break the placing order. No two cells share a starting square, so the order is
    // unambiguous without a stable sort.
    std::sort(layout.Cells.begin(), layout.Cells.end(), [](const TTableCell& a, const TTableCell& b) {
        return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
    });
    return layout;
}

// Pages without texts add no lines, and lines may hold different numbers of texts.
QList<QStringList> TextLines(const std::vector<TPreparedPage>& pages)
{
    QList<QStringList> lines;
    for (const TPreparedPage& page : pages) {
        std::vector<const TPreparedObject*> objects;
        for (const TPreparedObject& o : page.Objects)
            if (tabular(o))
                objects.push_back(&o);
        std::stable_sort(objects.begin(), objects.end(), [](const TPreparedObject* a, const TPreparedObject* b) {
            return a->Rect.top() < b->Rect.top();
        });
        std::size_t i = 0;
        while (i < objects.size()) {
            const double top = objects[i]->Rect.top();
            // Measured from the first text of the line, so small steps cannot add up. With its top
            // at 100 and a height of 20, a top of 109 joins the line and 110 begins the next. Very
            // low texts still get 2 pixels.
            const double tolerance = std::max(2.0, objects[i]->Rect.height() / 2);
            std::vector<const TPreparedObject*> line;
            // The first text has a distance of 0 and is always taken, so the outer loop moves
            // forward each time.
            while (i < objects.size() && objects[i]->Rect.top() - top < tolerance)
                line.push_back(objects[i++]);
            // The texts came in order of their tops, so slight height differences could have mixed
            // up their left-to-right order.
            std::stable_sort(line.begin(), line.end(), [](const TPreparedObject* a, const TPreparedObject* b) {
                return a->Rect.left() < b->Rect.left();
            });
            QStringList texts;
            for (const TPreparedObject* o : line)
                texts << PlainText(*o);
            lines << texts;
        }
    }
    return lines;
}

}
