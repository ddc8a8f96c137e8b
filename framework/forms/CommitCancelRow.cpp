/*
 * Builds the commit and cancel pair of a dialog in steps that can be used apart: actions, buttons
 * bound to them, icons, a layout row, and the closing of the window. TCommitCancelParts carries
 * the pointers from step to step. Closing is connected to the actions, not the buttons, so
 * whatever triggers an action closes the window the same way. AddCommitCancelRow covers creation
 * and placement; icons and closing remain separate calls.
 */
#include "framework/forms/CommitCancelRow.h"

#include "framework/forms/DBExtForm.h"
#include "framework/forms/DialogActions.h"

#include <QAction>
#include <QBoxLayout>
#include <QDialog>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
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
    // The dialog is the parent from the start, so it owns the buttons even if they are never
    // placed in a layout.
    parts.CommitButton = new QPushButton(dialog);
    parts.CommitButton->setObjectName(QStringLiteral("OkButton"));
    parts.CancelButton = new QPushButton(dialog);
    parts.CancelButton->setObjectName(QStringLiteral("CancelButton"));
    BindActionButton(parts.CommitButton, parts.Commit);
    BindActionButton(parts.CancelButton, parts.Cancel);
    return parts;
}

QIcon ButtonImage(const QString& name)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only "tick" is tested for; every other name draws the red cross.
    if (name == QLatin1String("tick")) {
        painter.setPen(QPen(QColor(0x2E, 0x8B, 0x2E), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path;
        path.moveTo(3, 8.5);
        path.lineTo(6.5, 12);
        path.lineTo(13, 4);
        painter.drawPath(path);
    } else {
        painter.setPen(QPen(QColor(0xC8, 0x28, 0x28), 2.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(4, 4), QPointF(12, 12));
        painter.drawLine(QPointF(12, 4), QPointF(4, 12));
    }
    // Painting has to end before the pixmap is handed to the icon.
    painter.end();
    return QIcon(pixmap);
}

void SetCommitCancelImages(const TCommitCancelParts& parts)
{
    parts.Commit->setIcon(ButtonImage(QStringLiteral("tick")));
    parts.Cancel->setIcon(ButtonImage(QStringLiteral("cross")));
}

QHBoxLayout* PlaceCommitCancel(QBoxLayout* layout, const TCommitCancelParts& parts)
{
    auto* row = new QHBoxLayout;
    // The stretch comes first and takes the spare width, which pushes both buttons to the far end
    // of the row.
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
    // The dialog is the context object, so the connection disappears with it and the lambda cannot
    // run on a destroyed dialog.
    QObject::connect(parts.Commit, &QAction::triggered, dialog, [dialog] { dialog->done(QDialog::Accepted); });
    QObject::connect(parts.Cancel, &QAction::triggered, dialog, [dialog] { dialog->done(QDialog::Rejected); });
}

void CloseWithResults(TDBExtForm* form, QAction* commit, QAction* cancel)
{
    // Commit gives 1 and cancel gives 2. The init-capture copies the number, since a structured
    // binding cannot be captured by its plain name before C++20.
    for (auto [action, result] : {std::pair{commit, 1}, std::pair{cancel, 2}})
        QObject::connect(action, &QAction::triggered, form, [form, result = result] {
            // Set before close(), so that code run during closing already finds the result.
            form->ExecResult = result;
            form->close();
        });
}
