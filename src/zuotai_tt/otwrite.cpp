// The raw writes: samples in the hardware's own form, from one-dimensional host arrays of the
// sample's type; and the one check of the caller's locations that the writes share.

#include "zuotai_tt/otwrite.h"

#include "zuerr/errors.h"
#include "zuferry/ot/OTArrayAdapterFactories.h"
#include "zuotai_tt/frames/writeCall.h"
#include "zuotai_tt_mbcs/samples.h"

#include <algorithm>
#include <cmath>

namespace otwrite {

void failNullOutputs(zuerr::Status& status)
{
    status.fail(zuerr::kErrorInvalidParameter);
}

namespace {

// The sample types of analog waveforms, of which the writes expect the f64 one.
constexpr int32_t kFirstAnalogKind = 5;
constexpr int32_t kLastAnalogKind = 9;

// Two dts agree within this, absolutely or relative to the larger one.
constexpr double kDtTolerance = 1e-7;

// A NaN agrees with nothing.
bool dtsAgree(double dt, double expected)
{
    const double difference = std::fabs(dt - expected);
    return difference <= kDtTolerance || difference <= kDtTolerance * std::max(std::fabs(dt), std::fabs(expected));
}

} // namespace

void checkWaveformKind(const zuferry::SampleBlock& block, int32_t expectedKind, zuerr::Status& status)
{
    if (status.isError() || block.kind == expectedKind) return;
    if (expectedKind == zuferry::kWaveformKindDigital) {
        status.fail(zuerr::kErrorDigitalWaveformExpected);
    } else if (expectedKind >= kFirstAnalogKind && expectedKind <= kLastAnalogKind) {
        status.fail(zuerr::kErrorAnalogWaveformExpected);
    } else {
        status.fail(zuerr::kErrorBadSelector);
    }
}

// A count that differs is reported before a dt that differs.
void checkWaveformsConsistent(const zuferry::SampleBlock& block, uint32_t expectedSamples, double expectedDt,
                              bool checkDt, zuerr::Status& status)
{
    if (status.isError()) return;
    if (static_cast<uint32_t>(block.sampleCount) != expectedSamples) {
        status.fail(zuerr::kErrorInconsistentNumSamplesToWrite);
    }
    if (checkDt && !dtsAgree(block.dt, expectedDt)) status.fail(zuerr::kErrorInconsistentDTToWrite);
}

void refuseSeveralSamples(uint64_t firstWaveformSamples, zuerr::Status& status)
{
    if (firstWaveformSamples > 1) status.fail(zuerr::kErrorWroteMultiSampsUsingSingleSampWrite);
}

} // namespace otwrite

namespace {

using zumivraRedir::ITask;
using namespace zuferry::ot;

// One raw write: its inputs recorded (the flag under the code the export gives it), the buffer
// that the factory builds over the array, one operation of the task, which takes no layout.
template <class Element, class Factory, class Operation>
int32_t writeRaw(const frames::WriteInputs& write, calllog::TypeCode dataCode, Factory makeBuffer, Operation operation,
                 OtArray data)
{
    frames::WriteCall call(write.loggedName, write.task, write.numSamplesWritten);
    call.params([&](calllog::Records& in) {
        write.record(in);
        in.array1D<Element>("data", data, dataCode);
    });
    call.write([&](ITask& found, zuerr::Status& status) {
        auto buffer = makeBuffer(host::asHandle(data));
        return (found.*operation)(frames::kAnalogOutput, buffer.interface(), write.flag(), write.timeout, &status);
    });
    return call.finish(write.errorInfo);
}

template <class Interface> auto signedBuffer()
{
    return [](host::UHandle handle) { return makeWriteArrayBufferSigned1D<Interface>(handle); };
}
template <class Interface> auto unsignedBuffer()
{
    return [](host::UHandle handle) { return makeWriteArrayBufferUnsigned1D<Interface>(handle, kOneChannel); };
}

} // namespace

KEX_EXPORT int32_t KexWriteRawI8Array(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                      int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeRaw<int8_t>(
        {"KexWriteRawI8Array", task, timeout, autoStart, numSamplesWritten, errorInfo, calllog::kBool},
        calllog::kI8Array, signedBuffer<zuferry_IBufferI8>(), &ITask::writeRawI8, data);
}

KEX_EXPORT int32_t KexWriteRawU8Array(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                      int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeRaw<uint8_t>(
        {"KexWriteRawU8Array", task, timeout, autoStart, numSamplesWritten, errorInfo, calllog::kU8}, calllog::kU8Array,
        unsignedBuffer<zuferry_IBufferU8>(), &ITask::writeRawU8, data);
}

KEX_EXPORT int32_t KexWriteRawI16Array(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                       int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeRaw<int16_t>(
        {"KexWriteRawI16Array", task, timeout, autoStart, numSamplesWritten, errorInfo, calllog::kBool},
        calllog::kI16Array, signedBuffer<zuferry_IBufferI16>(), &ITask::writeRawI16, data);
}

KEX_EXPORT int32_t KexWriteRawU16Array(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                       int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeRaw<uint16_t>(
        {"KexWriteRawU16Array", task, timeout, autoStart, numSamplesWritten, errorInfo, calllog::kU8},
        calllog::kU16Array, unsignedBuffer<zuferry_IBufferU16>(), &ITask::writeRawU16, data);
}

KEX_EXPORT int32_t KexWriteRawI32Array(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                       int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeRaw<int32_t>(
        {"KexWriteRawI32Array", task, timeout, autoStart, numSamplesWritten, errorInfo, calllog::kBool},
        calllog::kI32Array, signedBuffer<zuferry_IBufferI32>(), &ITask::writeRawI32, data);
}

KEX_EXPORT int32_t KexWriteRawU32Array(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                       int32_t* numSamplesWritten, OtString errorInfo)
{
    return writeRaw<uint32_t>(
        {"KexWriteRawU32Array", task, timeout, autoStart, numSamplesWritten, errorInfo, calllog::kU8},
        calllog::kU32Array, unsignedBuffer<zuferry_IBufferU32>(), &ITask::writeRawU32, data);
}
