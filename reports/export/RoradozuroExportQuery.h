#pragma once
// The statement of the appeals export: one SELECT over the export views that joins only what
// the grid's visible or sorted columns and the filter's active values need, in a fixed order,
// with one row per appeal, question, task or executive's part as the joins give. Built from the
// grid's columns (their join bits and parameters), the window's filter record and its chosen
// journals; every value taken from the settings reaches the text as an integer or a quoted
// literal, never as stored text.
#include "reports/export/ExportStatement.h"

#include <functional>
#include <optional>

class TComplDataExportFilter;

namespace rz::exportdata {

// The join bits of the appeals export, one per alias the statement may bring in.
namespace jb {
constexpr std::uint32_t C = 0x1;
constexpr std::uint32_t CQ = 0x2;
constexpr std::uint32_t CS = 0x4;
constexpr std::uint32_t QS = 0x8;
constexpr std::uint32_t O = 0x10;
constexpr std::uint32_t FH = 0x20;
constexpr std::uint32_t DT = 0x40;
constexpr std::uint32_t FHL = 0x80;
constexpr std::uint32_t ML = 0x100;
constexpr std::uint32_t EL = 0x200;
constexpr std::uint32_t DTP = 0x400;
constexpr std::uint32_t G = 0x800;
constexpr std::uint32_t QL = 0x1000;
constexpr std::uint32_t QC = 0x2000;
constexpr std::uint32_t EC = 0x4000;
constexpr std::uint32_t OC = 0x8000;
constexpr std::uint32_t HC = 0x10000;
constexpr std::uint32_t AC = 0x20000;
constexpr std::uint32_t AN01 = 0x100000;
constexpr std::uint32_t AN02 = 0x200000;
constexpr std::uint32_t AN03 = 0x400000;
constexpr std::uint32_t AnalysisBits = 0x700000;
constexpr std::uint32_t AP1 = 0x800000;
constexpr std::uint32_t PropertyBits = 0x0F800000;
} // namespace jb

// The defaults a parameter takes when its stored value is no integer.
constexpr int kManagersListDefault = 3;
constexpr int kExecutivesListDefault = 27;

// A parameter of a column as an integer: its value when it is one, else the default.
int IntegerParam(const TDBExtGridColumn* column, const char* name, int defaultValue);
// A group pack key: the integer, or none for an empty, null or non-integer value.
std::optional<int> GroupIdParam(const TDBExtGridColumn* column);

// A date as an SQL literal 'YYYY-MM-DD', with ' HH:MM:SS' when withTime.
QString SqlDateLiteral(double date, bool withTime);

// What a group pack is, as the database gives it.
struct TGroupPackInfo {
    QString Name;
    int Session = 0;
};
// Reads a pack that still qualifies for the export (its session not 3, 7 or 8); none when it
// is gone. Database errors pass as exceptions.
using TGroupPackReader = std::function<std::optional<TGroupPackInfo>(int groupId)>;

class RoradozuroExportQuery : public ExportStatement {
public:
    // tags: the join bits of every column by its field name (upper case).
    RoradozuroExportQuery(TDBExtGrid& grid, const QHash<QString, std::uint32_t>& tags,
                          const TComplDataExportFilter& filter);
    // The group pack refresh of the analysis columns; without it the packs are taken as stored.
    TGroupPackReader ReadGroupPack;
    // Reports a database error of the pack refresh; the refresh stops at that column.
    std::function<void()> OnGroupPackError;

    // The join mask the columns and the filter need, normalised.
    std::uint32_t ComputeJoinMask();
    // The join mask of the data analysis: the appeal with its states, official, correspondent
    // and categories always, the visible columns' bits, and the rules of the analysis (no lists;
    // the executives with their tasks, guilt and category together; the question with its
    // states and category together).
    std::uint32_t AnalysisJoinMask();
    QString BuildQueryText(const QString& fields, bool withOrder, bool applyFilters, bool allJoins,
                           const QString& extraCondition);

    // Reads the packs of the visible analysis columns again and adds the bits their sessions need.
    void RefreshAnalysisGroupColumns(std::uint32_t& mask);
    QString BuildAnalysisGroupJoin(const QString& fieldName) const;
    QString BuildAddPropertyColumnJoin(const QString& fieldName, std::uint32_t mask) const;

    // The rules by which one join needs another, in their order.
    static std::uint32_t NormaliseJoinMask(std::uint32_t mask, const TComplDataExportFilter& filter);

private:
    const TComplDataExportFilter& filter_;
};

// The identifier field of an analysis grouping session and the bit it needs; empty for a
// session the export does not group by.
struct TGroupingSessionField {
    const char* Field;
    std::uint32_t Bit;
};
std::optional<TGroupingSessionField> GroupingSessionField(int session);

} // namespace rz::exportdata
