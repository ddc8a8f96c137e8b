/*
 * Checks that the program's version text has four dot-separated parts.
 */
#include <gtest/gtest.h>

#include "platform/PlatformInfo.h"

#include <QStringList>

TEST(PlatformInfo, VersionHasFourNumbers)
{
    EXPECT_EQ(platform::programVersionText().split('.').size(), 4);
}
