// The physical channel name of the channels that the host names, and the units of a TEDS
// analog-input channel. Each accessor serves its own attribute alone and records the host's list
// as "activeChannels"; a new physical channel name names one terminal at most.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/terminal.h"
#include "codegen/codecs/text.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::Active;
using accessors::ITask;

namespace {

constexpr uint32_t kTedsUnits = 0x21E0;
constexpr uint32_t kPhysicalChannelName = 0x18F5;

constexpr accessors::Form kActiveChannels{.listName = "activeChannels"};

} // namespace

KEX_EXPORT int32_t get21E0(uint64_t task, OtString* activeChannels, uint32_t attributeID, OtString* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::getText({"getAI.TEDS.Units", task, activeChannels, attributeID, extendedErrorInfo, Active::parsed,
                               kTedsUnits, "AITEDSUnitsValue", kActiveChannels},
                              paramValue, &ITask::getChannelAttributeString);
}

KEX_EXPORT int32_t get18F5(uint64_t task, OtString* activeChannels, uint32_t attributeID, OtString* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::getText({"getPhysicalChanName", task, activeChannels, attributeID, extendedErrorInfo,
                               Active::parsed, kPhysicalChannelName, "PhysicalChanNameValue", kActiveChannels},
                              paramValue, &ITask::getChannelAttributeString);
}

KEX_EXPORT int32_t set18F5(uint64_t task, OtString* activeChannels, uint32_t attributeID, const OtString* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::setTerminal({"setPhysicalChanName", task, activeChannels, attributeID, extendedErrorInfo,
                                   Active::parsed, kPhysicalChannelName, "PhysicalChanNameValue", kActiveChannels},
                                  paramValue, &ITask::setChannelAttributeString);
}
