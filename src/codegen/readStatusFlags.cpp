// The flags and counts of a read's status, an accessor for each attribute: whether channels with
// a condition exist (some the plug-in answers as device attributes, some as read attributes),
// and the read's raw data width and channel counts. Each value is the plug-in's, passed on; the
// active list is only logged.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/plain.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::Active;
using accessors::Bool;
using accessors::ITask;

namespace {

using accessors::U32;

constexpr uint32_t kCommonModeRangeErrorChansExist = 0x2A98;
constexpr uint32_t kExcitFaultChansExist = 0x3088;
constexpr uint32_t kOvercurrentChansExist = 0x29E6;
constexpr uint32_t kOvertemperatureChansExist = 0x3081;
constexpr uint32_t kOpenChansExist = 0x3100;
constexpr uint32_t kOpenCurrentLoopChansExist = 0x2A09;
constexpr uint32_t kOpenThrmcplChansExist = 0x2A96;
constexpr uint32_t kOverloadedChansExist = 0x2174;
constexpr uint32_t kInputLimitsFaultChansExist = 0x318F;
constexpr uint32_t kPllUnlockedChansExist = 0x3118;
constexpr uint32_t kPowerSupplyFaultChansExist = 0x3192;
constexpr uint32_t kSyncUnlockedChansExist = 0x313D;
constexpr uint32_t kAccessoryInsertionOrRemovalDetected = 0x2F70;
constexpr uint32_t kRawDataWidth = 0x217A;
constexpr uint32_t kNumChans = 0x217B;
constexpr uint32_t kDigitalLinesBytesPerChan = 0x217C;

} // namespace

KEX_EXPORT int32_t get2A98(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getCommonModeRangeErrorChansExist", task, activeProperty, attributeID,
                                 extendedErrorInfo, Active::logged, kCommonModeRangeErrorChansExist,
                                 "*ReadCommonModeRangeErrorChansExistValue"},
                                value, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t get3088(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getExcitFaultChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kExcitFaultChansExist, "*ReadExcitFaultChansExistValue"},
                                value, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t get29E6(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getOvercurrentChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kOvercurrentChansExist, "*ReadOvercurrentChansExistValue"},
                                value, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t get3081(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getOvertemperatureChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kOvertemperatureChansExist, "*ReadOvertemperatureChansExistValue"},
                                value, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t get3100(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getOpenChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kOpenChansExist, "*ReadOpenChansExistValue"},
                                value, &ITask::getReadAttributeBool);
}

KEX_EXPORT int32_t get2A09(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getOpenCurrentLoopChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kOpenCurrentLoopChansExist, "*ReadOpenCurrentLoopChansExistValue"},
                                value, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t get2A96(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getOpenThrmcplChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kOpenThrmcplChansExist, "*ReadOpenThrmcplChansExistValue"},
                                value, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t get2174(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getOverloadedChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kOverloadedChansExist, "*ReadOverloadedChansExistValue"},
                                value, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t get318F(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getInputLimitsFaultChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kInputLimitsFaultChansExist, "*ReadInputLimitsFaultChansExistValue"},
                                value, &ITask::getReadAttributeBool);
}

KEX_EXPORT int32_t get3118(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getPLL.UnlockedChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kPllUnlockedChansExist, "*ReadPLLUnlockedChansExistValue"},
                                value, &ITask::getReadAttributeBool);
}

KEX_EXPORT int32_t get3192(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getPowerSupplyFaultChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kPowerSupplyFaultChansExist, "*ReadPowerSupplyFaultChansExistValue"},
                                value, &ITask::getReadAttributeBool);
}

KEX_EXPORT int32_t get313D(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getSync.UnlockedChansExist", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kSyncUnlockedChansExist, "*ReadSyncUnlockedChansExistValue"},
                                value, &ITask::getReadAttributeBool);
}

KEX_EXPORT int32_t get2F70(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getAccessoryInsertionOrRemovalDetected", task, activeProperty, attributeID,
                                 extendedErrorInfo, Active::logged, kAccessoryInsertionOrRemovalDetected,
                                 "*ReadAccessoryInsertionOrRemovalDetectedValue"},
                                value, &ITask::getDeviceAttributeBool);
}

KEX_EXPORT int32_t get217A(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<U32>({"getRawDataWidth", task, activeProperty, attributeID, extendedErrorInfo, Active::logged,
                                kRawDataWidth, "*ReadRawDataWidthValue"},
                               value, &ITask::getReadAttributeU32);
}

KEX_EXPORT int32_t get217B(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<U32>({"getNumChans", task, activeProperty, attributeID, extendedErrorInfo, Active::logged,
                                kNumChans, "*ReadNumChansValue"},
                               value, &ITask::getReadAttributeU32);
}

// Its value's record name is not formed from its logged name as the others' are.
KEX_EXPORT int32_t get217C(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<U32>({"getDI.NumBooleansPerChan", task, activeProperty, attributeID, extendedErrorInfo,
                                Active::logged, kDigitalLinesBytesPerChan, "*ReadDigitalLinesBytesPerChanValue"},
                               value, &ITask::getReadAttributeU32);
}
