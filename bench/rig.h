#pragma once
// What the bench runs on: its own host run-time set with SetOTRTModule, the stand-in storage
// configured so that the bench plug-in serves the device BenchDev and its channels, tasks made
// and destroyed through the DLL, and host texts and arrays in the bench host's memory.

#include "zuotai_tt_mbcs/hostTypes.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

class Rig {
public:
    // The channels the storage holds, bench0 to bench{kChannels - 1}.
    static constexpr uint32_t kChannels = 8;

    // Ends the process with a message when a part is missing.
    Rig();
    ~Rig();
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    HMODULE host() const { return host_; }
    // Loaded by the library with the first task.
    HMODULE plugin() const;

    // A task with the first `channels` channels; ends the process when the library refuses it.
    uint64_t createTask(uint32_t channels);
    void destroyTask(uint64_t task);

    // A two-dimensional F64 host array, sized to rows by columns (zeros).
    OtArray array2D(int32_t rows, int32_t columns);
    OtString errorInfo() const { return errorInfo_; }

private:
    OtString text(const std::string& text);
    uint8_t** newHandle(size_t size);

    HMODULE host_;
    HMODULE storage_;
    std::vector<uint8_t**> handles_;
    OtString errorInfo_ = nullptr;
    OtString noName_ = nullptr;
    std::vector<OtString> channelLists_;
};

// Prints the message and ends the process with a failure.
[[noreturn]] void stop(const std::string& message);

} // namespace bench
