#pragma once
// The record commands of the task card's lists: its executives added, edited and deleted, the
// grounds (base and previous tasks) and the linked documents linked through their linkers and
// deleted. Each writes through the card's work query in the card's transaction and reads its
// list again; the grounds' deletion cleans the question links they brought under a savepoint of
// its own, and the date bounds of the task follow the lists.
#include <QString>

class ResourceString;
class TDBExtGrid;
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
    // Whether the chosen rows of the list (of its tag) go: not when it is empty, nor when the
    // user's settings ask and the answer is no; several tells whether more than one is chosen.
    bool deletionConfirmed(int tag, TDBExtGrid* grid, const ResourceString& one, const ResourceString& many,
                           bool& several);
    // The count named field of the list's statement (of its tag) over the card's task.
    int countOverTask(int tag, const QString& field, const QString& condition);

    TTaskEditorForm& w_;
};
