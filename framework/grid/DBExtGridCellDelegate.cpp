#include "framework/grid/DBExtGridCellDelegate.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtRowHeader.h"

#include <QApplication>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <cstring>

namespace {

// A text shortened to a width with an elision mode.
struct TElidedText {
    QString text;
    int width = 0;
    int mode = 0;
    bool operator==(const TElidedText& other) const
    {
        return width == other.width && mode == other.mode && text == other.text;
    }
};

size_t qHash(const TElidedText& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.width, key.mode);
}

// The measures of the cells' texts in their font. The cells of a column repeat their values and
// a window opened again shows the same texts: each measure shaped the text anew before its
// painting shaped it once more. Kept per font and its pixel size on the screen; forgotten when
// the fonts the application knows change.
struct TKeptCellTexts {
    QFont font;
    qreal ascent = -1;
    QHash<QString, qreal> advances;
    QHash<TElidedText, QString> elided;
    // The shaped glyphs of a text, placed from its line's top left corner, on one paint device's
    // resolution.
    struct TShaped {
        QList<QGlyphRun> runs;
        qreal ascent = 0;
    };
    int dpi = 0;
    QHash<QString, TShaped> shaped;
};

constexpr qsizetype kKeptTexts = 4096;

TKeptCellTexts& KeptCellTexts(const QFont& font, qreal ascent)
{
    static TKeptCellTexts* kept = [] {
        auto* k = new TKeptCellTexts;
        QObject::connect(qApp, &QGuiApplication::fontDatabaseChanged, qApp, [k] {
            k->advances.clear();
            k->elided.clear();
            k->shaped.clear();
        });
        return k;
    }();
    if (kept->ascent != ascent || !(kept->font == font)) {
        kept->font = font;
        kept->ascent = ascent;
        kept->advances.clear();
        kept->elided.clear();
        kept->shaped.clear();
    }
    return *kept;
}

// The advance of a cell's text in the kept texts' font.
qreal CellTextAdvance(TKeptCellTexts& kept, const QFontMetricsF& metrics, const QString& text)
{
    return rz::grid::TKeptHeaderSizes<QString, qreal>::Find(kept.advances, text, kKeptTexts,
                                                            [&] { return metrics.horizontalAdvance(text); });
}

// A cell's text shortened to the width in the kept texts' font: the rows of a column shorten the
// same values (the dates of one day, say) to the same width.
QString CellElidedText(TKeptCellTexts& kept, const QFontMetrics& metrics, const QString& text, Qt::TextElideMode mode,
                       int width)
{
    return rz::grid::TKeptHeaderSizes<TElidedText, QString>::Find(
        kept.elided, TElidedText{text, width, int(mode)}, kKeptTexts,
        [&] { return metrics.elidedText(text, mode, width); });
}

// A cell's one line of text drawn with its baseline at the point: shaped once per text, where
// drawing the text itself shaped it at every paint. A font with lines over, under or through its
// text is drawn as before: the glyphs' own lines do not fall on the same pixels.
void DrawCellText(TKeptCellTexts& kept, QPainter* painter, const QPointF& baseline, const QString& text)
{
    const QFont& font = painter->font();
    if (font.underline() || font.overline() || font.strikeOut()) {
        painter->drawText(baseline, text);
        return;
    }
    QPaintDevice* device = painter->device();
    const int dpi = device ? device->logicalDpiY() : 0;
    if (kept.dpi != dpi) {
        kept.dpi = dpi;
        kept.shaped.clear();
    }
    const TKeptCellTexts::TShaped& shaped = rz::grid::TKeptHeaderSizes<QString, TKeptCellTexts::TShaped>::Find(
        kept.shaped, text, kKeptTexts, [&] {
            QTextLayout layout(text, font, device);
            QTextOption option;
            option.setWrapMode(QTextOption::NoWrap);
            option.setTextDirection(Qt::LeftToRight);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setPosition(QPointF(0, 0));
            layout.endLayout();
            return TKeptCellTexts::TShaped{layout.glyphRuns(), line.isValid() ? line.ascent() : 0};
        });
    const QPointF corner(baseline.x(), baseline.y() - shaped.ascent);
    for (const QGlyphRun& run : shaped.runs)
        painter->drawGlyphRun(corner, run);
}

} // namespace

// A cell of a column with images shows the image of its value, centred, in place of the text.
void TDBExtGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int column = index.column();
    const rz::forms::TImageList* images =
        column >= 0 && column < grid_->Columns().Count() ? grid_->Columns()[column]->ImageList : nullptr;
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    if (!images) {
        if (!paintSingleLine(painter, opt, style))
            style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        return;
    }
    // The cell's background, selection and focus without its text, then the image.
    opt.text.clear();
    opt.icon = QIcon();
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QVariant value = index.data(TDBExtGrid::ImageIndexRole);
    const int image = value.isValid() ? value.toInt() : -1;
    if (image < 0 || image >= images->size())
        return;
    const QSize size = opt.decorationSize.isValid() ? opt.decorationSize : QSize(16, 16);
    QRect target(QPoint(0, 0), size.boundedTo(opt.rect.size()));
    target.moveCenter(opt.rect.center());
    const QIcon::Mode mode = !(opt.state & QStyle::State_Enabled)  ? QIcon::Disabled
                             : (opt.state & QStyle::State_Selected) ? QIcon::Selected
                                                                    : QIcon::Normal;
    images->at(image).paint(painter, target, Qt::AlignCenter, mode);
}

void TDBExtGridCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int column = index.column();
    if (column >= 0 && column < grid_->Columns().Count() && grid_->Columns()[column]->WordWrap)
        option->features |= QStyleOptionViewItem::WrapText;
    else
        option->features &= ~QStyleOptionViewItem::WrapText;
}

bool TDBExtGridCellDelegate::paintSingleLine(QPainter* painter, const QStyleOptionViewItem& opt, QStyle* style)
{
    constexpr auto kFeatures = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration |
                               QStyleOptionViewItem::WrapText;
    if ((opt.features & kFeatures) || (opt.state & QStyle::State_Editing) ||
        opt.direction != Qt::LeftToRight)
        return false;
    const QWidget* widget = opt.widget;
    if (std::strcmp(style->metaObject()->className(), "QStyleSheetStyle") == 0)
        return false;
    for (const QChar c : opt.text)
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    painter->save();
    painter->setClipRect(opt.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    QPalette::ColorGroup group = (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    if (!opt.text.isEmpty()) {
        painter->setPen(opt.palette.color(
            group, (opt.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(opt.font);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
        // Elided only when the text's own width exceeds the cell, and placed as the style
        // places its one line: the line's whole pixel height aligned in the cell, the text's
        // advance aligned across it.
        const QFontMetricsF metrics(opt.font);
        const qreal ascent = metrics.ascent();
        TKeptCellTexts& kept = KeptCellTexts(opt.font, ascent);
        qreal advance = CellTextAdvance(kept, metrics, opt.text);
        QString shown = opt.text;
        if (advance > textRect.width()) {
            shown = CellElidedText(kept, opt.fontMetrics, opt.text, opt.textElideMode, textRect.width());
            advance = CellTextAdvance(kept, metrics, shown);
        }
        const int lineHeight = int(std::ceil(ascent + metrics.descent()));
        const QRect line = QStyle::alignedRect(opt.direction, opt.displayAlignment & Qt::AlignVertical_Mask,
                                               QSize(textRect.width(), lineHeight), textRect);
        qreal x = textRect.left();
        if (opt.displayAlignment & Qt::AlignRight)
            x += textRect.width() - advance;
        else if (opt.displayAlignment & Qt::AlignHCenter)
            x += (textRect.width() - advance) / 2;
        DrawCellText(kept, painter, QPointF(x, line.top() + ascent), shown);
    }
    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &opt, widget);
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = opt.palette.color(
            group, (opt.state & QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
    return true;
}
