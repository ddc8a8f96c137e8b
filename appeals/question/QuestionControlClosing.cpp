/*
 * Prepares what the closing of a question's control needs, on a query object the caller lends. Two
 * of the statements go through one helper that binds the question and the control kind.
 * OpenUnclosedSelfTasks leaves its rows open for ReadTaskParts, whose pairs have the form that
 * TaskPartsCondition turns into SQL text. LoadClosingDefaults writes straight into the question's
 * lookup data.
 */
#include "appeals/question/QuestionControlClosing.h"

#include "platform/IBError.h"
#include "platform/IBField.h"
#include "platform/IBQuery.h"
#include "settings/SettingsDialogParts.h"
#include "shell/Appealrecords.h"
#include "shell/ApplicationSettings.h"

#include <QStringList>

namespace {

// Opens a statement over the tasks of the question (:ID) of the control kind (:SUBTYPE).
void openOverTasks(TIBQuery& q, const char* sql, const Variant& questionId, int subtype)
{
    // Both parameters are bound without a check, so a statement passed here has to contain :ID and
    // :SUBTYPE.
    q.Close();
    q.SetSQLText(QString::fromLatin1(sql));
    q.ParamByName(QStringLiteral("ID")).SetValue(questionId);
    q.ParamByName(QStringLiteral("SUBTYPE")).SetAsInteger(subtype);
    q.Open();
}

} // namespace

void OpenUnclosedSelfTasks(TIBQuery& query, const Variant& questionId, int subtype)
{
    // The WHERE conditions on P and S drop the rows that the left joins fill with Nulls, so a link
    // without a task part gives nothing. Stage types below 5 count as open here; LastAnswerDate
    // takes exactly 5.
    openOverTasks(query,
                  "SELECT DISTINCT P.TASK_ID, P.TASK_PART_ID FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
                  "P.TASK_ID=L.CHILD_TASK_ID LEFT JOIN COMPL$GETLINKEDDOCSSTATE(P.TASK_ID,P.TASK_SUBTYPE,:ID,1) S ON "
                  "1=1 WHERE L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=:ID AND P.TASK_SUBTYPE=:SUBTYPE AND "
                  "P.TASK_STAGE_TYPE<5 AND S.CLOSED=1",
                  questionId, subtype);
}

QList<std::pair<Variant, Variant>> ReadTaskParts(TIBQuery& query)
{
    TIBQuery* q = &query;
    QList<std::pair<Variant, Variant>> parts;
    // Reading starts at the row the query stands on, with no return to the first, so this belongs
    // right after the opening.
    for (; !q->Eof(); q->Next())
        parts.append({q->FieldByName(QStringLiteral("TASK_ID")).AsVariant(),
                      q->FieldByName(QStringLiteral("TASK_PART_ID")).AsVariant()});
    q->Close();
    return parts;
}

TDateTime LastAnswerDate(TIBQuery& query, const Variant& questionId, int subtype)
{
    TIBQuery* q = &query;
    openOverTasks(query,
                  "SELECT MAX(P.EXECUTED) AS LAST_ANSWER_DATE FROM LINKS L LEFT JOIN TASK_PARTS_VIEW P ON "
                  "P.TASK_ID=L.CHILD_TASK_ID WHERE L.LINK_TYPE=105 AND L.PARENT_COMPL_QUESTION_ID=:ID AND "
                  "P.TASK_STAGE_TYPE=5 AND P.TASK_SUBTYPE=:SUBTYPE",
                  questionId, subtype);
    TDateTime result = 0;
    // MAX without grouping gives one row even when no task matches, with a Null in it, so it is
    // the Null check that yields 0.
    if (!q->Eof()) {
        TField& field = q->FieldByName(QStringLiteral("LAST_ANSWER_DATE"));
        if (!field.IsNull())
            result = field.AsDateTime();
    }
    q->Close();
    return result;
}

void LoadClosingDefaults(TIBQuery& query, TComplQuestionData& question, int mask)
{
    const auto& defaults = CurrentEditorsSettings().ComplQuestionsEditor;
    struct TDefault {
        QString code;
        const char* sql;
        TVariantLookUpData* main;
        TVariantLookUpData* additional;
    };
    const TDefault list[] = {
        {defaults.DefControlType.trimmed(),
         "SELECT FIRST 1 COMPL_CONTROL_TYPE_ID,COMPL_CONTROL_TYPE_NAME FROM COMPL_CONTROL_TYPES_VIEW WHERE "
         "UPPER(COMPL_CONTROL_TYPE_CODE)=:CODE",
         &question.MAIN_COMPL_CONTROL_TYPE_ID, &question.AC_COMPL_CONTROL_TYPE_ID},
        {defaults.DefConsiderationResult.trimmed(),
         "SELECT FIRST 1 CONSIDERATION_RESULT_ID,CONSIDERATION_RESULT_NAME FROM CONSIDERATION_RESULTS_VIEW WHERE "
         "UPPER(CONSIDERATION_RESULT_CODE)=:CODE",
         &question.MAIN_CONSIDERATION_RESULT_ID, &question.AC_CONSIDERATION_RESULT_ID},
    };
    TIBQuery* q = &query;
    for (const TDefault& d : list) {
        // The codes were trimmed above, so one made of blanks is skipped too.
        if (d.code.isEmpty())
            continue;
        // The try stands inside the loop: an error on the control type still lets the
        // consideration result be looked up.
        try {
            q->Close();
            q->SetSQLText(QString::fromLatin1(d.sql));
            q->ParamByName(QStringLiteral("CODE")).SetAsString(d.code.toUpper());
            q->Open();
            if (!q->Eof()) {
                const Variant id = q->Fields(0).AsVariant();
                const Variant name = q->Fields(1).AsVariant();
                // Mask 1 fills the main results, 2 the final ones, 3 both with the same key and
                // name.
                for (int bit : {1, 2}) {
                    if (!(mask & bit))
                        continue;
                    TVariantLookUpData* data = bit == 1 ? d.main : d.additional;
                    data->Key = id;
                    data->SetValue(0, name);
                    data->UpdateEditors(nullptr);
                }
            }
            q->Close();
        } catch (const EIBError&) {
            // A default that cannot be found stays empty; the user picks one.
            q->Close();
        }
    }
}

// The pairs (12, 3) and (15, Null) give "((P.TASK_ID=12 AND P.TASK_PART_ID=3) OR (P.TASK_ID=15 AND
// P.TASK_PART_ID IS NULL))". The list must hold at least one pair, since an empty one gives "()",
// which is no condition.
QString TaskPartsCondition(const QList<std::pair<Variant, Variant>>& parts)
{
    QStringList terms;
    for (const auto& [task, part] : parts)
        terms << QStringLiteral("(P.TASK_ID=%1 AND %2)")
                     .arg(task.ToInt())
                     .arg(part.IsEmptyOrNull() ? QStringLiteral("P.TASK_PART_ID IS NULL")
                                               : QStringLiteral("P.TASK_PART_ID=%1").arg(part.ToInt()));
    return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}
