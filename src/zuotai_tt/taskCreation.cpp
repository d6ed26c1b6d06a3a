#include "zuotai_tt/taskCreation.h"

#include "foundation/host/hostFunctions.h"
#include "foundation/startup/sharedObjects.h"
#include "zuadeutils/nOTConvert.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/StatusHolder.h"
#include "zumivraRedir/ITaskFactory.h"
#include "zumivraRedir/ITaskNameGenerator.h"
#include "zuotai/ContextManager.h"
#include "zuotai/exception.h"
#include "zuotai/otTaskRegistration.h"
#include "zuotai/otutility.h"
#include "zustrand/mva/nString.h"
#include "zustrand/nParseUtilities.h"

#include <utility>

namespace nZUOTAI100 {
namespace {

using foundation::startup::getContextManager;
using foundation::startup::getTaskFactory;
using foundation::startup::getTaskNameGenerator;
using foundation::startup::getTaskPool;
using zumivraRedir::IContext;
using zumivraRedir::ITaskFactory;

// How a way of creating differs from the others.
struct Recipe {
    std::string contextName;      // empty: the storage location
    uint32_t storageInstance = 0; // the application whose storage location that is
    bool generatedName = false;   // a requested name is not used
    // Where the construction reports. Null: into the caller's status, and a failed task is
    // dropped. Otherwise a failed task is kept as a null task with that status.
    zuerr::Status* creationStatus = nullptr;
    bool contextIntoCreationStatus = false;
};

// A generated name, or the requested one checked against the task-name rules.
std::string taskName(const std::string& requested, zuerr::Status& status)
{
    if (requested.empty()) {
        const auto generator = getTaskNameGenerator(status);
        return status.isError() ? std::string() : generator->makeName(status);
    }
    std::u16string wide;
    {
        zuerr::PlatformStatusAdapter adapter(status);
        zustrand::utf8ToWide(requested, wide, adapter);
    }
    zustrand::validateName(wide, zustrand::kNameKindTask, status);
    return requested;
}

uint32_t instanceOf(const uint32_t* applicationInstance)
{
    return applicationInstance == nullptr ? 0 : *applicationInstance;
}

// The one pipeline: shared objects, name, context, construction, then registerCreatedTask.
// Returns the new task, empty on failure.
template <class Build>
TaskPtr createThrough(const TaskRequest& request, const Recipe& recipe, Build&& build, zuerr::Status& status)
{
    TaskPtr created;
    if (status.isError()) return created;
    guarded(status, [&] {
        const auto contexts = getContextManager(status);
        const auto factory = getTaskFactory(status);
        if (status.isError()) return;
        if (request.taskValueOut != nullptr) *request.taskValueOut = 0;
        const std::string name = taskName(recipe.generatedName ? std::string() : request.name, status);
        const std::string location = getStorageLocationUtf8(recipe.storageInstance, status);
        if (status.isError()) return;

        zuerr::Status& construction = recipe.creationStatus != nullptr ? *recipe.creationStatus : status;
        zuerr::Status& contextStatus = recipe.contextIntoCreationStatus ? construction : status;
        const auto context =
            contexts->getContext(recipe.contextName.empty() ? location : recipe.contextName, contextStatus);
        if (status.isError()) return;
        TaskPtr task = build(*factory, context, name, construction);
        if (recipe.creationStatus == nullptr) {
            if (status.isError()) return;
        } else if (construction.isError()) {
            task = factory->createNullTask(context, name, construction, status);
        }
        TaskPtr kept = task;
        const uint64_t value =
            registerCreatedTask(request.hostRefnum, name, std::move(task), request.autoCleanup, construction, status);
        if (value == 0 || status.isError()) return;
        if (request.taskValueOut != nullptr) *request.taskValueOut = value;
        created = std::move(kept);
    });
    return created;
}

// Registers the task value under the refnum with the task's name in a host text of its own.
void registerSession(uintptr_t hostRefnum, const std::string& name, uint64_t taskValue, bool autoCleanup,
                     zuerr::Status& status)
{
    host::OwnedHandle<OtStringBlock> nameHandle;
    {
        zuerr::PlatformStatusAdapter adapter(status);
        zuadeutils::copyUtf8ToOtString(name.data(), name.size(), nameHandle.variable(), adapter);
    }
    registerTaskSession(hostRefnum, nameHandle.get(), taskValue,
                        autoCleanup ? SessionKind::autoCleanup : SessionKind::manual, status);
}

} // namespace

void createTask(const TaskRequest& request, const std::string& taskToCopy, const std::string& channelList,
                const std::string& remoteTarget, TaskKind taskKind, zuerr::Status& status)
{
    Recipe recipe;
    recipe.contextName = remoteTarget;
    recipe.storageInstance = instanceOf(request.applicationInstance);
    createThrough(
        request, recipe,
        [&](ITaskFactory& factory, const zuhtl::SharedPtr<IContext>& context, const std::string& name,
            zuerr::Status& construction) {
            return factory.createTask(context, taskToCopy, channelList, name, taskKind, construction);
        },
        status);
}

void createTaskFromDescription(const TaskRequest& request, uint32_t textFormat, const std::string& configurationText,
                               zuerr::Status& status)
{
    zuerr::Status creationStatus;
    Recipe recipe;
    recipe.creationStatus = &creationStatus;
    recipe.contextIntoCreationStatus = true;
    createThrough(
        request, recipe,
        [&](ITaskFactory& factory, const zuhtl::SharedPtr<IContext>& context, const std::string& name,
            zuerr::Status& construction) {
            return factory.createTaskFromString(context, name, textFormat, configurationText, construction);
        },
        status);
}

void autoCreateAndRegisterTask(const TaskRequest& request, const std::string& channelList,
                               zuerr::Status& creationStatus, zuerr::Status& status)
{
    Recipe recipe;
    recipe.storageInstance = instanceOf(request.applicationInstance);
    recipe.generatedName = true;
    recipe.creationStatus = &creationStatus;
    createThrough(
        request, recipe,
        [&](ITaskFactory& factory, const zuhtl::SharedPtr<IContext>& context, const std::string& name,
            zuerr::Status& construction) { return factory.autoCreateTask(context, channelList, name, construction); },
        status);
}

TaskPtr createWatchdogTimerTask(const TaskRequest& request, const std::string& device, zuerr::Status& status)
{
    return createThrough(
        request, Recipe{},
        [&](ITaskFactory& factory, const zuhtl::SharedPtr<IContext>& context, const std::string& name,
            zuerr::Status& construction) {
            return factory.createWatchdogTimerTask(context, device, name, construction);
        },
        status);
}

TaskPtr createSwitchScanListTask(const TaskRequest& request, const std::string& scanList, zuerr::Status& status)
{
    return createThrough(
        request, Recipe{},
        [&](ITaskFactory& factory, const zuhtl::SharedPtr<IContext>& context, const std::string& name,
            zuerr::Status& construction) {
            return factory.createSwitchScanlist(context, name, scanList, construction);
        },
        status);
}

uint64_t registerCreatedTask(uintptr_t hostRefnum, const std::string& name, TaskPtr task, bool autoCleanup,
                             const zuerr::StatusFields& creationStatus, zuerr::Status& status)
{
    if (status.isError()) return 0;
    const auto pool = getTaskPool(status);
    if (status.isError()) return 0;
    const uint64_t value = taskValueOf(task.get());
    bool inPool = false;
    bool registered = false;
    guarded(status, [&] {
        if (creationStatus.code < 0) {
            pool->invalidate(task, creationStatus, status);
        } else {
            pool->add(task, status);
        }
        inPool = !status.isError();
        if (hostRefnum == 0 || status.isError()) return;
        registerSession(hostRefnum, name, value, autoCleanup, status);
        registered = !status.isError();
    });
    if (!status.isError()) return value;
    // The host may call back while it ends the session: no lock is held here.
    if (registered) {
        zuerr::Status dropped;
        unregisterTaskSession(hostRefnum, dropped);
    }
    if (inPool) {
        zuerr::Status dropped;
        pool->remove(task, dropped);
    }
    return 0;
}

bool unregisterTask(uintptr_t hostRefnum, uint64_t taskValue, zuerr::Status& status)
{
    if (status.isError()) return false;
    {
        zuerr::StatusHolder session(&status);
        unregisterTaskSession(hostRefnum, session.status());
    }
    const auto pool = getTaskPool(status);
    if (!pool) return false;
    TaskPtr task = pool->find(taskValue, true);
    if (!task) return false;
    zuerr::StatusHolder removal(&status);
    pool->remove(std::move(task), removal.status());
    return true;
}

} // namespace nZUOTAI100
