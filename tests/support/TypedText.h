#pragma once
// Text typed key by key into the focused widget, each character as the key event a keyboard of
// its script sends: QTest's clicks know only the Latin-1 keys, and a digit of another script
// (Arabic-Indic, fullwidth) must reach a field's key filter as a typed character too.
#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace testsupport {

// An Arabic-Indic three and a fullwidth five: digits, but none of 0 to 9.
inline const QString kOtherScriptDigits = QString(QChar(0x0663)) + QChar(0xFF15);

inline void TypeInto(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// As a clerk types: into whichever widget has the focus.
inline void TypeIntoFocus(const QString& text)
{
    if (QWidget* focus = QApplication::focusWidget())
        TypeInto(focus, text);
}

} // namespace testsupport
