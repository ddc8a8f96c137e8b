#pragma once
// The check of how a registry store keeps flags and dates, shared by the registry's own tests
// and those of the settings store over it.
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <cstring>

namespace testsupport {

// A flag is kept as the integer 1 and any other integer reads as true; a date and a date with
// time are kept as the same 8 bytes, the time read back from them unchanged.
template <class Store> void CheckFlagsAndDatesAsTheRegistryKeepsThem(Store& store, TDateTime moment)
{
    store.WriteBool("Flag", true);
    EXPECT_EQ(store.GetDataType("Flag"), rdInteger);
    EXPECT_EQ(store.ReadInteger("Flag"), 1);
    store.WriteInteger("Five", 5);
    EXPECT_TRUE(store.ReadBool("Five"));

    store.WriteDate("Date", moment);
    store.WriteDateTime("DateTime", moment);
    unsigned char a[8], b[8];
    ASSERT_EQ(store.ReadBinaryData("Date", a, 8), 8);
    ASSERT_EQ(store.ReadBinaryData("DateTime", b, 8), 8);
    EXPECT_EQ(std::memcmp(a, b, 8), 0);
    EXPECT_EQ(store.ReadTime("DateTime"), moment);
}

} // namespace testsupport
