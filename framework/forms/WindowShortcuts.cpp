#include "framework/forms/WindowShortcuts.h"

#include "framework/forms/DBExtEditActions.h"
#include "framework/forms/DBExtForm.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace rz::forms {

namespace {

bool isField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
           || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QTextEdit*>(widget)
           || qobject_cast<const QPlainTextEdit*>(widget);
}

// The window whose actions may claim the field's keys: the data window it stands in, else a
// dialog it stands in. The main window's commands are not a window's own.
const QWidget* windowOf(const QWidget* field)
{
    for (const QWidget* w = field; w; w = w->parentWidget())
        if (qobject_cast<const TDBExtForm*>(w))
            return w;
    const QWidget* top = field->window();
    return qobject_cast<const QDialog*>(top) ? top : nullptr;
}

bool standsIn(const QObject* object, const QWidget* window)
{
    for (const QObject* o = object; o; o = o->parent())
        if (o == window)
            return true;
    return false;
}

// The action's shortcut reaches it from the window: it is placed on the window or a control of
// it, and not only on one control of its own.
bool reachesFromWindow(const QAction* action, const QWidget* window)
{
    if (action->shortcutContext() == Qt::WidgetShortcut)
        return false;
    for (const QObject* placed : action->associatedObjects())
        if (placed->isWidgetType() && standsIn(placed, window))
            return true;
    return false;
}

// Ties a field to the list shown over it; it goes with the field.
class TFieldPopup : public QObject {
public:
    TFieldPopup(QWidget* field, QAbstractItemView* list, std::function<void()> take)
        : QObject(field), Popup(list), field_(field), take_(std::move(take))
    {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }
    QPointer<QAbstractItemView> Popup;

protected:
    // The press itself takes the row: the list may lose the screen (and the field its focus)
    // before the button comes up.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window system that activates the list's window although it asks not to be: the
        // field's window gets the activation back, so that what is typed still reaches the field.
        if (Popup && watched == Popup && event->type() == QEvent::WindowActivate && field_) {
            field_->window()->activateWindow();
            return false;
        }
        if (!Popup || watched != Popup->viewport() || event->type() != QEvent::MouseButtonPress)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        const QModelIndex row = Popup->indexAt(press->position().toPoint());
        if (press->button() != Qt::LeftButton || !row.isValid())
            return false;
        Popup->setCurrentIndex(row);
        take_();
        return true;
    }

private:
    QPointer<QWidget> field_;
    std::function<void()> take_;
};

bool isListKey(int key)
{
    switch (key) {
    case Qt::Key_Escape: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Up: case Qt::Key_Down:
    case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool listShownOver(const QObject* field)
{
    for (const QObject* child : field->children())
        if (const auto* link = dynamic_cast<const TFieldPopup*>(child); link && link->Popup && link->Popup->isVisible())
            return true;
    return false;
}

// Turns the field's claim on the key down, so that the key is tried as a shortcut. The panes and
// the window above a field take no keys of their own.
class TShortcutClaim : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
            return false;
        // The list over the field comes first: its keys reach the field as they are.
        if (isListKey(static_cast<QKeyEvent*>(event)->key()) && listShownOver(watched)) {
            event->accept();
            return true;
        }
        if (!WindowActionForKey(static_cast<QWidget*>(watched), *static_cast<QKeyEvent*>(event)))
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

QAction* WindowActionForKey(const QWidget* field, const QKeyEvent& key)
{
    if (!isField(field))
        return nullptr;
    // The clipboard keys belong to the field.
    if (key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut))
        return nullptr;
    const QWidget* window = windowOf(field);
    if (!window)
        return nullptr;
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    for (QAction* action : window->findChildren<QAction*>()) {
        if (!action->isEnabled() || !action->shortcuts().contains(pressed))
            continue;
        // An edit command works on the field anyway.
        if (qobject_cast<TEditAction*>(action))
            return nullptr;
        if (reachesFromWindow(action, window))
            return action;
    }
    return nullptr;
}

void ClaimWindowShortcuts()
{
    static QPointer<TShortcutClaim> claim;
    if (claim || !qApp)
        return;
    claim = new TShortcutClaim(qApp);
    qApp->installEventFilter(claim);
}

void SetFieldPopup(QWidget* field, QAbstractItemView* list, std::function<void()> take)
{
    ClaimWindowShortcuts();
    new TFieldPopup(field, list, std::move(take));
}

} // namespace rz::forms
