#include "settings/SettingsPageParts.h"

#include "framework/forms/EntryControls.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QScrollArea>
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

QScrollArea* ScrolledPage(QWidget* page)
{
    auto* scroller = new QScrollArea;
    scroller->setObjectName(QStringLiteral("PageScroller") + page->property("Tag").toString());
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    // The page only holds the entries: Tab and the dialog's first entry go to them.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(page);
    return scroller;
}

QWidget* PageOfScroller(QWidget* scroller)
{
    auto* area = qobject_cast<QScrollArea*>(scroller);
    return area ? area->widget() : nullptr;
}
