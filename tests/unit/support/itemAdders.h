#pragma once
// What the tests of the item adders share: the adapter of host text arrays, the codes, an
// adapter's table, and the reports of an invalid parameter and of a full memory.

#include "hostLists.h"
#include "zuerr/Status.h"
#include "zuferry/ot/OTItemAdderAdapter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace testsupport::itemadders {

using TextArrayAdder = zuferry::ot::OTItemAdderAdapter<std::string>;

inline constexpr int32_t kEarlierError = -200088;
inline constexpr int32_t kMemoryFull = -52000;
inline constexpr int32_t kInvalidParameter = -52005;

template <class Adder> auto* tableOf(Adder& adapter)
{
    return adapter.adder()->table;
}

inline void expectInvalidParameterFrom(const zuerr::Status& status, const char* file)
{
    EXPECT_EQ(status.code, kInvalidParameter);
    EXPECT_EQ(reportField(status, "error_constant"), "zuapalerr_invalidParameter");
    EXPECT_EQ(reportField(status, "file"), file);
}

inline void expectMemoryFull(const zuerr::Status& status)
{
    EXPECT_EQ(status.code, kMemoryFull);
    EXPECT_EQ(reportField(status, "error_constant"), "zuapalerr_memoryFull");
    EXPECT_EQ(reportField(status, "file"), "zuferry/ot/OTItemAdderAdapter");
}

} // namespace testsupport::itemadders
