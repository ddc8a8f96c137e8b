#pragma once
// A text of the system's resource-string units. It is kept as its Ukrainian UTF-8 source and
// looked up in the installed translation each time it is read, so switching the interface
// language changes every resource string at once.
#include <QString>
#include <QStringList>

class ResourceString {
public:
    constexpr ResourceString(const char* unit, const char* text) : unit_(unit), text_(text) {}

    QString toString() const;
    operator QString() const { return toString(); }
    // The untranslated text, for code that must compare with stored values.
    QString source() const { return QString::fromUtf8(text_); }
    const char* unit() const { return unit_; }
    // The lines of a text that lists items (a combo box's items, a column's codes), without
    // the carriage returns the sources may hold.
    QStringList Lines() const;

private:
    const char* unit_;
    const char* text_;
};

inline QString operator+(const ResourceString& a, const QString& b) { return a.toString() + b; }
inline QString operator+(const QString& a, const ResourceString& b) { return a + b.toString(); }
inline QString operator+(const ResourceString& a, const ResourceString& b) { return a.toString() + b.toString(); }
