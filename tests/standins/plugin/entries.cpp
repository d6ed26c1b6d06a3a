// The exported entries of one variant: every row of the list becomes <prefix>_<entry>, which
// records the call and then behaves as standinPlugin.h says. The variant's compile definitions
// give the prefix and the groups it exports.

#include "buffers.h"
#include "format.h"
#include "params.h"
#include "recorder.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace standin_plugin {
namespace {

#define STANDIN_PLUGIN_CHECK_ARGUMENTS(name, arguments, group, result, ...)                                            \
    static_assert(std::tuple_size_v<std::tuple<__VA_ARGS__>> + 1 == arguments, #name);
STANDIN_PLUGIN_ENTRIES(STANDIN_PLUGIN_CHECK_ARGUMENTS)
#undef STANDIN_PLUGIN_CHECK_ARGUMENTS

template <Entry E>
constexpr bool isTaskCreator = E == Entry::createTask || E == Entry::createTaskFromString ||
                               E == Entry::createWatchdogTimerTask || E == Entry::createSwitchScanlist;
template <Entry E>
constexpr bool isChannelCreator = (E >= Entry::createChannel) && (E <= Entry::createCOPulseChannelTicks);
template <Entry E>
constexpr bool isDestroyer = E == Entry::destroyContext || E == Entry::destroyTask || E == Entry::destroyTimingSource;
template <Entry E>
constexpr bool isRegistration =
    E == Entry::registerEveryNSamplesEvent || E == Entry::registerDoneEvent || E == Entry::registerSignalEvent;

constexpr uint32_t kTaskDevicesAttribute = 8974;

template <std::size_t N, class... Args> auto argument(Args... args)
{
    return std::get<N>(std::tuple<Args...>{args...});
}

// The first argument of type T, or a null one.
template <class T, class... Args> T firstOf(Args... args)
{
    T found{};
    bool seen = false;
    auto look = [&]([[maybe_unused]] auto arg) {
        if constexpr (std::is_same_v<decltype(arg), T>) {
            if (!seen) found = arg;
            seen = true;
        }
    };
    (look(args), ...);
    return found;
}

// The second argument of type T, or a null one.
template <class T, class... Args> T secondOf(Args... args)
{
    T found{};
    int seen = 0;
    auto look = [&]([[maybe_unused]] auto arg) {
        if constexpr (std::is_same_v<decltype(arg), T>) {
            if (++seen == 2) found = arg;
        }
    };
    (look(args), ...);
    return found;
}

inline void addName(StringAdder* adder, const char* name, Status* status)
{
    if (adder == nullptr || adder->table == nullptr || name == nullptr || *name == '\0') return;
    adder->table->addItem(adder, name, status);
}

// What an entry without a result does besides being recorded.
template <Entry E, class... Args> void act(Status* status, Args... args)
{
    if constexpr (isDestroyer<E>) {
        destroy(argument<0>(args...));
    } else if constexpr (isChannelCreator<E>) {
        static_assert(std::is_same_v<decltype(argument<2>(args...)), Text>, "channelNameIn");
        addName(firstOf<Names>(args...), argument<2>(args...), status);
    } else if constexpr (E == Entry::getTaskAttributeStringVtr) {
        if (argument<1>(args...) == kTaskDevicesAttribute) addDevices(argument<2>(args...), status);
    } else if constexpr (E == Entry::abortTask) {
        endBlocks(argument<0>(args...));
    } else if constexpr (E == Entry::unregisterEvent) {
        releaseEvent(argument<1>(args...));
    }
}

template <class T>
constexpr bool isOutput = std::is_same_v<T, ByteOut> || std::is_same_v<T, U16Out> || std::is_same_v<T, U32Out> ||
                          std::is_same_v<T, I64Out> || std::is_same_v<T, F64Out> || std::is_same_v<T, TimeOut> ||
                          std::is_same_v<T, PairFOut> || std::is_same_v<T, PairUOut>;

// The bytes of setOutput, through the first output pointer of the call.
template <class... Args> void fillOutput(const Settings& settings, Args... args)
{
    bool seen = false;
    auto one = [&]([[maybe_unused]] auto arg) {
        if constexpr (isOutput<decltype(arg)>) {
            if (!seen && arg != nullptr) {
                std::memcpy(arg, settings.output.data(), std::min<size_t>(settings.outputSize, sizeof *arg));
            }
            seen = true;
        }
    };
    if (settings.outputSize != 0) (one(args), ...);
}

// The text of setText, through the call's string interface; a creator with a second adder of
// names (the rosette's calculated channels) appends it there.
template <class... Args> void writeText(const Settings& settings, Status* status, Args... args)
{
    if (settings.hasText && secondOf<Names>(args...) != nullptr) {
        addName(secondOf<Names>(args...), settings.text.c_str(), status);
        return;
    }
    StringInterface* string = firstOf<Str>(args...);
    if (!settings.hasText || string == nullptr || string->table == nullptr) return;
    string->table->assign(string, settings.text.data(), settings.text.size(), status);
}

// The numbers of setNumbers in the adder's element type, in one addItems.
template <class T> void addNumbers(NumberAdder* adder, const std::vector<double>& numbers, Status* status)
{
    const std::vector<T> items(numbers.begin(), numbers.end());
    static_cast<const NumberAdderTable<T>*>(adder->table)->addItems(adder, items.data(), items.size(), status);
}

// The texts of setItems and the numbers of setNumbers, through the call's first adders.
template <Entry E, class... Args> void addItems(const Settings& settings, Status* status, Args... args)
{
    StringAdder* texts = firstOf<Names>(args...);
    if (!settings.items.empty() && texts != nullptr && texts->table != nullptr) {
        std::vector<const char*> items;
        for (const std::string& item : settings.items) items.push_back(item.c_str());
        texts->table->addItems(texts, items.data(), items.size(), status);
    }
    NumberAdder* numbers = firstOf<Numbers>(args...);
    if (settings.numbers.empty() || numbers == nullptr || numbers->table == nullptr) return;
    const std::string_view name = entryName(E);
    if (name.find("I32Vtr") != std::string_view::npos) {
        addNumbers<int32_t>(numbers, settings.numbers, status);
    } else if (name.find("U32Vtr") != std::string_view::npos) {
        addNumbers<uint32_t>(numbers, settings.numbers, status);
    } else {
        addNumbers<double>(numbers, settings.numbers, status);
    }
}

// The pattern of fillOnRead, through the call's read buffer.
template <class... Args> void fillReadBuffer(const Fill& fill, Status* status, Args... args)
{
    if (!fill.on) return;
    const uint32_t shape = shapeOf(args...);
    auto one = [&]([[maybe_unused]] auto arg) {
        if constexpr (isReadBuffer<decltype(arg)>) fillBuffer(arg, fill, shape, status);
    };
    (one(args), ...);
}

// What the call's line buffer (a read's, before it is filled, or a write's source) says of its
// lines (askLineCounts).
template <class... Args> void askLineCounts(Args... args)
{
    const LineBuffer* buffer = firstOf<BufLines>(args...);
    if (buffer == nullptr) buffer = firstOf<SrcLines>(args...);
    if (buffer == nullptr || buffer->table == nullptr) return;
    OwnStatus own;
    const uint64_t common = buffer->table->getCommonNumLines(buffer, own.get());
    keepLineCounts(common, buffer->table->getChannelNumLines(buffer, 0, own.get()));
}

// The result of an entry that has one.
template <Entry E, class Ret> Ret produce(const Settings& settings)
{
    if constexpr (E == Entry::createContext) {
        return settings.nullHandle ? nullptr : newContext();
    } else if constexpr (isTaskCreator<E>) {
        return settings.nullHandle ? nullptr : newTask();
    } else if constexpr (E == Entry::createTimingSource) {
        return settings.nullHandle ? nullptr : newTimingSource();
    } else if constexpr (isRegistration<E>) {
        return settings.hasResult ? static_cast<Ret>(settings.result) : nextEventHandle();
    } else if constexpr (std::is_floating_point_v<Ret>) {
        return settings.resultF64;
    } else {
        return static_cast<Ret>(settings.result);
    }
}

template <Entry E, class Ret, class... Args> Ret run(Status* status, Args... args) noexcept
{
    try {
        const Settings settings = enter(E, callLine(E, args...), firstOf<Tsk>(args...));
        fillOutput(settings, args...);
        if constexpr (std::is_void_v<Ret>) {
            act<E>(status, args...);
            writeText(settings, status, args...);
            addItems<E>(settings, status, args...);
            report(status, settings.failCode, E);
            return;
        } else {
            if (settings.askLineCounts) askLineCounts(args...);
            fillReadBuffer(settings.fill, status, args...);
            const Ret result = produce<E, Ret>(settings);
            report(status, settings.failCode, E);
            // A registration that fails keeps nothing, whatever handle it returns.
            if constexpr (isRegistration<E>) {
                if (status == nullptr || status->code >= 0)
                    keepEvent(result, firstOf<Event>(args...), E, firstOf<Tsk>(args...));
            }
            return result;
        }
    } catch (...) {
        // Out of memory: the call reports nothing rather than let an exception cross to the caller.
    }
    if constexpr (!std::is_void_v<Ret>) return Ret{};
}

} // namespace
} // namespace standin_plugin

using namespace standin_plugin;

// clang-format off
#define STANDIN_PLUGIN_SYMBOL(name) SP_CAT(STANDIN_PLUGIN_PREFIX, SP_CAT(_, name))
#define STANDIN_PLUGIN_DEFINE(name, arguments, group, result, ...)                                                     \
    extern "C" __declspec(dllexport) result STANDIN_PLUGIN_SYMBOL(name)(SP_PARAMS(__VA_ARGS__), Status* status)       \
    {                                                                                                                  \
        return run<Entry::name, result>(status, SP_ARGS(__VA_ARGS__));                                                 \
    }

#if STANDIN_PLUGIN_EXPORTS_LIFECYCLE
#define STANDIN_PLUGIN_WHEN_LIFECYCLE(...) STANDIN_PLUGIN_DEFINE(__VA_ARGS__)
#else
#define STANDIN_PLUGIN_WHEN_LIFECYCLE(...)
#endif
#if STANDIN_PLUGIN_EXPORTS_OPERATIONS
#define STANDIN_PLUGIN_WHEN_OPERATION(...) STANDIN_PLUGIN_DEFINE(__VA_ARGS__)
#else
#define STANDIN_PLUGIN_WHEN_OPERATION(...)
#endif
#define STANDIN_PLUGIN_EXPORT(name, arguments, group, ...)                                                             \
    STANDIN_PLUGIN_WHEN_##group(name, arguments, group, __VA_ARGS__)

// clang-format on

STANDIN_PLUGIN_ENTRIES(STANDIN_PLUGIN_EXPORT)
