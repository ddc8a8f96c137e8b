#pragma once
// The controls the address and address-type editors build alike: the group of the three position
// buttons (the type's short name left of the name, right of it, or none) with its reading as the
// stored code.
#include <QString>

class QGroupBox;
class QRadioButton;
class QWidget;

namespace rz::handbooks {

// The position group under its caption and hint: LeftButton, RightButton and NoneButton in a
// row, the first one checked; the box and the buttons go into the editor's controls.
void BuildPositionBox(QWidget* parent, const QString& caption, const QString& hint, QGroupBox*& box,
                      QRadioButton*& left, QRadioButton*& right, QRadioButton*& none);
// The stored code of the checked button: 0 left, 1 right, 2 none.
int CheckedPosition(const QRadioButton* left, const QRadioButton* right);

} // namespace rz::handbooks
