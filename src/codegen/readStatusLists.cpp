// The channel lists of a read's status, an accessor for each attribute: the channels in which a
// condition was detected (the partners of the flags one id lower), and the devices whose
// accessories were inserted or removed. The plug-in appends the names to the host's array; the
// active list is only logged.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/adapted.h"
#include "codegen/codecs/textArray.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::Active;
using accessors::ITask;
using accessors::TextArray;

namespace {

constexpr uint32_t kCommonModeRangeErrorChans = 0x2A99;
constexpr uint32_t kExcitFaultChans = 0x3089;
constexpr uint32_t kOvercurrentChans = 0x29E7;
constexpr uint32_t kOvertemperatureChans = 0x3082;
constexpr uint32_t kOpenChans = 0x3101;
constexpr uint32_t kOpenCurrentLoopChans = 0x2A0A;
constexpr uint32_t kOpenThrmcplChans = 0x2A97;
constexpr uint32_t kOverloadedChans = 0x2175;
constexpr uint32_t kInputLimitsFaultChans = 0x3190;
constexpr uint32_t kPllUnlockedChans = 0x3119;
constexpr uint32_t kPowerSupplyFaultChans = 0x3193;
constexpr uint32_t kSyncUnlockedChans = 0x313E;
constexpr uint32_t kDevsWithInsertedOrRemovedAccessories = 0x2F71;

} // namespace

KEX_EXPORT int32_t get2A99(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getCommonModeRangeErrorChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kCommonModeRangeErrorChans,
                                             "ReadCommonModeRangeErrorChansValue"},
                                            value, &ITask::getDeviceAttributeStringVtr);
}

KEX_EXPORT int32_t get3089(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getExcitFaultChans", task, activeProperty, attributeID, extendedErrorInfo,
                                             Active::logged, kExcitFaultChans, "ReadExcitFaultChansValue"},
                                            value, &ITask::getDeviceAttributeStringVtr);
}

KEX_EXPORT int32_t get29E7(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getOvercurrentChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kOvercurrentChans,
                                             "ReadOvercurrentChansValue"},
                                            value, &ITask::getDeviceAttributeStringVtr);
}

KEX_EXPORT int32_t get3082(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getOvertemperatureChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kOvertemperatureChans,
                                             "ReadOvertemperatureChansValue"},
                                            value, &ITask::getDeviceAttributeStringVtr);
}

KEX_EXPORT int32_t get3101(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getOpenChans", task, activeProperty, attributeID, extendedErrorInfo,
                                             Active::logged, kOpenChans, "ReadOpenChansValue"},
                                            value, &ITask::getReadAttributeStringVtr);
}

KEX_EXPORT int32_t get2A0A(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getOpenCurrentLoopChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kOpenCurrentLoopChans,
                                             "ReadOpenCurrentLoopChansValue"},
                                            value, &ITask::getDeviceAttributeStringVtr);
}

KEX_EXPORT int32_t get2A97(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getOpenThrmcplChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kOpenThrmcplChans,
                                             "ReadOpenThrmcplChansValue"},
                                            value, &ITask::getDeviceAttributeStringVtr);
}

KEX_EXPORT int32_t get2175(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getOverloadedChans", task, activeProperty, attributeID, extendedErrorInfo,
                                             Active::logged, kOverloadedChans, "ReadOverloadedChansValue"},
                                            value, &ITask::getDeviceAttributeStringVtr);
}

KEX_EXPORT int32_t get3190(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getInputLimitsFaultChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kInputLimitsFaultChans,
                                             "ReadInputLimitsFaultChansValue"},
                                            value, &ITask::getReadAttributeStringVtr);
}

KEX_EXPORT int32_t get3119(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getPLL.UnlockedChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kPllUnlockedChans,
                                             "ReadPLLUnlockedChansValue"},
                                            value, &ITask::getReadAttributeStringVtr);
}

KEX_EXPORT int32_t get3193(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getPowerSupplyFaultChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kPowerSupplyFaultChans,
                                             "ReadPowerSupplyFaultChansValue"},
                                            value, &ITask::getReadAttributeStringVtr);
}

KEX_EXPORT int32_t get313E(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>({"getSync.UnlockedChans", task, activeProperty, attributeID,
                                             extendedErrorInfo, Active::logged, kSyncUnlockedChans,
                                             "ReadSyncUnlockedChansValue"},
                                            value, &ITask::getReadAttributeStringVtr);
}

KEX_EXPORT int32_t get2F71(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo)
{
    return accessors::getThrough<TextArray>(
        {"getDevsWithInsertedOrRemovedAccessories", task, activeProperty, attributeID, extendedErrorInfo,
         Active::logged, kDevsWithInsertedOrRemovedAccessories, "ReadDevsWithInsertedOrRemovedAccessoriesValue"},
        value, &ITask::getDeviceAttributeStringVtr);
}
