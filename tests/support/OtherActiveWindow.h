#pragma once
// What a window offers while another window is the active one: the other window shown and made
// active while the check runs, then the window active again, as the user goes back to it.
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace formtest {

inline void WhileAnotherWindowIsActive(QWidget* window, const std::function<void()>& check)
{
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        QCoreApplication::processEvents();
        check();
    }
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();
}

} // namespace formtest
