// One analog or digital waveform behind the buffer tables, driven as a plug-in drives it, over the
// stand-in host's waveforms: one lock for many queries, the resize rules, and what a refused lock
// or allocation leaves behind.

#include "bufferPlugin.h"
#include "hostArrays.h"
#include "hostWaveforms.h"
#include "zuerr/Status.h"
#include "zuferry/ot/OTWfmBufferAdapter.h"
#include "zuferry/ot/OTWfmLineBufferAdapter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace zuferry::ot;
using testsupport::BufferPlugin;
using testsupport::errorReport;
using testsupport::expectError;
using testsupport::failEarlier;
using testsupport::kAnalog;
using testsupport::kDigital;
using testsupport::LineBufferPlugin;
using testsupport::sourceOnlyReport;
using testsupport::textOf;
using testsupport::withoutLine;
using Call = testsupport::WaveformCall;

constexpr const char* kAnalogFile = "zuferry/ot/OTWfmBufferAdapter";
constexpr const char* kDigitalFile = "zuferry/ot/OTWfmLineBufferAdapter";
constexpr int32_t kRefused = -7;
constexpr int32_t kWarning = 5;
// 2^31, the smallest count that no longer fits the host's int32_t sizes.
constexpr uint64_t kBeyondSigned32 = 0x80000000u;
// Expected from both line-count queries even for a waveform that has eight lines, and also when an
// error on entry stops them.
constexpr uint64_t kLinesNotFixed = 0xFFFFFFFFu;

zuferry::IWaveform* asWaveform(void* waveform)
{
    return static_cast<zuferry::IWaveform*>(waveform);
}

// Where a host call fails, the report quotes the text of that call in the place where the
// adapter's own errors name a constant. The expected texts below therefore have to match the
// adapter's source to the letter, spaces included.
std::string hostCallReport(const char* callText, const char* file)
{
    return errorReport(callText, file);
}

// Holds one adapter of each kind, so a test can end either with reset() and then check what was
// given back. The plug-in objects returned by the helpers refer to the adapter and to status_ and
// are of no use after that reset.
class SingleWaveformTest : public testsupport::WaveformHostTest {
protected:
    std::optional<OTWfmBufferAdapter> analog_;
    std::optional<OTWfmLineBufferAdapter> digital_;
    zuerr::Status status_;
    void* waveform_ = nullptr;

    // Building the adapter takes no lock; the first query does. Tests can therefore arm a lock
    // failure after this call and still hit the first lock.
    BufferPlugin<zuferry_IBufferF64> analogOver(int32_t samples)
    {
        waveform_ = waveforms_.newWaveform(kAnalog, samples);
        analog_.emplace(asWaveform(waveform_), status_);
        return {analog_->interface(), &status_};
    }
    // Overwrites waveform_, so in a test that builds both adapters host() describes the waveform
    // created last.
    LineBufferPlugin digitalOver(int32_t samples, int32_t lines)
    {
        waveform_ = waveforms_.newWaveform(kDigital, samples, lines);
        digital_.emplace(asWaveform(waveform_), status_);
        return {digital_->interface(), &status_};
    }
    testsupport::WaveformState host() const { return waveforms_.state(waveform_); }

    void TearDown() override
    {
        // Ending the adapters gives open locks back to the host, which has to happen before the
        // base class tears down.
        analog_.reset();
        digital_.reset();
        WaveformHostTest::TearDown();
    }
};

TEST_F(SingleWaveformTest, AnalogWaveformIsLockedOnceAndWrittenInPlace)
{
    const auto plugin = analogOver(4);
    EXPECT_EQ(plugin.channels(), 1u);
    EXPECT_EQ(plugin.samples(0), 4u);
    auto* samples = static_cast<double*>(plugin.data(0));
    // Equal addresses show that the plug-in works on the host's own memory and not on a copy. It
    // is an ASSERT because the loop below writes through the pointer.
    ASSERT_EQ(samples, host().data);
    for (int i = 0; i < 4; ++i) samples[i] = 0.5 * i;
    EXPECT_EQ(plugin.constData(0), samples);
    EXPECT_EQ(status_.code, 0);
    // The count, size and both data queries were all served from the one lock.
    EXPECT_EQ(waveforms_.calls(Call::accessSamples), 1);
    EXPECT_EQ(host().locked, 1);

    analog_.reset();
    EXPECT_EQ(waveforms_.calls(Call::unaccessSamples), 1);
    EXPECT_EQ(host().locked, 0);
    EXPECT_EQ(static_cast<const double*>(host().data)[3], 1.5);
    EXPECT_EQ(waveforms_.calls(Call::release), 0) << "a single waveform is not the adapter's to release";
}

// A host that accepts the lock without marking the block still lent it: the adapter keeps it for
// every later query and gives it back at its end.
TEST_F(SingleWaveformTest, LockWithoutAccessWordIsHeldAndGivenBack)
{
    const auto plugin = analogOver(3);
    // Affects the next lock only, which the samples query below takes.
    waveforms_.unmarkedLocks(1);
    EXPECT_EQ(plugin.samples(0), 3u);
    EXPECT_EQ(plugin.data(0), host().data);
    EXPECT_EQ(status_.code, 0);
    EXPECT_EQ(waveforms_.calls(Call::accessSamples), 1);
    analog_.reset();
    EXPECT_EQ(waveforms_.calls(Call::unaccessSamples), 1);
    expectAllGivenBack();
}

TEST_F(SingleWaveformTest, ChannelsOtherThanZeroAreRefusedWithoutTouchingTheHost)
{
    const auto analog = analogOver(4);
    const auto digital = digitalOver(4, 8);
    // The block and waveform queries are not part of the plug-in's table, so they are reached
    // through the provider interface.
    zuferry::IWfmProvider& analogProvider = *analog_;
    zuferry::IWfmProvider& digitalProvider = *digital_;
    // Both adapters exist by now, so an unchanged count at the end means that the channel is
    // checked before any lock is taken.
    const int64_t callsBefore = host_.calls();
    const std::pair<const char*, std::function<bool()>> queries[] = {
        {"analog samples", [&] { return analog.samples(1) == 0; }},
        {"analog data", [&] { return analog.data(1) == nullptr; }},
        {"analog const data", [&] { return analog.constData(1) == nullptr; }},
        {"analog block", [&] { return analogProvider.getChannelBuffer(1, status_) == nullptr; }},
        {"analog waveform", [&] { return analogProvider.getWaveform(1, status_) == nullptr; }},
        {"digital samples", [&] { return digital.samples(1) == 0; }},
        {"digital lines", [&] { return digital.lines(1) == 0; }},
        {"digital data", [&] { return digital.data(1) == nullptr; }},
        {"digital block", [&] { return digitalProvider.getChannelBuffer(1, status_) == nullptr; }},
        {"digital waveform", [&] { return digitalProvider.getWaveform(1, status_) == nullptr; }},
    };
    for (const auto& [what, query] : queries) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(query());
        // The expected source follows from the first word of the case's name, so a new case has to
        // start with "analog" if it queries the analog adapter.
        expectError(
            status_, -50003,
            errorReport("zupalerr_badSelector", std::string(what).starts_with("analog") ? kAnalogFile : kDigitalFile));
    }
    EXPECT_EQ(host_.calls(), callsBefore);
}

TEST_F(SingleWaveformTest, AnalogResizeTakesOneChannelOfFewerThan2To31Samples)
{
    const auto plugin = analogOver(3);
    // Two channels are turned down even though five samples would be fine: the adapter stands for
    // exactly one waveform.
    plugin.resize(2, 5);
    expectError(status_, -50008, errorReport("zupalerr_badCount", kAnalogFile));
    plugin.resize(1, kBeyondSigned32);
    expectError(status_, -50175, errorReport("zupalerr_calculationOverflow", kAnalogFile));
    // Both refusals come before the host is asked, so the waveform keeps its three samples.
    EXPECT_EQ(host().allocations, 0);
    EXPECT_EQ(host().sampleCount, 3);

    // The largest count reaches the host as it is (which refuses that much memory; the waveform
    // is then emptied).
    plugin.resize(1, kBeyondSigned32 - 1);
    // The argument counts back from the latest request: 1 is the attempt with 2147483647 samples
    // and 0 the one after it, which asks for none.
    EXPECT_EQ(waveforms_.samplesRequested(1).first, INT32_MAX);
    EXPECT_EQ(waveforms_.samplesRequested(0).first, 0);
    // The host's refusal is still in status_ because no expectError has consumed it.
    status_.release();
}

TEST_F(SingleWaveformTest, ResizeGivesTheLockBackAndTheNextQueryLocksTheNewSamples)
{
    const auto plugin = analogOver(3);
    // Kept for comparison only. The resize gives the block back and reallocates, so the old
    // address must not be read through afterwards.
    const void* before = plugin.data(0);
    plugin.resize(1, 10);
    EXPECT_EQ(status_.code, 0);
    EXPECT_EQ(waveforms_.calls(Call::unaccessSamples), 1);
    // The resize ends with no lock held. It does not lock the new samples itself but leaves that
    // to the next query, which brings the total to two.
    EXPECT_EQ(waveforms_.locks(), 0);
    EXPECT_EQ(host().sampleCount, 10);

    void* after = plugin.data(0);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, host().data);
    EXPECT_EQ(plugin.samples(0), 10u);
    EXPECT_EQ(waveforms_.calls(Call::accessSamples), 2);
}

TEST_F(SingleWaveformTest, RefusedAllocationLeavesTheWaveformEmpty)
{
    const auto plugin = analogOver(3);
    waveforms_.fail(Call::allocateSamples, 1, kRefused);
    plugin.resize(1, 6);
    expectError(status_, kRefused,
                hostCallReport("WDAllocateSamples(m_hWaveform, static_cast<int32_t>(sizePerChannel))", kAnalogFile));
    // The refused request for six samples is followed by one for zero. That second call succeeds,
    // yet status_ must keep the error of the first.
    EXPECT_EQ(waveforms_.calls(Call::allocateSamples), 2);
    EXPECT_EQ(host().sampleCount, 0);
}

TEST_F(SingleWaveformTest, RefusedLockKeepsTheCountsOfTheLastLock)
{
    const auto plugin = analogOver(5);
    waveforms_.fail(Call::accessSamples, 1, kRefused);
    // The count comes from the block filled by a lock, not from the host's waveform, so it is 0
    // here although the waveform has five samples.
    EXPECT_EQ(plugin.samples(0), 0u) << "nothing was ever locked";
    expectError(status_, kRefused,
                hostCallReport("WDAccessSamples_v2(m_hWaveform, wdtReadWrite, &(m_wdBuffer))", kAnalogFile));

    EXPECT_EQ(plugin.samples(0), 5u);
    // Gives back the lock on five samples, so the next query must lock again and runs into the
    // armed refusal.
    plugin.resize(1, 8);
    waveforms_.fail(Call::accessSamples, 1, kRefused);
    // The host already holds eight samples, but the adapter still answers with the five of its
    // last successful lock. Callers therefore have to look at the status before they use the
    // count.
    EXPECT_EQ(plugin.samples(0), 5u);
    EXPECT_EQ(status_.code, kRefused);
    status_.release();
    EXPECT_EQ(plugin.data(0), host().data) << "a later query locks again";
}

TEST_F(SingleWaveformTest, RefusedReleaseIsReportedOnceAndNotRetried)
{
    const auto plugin = analogOver(5);
    // Takes the lock; without it the resize would have nothing to give back and the armed refusal
    // would not be met.
    plugin.data(0);
    waveforms_.fail(Call::unaccessSamples, 1, kRefused);
    plugin.resize(1, 2);
    EXPECT_EQ(status_.code, kRefused);
    EXPECT_EQ(withoutLine(textOf(status_)),
              hostCallReport("WDUnaccessSamples_v2(m_hWaveform, &(m_wdBuffer))", kAnalogFile));
    status_.release();
    analog_.reset();
    // The adapter counts the block as returned even when the host refuses it, so its destructor
    // makes no second attempt.
    EXPECT_EQ(waveforms_.calls(Call::unaccessSamples), 1);
}

TEST_F(SingleWaveformTest, HostWarningsCountAsSuccess)
{
    const auto plugin = analogOver(5);
    waveforms_.fail(Call::accessSamples, 1, kWarning);
    EXPECT_EQ(plugin.data(0), host().data);
    // The positive code stays in status_ but does not stop the next query, as a negative one
    // would. The lock counts as held, hence the single access call.
    EXPECT_EQ(status_.code, kWarning);
    EXPECT_EQ(plugin.samples(0), 5u);
    EXPECT_EQ(waveforms_.calls(Call::accessSamples), 1);
}

TEST_F(SingleWaveformTest, NullWaveformIsRefusedAndNothingReachesTheHost)
{
    OTWfmBufferAdapter analog(nullptr, status_);
    expectError(status_, -52005, errorReport("zuapalerr_invalidParameter", kAnalogFile));
    // Starts with a clear status because expectError consumed the first error; otherwise this
    // constructor would meet an error on entry instead of the null waveform.
    OTWfmLineBufferAdapter digital(nullptr, status_);
    expectError(status_, -52005, errorReport("zuapalerr_invalidParameter", kDigitalFile));
}

TEST_F(SingleWaveformTest, AnErrorOnEntryStopsEveryOperation)
{
    const auto analog = analogOver(4);
    const auto digital = digitalOver(4, 2);
    // The null data pointer does no harm here, since the error on entry ends the resize before the
    // record is looked at.
    const zuferry_LineCounts lines{nullptr, 1};
    failEarlier(status_);
    const int64_t callsBefore = host_.calls();
    // Even the channel count, which is otherwise 1, falls back to zero under an earlier error.
    EXPECT_EQ(analog.channels(), 0u);
    EXPECT_EQ(analog.samples(0), 0u);
    EXPECT_EQ(analog.data(0), nullptr);
    analog.resize(1, 3);
    EXPECT_EQ(digital.channels(), 0u);
    EXPECT_EQ(digital.lines(0), 0u);
    EXPECT_EQ(digital.constData(0), nullptr);
    digital.resize(&lines, 1);
    EXPECT_EQ(digital.commonLines(), kLinesNotFixed);
    EXPECT_EQ(digital.channelLines(0), kLinesNotFixed);
    EXPECT_EQ(analog_->getWaveformCount(status_), 0u);
    EXPECT_EQ(host_.calls(), callsBefore);
    EXPECT_EQ(status_.code, testsupport::kEarlierError);
}

TEST_F(SingleWaveformTest, DigitalWaveformIsSizedByItsOneLineCount)
{
    // Starts with no samples and no lines, so the sizes seen below can only come from the resize.
    const auto plugin = digitalOver(0, 0);
    const uint32_t eight = 8;
    const zuferry_LineCounts lines{&eight, 1};
    plugin.resize(&lines, 4);
    EXPECT_EQ(status_.code, 0);
    // The pair is samples first, then lines: 4 samples of 8 lines, one byte for each line state,
    // 32 bytes in all.
    EXPECT_EQ(waveforms_.samplesRequested(), std::make_pair(4, 8));
    EXPECT_EQ(plugin.samples(0), 4u);
    EXPECT_EQ(plugin.lines(0), 8u);
    auto* bytes = static_cast<uint8_t*>(plugin.data(0));
    ASSERT_EQ(bytes, host().data);
    bytes[31] = 1; // the last of 4 × 8 line states
    EXPECT_EQ(plugin.commonLines(), kLinesNotFixed);
    EXPECT_EQ(plugin.channelLines(0), kLinesNotFixed);
    EXPECT_EQ(waveforms_.calls(Call::accessSamples), 1);
}

TEST_F(SingleWaveformTest, DigitalResizeRulesRefuseBeforeTheHostIsAsked)
{
    const auto plugin = digitalOver(2, 2);
    const uint32_t two[] = {2, 2};
    // 2^31 lines would turn negative in the host's int32_t parameter, which gives the record below
    // its name.
    const uint32_t tooMany = 0x80000000u;
    const zuferry_LineCounts twoChannels{two, 2};
    const zuferry_LineCounts negativeLines{&tooMany, 1};
    const zuferry_LineCounts oneChannel{two, 1};
    // The shift binds tighter than the or, so this is 2^32 + 1. Its low 32 bits are 1, so a check
    // on a count cut to 32 bits would take it for a single channel.
    const zuferry_LineCounts manyChannels{two, uint64_t{1} << 32 | 1};
    const zuferry_LineCounts noData{nullptr, 1};
    struct Case {
        const char* what;
        const zuferry_LineCounts* lines;
        uint64_t samples;
        int32_t code;
        const char* constant;
    } const cases[] = {
        {"no line counts", nullptr, 1, -50004, "zupalerr_badPointer"},
        {"two channels", &twoChannels, 1, -50008, "zupalerr_badCount"},
        {"2^32 + 1 channels", &manyChannels, 1, -50008, "zupalerr_badCount"},
        {"2^31 samples", &oneChannel, kBeyondSigned32, -50175, "zupalerr_calculationOverflow"},
        {"2^31 lines", &negativeLines, 1, -50005, "zupalerr_badDataSize"},
        {"no line count in the record", &noData, 1, -50004, "zupalerr_badPointer"},
    };
    // The cases share one adapter, so each refusal must leave it as it was, and expectError must
    // leave status_ clear or the next resize would stop on entry.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin.resize(c.lines, c.samples);
        expectError(status_, c.code, errorReport(c.constant, kDigitalFile));
    }
    EXPECT_EQ(waveforms_.calls(Call::allocateDigitalSamples), 0);
    EXPECT_EQ(host().allocations, 0);
}

TEST_F(SingleWaveformTest, DigitalRefusalsReportTheirSource)
{
    const auto plugin = digitalOver(3, 2);
    waveforms_.fail(Call::accessSamples, 1, kRefused);
    EXPECT_EQ(plugin.lines(0), 0u);
    // A refused lock is reported here by its source alone, whereas the analog adapter also quotes
    // the failing call.
    expectError(status_, kRefused, sourceOnlyReport(kDigitalFile));

    const uint32_t five = 5;
    const zuferry_LineCounts lines{&five, 1};
    waveforms_.fail(Call::allocateDigitalSamples, 1, kRefused);
    plugin.resize(&lines, 4);
    expectError(status_, kRefused,
                hostCallReport("WDAllocateDigitalSamples( m_hWaveform, static_cast<int32_t>(sizePerChannel), "
                               "static_cast<int32_t>(linesPerChannel->data[0]), 0)",
                               kDigitalFile));
    EXPECT_EQ(waveforms_.samplesRequested(1), std::make_pair(4, 5));
    // As with the analog adapter, the refused request is followed by one for zero samples. The
    // line count of five is passed again unchanged.
    EXPECT_EQ(waveforms_.samplesRequested(0), std::make_pair(0, 5)) << "left without samples";
    EXPECT_EQ(host().sampleCount, 0);

    plugin.resize(&lines, 4);
    // Takes the lock on the new samples so that the adapter's end has one to give back.
    plugin.data(0);
    waveforms_.fail(Call::unaccessSamples, 1, kRefused);
    digital_.reset();
    EXPECT_EQ(waveforms_.calls(Call::unaccessSamples), 1) << "the end's release error is dropped, not retried";
}

TEST_F(SingleWaveformTest, ReservedSlotsAreNullAndBothAccessorSlotsGiveTheEmbeddedAccessor)
{
    // The returned plug-in is dropped because this test calls the table's slots directly; analog_
    // keeps the adapter alive.
    analogOver(1);
    const zuferry_IBufferF64* analog = analog_->interface();
    EXPECT_EQ(analog->table->getConstReserved(analog), nullptr);
    EXPECT_EQ(analog->table->getReserved(analog_->interface()), nullptr);
    const zuferry_IWfmAttributeAccessor* accessor = analog->table->getConstAttributeAccessor(analog);
    ASSERT_NE(accessor, nullptr);
    EXPECT_EQ(analog->table->getAttributeAccessor(analog_->interface()), accessor);
    // The accessor's self pointer has to lead back to the accessor itself, as its functions
    // receive no other way to their object than the interface pointer.
    EXPECT_EQ(accessor->self, accessor);
}

} // namespace
