#pragma once
// The codec of lists of names that the host holds as one text. A getter joins the names that the
// operation adds, in their order, with ", " between each two; a setter splits the host's trimmed
// text at commas as every list of names is split (items trimmed, empty ones dropped, ranges
// expanded) and hands the operation the names. The host's text crosses as codecs/text.h says,
// and is recorded whole.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/text.h"
#include "zuerr/PlatformStatus.h"
#include "zuferry/cpp/CStringList.h"
#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuferry/cpp/joinStrings.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <string>
#include <vector>

namespace accessors {

inline constexpr const char* kNameListSeparator = ", ";

// The names as one text; empty once the status holds an error, whatever names there are.
inline std::string joinedNames(const std::vector<std::string>& names, zuerr::Status& status)
{
    std::string text;
    zuerr::PlatformStatusAdapter adapter(status);
    zuferry::joinStrings(names, kNameListSeparator, text, adapter);
    return text;
}

template <class Operation> int32_t getNameList(const Call& call, OtString* value, Operation operation)
{
    AccessorCall frame(call, calllog::kGetAttributeId, [](calllog::Records&) {});
    frame.check(value, Text::kRefusesNull);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        std::vector<std::string> names;
        zuferry::ItemAdderAdapter adder(&names);
        invoke(task, operation, list, call.attributeID, status, adder.adder());
        Text::deliver(joinedNames(names, status), value, status);
    });
    if (frame.status().isError() && value != nullptr) Text::fail(value);
    return frame.finish([&](calllog::Records& out) { Text::record(out, call.valueName, value); });
}

template <class Operation> int32_t setNameList(const Call& call, const OtString* value, Operation operation)
{
    AccessorCall frame(call, calllog::kSetAttributeId,
                       [&](calllog::Records& in) { Text::record(in, call.valueName, value); });
    frame.check(value, Text::kRefusesNull);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        const std::vector<std::string> names = frames::splitNames(Text::toOperation(value, status), status);
        const zuferry::CStringList namesList(names, status);
        invoke(task, operation, list, call.attributeID, status, static_cast<Names>(&namesList));
    });
    return frame.finish();
}

} // namespace accessors
