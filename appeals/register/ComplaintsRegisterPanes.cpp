#include "appeals/register/ComplaintsRegisterPanes.h"

#include "appeals/register/ComplaintAccountingForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"

#include <QAction>
#include <QLayout>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>

bool TComplaintsRegisterPanes::show(rz::forms::TDetailPanel& pane, bool visible)
{
    if (pane.Shown() == visible)
        return false;
    QTimer::singleShot(0, &w_, [this] { UpdateSizeLimits(); });
    pane.SetShown(visible);
    return true;
}

void TComplaintsRegisterPanes::refreshAtCurrentAppeal()
{
    if (!w_.isVisible())
        return;
    Variant id;
    w_.RoradozuroGrid->GetRecordId(id);
    w_.RefreshRecords(id, nullptr, true);
}

void TComplaintsRegisterPanes::SetQuestionsVisible(bool visible)
{
    if (!show(Questions, visible))
        return;
    if (visible) {
        // The questions take a third of the height, at least their minimum.
        Questions.Place(std::max(w_.DetailPanel->minimumHeight(), Questions.Splitter()->height() / 3), 0);
        refreshAtCurrentAppeal();
    } else {
        w_.detailTimer_->stop();
        for (TEXIBQuery* q : {w_.QuestionsQuery, w_.TasksQuery, w_.TasksContentQuery})
            if (q)
                q->Query()->Close();
        w_.ResolutionsMemo->clear();
    }
    w_.acTasksView->setEnabled(visible);
    w_.acTasksContentView->setEnabled(visible);
}

void TComplaintsRegisterPanes::SetTasksContentVisible(bool visible)
{
    if (!show(Contents, visible))
        return;
    if (visible) {
        const int contents =
            std::max(w_.ScaleValue(70), std::min(w_.ResolutionsPanel->height(), Contents.Splitter()->height() / 2));
        Contents.Place(contents, 0);
        if (w_.DetailPanel->minimumHeight() < w_.ScaleValue(110) + contents / 2)
            w_.DetailPanel->setMinimumHeight(w_.ScaleValue(110) + w_.ScaleValue(70));
        w_.UpdateTasksContent();
    } else {
        w_.TasksContentTimer->stop();
        if (w_.TasksContentQuery)
            w_.TasksContentQuery->Query()->Close();
        w_.ResolutionsMemo->clear();
    }
}

void TComplaintsRegisterPanes::SetTasksVisible(bool visible)
{
    if (!show(Tasks, visible))
        return;
    if (visible) {
        refreshAtCurrentAppeal();
        return;
    }
    if (w_.TasksQuery)
        w_.TasksQuery->Query()->Close();
    // Contents of the current task fall back to those of the question without the tasks list.
    if (w_.TaskContentType & 4) {
        w_.TaskContentType = (w_.TaskContentType & ~7) | 2;
        if (w_.ResolutionsPanel->isVisibleTo(w_.QuestionsPanel))
            w_.UpdateTasksContent();
    }
}

bool TComplaintsRegisterPanes::FormCanResize(int newWidth, int newHeight) const
{
    if (!w_.isVisible())
        return true;
    const int dh = newHeight - w_.height();
    const int dw = newWidth - w_.width();
    const int detail = w_.DetailPanel->isVisible() ? w_.DetailPanel->height() : 0;
    if (dh < 0
        && (w_.RoradozuroPanel->height() + dh < w_.RoradozuroPanel->minimumHeight()
            || w_.MainPanel->height() + dh < w_.RoradozuroPanel->minimumHeight() + detail))
        return false;
    if (dw < 0) {
        const int tasks = w_.TasksPanel->isVisible() ? w_.TasksPanel->width() : 0;
        if (w_.QuestionsPanel->isVisible() && w_.QuestionsPanel->width() + dw < w_.QuestionsPanel->minimumWidth())
            return false;
        if (w_.MainPanel->width() + dw < w_.QuestionsPanel->minimumWidth() + tasks)
            return false;
    }
    return true;
}

bool TComplaintsRegisterPanes::DetailPanelCanResize(int newHeight) const
{
    if (!w_.isVisible())
        return true;
    const int d = newHeight - w_.DetailPanel->height();
    return d <= 0 || w_.RoradozuroPanel->height() - d >= w_.RoradozuroPanel->minimumHeight();
}

void TComplaintsRegisterPanes::UpdateSizeLimits()
{
    if (!w_.isVisible())
        return;
    w_.layout()->activate();
    // The window gives way only as far as the appeals list keeps its minimum w_.height beside the
    // detail pane as it stands, and the questions their minimum w_.width beside the tasks.
    const int detail = w_.DetailPanel->isVisible() ? w_.DetailPanel->height() : 0;
    const int rp = w_.RoradozuroPanel->minimumHeight();
    const int shrinkH = std::max(0, std::min(w_.RoradozuroPanel->height() - rp, w_.MainPanel->height() - rp - detail));
    const int tasks = w_.TasksPanel->isVisible() ? w_.TasksPanel->width() : 0;
    int shrinkW = w_.MainPanel->width() - w_.QuestionsPanel->minimumWidth() - tasks;
    if (w_.QuestionsPanel->isVisible())
        shrinkW = std::min(shrinkW, w_.QuestionsPanel->width() - w_.QuestionsPanel->minimumWidth());
    const QSize floor = w_.layout()->minimumSize();
    w_.setMinimumSize(std::max({w_.ScaleValue(747), floor.width(), w_.width() - std::max(0, shrinkW)}),
                   std::max(floor.height(), w_.height() - shrinkH));
}
