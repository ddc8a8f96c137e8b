/*
 * Runs a handbook look-up for an entry that also takes free text, and decides whether focus may
 * leave it.
 */
#include "documents/outgoing/card/FreeTextEntry.h"

#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DirectoryLookUp.h"
#include "framework/pickers/LookUpEdit.h"
#include "framework/pickers/LookUpEditData.h"

namespace rz::documents {

void RunFreeTextLookUp(TLookUpEdit* edit, TLookUpEditData& data, const QString& searchText,
                       const std::function<bool(const TLookUpRequest&)>& lookUp, const std::function<void()>& chosen)
{
    TLookUpRequest request;
    request.Data = &data;
    request.TextIndex = 0;
    request.SearchText = searchText;
    // Read before the look-up runs, so that a "%" search without a choice can restore it.
    const QString before = edit->text();
    if (lookUp(request) && data.HasValue()) {
        edit->UpdateText();
        if (chosen)
            chosen();
    } else {
        // With "Abc" in the entry, an unanswered "%" leaves "Abc", while an unanswered "Ab" leaves
        // "Ab".
        edit->setText(searchText == QStringLiteral("%") ? before : searchText);
    }
}

bool FreeTextEntryFilled(QWidget* owner, TLookUpEdit* edit, const TLookUpEditData& data, bool byHandbook,
                         bool& lookUpDone, const QString& message)
{
    const bool filled = byHandbook ? data.HasValue() : !edit->text().trimmed().isEmpty();
    if (!filled && !lookUpDone)
        ShowMessageBox(owner, message, MB_OK | MB_ICONERROR, edit);
    // The flag excuses one leave only; the next one from an empty entry shows the message.
    lookUpDone = false;
    return filled;
}

} // namespace rz::documents
