#pragma once
// A clerk at an up-down of a shown, active window: he focuses it, selects its text (Ctrl+A),
// types a digit, then presses the up arrow. Gives the value before, after the typing and after
// the arrow; an up-down that changes only by its arrows keeps its value, then steps by one.
#include <QApplication>
#include <QSpinBox>
#include <QTest>

#include <array>

namespace formtest {

inline std::array<int, 3> TypeThenStepUp(QSpinBox* box)
{
    box->setFocus();
    QApplication::processEvents();
    const int before = box->value();
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : box;
    QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : box, QStringLiteral("7"));
    const int typed = box->value();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key_Up);
    return {before, typed, box->value()};
}

} // namespace formtest
