#pragma once
// The frame of every read: the sample count, timeout and incoming status as the call log records
// them, an incoming error that empties the host's data and returns 0, the task from the
// published pool (never the sibling's), the host's abort button registered around the one read
// operation, and the report in the read's own form.
//
//     return frames::readIntoArray<int16_t, 1>(
//         {"KexReadRawI16Array", task, frames::ErrorRecord::hostText, {&numSamples, timeout, &incomingStatus},
//          data, errorInfo, calllog::kI16Array},
//         [&](zumivraRedir::ITask& found, zuerr::Status& status) {
//             auto buffer = zuferry::ot::makeArrayBufferI16x1D(host::asHandle(data));
//             int64_t read = 0;
//             found.readRawI16(frames::kAnalogInput, buffer.interface(), numSamples, timeout, &read, &status);
//         });

#include "foundation/host/hostFunctions.h"
#include "foundation/report/callLog.h"
#include "zuerr/Status.h"
#include "zuferry/interfaces/buffers.h"
#include "zumivraRedir/ITask.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt/otread.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstdint>
#include <type_traits>

namespace frames {

// The channel kinds that the reads hand the task.
inline constexpr uint32_t kAnalogInput = 10100;
inline constexpr uint32_t kDigitalInput = 10151;
inline constexpr uint32_t kCounterInput = 10131;

// What a read records before its data: the count (or the duration) and the incoming status only
// where the export has them.
struct ReadInputs {
    const int32_t* numSamples;
    double timeout;
    const int32_t* incomingStatus = nullptr;
    const double* duration = nullptr;

    void record(calllog::Records& in) const;
    bool incomingError() const { return incomingStatus != nullptr && *incomingStatus < 0; }
};

inline void noAction() {}

class ReadCall : public TaskCall {
public:
    ReadCall(const char* loggedName, uint64_t task, ErrorRecord form, const ReadInputs& inputs) noexcept
        : TaskCall(loggedName, task), form_(form)
    {
        params([&](calllog::Records& in) { inputs.record(in); });
    }

    // The task, then work(task, status) with the abort button registered, all in the guard.
    // Whatever the work builds over the host's data is gone before the registration ends. A read
    // that empties the host's data when there is no task says how.
    template <class Work, class NoTask = decltype(noAction)> void read(Work&& work, NoTask&& noTask = noAction) noexcept
    {
        lookUpFast();
        if (task() == nullptr) run([&](zuerr::Status&) { noTask(); });
        onTask([&](zumivraRedir::ITask& task, zuerr::Status& status) {
            const AbortRegistration abort(taskValue(), status);
            work(task, status);
        });
    }

    // The returns (the data's records, then the error text in the read's form) and the status.
    template <class Outputs> int32_t finish(OtString errorInfo, Outputs&& outputs) noexcept
    {
        return TaskCall::finish(errorInfo, outputs, form_);
    }

private:
    ErrorRecord form_;
};

// The runners' course, which every vector read takes: the buffer that makeBuffer(status) builds
// over the host's data, one vector read of the task with the shape and sample count (or duration)
// given. The runners themselves report with ErrorRecord::hostTextWritten.
template <class MakeBuffer, class Operation, class Count, class NoTask = decltype(noAction)>
void runVectorRead(ReadCall& call, uint32_t channelKind, MakeBuffer&& makeBuffer, Operation operation, uint32_t shape,
                   Count count, double timeout, NoTask&& noTask = noAction) noexcept
{
    call.read(
        [&](zumivraRedir::ITask& task, zuerr::Status& status) {
            auto buffer = makeBuffer(status);
            (task.*operation)(channelKind, buffer.interface(), zuferry::interfaces::bufferLayout(shape), count, timeout,
                              &status);
        },
        noTask);
}

// A host numeric array's dimension sizes set to 0, the block kept; nothing for a null handle or
// block.
void emptyArray(OtArray data, unsigned dimensions);

// A read into a host numeric array of one or two dimensions.
struct ArrayRead {
    const char* loggedName;
    uint64_t task;
    ErrorRecord form;
    ReadInputs inputs;
    OtArray data;
    OtString errorInfo;
    calllog::TypeCode dataCode;
};

// The read into the array runs course(call): call.read(work), or a runner's course.
template <class Element, unsigned Dimensions, class Course>
int32_t readIntoArrayBy(const ArrayRead& read, Course&& course)
{
    static_assert(Dimensions == 1 || Dimensions == 2);
    ReadCall call(read.loggedName, read.task, read.form, read.inputs);
    const auto records = [&](calllog::Records& out) {
        if constexpr (Dimensions == 1) {
            out.array1D<Element>("data", read.data, read.dataCode);
        } else {
            out.array2D<Element>("data", read.data, read.dataCode);
        }
    };
    if (read.inputs.incomingError()) {
        emptyArray(read.data, Dimensions);
        return call.finish(read.errorInfo, records);
    }
    course(call);
    return call.finish(read.errorInfo, records);
}

template <class Element, unsigned Dimensions, class Work> int32_t readIntoArray(const ArrayRead& read, Work&& work)
{
    return readIntoArrayBy<Element, Dimensions>(read, [&](ReadCall& call) { call.read(work); });
}

// The buffer over a host array: the array factories throw their failure, an adapter that records
// it in the status takes the status too.
template <class Factory> auto bufferOver(Factory& makeBuffer, OtArray data, zuerr::Status& status)
{
    if constexpr (std::is_invocable_v<Factory&, host::UHandle, zuerr::Status&>) {
        return makeBuffer(host::asHandle(data), status);
    } else {
        return makeBuffer(host::asHandle(data));
    }
}

// A vector read into the host's array on the runners' course, with the buffer that the factory
// builds over the array (the form of the report is the read's).
template <class Element, unsigned Dimensions, class Factory, class Operation, class Count>
int32_t readVectorIntoArray(const ArrayRead& read, uint32_t channelKind, Factory makeBuffer, Operation operation,
                            uint32_t shape, Count count)
{
    return readIntoArrayBy<Element, Dimensions>(read, [&](ReadCall& call) {
        runVectorRead(
            call, channelKind, [&](zuerr::Status& status) { return bufferOver(makeBuffer, read.data, status); },
            operation, shape, count, read.inputs.timeout);
    });
}

// An array factory that takes an orientation, bound to one.
inline auto oriented(auto factory, uint32_t orientation)
{
    return [factory, orientation](host::UHandle handle) { return factory(handle, orientation); };
}

// A one-value read through the host's pointer, which the plug-in writes: a null pointer is
// refused before the task is looked up; the value is recorded as it then stands. Inline into
// each export, whose one call layer fewer the one-value reads can measure.
template <class Value, class Operation>
[[gnu::always_inline]] inline int32_t readValue(const char* loggedName, uint64_t task, uint32_t channelKind,
                                                double timeout, Value* data, OtString errorInfo, calllog::TypeCode code,
                                                Operation operation)
{
    ReadCall call(loggedName, task, ErrorRecord::logText, {nullptr, timeout});
    call.run([&](zuerr::Status& status) { otread::refuseNullData(data, status); });
    call.read([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        (found.*operation)(channelKind, timeout, data, &status);
    });
    return call.finish(errorInfo, [&](calllog::Records& out) { out.valueAt("*data", data, code); });
}

} // namespace frames
