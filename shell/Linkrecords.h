#pragma once
// The links between registered records that are not plain foreign keys: one table, LINKS, one
// row per directed link from a parent end to a child end, its kind the code LINK_TYPE. Every
// area reads and writes the same rows with the same codes, so the codes and the statements that
// write links from the task windows live here.
#include <QString>

#include <cstdint>

enum class TLinkType : std::int32_t {
    IncomingDocuments = 1,       // incoming document -> incoming document
    Appeals = 2,                 // appeal -> appeal
    IncomingExternalTask = 101,  // incoming document -> its external task
    AppealExternalTask = 102,    // appeal -> its external task
    IncomingTask = 103,          // incoming document -> task given on it
    AppealTask = 104,            // appeal -> task given on it as a whole
    QuestionTask = 105,          // appeal and its question -> task given on the question
    IncomingFromTask = 106,      // task of the system it came from -> incoming document
    AppealFromTask = 107,        // the same for an appeal
    BaseTask = 202,              // base or previous task -> task
    PreviousTask = 203,          // the same; the database chooses between the two
    CyclicTask = 205,            // previous task in a chain of cyclic tasks -> task
    StageDocument = 301,         // task document -> the stage it was made at
    CarriedStageDocument = 302,  // the same document carried to a further stage
};

constexpr std::int32_t LinkCode(TLinkType type) { return static_cast<std::int32_t>(type); }

// 202, 203 and 205: the links of a task to its grounds.
bool IsParentTaskLink(std::int32_t code);
// 101, 102, 106 and 107: the task is an external one for the document.
bool IsExternalTaskLink(std::int32_t code);
// 103 and 105: the document links a task may be given by its card.
bool IsTaskDocumentLink(std::int32_t code);

// The insert of the parent tasks linker: the candidate row gives the code, its journal, the
// task and part, and the journal of the task linked; the task linked is set by the caller.
QString ParentTaskLinkInsertSQL();
// The insert of the task documents linker: the candidate row gives the code, the document's
// journal, the appeal and question or the incoming document; the task's journal and the task
// are set by the caller.
QString TaskDocumentLinkInsertSQL();
