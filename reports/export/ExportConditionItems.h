#pragma once
// The small pieces both export statements build their filter conditions from: items joined by a
// connector, the tests of the filters' yes/no values and code sets, and dates as ISO literals.
#include "filters/Localfilters.h"
#include "framework/foundation/Dsqlservice.h"
#include "reports/export/RoradozuroExportQuery.h"

#include <QString>

#include <cstdint>

namespace rz::exportdata {

inline bool Has(std::uint32_t mask, std::uint32_t bits) { return (mask & bits) != 0; }
// The object an additional-property column is bound to: 1 appeal, 2 question, 3 incoming
// document, 6 task; 0 none.
inline int ObjectType(const TDBExtGridColumn* column) { return IntegerParam(column, "ObjectType", 0); }

// A yes/no value asks for a condition when exactly one of its two boxes is checked.
inline bool PairSet(std::int32_t value) { return value == 1 || value == 2; }
// A set of codes restricts when some but not all of its codes are checked.
inline bool SetRestricts(std::int32_t value, std::int32_t all) { return value != 0 && value != all; }
// The sign a yes/no value asks for: 1 for yes, 0 for no.
inline QString YesNo(std::int32_t value) { return QString::number(2 - value); }
inline QString CodeSet(const QString& field, std::int32_t value)
{
    return QStringLiteral("BIN_AND(BIN_SHL(1,") + field + QStringLiteral("),") + QString::number(value) +
           QStringLiteral(")!=0");
}
// The task types asked: the own (internal) types, the external tasks.
inline bool OwnTypesAsked(std::int32_t taskTypes) { return taskTypes == 0 || (taskTypes & 0xE) != 0; }
inline bool ExternalAsked(std::int32_t taskTypes) { return taskTypes == 0 || (taskTypes & 1) != 0; }
inline bool DateSet(double date) { return static_cast<long long>(date) != 0; }

// Items joined by a connector; the caller wraps them.
class TConditionItems {
public:
    explicit TConditionItems(TConnectorFunction connector) : connector_(connector) {}
    void Add(bool when, const QString& item)
    {
        if (when)
            text_ += connector_(flag_) + item;
    }
    void Pick(const THardMultiSelectorData& data, const QString& field, bool isText)
    {
        text_ += data.GetCondition(connector_, flag_, field, isText);
    }
    bool IsEmpty() const { return text_.isEmpty(); }
    const QString& Text() const { return text_; }

private:
    TConnectorFunction connector_;
    bool flag_ = false;
    QString text_;
};

// A bound of a date and time: the field, the comparison and the ISO literal with its time.
inline QString DateItem(const QString& field, const char* op, double date)
{
    return field + QString::fromLatin1(op) + SqlDateLiteral(date, true);
}
// The start (">=") and stop ("<") of a term, each when set.
inline void AddTerm(TConditionItems& items, const QString& field, const TTerm& term)
{
    items.Add(DateSet(term.StartTerm), DateItem(field, ">=", term.StartTerm));
    items.Add(DateSet(term.StopTerm), DateItem(field, "<", term.StopTerm));
}

} // namespace rz::exportdata
