#pragma once
// The main buttons of a window that the user can hide: the window grows or shrinks by their
// strip, so that its lists keep their heights.
#include <initializer_list>

class QPushButton;
class QWidget;

// Shows or hides the buttons, then the window's height changes by the strip's height (in
// screen pixels).
void ShowMainButtonsStrip(QWidget* window, std::initializer_list<QPushButton*> buttons, bool show, int strip);
