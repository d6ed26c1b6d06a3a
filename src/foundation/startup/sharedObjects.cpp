// The start-up builds the concrete shared objects; this is the one file that names them all.

#include "foundation/startup/sharedObjects.h"

#include "TaskPool.h"
#include "TimingSourceFactory.h"
#include "TimingSourceRegistrar.h"
#include "foundation/startup/SharedFactory.h"
#include "zudynlib/dynload.h"
#include "zuerr/Exception.h"
#include "zumivraRedir/PluginManager.h"
#include "zumivraRedir/TaskNameGenerator.h"
#include "zumivraRedir/TaskPluginSelector.h"
#include "zumivraRedir/pluginUtilities.h"
#include "zumivraStorageCpp/facades.h"
#include "zuotai/ContextManager.h"
#include "zuotai/LazyOTTask.h"
#include "zuotai/exception.h"
#include "zuotai_tt/taskCreation.h"

#include <windows.h>

#include <atomic>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace foundation::startup {

std::atomic<nZUOTAI100::ITaskPool*> detail::gPublishedPool{nullptr};

namespace {

using zuhtl::SharedPtr;
namespace storage = zumivraStorageCpp;

constexpr const char* kOwnModuleName = "zuotai_tt_mbcs";
constexpr const char* kAlarmsLibraryName = "otalarms";
constexpr DWORD kWaitForStartUpMs = 1;

// The five storage facades, each over its own load of the storage library.
template <class Facade> struct StorageFacade {
    std::unique_ptr<storage::FacadeLibrary<Facade>> library; // deleted by the teardown, not by a reference
    storage::FacadePtr<Facade> facade;
};

// Everything the start-up builds. A run builds a new set and publishes it only when every step
// succeeded; a failed run's set is destroyed with the run, so nothing half built stays behind.
// The members that the teardown deletes are owned here and handed out by non-deleting pointers.
struct SharedObjects {
    SharedPtr<nZUOTAI100::IContextManager> contextManager;
    std::unique_ptr<zumivraRedir::PluginManager> pluginManagerObject;
    SharedPtr<zumivraRedir::IPluginManager> pluginManager;
    SharedPtr<zumivraRedir::ITaskFactory> taskFactory;
    SharedPtr<zumivraRedir::ITaskNameGenerator> taskNameGenerator;
    std::unique_ptr<nZUOTAI100::TaskPool> taskPoolObject;
    SharedPtr<nZUOTAI100::ITaskPool> taskPool;
    StorageFacade<storage::Storage> storage;
    StorageFacade<storage::Capabilities> capabilities;
    StorageFacade<storage::StorageSpec> storageSpec;
    StorageFacade<storage::ChannelSpecification> channelSpecification;
    StorageFacade<storage::ChannelTaskSpecification> channelTaskSpecification;
    SharedPtr<zumivraRedir::IPluginSelector> pluginSelector;
    SharedPtr<nZUOTAI100::ITimingSourceRegistrar> timingSourceRegistrar;
    SharedPtr<nZUOTAI100::ITimingSourceFactory> timingSourceFactory;
    std::unique_ptr<zudynlib::AutoLib> ownModule;
    std::unique_ptr<nZUOTAI100::SiblingLibrary> siblingObject;
    SharedPtr<nZUOTAI100::OTTaskInterface> sibling;
};

// Made only by a successful start-up (which holds `busy`), changed only by the teardown; read
// without a lock once `done` is set. Heap-held and never destroyed at process exit: the libraries
// it holds must not be freed while the loader runs the exit. A plain pointer rather than a
// function's static: the run-time's guard of a static's first use allocates, and crashes when it
// cannot.
SharedObjects* gPublished = nullptr;

SharedObjects& published()
{
    return *gPublished;
}

struct CallOnceRecord {
    std::atomic<uint32_t> done{0};
    std::atomic<uint32_t> busy{0};
};
CallOnceRecord gOnce;

// ---- One step: an object made with its construction status, owned with a second one ----

// Each status ends, and throws on an error, after the object has its owner; a warning is dropped.
// The owner is a local, not the return value: g++ before 13 leaves a return value undestroyed
// when a local's destructor throws after it was built.
template <class T, class Make> SharedPtr<T> makeShared(Make make)
{
    SharedPtr<T> shared;
    {
        zuerr::ThrowingStatus construction;
        auto* object = make(construction);
        zuerr::ThrowingStatus owning;
        shared = SharedPtr<T>(object, owning);
    }
    return shared;
}

// An object the teardown deletes: owned by `owner`, handed out through a non-deleting pointer.
template <class T, class Object, class Make> SharedPtr<T> makeHeld(std::unique_ptr<Object>& owner, Make make)
{
    SharedPtr<T> held;
    {
        zuerr::ThrowingStatus construction;
        owner.reset(make(construction));
        zuerr::ThrowingStatus owning;
        held = SharedPtr<T>(owner.get(), owning, nZUOTAI100::NullDeleter{});
    }
    return held;
}

template <class Facade> void loadStorageFacade(StorageFacade<Facade>& facade)
{
    zuerr::ThrowingStatus loading;
    facade.library.reset(storage::newFacadeLibrary<Facade>(loading));
    zuerr::ThrowingStatus owning;
    SharedPtr<storage::FacadeLibrary<Facade>> library(facade.library.get(), owning, nZUOTAI100::NullDeleter{});
    facade.facade = storage::facadeOf(library);
}

std::string pluginFolder()
{
    zuerr::ThrowingStatus status;
    return zumivraRedir::getPluginFolder(status);
}

std::string siblingFolder()
{
    zuerr::ThrowingStatus status;
    return buildSiblingLibraryFolder(status);
}

// Empty before the first successful start-up.
SharedPtr<zumivraRedir::IPluginManager> currentPluginManager()
{
    return gPublished != nullptr ? gPublished->pluginManager : SharedPtr<zumivraRedir::IPluginManager>();
}

SharedPtr<zumivraRedir::IPluginSelector> currentPluginSelector()
{
    return gPublished != nullptr ? gPublished->pluginSelector : SharedPtr<zumivraRedir::IPluginSelector>();
}

// The steps in their order; any error ends the run by its exception.
void buildSharedObjects(SharedObjects& built)
{
    built.contextManager = makeShared<nZUOTAI100::IContextManager>(
        [](zuerr::Status& status) { return new nZUOTAI100::ContextManager(status); });
    const std::string plugins = pluginFolder();
    built.pluginManager = makeHeld<zumivraRedir::IPluginManager>(built.pluginManagerObject, [&](zuerr::Status& status) {
        return new zumivraRedir::PluginManager(plugins, status);
    });
    built.taskFactory = makeShared<zumivraRedir::ITaskFactory>(
        [](zuerr::Status&) { return new nZUOTAI100::SharedFactory(&currentPluginManager, &currentPluginSelector); });
    built.taskNameGenerator = makeShared<zumivraRedir::ITaskNameGenerator>(
        [](zuerr::Status&) { return new zumivraRedir::TaskNameGenerator; });
    built.taskPool = makeHeld<nZUOTAI100::ITaskPool>(
        built.taskPoolObject, [](zuerr::Status& status) { return new nZUOTAI100::TaskPool(status); });
    loadStorageFacade(built.storage);
    loadStorageFacade(built.capabilities);
    loadStorageFacade(built.storageSpec);
    loadStorageFacade(built.channelSpecification);
    loadStorageFacade(built.channelTaskSpecification);
    built.pluginSelector = makeShared<zumivraRedir::IPluginSelector>([&](zuerr::Status&) {
        return new zumivraRedir::TaskPluginSelector(built.capabilities.facade, built.storage.facade,
                                                    built.storageSpec.facade, built.channelSpecification.facade,
                                                    built.channelTaskSpecification.facade);
    });
    built.timingSourceRegistrar = makeShared<nZUOTAI100::ITimingSourceRegistrar>(
        [](zuerr::Status&) { return new nZUOTAI100::TimingSourceRegistrar(kAlarmsLibraryName); });
    built.timingSourceFactory = makeShared<nZUOTAI100::ITimingSourceFactory>([&](zuerr::Status&) {
        return new nZUOTAI100::TimingSourceFactory(built.capabilities.facade, built.storage.facade,
                                                   built.timingSourceRegistrar, &nZUOTAI100::unregisterTask);
    });
    {
        zuerr::ThrowingStatus loading;
        built.ownModule = std::make_unique<zudynlib::AutoLib>(kOwnModuleName, loading);
    }
    const std::string siblingPath = siblingFolder() + "\\" + nZUOTAI100::kSiblingLibraryName;
    zuerr::ThrowingStatus loading;
    built.siblingObject = std::make_unique<nZUOTAI100::SiblingLibrary>(siblingPath.c_str(), loading);
    zuerr::ThrowingStatus owning;
    SharedPtr<nZUOTAI100::SiblingLibrary> sibling(built.siblingObject.get(), owning, nZUOTAI100::NullDeleter{});
    built.sibling = SharedPtr<nZUOTAI100::OTTaskInterface>(sibling, &built.siblingObject->facade());
}

void initializeSharedObjects(zuerr::Status& status)
{
    if (status.isError()) return;
    try {
        SharedObjects built;
        buildSharedObjects(built);
        gPublished = new SharedObjects(std::move(built));
        detail::gPublishedPool.exchange(published().taskPool.get());
    } catch (const std::exception&) {
        nZUOTAI100::statusFromCurrentException(status);
    }
}

// The start-up reports into a record; its work reports into a status.
void runInitializeSharedObjects(zuerr::PlatformStatus& record)
{
    zuerr::Status status;
    zuerr::mergePlatformStatusIntoStatus(record, status);
    initializeSharedObjects(status);
    zuerr::mergeStatusIntoPlatformStatus(status, record);
}

bool started()
{
    return gOnce.done.load(std::memory_order_acquire) != 0;
}

// Runs the start-up for the caller's status; an object is handed out only once it is published.
template <class Select> auto access(Select select, zuerr::Status& status)
{
    if (!status.isError()) {
        zuerr::PlatformStatusAdapter record(status);
        callOnce(record);
    }
    using Pointer = std::decay_t<decltype(select(published()))>;
    return started() ? Pointer(select(published())) : Pointer();
}

} // namespace

void callOnce(zuerr::PlatformStatus& record)
{
    if (record.isError() || started()) return;
    uint32_t idle = 0;
    while (!gOnce.busy.compare_exchange_strong(idle, 1, std::memory_order_acquire)) {
        idle = 0;
        Sleep(kWaitForStartUpMs);
    }
    if (!started()) {
        runInitializeSharedObjects(record);
        if (!record.isError()) gOnce.done.store(1, std::memory_order_release);
    }
    gOnce.busy.store(0, std::memory_order_release);
}

zuhtl::SharedPtr<nZUOTAI100::IContextManager> getContextManager(zuerr::Status& status)
{
    return access([](const SharedObjects& objects) { return objects.contextManager; }, status);
}

zuhtl::SharedPtr<zumivraRedir::ITaskFactory> getTaskFactory(zuerr::Status& status)
{
    return access([](const SharedObjects& objects) { return objects.taskFactory; }, status);
}

zuhtl::SharedPtr<zumivraRedir::ITaskNameGenerator> getTaskNameGenerator(zuerr::Status& status)
{
    return access([](const SharedObjects& objects) { return objects.taskNameGenerator; }, status);
}

zuhtl::SharedPtr<nZUOTAI100::ITaskPool> getTaskPool(zuerr::Status& status)
{
    return access([](const SharedObjects& objects) { return objects.taskPool; }, status);
}

zuhtl::SharedPtr<zumivraStorageCpp::StorageInterface> getStorage(zuerr::Status& status)
{
    return access(
        [](const SharedObjects& objects) {
            return zuhtl::SharedPtr<zumivraStorageCpp::StorageInterface>(objects.storage.facade);
        },
        status);
}

zuhtl::SharedPtr<nZUOTAI100::ITimingSourceFactory> getTimingSourceFactory(zuerr::Status& status)
{
    return access([](const SharedObjects& objects) { return objects.timingSourceFactory; }, status);
}

zuhtl::SharedPtr<nZUOTAI100::ITimingSourceRegistrar> getTimingSourceRegistrar(zuerr::Status& status)
{
    return access([](const SharedObjects& objects) { return objects.timingSourceRegistrar; }, status);
}

zuhtl::SharedPtr<nZUOTAI100::OTTaskInterface> getOTTaskInterface(zuerr::Status& status)
{
    return access([](const SharedObjects& objects) { return objects.sibling; }, status);
}

void releaseSharedObjects()
{
    if (!started()) return;
    SharedObjects& objects = published();
    objects.sibling = {};
    objects.siblingObject.reset();
    objects.ownModule.reset();
    detail::gPublishedPool.exchange(nullptr);
    objects.taskPool = {};
    objects.taskPoolObject.reset();
    objects.pluginManager = {};
    objects.pluginManagerObject.reset();
    objects.capabilities.library.reset();
    objects.channelSpecification.library.reset();
    objects.storage.library.reset();
    objects.storageSpec.library.reset();
    objects.channelTaskSpecification.library.reset();
}

std::string buildSiblingLibraryFolder(zuerr::Status& status)
{
    // The sibling library lies in the plug-in folder.
    return zumivraRedir::getPluginFolder(status);
}

} // namespace foundation::startup
