#pragma once
// The keys a field of digits only refuses: those that type a character other than 0 to 9.
// Backspace, the arrows and the other keys that type nothing pass, and so do pasted texts,
// which the field checks when it is left.
class QChar;
class QKeyEvent;

// One of the ten characters 0 to 9; the digits of other scripts are none of them.
bool IsDecimalDigit(QChar c);
bool TypesNonDigit(const QKeyEvent* key);
