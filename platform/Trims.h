#pragma once
// The runtime's trims of a text: every character up to the blank (U+0020), the control
// characters with it, removed from the start (TrimLeft), the end (TrimRight) or both (Trim).
// Other characters, the non-breaking space and the delete character too, stay.
#include <QString>

QString TrimLeft(const QString& text);
QString TrimRight(const QString& text);
QString Trim(const QString& text);
