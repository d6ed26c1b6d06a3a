#pragma once
// Hands host timing sources to the host's alarms library, which it binds by name on first use.

#include "OTTimingSource.h"
#include "zuerr/Status.h"
#include "zuhtl/NonCopyableT.h"
#include "zumivraRedir/ITask.h"

#include <windows.h>

#include <cstdint>
#include <mutex>
#include <string>

namespace nZUOTAI100 {

class ITimingSourceRegistrar {
public:
    virtual ~ITimingSourceRegistrar() = default;
    // Registers a name (UTF-8) with the alarms library and writes its identifier.
    virtual void registerTimingSource(const std::string& name, uint32_t* identifier, uint32_t mode,
                                      zuerr::Status* status) = 0;
    // Takes over the source: on success the host owns it, otherwise it is disposed.
    virtual void registerTimingSourceForTask(const std::string& name, zumivraRedir::ITask& task,
                                             nZUOTTL100::iTimingSource* source, zuerr::Status* status) = 0;
    // The library's capabilities word; 0 after an error or when the library does not tell.
    virtual uint32_t getClientCapabilities(zuerr::Status* status) = 0;
};

class TimingSourceRegistrar final : public ITimingSourceRegistrar, zuhtl::NonCopyableT {
public:
    // Binds nothing yet; the name has neither path nor extension.
    explicit TimingSourceRegistrar(const std::string& libraryName);
    ~TimingSourceRegistrar() override;

    void registerTimingSource(const std::string& name, uint32_t* identifier, uint32_t mode,
                              zuerr::Status* status) override;
    void registerTimingSourceForTask(const std::string& name, zumivraRedir::ITask& task,
                                     nZUOTTL100::iTimingSource* source, zuerr::Status* status) override;
    uint32_t getClientCapabilities(zuerr::Status* status) override;

private:
    // The alarms library's prototypes; the status is a plain 32-bit code.
    using RegisterFn = void (*)(const char* name, uint32_t* identifier, uint32_t mode, int32_t* alarmStatus);
    using SetInfoFn = void (*)(uint32_t identifier, nZUOTTL100::iTimingSource* source, int32_t* alarmStatus);
    using CapabilitiesFn = uint32_t (*)();

    // Loads once and binds; a missing function is looked up again at the next use.
    void bind(zuerr::Status& status);
    // Registers and hands the source over; true when the library took it.
    bool handOver(const std::string& name, uint32_t mode, nZUOTTL100::iTimingSource* source, zuerr::Status& status);

    std::mutex binding_;
    HMODULE module_ = nullptr;
    std::string libraryName_;
    uint32_t capabilities_ = 0;
    RegisterFn register_ = nullptr;
    SetInfoFn setInfo_ = nullptr;
};

} // namespace nZUOTAI100
