// The sizes of a task's input and output buffers and of the devices' onboard buffers. Each
// accessor serves its own attribute alone; the active list reaches only the call log.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/size.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::ITask;
using accessors::Size32;

namespace {

constexpr auto kLogged = accessors::Active::logged;
constexpr uint32_t kInputBufferSize = 0x186C;
constexpr uint32_t kInputOnboardBufferSize = 0x230A;
constexpr uint32_t kOutputBufferSize = 0x186D;
constexpr uint32_t kOutputOnboardBufferSize = 0x230B;

} // namespace

KEX_EXPORT int32_t get186C(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Size32>({"getInput.BufSize", task, activeProperty, attributeID, extendedErrorInfo, kLogged,
                                   kInputBufferSize, "*BufInputBufSizeValue"},
                                  paramValue, &ITask::getBufferAttributeSize);
}

KEX_EXPORT int32_t set186C(uint64_t task, OtString* activeProperty, uint32_t attributeID, const uint32_t* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::set<Size32>({"setInput.BufSize", task, activeProperty, attributeID, extendedErrorInfo, kLogged,
                                   kInputBufferSize, "*BufInputBufSizeValue"},
                                  paramValue, &ITask::setBufferAttributeSize);
}

KEX_EXPORT int32_t reset186C(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::reset(
        {"resetInput.BufSize", task, activeProperty, attributeID, extendedErrorInfo, kLogged, kInputBufferSize},
        &ITask::resetBufferAttributeSize);
}

KEX_EXPORT int32_t get230A(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Size32>({"getInput.OnbrdBufSize", task, activeProperty, attributeID, extendedErrorInfo,
                                   kLogged, kInputOnboardBufferSize, "*BufInputOnbrdBufSizeValue"},
                                  paramValue, &ITask::getBufferAttributeSize);
}

KEX_EXPORT int32_t get186D(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Size32>({"getOutput.BufSize", task, activeProperty, attributeID, extendedErrorInfo, kLogged,
                                   kOutputBufferSize, "*BufOutputBufSizeValue"},
                                  paramValue, &ITask::getBufferAttributeSize);
}

KEX_EXPORT int32_t set186D(uint64_t task, OtString* activeProperty, uint32_t attributeID, const uint32_t* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::set<Size32>({"setOutput.BufSize", task, activeProperty, attributeID, extendedErrorInfo, kLogged,
                                   kOutputBufferSize, "*BufOutputBufSizeValue"},
                                  paramValue, &ITask::setBufferAttributeSize);
}

KEX_EXPORT int32_t reset186D(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::reset(
        {"resetOutput.BufSize", task, activeProperty, attributeID, extendedErrorInfo, kLogged, kOutputBufferSize},
        &ITask::resetBufferAttributeSize);
}

KEX_EXPORT int32_t get230B(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::get<Size32>({"getOutput.OnbrdBufSize", task, activeProperty, attributeID, extendedErrorInfo,
                                   kLogged, kOutputOnboardBufferSize, "*BufOutputOnbrdBufSizeValue"},
                                  paramValue, &ITask::getBufferAttributeSize);
}

KEX_EXPORT int32_t set230B(uint64_t task, OtString* activeProperty, uint32_t attributeID, const uint32_t* paramValue,
                           OtString* extendedErrorInfo)
{
    return accessors::set<Size32>({"setOutput.OnbrdBufSize", task, activeProperty, attributeID, extendedErrorInfo,
                                   kLogged, kOutputOnboardBufferSize, "*BufOutputOnbrdBufSizeValue"},
                                  paramValue, &ITask::setBufferAttributeSize);
}

KEX_EXPORT int32_t reset230B(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::reset({"resetOutput.OnbrdBufSize", task, activeProperty, attributeID, extendedErrorInfo, kLogged,
                             kOutputOnboardBufferSize},
                            &ITask::resetBufferAttributeSize);
}
