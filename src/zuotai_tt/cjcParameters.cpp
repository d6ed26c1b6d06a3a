// The cold-junction source and channel of thermocouple channels that a task already has.

#include "zuotai_tt/channelEnumerations.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/channels.h"

#include <string>
#include <vector>

namespace {

using namespace channelEnumerations;

} // namespace

KEX_EXPORT int32_t KexSetCJCParameters(uint64_t task, OtString activeChannel, int32_t cjcSource, OtString cjcChannel,
                                       OtString errorInfo)
{
    frames::TaskCall call("KexSetCJCParameters", task);
    call.params([&](calllog::Records& in) {
        in.hostText("activeChannel", activeChannel);
        in.enumValue("cjcSource", kCjcSourceEnum, cjcSource);
        in.hostText("cjcChannel", cjcChannel);
    });
    call.lookUp();
    call.onTask([&](zumivraRedir::ITask& found, zuerr::Status& status) {
        const std::vector<std::string> channels = frames::hostNames(activeChannel, status);
        // One channel: a comma in it stays.
        const std::string cjcChannelName = frames::trimmedText(cjcChannel, status);
        const frames::ThrowingStringList list(channels);
        found.setCJCParameters(list.get(), static_cast<uint32_t>(cjcSource), cjcChannelName, &status);
    });
    return call.finish(errorInfo);
}
