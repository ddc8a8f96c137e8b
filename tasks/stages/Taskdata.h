#pragma once
// A task (an assignment given on a document) as the windows hand it to the task card and the
// external task card: its own columns, the context of the document it is given on, and the
// journal of that document. The packed word TASK_PARAMS is read and written only through the
// accessors below; every setter keeps the bits it does not own. See shell/Recorddata.h for
// what every record does.
#include "shell/Recorddata.h"
#include "shell/Regjournalworkparams.h"

#include <cstdint>

// Task types (bits 0-2 of TASK_PARAMS) and control kinds.
enum TTaskType : std::uint32_t { ttExternal = 0, ttMain = 1, ttSubordinate = 2, ttAdditional = 3 };
inline constexpr std::int32_t TaskMainControl = 1;
inline constexpr std::int32_t TaskAdditionalControl = 2;

// What storing a task does to its previous tasks (bits 4-5), and what each generated next task
// does to its predecessors (bits 20-21).
enum TPreviousTasksStageChange : std::uint32_t {
    ptscNone = 0,                 // "Залишити без змін"
    ptscCompleteAll = 1,          // every open part to "Завершене"
    ptscCancelAll = 2,            // every open part to "Скасоване"
    ptscCompleteExecuted = 3,     // executed parts finished, the others cancelled
};

class TTaskData : public TRecordData<TTaskData, TBaseIdData> {
public:
    TVariantLookUpData FManager{1};            // TASK_OFFICIAL_ID; 0: TASK_OFFICIAL
    QString FContent;
    TDateTime FCreationDate = 0;
    TDateTime FExecuteDate = 0;                // 0: none
    std::int32_t FExecutiveType = 0;
    std::int32_t FExecutiveParams = 0;
    bool FIsMigrated = false;                  // a migrated task is never locked
    TVariantLookUpData FObtainWay{3};          // TASK_OBTAIN_WAY_ID; 0 correspondent name, 1 its date, 2 its official
    std::uint32_t FTaskParams = 1;
    std::uint64_t FScheduleParams = 0;
    TDateTime FScheduleStartDate = 0;
    TDateTime FScheduleStopDate = 0;
    TDateTime FTaskDate = 0;
    TDateTime FDocDesiredExecuteDate = 0;
    TDateTime FDocDate = 0;
    Variant FDocumentId;                       // the appeal, or the incoming document
    Variant FDocPartId;                        // the appeal question
    TVariantLookUpData FFirstOfficial{1};      // CTX_FIRST_OFFICIAL_ID; 0: CTX_FIRST_OFFICIAL
    TDateTime FDocFirstOfficialDate = 0;
    TRegJournalWorkParams FJournal;
    TDateTime FMinTaskDate = 0;                // external tasks: the earliest task date
    bool FCorrespondentEditable = false;
    bool FAcceptedByExecutive = false;
    bool FDocumentsClosed = false;
    bool FIsLinked = false;
    bool FLocked = false;
    bool FStoreOnAccept = true;                // the card writes the task itself when accepted
    bool FControlInactive = false;             // the task's control (main or additional) is closed

    // Bits 0-2.
    std::uint32_t GetTaskType() const { return FTaskParams & 7u; }
    void SetTaskType(std::uint32_t type) { setBits(0, 7u, type); }
    // Bit 3 clear: kind 1 (main control); set: kind 2 (additional control).
    std::int32_t GetControlKind() const { return (FTaskParams >> 3) & 1u ? TaskAdditionalControl : TaskMainControl; }
    void SetControlKind(std::int32_t kind) { setBits(3, 1u, (kind & 1) ? 0u : 1u); }
    // Bits 4-5.
    std::uint32_t GetPreviousTasksStageChange() const { return (FTaskParams >> 4) & 3u; }
    void SetPreviousTasksStageChange(std::uint32_t change) { setBits(4, 3u, change); }
    // Bit 6: 0 days, 1 hours.
    std::uint32_t GetNextTaskTermUnits() const { return (FTaskParams >> 6) & 1u; }
    void SetNextTaskTermUnits(std::uint32_t units) { setBits(6, 1u, units); }
    // Bits 7-16: the term of a generated next task minus one.
    std::uint32_t GetNextTaskTerm() const { return (FTaskParams >> 7) & 0x3FFu; }
    void SetNextTaskTerm(std::uint32_t term) { setBits(7, 0x3FFu, term); }
    // Bit 17: 0 from the task date, 1 from the execute date.
    std::uint32_t GetNextTaskTermDirection() const { return (FTaskParams >> 17) & 1u; }
    void SetNextTaskTermDirection(std::uint32_t direction) { setBits(17, 1u, direction); }
    // Bits 20-21.
    std::uint32_t GetNextTasksStageChange() const { return (FTaskParams >> 20) & 3u; }
    void SetNextTasksStageChange(std::uint32_t change) { setBits(20, 3u, change); }
    // Bit 30: generation was switched on at least once.
    bool GetScheduleUsed() const { return (FTaskParams >> 30) & 1u; }
    void SetScheduleUsed(bool used) { setBits(30, 1u, used ? 1u : 0u); }
    // Bit 31.
    bool GetAutoGenerateNextTasks() const { return (FTaskParams >> 31) & 1u; }
    void SetAutoGenerateNextTasks(bool generate) { setBits(31, 1u, generate ? 1u : 0u); }

    // The manager counts as the same when the keys are equal or, with different keys, when
    // the names are.
    bool SameSpecial(const TTaskData& other) const;

    template <class A, class B, class F> static void ForEachMember(A& a, B& b, F&& f)
    {
        f(a.FManager, b.FManager, NotCompared); // SameSpecial
        f(a.FContent, b.FContent, Compared);
        f(a.FCreationDate, b.FCreationDate, Compared);
        f(a.FExecuteDate, b.FExecuteDate, Compared);
        f(a.FExecutiveType, b.FExecutiveType, Compared);
        f(a.FExecutiveParams, b.FExecutiveParams, Compared);
        f(a.FIsMigrated, b.FIsMigrated, NotCompared);
        f(a.FObtainWay, b.FObtainWay, Compared);
        f(a.FTaskParams, b.FTaskParams, Compared);
        f(a.FScheduleParams, b.FScheduleParams, Compared);
        f(a.FScheduleStartDate, b.FScheduleStartDate, Compared);
        f(a.FScheduleStopDate, b.FScheduleStopDate, Compared);
        f(a.FTaskDate, b.FTaskDate, Compared);
        f(a.FDocDesiredExecuteDate, b.FDocDesiredExecuteDate, NotCompared);
        f(a.FDocDate, b.FDocDate, NotCompared);
        f(a.FDocumentId, b.FDocumentId, NotCompared);
        f(a.FDocPartId, b.FDocPartId, NotCompared);
        f(a.FFirstOfficial, b.FFirstOfficial, NotCompared);
        f(a.FDocFirstOfficialDate, b.FDocFirstOfficialDate, NotCompared);
        f(a.FJournal, b.FJournal, NotCompared);
        f(a.FMinTaskDate, b.FMinTaskDate, NotCompared);
        f(a.FCorrespondentEditable, b.FCorrespondentEditable, NotCompared);
        f(a.FAcceptedByExecutive, b.FAcceptedByExecutive, NotCompared);
        f(a.FDocumentsClosed, b.FDocumentsClosed, NotCompared);
        f(a.FIsLinked, b.FIsLinked, NotCompared);
        f(a.FLocked, b.FLocked, NotCompared);
        f(a.FStoreOnAccept, b.FStoreOnAccept, NotCompared);
        f(a.FControlInactive, b.FControlInactive, NotCompared);
    }

private:
    void setBits(int shift, std::uint32_t mask, std::uint32_t value)
    {
        FTaskParams = (FTaskParams & ~(mask << shift)) | ((value & mask) << shift);
    }
};
