/*
 * Sets up and tears down everything a benchmark needs around the library. The constructor loads
 * the host and storage DLLs, fills the storage through exports looked up by name, and hands the
 * host to the library with SetOTRTModule. After that, tasks are made from comma-separated channel
 * lists prepared in advance. Each host block comes from newHandle, which records it so that the
 * destructor can give it back. Failures go to stop, which ends the process, so callers get no
 * error codes to check.
 */
#include "rig.h"

#include "pluginAbi.h"
#include "zuotai_tt_mbcs/tasks.h"
#include "zuotai_tt_mbcs/utilities.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {
namespace {

constexpr const char* kHostLibrary = "benchHost.dll";
constexpr const char* kStorageLibrary = "zumivraStorage.dll";
constexpr const char* kLocalStorage = "";
constexpr const char* kClass = "BenchClass";
constexpr const char* kDevice = "BenchDev";
constexpr int32_t kPlainTimingSources = 0;
constexpr int32_t kNoDebugSession = 0;

using ResetFn = void (*)();
using AddClassFn = void (*)(const char* url, const char* className, const char* pluginName, int32_t timingSourceKind);
using AddDeviceFn = void (*)(const char* url, const char* name, const char* className, int32_t debugFlag);
using AddChannelFn = void (*)(const char* url, const char* taskName, const char* channelName, const char* device);
using NewHandleFn = uint8_t** (*)(size_t size);
using DisposeHandleFn = int32_t (*)(uint8_t** handle);

// Function must match the export's real signature, since nothing checks it. The step through void
// (*)() keeps compilers from warning about a cast between unlike function types.
template <class Function> Function entryOf(HMODULE module, const char* name)
{
    FARPROC found = GetProcAddress(module, name);
    if (found == nullptr) stop(std::string("a library of the bench lacks ") + name);
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

HMODULE load(const char* name)
{
    HMODULE module = LoadLibraryA(name);
    if (module == nullptr) stop(std::string("cannot load ") + name);
    return module;
}

std::string channelName(uint32_t index)
{
    return "bench" + std::to_string(index);
}

} // namespace

void stop(const std::string& message)
{
    std::fprintf(stderr, "bench: %s\n", message.c_str());
    std::exit(1);
}

Rig::Rig() : host_(load(kHostLibrary)), storage_(load(kStorageLibrary))
{
    entryOf<ResetFn>(storage_, "StandinStorage_reset")();
    // The configuration is a chain of names: the class names the plug-in, the device names the
    // class, and the channels name the device.
    entryOf<AddClassFn>(storage_, "StandinStorage_addClass")(kLocalStorage, kClass, kPluginName, kPlainTimingSources);
    entryOf<AddDeviceFn>(storage_, "StandinStorage_addDevice")(kLocalStorage, kDevice, kClass, kNoDebugSession);
    const auto addChannel = entryOf<AddChannelFn>(storage_, "StandinStorage_addChannel");
    std::string list;
    for (uint32_t i = 0; i < kChannels; ++i) {
        addChannel(kLocalStorage, "", channelName(i).c_str(), kDevice);
        // The list grows by one name per pass and each stage is kept, so channelLists_[0] is
        // "bench0" and channelLists_[1] is "bench0,bench1".
        list += (i == 0 ? "" : ",") + channelName(i);
        channelLists_.push_back(text(list));
    }
    SetOTRTModule(host_);
    errorInfo_ = text("");
    noName_ = text("");
}

Rig::~Rig()
{
    // The caches go first, while the host is still set and loaded. The handles follow, because
    // DSDisposeHandle lives in the host DLL that is freed last.
    clearCaches();
    const auto dispose = entryOf<DisposeHandleFn>(host_, "DSDisposeHandle");
    for (uint8_t** handle : handles_) dispose(handle);
    SetOTRTModule(nullptr);
    FreeLibrary(storage_);
    FreeLibrary(host_);
}

// GetModuleHandleA adds no reference, so the caller must not free the module.
HMODULE Rig::plugin() const
{
    const std::string file = std::string(kPluginName) + ".dll";
    HMODULE module = GetModuleHandleA(file.c_str());
    if (module == nullptr) stop("the library has not loaded " + file);
    return module;
}

uint64_t Rig::createTask(uint32_t channels)
{
    // Three channels take index 2; zero would wrap the unsigned index, hence the check.
    if (channels == 0 || channels > kChannels) stop("no such channel list");
    uint64_t task = 0;
    const int32_t status = KexCreateTask(noName_, noName_, &task, channelLists_[channels - 1], errorInfo_);
    // Warnings (positive codes) end the process too, not just errors.
    if (status != 0 || task == 0) stop("KexCreateTask gave " + std::to_string(status));
    return task;
}

void Rig::destroyTask(uint64_t task)
{
    const int32_t status = KexDestroyTask(task, errorInfo_);
    if (status != 0) stop("KexDestroyTask gave " + std::to_string(status));
}

OtArray Rig::array2D(int32_t rows, int32_t columns)
{
    constexpr size_t kHeader = 2 * sizeof(int32_t);
    // Widened before multiplying, so that large sizes do not overflow 32 bits: 2 by 3 gives 8 + 6
    // * 8 = 56 bytes.
    const size_t size = kHeader + static_cast<size_t>(rows) * static_cast<size_t>(columns) * sizeof(double);
    auto array = reinterpret_cast<OtArray>(newHandle(size));
    auto* sizes = reinterpret_cast<int32_t*>(*array);
    sizes[0] = rows;
    sizes[1] = columns;
    return array;
}

// A 32-bit length followed by the bytes, with no terminating null: "bench0" takes 4 + 6 = 10
// bytes.
OtString Rig::text(const std::string& bytes)
{
    auto handle = reinterpret_cast<OtString>(newHandle(sizeof(int32_t) + bytes.size()));
    (*handle)->length = static_cast<int32_t>(bytes.size());
    std::memcpy(reinterpret_cast<char*>(*handle) + sizeof(int32_t), bytes.data(), bytes.size());
    return handle;
}

uint8_t** Rig::newHandle(size_t size)
{
    uint8_t** handle = entryOf<NewHandleFn>(host_, "DSNewHandle")(size);
    if (handle == nullptr) stop("out of host memory");
    // From here the Rig owns the block; callers must neither dispose of it nor use it after the
    // Rig is gone.
    handles_.push_back(handle);
    return handle;
}

} // namespace bench
