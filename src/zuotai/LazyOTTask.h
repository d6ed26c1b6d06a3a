#pragma once
// The binding of the sibling library: the implementation of the same host interface that serves
// the task values this library does not hold. Each entry is looked up by its plain export name on
// first use; the library is loaded once, by the start-up.

#include "zudynlib/AutoLibWithInterface.h"
#include "zudynlib/facade.h"

#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace nZUOTAI100 {

// The library's name in the shared directory's plug-in folder, without its extension.
inline constexpr const char* kSiblingLibraryName = "zuotai_nr_mbcs";

// The host's values as the sibling's exports take them.
using SiblingTaskValue = uint64_t;     // the address of a task object
using SiblingRefnum = uintptr_t;       // the host's refnum cookie
using SiblingAppRef = const uint32_t*; // the host application instance, or null

// The sibling's entries in its order. Entries that this library hands calls to carry the
// prototype of this library's export of the same name. The others are named only: their
// prototypes are the sibling's own, nothing here calls them, and the binding gives their address.
// clang-format off
#define ZUOTAI_SIBLING_ENTRIES(X) \
    X(KexCreateTask, KexCreateTask, , , address) \
    X(KexCreateSwitchScanlist, KexCreateSwitchScanlist, , , address) \
    X(KexAddChannelsToTask, KexAddChannelsToTask, , , address) \
    X(KexDestroyTask, KexDestroyTask, int32_t, (SiblingTaskValue, OtString), call) \
    X(KexGetTaskID, KexGetTaskID, , , address) \
    X(KexAutoCreateTask, KexAutoCreateTask, , , address) \
    X(KexAutoCreateSessionWithOTContext, KexAutoCreateSessionWithOTContext, int32_t, \
      (OtString*, uint64_t*, SiblingAppRef), call) \
    X(KexAutoDestroyTask, KexAutoDestroyTask, int32_t, (SiblingTaskValue), call) \
    X(KexTestLastQueriedAttribute, KexTestLastQueriedAttribute, , , address) \
    X(KexTestClearLastQueriedAttribute, KexTestClearLastQueriedAttribute, , , address) \
    X(KexControl, KexControl, int32_t, (SiblingTaskValue, uint32_t, OtString), call) \
    X(KexControl1620, KexControl1620, int32_t, (SiblingTaskValue, uint32_t, int32_t, OtString), call) \
    X(KexAbort, KexAbort, int32_t, (SiblingTaskValue, uint32_t, OtString), call) \
    X(KexAbortTaskFromOTAbortButton, KexAbortTaskFromOTAbortButton, int32_t, (SiblingTaskValue), call) \
    X(KexDeviceReset, KexDeviceReset, , , address) \
    X(KexDeviceSelfTest, KexDeviceSelfTest, , , address) \
    X(KexDeviceSelfTest110, KexDeviceSelfTest110, , , address) \
    X(KexWaitUntilDone, KexWaitUntilDone, , , address) \
    X(KexIsTaskDone, KexIsTaskDone, , , address) \
    X(KexWaitForNextSampleClock, KexWaitForNextSampleClock, , , address) \
    X(KexWaitForValidTimestamp, KexWaitForValidTimestamp, , , address) \
    X(KexWatchdogControl, KexWatchdogControl, , , address) \
    X(KexWatchdogControl1620, KexWatchdogControl1620, , , address) \
    X(KexCfgWatchdogAOExpirStates, KexCfgWatchdogAOExpirStates, , , address) \
    X(KexCfgWatchdogCOExpirStates, KexCfgWatchdogCOExpirStates, , , address) \
    X(KexCfgWatchdogDOExpirStates, KexCfgWatchdogDOExpirStates, , , address) \
    X(KexSaveTaskConfig, KexSaveTaskConfig, , , address) \
    X(KexSaveChannelConfig, KexSaveChannelConfig, , , address) \
    X(KexSaveTask, KexSaveTask, , , address) \
    X(KexSaveTaskToString, KexSaveTaskToString, , , address) \
    X(KexSaveTaskToIniString, KexSaveTaskToIniString, , , address) \
    X(KexSaveChannel, KexSaveChannel, , , address) \
    X(KexDeleteTaskConfig, KexDeleteTaskConfig, , , address) \
    X(KexDeleteTaskConfig120, KexDeleteTaskConfig120, , , address) \
    X(KexDeleteChannelConfig, KexDeleteChannelConfig, , , address) \
    X(KexDeleteChannelConfig120, KexDeleteChannelConfig120, , , address) \
    X(KexGetTaskState, KexGetTaskState, , , address) \
    X(KexGetAttributeState, KexGetAttributeState, , , address) \
    X(KexGetRuntimeState, KexGetRuntimeState, , , address) \
    X(KexCreateTask110, KexCreateTask110, , , address) \
    X(KexCreateSwitchScanlist110, KexCreateSwitchScanlist110, , , address) \
    X(KexCreateWatchdogTimerTask, KexCreateWatchdogTimerTask, , , address) \
    X(KexCreateWatchdogTimerTask1620, KexCreateWatchdogTimerTask1620, , , address) \
    X(KexDestroyTask110, KexDestroyTask110, int32_t, (SiblingRefnum, OtString), call) \
    X(KexCreateTask120, KexCreateTask120, , , address) \
    X(KexCreateTask130, KexCreateTask130, , , address) \
    X(KexCreateTask140, KexCreateTask140, , , address) \
    X(KexCreateDummyTask, KexCreateDummyTask, , , address) \
    X(KexCreateRemoteDummyTask, KexCreateRemoteDummyTask, , , address) \
    X(KexCreateAssistantTask, KexCreateAssistantTask, , , address) \
    X(KexCreateTaskFromString, KexCreateTaskFromString, , , address) \
    X(KexCreateTaskFromINI, KexCreateTaskFromINI, , , address) \
    X(KexCloneGlobalChannel, KexCloneGlobalChannel, , , address) \
    X(KexPersistedChannelBLObPresent, KexPersistedChannelBLObPresent, , , address) \
    X(KexPersistedTaskAssistantBLObPresent, KexPersistedTaskAssistantBLObPresent, , , address) \
    X(KexConfigureLogging, KexConfigureLogging, , , address) \
    X(KexStartNewFile, KexStartNewFile, , , address) \
    X(KexStartNewFile1620, KexStartNewFile1620, , , address) \
    X(CreateTask, createTask, , , address) \
    X(CreateTaskFromString, createTaskFromString, , , address) \
    X(AutoCreateTask, autoCreateTask, , , address) \
    X(AddTaskToPoolAndRegister, addTaskToPoolAndRegister, , , address) \
    X(DestroyTask, destroyTask, , , address)
// clang-format on

// The sibling as the shared objects hand it out: the destructor, then for each entry its
// presence and its call (or address) operation.
class OTTaskInterface {
public:
    virtual ~OTTaskInterface() = default;
    ZUOTAI_SIBLING_ENTRIES(ZUDYNLIB_ABSTRACT_SLOTS)
};

ZUDYNLIB_FACADE_CLASS(LazyOTTask, OTTaskInterface, ZUOTAI_SIBLING_ENTRIES, ::zudynlib::LazyBinding);

// The loaded sibling with its binding; unloading it ends the binding first.
using SiblingLibrary = zudynlib::AutoLibWithInterface<LazyOTTask>;

// A callable entry by its index: its prototype, presence and call through the interface.
template <std::size_t Entry> struct SiblingEntry;

// A prototype's parts are types and parameter lists, which take no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZUOTAI_SIBLING_ENTRY_TRAITS(Name, name, Result, Params, Kind, ...)                                             \
    ZUOTAI_SIBLING_ENTRY_TRAITS_##Kind(Name, name, Result, Params)
#define ZUOTAI_SIBLING_ENTRY_TRAITS_address(Name, name, Result, Params)
#define ZUOTAI_SIBLING_ENTRY_TRAITS_call(Name, name, Result, Params)                                                   \
    template <> struct SiblingEntry<LazyOTTask::k##Name> {                                                             \
        using Function = Result(*) Params;                                                                             \
        static bool has(const OTTaskInterface& sibling) { return sibling.has##Name(); }                                \
        static Result call(const OTTaskInterface& sibling, ZUDYNLIB_PARAMETERS Params)                                 \
        {                                                                                                              \
            return sibling.name(ZUDYNLIB_ARGUMENTS Params);                                                            \
        }                                                                                                              \
    };
// NOLINTEND(bugprone-macro-parentheses)
ZUOTAI_SIBLING_ENTRIES(ZUOTAI_SIBLING_ENTRY_TRAITS)
#undef ZUOTAI_SIBLING_ENTRY_TRAITS_call
#undef ZUOTAI_SIBLING_ENTRY_TRAITS_address
#undef ZUOTAI_SIBLING_ENTRY_TRAITS

// True when an export of this library has the prototype of the sibling entry it hands calls to:
// static_assert(nZUOTAI100::matchesSiblingEntry<nZUOTAI100::LazyOTTask::kKexAbort>(&KexAbort));
template <std::size_t Entry, class Export> constexpr bool matchesSiblingEntry(Export)
{
    return std::is_same_v<Export, typename SiblingEntry<Entry>::Function>;
}

} // namespace nZUOTAI100
