/*
 * Builds the search statements, list columns and result copying of lookups that show a handbook as
 * one plain list. The simple handbooks share TCommonListLookUp, which puts a statement together
 * from a THandbook description and whatever the heir adds in Restrictions. The journals,
 * additional properties and original formats derive from TCustomListLookUp directly, because they
 * search by name or by code and can move the searched column forward. In those three TextIndex
 * ties the parts together: the field searched, the column moved and the order of the copied values
 * have to agree. Restrictions given as text or variants are checked to be numbers before they
 * enter a statement, and a failed check yields an empty statement.
 */
#include "lookups/CommonListLookUps.h"

#include "framework/foundation/Dsqlservice.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/Cllsr.h"
#include "lookups/Disr.h"
#include "platform/IBQuery.h"
#include "shell/Csr.h"
#include "shell/Lookupresultdata.h"

#include <QRegularExpression>

namespace {

using Col = TLookUpColumnDef;

QString F(const char* name)
{
    return QString::fromLatin1(name);
}

// A list of whole numbers as the callers write it ("0,1,2"), fit to stand inside IN(...).
bool IsNumberList(const QString& text)
{
    // Accepts "0,1,2" and " 3 , -4 ", but not an empty text, "1,,2" or "1,". Callers for which an
    // empty list means no restriction must therefore test for that first. The expression is
    // static, so it is built once.
    static const QRegularExpression list(QStringLiteral("^\\s*-?\\d+(\\s*,\\s*-?\\d+)*\\s*$"));
    return list.match(text).hasMatch();
}

// An identifier as the text of a number; false when it is not one.
bool IdText(const Variant& id, QString& text)
{
    // The number is parsed and written out anew, so only digits and a sign reach the statement: "
    // 007 " becomes "7". An empty text or "12a" fails, and text then keeps its former content.
    bool ok = false;
    const qlonglong value = VarToStr(id).trimmed().toLongLong(&ok);
    if (ok)
        text = QString::number(value);
    return ok;
}

QStringList Lines(const QString& text)
{
    return QStringList{text};
}

} // namespace

// ---- TCommonListLookUp ----

TCommonListLookUp::TCommonListLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                     THandbook handbook)
    : TCustomListLookUp(ownerForm, database, edit, nullptr), handbook_(std::move(handbook))
{
}

// Copies the key and then the value fields in the order of ValueFields, stopping when the list has
// no more places. A list of one value thus gets only the first field, and places beyond the last
// field keep what they held. Data of another kind is left alone, and the result is still true.
bool TCommonListLookUp::SelectRecord(TIBQuery* q)
{
    TVariantLookUpData* values = AsValueList(Data);
    if (!values)
        return true;
    values->Key = q->FieldByName(F(handbook_.KeyField)).Value();
    std::int32_t index = 0;
    for (const char* field : handbook_.ValueFields) {
        if (index >= values->GetCount())
            break;
        values->SetValue(index++, q->FieldByName(F(field)).Value());
    }
    return true;
}

// The parts are joined without separators: Head ends in "WHERE " or "AND ", the LIKE condition
// follows, and the restrictions bring their own leading " AND ". For users in use this gives "...
// FROM SYS_USERS_VIEW WHERE ", the condition on COMPOSITE_NAME and " AND IS_ACTIVE=1".
QString TCommonListLookUp::GetSearchSQL()
{
    // Restrictions may set this to false when a caller's list is unfit for the statement. The text
    // it returned is then dropped and the statement stays empty.
    bool searchable = true;
    const QString restrictions = Restrictions(searchable);
    if (!searchable)
        return QString();
    return handbook_.Head + LookUpLike(*this, F(handbook_.SearchField)) + restrictions;
}

void TCommonListLookUp::NotFound()
{
    ShowLookUpNotFound(*this, handbook_.NotFoundMessage);
}

// By default a handbook has no further conditions. An heir's text must begin with " AND ", as it
// directly follows the search condition; the flag arrives as true and needs setting only to refuse
// the search.
QString TCommonListLookUp::Restrictions(bool&)
{
    return QString();
}

// ---- TSystemUsersLookUp ----

TSystemUsersLookUp::TSystemUsersLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TCommonListLookUp(ownerForm, database, edit,
                        {QStringLiteral("SELECT USER_ID,IS_ACTIVE,COMPOSITE_NAME FROM SYS_USERS_VIEW WHERE "),
                         "COMPOSITE_NAME", "USER_ID", {"COMPOSITE_NAME"}, Cllsr::_strUserNameLEM1})
{
    FormCaption = Cllsr::_strUserDFC;
    ListCaption = Cllsr::_strUserDBC;
    ListWidth = 247;
    HasStateFilter = true;
    StateFilterCaption = Cllsr::_strUserCB;
    SetLookUpSettingsKey(*this, QStringLiteral("Lookups\\SystemUsers"));
}

// Here 1 marks a record in use, the reverse of DONT_USE and UNUSED_FORMAT in the other lookups,
// where 0 does.
QString TSystemUsersLookUp::Restrictions(bool&)
{
    return IncludeInactive ? QString() : QStringLiteral(" AND IS_ACTIVE=1");
}

void TSystemUsersLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    // The tags are needed only during this call, since no column of this list is moved afterwards.
    // Lookups whose InitForm moves a column keep them in tags_ instead.
    TLookUpColumnTags tags;
    // The values are listed as 1, 0, while the DONT_USE column of the journals lists 0, 1. The
    // value for a record in use so comes first in both, which lets them share NotInUsePickList.
    tags.Add(add, window,
             {{F("IS_ACTIVE"), Cllsr::_strUserStateCH, Cllsr::_strUserStateCHH, 21, false, 0, Col::Centred,
               {QStringLiteral("1"), QStringLiteral("0")}, NotInUsePickList()},
              {F("COMPOSITE_NAME"), Cllsr::_strUserNameCH, Cllsr::_strUserNameCHH, 220, false}});
}

// ---- TSystemUserGroupsLookUp ----

TSystemUserGroupsLookUp::TSystemUserGroupsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TCommonListLookUp(ownerForm, database, edit,
                        {QStringLiteral("SELECT SYS_USERS_GROUP_ID,SYS_USERS_GROUP_NAME FROM SYS_USER_GROUPS_VIEW WHERE "),
                         "SYS_USERS_GROUP_NAME", "SYS_USERS_GROUP_ID", {"SYS_USERS_GROUP_NAME"},
                         Cllsr::_strUserGroupLEM1})
{
    FormCaption = Cllsr::_strUserGroupDFC;
    ListCaption = Cllsr::_strUserGroupDBC;
    // The 220 is the width AddColumns gives the single column, so the two have to be changed
    // together.
    ListWidth = 220 + 7;
    SetLookUpSettingsKey(*this, QStringLiteral("Lookups\\SystemUserGroups"));
}

void TSystemUserGroupsLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    add(window, 220, Cllsr::_strUserGroupNameCH, F("SYS_USERS_GROUP_NAME"), Cllsr::_strUserGroupNameCHH, false);
}

// ---- TSystemObjectsLookUp ----

TSystemObjectsLookUp::TSystemObjectsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TCommonListLookUp(ownerForm, database, edit,
                        {QStringLiteral("SELECT PHIS_OBJECT_ID, PHIS_OBJECT_DESCRIPTION FROM SYS_PHISICAL_OBJECTS_VIEW "
                                        "WHERE PHIS_OBJECT_DESCRIPTION IS NOT NULL AND "),
                         "PHIS_OBJECT_DESCRIPTION", "PHIS_OBJECT_ID", {"PHIS_OBJECT_DESCRIPTION"},
                         Cllsr::_strPhisObjectNameLEM1})
{
    FormCaption = Cllsr::_strPhisObjectDFC;
    ListCaption = Cllsr::_strPhisObjectDBC;
    // The 350 repeats the column width in AddColumns.
    ListWidth = 350 + 7;
    SetLookUpSettingsKey(*this, QStringLiteral("Lookups\\SystemObjects"));
}

void TSystemObjectsLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    add(window, 350, Cllsr::_strPhisObjectNameCH, F("PHIS_OBJECT_DESCRIPTION"), Cllsr::_strPhisObjectNameCHH, false);
}

// ---- TAnalysisGroupPacksLookUp ----

TAnalysisGroupPacksLookUp::TAnalysisGroupPacksLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                                     const QString& groupingSessions)
    : TCommonListLookUp(ownerForm, database, edit,
                        {QStringLiteral("SELECT GROUP_PACK_ID,GROUP_PACK_NAME,GROUPING_SESSION,BY_MAIN_CLASSIFIER "
                                        "FROM ANALYSIS_GROUP_PACKS_VIEW WHERE "),
                         "GROUP_PACK_NAME", "GROUP_PACK_ID", {"GROUP_PACK_NAME", "GROUPING_SESSION", "BY_MAIN_CLASSIFIER"},
                         Cllsr::_strAnalysisGroupPackLEM1}),
      GroupingSessions(groupingSessions)
{
    FormCaption = Cllsr::_strAnalysisGroupPacksDFC;
    ListCaption = Cllsr::_strAnalysisGroupPacksDBC;
    ListWidth = 355;
}

// Packs by the main classifier are left out unless ShowMainClassifierPacks is set, and an empty
// GroupingSessions means no limit by session. With the flag off and "0,1" the result is " AND
// BY_MAIN_CLASSIFIER=0 AND GROUPING_SESSION IN(0,1)".
QString TAnalysisGroupPacksLookUp::Restrictions(bool& searchable)
{
    QString text;
    if (!ShowMainClassifierPacks)
        text += QStringLiteral(" AND BY_MAIN_CLASSIFIER=0");
    if (!GroupingSessions.isEmpty()) {
        // The list goes into the statement as it stands, so it must be a list of numbers.
        searchable = IsNumberList(GroupingSessions);
        // The text is completed even when the list failed the check, because GetSearchSQL then
        // discards it.
        text += QStringLiteral(" AND GROUPING_SESSION IN(") + GroupingSessions + QStringLiteral(")");
    }
    return text;
}

// Serves two kinds of data: a value list is filled by the base class from ValueFields, a
// TAnalysisGroupPackLUData member by member. A field added to one of them must be added to the
// other by hand.
bool TAnalysisGroupPacksLookUp::SelectRecord(TIBQuery* q)
{
    if (AsValueList(Data))
        return TCommonListLookUp::SelectRecord(q);
    if (auto* pack = dynamic_cast<TAnalysisGroupPackLUData*>(Data)) {
        pack->Key = q->FieldByName(F("GROUP_PACK_ID")).Value();
        pack->Text = q->FieldByName(F("GROUP_PACK_NAME")).AsString();
        pack->Number = q->FieldByName(F("GROUPING_SESSION")).AsInteger();
        // Any value other than zero becomes 1, so the flag holds just 0 or 1.
        pack->Flag = q->FieldByName(F("BY_MAIN_CLASSIFIER")).AsInteger() != 0 ? 1 : 0;
    }
    return true;
}

void TAnalysisGroupPacksLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    add(window, 350, Cllsr::_strAnalysisGroupPackNameCH, F("GROUP_PACK_NAME"), Cllsr::_strAnalysisGroupPackNameCHH,
        false);
}

// ---- TFormTemplatesLookUp ----

TFormTemplatesLookUp::TFormTemplatesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                           const QString& formCode)
    : TCommonListLookUp(ownerForm, database, edit,
                        {QStringLiteral("SELECT FORM_TEMPLATE_ID,FORM_TEMPLATE_NAME,TEMPLATE_TYPE,OWNER_NAME "
                                        "FROM SYS_FORM_TEMPLATES_VIEW WHERE "),
                         "FORM_TEMPLATE_NAME", "FORM_TEMPLATE_ID", {"FORM_TEMPLATE_NAME"}, Cllsr::_strFormTemplateLEM1}),
      FormCode(formCode)
{
    FormCaption = Cllsr::_strFormTemplatesDFC;
    ListCaption = Cllsr::_strFormTemplatesDBC;
    ListWidth = 277;
    SetLookUpSettingsKey(*this, QStringLiteral("Lookups\\FormTemplates"));
}

// The form code is text, so it goes through QuoteSearchText instead of a number check. The
// condition is added for an empty code too; it does not mean templates of all forms.
QString TFormTemplatesLookUp::Restrictions(bool&)
{
    return QStringLiteral(" AND FORM_CODE=") + QuoteSearchText(FormCode, TSqlTrimMode::None);
}

void TFormTemplatesLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    TLookUpColumnTags tags;
    // The three stored values are matched by position with the lines of the resource string. A
    // further template type needs both a value here and a line there.
    tags.Add(add, window,
             {{F("TEMPLATE_TYPE"), Cllsr::_strFormTemplateTypeCH, Cllsr::_strFormTemplateTypeCHH, 21, false, 0,
               Col::Centred, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")},
               QString(Cllsr::_strFormTemplateTypePL).split(QLatin1Char('\n'))},
              {F("FORM_TEMPLATE_NAME"), Cllsr::_strFormTemplateNameCH, Cllsr::_strFormTemplateNameCHH, 250, false},
              {F("OWNER_NAME"), Cllsr::_strFormTemplateOwnerCH, Cllsr::_strFormTemplateOwnerCHH, 130, true, 0,
               Col::Hidden}});
}

// ---- TTransferredDataTypesLookUp ----

TTransferredDataTypesLookUp::TTransferredDataTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                                         TLookUpEdit* edit, const QString& dataTypeIds)
    : TCommonListLookUp(ownerForm, database, edit,
                        {QStringLiteral("SELECT TRANSFERRED_DATA_TYPE_ID,TRANSFERRED_DATA_TYPE_NAME FROM SYS_TDT_VIEW WHERE "),
                         "TRANSFERRED_DATA_TYPE_NAME", "TRANSFERRED_DATA_TYPE_ID", {"TRANSFERRED_DATA_TYPE_NAME"},
                         Cllsr::_strTransferredDTLEM1}),
      DataTypeIds(dataTypeIds)
{
    FormCaption = Cllsr::_strTransferredDTDFC;
    ListCaption = Cllsr::_strTransferredDTDBC;
    // The 345 repeats the column width in AddColumns.
    ListWidth = 345 + 7;
    SetLookUpSettingsKey(*this, QStringLiteral("Lookups\\TransferredDataTypes"));
}

QString TTransferredDataTypesLookUp::Restrictions(bool& searchable)
{
    // An empty list means no restriction. It has to leave before the check, which would refuse it
    // and so stop the search altogether.
    if (DataTypeIds.isEmpty())
        return QString();
    searchable = IsNumberList(DataTypeIds);
    return QStringLiteral(" AND TRANSFERRED_DATA_TYPE_ID IN(") + DataTypeIds + QStringLiteral(")");
}

void TTransferredDataTypesLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    add(window, 345, Cllsr::_strTransferredDTNameCH, F("TRANSFERRED_DATA_TYPE_NAME"), Cllsr::_strTransferredDTNameCHH,
        false);
}

// ---- TRegJournalsLookUp ----

TRegJournalsLookUp::TRegJournalsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                       const QString& journalTypes)
    : TCustomListLookUp(ownerForm, database, edit, nullptr)
{
    initLookUp(journalTypes);
}

TRegJournalsLookUp::TRegJournalsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request,
                                       const QString& journalTypes)
    : TCustomListLookUp(ownerForm, database, request, nullptr)
{
    initLookUp(journalTypes);
}

TRegJournalsLookUp::~TRegJournalsLookUp() = default;

// Shared by both constructors, so that a lookup made for an edit and one made for a request start
// with the same captions, filter and settings key.
void TRegJournalsLookUp::initLookUp(const QString& journalTypes)
{
    JournalTypes = journalTypes;
    FormCaption = Cllsr::_strRegJournalsDFC;
    ListCaption = Cllsr::_strRegJournalsDBC;
    ListWidth = 343;
    HasStateFilter = true;
    StateFilterCaption = Cllsr::_strRegJournalsCB;
    Settings.IgnoreStateOnAutoSearch = false;
    SetLookUpSettingsKey(*this, QStringLiteral("Lookups\\RegJournals"));
}

// Appends the conditions on department, journal types and the excluded journal, skipping those
// left empty. False means that a value was not a number; parts may then already hold some
// conditions, so the caller must drop them. Both the search and LoadByKey use it, so a journal
// outside the restrictions cannot be loaded by its key either.
bool TRegJournalsLookUp::addRestrictions(QStringList& parts, bool& connected) const
{
    QString id;
    if (!DepartmentId.IsEmptyOrNull()) {
        if (!IdText(DepartmentId, id))
            return false;
        parts << GetWhereOrAnd(connected) + QStringLiteral("DEPARTMENT_INFO_ID=") + id;
    }
    if (!JournalTypes.isEmpty()) {
        if (!IsNumberList(JournalTypes))
            return false;
        parts << GetWhereOrAnd(connected) + QStringLiteral("REG_JOURNAL_TYPE IN(") + JournalTypes + QStringLiteral(")");
    }
    if (!ExcludedJournalId.IsEmptyOrNull()) {
        if (!IdText(ExcludedJournalId, id))
            return false;
        parts << GetWhereOrAnd(connected) + QStringLiteral("REG_JOURNAL_ID!=") + id;
    }
    return true;
}

QString TRegJournalsLookUp::GetSearchSQL()
{
    QStringList parts{QStringLiteral("SELECT * FROM REG_JOURNALS_SELECT_VIEW")};
    // Tells GetWhereOrAnd whether a condition has been written yet. The SELECT has none, so it
    // starts as false, and the same variable must pass through all the steps, or a second WHERE
    // would appear.
    bool connected = false;
    if (!addRestrictions(parts, connected))
        return QString();
    if (!IncludeInactive)
        parts << GetWhereOrAnd(connected) + QStringLiteral("DONT_USE=0");
    // The parentheses matter: AND binds tighter than OR, so without them the department, type and
    // state conditions would apply to the name alone, and a matching code would bring in any
    // journal.
    if (Settings.MultiFieldsSearch)
        parts << GetWhereOrAnd(connected) + QStringLiteral("(") + LookUpLike(*this, F("REG_JOURNAL_NAME"))
                     + QStringLiteral(" OR ") + LookUpLike(*this, F("REG_JOURNAL_CODE")) + QStringLiteral(")");
    else
        parts << GetWhereOrAnd(connected)
                     + LookUpLike(*this, TextIndex == 1 ? F("REG_JOURNAL_CODE") : F("REG_JOURNAL_NAME"));
    // Joined without a separator, so the blank before a condition has to come from GetWhereOrAnd.
    return parts.join(QString());
}

// Text data receives only the id and the name. A value list takes name, code and type in this
// order, which matches TextIndex: 0 the name, 1 the code.
bool TRegJournalsLookUp::SelectRecord(TIBQuery* q)
{
    if (auto* text = dynamic_cast<TTextLUData*>(Data)) {
        text->Key = q->FieldByName(F("REG_JOURNAL_ID")).Value();
        text->Text = q->FieldByName(F("REG_JOURNAL_NAME")).AsString();
    } else if (TVariantLookUpData* values = AsValueList(Data)) {
        CopyToValueList(*values, q, F("REG_JOURNAL_ID"), {"REG_JOURNAL_NAME", "REG_JOURNAL_CODE", "REG_JOURNAL_TYPE"});
    }
    return true;
}

void TRegJournalsLookUp::NotFound()
{
    ShowLookUpNotFound(*this, Cllsr::_strRegJournalLEM1);
}

void TRegJournalsLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    // Name and code carry the tags 1 and 2, which is TextIndex + 1, so that InitForm can find the
    // searched column. The other two columns have tag 0 and are not moved.
    tags_.Add(add, window,
              {{F("DONT_USE"), Csr::_strStateCH, Csr::_strStateCHH, 21, false, 0, Col::Centred,
                {QStringLiteral("0"), QStringLiteral("1")}, NotInUsePickList()},
               {F("REG_JOURNAL_NAME"), Csr::_strNameCH, Cllsr::_strRegJournalNameCHH, 250, false, 1},
               {F("REG_JOURNAL_CODE"), Csr::_strCodeCH, Cllsr::_strRegJournalCodeCHH, 65, false, 2, Col::Centred},
               {F("DEP_FULL_NAME"), Cllsr::_strRegJournalOwnerCH, Cllsr::_strRegJournalOwnerCHH, 250, true, 0,
                Col::Hidden}});
}

void TRegJournalsLookUp::InitForm(TListLookUpForm* window)
{
    // The index must be clamped before it is used: an index of 5 would ask for tag 6, which no
    // column has. With 1 the code column, tag 2, goes to position 1, right after the state column
    // at 0.
    ClampTextIndex(*this, 0, 1);
    tags_.MoveTagTo(window, TextIndex + 1, 1);
}

// Loads a journal without a window: key kind 0 compares the id, 1 the code. The state is not
// tested, so a journal no longer in use is still found by its key, unlike in a search without
// IncludeInactive.
void TRegJournalsLookUp::LoadByKey(const Variant& key, std::int32_t keyKind, bool)
{
    if (!Data)
        return;
    QStringList lines{QStringLiteral("SELECT * FROM REG_JOURNALS_SELECT_VIEW")};
    bool connected = false;
    if (!addRestrictions(lines, connected)) {
        // With an unusable restriction it is unknown whether the journal is allowed, so the former
        // record is cleared and not kept.
        Data->Clear(false);
        return;
    }
    if (keyKind == 1)
        lines << GetWhereOrAnd(connected) + QStringLiteral("REG_JOURNAL_CODE=:ID");
    else if (keyKind == 0)
        lines << GetWhereOrAnd(connected) + QStringLiteral("REG_JOURNAL_ID=:ID");
    LoadLookUpByKey(*this, lines, key, false);
}

// ---- TAddPropertyInfoLookUp ----

TAddPropertyInfoLookUp::TAddPropertyInfoLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TCustomListLookUp(ownerForm, database, edit, nullptr)
{
    initLookUp();
}

TAddPropertyInfoLookUp::TAddPropertyInfoLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                               const TLookUpRequest& request)
    : TCustomListLookUp(ownerForm, database, request, nullptr)
{
    initLookUp();
}

void TAddPropertyInfoLookUp::initLookUp()
{
    FormCaption = Cllsr::_strAddPropertyInfoDFC;
    ListCaption = Cllsr::_strAddPropertyInfoDBC;
    UseInfoFilter = true;
    // The masks start with all bits set and are written into the filter call as they stand. They
    // have an effect only while UseInfoFilter is true.
    ObjectTypeMask = -1;
    JournalTypeMask = -1;
    SetLookUpSettingsKey(*this, QStringLiteral("Lookups\\AddPropertyInfo"));
}

QString TAddPropertyInfoLookUp::filterJoin() const
{
    return QStringLiteral("LEFT JOIN COMPL$ADDPROPERTYINFOFILTER(I.ADD_PROPERTY_INFO_ID,") + QString::number(JournalTypeMask)
           + QStringLiteral(",") + QString::number(ObjectTypeMask) + QStringLiteral(") F ON 1=1");
}

QString TAddPropertyInfoLookUp::GetSearchSQL()
{
    QString sql = QStringLiteral("SELECT * FROM ADD_PROPERTIES_INFO_VIEW I ");
    if (UseInfoFilter)
        sql += filterJoin() + QStringLiteral(" ");
    sql += QStringLiteral(" WHERE ");
    if (Settings.MultiFieldsSearch)
        sql += QStringLiteral("(") + LookUpLike(*this, F("I.ADD_PROPERTY_NAME")) + QStringLiteral(" OR ")
               + LookUpLike(*this, F("I.ADD_PROPERTY_CODE")) + QStringLiteral(")");
    else
        sql += LookUpLike(*this, TextIndex > 0 ? F("I.ADD_PROPERTY_CODE") : F("I.ADD_PROPERTY_NAME"));
    // F exists only when the join was added above, so both depend on the same flag. The condition
    // also drops properties for which the procedure returned no row, as F.RESULT is null there.
    if (UseInfoFilter)
        sql += QStringLiteral(" AND F.RESULT=1");
    return sql;
}

bool TAddPropertyInfoLookUp::SelectRecord(TIBQuery* q)
{
    if (TVariantLookUpData* values = AsValueList(Data))
        CopyToValueList(*values, q, F("ADD_PROPERTY_INFO_ID"),
                        {"ADD_PROPERTY_NAME", "ADD_PROPERTY_CODE", "ADD_PROPERTY_ATTRIBUTES", "ADD_PROPERTY_FORMAT",
                         "ADD_PROPERTY_SHORT_NAME", "ADD_PROPERTY_COMMENT"});
    return true;
}

void TAddPropertyInfoLookUp::NotFound()
{
    ShowLookUpNotFound(*this, Cllsr::_strAddPropertyInfoLEM1);
}

void TAddPropertyInfoLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    tags_.Add(add, window,
              {{F("ADD_PROPERTY_NAME"), Csr::_strNameCH, Cllsr::_strAddPropertyInfoNCHH, 180, false, 1},
               {F("ADD_PROPERTY_CODE"), Csr::_strCodeCH, Cllsr::_strAddPropertyInfoCHH, 85, false, 2},
               {F("ADD_PROPERTY_COMMENT"), Csr::_strCommentCH, Csr::_strCommentCH, 250, true, 0, Col::Hidden}});
}

void TAddPropertyInfoLookUp::InitForm(TListLookUpForm* window)
{
    ClampTextIndex(*this, 0, 1);
    // This list has no state column, so the searched column goes to position 0 and not to 1 as
    // with the journals.
    tags_.MoveTagTo(window, TextIndex + 1, 0);
}

// The statement is built in lines: SELECT, the optional join, WHERE, the key condition and the
// filter's result. Key kind 0 compares the id; kind 1 compares the code with both sides in upper
// case, so "ab1" finds "AB1". The filter applies here as in the search, so a property it rejects
// is not loaded.
void TAddPropertyInfoLookUp::LoadByKey(const Variant& key, std::int32_t keyKind, bool)
{
    QStringList lines = Lines(QStringLiteral("SELECT * FROM ADD_PROPERTIES_INFO_VIEW I"));
    if (UseInfoFilter)
        lines << filterJoin();
    lines << QStringLiteral("WHERE");
    if (keyKind == 0)
        lines << QStringLiteral("I.ADD_PROPERTY_INFO_ID=:ID");
    else if (keyKind == 1)
        lines << QStringLiteral("UPPER(I.ADD_PROPERTY_CODE)=UPPER(:ID)");
    if (UseInfoFilter)
        lines << QStringLiteral("AND F.RESULT=1");
    LoadLookUpByKey(*this, lines, key, false);
}

// ---- TDocOriginalFormatsLookUp ----

TDocOriginalFormatsLookUp::TDocOriginalFormatsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TCustomListLookUp(ownerForm, database, edit, nullptr)
{
    // An empty type means that formats of both types are listed; GetSearchSQL adds the type
    // condition only for a value that is set.
    FormatType.Clear();
    FormCaption = Disr::_strDocOriginalFormatsDFC;
    ListCaption = Disr::_strDocOriginalFormatsDBC;
    ListWidth = 385;
    HasStateFilter = true;
    StateFilterCaption = Csr::_strPassiveDataCBH;
    SetLookUpSettingsKey(*this, QStringLiteral("Lookups\\OriginalFormats"));
}

TDocOriginalFormatsLookUp::~TDocOriginalFormatsLookUp()
{
    FormatType.Clear();
}

// Decides the order of the values: with two or more the extension is at 0 and the name at 1,
// otherwise the name stands alone. The search, SelectRecord and InitForm must follow the same
// rule, or the edit would search one field and show another. Without a value list the answer is
// false.
bool TDocOriginalFormatsLookUp::extensionFirst() const
{
    const TVariantLookUpData* values = AsValueList(Data);
    return values && values->GetCount() >= 2;
}

QString TDocOriginalFormatsLookUp::GetSearchSQL()
{
    QString sql = QStringLiteral("SELECT * FROM DOC_ORIGINAL_FORMATS_VIEW WHERE ");
    if (Settings.MultiFieldsSearch)
        sql += QStringLiteral("(") + LookUpLike(*this, F("DOC_ORIGINAL_FORMAT_NAME")) + QStringLiteral(" OR ")
               + LookUpLike(*this, F("DOC_ORIGINAL_FORMAT_EXTENSION")) + QStringLiteral(")");
    else
        sql += LookUpLike(*this, extensionFirst() && TextIndex == 0 ? F("DOC_ORIGINAL_FORMAT_EXTENSION")
                                                                      : F("DOC_ORIGINAL_FORMAT_NAME"));
    if (!FormatType.IsEmptyOrNull()) {
        QString type;
        // A type that is not a number gives up the whole statement; leaving out the condition
        // would list formats the caller meant to exclude.
        if (!IdText(FormatType, type))
            return QString();
        sql += QStringLiteral(" AND DOC_ORIGINAL_FORMAT_TYPE=") + type;
    }
    if (!IncludeInactive)
        sql += QStringLiteral(" AND UNUSED_FORMAT=0");
    return sql;
}

bool TDocOriginalFormatsLookUp::SelectRecord(TIBQuery* q)
{
    TVariantLookUpData* values = AsValueList(Data);
    if (!values)
        return true;
    if (values->GetCount() < 2)
        CopyToValueList(*values, q, F("DOC_ORIGINAL_FORMAT_ID"), {"DOC_ORIGINAL_FORMAT_NAME"});
    else
        CopyToValueList(*values, q, F("DOC_ORIGINAL_FORMAT_ID"),
                        {"DOC_ORIGINAL_FORMAT_EXTENSION", "DOC_ORIGINAL_FORMAT_NAME", "DOC_ORIGINAL_FORMAT_TYPE"});
    return true;
}

void TDocOriginalFormatsLookUp::NotFound()
{
    ShowLookUpNotFound(*this, Disr::_strDocOriginalFormatLEM1);
}

void TDocOriginalFormatsLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    const QStringList zeroOne{QStringLiteral("0"), QStringLiteral("1")};
    // Extension and name have the tags 0 and 1, equal to their TextIndex when the extension comes
    // first. The type and the state take 2 and 3, so that neither is mistaken for a searched
    // column.
    tags_.Add(add, window,
              {{F("UNUSED_FORMAT"), Csr::_strStateCH, Csr::_strStateCHH, 21, false, 3, Col::Centred, zeroOne,
                NotInUsePickList()},
               {F("DOC_ORIGINAL_FORMAT_NAME"), Csr::_strNameCH, Disr::_strDocOriginalFormatNCHH, 280, false, 1},
               {F("DOC_ORIGINAL_FORMAT_TYPE"), Disr::_strDocOriginalFormatTCH, Disr::_strDocOriginalFormatTCHH, 20, true,
                2, Col::Centred, zeroOne, QString(Disr::_strDocOriginalFormatTKeyList).split(QLatin1Char('\n'))},
               {F("DOC_ORIGINAL_FORMAT_EXTENSION"), Csr::_strCodeCH, Disr::_strDocOriginalFormatCCHH, 55, false, 0,
                Col::Centred}});
}

void TDocOriginalFormatsLookUp::InitForm(TListLookUpForm* window)
{
    // With TextIndex 0 the extension, added last, moves to position 1 beside the state column.
    // When the edit shows only the name nothing needs moving, as the name column is already there.
    if (extensionFirst())
        tags_.MoveTagTo(window, TextIndex, 1);
}
