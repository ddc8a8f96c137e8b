#pragma once
// The record commands of the task card's lists: its executives added, edited and deleted, the
// grounds (base and previous tasks) and the linked documents linked through their linkers and
// deleted. Each writes through the card's work query in the card's transaction and reads its
// list again; the grounds' deletion cleans the question links they brought under a savepoint of
// its own, and the date bounds of the task follow the lists.
class TTaskEditorForm;

class TTaskCardLists {
public:
    explicit TTaskCardLists(TTaskEditorForm& window);

    void DeleteExecutives();
    void AddExecutive();
    void EditExecutive();
    void DeleteGrounds();
    void AddGrounds();
    void DeleteDocumentLinks();
    void AddDocumentLink();

private:
    // Shows a linker on the card's task and transaction; true when it linked anything.
    template <class Linker> bool runLinker();

    TTaskEditorForm& w_;
};
