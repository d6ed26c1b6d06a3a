#pragma once
// What the tests of the waveform writes share: the codes and record types they expect, the row
// of each write export and the table of those rows, the host's waveforms a test builds, the
// task's answer to the dt query, and the fixture with its views of the plug-in and the log.

#include "callLogView.h"
#include "hostSessions.h"
#include "hostWaveforms.h"
#include "sampleTable.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport::waveformwrites {

inline constexpr int32_t kInvalidTask = -200088;
inline constexpr int32_t kInvalidParameter = -52005;
inline constexpr int32_t kAbortRegistrationRefused = -50405;
inline constexpr int32_t kNoPluginTask = -200478;
inline constexpr int32_t kAnalogWaveformExpected = -200095;
inline constexpr int32_t kDigitalWaveformExpected = -200094;
inline constexpr int32_t kInconsistentNumSamples = -200103;
inline constexpr int32_t kInconsistentDt = -209824;
inline constexpr int32_t kMultipleSamples = -200673;
inline constexpr uint64_t kUnknownTask = 0xDEAD0;
inline constexpr const char* kTaskName = "WfmWriter";
inline constexpr int32_t kRefused = -1;

inline constexpr int32_t kTypeU32 = 1;
inline constexpr int32_t kTypeU8Array = 10;
inline constexpr int32_t kTypeF64 = 19;
inline constexpr int32_t kTypeF64Array = 20;
inline constexpr int32_t kTypeBool = 21;
inline constexpr int32_t kTypeFunctionStatus = 23;
inline constexpr int32_t kTypeText = 79;
inline constexpr int32_t kTypeDeltaX = 81;

inline constexpr double kTimeout = 2.5;
// Not 1, so that the entry's 1 shows the conversion; the log keeps the 2.
inline constexpr uint8_t kAutoStart = 2;
// Above 32 bits, so that the host's count shows which half it received.
inline constexpr int64_t kPluginCount = (int64_t{5} << 32) | 7;
inline constexpr int32_t kHostCount = 7;
inline constexpr double kDt = 0.001;
inline constexpr int32_t kLines = 2;
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline constexpr const char* kDtQuery = "getTimingAttributeBool";
// The query as the writes make it: the whole task, the attribute that switches the dt check on.
inline constexpr const char* kDtQueryLine = "getTimingAttributeBool(task1,[],12540)";

using WaveformWriteFn = int32_t (*)(uint64_t task, double timeout, uint8_t autoStart, OtWaves* data,
                                    int32_t* numSamplesWritten, OtString errorInfo);

struct WaveformWrite {
    const char* name;
    WaveformWriteFn write;
    const char* entry;
    // The entry's line for two waveforms of `samples` samples each (of 2 lines when digital),
    // element k of waveform c holding c * 10 + k + 1, as the plug-in sees them.
    const char* line;
    int32_t kind;
    int32_t samples;
};

inline const WaveformWrite kWrites[] = {
    {"KexWriteNChanNSamp1DWfm", KexWriteNChanNSamp1DWfm, "writeScaledVectorF64",
     "writeScaledVectorF64(task1,10102,{2x3:1,2,3},{2,0},1,2.5)", kAnalog, 3},
    {"KexWriteNChanNSamp1DDigWfm", KexWriteNChanNSamp1DDigWfm, "writeDigitalWaveformVectorU8",
     "writeDigitalWaveformVectorU8(task1,10153,{2x3x2:1,2,3,4,5,6},{2,0},1,2.5)", kDigital, 3},
    {"KexWriteNChan1Samp1DDigWfm", KexWriteNChan1Samp1DDigWfm, "writeDigitalWaveformVectorU8",
     "writeDigitalWaveformVectorU8(task1,10153,{2x1x2:1,2},{2,0},1,2.5)", kDigital, 1},
    {"KexWriteNChan1Samp1DWfm", KexWriteNChan1Samp1DWfm, "writeScaledVectorF64",
     "writeScaledVectorF64(task1,10102,{2x1:1},{2,0},1,2.5)", kAnalog, 1},
};

inline void PrintTo(const WaveformWrite& c, std::ostream* os)
{
    *os << c.name;
}

inline const WaveformWrite& writeOf(const char* name)
{
    for (const WaveformWrite& w : kWrites) {
        if (std::string(w.name) == name) return w;
    }
    throw std::invalid_argument(name);
}

// The records of one waveform of an array among the inputs: its dt, then its first samples, a
// byte a sample when digital.
inline std::vector<ExpectedRecord> waveformRecords(uint32_t waveform, uint32_t index, int32_t kind, uint64_t dataBytes)
{
    const std::string name = "waveformArray[" + std::to_string(waveform) + "]";
    const bool analog = kind == kAnalog;
    return {
        {kKivParam, index, name + ".DeltaX", 8, 8, kTypeDeltaX},
        {kKivParam, index + 1, name + ".data", analog ? 8u : 1u, dataBytes, analog ? kTypeF64Array : kTypeU8Array},
    };
}

// What the log reads of a block of so many samples for a write of the kind.
inline uint64_t recordedBytes(int32_t writeKind, int32_t samples)
{
    const auto shown = static_cast<uint64_t>(std::min(samples, 8));
    return writeKind == kAnalog ? shown * 8 : shown;
}

// A waveform as a row describes it.
struct Waveform {
    int32_t kind;
    int32_t samples;
    double dt = kDt;
    int32_t lines = kLines;
};

// The task's answer to the dt query: no, yes, or yes with an error.
enum class DtCheck : uint8_t { off, on, queryFails };

// A host array of these waveforms, element k of waveform c holding c * 10 + k + 1 (a byte a line
// of each sample when digital).
inline OtWaves* waves(const testsupport::HostWaveforms& waveforms, const testsupport::HostRuntime& host,
                      const std::vector<Waveform>& items)
{
    void* const array = waveforms.newWaves(kAnalog, static_cast<int32_t>(items.size()));
    for (size_t c = 0; c < items.size(); ++c) {
        const Waveform& w = items[c];
        const bool analog = w.kind == kAnalog;
        void* const made = waveforms.newWaveform(w.kind, w.samples, analog ? 0 : w.lines);
        const testsupport::WaveformState state = waveforms.state(made);
        const int32_t elements = analog ? w.samples : w.samples * w.lines;
        for (int32_t k = 0; k < elements; ++k) {
            const auto value = static_cast<int32_t>(c * 10) + k + 1;
            if (analog) {
                static_cast<double*>(state.data)[k] = value;
            } else {
                static_cast<uint8_t*>(state.data)[k] = static_cast<uint8_t>(value);
            }
        }
        const uint32_t t0[4] = {0, 0, 3, 0};
        waveforms.setTiming(made, t0, w.dt);
        host.entry<void(void*, int32_t, void*)>("StandinSetWavesItem")(array, static_cast<int32_t>(c), made);
    }
    return static_cast<OtWaves*>(array);
}

inline OtWaves* waves(const testsupport::HostWaveforms& waveforms, const testsupport::HostRuntime& host, int32_t kind,
                      int32_t count, int32_t samples)
{
    return waves(waveforms, host, std::vector<Waveform>(static_cast<size_t>(count), {kind, samples}));
}

inline void answerDtQuery(testsupport::PluginStandin& plugin, DtCheck check)
{
    plugin.setResult(kDtQuery, check == DtCheck::off ? testsupport::PluginStandin::kFalseWithHighBits
                                                     : testsupport::PluginStandin::kTrueWithHighBits);
    if (check == DtCheck::queryFails) plugin.fail(kDtQuery, kNoPluginTask);
}

class WaveformWriteTest : public testsupport::TaskExportTest {
protected:
    void SetUp() override
    {
        CallLogView::offer();
        TaskExportTest::SetUp();
    }
    // Every waveform reference and sample lock went back exactly once.
    void TearDown() override
    {
        expectAllGivenBack(waveforms_);
        TaskExportTest::TearDown();
    }

    OtWaves* waves(const std::vector<Waveform>& items) const { return waveformwrites::waves(waveforms_, host_, items); }
    OtWaves* waves(int32_t kind, int32_t count, int32_t samples) const
    {
        return waveformwrites::waves(waveforms_, host_, kind, count, samples);
    }
    void* item(OtWaves* array, int32_t index) const { return waveforms_.item(array, index); }

    void answerDtQuery(DtCheck check) { waveformwrites::answerDtQuery(plugin(), check); }

    std::string cleanupLog() const
    {
        const std::string log = testsupport::sessionLog(host_);
        std::string calls;
        for (size_t at = log.find("RTSetCleanupProc"); at != std::string::npos; at = log.find("RTSetCleanupProc", at)) {
            const size_t end = log.find('\n', at);
            calls += log.substr(at, end - at + 1);
            at = end;
        }
        return calls;
    }
    static std::string registrationAndRemoval(uint64_t task)
    {
        return "RTSetCleanupProc(" + testsupport::procedureText(&KexAbortTaskFromOTAbortButton) + "|" +
               std::to_string(task) + "|6)\nRTSetCleanupProc(null|0|6)\n";
    }
    // The plug-in's record with addresses left out.
    std::vector<std::string> pluginCalls()
    {
        std::vector<std::string> lines = plugin().calls();
        for (std::string& line : lines) line = std::regex_replace(line, std::regex("@[0-9a-f]+"), "@");
        return lines;
    }
    // The inputs of the last call after taskName, timeout and autoStart, up to their end.
    static std::vector<KivRecord> waveformInputsOfLastCall()
    {
        std::vector<KivRecord> records = CallLogView::lastCall();
        size_t end = 0;
        while (end < records.size() && records[end].kind != kKivEndParams) ++end;
        if (end < 3) return {};
        return {records.begin() + 3, records.begin() + static_cast<std::ptrdiff_t>(end)};
    }

    testsupport::HostWaveforms waveforms_{host_};
};

} // namespace testsupport::waveformwrites
