// Lists of texts that a callee fills through the plug-in-facing item adders (a vector of strings
// and host text arrays), and the name lists handed the other way, driven through their tables over
// the stand-in host.

#include "allocationFailure.h"
#include "hostLists.h"
#include "hostRuntime.h"
#include "itemAdders.h"
#include "zuerr/Status.h"
#include "zuferry/cpp/CStringList.h"
#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuferry/ot/OTItemAdderAdapter.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace testsupport::itemadders;
using testsupport::reportField;

// The code expected when the host refuses memory for a text. It differs from kMemoryFull, which is
// what a refused array block gives.
constexpr int32_t kHandleNotSized = -50352;

// --- Into a vector of strings -------------------------------------------------------------------

TEST(ItemAdderAdapter, AppendsCopiesInOrder)
{
    std::vector<std::string> items{"first"};
    zuferry::ItemAdderAdapter adapter(&items);
    zuferry_IItemAdderString* adder = adapter.adder();
    // The functions of the table are handed just this pointer, and it is the address of the
    // adapter itself.
    EXPECT_EQ(static_cast<void*>(adder), static_cast<void*>(&adapter));
    zuerr::Status status;
    std::string text = "second";
    adder->table->addItem(adder, text.c_str(), &status);
    // Changing the source after the call shows that the vector took a copy of the characters and
    // does not depend on the caller's buffer.
    text = "changed";
    // An empty text is an item like the others; a null pointer is the one that is refused, as the
    // cases below show.
    const char* more[] = {"third", "", "fifth"};
    adder->table->addItems(adder, more, 3, &status);
    EXPECT_EQ(items, (std::vector<std::string>{"first", "second", "third", "", "fifth"}));
    adder->table->clear(adder, &status);
    EXPECT_TRUE(items.empty());
    // The amount is counted on top of the present size. The vector has just been cleared, so 40
    // more means a capacity of at least 40.
    adder->table->reserveMore(adder, 40, &status);
    EXPECT_GE(items.capacity(), 40u);
    EXPECT_EQ(status.code, 0);
}

struct TextsCase {
    const char* name;
    std::vector<const char*> texts; // empty: a null array
    // Given apart from the length of texts, so that a case can claim two items from a null array.
    uint64_t count;
    int32_t code;
};

void PrintTo(const TextsCase& c, std::ostream* out)
{
    *out << c.name;
}

// Shared by the vector adder and the host array adder, which must agree on what a bad list is. The
// first case is a valid one: no items from a null array succeeds with code 0.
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
    // The null is passed explicitly, because data() of an empty vector may or may not be null.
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
        // With one text held, 2^59 - 1 more makes 2^59, and that many strings of 32 bytes would
        // take 2^64 bytes. UINT64_MAX plus one would wrap to 0 and look like a request that needs
        // nothing.
        zuerr::Status tooMany;
        adapter.adder()->table->reserveMore(adapter.adder(), more, &tooMany);
        EXPECT_EQ(tooMany.code, kInvalidParameter);
        // The text is the standard library's own message for a vector that is too long, so the
        // check depends on that library's wording. It shows that the exception is turned into a
        // report and does not pass through the table call.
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
    // A null text would be an error of its own, but the earlier one must not be replaced by it.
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
    // Each size is 8 bytes before the entries plus 8 per place: capacities 1, 2, 4, 4 and 8 give
    // 16, 24, 40, 40 and 72.
    EXPECT_EQ(sizes, (std::vector<size_t>{16, 24, 40, 40, 72}));
    EXPECT_EQ(testsupport::hostTexts(array), texts);
    testsupport::disposeHostTextArray(array);
}

TEST_F(TextArrayAdderTest, WritesTextsInTheSystemCodePage)
{
    // The expected bytes below hold for code page 1252 alone, so on a system with another one the
    // test is skipped rather than failed.
    if (GetACP() != 1252) GTEST_SKIP() << "needs code page 1252";
    OtStringArray array = testsupport::newHostTextArray({"kept"});
    zuerr::Status status;
    TextArrayAdder adapter(&array, status);
    // The bytes C3 A9 are one accented letter in UTF-8, which code page 1252 stores as the single
    // byte E9. So the stored text is a byte shorter than the one passed in.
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
        // Bytes of the whole block after the call: 8 before the entries and 8 for each place, used
        // or free.
        size_t size;
    };
    // Each array starts with one text. Capacity 1 needs 5 places, more than its double of 2, so it
    // gets 5. Capacity 3 needs 4, but its double is 6, so it gets 6. Capacity 4 needs exactly 4
    // and does not grow.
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
    // The entries start 8 bytes into the block. The entry has to become null once its handle is
    // disposed, or the clear would dispose the same handle a second time.
    reinterpret_cast<OtString*>(reinterpret_cast<uint8_t*>(*array) + 8)[1] = nullptr;
    zuerr::Status status;
    TextArrayAdder adapter(&array, status);
    tableOf(adapter)->clear(adapter.adder(), &status);
    EXPECT_EQ((*array)->count, 0);
    EXPECT_EQ(testsupport::handleSize(array), 8u + 3 * 8);
    // Taken after the clear. The same block address after the next append shows that the room left
    // by the three texts was used again.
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
    // The constructor reports a negative count as a parameter error. Giving it a status that
    // already holds an error leaves nothing to report there, and the clear then gets a clean
    // status of its own, without which it would do nothing.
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
    // The array is full, so adding would have needed a larger block. The size of 8 + 8 bytes shows
    // that the list is checked before room is made for it.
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
    // The handle is null, so the append needs a block for the array before it can store the text.
    // Refusing that block gives the memory-full error and leaves the variable null.
    host_.failAllocations(1);
    tableOf(first)->addItem(first.adder(), "a", &fresh);
    host_.failAllocations(0);
    expectMemoryFull(fresh);
    EXPECT_EQ(none, nullptr);

    OtStringArray array = testsupport::newHostTextArray({"kept"});
    zuerr::Status resized;
    TextArrayAdder second(&array, resized);
    host_.failResizes(1);
    // One text is held and there is no spare place, so four more cannot be had without a resize.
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
    // Room for four with one used: the three new texts fit, so no block has to grow and the
    // refused allocation falls on the text b itself.
    OtStringArray array = testsupport::newHostTextArray({"kept"}, 4);
    zuerr::Status status;
    TextArrayAdder adapter(&array, status);
    const char* texts[] = {"b", "c", "d"};
    host_.failAllocations(1);
    tableOf(adapter)->addItems(adapter.adder(), texts, 3, &status);
    host_.failAllocations(0);
    EXPECT_EQ(status.code, kHandleNotSized);
    EXPECT_EQ(reportField(status, "file"), "zuadeutils/nOTConvert");
    // The texts c and d are not added either: the call ends at the first failure, and the count
    // covers just what was stored before it.
    EXPECT_EQ(testsupport::hostTexts(array), std::vector<std::string>{"kept"});
    testsupport::disposeHostTextArray(array);
}

// --- Name lists ---------------------------------------------------------------------------------

TEST(CStringList, BorrowsTheTextsOfTheVector)
{
    const std::vector<std::string> names{"Dev1/ai0", "", "Dev1/ai2"};
    zuerr::Status status;
    // The list holds pointers into the strings of the vector, so names must outlive it and must
    // not be changed while it is in use.
    zuferry::CStringList list(names, status);
    // Looked at through the plain structure, as a callee would see it. The pointers are compared
    // by address, which proves that no text was copied.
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
    // The threshold is the size of the pointer array, 3 * 8 = 24 bytes in a 64-bit build, so
    // smaller allocations still pass and the refusal meets the one the list needs for its items.
    testsupport::failAllocationsOfAtLeast(names.size() * sizeof(const char*), 1);
    zuferry::CStringList unallocated(names, noMemory);
    testsupport::failAllocationsOfAtLeast(0, 0);
    // The three lists look the same from outside: null items and a count of 0. Just the status
    // tells an empty list from a failure.
    for (const zuferry::CStringList* list : {&none, &afterError, &unallocated}) {
        EXPECT_EQ(list->items, nullptr);
        EXPECT_EQ(list->count, 0u);
    }
    EXPECT_EQ(clear.code, 0);
    EXPECT_EQ(earlier.code, kEarlierError);
    // A failed allocation ends as a code in the status and does not leave the constructor as an
    // exception.
    EXPECT_EQ(noMemory.code, kMemoryFull);
}

} // namespace
