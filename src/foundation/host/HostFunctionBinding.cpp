#include "foundation/host/HostFunctionBinding.h"

#include "foundation/host/hostModule.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace host {

using detail::EntryView;
using detail::findCached;
using detail::readEntry;

namespace {

constexpr const char* kFatalTitle = "Fatal Error";
// An error icon, above every window: the process ends as soon as it is dismissed.
constexpr UINT kFatalFlags = MB_ICONERROR | MB_SYSTEMMODAL;
constexpr UINT kFatalExitCode = 1;
constexpr const char* kNoHostMessage = "ostrinv.lib was not called from a Ostrin process.";
constexpr const char* kUnresolvedPrefix = "ostrinv.lib was unable to locate a suitable location to resolve \"";
constexpr const char* kUnresolvedSuffix =
    "\". This may happen when too many instances of Ostrin have been loaded into the same process.";
constexpr size_t kMessageCapacity = 512;

[[noreturn]] void endProcess(const char* message)
{
    MessageBoxA(nullptr, message, kFatalTitle, kFatalFlags);
    ExitProcess(kFatalExitCode);
}

HostAddress lookUpUncached(HMODULE module, const char* name)
{
    return reinterpret_cast<HostAddress>(GetProcAddress(module, name));
}

// A module that has been unloaded no longer has a file name.
bool isLoaded(HMODULE module)
{
    char path[MAX_PATH];
    return GetModuleFileNameA(module, path, MAX_PATH) != 0;
}

// Writes the entry only when nobody changed it since it was read as `seen`.
void publishEntry(BindingEntry& entry, const EntryView& seen, HMODULE module, uint32_t stamp, HostAddress address)
{
    if (address == nullptr) return;
    uint64_t expected = seen.sequence;
    if (!entry.sequence.compare_exchange_strong(expected, seen.sequence + 1, std::memory_order_acquire)) return;
    std::atomic_thread_fence(std::memory_order_release);
    entry.module.store(module, std::memory_order_relaxed);
    entry.stamp.store(stamp, std::memory_order_relaxed);
    entry.address.store(address, std::memory_order_relaxed);
    entry.sequence.store(seen.sequence + 2, std::memory_order_release);
}

// Points the entry at this module (an entry of another module with the same stamp, this
// module's entry from before a reload with another version, or a free entry). The address is
// the caller's own lookup, so it serves the module even when another thread wins the entry.
HostAddress takeEntry(HostFunctionBinding& binding, BindingEntry& entry, const EntryView& view, HMODULE module,
                      uint32_t stamp)
{
    const HostAddress address = lookUpUncached(module, binding.name);
    publishEntry(entry, view, module, stamp, address);
    return address;
}

// An entry of a module that is gone, taken for this one; null when there is none.
HostAddress takeOverUnloaded(HostFunctionBinding& binding, HMODULE module, uint32_t stamp)
{
    EntryView view;
    for (BindingEntry& entry : binding.entries) {
        if (!readEntry(entry, view) || view.module == nullptr || isLoaded(view.module)) continue;
        return takeEntry(binding, entry, view, module, stamp);
    }
    return nullptr;
}

} // namespace

HostAddress lookupBinding(HostFunctionBinding& binding, HMODULE module, uint32_t stamp)
{
    if (HostAddress cached = findCached(binding, module, stamp)) return cached;
    EntryView view;
    for (BindingEntry& entry : binding.entries) {
        // Another thread is writing here: serve this call without the cache.
        if (!readEntry(entry, view)) return lookUpUncached(module, binding.name);
        if (view.stamp == stamp) {
            if (view.module == module) return view.address;
            return takeEntry(binding, entry, view, module, stamp);
        }
        if (view.module == module || view.isFree()) return takeEntry(binding, entry, view, module, stamp);
    }
    return nullptr;
}

HostAddress detail::resolveUncached(HostFunctionBinding& binding, HMODULE module)
{
    if (module == nullptr) endProcess(kNoHostMessage);
    const uint32_t stamp = moduleStamp(module);
    HostAddress address = lookupBinding(binding, module, stamp);
    if (address == nullptr) address = takeOverUnloaded(binding, module, stamp);
    if (address == nullptr) address = lookupBinding(binding, module, stamp);
    if (address == nullptr) {
        char message[kMessageCapacity];
        formatUnresolvedMessage(binding.name, message, sizeof message);
        endProcess(message);
    }
    return address;
}

size_t formatUnresolvedMessage(const char* name, char* out, size_t capacity)
{
    if (capacity == 0) return 0;
    size_t length = 0;
    for (const char* part : {kUnresolvedPrefix, name, kUnresolvedSuffix}) {
        const size_t n = std::min(std::strlen(part), capacity - 1 - length);
        std::memcpy(out + length, part, n);
        length += n;
    }
    out[length] = '\0';
    return length;
}

} // namespace host
