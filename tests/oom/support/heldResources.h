#pragma once
// What a life can leave behind, as its owners count it: the host's handles, sessions and cleanup
// procedures (and its misuse counters), the plug-in's handles and event objects, what the
// storage has open, and the blocks of the library's heap.

#include "../../standins/storage/storageStandinControl.h"
#include "hostRuntime.h"
#include "libraryCopy.h"
#include "pluginStandin.h"

#include <cstdint>
#include <string>

namespace oomtest {

struct Held {
    int64_t hostHandles;
    int64_t hostMisuses;
    int64_t hostSessions;
    int64_t cleanupProcedures;
    int32_t pluginHandles;
    int32_t pluginEvents;
    bool storageOpen;
    int64_t libraryBlocks;
};

inline Held heldNow(const testsupport::HostRuntime& host, const testsupport::PluginStandin& plugin,
                    const testsupport::StorageStandin& storage, const Exports& library)
{
    return {host.liveHandles(),
            host.doubleDisposals() + host.badHandleUses(),
            host.entry<int64_t()>("StandinLiveSessions")(),
            host.entry<int64_t()>("StandinLiveCleanupProcedures")(),
            plugin.liveContexts() + plugin.liveTasks() + plugin.liveTimingSources(),
            plugin.liveEvents(),
            !storage.nothingOpen(),
            library.HeapLiveBlocks()};
}

inline std::string describe(const Held& held)
{
    return "host handles " + std::to_string(held.hostHandles) + ", host misuses " + std::to_string(held.hostMisuses) +
           ", host sessions " + std::to_string(held.hostSessions) + ", cleanup procedures " +
           std::to_string(held.cleanupProcedures) + ", plug-in handles " + std::to_string(held.pluginHandles) +
           ", plug-in events " + std::to_string(held.pluginEvents) + ", storage " +
           (held.storageOpen ? "open" : "closed") + ", library heap blocks " + std::to_string(held.libraryBlocks);
}

} // namespace oomtest
