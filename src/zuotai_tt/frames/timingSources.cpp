#include "zuotai_tt/frames/timingSources.h"

#include "TimingSourceFactory.h"
#include "foundation/host/hostFunctions.h"
#include "foundation/startup/sharedObjects.h"
#include "taskLookup.h"
#include "zuadeutils/nOTConvert.h"
#include "zuerr/PlatformStatus.h"
#include "zuotai/exception.h"
#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/taskCreation.h"

#include <utility>

namespace frames {

TimingSourcePtr makeTimingSource(uintptr_t taskRefnum, const nZUOTAI100::TaskPtr& task, uint32_t signal,
                                 bool autoCleanup, zuerr::Status& status)
{
    if (status.isError()) return nullptr;
    const auto factory = foundation::startup::getTimingSourceFactory(status);
    if (!factory || status.isError()) return nullptr;
    return TimingSourcePtr(factory->createTimingSource(taskRefnum, task, signal, autoCleanup, &status));
}

void TimingSourceSteps::resolveTask()
{
    task_ = resolveCallTask(caller_.applicationInstance, caller_.taskRefnum, status_);
}

void TimingSourceSteps::createOwnTask()
{
    nZUOTAI100::TaskRequest request;
    request.applicationInstance = caller_.applicationInstance;
    request.hostRefnum = caller_.taskRefnum;
    request.taskValueOut = &ownTaskValue_;
    request.autoCleanup = true;
    // One status for the creation and the call: a task whose creation fails is not pooled.
    nZUOTAI100::autoCreateAndRegisterTask(request, std::string(), status_, status_);
    task_ = nZUOTAI100::lookupTask(ownTaskValue_, status_);
}

void TimingSourceSteps::convertName()
{
    name_ = hostText(caller_.nameIn, status_);
}

void TimingSourceSteps::make(uint32_t signal, bool autoCleanup)
{
    source_ = makeTimingSource(caller_.taskRefnum, task_, signal, autoCleanup, status_);
}

void TimingSourceSteps::defaultName()
{
    if (name_.empty() && task_) name_ = task_->getName();
}

void TimingSourceSteps::fetchRegistrar()
{
    registrar_ = foundation::startup::getTimingSourceRegistrar(status_);
}

void TimingSourceSteps::handOver()
{
    if (!source_ || !registrar_) return;
    defaultName();
    // The registrar owns the source from here on, whatever it answers.
    handedOver_ = true;
    registrar_->registerTimingSourceForTask(name_, *task_, source_.release(), &status_);
    if (caller_.nameOut == nullptr) return;
    // The host's handle variable stays the host's: a copy of it is resized.
    OtString handle = caller_.nameOut;
    zuerr::PlatformStatusAdapter adapter(status_);
    zuadeutils::copyUtf8ToOtString(name_.data(), name_.size(), &handle, adapter.record());
}

void TimingSourceSteps::end() noexcept
{
    source_.reset();
    registrar_ = {};
}

void TimingSourceSteps::removeOwnTaskAfterFailure() noexcept
{
    if (!status_.isError() || !task_) return;
    zuerr::Status dropped;
    nZUOTAI100::guarded(dropped, [&] {
        if (!handedOver_) {
            // The refnum would otherwise keep the value of a task that is gone.
            uint64_t session = 0;
            host::UDCookieToSesn(caller_.taskRefnum, &session);
            if (session == ownTaskValue_) {
                nZUOTAI100::unregisterTask(caller_.taskRefnum, ownTaskValue_, dropped);
                return;
            }
        }
        const auto pool = foundation::startup::getTaskPool(dropped);
        if (pool) pool->remove(task_, dropped);
    });
}

namespace detail {

int32_t finishTimingSource(TaskCall& call, const TimingSourceExport& caller)
{
    return call.finish(caller.errorInfo, [&](calllog::Records& out) {
        if (caller.nameOutRecord == NameOutRecord::recorded) out.hostText("timingSourceOut", caller.nameOut);
    });
}

} // namespace detail
} // namespace frames
