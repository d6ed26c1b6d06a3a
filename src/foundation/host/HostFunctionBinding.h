#pragma once
// The cache of one host function's addresses, for up to eight host modules at once.

#include "foundation/host/hostFunctions.h"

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

// The address for the calling thread's host module. Never returns without one: with no host
// module, or none that can serve the name, the process ends with a message box.
HostAddress resolveHostFunction(HostFunctionBinding& binding);

// The fatal text for a name that cannot be bound, cut to fit; gives its length.
size_t formatUnresolvedMessage(const char* name, char* out, size_t capacity);

} // namespace host
