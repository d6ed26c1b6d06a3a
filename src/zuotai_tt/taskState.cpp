// Sizing a task's sample buffers and asking for its states.

#include "zuerr/errors.h"
#include "zumivraRedir/taskAttributeIds.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/tasks.h"

namespace {

// The buffer attributes, the same for every channel of the task.
constexpr uint32_t kAttributeInputBufferSize = 0x186C;  // 6252
constexpr uint32_t kAttributeOutputBufferSize = 0x186D; // 6253

int32_t configureBuffer(const char* loggedName, uint64_t task, uint32_t attributeId, uint32_t bufferSize,
                        OtString errorInfo)
{
    frames::TaskCall call(loggedName, task);
    call.params([&](calllog::Records& in) { in.value("bufferSize", bufferSize, calllog::kU32); });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        found.setBufferAttributeSize(&frames::kEmptyChannelList, attributeId, bufferSize, &status);
    });
    return call.finish(errorInfo);
}

// The task's answer goes to *state, also when the task reports an error with it; a failed lookup
// leaves *state alone, and a found task with nowhere to write to is not asked.
void answerState(frames::TaskCall& call, uint32_t attributeId, int32_t* state)
{
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        if (state == nullptr) {
            status.fail(zuerr::kErrorNullPointer);
            return;
        }
        *state = found.getTaskAttributeI32(attributeId, &status);
    });
}

int32_t unloggedState(uint64_t task, uint32_t attributeId, int32_t* state)
{
    frames::TaskCall call(frames::Unlogged{}, task);
    answerState(call, attributeId, state);
    return call.finishWithoutErrorInfo();
}

} // namespace

KEX_EXPORT int32_t KexInputBufferConfig(uint64_t task, uint32_t bufferSize, OtString errorInfo)
{
    return configureBuffer("KexInputBufferConfig", task, kAttributeInputBufferSize, bufferSize, errorInfo);
}

KEX_EXPORT int32_t KexOutputBufferConfig(uint64_t task, uint32_t bufferSize, OtString errorInfo)
{
    return configureBuffer("KexOutputBufferConfig", task, kAttributeOutputBufferSize, bufferSize, errorInfo);
}

KEX_EXPORT int32_t KexGetTaskState(uint64_t task, int32_t* state)
{
    frames::TaskCall call("KexGetTaskState", task);
    call.params([&](calllog::Records& in) { in.value("state", state, calllog::kPointer); });
    answerState(call, zumivraRedir::kAttributeTaskState, state);
    return call.finishWithoutErrorInfo([&](calllog::Records& out) { out.valueAt("*state", state, calllog::kI32); });
}

KEX_EXPORT int32_t KexGetAttributeState(uint64_t task, int32_t* state)
{
    return unloggedState(task, zumivraRedir::kAttributeAttributeState, state);
}

KEX_EXPORT int32_t KexGetRuntimeState(uint64_t task, int32_t* state)
{
    return unloggedState(task, zumivraRedir::kAttributeRuntimeState, state);
}
