#pragma once
// Dates, times and numbers in the user's regional forms, as the entry controls read and write
// them. A thin layer over the runtime's conversions with the process-wide format settings.
#include "platform/SysUtils.h"

#include <QChar>
#include <QString>

namespace rz::regional {

inline QChar DateSeparator() { return FormatSettings.DateSeparator; }
inline QChar TimeSeparator() { return FormatSettings.TimeSeparator; }
inline QChar DecimalSeparator() { return FormatSettings.DecimalSeparator; }

inline bool TryStrToDate(const QString& text, TDateTime& date) { return ::TryStrToDate(text, date); }
inline bool TryStrToTime(const QString& text, TDateTime& time) { return ::TryStrToTime(text, time); }
inline bool TryStrToFloat(const QString& text, double& value) { return ::TryStrToFloat(text, value); }

inline QString DateToStr(TDateTime date) { return ::DateToStr(date); }   // short date form
inline QString TimeToStr(TDateTime time) { return ::TimeToStr(time); }   // long time form
inline QString FloatToStr(double value) { return ::FloatToStr(value); }  // shortest decimal form

} // namespace rz::regional
