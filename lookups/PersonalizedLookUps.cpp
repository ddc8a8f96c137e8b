/*
 * Binds the user's access values and the journal's id to the lookup queries, and loads the working
 * parameters of one journal. GetAccessCondition writes the condition with its AC_ parameters and
 * BindAccessParams fills them on the finished statement, so the names in the two must agree.
 * TPersonalizedListLookUp ties this to the common list lookup through SetQueryParams.
 * LoadRegJournalWorkParams stands apart: it compares ids, runs one statement on a temporary query
 * and leaves the row to ReadRegJournalWorkParams.
 */
#include "lookups/PersonalizedLookUps.h"

#include "framework/forms/DBExtForm.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "platform/IBError.h"
#include "platform/IBParam.h"
#include "platform/IBQuery.h"
#include "shell/Regjournalworkparams.h"

namespace {

// A name the statement does not have is skipped, so one routine serves statements with and without
// the access condition.
void BindIfPresent(TIBQuery* query, const char* name, const Variant& value)
{
    if (TParam* param = query->FindParam(QString::fromLatin1(name)))
        param->SetValue(value);
}

// Null becomes 0, so a caller cannot tell an empty column from a stored 0.
std::int32_t IntOrZero(TIBQuery* q, const char* field)
{
    const TField& f = q->FieldByName(QString::fromLatin1(field));
    return f.IsNull() ? 0 : f.AsInteger();
}

TDateTime DateOrZero(TIBQuery* q, const char* field)
{
    const TField& f = q->FieldByName(QString::fromLatin1(field));
    return f.IsNull() ? TDateTime(0.0) : f.AsDateTime();
}

} // namespace

// idField is pasted in as text, so it has to be a column expression and not typed input. With
// "H.ID" the call begins COMM$GETHBACCESSRIGHTS(:AC_DAG,H.ID,NULL and is worked out for the row
// being tested. A result of 0 or Null leaves the row out, because in SQL Null!=0 is not true. The
// tail follows directly and must bring its own space and AND.
QString TLookUpAccess::GetAccessCondition(const QString& idField, const QString& tail)
{
    return QStringLiteral("((SELECT ACCESS_RIGHTS FROM COMM$GETHBACCESSRIGHTS(:AC_DAG,") + idField
           + QStringLiteral(",NULL,:AC_DEPARTMENT_ID,:AC_ACCESS_MASK,:AC_JOURNAL_ID,:AC_JAG,:AC_PAG,NULL,:AC_CHECK_DDA))!=0)")
           + tail;
}

void TLookUpAccess::BindAccessParams(TIBQuery* query, const Variant& journalId) const
{
    if (!query)
        return;
    BindIfPresent(query, "AC_ACCESS_MASK", Variant(int(AccessMask)));
    BindIfPresent(query, "AC_JOURNAL_ID", journalId);
    BindIfPresent(query, "AC_JAG", JAG);
    BindIfPresent(query, "AC_CHECK_DDA", Variant(CheckDDA ? 1 : 0));
    // The rights also depend on the handbook, the department and the personal groups: the
    // procedure gets them too.
    BindIfPresent(query, "AC_DAG", DAG);
    BindIfPresent(query, "AC_DEPARTMENT_ID", DepartmentId);
    BindIfPresent(query, "AC_PAG", PAG);
}

TPersonalizedListLookUp::TPersonalizedListLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TCustomListLookUp(ownerForm, database, edit, nullptr)
{
}

TPersonalizedListLookUp::TPersonalizedListLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                                 const TLookUpRequest& request)
    : TCustomListLookUp(ownerForm, database, request, nullptr)
{
}

TPersonalizedListLookUp::~TPersonalizedListLookUp() = default;

// The query kind and the item query do not matter here: each query gets the same values for
// whichever AC_ parameters it has.
void TPersonalizedListLookUp::SetQueryParams(TIBQuery* query, std::int32_t, TIBQuery*)
{
    BindAccessParams(query, JournalId);
}

void ReadRegJournalWorkParams(TIBQuery& row, TRegJournalWorkParams& params)
{
    TIBQuery* q = &row;
    const auto restriction = [q](const char* field) { return TDateRestriction(std::uint32_t(IntOrZero(q, field))); };
    // The arguments go by position and many neighbours share a type, so two swapped restrictions
    // would still compile.
    params.Init(q->FieldByName(QStringLiteral("RJ_ID")).Value(),
                q->FieldByName(QStringLiteral("RJ_NAME")).IsNull() ? QString()
                                                                    : q->FieldByName(QStringLiteral("RJ_NAME")).AsString(),
                IntOrZero(q, "RJ_TYPE"), q->FieldByName(QStringLiteral("RJ_USER_ACCESS_PARAMS_ID")).Value(),
                std::uint32_t(IntOrZero(q, "RJ_MAIN_BIT_PARAMS")), std::uint32_t(IntOrZero(q, "RJ_MAIN_ACCESS_RIGHTS")),
                DateOrZero(q, "RJ_DOC_VIEW_START_DATE"), DateOrZero(q, "RJ_DOC_VIEW_STOP_DATE"),
                restriction("RJ_REGISTER_DATE_RESTRICTION"), restriction("RJ_TO_EXECUTE_DATE_RESTRICTION"),
                restriction("RJ_TASK_DATE_RESTRICTION"), restriction("RJ_TASK_STAGE_DATE_RESTRICTION"),
                restriction("RJ_CLOSE_DATE_RESTRICTION"), std::uint32_t(IntOrZero(q, "RJ_TERM_LIMITS")),
                q->FieldByName(QStringLiteral("RJ_IMPORT_OBTAIN_TYPE_ID")).Value(),
                q->FieldByName(QStringLiteral("RJ_IMPORT_OFFICIAL_ID")).Value());
}

bool LoadRegJournalWorkParams(TDirectoryLookUp& lookUp, const Variant& journalId, TRegJournalWorkParams& params)
{
    // With params.Id at 5, a call for 5 ends here without a query, one for 7 loads, and one for
    // Null goes on to clear. Two empty ids are tested apart from equality, as one may be Empty and
    // the other Null.
    if (journalId == params.Id || (journalId.IsEmptyOrNull() && params.Id.IsEmptyOrNull()))
        return true;
    if (journalId.IsEmptyOrNull()) {
        params.Clear();
        return true;
    }
    // Without a database the parameters stay as they were, whereas a database error clears them.
    TLocalDataModule* holder = lookUp.DataModule();
    if (!holder || !holder->Database())
        return false;
    TEXIBQuery* item = holder->AddQuery(false, false, 0);
    try {
        // Set before Open, which needs the transaction. With rec_version the statement reads the
        // last committed version of a row that another transaction is changing, and nowait keeps
        // it from waiting on a lock.
        item->Transaction()->Params() = QStringList{QStringLiteral("read"), QStringLiteral("read_committed"),
                                                    QStringLiteral("rec_version"), QStringLiteral("nowait")};
        TIBQuery* q = item->Query();
        q->SQL() = QStringList{QStringLiteral("SELECT * FROM SYS$GETREGJOURNALPARAMS(:ID)")};
        q->ParamByName(QStringLiteral("ID")).SetValue(journalId);
        q->Open();
        // A journal without a row is no error: the parameters become zeros and Nulls and the
        // answer is still true.
        if (q->IsEmpty()) {
            params.Clear();
            params.Init(Variant::Null(), QString(), 0, Variant::Null(), 0, 0, 0.0, 0.0, TDateRestriction(),
                        TDateRestriction(), TDateRestriction(), TDateRestriction(), TDateRestriction(), 0,
                        Variant::Null(), Variant::Null());
        } else {
            ReadRegJournalWorkParams(*q, params);
        }
        q->Close();
        holder->RemoveQuery(item);
        return true;
    } catch (const EIBError& error) {
        // The query goes before the error is reported, so its transaction is not held while the
        // user reads the message.
        holder->RemoveQuery(item);
        params.Clear();
        ProcessDatabaseError(holder, error, lookUp.WindowCode, lookUp.OwnerForm, {}, true);
        return false;
    } catch (...) {
        // Other exceptions are left to the caller, but the temporary query must not stay behind in
        // the holder.
        holder->RemoveQuery(item);
        throw;
    }
}
