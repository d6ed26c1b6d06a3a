// The numeric writes besides the raw ones: scaled and unscaled analog samples and port values
// from two-dimensional host arrays (a row per channel), one scaled value per channel, and one
// scaled value.

#include "zuferry/interfaces/buffers.h"
#include "zuferry/ot/OTArrayAdapterFactories.h"
#include "zuotai_tt/frames/writeCall.h"
#include "zuotai_tt_mbcs/samples.h"

namespace {

using zumivraRedir::ITask;
using namespace zuferry::ot;
using zuferry::interfaces::kShapeOneDimension;
using zuferry::interfaces::kShapeTwoDimensions;

using frames::ValueWrite;
using frames::VectorWrite;
using frames::writeArray;
using frames::WriteInputs;
using frames::writeValue;

// A row of the host's array is a channel, its columns that channel's samples.
template <class Interface>
int32_t writeRows(const WriteInputs& write, OtArray data, calllog::TypeCode dataCode, VectorWrite<Interface> operation,
                  uint32_t channelKind)
{
    return writeArray<typename Interface::ElementType, 2>(
        write, data, dataCode, [](host::UHandle handle) { return makeWriteArrayBuffer2D<Interface>(handle); },
        operation, channelKind, kShapeTwoDimensions);
}

} // namespace

KEX_EXPORT int32_t KexWriteNChanNSamp2DI16Unscaled(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                                   int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeRows<zuferry_IBufferI16>(
        {"KexWriteNChanNSamp2DI16Unscaled", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
        calllog::kI16Array, &ITask::writeBinaryVectorI16, frames::kAnalogOutput);
}

KEX_EXPORT int32_t KexWriteNChanNSamp2DI32Unscaled(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                                   int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeRows<zuferry_IBufferI32>(
        {"KexWriteNChanNSamp2DI32Unscaled", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
        calllog::kI32Array, &ITask::writeBinaryVectorI32, frames::kAnalogOutput);
}

KEX_EXPORT int32_t KexWriteNChanNSamp2DF64(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                           int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeRows<zuferry_IBufferF64>(
        {"KexWriteNChanNSamp2DF64", task, timeout, autoStart, numSamplesWritten, errorInfo}, data, calllog::kF64Array,
        &ITask::writeScaledVectorF64, frames::kAnalogOutput);
}

KEX_EXPORT int32_t KexWriteNChanNSamp2DU8Port(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                              int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeRows<zuferry_IBufferU8>(
        {"KexWriteNChanNSamp2DU8Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, data, calllog::kU8Array,
        &ITask::writePortVectorU8, frames::kDigitalOutput);
}

KEX_EXPORT int32_t KexWriteNChanNSamp2DU16Port(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                               int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeRows<zuferry_IBufferU16>(
        {"KexWriteNChanNSamp2DU16Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
        calllog::kU16Array, &ITask::writePortVectorU16, frames::kDigitalOutput);
}

KEX_EXPORT int32_t KexWriteNChanNSamp2DU32Port(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                               int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeRows<zuferry_IBufferU32>(
        {"KexWriteNChanNSamp2DU32Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
        calllog::kU32Array, &ITask::writePortVectorU32, frames::kDigitalOutput);
}

// Element n of the host's array is the one sample of channel n.
KEX_EXPORT int32_t KexWriteNChan1Samp1DF64(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                           int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeArray<double, 1>({"KexWriteNChan1Samp1DF64", task, timeout, autoStart, numSamplesWritten, errorInfo},
                                 data, calllog::kF64Array, makeWriteArrayBufferF64x1D, &ITask::writeScaledVectorF64,
                                 frames::kAnalogOutput, kShapeOneDimension);
}

KEX_EXPORT int32_t KexWrite1Chan1SampF64(uint64_t task, double timeout, uint8_t autoStart, const double* data,
                                         int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeValue({"KexWrite1Chan1SampF64", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
                      calllog::kF64, &ITask::writeScaledScalarF64, frames::kAnalogOutput);
}
