/*
 * Builds the search statements, columns and captions of two list lookups whose rows belong to one
 * parent record. The parent's key is turned into a number before it enters the statement, and the
 * typed text is added through LookUpLike. The two differ when the key is unusable:
 * TObtainWaysLookUp gives no statement at all, while TReceptionsScheduleLookUp searches for
 * official 0. In both, SelectRecord copies the chosen row into the edit's value list, and its
 * field names must exist in the statement that GetSearchSQL returns.
 */
#include "lookups/RecordBoundLookUps.h"

#include "lookups/LookUpBinding.h"
#include "lookups/Shsr.h"
#include "platform/IBQuery.h"
#include "shell/Csr.h"
#include "shell/Windowcodes.h"

namespace {

using Col = TLookUpColumnDef;

QString F(const char* name)
{
    return QString::fromLatin1(name);
}

// The same expression gives the selected RECEPTION_DATE_STR and the text searched, so what the
// user types is compared with the date as it is written into the edit, for example 05.03.2024.
const QString kReceptionDate = QStringLiteral("DATETIMETOSTR(P.RECEPTION_DATE, 'DD.MM.YYYY')");

} // namespace

// ---- TObtainWaysLookUp ----

TObtainWaysLookUp::TObtainWaysLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                     TIBTransaction* transaction)
    : TCustomListLookUp(ownerForm, database, edit, transaction)
{
    DocumentId.Clear();
    FormCaption = Shsr::_strObtainWaysDFC;
    ListCaption = Shsr::_strObtainWaysDBC;
    ListWidth = 444;
    DocumentKind = 0;
    WindowCode = wcObtainWaysAndExtTasksEditor;
    SetLookUpSettingsKey(*this, QStringLiteral("Lookups\\ObtainWays"));
}

TObtainWaysLookUp::~TObtainWaysLookUp()
{
    DocumentId.Clear();
}

// When Data is not a value list nothing is copied, yet the choice is still accepted.
bool TObtainWaysLookUp::SelectRecord(TIBQuery* q)
{
    if (TVariantLookUpData* values = AsValueList(Data))
        CopyToValueList(*values, q, F("OBTAIN_WAY_ID"), {"HIGHER_ORG_FULL_NAME", "DOC_DATE", "HIGHER_ORG_OFFICIAL"});
    return true;
}

QString TObtainWaysLookUp::GetSearchSQL()
{
    // The parent's id goes into the statement as a number: anything else would change it.
    bool isNumber = false;
    // isNumber stays false for an empty id, because the conversion is not run then; an id such as
    // "12a" sets it to false as well. Both end with an empty statement.
    const qlonglong id = DocumentId.IsEmptyOrNull() ? 0 : VarToStr(DocumentId).toLongLong(&isNumber);
    if (!isNumber)
        return QString();
    // DocumentId 17 with DocumentKind 0 gives WHERE COMPLAINT_ID=17 AND the name condition; any
    // other kind gives INCOMING_DOC_ID=17. The name condition is on HIGHER_ORG_FULL_NAME, which is
    // also the first value SelectRecord copies.
    return QStringLiteral("SELECT * FROM OBTAINING_WAYS_VIEW WHERE ")
           + (DocumentKind != 0 ? F("INCOMING_DOC_ID") : F("COMPLAINT_ID")) + QStringLiteral("=")
           + QString::number(id) + QStringLiteral(" AND ") + LookUpLike(*this, F("HIGHER_ORG_FULL_NAME"));
}

void TObtainWaysLookUp::NotFound()
{
    ShowLookUpNotFound(*this, Shsr::_strObtainWayLEM1);
}

void TObtainWaysLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    TLookUpColumnTags tags;
    // In the first column the two lists are matched by position: a stored 0 shows as a blank and a
    // 1 as the tick. Keep them the same length. The last two columns start out hidden.
    tags.Add(add, window,
             {{F("IS_PRINTED"), Shsr::_strObtainWayDirectCH, Shsr::_strObtainWayDirectCHH, 21, true, 0,
               Col::Centred | Col::NoAutoFit, {QStringLiteral("0"), QStringLiteral("1")},
               {QStringLiteral(" "), QStringLiteral("√")}},
              {F("HIGHER_ORG_FULL_NAME"), Shsr::_strObtainWayCorrespondentCH, Shsr::_strObtainWayCorrespondentCHH,
               270, false},
              {F("DOC_DATE"), Csr::_strDateCH, Shsr::_strObtainWayDocDateCHH, 65, true, 0, Col::Centred},
              {F("DOC_NUM"), Csr::_strNumberCH, Shsr::_strObtainWayDocNumCHH, 80, true, 0, Col::Centred},
              {F("ADDRESS"), Csr::_strAddressCH, Shsr::_strObtainWayAddressCHH, 170, true, 0, Col::Hidden},
              {F("ADD_OBTAIN_INFO"), Shsr::_strObtainWayAddInfoCH, Shsr::_strObtainWayAddInfoCHH, 200, true, 0,
               Col::Hidden}});
}

// ---- TReceptionsScheduleLookUp ----

TReceptionsScheduleLookUp::TReceptionsScheduleLookUp(TDBExtForm* ownerForm, TIBDatabase* database, TLookUpEdit* edit,
                                                     const TVariantLookUpData* official)
    : TCustomListLookUp(ownerForm, database, edit, nullptr)
{
    // Only the key and the first value are copied, since Official has room for one value. Without
    // an official it stays empty: the caption gets no name and the search falls back to official
    // 0.
    if (official) {
        Official.Key = official->Key;
        if (official->GetCount() > 0)
            Official.SetValue(0, official->GetValue(0));
    }
    FormCaption = Shsr::_strReceptionsScehduleDBC;
    ListCaption = Shsr::_strReceptionsScehduleDBC;
    // Reads the copy, not the argument, which may be null. The name goes into the form caption
    // only; the list caption stays general.
    const QString name = VarToStr(Official.GetValue(0));
    if (!name.isEmpty())
        FormCaption += QStringLiteral(" - ") + name;
    HasStateFilter = true;
    StateFilterCaption = Shsr::_strReceptionsScehduleCBH;
    Settings.IgnoreStateOnAutoSearch = false;
    ListWidth = 343;
    SetLookUpSettingsKey(*this, QStringLiteral("Lookups\\ReceptionsScehdule"));
}

TReceptionsScheduleLookUp::~TReceptionsScheduleLookUp() = default;

bool TReceptionsScheduleLookUp::SelectRecord(TIBQuery* q)
{
    if (TVariantLookUpData* values = AsValueList(Data))
        CopyToValueList(*values, q, F("RECEPTION_SCHEDULE_ID"), {"RECEPTION_DATE_STR"});
    return true;
}

QString TReceptionsScheduleLookUp::GetSearchSQL()
{
    // The official's id goes into the statement as a number; no key (or one that is not a
    // number) lists official 0, which has no receptions.
    bool isNumber = false;
    // The key "25" gives 25, while an empty key or "25a" gives 0. The statement is therefore
    // always complete and the list opens empty instead of the search being dropped.
    qlonglong official = VarToStr(Official.Key).toLongLong(&isNumber);
    if (!isNumber)
        official = 0;
    // P.* brings the raw RECEPTION_DATE that the grid column shows, and the alias adds the text
    // that SelectRecord copies; both are needed.
    QString sql = QStringLiteral("SELECT ") + kReceptionDate
                  + QStringLiteral(" AS RECEPTION_DATE_STR, P.* FROM PRS_VIEW P WHERE P.CITIZEN_PICKUP_ID=")
                  + QString::number(official) + QStringLiteral(" AND ") + LookUpLike(*this, kReceptionDate);
    // Today's receptions stay in the list because the comparison includes CURRENT_DATE, which is
    // the database server's date.
    if (!IncludeInactive)
        sql += QStringLiteral(" AND P.RECEPTION_DATE>=CURRENT_DATE");
    return sql;
}

void TReceptionsScheduleLookUp::NotFound()
{
    ShowLookUpNotFound(*this, Shsr::_strReceptionLEM1);
}

void TReceptionsScheduleLookUp::AddColumns(TListLookUpAddColumn add, TListLookUpForm* window)
{
    TLookUpColumnTags tags;
    // The date column is bound to the date field itself and not to its text, in which 02.01.2025
    // would sort before 03.01.2024.
    tags.Add(add, window,
             {{F("RECEPTION_DATE"), Csr::_strDateCH, Shsr::_strReceptionDateCHH, 65, false, 0, Col::Centred},
              {F("RECEPTION_TIME_FROM"), Shsr::_strReceptionFromCH, Shsr::_strReceptionFromCHH, 60, false, 0,
               Col::Centred},
              {F("RECEPTION_TIME_TO"), Shsr::_strReceptionToCH, Shsr::_strReceptionToCHH, 60, false, 0, Col::Centred},
              {F("RECEPTION_PLACE"), Shsr::_strReceptionPlaceCH, Shsr::_strReceptionPlaceCHH, 150, false, 0,
               Col::Centred}});
}
