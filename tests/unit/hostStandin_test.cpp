// The stand-in host run-time is strict, so that the tests built on it catch what a real host
// would let pass: these check that it is.

#include "foundation/host/hostFunctions.h"
#include "hostRuntime.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

using testsupport::HostRuntime;

DWORD protectionAt(const void* address)
{
    MEMORY_BASIC_INFORMATION info{};
    VirtualQuery(address, &info, sizeof info);
    return info.State == MEM_COMMIT ? info.Protect : 0;
}

TEST(HostStandin, CountsLiveHandlesDoubleDisposalsAndForeignHandles)
{
    HostRuntime otrt("otrt.dll");
    host::UHandle a = host::DSNewHandle(3);
    host::UHandle b = host::DSNewHandle(0);
    EXPECT_EQ(otrt.liveHandles(), 2);
    EXPECT_EQ(host::DSDisposeHandle(a), 0);
    EXPECT_EQ(otrt.liveHandles(), 1);
    EXPECT_NE(host::DSDisposeHandle(a), 0);
    EXPECT_EQ(otrt.doubleDisposals(), 1);

    uint8_t* block = nullptr;
    EXPECT_NE(host::DSDisposeHandle(&block), 0);
    EXPECT_NE(host::DSSetHandleSize(a, 8), 0);
    EXPECT_EQ(otrt.badHandleUses(), 2);
    EXPECT_EQ(host::DSDisposeHandle(b), 0);
    EXPECT_EQ(otrt.liveHandles(), 0);
}

TEST(HostStandin, BlockEndsAtAPageThatCannotBeTouched)
{
    HostRuntime otrt("otrt.dll");
    for (size_t size : {size_t{0}, size_t{1}, size_t{13}, size_t{4096}, size_t{5000}}) {
        host::UHandle handle = host::DSNewHandle(size);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(host::DSGetHandleSize(handle), size);
        EXPECT_EQ(protectionAt(*handle + size), static_cast<DWORD>(PAGE_NOACCESS)) << size;
        if (size > 0) {
            EXPECT_EQ(protectionAt(*handle + size - 1), static_cast<DWORD>(PAGE_READWRITE)) << size;
        }
        host::DSDisposeHandle(handle);
    }
}

TEST(HostStandin, EveryResizeMovesTheBlockAndKeepsItsBytes)
{
    HostRuntime otrt("otrt.dll");
    host::UHandle handle = host::DSNewHandle(4);
    std::memcpy(*handle, "abcd", 4);
    uint8_t* before = *handle;
    ASSERT_EQ(host::DSSetHandleSize(handle, 4), 0);
    EXPECT_NE(*handle, before);
    EXPECT_EQ(protectionAt(before), 0u) << "the old block is released";
    EXPECT_EQ(std::memcmp(*handle, "abcd", 4), 0);
    ASSERT_EQ(host::DSSetHandleSize(handle, 2), 0);
    EXPECT_EQ(std::memcmp(*handle, "ab", 2), 0);
    EXPECT_EQ(protectionAt(*handle + 2), static_cast<DWORD>(PAGE_NOACCESS));
    host::DSDisposeHandle(handle);
}

TEST(HostStandin, RefusesAsManyAllocationsAndResizesAsItIsTold)
{
    HostRuntime otrt("otrt.dll");
    otrt.failAllocations(2);
    EXPECT_EQ(host::DSNewHandle(8), nullptr);
    host::UHandle array = nullptr;
    EXPECT_EQ(host::NumericArrayResize(10, 1, &array, 4), 2);
    EXPECT_EQ(array, nullptr);
    host::UHandle handle = host::DSNewHandle(8);
    ASSERT_NE(handle, nullptr);

    otrt.failResizes(1);
    uint8_t* before = *handle;
    EXPECT_EQ(host::DSSetHandleSize(handle, 16), 2);
    EXPECT_EQ(*handle, before);
    EXPECT_EQ(host::DSGetHandleSize(handle), 8u);
    EXPECT_EQ(host::DSSetHandleSize(handle, 16), 0);
    host::DSDisposeHandle(handle);
    EXPECT_EQ(otrt.liveHandles(), 0);
}

struct ArrayCase {
    int32_t typeCode;
    int32_t dimensions;
    int64_t count;
    size_t bytes;
};

void PrintTo(const ArrayCase& c, std::ostream* out)
{
    *out << "type " << c.typeCode << ", rank " << c.dimensions << ", count " << c.count;
}

class HostStandinArrays : public testing::TestWithParam<ArrayCase> {};

// Dimension sizes first; doubles, 64-bit values and every 2-D array start at +8.
TEST_P(HostStandinArrays, SizeBlockForDimensionsAndElements)
{
    HostRuntime otrt("otrt.dll");
    const ArrayCase c = GetParam();
    host::UHandle handle = nullptr;
    ASSERT_EQ(host::NumericArrayResize(c.typeCode, c.dimensions, &handle, c.count), 0);
    EXPECT_EQ(host::DSGetHandleSize(handle), c.bytes);
    uint8_t* before = *handle;
    ASSERT_EQ(host::NumericArrayResize(c.typeCode, c.dimensions, &handle, c.count + 1), 0);
    EXPECT_NE(*handle, before);
    host::DSDisposeHandle(handle);
}

INSTANTIATE_TEST_SUITE_P(Types, HostStandinArrays,
                         testing::Values(ArrayCase{10, 1, 3, 32}, ArrayCase{7, 1, 3, 16}, ArrayCase{5, 1, 3, 7},
                                         ArrayCase{1, 2, 3, 11}, ArrayCase{3, 2, 3, 20}, ArrayCase{4, 1, 0, 8},
                                         ArrayCase{13, 1, 1, 24}, ArrayCase{2, 3, 1, 14}),
                         [](const auto& info) {
                             const ArrayCase& c = info.param;
                             return "Type" + std::to_string(c.typeCode) + "Rank" + std::to_string(c.dimensions) +
                                    "Count" + std::to_string(c.count);
                         });

TEST(HostStandin, RefusesArraysItCannotSize)
{
    HostRuntime otrt("otrt.dll");
    host::UHandle handle = nullptr;
    EXPECT_NE(host::NumericArrayResize(11, 1, &handle, 1), 0);
    EXPECT_NE(host::NumericArrayResize(10, 0, &handle, 1), 0);
    EXPECT_NE(host::NumericArrayResize(10, 1, &handle, -1), 0);
    EXPECT_EQ(handle, nullptr);
    EXPECT_EQ(otrt.liveHandles(), 0);
}

TEST(HostStandin, ExportsItsVersionText)
{
    HostRuntime otrt("otrt.dll");
    auto* version = reinterpret_cast<const char* const*>(GetProcAddress(otrt.module(), "gOTRTVersion"));
    ASSERT_NE(version, nullptr);
    EXPECT_STREQ(*version, "25.3.0");
}

} // namespace
