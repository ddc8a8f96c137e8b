/*
 * Runs the shared life of a text dialog: its buttons' actions, its closing and the storing of its
 * entries. OK, Cancel and reject all meet in CloseWith, which lets the heir's CloseQuery decide
 * the final result. StoreEntries returns a value in that same code, so a heir can pass it on as
 * its answer. CreateButtons must run before ArrangeButtons, which uses the button and action
 * pointers it fills.
 */
#include "framework/forms/TextEditDialog.h"

#include "framework/forms/Dbesr.h"
#include "framework/forms/TextEditDialogParts.h"
#include "framework/foundation/Dbextsimpledatatypes.h"
#include "framework/foundation/Windowservice.h"

#include <QAction>
#include <QPushButton>

#include <memory>

TTextEditDialog::TTextEditDialog(QWidget* owner, const QString& name, int clientWidth, int clientHeight)
    : QDialog(owner)
{
    setObjectName(name);
    setWindowFlags(rz::textdialogs::DialogFlags());
    rz::textdialogs::SetClientSize(this, clientWidth, clientHeight);
}

void TTextEditDialog::CreateButtons(TControlAnchors* anchors, int top)
{
    rz::textdialogs::TButtons buttons = rz::textdialogs::CreateButtons(this, anchors, top);
    PersonificationButton = buttons.Personification;
    OkButton = buttons.Ok;
    CancelButton = buttons.Cancel;
    HelpButton = buttons.Help;
    acCommit = buttons.Commit;
    acCancel = buttons.CancelAction;
    acHelp = buttons.HelpAction;
    acPersonification = buttons.PersonificationAction;

    connect(acCommit, &QAction::triggered, this, [this] { CloseWith(1); });
    connect(acCancel, &QAction::triggered, this, [this] { CloseWith(2); });
    connect(acHelp, &QAction::triggered, this, [this] { rz::textdialogs::ShowHelp(this, helpContext_); });
    connect(acPersonification, &QAction::triggered, this, [this] { Personify(); });
}

void TTextEditDialog::ArrangeButtons(int helpTopic, bool personification)
{
    helpContext_ = helpTopic;
    // The change is added to what minWidth_ already holds, so this is to run once per dialog.
    minWidth_ += rz::textdialogs::ArrangeButtons(acHelp, acPersonification, HelpButton, CancelButton, OkButton,
                                                 PersonificationButton, helpTopic != 0, personification);
}

void TTextEditDialog::CloseWith(int modalResult)
{
    // The answer may differ from the request: OK asks with 1, yet 2 closes as a cancel and 0 keeps
    // the dialog open.
    const int result = CloseQuery(modalResult);
    if (result != 0)
        done(result);
}

void TTextEditDialog::reject()
{
    // QDialog sends Esc and the title bar's close button here, so they too pass the close query.
    CloseWith(2);
}

bool TTextEditDialog::Refused(int answer, QWidget* first, QWidget* second)
{
    if (answer == 1) {
        first->setFocus();
        return true;
    }
    if (answer == 2) {
        if (second)
            second->setFocus();
        return true;
    }
    return false;
}

int TTextEditDialog::StoreEntries(TBaseIdData& data, bool confirmChanges, int modalResult,
                                  const std::function<void()>& store)
{
    // The record as it was, for a refusal of the changes.
    const std::unique_ptr<TBaseIdData> before = data.CreateInstance();
    // The copy must be taken before store() overwrites the record.
    before->Assign(data);
    store();
    if (confirmChanges && data.HasOriginalId() && data.IsModified()) {
        const int answer = ShowMessageBox(this, Dbesr::_strChangeDataConfirm, MB_YESNOCANCEL | MB_ICONWARNING, nullptr, 0);
        if (answer == IDYES)
            return 1;
        // Both No and Cancel put the old values back; only No goes on to close, with 2 in place of
        // the requested result.
        data.Assign(*before);
        return answer == IDNO ? 2 : 0;
    }
    return modalResult;
}
