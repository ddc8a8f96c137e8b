#pragma once
// The same treatment of free-text entry in every window: one standard context menu for edit
// controls, and the checks that a card or filter runs on a date, time, integer or decimal field
// before it uses the value. A check accepts loose separators (any non-digit where a separator
// belongs), converts with the regional settings, writes the value back in its display form and
// hands it to the caller; a wrong entry is reported in a message box and the focus goes back to
// the field, otherwise it moves on. Wrong entries never raise: the checks answer false.
#include "platform/SysUtils.h"

#include <QString>

class QMenu;
class QObject;
class QWidget;

// The standard edit menu that the main window supplies; the unit neither owns nor frees it.
QMenu* GetEditPopupMenu();
void SetEditPopupMenu(QMenu* menu);

// The context menu of one control: shown on a right click in place of the control's own; null
// gives the control its own menu back.
QMenu* GetControlPopupMenu(const QWidget* control);
void SetControlPopupMenu(QWidget* control, QMenu* menu);

// Gives every edit, memo, rich edit and combo box on the owner (not those of its child windows;
// a checked combo box is no edit) the edit menu, unless it has a menu of its own.
void AssignEditPopupMenu(QObject* owner);

// Text normalisers: every separator replaced by the regional one; the empty text means rejected.
QString NormalizeDateText(const QString& text);
QString NormalizeTimeText(const QString& text);
QString NormalizeNumberText(const QString& text);

// The switches of the checks are types of their own, so that arguments given in another order
// do not compile.
enum class TAllowEmpty : bool { No, Yes };  // an empty text is acceptable
enum class TClearTime : bool { No, Yes };   // the date check drops the time of day
enum class TClearDate : bool { No, Yes };   // the time check drops the day
enum class TSilent : bool { No, Yes };      // no message (and for a date, no focus change)

// The optional tests of a number after it has been read, by name:
// `TNumberLimits<int>{.CheckMin = true, .MinValue = 1, .MinMessage = text}`. The zero test comes
// first, then the lower bound, then the upper one; each refusal shows its own message.
template <typename Number>
struct TNumberLimits {
    bool CheckMin = false;
    Number MinValue = 0;
    bool MinInclusive = true;
    QString MinMessage{};
    bool CheckMax = false;
    Number MaxValue = 0;
    bool MaxInclusive = true;
    QString MaxMessage{};
    bool CheckZero = false;
    QString ZeroMessage{};
};
using TIntegerLimits = TNumberLimits<int>;
using TFloatLimits = TNumberLimits<double>;

// A date field. Date (may be null) receives the date; its time of day stays (or becomes
// midnight with TClearTime::Yes), even after a rejection. Silent shows no message and moves no
// focus.
bool CheckDateEdit(QWidget* owner, QWidget* edit, TDateTime* date, TAllowEmpty allowEmpty, QWidget* nextControl,
                   TClearTime clearTime, QWidget* emptyControl = nullptr, TSilent silent = TSilent::No);

// A time field. Time (may be null) receives the time of day; its day stays (or becomes day 0
// with TClearDate::Yes). Silent shows no message; the focus still moves on after an accepted
// entry.
bool CheckTimeEdit(QWidget* owner, QWidget* edit, TDateTime* time, TAllowEmpty allowEmpty, QWidget* nextControl,
                   TClearDate clearDate, TSilent silent = TSilent::No);

// An integer or decimal field (any control with a text). FormatPattern (one argument, "%d",
// "%.2f") writes the accepted value back; empty: the plain form (a pattern that does not fit
// its argument is the caller's error and raises EConvertError). Value (may be null) is 0
// unless the entry is accepted. The limits report the caller's messages.
bool CheckIntegerEdit(QWidget* owner, QWidget* edit, const QString& formatPattern, int* value, TAllowEmpty allowEmpty,
                      QWidget* nextControl, const TIntegerLimits& limits = {});
bool CheckFloatEdit(QWidget* owner, QWidget* edit, const QString& formatPattern, double* value,
                    TAllowEmpty allowEmpty, QWidget* nextControl, const TFloatLimits& limits = {});

namespace rz::controls {

// The text of a control that has one (edits, memos, combo boxes, labels, buttons).
QString ControlText(const QWidget* control);
void SetControlText(QWidget* control, const QString& text);
// What a check calls a field under its message: the name given to it, else the caption of the
// label tied to it or, on a shown window, standing just left of it on its line, else its hint.
// The end of a range captioned by its connector alone ("по", "до") is named after the range's
// start ("Термін з" … "по" gives "Термін по").
QString FieldCaption(const QWidget* field);

} // namespace rz::controls
