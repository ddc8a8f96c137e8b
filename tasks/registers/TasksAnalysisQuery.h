#pragma once
// The statement of the analysis of work with tasks: one grouped SELECT over the task parts of the
// organisation, counting by executive (or curator) the parts given in the period, their stages at
// one or two dates, the violated and reworked ones and the documents they were given for. Every
// count is a COUNT(DISTINCT IIF(...)) over the same joined rows, so one pass gives all columns.
// The parameters are gathered from the window into TTasksAnalysisParams; the text and the
// values of the named parameters it holds are built from them alone.
#include "platform/SysUtils.h"
#include "platform/Variants.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <map>

class THardMultiSelectorData;

// The report variants (item of the report type box) and their templates.
enum class TTasksAnalysisVariant { Given = 0, Current = 1 };
QString TasksAnalysisTemplateCode(TTasksAnalysisVariant variant);

// One ordering code per sortable column, in the order of the ordering list: executive's name,
// code, all tasks, all violated tasks. A code is direction * 65535 + sequence; direction 0 none,
// 1 ascending, 2 descending; sequence 0..10 for "1".."11".
constexpr int TasksAnalysisOrderColumns = 4;
constexpr int TasksAnalysisMaxDirection = 2;
constexpr int TasksAnalysisMaxSequence = 10;
using TTasksAnalysisOrdering = std::array<std::int32_t, TasksAnalysisOrderColumns>;
// No direction; column i has sequence i.
TTasksAnalysisOrdering DefaultTasksAnalysisOrdering();
inline int OrderingDirection(std::int32_t code) { return code / 65535; }
inline int OrderingSequence(std::int32_t code) { return code % 65535; }
inline std::int32_t MakeOrderingCode(int direction, int sequence) { return direction * 65535 + sequence; }
// The stored ordering: four 32-bit little-endian codes. Anything but exactly 16 bytes gives the
// defaults; a code is clamped to direction 0..2 and sequence 0..10, so a damaged value can
// never pick an item the boxes do not have.
TTasksAnalysisOrdering DecodeTasksAnalysisOrdering(const QByteArray& stored);
QByteArray EncodeTasksAnalysisOrdering(const TTasksAnalysisOrdering& ordering);

struct TTasksAnalysisParams {
    TTasksAnalysisVariant ReportVariant = TTasksAnalysisVariant::Given;
    int TargetType = 0;    // 0 executives, 1 curators
    int TargetVolume = 0;  // 0 all, 1 of a category, 2 of a group pack, 3 one
    Variant TargetId;      // volumes 1 to 3
    bool IncludeUnused = false;
    int JournalType = 0;   // 0 all, 1 appeals (journal type 0), 2 incoming documents (1)
    Variant JournalId;     // empty: every journal of the organisation
    int DepartmentId = 1;
    TDateTime StartDate = 0;
    TDateTime StopDate = 0;   // 0: today
    TDateTime OtherDate = 0;  // 0: today
    bool MainControl = true;
    bool AdditionalControl = true;
    bool MainTasks = true;
    bool SubordinateTasks = true;
    bool AdditionalTasks = true;
    bool MainExecutive = true;
    bool AddExecutive = true;
    bool OtherExecutive = false;
    int TimePart = 0;      // 0 as the journal says, 1 no time of day, 2 with the time of day
    int Violations = 2;    // 0 not computed, 1 during execution, 2 by the result
    TTasksAnalysisOrdering Ordering = DefaultTasksAnalysisOrdering();
    const THardMultiSelectorData* Managers = nullptr;  // the officials who gave the tasks

    int TaskTypesMask() const;       // 2 main + 4 subordinate + 8 additional
    int ExecutiveTypesMask() const;  // 1 responsible + 2 co-executor + 4 for information
};

// The statement and the values of the parameters it names (a null value: NULL).
struct TTasksAnalysisStatement {
    QString Text;
    std::map<QString, Variant> Params;
};

// today: the date the empty stop and as-of dates stand for.
TTasksAnalysisStatement BuildTasksAnalysisStatement(const TTasksAnalysisParams& params, TDateTime today);
