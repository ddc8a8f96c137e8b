#pragma once
// What the one- and two-text dialogs share: their design measures (96 pixels per inch, scaled
// to the screen), the row of four buttons bound to the dialog's actions, and the texts of both.
#include "platform/ResourceString.h"

#include <QRect>
#include <qnamespace.h>

class QAction;
class QDialog;
class QPushButton;
class QWidget;
class TControlAnchors;

namespace rz::textdialogs {

extern const ResourceString _strHelpCaption;
extern const ResourceString _strHelpHint;
extern const ResourceString _strPersonificationCaption;
extern const ResourceString _strPersonificationHint;

// A dialog frame: a title and a close button, no resizing by the user.
Qt::WindowFlags DialogFlags();

// A design measure for the screen.
int S(int designPixels);
QRect R(int left, int top, int width, int height);

// The client size of the window, in design pixels.
void SetClientSize(QDialog* dialog, int width, int height);
// The window width (frame included) with its lower limit, both in screen pixels.
void SetWindowWidth(QDialog* dialog, int width, int minWidth);
// Keeps the window at its size, as a dialog frame does.
void FixSize(QDialog* dialog);

struct TButtons {
    QPushButton* Personification;
    QPushButton* Ok;
    QPushButton* Cancel;
    QPushButton* Help;
    QAction* Commit;
    QAction* CancelAction;
    QAction* HelpAction;
    QAction* PersonificationAction;
};

// The four buttons at the given top, anchored to the bottom right, with their actions.
TButtons CreateButtons(QDialog* dialog, TControlAnchors* anchors, int top);

// Hides Help without a help topic (the buttons to its left move right into its place) and
// Personification without a handler; answers the change of the window's minimum width.
int ArrangeButtons(QAction* help, QAction* personification, QPushButton* helpButton, QPushButton* cancelButton,
                   QPushButton* okButton, QPushButton* personificationButton, bool showHelp, bool showPersonification);

// The application's help for the topic.
void ShowHelp(QWidget* dialog, int helpContext);

} // namespace rz::textdialogs
