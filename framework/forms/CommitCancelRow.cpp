#include "framework/forms/CommitCancelRow.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DialogActions.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

#include <tuple>

namespace rz::forms {
const ResourceString _strCommitCaption{"CommitCancelRow", "Прийняти"};
const ResourceString _strCommitHint{"CommitCancelRow", "Прийняти поточні дані"};
const ResourceString _strCancelCaption{"CommitCancelRow", "Скасувати"};
const ResourceString _strCancelHint{"CommitCancelRow", "Скасувати поточні дані"};
} // namespace rz::forms

std::pair<QAction*, QAction*> CreateCommitCancelActions(QWidget* dialog, const TCommitCancelKeys& keys)
{
    using namespace rz::forms;
    return {CreateDialogAction(dialog, "acCommit", _strCommitCaption, _strCommitHint, keys.Commit),
            CreateDialogAction(dialog, "acCancel", _strCancelCaption, _strCancelHint, keys.Cancel)};
}

TCommitCancelParts CreateCommitCancel(QWidget* dialog, const TCommitCancelKeys& keys)
{
    TCommitCancelParts parts;
    std::tie(parts.Commit, parts.Cancel) = CreateCommitCancelActions(dialog, keys);
    parts.CommitButton = new QPushButton(dialog);
    parts.CommitButton->setObjectName(QStringLiteral("OkButton"));
    parts.CancelButton = new QPushButton(dialog);
    parts.CancelButton->setObjectName(QStringLiteral("CancelButton"));
    BindActionButton(parts.CommitButton, parts.Commit);
    BindActionButton(parts.CancelButton, parts.Cancel);
    return parts;
}

QHBoxLayout* PlaceCommitCancel(QBoxLayout* layout, const TCommitCancelParts& parts)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(parts.CommitButton);
    row->addWidget(parts.CancelButton);
    layout->addLayout(row);
    return row;
}

TCommitCancelParts AddCommitCancelRow(QWidget* dialog, QBoxLayout* layout, const TCommitCancelKeys& keys)
{
    const TCommitCancelParts parts = CreateCommitCancel(dialog, keys);
    PlaceCommitCancel(layout, parts);
    return parts;
}

void CloseOnCommitCancel(QDialog* dialog, const TCommitCancelParts& parts)
{
    QObject::connect(parts.Commit, &QAction::triggered, dialog, [dialog] { dialog->done(QDialog::Accepted); });
    QObject::connect(parts.Cancel, &QAction::triggered, dialog, [dialog] { dialog->done(QDialog::Rejected); });
}

void CloseWithResults(TDBExtForm* form, QAction* commit, QAction* cancel)
{
    for (auto [action, result] : {std::pair{commit, 1}, std::pair{cancel, 2}})
        QObject::connect(action, &QAction::triggered, form, [form, result = result] {
            form->ExecResult = result;
            form->close();
        });
}
