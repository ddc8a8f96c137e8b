#pragma once
// Small services of the client that belong to no window: the public-holiday test of the term
// calculations, the description of the table a foreign-key error is about, the names the
// connection is registered under, and the zoom of rich-text fields on dense screens.
#include "platform/SysUtils.h"

#include <QString>

class EIBError;
class QTextEdit;
class TIBDatabase;

bool IsPublicHoliday(TDateTime date);
// A proposed term moved back over the days of rest, each move tested again from the start: a
// Saturday or a public holiday steps back one day, a Sunday two. With stopAtEarliest a step
// that would go before `earliest` is not taken (the day of rest stays); without it the steps
// go on and the caller bounds the result.
TDateTime MoveBackOverDaysOfRest(TDateTime date, TDateTime earliest, bool stopAtEarliest);

// The names a foreign-key or lock-conflict message of the engine carries, found without regard
// to case in the message itself: the constraint between `FOREIGN KEY constraint "` and `" on
// table`, and the table between `on table "` and the next quote. Empty when a marker or the
// closing quote is missing.
QString ForeignKeyConstraintName(const QString& message);
QString ForeignKeyTableName(const QString& message);

// The user-readable name of the table a lock conflict (the referenced table) or a foreign-key
// violation (the referencing table) is about; the constraint or table name when the database
// does not describe it. Leaves the description as it was for other errors and for messages
// without the names. A database error while reading goes to the application's error handler.
void GetForeignKeyTableDescription(TIBDatabase* database, const EIBError& error,
                                   QString& description);

QString GetLocalComputerName();
unsigned GetProcessSessionId(unsigned processId);
QString GetLocalUserName();

// Zooms the field by screen density × numerator / denominator over the base density when
// that is above the base density and the screen is denser than the base; true when nothing
// had to change or the zoom was applied.
bool AdjustRichEditZoom(QTextEdit* edit, int screenPixelsPerInch, int basePixelsPerInch,
                        int numerator, int denominator);
