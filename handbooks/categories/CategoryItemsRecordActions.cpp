// The record actions of the data-by-categories window: add, duplicate, edit of one record or of
// several at once, and the move of records onto another category, for each of the eight kinds,
// with the reading of a record into its data object and the binding of its statements.
//
// One road serves every kind: the work transaction holds the locks from the access check to
// the end of the action, the editor gets that transaction (a new record it stores lives only
// there until the commit), and every way out that is not the commit after the write rolls it
// back, an exception included.
#include "handbooks/categories/CategoryItemsForm.h"

#include "filters/Localfilters.h"
#include "framework/forms/DBExtStandardActions.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Variantservice.h"
#include "framework/foundation/Windowservice.h"
#include "framework/pickers/DBTreeView.h"
#include "handbooks/categories/CategoryItemsDragDrop.h"
#include "handbooks/categories/CategoryItemsStatements.h"
#include "handbooks/categories/Shsr.h"
#include "platform/IBError.h"
#include "platform/IBQuery.h"
#include "platform/IBTransaction.h"
#include "shell/ApplicationSettings.h"
#include "shell/Asr.h"
#include "shell/Editorlaunchers.h"

#include <type_traits>

using namespace rz::handbooks;

namespace {

// ---- Reading a record ---------------------------------------------------------------------------

Variant value(TIBQuery* q, const char* name) { return q->FieldByName(QString::fromLatin1(name)).Value(); }
// A NULL column becomes an empty string here and 0 in integer() and date(), so a data object
// filled through them no longer tells NULL from empty or zero. Fields that must keep the
// difference, such as the ids, take value() instead.
QString text(TIBQuery* q, const char* name) { return VarToStrDef(value(q, name), QString()); }
int integer(TIBQuery* q, const char* name) { return VarToIntDef(value(q, name), 0); }
TDateTime date(TIBQuery* q, const char* name) { return VarToDateTimeDef(value(q, name), 0); }

// Fills what the kinds have in common. Column names must match the read statement of the kind. The
// accountable organisations pass withTerm as false, since their state is the DONT_USE flag and not
// a pair of dates.
void readBase(TIBQuery* q, TBaseDataByCategory& d, bool withTerm)
{
    d.CATEGORY_ID.Key = value(q, "CATEGORY_ID");
    // The key is what is stored later; value 0 is the category's name that goes with it.
    // setCategory() replaces both together, so the two stay in step.
    d.CATEGORY_ID.SetValue(0, value(q, "CATEGORY_NAME"));
    if (withTerm) {
        d.START_STOP_DATE.StartTerm = date(q, "START_DATE");
        d.START_STOP_DATE.StopTerm = date(q, "STOP_DATE");
    }
}

// The address, the telephone, the e-mail and the head of an organisation, kept alike by the
// executives, the accountable organisations and the correspondents.
template <class TData> void readContacts(TIBQuery* q, TData& d)
{
    d.ADDRESS = text(q, "ADDRESS");
    d.TELEPHONE = text(q, "TELEPHONE");
    d.EMAIL = text(q, "EMAIL");
    d.OFFICIAL_LASTNAME = text(q, "OFFICIAL_LASTNAME");
    d.OFFICIAL_FIRSTNAME = text(q, "OFFICIAL_FIRSTNAME");
    d.OFFICIAL_MIDDLENAME = text(q, "OFFICIAL_MIDDLENAME");
}

// The longest term of execution and its units.
template <class TData> void readTerm(TIBQuery* q, TData& d)
{
    d.MAX_EXECUTE_TERM = integer(q, "MAX_EXECUTE_TERM");
    d.EXECUTE_TERM_UNITS = integer(q, "EXECUTE_TERM_UNITS");
}

// runRecordAction() picks among these overloads by the type of its data object, so each kind of
// data needs one of its own. The officials' overload is the one that uses edit.
void readRecord(TIBQuery* q, TOfficialData& d, bool edit)
{
    readBase(q, d, true);
    d.LASTNAME = text(q, "LASTNAME");
    d.FIRSTNAME = text(q, "FIRSTNAME");
    d.MIDDLENAME = text(q, "MIDDLENAME");
    d.CODE = text(q, "CODE");
    d.POST_ID.Key = value(q, "POST_ID");
    d.POST_ID.SetValue(0, value(q, "POST_NAME"));
    d.TELEPHONE = text(q, "TELEPHONE");
    d.EMAIL = text(q, "EMAIL");
    d.WHAT_CONSIDER = integer(q, "WHAT_CONSIDER");
    d.DESCRIPTION = text(q, "DESCRIPTION");
    d.OFFICIAL_COMPETENCE = text(q, "OFFICIAL_COMPETENCE");
    // A copy starts without the deputies' group of the original.
    if (edit)
        d.DEPUTY_GROUP_ID = value(q, "DEPUTY_GROUP_ID");
    d.DEPUTY_OFFICIAL_ID.Key = value(q, "DEPUTY_OFFICIAL_ID");
    // HasValue() looks at the key set on the line above, so the key has to come first. Without a
    // deputy the name and the number keep the values the data object started with.
    if (d.DEPUTY_OFFICIAL_ID.HasValue()) {
        d.DEPUTY_OFFICIAL_ID.Text = text(q, "DEPUTY_FULL_NAME");
        d.DEPUTY_OFFICIAL_ID.Number = integer(q, "DEPUTY_CONSIDER");
    }
    d.RECEPTION_TIME_FROM_TO.StartTerm = date(q, "RECEPTION_TIME_FROM");
    d.RECEPTION_TIME_FROM_TO.StopTerm = date(q, "RECEPTION_TIME_TO");
    d.RECEPTION_PLACE = text(q, "RECEPTION_PLACE");
    // Brought to exactly 0 or 1: a stored 2 gives 1, NULL gives 0.
    d.PRERECORD = integer(q, "PRERECORD") != 0 ? 1 : 0;
}

void readRecord(TIBQuery* q, TExecutiveData& d, bool)
{
    readBase(q, d, true);
    d.CODE = text(q, "CODE");
    d.NAME = text(q, "NAME");
    readContacts(q, d);
    // A NULL group is held as 0 and goes back through IdToVariant() in bindRecord(). QREFCOUNT is
    // only read: bindRecord() has no parameter for it.
    d.QUESTIONS_GROUP_ID = integer(q, "QUESTIONS_GROUP_ID");
    d.QREFCOUNT = integer(q, "QREFCOUNT");
    d.DESCRIPTION = text(q, "DESCRIPTION");
}

void readRecord(TIBQuery* q, TAccountableOrgData& d, bool)
{
    readBase(q, d, false);
    // A second category beside the common one, with its own key and name. Only its key is bound
    // when the record is written.
    d.DEP_CATEGORY_ID.Key = value(q, "DEP_CATEGORY_ID");
    d.DEP_CATEGORY_ID.SetValue(0, value(q, "DEP_CATEGORY_NAME"));
    d.NAME = text(q, "NAME");
    d.CODE = text(q, "CODE");
    readContacts(q, d);
    d.DESCRIPTION = text(q, "DESCRIPTION");
    d.DONT_USE = integer(q, "DONT_USE") != 0 ? 1 : 0;
}

void readRecord(TIBQuery* q, TAdministrativeUnitData& d, bool)
{
    readBase(q, d, true);
    d.CODE = text(q, "CODE");
    d.NAME = text(q, "NAME");
    d.DESCRIPTION = text(q, "DESCRIPTION");
}

void readRecord(TIBQuery* q, TQuestionData& d, bool)
{
    readBase(q, d, true);
    d.CODE = text(q, "CODE");
    d.NAME = text(q, "NAME");
    readTerm(q, d);
    d.DESCRIPTION = text(q, "DESCRIPTION");
    // With no value in the column the data object keeps the limit it started with; reading it
    // through integer() unconditionally would turn that into 0. The add branch of
    // runRecordAction() falls back the same way.
    if (!value(q, "MAX_Q_EXEC_TERM").IsEmptyOrNull())
        d.MAX_Q_EXEC_TERM = integer(q, "MAX_Q_EXEC_TERM");
}

void readRecord(TIBQuery* q, TCorrespondentData& d, bool)
{
    readBase(q, d, true);
    d.CODE = text(q, "CODE");
    d.NAME = text(q, "NAME");
    d.SHORT_NAME = text(q, "SHORT_NAME");
    d.IDENT_CODE = text(q, "IDENT_CODE");
    readContacts(q, d);
    readTerm(q, d);
    d.DESCRIPTION = text(q, "DESCRIPTION");
}

void readRecord(TIBQuery* q, TDocTypeData& d, bool)
{
    readBase(q, d, true);
    d.CODE = text(q, "CODE");
    d.NAME = text(q, "NAME");
    d.SHORT_NAME = text(q, "SHORT_NAME");
    readTerm(q, d);
    d.DESCRIPTION = text(q, "DESCRIPTION");
}

void readRecord(TIBQuery* q, TNomAffairData& d, bool)
{
    readBase(q, d, true);
    d.CODE = text(q, "CODE");
    d.NAME = text(q, "NAME");
    readTerm(q, d);
    d.STORAGE_TERM = integer(q, "STORAGE_TERM");
    d.DESCRIPTION = text(q, "DESCRIPTION");
}

// ---- Binding ------------------------------------------------------------------------------------

// Binds a parameter the statement has; the others are skipped (a batch update has only its
// head's).
class TBinder {
public:
    // Keeps a plain pointer and owns nothing, so the query must outlive the binder.
    // SetItemQueryParams() makes one on the stack for the length of one call.
    explicit TBinder(TIBQuery* q) : q_(q) {}
    // Returns the binder itself, which is what allows the chains of calls below. As a name absent
    // from the statement is passed over without an error, a parameter renamed in a statement has
    // to be renamed in bindRecord() too, or its value is no longer bound.
    TBinder& operator()(const char* name, const Variant& v)
    {
        if (TParam* p = q_->FindParam(QString::fromLatin1(name)))
            p->SetValue(v);
        return *this;
    }
    // Binds the string as it is, an empty one included, while orNull() passes it through
    // StrToVariant() first. The codes and full names use this one; the optional fields mostly use
    // orNull().
    TBinder& text(const char* name, const QString& v) { return (*this)(name, Variant(v)); }
    TBinder& orNull(const char* name, const QString& v) { return (*this)(name, StrToVariant(v)); }
    TBinder& number(const char* name, int v) { return (*this)(name, Variant(v)); }
    // The two ends are treated differently: the start is bound as a date whatever it holds, 0
    // included, while the stop goes through DateToVariant(). The parameter names are arguments
    // because the statements spell them in two ways, START_DATE and STARTDATE.
    TBinder& term(const TTerm& t, const char* start, const char* stop)
    {
        (*this)(start, Variant::FromDateTime(t.StartTerm));
        return (*this)(stop, DateToVariant(t.StopTerm));
    }

private:
    TIBQuery* q_;
};

// LASTNAME, FIRSTNAME and MIDDLENAME here carry the head of the organisation, read from the
// OFFICIAL_ columns. In the officials' bindRecord() the same parameter names carry the person the
// record is about.
template <class TData> void bindContacts(TBinder& b, const TData& d)
{
    b.orNull("ADDRESS", d.ADDRESS).orNull("TELEPHONE", d.TELEPHONE).orNull("EMAIL", d.EMAIL);
    b.orNull("LASTNAME", d.OFFICIAL_LASTNAME).orNull("FIRSTNAME", d.OFFICIAL_FIRSTNAME);
    b.orNull("MIDDLENAME", d.OFFICIAL_MIDDLENAME);
}

template <class TData> void bindTerm(TBinder& b, const TData& d)
{
    b.number("MAXEXECUTETERM", d.MAX_EXECUTE_TERM).number("EXECUTETERMUNITS", d.EXECUTE_TERM_UNITS);
}

void bindRecord(TBinder& b, const TOfficialData& d)
{
    b.text("LASTNAME", d.LASTNAME).text("FIRSTNAME", d.FIRSTNAME).text("MIDDLENAME", d.MIDDLENAME).text("CODE", d.CODE);
    b("POSTID", d.POST_ID.Key).orNull("TELEPHONE", d.TELEPHONE).orNull("EMAIL", d.EMAIL);
    b.number("WHAT_CONSIDER", d.WHAT_CONSIDER).orNull("COMPETENCE", d.OFFICIAL_COMPETENCE);
    // The group id is still a Variant, so a copy, for which readRecord() left it unread, binds
    // whatever an untouched data object holds.
    b("DEPUTYGROUPID", d.DEPUTY_GROUP_ID)("DEPUTYOFFICIALID", d.DEPUTY_OFFICIAL_ID.Key);
    // The reception hours are times of day and go through TimeToVariant(), unlike the term of
    // validity two lines below, which is bound as dates.
    b("TIMEFROM", TimeToVariant(d.RECEPTION_TIME_FROM_TO.StartTerm))("TIMETO", TimeToVariant(d.RECEPTION_TIME_FROM_TO.StopTerm));
    b.orNull("PLACE", d.RECEPTION_PLACE).number("PRERECORD", d.PRERECORD).orNull("DESCRIPTION", d.DESCRIPTION);
    b.term(d.START_STOP_DATE, "START_DATE", "STOP_DATE");
}

void bindRecord(TBinder& b, const TExecutiveData& d)
{
    b.text("NAME", d.NAME).text("CODE", d.CODE)("QGID", IdToVariant(d.QUESTIONS_GROUP_ID));
    bindContacts(b, d);
    b.orNull("DESCRIPTION", d.DESCRIPTION).term(d.START_STOP_DATE, "START_DATE", "STOP_DATE");
}

void bindRecord(TBinder& b, const TAccountableOrgData& d)
{
    // CODE of the data object is the parameter IDENTCODE here, and DONT_USE is ISPASSIVE. The
    // correspondents have both a CODE and an IDENTCODE, so the two lists can't be copied from one
    // another.
    b.text("IDENTCODE", d.CODE).text("NAME", d.NAME)("DEPCATEGORYID", d.DEP_CATEGORY_ID.Key);
    bindContacts(b, d);
    b.orNull("DESCRIPTION", d.DESCRIPTION).number("ISPASSIVE", d.DONT_USE);
}

void bindRecord(TBinder& b, const TAdministrativeUnitData& d)
{
    b.text("NAME", d.NAME).text("CODE", d.CODE).orNull("DESCRIPTION", d.DESCRIPTION);
    // This kind spells the term's parameters without the underscore. With START_DATE the binder
    // would find nothing and leave the dates unbound.
    b.term(d.START_STOP_DATE, "STARTDATE", "STOPDATE");
}

void bindRecord(TBinder& b, const TQuestionData& d)
{
    // The question's text is NAME in the data object and CONTENT in the statement. MAX_Q_EXEC_TERM
    // is a limit for the editor and isn't bound.
    b.text("CONTENT", d.NAME).text("CODE", d.CODE).orNull("DESCRIPTION", d.DESCRIPTION);
    bindTerm(b, d);
    b.term(d.START_STOP_DATE, "START_DATE", "STOP_DATE");
}

void bindRecord(TBinder& b, const TCorrespondentData& d)
{
    b.text("FULLNAME", d.NAME).text("SHORTNAME", d.SHORT_NAME).text("CODE", d.CODE).orNull("IDENTCODE", d.IDENT_CODE);
    bindContacts(b, d);
    bindTerm(b, d);
    b.orNull("DESCRIPTION", d.DESCRIPTION);
    b.term(d.START_STOP_DATE, "START_DATE", "STOP_DATE");
}

void bindRecord(TBinder& b, const TDocTypeData& d)
{
    b.text("CODE", d.CODE).text("NAME", d.NAME).orNull("SHORTNAME", d.SHORT_NAME);
    bindTerm(b, d);
    b.orNull("DESCRIPTION", d.DESCRIPTION).term(d.START_STOP_DATE, "START_DATE", "STOP_DATE");
}

void bindRecord(TBinder& b, const TNomAffairData& d)
{
    b.text("CODE", d.CODE).text("NAME", d.NAME).number("STORAGETERM", d.STORAGE_TERM);
    bindTerm(b, d);
    b.orNull("DESCRIPTION", d.DESCRIPTION).term(d.START_STOP_DATE, "START_DATE", "STOP_DATE");
}

// Binds the record when the data is of this type and tells whether it was, which lets the caller
// chain the types with || and stop at the first match. Null data gives false.
template <class TData> bool bindAs(TBinder& b, const TBaseDataByCategory* data)
{
    const auto* d = dynamic_cast<const TData*>(data);
    if (d)
        bindRecord(b, *d);
    return d != nullptr;
}

// Indexed by kind, so the order must follow the cik constants: officials, executives, accountable
// organisations, administrative units, questions, correspondents, document types, nomenclature
// affairs.
const ResourceString* const kDuplicateQuestions[kCategoryItemsKindCount] = {
    &Shsr::_strOfficialDupC,       &Shsr::_strExecutiveDupC, &Shsr::_strAccountableOrgDupC, &Shsr::_strAdminUnitDupC,
    &Shsr::_strQuestionDupC,       &Shsr::_strCorrespondentsDupC, &Shsr::_strDocTypeDupC, &Shsr::_strNomAffairDupC,
};

// Without a node the category stays as it was: the one read from the record, or none for a new
// one.
void setCategory(TBaseDataByCategory& data, TDBTreeNode* node)
{
    if (!node)
        return;
    data.CATEGORY_ID.Key = node->Id;
    data.CATEGORY_ID.SetValue(0, Variant(node->Text()));
}

} // namespace

// The parameters come from three places by kind of query: the selected node for the list, the data
// or the grid for reading, the data alone for writing. Other operations bind nothing.
void TCategoryItemsForm::SetItemQueryParams(TIBQuery* query, TQueryKind queryKind, const TBaseDataByCategory* data)
{
    TBinder bind(query);
    const int current = GetCurrentKind();
    switch (queryKind.Operation()) {
    case TQueryOperation::List: {
        TDBTreeNode* node = CategoriesTree->Selected();
        // Tested before the kind is used as an index into the descriptors, since GetCurrentKind()
        // gives -1 without a selected node.
        if (!node || !IsCategoryItemsKind(current))
            return;
        bind("CATEGORYID", node->Id)("HBACCESSGROUP", IdToVariant(CategoryItemsKinds()[current].AccessGroup));
        bind.number("BASEACCESSRIGHTS", CategoryItemsKinds()[current].AccessRights);
        return;
    }
    case TQueryOperation::ReadRecord: {
        // An id in the data wins over the grid's current row. runRecordAction() passes data only
        // for the administrative units, whose duplicate has to be read under another id than the
        // row shown; the other kinds pass null and get the current row.
        if (data && data->HasId()) {
            bind("ID", data->Id);
        } else {
            Variant id;
            bind("ID", ListGrid->GetRecordId(id));
        }
        return;
    }
    case TQueryOperation::Insert:
    case TQueryOperation::Update: {
        if (!data)
            return;
        // Common to all kinds and bound for an insert as well as an update; the chain below adds
        // the fields of the one matching type. In a batch update, parameters the statement doesn't
        // have are skipped.
        bind("ID", data->Id)("CATEGORYID", data->CATEGORY_ID.Key);
        bindAs<TOfficialData>(bind, data) || bindAs<TExecutiveData>(bind, data)
            || bindAs<TAccountableOrgData>(bind, data) || bindAs<TAdministrativeUnitData>(bind, data)
            || bindAs<TQuestionData>(bind, data) || bindAs<TCorrespondentData>(bind, data)
            || bindAs<TDocTypeData>(bind, data) || bindAs<TNomAffairData>(bind, data);
        return;
    }
    default: return;
    }
}

void TCategoryItemsForm::DoKindAction(int kind, TDBActionClass action, bool move, bool several, TDBTreeNode* node)
{
    // Keeps the descriptor table from being indexed with -1 or any other number that is no kind.
    if (!IsCategoryItemsKind(kind))
        return;
    // The choice goes by the handbook's code and not by the kind's number: a kind whose descriptor
    // has 0xF008 goes to the officials' action. A code without a case does nothing.
    switch (CategoryItemsKinds()[kind].HandbookCode) {
    case 0xF005: DoCorrespondentAction(action, move, several, node); break;
    case 0xF006: DoAdminUnitAction(action, move, several, node); break;
    case 0xF008: DoOfficialAction(action, move, several, node); break;
    case 0xF009: DoExecutiveAction(action, move, several, node); break;
    case 0xF00A: DoAccountableOrgAction(action, move, several, node); break;
    case 0xF00B: DoQuestionAction(action, move, several, node); break;
    case 0xF01A: DoDocTypeAction(action, move, several, node); break;
    case 0xF025: DoNomAffairAction(action, move, several, node); break;
    default: break;
    }
}

void TCategoryItemsForm::DoOfficialAction(TDBActionClass a, bool move, bool several, TDBTreeNode* node)
{
    // The data type, the cik constant and the launcher must belong to the same kind: the type
    // selects readRecord() and bindRecord(), while the constant selects the statements, the rights
    // and the question asked before duplicating.
    runRecordAction<TOfficialData>(cikOfficials, a, move, several, node, ShowOfficialEditor);
}

void TCategoryItemsForm::DoExecutiveAction(TDBActionClass a, bool move, bool several, TDBTreeNode* node)
{
    runRecordAction<TExecutiveData>(cikExecutives, a, move, several, node, ShowExecutiveEditor);
}

void TCategoryItemsForm::DoAccountableOrgAction(TDBActionClass a, bool move, bool several, TDBTreeNode* node)
{
    runRecordAction<TAccountableOrgData>(cikAccountableOrgs, a, move, several, node, ShowAccountableOrgEditor);
}

void TCategoryItemsForm::DoAdminUnitAction(TDBActionClass a, bool move, bool several, TDBTreeNode* node)
{
    runRecordAction<TAdministrativeUnitData>(cikAdminUnits, a, move, several, node, ShowAdminUnitEditor);
}

void TCategoryItemsForm::DoQuestionAction(TDBActionClass a, bool move, bool several, TDBTreeNode* node)
{
    runRecordAction<TQuestionData>(cikQuestions, a, move, several, node, ShowQuestionEditor);
}

void TCategoryItemsForm::DoCorrespondentAction(TDBActionClass a, bool move, bool several, TDBTreeNode* node)
{
    runRecordAction<TCorrespondentData>(cikCorrespondents, a, move, several, node, ShowCorrespondentEditor);
}

void TCategoryItemsForm::DoDocTypeAction(TDBActionClass a, bool move, bool several, TDBTreeNode* node)
{
    runRecordAction<TDocTypeData>(cikDocTypes, a, move, several, node, ShowDocTypeEditor);
}

void TCategoryItemsForm::DoNomAffairAction(TDBActionClass a, bool move, bool several, TDBTreeNode* node)
{
    runRecordAction<TNomAffairData>(cikNomAffairs, a, move, several, node, ShowNomAffairEditor);
}

// Runs in a fixed order: check and lock, read, open the editor, write, commit, refresh the list.
// Everything from the reading to the write uses one query object and its transaction, so the query
// is closed before each new text is set.
template <class TData, class TLauncher>
void TCategoryItemsForm::runRecordAction(int kind, TDBActionClass action, bool move, bool several, TDBTreeNode* node,
                                         const TLauncher& launcher)
{
    const bool add = action == TDBActionClass(typeid(TDBFAddRecord));
    const bool duplicate = action == TDBActionClass(typeid(TDBFDuplicateRecord));
    const bool edit = action == TDBActionClass(typeid(TDBFEditRecord));
    // Leaves before anything is started or locked, so there is nothing to roll back on this way
    // out.
    if ((!add && !duplicate && !edit) || !workQuery_ || !launcher.IsRegistered())
        return;
    const TCategoryItemsKindDescriptor& k = CategoryItemsKinds()[kind];
    TData data;
    data.AccessWord2 = k.AccessGroup;
    data.AccessWord4 = k.AccessRights;
    data.AccessWord5 = k.AccessParams;
    TIBTransaction* transaction = workQuery_->Transaction();
    TIBQuery* q = workQuery_->Query();
    // Separates a failed edit from a failed add or duplicate in the error report. With handbook
    // code 0xF008 an edit gives 0x1F009, and an add or a duplicate 0x1F008.
    const int errorCode = k.HandbookCode + (edit ? 0x10001 : 0x10000);
    try {
        if (add) {
            setCategory(data, node);
            // A new question starts with the term by law, both as its limit and as its proposed
            // term: if the query gives 30, both are 30. Without a row both keep their initial
            // values.
            if (kind == cikQuestions) {
                q->Close();
                q->SetSQLText(QuestionTermByLawText());
                q->Open();
                // The kind is known only at run time, but this body is compiled for all eight data
                // types. The compile-time test spares the other types from needing these members.
                if constexpr (std::is_same_v<TData, TQuestionData>) {
                    if (!q->IsEmpty()) {
                        data.MAX_Q_EXEC_TERM = VarToIntDef(q->FieldByName(QStringLiteral("MAX_Q_EXEC_TERM")).Value(),
                                                           data.MAX_Q_EXEC_TERM);
                        data.MAX_EXECUTE_TERM = data.MAX_Q_EXEC_TERM;
                    }
                }
                q->Close();
            } else if (!transaction->Active()) {
                // Nothing has been read for these kinds yet, so the transaction the editor is
                // about to get is started here.
                transaction->StartTransaction();
            }
        } else {
            if (edit) {
                bool denied = false;
                // Comes before the record is read, so that the values shown in the editor are
                // those of a record already locked. When the right is lacking the editor still
                // opens, but read-only, and the test after it rolls back.
                if (!CheckRecordsAccess(several, denied))
                    return;
                data.ReadOnly = denied;
            }
            // Asked only if the user's settings want it, with No as the default button.
            if (duplicate && GetApplicationSettings().Confirmations.DuplicateRecord
                && ShowMessageBox(this, *kDuplicateQuestions[kind], MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
                return;
            Variant current;
            ListGrid->GetRecordId(current);
            // A duplicate must not carry the id of its original, so for the other kinds the id
            // stays unset. The administrative units need it for a moment, as the parameter of the
            // statement below.
            if (edit || (duplicate && kind == cikAdminUnits))
                data.Id = current;
            if (duplicate && kind == cikAdminUnits) {
                q->Close();
                q->SetSQLText(AdminUnitDuplicateText());
                q->ParamByName(QStringLiteral("ID")).SetValue(data.Id);
                q->Open();
                // From here on the data stands for the id this statement returned, no longer for
                // the row in the grid. The reading below is therefore given the data object for
                // this kind.
                data.Id = q->FieldByName(QStringLiteral("ADMIN_UNIT_ID")).Value();
                q->Close();
            }
            if (several && edit) {
                // The editor opens on the values of the current record, while the ids of all the
                // selected ones travel with the data. The flag is looked at again after the editor
                // closes.
                data.BatchEdit = 1;
                data.SelectedIds = selectedIdsText();
            }
            q->Close();
            q->SetSQLText(BuildItemQueryText(QString(), false, CategoryItemReadKind(kind), QString()));
            SetItemQueryParams(q, CategoryItemReadKind(kind), kind == cikAdminUnits ? &data : nullptr);
            q->Open();
            if (q->IsEmpty()) {
                // Rolled back before the message, so that no lock is held while the message box
                // waits for the user. The list is then read again without a key, as the record to
                // stand on is gone.
                rollbackWork();
                ShowMessageBox(this, Asr::_msgRecordNotExists, MB_OK | MB_ICONWARNING);
                refreshList(Variant(), true);
                return;
            }
            readRecord(q, data, edit);
            q->Close();
            if (edit)
                data.SaveOriginal();
            // Has to follow SaveOriginal(): the original keeps the old category, and the
            // comparison after the write sees the move. In the opposite order a moved record would
            // look as if it had stayed where it was.
            if (move)
                setCategory(data, node);
        }

        // The transaction stays open, with its locks, for as long as the editor is shown. The
        // editor works on this same data object, and all that follows uses what it left there.
        const int result = launcher(data, this, LocalDataModule->Database(), transaction);
        // These two kinds are written whenever the editor is accepted, even if IsModified()
        // reports no change. That doesn't override the result or ReadOnly: a cancelled or
        // read-only editor never leads to a write.
        const bool alwaysWrites = kind == cikExecutives || kind == cikQuestions;
        if (result != 1 || data.ReadOnly || !(alwaysWrites || data.IsModified())) {
            rollbackWork();
            return;
        }
        // A duplicate is stored by the insert statement, like an add.
        const TQueryKind mode = edit ? CategoryItemUpdateKind(kind) : CategoryItemInsertKind(kind);
        // Both are needed: several rows asked for at the start, and the flag still set after the
        // editor. If it is no longer 1, the ordinary update of the single record is built.
        const bool batch = several && data.BatchEdit == 1;
        const QString statement = BuildItemQueryText(QString(), batch, mode, QString());
        if (statement.isEmpty()) {
            rollbackWork();
            return;
        }
        q->Close();
        q->SetSQLText(statement);
        SetItemQueryParams(q, mode, &data);
        q->ExecSQL();
        // Must precede the refresh: the list reads in its own transaction and sees only committed
        // data.
        commitWork();
        // An add, a duplicate and a batch edit always read the list anew. An edit of one record
        // does so only when its category changed and the list is filtered by category: a move from
        // 12 to 15 gives true, 12 left at 12 gives false, and with DontUseCategories on it is
        // false either way.
        bool requery = true;
        if (edit && data.BatchEdit != 1) {
            const TData* original = data.GetOriginal();
            requery = !ItemsFilter()->DontUseCategories
                      && !(original && original->CATEGORY_ID.Key == data.CATEGORY_ID.Key);
        }
        // Set only after the commit and right before the refresh it is meant for, so a rolled back
        // action never leaves it behind.
        storedItem_ = true;
        refreshList(data.Id, requery);
    } catch (const EIBError& error) {
        rollbackWork();
        ProcessDatabaseError(LocalDataModule, error, errorCode, this, {}, true);
    } catch (...) {
        rollbackWork();
        throw;
    }
}
