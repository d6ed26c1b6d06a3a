// Arrays of analog and digital waveforms behind the buffer tables, driven as a plug-in drives
// them, over the stand-in host: how the array is counted, sized, fetched and locked, and that
// every reference and lock goes back exactly once when the host refuses a step.

#include "allocationFailure.h"
#include "bufferPlugin.h"
#include "hostArrays.h"
#include "hostWaveforms.h"
#include "wfmAccessorPlugin.h"
#include "zuerr/Status.h"
#include "zuferry/ot/OT1DWfmBufferAdapter.h"
#include "zuferry/ot/OT1DWfmLineBufferAdapter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zuferry::ot;
using testsupport::BufferPlugin;
using testsupport::errorReport;
using testsupport::expectError;
using testsupport::kAnalog;
using testsupport::kDigital;
using testsupport::LineBufferPlugin;
using Call = testsupport::WaveformCall;

constexpr const char* kAccessorFile = "zuferry/ot/WavesAccessor";
// The sign decides: a negative host code is an error, a positive one such as kWarning is a success
// that is still reported.
constexpr int32_t kRefused = -7;
constexpr int32_t kWarning = 3;
// 2^31, one more than the largest int32_t. The tests derive the neighbouring sizes from it: half
// of it for a product that just overflows, one less for the largest size that fits.
constexpr uint64_t kBeyondSigned32 = 0x80000000u;
// The answer to a line count query when the adapter has no fixed number to give, as opposed to 0,
// which comes with an error.
constexpr uint64_t kLinesNotFixed = 0xFFFFFFFFu;

zuferry::IWaves* asWaves(void* waves)
{
    return static_cast<zuferry::IWaves*>(waves);
}

// For a refused host call the report holds the text of the call where other errors have a
// constant's name. The tests must therefore spell it exactly, spaces included.
std::string accessorReport(const char* callText)
{
    return errorReport(callText, kAccessorFile);
}

// The stand-in's array, except that WDCItem succeeds with no waveform for one index, as a host may.
struct ArrayWithMissingItem {
    zuferry::IWaves waves{&kTable}; // first: the library holds its address
    zuferry::IWaves* real;
    int32_t missing;

    // The cast from the member back to the struct holds because waves is the first member. Moving
    // another field before it would break every function of the table.
    static zuferry::IWaves* realOf(zuferry::IWaves* self)
    {
        return reinterpret_cast<ArrayWithMissingItem*>(self)->real;
    }
    // The forwarding functions pass the real array as self, not this wrapper, because the real
    // table's functions expect their own object.
    static int32_t count(zuferry::IWaves* self, int32_t* n) { return realOf(self)->table->WDCCount(realOf(self), n); }
    static int32_t item(zuferry::IWaves* self, int32_t index, zuferry::IWaveform** found)
    {
        // The missing index reports success and a null waveform, so the caller cannot rely on the
        // return code alone.
        if (index != reinterpret_cast<ArrayWithMissingItem*>(self)->missing) {
            return realOf(self)->table->WDCItem(realOf(self), index, found);
        }
        *found = nullptr;
        return 0;
    }
    static int32_t allocate(zuferry::IWaves* self, int32_t kind, int32_t n, int32_t reserved)
    {
        return realOf(self)->table->WDCAllocate(realOf(self), kind, n, reserved);
    }
    static int32_t access(zuferry::IWaves* self, int32_t mode, int32_t n, zuferry::SampleBlock* blocks)
    {
        return realOf(self)->table->WDCAccessSamples_v2(realOf(self), mode, n, blocks);
    }
    static int32_t unaccess(zuferry::IWaves* self, int32_t n, zuferry::SampleBlock* blocks)
    {
        return realOf(self)->table->WDCUnaccessSamples_v2(realOf(self), n, blocks);
    }
    // The slots are filled by position, so a change to the order in IWavesTable has to be followed
    // here. A call through one of the null slots would crash: the adapter can count, fetch,
    // allocate, lock and unlock through this array, and nothing else.
    static constexpr zuferry::IWavesTable kTable{nullptr, nullptr, nullptr, &count,  &item,   nullptr,  &allocate,
                                                 nullptr, nullptr, nullptr, nullptr, &access, &unaccess};
};

class WaveformArrayTest : public testsupport::WaveformHostTest {
protected:
    std::optional<OT1DWfmBufferAdapter> analog_;
    std::optional<OT1DWfmLineBufferAdapter> digital_;
    zuerr::Status status_;
    void* waves_ = nullptr;

    // The returned plug-in keeps a pointer to the adapter's interface and to status_. It must not
    // be used after analog_ is reset or emplaced again.
    BufferPlugin<zuferry_IBufferF64> analogOver(int32_t count, int32_t samples)
    {
        waves_ = waveforms_.newWaves(kAnalog, count, samples);
        analog_.emplace(asWaves(waves_), status_);
        return {analog_->interface(), &status_};
    }
    // The default layout is the one the read tests use. A test of writing passes the layout that
    // makes the adapter tell line counts.
    LineBufferPlugin digitalOver(int32_t count, int32_t samples, int32_t lines, uint32_t layout = kWfmNoLineLayout)
    {
        waves_ = waveforms_.newWaves(kDigital, count, samples, lines);
        digital_.emplace(asWaves(waves_), layout, status_);
        return {digital_->interface(), &status_};
    }
    // Takes whichever adapter the test has made, the analog one first. One of them must exist, or
    // the empty optional is dereferenced.
    testsupport::WfmAccessorPlugin accessor()
    {
        return {analog_ ? analog_->getAttributeAccessor() : digital_->getAttributeAccessor(), &status_};
    }
    testsupport::WaveformState item(int32_t index) const { return waveforms_.state(waveforms_.item(waves_, index)); }

    void TearDown() override
    {
        // The adapters go first, so their locks and references are back with the host before the
        // base fixture finishes.
        analog_.reset();
        digital_.reset();
        WaveformHostTest::TearDown();
    }
};

// With several channels and no waveform fetched yet, the first query that needs sample data locks
// the whole array. The later queries of the loop are answered from that one lock.
TEST_F(WaveformArrayTest, ArrayIsLockedWithOneCallAndReleasedWithOne)
{
    const auto plugin = analogOver(3, 4);
    EXPECT_EQ(plugin.channels(), 3u);
    for (uint32_t channel = 0; channel < 3; ++channel) {
        SCOPED_TRACE(channel);
        EXPECT_EQ(plugin.samples(channel), 4u);
        auto* samples = static_cast<double*>(plugin.data(channel));
        ASSERT_EQ(samples, item(static_cast<int32_t>(channel)).data);
        samples[3] = channel;
    }
    EXPECT_EQ(status_.code, 0);
    EXPECT_EQ(waveforms_.calls(Call::accessWavesSamples), 1);
    EXPECT_EQ(waveforms_.calls(Call::item), 0) << "an array lock needs no waveform of its own";
    EXPECT_EQ(item(2).locked, 2);

    analog_.reset();
    EXPECT_EQ(waveforms_.calls(Call::unaccessWavesSamples), 1);
    // The value written through the adapter's pointer is in the host's own data after the release,
    // so the pointer was not to a copy.
    EXPECT_EQ(static_cast<const double*>(item(2).data)[3], 2.0);
}

// A single waveform takes the other path: it is fetched, then locked by its own call. The adapter
// then owes the host two things, an unlock and a release.
TEST_F(WaveformArrayTest, OneWaveformIsFetchedAndLockedOnItsOwn)
{
    const auto plugin = analogOver(1, 2);
    EXPECT_EQ(plugin.data(0), item(0).data);
    EXPECT_EQ(waveforms_.calls(Call::item), 1);
    EXPECT_EQ(waveforms_.calls(Call::accessSamples), 1);
    EXPECT_EQ(waveforms_.calls(Call::accessWavesSamples), 0);
    analog_.reset();
    EXPECT_EQ(waveforms_.calls(Call::unaccessSamples), 1);
    EXPECT_EQ(waveforms_.calls(Call::release), 1);
}

TEST_F(WaveformArrayTest, FetchedWaveformsAreLockedAndReleasedOneByOne)
{
    const auto plugin = analogOver(3, 2);
    // The attribute does not exist, but asking for it on one channel makes the adapter fetch all
    // three waveforms. That is the state this test needs.
    accessor().getI32(1, "absent");
    EXPECT_EQ(status_.code, testsupport::kNoAttribute);
    // Clears the expected error so that it does not carry over into the lock query below.
    status_.release();
    EXPECT_EQ(waveforms_.calls(Call::item), 3);

    EXPECT_EQ(plugin.data(2), item(2).data);
    // Once the waveforms are in hand they are locked one at a time, even though there are several.
    // Asking for channel 2 locks all three, and each lock has to be undone by the matching single
    // call.
    EXPECT_EQ(waveforms_.calls(Call::accessSamples), 3);
    EXPECT_EQ(waveforms_.calls(Call::accessWavesSamples), 0);
    EXPECT_EQ(item(0).locked, 1);
    analog_.reset();
    EXPECT_EQ(waveforms_.calls(Call::unaccessSamples), 3);
    EXPECT_EQ(waveforms_.calls(Call::release), 3);
}

// With no channels even index 0 is out of range. It is refused before any lock is tried, both
// through the buffer table and through getWaveform.
TEST_F(WaveformArrayTest, EmptyArrayHasNoChannelToAskFor)
{
    const auto plugin = analogOver(0, 0);
    EXPECT_EQ(plugin.channels(), 0u);
    EXPECT_EQ(plugin.data(0), nullptr);
    expectError(status_, -50003, errorReport("zupalerr_badSelector", kAccessorFile));
    EXPECT_EQ(analog_->getWaveform(0, status_), nullptr);
    expectError(status_, -50003, errorReport("zupalerr_badSelector", kAccessorFile));
    EXPECT_EQ(waveforms_.calls(Call::accessWavesSamples) + waveforms_.calls(Call::accessSamples), 0);
}

TEST_F(WaveformArrayTest, ResizeMakesNewWaveformsAndTheNextQuerySeesThem)
{
    const auto plugin = analogOver(2, 3);
    // Takes an array lock first, so the resize has something to give back.
    plugin.data(0);
    plugin.resize(4, 10);
    EXPECT_EQ(status_.code, 0);
    EXPECT_EQ(waveforms_.calls(Call::unaccessWavesSamples), 1) << "the lock goes back before the allocation";
    EXPECT_EQ(waveforms_.calls(Call::allocateWaves), 1);
    // One allocation for the array, then one per new waveform: 4 channels make 4 calls.
    EXPECT_EQ(waveforms_.calls(Call::allocateSamples), 4);
    EXPECT_EQ(plugin.channels(), 4u);
    EXPECT_EQ(plugin.samples(3), 10u);
    EXPECT_EQ(plugin.data(3), item(3).data);
    EXPECT_EQ(item(3).kind, kAnalog);
}

// The channel count, the samples per channel and their product must each fit an int32_t. 2
// channels of 2^30 fail by the product alone, which is 2^31. The cases with a zero have a product
// of 0, so they show that the other factor is checked by itself.
TEST_F(WaveformArrayTest, SizesBeyondSigned32BitCountsAreRefusedBeforeTheHost)
{
    const auto plugin = analogOver(1, 1);
    struct Case {
        const char* what;
        uint32_t channels;
        uint64_t samples;
    } const cases[] = {
        {"4 channels of 2^31", 4, kBeyondSigned32},     {"0 channels of 2^31", 0, kBeyondSigned32},
        {"2 channels of 2^30", 2, kBeyondSigned32 / 2}, {"2^31 channels", 0x80000000u, 1},
        {"2^32 - 1 channels of none", 0xFFFFFFFFu, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin.resize(c.channels, c.samples);
        expectError(status_, -50175, errorReport("zupalerr_calculationOverflow", kAccessorFile));
    }
    EXPECT_EQ(waveforms_.calls(Call::allocateWaves), 0);

    // The largest size that passes: 2^31 - 1 samples fit, and with no channels the total is 0.
    plugin.resize(0, kBeyondSigned32 - 1);
    EXPECT_EQ(status_.code, 0);
    EXPECT_EQ(plugin.channels(), 0u);
}

TEST_F(WaveformArrayTest, RefusedFetchGivesBackTheWaveformsAlreadyFetched)
{
    analogOver(5, 1);
    // The second argument is the number of the call to refuse, so three waveforms are already
    // fetched when the fourth call fails.
    waveforms_.fail(Call::item, 4, kRefused);
    EXPECT_EQ(analog_->getWaveform(0, status_), nullptr);
    expectError(status_, kRefused, accessorReport("WDCItem(m_hWaves, i, &m_waveformCache[i])"));
    EXPECT_EQ(waveforms_.calls(Call::item), 4);
    expectAllGivenBack();

    EXPECT_EQ(analog_->getWaveform(4, status_), waveforms_.item(waves_, 4)) << "the next query fetches again";
    // One reference for each of the five waveforms. A leftover from the failed attempt would make
    // it more.
    EXPECT_EQ(waveforms_.references(), 5);
}

// An array lock, a resize, then a lock of the fetched waveforms one by one that the host refuses
// for the second: the first is released on its own, not through the array.
TEST_F(WaveformArrayTest, RefusedLockAfterAnArrayLockAndAResizeReleasesTheLocksTaken)
{
    const auto plugin = analogOver(2, 3);
    plugin.data(0);
    // Gives back the array lock and keeps the new waveforms it fetched to allocate their samples,
    // so the next lock goes one by one.
    plugin.resize(2, 4);
    ASSERT_EQ(status_.code, 0);
    waveforms_.fail(Call::accessSamples, 2, kRefused);
    EXPECT_EQ(plugin.data(0), nullptr);
    expectError(status_, kRefused,
                accessorReport("WDAccessSamples_v2(m_waveformCache[channel], wdtReadWrite, &m_bufferCache[channel])"));
    EXPECT_EQ(waveforms_.calls(Call::unaccessSamples), 1);
    // This one call is from the resize. A second would mean that a single lock was released
    // through the array, which the count of bad unlocks would also catch.
    EXPECT_EQ(waveforms_.calls(Call::unaccessWavesSamples), 1);
    EXPECT_EQ(waveforms_.locks(), 0);
    EXPECT_EQ(waveforms_.badUnlocks(), 0);

    EXPECT_EQ(plugin.data(1), item(1).data) << "the next query locks again";
}

// Asking for the number of samples needs the lock too, so a refusal shows up as 0 samples and an
// error. Destroying the adapter afterwards must not unlock what was never locked.
TEST_F(WaveformArrayTest, RefusedArrayLockLeavesNothingToRelease)
{
    const auto plugin = analogOver(3, 2);
    waveforms_.fail(Call::accessWavesSamples, 1, kRefused);
    EXPECT_EQ(plugin.samples(1), 0u);
    expectError(status_, kRefused,
                accessorReport("WDCAccessSamples_v2(m_hWaves, wdtReadWrite, channelsInData, &m_bufferCache[0])"));
    analog_.reset();
    EXPECT_EQ(waveforms_.calls(Call::unaccessWavesSamples), 0);
}

// A refusal by the host does not end the loop over the waveforms: the second keeps 0 samples while
// the first and third get their 6, and the status holds the refusal.
TEST_F(WaveformArrayTest, EveryWaveformIsAllocatedAfterOneIsRefused)
{
    const auto plugin = analogOver(3, 1);
    waveforms_.fail(Call::allocateSamples, 2, kRefused);
    plugin.resize(3, 6);
    expectError(status_, kRefused,
                accessorReport("WDAllocateSamples( *waveformItr, static_cast<int32_t>(sizePerChannel))"));
    EXPECT_EQ(waveforms_.calls(Call::allocateSamples), 3);
    EXPECT_EQ(item(0).sampleCount, 6);
    EXPECT_EQ(item(1).sampleCount, 0);
    EXPECT_EQ(item(2).sampleCount, 6);
}

TEST_F(WaveformArrayTest, RefusedCountAndArrayAllocationAreReported)
{
    const auto plugin = analogOver(2, 1);
    waveforms_.fail(Call::count, 1, kRefused);
    EXPECT_EQ(plugin.channels(), 0u);
    expectError(status_, kRefused, accessorReport("WDCCount(m_hWaves, &channelsInData)"));

    // When the array itself cannot be allocated the resize ends there, so no samples are allocated
    // for waveforms that do not exist.
    waveforms_.fail(Call::allocateWaves, 1, kRefused);
    plugin.resize(2, 5);
    expectError(status_, kRefused, accessorReport("WDCAllocate(m_hWaves, wdType, numChannels, -1)"));
    EXPECT_EQ(waveforms_.calls(Call::allocateSamples), 0);
}

// Locks, attributes and allocations all need the waveform; the ones fetched before it go back.
TEST_F(WaveformArrayTest, WaveformMissingFromTheArrayIsRefused)
{
    // Starts without an adapter, because each case makes its own. The lambdas capture plugin by
    // reference and so see the interface set in the loop.
    BufferPlugin<zuferry_IBufferF64> plugin{nullptr, &status_};
    struct Case {
        const char* what;
        int32_t count;
        int32_t missing;
        std::function<void()> use;
    } const cases[] = {
        {"the lock of the only waveform", 1, 0, [&] { plugin.data(0); }},
        {"an attribute, then the locks", 3, 1,
         [&] {
             // Channel 0 is present, but the fetch covers the whole array and meets the gap at
             // index 1. The error expected is therefore the null pointer's, not kNoAttribute.
             accessor().getI32(0, "absent");
             plugin.data(0);
         }},
        {"a resize", 2, 1, [&] { plugin.resize(2, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        waves_ = waveforms_.newWaves(kAnalog, c.count, 2);
        ArrayWithMissingItem array{.real = asWaves(waves_), .missing = c.missing};
        analog_.emplace(&array.waves, status_);
        plugin.self = analog_->interface();
        c.use();
        expectError(status_, -50004, errorReport("zupalerr_badPointer", kAccessorFile));
        // The adapter holds the address of array, which ends with this pass of the loop, so it has
        // to be destroyed here and not in TearDown.
        analog_.reset();
        expectAllGivenBack();
    }
}

// The waveform is used although the fetch returned 3, and the code stays in the status for the
// plug-in to see.
TEST_F(WaveformArrayTest, HostWarningsCountAsSuccess)
{
    const auto plugin = analogOver(1, 2);
    waveforms_.fail(Call::item, 1, kWarning);
    EXPECT_EQ(plugin.data(0), item(0).data);
    EXPECT_EQ(status_.code, kWarning);
}

TEST_F(WaveformArrayTest, MemoryRunningOutWhileLockingLeavesNothingLocked)
{
    constexpr int32_t kMany = 100;
    const auto plugin = analogOver(kMany, 1);
    // The threshold is the size of a cache of 100 sample blocks, so the failure hits that
    // allocation and not the small ones around it.
    testsupport::failAllocationsOfAtLeast(kMany * sizeof(zuferry::SampleBlock), 1);
    EXPECT_EQ(plugin.data(0), nullptr);
    EXPECT_EQ(status_.code, -52000);
    status_.release();
    // The memory is obtained before the host is asked for the lock. In the other order, a failed
    // allocation would leave a lock with no record of what to release.
    EXPECT_EQ(waveforms_.calls(Call::accessWavesSamples), 0);
    EXPECT_NE(plugin.data(kMany - 1), nullptr);
}

// The resize gets one line count per channel, so the record sets both the number of waveforms (2)
// and the size of each: 4 samples of 3 lines and 4 of 5.
TEST_F(WaveformArrayTest, DigitalReadSizesEachWaveformByItsLineCount)
{
    const auto plugin = digitalOver(1, 0, 0);
    const uint32_t lines[] = {3, 5};
    const zuferry_LineCounts record{lines, 2};
    plugin.resize(&record, 4);
    EXPECT_EQ(status_.code, 0);
    EXPECT_EQ(item(0).kind, kDigital);
    EXPECT_EQ(item(1).lineCount, 5);
    EXPECT_EQ(plugin.channels(), 2u);
    EXPECT_EQ(plugin.samples(1), 4u);
    EXPECT_EQ(plugin.lines(0), 3u);
    EXPECT_EQ(plugin.lines(1), 5u);
    static_cast<uint8_t*>(plugin.data(1))[19] = 1; // the last of 4 × 5 line states
    EXPECT_EQ(plugin.commonLines(), kLinesNotFixed);
    EXPECT_EQ(plugin.channelLines(1), kLinesNotFixed) << "a read learns the line counts from getNumLines";
}

TEST_F(WaveformArrayTest, DigitalWriteTellsEachChannelsLineCount)
{
    const auto plugin = digitalOver(2, 4, 6, kWfmLineCountPerChannel);
    EXPECT_EQ(plugin.channelLines(1), 6u);
    // Both channels have 6 lines, yet no common count is given: this layout answers per channel.
    EXPECT_EQ(plugin.commonLines(), kLinesNotFixed);
    EXPECT_EQ(plugin.channelLines(2), 0u);
    expectError(status_, -50003, errorReport("zupalerr_badSelector", kAccessorFile));
}

// Unlike a refusal by the host, a line count that does not fit ends the loop. Channel 0 is
// allocated with 2 lines, channel 1 is refused before the host is called, and channel 2 is not
// tried.
TEST_F(WaveformArrayTest, DigitalLineCountBeyondSigned32StopsAtThatWaveform)
{
    const auto plugin = digitalOver(1, 0, 0);
    const uint32_t lines[] = {2, 0x80000000u, 4};
    const zuferry_LineCounts record{lines, 3};
    plugin.resize(&record, 3);
    expectError(status_, -50005, errorReport("zupalerr_badDataSize", kAccessorFile));
    EXPECT_EQ(waveforms_.calls(Call::allocateDigitalSamples), 1);
    EXPECT_EQ(item(0).lineCount, 2);
    EXPECT_EQ(item(1).allocations, 0);
}

TEST_F(WaveformArrayTest, DigitalResizeRefusesMissingAndOversizedLineCounts)
{
    const auto plugin = digitalOver(1, 0, 0);
    plugin.resize(nullptr, 1);
    // The adapter refuses a missing record itself, so its own file is in the report. The checks on
    // the record's contents below are reported by the accessor.
    expectError(status_, -50004, errorReport("zupalerr_badPointer", "zuferry/ot/OT1DWfmLineBufferAdapter"));
    const uint32_t line = 1;
    // 2^32 + 1 would become 1 if it were cut to 32 bits and would pass as a valid single channel,
    // so the check has to be made on the 64-bit count.
    for (const uint64_t channels : {uint64_t{0x80000000u}, uint64_t{1} << 32 | 1}) {
        SCOPED_TRACE(channels);
        // The record claims far more counts than the one it points to, so the refusal must come
        // before any of them is read.
        const zuferry_LineCounts record{&line, channels};
        plugin.resize(&record, 1);
        expectError(status_, -50175, errorReport("zupalerr_calculationOverflow", kAccessorFile));
    }
    const zuferry_LineCounts noData{nullptr, 2};
    plugin.resize(&noData, 1);
    expectError(status_, -50004, errorReport("zupalerr_badPointer", kAccessorFile));
    EXPECT_EQ(waveforms_.calls(Call::allocateWaves), 0);

    waveforms_.fail(Call::allocateDigitalSamples, 1, kRefused);
    const zuferry_LineCounts one{&line, 1};
    plugin.resize(&one, 1);
    expectError(status_, kRefused,
                accessorReport("WDAllocateDigitalSamples( *iter, static_cast<int32_t>(sizePerChannel), "
                               "static_cast<int32_t>(numLines), 0)"));
}

// Both constructors report the null array through the status and do not throw. The two adapters
// are then destroyed at the end of the test without an array, which has to work as well.
TEST_F(WaveformArrayTest, NullArrayIsRefused)
{
    OT1DWfmBufferAdapter analog(nullptr, status_);
    expectError(status_, -52005, errorReport("zuapalerr_invalidParameter", kAccessorFile));
    OT1DWfmLineBufferAdapter digital(nullptr, kWfmNoLineLayout, status_);
    expectError(status_, -52005, errorReport("zuapalerr_invalidParameter", kAccessorFile));
}

} // namespace
