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
#include "zumivraRedir/ITask.h"
#include "zuotai_tt/frames/taskCall.h"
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

    // The returns: the count (none for a null location), the error text, the status.
    int32_t finish(OtString errorInfo) noexcept;

private:
    static constexpr char kNoValue = 0;
    void checkOutputs(const void* value, zuerr::Status& status);

    int32_t* written_;
};

} // namespace frames
