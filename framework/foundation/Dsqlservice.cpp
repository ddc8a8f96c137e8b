/*
 * Builds fragments of SQL text: search conditions with LIKE, IN lists, the connectors that join
 * them, and date and time literals. A search text is trimmed, optionally split into words, turned
 * into a pattern, quoted and given its field; the connector is put in front last. Connector
 * functions share a caller's flag that tells whether a condition has been written yet, so the flag
 * may change only when a condition really follows. Two process-wide switches supply the case and
 * wildcard behaviour wherever a call passes the Global mode. The word functions all rest on
 * SplitWordsQuoted.
 */
#include "framework/foundation/Dsqlservice.h"

#include "platform/Trims.h"

#include <QRegularExpression>

// InValues puts the offending value, shortened if long, in place of %1.
const ResourceString _strInvalidInValue{
    "Dsqlservice", "Значення «%1» у списку умови IN не є числом чи рядком SQL у лапках"};

namespace {

// Both switches are read when a condition is built, so a change affects later conditions and
// leaves finished text alone.
bool caseSensitiveSearch = false;
bool autoWildcard = true;
constexpr QChar likeWildcard = u'%';
const QString upperFunctionName = QStringLiteral("UPPER");
constexpr int defaultInGroupSize = 1000;

bool IsCaseSensitive(TSqlCaseMode mode) {
    return mode == TSqlCaseMode::Global ? caseSensitiveSearch : mode == TSqlCaseMode::Sensitive;
}

bool IsAppending(TSqlWildcardMode mode) {
    return mode == TSqlWildcardMode::Global ? autoWildcard : mode == TSqlWildcardMode::Append;
}

// Exact search; an empty text is never found.
qsizetype Find(const QString& text, const QString& what, qsizetype from) {
    // Without this guard indexOf would find an empty delimiter at every position and the splitting
    // loop would never advance; -1 makes the whole text one word.
    return what.isEmpty() ? -1 : text.indexOf(what, from, Qt::CaseSensitive);
}

// Doubled delimiters replaced by one until none is left, letters compared without case.
void Collapse(QString& text, const QString& delimiter) {
    if (delimiter.isEmpty())
        return;
    const QString doubled = delimiter + delimiter;
    // One pass is not enough: ";;;;" becomes ";;" and then ";". Each pass shortens the text, so
    // the loop ends.
    while (text.contains(doubled, Qt::CaseInsensitive))
        text.replace(doubled, delimiter, Qt::CaseInsensitive);
}

// An empty or identical right delimiter means a plain separator, not an opening and closing pair.
bool IsPaired(const QString& delimiter, const QString& rightDelimiter) {
    return !rightDelimiter.isEmpty() && rightDelimiter != delimiter;
}

bool Contains(const QStringList& list, const QString& word) {
    for (const QString& entry : list)
        if (entry.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The condition without its connector; empty when there is nothing to search for.
QString SearchBody(const QString& field, const QString& text, TSqlCaseMode caseMode,
                   TSqlWildcardMode wildcard, TSqlTrimMode trim, TWordSplit split,
                   const QString& delimiter, const QString& rightDelimiter, TSplitFlags flags) {
    const QString trimmed = Trim(text);
    // A blank text or a lone "%" would restrict nothing, so no condition is made.
    if (trimmed.isEmpty() || trimmed == QString(likeWildcard))
        return QString();
    if (split == TWordSplit::Whole)
        return MakeLikeCondition(field, text, caseMode, wildcard, trim);
    QStringList words;
    // The untrimmed text is split; the trim mode is applied later to each word by itself.
    SplitWordsQuoted(text, delimiter, rightDelimiter, flags, &words);
    QString condition;
    for (const QString& word : words) {
        if (word.isEmpty())
            continue;
        if (!condition.isEmpty())
            condition += u" OR "_qs;
        condition += MakeLikeCondition(field, word, caseMode, wildcard, trim);
    }
    // A text of delimiters only ("{}") leaves no word: no condition rather than "()".
    if (condition.isEmpty())
        return QString();
    // The parentheses hold the alternatives together, since an AND in front would otherwise bind
    // to the first word alone.
    return u'(' + condition + u')';
}

// The values of an IN list, each as it stands in the text (blanks around kept). A comma inside
// a quoted literal belongs to the literal. Every value must be a number or a quoted text.
QStringList InValues(const QString& values) {
    // Accepts forms such as 12, -3.5, .5, 1e6 and 'O''Neil'. An empty item, as "1,,2" or a
    // trailing comma yields, does not match and raises the exception.
    static const QRegularExpression literal(
        uR"(^(?:[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?|'(?:[^']|'')*')$)"_qs);
    QStringList items;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QChar c = values[i];
        if (c == u'\'')
            quoted = !quoted;   // a doubled quote toggles twice and stays inside
        // "1,'a,b'" gives the two items 1 and 'a,b'. A quote left open swallows the later commas,
        // and the resulting item fails the check below.
        if (c == u',' && !quoted) {
            items.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last item has no comma after it. A blank text would also arrive here as one empty item,
    // which is why the callers turn blank lists away beforehand.
    items.append(current);
    for (const QString& item : items) {
        if (!literal.match(Trim(item)).hasMatch()) {
            QString shown = item.size() > 60 ? item.left(60) + u"…"_qs : item;
            throw Exception(QString(_strInvalidInValue).arg(shown));
        }
    }
    return items;
}

// The values come twice, as joined text for the short forms and as items for cutting into groups;
// both must describe the same list.
QString InCondition(const QString& connector, const QString& field, const QString& values,
                    const QStringList& items, TInNegation negation, TInGroupSize groupSize) {
    const int group = groupSize.value > 0 ? groupSize.value : defaultInGroupSize;
    const bool negate = negation == TInNegation::NotIn;
    const qsizetype count = items.size();
    QString condition;
    // A single value becomes a plain comparison, "F = 5" or "F != 5".
    if (count == 1) {
        condition = field + u' ' + (negate ? u"!"_qs : QString()) + u"= "_qs + values;
    } else if (count <= group) {
        condition = field + (negate ? u" NOT"_qs : QString()) + u" IN ("_qs + values + u')';
    } else {
        QString groups;
        // With groups of 1000, 2500 values give three IN lists of 1000, 1000 and 500; mid stops at
        // the end of the list by itself.
        for (qsizetype start = 0; start < count; start += group) {
            if (!groups.isEmpty())
                groups += u" OR "_qs;
            groups += field + u" IN ("_qs + items.mid(start, group).join(u',') + u')';
        }
        // NOT stands before the parentheses and so denies all the groups together; a NOT IN in
        // each group joined by OR would let nearly every row through.
        condition = (negate ? u"NOT "_qs : QString()) + u'(' + groups + u')';
    }
    // Blanks are added around the connector here, so a bare "AND" is enough; an empty connector
    // leaves just blanks.
    return u' ' + connector + u' ' + condition;
}

}   // namespace

// ---- Switches --------------------------------------------------------------------------------

bool GetCaseSensitiveSearch() { return caseSensitiveSearch; }
void SetCaseSensitiveSearch(bool value) { caseSensitiveSearch = value; }
bool GetAutoWildcard() { return autoWildcard; }
void SetAutoWildcard(bool value) { autoWildcard = value; }
QChar GetLikeWildcard() { return likeWildcard; }
QString GetUpperFunctionName() { return upperFunctionName; }

// ---- Connectors ------------------------------------------------------------------------------

QString GetWhereOrAnd(bool& flag) {
    // The flag belongs to one statement: the caller starts it at false, the first condition gets
    // WHERE and sets it, and later ones get AND.
    if (!flag) {
        flag = true;
        return u" WHERE "_qs;
    }
    return u" AND "_qs;
}

QString GetAndConnector(bool& flag) {
    // The first condition gets no connector at all, which suits a place where WHERE or an opening
    // bracket is already written.
    if (!flag) {
        flag = true;
        return QString();
    }
    return u" AND "_qs;
}

QString GetOrConnector(bool& flag) {
    if (!flag) {
        flag = true;
        return QString();
    }
    return u" OR "_qs;
}

QString AppendSQLPart(QString& target, const QString& part, const QString& separator,
                      TPartPlacement placement) {
    // From "A", part "B" and separator ", " this gives "A, B"; the other placement gives "AB, "
    // and so leaves a separator at the end. The target itself is changed, and the result is a copy
    // of it.
    if (placement == TPartPlacement::SeparatorBefore) {
        if (!target.isEmpty())
            target += separator;
        target += part;
    } else {
        target += part;
        target += separator;
    }
    return target;
}

// ---- LIKE conditions -------------------------------------------------------------------------

QString TrimSearchText(const QString& text, TSqlTrimMode trim) {
    switch (trim) {
    case TSqlTrimMode::Left: return TrimLeft(text);
    case TSqlTrimMode::Right: return TrimRight(text);
    case TSqlTrimMode::Both: return Trim(text);
    case TSqlTrimMode::None: break;
    }
    return text;
}

QString QuoteSearchText(const QString& text, TSqlTrimMode trim) {
    QString s = TrimSearchText(text, trim);
    // An apostrophe inside the text is doubled so that it does not end the literal: O'Neil becomes
    // 'O''Neil'. Trimming comes first, while the text has no quotes around it.
    s.replace(u'\'', u"''"_qs);
    return u'\'' + s + u'\'';
}

QString MakeLikePattern(const QString& text, TSqlCaseMode caseMode, TSqlWildcardMode wildcard) {
    const bool sensitive = IsCaseSensitive(caseMode);
    const bool appending = IsAppending(wildcard);
    // An empty text becomes "%", which matches any value that is not null, or stays empty when no
    // wildcard is to be appended.
    if (text.isEmpty())
        return appending ? QString(likeWildcard) : QString();
    QString pattern = sensitive ? text : text.toUpper();
    // "ab" becomes "ab%", while "ab%" keeps its single wildcard.
    if (appending && !text.endsWith(likeWildcard))
        pattern += likeWildcard;
    return pattern;
}

QString MakeLikeCondition(const QString& field, const QString& text, TSqlCaseMode caseMode,
                          TSqlWildcardMode wildcard, TSqlTrimMode trim) {
    if (IsCaseSensitive(caseMode) || upperFunctionName.isEmpty()) {
        // The text is trimmed before the wildcard goes on; otherwise "ab " would become "ab %" and
        // demand the blank in the column.
        const QString pattern = MakeLikePattern(TrimSearchText(text, trim), caseMode, wildcard);
        return field + u" LIKE "_qs + QuoteSearchText(pattern, trim);
    }
    // The engine upper-cases the text as it does the column: the program's own upper case
    // differs from the engine's for some letters, and such a text would find nothing.
    const QString literal = TrimSearchText(
        MakeLikePattern(TrimSearchText(text, trim), TSqlCaseMode::Sensitive, wildcard), trim);
    const QString upperField = upperFunctionName + u'(' + field + u')';
    const QString like = upperField + u" LIKE "_qs + upperFunctionName + u'('
                         + QuoteSearchText(literal, TSqlTrimMode::None) + u')';
    // LIKE takes an index only for a plain literal; the text before its first wildcard, as a
    // STARTING WITH of its own, lets the engine use the index on the upper-cased column.
    qsizetype wildcardAt = 0;
    // Both LIKE wildcards end the prefix: "ab%" and "ab_c" each give "ab".
    while (wildcardAt < literal.size() && literal[wildcardAt] != likeWildcard && literal[wildcardAt] != u'_')
        ++wildcardAt;
    // A pattern that starts with a wildcard, or is empty, has no fixed beginning to search an
    // index by.
    if (wildcardAt == 0)
        return like;
    // For F and "ab%" the result is (UPPER(F) STARTING WITH UPPER('ab') AND UPPER(F) LIKE
    // UPPER('ab%')). The parentheses keep the pair one condition even behind a NOT.
    return u'(' + upperField + u" STARTING WITH "_qs + upperFunctionName + u'('
           + QuoteSearchText(literal.left(wildcardAt), TSqlTrimMode::None) + u") AND "_qs + like + u')';
}

QString MakeSearchCondition(const QString& connector, const QString& field, const QString& text,
                            TSqlCaseMode caseMode, TSqlWildcardMode wildcard, TSqlTrimMode trim,
                            TWordSplit split, const QString& delimiter,
                            const QString& rightDelimiter, TSplitFlags flags) {
    const QString body = SearchBody(field, text, caseMode, wildcard, trim, split, delimiter,
                                    rightDelimiter, flags);
    // The connector is joined on as it stands, so it must bring its own blanks, unlike the one
    // passed to MakeInCondition.
    return body.isEmpty() ? QString() : connector + body;
}

QString AddSearchCondition(TConnectorFunction connector, bool& flag, const QString& field,
                           const QString& text, TSqlCaseMode caseMode, TSqlWildcardMode wildcard,
                           TSqlTrimMode trim, TWordSplit split, const QString& delimiter,
                           const QString& rightDelimiter, TSplitFlags flags) {
    // The body is built before the connector is asked for: calling the connector sets the flag,
    // and an empty search would otherwise use up the WHERE that the next condition needs.
    const QString body = SearchBody(field, text, caseMode, wildcard, trim, split, delimiter,
                                    rightDelimiter, flags);
    if (body.isEmpty())
        return QString();
    return connector(flag) + body;
}

// ---- IN conditions ---------------------------------------------------------------------------

QString MakeInCondition(const QString& connector, const QString& field, const QString& values,
                        TInNegation negation, TInGroupSize groupSize, TSqlCaseMode caseMode) {
    // A blank list means no restriction, not a condition that finds nothing.
    if (Trim(values).isEmpty())
        return QString();
    QStringList items = InValues(values);
    if (IsCaseSensitive(caseMode) || upperFunctionName.isEmpty())
        return InCondition(connector, field, values, items, negation, groupSize);
    // The engine upper-cases the values as it does the column (see MakeLikeCondition).
    for (QString& item : items)
        item = upperFunctionName + u'(' + item + u')';
    // The wrapped items are joined again because the short forms print the text and not the items:
    // 'a','b' becomes UPPER(F) IN (UPPER('a'),UPPER('b')).
    return InCondition(connector, upperFunctionName + u'(' + field + u')', items.join(u','), items,
                       negation, groupSize);
}

QString AddInCondition(TConnectorFunction connector, bool& flag, const QString& field,
                       const QString& values, TInNegation negation, TInGroupSize groupSize) {
    if (Trim(values).isEmpty())
        return QString();
    const QStringList items = InValues(values);   // before the flag changes
    // The field and values are compared as written; neither the case switch nor the upper-case
    // function plays a part here.
    return InCondition(connector(flag), field, values, items, negation, groupSize);
}

QString IntegerListText(const QString& list) {
    QStringList items;
    // Whatever does not read as a 64-bit integer is dropped silently and the rest is rewritten in
    // plain form: "1, x,,007" gives "1,7". The result is empty when nothing is left.
    for (const QString& item : list.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong value = item.trimmed().toLongLong(&ok);
        if (ok)
            items << QString::number(value);
    }
    return items.join(u',');
}

// ---- Words -----------------------------------------------------------------------------------

int SplitWordsQuoted(const QString& text, const QString& delimiter, const QString& rightDelimiter,
                     TSplitFlags flags, QStringList* list) {
    // Two ways of splitting share the loop below: a plain separator takes the text between
    // delimiters, a pair takes the text inside each pair.
    const bool paired = IsPaired(delimiter, rightDelimiter);
    QString work = text;
    if (flags.Has(TSplitFlag::Collapse)) {
        Collapse(work, delimiter);
        if (paired)
            Collapse(work, rightDelimiter);
    }
    const bool skipEmpty = flags.Has(TSplitFlag::SkipEmpty);
    int count = 0;
    // Words are added behind whatever the list already holds, and they are counted even without a
    // list, so a null list serves for counting.
    auto take = [&](const QString& word) {
        if (word.isEmpty() && skipEmpty)
            return;
        if (list)
            list->append(word);
        ++count;
    };
    qsizetype pos = 0;
    const qsizetype n = work.size();
    for (;;) {
        const qsizetype left = Find(work, delimiter, pos);
        if (left < 0) {
            const QString rest = work.mid(pos);
            // An empty rest is never a word, whatever the flags: "a;b;" has two words, while
            // "a;;b" has three unless empty ones are skipped.
            if (!rest.isEmpty()) {
                if (list)
                    list->append(rest);
                ++count;
            }
            break;
        }
        if (!paired) {
            take(work.mid(pos, left - pos));
            pos = left + delimiter.size();
            continue;
        }
        // Text between pairs is passed over, but text after the last pair counts as a word:
        // "x{a}y{b}z" gives a, b and z.
        const qsizetype inner = left + delimiter.size();
        const qsizetype right = Find(work, rightDelimiter, inner);
        if (right >= 0) {
            take(work.mid(inner, right - inner));
            pos = right + rightDelimiter.size();
        } else {
            // An opening delimiter without its partner keeps the delimiter in the word: "{a}{b"
            // gives a and "{b". Moving to the end then lets the next round find nothing and stop.
            take(work.mid(left));
            pos = n;
        }
    }
    return count;
}

int SplitWords(const QString& text, const QString& delimiter, TSplitFlags flags,
               QStringList* list) {
    return SplitWordsQuoted(text, delimiter, QString(), flags, list);
}

QString GetWordQuoted(const QString& text, int index, const QString& delimiter,
                      const QString& rightDelimiter, TSplitFlags flags, QStringList* list) {
    QStringList own;
    // The index is zero-based and counts in the caller's list when one is given, including entries
    // it held before the call.
    QStringList& words = list ? *list : own;
    SplitWordsQuoted(text, delimiter, rightDelimiter, flags, &words);
    return index >= 0 && index < words.size() ? words[index] : QString();
}

QString GetWord(const QString& text, int index, const QString& delimiter, TSplitFlags flags,
                QStringList* list) {
    return GetWordQuoted(text, index, delimiter, QString(), flags, list);
}

QString GetWordRangeQuoted(const QString& text, int start, int count, const QString& delimiter,
                           const QString& rightDelimiter, TSplitFlags flags, QStringList* list) {
    QStringList words;
    SplitWordsQuoted(text, delimiter, rightDelimiter, flags, &words);
    const qsizetype total = words.size();
    // A count of -1 means up to the last word; a lower count, or a start outside the words, gives
    // an empty text.
    if (start < 0 || total <= start || count < -1)
        return QString();
    // The sum is formed in the wider type, so a very large count does not overflow int before it
    // is cut to the total.
    const qsizetype end = count == -1 ? total : std::min<qsizetype>(qsizetype(start) + count, total);
    const bool paired = IsPaired(delimiter, rightDelimiter);
    QString result;
    for (qsizetype i = start; i < end; ++i) {
        const QString& word = words[i];
        // The caller's list receives just the chosen range, not all the words.
        if (list)
            list->append(word);
        if (paired) {
            result += delimiter + word + rightDelimiter;
        } else {
            result += word;
            // An empty last word gets its delimiter too, or splitting the result again would lose
            // it: the words of "a;;" are a and an empty one, and they join back to "a;;".
            if (i != end - 1 || word.isEmpty())
                result += delimiter;
        }
    }
    return result;
}

QString GetWordRange(const QString& text, int start, int count, const QString& delimiter,
                     TSplitFlags flags, QStringList* list) {
    return GetWordRangeQuoted(text, start, count, delimiter, QString(), flags, list);
}

bool WordExistsQuoted(const QString& text, const QString& word, const QString& delimiter,
                      const QString& rightDelimiter, TSplitFlags flags, QStringList* list) {
    QStringList own;
    QStringList& words = list ? *list : own;
    SplitWordsQuoted(text, delimiter, rightDelimiter, flags, &words);
    // Words are compared without case, and entries already in a list passed in are searched as
    // well.
    return Contains(words, word);
}

bool WordExists(const QString& text, const QString& word, const QString& delimiter,
                TSplitFlags flags, QStringList* list) {
    return WordExistsQuoted(text, word, delimiter, QString(), flags, list);
}

namespace {
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); }
}

QString SqlDateText(TDateTime value)
{
    int y, m, d;
    DecodeDate(value, y, m, d);
    // The year is padded to four digits, as in 2024-03-07; no quotes are added, so the caller has
    // to supply them.
    return QStringLiteral("%1-%2-%3").arg(y, 4, 10, QChar(u'0')).arg(twoDigits(m), twoDigits(d));
}

QString SqlTimeText(TDateTime value, bool withFraction)
{
    int h, mi, s, ms;
    DecodeTime(value, h, mi, s, ms);
    QString text = twoDigits(h) + u':' + twoDigits(mi) + u':' + twoDigits(s);
    if (withFraction)
        text += QStringLiteral(".%1").arg(ms * 10, 4, 10, QChar(u'0'));
    return text;
}
