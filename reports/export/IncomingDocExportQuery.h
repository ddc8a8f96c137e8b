#pragma once
// The statement of the incoming documents export: one row per document of the chosen journals
// (EXP_INCOMING_DOCUMENTS_VIEW D), repeated per linked task and per executive's part when task
// or part columns are in use, with only the joins the columns and the filter need, the
// conditions of the periods and of the extended selection of documents and their tasks, and the
// grid's order.
//
// Guarantees: the journals, the category levels and the list options reach the statement only
// as integers (an empty journal list asks for documents without one); the additional-property
// codes are quoted; dates are 'YYYY-MM-DD' literals (with the time where it counts); no empty
// "()" is written.
#include "reports/export/ExportStatement.h"

class TIncomingDataExportFilter;

namespace rz::exportdata {

// The join bits of the incoming documents export, each named by the alias it brings in.
namespace ib {
constexpr std::uint32_t D = 0x1;
constexpr std::uint32_t DC = 0x2;
constexpr std::uint32_t NC = 0x4;
constexpr std::uint32_t SS = 0x8;
constexpr std::uint32_t PS = 0x10;
constexpr std::uint32_t DML = 0x20;
constexpr std::uint32_t DEL = 0x40;
constexpr std::uint32_t DT = 0x100;
constexpr std::uint32_t DTP = 0x200;
constexpr std::uint32_t EC = 0x400;
constexpr std::uint32_t G = 0x800;
constexpr std::uint32_t AP1 = 0x1000;
constexpr std::uint32_t PropertyBits = 0x1F000;
} // namespace ib

// The defaults of the list options when the stored value is no integer.
constexpr int kIncomingManagersListDefault = 1;
constexpr int kIncomingExecutivesListDefault = 25;

class IncomingDocExportQuery : public ExportStatement {
public:
    // tags: the join bits of every column by its field name (upper case).
    IncomingDocExportQuery(TDBExtGrid& grid, const QHash<QString, std::uint32_t>& tags,
                           const TIncomingDataExportFilter& filter);

    // The documents' bit and those of the columns in use (shown, or sorted by); a task-bound
    // additional property brings the tasks.
    std::uint32_t ComputeJoinMask() const;
    // The join mask of the data analysis: the documents' bit and the shown columns' bits.
    std::uint32_t AnalysisJoinMask() const;
    QString BuildQueryText(const QString& fields, bool withOrder, bool applyFilters, bool allJoins,
                           const QString& extraCondition) const;
    // The join of an additional-property column bound to documents (3) or tasks (6); empty else.
    QString BuildAddPropertyColumnJoin(const QString& fieldName) const;

private:
    void appendConditions(QString& sql, bool& where, std::uint32_t mask) const;

    const TIncomingDataExportFilter& filter_;
};

} // namespace rz::exportdata
