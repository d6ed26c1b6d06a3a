// Start and reference triggers. The library checks none of the edges, levels, conditions or
// counts; its own work is how the trigger source reaches the plug-in: one terminal, one trimmed
// text, names split from a list text, or one name per element of a host array.

#include "zuerr/errors.h"
#include "zuferry/ot/OTArrayViewAdapter.h"
#include "zuotai/otutility.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <string>
#include <vector>

namespace {

// The enumeration under which the call log names a timescale.
constexpr int32_t kTimescaleEnumeration = 12342;

using zumivraRedir::ITask;
using I32Handle = zuferry::ot::HostArrayHandle<int32_t>;
using F64Handle = zuferry::ot::HostArrayHandle<double>;

void recordSource(calllog::Records& in, OtString triggerSource)
{
    in.hostText("triggerSource", triggerSource);
}

void recordPretrigger(calllog::Records& in, uint32_t pretriggerSamples)
{
    in.value("pretriggerSamples", pretriggerSamples, calllog::kU32);
}

void recordWindow(calllog::Records& in, OtString triggerSource, int32_t triggerWhen, double windowTop,
                  double windowBottom)
{
    recordSource(in, triggerSource);
    in.value("triggerWhen", triggerWhen, calllog::kI32);
    in.value("windowTop", windowTop, calllog::kF64);
    in.value("windowBottom", windowBottom, calllog::kF64);
}

void recordPattern(calllog::Records& in, OtString triggerSource, OtString triggerPattern, int32_t triggerWhen)
{
    recordSource(in, triggerSource);
    in.hostText("triggerPattern", triggerPattern);
    in.value("triggerWhen", triggerWhen, calllog::kI32);
}

void recordSlope(calllog::Records& in, OtString triggerSource, int32_t triggerSlope, double triggerLevel)
{
    recordSource(in, triggerSource);
    in.value("triggerSlope", triggerSlope, calllog::kI32);
    in.value("triggerLevel", triggerLevel, calllog::kF64);
}

void recordMultiEdge(calllog::Records& in, const OtStringArray* triggerSources, OtArray triggerSlopeArray,
                     OtArray triggerLevelArray)
{
    if (triggerSources != nullptr) in.stringArray("triggerSources", *triggerSources);
    in.array1D<int32_t>("triggerSlopeArray", triggerSlopeArray, calllog::kI32Array);
    in.array1D<double>("triggerLevelArray", triggerLevelArray, calllog::kF64Array);
}

// The frame around one trigger operation: the inputs recorded, the task looked up, the work
// guarded, the returns and the host's text.
template <class Fill, class Work>
int32_t onTrigger(const char* loggedName, uint64_t task, OtString errorInfo, Fill&& fill, Work&& work)
{
    frames::TaskCall call(loggedName, task);
    call.params(fill);
    call.lookUp();
    call.onTask(work);
    return call.finish(errorInfo);
}

// The names of a digital pattern's source list text.
std::vector<std::string> patternSources(OtString triggerSource, zuerr::Status& status)
{
    const std::string text = frames::trimmedText(triggerSource, status);
    return frames::splitNames(text, status);
}

// The multi-edge trigger's sources, one name per element, and its slope and level views, made in
// the order sources, levels, slopes. A missing array reference is refused here, before any of
// them, so that the plug-in is not called.
template <class Configure>
void withMultiEdge(const OtStringArray* triggerSources, OtArray triggerSlopeArray, OtArray triggerLevelArray,
                   zuerr::Status& status, Configure&& configure)
{
    if (triggerSources == nullptr) {
        status.fail(zuerr::kErrorInvalidParameter);
        return;
    }
    const zuferry::ot::OTArrayViewAdapter<std::string> sources(triggerSources, status);
    const auto levels = zuferry::ot::makeArrayViewF64(reinterpret_cast<F64Handle>(triggerLevelArray), status);
    const auto slopes = zuferry::ot::makeArrayViewI32(reinterpret_cast<I32Handle>(triggerSlopeArray), status);
    configure(&sources, &slopes, &levels);
}

} // namespace

KEX_EXPORT int32_t KexDisableStartTrig(uint64_t task, OtString errorInfo)
{
    return onTrigger(
        "KexDisableStartTrig", task, errorInfo, [](calllog::Records&) {},
        [](ITask& found, zuerr::Status& status) { found.disableStartTrigger(&status); });
}

KEX_EXPORT int32_t KexDisableRefTrig(uint64_t task, OtString errorInfo)
{
    return onTrigger(
        "KexDisableRefTrig", task, errorInfo, [](calllog::Records&) {},
        [](ITask& found, zuerr::Status& status) { found.disableReferenceTrigger(&status); });
}

KEX_EXPORT int32_t KexCfgDigEdgeStartTrig(uint64_t task, OtString triggerSource, int32_t triggerEdge,
                                          OtString errorInfo)
{
    return onTrigger(
        "KexCfgDigEdgeStartTrig", task, errorInfo,
        [&](calllog::Records& in) {
            recordSource(in, triggerSource);
            in.value("triggerEdge", triggerEdge, calllog::kI32);
        },
        [&](ITask& found, zuerr::Status& status) {
            std::string terminal;
            nZUOTAI100::readSingleTerminalName(triggerSource, terminal, status);
            found.configureDigitalEdgeStartTrigger(terminal, triggerEdge, &status);
        });
}

KEX_EXPORT int32_t KexCfgDigEdgeRefTrig(uint64_t task, OtString triggerSource, int32_t triggerEdge,
                                        uint32_t pretriggerSamples, OtString errorInfo)
{
    return onTrigger(
        "KexCfgDigEdgeRefTrig", task, errorInfo,
        [&](calllog::Records& in) {
            recordSource(in, triggerSource);
            in.value("triggerEdge", triggerEdge, calllog::kI32);
            recordPretrigger(in, pretriggerSamples);
        },
        [&](ITask& found, zuerr::Status& status) {
            std::string terminal;
            nZUOTAI100::readSingleTerminalName(triggerSource, terminal, status);
            found.configureDigitalEdgeReferenceTrigger(terminal, triggerEdge, pretriggerSamples, &status);
        });
}

KEX_EXPORT int32_t KexCfgAnlgEdgeStartTrig(uint64_t task, OtString triggerSource, int32_t triggerSlope,
                                           double triggerLevel, OtString errorInfo)
{
    return onTrigger(
        "KexCfgAnlgEdgeStartTrig", task, errorInfo,
        [&](calllog::Records& in) { recordSlope(in, triggerSource, triggerSlope, triggerLevel); },
        [&](ITask& found, zuerr::Status& status) {
            const std::string source = frames::trimmedText(triggerSource, status);
            found.configureAnalogEdgeStartTrigger(source, triggerSlope, triggerLevel, &status);
        });
}

KEX_EXPORT int32_t KexCfgAnlgEdgeRefTrig(uint64_t task, OtString triggerSource, int32_t triggerSlope,
                                         double triggerLevel, uint32_t pretriggerSamples, OtString errorInfo)
{
    return onTrigger(
        "KexCfgAnlgEdgeRefTrig", task, errorInfo,
        [&](calllog::Records& in) {
            recordSlope(in, triggerSource, triggerSlope, triggerLevel);
            recordPretrigger(in, pretriggerSamples);
        },
        [&](ITask& found, zuerr::Status& status) {
            const std::string source = frames::trimmedText(triggerSource, status);
            found.configureAnalogEdgeReferenceTrigger(source, triggerSlope, triggerLevel, pretriggerSamples, &status);
        });
}

KEX_EXPORT int32_t KexCfgAnlgWindowStartTrig(uint64_t task, OtString triggerSource, int32_t triggerWhen,
                                             double windowTop, double windowBottom, OtString errorInfo)
{
    return onTrigger(
        "KexCfgAnlgWindowStartTrig", task, errorInfo,
        [&](calllog::Records& in) { recordWindow(in, triggerSource, triggerWhen, windowTop, windowBottom); },
        [&](ITask& found, zuerr::Status& status) {
            const std::string source = frames::trimmedText(triggerSource, status);
            found.configureAnalogWindowStartTrigger(source, triggerWhen, windowTop, windowBottom, &status);
        });
}

KEX_EXPORT int32_t KexCfgAnlgWindowRefTrig(uint64_t task, OtString triggerSource, int32_t triggerWhen, double windowTop,
                                           double windowBottom, uint32_t pretriggerSamples, OtString errorInfo)
{
    return onTrigger(
        "KexCfgAnlgWindowRefTrig", task, errorInfo,
        [&](calllog::Records& in) {
            recordWindow(in, triggerSource, triggerWhen, windowTop, windowBottom);
            recordPretrigger(in, pretriggerSamples);
        },
        [&](ITask& found, zuerr::Status& status) {
            const std::string source = frames::trimmedText(triggerSource, status);
            found.configureAnalogWindowReferenceTrigger(source, triggerWhen, windowTop, windowBottom, pretriggerSamples,
                                                        &status);
        });
}

KEX_EXPORT int32_t KexCfgAnlgMultiEdgeStartTrig(uint64_t task, const OtStringArray* triggerSources,
                                                OtArray triggerSlopeArray, OtArray triggerLevelArray,
                                                OtString errorInfo)
{
    return onTrigger(
        "KexCfgAnlgMultiEdgeStartTrig", task, errorInfo,
        [&](calllog::Records& in) { recordMultiEdge(in, triggerSources, triggerSlopeArray, triggerLevelArray); },
        [&](ITask& found, zuerr::Status& status) {
            withMultiEdge(triggerSources, triggerSlopeArray, triggerLevelArray, status,
                          [&](auto sources, auto slopes, auto levels) {
                              found.configureAnalogMultiEdgeStartTrigger(sources, slopes, levels, &status);
                          });
        });
}

KEX_EXPORT int32_t KexCfgAnlgMultiEdgeRefTrig(uint64_t task, const OtStringArray* triggerSources,
                                              OtArray triggerSlopeArray, OtArray triggerLevelArray,
                                              uint32_t pretriggerSamples, OtString errorInfo)
{
    return onTrigger(
        "KexCfgAnlgMultiEdgeRefTrig", task, errorInfo,
        [&](calllog::Records& in) {
            recordMultiEdge(in, triggerSources, triggerSlopeArray, triggerLevelArray);
            recordPretrigger(in, pretriggerSamples);
        },
        [&](ITask& found, zuerr::Status& status) {
            withMultiEdge(triggerSources, triggerSlopeArray, triggerLevelArray, status,
                          [&](auto sources, auto slopes, auto levels) {
                              found.configureAnalogMultiEdgeReferenceTrigger(sources, slopes, levels, pretriggerSamples,
                                                                             &status);
                          });
        });
}

KEX_EXPORT int32_t KexCfgDigPatternStartTrig(uint64_t task, OtString triggerSource, OtString triggerPattern,
                                             int32_t triggerWhen, OtString errorInfo)
{
    return onTrigger(
        "KexCfgDigPatternStartTrig", task, errorInfo,
        [&](calllog::Records& in) { recordPattern(in, triggerSource, triggerPattern, triggerWhen); },
        [&](ITask& found, zuerr::Status& status) {
            const std::vector<std::string> sources = patternSources(triggerSource, status);
            const std::string pattern = frames::trimmedText(triggerPattern, status);
            const frames::ThrowingStringList list(sources);
            found.configureDigitalPatternStartTrigger(list.get(), pattern, triggerWhen, &status);
        });
}

KEX_EXPORT int32_t KexCfgDigPatternRefTrig(uint64_t task, OtString triggerSource, OtString triggerPattern,
                                           int32_t triggerWhen, uint32_t pretriggerSamples, OtString errorInfo)
{
    return onTrigger(
        "KexCfgDigPatternRefTrig", task, errorInfo,
        [&](calllog::Records& in) {
            recordPattern(in, triggerSource, triggerPattern, triggerWhen);
            recordPretrigger(in, pretriggerSamples);
        },
        [&](ITask& found, zuerr::Status& status) {
            const std::vector<std::string> sources = patternSources(triggerSource, status);
            const std::string pattern = frames::trimmedText(triggerPattern, status);
            const frames::ThrowingStringList list(sources);
            found.configureDigitalPatternReferenceTrigger(list.get(), pattern, triggerWhen, pretriggerSamples, &status);
        });
}

KEX_EXPORT int32_t KexCfgTimeStartTrig(uint64_t task, const OtAbsoluteTime* absoluteTime, int32_t timescale,
                                       OtString errorInfo)
{
    return onTrigger(
        "KexCfgTimeStartTrig", task, errorInfo,
        [&](calllog::Records& in) {
            if (absoluteTime != nullptr) {
                in.value("absoluteTime.t1", absoluteTime->t1, calllog::kI32);
                in.value("absoluteTime.t2", absoluteTime->t2, calllog::kI32);
                in.value("absoluteTime.t3", absoluteTime->t3, calllog::kI32);
                in.value("absoluteTime.t4", absoluteTime->t4, calllog::kI32);
            }
            in.enumValue("timescale", kTimescaleEnumeration, timescale);
        },
        [&](ITask& found, zuerr::Status& status) {
            if (absoluteTime == nullptr) {
                status.fail(zuerr::kErrorNullPointer);
                return;
            }
            const zuferry::AbsoluteTime time{absoluteTime->t1, absoluteTime->t2, absoluteTime->t3, absoluteTime->t4};
            found.configureTimeStartTrigger(&time, timescale, &status);
        });
}
