// Undoing the channel creations of a task that failed: the plug-in removes the channels, and
// the task takes its device list afresh from it.

#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/channels.h"

#include <string>

KEX_EXPORT int32_t KexRollbackFailedChannelCreations(uint64_t task, OtString channelNames, OtString errorInfo)
{
    frames::TaskCall call("KexRollbackFailedChannelCreations", task);
    call.params([&](calllog::Records& in) { in.hostText("channelNames", channelNames); });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        // One text, as the host wrote it: the plug-in reads the names itself.
        const std::string names = frames::hostText(channelNames, status);
        found.rollbackFailedChannelCreations(names, &status);
    });
    return call.finish(errorInfo);
}
