/*
 * Supplies the search SELECT, the grid columns and the copying of the chosen row for lookups over
 * single handbook views. applyKind sets a lookup up during construction; GetSearchSQL turns the
 * search settings into LIKE conditions, AddColumns describes the window's grid, and SelectRecord
 * writes the row into Data, whose dynamic type decides which fields are taken. TextIndex and tags_
 * link these steps: where a lookup has InitForm, it limits TextIndex and then moves the column
 * with that tag, so AddColumns must have recorded the tags before.
 */
#include "lookups/ListLookUps.h"

#include "framework/grid/DBExtGrid.h"
#include "framework/pickers/ListLookUpForm.h"
#include "framework/pickers/LookUpEditData.h"
#include "lookups/Lusr.h"
#include "lookups/Shsr.h"
#include "platform/IBQuery.h"
#include "shell/Csr.h"
#include "shell/Windowcodes.h"
#include "shell/Lookupresultdata.h"

namespace {

using Col = TLookUpColumnDef;

// Converts names held in const char* variables, such as the items of LikeAny or the handbook's
// prefix, which QStringLiteral cannot take because it needs a literal.
QString F(const char* name)
{
    return QString::fromLatin1(name);
}

// The fields joined by " OR ", each as the lookup's LIKE condition.
QString LikeAny(const TDirectoryLookUp& lookUp, std::initializer_list<const char*> fields)
{
    QStringList conditions;
    for (const char* field : fields)
        conditions << LookUpLike(lookUp, F(field));
    // The joined text has no brackets of its own. A caller that goes on with AND has to add them,
    // as the lookups with a state filter do.
    return conditions.join(QStringLiteral(" OR "));
}

// The column for the DONT_USE flag, with the values "0" and "1" paired with the pictures or texts
// of NotInUsePickList. Its tag of -1 lies outside the ranges that InitForm clamps TextIndex to, so
// MoveTagTo is never asked for it and the column keeps its place at the front.
Col StateColumn()
{
    return {F("DONT_USE"), Csr::_strStateCH, Csr::_strStateCHH, 21, false, -1, Col::Centred,
            {QStringLiteral("0"), QStringLiteral("1")}, NotInUsePickList()};
}

} // namespace

// ---- TPlainListLookUp ----

void TPlainListLookUp::applyKind(const TListLookUpKind& kind)
{
    // Called from the constructor template's body, when the base class is already complete, so
    // these assignments replace whatever defaults it has set.
    FormCaption = kind.FormCaption;
    ListCaption = kind.ListCaption;
    ListWidth = kind.ListWidth;
    // An empty caption leaves HasStateFilter as the base class set it. The two lookups that pass a
    // caption, declarant categories and social statuses, are also the ones that show StateColumn
    // and test IncludeInactive in their SELECT; a new lookup with a state filter needs all three.
    if (!kind.StateFilterCaption.isEmpty()) {
        HasStateFilter = true;
        StateFilterCaption = kind.StateFilterCaption;
    }
    WindowCode = kind.WindowCode;
    SetLookUpSettingsKey(*this, QString::fromLatin1(kind.SettingsKey));
    notFoundMessage_ = kind.NotFoundMessage;
}

// The message was stored by applyKind, so one override serves every lookup derived from this
// class.
void TPlainListLookUp::NotFound() { ShowLookUpNotFound(*this, notFoundMessage_); }

// ---- TDeclarantCategoriesLookUp ----

TDeclarantCategoriesLookUp::TDeclarantCategoriesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPlainListLookUp(ownerForm, database, edit,
                       {Shsr::_strDeclarantCategoriesDFC, Shsr::_strDeclarantCategoriesDBC, 444, wcDeclarantCategories,
                        Csr::_strPassiveDataCBH, "Lookups\\DeclarantCategories", Shsr::_strDeclarantCategoriesLEM1})
{
}

// Data is tried as a value list first and as a text with a key second; data of neither kind is
// left untouched and the result is false.
bool TDeclarantCategoriesLookUp::SelectRecord(TIBQuery* q)
{
    if (TVariantLookUpData* values = AsValueList(Data)) {
        const std::int32_t count = values->GetCount();
        // Lists of 2 and of 4 share one set of field names, beginning with code and full name; the
        // social status fields come last because only a list of 4 has room for them. Another
        // count, 3 included, gets the full name alone.
        if (count == 2 || count == 4)
            CopyToValueList(*values, q, F("DECLARANT_CATEGORY_ID"),
                            {"DECLARANT_CATEGORY_CODE", "CATEGORY_FULL_NAME", "DECLARANT_SOCIAL_STATUS_ID",
                             "SOCIAL_STATUS_NAME"});
        else
            CopyToValueList(*values, q, F("DECLARANT_CATEGORY_ID"), {"CATEGORY_FULL_NAME"});
        return true;
    }
    if (auto* text = dynamic_cast<TTextLUData*>(Data)) {
        // The key is taken as a variant through Value, not as text, so it keeps the field's own
        // type.
        text->Key = q->FieldByName(F("DECLARANT_CATEGORY_ID")).Value();
        text->Text = q->FieldByName(F("CATEGORY_FULL_NAME")).AsString();
        return true;
    }
    return false;
}

QString TDeclarantCategoriesLookUp::GetSearchSQL()
{
    // The bracket opened here is closed after the search conditions. AND binds tighter than OR in
    // SQL, so without it DONT_USE=0 would restrict only the last condition, and a passive category
    // matching by its full name would still be listed.
    QString sql = QStringLiteral("SELECT * FROM DECLARANT_CATEGORIES_VIEW WHERE (");
    if (Settings.MultiFieldsSearch)
        sql += LikeAny(*this, {"CATEGORY_FULL_NAME", "CATEGORY_SHORT_NAME", "DECLARANT_CATEGORY_CODE"});
    else
        sql += LookUpLike(*this, TextIndex > 0 ? F("CATEGORY_FULL_NAME") : F("DECLARANT_CATEGORY_CODE"));
    sql += QStringLiteral(")");
    // Passive categories are filtered out by the server, not by the grid, so a change of
    // IncludeInactive takes effect when the SELECT is built again.
    if (!IncludeInactive)
        sql += QStringLiteral(" AND DONT_USE=0");
    return sql;
}

void TDeclarantCategoriesLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    // The number after each column's flag is its tag, the value of TextIndex that stands for it: 0
    // for the code, 1 for the full name, 2 for the short name. It is independent of the order in
    // which the columns are listed.
    tags_.Add(add, window,
              {StateColumn(),
               {F("CATEGORY_FULL_NAME"), Csr::_strFullNameCH, Shsr::_strDeclarantCategoriesFNCHH, 280, false, 1},
               {F("CATEGORY_SHORT_NAME"), Csr::_strShortNameCH, Shsr::_strDeclarantCategoriesSNCHH, 85, false, 2},
               {F("DECLARANT_CATEGORY_CODE"), Csr::_strCodeCH, Shsr::_strDeclarantCategoriesCCHH, 50, true, 0,
                Col::Centred}});
}

void TDeclarantCategoriesLookUp::InitForm(TListLookUpForm* window)
{
    // The index is limited first, so that the tag looked for is one that AddColumns has given. The
    // target position is 1, behind the state column at 0: with TextIndex 0 the code column moves
    // up from the end to stand before the names.
    ClampTextIndex(*this, 0, 2);
    tags_.MoveTagTo(window, TextIndex, 1);
}

// ---- TDeptCategoriesLookUp ----

TDeptCategoriesLookUp::TDeptCategoriesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPlainListLookUp(ownerForm, database, edit,
                       {Shsr::_strDeptCategoriesDFC, Shsr::_strDeptCategoriesDBC, 256, wcDepartmentCategories,
                        QString(), "Lookups\\DeptCategories", Shsr::_strDeptCategoriesLEM1})
{
}

// One name is copied whatever the length of the value list; as with declarant categories, data of
// an unknown kind gives false.
bool TDeptCategoriesLookUp::SelectRecord(TIBQuery* q)
{
    if (TVariantLookUpData* values = AsValueList(Data)) {
        CopyToValueList(*values, q, F("DEP_CATEGORY_ID"), {"DEP_CATEGORY_NAME"});
        return true;
    }
    if (auto* text = dynamic_cast<TTextLUData*>(Data)) {
        text->Key = q->FieldByName(F("DEP_CATEGORY_ID")).Value();
        text->Text = q->FieldByName(F("DEP_CATEGORY_NAME")).AsString();
        return true;
    }
    return false;
}

QString TDeptCategoriesLookUp::GetSearchSQL()
{
    // The SELECT grows strictly from left to right: the LIKE condition, then the optional AND,
    // then the ORDER BY, which SQL accepts only after the whole WHERE. Without a ListForm no order
    // is asked for, so a search made without the window returns its rows in no fixed order.
    QString sql = QStringLiteral("SELECT * FROM DEPARTMENT_CATEGORIES_VIEW WHERE ") + LookUpLike(*this, F("DEP_CATEGORY_NAME"));
    // ShowSelf is false until the owner sets it, and it is read each time the SELECT is built, so
    // it has to be set before the search starts.
    if (!ShowSelf)
        sql += QStringLiteral(" AND IS_SELF=0");
    // An unsorted window lists the categories in their own order; the base appends the
    // grid's sorting when there is one.
    if (ListForm && GetOrderByText().trimmed().isEmpty())
        sql += QStringLiteral(" ORDER BY SORT_ORDER");
    return sql;
}

void TDeptCategoriesLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    // A single column needs no tag, as there is nothing to move forward; it goes directly to the
    // window's add function.
    add(window, 250, Csr::_strNameCH, F("DEP_CATEGORY_NAME"), Shsr::_strDeptCategoriesNCHH, false);
}

// ---- TStatReportsLookUp ----

TStatReportsLookUp::TStatReportsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPlainListLookUp(ownerForm, database, edit,
                       {Shsr::_strStatReportsDFC, Shsr::_strStatReportsDBC, 336, wcStatReport,
                        QString(), "Lookups\\StatReports", Shsr::_strStatReportsLEM1})
{
}

// The two casts are independent, not alternatives: data that answers to both types gets the key,
// number and comment from the first and the kind from the second. The result is true even when
// neither fits.
bool TStatReportsLookUp::SelectRecord(TIBQuery* q)
{
    if (auto* report = dynamic_cast<TCodeAndNameLUData*>(Data)) {
        report->Key = q->FieldByName(F("STAT_REPORT_ID")).Value();
        report->Code = q->FieldByName(F("STAT_REPORT_NUM")).AsString();
        report->Name = q->FieldByName(F("STAT_REPORT_COMMENT")).AsString();
    }
    if (auto* report = dynamic_cast<TStatReportLUData*>(Data))
        report->Kind = q->FieldByName(F("REP_RECEIVE_INTERVALS")).AsInteger();
    return true;
}

QString TStatReportsLookUp::GetSearchSQL()
{
    const QString head = QStringLiteral("SELECT * FROM STAT_REPORTS_INFO_VIEW WHERE ");
    if (Settings.MultiFieldsSearch)
        return head + LikeAny(*this, {"STAT_REPORT_COMMENT", "STAT_REPORT_NUM"});
    // Index 0 searches the number and another index the comment, in step with the tags in
    // AddColumns: the column InitForm brings forward is the one being searched.
    return head + LookUpLike(*this, TextIndex != 0 ? F("STAT_REPORT_COMMENT") : F("STAT_REPORT_NUM"));
}

void TStatReportsLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    tags_.Add(add, window,
              {{F("STAT_REPORT_COMMENT"), Csr::_strNameCH, Shsr::_strStatReportsNCHH, 250, false, 1},
               {F("STAT_REPORT_NUM"), Csr::_strCodeCH, Shsr::_strStatReportsCCHH, 80, false, 0}});
}

void TStatReportsLookUp::InitForm(TListLookUpForm* window)
{
    // Two tags exist, 0 and 1, hence the range. There is no state column here, so the searched
    // column goes to position 0.
    ClampTextIndex(*this, 0, 1);
    tags_.MoveTagTo(window, TextIndex, 0);
}

// ---- TAddressTypesLookUp ----

TAddressTypesLookUp::TAddressTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPlainListLookUp(ownerForm, database, edit,
                       {Shsr::_strAddressTypesDFC, Shsr::_strAddressTypesDBC, 235, wcAddressTypes,
                        QString(), "Lookups\\AddressTypes", Shsr::_strAddressTypesLEM1})
{
}

bool TAddressTypesLookUp::SelectRecord(TIBQuery* q)
{
    if (auto* type = dynamic_cast<TTextLUData*>(Data)) {
        type->Key = q->FieldByName(F("ADDRESS_TYPE_ID")).Value();
        type->Text = q->FieldByName(F("ADDRESS_TYPE_FULL_NAME")).AsString();
    }
    // Tested separately from the text above, so an address type's position is added only for data
    // that has a Number, while plain text data gets the key and full name.
    if (auto* type = dynamic_cast<TAddressTypeLUData*>(Data))
        type->Number = q->FieldByName(F("ADDRESS_TYPE_POS")).AsInteger();
    return true;
}

QString TAddressTypesLookUp::GetSearchSQL()
{
    const QString head = QStringLiteral("SELECT * FROM ADDRESS_TYPES_VIEW WHERE ");
    if (Settings.MultiFieldsSearch)
        return head + LikeAny(*this, {"ADDRESS_TYPE_FULL_NAME", "ADDRESS_TYPE_SHORT_NAME"});
    // Here 0 stands for the full name and a positive index for the short one, the same numbering
    // as the column tags. The numbering belongs to each lookup: in the report lookup above, 0 is
    // the number and 1 the name.
    return head + LookUpLike(*this, TextIndex > 0 ? F("ADDRESS_TYPE_SHORT_NAME") : F("ADDRESS_TYPE_FULL_NAME"));
}

void TAddressTypesLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    tags_.Add(add, window,
              {{F("ADDRESS_TYPE_FULL_NAME"), Csr::_strFullNameCH, Shsr::_strAddressTypesFNCHH, 150, false, 0},
               {F("ADDRESS_TYPE_SHORT_NAME"), Csr::_strShortNameCH, Shsr::_strAddressTypesSNCHH, 78, true, 1}});
}

void TAddressTypesLookUp::InitForm(TListLookUpForm* window)
{
    ClampTextIndex(*this, 0, 1);
    // With TextIndex 1 the short name column moves in front of the full name; with 0 the columns
    // already stand in the right order.
    tags_.MoveTagTo(window, TextIndex, 0);
}

// ---- TAddressesLookUp ----

TAddressesLookUp::TAddressesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPlainListLookUp(ownerForm, database, edit,
                       {Shsr::_strAddressesDFC, Shsr::_strAddressesDBC, 371, wcAddressesHB,
                        QString(), "Lookups\\Addresses", Shsr::_strAddressesLEM1})
{
}

bool TAddressesLookUp::SelectRecord(TIBQuery* q)
{
    if (auto* address = dynamic_cast<TTextLUData*>(Data)) {
        address->Key = q->FieldByName(F("ADDRESS_ID")).Value();
        address->Text = q->FieldByName(F("ADDRESS")).AsString();
    }
    // Data that also carries an administrative unit receives it from the same row, so the owner
    // needs no second query; the unit has a key and text of its own, apart from those of the
    // address.
    if (auto* address = dynamic_cast<TAddressLUData*>(Data)) {
        address->AdminUnit.Key = q->FieldByName(F("ADMIN_UNIT_ID")).Value();
        address->AdminUnit.Text = q->FieldByName(F("ADMIN_UNIT_NAME")).AsString();
    }
    return true;
}

QString TAddressesLookUp::GetSearchSQL()
{
    // Both views must offer the fields used by this class, ADDRESS, ADDRESS_ID, ADMIN_UNIT_ID,
    // ADMIN_UNIT_NAME and COMMENT, since the columns and SelectRecord do not depend on which was
    // chosen.
    return QStringLiteral("SELECT * FROM ") + (UsePopupView ? F("ADDRESSES_POPUP_VIEW") : F("ADDRESSES_VIEW"))
           + QStringLiteral(" WHERE ") + LookUpLike(*this, F("ADDRESS"));
}

void TAddressesLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    // A local object is enough: this lookup has no InitForm that would need the tags after the
    // columns are added. The comment column is added as hidden.
    TLookUpColumnTags tags;
    tags.Add(add, window,
             {{F("ADDRESS"), Csr::_strAddressCH, Shsr::_strAddressesCHH, 245, false},
              {F("ADMIN_UNIT_NAME"), Shsr::_strAdministrativeUnitsNCH, Lusr::_strAdminUnitNameCHH, 120, false},
              {F("COMMENT"), Csr::_strCommentCH, Csr::_strCommentCHH, 120, true, 0, Col::Hidden}});
}

// ---- TPostsLookUp ----

TPostsLookUp::TPostsLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPlainListLookUp(ownerForm, database, edit,
                       {Shsr::_strPostsDFC, Shsr::_strPostsDBC, 306, wcPosts,
                        QString(), "Lookups\\Posts", Shsr::_strPostsLEM1})
{
}

bool TPostsLookUp::SelectRecord(TIBQuery* q)
{
    // Only a value list receives the post; with other data nothing is copied and the result is
    // still true.
    if (TVariantLookUpData* values = AsValueList(Data))
        CopyToValueList(*values, q, F("POST_ID"), {"POST_NAME"});
    return true;
}

QString TPostsLookUp::GetSearchSQL()
{
    const QString head = QStringLiteral("SELECT * FROM POSTS_VIEW WHERE ");
    if (Settings.MultiFieldsSearch)
        return head + QStringLiteral("(") + LikeAny(*this, {"POST_NAME", "POST_CODE"}) + QStringLiteral(")");
    // TextIndex plays no part here: a search by one field always goes by the name, and the code is
    // searched only together with it.
    return head + LookUpLike(*this, F("POST_NAME"));
}

void TPostsLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    TLookUpColumnTags tags;
    tags.Add(add, window,
             {{F("POST_NAME"), Csr::_strNameCH, Shsr::_strPostsNCHH, 250, false},
              {F("POST_CODE"), Csr::_strCodeCH, Shsr::_strPostsCCHH, 50, false, 0, Col::Centred}});
}

// ---- TSocialStatusLookUp ----

TSocialStatusLookUp::TSocialStatusLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPlainListLookUp(ownerForm, database, edit,
                       {Shsr::_strSocialStatusDFC, Shsr::_strSocialStatusDBC, 373, wcDeclarantSocialStatuses,
                        Csr::_strPassiveDataCBH, "Lookups\\DeclarantSocialStatus", Shsr::_strSocialStatusLEM1})
{
}

bool TSocialStatusLookUp::SelectRecord(TIBQuery* q)
{
    if (TVariantLookUpData* values = AsValueList(Data)) {
        // From two values on, the code comes before the name; a shorter list gets the name alone,
        // so its first value changes meaning with the length of the list.
        if (values->GetCount() >= 2)
            CopyToValueList(*values, q, F("DECLARANT_SOCIAL_STATUS_ID"), {"SOCIAL_STATUS_CODE", "SOCIAL_STATUS_NAME"});
        else
            CopyToValueList(*values, q, F("DECLARANT_SOCIAL_STATUS_ID"), {"SOCIAL_STATUS_NAME"});
    }
    return true;
}

QString TSocialStatusLookUp::GetSearchSQL()
{
    // Bracketed for the same reason as in the declarant categories: the DONT_USE test must apply
    // to all the OR conditions together.
    QString sql = QStringLiteral("SELECT * FROM DECLARANT_SOCIAL_STATUSES_VIEW WHERE (");
    if (Settings.MultiFieldsSearch)
        sql += LikeAny(*this, {"SOCIAL_STATUS_NAME", "SOCIAL_STATUS_SHORT_NAME", "SOCIAL_STATUS_CODE"});
    else
        sql += LookUpLike(*this, TextIndex > 0 ? F("SOCIAL_STATUS_CODE") : F("SOCIAL_STATUS_NAME"));
    sql += QStringLiteral(")");
    if (!IncludeInactive)
        sql += QStringLiteral(" AND DONT_USE=0");
    return sql;
}

void TSocialStatusLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    tags_.Add(add, window,
              {StateColumn(),
               {F("SOCIAL_STATUS_NAME"), Csr::_strNameCH, Shsr::_strSocialStatusNCHH, 285, false, 1},
               {F("SOCIAL_STATUS_CODE"), Csr::_strCodeCH, Shsr::_strSocialStatusCCHH, 60, false, 0, Col::Centred},
               {F("SOCIAL_STATUS_SHORT_NAME"), Csr::_strShortNameCH, Shsr::_strSocialStatusSNCHH, 85, true, 2,
                Col::Hidden}});
}

void TSocialStatusLookUp::InitForm(TListLookUpForm* window)
{
    TVariantLookUpData* values = AsValueList(Data);
    // The edit's index is kept, within 0 to 1, only for a value list whose count is not 1. A
    // single value or data of another kind leaves no choice of column, and the index is fixed at
    // 1.
    if (values && values->GetCount() != 1)
        ClampTextIndex(*this, 0, 1);
    else
        SetTextIndex(1);
    tags_.MoveTagTo(window, TextIndex, 1);
}

// ---- TCodeNameListLookUp ----

TCodeNameListLookUp::TCodeNameListLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                         THandbook handbook)
    : TPlainListLookUp(ownerForm, database, edit,
                       {handbook.Caption, handbook.ListCaption, 341, handbook.WindowCode, QString(),
                        handbook.SettingsKey, handbook.NotFoundMessage}),
      handbook_(std::move(handbook))
{
}

// Builds a field name from the handbook's prefix: CONSIDERATION_RESULT and "_CODE" give
// CONSIDERATION_RESULT_CODE. The view has to name its fields by this pattern, as the search, the
// columns and the copying all rely on it.
QString TCodeNameListLookUp::field(const char* suffix) const
{
    return F(handbook_.Prefix) + F(suffix);
}

bool TCodeNameListLookUp::SelectRecord(TIBQuery* q)
{
    if (TVariantLookUpData* values = AsValueList(Data)) {
        // CopyToValueList takes plain character pointers, so these named byte arrays own the
        // characters and must live until it returns. The name comes before the code, which makes
        // index 0 the name and 1 the code, as in the search and the column tags.
        const QByteArray name = field("_NAME").toLatin1(), code = field("_CODE").toLatin1();
        CopyToValueList(*values, q, field("_ID"), {name.constData(), code.constData()});
    }
    return true;
}

QString TCodeNameListLookUp::GetSearchSQL()
{
    const QString head = QStringLiteral("SELECT * FROM ") + F(handbook_.View) + QStringLiteral(" WHERE ");
    if (Settings.MultiFieldsSearch)
        return head + LookUpLike(*this, field("_NAME")) + QStringLiteral(" OR ") + LookUpLike(*this, field("_CODE"));
    return head + LookUpLike(*this, TextIndex > 0 ? field("_CODE") : field("_NAME"));
}

void TCodeNameListLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    tags_.Add(add, window,
              {{field("_NAME"), Csr::_strNameCH, handbook_.NameHint, 285, false, 0},
               {field("_CODE"), Csr::_strCodeCH, handbook_.CodeHint, 50, false, 1, Col::Centred}});
}

void TCodeNameListLookUp::InitForm(TListLookUpForm* window)
{
    ClampTextIndex(*this, 0, 1);
    tags_.MoveTagTo(window, TextIndex, 0);
}

// The braces fill THandbook in the order of its fields. The last five are all QString, so two
// swapped texts would compile and show only in the window.
TComplControlTypeLookUp::TComplControlTypeLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TCodeNameListLookUp(ownerForm, database, edit,
                          {"COMPL_CONTROL_TYPES_VIEW", "COMPL_CONTROL_TYPE", wcComplControlTypes, "Lookups\\ComplControlType",
                           Shsr::_strComplControlTypeDFC, Shsr::_strComplControlTypeDBC,
                           Shsr::_strComplControlTypeNCHH, Shsr::_strComplControlTypeCCHH,
                           Shsr::_strComplControlTypeLEM1})
{
}

// The settings key is given in full and differs from the view and the prefix, which have no
// "Compl"; none of the three can be derived from another.
TConsiderationResultLookUp::TConsiderationResultLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TCodeNameListLookUp(ownerForm, database, edit,
                          {"CONSIDERATION_RESULTS_VIEW", "CONSIDERATION_RESULT", wcConsiderationResults,
                           "Lookups\\ComplConsiderationResult", Shsr::_strConsiderationResultDFC,
                           Shsr::_strConsiderationResultDBC, Shsr::_strConsiderationResultNCHH,
                           Shsr::_strConsiderationResultCCHH, Shsr::_strConsiderationResultLEM1})
{
}

// ---- TDispMailingListTemplateLookUp ----

TDispMailingListTemplateLookUp::TDispMailingListTemplateLookUp(TDBExtForm* ownerForm, TIBDatabase* database, const TLookUpRequest& request)
    : TPlainListLookUp(ownerForm, database, request,
                       {Shsr::_strDispMailingListTemplateDFC, Shsr::_strDispMailingListTemplateDBC, 325, wcMailingListsTemplates,
                        QString(), "Lookups\\DispMailingListTemplate", Shsr::_strDispMailingListTemplateLEM1})
{
}

bool TDispMailingListTemplateLookUp::SelectRecord(TIBQuery* q)
{
    // The row goes only into a value list, so the request that runs this lookup has to bring one
    // in order to receive the template's key and name.
    if (TVariantLookUpData* values = AsValueList(Data))
        CopyToValueList(*values, q, F("MAILING_LIST_TEMPLATE_ID"), {"MAILING_LIST_TEMPLATE_NAME"});
    return true;
}

QString TDispMailingListTemplateLookUp::GetSearchSQL()
{
    // One field is searched, so neither MultiFieldsSearch nor TextIndex is consulted, and the
    // lookup needs no InitForm.
    return QStringLiteral("SELECT * FROM MAILING_LISTS_TEMPLATES_VIEW WHERE ") + LookUpLike(*this, F("MAILING_LIST_TEMPLATE_NAME"));
}

void TDispMailingListTemplateLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    add(window, 320, Csr::_strNameCH, F("MAILING_LIST_TEMPLATE_NAME"), Shsr::_strDispMailingListTemplateNCHH, false);
}
