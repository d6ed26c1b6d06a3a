// The physical channel name of the channels that the host names, and the units of a TEDS
// analog-input channel. Each accessor serves its own attribute alone and records the host's list
// as "activeChannels"; a new physical channel name names one terminal at most.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/text.h"
#include "codegen/otgeneratedAttributes.h"
#include "codegen/ownRecordsFrame.h"
#include "zuferry/cpp/StringAdapter.h"
#include "zuotai_tt_mbcs/export.h"

#include <string>

using accessors::ITask;
using accessors::Names;
using accessors::Text;

namespace {

constexpr uint32_t kTedsUnits = 0x21E0;
constexpr uint32_t kPhysicalChannelName = 0x18F5;

void recordInputs(calllog::Records& in, const accessors::Call& call, calllog::TypeCode idCode)
{
    in.hostText("activeChannels", call.activeProperty);
    in.value("attributeID", call.attributeID, idCode);
}

void refuseNullOrOtherId(const void* value, const accessors::Call& call, zuerr::Status& status)
{
    accessors::refuseNullValue(value, status);
    if (call.ownId) accessors::refuseOtherId(call.attributeID, *call.ownId, status);
}

int32_t getChannelText(const accessors::Call& call, OtString* value)
{
    accessors::OwnRecordsCall frame(call, accessors::TaskName::recorded,
                                    [&](calllog::Records& in) { recordInputs(in, call, calllog::kGetAttributeId); });
    frame.check([&](zuerr::Status& status) { refuseNullOrOtherId(value, call, status); });
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        std::string text;
        zuferry::StringAdapter sink{};
        task.getChannelAttributeString(list, call.attributeID, zuferry::makeStringAdapter(sink, &text), &status);
        Text::deliver(text, value, status);
    });
    if (frame.status().isError() && value != nullptr) Text::fail(value);
    return frame.finish([&](calllog::Records& out) { Text::record(out, call.valueName, value); });
}

// The trimmed text is handed on whole, once it names one terminal at most.
int32_t setTerminalText(const accessors::Call& call, const OtString* value)
{
    accessors::OwnRecordsCall frame(call, accessors::TaskName::recorded, [&](calllog::Records& in) {
        recordInputs(in, call, calllog::kSetAttributeId);
        Text::record(in, call.valueName, value);
    });
    frame.check([&](zuerr::Status& status) { refuseNullOrOtherId(value, call, status); });
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        const std::string text = Text::toOperation(value, status);
        accessors::refuseSeveralTerminals(text, call.attributeID, status);
        task.setChannelAttributeString(list, call.attributeID, text, &status);
    });
    return frame.finish([](calllog::Records&) {});
}

} // namespace

KEX_EXPORT int32_t get21E0(uint64_t task, OtString* activeChannels, uint32_t attributeID, OtString* paramValue,
                           OtString* extendedErrorInfo)
{
    return getChannelText({"getAI.TEDS.Units", task, activeChannels, attributeID, extendedErrorInfo,
                           accessors::Active::parsed, kTedsUnits, "AITEDSUnitsValue"},
                          paramValue);
}

KEX_EXPORT int32_t get18F5(uint64_t task, OtString* activeChannels, uint32_t attributeID, OtString* paramValue,
                           OtString* extendedErrorInfo)
{
    return getChannelText({"getPhysicalChanName", task, activeChannels, attributeID, extendedErrorInfo,
                           accessors::Active::parsed, kPhysicalChannelName, "PhysicalChanNameValue"},
                          paramValue);
}

KEX_EXPORT int32_t set18F5(uint64_t task, OtString* activeChannels, uint32_t attributeID, const OtString* paramValue,
                           OtString* extendedErrorInfo)
{
    return setTerminalText({"setPhysicalChanName", task, activeChannels, attributeID, extendedErrorInfo,
                            accessors::Active::parsed, kPhysicalChannelName, "PhysicalChanNameValue"},
                           paramValue);
}
