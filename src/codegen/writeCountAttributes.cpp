// The write counts by attribute id: the raw data width, the number of channels and the booleans
// per channel of digital output. Each accessor serves its own attribute alone; the active list
// is recorded and the operation receives the empty list.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/plain.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::Active;
using accessors::ITask;

namespace {
using accessors::U32;
constexpr uint32_t kWriteRawDataWidth = 0x217D;
constexpr uint32_t kWriteNumChans = 0x217E;
constexpr uint32_t kWriteDigitalLinesBytesPerChan = 0x217F;
} // namespace

KEX_EXPORT int32_t get217D(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::get<U32>({"getRawDataWidth", task, activeProperty, attributeID, extendedErrorInfo, Active::logged,
                                kWriteRawDataWidth, "*WriteRawDataWidthValue"},
                               paramValue, &ITask::getWriteAttributeU32);
}

// Recorded under the write attribute's own name, which is the same as get2181's.
KEX_EXPORT int32_t get217E(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::get<U32>({"getNumChans", task, activeProperty, attributeID, extendedErrorInfo, Active::logged,
                                kWriteNumChans, "*WriteNumChansValue"},
                               paramValue, &ITask::getWriteAttributeU32);
}

KEX_EXPORT int32_t get217F(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::get<U32>({"getDO.NumBooleansPerChan", task, activeProperty, attributeID, extendedErrorInfo,
                                Active::logged, kWriteDigitalLinesBytesPerChan, "*WriteDigitalLinesBytesPerChanValue"},
                               paramValue, &ITask::getWriteAttributeU32);
}
