// Host numeric arrays through the typed buffer tables, across every instantiation, over the
// stand-in host.

#include "allocationFailure.h"
#include "bufferPlugin.h"
#include "hostArrays.h"
#include "hostRuntime.h"
#include "zuerr/Status.h"
#include "zuferry/ot/OTArrayBufferAdapter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace zuferry::ot;
using testsupport::BufferPlugin;
using testsupport::errorReport;
using testsupport::expectError;
using testsupport::HostArray;

constexpr const char* kFile = "zuferry/ot/OTArrayBufferAdapter";
// 2^31, one more than the largest signed 32-bit count.
constexpr uint64_t kBeyondSigned32 = 0x80000000u;

// Lets a string literal be a template argument, which a plain const char* parameter does not
// allow. N counts the terminating null, so the copy is a complete C string.
template <size_t N> struct Name {
    char text[N];
    constexpr Name(const char (&source)[N]) { std::copy_n(source, N, text); }
};

// One instantiation as a read or write function builds it. `offset` is where the host keeps
// element 0; `builtWithOrientation` tells the constructor with an orientation from the one that
// fixes it to one channel.
template <Name name_, typename I, Rank rank_, Access access, uint32_t orientation_, size_t offset_,
          bool builtWithOrientation = true>
struct Case {
    using Interface = I;
    using Element = typename I::ElementType;
    using Adapter = OTArrayAdapter<I, rank_, access>;
    static constexpr Rank rank = rank_;
    static constexpr int32_t dimensions = rank_ == Rank::oneD ? 1 : 2;
    static constexpr bool readOnly = access == Access::readOnly;
    static constexpr uint32_t orientation = orientation_;
    // The host's dimensions come first, 4 bytes each. Small elements of a 1-D array start at 4;
    // doubles and records of doubles start at 8 to keep their alignment, and 2-D arrays at 8
    // because two dimensions precede them.
    static constexpr size_t offset = offset_;
    // The template argument has static storage, so the pointer stays valid after the call.
    static const char* name() { return name_.text; }

    // Picks the constructor the case stands for: with an orientation only for 1-D cases built that
    // way, otherwise handle and status alone. The adapter is built directly in the caller's
    // variable, so this needs no copy or move of it, and its address is final from the start.
    static Adapter make(host::UHandle handle, zuerr::Status& status)
    {
        if constexpr (rank_ == Rank::oneD && builtWithOrientation)
            return Adapter(handle, orientation_, status);
        else
            return Adapter(handle, status);
    }
    // An array of `count` elements in the shape of this case: one channel, or one sample each.
    static HostArray array(int32_t count)
    {
        // Bytes of the elements only, without the part before offset: three doubles give 24.
        const size_t bytes = static_cast<size_t>(count) * sizeof(Element);
        if constexpr (rank_ == Rank::oneD)
            return HostArray({count}, offset_, bytes);
        else
            return HostArray({1, count}, offset_, bytes);
    }
};

constexpr auto RW = Access::readWrite;
constexpr auto RO = Access::readOnly;
constexpr auto D1 = Rank::oneD;
constexpr auto D2 = Rank::twoD;

// Read side: the sixteen instantiations, the orientation-taking ones both ways.
using I8x1D = Case<"i8 1-D", zuferry_IBufferI8, D1, RW, kOneChannel, 4, false>;
using I16x1D = Case<"i16 1-D", zuferry_IBufferI16, D1, RW, kOneChannel, 4, false>;
using I32x1D = Case<"i32 1-D", zuferry_IBufferI32, D1, RW, kOneChannel, 4, false>;
using U8x1D = Case<"u8 1-D one channel", zuferry_IBufferU8, D1, RW, kOneChannel, 4>;
using U8x1DEach = Case<"u8 1-D one sample each", zuferry_IBufferU8, D1, RW, kOneSamplePerChannel, 4>;
using U16x1D = Case<"u16 1-D one channel", zuferry_IBufferU16, D1, RW, kOneChannel, 4>;
using U16x1DEach = Case<"u16 1-D one sample each", zuferry_IBufferU16, D1, RW, kOneSamplePerChannel, 4>;
using U32x1D = Case<"u32 1-D one channel", zuferry_IBufferU32, D1, RW, kOneChannel, 4>;
using U32x1DEach = Case<"u32 1-D one sample each", zuferry_IBufferU32, D1, RW, kOneSamplePerChannel, 4>;
using F64x1D = Case<"f64 1-D one channel", zuferry_IBufferF64, D1, RW, kOneChannel, 8>;
using F64x1DEach = Case<"f64 1-D one sample each", zuferry_IBufferF64, D1, RW, kOneSamplePerChannel, 8>;
using I16x2D = Case<"i16 2-D", zuferry_IBufferI16, D2, RW, kOneChannel, 8>;
using I32x2D = Case<"i32 2-D", zuferry_IBufferI32, D2, RW, kOneChannel, 8>;
using U8x2D = Case<"u8 2-D", zuferry_IBufferU8, D2, RW, kOneChannel, 8>;
using U16x2D = Case<"u16 2-D", zuferry_IBufferU16, D2, RW, kOneChannel, 8>;
using U32x2D = Case<"u32 2-D", zuferry_IBufferU32, D2, RW, kOneChannel, 8>;
using F64x2D = Case<"f64 2-D", zuferry_IBufferF64, D2, RW, kOneChannel, 8>;
using FreqPairs = Case<"frequency records", zuferry_IBufferDutyCycleAndFrequencyF64, D1, RW, kOneChannel, 8, false>;
using TimePairs = Case<"time records", zuferry_IBufferHighAndLowTimesF64, D1, RW, kOneChannel, 8, false>;
using TickPairs = Case<"tick records", zuferry_IBufferHighAndLowTicksU32, D1, RW, kOneChannel, 4, false>;

// Write side.
using InI16x1D = Case<"input i16 1-D", zuferry_IBufferI16, D1, RO, kOneChannel, 4>;
using InU8x1DEach = Case<"input u8 1-D one sample each", zuferry_IBufferU8, D1, RO, kOneSamplePerChannel, 4>;
using InU16x1D = Case<"input u16 1-D one channel", zuferry_IBufferU16, D1, RO, kOneChannel, 4>;
using InTicksEach = Case<"input tick records", zuferry_IBufferHighAndLowTicksU32, D1, RO, kOneSamplePerChannel, 4>;
using InF64x1DEach = Case<"input f64 1-D one sample each", zuferry_IBufferF64, D1, RO, kOneSamplePerChannel, 8>;
using InFreqPairs = Case<"input frequency records", zuferry_IBufferDutyCycleAndFrequencyF64, D1, RO, kOneChannel, 8>;
using InI32x2D = Case<"input i32 2-D", zuferry_IBufferI32, D2, RO, kOneChannel, 8>;
using InF64x2D = Case<"input f64 2-D", zuferry_IBufferF64, D2, RO, kOneChannel, 8>;

// Calls the check once per case, with the case as template argument. A new instantiation belongs
// in this list and also in the group below that fits its shape and access, or the shape-specific
// tests will skip it.
template <typename Check> void forEveryBuffer(Check&& check)
{
    testsupport::forEachCase<I8x1D, I16x1D, I32x1D, U8x1D, U8x1DEach, U16x1D, U16x1DEach, U32x1D, U32x1DEach, F64x1D,
                             F64x1DEach, I16x2D, I32x2D, U8x2D, U16x2D, U32x2D, F64x2D, FreqPairs, TimePairs, TickPairs,
                             InI16x1D, InU8x1DEach, InU16x1D, InTicksEach, InF64x1DEach, InFreqPairs, InI32x2D,
                             InF64x2D>(check);
}
// Writable cases only, since the tests that use this list resize the array; the read-only ones are
// in forEveryInputBuffer.
template <typename Check> void forEveryOneChannelBuffer(Check&& check)
{
    testsupport::forEachCase<I8x1D, I16x1D, I32x1D, U8x1D, U16x1D, U32x1D, F64x1D, FreqPairs, TimePairs, TickPairs>(
        check);
}
template <typename Check> void forEverySamplePerChannelBuffer(Check&& check)
{
    testsupport::forEachCase<U8x1DEach, U16x1DEach, U32x1DEach, F64x1DEach>(check);
}
template <typename Check> void forEveryTwoDBuffer(Check&& check)
{
    testsupport::forEachCase<I16x2D, I32x2D, U8x2D, U16x2D, U32x2D, F64x2D>(check);
}
template <typename Check> void forEveryInputBuffer(Check&& check)
{
    testsupport::forEachCase<InI16x1D, InU8x1DEach, InU16x1D, InTicksEach, InF64x1DEach, InFreqPairs, InI32x2D,
                             InF64x2D>(check);
}

class ArrayBufferTest : public testsupport::HostTest {
protected:
    // Host calls made by `step`.
    template <typename Step> int64_t hostCallsOf(Step&& step)
    {
        // A difference of two counts, so calls made while the array and the adapter were set up do
        // not matter.
        const int64_t before = host_.calls();
        step();
        return host_.calls() - before;
    }
};

TEST_F(ArrayBufferTest, DataOfChannelZeroIsTheHostsFirstElement)
{
    forEveryBuffer([&]<typename C>() {
        HostArray array = C::array(3);
        zuerr::Status status;
        auto adapter = C::make(array.handle(), status);
        ASSERT_EQ(status.code, 0);
        const BufferPlugin<typename C::Interface> plugin{adapter.interface(), &status};
        // The interface pointer and the adapter have the same address, so a table function can get
        // back to the adapter from the pointer the plug-in passes in.
        EXPECT_EQ(static_cast<void*>(adapter.interface()), static_cast<void*>(&adapter)) << "handed over as itself";

        EXPECT_EQ(plugin.constData(0), array.block() + C::offset);
        EXPECT_EQ(status.code, 0);
        EXPECT_EQ(plugin.constData(1), nullptr);
        // The status is clear again after expectError, and the later calls in these tests rely on
        // that: an operation that is given an earlier error does nothing.
        expectError(status, -50003, errorReport("zupalerr_badSelector", kFile));
        // Read-only cases refuse writable data even for channel 0, which InputArraysAreReadOnly
        // covers.
        if constexpr (!C::readOnly) {
            EXPECT_EQ(plugin.data(0), array.block() + C::offset);
            EXPECT_EQ(status.code, 0);
            EXPECT_EQ(plugin.data(1), nullptr);
            expectError(status, -50003, errorReport("zupalerr_badSelector", kFile));
        }
        EXPECT_TRUE(plugin.reservedAndAccessorSlotsAreNull());
    });
}

TEST_F(ArrayBufferTest, ANullHandleIsRefusedByTheConstructorAndEveryOperation)
{
    forEveryBuffer([&]<typename C>() {
        zuerr::Status status;
        auto adapter = C::make(nullptr, status);
        // The constructor reports the null as an invalid parameter, while the operations below
        // report a bad pointer. The adapter can still be called after the failed construction, and
        // its operations answer with 0 or null.
        expectError(status, -52005, errorReport("zuapalerr_invalidParameter", kFile));
        const BufferPlugin<typename C::Interface> plugin{adapter.interface(), &status};
        const std::string noHandle = errorReport("zupalerr_badPointer", kFile);

        EXPECT_EQ(plugin.channels(), 0u);
        expectError(status, -50004, noHandle);
        EXPECT_EQ(plugin.samples(0), 0u);
        expectError(status, -50004, noHandle);
        EXPECT_EQ(plugin.constData(0), nullptr);
        expectError(status, -50004, noHandle);
        EXPECT_EQ(plugin.data(0), nullptr);
        // A read-only adapter refuses writing before it looks at the handle, so the null goes
        // unreported here and the unsupported feature is named instead.
        expectError(status, C::readOnly ? -52002 : -50004,
                    C::readOnly ? errorReport("zuapalerr_featureUnsupported", kFile) : noHandle);
        plugin.resize(1, 1);
        expectError(status, C::readOnly ? -52002 : -50004,
                    C::readOnly ? errorReport("zuapalerr_featureUnsupported", kFile) : noHandle);
        EXPECT_TRUE(plugin.reservedAndAccessorSlotsAreNull());
    });
}

TEST_F(ArrayBufferTest, AnEarlierErrorLeavesArrayStatusAndHostAlone)
{
    forEveryBuffer([&]<typename C>() {
        HostArray array = C::array(2);
        const size_t blockSize = array.blockSize();
        zuerr::Status status;
        auto adapter = C::make(array.handle(), status);
        // Set only after the adapter was built without error, so what is tested is the operations
        // and not a constructor that gave up.
        testsupport::failEarlier(status);
        const std::string before = testsupport::textOf(status);
        const BufferPlugin<typename C::Interface> plugin{adapter.interface(), &status};

        const int64_t calls = hostCallsOf([&] {
            EXPECT_EQ(plugin.channels(), 0u);
            EXPECT_EQ(plugin.samples(0), 0u);
            EXPECT_EQ(plugin.constData(0), nullptr);
            EXPECT_EQ(plugin.data(0), nullptr);
            // Two shapes, so that each case gets a request it could carry out if it ignored the
            // error: 1 x 1000 suits one channel and 2-D arrays, 1000 x 1 suits one sample per
            // channel.
            plugin.resize(1, 1000);
            plugin.resize(1000, 1);
        });
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(status.code, testsupport::kEarlierError);
        EXPECT_EQ(testsupport::textOf(status), before);
        // The last dimension is the one that C::array sets to the count, for 1-D and 2-D alike.
        EXPECT_EQ(array.dimension(C::dimensions - 1), 2);
        EXPECT_EQ(array.blockSize(), blockSize);

        // A plug-in that passes no status gets nothing done either.
        const BufferPlugin<typename C::Interface> careless{adapter.interface(), nullptr};
        // With no status to report to, the operations return 0 or null as they do after an error,
        // and the resize leaves the dimension at 2.
        EXPECT_EQ(careless.channels(), 0u);
        EXPECT_EQ(careless.constData(0), nullptr);
        careless.resize(1, 1000);
        EXPECT_EQ(array.dimension(C::dimensions - 1), 2);
    });
}

TEST_F(ArrayBufferTest, OneChannelArraysGrowThroughTheHostAndShrinkInPlace)
{
    forEveryOneChannelBuffer([&]<typename C>() {
        using Element = typename C::Element;
        HostArray array = C::array(0);
        zuerr::Status status;
        auto adapter = C::make(array.handle(), status);
        const BufferPlugin<typename C::Interface> plugin{adapter.interface(), &status};
        // An array of one channel reports no channel while it is empty, and one as soon as it
        // holds a sample.
        EXPECT_EQ(plugin.channels(), 0u);

        // Growing from 0 to 5 elements takes exactly one host call.
        EXPECT_EQ(hostCallsOf([&] { plugin.resize(1, 5); }), 1);
        ASSERT_EQ(status.code, 0);
        EXPECT_EQ(array.dimension(0), 5) << "records count as one element each";
        // Five doubles, for example, need 8 + 5 * 8 = 48 bytes. A wrong type code or an element
        // count that misses the two values of a record would give another size.
        EXPECT_EQ(array.blockSize(), C::offset + 5 * sizeof(Element)) << "the host's type code and element count";
        EXPECT_EQ(plugin.channels(), 1u);
        EXPECT_EQ(plugin.samples(0), 5u);
        // Channel 1 does not exist, yet 5 is returned along with the error, so the caller must
        // look at the status and not at the count.
        EXPECT_EQ(plugin.samples(1), 5u) << "the count comes back with the error";
        expectError(status, -50003, errorReport("zupalerr_badSelector", kFile));

        // The plug-in writes in place; no later resize touches what it wrote.
        const std::vector<uint8_t> written(5 * sizeof(Element), 0x3C);
        std::memcpy(plugin.data(0), written.data(), written.size());

        // A second channel has no place in this shape. The request is refused as a whole and the 5
        // elements stay.
        plugin.resize(2, 5);
        expectError(status, -50008, errorReport("zupalerr_badCount", kFile));
        EXPECT_EQ(array.dimension(0), 5);

        // Going from 5 to 3 only rewrites the dimension, without a host call.
        EXPECT_EQ(hostCallsOf([&] { plugin.resize(1, 3); }), 0);
        EXPECT_EQ(array.dimension(0), 3);
        EXPECT_EQ(array.blockSize(), C::offset + 5 * sizeof(Element)) << "shrinking keeps the block";
        // The current dimension is 3 here, so 8 needs the host again.
        EXPECT_EQ(hostCallsOf([&] { plugin.resize(1, 8); }), 1);
        EXPECT_EQ(array.dimension(0), 8);
        // Only the first 3 elements are compared, since the array held no more than those when it
        // grew. The data pointer is asked for again because growing may move the block.
        EXPECT_EQ(std::memcmp(plugin.constData(0), written.data(), 3 * sizeof(Element)), 0);

        // Zero channels win over the 7 samples: the array becomes empty without an error and
        // without a host call.
        EXPECT_EQ(hostCallsOf([&] { plugin.resize(0, 7); }), 0);
        EXPECT_EQ(array.dimension(0), 0) << "no channels take no samples";
        EXPECT_EQ(plugin.channels(), 0u);
        EXPECT_EQ(status.code, 0);
    });
}

TEST_F(ArrayBufferTest, ArraysOfOneSamplePerChannelHoldAChannelPerElement)
{
    forEverySamplePerChannelBuffer([&]<typename C>() {
        HostArray array = C::array(0);
        zuerr::Status status;
        auto adapter = C::make(array.handle(), status);
        const BufferPlugin<typename C::Interface> plugin{adapter.interface(), &status};

        // Channel 0 is exempt from the range check although the array has no channels. A 2-D array
        // without rows does report an error for the same question.
        EXPECT_EQ(plugin.samples(0), 0u) << "channel 0 is asked of an empty array without error";
        EXPECT_EQ(status.code, 0);
        // Eight channels of one sample are eight elements in the single dimension.
        EXPECT_EQ(hostCallsOf([&] { plugin.resize(8, 1); }), 1);
        EXPECT_EQ(array.dimension(0), 8);
        EXPECT_EQ(array.blockSize(), C::offset + 8 * sizeof(typename C::Element));
        EXPECT_EQ(plugin.channels(), 8u);
        EXPECT_EQ(plugin.samples(3), 1u);
        EXPECT_EQ(status.code, 0);
        // Valid channels are 0 to 7. As with one channel, the count comes back together with the
        // error.
        EXPECT_EQ(plugin.samples(8), 1u);
        expectError(status, -50003, errorReport("zupalerr_badSelector", kFile));
        EXPECT_EQ(plugin.constData(3), nullptr) << "every channel is reached through channel 0";
        expectError(status, -50003, errorReport("zupalerr_badSelector", kFile));

        // An element has room for one sample of its channel, so two per channel are refused and
        // the 8 elements stay.
        plugin.resize(3, 2);
        expectError(status, -50008, errorReport("zupalerr_badCount", kFile));
        EXPECT_EQ(array.dimension(0), 8);
        // No samples means no elements, whatever the number of channels, and this is not an error.
        plugin.resize(8, 0);
        EXPECT_EQ(array.dimension(0), 0);
        EXPECT_EQ(status.code, 0);
    });
}

TEST_F(ArrayBufferTest, TwoDArraysResizeWhenRowsChangeOrLengthenOnly)
{
    forEveryTwoDBuffer([&]<typename C>() {
        using Element = typename C::Element;
        HostArray array({0, 0}, C::offset, 0);
        zuerr::Status status;
        auto adapter = C::make(array.handle(), status);
        const BufferPlugin<typename C::Interface> plugin{adapter.interface(), &status};

        // 3 rows of 100 are 300 elements, after the 8 bytes of the two dimensions.
        EXPECT_EQ(hostCallsOf([&] { plugin.resize(3, 100); }), 1);
        EXPECT_EQ(array.dimensions(2), (std::vector<int32_t>{3, 100}));
        EXPECT_EQ(array.blockSize(), 8 + 300 * sizeof(Element));
        EXPECT_EQ(plugin.channels(), 3u);
        EXPECT_EQ(plugin.samples(2), 100u);
        // Rows 0 to 2 exist. Row 3 is an error but still gets the common row length.
        EXPECT_EQ(plugin.samples(3), 100u);
        expectError(status, -50003, errorReport("zupalerr_badSelector", kFile));

        // Shorter rows with the same row count change only the dimension, so the host is not
        // called.
        EXPECT_EQ(hostCallsOf([&] { plugin.resize(3, 50); }), 0);
        EXPECT_EQ(array.dimensions(2), (std::vector<int32_t>{3, 50}));
        // 2 x 50 needs less room than before, but a changed row count goes through the host even
        // when the array gets smaller. The block size below shows that the host then cut it down
        // to 100 elements.
        EXPECT_EQ(hostCallsOf([&] { plugin.resize(2, 50); }), 1) << "the row count changed";
        EXPECT_EQ(array.dimensions(2), (std::vector<int32_t>{2, 50}));
        EXPECT_EQ(array.blockSize(), 8 + 100 * sizeof(Element));
        plugin.resize(0, 9);
        EXPECT_EQ(array.dimensions(2), (std::vector<int32_t>{0, 0})) << "no rows take no columns";
        EXPECT_EQ(plugin.samples(0), 0u);
        expectError(status, -50003, errorReport("zupalerr_badSelector", kFile));
    });
}

// A resize request with the widths the tests need: the samples have 64 bits, so 2^32 can be asked
// for without being cut on the way.
struct Oversize {
    uint32_t numChannels;
    uint64_t sizePerChannel;
};

TEST_F(ArrayBufferTest, CountsBeyondTheHostsSigned32BitsAreRefusedBeforeTheHostIsCalled)
{
    const std::string overflow = errorReport("zupalerr_calculationOverflow", kFile);
    // Starts from one element, so that an array that was emptied or resized would show in the last
    // dimension. Zero host calls prove that the refusal comes from the adapter's own arithmetic
    // and not from the host.
    const auto refuses = [&]<typename C>(const Oversize& request) {
        HostArray array = C::array(1);
        zuerr::Status status;
        auto adapter = C::make(array.handle(), status);
        const BufferPlugin<typename C::Interface> plugin{adapter.interface(), &status};
        SCOPED_TRACE(testing::Message() << request.numChannels << " x " << request.sizePerChannel);
        EXPECT_EQ(hostCallsOf([&] { plugin.resize(request.numChannels, request.sizePerChannel); }), 0);
        expectError(status, -50175, overflow);
        EXPECT_EQ(array.dimension(C::dimensions - 1), 1);
    };
    forEveryOneChannelBuffer([&]<typename C>() {
        // 2^31 samples are one too many for the signed dimension.
        refuses.template operator()<C>({1, kBeyondSigned32});
        // Cut to 32 bits, 2^32 would be 0 and pass for a request to empty the array.
        refuses.template operator()<C>({1, uint64_t{1} << 32}); // not cut to 32 bits
    });
    // Here the channel count becomes the dimension, so it is the one that must not reach 2^31.
    forEverySamplePerChannelBuffer([&]<typename C>() { refuses.template operator()<C>({0x80000000u, 1}); });
    forEveryTwoDBuffer([&]<typename C>() {
        // Each dimension fits by itself, but the product is 2^32 and would wrap to 0 in 32 bits.
        // The two requests after it have one dimension that is too large on its own.
        refuses.template operator()<C>({65536, 65536});
        refuses.template operator()<C>({1, kBeyondSigned32});
        refuses.template operator()<C>({0x80000000u, 1});
    });
    // Two host values per record: 2^30 records would be 2^31 of them.
    testsupport::forEachCase<FreqPairs, TimePairs, TickPairs>([&]<typename C>() {
        refuses.template operator()<C>({1, uint64_t{1} << 30});
    });
}

TEST_F(ArrayBufferTest, ARefusedResizeEmptiesTheArray)
{
    testsupport::forEachCase<I16x1D, U8x1DEach, F64x1D, TickPairs, U16x2D, F64x2D>([&]<typename C>() {
        HostArray array = C::array(2);
        zuerr::Status status;
        auto adapter = C::make(array.handle(), status);
        const BufferPlugin<typename C::Interface> plugin{adapter.interface(), &status};
        // Makes the host refuse the next resize, so the request below must be one that really
        // reaches the host.
        host_.failResizes(1);
        // Ten elements against the present two force a growth in either orientation. The 2-D cases
        // take the second branch and go from 1 x 2 to 1 x 10.
        if constexpr (C::orientation == kOneSamplePerChannel)
            plugin.resize(10, 1);
        else
            plugin.resize(1, 10);
        expectError(status, -50352, testsupport::hostFailureReport(kFile));
        // All dimensions are 0 after the failure, so the two old elements cannot be taken for a
        // result.
        EXPECT_EQ(array.dimensions(C::dimensions), std::vector<int32_t>(C::dimensions, 0));
        EXPECT_EQ(plugin.channels(), 0u);
    });
}

TEST_F(ArrayBufferTest, InputArraysAreReadOnly)
{
    forEveryInputBuffer([&]<typename C>() {
        HostArray array = C::array(4);
        const size_t blockSize = array.blockSize();
        zuerr::Status status;
        auto adapter = C::make(array.handle(), status);
        const BufferPlugin<typename C::Interface> plugin{adapter.interface(), &status};
        const std::string unsupported = errorReport("zuapalerr_featureUnsupported", kFile);

        // The request is refused before the host is reached, even though it would be a valid
        // growth.
        EXPECT_EQ(hostCallsOf([&] { plugin.resize(1, 20); }), 0);
        expectError(status, -52002, unsupported);
        // Emptying the array is refused as well; there is no size that a read-only adapter
        // accepts.
        plugin.resize(0, 0);
        expectError(status, -52002, unsupported);
        EXPECT_EQ(array.dimension(C::dimensions - 1), 4);
        EXPECT_EQ(array.blockSize(), blockSize);
        EXPECT_EQ(plugin.data(0), nullptr);
        expectError(status, -52002, unsupported);

        // Reading works as on the read side.
        EXPECT_EQ(plugin.constData(0), array.block() + C::offset);
        // C::array(4) gives four channels of one sample for this kind of case, and one channel of
        // four samples for all others, 2-D included.
        const bool oneSampleEach = C::rank == Rank::oneD && C::orientation == kOneSamplePerChannel;
        EXPECT_EQ(plugin.channels(), oneSampleEach ? 4u : 1u);
        // Asks a channel other than 0 where there are several, to show that each has its one
        // sample.
        EXPECT_EQ(plugin.samples(oneSampleEach ? 2 : 0), oneSampleEach ? 1u : 4u);
        EXPECT_EQ(status.code, 0);
    });
}

TEST_F(ArrayBufferTest, AReadTakesNoHeapBlock)
{
    HostArray array = F64x2D::array(0);
    zuerr::Status status;
    auto adapter = F64x2D::make(array.handle(), status);
    const BufferPlugin<zuferry_IBufferF64> plugin{adapter.interface(), &status};
    constexpr int32_t kRefusals = 1000;
    plugin.resize(1, 1); // binds the host function first

    // From here on an allocation of 1 byte or more through the program's operator new is refused
    // and lowers the count. The section must stay free of test macros, which may allocate
    // themselves.
    testsupport::failAllocationsOfAtLeast(1, kRefusals);
    plugin.resize(4, 16);
    auto* samples = static_cast<double*>(plugin.data(0));
    // Fills 4 * 16 = 64 samples through channel 0's pointer, which reaches all rows because they
    // lie one after another.
    for (uint32_t i = 0; i < plugin.channels() * plugin.samples(0); ++i) samples[i] = i;
    plugin.resize(4, 8);
    const int32_t left = testsupport::allocationRefusalsLeft();
    // A count of 0 switches the refusals off. This has to happen before the checks below, and the
    // remaining count must be read before it, since this call overwrites it.
    testsupport::failAllocationsOfAtLeast(1, 0);

    // An unchanged 1000 means that nothing was asked for; a single allocation would have left 999.
    EXPECT_EQ(left, kRefusals);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(array.dimensions(2), (std::vector<int32_t>{4, 8}));
}

} // namespace
