#pragma once
// The check the tests of a window opened from the main menu share: the dispatcher makes the
// window of the code as an MDI child of the main window (here without a database).
#include "shell/Windowdispatcher.h"
#include "support/FormTestSupport.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace windowtest {

// The code opens a window of class Form under the main window, tagged with the code and titled.
template <class Form> void CheckOpenedByCode(int code, const QString& title)
{
    formtest::MdiHost main;
    QWidget* opened = nullptr;
    EXPECT_NE(OpenWindowByCode(code, &main, false, nullptr, nullptr, &opened, false), wrException);
    auto* form = qobject_cast<Form*>(opened);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ComponentTag(form), code);
    EXPECT_EQ(form->windowTitle(), title);
    form->close();
    formtest::ProcessReleases();
}

} // namespace windowtest
