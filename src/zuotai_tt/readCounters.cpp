// The counter reads: the values of counter input channels, scaled or as raw counts, one value or
// many; and the pairs that some counter measurements give (frequency and duty cycle, high and low
// time, high and low ticks).

#include "zuferry/interfaces/buffers.h"
#include "zuferry/ot/OTArrayAdapterFactories.h"
#include "zuotai_tt/frames/readCall.h"
#include "zuotai_tt/otread.h"
#include "zuotai_tt_mbcs/samples.h"

namespace {

using zumivraRedir::ITask;
using namespace zuferry::ot;
using frames::ErrorRecord;
using zuferry::interfaces::kShapeOneDimension;
using zuferry::interfaces::kShapeTwoDimensions;

// The reads that report with the log's own text, and those that take the runners' course and
// report the host's text once it is written.
constexpr ErrorRecord kLogTextForm = ErrorRecord::logText;
constexpr ErrorRecord kRunnerForm = ErrorRecord::hostTextWritten;

// The reads of one sample of each channel ask for exactly one.
constexpr int64_t kOneSample = 1;

template <class Interface>
using VectorRead = int64_t (ITask::*)(uint32_t, Interface*, zuferry_BufferLayout, int64_t, double, zuerr::Status*);
template <class Value> using ScalarRead = void (ITask::*)(uint32_t, double, Value*, zuerr::Status*);

// What a read records when it does not record its count.
frames::ReadInputs timeoutOnly(double timeout, const int32_t* incomingStatus = nullptr)
{
    return {nullptr, timeout, incomingStatus};
}

// A read into a host array: emptied on an incoming error, else one vector read of `count`
// samples per channel through the buffer that makeBuffer builds over the array; the array
// recorded as it then stands. The form says when the host's text is written.
template <class Element, unsigned Dimensions, class MakeBuffer, class Interface>
int32_t readArray(const frames::ArrayRead& read, int64_t count, uint32_t shape, MakeBuffer makeBuffer,
                  VectorRead<Interface> operation)
{
    return frames::readVectorIntoArray<Element, Dimensions>(read, frames::kCounterInput, makeBuffer, operation, shape,
                                                            count);
}

// A host output of a pair read: its name in the log, the host's location, and the member of the
// plug-in's pair that it receives.
template <class Pair, class Value> struct PairOutput {
    const char* name;
    Value* location;
    Value Pair::*member;
};

// One pair into a record of the export's own, which reaches the host's two outputs whenever the
// task was found: a member that the plug-in did not write reaches the host as 0.
template <class Pair, class Value>
int32_t readPair(const char* loggedName, uint64_t task, double timeout, PairOutput<Pair, Value> first,
                 PairOutput<Pair, Value> second, OtString errorInfo, calllog::TypeCode code, ScalarRead<Pair> operation)
{
    frames::ReadCall call(loggedName, task, kLogTextForm, timeoutOnly(timeout));
    call.run([&](zuerr::Status& status) {
        if (!otread::refuseNullData(first.location, status)) otread::refuseNullData(second.location, status);
    });
    Pair pair{};
    call.read([&](ITask& found, zuerr::Status& status) {
        (found.*operation)(frames::kCounterInput, timeout, &pair, &status);
    });
    if (call.task() != nullptr) {
        *first.location = pair.*first.member;
        *second.location = pair.*second.member;
    }
    return call.finish(errorInfo, [&](calllog::Records& out) {
        if (first.location == nullptr || second.location == nullptr) return;
        out.value(first.name, *first.location, code);
        out.value(second.name, *second.location, code);
    });
}

} // namespace

// ---- Counter values ----------------------------------------------------------------------------

KEX_EXPORT int32_t KexCtrRead1Chan1SampF64(uint64_t task, double timeout, double* data, OtString errorInfo)
{
    return frames::readValue("KexCtrRead1Chan1SampF64", task, frames::kCounterInput, timeout, data, errorInfo,
                             calllog::kF64, &ITask::readScaledScalarF64);
}

KEX_EXPORT int32_t KexCtrRead1Chan1SampU32(uint64_t task, double timeout, uint32_t* data, OtString errorInfo)
{
    return frames::readValue("KexCtrRead1Chan1SampU32", task, frames::kCounterInput, timeout, data, errorInfo,
                             calllog::kU32, &ITask::readBinaryScalarU32);
}

// The one-channel reads take a count that they do not record; the F64 one keeps its suffix in
// the log.
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DF64_130(uint64_t task, int32_t numSamples, double timeout,
                                                 int32_t incomingStatus, OtArray data, OtString errorInfo)
{
    return readArray<double, 1>({"KexCtrRead1ChanNSamp1DF64_130", task, kLogTextForm,
                                 timeoutOnly(timeout, &incomingStatus), data, errorInfo, calllog::kF64Array},
                                numSamples, kShapeOneDimension, frames::oriented(makeArrayBufferF64x1D, kOneChannel),
                                &ITask::readScaledVectorF64);
}

KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DU32_130(uint64_t task, int32_t numSamples, double timeout,
                                                 int32_t incomingStatus, OtArray data, OtString errorInfo)
{
    return readArray<uint32_t, 1>({"KexCtrRead1ChanNSamp1DU32", task, kLogTextForm,
                                   timeoutOnly(timeout, &incomingStatus), data, errorInfo, calllog::kU32Array},
                                  numSamples, kShapeOneDimension, frames::oriented(makeArrayBufferU32x1D, kOneChannel),
                                  &ITask::readBinaryVectorU32);
}

KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DF64(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                             OtString errorInfo)
{
    return KexCtrRead1ChanNSamp1DF64_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DU32(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                             OtString errorInfo)
{
    return KexCtrRead1ChanNSamp1DU32_130(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexCtrReadNChan1Samp1DU32(uint64_t task, double timeout, OtArray data, OtString errorInfo)
{
    return readArray<uint32_t, 1>(
        {"KexCtrReadNChan1Samp1DU32", task, kLogTextForm, timeoutOnly(timeout), data, errorInfo, calllog::kU32Array},
        kOneSample, kShapeOneDimension, frames::oriented(makeArrayBufferU32x1D, kOneSamplePerChannel),
        &ITask::readBinaryVectorU32);
}

KEX_EXPORT int32_t KexCtrReadNChan1Samp1DF64(uint64_t task, double timeout, OtArray data, OtString errorInfo)
{
    return readArray<double, 1>(
        {"KexCtrReadNChan1Samp1DF64", task, kRunnerForm, timeoutOnly(timeout), data, errorInfo, calllog::kF64Array},
        kOneSample, kShapeOneDimension, frames::oriented(makeArrayBufferF64x1D, kOneSamplePerChannel),
        &ITask::readScaledVectorF64);
}

KEX_EXPORT int32_t KexCtrReadNChanNSamp2DU32(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                             OtString errorInfo)
{
    return readArray<uint32_t, 2>(
        {"KexCtrReadNChanNSamp2DU32", task, kRunnerForm, {&numSamples, timeout}, data, errorInfo, calllog::kU32Array},
        numSamples, kShapeTwoDimensions, makeArrayBufferU32x2D, &ITask::readBinaryVectorU32);
}

KEX_EXPORT int32_t KexCtrReadNChanNSamp2DF64(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                             OtString errorInfo)
{
    return readArray<double, 2>(
        {"KexCtrReadNChanNSamp2DF64", task, kRunnerForm, {&numSamples, timeout}, data, errorInfo, calllog::kF64Array},
        numSamples, kShapeTwoDimensions, makeArrayBufferF64x2D, &ITask::readScaledVectorF64);
}

// ---- Counter pairs -----------------------------------------------------------------------------
// Logged without the "Ctr" of their names.

using DutyFreq = zuferry_DutyCycleAndFrequencyF64;
using HighLowTimes = zuferry_HighAndLowTimesF64;
using HighLowTicks = zuferry_HighAndLowTicksU32;

KEX_EXPORT int32_t KexCtrRead1Chan1SampFreq(uint64_t task, double timeout, double* frequency, double* dutyCycle,
                                            OtString errorInfo)
{
    return readPair<DutyFreq, double>("KexRead1Chan1SampFreq", task, timeout,
                                      {"*frequency", frequency, &DutyFreq::frequency},
                                      {"*dutyCycle", dutyCycle, &DutyFreq::dutyCycle}, errorInfo, calllog::kF64,
                                      &ITask::readScalarCounterDutyCycleAndFrequencyF64);
}

KEX_EXPORT int32_t KexCtrRead1Chan1SampTime(uint64_t task, double timeout, double* highTime, double* lowTime,
                                            OtString errorInfo)
{
    return readPair<HighLowTimes, double>("KexRead1Chan1SampTime", task, timeout,
                                          {"*highTime", highTime, &HighLowTimes::highTime},
                                          {"*lowTime", lowTime, &HighLowTimes::lowTime}, errorInfo, calllog::kF64,
                                          &ITask::readScalarCounterHighAndLowTimesF64);
}

KEX_EXPORT int32_t KexCtrRead1Chan1SampTicks(uint64_t task, double timeout, uint32_t* highTicks, uint32_t* lowTicks,
                                             OtString errorInfo)
{
    return readPair<HighLowTicks, uint32_t>("KexRead1Chan1SampTicks", task, timeout,
                                            {"*highTicks", highTicks, &HighLowTicks::highTicks},
                                            {"*lowTicks", lowTicks, &HighLowTicks::lowTicks}, errorInfo, calllog::kU32,
                                            &ITask::readScalarCounterHighAndLowTicksU32);
}

// An array of records of two values; "data" records the first values, not whole records.
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DFreq(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                              OtArray data, OtString errorInfo)
{
    return readArray<double, 1>({"KexRead1ChanNSamp1DFreq",
                                 task,
                                 kLogTextForm,
                                 {&numSamples, timeout, &incomingStatus},
                                 data,
                                 errorInfo,
                                 calllog::kF64Array},
                                numSamples, kShapeOneDimension, makeArrayBufferFreqDutyPairs,
                                &ITask::readVectorCounterDutyCycleAndFrequencyF64);
}

KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DTime(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                              OtArray data, OtString errorInfo)
{
    return readArray<double, 1>({"KexRead1ChanNSamp1DTime",
                                 task,
                                 kLogTextForm,
                                 {&numSamples, timeout, &incomingStatus},
                                 data,
                                 errorInfo,
                                 calllog::kF64Array},
                                numSamples, kShapeOneDimension, makeArrayBufferHighLowTimePairs,
                                &ITask::readVectorCounterHighAndLowTimesF64);
}

KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DTicks(uint64_t task, int32_t numSamples, double timeout,
                                               int32_t incomingStatus, OtArray data, OtString errorInfo)
{
    return readArray<uint32_t, 1>({"KexRead1ChanNSamp1DTicks",
                                   task,
                                   kLogTextForm,
                                   {&numSamples, timeout, &incomingStatus},
                                   data,
                                   errorInfo,
                                   calllog::kU32Array},
                                  numSamples, kShapeOneDimension, makeArrayBufferHighLowTickPairs,
                                  &ITask::readVectorCounterHighAndLowTicksU32);
}

// Here the older signature is the suffixed one.
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DFreq_110(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                                  OtString errorInfo)
{
    return KexCtrRead1ChanNSamp1DFreq(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DTime_110(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                                  OtString errorInfo)
{
    return KexCtrRead1ChanNSamp1DTime(task, numSamples, timeout, 0, data, errorInfo);
}

KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DTicks_110(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                                   OtString errorInfo)
{
    return KexCtrRead1ChanNSamp1DTicks(task, numSamples, timeout, 0, data, errorInfo);
}
