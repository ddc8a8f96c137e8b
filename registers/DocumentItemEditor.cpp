/*
 * Gives item editors their shared closing and their OK and Cancel commands, leaving the copying of
 * entries to takeOver().
 */
#include "registers/DocumentItemEditor.h"

#include "framework/foundation/Dbextsimpledatatypes.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Cardclosing.h"

#include <QAction>
#include <QPushButton>
#include <QVBoxLayout>

TDocumentItemEditorForm::TDocumentItemEditorForm(TBaseIdData& item, TIBTransaction* transaction, TIBDatabase* database,
                                                 QWidget* owner)
    : TDBExtForm(owner, database != nullptr, database, transaction, -1, true, nullptr), item_(item)
{
}

bool TDocumentItemEditorForm::CloseQuery()
{
    // The second predicate holds for an item that has an original id and was changed; a new item
    // does not meet it.
    return AcceptCardClosing(this, ExecResult, [this] { return takeOver(); },
                             [this] { return item_.HasOriginalId() && item_.IsModified(); }, changeQuestionIcon_);
}

void TDocumentItemEditorForm::addButtons(QVBoxLayout* layout)
{
    TakeCommitCancel(this, AddCommitCancel(this, layout));
}

void TDocumentItemEditorForm::offerCommit(bool offered)
{
    // The command is disabled as well as its button hidden, because a command can also be reached
    // without the button.
    acCommit->setEnabled(offered);
    acCommit->setVisible(offered);
    OkButton->setVisible(offered);
}
