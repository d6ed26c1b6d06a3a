#pragma once
// The floor: a read and a write that do only what any such call must, written out by hand
// against the same host and plug-in as the library: the pool's shared lock and hash lookup, a
// reference on the task, the host's abort procedure set and cleared around the plug-in entry,
// which runs under the task's critical section. No log, no status text, no guard. An attribute
// get does the same without the abort procedure, which only calls that block need.

#include "pluginAbi.h"

#include <boost/unordered_map.hpp>
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace bench {

class Floor {
public:
    Floor(HMODULE host, HMODULE plugin);
    ~Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    // A task of one channel on the plug-in; its value is the floor's own.
    uint64_t addTask();

    int32_t read(uint64_t task, double timeout, double* value);
    int32_t write(uint64_t task, double timeout, uint8_t autoStart, double value, int32_t* written);
    // A channel attribute of doubles, for the whole task (the empty list).
    int32_t getAttribute(uint64_t task, uint32_t attribute, double* value);

private:
    struct Task {
        std::atomic<int64_t> references{1};
        CRITICAL_SECTION lock;
        PluginTask* pluginTask = nullptr;
    };
    using CleanupProcedure = int32_t (*)(uint64_t cookie);
    using SetCleanupProc = int32_t (*)(CleanupProcedure procedure, uint64_t cookie, int32_t mode);

    Task* acquire(uint64_t value) const;
    static void release(Task* task);
    // The abort button's procedure; never run by the bench host.
    static int32_t abortTask(uint64_t cookie);

    SetCleanupProc setCleanupProc_;
    ReadScalarF64Entry readEntry_;
    WriteScalarF64Entry writeEntry_;
    GetAttributeF64Entry getAttributeEntry_;
    CreateTaskEntry createTask_;
    DestroyTaskEntry destroyTask_;

    mutable SRWLOCK lock_ = SRWLOCK_INIT;
    boost::unordered_map<uint64_t, Task*> tasks_;
    std::vector<std::unique_ptr<Task>> owned_;
};

} // namespace bench
