#include "settings/SettingsDialogParts.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DialogActions.h"
#include "platform/ResourceString.h"

#include <QAction>
#include <QBoxLayout>
#include <QPushButton>

namespace {

const ResourceString _strCommitCaption{"SettingsDialogs", "Прийняти"};
const ResourceString _strCommitHint{"SettingsDialogs", "Прийняти поточні дані"};
const ResourceString _strCancelCaption{"SettingsDialogs", "Скасувати"};
const ResourceString _strCancelHint{"SettingsDialogs", "Скасувати поточні дані"};

} // namespace

TCommitCancelParts AddCommitCancel(TDBExtForm* form, QBoxLayout* layout)
{
    TCommitCancelParts parts;
    parts.Commit = CreateDialogAction(form, "acCommit", _strCommitCaption, _strCommitHint, QKeySequence(QStringLiteral("Ctrl+S")));
    parts.Cancel = CreateDialogAction(form, "acCancel", _strCancelCaption, _strCancelHint, QKeySequence(Qt::Key_Escape));
    for (auto [action, result] : {std::pair{parts.Commit, 1}, std::pair{parts.Cancel, 2}})
        QObject::connect(action, &QAction::triggered, form, [form, result = result] {
            form->ExecResult = result;
            form->close();
        });
    parts.CommitButton = new QPushButton(form);
    parts.CancelButton = new QPushButton(form);
    BindActionButton(parts.CommitButton, parts.Commit);
    BindActionButton(parts.CancelButton, parts.Cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(parts.CommitButton);
    buttons->addWidget(parts.CancelButton);
    layout->addLayout(buttons);
    return parts;
}

void AbandonOpening(TDBExtForm* form, const EIBError& error, int windowCode)
{
    ProcessDatabaseError(form->LocalDataModule, error, windowCode, form, {}, true);
    throw Exception(QString());
}
