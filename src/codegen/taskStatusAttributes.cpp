// The task's status by attribute id: its channels and devices, their numbers, whether it is done.
// Each accessor serves its own attribute alone and takes no active list.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/adapted.h"
#include "codegen/codecs/plain.h"
#include "codegen/codecs/textArray.h"
#include "zumivraRedir/taskAttributeIds.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::Active;
using accessors::ITask;
using accessors::TextArray;
using accessors::U32;
namespace ids = zumivraRedir;

KEX_EXPORT int32_t get1273(uint64_t task, uint32_t attributeID, OtStringArray* channels, OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getChannels", task, nullptr, attributeID, extendedErrorInfo,
                                             Active::absent, ids::kAttributeTaskChannels, "TaskChannelsValue"},
                                            channels, &ITask::getTaskAttributeStringVtr);
}

KEX_EXPORT int32_t get2181(uint64_t task, uint32_t attributeID, uint32_t* numChannels, OtString* extendedErrorInfo)
{
    return accessors::get<U32>({"getNumChans", task, nullptr, attributeID, extendedErrorInfo, Active::absent,
                                ids::kAttributeChannelCount, "*TaskNumChansValue"},
                               numChannels, &ITask::getTaskAttributeU32);
}

KEX_EXPORT int32_t get230E(uint64_t task, uint32_t attributeID, OtStringArray* devices, OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getDevices", task, nullptr, attributeID, extendedErrorInfo,
                                             Active::absent, ids::kAttributeTaskDevices, "TaskDevicesValue"},
                                            devices, &ITask::getTaskAttributeStringVtr);
}

KEX_EXPORT int32_t get29BA(uint64_t task, uint32_t attributeID, uint32_t* numDevices, OtString* extendedErrorInfo)
{
    return accessors::get<U32>({"getNumDevices", task, nullptr, attributeID, extendedErrorInfo, Active::absent,
                                ids::kAttributeDeviceCount, "*TaskNumDevicesValue"},
                               numDevices, &ITask::getTaskAttributeU32);
}

KEX_EXPORT int32_t get1274(uint64_t task, uint32_t attributeID, uint8_t* done, OtString* extendedErrorInfo)
{
    return accessors::get<accessors::Bool>({"getDone", task, nullptr, attributeID, extendedErrorInfo, Active::absent,
                                            ids::kAttributeTaskDone, "*TaskCompleteValue"},
                                           done, &ITask::getTaskAttributeBool);
}
