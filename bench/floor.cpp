#include "floor.h"

#include "rig.h"

namespace bench {
namespace {

constexpr int32_t kErrorInvalidTask = -200088;
constexpr int32_t kErrorAbortRegistration = -50405;
constexpr int32_t kCleanupMode = 6;
constexpr uint32_t kAnalogInput = 10100;
constexpr uint32_t kAnalogOutput = 10102;
constexpr uint32_t kPlainTask = 0;

template <class Function> Function entryOf(HMODULE module, const char* name)
{
    FARPROC found = GetProcAddress(module, name);
    if (found == nullptr) stop(std::string("the floor lacks ") + name);
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

} // namespace

Floor::Floor(HMODULE host, HMODULE plugin)
    : setCleanupProc_(entryOf<SetCleanupProc>(host, "RTSetCleanupProc")),
      readEntry_(entryOf<ReadScalarF64Entry>(plugin, kReadScalarF64)),
      writeEntry_(entryOf<WriteScalarF64Entry>(plugin, kWriteScalarF64)),
      getAttributeEntry_(entryOf<GetAttributeF64Entry>(plugin, kGetAttributeF64)),
      createTask_(entryOf<CreateTaskEntry>(plugin, kCreateTask)),
      destroyTask_(entryOf<DestroyTaskEntry>(plugin, kDestroyTask))
{}

Floor::~Floor()
{
    for (const auto& task : owned_) {
        Status status{};
        destroyTask_(task->pluginTask, &status);
        DeleteCriticalSection(&task->lock);
    }
}

uint64_t Floor::addTask()
{
    auto task = std::make_unique<Task>();
    InitializeCriticalSection(&task->lock);
    Status status{};
    task->pluginTask = createTask_(nullptr, "", "", "bench0", kPlainTask, &status);
    const auto value = reinterpret_cast<uint64_t>(task.get());
    AcquireSRWLockExclusive(&lock_);
    tasks_.emplace(value, task.get());
    ReleaseSRWLockExclusive(&lock_);
    owned_.push_back(std::move(task));
    return value;
}

Floor::Task* Floor::acquire(uint64_t value) const
{
    AcquireSRWLockShared(&lock_);
    const auto found = tasks_.find(value);
    Task* task = found != tasks_.end() ? found->second : nullptr;
    if (task != nullptr) task->references.fetch_add(1, std::memory_order_relaxed);
    ReleaseSRWLockShared(&lock_);
    return task;
}

void Floor::release(Task* task)
{
    task->references.fetch_sub(1, std::memory_order_acq_rel);
}

int32_t Floor::abortTask(uint64_t)
{
    return 0;
}

int32_t Floor::read(uint64_t value, double timeout, double* sample)
{
    Task* task = acquire(value);
    if (task == nullptr) return kErrorInvalidTask;
    Status status{};
    if (setCleanupProc_(&abortTask, value, kCleanupMode) != 0) {
        status.code = kErrorAbortRegistration;
    } else {
        EnterCriticalSection(&task->lock);
        readEntry_(task->pluginTask, kAnalogInput, timeout, sample, &status);
        LeaveCriticalSection(&task->lock);
        setCleanupProc_(nullptr, 0, kCleanupMode);
    }
    release(task);
    return status.code;
}

int32_t Floor::write(uint64_t value, double timeout, uint8_t autoStart, double sample, int32_t* written)
{
    Task* task = acquire(value);
    if (task == nullptr) return kErrorInvalidTask;
    Status status{};
    if (setCleanupProc_(&abortTask, value, kCleanupMode) != 0) {
        status.code = kErrorAbortRegistration;
    } else {
        EnterCriticalSection(&task->lock);
        *written = static_cast<int32_t>(
            writeEntry_(task->pluginTask, kAnalogOutput, autoStart != 0 ? 1 : 0, timeout, sample, &status));
        LeaveCriticalSection(&task->lock);
        setCleanupProc_(nullptr, 0, kCleanupMode);
    }
    release(task);
    return status.code;
}

int32_t Floor::getAttribute(uint64_t value, uint32_t attribute, double* result)
{
    Task* task = acquire(value);
    if (task == nullptr) return kErrorInvalidTask;
    Status status{};
    const NameList wholeTask{nullptr, 0};
    EnterCriticalSection(&task->lock);
    *result = getAttributeEntry_(task->pluginTask, &wholeTask, attribute, &status);
    LeaveCriticalSection(&task->lock);
    release(task);
    return status.code;
}

} // namespace bench
