// The exports that choose how a task's samples are timed. The numbers and modes go to the task's
// plug-in unchanged, which accepts or refuses them; this library converts the texts, splits the
// lists of lines and terminals, and derives a sample clock from a host waveform's spacing.

#include "foundation/report/namedValues.h"
#include "zuerr/errors.h"
#include "zuferry/interfaces/waveform.h"
#include "zuferry/ot/hostResult.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

using zumivraRedir::ITask;

// The timing attributes that a waveform's spacing sets, and the timing type it selects.
constexpr uint32_t kSampleTimingTypeAttribute = 0x1347;
constexpr uint32_t kSampleClockRateAttribute = 0x1344;
constexpr uint32_t kSamplesPerChannelAttribute = 0x1310;
constexpr uint32_t kSampleModeAttribute = 0x1300;
constexpr int32_t kSampleClockTiming = 10388;

// The sample modes that the call log names.
constexpr int32_t kContinuousSamples = 10123;
constexpr int32_t kFiniteSamples = 10178;
constexpr int32_t kHardwareTimedSinglePoint = 12522;

constexpr const char* kReadAccessText = "WDAccessSamples_v2(hWaveform, wdtRead, &pBuff)";

constexpr calllog::NamedValue kSampleModeNames[] = {
    {kContinuousSamples, "Continuous"},
    {kFiniteSamples, "Finite"},
    {kHardwareTimedSinglePoint, "HWTimedSinglePoint"},
};

std::string_view sampleModeName(int32_t sampleMode)
{
    return calllog::nameOf(kSampleModeNames, sampleMode);
}

// Read access to a waveform's samples, given back at the end of the scope when the host granted it.
class SampleReadAccess {
public:
    explicit SampleReadAccess(zuferry::IWaveform* waveform)
        : waveform_(waveform), result_(waveform->table->WDAccessSamples_v2(waveform, zuferry::kAccessRead, &block_))
    {}
    SampleReadAccess(const SampleReadAccess&) = delete;
    SampleReadAccess& operator=(const SampleReadAccess&) = delete;
    ~SampleReadAccess()
    {
        if (granted()) waveform_->table->WDUnaccessSamples_v2(waveform_, &block_);
    }

    int32_t result() const { return result_; }
    bool granted() const { return result_ >= 0; }
    const zuferry::SampleBlock& block() const { return block_; }

private:
    zuferry::IWaveform* waveform_;
    zuferry::SampleBlock block_{};
    int32_t result_;
};

struct SampleSpacing {
    double dt = 0.0;
    int32_t sampleCount = 0;
};

SampleSpacing readSpacing(zuferry::IWaveform* waveform, zuerr::Status& status)
{
    const SampleReadAccess access(waveform);
    zuferry::ot::mergeHostResult(status, access.result(), kReadAccessText);
    if (!access.granted()) return {};
    return {access.block().dt, access.block().sampleCount};
}

void recordWaveform(calllog::Records& in, zuferry::IWaveform* waveform)
{
    if (waveform == nullptr) return;
    const SampleReadAccess access(waveform);
    if (!access.granted()) return;
    in.value("hWaveform.Deltax", access.block().dt, calllog::kWaveformF64);
    in.value("hWaveform.Samples", access.block().sampleCount, calllog::kI32);
}

// A sample clock from a waveform's spacing: its rate and sample count, in the given mode.
void useWaveformTiming(ITask& task, zuferry::IWaveform* waveform, int32_t sampleMode, zuerr::Status& status)
{
    if (waveform == nullptr) {
        status.fail(zuerr::kErrorInvalidParameter);
        return;
    }
    const SampleSpacing spacing = readSpacing(waveform, status);
    if (status.isError()) return;
    if (!(spacing.dt > 0.0)) {
        status.fail(zuerr::kErrorInvalidDTInsideWfmDataType);
        return;
    }
    const zuferry_StringList* const wholeTask = &frames::kEmptyChannelList;
    task.setTimingAttributeI32(wholeTask, kSampleTimingTypeAttribute, kSampleClockTiming, &status);
    task.setTimingAttributeF64(wholeTask, kSampleClockRateAttribute, 1.0 / spacing.dt, &status);
    task.setTimingAttributeU64(wholeTask, kSamplesPerChannelAttribute,
                               zuferry::ot::widenedHostCount(spacing.sampleCount), &status);
    task.setTimingAttributeI32(wholeTask, kSampleModeAttribute, sampleMode, &status);
}

using SampleClockOperation = void (ITask::*)(const std::string&, double, int32_t, int32_t, uint64_t, zuerr::Status*);

int32_t configureSampleClock(const char* loggedName, SampleClockOperation operation, uint64_t task, OtString source,
                             double rate, int32_t activeEdge, int32_t sampleMode, uint64_t samplesPerChannel,
                             OtString errorInfo)
{
    frames::TaskCall call(loggedName, task);
    call.params([&](calllog::Records& in) {
        in.hostText("source", source);
        in.value("rate", rate, calllog::kF64);
        in.value("activeEdge", activeEdge, calllog::kI32);
        in.value("sampleMode", sampleMode, calllog::kI32);
        in.value("samplesPerChannel", samplesPerChannel, calllog::kU64);
    });
    call.lookUp();
    call.onTask([&](ITask& found, zuerr::Status& status) {
        const std::string sourceText = frames::hostText(source, status);
        (found.*operation)(sourceText, rate, activeEdge, sampleMode, samplesPerChannel, &status);
    });
    return call.finish(errorInfo);
}

using SampleModeOperation = void (ITask::*)(int32_t, uint64_t, zuerr::Status*);

int32_t configureSampleMode(const char* loggedName, SampleModeOperation operation, uint64_t task, int32_t sampleMode,
                            uint64_t samplesPerChannel, OtString errorInfo)
{
    frames::TaskCall call(loggedName, task);
    call.params([&](calllog::Records& in) {
        in.value("sampleMode", sampleMode, calllog::kI32);
        in.value("samplesPerChannel", samplesPerChannel, calllog::kU64);
    });
    call.lookUp();
    call.onTask(
        [&](ITask& found, zuerr::Status& status) { (found.*operation)(sampleMode, samplesPerChannel, &status); });
    return call.finish(errorInfo);
}

// The records that both burst handshaking exports share around their clock's terminal.
void recordBurstTiming(calllog::Records& in, int32_t sampleMode, uint64_t samplesPerChannel, double rate,
                       const char* terminalName, OtString terminal, const char* clockEdgeName, int32_t clockEdge,
                       int32_t pauseWhen, int32_t readyForTransferEventActiveLevel)
{
    in.value("sampleMode", sampleMode, calllog::kI32);
    in.value("samplesPerChannel", samplesPerChannel, calllog::kU64);
    in.value("rate", rate, calllog::kF64);
    in.hostText(terminalName, terminal);
    in.value(clockEdgeName, clockEdge, calllog::kI32);
    in.value("pauseWhen", pauseWhen, calllog::kI32);
    in.value("readyForTransferEventActiveLevel", readyForTransferEventActiveLevel, calllog::kI32);
}

} // namespace

KEX_EXPORT int32_t KexCfgSampClkTiming(uint64_t task, OtString source, double rate, int32_t activeEdge,
                                       int32_t sampleMode, uint64_t samplesPerChannel, OtString errorInfo)
{
    return configureSampleClock("KexCfgSampClkTiming", &ITask::configureSampleClockTiming, task, source, rate,
                                activeEdge, sampleMode, samplesPerChannel, errorInfo);
}

KEX_EXPORT int32_t KexCfgPipelinedSampClkTiming(uint64_t task, OtString source, double rate, int32_t activeEdge,
                                                int32_t sampleMode, uint64_t samplesPerChannel, OtString errorInfo)
{
    return configureSampleClock("KexCfgPipelinedSampClkTiming", &ITask::configurePipelinedSampleClockTiming, task,
                                source, rate, activeEdge, sampleMode, samplesPerChannel, errorInfo);
}

KEX_EXPORT int32_t KexCfgHandshakingTiming(uint64_t task, int32_t sampleMode, uint64_t samplesPerChannel,
                                           OtString errorInfo)
{
    return configureSampleMode("KexCfgHandshakingTiming", &ITask::configureHandshakingTiming, task, sampleMode,
                               samplesPerChannel, errorInfo);
}

KEX_EXPORT int32_t KexCfgImplicitTiming(uint64_t task, int32_t sampleMode, uint64_t samplesPerChannel,
                                        OtString errorInfo)
{
    return configureSampleMode("KexCfgImplicitTiming", &ITask::configureImplicitTiming, task, sampleMode,
                               samplesPerChannel, errorInfo);
}

KEX_EXPORT int32_t KexCfgChangeDetectionTiming(uint64_t task, OtString risingEdgeChan, OtString fallingEdgeChan,
                                               int32_t sampleMode, uint64_t samplesPerChannel, OtString errorInfo)
{
    frames::TaskCall call("KexCfgChangeDetectionTiming", task);
    call.params([&](calllog::Records& in) {
        in.hostText("risingEdgeChan", risingEdgeChan);
        in.hostText("fallingEdgeChan", fallingEdgeChan);
        in.value("sampleMode", sampleMode, calllog::kI32);
        in.value("samplesPerChannel", samplesPerChannel, calllog::kU64);
    });
    call.lookUp();
    call.onTask([&](ITask& found, zuerr::Status& status) {
        // Both texts are converted before either is split.
        const std::string risingText = frames::hostText(risingEdgeChan, status);
        const std::string fallingText = frames::hostText(fallingEdgeChan, status);
        const std::vector<std::string> risingLines = frames::splitNames(risingText, status);
        const std::vector<std::string> fallingLines = frames::splitNames(fallingText, status);
        const frames::ThrowingStringList rising(risingLines);
        const frames::ThrowingStringList falling(fallingLines);
        found.configureChangeDetectionTiming(rising.get(), falling.get(), sampleMode, samplesPerChannel, &status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexCfgBurstHandshakingTimingImportClock(uint64_t task, int32_t sampleMode,
                                                           uint64_t samplesPerChannel, double rate, OtString source,
                                                           int32_t activeEdge, int32_t pauseWhen,
                                                           int32_t readyForTransferEventActiveLevel, OtString errorInfo)
{
    frames::TaskCall call("KexCfgBurstHandshakingTimingImportClock", task);
    call.params([&](calllog::Records& in) {
        recordBurstTiming(in, sampleMode, samplesPerChannel, rate, "source", source, "activeEdge", activeEdge,
                          pauseWhen, readyForTransferEventActiveLevel);
    });
    call.lookUp();
    call.onTask([&](ITask& found, zuerr::Status& status) {
        const std::string sourceText = frames::hostText(source, status);
        found.configureBurstHandshakingTimingImportClock(sampleMode, samplesPerChannel, rate, sourceText, activeEdge,
                                                         pauseWhen, readyForTransferEventActiveLevel, &status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexCfgBurstHandshakingTimingExportClock(uint64_t task, int32_t sampleMode,
                                                           uint64_t samplesPerChannel, double rate,
                                                           OtString sampleClockOutputTerm,
                                                           int32_t sampleClockPulsePolarity, int32_t pauseWhen,
                                                           int32_t readyForTransferEventActiveLevel, OtString errorInfo)
{
    frames::TaskCall call("KexCfgBurstHandshakingTimingExportClock", task);
    call.params([&](calllog::Records& in) {
        recordBurstTiming(in, sampleMode, samplesPerChannel, rate, "sampleClockOutputTerm", sampleClockOutputTerm,
                          "sampleClockPulsePolarity", sampleClockPulsePolarity, pauseWhen,
                          readyForTransferEventActiveLevel);
    });
    call.lookUp();
    call.onTask([&](ITask& found, zuerr::Status& status) {
        const std::vector<std::string> terminals =
            frames::splitNames(frames::hostText(sampleClockOutputTerm, status), status);
        const frames::ThrowingStringList outputTerminals(terminals);
        found.configureBurstHandshakingTimingExportClock(sampleMode, samplesPerChannel, rate, outputTerminals.get(),
                                                         sampleClockPulsePolarity, pauseWhen,
                                                         readyForTransferEventActiveLevel, &status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexTimingUseWDT(uint64_t task, int32_t acquisitionMode, OtWaveform* hWaveform, OtString errorInfo)
{
    auto* const waveform = reinterpret_cast<zuferry::IWaveform*>(hWaveform);
    frames::TaskCall call("KexTimingUseWDT", task);
    call.params([&](calllog::Records& in) {
        in.text("acquisitionMode", sampleModeName(acquisitionMode));
        recordWaveform(in, waveform);
    });
    call.lookUp();
    call.onTask(
        [&](ITask& found, zuerr::Status& status) { useWaveformTiming(found, waveform, acquisitionMode, status); });
    return call.finish(errorInfo);
}
