#include "framework/forms/MainButtonsStrip.h"

#include "framework/forms/DBExtForm.h"

#include <QBoxLayout>
#include <QPushButton>

#include <algorithm>

void ShowMainButtonsStrip(TDBExtForm* window, const QList<QPushButton*>& buttons, bool show, int strip)
{
    // The window's least size follows the buttons: it grows before they show and shrinks after
    // they hide, or a window at its least size would be pushed past the strip.
    if (show && strip)
        window->ResizeForMainButtons(true, strip);
    for (QPushButton* b : buttons)
        b->setVisible(show);
    if (QLayout* layout = window->layout())
        layout->activate();
    if (!show && strip)
        window->ResizeForMainButtons(false, strip);
}

void FitMainButtonsRow(QBoxLayout* row, const QBoxLayout* windowLayout, int strip)
{
    // A row's own margins would stay in the layout with the buttons hidden: the buttons take
    // the height instead.
    const int height = strip - std::max(0, windowLayout->spacing());
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < row->count(); ++i)
        if (QWidget* w = row->itemAt(i)->widget())
            w->setMinimumHeight(std::max(height, w->sizeHint().height()));
}
