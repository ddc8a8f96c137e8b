#pragma once
// The controls the address, address-type and accountable organisation editors build alike: the
// lookup edits of their boxes, and the group of the three position buttons (the
// type's short name left of the name, right of it, or none) with its reading as the stored code.
#include <QString>

class QGroupBox;
class QRadioButton;
class QWidget;
class TLookUpEdit;

namespace rz::handbooks {

// A lookup edit named name with its hint, "%" as its default text, reading its data on entry.
TLookUpEdit* NewLookUpEdit(QWidget* parent, const char* name, const QString& hint);

// The position group under its caption and hint: LeftButton, RightButton and NoneButton in a
// row, the first one checked; the box and the buttons go into the editor's controls.
void BuildPositionBox(QWidget* parent, const QString& caption, const QString& hint, QGroupBox*& box,
                      QRadioButton*& left, QRadioButton*& right, QRadioButton*& none);
// The stored code of the checked button: 0 left, 1 right, 2 none.
int CheckedPosition(const QRadioButton* left, const QRadioButton* right);

} // namespace rz::handbooks
