/*
 * Shows a 64-bit map of permitted stage moves as a grid of check boxes and turns the grid back
 * into a map. Each current stage is a row and takes one byte of the map; the bits of that byte are
 * the next stages and, last, the reverse move. The constructor builds the grid from the
 * parameters, marks the cells that FixedCells locks, and then fills the others through SetMap.
 * Ticks and the context menu's commands change only the grid; committing reads it through GetMap
 * into the parameters, and cancelling leaves them as they were. The parameters are held by pointer
 * and must outlive the dialog.
 */
#include "settings/TaskStagesMapEditForm.h"

#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/DialogActions.h"
#include "framework/grid/DBExtGroupHeader.h"
#include "platform/ResourceString.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const ResourceString _strMapBoxCaption{"TaskStagesMapEditForm", "Карта дозволених дій"};
const ResourceString _strPermitAllCaption{"TaskStagesMapEditForm", "Дозволити будь-які зміни"};
const ResourceString _strPermitAllHint{"TaskStagesMapEditForm", "Дозволити виконання будь-яких пересувань або змін"};
const ResourceString _strForbidAllCaption{"TaskStagesMapEditForm", "Заборонити будь-які зміни"};
const ResourceString _strForbidAllHint{"TaskStagesMapEditForm", "Заборонити виконання будь-яких пересувань або змін"};
const ResourceString _strDefaultCaption{"TaskStagesMapEditForm", "Зміни за замовчуванням"};
const ResourceString _strDefaultHint{"TaskStagesMapEditForm", "Дозволити пересування або зміни за замовчуванням"};
const ResourceString _strStageColumn{"TaskStagesMapEditForm", "Поточний етап доручення"};
const ResourceString _strStageColumnHint{"TaskStagesMapEditForm", "Поточний етап виконання доручення"};
const ResourceString _strNextStage{"TaskStagesMapEditForm", "Наступний етап доручення"};
const ResourceString _strMoveHint{"TaskStagesMapEditForm", "Переведення на етап \"%1\""};
const ResourceString _strReverseColumn{"TaskStagesMapEditForm", "Зворотній хід"};
const ResourceString _strReverseHint{"TaskStagesMapEditForm", "Дозволити переміщення у зворотному напрямку"};
// The seven stages in their order.
const ResourceString _strTaskStagesList{"TaskStagesMapEditForm",
                                        "Призначене\nВ роботі\nВідхилене\nВиконане\nДоопрацювання\nЗавершене\nСкасоване"};

// Bytes 0 to 6 belong to the seven stages and are full here; byte 7 has no row and stays zero.
constexpr TTaskStagesMap kAllMoves = 0x00FFFFFFFFFFFFFFULL;
// 0x7F in each stage's byte sets bits 0 to 6, the next stages, and leaves out bit 7, the reverse
// move.
constexpr TTaskStagesMap kAllForwardMoves = 0x007F7F7F7F7F7F7FULL;

// The dialog's client area and its columns.
constexpr int kClientWidth = 358;
constexpr int kClientHeight = 322;
constexpr int kStageColumnWidth = 95;
constexpr int kMoveColumnWidth = 27;
constexpr int kRowHeight = 18;
// The columns of the next stages under their common upper title.
constexpr int kFirstNextStage = 1;
constexpr int kLastNextStage = 7;

// The title row of the matrix: the stage column's title across the whole height, the next
// stages' names written upwards under their common upper title, the reverse move's name written
// upwards across the whole height.
class TStagesMapHeader : public rz::grid::TDBExtGroupHeader {
public:
    TStagesMapHeader(QString upperTitle, QWidget* parent)
        : TDBExtGroupHeader(parent), upperTitle_(std::move(upperTitle))
    {
    }

protected:
    // The names of the next stages and the reverse move are drawn upwards, so their text width
    // becomes height. With an upper band of 20 pixels, a longest name of 80 and a margin of 8, the
    // header is 108 high. The result is the same for each section, and the width is simply the one
    // already set.
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
        int longest = 0;
        for (int s = kFirstNextStage; s < count(); ++s)
            longest = std::max(longest, fontMetrics().horizontalAdvance(caption(s)));
        return {sectionSize(logicalIndex), upperBand() + longest + margin};
    }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        if (logicalIndex == 0) {
            paintPart(painter, rect, rect, logicalIndex, {});
            painter->setPen(palette().color(QPalette::ButtonText));
            painter->drawText(rect.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, caption(0));
            return;
        }
        QRect own = rect;
        // The reverse move's column lies outside this range, so its own part keeps the full height
        // and gets no piece of the common title.
        if (logicalIndex >= kFirstNextStage && logicalIndex <= kLastNextStage) {
            // The common title over all the next stages, each column painting its own piece of it.
            const int left = sectionViewportPosition(kFirstNextStage);
            const int right = sectionViewportPosition(kLastNextStage) + sectionSize(kLastNextStage);
            // The rectangle spans all seven columns, 7 * 27 = 189 pixels, whichever of them is
            // being painted. The title is thus laid out at the same place each time, and the
            // intersection picks out this column's piece.
            const QRect upper(left, rect.top(), right - left, upperBand());
            paintPart(painter, upper, upper.intersected(rect), logicalIndex, upperTitle_);
            own.setTop(rect.top() + upperBand());
        }
        paintPart(painter, own, own, logicalIndex, {});
        painter->save();
        painter->setPen(palette().color(QPalette::ButtonText));
        // With the origin at the lower left corner and a turn of -90 degrees, x runs up the
        // section and y runs to the right. The text rectangle therefore takes the section's height
        // as its width: a part 27 wide and 100 high gives a rectangle 96 by 27. The save and
        // restore keep the turn from reaching the next section.
        painter->translate(own.left(), own.bottom());
        painter->rotate(-90);
        painter->drawText(QRect(2, 0, own.height() - 4, own.width()), Qt::AlignLeft | Qt::AlignVCenter,
                          caption(logicalIndex));
        painter->restore();
    }

private:
    // Used both for the header's height and for splitting it when painting; the two must agree, or
    // the upward names would lose room.
    int upperBand() const
    {
        return fontMetrics().height() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    }
    QString caption(int logicalIndex) const
    {
        return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    }

    QString upperTitle_;
};

// A check box in the middle of its cell; a fixed cell shows the indeterminate look and cannot be
// ticked.
class TCentredCheckDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant state = index.data(Qt::CheckStateRole);
        // The stage names in column 0 carry no check state and are painted as ordinary text.
        if (!state.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        // The cell's background goes first, since the indicator is drawn over it.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, painter, item.widget);
        QStyleOptionViewItem check = item;
        check.rect = checkRect(item);
        // Without this the focus mark could also be drawn on the indicator itself.
        check.state &= ~QStyle::State_HasFocus;
        switch (state.value<Qt::CheckState>()) {
        case Qt::Checked: check.state |= QStyle::State_On; break;
        case Qt::PartiallyChecked: check.state |= QStyle::State_NoChange; break;
        default: check.state |= QStyle::State_Off; break;
        }
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, item.widget);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        const Qt::ItemFlags flags = model->flags(index);
        // Fixed cells and stage names lack the checkable flag, so neither mouse nor keyboard
        // changes them.
        if (!(flags & Qt::ItemIsUserCheckable) || !(flags & Qt::ItemIsEnabled))
            return false;
        if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseButtonDblClick) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            QStyleOptionViewItem item = option;
            initStyleOption(&item, index);
            // Only a left click on the box itself counts; a click elsewhere in the cell changes
            // nothing.
            if (mouse->button() != Qt::LeftButton || !checkRect(item).contains(mouse->position().toPoint()))
                return false;
            if (event->type() == QEvent::MouseButtonDblClick)
                return true; // the second click of a double click ticks nothing more
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Space && key != Qt::Key_Select)
                return false;
        } else {
            // A mouse press ends here, so a tick changes on release and not on press.
            return false;
        }
        const bool checked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

private:
    // The style supplies only the indicator's size; its position is replaced by the middle of the
    // cell. The option must have been through initStyleOption first, because the style looks there
    // for whether the item has an indicator. Painting and clicking both use this rectangle, so the
    // box reacts exactly where it is drawn.
    static QRect checkRect(const QStyleOptionViewItem& item)
    {
        QStyle* style = item.widget ? item.widget->style() : QApplication::style();
        const QRect indicator = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &item, item.widget);
        return QStyle::alignedRect(item.direction, Qt::AlignCenter, indicator.size(), item.rect);
    }
};

} // namespace

TTaskStagesMapEditForm::TTaskStagesMapEditForm(QWidget* owner, TTaskStagesMapParams* params)
    : QDialog(owner), params_(params)
{
    setWindowTitle(params_->Caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    MapBox = new QGroupBox(_strMapBoxCaption, this);
    // Column 0 holds the stage name, columns 1 to 7 the next stages and column 8 the reverse move.
    // Bit c of a row's byte is therefore always at grid column c + 1.
    StagesGrid = new QTableWidget(TaskStageCount, 9, MapBox);
    StagesGrid->setObjectName(QStringLiteral("StagesGrid"));
    // The header is replaced before the titles are sized below, as those settings belong to the
    // header object and would be lost with the old one.
    StagesGrid->setHorizontalHeader(new TStagesMapHeader(_strNextStage, StagesGrid));
    // The grid does not take ownership of a delegate; being its parent is what deletes this one.
    StagesGrid->setItemDelegate(new TCentredCheckDelegate(StagesGrid));
    const QStringList stages = _strTaskStagesList.toString().split(u'\n');
    auto* stageTitle = new QTableWidgetItem(_strStageColumn);
    stageTitle->setToolTip(_strStageColumnHint);
    StagesGrid->setHorizontalHeaderItem(0, stageTitle);
    // Here c is the bit number: 0 to 6 take a stage's name and a hint built from it, and 7 takes
    // the reverse move's texts.
    for (int c = 0; c < 8; ++c) {
        const QString stage = c < TaskStageCount ? stages.value(c) : QString();
        auto* title = new QTableWidgetItem(c < TaskStageCount ? stage : _strReverseColumn.toString());
        title->setToolTip(c < TaskStageCount ? _strMoveHint.toString().arg(stage) : _strReverseHint.toString());
        StagesGrid->setHorizontalHeaderItem(c + 1, title);
    }
    for (int r = 0; r < TaskStageCount; ++r) {
        auto* name = new QTableWidgetItem(stages.value(r));
        name->setFlags(Qt::ItemIsEnabled);
        StagesGrid->setItem(r, 0, name);
        for (int c = 0; c < 8; ++c) {
            auto* cell = new QTableWidgetItem;
            if (fixed(r, c)) {
                // Neither ticked nor cleared, and it cannot be ticked.
                cell->setFlags(Qt::ItemIsEnabled);
                cell->setCheckState(Qt::PartiallyChecked);
            } else {
                // An open cell has no check state yet; the SetMap call at the end of the
                // constructor gives it one, and until then the delegate would draw no box.
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            }
            StagesGrid->setItem(r, c + 1, cell);
        }
    }
    StagesGrid->verticalHeader()->hide();
    StagesGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StagesGrid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    StagesGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StagesGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StagesGrid->setSelectionMode(QAbstractItemView::NoSelection);
    // This stops cell editors only; ticks still work because they go through the delegate's
    // editorEvent.
    StagesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StagesGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    QHeaderView* titles = StagesGrid->horizontalHeader();
    titles->setSectionResizeMode(QHeaderView::Fixed);
    titles->setSectionsMovable(false);
    titles->setHighlightSections(false);
    titles->resizeSection(0, kStageColumnWidth);
    for (int c = 1; c < StagesGrid->columnCount(); ++c)
        titles->resizeSection(c, kMoveColumnWidth);

    const TCommitCancelParts commitCancel = CreateCommitCancel(this);
    TakeCommitCancel(this, commitCancel);
    acSetDefaultActions = CreateDialogAction(this, "acSetDefaultActions", _strDefaultCaption, _strDefaultHint, {});
    acPermitAll = CreateDialogAction(this, "acPermitAll", _strPermitAllCaption, _strPermitAllHint, {});
    acForbidAll = CreateDialogAction(this, "acForbidAll", _strForbidAllCaption, _strForbidAllHint, {});
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    // The grid's context menu is made of these actions, in this order.
    StagesGrid->addActions({acSetDefaultActions, separator, acPermitAll, acForbidAll});
    // The map is stored before the dialog closes, so a caller that sees it accepted finds the new
    // value in the parameters.
    connect(acCommit, &QAction::triggered, this, [this] {
        params_->Map = GetMap();
        accept();
    });
    connect(acCancel, &QAction::triggered, this, &QDialog::reject);
    connect(acPermitAll, &QAction::triggered, this,
            [this] { SetMap(ReverseMoveShown() ? kAllMoves : kAllForwardMoves); });
    connect(acForbidAll, &QAction::triggered, this, [this] { SetMap(0); });
    // The default map is read when the command runs, and fixed cells keep their look under it as
    // under the other two commands.
    connect(acSetDefaultActions, &QAction::triggered, this, [this] { SetMap(params_->DefaultMap); });

    // With the reverse move fixed in every row (byte 7 included) its column is not shown.
    bool reverseFixedEverywhere = true;
    // Bit 7 of all eight bytes must be set: 0x8080808080808080 hides the column, while
    // 0x0080808080808080 leaves it shown although all seven rows are fixed.
    for (int r = 0; r < 8; ++r)
        reverseFixedEverywhere = reverseFixedEverywhere && ((params_->FixedCells >> (8 * r + 7)) & 1);
    StagesGrid->setColumnHidden(8, reverseFixedEverywhere);

    auto* boxLayout = new QVBoxLayout(MapBox);
    boxLayout->setContentsMargins(2, 2, 2, 2);
    boxLayout->addWidget(StagesGrid);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MapBox);
    PlaceCommitCancel(layout, commitCancel);
    // Without the reverse move's column the dialog is narrower by that column and one pixel more.
    setFixedSize(kClientWidth - (reverseFixedEverywhere ? kMoveColumnWidth + 1 : 0), kClientHeight);

    // Comes last because it needs the cells to exist and the fixed ones to be marked.
    SetMap(params_->Map);
}

// Tells whether FixedCells locks a cell; the column is the bit number, not the grid's column.
// Stage 2 and column 5 test bit 8 * 2 + 5 = 21.
bool TTaskStagesMapEditForm::fixed(int stage, int column) const
{
    return (params_->FixedCells >> (8 * stage + column)) & 1;
}

bool TTaskStagesMapEditForm::ReverseMoveShown() const
{
    // Asks for the column's own hidden flag, so the answer holds even while the dialog is not on
    // screen.
    return !StagesGrid->isColumnHidden(8);
}

// Spreads the map over the open cells, ticking or clearing each one. A value of 0x0102 ticks row 0
// at bit 1 and row 1 at bit 0, that is grid columns 2 and 1. Bits of fixed cells are ignored, and
// so is byte 7, which has no row.
void TTaskStagesMapEditForm::SetMap(TTaskStagesMap value)
{
    for (int r = 0; r < TaskStageCount; ++r)
        for (int c = 0; c < 8; ++c)
            if (!fixed(r, c))
                StagesGrid->item(r, c + 1)->setCheckState((value >> (8 * r + c)) & 1 ? Qt::Checked : Qt::Unchecked);
}

// Collects the ticked cells into a new map. A fixed cell gives 0 even when its bit was set in the
// map the dialog was opened with. The 1 is widened to the map's type before the shift, because the
// highest bit is 8 * 6 + 7 = 55, beyond a 32-bit integer.
TTaskStagesMap TTaskStagesMapEditForm::GetMap() const
{
    TTaskStagesMap result = 0;
    for (int r = 0; r < TaskStageCount; ++r)
        for (int c = 0; c < 8; ++c)
            if (!fixed(r, c) && StagesGrid->item(r, c + 1)->checkState() == Qt::Checked)
                result |= TTaskStagesMap(1) << (8 * r + c);
    return result;
}
