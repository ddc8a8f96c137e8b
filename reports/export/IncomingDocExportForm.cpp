#include "reports/export/IncomingDocExportForm.h"

#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/grid/DBExtGrid.h"
#include "reports/export/Expsr.h"
#include "reports/export/IncomingDocExportColumns.h"
#include "reports/export/IncomingDocExportQuery.h"
#include "shell/Commontypes.h"
#include "shell/Editorlaunchers.h"
#include "shell/Mainimages.h"

using namespace rz::exportdata;

namespace {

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
    : TDataExportForm(owner, database, transaction, modal, openParams, kIncomingTraits)
{
    DeclareIncomingDocExportColumns(ExportGrid, tags_, GetCommonImageList(), &Database);
    ExportFilter = new TIncomingDataExportFilter(LocalDataModule, Settings.StoreKind != 0);
    query_ = std::make_unique<IncomingDocExportQuery>(*ExportGrid, tags_, *ExportFilter);
    InstallFilter(ExportFilter, ExportFilter->Registration, ExportFilter->Execution);
}

TIncomingDocExportForm::~TIncomingDocExportForm() = default;

IncomingDocExportQuery& TIncomingDocExportForm::Query()
{
    query_->Journals = Journals.Chosen;
    query_->StoredJoinMask = StoredJoinMask;
    return *query_;
}

QString TIncomingDocExportForm::BuildStatement(const QString& fields, bool withOrder, bool applyFilters,
                                               bool allJoins, const QString& extraCondition)
{
    return Query().BuildQueryText(fields, withOrder, applyFilters, allJoins, extraCondition);
}

std::uint32_t TIncomingDocExportForm::AnalysisJoinMask() { return Query().AnalysisJoinMask(); }

std::uint32_t TIncomingDocExportForm::ColumnTag(const TDBExtGridColumn* column) const
{
    return query_->ColumnTag(column);
}

bool TIncomingDocExportForm::CopyOwnFilter(TDBFormFilter* params)
{
    auto* own = dynamic_cast<TIncomingDataExportFilter*>(params);
    if (!own || !ExportFilter)
        return false;
    ExportFilter->Assign(*own);
    return true;
}

bool TIncomingDocExportForm::RunExtendedFilter()
{
    return ShowIncomingDocsExtendedFilter(this, ExportFilter->ExtendedFilter, Database, 0) == 1;
}

bool TIncomingDocExportForm::ExtendedFilterActive()
{
    return ExportFilter && ExportFilter->ExtendedFilter.IsActive();
}
