// The factories that the read and write functions build their array adapters with.

#include "bufferPlugin.h"
#include "hostArrays.h"
#include "hostRuntime.h"
#include "zuerr/Exception.h"
#include "zuerr/Status.h"
#include "zuferry/ot/OTArrayAdapterFactories.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

using namespace zuferry::ot;
using testsupport::errorReport;
using testsupport::HostArray;

constexpr const char* kBufferFile = "zuferry/ot/OTArrayBufferAdapter";
constexpr const char* kLineBufferFile = "zuferry/ot/OTArrayLineBufferAdapter";

// What a plug-in sees first of the adapter that a factory built: its number of channels.
template <typename Interface> uint32_t channelsSeen(Interface* interface)
{
    zuerr::Status status;
    const uint32_t channels = interface->table->getNumChannels(interface, &status);
    EXPECT_EQ(status.code, 0);
    return channels;
}

// Builds through one factory and gives the channels that the plug-in sees.
using Build = std::function<uint32_t(host::UHandle)>;

template <auto factory, auto... arguments> Build build()
{
    return [](host::UHandle handle) {
        auto adapter = factory(handle, arguments...);
        return channelsSeen(adapter.interface());
    };
}

struct FactoryCase {
    const char* name;
    Build make;
    bool twoD;
    bool lines;
    uint32_t channelsOfFour; // over a 1-D array of 4 elements, or a 2-D one of 4 rows
};

void PrintTo(const FactoryCase& c, std::ostream* out)
{
    *out << c.name;
}

const FactoryCase kFactories[] = {
    {"I8x1D", build<makeArrayBufferI8x1D>(), false, false, 1},
    {"I16x1D", build<makeArrayBufferI16x1D>(), false, false, 1},
    {"I32x1D", build<makeArrayBufferI32x1D>(), false, false, 1},
    {"U8x1D", build<makeArrayBufferU8x1D, kOneSamplePerChannel>(), false, false, 4},
    {"U16x1D", build<makeArrayBufferU16x1D, kOneChannel>(), false, false, 1},
    {"U32x1D", build<makeArrayBufferU32x1D, kOneSamplePerChannel>(), false, false, 4},
    {"F64x1D", build<makeArrayBufferF64x1D, kOneSamplePerChannel>(), false, false, 4},
    {"I16x2D", build<makeArrayBufferI16x2D>(), true, false, 4},
    {"I32x2D", build<makeArrayBufferI32x2D>(), true, false, 4},
    {"U8x2D", build<makeArrayBufferU8x2D>(), true, false, 4},
    {"U16x2D", build<makeArrayBufferU16x2D>(), true, false, 4},
    {"U32x2D", build<makeArrayBufferU32x2D>(), true, false, 4},
    {"F64x2D", build<makeArrayBufferF64x2D>(), true, false, 4},
    {"FreqDutyPairs", build<makeArrayBufferFreqDutyPairs>(), false, false, 1},
    {"HighLowTimePairs", build<makeArrayBufferHighLowTimePairs>(), false, false, 1},
    {"HighLowTickPairs", build<makeArrayBufferHighLowTickPairs>(), false, false, 1},
    {"LineBufferU8x1D", build<makeArrayLineBufferU8x1D>(), false, true, 1},
    {"LineBufferU8x2D", build<makeArrayLineBufferU8x2D>(), true, true, 4},
    {"WriteSigned1D", build<makeWriteArrayBufferSigned1D<zuferry_IBufferI16>>(), false, false, 1},
    {"WriteUnsigned1D", build<makeWriteArrayBufferUnsigned1D<zuferry_IBufferU32>, kOneSamplePerChannel>(), false, false,
     4},
    {"WriteTicks1D", build<makeWriteArrayBufferUnsigned1D<zuferry_IBufferHighAndLowTicksU32>, kOneChannel>(), false,
     false, 1},
    {"WriteF64x1D", build<makeWriteArrayBufferF64x1D>(), false, false, 4},
    {"WriteF64Pairs1D",
     build<makeWriteArrayBufferF64Pairs1D<zuferry_IBufferDutyCycleAndFrequencyF64>, kOneSamplePerChannel>(), false,
     false, 4},
    {"Write2D", build<makeWriteArrayBuffer2D<zuferry_IBufferU16>>(), true, false, 4},
    {"WriteLineBuffer1D", build<makeWriteArrayLineBuffer1D, kOneSamplePerChannel, kCommonLineCount>(), false, true, 4},
    {"WriteLineBuffer2D", build<makeWriteArrayLineBuffer2D>(), true, true, 4},
};

class AdapterFactory : public testsupport::HostTest, public testing::WithParamInterface<FactoryCase> {};

TEST_P(AdapterFactory, ANullHandleIsThrownWithTheConstructorsRecord)
{
    const FactoryCase& c = GetParam();
    try {
        c.make(nullptr);
        ADD_FAILURE() << "nothing thrown";
    } catch (const zuerr::Exception& failure) {
        EXPECT_EQ(failure.status().code, -52005);
        EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(failure.status())),
                  errorReport("zuapalerr_invalidParameter", c.lines ? kLineBufferFile : kBufferFile));
    }
}

TEST_P(AdapterFactory, AValidHandleGivesAWorkingAdapterInTheCallersStorage)
{
    const FactoryCase& c = GetParam();
    HostArray array = c.twoD ? HostArray({4, 2}, 8, 64) : HostArray({4}, 8, 64);
    EXPECT_EQ(c.make(array.handle()), c.channelsOfFour);
}

INSTANTIATE_TEST_SUITE_P(Factories, AdapterFactory, testing::ValuesIn(kFactories),
                         [](const testing::TestParamInfo<FactoryCase>& info) { return info.param.name; });

// A factory run while another exception unwinds the stack keeps its failure to itself.
struct BuildsWhileUnwinding {
    uint32_t* channels;
    ~BuildsWhileUnwinding()
    {
        auto adapter = makeArrayBufferF64x2D(nullptr);
        zuerr::Status status;
        *channels = adapter.interface()->table->getNumChannels(adapter.interface(), &status);
    }
};

TEST(AdapterFactoryUnwinding, ThrowsNothingWhileAnotherExceptionIsInFlight)
{
    uint32_t channels = 1;
    EXPECT_THROW(
        {
            BuildsWhileUnwinding probe{&channels};
            throw std::runtime_error("first");
        },
        std::runtime_error);
    EXPECT_EQ(channels, 0u) << "the adapter was built over its null handle";
}

} // namespace
