/*
 * Checks that `ReadTimer` gives the time since `StartCount` in milliseconds with fractions, that
 * reading leaves that count alone, and that a timer without a frequency reads 0.0.
 */
#include <gtest/gtest.h>

#include "framework/foundation/HRTimer.h"

#include <cmath>

TEST(HRTimer, CounterIsAvailableWithAFrequency)
{
    THRTimer timer;
    EXPECT_TRUE(timer.Available);
    EXPECT_GT(timer.Frequency, 0);
    EXPECT_EQ(timer.StartCount, 0);
}

TEST(HRTimer, WithoutAStartTheTimeCountsFromCounterZero)
{
    THRTimer unstarted;
    THRTimer started;
    ASSERT_TRUE(started.StartTimer());
    EXPECT_GT(started.StartCount, 0);
    // The counter has run since the machine started, far longer than since `StartTimer`.
    EXPECT_GT(unstarted.ReadTimer(), started.ReadTimer());
    // Counts become milliseconds as count * 1000 / `Frequency`: 50,000,000 counts at 10,000,000 a
    // second are 5000 ms. The tolerance of one second covers the time between `StartTimer` and
    // this read.
    EXPECT_NEAR(unstarted.ReadTimer(), double(started.StartCount) * 1000.0 / double(started.Frequency), 1000.0);
}

TEST(HRTimer, ReadsFromOneStartGrowAndHaveFractions)
{
    THRTimer timer;
    ASSERT_TRUE(timer.StartTimer());
    const std::int64_t start = timer.StartCount;
    double previous = timer.ReadTimer();
    bool fraction = false;
    for (int i = 0; i < 20; ++i) {
        const double now = timer.ReadTimer();
        EXPECT_GE(now, previous);
        fraction = fraction || std::fmod(now, 1.0) != 0.0;
        previous = now;
    }
    EXPECT_EQ(timer.StartCount, start);   // reading never restarts
    EXPECT_TRUE(fraction);
}

TEST(HRTimer, NoTimeWithoutAFrequency)
{
    THRTimer timer;
    timer.Frequency = 0;
    timer.Available = false;
    EXPECT_EQ(timer.ReadTimer(), 0.0);
}
