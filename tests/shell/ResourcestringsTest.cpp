/*
 * Checks the joined application title and the order of the twenty report periods: months at 0 to
 * 11, quarters from 12, then the half-years, three quarters and the year.
 */
#include "shell/Csr.h"
#include "shell/Esr.h"

#include <gtest/gtest.h>

namespace {

TEST(ResourcestringsTest, TitleAndReportPeriods)
{
    EXPECT_EQ(Csr::_strApplicationTitle + Csr::_strModuleName, "ІАС Korvanta");

    const QStringList& periods = Esr::ReportPeriods();
    ASSERT_EQ(periods.size(), 20);
    EXPECT_EQ(periods[0], "Січень");
    EXPECT_EQ(periods[11], "Грудень");
    EXPECT_EQ(periods[12], "Перший квартал");
    EXPECT_EQ(periods[15], "Четвертий квартал");
    EXPECT_EQ(periods[16], "Перше півріччя");
    EXPECT_EQ(periods[17], "Друге півріччя");
    EXPECT_EQ(periods[18], "Три квартали");
    EXPECT_EQ(periods[19], "Рік");
}

}
