// Two options of a task's reads, an accessor for each attribute: the waveform attribute (an
// enumerated value) and whether a read takes all available samples (a flag). The plug-in keeps
// both; the active list is only logged.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/enumeration.h"
#include "codegen/codecs/plain.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::Active;
using accessors::Bool;
using accessors::Enumerated;
using accessors::ITask;

namespace {

constexpr uint32_t kWaveformAttribute = 0x1225;
constexpr uint32_t kReadAllAvailableSamples = 0x1215;

} // namespace

KEX_EXPORT int32_t get1225(uint64_t task, OtString* activeProperty, uint32_t attributeID, int32_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Enumerated>({"getWfmAttr", task, activeProperty, attributeID, extendedErrorInfo,
                                       Active::logged, kWaveformAttribute, "*ReadWfmAttrValue"},
                                      value, &ITask::getReadAttributeI32);
}

KEX_EXPORT int32_t set1225(uint64_t task, OtString* activeProperty, uint32_t attributeID, const int32_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::set<Enumerated>({"setWfmAttr", task, activeProperty, attributeID, extendedErrorInfo,
                                       Active::logged, kWaveformAttribute, "*ReadWfmAttrValue"},
                                      value, &ITask::setReadAttributeI32);
}

KEX_EXPORT int32_t reset1225(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::reset(
        {"resetWfmAttr", task, activeProperty, attributeID, extendedErrorInfo, Active::logged, kWaveformAttribute},
        &ITask::resetReadAttributeI32);
}

KEX_EXPORT int32_t get1215(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Bool>({"getReadAllAvailSamp", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kReadAllAvailableSamples, "*ReadReadAllAvailSampValue"},
                                value, &ITask::getReadAttributeBool);
}

KEX_EXPORT int32_t set1215(uint64_t task, OtString* activeProperty, uint32_t attributeID, const uint8_t* value,
                           OtString* extendedErrorInfo)
{
    return accessors::set<Bool>({"setReadAllAvailSamp", task, activeProperty, attributeID, extendedErrorInfo,
                                 Active::logged, kReadAllAvailableSamples, "*ReadReadAllAvailSampValue"},
                                value, &ITask::setReadAttributeBool);
}

KEX_EXPORT int32_t reset1215(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::reset({"resetReadAllAvailSamp", task, activeProperty, attributeID, extendedErrorInfo,
                             Active::logged, kReadAllAvailableSamples},
                            &ITask::resetReadAttributeBool);
}
