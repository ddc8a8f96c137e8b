// When the extended parts and the users' actions selection count as active: every condition
// alone, the values that are no condition, time-only bounds by the kind of part, and the
// composites by their parts.
#include "FilterCases.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using filtertest::ValueFiller;

// Each listed value alone, moved from its cleared state, makes the part active unless it is
// listed as no condition.
template <class R> void expectEachConditionAlone()
{
    SCOPED_TRACE(typeid(R).name());
    R fresh(nullptr, false);
    EXPECT_FALSE(fresh.IsActive());
    for (int i = 0;; ++i) {
        R part(nullptr, false);
        int index = 0;
        const char* name = nullptr;
        bool counts = false;
        R::ForEachValue(part, part, [&](const char* valueName, auto& value, auto& same, auto... test) {
            if (index++ != i)
                return;
            name = valueName;
            counts = !(std::is_same_v<decltype(test), TNoTest> || ...);
            ValueFiller{}(valueName, value, same);
        });
        if (!name)
            break;
        EXPECT_EQ(part.IsActive(), counts) << name;
    }
}

TEST(ExtendedParts, EveryConditionAloneMakesThePartActive)
{
    expectEachConditionAlone<TExtRoradozuroFilter>();
    expectEachConditionAlone<TExtComplQuestionsFilter>();
    expectEachConditionAlone<TExtIncomeDocFilter>();
    expectEachConditionAlone<TComplexOutDocFilter>();
    expectEachConditionAlone<TComplexDispDocFilter>();
    expectEachConditionAlone<TExtTasksFilter>();
    expectEachConditionAlone<TExtTaskDocsFilter>();
}

TEST(ExtendedParts, BoundsTimesAndSetsThatRestrictNothing)
{
    TExtComplQuestionsFilter questions(nullptr, false);
    questions.MinExpiredDays = -1;
    questions.MaxExpiredDays = -5;
    EXPECT_FALSE(questions.IsActive());
    questions.MinExpiredDays = 1;
    EXPECT_TRUE(questions.IsActive());

    // A bound with only a time of day: no bound for the appeal and document parts, a bound for
    // the task part and the users' actions selection.
    TExtIncomeDocFilter incoming(nullptr, false);
    incoming.Closed.StopTerm = 0.5;
    EXPECT_FALSE(incoming.IsActive());
    incoming.Closed.StopTerm = 1.5;
    EXPECT_TRUE(incoming.IsActive());
    TComplexOutDocFilter outgoing(nullptr, false);
    outgoing.SentDate.StartTerm = 0.25;
    EXPECT_FALSE(outgoing.IsActive());
    TExtTasksFilter tasks(nullptr, false);
    tasks.TaskTerm.StartTerm = 0.25;
    EXPECT_TRUE(tasks.IsActive());
    TUserActionsSelectorFilter users;
    EXPECT_FALSE(users.IsActive());
    users.ActionsTerm.StopTerm = 0.75;
    EXPECT_TRUE(users.IsActive());

    // A set that restricts nothing still counts; the level box never does.
    TExtTasksFilter level(nullptr, false);
    level.AggregationLevel = 2;
    EXPECT_FALSE(level.IsActive());
    level.TaskExpired = 3;
    EXPECT_TRUE(level.IsActive());
}

TEST(ExtendedParts, ACompositeIsActiveWhenAnyPartIs)
{
    {
        TComplexCQFilter appeals(nullptr, false);
        EXPECT_FALSE(appeals.IsActive());
        appeals.QuestionsPart.Validity = 2;
        EXPECT_TRUE(appeals.IsActive());
        appeals.Clear(0, false);
        appeals.TasksPart.TaskCurators.Selection = QStringLiteral("4");
        EXPECT_TRUE(appeals.IsActive());
        appeals.Clear(0, false);
        appeals.ComplaintsPart.Tallies = 1;
        EXPECT_TRUE(appeals.IsActive());
    }
    {
        TComplexIncDocFilter incoming(nullptr, false);
        EXPECT_FALSE(incoming.IsActive());
        incoming.TasksPart.TaskDocuments = 1;
        EXPECT_TRUE(incoming.IsActive());
        incoming.Clear(0, false);
        incoming.DocsPart.Correspondents.Empty = true;
        EXPECT_TRUE(incoming.IsActive());
    }
    {
        TComplexTasksFilter tasks(nullptr, false);
        EXPECT_FALSE(tasks.IsActive());
        tasks.DocsPart.DocumentState = 15;
        EXPECT_TRUE(tasks.IsActive());
        tasks.Clear(1, false);
        EXPECT_FALSE(tasks.IsActive());
        tasks.TasksPart.ExecutiveTypes = 7;
        EXPECT_TRUE(tasks.IsActive());
    }
}

}
