// The raw reads: the driver's samples as the hardware delivered them, into one-dimensional host
// arrays of the sample's own type; and the one check that the reads into a caller's location
// share.

#include "zuotai_tt/otread.h"

#include "zuerr/errors.h"
#include "zuferry/ot/OTArrayAdapterFactories.h"
#include "zuotai_tt/frames/readCall.h"
#include "zuotai_tt_mbcs/samples.h"

namespace otread {

void failNullData(zuerr::Status& status)
{
    status.fail(zuerr::kErrorInvalidParameter);
}

} // namespace otread

namespace {

using zumivraRedir::ITask;
using namespace zuferry::ot;

// One raw read: the buffer that the factory builds over the array, one operation of the task.
template <class Element, class Factory, class Operation>
int32_t readRaw(const char* loggedName, frames::ErrorRecord form, calllog::TypeCode code, Factory makeBuffer,
                Operation operation, uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                OtArray data, OtString errorInfo)
{
    return frames::readIntoArray<Element, 1>(
        {loggedName, task, form, {&numSamples, timeout, &incomingStatus}, data, errorInfo, code},
        [&](ITask& found, zuerr::Status& status) {
            auto buffer = makeBuffer(host::asHandle(data));
            // The count reaches the host as the array's size, which the plug-in sets.
            int64_t samplesRead = 0;
            (found.*operation)(frames::kAnalogInput, buffer.interface(), numSamples, timeout, &samplesRead, &status);
        });
}

} // namespace

KEX_EXPORT int32_t KexReadRawI8Array_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                         OtArray data, OtString errorInfo)
{
    return readRaw<int8_t>("KexReadRawI8Array", frames::ErrorRecord::logText, calllog::kI8Array, makeArrayBufferI8x1D,
                           &ITask::readRawI8, task, numSamples, timeout, incomingStatus, data, errorInfo);
}

KEX_EXPORT int32_t KexReadRawU8Array_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                         OtArray data, OtString errorInfo)
{
    return readRaw<uint8_t>("KexReadRawU8Array", frames::ErrorRecord::logText, calllog::kU8Array,
                            frames::oriented(makeArrayBufferU8x1D, kOneChannel), &ITask::readRawU8, task, numSamples,
                            timeout, incomingStatus, data, errorInfo);
}

KEX_EXPORT int32_t KexReadRawI16Array_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                          OtArray data, OtString errorInfo)
{
    return readRaw<int16_t>("KexReadRawI16Array", frames::ErrorRecord::hostText, calllog::kI16Array,
                            makeArrayBufferI16x1D, &ITask::readRawI16, task, numSamples, timeout, incomingStatus, data,
                            errorInfo);
}

KEX_EXPORT int32_t KexReadRawU16Array_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                          OtArray data, OtString errorInfo)
{
    return readRaw<uint16_t>("KexReadRawU16Array", frames::ErrorRecord::hostText, calllog::kU16Array,
                             frames::oriented(makeArrayBufferU16x1D, kOneChannel), &ITask::readRawU16, task, numSamples,
                             timeout, incomingStatus, data, errorInfo);
}

KEX_EXPORT int32_t KexReadRawI32Array_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                          OtArray data, OtString errorInfo)
{
    return readRaw<int32_t>("KexReadRawI32Array", frames::ErrorRecord::hostText, calllog::kI32Array,
                            makeArrayBufferI32x1D, &ITask::readRawI32, task, numSamples, timeout, incomingStatus, data,
                            errorInfo);
}

KEX_EXPORT int32_t KexReadRawU32Array_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                          OtArray data, OtString errorInfo)
{
    return readRaw<uint32_t>("KexReadRawU32Array", frames::ErrorRecord::hostText, calllog::kU32Array,
                             frames::oriented(makeArrayBufferU32x1D, kOneChannel), &ITask::readRawU32, task, numSamples,
                             timeout, incomingStatus, data, errorInfo);
}

KEX_EXPORT int32_t KexReadRawI8Array(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                     OtString errorInfo)
{
    return KexReadRawI8Array_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadRawU8Array(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                     OtString errorInfo)
{
    return KexReadRawU8Array_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadRawI16Array(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                      OtString errorInfo)
{
    return KexReadRawI16Array_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadRawU16Array(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                      OtString errorInfo)
{
    return KexReadRawU16Array_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadRawI32Array(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                      OtString errorInfo)
{
    return KexReadRawI32Array_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadRawU32Array(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                      OtString errorInfo)
{
    return KexReadRawU32Array_130(task, numSamples, timeout, 0, data, errorInfo);
}
