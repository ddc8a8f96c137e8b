#pragma once
// The statements of the list handbook window, built from its descriptor row and its window
// code: the list and the refresh of one row, reading one record, the insert, update and delete
// statements of the handbooks that take them from here, the statement that reads the current
// record for an editor, and the two row locks. Every value that reaches the text is an integer
// (ids, keys of the filters) or a column name of the table; typed values go as parameters.
#include "framework/foundation/QueryDescription.h"
#include "handbooks/lists/HandbookDescriptors.h"

#include <QString>

#include <cstdint>

namespace rz::lists {

// What the statements read of the window besides its descriptor row.
struct TListStatementContext {
    std::int32_t WindowCode = 0;
    const THandbookDescriptor* Row = nullptr;
    QString GridFields;          // the grid's select list
    QString GridOrderBy;         // "ORDER BY …"
    QString RecordIdFieldName;   // the grid's record-id column
    QString SearchMask = QStringLiteral("%");
    bool StateFlag = false;      // records out of use are listed too
    std::int32_t ReportId = 0;   // group packs: 0 the packs of no report
    std::int32_t GroupPackId = 0;
    QString TemplateKey;         // the mailing-list template as an integer text; empty: none
    std::int64_t CurrentId = 0;  // the current row's key, 0 on an empty list
    QString SelectedIds;         // the selected rows' keys, comma-separated integers
};

// Whether the window reads the handbook's records in a mode of its own and inserts and updates
// them with the statements here (the standard resolutions and the five additional
// classifications).
bool ListHandbookWritesItself(std::int32_t windowCode);

// The statement of the operation; for an operation the code has no statement of, the given
// text (empty here) unchanged.
QString ListHandbookStatement(const TListStatementContext& context, const QString& fields, TOrderBy orderBy,
                              TQueryOperation operation, TFilterConditions conditions,
                              const QString& extraCondition);

// The statement that reads every column of the current record; empty for the standard
// resolutions, which read theirs by ListHandbookStatement's read mode.
QString ListHandbookBaseSQL(const TListStatementContext& context);

// The lock of the current record, and of the selected rows.
QString ListHandbookLockRecordText(const TListStatementContext& context);
QString ListHandbookLockRowsText(const TListStatementContext& context);

} // namespace rz::lists
