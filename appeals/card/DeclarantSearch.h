#pragma once
// Enter in the declarant's name of a new appeal (Ctrl+Enter in any that may change) offers the
// declarants registered before in the journal whose names begin with the typed words, the most
// frequent first; the one chosen fills the declarant's fields of the card.
#include <QString>

#include <cstdint>

class QKeyEvent;
class TComplaintEditorForm;

class TDeclarantSearch {
public:
    explicit TDeclarantSearch(TComplaintEditorForm& card) : card_(card) {}
    // handled: the key goes no further (with Ctrl when nothing was chosen, and after an error).
    void NameKey(QKeyEvent* event, bool& handled);

private:
    TComplaintEditorForm& card_;
};
