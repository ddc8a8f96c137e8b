#include "framework/forms/MainButtonsStrip.h"

#include <QPushButton>

void ShowMainButtonsStrip(QWidget* window, std::initializer_list<QPushButton*> buttons, bool show, int strip)
{
    for (QPushButton* b : buttons)
        b->setVisible(show);
    window->resize(window->width(), window->height() + (show ? strip : -strip));
}
