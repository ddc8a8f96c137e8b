#include <gtest/gtest.h>

#include "platform/PlatformInfo.h"

TEST(PlatformInfo, VersionHasFourNumbers)
{
    EXPECT_EQ(platform::programVersionText().split('.').size(), 4);
}
