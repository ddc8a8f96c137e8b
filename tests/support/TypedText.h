#pragma once
// Text typed key by key into the focused widget, each character as the key event a keyboard of
// its script sends: QTest's clicks know only the Latin-1 keys, and a digit of another script
// (Arabic-Indic, fullwidth) must reach a field's key filter as a typed character too.
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <initializer_list>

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

// The widget's window made the one the clerk works in; false when it never became it. A window
// owned by another counts as active for the window system while its owner still has the focus, so
// the framework's own wait for an active window may be over before the window's activation has
// come: only the window holding the focus itself, as the application's active one, takes the keys.
// An activation that came too early for it is asked again.
inline bool ActivateWindowOf(QWidget* widget)
{
    QWidget* window = widget->window();
    window->activateWindow();
    return QTest::qWaitFor(
        [window] {
            if (QGuiApplication::focusWindow() == window->windowHandle() && QApplication::activeWindow() == window)
                return true;
            window->activateWindow();
            return false;
        },
        5000);
}

// The widget focused as a clerk clicks into it; false when it never took the focus.
inline bool FocusOn(QWidget* widget)
{
    if (!ActivateWindowOf(widget))
        return false;
    widget->setFocus();
    return QTest::qWaitFor([widget] { return QApplication::focusWidget() == widget; }, 1000);
}

// Each field emptied, focused and typed into; what each then shows, as "name=text" joined by spaces.
inline QString TypedIntoEach(std::initializer_list<QLineEdit*> fields, const QString& text)
{
    QStringList shown;
    for (QLineEdit* field : fields) {
        field->clear();
        FocusOn(field);
        TypeIntoFocus(text);
        shown << field->objectName() + u'=' + field->text();
    }
    return shown.join(u' ');
}

} // namespace testsupport
