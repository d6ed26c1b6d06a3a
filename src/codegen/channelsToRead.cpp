// The channels that a read returns, as one text of names. The host's list parameter reaches only
// the call log, under "channels"; no attribute id is recorded, and the returns end with the
// host's extended-error text as the call found it.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/nameList.h"
#include "codegen/codecs/text.h"
#include "codegen/otgeneratedAttributes.h"
#include "codegen/ownRecordsFrame.h"
#include "zuferry/cpp/CStringList.h"
#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt_mbcs/export.h"

#include <string>
#include <vector>

using accessors::ITask;
using accessors::Names;
using accessors::Text;

namespace {

constexpr uint32_t kChannelsToRead = 0x1823;
constexpr const char* kValueName = "channelsToRead";
constexpr const char* kErrorRecord = "extendedErrorInfo";

accessors::Call channelsCall(const char* loggedName, uint64_t task, OtString* channels, uint32_t attributeID,
                             OtString* errorInfo)
{
    return {loggedName, task, channels, attributeID, errorInfo, accessors::Active::logged, kChannelsToRead, kValueName};
}

void recordChannels(calllog::Records& in, const accessors::Call& call)
{
    in.hostText("channels", call.activeProperty);
}

void refuseOtherId(const accessors::Call& call, zuerr::Status& status)
{
    if (call.ownId) accessors::refuseOtherId(call.attributeID, *call.ownId, status);
}

// The checks of an accessor with a value, in their order.
void refuseNullOrOtherId(const void* value, const accessors::Call& call, zuerr::Status& status)
{
    accessors::refuseNullValue(value, status);
    refuseOtherId(call, status);
}

int32_t getNames(const accessors::Call& call, OtString* value)
{
    accessors::OwnRecordsCall frame(call, accessors::TaskName::recorded,
                                    [&](calllog::Records& in) { recordChannels(in, call); });
    frame.check([&](zuerr::Status& status) { refuseNullOrOtherId(value, call, status); });
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        std::vector<std::string> names;
        zuferry::ItemAdderAdapter adder(&names);
        task.getReadAttributeStringVtr(list, call.attributeID, adder.adder(), &status);
        Text::deliver(accessors::joinedNames(names, status), value, status);
    });
    if (frame.status().isError() && value != nullptr) Text::fail(value);
    return frame.finishWithHostText(kErrorRecord,
                                    [&](calllog::Records& out) { Text::record(out, call.valueName, value); });
}

int32_t setNames(const accessors::Call& call, const OtString* value)
{
    accessors::OwnRecordsCall frame(call, accessors::TaskName::recorded, [&](calllog::Records& in) {
        recordChannels(in, call);
        Text::record(in, call.valueName, value);
    });
    frame.check([&](zuerr::Status& status) { refuseNullOrOtherId(value, call, status); });
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        const std::vector<std::string> names = frames::splitNames(Text::toOperation(value, status), status);
        const zuferry::CStringList namesList(names, status);
        task.setReadAttributeStringVtr(list, call.attributeID, &namesList, &status);
    });
    return frame.finishWithHostText(kErrorRecord, [](calllog::Records&) {});
}

int32_t resetNames(const accessors::Call& call)
{
    accessors::OwnRecordsCall frame(call, accessors::TaskName::recorded,
                                    [&](calllog::Records& in) { recordChannels(in, call); });
    frame.check([&](zuerr::Status& status) { refuseOtherId(call, status); });
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        task.resetReadAttributeStringVtr(list, call.attributeID, &status);
    });
    return frame.finishWithHostText(kErrorRecord, [](calllog::Records&) {});
}

} // namespace

KEX_EXPORT int32_t get1823(uint64_t task, OtString* channels, uint32_t attributeID, OtString* channelsToRead,
                           OtString* extendedErrorInfo)
{
    return getNames(channelsCall("getReadChannelsToRead", task, channels, attributeID, extendedErrorInfo),
                    channelsToRead);
}

KEX_EXPORT int32_t set1823(uint64_t task, OtString* channels, uint32_t attributeID, const OtString* channelsToRead,
                           OtString* extendedErrorInfo)
{
    return setNames(channelsCall("setReadChannelsToRead", task, channels, attributeID, extendedErrorInfo),
                    channelsToRead);
}

KEX_EXPORT int32_t reset1823(uint64_t task, OtString* channels, uint32_t attributeID, OtString* extendedErrorInfo)
{
    return resetNames(channelsCall("resetReadChannelsToRead", task, channels, attributeID, extendedErrorInfo));
}
