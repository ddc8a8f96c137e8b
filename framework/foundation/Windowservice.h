#pragma once
// Small window services that every window of the client uses: the one message box of the
// application (Ukrainian button captions, Windows-style flags and return codes), a stack of
// screen cursors, placing and sizing windows over the main window's client area, converting
// stored pixel values between 96 pixels per inch and the screen, and finding the form that
// owns a component. Everything here belongs to the main thread of the user interface.
#include "platform/ResourceString.h"

#include <QIcon>
#include <QString>
#include <QStyle>

#include <cstdint>
#include <exception>
#include <utility>

class QFont;
class QObject;
class QWidget;

// The button captions of the message box, for the standard button identifiers 1 to 9.
extern const ResourceString _strMsgBoxOk;
extern const ResourceString _strMsgBoxCancel;
extern const ResourceString _strMsgBoxAbort;
extern const ResourceString _strMsgBoxRetry;
extern const ResourceString _strMsgBoxIgnore;
extern const ResourceString _strMsgBoxYes;
extern const ResourceString _strMsgBoxNo;
extern const ResourceString _strMsgBoxClose;
extern const ResourceString _strMsgBoxHelp;

// Message-box flags, as the Windows message box takes them.
constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
constexpr unsigned MB_YESNOCANCEL = 0x3;
constexpr unsigned MB_YESNO = 0x4;
constexpr unsigned MB_RETRYCANCEL = 0x5;
constexpr unsigned MB_CANCELTRYCONTINUE = 0x6;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr unsigned MB_DEFBUTTON1 = 0x0;
constexpr unsigned MB_DEFBUTTON2 = 0x100;
constexpr unsigned MB_DEFBUTTON3 = 0x200;
constexpr unsigned MB_DEFBUTTON4 = 0x300;
constexpr unsigned MB_HELP = 0x4000;

// Identifiers of the pressed button that the message box returns.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDCLOSE = 8;
constexpr int IDHELP = 9;
constexpr int IDTRYAGAIN = 10;
constexpr int IDCONTINUE = 11;

// A screen cursor, numbered as the class library numbers its stock cursors.
using TCursor = std::int16_t;
constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crSQLWait = -17;

// The four margins of the main window's client area that its tool and status bars take:
// the main window writes them as its bars change.
struct TMainFormMargins {
    int Top = 0;
    int Bottom = 0;
    int Left = 0;
    int Right = 0;
};

// Shows a modal message box and returns the identifier of the pressed button (IDOK, IDYES,
// ...), 0 when the flags ask for a button set that does not exist. The owner's window is
// the parent while the owner is visible, else the box stands alone; the caption is the
// owner's text (a form's caption) or, without an owner, the application's title. A box may
// be shown while another is up (from a timer, say): both are shown, neither is lost.
// Afterwards the control to focus gets the focus when it can take it. The shield button,
// when not 0, carries the elevation shield.
int ShowMessageBox(QWidget* owner, const QString& text, unsigned flags,
                   QWidget* focusControl = nullptr, int shieldButton = 0);

// The text of an error as the user reads it: the message of the system's own exceptions, the
// description of any other.
QString ErrorMessage(const std::exception& error);
// Shows an error that ended what the user began: the message box with the error icon; a
// database error goes to ProcessDatabaseError, shown over the owner.
void ShowErrorMessage(QWidget* owner, const std::exception& error);

// Runs what a user's key, click or timer began. An exception it raises is shown over the owner
// once, where the action began, and goes no further; the answer is false then, else true.
template <class Work> bool RunUserAction(QWidget* owner, Work&& work)
{
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception& error) {
        ShowErrorMessage(owner, error);
        return false;
    }
}

// Makes the cursor the screen cursor and remembers the one before it. Ignored off the main
// thread.
void PushCursor(TCursor cursor);
// Undoes that many pushes, at least one; pops beyond the first push are ignored.
void PopCursor(int count = 1);

// Pushes a cursor for the life of the object and pops it again, exceptions included.
class TWaitCursor {
public:
    explicit TWaitCursor(TCursor cursor = crHourGlass) { PushCursor(cursor); }
    ~TWaitCursor() { PopCursor(1); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The screen cursor: crDefault lets each widget show its own.
TCursor GetScreenCursor();
void SetScreenCursor(TCursor cursor);

// The application's main window, which the start-up names; null while there is none.
QWidget* GetMainForm();
void SetMainForm(QWidget* form);

TMainFormMargins* GetMainFormMargins();

// Centres the form over the main window's client area, in screen coordinates for a top-level
// window (inScreen true) or in the coordinates of the MDI area for an MDI child (false); then
// fits it into the visible area as below.
void CenterForm(QWidget* form, bool inScreen);
// Moves the form, and shrinks it where it is larger (never below its minimum size), so that
// the whole of it lies within the visible area: the MDI area of an MDI child (while the area
// is shown), the available area of its screen for a window, frame included.
void FitIntoVisibleArea(QWidget* form);
// Sizes the window to the main window's client area less the margins on each side.
void FitToMainForm(QWidget* control, int horzMargin, int vertMargin);

// The screen's logical resolution in pixels per inch.
int ScreenPixelsPerInch();
// The windows' own font: Tahoma 8 pt, or the given font's family where there is no Tahoma.
QFont SmallFormFont(const QFont& base);
// The style's standard picture for a command, read once per style: the style decodes its image
// files each time it is asked, and every window asks for the same few pictures.
QIcon StandardCommandIcon(const QWidget* widget, QStyle::StandardPixmap pixmap);
// A value stored at the given resolution (96 as a rule) converted for the screen, and back.
int ScaleByScreenPPI(int value, int storedPPI);
int UnscaleByScreenPPI(int value, int storedPPI);

// The first form among the object and its chain of owners; null when there is none.
QWidget* GetOwnerForm(QObject* component);
// Paints now what of the widget's window is waiting to be painted, before a long piece of work
// holds the event loop up; a window with nothing pending costs nothing.
void PaintPendingUpdates(QWidget* widget);

namespace rz::windows {
// Multiplies and divides through 64 bits, rounding half away from zero; -1 for a zero divisor.
int MulDiv(int number, int numerator, int denominator);
// Horizontal and vertical edge of a three-dimensional window border, in pixels.
constexpr int EdgeWidth = 2;
constexpr int EdgeHeight = 2;
}
