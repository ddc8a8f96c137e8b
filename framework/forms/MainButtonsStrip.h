#pragma once
// The main buttons of a window that the user can hide: the window grows or shrinks by their
// strip, so that its lists keep their heights; an MDI child does so through its frame.
#include <QList>

class QPushButton;
class TDBExtForm;

// Shows or hides the buttons, then the window's client height changes by the strip's height
// (in screen pixels).
void ShowMainButtonsStrip(TDBExtForm* window, const QList<QPushButton*>& buttons, bool show, int strip);
// A window laid out by a box layout: the row of its main buttons takes the strip's height
// together with the layout's spacing above it, so that hiding the buttons frees exactly the
// strip and the lists keep their heights.
class QBoxLayout;
void FitMainButtonsRow(QBoxLayout* row, const QBoxLayout* windowLayout, int strip);
