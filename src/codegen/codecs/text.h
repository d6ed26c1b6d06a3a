#pragma once
// The codec of texts: the caller's variable holds a host string handle (which may be null). A
// getter hands the operation a string sink and writes what it leaves into the host's text, in
// the system code page; after an error the host's text is empty. A setter hands the operation
// the host's text in UTF-8, a last NUL byte left out and trimmed of blanks at both ends. The
// value is recorded under the call's value name as the host's bytes stand, also for a null
// pointer (the empty text).
//
//     KEX_EXPORT int32_t getTimingWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
//                                           OtString* paramValue, OtString* extendedErrorInfo)
//     {
//         return accessors::getText(handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}),
//                                   paramValue, &ITask::getTimingAttributeString);
//     }

#include "codegen/accessorFrame.h"
#include "foundation/report/callLog.h"
#include "zuadeutils/nOTConvert.h"
#include "zuadeutils/otStringHandle.h"
#include "zuerr/PlatformStatus.h"
#include "zuferry/cpp/StringAdapter.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <string>

namespace accessors {

struct Text {
    using Host = OtString;
    static constexpr bool kRefusesNull = true;

    // The host's text for the operation; empty once the status holds an error.
    static std::string toOperation(const Host* in, zuerr::Status& status) { return frames::trimmedText(*in, status); }
    // The operation's UTF-8 text into the host's; nothing once the status holds an error.
    static void deliver(const std::string& text, Host* out, zuerr::Status& status)
    {
        zuerr::PlatformStatusAdapter adapter(status);
        zuadeutils::copyUtf8ToOtString(text.data(), text.size(), out, adapter);
    }
    // The host's result is not looked at: the call has failed already.
    static void fail(Host* out) { zuadeutils::clearOtString(out); }
    static void record(calllog::Records& records, const char* name, const Host* value)
    {
        records.hostText(name, value);
    }
};

// A check of the text a setter is about to hand on, such as the terminal setters' rule.
inline void anyText(const std::string&, zuerr::Status&) {}

// A getter: the operation fills a string through its sink, which then goes into the host's text.
template <class Operation> int32_t getText(const Call& call, OtString* value, Operation operation)
{
    AccessorCall frame(call, calllog::kGetAttributeId, [](calllog::Records&) {});
    frame.check(value, Text::kRefusesNull);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        std::string text;
        zuferry::StringAdapter sink{};
        invoke(task, operation, list, call.attributeID, status, zuferry::makeStringAdapter(sink, &text));
        Text::deliver(text, value, status);
    });
    if (frame.status().isError() && value != nullptr) Text::fail(value);
    return frame.finish([&](calllog::Records& out) { Text::record(out, call.valueName, value); });
}

// A setter: the host's text converted and trimmed, seen by `check`, then handed to the operation.
template <class Operation, class Check = decltype(anyText)>
int32_t setText(const Call& call, const OtString* value, Operation operation, Check&& check = anyText)
{
    AccessorCall frame(call, calllog::kSetAttributeId,
                       [&](calllog::Records& in) { Text::record(in, call.valueName, value); });
    frame.check(value, Text::kRefusesNull);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        const std::string text = Text::toOperation(value, status);
        check(text, status);
        invoke(task, operation, list, call.attributeID, status, text.c_str());
    });
    return frame.finish();
}

} // namespace accessors
