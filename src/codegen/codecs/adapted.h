#pragma once
// The accessors whose value the operation reaches through an adapter over the host's handle: a
// getter hands it an item adder that appends straight into the host's data while it runs, a
// setter a view of the host's block in place. The adapter checks the handle (-52005), so these
// frames make no null test of their own. A codec names its host type, its adapters (a sink that
// collects the items delivers them once the operation is done), what a failed getter leaves and
// how the value is recorded (codecs/numericArray.h, textArray.h):
//
//     KEX_EXPORT int32_t getChannelF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
//                                           OtArray* paramValue, OtString* extendedErrorInfo)
//     {
//         return accessors::getThrough<accessors::F64Array>(
//             accessors::handleValue({__func__, task, activeProperty, attributeID, extendedErrorInfo}),
//             paramValue, &ITask::getChannelAttributeF64Vtr);
//     }

#include "codegen/accessorFrame.h"
#include "foundation/report/callLog.h"
#include "zuerr/Status.h"
#include "zuferry/ot/OTArrayViewAdapter.h"
#include "zuferry/ot/OTItemAdderAdapter.h"

namespace accessors {

// The name under which a value behind a host handle is recorded (a scalar's is "*paramValue").
inline constexpr const char* kHandleValueName = "paramValue";
inline Call handleValue(Call call)
{
    call.valueName = kHandleValueName;
    return call;
}

// The item adder over the host's array of Element, which the export's pointer type reaches.
template <class Element, class Host> class AdderOver {
public:
    AdderOver(Host* value, zuerr::Status& status) : adapter_(reinterpret_cast<Handle*>(value), status) {}
    auto* pass() { return adapter_.adder(); }
    // The items are in the host's array already.
    void deliver(zuerr::Status&) {}

private:
    using Adapter = zuferry::ot::OTItemAdderAdapter<Element>;
    using Handle = typename Adapter::Handle;
    Adapter adapter_;
};

// The read-only view of the host's array of Element.
template <class Element, class Host> class ViewOver {
public:
    ViewOver(const Host* value, zuerr::Status& status) : view_(reinterpret_cast<const Handle*>(value), status) {}
    const auto* pass() const { return &view_; }

private:
    using View = zuferry::ot::OTArrayViewAdapter<Element>;
    using Handle = typename View::Handle;
    View view_;
};

// Whether the frame refuses a null value pointer (-200604) for the codec; most sinks refuse it
// themselves, as the host's adapters do.
template <class Codec> constexpr bool refusesNull()
{
    if constexpr (requires { Codec::kRefusesNull; }) {
        return Codec::kRefusesNull;
    } else {
        return false;
    }
}

// A getter: the operation appends through the sink, which then delivers what the host does not
// hold yet; after any error the codec's empty value.
template <class Codec, class Operation>
int32_t getThrough(const Call& call, typename Codec::Host* value, Operation operation)
{
    AccessorCall frame(call, calllog::kGetAttributeId, [](calllog::Records&) {});
    frame.check(value, refusesNull<Codec>());
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        typename Codec::Sink sink(value, status);
        invoke(task, operation, list, call.attributeID, status, sink.pass());
        sink.deliver(status);
    });
    if (frame.status().isError()) Codec::fail(value);
    return frame.finish([&](calllog::Records& out) { Codec::record(out, call.valueName, value); });
}

// A setter: the operation reads the host's data through the view; nothing is copied.
template <class Codec, class Operation>
int32_t setThrough(const Call& call, const typename Codec::Host* value, Operation operation)
{
    AccessorCall frame(call, calllog::kSetAttributeId,
                       [&](calllog::Records& in) { Codec::record(in, call.valueName, value); });
    frame.check(value, false);
    frame.operate([&](ITask& task, Names list, zuerr::Status& status) {
        const typename Codec::Source source(value, status);
        invoke(task, operation, list, call.attributeID, status, source.pass());
    });
    return frame.finish();
}

} // namespace accessors
