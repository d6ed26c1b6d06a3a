#pragma once
// The test's side of the stand-in storage library: a load of it and its control exports.

#include "storageStandin.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class StorageStandin {
public:
    // Holds a load of the library for the test's own use: a bare name goes through the normal
    // search, a path loads that file.
    explicit StorageStandin(const char* library = "zumivraStorage.dll") : module_(LoadLibraryA(library)) {}
    ~StorageStandin()
    {
        if (module_ != nullptr) FreeLibrary(module_);
    }
    StorageStandin(const StorageStandin&) = delete;
    StorageStandin& operator=(const StorageStandin&) = delete;

    HMODULE module() const { return module_; }

    void reset() const { entry<StandinStorageResetFn>("StandinStorage_reset")(); }
    void addDevice(const char* url, const char* name, const char* className, int32_t debugFlag) const
    {
        entry<StandinStorageAddDeviceFn>("StandinStorage_addDevice")(url, name, className, debugFlag);
    }
    void addClass(const char* url, const char* className, const char* pluginName, int32_t timingSourceKind) const
    {
        entry<StandinStorageAddClassFn>("StandinStorage_addClass")(url, className, pluginName, timingSourceKind);
    }
    void addTask(const char* url, const char* name, const char* commaChannels) const
    {
        entry<StandinStorageAddTaskFn>("StandinStorage_addTask")(url, name, commaChannels);
    }
    void addChannel(const char* url, const char* taskName, const char* channelName, const char* deviceName) const
    {
        entry<StandinStorageAddChannelFn>("StandinStorage_addChannel")(url, taskName, channelName, deviceName);
    }
    void setSecondaryUrl(const char* url, const char* secondary) const
    {
        entry<StandinStorageSetSecondaryUrlFn>("StandinStorage_setSecondaryUrl")(url, secondary);
    }
    void addTaskAssistantBlob(const char* name) const
    {
        entry<StandinStorageAddBlobFn>("StandinStorage_addTaskAssistantBlob")(name);
    }
    void addChannelBlob(const char* name) const
    {
        entry<StandinStorageAddBlobFn>("StandinStorage_addChannelBlob")(name);
    }
    void fail(const char* entryName, int32_t code) const
    {
        entry<StandinStorageFailFn>("StandinStorage_fail")(entryName, code);
    }
    void setAppendForm(int32_t form) const
    {
        entry<StandinStorageSetAppendFormFn>("StandinStorage_setAppendForm")(form);
    }

    std::vector<std::string> calls() const
    {
        std::vector<std::string> lines;
        const auto call = entry<StandinStorageCallFn>("StandinStorage_call");
        const int32_t count = entry<StandinStorageCountFn>("StandinStorage_callCount")();
        for (int32_t i = 0; i < count; ++i) {
            std::string line(static_cast<std::size_t>(call(i, nullptr, 0)) + 1, '\0');
            line.resize(static_cast<std::size_t>(call(i, line.data(), static_cast<int32_t>(line.size()))));
            lines.push_back(line);
        }
        return lines;
    }
    int32_t openSessions() const { return count("StandinStorage_openSessions"); }
    int32_t openReads() const { return count("StandinStorage_openReads"); }
    int32_t openSpecReads() const { return count("StandinStorage_openSpecReads"); }
    int32_t openSpecifications() const { return count("StandinStorage_openSpecifications"); }
    // Handles given back that were not open: a second give-back, or one never handed out.
    int32_t badGiveBacks() const { return count("StandinStorage_badGiveBacks"); }
    // Nothing the storage handed out is still open.
    bool nothingOpen() const
    {
        return openSessions() == 0 && openReads() == 0 && openSpecReads() == 0 && openSpecifications() == 0;
    }

private:
    template <class Fn> Fn entry(const char* name) const
    {
        return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module_, name)));
    }
    int32_t count(const char* name) const { return entry<StandinStorageCountFn>(name)(); }

    HMODULE module_;
};

} // namespace testsupport
