#include "zuotai_tt/frames/taskCall.h"

#include "taskLookup.h"

namespace frames {

// The lookups turn a standard exception into the status; the guard takes whatever else is thrown.
void TaskCall::lookUp() noexcept
{
    nZUOTAI100::guarded(status(), [&] { task_ = nZUOTAI100::lookupTask(taskValue_, status()); });
}

void TaskCall::recordTaskName(calllog::Records& in) const
{
    std::string name;
    nZUOTAI100::taskNameForLog(taskValue_, name);
    in.taskName(name);
}

} // namespace frames
