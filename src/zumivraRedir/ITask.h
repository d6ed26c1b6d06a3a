#pragma once
// The task object behind every task value: 323 operations, one for nearly every plug-in entry,
// so that an export reaches the plug-in by one virtual call. Every operation after slot 6 takes
// the caller's status last and does nothing when it already holds an error.

#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/IContext.h"
#include "zumivraRedir/pluginEntries.h"
#include "zumivraRedir/taskSlots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zumivraRedir {

class ILockable {
public:
    virtual ~ILockable() = default;
    // Recursive: a thread that holds the lock may take it again, as often as it leaves it.
    virtual void lock() = 0;
    virtual void unlock() = 0;
};

// Slots 7 to 322 come from the entry list, with the operations that have no entry of their own
// put in their places. TAIL is a declaration's end ("= 0", "override"), which takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZUMIVRA_TASK_SLOTS(SLOT, TAIL)                                                                                 \
    ZUMIVRA_PLUGIN_ENTRIES_TO_CJC(SLOT)                                                                                \
    virtual void exportSignal(uint32_t signalID, Names signalContext, Names outputTerminal, zuerr::Status* status)     \
        TAIL;                                                                                                          \
    ZUMIVRA_PLUGIN_ENTRIES_CUSTOM_WAVEFORM(SLOT)                                                                       \
    virtual void cfgWatchdogAOExpirStates(Names aoExpirChans, ViewI32 aoExpirStates, ViewF64 aoExpirValues,            \
                                          zuerr::Status* status) TAIL;                                                 \
    virtual void cfgWatchdogCOExpirStates(Names coExpirChans, ViewI32 coExpirStates, zuerr::Status* status) TAIL;      \
    virtual void cfgWatchdogDOExpirStates(Names doExpirChans, ViewI32 doExpirStates, zuerr::Status* status) TAIL;      \
    ZUMIVRA_PLUGIN_ENTRIES_FROM_WATCHDOG(SLOT)
// NOLINTEND(bugprone-macro-parentheses)

class ITask : public ILockable {
public:
    virtual const std::string& getName() const = 0;
    virtual zuhtl::SharedPtr<IContext> getContext() = 0;
    virtual zuhtl::SharedPtr<const IContext> getContext() const = 0;
    // The plug-in event handles of one event type, ascending; under the event cache's own lock.
    virtual std::vector<uint64_t> getRegisteredEvents(int32_t eventType, zuerr::Status* status) const = 0;

    ZUMIVRA_TASK_SLOTS(ZUMIVRA_TASK_SLOT_ABSTRACT, = 0)
};

} // namespace zumivraRedir
