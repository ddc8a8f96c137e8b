/*
 * Builds and lays out the button row and sizes the dialogs around it. Positions start as design
 * pixels and pass through S, while ArrangeButtons works on the buttons' present screen geometry,
 * so it needs the row from CreateButtons in place. The width change it returns is in screen
 * pixels, as SetWindowWidth expects its limits.
 */
#include "framework/forms/TextEditDialogParts.h"

#include "framework/forms/CommitCancelRow.h"
#include "framework/forms/ControlAnchors.h"
#include "framework/forms/DialogActions.h"
#include "framework/foundation/Helpservice.h"
#include "framework/foundation/Windowservice.h"

#include <QAction>
#include <QDialog>
#include <QPushButton>

namespace rz::textdialogs {

const ResourceString _strHelpCaption{"DBExtTextEdit", "Допомога"};
const ResourceString _strHelpHint{"DBExtTextEdit", "Контекстна допомога"};
const ResourceString _strPersonificationCaption{"DBExtTextEdit", "Персоніфікація"};
const ResourceString _strPersonificationHint{"DBExtTextEdit", "Персоніфікація даних по власних організаціях"};

Qt::WindowFlags DialogFlags()
{
    // CustomizeWindowHint turns off the default title bar hints, so just the title and the close
    // button asked for here remain.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

namespace {

// The designed frame: window width 434 over a client width of 428.
constexpr int kFrameWidth = 6;

int RightEdge(const QWidget* w)
{
    // Left plus width gives the edge itself; QRect::right() would be one pixel less.
    return w->x() + w->width();
}

} // namespace

int S(int designPixels)
{
    return ScaleByScreenPPI(designPixels, 96);
}

QRect R(int left, int top, int width, int height)
{
    return QRect(S(left), S(top), S(width), S(height));
}

void SetClientSize(QDialog* dialog, int width, int height)
{
    dialog->resize(S(width), S(height));
}

void SetWindowWidth(QDialog* dialog, int width, int minWidth)
{
    const int frame = S(kFrameWidth);
    // Both widths include the frame but Qt sizes the client area, so the frame comes off.
    // Unscaled, a width of 434 with a minimum of 400 gives a client width of 428 and a limit of
    // 394.
    dialog->setMinimumWidth(std::max(0, minWidth - frame));
    TControlAnchors::Resize(dialog, std::max(width, minWidth) - frame, dialog->height());
}

void FixSize(QDialog* dialog)
{
    dialog->setFixedSize(dialog->size());
}

QPushButton* CreateButton(QDialog* dialog, const char* name, QAction* action, const QRect& geometry)
{
    auto* button = new QPushButton(dialog);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    BindActionButton(button, action);
    return button;
}

TButtons CreateButtons(QDialog* dialog, TControlAnchors* anchors, int top)
{
    TButtons b{};
    std::tie(b.Commit, b.CancelAction) = CreateCommitCancelActions(dialog);
    b.HelpAction = CreateDialogAction(dialog, "acHelp", _strHelpCaption, _strHelpHint, QKeySequence(Qt::Key_F1));
    b.PersonificationAction = CreateDialogAction(dialog, "acPersonification", _strPersonificationCaption,
                                           _strPersonificationHint, QKeySequence());
    // In design pixels the buttons stand 10 apart: they end at 121, 220, 322 and 421.
    b.Personification = CreateButton(dialog, "PersonificationButton", b.PersonificationAction, R(9, top, 112, 26));
    b.Ok = CreateButton(dialog, "OkButton", b.Commit, R(131, top, 89, 26));
    b.Cancel = CreateButton(dialog, "CancelButton", b.CancelAction, R(230, top, 92, 26));
    b.Help = CreateButton(dialog, "HelpButton", b.HelpAction, R(332, top, 89, 26));
    for (QPushButton* button : {b.Personification, b.Ok, b.Cancel, b.Help})
        anchors->Set(button, akRight | akBottom);
    return b;
}

int ArrangeButtons(QAction* help, QAction* personification, QPushButton* helpButton, QPushButton* cancelButton,
                   QPushButton* okButton, QPushButton* personificationButton, bool showHelp, bool showPersonification)
{
    int change = 0;
    if (!showHelp) {
        help->setEnabled(false);
        help->setVisible(false);
        // The right edges are compared because the widths differ: unscaled, 421 - 322 moves the
        // three buttons right by 99, so Cancel ends where Help did.
        const int shift = RightEdge(helpButton) - RightEdge(cancelButton);
        for (QPushButton* button : {cancelButton, okButton, personificationButton})
            button->move(button->x() + shift, button->y());
        change -= shift;
    }
    personification->setEnabled(showPersonification);
    personification->setVisible(showPersonification);
    // The difference is negative, unscaled 9 - 131 = -122: the button and its gap. The shift above
    // moved both buttons alike, so it does not alter this; with Help hidden too the change is
    // -221.
    if (!showPersonification)
        change += personificationButton->x() - okButton->x();
    return change;
}

void ShowHelp(QWidget* dialog, int helpContext)
{
    ShowHelpTopic(helpContext, dialog);
}

} // namespace rz::textdialogs
