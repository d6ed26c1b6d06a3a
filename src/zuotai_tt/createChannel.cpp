// Channels of any channel type, through the generic creator.

#include "zuotai_tt/channelEnumerations.h"
#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt_mbcs/channels.h"

namespace {

using namespace channelEnumerations;

using namespace frames::creator;
using zumivraRedir::AdderText;
using zumivraRedir::ITask;

// The enumeration of a channel type's usage values, by which the call log records the usage; 0
// for the types (digital ones among them) whose usage it does not record.
struct ChannelTypeUsage {
    int32_t channelType;
    int32_t usageEnum;
};
constexpr ChannelTypeUsage kUsageEnums[] = {
    {10100, 1685}, // analog input
    {10102, 4360}, // analog output
    {10131, 6304}, // counter input
    {10132, 6325}, // counter output
    {15985, 12349},
};
constexpr int32_t channelTypeUsageEnum(int32_t channelType)
{
    for (const ChannelTypeUsage& entry : kUsageEnums) {
        if (entry.channelType == channelType) return entry.usageEnum;
    }
    return 0;
}

// The arguments in their order, or without the usage when its type has no usage enumeration.
constexpr uint8_t kWithoutUsage[] = {0, 1, 3, 4, 5};

} // namespace

KEX_EXPORT int32_t KexCreateChannel140(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                       OtString channelNameIn, OtString physicalChannelName, int32_t usageType,
                                       int32_t channelType, int32_t lineGroupingType, OtString customScale,
                                       OtString channelNamesOut, OtString errorInfo)
{
    const int32_t usageEnum = channelTypeUsageEnum(channelType);
    const std::span<const uint8_t> loggedOrder = usageEnum != 0 ? std::span<const uint8_t>{} : kWithoutUsage;
    // The operation takes the physical channel before the channel's name.
    auto work = [](ITask& task, AdderText adder, zuerr::Status* status, const Text& name, const Text& physical,
                   const Enum& usage, const Enum& type, const auto& grouping, const Trimmed& scale) {
        task.createChannel(physical.pass(), name.pass(), usage.pass(), type.pass(), grouping.pass(), scale.pass(),
                           adder, status);
    };
    return frames::createChannelWith(
        {"KexCreateChannel140", applicationInstance, taskRefnum, channelNamesOut, errorInfo, loggedOrder}, work,
        Text{"channelNameIn", channelNameIn}, Text{"physicalChannelName", physicalChannelName},
        Enum{"usageType", usageEnum, usageType}, Enum{"channelType", kChannelTypeEnum, channelType},
        Named{"lineGroupingType", kLineGroupingNames, lineGroupingType}, Trimmed{"customScale", customScale});
}

KEX_EXPORT int32_t KexCreateChannel(uintptr_t taskRefnum, OtString channelNameIn, OtString physicalChannelName,
                                    int32_t usageType, int32_t channelType, int32_t lineGroupingType,
                                    OtString customScale, OtString channelNamesOut, OtString errorInfo)
{
    return KexCreateChannel140(nullptr, taskRefnum, channelNameIn, physicalChannelName, usageType, channelType,
                               lineGroupingType, customScale, channelNamesOut, errorInfo);
}
