// The analog reads into numbers: unscaled samples of N channels into 2-D integer arrays, scaled
// samples as doubles into a 2-D array, a 1-D array of one sample per channel or of one channel's
// samples, and one number. The plug-in sizes the host's array through the adapter, whose
// orientation holds a 1-D read to its shape.

#include "zuferry/interfaces/buffers.h"
#include "zuferry/ot/OTArrayAdapterFactories.h"
#include "zuotai_tt/frames/readCall.h"
#include "zuotai_tt/otread.h"
#include "zuotai_tt_mbcs/samples.h"

namespace {

using frames::ErrorRecord;
using zumivraRedir::ITask;
using namespace zuferry::ot;
using zuferry::interfaces::kShapeOneDimension;
using zuferry::interfaces::kShapeTwoDimensions;

// Every vector read takes the runners' course; the unscaled I16 and I32 reads and the one-channel
// read report with the log's own text, the others as the runners do, with the host's text once it
// is written.
constexpr ErrorRecord kLogTextForm = ErrorRecord::logText;
constexpr ErrorRecord kRunnerForm = ErrorRecord::hostTextWritten;

// The read that asks for one sample of each channel, whatever the task's timing.
constexpr int64_t kOneSample = 1;

// One vector read into the host's array on the runners' course, with the buffer that the factory
// builds over the array.
template <class Element, unsigned Dimensions, class Factory, class Operation>
int32_t readNumbers(const frames::ArrayRead& read, Factory makeBuffer, Operation operation, uint32_t shape,
                    int64_t count)
{
    return frames::readVectorIntoArray<Element, Dimensions>(read, frames::kAnalogInput, makeBuffer, operation, shape,
                                                            count);
}

} // namespace

KEX_EXPORT int32_t KexReadNChanNSamp2DI16Unscaled_130(uint64_t task, int32_t numSamples, double timeout,
                                                      int32_t incomingStatus, OtArray data, OtString errorInfo)
{
    return readNumbers<int16_t, 2>({"KexReadNChanNSamp2DI16Unscaled",
                                    task,
                                    kLogTextForm,
                                    {&numSamples, timeout, &incomingStatus},
                                    data,
                                    errorInfo,
                                    calllog::kI16Array},
                                   makeArrayBufferI16x2D, &ITask::readBinaryVectorI16, kShapeTwoDimensions, numSamples);
}

KEX_EXPORT int32_t KexReadNChanNSamp2DI32Unscaled_130(uint64_t task, int32_t numSamples, double timeout,
                                                      int32_t incomingStatus, OtArray data, OtString errorInfo)
{
    return readNumbers<int32_t, 2>({"KexReadNChanNSamp2DI32Unscaled",
                                    task,
                                    kLogTextForm,
                                    {&numSamples, timeout, &incomingStatus},
                                    data,
                                    errorInfo,
                                    calllog::kI32Array},
                                   makeArrayBufferI32x2D, &ITask::readBinaryVectorI32, kShapeTwoDimensions, numSamples);
}

KEX_EXPORT int32_t KexReadNChanNSamp2DU32Unscaled_130(uint64_t task, int32_t numSamples, double timeout,
                                                      int32_t incomingStatus, OtArray data, OtString errorInfo)
{
    return readNumbers<uint32_t, 2>({"KexReadNChanNSamp2DU32Unscaled",
                                     task,
                                     kRunnerForm,
                                     {&numSamples, timeout, &incomingStatus},
                                     data,
                                     errorInfo,
                                     calllog::kU32Array},
                                    makeArrayBufferU32x2D, &ITask::readBinaryVectorU32, kShapeTwoDimensions,
                                    numSamples);
}

KEX_EXPORT int32_t KexReadNChanNSamp2DF64_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                              OtArray data, OtString errorInfo)
{
    return readNumbers<double, 2>({"KexReadNChanNSamp2DF64",
                                   task,
                                   kRunnerForm,
                                   {&numSamples, timeout, &incomingStatus},
                                   data,
                                   errorInfo,
                                   calllog::kF64Array},
                                  makeArrayBufferF64x2D, &ITask::readScaledVectorF64, kShapeTwoDimensions, numSamples);
}

// No "numSamples" to record: the count is always one.
KEX_EXPORT int32_t KexReadNChan1Samp1DF64_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                              OtString errorInfo)
{
    return readNumbers<double, 1>({"KexReadNChan1Samp1DF64",
                                   task,
                                   kRunnerForm,
                                   {nullptr, timeout, &incomingStatus},
                                   data,
                                   errorInfo,
                                   calllog::kF64Array},
                                  frames::oriented(makeArrayBufferF64x1D, kOneSamplePerChannel),
                                  &ITask::readScaledVectorF64, kShapeOneDimension, kOneSample);
}

KEX_EXPORT int32_t KexRead1ChanNSamp1DF64_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                              OtArray data, OtString errorInfo)
{
    return readNumbers<double, 1>({"KexRead1ChanNSamp1DF64",
                                   task,
                                   kLogTextForm,
                                   {&numSamples, timeout, &incomingStatus},
                                   data,
                                   errorInfo,
                                   calllog::kF64Array},
                                  frames::oriented(makeArrayBufferF64x1D, kOneChannel), &ITask::readScaledVectorF64,
                                  kShapeOneDimension, numSamples);
}

// The plug-in writes the sample through the host's pointer; the library never does.
KEX_EXPORT int32_t KexRead1Chan1SampF64(uint64_t task, double timeout, double* data, OtString errorInfo)
{
    return frames::readValue("KexRead1Chan1SampF64", task, frames::kAnalogInput, timeout, data, errorInfo,
                             calllog::kF64, &ITask::readScaledScalarF64);
}

KEX_EXPORT int32_t KexReadNChanNSamp2DI16Unscaled(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                                  OtString errorInfo)
{
    return KexReadNChanNSamp2DI16Unscaled_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChanNSamp2DI32Unscaled(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                                  OtString errorInfo)
{
    return KexReadNChanNSamp2DI32Unscaled_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChanNSamp2DU32Unscaled(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                                  OtString errorInfo)
{
    return KexReadNChanNSamp2DU32Unscaled_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChanNSamp2DF64(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                          OtString errorInfo)
{
    return KexReadNChanNSamp2DF64_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexReadNChan1Samp1DF64(uint64_t task, double timeout, OtArray data, OtString errorInfo)
{
    return KexReadNChan1Samp1DF64_130(task, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexRead1ChanNSamp1DF64(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                          OtString errorInfo)
{
    return KexRead1ChanNSamp1DF64_130(task, numSamples, timeout, 0, data, errorInfo);
}
