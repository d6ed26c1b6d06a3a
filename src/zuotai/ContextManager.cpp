#include "zuotai/ContextManager.h"

#include "zuotai/exception.h"

namespace nZUOTAI100 {

ContextManager::ContextManager(zuerr::Status& status) : ContextManager(zuerr::PlatformStatusAdapter(status), status) {}

// The critical section reports into the record, which reaches the status when the delegating
// constructor ends; the record already holds any earlier error of the status.
ContextManager::ContextManager(zuerr::PlatformStatusAdapter&& record, zuerr::Status& status) : lock_(record)
{
    if (record.record().isError()) return;
    try {
        map_ = std::make_unique<ContextMap>();
    } catch (...) {
        statusFromCurrentException(status);
    }
}

ContextManager::~ContextManager() = default;

zuhtl::SharedPtr<zumivraRedir::IContext> ContextManager::getContext(const std::string& name, zuerr::Status& status)
{
    if (status.isError()) return {};
    zuapal::tCriticalSectionLock held(lock_);
    return findOrMake(name, status);
}

zuhtl::SharedPtr<Context> ContextManager::findOrMake(const std::string& name, zuerr::Status& status)
{
    try {
        auto found = map_->find(name);
        if (found != map_->end()) {
            zuhtl::SharedPtr<Context> alive = zuhtl::SharedPtr<Context>::lockWeak(found->second);
            if (alive) return alive;
        }
        zuhtl::SharedPtr<Context> made(new Context(name), status);
        if (!made) return {};
        if (found != map_->end()) {
            found->second = zuhtl::WeakPtr<Context>(made);
        } else {
            map_->emplace(name, zuhtl::WeakPtr<Context>(made));
        }
        if (name.empty() && !defaultContext_) defaultContext_ = made;
        return made;
    } catch (...) {
        statusFromCurrentException(status);
        return {};
    }
}

} // namespace nZUOTAI100
