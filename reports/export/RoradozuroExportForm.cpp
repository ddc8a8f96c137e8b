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
#include "shell/Editorlaunchers.h"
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
    : TDataExportFormOf(owner, database, transaction, modal, openParams, kAppealsTraits, DeclareRoradozuroExportColumns,
                        &TComplDataExportFilter::Consideration)
{
    if (AuxQuery)
        Query().ReadGroupPack = [this](int id) -> std::optional<TGroupPackInfo> {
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
}

TRoradozuroExportForm::~TRoradozuroExportForm() = default;

bool TRoradozuroExportForm::RunExtendedFilter()
{
    return ShowComplExtendedFilter(this, ExportFilter->ExtendedFilter, Database, 0) == 1;
}

namespace rz::exportdata {

void RegisterExportWindows()
{
    RegisterWindow(wcRoradozuroExport, WindowFactoryS<TRoradozuroExportForm>());
    RegisterWindow(wcIncomingDocExport, WindowFactoryS<TIncomingDocExportForm>());
}

} // namespace rz::exportdata
