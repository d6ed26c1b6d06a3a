// Lists that a callee fills through the plug-in-facing item adders (a vector of strings, host
// text arrays, host f64 and i32 arrays), and the name lists handed the other way, driven through
// their tables over the stand-in host.

#include "allocationFailure.h"
#include "hostLists.h"
#include "hostRuntime.h"
#include "zuerr/Status.h"
#include "zuferry/cpp/CStringList.h"
#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuferry/ot/OTItemAdderAdapter.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::reportField;
using TextArrayAdder = zuferry::ot::OTItemAdderAdapter<std::string>;
using F64ArrayAdder = zuferry::ot::OTItemAdderAdapter<double>;
using I32ArrayAdder = zuferry::ot::OTItemAdderAdapter<int32_t>;

constexpr int32_t kEarlierError = -200088;
constexpr int32_t kMemoryFull = -52000;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kHandleNotSized = -50352;
constexpr uint64_t kMostItems = 2147483647;

template <class Adder> auto* tableOf(Adder& adapter)
{
    return adapter.adder()->table;
}

void expectInvalidParameterFrom(const zuerr::Status& status, const char* file)
{
    EXPECT_EQ(status.code, kInvalidParameter);
    EXPECT_EQ(reportField(status, "error_constant"), "zuapalerr_invalidParameter");
    EXPECT_EQ(reportField(status, "file"), file);
}

void expectMemoryFull(const zuerr::Status& status)
{
    EXPECT_EQ(status.code, kMemoryFull);
    EXPECT_EQ(reportField(status, "error_constant"), "zuapalerr_memoryFull");
    EXPECT_EQ(reportField(status, "file"), "zuferry/ot/OTItemAdderAdapter");
}

// --- Into a vector of strings -------------------------------------------------------------------

TEST(ItemAdderAdapter, AppendsCopiesInOrder)
{
    std::vector<std::string> items{"first"};
    zuferry::ItemAdderAdapter adapter(&items);
    zuferry_IItemAdderString* adder = adapter.adder();
    EXPECT_EQ(static_cast<void*>(adder), static_cast<void*>(&adapter));
    zuerr::Status status;
    std::string text = "second";
    adder->table->addItem(adder, text.c_str(), &status);
    text = "changed";
    const char* more[] = {"third", "", "fifth"};
    adder->table->addItems(adder, more, 3, &status);
    EXPECT_EQ(items, (std::vector<std::string>{"first", "second", "third", "", "fifth"}));
    adder->table->clear(adder, &status);
    EXPECT_TRUE(items.empty());
    adder->table->reserveMore(adder, 40, &status);
    EXPECT_GE(items.capacity(), 40u);
    EXPECT_EQ(status.code, 0);
}

struct TextsCase {
    const char* name;
    std::vector<const char*> texts; // empty: a null array
    uint64_t count;
    int32_t code;
};

void PrintTo(const TextsCase& c, std::ostream* out)
{
    *out << c.name;
}

const TextsCase kBadTexts[] = {
    {"NoneFromANullArray", {}, 0, 0},
    {"SomeFromANullArray", {}, 2, kInvalidParameter},
    {"ANullAmongThem", {"a", nullptr, "c"}, 3, kInvalidParameter},
    {"ANullLast", {"a", "b", nullptr}, 3, kInvalidParameter},
};

class ItemAdderAdapterTexts : public testing::TestWithParam<TextsCase> {};

// A list with a fault adds none of its texts, not even those before the fault.
TEST_P(ItemAdderAdapterTexts, AddsNothingFromABadList)
{
    const TextsCase c = GetParam();
    std::vector<std::string> items{"kept"};
    zuferry::ItemAdderAdapter adapter(&items);
    zuerr::Status status;
    adapter.adder()->table->addItems(adapter.adder(), c.texts.empty() ? nullptr : c.texts.data(), c.count, &status);
    EXPECT_EQ(items, std::vector<std::string>{"kept"});
    EXPECT_EQ(status.code, c.code);
    if (c.code != 0) expectInvalidParameterFrom(status, "zuferry/cpp/ItemAdderAdapter");
}

INSTANTIATE_TEST_SUITE_P(Lists, ItemAdderAdapterTexts, testing::ValuesIn(kBadTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ItemAdderAdapter, RefusesANullTextAndAnOverlongReservation)
{
    std::vector<std::string> items{"kept"};
    zuferry::ItemAdderAdapter adapter(&items);
    zuerr::Status nullText;
    adapter.adder()->table->addItem(adapter.adder(), nullptr, &nullText);
    expectInvalidParameterFrom(nullText, "zuferry/cpp/ItemAdderAdapter");

    // Counted from the present size, and without wrapping.
    for (const uint64_t more : {(uint64_t{1} << 59) - 1, UINT64_MAX}) {
        zuerr::Status tooMany;
        adapter.adder()->table->reserveMore(adapter.adder(), more, &tooMany);
        EXPECT_EQ(tooMany.code, kInvalidParameter);
        EXPECT_EQ(reportField(tooMany, "std_exception_what"), "vector<T> too long");
    }
    EXPECT_EQ(items, std::vector<std::string>{"kept"});
}

TEST(ItemAdderAdapter, DoesNothingAfterAnError)
{
    std::vector<std::string> items{"kept"};
    zuferry::ItemAdderAdapter adapter(&items);
    zuerr::Status status;
    status.setCode(kEarlierError);
    const char* texts[] = {"a"};
    adapter.adder()->table->addItem(adapter.adder(), "a", &status);
    adapter.adder()->table->addItems(adapter.adder(), texts, 1, &status);
    adapter.adder()->table->addItem(adapter.adder(), nullptr, &status);
    adapter.adder()->table->clear(adapter.adder(), &status);
    EXPECT_EQ(items, std::vector<std::string>{"kept"});
    EXPECT_EQ(status.code, kEarlierError);
}

// --- Into a host text array ---------------------------------------------------------------------

class TextArrayAdderTest : public testsupport::HostTest {};

// From a null handle, appends ask for room for 1, 2, 4 and 8 texts.
TEST_F(TextArrayAdderTest, GrowsByDoublingFromANullHandle)
{
    OtStringArray array = nullptr;
    zuerr::Status status;
    TextArrayAdder adapter(&array, status);
    const std::vector<std::string> texts{"one", "two", "three", "four", "five"};
    std::vector<size_t> sizes;
    for (const std::string& text : texts) {
        tableOf(adapter)->addItem(adapter.adder(), text.c_str(), &status);
        sizes.push_back(testsupport::handleSize(array));
    }
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(sizes, (std::vector<size_t>{16, 24, 40, 40, 72}));
    EXPECT_EQ(testsupport::hostTexts(array), texts);
    testsupport::disposeHostTextArray(array);
}

TEST_F(TextArrayAdderTest, WritesTextsInTheSystemCodePage)
{
    if (GetACP() != 1252) GTEST_SKIP() << "needs code page 1252";
    OtStringArray array = testsupport::newHostTextArray({"kept"});
    zuerr::Status status;
    TextArrayAdder adapter(&array, status);
    const char* texts[] = {"caf\xC3\xA9", ""};
    tableOf(adapter)->addItems(adapter.adder(), texts, 2, &status);
    EXPECT_EQ(testsupport::hostTexts(array), (std::vector<std::string>{"kept", "caf\xE9", ""}));
    testsupport::disposeHostTextArray(array);
}

// Several at once grow to the larger of the need and twice the capacity.
TEST_F(TextArrayAdderTest, AddItemsGrowsOnceForAllItsTexts)
{
    struct Case {
        size_t capacity;
        std::vector<const char*> texts;
        size_t size;
    };
    for (const Case& c : {Case{1, {"b", "c", "d", "e"}, 8 + 8 * 5}, Case{3, {"b", "c", "d"}, 8 + 8 * 6},
                          Case{4, {"b", "c", "d"}, 8 + 8 * 4}}) {
        OtStringArray array = testsupport::newHostTextArray({"a"}, c.capacity);
        zuerr::Status status;
        TextArrayAdder adapter(&array, status);
        tableOf(adapter)->addItems(adapter.adder(), c.texts.data(), c.texts.size(), &status);
        EXPECT_EQ(status.code, 0);
        EXPECT_EQ(testsupport::handleSize(array), c.size) << "capacity " << c.capacity;
        EXPECT_EQ(testsupport::hostTexts(array).size(), 1 + c.texts.size());
        testsupport::disposeHostTextArray(array);
    }
}

// Clearing disposes each text once (the fixture counts) and keeps the room for the next ones.
TEST_F(TextArrayAdderTest, ClearDisposesTheTextsAndKeepsTheCapacity)
{
    OtStringArray array = testsupport::newHostTextArray({"a", "b", "c"});
    std::vector<OtString> items = testsupport::hostTextHandles(array);
    testsupport::disposeHandle(items[1]); // a null entry is skipped
    reinterpret_cast<OtString*>(reinterpret_cast<uint8_t*>(*array) + 8)[1] = nullptr;
    zuerr::Status status;
    TextArrayAdder adapter(&array, status);
    tableOf(adapter)->clear(adapter.adder(), &status);
    EXPECT_EQ((*array)->count, 0);
    EXPECT_EQ(testsupport::handleSize(array), 8u + 3 * 8);
    const auto* block = *array;
    tableOf(adapter)->addItem(adapter.adder(), "again", &status);
    EXPECT_EQ(*array, block) << "no resize";
    EXPECT_EQ(testsupport::hostTexts(array), std::vector<std::string>{"again"});
    EXPECT_EQ(status.code, 0);
    testsupport::disposeHostTextArray(array);
}

TEST_F(TextArrayAdderTest, ClearTurnsANegativeCountToZero)
{
    OtStringArray array = testsupport::newHostTextArray({});
    (*array)->count = -3;
    zuerr::Status ignored;
    ignored.setCode(kEarlierError);
    TextArrayAdder adapter(&array, ignored);
    zuerr::Status status;
    tableOf(adapter)->clear(adapter.adder(), &status);
    EXPECT_EQ((*array)->count, 0);
    EXPECT_EQ(status.code, 0);
    testsupport::disposeHostTextArray(array);
}

class TextArrayAdderTexts : public testsupport::HostTest, public testing::WithParamInterface<TextsCase> {};

TEST_P(TextArrayAdderTexts, AddsNothingFromABadList)
{
    const TextsCase c = GetParam();
    OtStringArray array = testsupport::newHostTextArray({"kept"});
    zuerr::Status status;
    TextArrayAdder adapter(&array, status);
    tableOf(adapter)->addItems(adapter.adder(), c.texts.empty() ? nullptr : c.texts.data(), c.count, &status);
    EXPECT_EQ(testsupport::hostTexts(array), std::vector<std::string>{"kept"});
    EXPECT_EQ(testsupport::handleSize(array), 16u) << "no growth";
    EXPECT_EQ(status.code, c.code);
    if (c.code != 0) expectInvalidParameterFrom(status, "zuferry/ot/OTItemAdderAdapter");
    testsupport::disposeHostTextArray(array);
}

INSTANTIATE_TEST_SUITE_P(Lists, TextArrayAdderTexts, testing::ValuesIn(kBadTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused growth leaves the array and its count as they were.
TEST_F(TextArrayAdderTest, ReportsARefusedGrowth)
{
    OtStringArray none = nullptr;
    zuerr::Status fresh;
    TextArrayAdder first(&none, fresh);
    host_.failAllocations(1);
    tableOf(first)->addItem(first.adder(), "a", &fresh);
    host_.failAllocations(0);
    expectMemoryFull(fresh);
    EXPECT_EQ(none, nullptr);

    OtStringArray array = testsupport::newHostTextArray({"kept"});
    zuerr::Status resized;
    TextArrayAdder second(&array, resized);
    host_.failResizes(1);
    tableOf(second)->reserveMore(second.adder(), 4, &resized);
    host_.failResizes(0);
    expectMemoryFull(resized);
    EXPECT_EQ(testsupport::hostTexts(array), std::vector<std::string>{"kept"});
    EXPECT_EQ(testsupport::handleSize(array), 16u);
    testsupport::disposeHostTextArray(array);
}

// A text that the host will not store is not counted, and its handle does not leak.
TEST_F(TextArrayAdderTest, StopsAtTheFirstTextTheHostRefuses)
{
    OtStringArray array = testsupport::newHostTextArray({"kept"}, 4);
    zuerr::Status status;
    TextArrayAdder adapter(&array, status);
    const char* texts[] = {"b", "c", "d"};
    host_.failAllocations(1);
    tableOf(adapter)->addItems(adapter.adder(), texts, 3, &status);
    host_.failAllocations(0);
    EXPECT_EQ(status.code, kHandleNotSized);
    EXPECT_EQ(reportField(status, "file"), "zuadeutils/nOTConvert");
    EXPECT_EQ(testsupport::hostTexts(array), std::vector<std::string>{"kept"});
    testsupport::disposeHostTextArray(array);
}

// --- Into host numeric arrays -------------------------------------------------------------------

template <class Element> class NumericArrayAdderTest : public testsupport::HostTest {
protected:
    using Adder = zuferry::ot::OTItemAdderAdapter<Element>;
    using Handle = typename Adder::Handle;

    static size_t bytesFor(size_t capacity)
    {
        return testsupport::kNumericItemsOffset<Element> + capacity * sizeof(Element);
    }
    static Handle newArray(const std::vector<Element>& values, size_t capacity)
    {
        auto handle = testsupport::newHostArrayBlock(
            static_cast<int32_t>(values.size()), testsupport::kNumericItemsOffset<Element>, sizeof(Element), capacity);
        std::copy(values.begin(), values.end(), testsupport::numericItems<Element>(handle));
        return reinterpret_cast<Handle>(handle);
    }
    static std::vector<Element> values(Handle handle)
    {
        return testsupport::numericArrayValues<Element>(reinterpret_cast<uint8_t**>(handle));
    }
};

using NumericElements = testing::Types<double, int32_t>;
TYPED_TEST_SUITE(NumericArrayAdderTest, NumericElements);

// Reserving asks for exactly the room; the next append past it doubles. A new block's count is 0
// whatever the host left in it.
TYPED_TEST(NumericArrayAdderTest, ReservesExactlyAndThenDoubles)
{
    typename TestFixture::Handle array = nullptr;
    zuerr::Status status;
    typename TestFixture::Adder adapter(&array, status);
    tableOf(adapter)->reserveMore(adapter.adder(), 3, &status);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(testsupport::handleSize(array), TestFixture::bytesFor(3));
    EXPECT_TRUE(TestFixture::values(array).empty());
    const TypeParam first[] = {1, 2};
    tableOf(adapter)->addItems(adapter.adder(), first, 2, &status);
    tableOf(adapter)->addItem(adapter.adder(), 3, &status);
    EXPECT_EQ(testsupport::handleSize(array), TestFixture::bytesFor(3));
    tableOf(adapter)->addItem(adapter.adder(), 4, &status);
    EXPECT_EQ(testsupport::handleSize(array), TestFixture::bytesFor(6));
    EXPECT_EQ(TestFixture::values(array), (std::vector<TypeParam>{1, 2, 3, 4}));
    EXPECT_EQ(status.code, 0);
    testsupport::disposeHandle(array);
}

TYPED_TEST(NumericArrayAdderTest, AppendsFromANullHandleByDoubling)
{
    typename TestFixture::Handle array = nullptr;
    zuerr::Status status;
    typename TestFixture::Adder adapter(&array, status);
    std::vector<size_t> sizes;
    for (int value = 1; value <= 5; ++value) {
        tableOf(adapter)->addItem(adapter.adder(), static_cast<TypeParam>(value), &status);
        sizes.push_back(testsupport::handleSize(array));
    }
    EXPECT_EQ(sizes, (std::vector<size_t>{TestFixture::bytesFor(1), TestFixture::bytesFor(2), TestFixture::bytesFor(4),
                                          TestFixture::bytesFor(4), TestFixture::bytesFor(8)}));
    EXPECT_EQ(TestFixture::values(array), (std::vector<TypeParam>{1, 2, 3, 4, 5}));
    testsupport::disposeHandle(array);
}

TYPED_TEST(NumericArrayAdderTest, ClearKeepsTheCapacity)
{
    auto array = TestFixture::newArray({7, 8, 9}, 3);
    zuerr::Status status;
    typename TestFixture::Adder adapter(&array, status);
    tableOf(adapter)->clear(adapter.adder(), &status);
    EXPECT_TRUE(TestFixture::values(array).empty());
    tableOf(adapter)->addItem(adapter.adder(), 5, &status);
    EXPECT_EQ(TestFixture::values(array), std::vector<TypeParam>{5});
    EXPECT_EQ(testsupport::handleSize(array), TestFixture::bytesFor(3));
    testsupport::disposeHandle(array);
}

TYPED_TEST(NumericArrayAdderTest, RefusesANullArrayOfValues)
{
    auto array = TestFixture::newArray({7}, 1);
    zuerr::Status none;
    typename TestFixture::Adder adapter(&array, none);
    tableOf(adapter)->addItems(adapter.adder(), nullptr, 0, &none);
    EXPECT_EQ(none.code, 0);
    zuerr::Status some;
    tableOf(adapter)->addItems(adapter.adder(), nullptr, 2, &some);
    expectInvalidParameterFrom(some, "zuferry/ot/OTItemAdderAdapter");
    EXPECT_EQ(TestFixture::values(array), std::vector<TypeParam>{7});
    testsupport::disposeHandle(array);
}

TYPED_TEST(NumericArrayAdderTest, ReportsARefusedResize)
{
    auto array = TestFixture::newArray({7}, 1);
    zuerr::Status status;
    typename TestFixture::Adder adapter(&array, status);
    this->host_.failResizes(1);
    tableOf(adapter)->addItem(adapter.adder(), 8, &status);
    this->host_.failResizes(0);
    expectMemoryFull(status);
    EXPECT_EQ(TestFixture::values(array), std::vector<TypeParam>{7});
    EXPECT_EQ(testsupport::handleSize(array), TestFixture::bytesFor(1));
    testsupport::disposeHandle(array);

    typename TestFixture::Handle none = nullptr;
    zuerr::Status fresh;
    typename TestFixture::Adder second(&none, fresh);
    this->host_.failAllocations(1);
    tableOf(second)->reserveMore(second.adder(), 2, &fresh);
    this->host_.failAllocations(0);
    expectMemoryFull(fresh);
    EXPECT_EQ(none, nullptr);
}

// --- What every host-array adder shares ---------------------------------------------------------

// Each adder's operations, for the checks that do not depend on the element type.
struct AdderOps {
    std::function<void(uint64_t, zuerr::Status&)> reserveMore;
    std::function<void(zuerr::Status&)> clear;
    std::function<void(zuerr::Status&)> addOne;
    std::function<void(uint64_t, zuerr::Status&)> addMany; // n items from a valid array (never read past 1)
    std::function<int32_t()> count;
};

// An adapter of each kind over an array holding one item, with room for just it.
class AnyAdder : public testsupport::HostTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        testsupport::HostTest::SetUp();
        texts_ = testsupport::newHostTextArray({"kept"});
        f64_ = reinterpret_cast<F64ArrayAdder::Handle>(testsupport::newHostArrayBlock(1, 8, 8, 1));
        i32_ = reinterpret_cast<I32ArrayAdder::Handle>(testsupport::newHostArrayBlock(1, 4, 4, 1));
    }
    void TearDown() override
    {
        testsupport::disposeHostTextArray(texts_);
        testsupport::disposeHandle(f64_);
        testsupport::disposeHandle(i32_);
        testsupport::HostTest::TearDown();
    }

    template <class Adder, class Item> AdderOps opsOf(Adder& adapter, Item item)
    {
        auto* adder = adapter.adder();
        auto* handlePointer = adapter.handlePointer();
        return {
            [adder](uint64_t n, zuerr::Status& s) { adder->table->reserveMore(adder, n, &s); },
            [adder](zuerr::Status& s) { adder->table->clear(adder, &s); },
            [adder, item](zuerr::Status& s) { adder->table->addItem(adder, item, &s); },
            [adder, item](uint64_t n, zuerr::Status& s) { adder->table->addItems(adder, &item, n, &s); },
            [handlePointer]() { return testsupport::hostArrayCount(reinterpret_cast<uint8_t**>(*handlePointer)); },
        };
    }

    // Runs the check over the adder the parameter names.
    void withAdder(const std::function<void(AdderOps&)>& check, zuerr::Status& construction)
    {
        const std::string kind = GetParam();
        if (kind == "texts") {
            TextArrayAdder adapter(&texts_, construction);
            AdderOps ops = opsOf(adapter, "new");
            check(ops);
        } else if (kind == "f64") {
            F64ArrayAdder adapter(&f64_, construction);
            AdderOps ops = opsOf(adapter, 2.5);
            check(ops);
        } else {
            I32ArrayAdder adapter(&i32_, construction);
            AdderOps ops = opsOf(adapter, int32_t{25});
            check(ops);
        }
    }

    size_t arraySize() const
    {
        const std::string kind = GetParam();
        return kind == "texts" ? testsupport::handleSize(texts_)
               : kind == "f64" ? testsupport::handleSize(f64_)
                               : testsupport::handleSize(i32_);
    }

    OtStringArray texts_ = nullptr;
    F64ArrayAdder::Handle f64_ = nullptr;
    I32ArrayAdder::Handle i32_ = nullptr;
};

// A count the host array cannot hold is refused before anything reaches the host, so that
// neither the count nor the block size wraps under the live items.
TEST_P(AnyAdder, RefusesMoreItemsThanAHostArrayCounts)
{
    zuerr::Status construction;
    withAdder(
        [this](AdderOps& ops) {
            for (const uint64_t more : {kMostItems, uint64_t{1} << 32, uint64_t{1} << 61, UINT64_MAX}) {
                const int64_t calls = host_.calls();
                zuerr::Status reserve;
                ops.reserveMore(more, reserve);
                expectMemoryFull(reserve);
                EXPECT_EQ(host_.calls(), calls) << "reserve " << more << " reached the host";
            }
            EXPECT_EQ(ops.count(), 1);
        },
        construction);
    EXPECT_EQ(construction.code, 0);
    EXPECT_EQ(arraySize(), GetParam() == std::string("i32") ? 8u : 16u);
}

TEST_P(AnyAdder, EveryOperationDoesNothingAfterAnError)
{
    zuerr::Status construction;
    withAdder(
        [](AdderOps& ops) {
            zuerr::Status status;
            status.setCode(kEarlierError);
            ops.reserveMore(100, status);
            ops.addOne(status);
            ops.addMany(1, status);
            ops.clear(status);
            EXPECT_EQ(ops.count(), 1);
            EXPECT_EQ(status.code, kEarlierError);
        },
        construction);
    EXPECT_EQ(arraySize(), GetParam() == std::string("i32") ? 8u : 16u);
}

TEST_P(AnyAdder, AddingNoItemsDoesNothing)
{
    zuerr::Status construction;
    withAdder(
        [](AdderOps& ops) {
            zuerr::Status status;
            ops.addMany(0, status);
            ops.reserveMore(0, status);
            EXPECT_EQ(ops.count(), 1);
            EXPECT_EQ(status.code, 0);
        },
        construction);
}

// Each adder refuses a null variable, a handle without a block and a negative count; a null
// handle is accepted. Nothing is set over an earlier error.
TEST_P(AnyAdder, ConstructionChecksTheHandle)
{
    const std::string kind = GetParam();
    auto construct = [&kind](void* handlePointer, zuerr::Status& status) {
        if (kind == "texts") {
            TextArrayAdder adapter(static_cast<OtStringArray*>(handlePointer), status);
        } else if (kind == "f64") {
            F64ArrayAdder adapter(static_cast<F64ArrayAdder::Handle*>(handlePointer), status);
        } else {
            I32ArrayAdder adapter(static_cast<I32ArrayAdder::Handle*>(handlePointer), status);
        }
    };
    uint8_t* noBlock = nullptr;
    uint8_t** blockless = &noBlock;
    uint8_t** negative = testsupport::newHostArrayBlock(-1, 8, 8, 0);
    uint8_t** nullHandle = nullptr;
    for (void* refused : {static_cast<void*>(nullptr), static_cast<void*>(&blockless), static_cast<void*>(&negative)}) {
        zuerr::Status status;
        construct(refused, status);
        expectInvalidParameterFrom(status, "zuferry/ot/OTItemAdderAdapter");
        zuerr::Status earlier;
        earlier.setCode(kEarlierError);
        construct(refused, earlier);
        EXPECT_EQ(earlier.code, kEarlierError);
    }
    zuerr::Status accepted;
    construct(&nullHandle, accepted);
    EXPECT_EQ(accepted.code, 0);
    testsupport::disposeHandle(negative);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AnyAdder, testing::Values("texts", "f64", "i32"),
                         [](const auto& info) { return std::string(info.param); });

class NumericAdders : public testsupport::HostTest {};

// The numeric adders take no heap memory: with every allocation refused they still work.
TEST_F(NumericAdders, TakeNoHeapMemory)
{
    F64ArrayAdder::Handle array = nullptr;
    zuerr::Status status;
    constexpr int32_t kRefusals = 1000;
    testsupport::failAllocationsOfAtLeast(1, kRefusals);
    {
        F64ArrayAdder adapter(&array, status);
        const double values[] = {1, 2, 3};
        tableOf(adapter)->reserveMore(adapter.adder(), 2, &status);
        tableOf(adapter)->addItems(adapter.adder(), values, 3, &status);
        tableOf(adapter)->addItem(adapter.adder(), 4, &status);
        tableOf(adapter)->clear(adapter.adder(), &status);
    }
    const int32_t left = testsupport::allocationRefusalsLeft();
    testsupport::failAllocationsOfAtLeast(0, 0);
    EXPECT_EQ(left, kRefusals);
    EXPECT_EQ(status.code, 0);
    testsupport::disposeHandle(array);
}

// --- Name lists ---------------------------------------------------------------------------------

TEST(CStringList, BorrowsTheTextsOfTheVector)
{
    const std::vector<std::string> names{"Dev1/ai0", "", "Dev1/ai2"};
    zuerr::Status status;
    zuferry::CStringList list(names, status);
    const zuferry_StringList* seen = &list;
    ASSERT_EQ(seen->count, 3u);
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(seen->items[i], names[i].c_str());
    EXPECT_EQ(status.code, 0);
}

TEST(CStringList, IsEmptyForNoNamesAnErrorOrNoMemory)
{
    const std::vector<std::string> names{"a", "b", "c"};
    zuerr::Status clear;
    zuferry::CStringList none({}, clear);
    zuerr::Status earlier;
    earlier.setCode(kEarlierError);
    zuferry::CStringList afterError(names, earlier);
    zuerr::Status noMemory;
    testsupport::failAllocationsOfAtLeast(names.size() * sizeof(const char*), 1);
    zuferry::CStringList unallocated(names, noMemory);
    testsupport::failAllocationsOfAtLeast(0, 0);
    for (const zuferry::CStringList* list : {&none, &afterError, &unallocated}) {
        EXPECT_EQ(list->items, nullptr);
        EXPECT_EQ(list->count, 0u);
    }
    EXPECT_EQ(clear.code, 0);
    EXPECT_EQ(earlier.code, kEarlierError);
    EXPECT_EQ(noMemory.code, kMemoryFull);
}

} // namespace
