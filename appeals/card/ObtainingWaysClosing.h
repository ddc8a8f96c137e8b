#pragma once
// The closing of the obtaining ways window: the checks of an accepted close (no external task
// without a way, a direct way, the direct way the latest, each asked where the user may go on)
// and the summary of the ways handed back to the card at every close (their count, first and
// last dates, and the direct way's record or title with its term).
class TObtainWaysAndExtTasksEditorForm;

class TObtainingWaysClosing {
public:
    explicit TObtainingWaysClosing(TObtainWaysAndExtTasksEditorForm& window);

    // True when the window may close with OK.
    bool Checks();
    void HandBackSummary();

private:
    TObtainWaysAndExtTasksEditorForm& w_;
};
