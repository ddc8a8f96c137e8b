#include "registers/RegisterRecordActions.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Windowservice.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "platform/ResourceString.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"

#include <utility>

namespace {

#define RS(text) ResourceString("RegisterRecordActions", text)
const ResourceString _strDocumentDC = RS("Ви дійсно бажаєте видалити обраний документ?");
const ResourceString _strDocumentMDC = RS("Ви дійсно бажаєте видалити обрані документи?");
const ResourceString _strDocumentDCAcc = RS("Ви не маєте прав на видалення обраного документа.");
const ResourceString _strDocumentMDCAcc = RS("Ви не маєте прав на видалення одного з обраних документів.");
#undef RS

constexpr int kDeleteRight = 8;

int intOf(TIBQuery* q, const char* name)
{
    TField* f = q->FindField(QString::fromLatin1(name));
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

} // namespace

namespace rz::lookups {

TRegisterRecordActions::TRegisterRecordActions(QWidget& window, TRegisterRecordDescription description)
    : window_(window), description_(std::move(description))
{
}

void TRegisterRecordActions::Rollback()
{
    if (!ServiceQuery)
        return;
    ServiceQuery->Query()->Close();
    if (ServiceQuery->Transaction()->Active())
        ServiceQuery->Transaction()->Rollback();
}

void TRegisterRecordActions::Refuse(const QString& message, unsigned icon)
{
    Rollback();
    ShowMessageBox(&window_, message, icon);
}

void TRegisterRecordActions::Fail(const EIBError& error, std::int32_t code)
{
    Rollback();
    ProcessDatabaseError(DataModule, error, code, &window_, {}, true);
}

bool TRegisterRecordActions::Commit(std::int32_t code)
{
    try {
        ServiceQuery->Query()->Close();
        if (ServiceQuery->Transaction()->Active())
            ServiceQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        Fail(error, code);
        return false;
    }
    return true;
}

bool TRegisterRecordActions::Delete(const QString& selected, bool several)
{
    if (!ServiceQuery)
        return false;
    // The ids come as integers only: never a text of the user's.
    const QString ids = IntegerListText(selected);
    if (ids.isEmpty())
        return false;
    if (GetApplicationSettings().Confirmations.DeleteRecord
        && ShowMessageBox(&window_, several ? _strDocumentMDC : _strDocumentDC, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2)
               != IDYES)
        return false;
    TIBQuery* q = ServiceQuery->Query();
    int count = 0;
    int noAccess = 0;
    try {
        q->Close();
        q->SetSQLText(ListStatement(QStringLiteral("COUNT(*) AS CNT,SUM(IIF(BIN_AND(AR.ACCESS_RIGHTS,:DEL_RIGHT)=:DEL_RIGHT,0,1)) "
                                                   "AS NODELETEACCESS"),
                                    MakeInCondition(QString(), description_.ListKeyField, ids).trimmed()));
        if (ListParams)
            ListParams(*q);
        q->ParamByName(QStringLiteral("DEL_RIGHT")).SetValue(Variant(kDeleteRight));
        q->Open();
        if (!q->IsEmpty()) {
            count = intOf(q, "CNT");
            noAccess = intOf(q, "NODELETEACCESS");
        }
        q->Close();
    } catch (const EIBError& error) {
        Fail(error, description_.CheckCode);
        return false;
    }
    if (count == 0) {
        // Gone meanwhile is news, not a fault of the clerk's: a warning.
        Refuse(several ? Asr::_msgRecordsNotExists : Asr::_msgRecordNotExists, MB_ICONWARNING);
        if (Refresh)
            Refresh();
        return false;
    }
    if (noAccess != 0) {
        Refuse(several ? _strDocumentMDCAcc : _strDocumentDCAcc);
        return false;
    }
    const QString condition = MakeInCondition(QStringLiteral("WHERE"), description_.KeyField, ids).trimmed();
    if (!condition.startsWith(QStringLiteral("WHERE"))) {
        Rollback();
        return false;
    }
    try {
        q->SetSQLText(QStringLiteral("DELETE FROM ") + description_.Table + u' ' + condition);
        q->ExecSQL();
        ServiceQuery->Transaction()->Commit();
    } catch (const EIBError& error) {
        Fail(error, description_.DeleteCode);
        return false;
    }
    if (Refresh)
        Refresh();
    return true;
}

TRowLock TRegisterRecordActions::Lock(const Variant& id)
{
    TIBQuery* q = ServiceQuery->Query();
    try {
        q->Close();
        q->SetSQLText(QStringLiteral("SELECT ") + description_.KeyField + QStringLiteral(" FROM ") + description_.Table
                      + QStringLiteral(" WHERE ") + description_.KeyField + QStringLiteral("=:ID WITH LOCK"));
        q->ParamByName(QStringLiteral("ID")).SetValue(id);
        q->Open();
        q->Close();
    } catch (const EIBError& error) {
        q->Close();
        if (IsLockConflict(error)) {
            ProcessDatabaseError(DataModule, error, description_.EditCode, &window_, {}, true);
            return TRowLock::Conflict;
        }
        if (IsNoPrivilege(error))
            return TRowLock::NoPrivilege;
        Fail(error, description_.EditCode);
        return TRowLock::Failed;
    }
    return TRowLock::Taken;
}

} // namespace rz::lookups
