#pragma once
// The cache of one host function's addresses, for up to eight host modules at once.

#include "foundation/host/hostFunctions.h"
#include "foundation/host/hostModule.h"

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace host {

inline constexpr size_t kBindingEntries = 8;

// One cached {module, stamp, address}; all zero while free. The sequence word is odd while a
// writer fills the entry and grows with every write, so a reader that sees one even value
// before and after reading the fields holds an address that belongs to that module. Writers
// never wait: one that finds the entry changed leaves it, and its caller uses the address it
// looked up itself.
struct BindingEntry {
    std::atomic<uint64_t> sequence;
    std::atomic<HMODULE> module;
    std::atomic<uint64_t> stamp;
    std::atomic<HostAddress> address;
};

// One per host function, in zero-initialised static storage.
struct HostFunctionBinding {
    BindingEntry entries[kBindingEntries];
    const char* name;
};

// The address for this module: cached, or looked up and cached where an entry serves it.
// Null when all entries are held by other modules that are still loaded, or the module does not
// export the name.
HostAddress lookupBinding(HostFunctionBinding& binding, HMODULE module, uint32_t stamp);

namespace detail {

struct EntryView {
    uint64_t sequence;
    HMODULE module;
    uint64_t stamp;
    HostAddress address;

    bool isFree() const { return module == nullptr && stamp == 0 && address == nullptr; }
};

// False while a writer is at the entry or when it changed under the reader.
inline bool readEntry(const BindingEntry& entry, EntryView& view)
{
    view.sequence = entry.sequence.load(std::memory_order_acquire);
    if ((view.sequence & 1) != 0) return false;
    view.module = entry.module.load(std::memory_order_relaxed);
    view.stamp = entry.stamp.load(std::memory_order_relaxed);
    view.address = entry.address.load(std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_acquire);
    return entry.sequence.load(std::memory_order_relaxed) == view.sequence;
}

inline HostAddress findCached(const HostFunctionBinding& binding, HMODULE module, uint32_t stamp)
{
    EntryView view;
    for (const BindingEntry& entry : binding.entries) {
        if (!readEntry(entry, view)) continue;
        if (view.module == module && view.stamp == stamp) return view.address;
        if (view.isFree()) break;
    }
    return nullptr;
}

// Everything but a cache hit: the lookup, the search of the process, the fatal ends.
HostAddress resolveUncached(HostFunctionBinding& binding, HMODULE module);

} // namespace detail

// The address for the calling thread's host module. Never returns without one: with no host
// module, or none that can serve the name, the process ends with a message box. The cache hit
// is the path of every host call, so it stands inline.
inline HostAddress resolveHostFunction(HostFunctionBinding& binding)
{
    HMODULE module = findHostModule();
    if (module != nullptr) {
        if (HostAddress cached = detail::findCached(binding, module, moduleStamp(module))) return cached;
    }
    return detail::resolveUncached(binding, module);
}

// The fatal text for a name that cannot be bound, cut to fit; gives its length.
size_t formatUnresolvedMessage(const char* name, char* out, size_t capacity);

} // namespace host
