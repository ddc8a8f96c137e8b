/*
 * Tallies test outcomes per rule and prints them at the program's end. Install hands the listener
 * to GoogleTest, which calls OnTestEnd after each test and OnTestProgramEnd last; rules_ carries
 * the counts between them. A skipped test stays out of Asked, so Asked equals Passed plus Failed.
 */
#include "support/WalkTally.h"

#include <cstdio>

namespace testsupport {

void WalkTally::Install(const std::string& suite)
{
    // The first call's suite holds; a later call with another name adds nothing.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    ::testing::UnitTest::GetInstance()->listeners().Append(new WalkTally(suite));
}

void WalkTally::OnTestEnd(const ::testing::TestInfo& info)
{
    const std::string suiteName = info.test_suite_name();
    // The size test must come first, as the subtraction is unsigned: with suite_ "Walk",
    // "All/Walk" compares from 4, while "Wa" would wrap.
    if (suiteName.size() < suite_.size() || suiteName.compare(suiteName.size() - suite_.size(), suite_.size(), suite_) != 0)
        return;
    // A parameterised test is named "<rule>/<row>".
    std::string rule = info.name();
    // Without a slash find gives npos, and the whole name stays.
    rule = rule.substr(0, rule.find('/'));
    TRule& tally = rules_[rule];
    const ::testing::TestResult& result = *info.result();
    if (result.Skipped()) {
        // The last skip message that isn't empty wins.
        std::string reason = "no reason given";
        for (int i = 0; i < result.total_part_count(); ++i)
            if (result.GetTestPartResult(i).skipped() && *result.GetTestPartResult(i).message())
                reason = result.GetTestPartResult(i).message();
        ++tally.Skipped[reason];
        return;
    }
    ++tally.Asked;
    if (result.Failed())
        ++tally.Failed;
    else
        ++tally.Passed;
}

void WalkTally::OnTestProgramEnd(const ::testing::UnitTest&)
{
    if (rules_.empty())
        return;
    std::printf("\nThe walk's rules: rows asked, passed, failed, and not asked with why\n");
    for (const auto& [rule, tally] : rules_) {
        int skipped = 0;
        for (const auto& [reason, rows] : tally.Skipped)
            skipped += rows;
        std::printf("  %s: asked %d, passed %d, failed %d, skipped %d\n", rule.c_str(), tally.Asked, tally.Passed,
                    tally.Failed, skipped);
        for (const auto& [reason, rows] : tally.Skipped)
            std::printf("      skipped %d: %s\n", rows, reason.c_str());
    }
    std::fflush(stdout);
}

} // namespace testsupport
