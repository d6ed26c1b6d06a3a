// Host f64 and i32 arrays that a callee fills through the plug-in-facing item adders, and what
// every host-array adder shares (texts, f64, i32): the limit of a host array's count, the state
// after an error, adding no items, the checked handle, driven through their tables over the
// stand-in host.

#include "allocationFailure.h"
#include "hostLists.h"
#include "hostRuntime.h"
#include "itemAdders.h"
#include "zuerr/Status.h"
#include "zuferry/cpp/CStringList.h"
#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuferry/ot/OTItemAdderAdapter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace testsupport::itemadders;
using F64ArrayAdder = zuferry::ot::OTItemAdderAdapter<double>;
using I32ArrayAdder = zuferry::ot::OTItemAdderAdapter<int32_t>;

// The largest value of a signed 32-bit count. The arrays of AnyAdder already hold one item, so
// asking for this many more makes 2147483648, the first total that such a count cannot express.
constexpr uint64_t kMostItems = 2147483647;

// --- Into host numeric arrays -------------------------------------------------------------------

template <class Element> class NumericArrayAdderTest : public testsupport::HostTest {
protected:
    using Adder = zuferry::ot::OTItemAdderAdapter<Element>;
    using Handle = typename Adder::Handle;

    // Gives the size in bytes of a whole block, not of its items alone. With the offsets that
    // AnyAdder uses below, 8 for f64 and 4 for i32, room for three items is 8 + 3 * 8 = 32 or 4 +
    // 3 * 4 = 16 bytes.
    static size_t bytesFor(size_t capacity)
    {
        return testsupport::kNumericItemsOffset<Element> + capacity * sizeof(Element);
    }
    // The count comes from the values and the room from capacity, so a test can start with a full
    // array or with spare places. The copy does not check the room, so capacity must be at least
    // values.size(). The test that asks for the array disposes it.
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
// Runs each typed test once for double and once for int32_t. The fixture is a dependent base class
// there, so its members have to be reached through TestFixture or this.
TYPED_TEST_SUITE(NumericArrayAdderTest, NumericElements);

// Reserving asks for exactly the room; the next append past it doubles. A new block's count is 0
// whatever the host left in it.
TYPED_TEST(NumericArrayAdderTest, ReservesExactlyAndThenDoubles)
{
    // The adapter is given the address of this variable, not its value, which is how a block made
    // during a call shows up here afterwards.
    typename TestFixture::Handle array = nullptr;
    zuerr::Status status;
    typename TestFixture::Adder adapter(&array, status);
    tableOf(adapter)->reserveMore(adapter.adder(), 3, &status);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(testsupport::handleSize(array), TestFixture::bytesFor(3));
    EXPECT_TRUE(TestFixture::values(array).empty());
    const TypeParam first[] = {1, 2};
    // Two items and then one fill the three reserved places, so the size checked next is still
    // that of three.
    tableOf(adapter)->addItems(adapter.adder(), first, 2, &status);
    tableOf(adapter)->addItem(adapter.adder(), 3, &status);
    EXPECT_EQ(testsupport::handleSize(array), TestFixture::bytesFor(3));
    // The fourth item finds the array full: twice the capacity is 6, which is more than the 4
    // needed, so the block grows to six places.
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
    // The capacities are 1, 2, 4, 4 and 8: the fourth item fits in the room made for the third,
    // and the fifth doubles it again.
    EXPECT_EQ(sizes, (std::vector<size_t>{TestFixture::bytesFor(1), TestFixture::bytesFor(2), TestFixture::bytesFor(4),
                                          TestFixture::bytesFor(4), TestFixture::bytesFor(8)}));
    EXPECT_EQ(TestFixture::values(array), (std::vector<TypeParam>{1, 2, 3, 4, 5}));
    testsupport::disposeHandle(array);
}

TYPED_TEST(NumericArrayAdderTest, ClearKeepsTheCapacity)
{
    // The array is exactly full, so the append after the clear shows that the three places are
    // still there: one item is held and the size is unchanged.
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
    // A null array is accepted when the count is 0, since there is nothing to read from it. The
    // same null with a count of 2 below is a parameter error, which goes to a second status so
    // that the two outcomes stay apart.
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
    // One item in room for one: the append has to resize, which is what makes the refusal below
    // take effect. With a spare place the item would simply be stored.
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

    // The same for the other path: with a null handle there is no block to resize, so room comes
    // from a new allocation, and it is the allocation that is refused. The variable must stay null
    // rather than point to a block half made.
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
    // The status is passed by reference here and handed on by address, so a test can reuse one
    // status over several operations or give each its own.
    std::function<void(uint64_t, zuerr::Status&)> reserveMore;
    std::function<void(zuerr::Status&)> clear;
    std::function<void(zuerr::Status&)> addOne;
    std::function<void(uint64_t, zuerr::Status&)> addMany; // n items from a valid array (never read past 1)
    // Reads the count through the handle variable at the time of the call, so it also holds after
    // a growth that changes the handle or its block.
    std::function<int32_t()> count;
};

// An adapter of each kind over an array holding one item, with room for just it.
class AnyAdder : public testsupport::HostTest, public testing::WithParamInterface<const char*> {
protected:
    // The arrays are made after the base fixture is set up and disposed before it is torn down, so
    // they live wholly within it.
    void SetUp() override
    {
        testsupport::HostTest::SetUp();
        texts_ = testsupport::newHostTextArray({"kept"});
        // The arguments are count, offset of the items, item size and capacity: 8 + 8 = 16 bytes
        // for f64, and 4 + 4 = 8 for i32 below. The item itself is given no value here, as the
        // tests of this fixture look at counts and sizes alone.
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

    // Binds the table of one adapter into operations without its element type. The lambdas keep
    // raw pointers into the adapter, so they must not be called once it is gone. The item is
    // copied into them, and addMany passes the address of that single copy, so a count above 1 is
    // fit just for calls that are refused before reading.
    template <class Adder, class Item> AdderOps opsOf(Adder& adapter, Item item)
    {
        auto* adder = adapter.adder();
        auto* handlePointer = adapter.handlePointer();
        // The order must match the fields of AdderOps. reserveMore and addMany have the same
        // signature, as have clear and addOne, so swapping either pair would still compile and
        // make the tests call the wrong operation.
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
        // The adapter lives inside its branch and is destroyed after the check returns, which
        // keeps the pointers held by the operations valid during it. A parameter that is neither
        // texts nor f64 is taken as i32. Errors of the constructor go to construction, apart from
        // those of the operations.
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

    // Measured from the fixture's own variable, so it can be called after the adapter is gone.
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
            // Different ways to overflow with one item held: the first passes the signed 32-bit
            // count, 2^32 becomes 0 when cut to 32 bits, 2^61 items of 8 bytes make 2^64 bytes,
            // which wraps to 0, and UINT64_MAX plus the item present wraps to 0 as well.
            for (const uint64_t more : {kMostItems, uint64_t{1} << 32, uint64_t{1} << 61, UINT64_MAX}) {
                // Taken anew for each amount. An unchanged number of calls shows that the refusal
                // came from the adder itself and not from a host that declined a huge size.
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
    // The size from SetUp: 4 + 4 bytes for i32, 8 + 8 for the other two.
    EXPECT_EQ(arraySize(), GetParam() == std::string("i32") ? 8u : 16u);
}

TEST_P(AnyAdder, EveryOperationDoesNothingAfterAnError)
{
    zuerr::Status construction;
    withAdder(
        [](AdderOps& ops) {
            zuerr::Status status;
            // The arguments that follow would be valid on a clean status: reserving 100 would grow
            // the block, the additions would raise the count and the clear would make it 0. So an
            // unchanged count and size can come from the earlier error alone.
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
    // Takes the variable's address as void pointer, so one loop can serve three adapter types, and
    // casts it back by kind. The adapter is destroyed at once; what remains to check is the
    // status.
    auto construct = [&kind](void* handlePointer, zuerr::Status& status) {
        if (kind == "texts") {
            TextArrayAdder adapter(static_cast<OtStringArray*>(handlePointer), status);
        } else if (kind == "f64") {
            F64ArrayAdder adapter(static_cast<F64ArrayAdder::Handle*>(handlePointer), status);
        } else {
            I32ArrayAdder adapter(static_cast<I32ArrayAdder::Handle*>(handlePointer), status);
        }
    };
    // A handle that is not null itself but points to a null block, built from two locals, so there
    // is nothing of the host to dispose.
    uint8_t* noBlock = nullptr;
    uint8_t** blockless = &noBlock;
    uint8_t** negative = testsupport::newHostArrayBlock(-1, 8, 8, 0);
    uint8_t** nullHandle = nullptr;
    // The first entry is a null address, in place of a variable; the other two are addresses of
    // variables that hold a faulty handle.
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
    // Here the variable exists and the handle in it is null. That is the normal start for an array
    // not yet made, as the appending tests above show.
    construct(&nullHandle, accepted);
    EXPECT_EQ(accepted.code, 0);
    testsupport::disposeHandle(negative);
}

// The parameter doubles as the name of the test. It is turned into std::string because a const
// char pointer would otherwise be compared by address.
INSTANTIATE_TEST_SUITE_P(Kinds, AnyAdder, testing::Values("texts", "f64", "i32"),
                         [](const auto& info) { return std::string(info.param); });

class NumericAdders : public testsupport::HostTest {};

// The numeric adders take no heap memory: with every allocation refused they still work.
TEST_F(NumericAdders, TakeNoHeapMemory)
{
    F64ArrayAdder::Handle array = nullptr;
    zuerr::Status status;
    // Far more refusals than these few calls could use up, so the number left tells whether an
    // allocation was attempted.
    constexpr int32_t kRefusals = 1000;
    testsupport::failAllocationsOfAtLeast(1, kRefusals);
    {
        // The inner scope puts the constructor and destructor of the adapter under the refusals
        // too. Reserving 2 and then adding 3 takes it through both a first block and a growth.
        F64ArrayAdder adapter(&array, status);
        const double values[] = {1, 2, 3};
        tableOf(adapter)->reserveMore(adapter.adder(), 2, &status);
        tableOf(adapter)->addItems(adapter.adder(), values, 3, &status);
        tableOf(adapter)->addItem(adapter.adder(), 4, &status);
        tableOf(adapter)->clear(adapter.adder(), &status);
    }
    // Read before the refusals are switched off, and checked after that, so that the test
    // framework's own allocations do not count.
    const int32_t left = testsupport::allocationRefusalsLeft();
    testsupport::failAllocationsOfAtLeast(0, 0);
    EXPECT_EQ(left, kRefusals);
    EXPECT_EQ(status.code, 0);
    testsupport::disposeHandle(array);
}

} // namespace
