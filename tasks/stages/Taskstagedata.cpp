/*
 * Turns the task parts picked in a grid into an SQL condition and prepares a stage change for the
 * parts that such a condition selects. The two public preparations only describe their statements;
 * prepare runs them, first checking that the parts share one person, then folding the rights, date
 * limits and identifiers of the rows into one record. Each row can only narrow the permitted
 * stages, so what remains suits the whole batch. A refusal is told to the user at once and
 * answered with false.
 */
#include "tasks/stages/Taskstagedata.h"

#include "framework/foundation/DBExtFormDataModule.h"
#include "framework/foundation/Dsqlservice.h"
#include "framework/foundation/RegisterRows.h"
#include "framework/foundation/Windowservice.h"
#include "framework/grid/DBExtGrid.h"
#include "shell/Asr.h"
#include "tasks/stages/Cesr.h"

#include <algorithm>
#include <optional>

namespace {

const QString kTaskPartsView = QStringLiteral("TASK_PARTS_VIEW");
const QString kServerTime = QStringLiteral("SELECT CURRENT_TIMESTAMP AS CTS FROM RDB$DATABASE");

// An identifier of the data set as SQL text: an integer in decimal digits, "NULL" for a
// missing one; nothing for a value that is not an integer, so that no text of a row reaches SQL.
std::optional<QString> idText(const TField& field)
{
    if (field.IsNull())
        return QStringLiteral("NULL");
    const Variant value = field.AsVariant();
    switch (value.VarType()) {
    case varSmallint:
    case varInteger:
    case varInt64:
        return QString::number(field.AsInt64());
    default:
        return std::nullopt;
    }
}

// The brackets keep an OR inside the condition from bypassing the IS_LOCKED_BY_CHILD test it is
// appended to. A blank condition adds nothing, which leaves all unlocked rows selected.
QString conditionLine(const QString& condition)
{
    return condition.trimmed().isEmpty() ? QString() : QStringLiteral("\nAND (") + condition + QLatin1Char(')');
}

}

// Builds one bracketed term per usable row and joins them with OR. With prefix P, the rows (task
// 7, part 12) and (task 8, no part) give ((P.TASK_ID=7 AND P.TASK_PART_ID=12) OR (P.TASK_ID=8 AND
// P.TASK_PART_ID IS NULL)). An empty result means that no row was usable, whereas
// PrepareTaskStageChange reads an empty condition as no restriction, so the caller has to check
// for it.
QString TTaskStageData::GetSelectedTaskPartsCondition(TDBExtGrid* grid, const QString& prefix, QString* taskIds,
                                                      QString* taskPartIds) const
{
    QString condition;
    QString tasks;
    QString parts;
    TIBQuery* data = grid ? grid->DataSet() : nullptr;
    if (HasRows(data)) {
        const QString q = prefix.trimmed().isEmpty() ? prefix : prefix.trimmed() + QLatin1Char('.');
        const int taskField = data->FieldByName(QStringLiteral("TASK_ID")).Index();
        const int partField = data->FieldByName(QStringLiteral("TASK_PART_ID")).Index();
        auto term = [&](int row) -> std::optional<QString> {
            const std::optional<QString> task = idText(data->RowField(row, taskField));
            const std::optional<QString> part = idText(data->RowField(row, partField));
            // Rejected before the lists are touched, so a row enters the condition and both
            // identifier lists or none of them. A missing part is accepted, a missing task is not.
            if (!task || !part || *task == QLatin1String("NULL"))
                return std::nullopt;
            AppendSQLPart(tasks, *task, QStringLiteral(","), TPartPlacement::SeparatorBefore);
            AppendSQLPart(parts, *part, QStringLiteral(","), TPartPlacement::SeparatorBefore);
            // A missing part needs IS NULL, because a comparison with =NULL is not true for any
            // row.
            return QLatin1Char('(') + q + QStringLiteral("TASK_ID=") + *task + QStringLiteral(" AND ") + q +
                   QStringLiteral("TASK_PART_ID") +
                   (*part == QLatin1String("NULL") ? QStringLiteral(" IS NULL)")
                                                   : QLatin1Char('=') + *part + QLatin1Char(')'));
        };
        QList<int> rows;
        if (grid->SelectionType() == gstAll) {
            // Rows not yet fetched belong to a selection of all as well, so they are loaded before
            // being counted.
            data->FetchAll();
            for (int row = 0, n = data->FetchedCount(); row < n; ++row)
                rows.append(row);
        } else {
            rows = grid->SelectedRows();
        }
        if (!rows.isEmpty()) {
            for (int row : rows) {
                // A selected index may lie beyond the rows the data set now holds.
                if (row >= data->FetchedCount())
                    continue;
                if (const std::optional<QString> t = term(row)) {
                    if (!condition.isEmpty())
                        condition += QStringLiteral(" OR ");
                    condition += *t;
                }
            }
            // The outer brackets let the caller join the whole OR chain to other conditions with
            // AND.
            if (!condition.isEmpty())
                condition = QLatin1Char('(') + condition + QLatin1Char(')');
        } else if (data->RecNo() >= 1) {
            condition = term(data->RecNo() - 1).value_or(QString());
        }
    }
    if (taskIds)
        *taskIds = tasks;
    if (taskPartIds)
        *taskPartIds = parts;
    return condition;
}

// Merges two packed restrictions half by half. Where both have a limit, the one with fewer days
// wins, so upper limits of 10 and 5 days give 5; where one lacks it, the other's half is taken.
// The comparison is made in days because the halves may use different units, and a half is copied
// whole so that its amount, unit and switch stay together.
TDateRestriction CombineDateRestrictions(TDateRestriction a, TDateRestriction b)
{
    constexpr std::uint32_t lowerPart = 0x7FFFu;        // bits 0-14: amount, unit, switch
    constexpr std::uint32_t upperPart = 0x7FFFu << 15;  // bits 15-29
    constexpr std::uint32_t fixedBit = 1u << 31;
    const std::uint32_t lower = !a.HasLowerLimit() ? b.Word & lowerPart
                                : !b.HasLowerLimit() ? a.Word & lowerPart
                                : (a.LowerLimitDays() <= b.LowerLimitDays() ? a.Word : b.Word) & lowerPart;
    const std::uint32_t upper = !a.HasUpperLimit() ? b.Word & upperPart
                                : !b.HasUpperLimit() ? a.Word & upperPart
                                : (a.UpperLimitDays() <= b.UpperLimitDays() ? a.Word : b.Word) & upperPart;
    // Bit 31 is set as soon as either word has it. Bit 30 lies outside both masks and comes out
    // clear.
    return TDateRestriction(lower | upper | ((a.Word | b.Word) & fixedBit));
}

namespace {

// What differs between the two preparations: how the statements are made and opened, and the
// names of the columns they deliver.
struct TPreparationStatements {
    // Makes and opens the one-person statement over the person columns.
    std::function<void(TIBQuery& query, const QString& personColumns)> openPersons;
    // Makes and opens the main statement.
    std::function<void(TIBQuery& query)> openParts;
    // Select lists for the one-person check. They hold nothing but the person's own columns, since
    // under DISTINCT a further column could split one person into several rows.
    QString executiveColumns;
    QString managerColumns;
    // Names under which the opened statement delivers the values, which may be aliases defined in
    // managerColumns.
    QString managerId;
    QString managerName;
    QString managerClass;   // empty: the manager's class is not read
    QString journalBits;
};

void refuse(QWidget* owner, const QString& text, unsigned icon)
{
    ShowMessageBox(owner, text, MB_OK | icon);
}

// Parts locked by a child are reported this way too, because both preparations exclude them in the
// statement itself.
void recordsGone(QWidget* owner, bool several)
{
    refuse(owner, several ? Asr::_msgRecordsNotExists.toString() : Asr::_msgRecordNotExists.toString(), MB_ICONWARNING);
}

// A missing value becomes the word NULL, so a row without a part still passes an entry to the
// list.
QString fieldText(TIBQuery& query, const QString& name)
{
    const TField& field = query.FieldByName(name);
    if (field.IsNull())
        return QStringLiteral("NULL");
    return QString::number(field.AsInt64());
}

// Runs the person check, then the pass over the parts. The record is filled along the way, so
// after false it may be half changed and must not be used. Database errors are reported here and
// also give false; other exceptions reach the caller.
bool prepare(TTaskStageData& data, const TPreparationStatements& statements, bool several,
             TLocalDataModule* dataModule, std::int32_t queryIndex, QWidget* owner, std::int32_t code,
             bool ignoreClosedDocuments)
{
    TIBQuery& q = *dataModule->GetQuery(queryIndex)->Query();
    try {
        // The query belongs to the data module and may still be open from earlier use.
        q.Close();
        // Closing mode skips the person check, so a batch may span several managers; FActor and
        // FExecutiveClass keep what the caller put there, and only the server time is read.
        if (!data.FCloseMode) {
            statements.openPersons(q, data.FAsExecutive ? statements.executiveColumns : statements.managerColumns);
            if (q.IsEmpty()) {
                q.Close();
                recordsGone(owner, several);
                return false;
            }
            // The values are copied before Next below moves off the first row.
            const Variant id = data.FAsExecutive ? q.FieldByName(QStringLiteral("TASK_EXECUTIVE_ID")).AsVariant()
                                                 : q.FieldByName(statements.managerId).AsVariant();
            const Variant name = data.FAsExecutive ? q.FieldByName(QStringLiteral("TASK_EXECUTIVE_NAME")).AsVariant()
                                                   : q.FieldByName(statements.managerName).AsVariant();
            std::optional<std::int32_t> personClass;
            if (data.FAsExecutive)
                personClass = q.FieldByName(QStringLiteral("EXECUTIVE_CLASS")).AsInteger();
            else if (!statements.managerClass.isEmpty())
                personClass = q.FieldByName(statements.managerClass).AsInteger();
            const TDateTime serverTime = q.FieldByName(QStringLiteral("CTS")).AsDateTime();
            q.Next();
            // One step past the first row is enough to detect a second person. Parts 12 and 13 of
            // manager 5 yield one distinct row and pass; a further part of manager 8 yields a
            // second row and the batch is refused.
            if (q.FetchedCount() >= 2) {
                q.Close();
                refuse(owner,
                       data.FAsExecutive ? Cesr::_strTaskStageChangeEM4.toString() : Cesr::_strTaskStageChangeEM3.toString(),
                       MB_ICONERROR);
                return false;
            }
            data.FActor.Key = id;
            data.FActor.SetValue(0, name);
            data.FActor.UpdateEditors(nullptr);
            if (personClass)
                data.FExecutiveClass = *personClass;
            data.FServerTime = serverTime;
        } else {
            q.SetSQLText(kServerTime);
            q.Open();
            data.FServerTime = q.FieldByName(QStringLiteral("CTS")).AsDateTime();
        }
        // Starting values for the AND over the rows: bit n of a map stands for stage type n, so
        // 0x7F permits types 0 to 6 until a part withdraws one. The lists are emptied because the
        // loop appends to them.
        data.FStagesMap = 0x7F;
        data.FTermChangesMap = ~TTaskStagesMap(0);
        data.FPartFlags = 1;
        data.FRegJournalIds.clear();
        data.FNextStageTypes.clear();
        data.FTaskIds.clear();
        data.FTaskPartIds.clear();
        q.Close();

        statements.openParts(q);
        if (q.IsEmpty()) {
            q.Close();
            recordsGone(owner, several);
            return false;
        }
        bool first = true;
        const QString separator = QStringLiteral(",");
        while (!q.Eof()) {
            if (!ignoreClosedDocuments && q.FieldByName(QStringLiteral("IS_CLOSED_DOCS")).AsInteger() == 1) {
                q.Close();
                refuse(owner, Cesr::_strTaskDocumentsClosed, MB_ICONERROR);
                return false;
            }
            const QString mapColumn = data.FAsExecutive ? QStringLiteral("CX_EXECUTIVE_TASK_STAGES_MAP")
                                                        : QStringLiteral("CX_MANAGER_TASK_STAGES_MAP");
            // Keeps the stages that all parts so far permit. Maps 0x60 and 0x20 leave 0x20, stage
            // 5 alone; a third part with 0x40 would leave 0, and the batch is refused at that row.
            data.FStagesMap &= TTaskStagesMap(q.FieldByName(mapColumn).AsInt64());
            if (data.FStagesMap == 0) {
                q.Close();
                refuse(owner,
                       data.FAsExecutive ? Cesr::_strTaskStageChangeEM2.toString() : Cesr::_strTaskStageChangeEM1.toString(),
                       MB_ICONERROR);
                return false;
            }
            // In closing mode each part has its own target stage, so the right to it is tested row
            // by row and one part without it refuses the batch.
            if (data.FCloseMode && q.FieldByName(QStringLiteral("CAN_CLOSE")).AsInteger() == 0) {
                q.Close();
                refuse(owner, Cesr::_strCloseUnclosedSelfDocTasksEM1, MB_ICONERROR);
                return false;
            }
            data.FTermChangesMap &= TTaskStagesMap(q.FieldByName(QStringLiteral("CX_MANAGER_TERM_CHANGES_MAP")).AsInt64());
            // One journal with this bit is enough for the whole batch; later rows do not take the
            // flag back.
            if (q.FieldByName(statements.journalBits).AsInt64() & 0x40)
                data.FOnLineAccounting = true;
            const std::int32_t params = q.FieldByName(QStringLiteral("TASK_PART_PARAMS")).AsInteger();
            // The TaskPartMayRefuse bit survives only while each part has it, whereas bits 1 and 2
            // stay set once a single part brings them: parts with 2 and then 4 leave both.
            data.FPartFlags = (data.FPartFlags & ((params & TaskPartMayRefuse) | 6)) | (params & 6);
            const TDateRestriction restriction(std::uint32_t(
                q.FieldByName(data.FAsExecutive ? QStringLiteral("EXECUTIVE_TS_DATE_RESTRICTION")
                                                : QStringLiteral("MANAGER_TS_DATE_RESTRICTION"))
                    .AsInt64()));
            // The first row replaces whatever restriction the record held, so a limit from an
            // earlier preparation cannot leak into this one.
            data.FDateRestriction = first ? restriction : CombineDateRestrictions(data.FDateRestriction, restriction);
            data.FLastStageDate = std::max(data.FLastStageDate, q.FieldByName(QStringLiteral("TASK_STAGE_DATE")).AsDateTime());
            // Each row passes one value to every list in the same order, so the lists describe the
            // same sequence of parts.
            AppendSQLPart(data.FRegJournalIds, fieldText(q, QStringLiteral("REG_JOURNAL_ID")), separator,
                          TPartPlacement::SeparatorBefore);
            AppendSQLPart(data.FTaskIds, fieldText(q, QStringLiteral("TASK_ID")), separator, TPartPlacement::SeparatorBefore);
            AppendSQLPart(data.FTaskPartIds, fieldText(q, QStringLiteral("TASK_PART_ID")), separator,
                          TPartPlacement::SeparatorBefore);
            if (data.FCloseMode)
                AppendSQLPart(data.FNextStageTypes, fieldText(q, QStringLiteral("NEXT_TASK_STAGE_TYPE")), separator,
                              TPartPlacement::SeparatorBefore);
            first = false;
            q.Next();
        }
        q.Close();
        return true;
    } catch (const EIBError& e) {
        ProcessDatabaseError(dataModule, e, code, owner, {}, true);
        return false;
    }
}

}

// Prepares parts read from a view or another source. The source must be able to stand after FROM
// with the alias P and deliver the columns named below, and the condition has to use that alias or
// none.
bool TTaskStageData::PrepareTaskStageChange(const QString& condition, bool severalRecords, TLocalDataModule* dataModule,
                                            std::int32_t queryIndex, QWidget* owner, std::int32_t contextCode,
                                            const QString& source, bool ignoreClosedDocuments)
{
    const QString from = source.isEmpty() ? kTaskPartsView : source;
    const QString line = conditionLine(condition);
    TPreparationStatements statements;
    statements.executiveColumns = QStringLiteral("P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_ID,P.TASK_EXECUTIVE_NAME");
    statements.managerColumns = QStringLiteral("P.TASK_OFFICIAL_ID,P.TASK_OFFICIAL");
    statements.managerId = QStringLiteral("TASK_OFFICIAL_ID");
    statements.managerName = QStringLiteral("TASK_OFFICIAL");
    statements.journalBits = QStringLiteral("RJ_MAIN_BIT_PARAMS");
    statements.openPersons = [&](TIBQuery& q, const QString& columns) {
        // CURRENT_TIMESTAMP keeps one value throughout a statement, so selecting it does not
        // defeat the DISTINCT.
        q.SetSQLText(QStringLiteral("SELECT DISTINCT ") + columns + QStringLiteral(", CURRENT_TIMESTAMP AS CTS FROM ") +
                     from + QStringLiteral(" P WHERE P.IS_LOCKED_BY_CHILD=0") + line);
        q.Open();
    };
    statements.openParts = [&](TIBQuery& q) {
        // TASK_ID comes from COMPL$LOCKTASK, run for the row's task, and is NULL if that returns
        // no row. The joins ON 1=1 keep a part even when a procedure delivers nothing. The closing
        // target is stage 5 for a part in stage 3 and stage 6 for others, and CAN_CLOSE is that
        // stage's bit in the manager's map: with map 0x20, a part in stage 3 gives 1 and one in
        // stage 4 gives 0.
        q.SetSQLText(
            QStringLiteral(
                "SELECT P.REG_JOURNAL_ID,J.RJ_MAIN_BIT_PARAMS,(SELECT TASK_ID FROM COMPL$LOCKTASK(P.TASK_ID)) AS TASK_ID,"
                "P.TASK_PART_ID,P.TASK_PART_PARAMS,P.TASK_STAGE_DATE,CS.CLOSED AS IS_CLOSED_DOCS,"
                "AR.CX_MANAGER_TASK_STAGES_MAP,AR.CX_MANAGER_TERM_CHANGES_MAP,AR.MANAGER_TS_DATE_RESTRICTION,"
                "AR.CX_EXECUTIVE_TASK_STAGES_MAP,AR.EXECUTIVE_TS_DATE_RESTRICTION,"
                "DECODE(P.TASK_STAGE_TYPE,3,5,6) AS NEXT_TASK_STAGE_TYPE,"
                "BIN_AND(BIN_SHR(AR.CX_MANAGER_TASK_STAGES_MAP,DECODE(P.TASK_STAGE_TYPE,3,5,6)),1) AS CAN_CLOSE FROM ") +
            from +
            QStringLiteral(
                " P LEFT JOIN COMPL$GETLINKEDDOCSSTATE(P.TASK_ID,P.TASK_SUBTYPE) CS ON 1=1 "
                "LEFT JOIN COMPL$GETTASKACCESSRIGHTS(P.REG_JOURNAL_ID,P.TASK_ID,P.TASK_TYPE,P.TASK_OFFICIAL_ID,"
                "P.TASK_EXECUTIVE_TYPE,P.TASK_PART_PARAMS,P.TASK_STAGE_TYPE,NULL,P.TASK_PART_ID,P.CURATOR_ID,"
                "P.EXECUTIVE_ID) AR ON 1=1 LEFT JOIN SYS$GETREGJOURNALPARAMS(P.REG_JOURNAL_ID) J ON 1=1 "
                "WHERE P.IS_LOCKED_BY_CHILD=0") +
            line);
        q.Open();
    };
    return prepare(*this, statements, severalRecords, dataModule, queryIndex, owner, contextCode, ignoreClosedDocuments);
}

// Prepares parts through the register's own query builder, so its filters can apply to the batch
// as well. The condition must not be blank, since it is placed between brackets unchecked. Closed
// documents always refuse the change here.
bool TTaskStageData::PrepareRegisterTaskStageChange(QWidget* owner, TLocalDataModule* dataModule, std::int32_t windowCode,
                                                    std::int32_t queryIndex, const TStageQueryTextBuilder& buildQueryText,
                                                    const TStageQueryParamsSetter& setQueryParams, std::int32_t queryKind,
                                                    bool applyFilters, bool rightsInView, const QString& condition,
                                                    bool severalSelected)
{
    const QString extra = QStringLiteral("P.IS_LOCKED_BY_CHILD=0 AND (") + condition + QLatin1Char(')');
    auto open = [&](TIBQuery& q, const QString& fields) {
        // The text has to be set first, because the setter fills the parameters of that text.
        q.SetSQLText(buildQueryText(fields, extra, queryKind, applyFilters));
        setQueryParams(&q, queryKind, applyFilters);
        q.Open();
    };
    TPreparationStatements statements;
    statements.executiveColumns = QStringLiteral("P.EXECUTIVE_CLASS,P.TASK_EXECUTIVE_ID,P.TASK_EXECUTIVE_NAME");
    // A task without an obtain way is managed by its official (type 1), any other by its
    // correspondent (type 2). The type is part of the distinct row, so official 5 and
    // correspondent 5 count as two persons; prepare stores it in FExecutiveClass.
    statements.managerColumns = QStringLiteral(
        "IIF(P.TASK_OBTAIN_WAY_ID IS NULL,1,2) AS MANAGER_TYPE,"
        "IIF(P.TASK_OBTAIN_WAY_ID IS NULL,P.TASK_OFFICIAL_ID,P.TASK_CORRESPONDENT_ID) AS MANAGER_ID,"
        "IIF(P.TASK_OBTAIN_WAY_ID IS NULL,P.TASK_OFFICIAL,P.TASK_CORRESPONDENT_NAME) AS MANAGER_NAME");
    statements.managerId = QStringLiteral("MANAGER_ID");
    statements.managerName = QStringLiteral("MANAGER_NAME");
    statements.managerClass = QStringLiteral("MANAGER_TYPE");
    statements.journalBits = QStringLiteral("REG_JOURNAL_BIT_PARAMS");
    statements.openPersons = [&](TIBQuery& q, const QString& columns) {
        open(q, QStringLiteral("DISTINCT ") + columns + QStringLiteral(",CURRENT_TIMESTAMP AS CTS"));
    };
    // Either the register's view delivers the rights under P, or the builder's text must join
    // their sources as CS and AR. Both variants yield the same column names, which prepare relies
    // on.
    const QString rights =
        rightsInView
            ? QStringLiteral(
                  "P.IS_CLOSED_DOCS,P.CX_MANAGER_TASK_STAGES_MAP,P.CX_MANAGER_TERM_CHANGES_MAP,P.MANAGER_TS_DATE_RESTRICTION,"
                  "P.CX_EXECUTIVE_TASK_STAGES_MAP,P.EXECUTIVE_TS_DATE_RESTRICTION,"
                  "BIN_AND(BIN_SHR(P.CX_MANAGER_TASK_STAGES_MAP,DECODE(P.TASK_STAGE_TYPE,3,5,6)),1) AS CAN_CLOSE")
            : QStringLiteral(
                  "CS.CLOSED AS IS_CLOSED_DOCS,AR.CX_MANAGER_TASK_STAGES_MAP,AR.CX_MANAGER_TERM_CHANGES_MAP,"
                  "AR.MANAGER_TS_DATE_RESTRICTION,AR.CX_EXECUTIVE_TASK_STAGES_MAP,AR.EXECUTIVE_TS_DATE_RESTRICTION,"
                  "BIN_AND(BIN_SHR(AR.CX_MANAGER_TASK_STAGES_MAP,DECODE(P.TASK_STAGE_TYPE,3,5,6)),1) AS CAN_CLOSE");
    statements.openParts = [&](TIBQuery& q) {
        open(q, QStringLiteral("P.REG_JOURNAL_ID,P.REG_JOURNAL_BIT_PARAMS,(SELECT TASK_ID FROM COMPL$LOCKTASK(P.TASK_ID)) "
                               "AS TASK_ID,P.TASK_PART_ID,P.TASK_PART_PARAMS,P.TASK_STAGE_DATE,"
                               "DECODE(P.TASK_STAGE_TYPE,3,5,6) AS NEXT_TASK_STAGE_TYPE,") +
                    rights);
    };
    return prepare(*this, statements, severalSelected, dataModule, queryIndex, owner, windowCode, false);
}
