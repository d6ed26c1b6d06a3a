// Read-only views of host input arrays (i32, f64, texts) as task operations receive them, built
// over arrays that the stand-in host made.

#include "allocationFailure.h"
#include "hostLists.h"
#include "hostRuntime.h"
#include "zuerr/Status.h"
#include "zuferry/ot/OTArrayViewAdapter.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::reportField;
using zuferry::ot::HostArrayBlock;
using zuferry::ot::HostArrayHandle;
using zuferry::ot::OTArrayViewAdapter;

constexpr int32_t kEarlierError = -200088;
constexpr int32_t kMemoryFull = -52000;
constexpr int32_t kInvalidParameter = -52005;

void expectInvalidParameter(const zuerr::Status& status)
{
    EXPECT_EQ(status.code, kInvalidParameter);
    EXPECT_EQ(reportField(status, "error_constant"), "zuapalerr_invalidParameter");
    EXPECT_EQ(reportField(status, "file"), "zuferry/ot/OTArrayViewAdapter");
}

template <class View> void expectEmpty(const View& view)
{
    if constexpr (requires { view.items; }) {
        EXPECT_EQ(view.items, nullptr);
        EXPECT_EQ(view.count, 0u);
    } else {
        EXPECT_EQ(view.data, nullptr);
        EXPECT_EQ(view.size, 0u);
    }
}

template <class Element> class NumericViewTest : public testsupport::HostTest {
protected:
    using Handle = HostArrayHandle<Element>;

    static Handle newArray(int32_t count, const std::vector<Element>& values = {})
    {
        auto handle = testsupport::newHostArrayBlock(count, testsupport::kNumericItemsOffset<Element>, sizeof(Element),
                                                     values.size());
        std::copy(values.begin(), values.end(), testsupport::numericItems<Element>(handle));
        return reinterpret_cast<Handle>(handle);
    }
    // Both builders over the same handle: the handle itself, and a pointer to it.
    static void buildBoth(Handle handle, zuerr::Status& status,
                          const std::function<void(const OTArrayViewAdapter<Element>&)>& check)
    {
        if constexpr (std::is_same_v<Element, int32_t>) {
            check(zuferry::ot::makeArrayViewI32(handle, status));
        } else {
            check(zuferry::ot::makeArrayViewF64(handle, status));
        }
        check(OTArrayViewAdapter<Element>(&handle, status));
    }
};

using NumericElements = testing::Types<int32_t, double>;
TYPED_TEST_SUITE(NumericViewTest, NumericElements);

// The view points into the host's block at its elements: +4 for i32, +8 for f64.
TYPED_TEST(NumericViewTest, PointsAtTheElementsInPlace)
{
    auto array = TestFixture::newArray(3, {10, 20, 30});
    zuerr::Status status;
    TestFixture::buildBoth(array, status, [&array](const OTArrayViewAdapter<TypeParam>& view) {
        EXPECT_EQ(reinterpret_cast<const uint8_t*>(view.data),
                  reinterpret_cast<const uint8_t*>(*array) + testsupport::kNumericItemsOffset<TypeParam>);
        ASSERT_EQ(view.size, 3u);
        EXPECT_EQ(std::vector<TypeParam>(view.data, view.data + view.size), (std::vector<TypeParam>{10, 20, 30}));
    });
    EXPECT_EQ(status.code, 0);
    testsupport::disposeHandle(array);
}

TYPED_TEST(NumericViewTest, NullHandleOrNoElementsIsEmptyWithoutError)
{
    auto empty = TestFixture::newArray(0);
    for (auto handle : {static_cast<typename TestFixture::Handle>(nullptr), empty}) {
        zuerr::Status status;
        TestFixture::buildBoth(handle, status, [](const auto& view) { expectEmpty(view); });
        EXPECT_EQ(status.code, 0);
    }
    testsupport::disposeHandle(empty);
}

TYPED_TEST(NumericViewTest, RefusesANegativeCountOrAMissingBlock)
{
    auto negative = TestFixture::newArray(-1);
    HostArrayBlock<TypeParam>* noBlock = nullptr;
    for (auto handle : {negative, &noBlock}) {
        zuerr::Status fromHandle;
        TestFixture::buildBoth(handle, fromHandle, [](const auto& view) { expectEmpty(view); });
        expectInvalidParameter(fromHandle);
    }
    testsupport::disposeHandle(negative);
}

TYPED_TEST(NumericViewTest, PointerToTheHandleMustBeGiven)
{
    zuerr::Status status;
    OTArrayViewAdapter<TypeParam> view(nullptr, status);
    expectEmpty(view);
    expectInvalidParameter(status);
}

TYPED_TEST(NumericViewTest, BuildsNothingAfterAnError)
{
    auto array = TestFixture::newArray(2, {1, 2});
    zuerr::Status status;
    status.setCode(kEarlierError);
    TestFixture::buildBoth(array, status, [](const auto& view) { expectEmpty(view); });
    OTArrayViewAdapter<TypeParam> noPointer(nullptr, status);
    EXPECT_EQ(status.code, kEarlierError);
    EXPECT_EQ(status.info == nullptr ? "" : std::string(status.info), "");
    testsupport::disposeHandle(array);
}

// With every allocation refused, the numeric views still work: they copy nothing.
TYPED_TEST(NumericViewTest, TakesNoHeapMemory)
{
    auto array = TestFixture::newArray(2, {1, 2});
    zuerr::Status status;
    constexpr int32_t kRefusals = 1000;
    testsupport::failAllocationsOfAtLeast(1, kRefusals);
    OTArrayViewAdapter<TypeParam> view(&array, status);
    const uint64_t size = view.size;
    const int32_t left = testsupport::allocationRefusalsLeft();
    testsupport::failAllocationsOfAtLeast(0, 0);
    EXPECT_EQ(left, kRefusals);
    EXPECT_EQ(size, 2u);
    testsupport::disposeHandle(array);
}

// --- Text arrays --------------------------------------------------------------------------------

class TextViewTest : public testsupport::HostTest {};

// The copies are the view's own: they outlive the host array.
TEST_F(TextViewTest, HoldsUtf8CopiesOfTheTexts)
{
    OtStringArray array = testsupport::newHostTextArray({"Dev1/ai0", "", "last\0"});
    zuerr::Status status;
    OTArrayViewAdapter<std::string> view(&array, status);
    testsupport::disposeHostTextArray(array);
    ASSERT_EQ(view.count, 3u);
    EXPECT_STREQ(view.items[0], "Dev1/ai0");
    EXPECT_STREQ(view.items[1], "");
    EXPECT_STREQ(view.items[2], "last");
    const zuferry_StringList* seen = &view;
    EXPECT_EQ(seen->items, view.items);
    EXPECT_EQ(status.code, 0);
}

TEST_F(TextViewTest, ConvertsFromTheSystemCodePageAndReadsANullTextAsEmpty)
{
    if (GetACP() != 1252) GTEST_SKIP() << "needs code page 1252";
    OtStringArray array = testsupport::newHostTextArray({"caf\xE9", "x"});
    std::vector<OtString> items = testsupport::hostTextHandles(array);
    testsupport::disposeHandle(items[1]);
    reinterpret_cast<OtString*>(reinterpret_cast<uint8_t*>(*array) + 8)[1] = nullptr;
    zuerr::Status status;
    OTArrayViewAdapter<std::string> view(&array, status);
    ASSERT_EQ(view.count, 2u);
    EXPECT_STREQ(view.items[0], "caf\xC3\xA9");
    EXPECT_STREQ(view.items[1], "");
    testsupport::disposeHostTextArray(array);
}

TEST_F(TextViewTest, EmptyRefusedOrUnbuilt)
{
    OtStringArray nullHandle = nullptr;
    OtStringArray noElements = testsupport::newHostTextArray({});
    {
        zuerr::Status status;
        OTArrayViewAdapter<std::string> fromNull(&nullHandle, status);
        OTArrayViewAdapter<std::string> fromEmpty(&noElements, status);
        expectEmpty(fromNull);
        expectEmpty(fromEmpty);
        EXPECT_EQ(status.code, 0);
    }
    {
        zuerr::Status status;
        OTArrayViewAdapter<std::string> view(nullptr, status);
        expectEmpty(view);
        expectInvalidParameter(status);
    }
    OtStringArray negative = testsupport::newHostTextArray({});
    (*negative)->count = -2;
    OtStringArrayBlock* noBlock = nullptr;
    OtStringArray blockless = &noBlock;
    for (OtStringArray* refused : {&negative, &blockless}) {
        zuerr::Status status;
        OTArrayViewAdapter<std::string> view(refused, status);
        expectEmpty(view);
        expectInvalidParameter(status);
    }
    {
        OtStringArray texts = testsupport::newHostTextArray({"a"});
        zuerr::Status status;
        status.setCode(kEarlierError);
        OTArrayViewAdapter<std::string> view(&texts, status);
        OTArrayViewAdapter<std::string> noPointer(nullptr, status);
        expectEmpty(view);
        EXPECT_EQ(status.code, kEarlierError);
        testsupport::disposeHostTextArray(texts);
    }
    (*negative)->count = 0;
    testsupport::disposeHostTextArray(negative);
    testsupport::disposeHostTextArray(noElements);
}

TEST_F(TextViewTest, NoMemoryLeavesTheViewEmpty)
{
    OtStringArray array = testsupport::newHostTextArray({"a", "b", "c"});
    zuerr::Status status;
    testsupport::failAllocationsOfAtLeast(3 * sizeof(std::string), 1);
    OTArrayViewAdapter<std::string> view(&array, status);
    testsupport::failAllocationsOfAtLeast(0, 0);
    expectEmpty(view);
    EXPECT_EQ(status.code, kMemoryFull);
    testsupport::disposeHostTextArray(array);
}

} // namespace
