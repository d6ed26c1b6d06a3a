#pragma once
// The stand-in host's waveforms as tests make, steer and inspect them, and the fixture that fails
// a test which leaves a waveform reference or a sample lock behind, or gives one back twice.

#include "hostRuntime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace testsupport {

// The operations the stand-in counts and can refuse, in its order.
enum class WaveformCall : int32_t {
    release,
    allocateSamples,
    setStringAttribute,
    getStringAttribute,
    setI32Attribute,
    getI32Attribute,
    setF64Attribute,
    getF64Attribute,
    setBoolAttribute,
    getBoolAttribute,
    allocateDigitalSamples,
    accessSamples,
    unaccessSamples,
    count,
    item,
    allocateWaves,
    accessWavesSamples,
    unaccessWavesSamples,
};

enum class AttributeType : int32_t { text, i32, f64, boolean };

inline constexpr int32_t kAnalog = 6;
inline constexpr int32_t kDigital = 10;
// What the stand-in answers for a name it does not hold (a positive host code).
inline constexpr int32_t kNoAttribute = 1;

struct WaveformState {
    int32_t kind;
    int32_t sampleCount;
    int32_t lineCount;
    int32_t locked; // 1 on its own, 2 with its array
    uint32_t t0[4];
    double dt;
    void* data;
    int32_t references;
    int32_t allocations;
};

class HostWaveforms {
public:
    explicit HostWaveforms(const HostRuntime& host) : host_(host) {}

    void* newWaveform(int32_t kind, int32_t samples = 0, int32_t lines = 0) const
    {
        return host_.entry<void*(int32_t, int32_t, int32_t)>("StandinNewWaveform")(kind, samples, lines);
    }
    void* newWaves(int32_t kind, int32_t count, int32_t samples = 0, int32_t lines = 0) const
    {
        return host_.entry<void*(int32_t, int32_t, int32_t, int32_t)>("StandinNewWaves")(kind, count, samples, lines);
    }
    void* item(void* waves, int32_t index) const
    {
        return host_.entry<void*(void*, int32_t)>("StandinWavesItem")(waves, index);
    }
    WaveformState state(void* waveform) const
    {
        WaveformState result{};
        host_.entry<void(void*, WaveformState*)>("StandinGetWaveformState")(waveform, &result);
        return result;
    }
    void setTiming(void* waveform, const uint32_t (&t0)[4], double dt) const
    {
        host_.entry<void(void*, const uint32_t*, double)>("StandinSetWaveformTiming")(waveform, t0, dt);
    }
    void setText(void* waveform, const char* name, std::string_view value) const
    {
        setAttribute(waveform, name, AttributeType::text, value.data(), static_cast<int32_t>(value.size()));
    }
    template <typename Value> void setValue(void* waveform, const char* name, AttributeType type, Value value) const
    {
        setAttribute(waveform, name, type, &value, sizeof(value));
    }
    std::string text(void* waveform, const char* name) const
    {
        std::string value(64, '\0');
        int32_t size = getAttribute(waveform, name, AttributeType::text, value.data(), 64);
        if (size < 0) return "<missing>";
        value.resize(static_cast<size_t>(size));
        if (size > 64) getAttribute(waveform, name, AttributeType::text, value.data(), size);
        return value;
    }
    template <typename Value> Value value(void* waveform, const char* name, AttributeType type) const
    {
        Value result{};
        getAttribute(waveform, name, type, &result, sizeof(result));
        return result;
    }
    int32_t lastStringAttributeSize() const { return host_.entry<int32_t()>("StandinLastStringAttributeSize")(); }
    // The mode of the last single-waveform sample access asked for; 0 before any.
    int32_t lastAccessMode() const { return host_.entry<int32_t()>("StandinLastAccessMode")(); }
    // {samples, lines} of a sample allocation asked for: `back` 0 is the last, 1 the one before.
    std::pair<int32_t, int32_t> samplesRequested(int32_t back = 0) const
    {
        std::pair<int32_t, int32_t> counts{};
        host_.entry<void(int32_t, int32_t*, int32_t*)>("StandinSamplesRequested")(back, &counts.first, &counts.second);
        return counts;
    }

    // The `nth` next call gives `result`: negative refuses it, positive warns on a call that worked.
    void fail(WaveformCall call, int32_t nth, int32_t result) const
    {
        host_.entry<void(int32_t, int32_t, int32_t)>("StandinFailWaveformCall")(static_cast<int32_t>(call), nth,
                                                                                result);
    }
    // The next `count` single-waveform locks are held with an access word of 0.
    void unmarkedLocks(int32_t count) const { host_.entry<void(int32_t)>("StandinUnmarkedLocks")(count); }
    int64_t calls(WaveformCall call) const
    {
        return host_.entry<int64_t(int32_t)>("StandinWaveformCalls")(static_cast<int32_t>(call));
    }

    int64_t references() const { return host_.entry<int64_t()>("StandinWaveformReferences")(); }
    int64_t overReleases() const { return host_.entry<int64_t()>("StandinWaveformOverReleases")(); }
    int64_t locks() const { return host_.entry<int64_t()>("StandinSampleLocks")(); }
    int64_t badUnlocks() const { return host_.entry<int64_t()>("StandinBadUnlocks")(); }
    int64_t misuses() const { return host_.entry<int64_t()>("StandinWaveformMisuses")(); }

private:
    void setAttribute(void* waveform, const char* name, AttributeType type, const void* value, int32_t size) const
    {
        host_.entry<void(void*, const char*, int32_t, const void*, int32_t)>("StandinSetWaveformAttribute")(
            waveform, name, static_cast<int32_t>(type), value, size);
    }
    int32_t getAttribute(void* waveform, const char* name, AttributeType type, void* value, int32_t capacity) const
    {
        return host_.entry<int32_t(void*, const char*, int32_t, void*, int32_t)>("StandinGetWaveformAttribute")(
            waveform, name, static_cast<int32_t>(type), value, capacity);
    }

    const HostRuntime& host_;
};

// The report of a host result that records its source only, as the library's own error pattern
// does without a constant.
inline std::string sourceOnlyReport(const char* file)
{
    return std::string("{\"file\":\"") + file + "\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"}";
}

// Every waveform reference and every sample lock has been given back exactly once, and the host
// saw no lock or allocation it had to turn down as a misuse.
inline void expectAllGivenBack(const HostWaveforms& waveforms)
{
    EXPECT_EQ(waveforms.references(), 0) << "waveform references not given back";
    EXPECT_EQ(waveforms.overReleases(), 0) << "a waveform reference was given back twice, or never taken";
    EXPECT_EQ(waveforms.locks(), 0) << "sample locks not given back";
    EXPECT_EQ(waveforms.badUnlocks(), 0) << "a lock was released that was not held, or by the wrong call";
    EXPECT_EQ(waveforms.misuses(), 0) << "the host was asked to allocate or lock a locked waveform";
}

// The same holds at the end of each test; a test checks it mid-way with expectAllGivenBack, for
// instance right after an adapter's end.
class WaveformHostTest : public HostTest {
protected:
    WaveformHostTest() : waveforms_(host_) {}

    void expectAllGivenBack() const { testsupport::expectAllGivenBack(waveforms_); }
    void TearDown() override
    {
        expectAllGivenBack();
        HostTest::TearDown();
    }

    HostWaveforms waveforms_;
};

} // namespace testsupport
