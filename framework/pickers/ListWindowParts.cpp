/*
 * Creates the controls and actions that several list windows share, placing them by design
 * rectangles that the window scales. The builders make children of the given box or window and
 * hand the pointers back, so each window can adjust them afterwards. The action helpers attach
 * ready actions to a window, and AddMenuItem mirrors an action in a separate menu entry.
 */
#include "framework/pickers/ListWindowParts.h"

#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DBExtActions.h"
#include "framework/forms/DBExtForm.h"
#include "framework/forms/DBLazyEdit.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/grid/DBExtGrid.h"
#include "framework/grid/DBExtGridActions.h"

#include <QHeaderView>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace rz::pickers {

namespace {

QRect Scaled(const TDBExtForm* window, const QRect& design)
{
    return window->ScaleRect(design.x(), design.y(), design.width(), design.height());
}

// With no anchor object or an empty set the control stays unanchored, which lets a caller move it
// first and anchor it later.
void Anchor(TControlAnchors* anchors, QWidget* control, unsigned set)
{
    if (anchors && set)
        anchors->Set(control, set);
}

} // namespace

TSearchControls BuildSearchControls(TDBExtForm* window, QWidget* box, TControlAnchors* anchors,
                                    const QString& labelText, const TSearchControlsDesign& design)
{
    TSearchControls c;
    c.Label = new QLabel(labelText, box);
    c.Label->setObjectName(QString::fromLatin1(design.LabelName));
    // The label takes its size from its text and font, so the design gives it a point and no
    // rectangle; a long text can reach the edit.
    c.Label->adjustSize();
    c.Label->move(window->ScaleValue(design.Label.x()), window->ScaleValue(design.Label.y()));

    c.Edit = new TLazyEdit(box);
    c.Edit->setObjectName(QString::fromLatin1(design.EditName));
    c.Edit->setGeometry(Scaled(window, design.Edit));
    c.Edit->setText(GetLikeWildcard());
    c.Label->setBuddy(c.Edit);
    Anchor(anchors, c.Edit, design.EditAnchors);

    c.FindButton = new QToolButton(box);
    c.FindButton->setObjectName(QStringLiteral("FindButton"));
    c.FindButton->setGeometry(Scaled(window, design.FindButton));
    c.FindButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    c.FindButton->setAutoRaise(true);
    Anchor(anchors, c.FindButton, design.FindButtonAnchors);

    c.CheckBox = new TLazyCheckBox(box);
    c.CheckBox->setObjectName(QString::fromLatin1(design.CheckBoxName));
    c.CheckBox->setGeometry(Scaled(window, design.CheckBox));
    Anchor(anchors, c.CheckBox, design.CheckBoxAnchors);
    return c;
}

TDBExtGrid* BuildListBox(TDBExtForm* window, TControlAnchors* anchors, const QRect& box, unsigned boxAnchors,
                         const QRect& grid, const char* gridName, TLazyGroupBox*& listBox)
{
    listBox = new TLazyGroupBox(window);
    listBox->setObjectName(QStringLiteral("ListBox"));
    listBox->setGeometry(Scaled(window, box));
    Anchor(anchors, listBox, boxAnchors);

    auto* list = new TDBExtGrid(listBox);
    list->setObjectName(QString::fromLatin1(gridName));
    list->setGeometry(Scaled(window, grid));
    (new TControlAnchors(listBox))->Set(list, akLeft | akTop | akRight | akBottom);
    list->horizontalHeader()->setSectionsMovable(true);
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    list->DefaultSettingsPath = QStringLiteral("Grid");
    // The grid then only emits customContextMenuRequested; no menu appears until the window
    // connects to it.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    return list;
}

void AddWindowActions(TDBExtForm* window, std::initializer_list<TDBFCustomAction*> actions)
{
    for (TDBFCustomAction* action : actions) {
        action->SetTargetForm(window);
        action->setShortcutContext(Qt::WindowShortcut);
        // Qt judges a window shortcut by the widgets its action was added to, so without this the
        // shortcut would not work.
        window->addAction(action);
    }
}

void AddGridActions(TDBExtForm* window, TDBExtGrid* grid, std::initializer_list<TDBGActions*> actions)
{
    for (TDBGActions* action : actions) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
        // With a null grid the actions still join the window, but their target is left for the
        // caller to set.
        if (grid)
            action->SetGrid(grid);
    }
}

QAction* AddMenuItem(QMenu* menu, QAction* action)
{
    auto* it = new QAction(menu);
    // Visibility is deliberately absent from what is copied: a window may hide the item, and a
    // later change of the action does not bring it back.
    const auto show = [it, action] {
        it->setText(action->text());
        it->setIcon(action->icon());
        it->setToolTip(action->toolTip());
        it->setEnabled(action->isEnabled());
        it->setShortcut(action->shortcut());
    };
    // The first call fills the item at once, since changed comes only with later changes.
    show();
    QObject::connect(action, &QAction::changed, it, show);
    // With the item and the action as receivers, Qt drops each connection when either object is
    // deleted, so neither lambda runs on a dead pointer.
    QObject::connect(it, &QAction::triggered, action, [action] { action->trigger(); });
    menu->addAction(it);
    return it;
}

} // namespace rz::pickers
