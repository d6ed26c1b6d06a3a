// Routing a task's hardware signals (clocks, triggers, events) to output terminals.

#include "foundation/report/namedValues.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/channels.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

// The signals by the names the call log gives them. Some of them cannot be exported; the task
// refuses those like an unnamed id.
constexpr calllog::NamedValue kSignalNames[] = {
    {12484, "SignalAIConvertClock"},       {12486, "Signal20MHzTimebaseClock"},
    {12487, "SignalSampleClock"},          {12488, "SignalAdvanceTrigger"},
    {12489, "SignalPauseTrigger"},         {12490, "SignalReferenceTrigger"},
    {12491, "SignalStartTrigger"},         {12492, "SignalAdvCmpltEvent"},
    {12493, "SignalAIHoldCmpltEvent"},     {12494, "SignalCounterOutputEvent"},
    {12498, "SignalReferenceClock"},       {12499, "SignalScriptTrigger"},
    {12500, "SignalDataValidEvent"},       {12501, "SignalReadyForStartEvent"},
    {12502, "SignalMarkerEvent"},          {12503, "SignalASyncReferenceTrigger"},
    {12511, "SignalChangeDetectionEvent"}, {12512, "SignalWatchdogTimerExpiredEvent"},
    {12520, "SignalStartedEvent"},         {12521, "SignalDoneEvent"},
    {12530, "SignalSampleComplete"},       {12536, "Signal10MHzRefClock"},
    {12564, "SignalEndOfRecEvent"},        {12565, "SignalRdyForStartOrAdvEvent"},
    {12566, "SignalRdyForAdvEvent"},       {14638, "SignalDataMarkerEvent"},
    {14639, "SignalSampleClockTimebase"},  {14640, "SignalRdyForRefEvent"},
    {14833, "SignalStopTrigger"},
};

// The signal by its name; an id without one as the empty text.
void recordSignal(calllog::Records& in, int32_t signal)
{
    in.text("signal", calllog::nameOf(kSignalNames, signal));
}

// The terminals converted and split, then the signal exported to them; the id as the host gave it.
void exportTo(zumivraRedir::ITask& found, int32_t signal, zumivraRedir::Names contexts, OtString outputTerminal,
              zuerr::Status& status)
{
    const std::vector<std::string> terminals = frames::hostNames(outputTerminal, status);
    const frames::ThrowingStringList terminalList(terminals);
    found.exportSignal(static_cast<uint32_t>(signal), contexts, terminalList.get(), &status);
}

} // namespace

KEX_EXPORT int32_t KexExportHWSignalMostSignals(uint64_t task, int32_t signal, OtString outputTerminal,
                                                OtString errorInfo)
{
    frames::TaskCall call("KexExportHWSignalMostSignals", task);
    call.params([&](calllog::Records& in) {
        recordSignal(in, signal);
        in.hostText("outputTerminal", outputTerminal);
    });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        exportTo(found, signal, &frames::kEmptyChannelList, outputTerminal, status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexExportHWSignalWithContext(uint64_t task, int32_t signal, OtString signalContext,
                                                OtString outputTerminal, OtString errorInfo)
{
    frames::TaskCall call("KexExportHWSignalWithContext", task);
    call.params([&](calllog::Records& in) {
        recordSignal(in, signal);
        in.hostText("signalContext", signalContext);
        in.hostText("outputTerminal", outputTerminal);
    });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        const std::vector<std::string> contexts = frames::hostNames(signalContext, status);
        const frames::ThrowingStringList contextList(contexts);
        exportTo(found, signal, contextList.get(), outputTerminal, status);
    });
    return call.finish(errorInfo);
}
