#pragma once
// What the pages of the system settings dialog lay out alike: a labelled row under the rows
// before it, and the look of a setting that another one switches off.
#include <QString>

class QWidget;

// A row of label and control added at the end of the page's vertical layout; no label when
// it is empty. The label is the control's buddy.
void AddLabelledRow(QWidget* page, const QString& label, QWidget* control);
// The control enabled or not, its background the window colour or greyed as the button face.
void SetEnabledLook(QWidget* control, bool enabled);
