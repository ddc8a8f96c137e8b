/*
 * Shows, hides and sizes the three detail panes of the appeals window and fills its contents memo.
 * The visibility setters go through show(), which skips a pane already in the wanted state and
 * leaves UpdateSizeLimits() to the event loop; a shown pane is then placed and its data re-read, a
 * hidden one has its queries closed. The state is kept mostly in the window: TaskContentType holds
 * the scope in bits 0-2 and the kinds of tasks in higher bits. ChooseContent() changes that mask,
 * after which ShowContentChoice() mirrors it in the actions and UpdateContents() runs the query
 * with it.
 */
#include "appeals/register/ComplaintsRegisterPanes.h"

#include "appeals/register/ComplaintAccountingForm.h"
#include "appeals/register/ComplaintsRegisterRows.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "shell/Windowdispatcher.h"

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
    // A zero timer runs after the current event, when the caller has placed the pane; sizes read
    // here would still be the old ones. With the window as context object, the call is dropped if
    // the window is destroyed first.
    QTimer::singleShot(0, &w_, [this] { UpdateSizeLimits(); });
    pane.SetShown(visible);
    return true;
}

void TComplaintsRegisterPanes::refreshAtCurrentAppeal()
{
    if (!w_.isVisible())
        return;
    Variant id;
    // The current record's id is taken before the re-read, so that the refresh can be asked for
    // that same appeal.
    w_.RoradozuroGrid->GetRecordId(id);
    w_.RefreshRecords(id, nullptr, true);
}

void TComplaintsRegisterPanes::SetQuestionsVisible(bool visible)
{
    if (!show(Questions, visible))
        return;
    if (visible) {
        // The questions take the height they had (or were saved with), else a third of the
        // window's, at least their minimum.
        const int extent = Questions.Extent > 0 ? Questions.Extent : Questions.Splitter()->height() / 3;
        Questions.Place(std::max(w_.DetailPanel->minimumHeight(), extent), 0);
        refreshAtCurrentAppeal();
    } else {
        // The timer is stopped before the queries are closed, so a pending tick cannot act on the
        // hidden pane.
        w_.detailTimer_->stop();
        for (TEXIBQuery* q : {w_.QuestionsQuery, w_.TasksQuery, w_.TasksContentQuery})
            if (q)
                q->Query()->Close();
        w_.ResolutionsMemo->clear();
    }
    // The tasks lie inside the questions pane, so their switch works only while that pane is
    // shown.
    w_.acTasksView->setEnabled(visible);
    UpdateContentsSwitch();
}

void TComplaintsRegisterPanes::SetTasksContentVisible(bool visible)
{
    if (!show(Contents, visible))
        return;
    if (visible) {
        // A saved height wins; without one the contents get the smaller of the panel's present
        // height and half the splitter, and in both cases at least 70 scaled units. With a panel
        // of 300 in a splitter of 500 that gives 250.
        const int contents = std::max(w_.ScaleValue(70), Contents.Extent > 0 ? Contents.Extent
                                                         : std::min(w_.ResolutionsPanel->height(),
                                                                    Contents.Splitter()->height() / 2));
        Contents.Place(contents, 0);
        // The detail area keeps the room the contents take under the questions.
        contentsRoom_ = contentsRoom();
        w_.DetailPanel->setMinimumHeight(w_.DetailPanel->minimumHeight() + contentsRoom_);
        w_.UpdateTasksContent();
    } else {
        w_.TasksContentTimer->stop();
        if (w_.TasksContentQuery)
            w_.TasksContentQuery->Query()->Close();
        w_.ResolutionsMemo->clear();
        // Takes off the amount stored at showing instead of computing it again, so the minimum
        // returns to its former value even if the scale or the handle width has changed meanwhile.
        w_.DetailPanel->setMinimumHeight(w_.DetailPanel->minimumHeight() - contentsRoom_);
        contentsRoom_ = 0;
    }
    UpdateContentsSwitch();
}

int TComplaintsRegisterPanes::contentsRoom() const
{
    return w_.ScaleValue(70) + Contents.Splitter()->handleWidth();
}

bool TComplaintsRegisterPanes::ContentsFit() const
{
    // The order of the tests matters: hidden questions rule the contents out, while contents
    // already shown count as fitting, so that their switch stays enabled for hiding them.
    if (!Questions.Shown())
        return false;
    // Sizes mean nothing before the window is shown (its settings restore the panes then).
    if (Contents.Shown() || !w_.isVisible())
        return true;
    return rz::forms::FitsBelow(*w_.DetailPanel, w_.ScaleValue(70), Contents.Splitter()->handleWidth());
}

void TComplaintsRegisterPanes::UpdateContentsSwitch()
{
    w_.acTasksContentView->setEnabled(ContentsFit());
}

void TComplaintsRegisterPanes::SetTasksVisible(bool visible)
{
    if (!show(Tasks, visible))
        return;
    if (visible) {
        // Without a saved width the splitter's own division is left as it is.
        if (Tasks.Extent > 0)
            Tasks.Place(Tasks.Extent, w_.QuestionsPanel->minimumWidth());
        refreshAtCurrentAppeal();
        return;
    }
    if (w_.TasksQuery)
        w_.TasksQuery->Query()->Close();
    // Contents of the current task fall back to those of the question without the tasks list.
    if (w_.TaskContentType & 4) {
        // Clears the scope bits and sets the question's, keeping the kinds of tasks: 20 (4 and 16)
        // becomes 18 (2 and 16).
        w_.TaskContentType = (w_.TaskContentType & ~7) | 2;
        // isVisibleTo() ignores whether the window itself is on screen, so the contents are also
        // rebuilt while the window is still hidden.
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
    // Only shrinking is checked. Both the list's own height and the whole area less the detail
    // pane must stand the loss: with an area of 600, a list minimum of 100 and a detail pane of
    // 300, the second test refuses a loss above 200.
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
    // Whatever the detail pane gains is taken from the appeals list, so a list of 250 with a
    // minimum of 100 lets it grow by 150 at most.
    return d <= 0 || w_.RoradozuroPanel->height() - d >= w_.RoradozuroPanel->minimumHeight();
}

void TComplaintsRegisterPanes::UpdateSizeLimits()
{
    if (!w_.isVisible())
        return;
    // Applies pending layout changes first, since the heights and widths below would otherwise be
    // those from before the pane was switched.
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
    // The minimum is the present size less what can be given up, never below the layout's own
    // minimum. A window 700 high that may lose 180 gets 520, unless the layout needs more. The
    // limits depend on the current sizes, so they hold only until those change.
    w_.setMinimumSize(std::max({w_.ScaleValue(747), floor.width(), w_.width() - std::max(0, shrinkW)}),
                   std::max(floor.height(), w_.height() - shrinkH));
}

void TComplaintsRegisterPanes::ChooseContent(QAction* action)
{
    const int bit = ComponentTag(action);
    const int value = 1 << bit;
    // The scopes exclude one another. Unchecking the current one leaves the mask as it was, and
    // ShowContentChoice() then checks the action again, so a scope cannot be switched off without
    // choosing another.
    if (bit <= 2) {
        if (action->isChecked() || (w_.TaskContentType & 7) == 0)
            w_.TaskContentType = (w_.TaskContentType & ~7) | value;
    } else if (action->isChecked()) {
        // Bit 6 excludes bits 4 and 5 both ways: choosing it at 49 (1, 16 and 32) clears 48 and
        // gives 65.
        if (bit == 4 || bit == 5)
            w_.TaskContentType &= ~64;
        else if (bit == 6)
            w_.TaskContentType &= ~(16 | 32);
        w_.TaskContentType |= value;
    } else {
        w_.TaskContentType &= ~value;
    }
    ShowContentChoice();
    UpdateContents();
}

void TComplaintsRegisterPanes::ShowContentChoice()
{
    const QAction* all[] = {w_.acTCByComplaint, w_.acTCByComplQuestion, w_.acTCByTask, w_.acByExternalTasks, w_.acByMainTasks,
                            w_.acByAddTasks, w_.acByCurrentTasks, w_.acByAbortedTasks, w_.acDescTasksOrder};
    for (const QAction* a : all)
        const_cast<QAction*>(a)->setChecked(w_.TaskContentType & (1 << ComponentTag(a)));
    w_.acTCByTask->setEnabled(w_.TasksPanel->isVisibleTo(w_.DetailPanel));
    w_.acByExternalTasks->setEnabled(w_.TaskContentType & 1);
    for (QAction* a : {w_.acByMainTasks, w_.acByAddTasks, w_.acByCurrentTasks, w_.acByAbortedTasks})
        a->setEnabled(!(w_.TaskContentType & 4));
}

void TComplaintsRegisterPanes::UpdateContents()
{
    w_.TasksContentTimer->stop();
    if (!w_.TasksContentQuery)
        return;
    TIBQuery* q = w_.TasksContentQuery->Query();
    q->Close();
    w_.ResolutionsMemo->clear();
    // Maps the scope bit to an index: 1 gives 0, 2 gives 1 and 4 gives 2; the mask drops the
    // higher bits, so 65 also gives 0.
    const int scope = (w_.TaskContentType >> 1) & 3;
    TEXIBQuery* source = scope == 0 ? w_.AppealsQuery : scope == 1 ? w_.QuestionsQuery : w_.TasksQuery;
    // The memo has been cleared by now, so with no row to describe it simply stays empty.
    if (!HasRows(source))
        return;
    TIBQuery* s = source->Query();
    switch (w_.TaskContentType & 7) {
    case 4:
        q->ParamByName(QStringLiteral("CONTENTELEMENTID")).SetValue(s->FieldByName(QStringLiteral("TASK_ID")).Value());
        break;
    case 2:
        q->ParamByName(QStringLiteral("CONTENTELEMENTID")).SetValue(s->FieldByName(QStringLiteral("COMPL_QUESTION_ID")).Value());
        break;
    case 1:
        q->ParamByName(QStringLiteral("CONTENTELEMENTID")).SetValue(s->FieldByName(QStringLiteral("COMPLAINT_ID")).Value());
        break;
    default:
        break;
    }
    // The procedure gets the whole mask, kinds of tasks included, not just the scope.
    q->ParamByName(QStringLiteral("CONTENTTYPE")).SetValue(Variant(w_.TaskContentType));
    q->ParamByName(QStringLiteral("CONTENTTEMPLATE")).SetValue(Variant(w_.TaskContentTemplate));
    try {
        // Counted before the query opens, so a failed attempt counts too.
        ++w_.contentRebuilds_;
        q->Open();
        w_.ResolutionsMemo->setPlainText(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("CONTENT")).AsString());
    } catch (const EIBError& error) {
        ProcessDatabaseError(w_.LocalDataModule, error, ComplaintsCallerCode, &w_, {}, w_.isVisible());
    }
}
