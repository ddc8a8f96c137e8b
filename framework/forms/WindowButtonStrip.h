#pragma once
// The frame of a list window: its main panel over a strip of buttons at the right, and the
// splitter of its two lists one above the other.

#include <initializer_list>

class QPushButton;
class QSplitter;
class QWidget;

// A button of the strip: the member that gets it and the object name it is known by.
struct TStripButton {
    QPushButton*& button;
    const char* name;
};

// Makes the buttons, in order, on the window and lays the window out: the main panel taking
// the height, the strip of buttons under it. Enter presses none of them by itself. Answers the
// strip's row.
class QBoxLayout;
QBoxLayout* LayOutPanelAndButtons(QWidget* window, QWidget* mainPanel, std::initializer_list<TStripButton> buttons);
// The same with a group of buttons at the left of the strip as well (a dialog's clearing buttons).
QBoxLayout* LayOutPanelAndButtons(QWidget* window, QWidget* mainPanel, std::initializer_list<TStripButton> leftButtons,
                                  std::initializer_list<TStripButton> buttons);

// The splitter of a window's two lists, the upper over the lower: named Splitter, neither list
// collapsing, the upper one taking what the window grows or shrinks by. The sizes are in screen
// pixels; a handle width below zero leaves the style's.
QSplitter* NewListsSplitter(QWidget* upper, QWidget* lower, int upperSize, int lowerSize, int handleWidth = -1);
