#pragma once
// The process-wide objects that every task and export shares, built together by one start-up on
// first need. A failed start-up publishes nothing and reports its error; the next call that needs
// an object runs it again. After a successful start-up every accessor returns its object, also to
// a caller whose status holds an error.

#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"
#include "zuhtl/SharedPtr.h"

#include <atomic>
#include <string>

namespace nZUOTAI100 {
class IContextManager;
class ITaskPool;
class ITimingSourceFactory;
class ITimingSourceRegistrar;
class OTTaskInterface;
} // namespace nZUOTAI100
namespace zumivraRedir {
class ITaskFactory;
class ITaskNameGenerator;
class IPluginManager;
class IPluginSelector;
} // namespace zumivraRedir
namespace zumivraStorageCpp {
class StorageInterface;
}

namespace foundation::startup {

// Runs the start-up once per process; an error already in the record stops it at once.
void callOnce(zuerr::PlatformStatus& record);

zuhtl::SharedPtr<nZUOTAI100::IContextManager> getContextManager(zuerr::Status& status);
zuhtl::SharedPtr<zumivraRedir::ITaskFactory> getTaskFactory(zuerr::Status& status);
zuhtl::SharedPtr<zumivraRedir::ITaskNameGenerator> getTaskNameGenerator(zuerr::Status& status);
zuhtl::SharedPtr<nZUOTAI100::ITaskPool> getTaskPool(zuerr::Status& status);
zuhtl::SharedPtr<zumivraStorageCpp::StorageInterface> getStorage(zuerr::Status& status);
zuhtl::SharedPtr<nZUOTAI100::ITimingSourceFactory> getTimingSourceFactory(zuerr::Status& status);
zuhtl::SharedPtr<nZUOTAI100::ITimingSourceRegistrar> getTimingSourceRegistrar(zuerr::Status& status);
zuhtl::SharedPtr<nZUOTAI100::OTTaskInterface> getOTTaskInterface(zuerr::Status& status);

namespace detail {
// Set by a successful start-up, cleared by the teardown.
extern std::atomic<nZUOTAI100::ITaskPool*> gPublishedPool;
} // namespace detail

// The task lookups' fast path: after a successful start-up one read of a pointer, no reference.
// Inline, as every read and write starts with it.
inline nZUOTAI100::ITaskPool* peekTaskPool(zuerr::Status& status)
{
    if (status.isError()) return nullptr;
    if (nZUOTAI100::ITaskPool* pool = detail::gPublishedPool.load(std::memory_order_acquire)) return pool;
    return getTaskPool(status).get();
}

// The teardown behind clearCaches: releases the pool, the plug-in manager, the storage library,
// the sibling library and the hold on this library's own module. Nothing is rebuilt afterwards.
void releaseSharedObjects();

// The sibling library's folder (the plug-in folder of the shared directory).
std::string buildSiblingLibraryFolder(zuerr::Status& status);

} // namespace foundation::startup
