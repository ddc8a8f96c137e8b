#include "framework/forms/FrameShortcuts.h"

#include "framework/forms/DBExtActions.h"
#include "framework/forms/DBExtForm.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSet>
#include <QVariant>
#include <QWidget>

namespace {

// The context a command had before it stood back.
constexpr const char* kOwnContext = "rzFrameShortcutContext";

void addKeys(const QWidget* widget, const QWidget* frame, QSet<QKeySequence>& keys)
{
    for (QAction* action : widget->actions())
        if (action->isVisible() && action->parent() != frame)
            for (const QKeySequence& key : action->shortcuts())
                keys.insert(key);
}

// The keys of the window's own actions that work in it: those of the window and of its
// controls, but not the frame's commands that a control offers as well. Actions that only
// stand in its popup menus take no key there.
QSet<QKeySequence> windowKeys(const QWidget* window, const QWidget* frame)
{
    QSet<QKeySequence> keys;
    addKeys(window, frame, keys);
    for (const QWidget* child : window->findChildren<QWidget*>())
        if (!qobject_cast<const QMenu*>(child))
            addKeys(child, frame, keys);
    return keys;
}

} // namespace

void UpdateFrameShortcuts(QWidget* frame)
{
    if (!frame)
        return;
    QSet<QKeySequence> keys;
    TDBExtForm* form = TDBFCustomAction::ActiveDataForm();
    if (form && form != frame && form->window() == frame)
        keys = windowKeys(form, frame);
    for (QAction* action : frame->actions()) {
        bool held = false;
        for (const QKeySequence& key : action->shortcuts())
            held = held || keys.contains(key);
        const QVariant own = action->property(kOwnContext);
        if (held && !own.isValid()) {
            // A widget shortcut of the frame answers only while the frame itself has the focus,
            // which it does not while one of its data windows is active.
            action->setProperty(kOwnContext, int(action->shortcutContext()));
            action->setShortcutContext(Qt::WidgetShortcut);
        } else if (!held && own.isValid()) {
            action->setShortcutContext(Qt::ShortcutContext(own.toInt()));
            action->setProperty(kOwnContext, QVariant());
        }
    }
}

void ShareFrameShortcuts(QWidget* frame)
{
    TDBFCustomAction::AddUpdatePass(frame, [frame] { UpdateFrameShortcuts(frame); });
}
