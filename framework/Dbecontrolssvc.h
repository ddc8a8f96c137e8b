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

// A date field. Date (may be null) receives the date; its time of day stays (or becomes
// midnight with zeroTime), even after a rejection. Silent shows no message and moves no focus.
bool CheckDateEdit(QWidget* owner, QWidget* edit, TDateTime* date, bool allowEmpty, QWidget* nextControl,
                   bool zeroTime, QWidget* emptyControl = nullptr, bool silent = false);

// A time field. Time (may be null) receives the time of day; its day stays (or becomes day 0
// with zeroDate). Silent shows no message; the focus still moves on after an accepted entry.
bool CheckTimeEdit(QWidget* owner, QWidget* edit, TDateTime* time, bool allowEmpty, QWidget* nextControl,
                   bool zeroDate, bool silent = false);

// An integer or decimal field (any control with a text). FormatPattern (one argument, "%d",
// "%.2f") writes the accepted value back; empty: the plain form (a pattern that does not fit
// its argument is the caller's error and raises EConvertError). Value (may be null) is 0
// unless the entry is accepted. The bounds and the zero test report the caller's messages.
bool CheckIntegerEdit(QWidget* owner, QWidget* edit, const QString& formatPattern, int* value, bool allowEmpty,
                      QWidget* nextControl, bool checkMin = false, int minValue = 0, bool minInclusive = true,
                      const QString& minMessage = QString(), bool checkMax = false, int maxValue = 0,
                      bool maxInclusive = true, const QString& maxMessage = QString(), bool checkZero = false,
                      const QString& zeroMessage = QString());
bool CheckFloatEdit(QWidget* owner, QWidget* edit, const QString& formatPattern, double* value, bool allowEmpty,
                    QWidget* nextControl, bool checkMin = false, double minValue = 0, bool minInclusive = true,
                    const QString& minMessage = QString(), bool checkMax = false, double maxValue = 0,
                    bool maxInclusive = true, const QString& maxMessage = QString(), bool checkZero = false,
                    const QString& zeroMessage = QString());

namespace rz::controls {

// The text of a control that has one (edits, memos, combo boxes, labels, buttons).
QString ControlText(const QWidget* control);
void SetControlText(QWidget* control, const QString& text);

} // namespace rz::controls
