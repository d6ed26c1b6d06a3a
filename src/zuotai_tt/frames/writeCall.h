#pragma once
// The frame of every write: the timeout, auto-start flag and the host's data recorded as inputs,
// the check of the caller's count location (set to 0 before the task is looked up), the task from
// the published pool (never the sibling's), the host's abort button registered around the one
// write operation, whose count the host receives, and the report.
//
//     frames::WriteCall call("KexWriteRawI16Array", task, numSamplesWritten);
//     call.params([&](calllog::Records& in) { ... timeout, autoStart, the data ... });
//     call.write([&](zumivraRedir::ITask& found, zuerr::Status& status) {
//         auto buffer = zuferry::ot::makeWriteArrayBufferSigned1D<zuferry_IBufferI16>(host::asHandle(data));
//         return found.writeRawI16(frames::kAnalogOutput, buffer.interface(), autoStart != 0, timeout, &status);
//     });
//     return call.finish(errorInfo);

#include "foundation/report/callLog.h"
#include "zuerr/Status.h"
#include "zuferry/interfaces/buffers.h"
#include "zumivraRedir/ITask.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt/otwrite.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstdint>

namespace frames {

// The channel kinds that the writes hand the task.
inline constexpr uint32_t kAnalogOutput = 10102;
inline constexpr uint32_t kDigitalOutput = 10153;
inline constexpr uint32_t kCounterOutput = 10132;

class WriteCall : public TaskCall {
public:
    WriteCall(const char* loggedName, uint64_t task, int32_t* numSamplesWritten) noexcept
        : TaskCall(loggedName, task), written_(numSamplesWritten)
    {}

    // The output check (also of the value of a one-value write), the task, then work(task,
    // status) with the abort button registered, all in the guard. The host gets the low 32 bits
    // of the count that work returns, also after an error.
    template <class Work> void write(Work&& work, const void* value = &kNoValue) noexcept
    {
        run([&](zuerr::Status& status) { checkOutputs(value, status); });
        lookUpFast();
        onTask([&](zumivraRedir::ITask& task, zuerr::Status& status) {
            const AbortRegistration abort(taskValue(), status);
            *written_ = static_cast<int32_t>(work(task, status));
        });
    }

    // The same course with the abort button left to the work, for writes that register it only
    // once their data passed their checks.
    template <class Work> void writeRegisteringInside(Work&& work) noexcept
    {
        run([&](zuerr::Status& status) { checkOutputs(&kNoValue, status); });
        lookUpFast();
        onTask([&](zumivraRedir::ITask& task, zuerr::Status& status) {
            *written_ = static_cast<int32_t>(work(task, status));
        });
    }

    // The returns: the count (none for a null location), the error text, the status. Flattened,
    // as the one-value writes' frames do not inline it by themselves.
    [[gnu::flatten]] int32_t finish(OtString errorInfo) noexcept
    {
        return TaskCall::finish(
            errorInfo, [&](calllog::Records& out) { out.valueAt("*numSamplesWritten", written_, calllog::kU32); });
    }

private:
    static constexpr char kNoValue = 0;
    void checkOutputs(const void* value, zuerr::Status& status)
    {
        if (otwrite::refuseNullOutputs(written_, value, status)) return;
        *written_ = 0;
    }

    int32_t* written_;
};

// What a write takes from the host besides its data.
struct WriteInputs {
    const char* loggedName;
    uint64_t task;
    double timeout;
    uint8_t autoStart;
    int32_t* numSamplesWritten;
    OtString errorInfo;

    uint8_t flag() const { return autoStart != 0 ? 1 : 0; }
    calllog::TypeCode flagCode = calllog::kBool; // the unsigned raw writes record the flag as a u8

    void record(calllog::Records& in) const
    {
        in.value("timeout", timeout, calllog::kF64);
        in.value("autoStart", autoStart, flagCode);
    }
};

template <class Interface>
using VectorWrite = int64_t (zumivraRedir::ITask::*)(uint32_t, const Interface*, zuferry_BufferLayout, uint8_t, double,
                                                     zuerr::Status*);
template <class Value>
using ValueWrite = int64_t (zumivraRedir::ITask::*)(uint32_t, uint8_t, double, Value, zuerr::Status*);

// A write from a host array: its sizes and first values recorded, the read-only buffer that
// makeBuffer builds over it, one vector operation of the task in the given shape.
template <class Recorded, unsigned Dimensions, class MakeBuffer, class Interface>
int32_t writeArray(const WriteInputs& write, OtArray data, calllog::TypeCode dataCode, MakeBuffer makeBuffer,
                   VectorWrite<Interface> operation, uint32_t channelKind, uint32_t shape)
{
    static_assert(Dimensions == 1 || Dimensions == 2);
    WriteCall call(write.loggedName, write.task, write.numSamplesWritten);
    call.params([&](calllog::Records& in) {
        write.record(in);
        if constexpr (Dimensions == 1) {
            in.array1D<Recorded>("data", data, dataCode);
        } else {
            in.array2D<Recorded>("data", data, dataCode);
        }
    });
    call.write([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        auto buffer = makeBuffer(host::asHandle(data));
        return (found.*operation)(channelKind, buffer.interface(), zuferry::interfaces::bufferLayout(shape),
                                  write.flag(), write.timeout, &status);
    });
    return call.finish(write.errorInfo);
}

// One value behind the caller's pointer, which is checked with the count's location. Inline into
// each export, as readValue.
template <class Value>
[[gnu::always_inline]] inline int32_t writeValue(const WriteInputs& write, const Value* data,
                                                 calllog::TypeCode dataCode, ValueWrite<Value> operation,
                                                 uint32_t channelKind)
{
    WriteCall call(write.loggedName, write.task, write.numSamplesWritten);
    call.params([&](calllog::Records& in) {
        write.record(in);
        in.valueAt("*data", data, dataCode);
    });
    call.write(
        [&](zumivraRedir::ITask& found, zuerr::Status& status) {
            return (found.*operation)(channelKind, write.flag(), write.timeout, *data, &status);
        },
        data);
    return call.finish(write.errorInfo);
}

} // namespace frames
