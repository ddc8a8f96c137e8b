#pragma once
// An entry of an editor that takes a handbook's choice or, outside the handbook, a free text:
// its look-up and the check when the focus leaves it.
#include <QString>

#include <functional>

class QWidget;
class TLookUpEdit;
class TLookUpEditData;
struct TLookUpRequest;

namespace rz::documents {

// The look-up over data searching searchText: lookUp runs the handbook's look-up over the request
// and answers whether a choice was made. A choice with a key is shown (then chosen runs); else the
// entry keeps the search text, for "%" the text it had.
void RunFreeTextLookUp(TLookUpEdit* edit, TLookUpEditData& data, const QString& searchText,
                       const std::function<bool(const TLookUpRequest&)>& lookUp, const std::function<void()>& chosen = {});

// Whether the entry is filled: by its key with byHandbook, else by some text. An empty entry is
// refused with message unless a look-up has just run; either way lookUpDone is cleared.
bool FreeTextEntryFilled(QWidget* owner, TLookUpEdit* edit, const TLookUpEditData& data, bool byHandbook,
                         bool& lookUpDone, const QString& message);

} // namespace rz::documents
