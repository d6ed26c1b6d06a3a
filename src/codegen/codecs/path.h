#pragma once
// The codec of host paths: the caller's variable holds a host path handle. The operations see
// the path as UTF-8 text, its file-system form, untrimmed: a getter has the host make the
// caller's path from the operation's text, and leaves the host's not-a-path value after an
// error; a setter hands on the path's file-system text. The value is recorded as that text,
// "pathStrTemp"; a null pointer as the empty "paramValue", and a path the host cannot give a
// text for not at all.

#include "codegen/accessorFrame.h"
#include "codegen/codecs/text.h"
#include "codegen/zuotai_tt_mbcs/otgeneratedAttributes.h"
#include "foundation/host/hostFunctions.h"
#include "foundation/report/callLog.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <string>

namespace accessors {

struct Path {
    using Host = OtPath;
    static constexpr bool kRefusesNull = true;

    static host::Path toHost(OtPath path) { return reinterpret_cast<host::Path>(path); }

    // The path's file-system text, in a host text of its own; the host's result.
    class FileSystemText {
    public:
        explicit FileSystemText(OtPath path) : result_(host::FPathToFileSystemDSString(toHost(path), variable())) {}
        host::MgErr result() const { return result_; }
        OtString text() const { return text_.get(); }

    private:
        host::UHandle* variable() { return reinterpret_cast<host::UHandle*>(text_.variable()); }

        host::OwnedHandle<OtStringBlock> text_;
        host::MgErr result_;
    };

    // The text for the operation: a result the host refuses becomes the status, and the text
    // is then empty.
    static std::string toOperation(const Host* in, zuerr::Status& status)
    {
        if (status.isError()) return {};
        const FileSystemText path(*in);
        refuseHostPathResult(path.result(), status);
        return frames::hostText(path.text(), status);
    }
    // The caller's path made from the operation's text; the host's result merged.
    static void deliver(const std::string& text, Host* out, zuerr::Status& status)
    {
        host::OwnedHandle<OtStringBlock> hostText;
        Text::deliver(text, hostText.variable(), status);
        if (status.isError()) return;
        mergeHostPathResult(host::FStringToPath(host::asHandle(hostText.get()), reinterpret_cast<host::Path*>(out)),
                            status);
    }
    static void fail(Host* out) { *out = reinterpret_cast<OtPath>(host::FNotAPath(toHost(*out))); }
    static void record(calllog::Records& records, const Host* value)
    {
        if (value == nullptr) {
            records.hostText("paramValue", static_cast<const OtString*>(nullptr));
            return;
        }
        const FileSystemText path(*value);
        if (path.result() == 0) records.hostText("pathStrTemp", path.text());
    }
};

template <class Operation> int32_t getPath(const Call& call, OtPath* value, Operation operation)
{
    AccessorCall frame(call, calllog::kGetAttributeId, [](calllog::Records&) {});
    frame.check(value, Path::kRefusesNull);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        std::string text;
        zuferry::StringAdapter sink{};
        invoke(task, operation, list, call.attributeID, status, zuferry::makeStringAdapter(sink, &text));
        Path::deliver(text, value, status);
    });
    if (frame.status().isError() && value != nullptr) Path::fail(value);
    return frame.finish([&](calllog::Records& out) { Path::record(out, value); });
}

template <class Operation> int32_t setPath(const Call& call, const OtPath* value, Operation operation)
{
    AccessorCall frame(call, calllog::kSetAttributeId, [&](calllog::Records& in) { Path::record(in, value); });
    frame.check(value, Path::kRefusesNull);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        const std::string text = Path::toOperation(value, status);
        invoke(task, operation, list, call.attributeID, status, text.c_str());
    });
    return frame.finish();
}

} // namespace accessors
