#pragma once
// The closing of a document or a question that still has open tasks of its own, as the cards'
// tests drive it: the clerks it is tried for, the stage editor of the closing accepted as its
// user accepts it, and the messages the closing shows on the way.
#include "support/DialogScript.h"
#include "support/JournalRights.h"
#include "tasks/stages/TaskStageEditorForm.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <vector>

namespace tasktest {

// A clerk who closes, and whether the closing finishes the open tasks for him.
struct TClosingClerk {
    dbtest::JournalRightsWord Word;
    bool Finishes;
};

// One who may see, hand over and close but not change tasks (0x421), whom the closing tells so,
// and the administrator, for whom it finishes them.
inline const std::vector<TClosingClerk>& ClosingClerks()
{
    static const std::vector<TClosingClerk> clerks = {
        {{"Close_0x421", 0x421, false}, false},
        {{"FullRights", 0x7FFFFFFF, true}, true},
    };
    return clerks;
}

// The stage editor the closing opens, accepted with the stages it proposes; Count() says how
// many times it came up.
class TAcceptedStageEditor {
public:
    TAcceptedStageEditor()
        : script_([](TTaskStageEditorForm* form) {
              form->acCommit->trigger();
              if (form->isVisible()) {
                  ADD_FAILURE() << "the stage editor stayed open";
                  form->acCancel->trigger();
              }
          })
    {
    }
    int Count() const { return script_.Count; }

private:
    DialogScript<TTaskStageEditorForm> script_;
};

// The closing's question before it finishes the open own tasks.
inline QString UnclosedOwnTasksQuestion()
{
    return QStringLiteral("По документу існують незавершені власні доручення. Для зачинення документа необхідно "
                          "завершити або скасувати ці доручення. Бажаєте виконати автоматичне "
                          "завершення/скасування власних незавершених доручень по документу?");
}

// The refusal of a manager's change of stage to a user without the right to it.
inline QString NoRightsAsManager()
{
    return QStringLiteral("Ви не маєте прав на зміну етапу одного з обраних доручень в якості керівника.");
}

// The closing's messages: its question first and, for a clerk it does not finish the tasks for,
// the refusal of his rights next.
inline void ExpectAskedAndRefusedUnlessFinished(const QStringList& messages, const TClosingClerk& clerk)
{
    ASSERT_GE(messages.size(), 1);
    EXPECT_EQ(messages[0], UnclosedOwnTasksQuestion());
    if (!clerk.Finishes)
        EXPECT_EQ(messages.value(1), NoRightsAsManager());
}

}
