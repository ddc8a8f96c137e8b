#pragma once
// What the editors of the list handbooks' records share. They write nothing: they check the
// entries, count in the database whether a code or a name is taken, and hand the values back
// to the list window, which writes them. Their counts run on a read-only, read-committed
// transaction of their own (never the caller's), committed after each count, so they see what
// others committed and lock nothing. A count whose query fails has been reported by the time
// it throws TCheckRefused, and the editor stays open.
#include "framework/forms/EntryControls.h"
#include "framework/grid/DBExtFwd.h"
#include "settings/SettingsDialogParts.h"

#include <QString>

#include <cstdint>
#include <functional>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QGroupBox;
class QLineEdit;
class QWidget;
class TBaseIdData;
class TIBQuery;
class TLookUpEdit;
class TTerm;
class Variant;

namespace rz::editors {

struct TCheckRefused {};

// The count query on the form's data holder; null when the form has no database.
TEXIBQuery* CreateCheckQuery(TDBExtForm* form);

// Sets the statement, lets `bind` give the parameters, opens the query and answers RESULT (0
// without a row or a query). A database error is handed to the error handling with the code,
// over the form, and throws TCheckRefused.
int CountResult(TEXIBQuery* query, TDBExtForm* form, int errorCode, const QString& sql,
                const std::function<void(TIBQuery*)>& bind);

// Runs an editor's checks at its close: a count that failed (TCheckRefused) answers false.
bool RunChecks(const std::function<bool()>& checks);

// The error box with the message over the owner, then the focus on the control; false.
bool RefuseEntry(QWidget* owner, const QString& message, QWidget* focus);

// True when the edit's text without its surrounding blanks is not empty; else the refusal.
bool RequireText(QWidget* owner, QLineEdit* edit, const QString& message);
// Enter leaves the edit only with text in it; else the refusal.
void RequireTextOnEnter(QWidget* owner, TLazyEdit* edit, const QString& message);
// Enter leaves the edits of a term only with a date that reads, moved into the term: the start
// must be given, the stop may stay empty; the times are cleared.
void CheckTermOnEnter(QWidget* owner, TLazyEdit* start, TLazyEdit* stop, TTerm& term);

// A text edit named name with its hint (none when empty), taking at most maxLength characters
// (any number with 0), its text centred when asked.
TLazyEdit* NewEdit(QWidget* parent, const char* name, const QString& hint, int maxLength, bool centred = false);

// The caption above its control (framework/forms/EntryControls).
using ::PlaceCaptioned;

// A lookup edit named name with its hint (none when empty), "%" as its default text, reading its
// data on entry.
TLookUpEdit* NewLookUpEdit(QWidget* parent, const char* name, const QString& hint);

// What is typed into the edit appears in capitals.
void TypeInCapitals(QLineEdit* edit);

// The layout of an editor: its one box above the row of "Прийняти" and "Скасувати", whose
// buttons are named OkButton and CancelButton.
TCommitCancelParts PlaceBoxAndButtons(TDBExtForm* form, QGroupBox* box);

} // namespace rz::editors
