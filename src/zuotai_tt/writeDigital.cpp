// The digital writes of one sample: line states (a byte each, as the host keeps its booleans)
// of one line, of one channel's lines, of one line per channel or of every channel's lines; and
// whole port values of 8, 16 or 32 bits, of one channel or one per channel.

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

// Element i of the host's array is the port value of channel i.
template <class Interface>
int32_t writePorts(const WriteInputs& write, OtArray data, calllog::TypeCode dataCode, VectorWrite<Interface> operation)
{
    return writeArray<typename Interface::ElementType, 1>(
        write, data, dataCode,
        [](host::UHandle handle) { return makeWriteArrayBufferUnsigned1D<Interface>(handle, kOneSamplePerChannel); },
        operation, frames::kDigitalOutput, kShapeOneDimension);
}

// The line states of a one-dimensional host array, one channel's lines or one line per channel.
int32_t writeLines(const WriteInputs& write, OtArray data, uint32_t orientation, uint32_t lineLayout)
{
    return writeArray<uint8_t, 1>(
        write, data, calllog::kU8Array,
        [&](host::UHandle handle) { return makeWriteArrayLineBuffer1D(handle, orientation, lineLayout); },
        &ITask::writeLineVectorU8, frames::kDigitalOutput, kShapeOneDimension);
}

} // namespace

KEX_EXPORT int32_t KexWrite1Chan1Samp1LineBool(uint64_t task, double timeout, uint8_t autoStart, const uint8_t* data,
                                               int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeValue({"KexWrite1Chan1Samp1LineBool", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
                      calllog::kBool, &ITask::writeLineScalarU8, frames::kDigitalOutput);
}

KEX_EXPORT int32_t KexWrite1Chan1SampNLine1DBool(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                                 int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeLines({"KexWrite1Chan1SampNLine1DBool", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
                      kOneChannel, kLineCountPerChannel);
}

KEX_EXPORT int32_t KexWriteNChan1Samp1Line1DBool(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                                 int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeLines({"KexWriteNChan1Samp1Line1DBool", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
                      kOneSamplePerChannel, kCommonLineCount);
}

// A row of the host's array is a channel, its columns that channel's lines.
KEX_EXPORT int32_t KexWriteNChan1SampNLine2DBool(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                                 int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeArray<uint8_t, 2>(
        {"KexWriteNChan1SampNLine2DBool", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
        calllog::kU8Array, makeWriteArrayLineBuffer2D, &ITask::writeLineVectorU8, frames::kDigitalOutput,
        kShapeTwoDimensions);
}

KEX_EXPORT int32_t KexWriteNChan1Samp1DU8Port(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                              int32_t* numSamplesWritten, OtString errorInfo)
{
    return writePorts<zuferry_IBufferU8>(
        {"KexWriteNChan1Samp1DU8Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, data, calllog::kU8Array,
        &ITask::writePortVectorU8);
}

KEX_EXPORT int32_t KexWrite1Chan1SampU8Port(uint64_t task, double timeout, uint8_t autoStart, const uint8_t* data,
                                            int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeValue({"KexWrite1Chan1SampU8Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
                      calllog::kU8, &ITask::writePortScalarU8, frames::kDigitalOutput);
}

KEX_EXPORT int32_t KexWriteNChan1Samp1DU16Port(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                               int32_t* numSamplesWritten, OtString errorInfo)
{
    return writePorts<zuferry_IBufferU16>(
        {"KexWriteNChan1Samp1DU16Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
        calllog::kU16Array, &ITask::writePortVectorU16);
}

KEX_EXPORT int32_t KexWrite1Chan1SampU16Port(uint64_t task, double timeout, uint8_t autoStart, const uint16_t* data,
                                             int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeValue({"KexWrite1Chan1SampU16Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
                      calllog::kU16, &ITask::writePortScalarU16, frames::kDigitalOutput);
}

KEX_EXPORT int32_t KexWriteNChan1Samp1DU32Port(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                               int32_t* numSamplesWritten, OtString errorInfo)
{
    return writePorts<zuferry_IBufferU32>(
        {"KexWriteNChan1Samp1DU32Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
        calllog::kU32Array, &ITask::writePortVectorU32);
}

KEX_EXPORT int32_t KexWrite1Chan1SampU32Port(uint64_t task, double timeout, uint8_t autoStart, const uint32_t* data,
                                             int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeValue({"KexWrite1Chan1SampU32Port", task, timeout, autoStart, numSamplesWritten, errorInfo}, data,
                      calllog::kU32, &ITask::writePortScalarU32, frames::kDigitalOutput);
}
