#pragma once
// A malformed date typed into each field of a shown window and left with Enter, as a clerk
// does it: the refusal names the field under its message as the test gives, and the focus
// stays in the field.
#include "support/ModalAnswerer.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <initializer_list>

namespace testsupport {

struct TNamedField {
    QWidget* Edit;
    QString Detail; // what the refusal says under its message
};

inline void ExpectWrongDatesNamed(QWidget* window, std::initializer_list<TNamedField> fields)
{
    for (const TNamedField& field : fields) {
        SCOPED_TRACE(field.Edit->objectName().toStdString());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        field.Edit->setFocus();
        if (auto* line = qobject_cast<QLineEdit*>(field.Edit))
            line->clear();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1/2/2019/5"));
        ModalAnswerer answers;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(answers.Texts().size(), 1);
        EXPECT_EQ(answers.Details().value(0), field.Detail);
        EXPECT_EQ(window->focusWidget(), field.Edit);
    }
}

} // namespace testsupport
