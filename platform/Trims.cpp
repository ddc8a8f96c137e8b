/*
 * Cuts characters with codes up to 32 from the ends of a text; one made up of nothing else becomes
 * empty.
 */
#include "platform/Trims.h"

namespace {

bool IsTrimmed(QChar c) { return c.unicode() <= 32; }

}

QString TrimLeft(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && IsTrimmed(text[i]))
        ++i;
    return text.mid(i);
}

QString TrimRight(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && IsTrimmed(text[n - 1]))
        --n;
    return text.left(n);
}

QString Trim(const QString& text) { return TrimLeft(TrimRight(text)); }
