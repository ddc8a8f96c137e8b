#include "framework/forms/WindowButtonStrip.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

void LayOutPanelAndButtons(QWidget* window, QWidget* mainPanel, std::initializer_list<TStripButton> buttons)
{
    auto* strip = new QHBoxLayout;
    strip->addStretch();
    for (const TStripButton& b : buttons) {
        b.button = new QPushButton(window);
        b.button->setObjectName(QString::fromLatin1(b.name));
        b.button->setAutoDefault(false);
        strip->addWidget(b.button);
    }
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(mainPanel, 1);
    layout->addLayout(strip);
}
