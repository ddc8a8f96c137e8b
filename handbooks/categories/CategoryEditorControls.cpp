/*
 * Builds the three radio buttons that choose a position and reads the choice back as a number from
 * 0 to 2.
 */
#include "handbooks/categories/CategoryEditorControls.h"

#include "handbooks/categories/Hcsr.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace rz::handbooks {

int CheckedPosition(const QRadioButton* left, const QRadioButton* right)
{
    // The third button is not needed: when neither left nor right is checked, the answer is 2.
    return left->isChecked() ? 0 : right->isChecked() ? 1 : 2;
}

void BuildPositionBox(QWidget* parent, const QString& caption, const QString& hint, QGroupBox*& box,
                      QRadioButton*& left, QRadioButton*& right, QRadioButton*& none)
{
    box = new QGroupBox(caption, parent);
    box->setObjectName(QStringLiteral("PositionBox"));
    box->setToolTip(hint);
    auto* row = new QHBoxLayout(box);
    left = new QRadioButton(Hcsr::_strLeft, box);
    right = new QRadioButton(Hcsr::_strRight, box);
    none = new QRadioButton(Hcsr::_strNone, box);
    left->setObjectName(QStringLiteral("LeftButton"));
    right->setObjectName(QStringLiteral("RightButton"));
    none->setObjectName(QStringLiteral("NoneButton"));
    for (QRadioButton* b : {left, right, none})
        row->addWidget(b);
    // Buttons of one parent exclude each other, so checking another one clears this. Until then
    // CheckedPosition gives 0.
    left->setChecked(true);
}

} // namespace rz::handbooks
