#include "TaskPool.h"

#include "zuerr/errors.h"
#include "zuotai/exception.h"
#include "zusstutf8/utf.h"

#include <utility>

namespace nZUOTAI100 {
namespace {

constexpr uint64_t kNameHashSeed = 5381;
constexpr uint64_t kNameHashFactor = 33;

} // namespace

uint64_t hashTaskName(std::string_view name)
{
    uint64_t hash = kNameHashSeed;
    const char* cursor = name.data();
    const char* const end = cursor + name.size();
    while (cursor < end) {
        char32_t folded[foundation::kMaxFoldedUnits] = {};
        const size_t count = foundation::foldCaseUtf32(zusstutf8::decodeUtf8CodePoint(cursor, end), folded);
        for (size_t i = 0; i < count; ++i) hash = hash * kNameHashFactor + folded[i];
    }
    return hash;
}

// Empty tables allocate nothing, so making them cannot fail.
TaskPool::TaskPool(zuerr::Status&) {}

// The tables go in the reverse order of their declaration, and with them the pool's references.
TaskPool::~TaskPool() = default;

void TaskPool::add(TaskPtr task, zuerr::Status& status)
{
    if (!status.isError()) {
        const zuapal::tSrwExclusiveLock held(lock_);
        insert(task, status);
    }
    task.release();
}

// On any error the nodes made here go again, so the pool is as it was.
void TaskPool::insert(const TaskPtr& task, zuerr::Status& status)
{
    if (!task) {
        status.fail(zuerr::kErrorInvalidTask);
        return;
    }
    auto liveNode = live_.end();
    auto nameNode = names_.end();
    try {
        const auto [liveAt, liveInserted] = live_.try_emplace(taskValueOf(task.get()), task);
        if (liveInserted) liveNode = liveAt;
        const auto [nameAt, nameInserted] = names_.try_emplace(task->getName(), task);
        if (nameInserted) nameNode = nameAt;
        if (!liveInserted || !nameInserted) status.fail(zuerr::kErrorDuplicateTask);
    } catch (...) {
        statusFromCurrentException(status);
    }
    if (!status.isError()) return;
    if (nameNode != names_.end()) names_.erase(nameNode);
    if (liveNode != live_.end()) live_.erase(liveNode);
}

void TaskPool::remove(TaskPtr task, zuerr::Status& status)
{
    if (!status.isError()) {
        const zuapal::tSrwExclusiveLock held(lock_);
        erase(task, status);
    }
    // The caller's reference outlived the entries, so a task that ends here ends unlocked.
    task.release();
}

void TaskPool::erase(const TaskPtr& task, zuerr::Status& status)
{
    if (!task) {
        status.fail(zuerr::kErrorInvalidTask);
        return;
    }
    try {
        const uint64_t value = taskValueOf(task.get());
        size_t erased = live_.erase(value);
        // A failed task may share its name with a live one: only its own entry goes.
        const auto named = names_.find(task->getName());
        if (named != names_.end() && named->second.get() == task.get()) {
            names_.erase(named);
            ++erased;
        }
        erased += invalidated_.erase(value);
        if (erased == 0) status.fail(zuerr::kErrorInvalidTask);
    } catch (...) {
        statusFromCurrentException(status);
    }
}

void TaskPool::invalidate(TaskPtr task, const zuerr::StatusFields& creationStatus, zuerr::Status& status)
{
    // An empty pointer would be kept under value 0, which must stay unknown.
    if (!task) {
        status.fail(zuerr::kErrorInvalidTask);
    } else if (!status.isError()) {
        const zuapal::tSrwExclusiveLock held(lock_);
        try {
            invalidated_.try_emplace(taskValueOf(task.get()), task, creationStatus);
        } catch (...) {
            statusFromCurrentException(status);
        }
    }
    task.release();
}

void TaskPool::forgetInvalidated(uint64_t taskValue, zuerr::Status& status)
{
    if (status.isError()) return;
    // The entry may hold the last reference to its task: it ends after the lock is left.
    InvalidatedTable::node_type forgotten;
    const zuapal::tSrwExclusiveLock held(lock_);
    const auto found = invalidated_.find(taskValue);
    if (found == invalidated_.end()) {
        status.fail(zuerr::kErrorInvalidTask);
        return;
    }
    forgotten = invalidated_.extract(found);
}

TaskPtr TaskPool::find(uint64_t taskValue, bool alsoInvalidated) const
{
    const zuapal::tSrwSharedLock held(lock_);
    const auto live = live_.find(taskValue);
    if (live != live_.end()) return live->second;
    if (!alsoInvalidated) return {};
    const auto failed = invalidated_.find(taskValue);
    return failed != invalidated_.end() ? failed->second.task : TaskPtr{};
}

void TaskPool::reportNotLive(uint64_t taskValue, zuerr::Status& status) const
{
    const auto failed = invalidated_.find(taskValue);
    if (failed != invalidated_.end()) {
        status.mergeFrom(failed->second.creationStatus);
    } else {
        status.fail(zuerr::kErrorInvalidTask);
    }
}

} // namespace nZUOTAI100
