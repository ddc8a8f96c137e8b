#pragma once
// Counts, per rule of the walk over the windows, the rows it asked, the rows that passed and
// failed, and the rows it did not ask with the reasons their rows give, and prints them when
// the program ends: a rule that a row does not take shows as skipped with why, never as passed.
#include <gtest/gtest.h>

#include <map>
#include <string>

namespace testsupport {

class WalkTally : public ::testing::EmptyTestEventListener {
public:
    // Counts the tests of the suites whose name ends with this (the walk's parts).
    explicit WalkTally(std::string suite) : suite_(std::move(suite)) {}
    // Puts a tally of the walk's suites among the program's listeners, once.
    static void Install(const std::string& suite);

    void OnTestEnd(const ::testing::TestInfo& info) override;
    void OnTestProgramEnd(const ::testing::UnitTest&) override;

private:
    struct TRule {
        int Asked = 0;
        int Passed = 0;
        int Failed = 0;
        std::map<std::string, int> Skipped; // by reason
    };
    std::string suite_;
    std::map<std::string, TRule> rules_;
};

} // namespace testsupport
