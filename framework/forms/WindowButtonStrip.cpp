/*
 * Builds the layout of a window with a main panel over a button row, and a vertical splitter for
 * two lists.
 */
#include "framework/forms/WindowButtonStrip.h"
#include "framework/forms/SplitterExtents.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

QBoxLayout* LayOutPanelAndButtons(QWidget* window, QWidget* mainPanel, std::initializer_list<TStripButton> buttons)
{
    // With no left group the stretch comes first and pushes the buttons to the right.
    return LayOutPanelAndButtons(window, mainPanel, {}, buttons);
}

QBoxLayout* LayOutPanelAndButtons(QWidget* window, QWidget* mainPanel, std::initializer_list<TStripButton> leftButtons,
                                  std::initializer_list<TStripButton> buttons)
{
    auto* strip = new QHBoxLayout;
    const auto add = [window, strip](std::initializer_list<TStripButton> group) {
        for (const TStripButton& b : group) {
            // The reference in TStripButton writes the new button straight into the caller's
            // pointer, so it can be connected once the call returns.
            b.button = new QPushButton(window);
            b.button->setObjectName(QString::fromLatin1(b.name));
            b.button->setAutoDefault(false);
            strip->addWidget(b.button);
        }
    };
    add(leftButtons);
    strip->addStretch();
    add(buttons);
    // Becomes the window's own layout, so the window must not have one yet.
    auto* layout = new QVBoxLayout(window);
    layout->addWidget(mainPanel, 1);
    layout->addLayout(strip);
    return strip;
}

QSplitter* NewListsSplitter(QWidget* upper, QWidget* lower, int upperSize, int lowerSize, int handleWidth)
{
    // Has no parent yet: the caller places it, and it takes over both lists.
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setObjectName(QStringLiteral("Splitter"));
    if (handleWidth >= 0)
        splitter->setHandleWidth(handleWidth);
    rz::forms::KeepPanes(splitter);
    splitter->addWidget(upper);
    splitter->addWidget(lower);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    // Sizes go by pane index, so both lists must be in already.
    splitter->setSizes({upperSize, lowerSize});
    return splitter;
}
