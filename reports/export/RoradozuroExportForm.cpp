#include "reports/export/RoradozuroExportForm.h"

#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "reports/export/Expsr.h"
#include "reports/export/IncomingDocExportForm.h"
#include "reports/export/RoradozuroExportColumns.h"
#include "reports/export/RoradozuroExportQuery.h"
#include "shell/Clientactions.h"
#include "shell/Commontypes.h"
#include "shell/Editorlaunchers.h"
#include "shell/Mainimages.h"
#include "shell/Windowcodes.h"
#include "shell/Windowdispatcher.h"

using namespace rz::exportdata;

namespace {

const TDataExportWindowTraits kAppealsTraits{
    TRoradozuroExportForm::kWindowCode,
    "RoradozuroExport",
    &Expsr::_strComplDataExportTitle,
    &Expsr::_strComplExportBox,
    "Consideration",
    &Expsr::_strConsiderationFrom,
    &Expsr::_strConsiderationHint,
    "acConsiderationFiltering",
    Qt::Key_C,
    0,
    36,
    QSize(843, 391),
    QSize(668, 215),
    24,
};

} // namespace

TRoradozuroExportForm::TRoradozuroExportForm(QWidget* owner, TIBDatabase* database, TIBTransaction* transaction,
                                             bool modal, TDBFormFilter* openParams)
    : TDataExportForm(owner, database, transaction, modal, openParams, kAppealsTraits)
{
    DeclareRoradozuroExportColumns(ExportGrid, tags_, GetCommonImageList(), &Database);
    ExportFilter = new TComplDataExportFilter(LocalDataModule, Settings.StoreKind != 0);
    query_ = std::make_unique<RoradozuroExportQuery>(*ExportGrid, tags_, *ExportFilter);
    if (AuxQuery)
        query_->ReadGroupPack = [this](int id) -> std::optional<TGroupPackInfo> {
            TIBQuery* q = AuxQuery->Query();
            try {
                q->Close();
                q->SetSQLText(QStringLiteral("SELECT GROUP_PACK_NAME,GROUPING_SESSION FROM ANALYSIS_GROUP_PACKS_VIEW "
                                             "WHERE GROUP_PACK_ID=:ID AND GROUPING_SESSION NOT IN(3,7,8)"));
                AuxQuery->ParamByName(QStringLiteral("ID")).SetAsInteger(id);
                q->Open();
                std::optional<TGroupPackInfo> pack;
                if (!q->IsEmpty())
                    pack = TGroupPackInfo{q->FieldByName(QStringLiteral("GROUP_PACK_NAME")).AsString(),
                                          q->FieldByName(QStringLiteral("GROUPING_SESSION")).AsInteger()};
                q->Close();
                AuxQuery->Commit(QString(), true);
                return pack;
            } catch (const EIBError& error) {
                AuxQuery->Rollback(QString(), true);
                ProcessDatabaseError(LocalDataModule, error, kWindowCode, this, {}, isVisible());
                throw;
            }
        };
    InstallFilter(ExportFilter, ExportFilter->Registration, ExportFilter->Consideration);
}

TRoradozuroExportForm::~TRoradozuroExportForm() = default;

RoradozuroExportQuery& TRoradozuroExportForm::Query()
{
    query_->Journals = Journals.Chosen;
    query_->StoredJoinMask = StoredJoinMask;
    return *query_;
}

QString TRoradozuroExportForm::BuildStatement(const QString& fields, bool withOrder, bool applyFilters, bool allJoins,
                                              const QString& extraCondition)
{
    return Query().BuildQueryText(fields, withOrder, applyFilters, allJoins, extraCondition);
}

std::uint32_t TRoradozuroExportForm::AnalysisJoinMask() { return Query().AnalysisJoinMask(); }

std::uint32_t TRoradozuroExportForm::ColumnTag(const TDBExtGridColumn* column) const
{
    return query_->ColumnTag(column);
}

bool TRoradozuroExportForm::CopyOwnFilter(TDBFormFilter* params)
{
    auto* own = dynamic_cast<TComplDataExportFilter*>(params);
    if (!own || !ExportFilter)
        return false;
    ExportFilter->Assign(*own);
    return true;
}

bool TRoradozuroExportForm::RunExtendedFilter()
{
    return ShowComplExtendedFilter(this, ExportFilter->ExtendedFilter, Database, 0) == 1;
}

bool TRoradozuroExportForm::ExtendedFilterActive() { return ExportFilter && ExportFilter->ExtendedFilter.IsActive(); }

namespace rz::exportdata {

void RegisterExportWindows()
{
    RegisterWindow(wcRoradozuroExport, WindowFactoryS<TRoradozuroExportForm>());
    RegisterWindow(wcIncomingDocExport, WindowFactoryS<TIncomingDocExportForm>());
}

} // namespace rz::exportdata
