/*
 * Sorts raw LINK_TYPE codes into groups and supplies two insert statements for LINKS. The tests
 * compare with the listed codes alone, so an unknown code belongs to no group.
 */
#include "shell/Linkrecords.h"

bool IsParentTaskLink(std::int32_t code)
{
    return code == LinkCode(TLinkType::BaseTask) || code == LinkCode(TLinkType::PreviousTask)
           || code == LinkCode(TLinkType::CyclicTask);
}

bool IsExternalTaskLink(std::int32_t code)
{
    return code == LinkCode(TLinkType::IncomingExternalTask) || code == LinkCode(TLinkType::AppealExternalTask)
           || code == LinkCode(TLinkType::IncomingFromTask) || code == LinkCode(TLinkType::AppealFromTask);
}

bool IsTaskDocumentLink(std::int32_t code)
{
    // AppealTask (104) is left out: a task given on an appeal as a whole answers false, one given
    // on its question (105) true.
    return code == LinkCode(TLinkType::IncomingTask) || code == LinkCode(TLinkType::QuestionTask);
}

QString ParentTaskLinkInsertSQL()
{
    return QStringLiteral("INSERT INTO LINKS(LINK_TYPE,PARENT_REG_JOURNAL_ID,PARENT_TASK_ID,PARENT_TASK_PART_ID,"
                          "CHILD_REG_JOURNAL_ID,CHILD_TASK_ID) VALUES(:LINK_TYPE,:PARENT_REG_JOURNAL_ID,:TASK_ID,"
                          ":TASK_PART_ID,:CHILD_REG_JOURNAL_ID,:CHILD_TASK_ID)");
}

QString TaskDocumentLinkInsertSQL()
{
    // PARENT_REG_JOURNAL_ID is filled from :REG_JOURNAL_ID, so values must be bound by the
    // placeholder's name, not the column's.
    return QStringLiteral("INSERT INTO LINKS(LINK_TYPE,PARENT_REG_JOURNAL_ID,PARENT_COMPLAINT_ID,PARENT_COMPL_QUESTION_ID,"
                          "PARENT_INCOMING_DOC_ID,CHILD_REG_JOURNAL_ID,CHILD_TASK_ID) VALUES(:LINK_TYPE,:REG_JOURNAL_ID,"
                          ":COMPLAINT_ID,:COMPL_QUESTION_ID,:INCOMING_DOC_ID,:CHILD_REG_JOURNAL_ID,:CHILD_TASK_ID)");
}
