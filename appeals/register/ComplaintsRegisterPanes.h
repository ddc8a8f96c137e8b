#pragma once
// The detail panes of the appeals register: the questions under the appeals, the task contents
// under the questions and the tasks beside them, shown and hidden by the view commands (a hidden
// pane's lists closed, a shown one's re-read at the current appeal), and the sizes the window
// may take while shown: a lower window keeps the appeals list at its minimum height beside the
// detail pane, a narrower one the questions at their minimum width beside the tasks, and the
// detail pane grows only while the appeals list keeps its minimum.
#include "framework/forms/DetailPanels.h"

class QAction;
class TComplaintAccountingForm;

class TComplaintsRegisterPanes {
public:
    explicit TComplaintsRegisterPanes(TComplaintAccountingForm& window) : w_(window) {}

    rz::forms::TDetailPanel Questions{nullptr, nullptr};
    rz::forms::TDetailPanel Contents{nullptr, nullptr};
    rz::forms::TDetailPanel Tasks{nullptr, nullptr};

    void SetQuestionsVisible(bool visible);
    void SetTasksContentVisible(bool visible);
    void SetTasksVisible(bool visible);
    bool FormCanResize(int newWidth, int newHeight) const;
    bool DetailPanelCanResize(int newHeight) const;
    // Applies the sizes above as the window's minimum size.
    void UpdateSizeLimits();
    // Whether the task contents may be shown: under the questions, already shown or with room in
    // the detail area beyond its minimum for the contents' least height and the splitter's handle.
    bool ContentsFit() const;
    // The contents' view switch enabled as they fit.
    void UpdateContentsSwitch();

    // The task contents of the appeal, question or task the content type names, at once.
    void UpdateContents();
    // A choice of the contents' menu: one of the three scopes (bits 0-2), or a kind of tasks
    // taken in or left out (the current tasks exclude the main and additional ones).
    void ChooseContent(QAction* action);
    // The contents' menu as the content type stands.
    void ShowContentChoice();

private:
    // Shows or hides the pane, the size limits following once the layout placed it; false when
    // it already was so.
    bool show(rz::forms::TDetailPanel& pane, bool visible);
    // The lists re-read at the current appeal (a shown window only).
    void refreshAtCurrentAppeal();
    // The height the shown contents add to the detail area's minimum.
    int contentsRoom() const;

    TComplaintAccountingForm& w_;
    int contentsRoom_ = 0;
};
