/*
 * Runs the statements that decide whether the obtaining ways window may be accepted, and those
 * that fill the caller's filter with a summary of the ways. Both jobs share the form's single
 * WorkQuery and its BuildText and BindParams pair, so a result is copied out and the query closed
 * before the next text is set. Checks reads the data and asks the user while the close is still
 * being decided; HandBackSummary runs later, from the form's DoClose. Database errors leave both
 * methods as EIBError, and the form reports them.
 */
#include "appeals/card/ObtainingWaysClosing.h"

#include "appeals/card/ObtainingWaysForm.h"
#include "appeals/card/ObtainingWaysValues.h"
#include "filters/Localfilters.h"
#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "platform/IBQuery.h"
#include "platform/ResourceString.h"
#include "platform/SysUtils.h"
#include "shell/Appealrecords.h"
#include "shell/Documentrecords.h"

namespace {

#define RS(text) ResourceString("ObtainingWays", text)
const ResourceString _strTaskEM5 =
    RS("Не вказано жодного документа про надходження відповідно до яких сформовано зовнішні доручення.");
const ResourceString _strObtainingWayEM1 = RS("Не визначено кореспондента, від якого безпосереднє надійшло звернення. "
                                              "Ви дійсно бажаєте зберегти введені дані?");
const ResourceString _strObtainingWayEM2 = RS("Кореспондент, від якого безпосереднє надійшло звернення не останній у "
                                              "списку надходження. Ви дійсно бажаєте зберегти введені дані?");
const ResourceString _strObtainingWayEM3 = RS("Не визначено кореспондента, від якого безпосереднє надійшов документ.");
const ResourceString _strObtainingWayEM4 = RS("Кореспондент, від якого безпосереднє надійшов документ не останній у "
                                              "списку надходження. Ви дійсно бажаєте зберегти введені дані?");
const ResourceString _strDocTitleTemplate21 = RS("%s %s від %s");
#undef RS

} // namespace

// Only the reference is stored here: the form creates this object in its own initializer list,
// before its queries and OpenWaysParams are set, so nothing of the window may be read yet.
TObtainingWaysClosing::TObtainingWaysClosing(TObtainWaysAndExtTasksEditorForm& window) : w_(window) {}

// One aggregate over the ways picks the branch. With no ways the tasks are counted, with ways but
// no direct one the mode decides between an error and a question, and with a dated direct way the
// later ways are counted. For a direct way of 1 March and another of 5 March, one later way is
// found and the user is asked; with the dates swapped the close goes through in silence.
bool TObtainingWaysClosing::Checks()
{
    // WorkQuery exists only when the form was given a database; without one there is nothing to
    // check.
    if (!w_.WorkQuery)
        return true;
    TIBQuery* q = w_.WorkQuery->Query();
    q->Close();
    // Over no rows COUNT gives 0 while SUM and MAX give NULL, which is why the branches look at
    // ways before direct and directDate.
    q->SetSQLText(w_.BuildText(QStringLiteral("COUNT(*) AS RESULT,SUM(IS_PRINTED) AS DIRECTLY,"
                                           "MAX(CASE IS_PRINTED WHEN 1 THEN DOC_DATE ELSE NULL END) AS DIRECTDATE"),
                            false, okWaysList));
    w_.BindParams(q, okWaysList);
    q->Open();
    const int ways = ObtainingWaysInt(q->FieldByName(QStringLiteral("RESULT")));
    const int direct = ObtainingWaysInt(q->FieldByName(QStringLiteral("DIRECTLY")));
    // The date is copied before Close because a later statement on this same query binds it as a
    // parameter.
    const Variant directDate = q->FieldByName(QStringLiteral("DIRECTDATE")).Value();
    q->Close();
    bool allowed = true;
    if (ways == 0) {
        q->SetSQLText(w_.BuildText(QStringLiteral("COUNT(*) AS RESULT"), false, okTasksList));
        w_.BindParams(q, okTasksList);
        q->Open();
        const int tasks = ObtainingWaysInt(q->FieldByName(QStringLiteral("RESULT")));
        q->Close();
        if (tasks > 0) {
            ShowMessageBox(&w_, _strTaskEM5, MB_OK | MB_ICONERROR, w_.WaysGrid);
            return false;
        }
    } else if (direct == 0) {
        // For a document a missing direct way stops the close outright; for an appeal the user may
        // go on, with No as the default button.
        if (w_.DocumentMode()) {
            ShowMessageBox(&w_, _strObtainingWayEM3, MB_OK | MB_ICONERROR);
            return false;
        }
        allowed = ShowMessageBox(&w_, _strObtainingWayEM1, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    } else if (!directDate.IsEmptyOrNull()) {
        // The comparison is strict: a way of the same date is not later, and neither is one with a
        // null date. BindParams knows only DOCID, so DIRECTDATE is bound here.
        q->SetSQLText(w_.BuildText(QStringLiteral("COUNT(*) AS RESULT "), false, okWaysList, QStringLiteral("DOC_DATE>:DIRECTDATE")));
        w_.BindParams(q, okWaysList);
        q->ParamByName(QStringLiteral("DIRECTDATE")).SetValue(directDate);
        q->Open();
        const int later = ObtainingWaysInt(q->FieldByName(QStringLiteral("RESULT")));
        q->Close();
        if (later > 0)
            allowed = ShowMessageBox(&w_, w_.DocumentMode() ? _strObtainingWayEM4 : _strObtainingWayEM2,
                                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)
                      == IDYES;
    }
    return allowed;
}

void TObtainingWaysClosing::HandBackSummary()
{
    if (!w_.WorkQuery)
        return;
    TObtainingWaysFilter& p = *w_.OpenWaysParams;
    TIBQuery* q = w_.WorkQuery->Query();
    q->Close();
    try {
        q->SetSQLText(w_.BuildText(QStringLiteral("MIN(DOC_DATE) AS FIRST_DATE,MAX(DOC_DATE) AS LAST_DATE,COUNT(*) AS WCOUNT"),
                                false, okWaysList));
        w_.BindParams(q, okWaysList);
        q->Open();
        p.WaysCount = ObtainingWaysInt(q->FieldByName(QStringLiteral("WCOUNT")));
        p.FirstDate = ObtainingWaysDate(q->FieldByName(QStringLiteral("FIRST_DATE")));
        p.LastDate = ObtainingWaysDate(q->FieldByName(QStringLiteral("LAST_DATE")));
        q->Close();
    } catch (const EIBError&) {
        // The error goes on to DoClose, which reports it, but the filter stays with the caller; a
        // count of zero keeps it from showing ways that were not read.
        p.WaysCount = 0;
        p.FirstDate = 0;
        throw;
    }
    const bool document = w_.DocumentMode();
    if (p.WaysCount < 1) {
        if (document) {
            if (p.CorrespondentPick)
                p.CorrespondentPick->Clear();
        } else if (p.ComplaintRecord) {
            p.ComplaintRecord->CORR_MAX_EXECUTE_TERM = 0;
        }
        return;
    }
    // Reads the current row of q, so it may be called only while a statement that selects both
    // term fields is open. A term whose units field is 1 is divided by 24, so 48 becomes 2.0;
    // other units leave the number as it is, and a null term gives 0.
    const auto term = [q] {
        double value = q->FieldByName(QStringLiteral("MAX_EXECUTE_TERM")).IsNull()
                           ? 0.0
                           : double(q->FieldByName(QStringLiteral("MAX_EXECUTE_TERM")).AsInteger());
        if (ObtainingWaysInt(q->FieldByName(QStringLiteral("EXECUTE_TERM_UNITS"))) == 1)
            value /= 24.0;
        return value;
    };
    if (document) {
        q->SetSQLText(w_.BuildText(QStringLiteral("OBTAIN_WAY_ID,DOC_DATE,DOC_NUM,HIGHER_ORGANIZATION_ID,HIGHER_ORG_FULL_NAME,"
                                               "ADDRESS,ADD_OBTAIN_INFO,MAX_EXECUTE_TERM,EXECUTE_TERM_UNITS"),
                                false, okWaysList, QStringLiteral("IS_PRINTED=1")));
        w_.BindParams(q, okWaysList);
        q->Open();
        if (p.CorrespondentPick) {
            TObtainingWayData& way = *p.CorrespondentPick;
            if (q->IsEmpty()) {
                way.Clear();
            } else {
                way.Id = q->FieldByName(QStringLiteral("OBTAIN_WAY_ID")).Value();
                way.CORR_ID.Key = q->FieldByName(QStringLiteral("HIGHER_ORGANIZATION_ID")).Value();
                way.CORR_ID.SetValue(1, q->FieldByName(QStringLiteral("HIGHER_ORG_FULL_NAME")).Value());
                way.CORR_ID.SetValue(4, Variant(term()));
                if (!q->FieldByName(QStringLiteral("DOC_DATE")).IsNull())
                    way.CORR_DOC_DATE = q->FieldByName(QStringLiteral("DOC_DATE")).AsDateTime();
                way.CORR_DOC_NUM = ObtainingWaysText(q->FieldByName(QStringLiteral("DOC_NUM")));
                way.CORR_ADDRESS = ObtainingWaysText(q->FieldByName(QStringLiteral("ADDRESS")));
                way.ADD_OBTAIN_INFO = ObtainingWaysText(q->FieldByName(QStringLiteral("ADD_OBTAIN_INFO")));
            }
        }
        q->Close();
        return;
    }
    // In SQL a null joined with a comma stays null, so a way without a short name still fails the
    // test for named below.
    q->SetSQLText(w_.BuildText(QStringLiteral("HIGHER_ORG_SHORT_NAME||',' AS HIGHER_ORG_SHORT_NAME, DOC_NUM, DOC_DATE, "
                                           "MAX_EXECUTE_TERM,EXECUTE_TERM_UNITS"),
                            false, okWaysList, QStringLiteral("IS_PRINTED=1")));
    w_.BindParams(q, okWaysList);
    q->Open();
    const bool named = !q->IsEmpty() && !q->FieldByName(QStringLiteral("HIGHER_ORG_SHORT_NAME")).IsNull();
    if (!named) {
        p.ResultText.clear();
        if (p.ComplaintRecord)
            p.ComplaintRecord->CORR_MAX_EXECUTE_TERM = 0;
    } else {
        const TDateTime date = ObtainingWaysDate(q->FieldByName(QStringLiteral("DOC_DATE")));
        // The comma comes from the statement: short name ABC and number 12 give "ABC, 12 від" and
        // then the date. A zero date leaves the last place empty.
        p.ResultText = FormatObtainingWaysText(_strDocTitleTemplate21,
                                  {q->FieldByName(QStringLiteral("HIGHER_ORG_SHORT_NAME")).AsString(),
                                   ObtainingWaysText(q->FieldByName(QStringLiteral("DOC_NUM"))),
                                   Trunc(date) != 0 ? DateToStr(date) : QString()});
        if (p.ComplaintRecord)
            p.ComplaintRecord->CORR_MAX_EXECUTE_TERM = term();
    }
    q->Close();
}
