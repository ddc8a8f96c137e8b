#pragma once
// The runtime's Format: a format text with "%" specifiers filled from a list of arguments.
//   %[index:][-][width][.precision]type    type: s d u x X e f g n m; "%%" is a percent sign.
// An index ("%0:s") picks the argument and the following specifiers continue after it; "*" for
// width or precision takes them from the next argument. d, u and x take integers (x in upper
// case hexadecimal; precision pads with zeros, "%.8x"), s takes text (precision cuts it),
// e f g n m take numbers with the decimal comma of FormatSettings (n and m with thousands
// separators).
// A missing argument or one of the wrong kind raises EConvertError with the format text.
#include "platform/Variants.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>

QString Format(const QString& format, std::initializer_list<Variant> args);
QString Format(const QString& format, const QList<Variant>& args);
QString Format(const QString& format, const QStringList& args);
QString Format(const QString& format, std::initializer_list<Variant> args,
               const TFormatSettings& settings);
