// Timing sources that no existing task provides: each export makes a task of its own with one
// counter or digital channel whose timing produces the wanted event as a hardware signal, and
// hands the task to the timing source, whose release ends it.

#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt/frames/timingSources.h"
#include "zuotai_tt_mbcs/channels.h"

#include <string>
#include <vector>

namespace {

using frames::kSampleClockSignal;
using frames::kSignalEnum;
using frames::TimingSourceSteps;
using zumivraRedir::ITask;

constexpr uint32_t kCounterOutputEventSignal = 12494;
constexpr uint32_t kChangeDetectionEventSignal = 12511;
constexpr int32_t kEdgeEnum = 4865;

// What the channels and their timing are set to; the plug-in knows what they mean.
constexpr int32_t kTicksUnits = 10373;
constexpr int32_t kIdleLow = 10214;
constexpr int32_t kRisingEdge = 10280;
constexpr int32_t kCountUp = 10128;
constexpr int32_t kContinuous = 10123;
constexpr int32_t kHardwareTimedSinglePoint = 12522;
constexpr int32_t kLinesInOneChannel = 1;
constexpr uint64_t kSamplesPerChannel = 1000;
constexpr double kSampleClockRate = 1000.0;
constexpr double kDutyCycle = 0.5;
constexpr uint32_t kOutputTerminalAttribute = 6369;
constexpr uint32_t kCounterEdgeAttribute = 833;

// The name of the one channel the export makes, which no one reads.
const std::string kNoChannelName;

// The channel's names, which the host never sees.
struct DiscardedNames {
    std::vector<std::string> names;
    zuferry::ItemAdderAdapter adapter{&names};
};

// A pulse train counted on the source: one event every edgeCount edges.
uint32_t countEdgesWithPulses(ITask& task, const std::string& counter, const std::string& source, int32_t edge,
                              uint32_t edgeCount, zuerr::Status& status)
{
    DiscardedNames made;
    // The delay wraps with the count, in 32 bits.
    const auto delay = static_cast<int32_t>(edgeCount + 1);
    const auto ticks = static_cast<int32_t>(edgeCount);
    task.createCOPulseChannelTicks(counter, kNoChannelName, source, kIdleLow, delay, ticks, ticks, made.adapter.adder(),
                                   &status);
    task.setChannelAttributeString(&frames::kEmptyChannelList, kOutputTerminalAttribute, std::string(), &status);
    task.configureImplicitTiming(kContinuous, kSamplesPerChannel, &status);
    task.setChannelAttributeI32(&frames::kEmptyChannelList, kCounterEdgeAttribute, edge, &status);
    return kCounterOutputEventSignal;
}

// The source's every edge as the sample clock of an edge counter.
uint32_t clockOnEachEdge(ITask& task, const std::string& counter, const std::string& source, int32_t edge,
                         zuerr::Status& status)
{
    DiscardedNames made;
    task.createCICountEdgesChannel(counter, kNoChannelName, kRisingEdge, 0, kCountUp, made.adapter.adder(), &status);
    task.configureSampleClockTiming(source, kSampleClockRate, edge, kHardwareTimedSinglePoint, kSamplesPerChannel,
                                    &status);
    return kSampleClockSignal;
}

// The lines of a list text, blanks at both ends of the text and of each name left out.
std::vector<std::string> lineNames(OtString handle, zuerr::Status& status)
{
    return frames::splitNames(frames::trimmedText(handle, status), status);
}

} // namespace

KEX_EXPORT int32_t KexCreateTimingSourceFrequency(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                  OtString lstrCounter, double frequency, OtString timingSourceName,
                                                  OtString timingSourceOut, OtString errorInfo)
{
    return frames::timingSourceWithOwnTask(
        {"KexCreateTimingSourceFrequency", applicationInstance, taskRefnum, timingSourceName, timingSourceOut,
         errorInfo},
        [&](calllog::Records& in) {
            in.hostText("lstrCounter", lstrCounter);
            in.value("frequency", frequency, calllog::kF64);
            in.hostText("timingSourceName", timingSourceName);
        },
        [&](TimingSourceSteps& steps, ITask& task, zuerr::Status& status) {
            const std::string counter = frames::hostText(lstrCounter, status);
            DiscardedNames made;
            // Half the frequency asked: the loops that run on this source have always had that rate.
            task.createCOPulseChannelFreq(counter, kNoChannelName, kTicksUnits, kIdleLow, 0.0, frequency * 0.5,
                                          kDutyCycle, made.adapter.adder(), &status);
            task.setChannelAttributeString(&frames::kEmptyChannelList, kOutputTerminalAttribute, std::string(),
                                           &status);
            task.configureImplicitTiming(kContinuous, kSamplesPerChannel, &status);
            steps.make(kCounterOutputEventSignal, true);
            steps.defaultName();
            task.configureTimingSourceFrequency(steps.name(), kCounterOutputEventSignal, &status);
            steps.fetchRegistrar();
        });
}

KEX_EXPORT int32_t KexCreateTimingSourceDigitalEdgeUsingCounter(const uint32_t* applicationInstance,
                                                                uintptr_t taskRefnum, OtString lstrCounter,
                                                                OtString lstrSource, int32_t edge, uint32_t edgeCount,
                                                                OtString timingSourceName, OtString timingSourceOut,
                                                                OtString errorInfo)
{
    return frames::timingSourceWithOwnTask(
        {"KexCreateTimingSourceDigitalEdgeUsingCounter", applicationInstance, taskRefnum, timingSourceName,
         timingSourceOut, errorInfo},
        [&](calllog::Records& in) {
            in.hostText("lstrCounter", lstrCounter);
            in.hostText("lstrSource", lstrSource);
            in.enumValue("edge", kEdgeEnum, edge);
            in.value("edgeCount", edgeCount, calllog::kU32);
            in.hostText("timingSourceName", timingSourceName);
        },
        [&](TimingSourceSteps& steps, ITask& task, zuerr::Status& status) {
            const std::string counter = frames::hostText(lstrCounter, status);
            const std::string source = frames::hostText(lstrSource, status);
            const uint32_t signal = edgeCount > 1 ? countEdgesWithPulses(task, counter, source, edge, edgeCount, status)
                                                  : clockOnEachEdge(task, counter, source, edge, status);
            steps.make(signal, true);
            steps.defaultName();
            task.configureTimingSourceDigitalEdgeUsingCounter(steps.name(), signal, edgeCount, &status);
            steps.fetchRegistrar();
        });
}

KEX_EXPORT int32_t KexCreateTimingSourceDigitalChangeDetection(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString lstrFallingEdgePhysicalChannels,
    OtString lstrRisingEdgePhysicalChannels, OtString timingSourceName, OtString timingSourceOut, OtString errorInfo)
{
    return frames::timingSourceWithOwnTask(
        {"KexCreateTimingSourceDigitalChangeDetection", applicationInstance, taskRefnum, timingSourceName,
         timingSourceOut, errorInfo},
        [&](calllog::Records& in) {
            in.hostText("lstrFallingEdgePhysicalChannels", lstrFallingEdgePhysicalChannels);
            in.hostText("lstrRisingEdgePhysicalChannels", lstrRisingEdgePhysicalChannels);
            in.hostText("timingSourceName", timingSourceName);
        },
        [&](TimingSourceSteps& steps, ITask& task, zuerr::Status& status) {
            // One channel over the rising lines, or the falling ones when no rising line is given.
            std::string lines = frames::hostText(lstrRisingEdgePhysicalChannels, status);
            if (lines.empty()) lines = frames::hostText(lstrFallingEdgePhysicalChannels, status);
            DiscardedNames made;
            task.createDIChannel(lines, kNoChannelName, kLinesInOneChannel, made.adapter.adder(), &status);
            const std::vector<std::string> rising = lineNames(lstrRisingEdgePhysicalChannels, status);
            const std::vector<std::string> falling = lineNames(lstrFallingEdgePhysicalChannels, status);
            const frames::ThrowingStringList risingList(rising);
            const frames::ThrowingStringList fallingList(falling);
            task.configureChangeDetectionTiming(risingList.get(), fallingList.get(), kContinuous, kSamplesPerChannel,
                                                &status);
            steps.make(kChangeDetectionEventSignal, true);
            steps.defaultName();
            task.configureTimingSourceDigitalChangeDetection(steps.name(), kChangeDetectionEventSignal, &status);
            steps.fetchRegistrar();
        });
}
