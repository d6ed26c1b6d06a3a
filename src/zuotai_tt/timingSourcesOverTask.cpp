// Timing sources over a signal of an existing task: the host's timed loops then run on the
// task's sample clock, counter event or control loop.

#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt/frames/timingSources.h"
#include "zuotai_tt_mbcs/channels.h"

namespace {

using frames::kSampleClockSignal;
using frames::kSignalEnum;
using frames::kSleepTimeAttribute;
using frames::TimingSourceSteps;
using zumivraRedir::ITask;

constexpr uint32_t kLoopModeAttribute = 8754;
constexpr int32_t kControlLoopMode = 12524;

} // namespace

KEX_EXPORT int32_t KexCreateTimingSourceSignal_150(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                   int32_t signal, OtString timingSourceName, int32_t autoCleanup,
                                                   OtString errorInfo)
{
    return frames::timingSourceOverTask(
        {"KexCreateTimingSourceSignal_150", applicationInstance, taskRefnum, timingSourceName, timingSourceName,
         errorInfo, frames::NameOutRecord::none},
        [&](calllog::Records& in) {
            in.enumValue("signal", kSignalEnum, signal);
            in.hostText("timingSourceName", timingSourceName);
            in.value("autoCleanup", autoCleanup, calllog::kBool);
        },
        [&](TimingSourceSteps& steps, ITask&, zuerr::Status&) {
            steps.make(static_cast<uint32_t>(signal), autoCleanup != 0);
            steps.fetchRegistrar();
        });
}

KEX_EXPORT int32_t KexCreateTimingSourceSignal_160(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                   int32_t signal, double sleepTime, OtString timingSourceName,
                                                   int32_t autoCleanup, OtString errorInfo)
{
    // Recorded as the signature it replaced: the sleep time has no record.
    return frames::timingSourceOverTask(
        {"KexCreateTimingSourceSignal_150", applicationInstance, taskRefnum, timingSourceName, timingSourceName,
         errorInfo, frames::NameOutRecord::none},
        [&](calllog::Records& in) {
            in.enumValue("signal", kSignalEnum, signal);
            in.hostText("timingSourceName", timingSourceName);
            in.value("autoCleanup", autoCleanup, calllog::kBool);
        },
        [&](TimingSourceSteps& steps, ITask& task, zuerr::Status& status) {
            steps.make(static_cast<uint32_t>(signal), autoCleanup != 0);
            steps.fetchRegistrar();
            task.setTimingAttributeF64(&frames::kEmptyChannelList, kSleepTimeAttribute, sleepTime, &status);
        });
}

KEX_EXPORT int32_t KexCreateTimingSourceSignal(uintptr_t taskRefnum, int32_t signal, OtString timingSourceName,
                                               int32_t autoCleanup, OtString errorInfo)
{
    return KexCreateTimingSourceSignal_150(nullptr, taskRefnum, signal, timingSourceName, autoCleanup, errorInfo);
}

KEX_EXPORT int32_t KexCreateTimingSourceSignal_140(uintptr_t taskRefnum, int32_t signal, double sleepTime,
                                                   OtString timingSourceName, int32_t autoCleanup, OtString errorInfo)
{
    return KexCreateTimingSourceSignal_160(nullptr, taskRefnum, signal, sleepTime, timingSourceName, autoCleanup,
                                           errorInfo);
}

KEX_EXPORT int32_t KexCreateTimingSourceControlLoopFromTask(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                            double sleepTime, OtString timingSourceName,
                                                            OtString timingSourceOut, OtString errorInfo)
{
    return frames::timingSourceOverTask(
        {"KexCreateTimingSourceControlLoopFromTask", applicationInstance, taskRefnum, timingSourceName, timingSourceOut,
         errorInfo},
        [&](calllog::Records& in) {
            in.value("sleepTime", sleepTime, calllog::kF64);
            in.hostText("timingSourceName", timingSourceName);
        },
        [&](TimingSourceSteps& steps, ITask& task, zuerr::Status& status) {
            steps.make(kSampleClockSignal, false);
            task.setTimingAttributeF64(&frames::kEmptyChannelList, kSleepTimeAttribute, sleepTime, &status);
            steps.defaultName();
            task.configureTimingSourceSignalFromTask(steps.name(), kSampleClockSignal, &status);
            task.setDeviceAttributeI32(&frames::kEmptyChannelList, kLoopModeAttribute, kControlLoopMode, &status);
            steps.fetchRegistrar();
        });
}

KEX_EXPORT int32_t KexCreateTimingSourceSignalFromTask(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                       int32_t signal, OtString timingSourceName,
                                                       OtString timingSourceOut, OtString errorInfo)
{
    return frames::timingSourceOverTask(
        {"KexCreateTimingSourceSignalFromTask", applicationInstance, taskRefnum, timingSourceName, timingSourceOut,
         errorInfo},
        [&](calllog::Records& in) {
            in.enumValue("signal", kSignalEnum, signal);
            in.hostText("timingSourceName", timingSourceName);
        },
        [&](TimingSourceSteps& steps, ITask& task, zuerr::Status& status) {
            steps.make(static_cast<uint32_t>(signal), false);
            steps.defaultName();
            task.configureTimingSourceSignalFromTask(steps.name(), static_cast<uint32_t>(signal), &status);
            steps.fetchRegistrar();
        });
}
