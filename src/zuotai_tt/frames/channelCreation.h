#pragma once
// The frame of every channel creator: the task behind the host's refnum (made on the fly when the
// refnum has none), the creator's arguments as the call log records them and the task operation
// takes them, one task operation, the created channels' names for the host.
//
//     return frames::createChannel({"KexCreateAIChargeChannel", app, task, namesOut, errorInfo},
//                                  &ITask::createAIChargeChannel, Text{"physicalChannelName", physical},
//                                  Text{"channelNameIn", name}, Enum{"terminalConfig", 4247, config}, ...);
//
// Texts are converted in argument order, then array views are made (only with a task); the
// operation receives the arguments in their order, then the item adder and the status.

#include "foundation/report/callLog.h"
#include "foundation/report/namedValues.h"
#include "zuerr/Status.h"
#include "zuferry/cpp/ItemAdderAdapter.h"
#include "zuferry/ot/OTArrayViewAdapter.h"
#include "zumivraRedir/ITask.h"
#include "zuotai/ITaskPool.h"
#include "zuotai_tt/frames/taskCall.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace frames {

// The task of the refnum's host session; without one, a task made over the refnum's name as a
// channel list and bound to the refnum. Empty, with the reason in the status, on failure.
nZUOTAI100::TaskPtr resolveCallTask(const uint32_t* applicationInstance, uintptr_t taskRefnum, zuerr::Status& status);

// Joins the names with ", " into the host's handle (the empty text after a failure); a null
// handle receives nothing.
void writeChannelNamesOut(const std::vector<std::string>& names, OtString namesOut, zuerr::Status& status);

// The argument kinds. Each records itself and hands the operation its value.
namespace creator {

struct Text {
    Text(const char* name, OtString handle) : name(name), handle(handle) {}

    const char* name;
    OtString handle;
    std::string text;

    void record(calllog::Records& in) const { in.hostText(name, handle); }
    void convert(zuerr::Status& status);
    const std::string& pass() const { return text; }
};
// A text trimmed of blanks at both ends once converted: every custom scale name, and what a
// family marks so.
struct Trimmed : Text {
    using Text::Text;
    void convert(zuerr::Status& status);
};

template <calllog::TypeCode Code> struct Float {
    const char* name;
    double value;

    void record(calllog::Records& in) const { in.value(name, value, Code); }
    double pass() const { return value; }
};
using F64 = Float<calllog::kF64>;
using F64As81 = Float<calllog::kWaveformF64>;

struct I32 {
    const char* name;
    int32_t value;

    void record(calllog::Records& in) const { in.value(name, value, calllog::kI32); }
    int32_t pass() const { return value; }
};
struct U32 {
    const char* name;
    uint32_t value;

    void record(calllog::Records& in) const { in.value(name, value, calllog::kU32); }
    uint32_t pass() const { return value; }
};
// A 32-bit integer that the call log records under the unsigned code; the operation takes the
// same 32 bits.
struct I32As1 {
    const char* name;
    int32_t value;

    void record(calllog::Records& in) const { in.value(name, value, calllog::kU32); }
    int32_t pass() const { return value; }
};
// A 32-bit value as the host passed it; the operation takes one byte, 1 for any value but 0.
struct Bool {
    const char* name;
    int32_t value;

    void record(calllog::Records& in) const { in.value(name, value, calllog::kBool); }
    uint8_t pass() const { return value != 0 ? 1 : 0; }
};
// Recorded as {enumeration id, value}.
struct Enum {
    const char* name;
    int32_t enumerationId;
    int32_t value;

    void record(calllog::Records& in) const { in.enumValue(name, enumerationId, value); }
    int32_t pass() const { return value; }
};
// Recorded by the name of its value (the empty text for a value without one).
template <std::size_t N> struct Named {
    const char* name;
    const calllog::NamedValue (&names)[N];
    int32_t value;

    void record(calllog::Records& in) const { in.text(name, calllog::nameOf(names, value)); }
    int32_t pass() const { return value; }
};
template <std::size_t N> Named(const char*, const calllog::NamedValue (&)[N], int32_t) -> Named<N>;

inline zuferry::ot::OTArrayViewAdapter<double> viewOf(zuferry::ot::HostArrayHandle<double> handle,
                                                      zuerr::Status& status)
{
    return zuferry::ot::makeArrayViewF64(handle, status);
}
inline zuferry::ot::OTArrayViewAdapter<int32_t> viewOf(zuferry::ot::HostArrayHandle<int32_t> handle,
                                                       zuerr::Status& status)
{
    return zuferry::ot::makeArrayViewI32(handle, status);
}

template <class Element, calllog::TypeCode Code> struct Array {
    using Handle = zuferry::ot::HostArrayHandle<Element>;
    Array(const char* name, OtArray handle) : name(name), handle(handle) {}

    const char* name;
    OtArray handle;
    zuferry::ot::OTArrayViewAdapter<Element> view;

    void record(calllog::Records& in) const { in.array1D<Element>(name, asHandle(), Code); }
    void makeView(zuerr::Status& status) { view = viewOf(asHandle(), status); }
    const zuferry::ot::OTArrayViewAdapter<Element>* pass() const { return &view; }
    Handle asHandle() const { return reinterpret_cast<Handle>(handle); }
};
using F64Array = Array<double, calllog::kF64Array>;
using I32Array = Array<int32_t, calllog::kI32Array>;

// The kind's steps that only some kinds have.
template <class Kind> void convert(Kind& kind, zuerr::Status& status)
{
    if constexpr (requires { kind.convert(status); }) kind.convert(status);
}
template <class Kind> void makeView(Kind& kind, zuerr::Status& status)
{
    if constexpr (requires { kind.makeView(status); }) kind.makeView(status);
}

} // namespace creator

// Who calls: the logged name, the host's application and refnum, the two output handles. A
// family whose call log records its arguments in another order names that order (indexes of the
// arguments); one whose views are made in another order names that.
struct Creator {
    const char* loggedName;
    const uint32_t* applicationInstance;
    uintptr_t taskRefnum;
    OtString namesOut;
    OtString errorInfo;
    std::span<const uint8_t> loggedOrder = {};
    std::span<const uint8_t> viewOrder = {};
};

// A names output of a creator that has more than one: its name in the call log, the host's handle.
struct NamesOut {
    const char* name;
    OtString handle;
};

namespace detail {

// Applies the function to the element of the tuple at a run-time index.
template <class Tuple, class Function, std::size_t... I>
void atIndex(Tuple& tuple, std::size_t index, Function&& function, std::index_sequence<I...>)
{
    ((index == I ? function(std::get<I>(tuple)) : void()), ...);
}
template <class Tuple, class Function> void forEachIn(Tuple& tuple, std::span<const uint8_t> order, Function&& function)
{
    constexpr std::size_t kCount = std::tuple_size_v<Tuple>;
    if (order.empty()) {
        std::apply([&](auto&... kinds) { (function(kinds), ...); }, tuple);
        return;
    }
    for (const uint8_t index : order) atIndex(tuple, index, function, std::make_index_sequence<kCount>{});
}

// The task of the call, the names of the channels it made into each output (also after a
// failure, from a clean status of their own), and the returns.
nZUOTAI100::TaskPtr resolveTask(const Creator& creator, zuerr::Status& status);
void reportNames(OtString namesOut, const std::vector<std::string>& names, zuerr::Status& status);
int32_t finish(ExportCall& call, OtString errorInfo, std::span<const NamesOut> outputs);

// One item adder over each names vector, handed to the function in the vectors' order.
template <std::size_t N, class Function, std::size_t... I>
void withAdders(std::array<std::vector<std::string>, N>& names, Function&& function, std::index_sequence<I...>)
{
    std::array<zuferry::ItemAdderAdapter, N> adapters{zuferry::ItemAdderAdapter(&names[I])...};
    function(std::array<zumivraRedir::AdderText, N>{adapters[I].adder()...});
}

} // namespace detail

// The frame for a creator with several names outputs, which stand in place of the creator's
// namesOut: work(task, adders, status, kinds...) receives one item adder per output, in their
// order; the names are written and logged in that order.
template <std::size_t N, class Work, class... Kinds>
int32_t createChannelIntoWith(const Creator& creator, const std::array<NamesOut, N>& outputs, Work&& work,
                              Kinds... kinds)
{
    std::tuple<Kinds...> arguments{std::move(kinds)...};
    TaskCall call(creator.loggedName, 0);
    call.params([&](calllog::Records& in) {
        detail::forEachIn(arguments, creator.loggedOrder, [&](const auto& kind) { kind.record(in); });
    });
    call.run([&](zuerr::Status& status) {
        const nZUOTAI100::TaskPtr task = detail::resolveTask(creator, status);
        std::apply([&](auto&... each) { (creator::convert(each, status), ...); }, arguments);
        std::array<std::vector<std::string>, N> names;
        if (task) {
            detail::forEachIn(arguments, creator.viewOrder, [&](auto& kind) { creator::makeView(kind, status); });
            detail::withAdders(
                names,
                [&](const std::array<zumivraRedir::AdderText, N>& adders) {
                    std::apply([&](const auto&... each) { work(*task, adders, &status, each...); }, arguments);
                },
                std::make_index_sequence<N>{});
        }
        for (std::size_t i = 0; i < N; ++i) detail::reportNames(outputs[i].handle, names[i], status);
    });
    return detail::finish(call, creator.errorInfo, outputs);
}

// The frame with the operation given as a callable, work(task, adder, status, kinds...), for the
// creators whose operation takes the arguments in another order.
template <class Work, class... Kinds> int32_t createChannelWith(const Creator& creator, Work&& work, Kinds... kinds)
{
    return createChannelIntoWith(
        creator, std::array{NamesOut{"channelNamesOut", creator.namesOut}},
        [&work](zumivraRedir::ITask& task, const std::array<zumivraRedir::AdderText, 1>& adders, zuerr::Status* status,
                const auto&... arguments) { work(task, adders[0], status, arguments...); },
        std::move(kinds)...);
}

// The frame with the task operation that takes the arguments in their order.
template <class Operation, class... Kinds>
int32_t createChannel(const Creator& creator, Operation operation, Kinds... kinds)
{
    return createChannelWith(
        creator,
        [operation](zumivraRedir::ITask& task, zumivraRedir::AdderText adder, zuerr::Status* status,
                    const auto&... arguments) { (task.*operation)(arguments.pass()..., adder, status); },
        std::move(kinds)...);
}

// The frame with several names outputs and the task operation that takes the arguments in their
// order, then one item adder per output.
template <std::size_t N, class Operation, class... Kinds>
int32_t createChannelInto(const Creator& creator, const std::array<NamesOut, N>& outputs, Operation operation,
                          Kinds... kinds)
{
    return createChannelIntoWith(
        creator, outputs,
        [operation](zumivraRedir::ITask& task, const std::array<zumivraRedir::AdderText, N>& adders,
                    zuerr::Status* status, const auto&... arguments) {
            std::apply([&](auto... adder) { (task.*operation)(arguments.pass()..., adder..., status); }, adders);
        },
        std::move(kinds)...);
}

namespace detail {

// The logged order of the creators whose channel's name goes before their physical channel (the
// first two arguments): 1, 0, then the others in argument order.
template <std::size_t Count>
inline constexpr std::array<uint8_t, Count> kNameBeforeChannel = [] {
    static_assert(Count >= 2);
    std::array<uint8_t, Count> order{1, 0};
    for (std::size_t i = 2; i < Count; ++i) order[i] = static_cast<uint8_t>(i);
    return order;
}();

} // namespace detail

// The frame for a creator that records the channel's name before the physical channel, and the
// rest of its arguments in their order.
template <class Operation, class... Kinds>
int32_t createChannelNameFirst(Creator creator, Operation operation, Kinds... kinds)
{
    creator.loggedOrder = detail::kNameBeforeChannel<sizeof...(Kinds)>;
    return createChannel(creator, operation, std::move(kinds)...);
}

// The same for a creator with several names outputs.
template <std::size_t N, class Operation, class... Kinds>
int32_t createChannelIntoNameFirst(Creator creator, const std::array<NamesOut, N>& outputs, Operation operation,
                                   Kinds... kinds)
{
    creator.loggedOrder = detail::kNameBeforeChannel<sizeof...(Kinds)>;
    return createChannelInto(creator, outputs, operation, std::move(kinds)...);
}

} // namespace frames
