/*
 * Builds the statements, columns and record transfer of the lookups over the obtaining types and
 * the additional classifications. A search joins the access condition with a LIKE on the name, the
 * code or both, and SelectRecord copies the chosen row into Data. Column tags follow the order of
 * the values in Data, which lets InitForm bring the column that TextIndex points at to the front.
 * The classifications share one class and differ mainly in the constants their constructors pass.
 */
#include "lookups/PersonalizedListLookUps.h"

#include "framework/pickers/LookUpEditData.h"
#include "lookups/Lusr.h"
#include "lookups/Shsr.h"
#include "platform/IBQuery.h"
#include "shell/Csr.h"
#include "shell/Windowcodes.h"
#include "shell/Lookupresultdata.h"

namespace {

using Col = TLookUpColumnDef;

QString F(const char* name)
{
    return QString::fromLatin1(name);
}

} // namespace

// ---- TObtainingTypesLookUp ----

TObtainingTypesLookUp::TObtainingTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TPersonalizedListLookUp(ownerForm, database, edit)
{
    initLookUp();
}

TObtainingTypesLookUp::TObtainingTypesLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                             const TLookUpRequest& request)
    : TPersonalizedListLookUp(ownerForm, database, request)
{
    initLookUp();
}

// Both constructors end here, so a lookup made for an edit and one made for a request start with
// the same settings.
void TObtainingTypesLookUp::initLookUp()
{
    ComplaintKinds = -1;
    DAG = 0x12D40000;
    JAG = 0x12D80005;
    FormCaption = Lusr::_strObtainTypeDFC;
    ListCaption = Lusr::_strObtainTypeDBC;
    ListWidth = 236;
    WindowCode = wcObtainingTypes;
    SetLookUpSettingsKey(*this, QStringLiteral("Lookups\\ObtainingTypes"));
}

// The size of the value list decides its layout: with two or more values, value 0 is the code and
// value 1 the name; a single value is the name. Null data or data of another type gives false and
// is treated like the single value.
bool TObtainingTypesLookUp::showsCodeFirst() const
{
    const TVariantLookUpData* values = AsValueList(Data);
    return values && values->GetCount() > 1;
}

bool TObtainingTypesLookUp::SelectRecord(TIBQuery* q)
{
    // Data that is not a value list stays untouched, and the result is still true.
    TVariantLookUpData* values = AsValueList(Data);
    if (!values)
        return true;
    // The order of the fields here fixes what TextIndex and the column tags mean. A list of two
    // takes the code and the name; COMPLAINT_KINDS is copied only when there is a third value.
    if (values->GetCount() < 2)
        CopyToValueList(*values, q, F("OBTAIN_TYPE_ID"), {"OBTAIN_TYPE_NAME"});
    else
        CopyToValueList(*values, q, F("OBTAIN_TYPE_ID"), {"OBTAIN_TYPE_CODE", "OBTAIN_TYPE_NAME", "COMPLAINT_KINDS"});
    return true;
}

QString TObtainingTypesLookUp::GetSearchSQL()
{
    // GetAccessCondition is handed the joining " AND ", and the LIKE text is appended straight
    // after its result.
    QString sql = QStringLiteral("SELECT * FROM OBTAINING_TYPES_VIEW T WHERE ")
                  + GetAccessCondition(QStringLiteral("T.OBTAIN_TYPE_ID"), QStringLiteral(" AND "));
    // The brackets are needed because AND binds tighter than OR: without them a match on the code
    // would pass the access condition by, and a match on the name the filter on kinds.
    if (Settings.MultiFieldsSearch)
        sql += QStringLiteral("(") + LookUpLike(*this, F("T.OBTAIN_TYPE_NAME")) + QStringLiteral(" OR ")
               + LookUpLike(*this, F("T.OBTAIN_TYPE_CODE")) + QStringLiteral(")");
    else
        sql += LookUpLike(*this, showsCodeFirst() && TextIndex == 0 ? F("T.OBTAIN_TYPE_CODE") : F("T.OBTAIN_TYPE_NAME"));
    // One shared bit is enough: a filter of 8 keeps a type stored with 10 (2 + 8), since the
    // result is 8, and drops one stored with 3, since the result is 0. The value -1 adds no
    // condition, so types with no bit set are found as well.
    if (ComplaintKinds != -1)
        sql += QStringLiteral(" AND BIN_AND(T.COMPLAINT_KINDS,") + QString::number(ComplaintKinds) + QStringLiteral(")>0");
    return sql;
}

void TObtainingTypesLookUp::NotFound()
{
    ShowLookUpNotFound(*this, Lusr::_strObtainTypeLEM1);
}

void TObtainingTypesLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    // The name is added first but carries tag 1, because the tags follow the values in Data, where
    // the code is 0.
    tags_.Add(add, window,
              {{F("OBTAIN_TYPE_NAME"), Csr::_strNameCH, Lusr::_strObtainTypeNameCHH, 180, false, 1},
               {F("OBTAIN_TYPE_CODE"), Csr::_strCodeCH, Lusr::_strObtainTypeCodeCHH, 50, false, 0, Col::Centred}});
}

void TObtainingTypesLookUp::InitForm(TListLookUpForm* window)
{
    // With TextIndex 0 the code column moves to the front. A list of one value must skip this: its
    // index 0 means the name, while tag 0 belongs to the code column.
    if (showsCodeFirst())
        tags_.MoveTagTo(window, TextIndex, 0);
}

void TObtainingTypesLookUp::LoadByKey(const Variant& key, std::int32_t keyKind, bool silent)
{
    // The condition on the key comes last, so the parts before it bring their own " AND "; in
    // GetSearchSQL the one for the kinds stands in front instead.
    QStringList lines{QStringLiteral("SELECT * FROM OBTAINING_TYPES_VIEW T WHERE "),
                      GetAccessCondition(QStringLiteral("T.OBTAIN_TYPE_ID"), QStringLiteral(" AND "))};
    if (ComplaintKinds != -1)
        lines << QStringLiteral("BIN_AND(T.COMPLAINT_KINDS,") + QString::number(ComplaintKinds) + QStringLiteral(")>0 AND ");
    // UPPER on both sides makes a key of "ab" find the code "AB". Both variants must call the
    // parameter ID, the name LoadLookUpByKey fills.
    if (keyKind == 1)
        lines << QStringLiteral("UPPER(T.OBTAIN_TYPE_CODE)=UPPER(:ID)");
    else if (keyKind == 0)
        lines << QStringLiteral("T.OBTAIN_TYPE_ID=:ID");
    LoadLookUpByKey(*this, lines, key, silent);
}

// ---- TAddClassifyLookUp ----

TAddClassifyLookUp::TAddClassifyLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                       const TClassification& classification)
    : TPersonalizedListLookUp(ownerForm, database, edit), classification_(classification)
{
    // The settings are read from the member copy, as the derived constructors pass a temporary.
    // The copy keeps only the pointers of View, KeyField and SettingsKey, so these must be
    // literals or outlive the lookup.
    DAG = classification_.DAG;
    FormCaption = classification_.Caption;
    ListCaption = Shsr::_strAddClassifyCategoryDBC;
    ListWidth = classification_.ListWidth;
    WindowCode = classification_.WindowCode;
    SetLookUpSettingsKey(*this, F(classification_.SettingsKey));
}

bool TAddClassifyLookUp::SelectRecord(TIBQuery* q)
{
    // The name is value 0 and the code value 1, the reverse of the obtaining types; the tags in
    // AddColumns and the choice by TextIndex in GetSearchSQL rely on this order.
    if (TVariantLookUpData* values = AsValueList(Data))
        CopyToValueList(*values, q, keyField(), {"NAME", "CODE"});
    return true;
}

QString TAddClassifyLookUp::GetSearchSQL()
{
    // The view must offer the key field, NAME and CODE under these names, as they are addressed
    // through the alias C.
    QString sql = QStringLiteral("SELECT * FROM ") + F(classification_.View) + QStringLiteral(" C WHERE ")
                  + GetAccessCondition(QStringLiteral("C.") + keyField(), QStringLiteral(" AND "));
    // The brackets keep both alternatives of the OR under the access condition.
    if (Settings.MultiFieldsSearch)
        sql += QStringLiteral("(") + LookUpLike(*this, F("C.NAME")) + QStringLiteral(" OR ")
               + LookUpLike(*this, F("C.CODE")) + QStringLiteral(")");
    else
        sql += LookUpLike(*this, TextIndex > 0 ? F("C.CODE") : F("C.NAME"));
    return sql;
}

void TAddClassifyLookUp::NotFound()
{
    ShowLookUpNotFound(*this, Shsr::_strAddClassifyCategoryLEM1);
}

void TAddClassifyLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    tags_.Add(add, window,
              {{F("NAME"), Csr::_strNameCH, Shsr::_strAddClassifyCategoryNCHH, classification_.NameWidth, false, 0},
               {F("CODE"), Csr::_strCodeCH, Shsr::_strAddClassifyCategoryCodeCHH, classification_.CodeWidth, false, 1,
                Col::Centred}});
}

void TAddClassifyLookUp::InitForm(TListLookUpForm* window)
{
    // The clamp comes first because only tags 0 and 1 exist: an index of 2 would match no column
    // and nothing would move.
    ClampTextIndex(*this, 0, 1);
    tags_.MoveTagTo(window, TextIndex, 0);
}

// Both columns are 5 narrower than the defaults (280 and 55 against 285 and 60), and the list is
// 10 narrower than the 351 of the other classifications.
TAddComplClassifyLookUp::TAddComplClassifyLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TAddClassifyLookUp(ownerForm, database, edit,
                         {Shsr::_strAddComplClassifyDFC, "ADD_COMPL_CLASSIFY_VIEW", "ADD_COMPL_CLASSIFY_ID", 341,
                          wcAddComplClassify, 0x13440000, "Lookups\\AddComplClassify", 280, 55})
{
}

bool TAddComplClassifyLookUp::SelectRecord(TIBQuery* q)
{
    if (TVariantLookUpData* values = AsValueList(Data)) {
        // Only value 0 is written; a second value in the list keeps what it held.
        CopyToValueList(*values, q, keyField(), {"NAME"});
    } else if (auto* text = dynamic_cast<TTextLUData*>(Data)) {
        // A pre-record's text data as well as an official's, which is one.
        text->Key = q->FieldByName(keyField()).Value();
        text->Text = q->FieldByName(F("NAME")).AsString();
    }
    return true;
}

// The initializer is matched by position, and View and KeyField have the same type, so swapping
// them would still compile and fail only in the statement. The column widths are left out and take
// their defaults, 285 and 60.
TAddCQClassifyLookUp::TAddCQClassifyLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit)
    : TAddClassifyLookUp(ownerForm, database, edit,
                         {Shsr::_strAddComplQuestionClassifyDFC, "ADD_CQ_CLASSIFY_VIEW", "ADD_CQ_CLASSIFY_ID", 351,
                          wcAddComplQuestionClassify, 0x13540000, "Lookups\\AddComplQuestClassify"})
{
}

// The view's name is shortened while the key field's is not, so neither can be derived from the
// other and both are passed.
TAddIncomingDocClassifyLookUp::TAddIncomingDocClassifyLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                                             TLookUpEdit* edit)
    : TAddClassifyLookUp(ownerForm, database, edit,
                         {Shsr::_strAddIncomingDocClassifyDFC, "AID_CLASSIFY_VIEW", "ADD_INCOMING_DOC_CLASSIFY_ID",
                          351, wcAddIncomingDocClassify, 0x13640000, "Lookups\\AddIncomingDocClassify"})
{
}

TAddOutgoingDocClassifyLookUp::TAddOutgoingDocClassifyLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                                             TLookUpEdit* edit)
    : TAddClassifyLookUp(ownerForm, database, edit,
                         {Shsr::_strAddOutgoingDocClassifyDFC, "AOD_CLASSIFY_VIEW", "ADD_OUTGOING_DOC_CLASSIFY_ID",
                          351, wcAddOutgoingDocClassify, 0x13740000, "Lookups\\AddOutgoingDocClassify"})
{
}

// Here the key field is shortened too, but differently from the view: ADD_DISP_DOC against ADD_DD.
TAddDispositiveDocClassifyLookUp::TAddDispositiveDocClassifyLookUp(TDBExtForm* ownerForm, TIBDatabase* database,
                                                                   TLookUpEdit* edit)
    : TAddClassifyLookUp(ownerForm, database, edit,
                         {Shsr::_strAddDispositiveDocClassifyDFC, "ADD_DD_CLASSIFY_VIEW", "ADD_DISP_DOC_CLASSIFY_ID",
                          351, wcAddDispositiveDocClassify, 0x13840000, "Lookups\\AddDispositiveDocClassify"})
{
}
