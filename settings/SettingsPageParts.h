#pragma once
// What the pages of the system settings dialog lay out alike: a labelled row under the rows
// before it, the up-down of a count, the look of a setting that another one switches off, and
// the scroll area a page stands in.
#include <QString>

class QLabel;
class QScrollArea;
class QSpinBox;
class QWidget;

// A row of label and control added at the end of the page's vertical layout; no label when
// it is empty. The label is the control's buddy; it is returned, null without one.
QLabel* AddLabelledRow(QWidget* page, const QString& label, QWidget* control);
// The up-down of a count: its edit takes at most typedLength typed characters, while its arrows
// reach the whole range and a longer number they reach is shown and kept as it is.
QSpinBox* NewCountUpDown(QWidget* page, int low, int high, int typedLength);
// The control enabled or not, its background the window colour or greyed as the button face.
void SetEnabledLook(QWidget* control, bool enabled);
// The frameless scroll area the page stands in: a page wider or taller than the dialog
// scrolls, so that no page holds the dialog wider than a small screen.
QScrollArea* ScrolledPage(QWidget* page);
// The page a scroll area of ScrolledPage holds; null for anything else.
QWidget* PageOfScroller(QWidget* scroller);
