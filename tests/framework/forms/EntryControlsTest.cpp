// The label that names an entry and the order Tab takes through the entries, as the dialogs
// build them.
#include "framework/forms/EntryControls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

TEST(EntryControls, ABuddyLabelNamesItsControlAndIsNamedOnlyWhenAsked)
{
    QWidget parent;
    auto* edit = new QLineEdit(&parent);
    struct {
        QString Name;
    } cases[] = {{QString()}, {QStringLiteral("DateLabel")}};
    for (const auto& c : cases) {
        QLabel* label = BuddyLabel(&parent, QStringLiteral("&Дата"), edit, c.Name);
        EXPECT_EQ(label->parentWidget(), &parent);
        EXPECT_EQ(label->text(), QStringLiteral("&Дата"));
        EXPECT_EQ(label->buddy(), edit);
        EXPECT_EQ(label->objectName(), c.Name);
    }
}

TEST(EntryControls, TabGoesThroughTheChainedControlsInTheirOrder)
{
    QWidget window;
    // Made in another order than the chain, so that only the chain sets the order.
    auto* third = new QLineEdit(&window);
    auto* first = new QLineEdit(&window);
    auto* second = new QLineEdit(&window);
    ChainTabOrder({first, second, third});
    ChainTabOrder({third});
    ChainTabOrder({});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    for (QLineEdit* next : {second, third}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

} // namespace
