/*
 * Rewrites a statement's ":NAME" markers to "?" in one pass from left to right. ParseSQLParams
 * first uses leadingWords, through isDefinition, to decide whether the text is to be parsed at
 * all. It then lets skipQuoted step over literals, quoted identifiers and comments, and what
 * remains is searched for names. No state is kept between calls, and text that is not a marker is
 * copied unchanged.
 */
#include "platform/IBSQLParams.h"

namespace ibx {
namespace {

// A digit cannot start a name, so the colon in "1:5" stays plain text.
bool isNameStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Length of the literal, identifier or comment that starts at i, or 0 when none starts there.
qsizetype skipQuoted(const QString& s, qsizetype i)
{
    const qsizetype n = s.size();
    const QChar c = s[i];
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype j = i + 1;
        while (j < n) {
            if (s[j] == c) {
                // A doubled quote is part of the literal: for 'it''s' the result is 7, not 4.
                if (j + 1 < n && s[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1 - i;
            }
            ++j;
        }
        return n - i;
    }
    if (c == QLatin1Char('-') && i + 1 < n && s[i + 1] == QLatin1Char('-')) {
        qsizetype j = s.indexOf(QLatin1Char('\n'), i);
        return (j < 0 ? n : j) - i;
    }
    if (c == QLatin1Char('/') && i + 1 < n && s[i + 1] == QLatin1Char('*')) {
        qsizetype j = s.indexOf(QLatin1String("*/"), i + 2);
        return (j < 0 ? n : j + 2) - i;
    }
    // Q'<x>…<x>' strings, the closing delimiter being the mirror of an opening bracket.
    if ((c == QLatin1Char('q') || c == QLatin1Char('Q')) && i + 2 < n && s[i + 1] == QLatin1Char('\'')
        && (i == 0 || !isNameChar(s[i - 1]))) {
        // The delimiter closes the string only when a quote follows it directly: Q'[a]b]' is
        // skipped as 8 characters, its first bracket being content.
        QChar close = s[i + 2];
        if (close == QLatin1Char('('))
            close = QLatin1Char(')');
        else if (close == QLatin1Char('['))
            close = QLatin1Char(']');
        else if (close == QLatin1Char('{'))
            close = QLatin1Char('}');
        else if (close == QLatin1Char('<'))
            close = QLatin1Char('>');
        for (qsizetype j = i + 3; j + 1 < n; ++j) {
            if (s[j] == close && s[j + 1] == QLatin1Char('\''))
                return j + 2 - i;
        }
        return n - i;
    }
    return 0;
}

// The first two words of the statement, upper-cased, comments skipped.
QStringList leadingWords(const QString& s)
{
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n && words.size() < 2) {
        if (s[i].isSpace()) {
            ++i;
            continue;
        }
        if (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('/')) {
            const qsizetype k = skipQuoted(s, i);
            if (k > 0) {
                i += k;
                continue;
            }
        }
        if (!isNameStart(s[i]))
            break;
        qsizetype j = i;
        while (j < n && isNameChar(s[j]))
            ++j;
        words.append(s.mid(i, j - i).toUpper());
        i = j;
    }
    return words;
}

bool isDefinition(const QString& s)
{
    const QStringList w = leadingWords(s);
    if (w.isEmpty())
        return false;
    // EXECUTE counts only together with BLOCK, so the names in an EXECUTE PROCEDURE call are still
    // parameters.
    return w[0] == QLatin1String("CREATE") || w[0] == QLatin1String("ALTER") || w[0] == QLatin1String("RECREATE")
        || (w[0] == QLatin1String("EXECUTE") && w.size() > 1 && w[1] == QLatin1String("BLOCK"));
}

}

ParsedSQL ParseSQLParams(const QString& sql, bool checkParams)
{
    ParsedSQL parsed;
    if (!checkParams || isDefinition(sql)) {
        parsed.text = sql.toUtf8();
        return parsed;
    }
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype quoted = skipQuoted(sql, i);
        if (quoted > 0) {
            out += QStringView(sql).mid(i, quoted);
            i += quoted;
            continue;
        }
        const QChar c = sql[i];
        if (c == QLatin1Char(':') && i + 1 < n && isNameStart(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j]))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            int index = -1;
            // Names match without regard to case. "A = :ID OR B = :id OR C = :X" gives three "?",
            // the names ID and X, and the markers 0, 0, 1.
            for (int k = 0; k < parsed.names.size(); ++k) {
                if (parsed.names[k].compare(name, Qt::CaseInsensitive) == 0) {
                    index = k;
                    break;
                }
            }
            if (index < 0) {
                index = int(parsed.names.size());
                parsed.names.append(name);
            }
            parsed.markers.push_back(index);
            out += QLatin1Char('?');
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    parsed.text = out.toUtf8();
    return parsed;
}

}
