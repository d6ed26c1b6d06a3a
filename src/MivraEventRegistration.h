#pragma once
// The work of the event exports: registering a host user event of a task with its plug-in, and
// forgetting it again. The exports look the task up, log and guard; these take the task found.

#include "zuerr/Status.h"
#include "zumivraRedir/ITask.h"

#include <cstdint>

namespace nZUOTAI100 {

// The event's name as the call log records it; the empty text for an unknown identifier.
const char* eventNameForLog(int32_t eventType);

// Builds the event's adapter over the task's session and hands it to the task's register
// operation. `params` points to `nParams` parameter pointers; the every-N-samples events (12580,
// 12581) and the signal event (12575) read a u32 through the first, the done event (12576) none.
void registerEvent(zumivraRedir::ITask& task, int32_t eventType, int32_t nParams, void* const* params,
                   zuerr::Status& status);

// Unregisters the task's first registration of the event.
void unregisterEvent(zumivraRedir::ITask& task, int32_t eventType, zuerr::Status& status);

} // namespace nZUOTAI100
