/*
 * Turns a page's pixel size and its memory size into short texts, with decimals in the form of the
 * default locale.
 */
#include "originals/images/DocImagesStatus.h"

#include <QLocale>

#include <cmath>

QString ImageSizeText(int width, int height, int xDpi, int yDpi, int unit)
{
    const QLocale locale;
    // The divisors are doubles, so the divisions below keep their fraction: 2480 pixels at 300 dpi
    // give 8.27 inches, shown as "210 мм".
    const double x = xDpi < 1 ? 72 : xDpi, y = yDpi < 1 ? 72 : yDpi;
    const auto pair = [](const QString& a, const QString& b) { return a + QStringLiteral(" x ") + b; };
    switch (unit) {
    case 0: return pair(locale.toString(width / x, 'f', 1), locale.toString(height / y, 'f', 1));
    case 1:
        return pair(locale.toString(width / x * 25.4, 'f', 0), locale.toString(height / y * 25.4, 'f', 0))
            + QStringLiteral(" мм");
    case 2:
        return pair(locale.toString(width / x * 2.54, 'f', 1), locale.toString(height / y * 2.54, 'f', 1))
            + QStringLiteral(" см");
    case 3: return pair(QString::number(width), QString::number(height));
    default: return {};
    }
}

QString MemorySizeText(int64_t bytes)
{
    const int64_t kb = bytes / 1024;
    if (bytes >= 1025 * 1024) {
        // Rounded to tenths first, so 'g' drops a zero decimal: 1049600 bytes give "1 Мб", 1572864
        // give 1.5.
        const double mb = std::round(kb / 1024.0 * 10) / 10;
        return QLocale().toString(mb, 'g', 15) + QStringLiteral(" Мб");
    }
    return QString::number(kb) + QStringLiteral(" Кб");
}
