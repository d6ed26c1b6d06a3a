// The counter writes: pulse specifications as a frequency with a duty cycle, a high with a low
// time, or a high with a low tick count; one pair for the task's one channel, one pair for each
// channel, or several pairs for the one channel.

#include "zuferry/interfaces/buffers.h"
#include "zuferry/ot/OTArrayAdapterFactories.h"
#include "zuotai_tt/frames/writeCall.h"
#include "zuotai_tt_mbcs/samples.h"

#include <type_traits>

namespace {

using zumivraRedir::ITask;
using namespace zuferry::ot;
using zuferry::interfaces::kShapeOneDimension;

using frames::VectorWrite;
using frames::writeArray;
using frames::WriteInputs;

template <class Pair> using PairWrite = int64_t (ITask::*)(uint32_t, uint8_t, double, Pair, zuerr::Status*);

// One of the two values of a pair, as the host passes it.
template <class Value> struct Named {
    const char* name;
    Value value;
};
template <class Value>
constexpr calllog::TypeCode kValueCode = std::is_same_v<Value, double> ? calllog::kF64 : calllog::kU32;

// One pair: the two values recorded in the host's order, the pair in the task's.
template <class Value, class Pair>
int32_t writePair(const WriteInputs& write, Named<Value> first, Named<Value> second, Pair pair,
                  PairWrite<Pair> operation)
{
    frames::WriteCall call(write.loggedName, write.task, write.numSamplesWritten);
    call.params([&](calllog::Records& in) {
        write.record(in);
        in.value(first.name, first.value, kValueCode<Value>);
        in.value(second.name, second.value, kValueCode<Value>);
    });
    call.write([&](ITask& found, zuerr::Status& status) {
        return (found.*operation)(frames::kCounterOutput, write.flag(), write.timeout, pair, &status);
    });
    return call.finish(write.errorInfo);
}

// The pairs of a host array, a pair a sample: one of each channel, or all of the one channel. The
// log counts their values, not the pairs.
template <class Value, class Interface>
int32_t writePairs(const WriteInputs& write, OtArray data, uint32_t orientation, VectorWrite<Interface> operation)
{
    const auto makeBuffer = [orientation](host::UHandle handle) {
        if constexpr (std::is_same_v<Value, double>) {
            return makeWriteArrayBufferF64Pairs1D<Interface>(handle, orientation);
        } else {
            return makeWriteArrayBufferUnsigned1D<Interface>(handle, orientation);
        }
    };
    return writeArray<Value, 1>(write, data, std::is_same_v<Value, double> ? calllog::kF64Array : calllog::kU32Array,
                                makeBuffer, operation, frames::kCounterOutput, kShapeOneDimension);
}

} // namespace

KEX_EXPORT int32_t KexWrite1Chan1SampCtrFreq(uint64_t task, double timeout, uint8_t autoStart, double frequency,
                                             double dutyCycle, int32_t* numSamplesWritten, OtString errorInfo)
{
    return writePair({"KexWrite1Chan1SampCtrFreq", task, timeout, autoStart, numSamplesWritten, errorInfo},
                     Named<double>{"frequency", frequency}, Named<double>{"dutyCycle", dutyCycle},
                     zuferry_DutyCycleAndFrequencyF64{dutyCycle, frequency},
                     &ITask::writeScalarCounterDutyCycleAndFrequencyF64);
}

KEX_EXPORT int32_t KexWrite1Chan1SampCtrTime(uint64_t task, double timeout, uint8_t autoStart, double highTime,
                                             double lowTime, int32_t* numSamplesWritten, OtString errorInfo)
{
    return writePair({"KexWrite1Chan1SampCtrTime", task, timeout, autoStart, numSamplesWritten, errorInfo},
                     Named<double>{"highTime", highTime}, Named<double>{"lowTime", lowTime},
                     zuferry_HighAndLowTimesF64{highTime, lowTime}, &ITask::writeScalarCounterHighAndLowTimesF64);
}

KEX_EXPORT int32_t KexWrite1Chan1SampCtrTicks(uint64_t task, double timeout, uint8_t autoStart, uint32_t highTicks,
                                              uint32_t lowTicks, int32_t* numSamplesWritten, OtString errorInfo)
{
    return writePair({"KexWrite1Chan1SampCtrTicks", task, timeout, autoStart, numSamplesWritten, errorInfo},
                     Named<uint32_t>{"highTicks", highTicks}, Named<uint32_t>{"lowTicks", lowTicks},
                     zuferry_HighAndLowTicksU32{highTicks, lowTicks}, &ITask::writeScalarCounterHighAndLowTicksU32);
}

KEX_EXPORT int32_t KexWriteNChan1SampCtrFreq(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                             int32_t* numSamplesWritten, OtString errorInfo)
{
    return writePairs<double>({"KexWriteNChan1SampCtrFreq", task, timeout, autoStart, numSamplesWritten, errorInfo},
                              data, kOneSamplePerChannel, &ITask::writeVectorCounterDutyCycleAndFrequencyF64);
}

KEX_EXPORT int32_t KexWriteNChan1SampCtrTime(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                             int32_t* numSamplesWritten, OtString errorInfo)
{
    return writePairs<double>({"KexWriteNChan1SampCtrTime", task, timeout, autoStart, numSamplesWritten, errorInfo},
                              data, kOneSamplePerChannel, &ITask::writeVectorCounterHighAndLowTimesF64);
}

KEX_EXPORT int32_t KexWriteNChan1SampCtrTicks(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                              int32_t* numSamplesWritten, OtString errorInfo)
{
    return writePairs<uint32_t>({"KexWriteNChan1SampCtrTicks", task, timeout, autoStart, numSamplesWritten, errorInfo},
                                data, kOneSamplePerChannel, &ITask::writeVectorCounterHighAndLowTicksU32);
}

KEX_EXPORT int32_t KexWrite1ChanNSampCtrFreq(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                             int32_t* numSamplesWritten, OtString errorInfo)
{
    return writePairs<double>({"KexWrite1ChanNSampCtrFreq", task, timeout, autoStart, numSamplesWritten, errorInfo},
                              data, kOneChannel, &ITask::writeVectorCounterDutyCycleAndFrequencyF64);
}

KEX_EXPORT int32_t KexWrite1ChanNSampCtrTime(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                             int32_t* numSamplesWritten, OtString errorInfo)
{
    return writePairs<double>({"KexWrite1ChanNSampCtrTime", task, timeout, autoStart, numSamplesWritten, errorInfo},
                              data, kOneChannel, &ITask::writeVectorCounterHighAndLowTimesF64);
}

KEX_EXPORT int32_t KexWrite1ChanNSampCtrTicks(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                              int32_t* numSamplesWritten, OtString errorInfo)
{
    return writePairs<uint32_t>({"KexWrite1ChanNSampCtrTicks", task, timeout, autoStart, numSamplesWritten, errorInfo},
                                data, kOneChannel, &ITask::writeVectorCounterHighAndLowTicksU32);
}
