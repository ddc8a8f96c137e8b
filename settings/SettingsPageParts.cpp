#include "settings/SettingsPageParts.h"

#include "framework/forms/EntryControls.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QWidget>

void AddLabelledRow(QWidget* page, const QString& label, QWidget* control)
{
    auto* row = new QHBoxLayout;
    if (!label.isEmpty()) {
        row->addWidget(BuddyLabel(page, label, control));
    }
    row->addWidget(control, 1);
    static_cast<QVBoxLayout*>(page->layout())->addLayout(row);
}

void SetEnabledLook(QWidget* control, bool enabled)
{
    control->setEnabled(enabled);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button));
    control->setPalette(palette);
}
