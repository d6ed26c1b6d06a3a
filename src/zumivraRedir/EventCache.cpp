#include "zumivraRedir/EventCache.h"

#include "zuerr/errors.h"
#include "zumivraRedir/exception.h"

#include <exception>

namespace zumivraRedir {

EventReference::EventReference(zuferry_IEvent* event) : event_(event)
{
    if (event_ != nullptr) event_->table->addReference(event_);
}

EventReference::~EventReference()
{
    if (event_ != nullptr) event_->table->release(event_);
}

bool EventCache::registerEvent(int32_t eventType, uint64_t handle, zuferry_IEvent* eventObject, zuerr::Status& status)
{
    if (status.isError()) return false;
    zuapal::tCriticalSectionLock held(lock_);
    if (byHandle_.contains(handle)) {
        status.fail(zuerr::kErrorEventAlreadyRegisteredInTask);
        return false;
    }
    try {
        byHandle_.emplace(handle, eventType);
        // Built in its node, so the reference is taken only once the entry stands.
        byType_[eventType].try_emplace(handle, eventObject);
        return true;
    } catch (const std::exception&) {
        statusFromCurrentException(status);
    }
    // A node could not be made; none of them holds a reference yet.
    auto type = byType_.find(eventType);
    if (type != byType_.end() && type->second.empty()) byType_.erase(type);
    byHandle_.erase(handle);
    return false;
}

std::vector<uint64_t> EventCache::getRegisteredEvents(int32_t eventType, const zuerr::Status& status) const
{
    std::vector<uint64_t> handles;
    if (status.isError()) return handles;
    zuapal::tCriticalSectionLock held(lock_);
    auto type = byType_.find(eventType);
    if (type == byType_.end()) return handles;
    handles.reserve(type->second.size());
    for (const auto& registration : type->second) handles.push_back(registration.first);
    return handles;
}

void EventCache::unregisterEvent(uint64_t handle, zuerr::Status& status)
{
    zuapal::tCriticalSectionLock held(lock_);
    auto registered = byHandle_.find(handle);
    if (registered == byHandle_.end()) {
        status.fail(zuerr::kErrorResourceNotFound);
        return;
    }
    eraseFromType(registered->second, handle);
    byHandle_.erase(registered);
}

void EventCache::clear()
{
    zuapal::tCriticalSectionLock held(lock_);
    byType_.clear();
    byHandle_.clear();
}

void EventCache::eraseFromType(int32_t eventType, uint64_t handle)
{
    auto type = byType_.find(eventType);
    if (type == byType_.end()) return;
    type->second.erase(handle);
    if (type->second.empty()) byType_.erase(type);
}

} // namespace zumivraRedir
