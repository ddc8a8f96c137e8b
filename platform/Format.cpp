/*
 * Fills a format text from a list of Variants in one pass from left to right. The Format overloads
 * differ only in how they supply the arguments and the settings; each builds a Formatter and calls
 * Run. Run copies plain text, parses each specifier, takes its argument through a running index,
 * converts it by type and pads it to the width. Every mismatch ends in Fail, so no partly filled
 * text is returned.
 */
#include "platform/Format.h"

#include "platform/ResourceString.h"

#include <limits>

namespace {

const ResourceString _strInvalidFormat{"Format",
                                       "Формат «%1» неправильний або несумісний з аргументом"};

struct Formatter {
    // These are references: the format, list and settings must outlive the call of Run.
    const QString& format;
    const QList<Variant>& args;
    const TFormatSettings& settings;

    [[noreturn]] void Fail() const { throw EConvertError(QString(_strInvalidFormat).arg(format)); }

    const Variant& Arg(int index) const {
        if (index < 0 || index >= args.size())
            Fail();
        return args[index];
    }

    std::int64_t Integer(const Variant& v) const {
        // A Boolean is refused by name, so it cannot slip through as a number.
        if (!v.IsOrdinal() || v.VarType() == varBoolean)
            Fail();
        return v.ToInt64();
    }

    double Number(const Variant& v) const {
        if (!v.IsNumeric())
            Fail();
        return v.ToDouble();
    }

    QString Run() const {
        QString out;
        int next = 0;
        const qsizetype n = format.size();
        qsizetype i = 0;
        while (i < n) {
            const QChar c = format[i];
            if (c != u'%') {
                out += c;
                ++i;
                continue;
            }
            ++i;
            if (i >= n)
                Fail();
            if (format[i] == u'%') {
                out += u'%';
                ++i;
                continue;
            }
            // [index:][-][width][.precision]type
            auto number = [&](int& value) -> bool {
                // The "*" uses up an argument before the value does: "%*.*f" takes width,
                // precision and number from three in a row.
                if (i < n && format[i] == u'*') {
                    value = int(Integer(Arg(next++)));
                    ++i;
                    return true;
                }
                bool any = false;
                value = 0;
                while (i < n && format[i] >= u'0' && format[i] <= u'9') {
                    value = value * 10 + (format[i].unicode() - u'0');
                    // The limit is checked at each digit, which keeps the next multiplication by
                    // ten far inside int.
                    if (value > 100000)
                        Fail();
                    ++i;
                    any = true;
                }
                return any;
            };
            int width = 0, precision = -1;
            // The first number may be an index or a width, and only a following colon tells. In
            // "%1:8d" the 1 is read as a width, the colon moves it to next, and 8 is then read as
            // the width.
            bool hasWidth = number(width);
            if (i < n && format[i] == u':') {
                next = hasWidth ? width : 0;
                ++i;
                width = 0;
                hasWidth = false;
            }
            bool left = false;
            if (i < n && format[i] == u'-') {
                left = true;
                ++i;
            }
            // Also reached after "-" with no number before it: in "%-8s" the 8 is read here.
            if (!hasWidth)
                number(width);
            if (i < n && format[i] == u'.') {
                ++i;
                // A bare point means precision 0, while -1 stays the mark for no precision given.
                if (!number(precision))
                    precision = 0;
            }
            if (i >= n)
                Fail();
            const QChar type = format[i].toLower();
            ++i;
            const Variant& arg = Arg(next++);
            QString text;
            switch (type.unicode()) {
            case u'd': {
                const std::int64_t v = Integer(arg);
                // Negating as unsigned also works for the lowest 64-bit value, whose magnitude
                // does not fit a signed one.
                const std::uint64_t m = v < 0 ? std::uint64_t(0) - std::uint64_t(v) : std::uint64_t(v);
                text = QString::number(m);
                // Zeros go in before the sign, so precision counts digits only: -5 with "%.3d"
                // becomes "005", then "-005".
                if (precision > 0)
                    text = text.rightJustified(precision, u'0');
                if (v < 0)
                    text.prepend(u'-');
                break;
            }
            case u'u': {
                const std::int64_t v = Integer(arg);
                // A negative value that fits 32 bits wraps at 32 bits, so -1 gives 4294967295; a
                // lower one wraps at 64.
                text = v < 0 && v >= std::numeric_limits<std::int32_t>::min()
                           ? QString::number(std::uint32_t(v))
                           : QString::number(std::uint64_t(v));
                if (precision > 0)
                    text = text.rightJustified(precision, u'0');
                break;
            }
            case u'x': {
                const std::int64_t v = Integer(arg);
                // The argument's type, not its size, picks the conversion: anything but varInt64
                // is cut to int first.
                text = arg.VarType() == varInt64 ? IntToHex64(v, 0)
                                                 : IntToHex(int(v), 0);
                if (precision > 0)
                    text = text.rightJustified(precision, u'0');
                break;
            }
            case u's':
                text = VarToStr(arg);
                // Precision 0 counts here and leaves an empty text.
                if (precision >= 0)
                    text.truncate(precision);
                break;
            case u'e':
                text = FloatToStrF(Number(arg), TFloatFormat::ffExponent,
                                   precision < 0 ? 15 : precision, 3, settings);
                break;
            case u'f':
                text = FloatToStrF(Number(arg), TFloatFormat::ffFixed, 15,
                                   precision < 0 ? 2 : precision, settings);
                break;
            case u'g':
                text = FloatToStrF(Number(arg), TFloatFormat::ffGeneral,
                                   precision < 0 ? 15 : precision, 0, settings);
                break;
            case u'm':   // money: a number with its separators, no currency sign kept here
            case u'n':
                text = FloatToStrF(Number(arg), TFloatFormat::ffNumber, 15,
                                   precision < 0 ? 2 : precision, settings);
                break;
            default: Fail();
            }
            // Width is a minimum: longer text is never cut, and a zero or negative width from "*"
            // adds nothing.
            if (text.size() < width)
                text = left ? text.leftJustified(width, u' ') : text.rightJustified(width, u' ');
            out += text;
        }
        return out;
    }
};

}   // namespace

QString Format(const QString& format, const QList<Variant>& args) {
    return Formatter{format, args, FormatSettings}.Run();
}

QString Format(const QString& format, std::initializer_list<Variant> args) {
    // The named list keeps the arguments alive while the Formatter refers to them.
    const QList<Variant> list(args);
    return Formatter{format, list, FormatSettings}.Run();
}

QString Format(const QString& format, const QStringList& args) {
    QList<Variant> list;
    list.reserve(args.size());
    for (const QString& a : args)
        list.append(Variant(a));
    return Formatter{format, list, FormatSettings}.Run();
}

QString Format(const QString& format, std::initializer_list<Variant> args,
               const TFormatSettings& settings) {
    const QList<Variant> list(args);
    return Formatter{format, list, settings}.Run();
}
