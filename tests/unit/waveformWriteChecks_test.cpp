// The checks a waveform write runs over its adapter's waveforms: which waveforms are checked, in
// which order, against what, and where they stop.

#include "hostArrays.h"
#include "hostWaveforms.h"
#include "zuerr/Status.h"
#include "zuerr/errors.h"
#include "zuferry/ot/OT1DWfmBufferAdapter.h"
#include "zuferry/ot/OT1DWfmLineBufferAdapter.h"
#include "zuferry/ot/waveformWriteChecks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace zuferry::ot;
using testsupport::kAnalog;
using testsupport::kDigital;
using Call = testsupport::WaveformCall;

constexpr int32_t kWrongKind = -200095;
constexpr int32_t kInconsistent = -200103;

// The writes' checks stand-ins: they record what they were shown and fail as told.
struct Seen {
    std::string check;
    // The meaning depends on the check: a "kind" entry holds the kind that was asked for, a
    // "consistent" entry the kind of the block itself.
    int32_t kind;
    int32_t sampleCount;
    // This field and the two after it stay 0, 0.0 and false in a "kind" entry, as that check is
    // not given them.
    uint32_t firstSampleCount;
    double firstDt;
    bool checkDt;
};
// The checks are plain function pointers with no context argument, so their record has to be
// global; SetUp empties it for the next test.
std::vector<Seen> gSeen;

// Records before it decides, so a failing call is in gSeen too and counts towards its size.
void checkKind(const zuferry::SampleBlock& block, int32_t expected, zuerr::Status& status)
{
    gSeen.push_back({"kind", expected, block.sampleCount, 0, 0.0, false});
    if (block.kind != expected) status.setCode(kWrongKind);
}

// Fails on the sample count alone. The dt arguments are just recorded, so a test can see what was
// passed without a dt mismatch ending the run.
void checkConsistent(const zuferry::SampleBlock& block, uint32_t firstSampleCount, double firstDt, bool checkDt,
                     zuerr::Status& status)
{
    gSeen.push_back({"consistent", block.kind, block.sampleCount, firstSampleCount, firstDt, checkDt});
    if (static_cast<uint32_t>(block.sampleCount) != firstSampleCount) status.setCode(kInconsistent);
}

constexpr WaveformWriteChecks kChecks{&checkKind, &checkConsistent};

class WaveformWriteChecksTest : public testsupport::WaveformHostTest {
protected:
    void SetUp() override
    {
        WaveformHostTest::SetUp();
        gSeen.clear();
    }
    void TearDown() override
    {
        // Left to the member destructors, the adapters would outlive the base fixture's TearDown,
        // so they are destroyed here first.
        analog_.reset();
        digital_.reset();
        WaveformHostTest::TearDown();
    }
    OT1DWfmBufferAdapter& analogOver(void* waves)
    {
        // A second call destroys the earlier adapter, and TearDown the last one, so the returned
        // reference must not be kept beyond either.
        return analog_.emplace(static_cast<zuferry::IWaves*>(waves), status_);
    }

    std::optional<OT1DWfmBufferAdapter> analog_;
    std::optional<OT1DWfmLineBufferAdapter> digital_;
    zuerr::Status status_;
};

TEST_F(WaveformWriteChecksTest, EveryWaveformIsCheckedAgainstTheFirst)
{
    void* waves = waveforms_.newWaves(kAnalog, 3, 5);
    const uint32_t t0[4] = {};
    // Waveform 0 alone is given this dt, so finding 0.125 in the later checks shows that it was
    // read from the first waveform.
    waveforms_.setTiming(waveforms_.item(waves, 0), t0, 0.125);
    EXPECT_TRUE(checkAnalogWaveformsToWrite(analogOver(waves), true, kChecks, status_));
    EXPECT_EQ(status_.code, 0);
    // Waveform 0 gets the kind check alone, the other two get both: 1 + 2 * 2 = 5 entries.
    ASSERT_EQ(gSeen.size(), 5u);
    EXPECT_EQ(gSeen[0].check, "kind");
    EXPECT_EQ(gSeen[0].kind, kAnalog);
    // Entries 1 and 3 are the kind checks of waveforms 1 and 2; the entry after each is the same
    // waveform's consistency check.
    for (size_t i : {1u, 3u}) {
        EXPECT_EQ(gSeen[i].check, "kind");
        EXPECT_EQ(gSeen[i + 1].check, "consistent");
        EXPECT_EQ(gSeen[i + 1].firstSampleCount, 5u);
        EXPECT_EQ(gSeen[i + 1].firstDt, 0.125);
        EXPECT_TRUE(gSeen[i + 1].checkDt);
    }
    EXPECT_EQ(waveforms_.calls(Call::accessWavesSamples), 1) << "the blocks the write then uses";
}

TEST_F(WaveformWriteChecksTest, NoWaveformsPassWithoutAnyCheck)
{
    // With no first waveform there is nothing to compare against, and the result is still true.
    EXPECT_TRUE(checkAnalogWaveformsToWrite(analogOver(waveforms_.newWaves(kAnalog, 0)), false, kChecks, status_));
    EXPECT_TRUE(gSeen.empty());
}

TEST_F(WaveformWriteChecksTest, FirstFailureEndsTheCheck)
{
    void* waves = waveforms_.newWaves(kAnalog, 4, 5);
    analogOver(waves);
    // Make waveform 1 shorter through the host, before anything is locked.
    auto* second = static_cast<zuferry::IWaveform*>(waveforms_.item(waves, 1));
    // The adapter already exists here, so the count of 3 seen below proves that lengths are read
    // when the check runs, not at construction.
    ASSERT_EQ(second->table->WDAllocateSamples(second, 3), 0);
    EXPECT_FALSE(checkAnalogWaveformsToWrite(*analog_, false, kChecks, status_));
    EXPECT_EQ(status_.code, kInconsistent);
    // Kind of 0, kind of 1, then consistency of 1, which fails as 3 differs from 5.
    ASSERT_EQ(gSeen.size(), 3u) << "waveforms 2 and 3 are not looked at";
    EXPECT_EQ(gSeen[2].sampleCount, 3);
    EXPECT_FALSE(gSeen[2].checkDt);
}

TEST_F(WaveformWriteChecksTest, DigitalCheckExpectsDigitalWaveforms)
{
    // Analog waveforms under a digital adapter, so the first kind check fails and the second
    // waveform is not reached.
    digital_.emplace(static_cast<zuferry::IWaves*>(waveforms_.newWaves(kAnalog, 2, 1)), kWfmLineCountPerChannel,
                     status_);
    EXPECT_FALSE(checkDigitalWaveformsToWrite(*digital_, false, kChecks, status_));
    EXPECT_EQ(status_.code, kWrongKind);
    ASSERT_EQ(gSeen.size(), 1u);
    // This is the expected kind handed to the check; the block itself is analog.
    EXPECT_EQ(gSeen[0].kind, kDigital);
}

TEST_F(WaveformWriteChecksTest, WaveformsThatCannotBeLockedFailTheCheck)
{
    OT1DWfmBufferAdapter& adapter = analogOver(waveforms_.newWaves(kAnalog, 2, 1));
    waveforms_.fail(Call::accessWavesSamples, 1, -7);
    EXPECT_FALSE(checkAnalogWaveformsToWrite(adapter, false, kChecks, status_));
    // The host's own code reaches the caller unchanged, and no check has run on a block.
    EXPECT_EQ(status_.code, -7);
    EXPECT_TRUE(gSeen.empty());

    testsupport::failEarlier(status_);
    EXPECT_FALSE(checkAnalogWaveformsToWrite(adapter, false, kChecks, status_));
    // Still the one access from the first attempt: an error already in the status ends the call
    // before it asks the host.
    EXPECT_EQ(waveforms_.calls(Call::accessWavesSamples), 1);
}

TEST(CopyStatusRecordTest, CopiesCodeAndTextOrStartsEmpty)
{
    zuerr::Status source;
    source.fail(zuerr::kErrorBadCount);
    zuerr::StatusRecord copy = copyStatusRecord(&source);
    EXPECT_EQ(copy.status.code, -50008);
    EXPECT_STREQ(copy.status.text(), source.text());
    // Compares the two pointers, where the line above compares characters.
    EXPECT_NE(copy.status.text(), source.text()) << "a copy, not the same buffer";
    copy.status.setCode(-1);
    EXPECT_EQ(source.code, -50008);

    // A null source is allowed and gives a record with code 0 and no text.
    zuerr::StatusRecord empty = copyStatusRecord(nullptr);
    EXPECT_EQ(empty.status.code, 0);
    EXPECT_EQ(empty.status.text(), nullptr);
    EXPECT_EQ(empty.reserved0 + empty.reserved1 + empty.reserved2, 0u);
}

} // namespace
