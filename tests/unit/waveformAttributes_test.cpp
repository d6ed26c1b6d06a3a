// The waveform attribute accessor as a plug-in reaches it through a waveform buffer: t0 and dt in
// the locked block, named attributes through the host's getters and setters, and the growing
// buffer of a text attribute.

#include "bufferPlugin.h"
#include "hostArrays.h"
#include "hostWaveforms.h"
#include "wfmAccessorPlugin.h"
#include "zuerr/Status.h"
#include "zuferry/cpp/StringAdapter.h"
#include "zuferry/ot/OT1DWfmBufferAdapter.h"
#include "zuferry/ot/OTWfmBufferAdapter.h"
#include "zuferry/ot/OTWfmLineBufferAdapter.h"
#include "zuferry/ot/absoluteTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace {

using namespace zuferry::ot;
using testsupport::AttributeType;
using testsupport::errorReport;
using testsupport::expectError;
using testsupport::kAnalog;
using testsupport::kDigital;
using testsupport::sourceOnlyReport;
using testsupport::WfmAccessorPlugin;
using Call = testsupport::WaveformCall;

// Errors raised by the accessor itself carry this source name. Errors from the index check carry
// the provider's name instead, so the two are not interchangeable in the expectations below.
constexpr const char* kFile = "zuferry/ot/OTWfmAttributeAccessorAdapter";
// Must be negative: a positive host code is taken as a warning and does not fail the call.
constexpr int32_t kRefused = -9;

bool sameTime(zuferry::AbsoluteTime a, zuferry::AbsoluteTime b)
{
    // Compares the raw words, so a difference in the lowest bit shows. Comparing converted seconds
    // would hide it, because a double cannot hold all 128 bits.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Each adapter sits in an optional so that a test can end it with reset() and then look at what
// its destructor handed back to the host. The accessors returned by the helpers point into these
// adapters and at status_, so they must not be used after that reset.
class WaveformAttributeTest : public testsupport::WaveformHostTest {
protected:
    std::optional<OTWfmBufferAdapter> single_;
    std::optional<OTWfmLineBufferAdapter> digital_;
    std::optional<OT1DWfmBufferAdapter> array_;
    zuerr::Status status_;
    void* waveform_ = nullptr;
    void* waves_ = nullptr;

    WfmAccessorPlugin overSingle()
    {
        waveform_ = waveforms_.newWaveform(kAnalog, 4);
        single_.emplace(static_cast<zuferry::IWaveform*>(waveform_), status_);
        return {single_->getAttributeAccessor(), &status_};
    }
    // Builds count analog waveforms of two samples each behind one array adapter; the accessor's
    // first argument then picks the waveform, counted from 0.
    WfmAccessorPlugin overArray(int32_t count)
    {
        waves_ = waveforms_.newWaves(kAnalog, count, 2);
        array_.emplace(static_cast<zuferry::IWaves*>(waves_), status_);
        return {array_->getAttributeAccessor(), &status_};
    }
    // What a plug-in gets back in its own text.
    std::string readText(const WfmAccessorPlugin& accessor, uint32_t index, const char* name,
                         const char* before = "untouched")
    {
        // The target starts with a recognisable text, so a read that failed without writing can be
        // told from one that delivered an empty string.
        std::string target = before;
        zuferry::StringAdapter storage;
        accessor.getString(index, name, zuferry::makeStringAdapter(storage, &target));
        return target;
    }

    void TearDown() override
    {
        // The adapters' destructors still give locks back to the host, so they have to run before
        // the base class tears down.
        single_.reset();
        digital_.reset();
        array_.reset();
        WaveformHostTest::TearDown();
    }
};

TEST_F(WaveformAttributeTest, TimesAreReadFromTheBlockAndReachTheHostWithTheRelease)
{
    const auto accessor = overSingle();
    // The words run from least to most significant in units of 2^-64 s: 0x80000000 in the second
    // word is half a second and 3600 in the third is whole seconds, so this is 3600.5 s.
    const uint32_t t0[4] = {0, 0x80000000, 3600, 0};
    waveforms_.setTiming(waveform_, t0, 0.001);
    EXPECT_TRUE(sameTime(accessor.t0(0), zuferry::AbsoluteTime{0, 0x80000000, 3600, 0}));
    EXPECT_TRUE(sameTime(accessor.dt(0), zuferry::secondsToAbsoluteTime(0.001)));

    accessor.setT0(0, zuferry::AbsoluteTime{1, 2, 3, 4});
    accessor.setDt(0, zuferry::secondsToAbsoluteTime(0.25));
    EXPECT_EQ(status_.code, 0);
    // Two reads and two writes share a single lock, because the times live in the locked block and
    // need no host call of their own.
    EXPECT_EQ(waveforms_.calls(Call::accessSamples), 1);
    EXPECT_EQ(waveforms_.state(waveform_).t0[0], 0u) << "not before the release";

    // Ending the adapter gives the block back, and only then does the host take over the t0 and dt
    // written into it.
    single_.reset();
    const testsupport::WaveformState host = waveforms_.state(waveform_);
    EXPECT_EQ(host.t0[0], 1u);
    EXPECT_EQ(host.t0[3], 4u);
    // 0.25 is a power of two, so it passes through the 128-bit format and back unchanged and can
    // be compared exactly.
    EXPECT_EQ(host.dt, 0.25);
}

TEST_F(WaveformAttributeTest, TimesOfAnArrayGoBackWithTheArrayRelease)
{
    const auto accessor = overArray(3);
    accessor.setDt(2, zuferry::secondsToAbsoluteTime(0.5));
    EXPECT_EQ(status_.code, 0);
    EXPECT_EQ(waveforms_.calls(Call::accessWavesSamples), 1);
    array_.reset();
    EXPECT_EQ(waveforms_.state(waveforms_.item(waves_, 2)).dt, 0.5);
    // Waveform 1 was not written and still has a dt of 1.0, which shows that the release does not
    // spread the new dt over its neighbours.
    EXPECT_EQ(waveforms_.state(waveforms_.item(waves_, 1)).dt, 1.0);
}

TEST_F(WaveformAttributeTest, IndexTheProviderRejectsGivesItsErrorAndZero)
{
    // A single waveform has index 0 only. The provider behind the accessor turns down index 1, and
    // its error reaches the caller under the provider's own source name.
    const auto single = overSingle();
    EXPECT_TRUE(sameTime(single.t0(1), zuferry::AbsoluteTime{}));
    expectError(status_, -50003, errorReport("zupalerr_badSelector", "zuferry/ot/OTWfmBufferAdapter"));
    EXPECT_EQ(single.getI32(1, "n"), 0);
    expectError(status_, -50003, errorReport("zupalerr_badSelector", "zuferry/ot/OTWfmBufferAdapter"));

    // With two waveforms, 2 is the first index out of range. Here the check belongs to the array's
    // provider, hence the different source name.
    const auto array = overArray(2);
    array.setI32(2, "n", 1);
    expectError(status_, -50003, errorReport("zupalerr_badSelector", "zuferry/ot/WavesAccessor"));
}

TEST_F(WaveformAttributeTest, NamedValuesGoThroughTheHostsGettersAndSetters)
{
    const auto accessor = overArray(2);
    accessor.setI32(1, "count", -42);
    accessor.setF64(1, "gain", 2.5);
    accessor.setBool(1, "valid", 1);
    accessor.setString(1, "unit", "volt");
    EXPECT_EQ(status_.code, 0);
    // The values are read from the host's second waveform directly, not through the accessor, so a
    // getter and setter that agreed on a wrong index would still be caught.
    void* second = waveforms_.item(waves_, 1);
    EXPECT_EQ(waveforms_.value<int32_t>(second, "count", AttributeType::i32), -42);
    EXPECT_EQ(waveforms_.value<double>(second, "gain", AttributeType::f64), 2.5);
    EXPECT_EQ(waveforms_.value<uint8_t>(second, "valid", AttributeType::boolean), 1);
    EXPECT_EQ(waveforms_.text(second, "unit"), "volt");

    EXPECT_EQ(accessor.getI32(1, "count"), -42);
    EXPECT_EQ(accessor.getF64(1, "gain"), 2.5);
    EXPECT_EQ(accessor.getBool(1, "valid"), 1);
    EXPECT_EQ(readText(accessor, 1, "unit"), "volt");
    // "valid" was set on waveform 1 only. Asking waveform 0 for it gives the host's
    // missing-attribute error and a zero result.
    EXPECT_EQ(accessor.getBool(0, "valid"), 0);
    expectError(status_, testsupport::kNoAttribute, sourceOnlyReport(kFile));
}

TEST_F(WaveformAttributeTest, HostRefusalsAreReportedFromTheAccessor)
{
    const auto accessor = overSingle();
    // Pairs each accessor method with the one host call it depends on. The getters must also
    // return zero, or leave the text alone, when that call is refused.
    const struct {
        const char* what;
        Call call;
        std::function<void()> step;
    } cases[] = {
        {"bool getter", Call::getBoolAttribute, [&] { EXPECT_EQ(accessor.getBool(0, "b"), 0); }},
        {"i32 getter", Call::getI32Attribute, [&] { EXPECT_EQ(accessor.getI32(0, "i"), 0); }},
        {"f64 getter", Call::getF64Attribute, [&] { EXPECT_EQ(accessor.getF64(0, "f"), 0.0); }},
        {"text getter", Call::getStringAttribute, [&] { EXPECT_EQ(readText(accessor, 0, "t"), "untouched"); }},
        {"bool setter", Call::setBoolAttribute, [&] { accessor.setBool(0, "b", 1); }},
        {"i32 setter", Call::setI32Attribute, [&] { accessor.setI32(0, "i", 1); }},
        {"f64 setter", Call::setF64Attribute, [&] { accessor.setF64(0, "f", 1.0); }},
        {"text setter", Call::setStringAttribute, [&] { accessor.setString(0, "t", "x"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Arms exactly one refusal, which the step uses up, so no failure is left over for the
        // next case.
        waveforms_.fail(c.call, 1, kRefused);
        c.step();
        expectError(status_, kRefused, sourceOnlyReport(kFile));
    }
}

TEST_F(WaveformAttributeTest, TextAttributeGrowsItsBufferUntilTheValueFits)
{
    const auto accessor = overSingle();
    // The buffer starts at 256 bytes and doubles, and the value needs room for its NUL. 255
    // characters fill 256 bytes at the first attempt, while 256 need 257 and so a second attempt
    // with 512. The last case needs 1048576 bytes, which is 256 doubled 12 times and therefore
    // attempt 13.
    const struct {
        const char* what;
        size_t length;
        int64_t attempts;
        int32_t lastSize;
    } cases[] = {
        {"empty", 0, 1, 256},       {"255 bytes and its NUL", 255, 1, 256},        {"256 bytes", 256, 2, 512},
        {"300 bytes", 300, 2, 512}, {"a megabyte less one", 1048575, 13, 1048576},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string value(c.length, 'v');
        waveforms_.setText(waveform_, "t", value);
        // The call counter runs on over all cases, so each case measures the difference.
        const int64_t before = waveforms_.calls(Call::getStringAttribute);
        EXPECT_EQ(readText(accessor, 0, "t"), value);
        EXPECT_EQ(status_.code, 0);
        EXPECT_EQ(waveforms_.calls(Call::getStringAttribute) - before, c.attempts);
        EXPECT_EQ(waveforms_.lastStringAttributeSize(), c.lastSize);
    }
}

TEST_F(WaveformAttributeTest, TextThatNeverFitsEndsAfterTheLastAttempt)
{
    const auto accessor = overSingle();
    // With its NUL this text needs 1048577 bytes, one more than the largest buffer tried.
    waveforms_.setText(waveform_, "t", std::string(1048576, 'v'));
    // The attempts that came up short must not leak a partial value: the target is written only
    // once the whole text has been fetched.
    EXPECT_EQ(readText(accessor, 0, "t"), "untouched");
    expectError(status_, -50005, errorReport("zupalerr_badDataSize", kFile));
    EXPECT_EQ(waveforms_.calls(Call::getStringAttribute), 13);
    EXPECT_EQ(waveforms_.lastStringAttributeSize(), 1048576);
}

TEST_F(WaveformAttributeTest, TextWithoutATargetIsRefused)
{
    const auto accessor = overSingle();
    waveforms_.setText(waveform_, "t", "abc");
    accessor.getString(0, "t", nullptr);
    // The missing target is reported by the string layer, so the source name is not the
    // accessor's.
    expectError(status_, -52005, errorReport("zuapalerr_invalidParameter", "zuferry/cpp/StringProxy"));
}

TEST_F(WaveformAttributeTest, AnErrorOnEntryCallsNothing)
{
    const auto accessor = overSingle();
    testsupport::failEarlier(status_);
    // Taken after the adapter is built and the error is in place, so that only the calls under
    // test can change it.
    const int64_t before = host_.calls();
    EXPECT_TRUE(sameTime(accessor.t0(0), zuferry::AbsoluteTime{}));
    EXPECT_TRUE(sameTime(accessor.dt(0), zuferry::AbsoluteTime{}));
    EXPECT_EQ(accessor.getI32(0, "i"), 0);
    EXPECT_EQ(accessor.getF64(0, "f"), 0.0);
    EXPECT_EQ(accessor.getBool(0, "b"), 0);
    EXPECT_EQ(readText(accessor, 0, "t"), "untouched");
    accessor.setT0(0, zuferry::AbsoluteTime{1, 1, 1, 1});
    accessor.setString(0, "t", "x");
    EXPECT_EQ(host_.calls(), before);
    // The earlier error has to survive, since it is the one the plug-in must get to see.
    EXPECT_EQ(status_.code, testsupport::kEarlierError);
}

TEST_F(WaveformAttributeTest, AccessorOfAnAdapterThatFailedToBuildHasNoWaveform)
{
    digital_.emplace(nullptr, status_);
    // The failed construction left its error in status_. Without clearing it, getI32 would stop at
    // the error on entry and never reach the check for a missing waveform.
    status_.release();
    const WfmAccessorPlugin accessor{digital_->getAttributeAccessor(), &status_};
    EXPECT_EQ(accessor.getI32(0, "i"), 0);
    expectError(status_, -50004, errorReport("zupalerr_badPointer", kFile));
}

} // namespace
