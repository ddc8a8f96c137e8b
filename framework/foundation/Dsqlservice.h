#pragma once
// Pieces of SQL text that windows put around their fixed queries: the connector in front of
// each further condition, LIKE conditions for what the user types into search boxes, multi-word
// searches, equality and IN conditions over comma-separated key lists (long lists cut into
// groups), and word functions over delimited texts. Callers concatenate the output into
// statements as it stands, so it is exact to the character.
//
// Modes and flags have types of their own, so that arguments passed in the wrong order do not
// compile. Field names, connectors and IN values come from the callers' own code; the values of
// an IN list must be SQL literals (numbers, or texts quoted with inner quotes doubled), and
// anything else raises at once: a list that is not literals is a programming error, never
// something to pass into a statement.
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <cstdint>

extern const ResourceString _strInvalidInValue;

// Whether the search is case-sensitive: follow the process-wide switch, or say so.
// Not case-sensitive: the search text is upper-cased (every Unicode letter) and the field is
// wrapped in the upper-case function.
enum class TSqlCaseMode { Global = 0, Sensitive = 1, Insensitive = 2 };
// Whether "%" is appended to the search text: follow the process-wide switch, or say so.
enum class TSqlWildcardMode { Global = 0, Append = 1, NoAppend = 2 };
// White space (every character up to and including the blank) removed from the search text.
enum class TSqlTrimMode { None = 0, Left = 1, Right = 2, Both = 3 };
// Whether a search text is one pattern or split into words, each its own LIKE joined by OR.
enum class TWordSplit { Whole, Words };
// IN or NOT IN.
enum class TInNegation { In, NotIn };
// The most values one IN list holds; 0 or less means 1000.
struct TInGroupSize {
    constexpr explicit TInGroupSize(int size = 0) : value(size) {}
    int value;
};
// Where AppendSQLPart puts the separator: before the part (only on a target that is not
// empty) or after it (always).
enum class TPartPlacement { SeparatorBefore, SeparatorAfter };

// The split flags.
enum class TSplitFlag : std::uint8_t {
    Collapse = 1,    // runs of the delimiter (and of the right delimiter) count as one
    SkipEmpty = 2,   // empty words between delimiters are neither returned nor counted
};
class TSplitFlags {
public:
    constexpr TSplitFlags() = default;
    constexpr TSplitFlags(TSplitFlag flag) : bits_(std::uint8_t(flag)) {}
    constexpr bool Has(TSplitFlag flag) const { return (bits_ & std::uint8_t(flag)) != 0; }
    friend constexpr TSplitFlags operator|(TSplitFlags a, TSplitFlags b) {
        TSplitFlags r;
        r.bits_ = std::uint8_t(a.bits_ | b.bits_);
        return r;
    }
    friend constexpr bool operator==(TSplitFlags, TSplitFlags) = default;

private:
    std::uint8_t bits_ = 0;
};
constexpr TSplitFlags operator|(TSplitFlag a, TSplitFlag b) { return TSplitFlags(a) | TSplitFlags(b); }

// Process-wide switches, set by the application whenever it applies its settings.
bool GetCaseSensitiveSearch();             // initially off
void SetCaseSensitiveSearch(bool value);
bool GetAutoWildcard();                    // initially on
void SetAutoWildcard(bool value);
QChar GetLikeWildcard();                   // "%"
QString GetUpperFunctionName();            // "UPPER"

// Connectors. The flag belongs to one statement: false until a condition has been written.
// GetWhereOrAnd: " WHERE " the first time, then " AND "; GetAndConnector and GetOrConnector:
// an empty text the first time, then " AND " or " OR ".
QString GetWhereOrAnd(bool& flag);
QString GetAndConnector(bool& flag);
QString GetOrConnector(bool& flag);
using TConnectorFunction = QString (*)(bool& flag);

// Appends the part and the separator to the target in place; returns a copy of the target.
QString AppendSQLPart(QString& target, const QString& part, const QString& separator,
                      TPartPlacement placement);

QString TrimSearchText(const QString& text, TSqlTrimMode trim);
// The trimmed text as an SQL string literal: 'O''Neil'.
QString QuoteSearchText(const QString& text, TSqlTrimMode trim);
// The pattern for a match in memory: upper-cased by the program unless the case counts, the
// wildcard appended as the mode says.
QString MakeLikePattern(const QString& text, TSqlCaseMode caseMode = TSqlCaseMode::Global,
                        TSqlWildcardMode wildcard = TSqlWildcardMode::Global);
// NAME LIKE 'Abc%' where the case counts; otherwise the engine upper-cases both sides, with the
// text before the first wildcard as a STARTING WITH that an index on UPPER(NAME) serves:
// (UPPER(NAME) STARTING WITH UPPER('Abc') AND UPPER(NAME) LIKE UPPER('Abc%')). A text that
// begins with a wildcard has the LIKE alone.
QString MakeLikeCondition(const QString& field, const QString& text,
                          TSqlCaseMode caseMode = TSqlCaseMode::Global,
                          TSqlWildcardMode wildcard = TSqlWildcardMode::Global,
                          TSqlTrimMode trim = TSqlTrimMode::None);
// The connector followed by the LIKE condition (in parentheses, the words joined by OR, when
// split); an empty text when there is nothing to search for: a blank text, "%", or a split
// that leaves no word.
QString MakeSearchCondition(const QString& connector, const QString& field, const QString& text,
                            TSqlCaseMode caseMode, TSqlWildcardMode wildcard, TSqlTrimMode trim,
                            TWordSplit split, const QString& delimiter,
                            const QString& rightDelimiter, TSplitFlags flags);
// As MakeSearchCondition with the connector of the function; when there is nothing to search
// for, the function is not called and the flag stays as it was.
QString AddSearchCondition(TConnectorFunction connector, bool& flag, const QString& field,
                           const QString& text, TSqlCaseMode caseMode, TSqlWildcardMode wildcard,
                           TSqlTrimMode trim, TWordSplit split, const QString& delimiter,
                           const QString& rightDelimiter, TSplitFlags flags);

// " WHERE ID = 7", " WHERE ID IN (1,2,3)", " WHERE (ID IN (…1000…) OR ID IN (…))" for the
// connector "WHERE"; an empty text for a blank list. Raises Exception when a value is not an
// SQL literal (see above). Not case-sensitive, the engine upper-cases both sides, as in a LIKE
// condition: UPPER(NAME) IN (UPPER('a'),UPPER('b')); the default compares the values as they are.
QString MakeInCondition(const QString& connector, const QString& field, const QString& values,
                        TInNegation negation = TInNegation::In,
                        TInGroupSize groupSize = TInGroupSize(),
                        TSqlCaseMode caseMode = TSqlCaseMode::Sensitive);
// As MakeInCondition with the connector of the function; for a blank list the function is not
// called and the flag stays as it was.
QString AddInCondition(TConnectorFunction connector, bool& flag, const QString& field,
                       const QString& values, TInNegation negation = TInNegation::In,
                       TInGroupSize groupSize = TInGroupSize());

// The integer items of a comma-separated list of ids, each in plain decimal digits, joined by
// ","; items that are not integers are dropped. A list built so reaches SQL only as integers.
QString IntegerListText(const QString& list);

// Dates and times as SQL reads them whatever the user's formats: "2024-03-05" and "08:30:00"
// (with ".ffff", ten-thousandths of a second, when the fraction is asked for). Callers quote them.
QString SqlDateText(TDateTime value);
QString SqlTimeText(TDateTime value, bool withFraction = false);

// Word functions. The list, when given, receives the words (appended, never cleared). Paired
// mode, when the right delimiter is not empty and differs from the delimiter: words stand
// between the two ("{ab}{cd}"); text after the last right delimiter is the last word. Word
// lookups compare without regard to case.
int SplitWordsQuoted(const QString& text, const QString& delimiter, const QString& rightDelimiter,
                     TSplitFlags flags = {}, QStringList* list = nullptr);
int SplitWords(const QString& text, const QString& delimiter, TSplitFlags flags = {},
               QStringList* list = nullptr);
QString GetWordQuoted(const QString& text, int index, const QString& delimiter,
                      const QString& rightDelimiter, TSplitFlags flags = {},
                      QStringList* list = nullptr);
QString GetWord(const QString& text, int index, const QString& delimiter, TSplitFlags flags = {},
                QStringList* list = nullptr);
// The words from `start` for `count` words (-1: to the last), joined again by their delimiters.
QString GetWordRangeQuoted(const QString& text, int start, int count, const QString& delimiter,
                           const QString& rightDelimiter, TSplitFlags flags = {},
                           QStringList* list = nullptr);
QString GetWordRange(const QString& text, int start, int count, const QString& delimiter,
                     TSplitFlags flags = {}, QStringList* list = nullptr);
bool WordExistsQuoted(const QString& text, const QString& word, const QString& delimiter,
                      const QString& rightDelimiter, TSplitFlags flags = {},
                      QStringList* list = nullptr);
bool WordExists(const QString& text, const QString& word, const QString& delimiter,
                TSplitFlags flags = {}, QStringList* list = nullptr);
