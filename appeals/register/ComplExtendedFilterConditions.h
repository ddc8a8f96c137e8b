#pragma once
// How the extended filter of appeals moves condition values between its controls and the
// filter fields: a group of check boxes is one field of bit flags, an overdue-days edit a
// whole number above 0 (empty: none), a pair of date edits a term (empty: no bound).
#include "framework/foundation/Dbextsimpledatatypes.h"

#include <QList>

#include <cstdint>
#include <utility>

class QCheckBox;
class QLineEdit;
class QWidget;

namespace rz::complfilter {

// Check boxes with the flag each one stands for.
using TBitBoxes = QList<std::pair<QCheckBox*, std::int32_t>>;

// Each box checked exactly when its flag is set in the value.
void ShowBits(const TBitBoxes& boxes, std::int32_t value);
// The flags of the checked boxes; none checked: 0, no condition.
std::int32_t ReadBits(const TBitBoxes& boxes);

// The stage boxes stand for 2 to the power of their "Tag" property (its low five bits).
TBitBoxes TagBitBoxes(const QList<QCheckBox*>& boxes);
int BoxTag(const QObject* box);

// A stored number of overdue days: a value below 1 is none and shows an empty edit.
void ShowExpiredDays(QLineEdit* edit, std::int32_t days);
// The typed number of overdue days into value: empty passes with 0; a number not above 0 or a
// text that is no whole number shows its refusal and fails (value 0).
bool CheckExpiredDays(QWidget* owner, QLineEdit* edit, std::int32_t& value);

// A date of the term: empty passes with 0 (no bound); a date keeps no time of day.
bool CheckTermDate(QWidget* owner, QLineEdit* edit, TDateTime& date);

} // namespace rz::complfilter
