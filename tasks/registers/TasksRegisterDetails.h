#pragma once
// The detail area of the register of tasks: the content of the current task with its
// co-executors beside it, and the documents the task is linked with, under the task list. Each
// part is shown or hidden on demand with the extent it had, and only where it has room; the shown
// parts follow the current row a moment after its last move (a hidden part reads nothing). The
// current linked document's information report and its originals are opened from here.
class TTasksAccForm;

class TTasksRegisterDetails {
public:
    // The least height of the task list above the area and width of the content beside the
    // co-executors, in design pixels.
    static constexpr int TasksMinHeight = 258;
    static constexpr int ContentMinWidth = 300;

    explicit TTasksRegisterDetails(TTasksAccForm& window);

    // Each shows or hides its part and the area around it.
    void SetTaskContentVisible(bool show);
    void SetAccomplicesVisible(bool show);
    void SetLinkedDocsVisible(bool show);
    // Whether a hidden part (the content area with the co-executors, or the linked documents) has
    // room below the task list, which keeps its minimum height; a shown part always "fits".
    bool PartFits(bool documents) const;
    // The view actions offer the parts that are shown or have room.
    void UpdateViewActions();
    // After every move of the task list: the parts follow once the moves pause.
    void FollowCurrentRow();
    // The content, co-executors and linked documents of the current row, at once.
    void Update();
    // The co-executors and linked documents of the current row.
    void Open();
    // One detail list read again for the current row, the clerk's place in the other kept (it is
    // opened only when it is not open): the linked documents are opened anew; the co-executors
    // re-read the row the clerk stands on when refresh is asked and they are open, else are
    // opened anew too.
    void ReadAgain(bool documents, bool refresh);
    // The information report of the current linked document, previewed: its template is looked
    // up with the document's journal as suffix first.
    void PrintDocumentInfo();
    // The originals of the current linked document, for reading.
    void ShowOriginals();

private:
    void setContentAreaVisible();
    // Opens one detail list for the current row, when its part is shown and it has a statement.
    void openList(bool documents);

    TTasksAccForm& w_;
};
