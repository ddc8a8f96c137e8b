#pragma once
// The typed list of registration numbers that the card printouts take ("1, 3-5, 7.2018": numbers
// 1 and 3 to 5 of the current year and 7 of 2018) as one SQL condition over the number and the
// registration-date columns of a table alias. Every number is bound to one calendar year: the
// year written after it, or the current one. Items are separated by "," or, for a range, "-";
// blanks around an item are ignored.
#include <QString>

#include <cstdint>

// The state of reading one item of the list, kept from one call to the next.
struct TPrintNumberItem {
    std::int32_t Number = 0;
    int Year = 0;
    bool Closing = true;       // the item ended with "," or the end; false: it opens a range
    std::int32_t Position = 0; // 1-based index of the separator that ended it; 0 before the first, -1 after the last
};

// Reads the item after the state's position; false when nothing is left or the item is blank.
// A number or year that cannot be converted raises EConvertError.
bool ReadPrintNumberItem(const QString& list, TPrintNumberItem& item);

// The condition of the list into condition; false (condition untouched) for a blank or
// malformed list. A number or year that cannot be converted raises EConvertError.
bool BuildPrintNumbersCondition(const QString& list, QString& condition, const QString& alias,
                                const QString& numberColumn, const QString& dateColumn);
