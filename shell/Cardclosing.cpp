/*
 * Decides whether a card may close, from the user's confirmation setting, the changes made and the
 * answer in a message box. AcceptCardClosing only prepares the question and leaves the sequence to
 * AcceptCardClosingAsked, which treats OK and the other ways of closing separately. The return
 * value says whether the card closes, and execResult whether its changes are kept.
 */
#include "shell/Cardclosing.h"

#include "framework/forms/Dbesr.h"
#include "framework/forms/TypedChanges.h"
#include "framework/foundation/Windowservice.h"
#include "shell/ApplicationSettings.h"

bool ConfirmDiscardTyped(QWidget* card)
{
    return ConfirmDiscardChanges(card, TTypedChanges::Typed(card));
}

bool ConfirmDiscardChanges(QWidget* card, bool changed)
{
    // With the setting off, false is passed even for a changed card.
    return TTypedChanges::ConfirmDiscard(card, changed && GetApplicationSettings().Confirmations.DataChanging);
}

TChangesAnswer AskChangesKept(QWidget* card)
{
    if (!GetApplicationSettings().Confirmations.DataChanging)
        return TChangesAnswer::Keep;
    switch (ShowMessageBox(card, Dbesr::_strChangeDataConfirm, MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES:
        return TChangesAnswer::Keep;
    case IDNO:
        return TChangesAnswer::Drop;
    // Every answer but Yes and No, Cancel included, leaves the user in the card.
    default:
        return TChangesAnswer::Stay;
    }
}

bool AcceptCardClosing(QWidget* card, std::int32_t& execResult, const std::function<bool()>& takeOver,
                       const std::function<bool()>& storedAndChanged, unsigned icon)
{
    return AcceptCardClosingAsked(
        card, execResult, takeOver,
        [&storedAndChanged] {
            // The callback runs first, even when confirmations are off; the empty text then skips
            // the question and the result becomes 1.
            return storedAndChanged() && GetApplicationSettings().Confirmations.DataChanging
                       ? Dbesr::_strChangeDataConfirm.toString()
                       : QString();
        },
        icon);
}

bool AcceptCardClosingAsked(QWidget* card, std::int32_t& execResult, const std::function<bool()>& takeOver,
                            const std::function<QString()>& question, unsigned icon)
{
    if (execResult != 1) {
        execResult = 2;
        return ConfirmDiscardTyped(card);
    }
    // Set back to 2 before anything can refuse, so no early return below leaves a 1 behind.
    execResult = 2;
    if (!takeOver())
        return false;
    const QString text = question();
    if (!text.isEmpty()) {
        switch (ShowMessageBox(card, text, MB_YESNOCANCEL | icon)) {
        case IDYES:
            break;
        case IDNO:
            return true;
        default:
            return false;
        }
    }
    execResult = 1;
    return true;
}
