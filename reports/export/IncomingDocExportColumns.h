#pragma once
// The 77 columns of the incoming documents export grid, in the order of the grid: each with its
// caption and hint, its join bits, its expression and key, and its kind. Declaring them gives the
// grid its columns in the column manager's order (the managers list after the page number), the
// coded columns their letters and pictures, and the columns with parameters their handlers.
#include "reports/export/RoradozuroExportColumns.h"

namespace rz::exportdata {

// The documents' own and their tasks' properties of incoming documents journals.
constexpr TPropertyMasks kIncomingDocPropertyMasks{72, 2};

constexpr int kIncomingDocExportColumnCount = 77;
extern const TExportColumnDef kIncomingDocExportColumns[kIncomingDocExportColumnCount];

// The place of a row (from 0) in the column manager.
int IncomingDocColumnManagerOrder(int row);

// As DeclareRoradozuroExportColumns, for the incoming documents' catalogue.
void DeclareIncomingDocExportColumns(TDBExtGrid* grid, QHash<QString, std::uint32_t>& tags,
                                     const rz::forms::TImageList* images, TIBDatabase* const* database);

} // namespace rz::exportdata
