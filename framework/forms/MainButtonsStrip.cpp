#include "framework/forms/MainButtonsStrip.h"

#include "framework/forms/DBExtForm.h"

#include <QBoxLayout>
#include <QPushButton>

#include <algorithm>

void ShowMainButtonsStrip(TDBExtForm* window, std::initializer_list<QPushButton*> buttons, bool show, int strip)
{
    for (QPushButton* b : buttons)
        b->setVisible(show);
    window->ResizeClient(window->ClientWidth(), window->ClientHeight() + (show ? strip : -strip));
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
