// The channels that a read returns, as one text of names. The host's list parameter reaches only
// the call log, under "channels"; no attribute id is recorded, and the returns end with the
// host's extended-error text as the call found it.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/nameList.h"
#include "zuotai_tt/frames/exportCall.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/export.h"

using accessors::ITask;

namespace {

constexpr uint32_t kChannelsToRead = 0x1823;
constexpr const char* kValueName = "channelsToRead";
constexpr accessors::Form kChannelsForm{.listName = "channels",
                                        .id = accessors::IdRecord::none,
                                        .checks = accessors::Checks::readAttributes,
                                        .errorRecord = frames::ErrorRecord::hostText};

accessors::Call channelsCall(const char* loggedName, uint64_t task, OtString* channels, uint32_t attributeID,
                             OtString* errorInfo)
{
    return {
        .loggedName = loggedName,
        .task = task,
        .activeProperty = channels,
        .attributeID = attributeID,
        .errorInfo = errorInfo,
        .active = accessors::Active::logged,
        .ownId = kChannelsToRead,
        .valueName = kValueName,
        .form = kChannelsForm,
    };
}

} // namespace

KEX_EXPORT int32_t get1823(uint64_t task, OtString* channels, uint32_t attributeID, OtString* channelsToRead,
                           OtString* extendedErrorInfo)
{
    return accessors::getNameList(channelsCall("getReadChannelsToRead", task, channels, attributeID, extendedErrorInfo),
                                  channelsToRead, &ITask::getReadAttributeStringVtr);
}

KEX_EXPORT int32_t set1823(uint64_t task, OtString* channels, uint32_t attributeID, const OtString* channelsToRead,
                           OtString* extendedErrorInfo)
{
    return accessors::setNameList(channelsCall("setReadChannelsToRead", task, channels, attributeID, extendedErrorInfo),
                                  channelsToRead, &ITask::setReadAttributeStringVtr);
}

KEX_EXPORT int32_t reset1823(uint64_t task, OtString* channels, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return accessors::reset(channelsCall("resetReadChannelsToRead", task, channels, attributeID, extendedErrorInfo),
                            &ITask::resetReadAttributeStringVtr);
}
