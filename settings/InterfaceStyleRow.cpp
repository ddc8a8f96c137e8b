/*
 * Adds a row to a settings page through which the user loads or drops an interface style. The row
 * holds a reference to the caller's style, so a choice goes straight into that object, and nothing
 * is stored elsewhere here. Clicks, keys and the double click lead either to select or to a reset,
 * after which Show brings the name and the remove button into line.
 */
#include "settings/InterfaceStyleRow.h"

#include "framework/foundation/Windowservice.h"
#include "platform/ResourceString.h"
#include "shell/ApplicationSettings.h"

#include <QBoxLayout>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

#define RS(text) ResourceString("ApplicationSettingsEditor", text)
const ResourceString _strInterfaceTemplateFormatError =
    RS("Некоректний формат шаблону оформлення або шаблон не підтримується.");
const ResourceString _strStyleDialog = RS("Звантаження шаблона оформлення");
const ResourceString _strStyleFilter = RS("Шаблони оформлення (*.vsf);;Всі файли (*.*)");
const ResourceString _strAddStyleHint = RS("Встановити нове оформлення інтерфейсу");
#undef RS

} // namespace

// The page owns this object, while dialog and style belong to the caller and must outlive it. The
// page must already have a QVBoxLayout, to which the row is appended. The name stays blank until
// Show is called.
TInterfaceStyleRow::TInterfaceStyleRow(QWidget* dialog, QWidget* page, platform::InterfaceStyle& style)
    : QObject(page), dialog_(dialog), style_(style)
{
    edit_ = new QLineEdit(page);
    edit_->setObjectName(QStringLiteral("InterfaceStyleEdit"));
    edit_->setReadOnly(true);
    edit_->installEventFilter(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Оформлення"), page));
    // The row takes no more than it needs, so that its buttons stand within what the page shows
    // even where a longer line of the page makes it scroll sideways.
    row->addWidget(edit_);
    auto* add = new QToolButton(page);
    add->setObjectName(QStringLiteral("AddStyleButton"));
    add->setText(QStringLiteral("+"));
    add->setToolTip(_strAddStyleHint);
    remove_ = new QToolButton(page);
    remove_->setObjectName(QStringLiteral("RemoveStyleButton"));
    remove_->setText(QStringLiteral("×"));
    row->addWidget(add);
    row->addWidget(remove_);
    row->addStretch(1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
    add_ = add;
    connect(add, &QToolButton::clicked, this, [this] { RunUserAction(dialog_, [this] { select(); }); });
    connect(remove_, &QToolButton::clicked, this, [this] {
        style_ = platform::InterfaceStyle();
        Show();
    });
}

// Has to be called after every change of the style, including one made outside the row.
void TInterfaceStyleRow::Show()
{
    edit_->setText(style_.IsSystem() ? QStringLiteral("Системне") : style_.Name);
    remove_->setEnabled(!style_.IsSystem());
}

void TInterfaceStyleRow::select()
{
    QFileDialog dialog(dialog_, _strStyleDialog);
    dialog.setNameFilter(_strStyleFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString styles = TApplicationSettings::GetStylesFolder();
    if (QDir(styles).exists())
        dialog.setDirectory(styles);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QFile file(dialog.selectedFiles().constFirst());
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The file is parsed into a local style first, so a rejected one leaves the current choice as
    // it was.
    platform::InterfaceStyle style;
    if (platform::InterfaceStyle::FromStream(file.readAll(), style))
        style_ = style;
    else
        ShowMessageBox(dialog_, _strInterfaceTemplateFormatError, MB_OK | MB_ICONERROR);
    Show();
}

bool TInterfaceStyleRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::MouseButtonDblClick) {
        RunUserAction(dialog_, [this] { select(); });
        // Consuming the event keeps the edit from selecting a word on the double click.
        return true;
    }
    // Insert and Delete are the edit's own keys: in another field of the page they are that field's.
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only the bare keys are taken, so combinations such as Ctrl+Insert keep their usual
        // meaning in the edit.
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Insert || key->key() == Qt::Key_Delete)) {
            QToolButton* button = key->key() == Qt::Key_Insert ? add_ : remove_;
            if (button->isEnabled())
                button->click();
            // The key is consumed even when its button is disabled, as Delete is under the system
            // style.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
