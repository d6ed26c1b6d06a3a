#pragma once
// The plug-in event handles a task has registered, by event type, each with the host event
// object it fires. The cache holds a reference to each object while the entry stands.

#include "zuapal/quarks/synchronization.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"
#include "zuferry/interfaces/events.h"

#include <cstdint>
#include <map>
#include <vector>

namespace zumivraRedir {

// One reference to a host event object, taken at construction and given back at the end. A null
// object is held as null.
class EventReference {
public:
    explicit EventReference(zuferry_IEvent* event);
    ~EventReference();
    EventReference(const EventReference&) = delete;
    EventReference& operator=(const EventReference&) = delete;

private:
    zuferry_IEvent* event_;
};

class EventCache {
public:
    explicit EventCache(zuerr::Status& status) : EventCache(zuerr::PlatformStatusAdapter(status)) {}
    ~EventCache() = default;
    EventCache(const EventCache&) = delete;
    EventCache& operator=(const EventCache&) = delete;

    // False, with -229672, for a handle the cache already holds; nothing changes then.
    bool registerEvent(int32_t eventType, uint64_t handle, zuferry_IEvent* eventObject, zuerr::Status& status);
    // Ascending; empty after an error or when nothing is registered. The status is never changed.
    std::vector<uint64_t> getRegisteredEvents(int32_t eventType, const zuerr::Status& status) const;
    // Runs whatever the status holds; -52006 (merge rule) for a handle the cache does not hold.
    void unregisterEvent(uint64_t handle, zuerr::Status& status);
    // Drops every record: the handles belonged to a plug-in task that is gone.
    void clear();

private:
    using Registrations = std::map<uint64_t, EventReference>;

    explicit EventCache(zuerr::PlatformStatusAdapter&& record) : lock_(record) {}

    // Removes one handle from its type's registrations, and the type when it has no more.
    void eraseFromType(int32_t eventType, uint64_t handle);

    mutable zuapal::tCriticalSection lock_;
    std::map<int32_t, Registrations> byType_;
    std::map<uint64_t, int32_t> byHandle_;
};

} // namespace zumivraRedir
