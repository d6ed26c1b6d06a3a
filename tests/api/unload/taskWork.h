#pragma once
// What the threads of the unload test do to the library for a while: each works on tasks of its
// own and on tasks that all of them share. They start together, so that the library's first calls
// (its start-up among them) come from all of them at once, and make the shared tasks and their
// first own ones. Then they create tasks (also through a channel creator on a refnum without a
// session), add channels (some on a device that does not exist or of another plug-in, so that the
// task is put back), read (one read blocks in the plug-in until an abort reaches it),
// start and stop, abort through the exports and through the host's abort button, register, fire
// and unregister events, destroy their own tasks and replace the shared ones under the others'
// hands. Every call's code is tallied by operation.

#include "hostRuntime.h"
#include "loadedLibrary.h"
#include "pluginStandin.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

enum class Op : size_t {
    create,
    createByChannel,
    createDuplicate,
    addChannel,
    addUnknownChannel,
    readBlocking,
    readArray,
    control,
    abortControl,
    abortExport,
    abortButton,
    registerEvent,
    unregisterEvent,
    fireEvents,
    destroyOwn,
    replaceShared,
    count
};
inline constexpr size_t kOpCount = static_cast<size_t>(Op::count);
const char* opName(Op op);

// Pseudo-codes of the tally, for outcomes that are not a status.
inline constexpr int32_t kFireFailed = 1;
inline constexpr int32_t kWrongSampleCount = 2;

// How often each operation gave each code.
struct Tally {
    std::array<std::map<int32_t, int64_t>, kOpCount> codes;

    void add(Op op, int32_t code) { ++codes[static_cast<size_t>(op)][code]; }
    void merge(const Tally& other);
};

// Host texts for one call, disposed when the call is over.
class CallTexts {
public:
    explicit CallTexts(const HostRuntime& host) : host_(host) {}
    ~CallTexts()
    {
        for (OtString handle : made_) dispose(host_, handle);
    }
    CallTexts(const CallTexts&) = delete;
    CallTexts& operator=(const CallTexts&) = delete;

    OtString operator()(std::string_view bytes = "")
    {
        made_.push_back(make(host_, bytes));
        return made_.back();
    }

    // A text handle of the host's that the caller disposes.
    static OtString make(const HostRuntime& host, std::string_view bytes)
    {
        auto handle = reinterpret_cast<OtString>(host.entry<uint8_t**(size_t)>("DSNewHandle")(bytes.size() + 4));
        (*handle)->length = static_cast<int32_t>(bytes.size());
        std::memcpy(reinterpret_cast<char*>(*handle) + 4, bytes.data(), bytes.size());
        return handle;
    }
    static void dispose(const HostRuntime& host, OtString handle)
    {
        host.entry<int32_t(OtString)>("DSDisposeHandle")(handle);
    }

private:
    const HostRuntime& host_;
    std::vector<OtString> made_;
};

// The done event, which takes no parameter.
inline constexpr int32_t kDoneEvent = 12576;

// Holds each thread that comes until all of them have come.
class Gate {
public:
    explicit Gate(uint32_t threads) : threads_(threads) {}
    void meet();

private:
    const uint32_t threads_;
    std::atomic<uint32_t> arrived_{0};
};

// The two plug-ins that the storage's devices choose, and the entries of theirs that the work
// relies on: the scalar read blocks until an abort, the array read delivers one channel of this
// many samples.
inline constexpr const char* kPlugins[] = {"zumivraRec", "zumivraRecB"};
inline constexpr size_t kPluginCount = std::size(kPlugins);
inline constexpr const char* kBlockingRead = "readScaledScalarF64";
inline constexpr const char* kFilledRead = "readScaledVectorF64";
inline constexpr uint32_t kSamplesPerRead = 10;
using Plugins = std::array<std::unique_ptr<PluginStandin>, kPluginCount>;

// What the threads share: the library, the host, the plug-ins, refnums, the shared tasks and the
// gates of the start.
class Rig {
public:
    static constexpr size_t kSharedTasks = 2;

    Rig(const LoadedLibrary& library, const HostRuntime& host, const Plugins& plugins, uint32_t threads)
        : started(threads), prepared(threads), library_(library), host_(host), plugins_(plugins)
    {}

    // Before the first calls, and after the shared tasks and the first own ones are made.
    Gate started;
    Gate prepared;

    const LoadedLibrary& library() const { return library_; }
    const HostRuntime& host() const { return host_; }
    const PluginStandin& plugin(size_t index) const { return *plugins_[index]; }

    // A refnum that no task ever had.
    uintptr_t newRefnum() { return kFirstRefnum + refnums_.fetch_add(1); }
    // The task value the host holds for a refnum, 0 for none.
    uint64_t sessionOf(uintptr_t refnum) const;
    // The name the host gives a refnum without a session.
    void nameRefnum(uintptr_t refnum, std::string_view name) const;
    void pressAbortButton() const { host_.entry<int32_t()>("StandinRunCleanupProcedures")(); }
    // The plug-ins let every blocked read go, as its timeout would, and block the later ones.
    void releaseBlockedReads() const;

    // A task with a session over the channel list under a new refnum; its refnum, 0 on failure.
    uintptr_t createWithSession(std::string_view name, std::string_view channels, int32_t& code);
    // Makes one shared task; its code.
    int32_t createShared(size_t index);
    // Destroys the shared tasks; the codes of the destroys.
    std::vector<int32_t> destroySharedTasks();

    // One shared task. Its value is read without a lock, so a caller may meet a task that is
    // going or gone. Its refnum is used under the lock: a channel creator that meets a refnum
    // without a session makes a task for it, and the replaced refnum must not get one.
    struct Shared {
        std::atomic<uint64_t> value{0};
        uintptr_t refnum = 0;
        SRWLOCK refnumUse = SRWLOCK_INIT;
    };
    Shared& shared(size_t index) { return shared_[index]; }
    std::string sharedName() { return "shared" + std::to_string(sharedNames_.fetch_add(1)); }

private:
    static constexpr uintptr_t kFirstRefnum = 0x7000;

    const LoadedLibrary& library_;
    const HostRuntime& host_;
    const Plugins& plugins_;
    std::atomic<uintptr_t> refnums_{0};
    std::atomic<uint32_t> sharedNames_{0};
    std::array<Shared, kSharedTasks> shared_;
};

// One thread's work.
class Worker {
public:
    Worker(Rig& rig, uint32_t index) : rig_(rig), index_(index), random_(index + 1) {}

    // The start with the others, random operations until the time is up, then the thread's own
    // tasks go.
    void run(std::chrono::steady_clock::time_point end);
    const Tally& tally() const { return tally_; }
    // The operation under way, for the report of a thread that is stuck; Op::count between two.
    Op current() const { return current_.load(); }
    int64_t eventsFired() const { return eventsFired_; }

private:
    struct OwnTask {
        uint64_t value;
        uintptr_t refnum; // 0: made without a session
        std::string name; // empty: a generated one
    };

    void step(Op op);
    void work(Op op);
    void create();
    void createByChannel();
    void createDuplicate();
    void addChannel(Op op);
    void read(Op op);
    void control();
    void abort(Op op);
    void registerEvent();
    void unregisterEvent();
    void fireEvents();
    void destroyOwn();
    void replaceShared();

    size_t pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }
    bool coin() { return pick(2) == 0; }
    // One of the thread's own tasks or a shared one, by value.
    uint64_t anyTask();
    int32_t addVoltageChannel(uintptr_t refnum, bool onUnknownDevice);

    Rig& rig_;
    uint32_t index_;
    std::minstd_rand random_;
    std::vector<OwnTask> own_;
    uint32_t names_ = 0;
    Tally tally_;
    int64_t eventsFired_ = 0;
    std::atomic<Op> current_{Op::count};
};

} // namespace testsupport
