#pragma once
// Builds the host timing source of a task: checks that each of the task's devices can drive a
// timed loop, wraps the plug-in's timing source of the task, and records the chosen signal.

#include "OTTimingSource.h"
#include "TimingSourceRegistrar.h"
#include "zuerr/Status.h"
#include "zuhtl/NonCopyableT.h"
#include "zuhtl/SharedPtr.h"
#include "zumivraRedir/ITask.h"
#include "zumivraStorageCpp/facades.h"

#include <cstdint>
#include <string>

namespace nZUOTAI100 {

class ITimingSourceFactory {
public:
    virtual ~ITimingSourceFactory() = default;
    // A new host timing source, owned by the caller, or null after an error.
    virtual OTTimingSource* createTimingSource(uint64_t taskRefnum, const zuhtl::SharedPtr<zumivraRedir::ITask>& task,
                                               uint32_t signal, bool autoCleanup, zuerr::Status* status) = 0;
};

// The timing constant of a device's timing-source kind, and whether a timed loop can use it.
int32_t timingConstantOfKind(int32_t kind);
bool canServeAsTimingSource(int32_t timingConstant);

class TimingSourceFactory final : public ITimingSourceFactory, zuhtl::NonCopyableT {
public:
    // The registrar answers the alarms library's capabilities; the unregistration goes to every source.
    TimingSourceFactory(zuhtl::SharedPtr<zumivraStorageCpp::CapabilitiesInterface> capabilities,
                        zuhtl::SharedPtr<zumivraStorageCpp::StorageInterface> storage,
                        zuhtl::SharedPtr<ITimingSourceRegistrar> registrar, UnregisterTaskFn unregisterTask = nullptr);

    OTTimingSource* createTimingSource(uint64_t taskRefnum, const zuhtl::SharedPtr<zumivraRedir::ITask>& task,
                                       uint32_t signal, bool autoCleanup, zuerr::Status* status) override;

private:
    void checkDevices(zumivraRedir::ITask& task, zuerr::Status& status) const;
    int32_t deviceKind(const std::string& contextName, const std::string& device, zuerr::Status& status) const;
    OTTimingSource* build(uint64_t taskRefnum, const zuhtl::SharedPtr<zumivraRedir::ITask>& task, bool autoCleanup,
                          uint32_t clientCapabilities, zuerr::Status& status) const;

    zuhtl::SharedPtr<zumivraStorageCpp::CapabilitiesInterface> capabilities_;
    zuhtl::SharedPtr<zumivraStorageCpp::StorageInterface> storage_;
    zuhtl::SharedPtr<ITimingSourceRegistrar> registrar_;
    UnregisterTaskFn unregisterTask_;
};

} // namespace nZUOTAI100
