#include "settings/TaskStagesMapEditForm.h"

#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/DialogActions.h"
#include "platform/ResourceString.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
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

constexpr TTaskStagesMap kAllMoves = 0x00FFFFFFFFFFFFFFULL;
constexpr TTaskStagesMap kAllForwardMoves = 0x007F7F7F7F7F7F7FULL;

} // namespace

TTaskStagesMapEditForm::TTaskStagesMapEditForm(QWidget* owner, TTaskStagesMapParams* params)
    : QDialog(owner), params_(params)
{
    setWindowTitle(params_->Caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    MapBox = new QGroupBox(_strMapBoxCaption + QStringLiteral(" (") + _strNextStage + QStringLiteral(")"), this);
    StagesGrid = new QTableWidget(TaskStageCount, 9, MapBox);
    StagesGrid->setObjectName(QStringLiteral("StagesGrid"));
    const QStringList stages = _strTaskStagesList.toString().split(u'\n');
    auto* stageTitle = new QTableWidgetItem(_strStageColumn);
    stageTitle->setToolTip(_strStageColumnHint);
    StagesGrid->setHorizontalHeaderItem(0, stageTitle);
    for (int c = 0; c < 8; ++c) {
        const QString stage = c < TaskStageCount ? stages.value(c) : QString();
        // The next stage's name under the common title of the group.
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
            // A fixed cell shows nothing and cannot be ticked.
            cell->setFlags(fixed(r, c) ? Qt::ItemFlags() : Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            StagesGrid->setItem(r, c + 1, cell);
        }
    }
    StagesGrid->verticalHeader()->hide();
    StagesGrid->setSelectionMode(QAbstractItemView::NoSelection);
    StagesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StagesGrid->setContextMenuPolicy(Qt::ActionsContextMenu);
    StagesGrid->resizeColumnsToContents();

    const TCommitCancelParts commitCancel = CreateCommitCancel(this);
    TakeCommitCancel(this, commitCancel);
    acSetDefaultActions = CreateDialogAction(this, "acSetDefaultActions", _strDefaultCaption, _strDefaultHint, {});
    acPermitAll = CreateDialogAction(this, "acPermitAll", _strPermitAllCaption, _strPermitAllHint, {});
    acForbidAll = CreateDialogAction(this, "acForbidAll", _strForbidAllCaption, _strForbidAllHint, {});
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    StagesGrid->addActions({acSetDefaultActions, separator, acPermitAll, acForbidAll});
    connect(acCommit, &QAction::triggered, this, [this] {
        params_->Map = GetMap();
        accept();
    });
    connect(acCancel, &QAction::triggered, this, &QDialog::reject);
    connect(acPermitAll, &QAction::triggered, this,
            [this] { SetMap(ReverseMoveShown() ? kAllMoves : kAllForwardMoves); });
    connect(acForbidAll, &QAction::triggered, this, [this] { SetMap(0); });
    connect(acSetDefaultActions, &QAction::triggered, this, [this] { SetMap(params_->DefaultMap); });

    // With the reverse move fixed in every row (byte 7 included) its column is not shown.
    bool reverseFixedEverywhere = true;
    for (int r = 0; r < 8; ++r)
        reverseFixedEverywhere = reverseFixedEverywhere && ((params_->FixedCells >> (8 * r + 7)) & 1);
    StagesGrid->setColumnHidden(8, reverseFixedEverywhere);

    auto* boxLayout = new QVBoxLayout(MapBox);
    boxLayout->addWidget(StagesGrid);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MapBox);
    PlaceCommitCancel(layout, commitCancel);
    int width = StagesGrid->verticalHeader()->width() + 4 * StagesGrid->frameWidth() + 40;
    for (int c = 0; c < StagesGrid->columnCount(); ++c)
        width += StagesGrid->isColumnHidden(c) ? 0 : StagesGrid->columnWidth(c);
    int height = StagesGrid->horizontalHeader()->height() + 4 * StagesGrid->frameWidth();
    for (int r = 0; r < TaskStageCount; ++r)
        height += StagesGrid->rowHeight(r);
    StagesGrid->setMinimumSize(width - 40, height);

    SetMap(params_->Map);
}

bool TTaskStagesMapEditForm::fixed(int stage, int column) const
{
    return (params_->FixedCells >> (8 * stage + column)) & 1;
}

bool TTaskStagesMapEditForm::ReverseMoveShown() const
{
    return !StagesGrid->isColumnHidden(8);
}

void TTaskStagesMapEditForm::SetMap(TTaskStagesMap value)
{
    for (int r = 0; r < TaskStageCount; ++r)
        for (int c = 0; c < 8; ++c)
            if (!fixed(r, c))
                StagesGrid->item(r, c + 1)->setCheckState((value >> (8 * r + c)) & 1 ? Qt::Checked : Qt::Unchecked);
}

TTaskStagesMap TTaskStagesMapEditForm::GetMap() const
{
    TTaskStagesMap result = 0;
    for (int r = 0; r < TaskStageCount; ++r)
        for (int c = 0; c < 8; ++c)
            if (!fixed(r, c) && StagesGrid->item(r, c + 1)->checkState() == Qt::Checked)
                result |= TTaskStagesMap(1) << (8 * r + c);
    return result;
}
