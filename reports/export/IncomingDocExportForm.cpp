/*
 * Fits the shared export window to incoming documents by passing it fixed traits, the column
 * declaration and the filter's Execution member as the second period; only the extended filter
 * dialog is run here.
 */
#include "reports/export/IncomingDocExportForm.h"

#include "filters/Localfilters.h"
#include "reports/export/Expsr.h"
#include "reports/export/IncomingDocExportColumns.h"
#include "reports/export/IncomingDocExportQuery.h"
#include "shell/Editorlaunchers.h"

using namespace rz::exportdata;

namespace {

// The texts are held by address, so building this table at start-up does not read strings that may
// not be initialised yet.
const TDataExportWindowTraits kIncomingTraits{
    TIncomingDocExportForm::kWindowCode,
    "IncomingDocsExport",
    &Expsr::_strIncomingDataExportTitle,
    &Expsr::_strIncomingExportBox,
    "Execution",
    &Expsr::_strExecutionFrom,
    &Expsr::_strExecutionHint,
    "acExecutionFiltering",
    Qt::Key_E,
    1,
    31,
    QSize(730, 394),
    QSize(),
    -1,
};

} // namespace

TIncomingDocExportForm::TIncomingDocExportForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                               bool modal, TDBFormFilter* openParams)
    : TDataExportFormOf(owner, database, transaction, modal, openParams, kIncomingTraits, DeclareIncomingDocExportColumns,
                        &TIncomingDataExportFilter::Execution)
{
}

TIncomingDocExportForm::~TIncomingDocExportForm() = default;

bool TIncomingDocExportForm::RunExtendedFilter()
{
    // Only the result 1 counts as accepted; the dialog is given the window's own filter object.
    return ShowIncomingDocsExtendedFilter(this, ExportFilter->ExtendedFilter, Database, 0) == 1;
}
