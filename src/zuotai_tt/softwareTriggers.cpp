// Software triggers of a running task. The identifier goes to the plug-in as the host passed it;
// only the call log names it.

#include "foundation/report/namedValues.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/tasks.h"

#include <string>

namespace {

constexpr calllog::NamedValue kTriggerNames[] = {
    {12488, "SoftwareTriggerAdvanceTrigger"},      {12489, "SoftwareTriggerPauseTrigger"},
    {12490, "SoftwareTriggerReferenceTrigger"},    {12491, "SoftwareTriggerStartTrigger"},
    {12496, "SoftwareTriggerArmReferenceTrigger"}, {12497, "SoftwareTriggerScriptTrigger"},
    {14651, "SoftwareLevelTriggerScriptTrigger"},  {14653, "SoftwareLevelTriggerAdvanceTrigger"},
    {14654, "SoftwareLevelTriggerPauseTrigger"},   {14655, "SoftwareLevelTriggerReferenceTrigger"},
    {14656, "SoftwareLevelTriggerStartTrigger"},   {14657, "SoftwareLevelTriggerArmReferenceTrigger"},
    {14834, "SoftwareTriggerStopTrigger"},
};

// The empty text for an identifier without a name.
std::string_view triggerNameForLog(int32_t trigger)
{
    return calllog::nameOf(kTriggerNames, trigger);
}

void sendTrigger(zumivraRedir::ITask& task, int32_t trigger, const std::string& context, zuerr::Status& status)
{
    task.sendSoftwareTrigger(static_cast<uint32_t>(trigger), context, &status);
}

} // namespace

KEX_EXPORT int32_t KexSendSoftwareTrigger(uint64_t task, int32_t softwareTrigger, OtString errorInfo)
{
    frames::TaskCall call("KexSendSoftwareTrigger", task);
    call.params([&](calllog::Records& in) { in.text("softwareTrigger", triggerNameForLog(softwareTrigger)); });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        sendTrigger(found, softwareTrigger, std::string(), status);
    });
    return call.finish(errorInfo);
}

KEX_EXPORT int32_t KexSendSoftwareTriggerWithContext(uint64_t task, int32_t softwareTrigger, OtString triggerContext,
                                                     OtString errorInfo)
{
    frames::TaskCall call("KexSendSoftwareTriggerWithContext", task);
    call.params([&](calllog::Records& in) {
        in.text("softwareTrigger", triggerNameForLog(softwareTrigger));
        in.hostText("triggerContext", triggerContext);
    });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        const std::string context = frames::trimmedText(triggerContext, status);
        sendTrigger(found, softwareTrigger, context, status);
    });
    return call.finish(errorInfo);
}
