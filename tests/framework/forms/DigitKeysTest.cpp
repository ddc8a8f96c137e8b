// The keys a field of digits only refuses.
#include "framework/forms/DigitKeys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {

TEST(DigitKeys, OnlyKeysTypingAnotherCharacterThanZeroToNineAreRefused)
{
    struct Case {
        int key;
        QString text;
        bool refused;
    };
    const Case cases[] = {
        {Qt::Key_0, QStringLiteral("0"), false},
        {Qt::Key_9, QStringLiteral("9"), false},
        {Qt::Key_A, QStringLiteral("a"), true},
        {Qt::Key_Space, QStringLiteral(" "), true},
        {Qt::Key_Minus, QStringLiteral("-"), true},
        {Qt::Key_unknown, QString(QChar(0x0663)), true}, // a digit of another script
        {Qt::Key_unknown, QString(QChar(0xFF15)), true}, // a fullwidth digit
        {Qt::Key_unknown, QStringLiteral("7a"), true},   // a text of several characters, one no digit
        {Qt::Key_unknown, QStringLiteral("42"), false},
        {Qt::Key_Backspace, QStringLiteral("\b"), false},
        {Qt::Key_Left, QString(), false},
    };
    for (const Case& c : cases) {
        const QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier, c.text);
        EXPECT_EQ(TypesNonDigit(&key), c.refused) << c.text.toStdString();
    }
}

} // namespace
