/*
 * Checks what the user entered for a stage change and writes one stage row per task part. The
 * check functions read only the record passed to them and answer with an empty message when the
 * entry passes, so they can run in any order and before anything is stored. StoreStage then turns
 * the record's "," lists into values, makes sure the savepoint is set and runs the same statement
 * for each task part. The record's key marks a finished store: once it is there, a further call
 * writes nothing.
 */
#include "tasks/stages/Taskstagestore.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/Variantservice.h"
#include "platform/Format.h"
#include "tasks/stages/Cesr.h"
#include "tasks/stages/Taskstagedata.h"

#include <QWidget>

#include <cmath>

const QString TTaskStageStore::SavepointName = QStringLiteral("InsTaskStage");
// The names here must match the ParamByName calls in StoreStage; the literal NULL and 0 arguments
// are the same for every row.
const QString TTaskStageStore::InsertStatement = QStringLiteral(
    "SELECT * FROM COMPL$INSTASKSTAGE(:TASKSTAGEID,:TASKID,:TASKPARTID,NULL,:TASKSTAGETYPE,:TASKSTAGEDATE,"
    ":TASKSTAGECONTENT,:ASEXECUTIVE,:NEWEXECUTEDATE,:CREATIONDATE,NULL,NULL,0)");

namespace {

TDateTime day(TDateTime value)
{
    return Trunc(value);
}

// Whether a is earlier (sign -1) or later (sign 1) than the limit b; whole days unless with time.
bool beyond(TDateTime a, TDateTime b, bool withTime, int sign)
{
    const TDateTime x = withTime ? a : day(a);
    const TDateTime y = withTime ? b : day(b);
    return sign < 0 ? x < y : x > y;
}

TStageEntryCheck refusal(const ResourceString& text, TDateTime bound, bool withTime)
{
    return {Format(text.toString(), {Variant(StageDateText(bound, withTime))})};
}

}

namespace {

// Text that is not a whole number in the 64-bit range raises, an empty item included. "NULL" in
// any letter case, with or without blanks around it, becomes Null only where allowed; elsewhere it
// fails the number conversion and raises too.
Variant stageListValue(QStringView item, bool nullAllowed)
{
    item = item.trimmed();
    if (nullAllowed && item.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return Variant::Null();
    bool ok = false;
    const qlonglong value = item.toLongLong(&ok);
    if (!ok)
        throw Exception(Format(Cesr::_strTaskStageIdListError.toString(), {Variant(item.toString())}));
    return Variant(static_cast<long long>(value));
}

}

Variant StageListItem(const QString& list, int index, bool nullAllowed)
{
    return stageListValue(list.section(QLatin1Char(','), index, index), nullAllowed);
}

QList<Variant> StageListItems(const QString& list, int count, bool nullAllowed)
{
    QList<Variant> items;
    items.reserve(count);
    // The items are views into list, which therefore has to stay unchanged until the loop has
    // converted them. Items beyond count are ignored.
    const QList<QStringView> texts = QStringView(list).split(u',');
    for (int i = 0; i < count; ++i)
        items.append(stageListValue(i < texts.size() ? texts.at(i) : QStringView(), nullAllowed));
    return items;
}

// Counts separators, so "5,6,7" gives 3 and a blank list 0; a trailing comma counts as one more
// item, which then raises when it is read.
int StageListCount(const QString& list)
{
    return list.trimmed().isEmpty() ? 0 : int(list.count(QLatin1Char(','))) + 1;
}

QString StageDateText(TDateTime date, bool withTime)
{
    return withTime ? DateTimeToStr(date) : DateToStr(date);
}

TStageEntryCheck CheckStageDate(const TTaskStageData& data)
{
    const bool withTime = data.FOnLineAccounting;
    const TDateTime date = data.FStageDate;
    if (data.FLastStageDate != 0 && beyond(date, data.FLastStageDate, withTime, -1))
        return refusal(Cesr::_strTaskStageEM1, data.FLastStageDate, withTime);
    if (data.FLastStageDateStop != 0 && beyond(date, data.FLastStageDateStop, withTime, 1))
        return refusal(Cesr::_strTaskStageEM2, data.FLastStageDateStop, withTime);
    const TDateRestriction& r = data.FDateRestriction;
    // A restriction counts back from the server time. With 1.5 days and a server time of 45000.5
    // the bound is 44999.0 with time; without, it is 45000 - 2 = 44998.
    if (r.HasLowerLimit()) {
        const TDateTime bound = withTime ? data.FServerTime - r.LowerLimitDays()
                                         : day(data.FServerTime) - std::ceil(r.LowerLimitDays());
        if (date < bound)
            return refusal(Cesr::_strTaskStageEM1, bound, withTime);
    }
    if (r.HasUpperLimit()) {
        const TDateTime bound = withTime ? data.FServerTime + r.UpperLimitDays()
                                         : day(data.FServerTime) + std::ceil(r.UpperLimitDays());
        // Without times the bound is midnight at the start of its day, and a later hour of
        // that day is already past it.
        if (date > bound)
            return refusal(Cesr::_strTaskStageEM2, bound, withTime);
    }
    return {};
}

TStageEntryCheck CheckNewExecuteDate(const TTaskStageData& data)
{
    const bool withTime = data.FOnLineAccounting;
    const TDateTime date = data.FNewExecuteDate;
    const TTerm& term = data.FNewExecuteDateTerm;
    // Must come before the limits, because 0 would count as earlier than any StartTerm.
    if (date == 0)
        return {};
    if (term.StartTerm != 0 && beyond(date, term.StartTerm, withTime, -1))
        return refusal(Cesr::_strTaskStageEM4, term.StartTerm, withTime);
    if (term.StopTerm != 0 && beyond(date, term.StopTerm, withTime, 1))
        return refusal(Cesr::_strTaskStageEM5, term.StopTerm, withTime);
    return {};
}

bool StageTextRequired(const TTaskStageData& data, std::int32_t stageType)
{
    // Flags of 5 (1 + 4) leave the text optional for tstExecuted, while StageDocumentsMissing
    // still asks for documents.
    return stageType == tstRejected || stageType == tstRevision ||
           (stageType == tstExecuted && (data.FPartFlags & TaskPartTextReportRequired));
}

bool StageDocumentsMissing(const TTaskStageData& data, std::int32_t stageType, bool hasDocuments)
{
    return stageType == tstExecuted && (data.FPartFlags & TaskPartDocumentsRequired) && !hasDocuments;
}

TTaskStageStore::TTaskStageStore(TLocalDataModule* dataModule, TEXIBQuery* writeQuery, QWidget* owner)
    : dataModule_(dataModule), writeQuery_(writeQuery), owner_(owner)
{
}

bool TTaskStageStore::SetSavepointOnce()
{
    if (!savepointSet_) {
        try {
            writeQuery_->StartTransaction(SavepointName, false);
            // Reached only when StartTransaction did not throw, so a failure leaves the flag clear
            // for another try. Nothing here clears it again, not even the rollback in StoreStage.
            savepointSet_ = true;
        } catch (const EIBError& e) {
            ProcessDatabaseError(dataModule_, e, TaskStagesWindowCode, owner_, {}, true);
        }
    }
    return savepointSet_;
}

bool TTaskStageStore::StoreStage(TTaskStageData& data)
{
    if (data.HasId())
        return true;
    if (!SetSavepointOnce())
        return false;
    // The lists are read before anything is written, so a faulty one writes nothing.
    const int count = StageListCount(data.FTaskIds);
    // The task list sets the count: a shorter part or next-stage list raises here, and that
    // exception goes to the caller, not to the handler below.
    const QList<Variant> tasks = StageListItems(data.FTaskIds, count, false);
    const QList<Variant> parts = StageListItems(data.FTaskPartIds, count, true);
    const QList<Variant> stages = data.FCloseMode ? StageListItems(data.FNextStageTypes, count, false) : QList<Variant>();
    TIBQuery& q = *writeQuery_->Query();
    q.Close();
    q.SetSQLText(InsertStatement);
    q.ParamByName(QStringLiteral("TASKSTAGEID")).Clear();
    q.ParamByName(QStringLiteral("TASKSTAGEDATE")).SetAsDateTime(data.FStageDate);
    q.ParamByName(QStringLiteral("TASKSTAGECONTENT")).SetValue(StrToVariant(data.FContent));
    q.ParamByName(QStringLiteral("ASEXECUTIVE")).SetAsInteger(data.FAsExecutive ? 1 : 0);
    q.ParamByName(QStringLiteral("NEWEXECUTEDATE")).SetValue(DateTimeToVariant(data.FNewExecuteDate));
    q.ParamByName(QStringLiteral("CREATIONDATE")).SetAsDateTime(data.FServerTime);
    // One stage type serves all rows, so it is set once; in close mode the loop sets it for each
    // part.
    if (!data.FCloseMode)
        q.ParamByName(QStringLiteral("TASKSTAGETYPE")).SetAsInteger(data.FStageType);
    data.FNewStageIds.clear();
    try {
        for (int i = 0; i < count; ++i) {
            q.ParamByName(QStringLiteral("TASKID")).SetValue(tasks.at(i));
            q.ParamByName(QStringLiteral("TASKPARTID")).SetValue(parts.at(i));
            if (data.FCloseMode)
                q.ParamByName(QStringLiteral("TASKSTAGETYPE")).SetValue(stages.at(i));
            q.Open();
            const TField& id = q.FieldByName(QStringLiteral("TASK_STAGE_ID"));
            // Only the first row finds the key empty. Two parts stored as 501 and 502 give the key
            // 501 and the list "501,502".
            if (!data.HasId())
                data.Id = id.AsVariant();
            AppendSQLPart(data.FNewStageIds, QString::number(id.AsInt64()), QStringLiteral(","),
                          TPartPlacement::SeparatorBefore);
            q.Close();
        }
    } catch (const EIBError& e) {
        // The query is closed before the rollback. An error raised in either step is dropped, so
        // that the user is told about the one that stopped the insert.
        try {
            q.Close();
            writeQuery_->Rollback(SavepointName, false);
        } catch (const EIBError&) {
        }
        data.FNewStageIds.clear();
        // A key left from an earlier row would make the next call take the stage for stored and
        // return true without writing.
        data.Id = Variant();
        ProcessDatabaseError(dataModule_, e, WriteOperationCode(TaskStagesWindowCode), owner_, {}, true);
        return false;
    }
    return true;
}
