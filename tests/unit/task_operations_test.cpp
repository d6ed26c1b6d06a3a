// Every operation of a bound task reaches the plug-in entry of its own name with its own
// arguments, in order, and returns the entry's result. The arguments are distinct values, and the
// recording plug-in, which declares every prototype itself, prints what it received.

#include "support/pluginStandin.h"
#include "support/taskRig.h"
#include "zuferry/cpp/CStringList.h"
#include "zuferry/cpp/ItemAdderAdapter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace zumivraRedir;

// Expected and recorded arguments are compared as text, so this must print a double just as the
// recording plug-in does. Seventeen significant digits tell any two doubles apart; 1.5 comes out
// as 1.5.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Pointers are compared by identity: the text is an @ and the address in lower-case hex without
// leading zeros, which must match the plug-in's own form.
std::string address(const void* pointer)
{
    char text[32];
    std::snprintf(text, sizeof text, "@%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(pointer)));
    return text;
}

// Argument i of a call, kept alive for the call, and the text the plug-in is to record for it.
class Arguments {
public:
    // Each branch stores or computes a value for position i, appends its text to expected_ and
    // returns it. The return type is decltype(auto) so that the Text branch hands out a reference
    // to the stored string, while the branches that go through record return by value.
    template <class T> decltype(auto) make(int i)
    {
        // Counting from 1 makes the value depend on the position, so two swapped arguments of the
        // same type show up in the recorded text.
        const int v = i + 1;
        if constexpr (std::is_same_v<T, Text>) {
            // emplace_back on a deque returns a reference that stays valid when later arguments
            // are appended, so the string can be handed out by reference.
            const std::string& text = strings_.emplace_back("s" + std::to_string(v));
            expected_ += ",\"" + text + '"';
            return text;
        } else if constexpr (std::is_same_v<T, Flag> || std::is_same_v<T, uint16_t>) {
            return record(static_cast<T>(v), std::to_string(v));
        } else if constexpr (std::is_same_v<T, int32_t>) {
            // Negative, so a lost sign shows: the first argument is -101, the second -102.
            return record(-100 - v, std::to_string(-100 - v));
        } else if constexpr (std::is_same_v<T, uint32_t>) {
            return record(static_cast<uint32_t>(200 + v), std::to_string(200 + v));
        } else if constexpr (std::is_same_v<T, uint64_t>) {
            // Above 32 bits, so a value narrowed on its way would not match: the first argument is
            // 8589934593, and its low half alone would be 1.
            const uint64_t value = (uint64_t{1} << 33) + v;
            return record(value, std::to_string(value));
        } else if constexpr (std::is_same_v<T, int64_t>) {
            // The negative counterpart, also outside 32 bits: -8589934593 for the first argument.
            const int64_t value = -(int64_t{1} << 33) - v;
            return record(value, std::to_string(value));
        } else if constexpr (std::is_same_v<T, double>) {
            // Halves and quarters are exact in binary, so the text carries no rounding digits.
            return record(v + 0.5, number(v + 0.5));
        } else if constexpr (std::is_same_v<T, Names>) {
            // The vector and the list built from it are both stored, so the raw pointer handed out
            // below stays valid until this object goes.
            auto& names = nameVectors_.emplace_back(std::vector<std::string>{"n" + std::to_string(v)});
            zuerr::Status status;
            auto& list = lists_.emplace_back(std::make_unique<zuferry::CStringList>(names, status));
            return record(static_cast<Names>(list.get()), "[\"n" + std::to_string(v) + "\"]");
        } else if constexpr (std::is_same_v<T, ViewF64>) {
            doubles_.push_back(v + 0.25);
            // The view has one element and points into doubles_. The element and the view itself
            // both sit in deques, so neither address changes when another view is made.
            return record(static_cast<ViewF64>(&f64Views_.emplace_back(zuferry_ArrayViewF64{&doubles_.back(), 1})),
                          "[" + number(v + 0.25) + "]");
        } else if constexpr (std::is_same_v<T, ViewI32>) {
            ints_.push_back(-v);
            return record(static_cast<ViewI32>(&i32Views_.emplace_back(zuferry_ArrayViewI32{&ints_.back(), 1})),
                          "[" + std::to_string(-v) + "]");
        } else if constexpr (std::is_same_v<T, ViewU32>) {
            unsigneds_.push_back(static_cast<uint32_t>(v));
            return record(static_cast<ViewU32>(&u32Views_.emplace_back(zuferry_ArrayViewU32{&unsigneds_.back(), 1})),
                          "[" + std::to_string(v) + "]");
        } else if constexpr (std::is_same_v<T, TimeIn>) {
            const auto w = static_cast<uint32_t>(v);
            // Four consecutive numbers show whether the fields keep their order: v = 1 gives
            // {1,2,3,4}.
            times_.push_back(zuferry::AbsoluteTime{w, w + 1, w + 2, static_cast<int32_t>(w + 3)});
            return record(static_cast<TimeIn>(&times_.back()), "{" + std::to_string(w) + "," + std::to_string(w + 1) +
                                                                   "," + std::to_string(w + 2) + "," +
                                                                   std::to_string(w + 3) + "}");
        } else if constexpr (std::is_same_v<T, Layout>) {
            // The middle field is zero and has no place in the recorded text: v = 2 is expected as
            // {2,20}.
            const Layout layout{static_cast<uint32_t>(v), 0, static_cast<uint64_t>(10 * v)};
            return record(layout, "{" + std::to_string(v) + "," + std::to_string(10 * v) + "}");
        } else if constexpr (std::is_same_v<T, DutyFreq> || std::is_same_v<T, HighLowTimes>) {
            // The two members differ by a quarter, so exchanged members would show: v = 1 gives
            // {1.5,1.75}.
            return record(T{v + 0.5, v + 0.75}, "{" + number(v + 0.5) + "," + number(v + 0.75) + "}");
        } else if constexpr (std::is_same_v<T, HighLowTicks>) {
            return record(T{static_cast<uint32_t>(v), static_cast<uint32_t>(v + 1)},
                          "{" + std::to_string(v) + "," + std::to_string(v + 1) + "}");
        } else if constexpr (std::is_same_v<T, AdderText>) {
            // The adapter is kept in adders_ because the callee gets a bare pointer from it; that
            // pointer's address is what the record is compared with.
            auto& adder = adders_.emplace_back(std::make_unique<zuferry::ItemAdderAdapter>(&addedNames_));
            return record(adder->adder(), address(adder->adder()));
        } else if constexpr (std::is_same_v<T, Event>) {
            // The task's event cache keeps a registration, and its reference, until the task goes.
            static std::deque<zuferry_IEvent> events;
            // Static storage lets the event outlive this Arguments object, which ends with its
            // case, while the task lives on through the following cases.
            zuferry_IEvent* event = &events.emplace_back(zuferry_IEvent{&kEventTable, nullptr});
            return record(event, address(event));
        } else {
            // A type with no branch above must be a pointer. A new argument type that is passed by
            // value stops the build here until it gets a branch of its own.
            static_assert(std::is_pointer_v<T>, "every other argument is a pointer the plug-in only passes on");
            auto& cell = cells_.emplace_back();
            // The pointer leads to a zeroed cell of 64 bytes that is not an object of the
            // pointed-to type. It serves for its address, so the receiver must not use it as a
            // real object.
            T pointer = reinterpret_cast<T>(cell.data());
            return record(pointer, address(cell.data()));
        }
    }

    // Each argument is preceded by a comma, so the text can directly follow the handle. A Text and
    // then a double give ,"s1",2.5 and an entry without arguments gives nothing.
    const std::string& expected() const { return expected_; }

private:
    // Appends in the order of the calls, which is why the arguments have to be made from left to
    // right.
    template <class V> V record(V value, const std::string& text)
    {
        expected_ += "," + text;
        return value;
    }

    // The plug-in keeps a reference to a registered event object; these never die.
    static zuferry_IEvent* self(zuferry_IEvent* event) { return event; }
    // A constant count: adding or giving back a reference changes nothing and frees nothing.
    static uint32_t count(zuferry_IEvent*) { return 1; }
    static constexpr zuferry_IEventTable kEventTable{&self, &self, &self, &self, &count, &count, nullptr};

    std::string expected_;
    // The stores are deques because appending to a deque leaves its elements where they are. In a
    // vector, growth would move them and leave earlier arguments pointing at freed memory.
    std::deque<std::string> strings_;
    std::deque<std::vector<std::string>> nameVectors_;
    // Declared after nameVectors_, so the lists are destroyed before the vectors they were built
    // from.
    std::deque<std::unique_ptr<zuferry::CStringList>> lists_;
    std::deque<double> doubles_;
    std::deque<int32_t> ints_;
    std::deque<uint32_t> unsigneds_;
    std::deque<zuferry_ArrayViewF64> f64Views_;
    std::deque<zuferry_ArrayViewI32> i32Views_;
    std::deque<zuferry_ArrayViewU32> u32Views_;
    std::deque<zuferry::AbsoluteTime> times_;
    // The adapters in adders_ hold a pointer to this vector. It is declared before them and so
    // outlives them.
    std::vector<std::string> addedNames_;
    std::deque<std::unique_ptr<zuferry::ItemAdderAdapter>> adders_;
    std::deque<std::array<uint64_t, 8>> cells_;
};

// The arguments of an entry's prototype between its handle and its status, made in order.
template <class Fn> struct Invocation;
// Splits an entry's prototype into result, handle and the rest. P still contains the trailing
// status parameter, so the prototype needs at least that one after its handle.
template <class R, class Handle, class... P> struct Invocation<R(Handle, P...)> {
    template <class Call> static auto run(Arguments& arguments, Call call)
    {
        // The minus one leaves out the status. For a prototype (handle, int32_t, double, status),
        // P has three types and the indices are 0 and 1.
        return runWith(arguments, call, std::make_index_sequence<sizeof...(P) - 1>{});
    }
    template <class Call, size_t... I> static auto runWith(Arguments& arguments, Call call, std::index_sequence<I...>)
    {
        using Types = std::tuple<P...>;
        // Braced initialisation makes the values left to right.
        std::tuple<TaskArg<std::tuple_element_t<I, Types>>...> values{
            arguments.template make<std::tuple_element_t<I, Types>>(static_cast<int>(I))...};
        // Unpacks the tuple into the callable, which adds the status itself. The tuple, and with
        // it every value, lives until the call has returned.
        return std::apply(call, values);
    }
};

// One operation with its prototype hidden behind a common signature, so that operations of
// different types fit into one list. The name is both the operation and the plug-in entry it has
// to reach.
struct Case {
    const char* name;
    std::function<void(ITask&, Arguments&, testsupport::PluginStandin&, zuerr::Status&)> run;
};

// What the entry is told to return, and what the operation must then give back.
template <class Result> Result resultFor(testsupport::PluginStandin& plugin, const char* entry, size_t index)
{
    // The index makes the results of two double entries differ, so a result taken from a
    // neighbouring entry is noticed: index 3 gives 5.5.
    if constexpr (std::is_same_v<Result, double>) {
        plugin.setResultF64(entry, 2.5 + static_cast<double>(index));
        return 2.5 + static_cast<double>(index);
    } else if constexpr (std::is_same_v<Result, uint8_t>) {
        // A flag has no room for an index, so the entry returns 1, which differs from a zero
        // default.
        plugin.setResult(entry, 1);
        return 1;
    } else {
        // The cast comes first, so that both sides use the value the result type can hold. With
        // index 5 a 64-bit result is 1099511627781, while a 32-bit one keeps the low half, 5.
        const auto value = static_cast<Result>((int64_t{1} << 40) + static_cast<int64_t>(index));
        plugin.setResult(entry, static_cast<int64_t>(value));
        return value;
    }
}

// Runs one case; a result that is a value is first set in the plug-in, then checked.
template <class R, class Fn, class Call>
void check(const char* name, Arguments& arguments, testsupport::PluginStandin& plugin, Call call, size_t index)
{
    // For void and pointer results nothing is set or compared here; the test still checks the
    // recorded call.
    if constexpr (std::is_void_v<R> || std::is_pointer_v<R>) {
        Invocation<Fn>::run(arguments, call);
    } else {
        // The result has to be in the plug-in before the operation runs, hence a statement of its
        // own ahead of the comparison.
        const R expected = resultFor<R>(plugin, name, index);
        EXPECT_EQ(Invocation<Fn>::run(arguments, call), expected) << name;
    }
}

// Builds the case from the entry's row in the list. Result Params is read as a function type, the
// generic lambda appends the status as last argument, and __COUNTER__ yields a new number at each
// expansion, which becomes the index of the expected result.
#define ZT_CASE_SLOT(Name, name, Result, Params)                                                                       \
    Case{#name, [](ITask& task, Arguments& arguments, testsupport::PluginStandin& plugin, zuerr::Status& status) {     \
             using Prototype = Result Params;                                                                          \
             auto call = [&](auto&&... values) { return task.name(values..., &status); };                              \
             check<Result, Prototype>(#name, arguments, plugin, call, __COUNTER__);                                    \
         }},
#define ZT_CASE_Plain ZT_CASE_SLOT
#define ZT_CASE_Attribute ZT_CASE_SLOT
#define ZT_CASE_Creator ZT_CASE_SLOT
#define ZT_CASE_Own ZT_CASE_SLOT
#define ZT_CASE_Abort ZT_CASE_SLOT
// The commit binds another plug-in and the rollback unbinds: their own tests cover them.
#define ZT_CASE_Commit(...)
// Like the commit above, these families expand to nothing, so their entries add no case to the
// list.
#define ZT_CASE_Lifecycle(...)
#define ZT_CASE_TimingSourceOp(...)
// Picks the macro by pasting the family's name. A family without a ZT_CASE_ macro does not
// compile, so a new one cannot be passed over silently.
#define ZT_CASE(Name, name, Result, Params, Family) ZT_CASE_##Family(Name, name, Result, Params)

const std::vector<Case>& cases()
{
    // Built at the first call. Each slot ends in a comma, which a braced list allows after its
    // last element.
    static const std::vector<Case> all{ZUMIVRA_PLUGIN_ENTRIES(ZT_CASE)};
    return all;
}

// One task and one recorder serve all cases. Each case gets fresh arguments and a fresh status, so
// an error in one does not stop the operations after it.
TEST(TaskOperations, EachReachesItsOwnEntryWithItsArgumentsInOrder)
{
    testsupport::TaskRig rig;
    testsupport::PluginStandin plugin("zumivraRec");
    plugin.reset();
    auto task = rig.makeTask("Dev1/ai0");
    ASSERT_TRUE(task);

    size_t reached = 0;
    for (const Case& c : cases()) {
        // It has to be skipped by name. As it unbinds, the cases after it would find the shared
        // task without its plug-in.
        if (std::string(c.name) == "rollbackFailedChannelCreations") continue;
        Arguments arguments;
        zuerr::Status status;
        // The recorder is not reset between cases, so a longer list is what shows that this case
        // arrived.
        const size_t before = plugin.calls().size();
        c.run(*task, arguments, plugin, status);
        const std::vector<std::string> calls = plugin.calls();
        // unregisterEvent is the one operation expected to end in a code, and even then its call
        // must have reached the entry.
        const int32_t expectedCode = std::string(c.name) == "unregisterEvent" ? -52006 : 0;
        EXPECT_EQ(status.code, expectedCode) << c.name;
        // Fatal, because the last record would otherwise belong to an earlier case, or not exist
        // at all.
        ASSERT_GT(calls.size(), before) << c.name << " reached no entry";
        EXPECT_EQ(calls.back(), std::string(c.name) + "(task1" + arguments.expected() + ")");
        ++reached;
    }
    // Slots 7 to 322, less the four without an entry, the commit and the rollback.
    EXPECT_EQ(reached, 310u);
}

} // namespace
