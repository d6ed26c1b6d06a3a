// The attributes whose value is an absolute time: the calibration dates of analog-input channels,
// and the times at which triggers, the sync pulse and the first sample clock fire or fired, of
// the devices that the host names. The time stamps of what already happened are read only.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/time.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"
#include "zuotai_tt_mbcs/hostTypes.h"

using accessors::ITask;
using accessors::kChannelList;
using accessors::kDeviceList;

namespace {

constexpr auto kParsed = accessors::Active::parsed;
constexpr uint32_t kCalibrationDate = 0x229A;
constexpr uint32_t kCalibrationExpirationDate = 0x229B;
constexpr uint32_t kStartTimeWhen = 0x304D;
constexpr uint32_t kArmStartTimeWhen = 0x3131;
constexpr uint32_t kSyncPulseTimeWhen = 0x3137;
constexpr uint32_t kFirstSampleClockWhen = 0x3182;
constexpr uint32_t kFirstSampleTimestamp = 0x313A;
constexpr uint32_t kStartTriggerTimestamp = 0x314B;
constexpr uint32_t kReferenceTriggerTimestamp = 0x312F;
constexpr uint32_t kArmStartTriggerTimestamp = 0x3134;

} // namespace

KEX_EXPORT int32_t get229A(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo)
{
    return accessors::getTime(
        {"getAIChanCalCalDate", task, activeProperty, attributeID, extendedErrorInfo, kParsed, kCalibrationDate},
        kChannelList, dateValuePtr, &ITask::getChannelAttributeAbsoluteTime);
}

KEX_EXPORT int32_t set229A(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                           const OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo)
{
    return accessors::setTime(
        {"setAIChanCalCalDate", task, activeProperty, attributeID, extendedErrorInfo, kParsed, kCalibrationDate},
        kChannelList, dateValuePtr, &ITask::setChannelAttributeAbsoluteTime);
}

KEX_EXPORT int32_t reset229A(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::resetTime(
        {"resetAIChanCalCalDate", task, activeProperty, attributeID, extendedErrorInfo, kParsed, kCalibrationDate},
        kChannelList, &ITask::resetChannelAttributeAbsoluteTime);
}

KEX_EXPORT int32_t get229B(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo)
{
    return accessors::getTime({"getAIChanCalExpDate", task, activeProperty, attributeID, extendedErrorInfo, kParsed,
                               kCalibrationExpirationDate},
                              kChannelList, dateValuePtr, &ITask::getChannelAttributeAbsoluteTime);
}

KEX_EXPORT int32_t set229B(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                           const OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo)
{
    return accessors::setTime({"setAIChanCalExpDate", task, activeProperty, attributeID, extendedErrorInfo, kParsed,
                               kCalibrationExpirationDate},
                              kChannelList, dateValuePtr, &ITask::setChannelAttributeAbsoluteTime);
}

KEX_EXPORT int32_t reset229B(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::resetTime({"resetAIChanCalExpDate", task, activeProperty, attributeID, extendedErrorInfo, kParsed,
                                 kCalibrationExpirationDate},
                                kChannelList, &ITask::resetChannelAttributeAbsoluteTime);
}

KEX_EXPORT int32_t get304D(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo)
{
    return accessors::getTime(
        {"getStartTimeWhen", task, activeDevice, attributeID, extendedErrorInfo, kParsed, kStartTimeWhen}, kDeviceList,
        dateValuePtr, &ITask::getTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t set304D(uint64_t task, OtString* activeDevice, uint32_t attributeID,
                           const OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo)
{
    return accessors::setTime(
        {"setStartTimeWhen", task, activeDevice, attributeID, extendedErrorInfo, kParsed, kStartTimeWhen}, kDeviceList,
        dateValuePtr, &ITask::setTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t reset304D(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::resetTime(
        {"resetStartTimeWhen", task, activeDevice, attributeID, extendedErrorInfo, kParsed, kStartTimeWhen},
        kDeviceList, &ITask::resetTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t get3131(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo)
{
    return accessors::getTime(
        {"getArmStartTimeWhen", task, activeDevice, attributeID, extendedErrorInfo, kParsed, kArmStartTimeWhen},
        kDeviceList, dateValuePtr, &ITask::getTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t set3131(uint64_t task, OtString* activeDevice, uint32_t attributeID,
                           const OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo)
{
    return accessors::setTime(
        {"setArmStartTimeWhen", task, activeDevice, attributeID, extendedErrorInfo, kParsed, kArmStartTimeWhen},
        kDeviceList, dateValuePtr, &ITask::setTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t reset3131(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::resetTime(
        {"resetArmStartTimeWhen", task, activeDevice, attributeID, extendedErrorInfo, kParsed, kArmStartTimeWhen},
        kDeviceList, &ITask::resetTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t get3137(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo)
{
    return accessors::getTime(
        {"getSyncPulseTimeWhen", task, activeDevice, attributeID, extendedErrorInfo, kParsed, kSyncPulseTimeWhen},
        kDeviceList, dateValuePtr, &ITask::getTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t set3137(uint64_t task, OtString* activeDevice, uint32_t attributeID,
                           const OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo)
{
    return accessors::setTime(
        {"setSyncPulseTimeWhen", task, activeDevice, attributeID, extendedErrorInfo, kParsed, kSyncPulseTimeWhen},
        kDeviceList, dateValuePtr, &ITask::setTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t reset3137(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::resetTime(
        {"resetSyncPulseTimeWhen", task, activeDevice, attributeID, extendedErrorInfo, kParsed, kSyncPulseTimeWhen},
        kDeviceList, &ITask::resetTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t get3182(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo)
{
    return accessors::getTime(
        {"getFirstSampClkWhen", task, activeDevice, attributeID, extendedErrorInfo, kParsed, kFirstSampleClockWhen},
        kDeviceList, dateValuePtr, &ITask::getTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t set3182(uint64_t task, OtString* activeDevice, uint32_t attributeID,
                           const OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo)
{
    return accessors::setTime(
        {"setFirstSampClkWhen", task, activeDevice, attributeID, extendedErrorInfo, kParsed, kFirstSampleClockWhen},
        kDeviceList, dateValuePtr, &ITask::setTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t reset3182(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::resetTime(
        {"resetFirstSampClkWhen", task, activeDevice, attributeID, extendedErrorInfo, kParsed, kFirstSampleClockWhen},
        kDeviceList, &ITask::resetTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t get313A(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo)
{
    return accessors::getTime({"getFirstSampTimestampVal", task, activeDevice, attributeID, extendedErrorInfo, kParsed,
                               kFirstSampleTimestamp},
                              kDeviceList, dateValuePtr, &ITask::getTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t get314B(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo)
{
    return accessors::getTime({"getStartTrigTimestampVal", task, activeDevice, attributeID, extendedErrorInfo, kParsed,
                               kStartTriggerTimestamp},
                              kDeviceList, dateValuePtr, &ITask::getTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t get312F(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo)
{
    return accessors::getTime({"getRefTrigTimestampVal", task, activeDevice, attributeID, extendedErrorInfo, kParsed,
                               kReferenceTriggerTimestamp},
                              kDeviceList, dateValuePtr, &ITask::getTimingAttributeAbsoluteTime);
}

KEX_EXPORT int32_t get3134(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo)
{
    return accessors::getTime({"getArmStartTrigTimestampVal", task, activeDevice, attributeID, extendedErrorInfo,
                               kParsed, kArmStartTriggerTimestamp},
                              kDeviceList, dateValuePtr, &ITask::getTimingAttributeAbsoluteTime);
}
