// The lists of names that exports hand to task operations: a list over the names as they stand,
// and a list that cannot be built, thrown with its status for the export's guard.

#include "allocationFailure.h"
#include "zuerr/Exception.h"
#include "zuotai_tt/frames/nameLists.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int32_t kMemoryFull = -52000;

TEST(ThrowingStringList, PointsAtTheNamesInTheirOrder)
{
    const std::vector<std::string> names = {"Dev1/ai0", "", "Dev1/ai2"};
    const frames::ThrowingStringList list(names);
    ASSERT_EQ(list.get()->count, names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(list.get()->items[i], names[i].c_str());
}

TEST(ThrowingStringList, NoNamesGiveTheListOfTheWholeTask)
{
    const std::vector<std::string> none;
    const frames::ThrowingStringList list(none);
    EXPECT_EQ(list.get()->items, frames::kEmptyChannelList.items);
    EXPECT_EQ(list.get()->count, frames::kEmptyChannelList.count);
    EXPECT_EQ(frames::kEmptyChannelList.items, nullptr);
    EXPECT_EQ(frames::kEmptyChannelList.count, 0u);
}

TEST(ThrowingStringList, AListThatCannotBeBuiltIsThrownWithItsStatus)
{
    // Enough names that the list's own array of pointers is the one large allocation.
    constexpr size_t kNames = 1000;
    const std::vector<std::string> names(kNames, "x");
    int32_t thrown = 0;
    testsupport::failAllocationsOfAtLeast(kNames * sizeof(const char*), 1);
    try {
        const frames::ThrowingStringList list(names);
    } catch (const zuerr::Exception& failure) {
        thrown = failure.status().code;
    }
    testsupport::failAllocationsOfAtLeast(0, 0);
    EXPECT_EQ(thrown, kMemoryFull);
}

} // namespace
