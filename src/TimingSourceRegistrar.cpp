#include "TimingSourceRegistrar.h"

#include "zudynlib/dynload.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/errors.h"
#include "zuotai/exception.h"
#include "zuotai_tt/frames/nameLists.h"
#include "zustrand/mva/nString.h"

#include <source_location>

namespace nZUOTAI100 {
namespace {

constexpr const char* kRegisterName = "RegisterTSrcExternal__VANTORIX_otalarms";
constexpr const char* kSetInfoName = "SetTSrcInfoExternal__VANTORIX_otalarms";
constexpr const char* kCapabilitiesName = "GetExtTSrcClientCapabilities_otalarms";

// The attribute whose value 2 (or whose absence) asks for the second registration mode.
constexpr uint32_t kRegistrationModeAttribute = 12399;
constexpr uint32_t kModeAttributeForSecondMode = 2;
constexpr uint32_t kFirstMode = 1;
constexpr uint32_t kSecondMode = 3;

// The alarms library's code joins the status by the merge rule, under the name of its variable.
void mergeAlarmStatus(int32_t alarmStatus, const char* constant, zuerr::Status& status,
                      std::source_location where = std::source_location::current())
{
    if (zuerr::codeReplaces(status.code, alarmStatus)) status.fail(zuerr::ErrorCode{alarmStatus, constant}, where);
}

uint32_t registrationMode(zumivraRedir::ITask& task)
{
    zuerr::Status own;
    const uint32_t value = task.getTimingAttributeU32(&frames::kEmptyChannelList, kRegistrationModeAttribute, &own);
    return own.isError() || value == kModeAttributeForSecondMode ? kSecondMode : kFirstMode;
}

// The name in the system code page, as the alarms library takes it.
std::string systemCodePageName(const std::string& name, zuerr::Status& status)
{
    std::string converted;
    zuerr::PlatformStatusAdapter record(status);
    zustrand::utf8ToMultiByte(name.data(), name.size(), converted, record);
    return converted;
}

template <class Fn> Fn symbol(HMODULE module, const char* name, zuerr::Status& status)
{
    return reinterpret_cast<Fn>(zudynlib::getSymbol(module, name, status));
}

} // namespace

TimingSourceRegistrar::TimingSourceRegistrar(const std::string& libraryName) : libraryName_(libraryName) {}

TimingSourceRegistrar::~TimingSourceRegistrar()
{
    if (module_ != nullptr) FreeLibrary(module_);
}

void TimingSourceRegistrar::bind(zuerr::Status& status)
{
    const std::lock_guard<std::mutex> hold(binding_);
    if (status.isError() || (register_ != nullptr && setInfo_ != nullptr)) return;
    if (module_ == nullptr) module_ = zudynlib::load(libraryName_.c_str(), status);
    const auto registerFn = symbol<RegisterFn>(module_, kRegisterName, status);
    const auto setInfoFn = symbol<SetInfoFn>(module_, kSetInfoName, status);
    if (status.isError()) return;
    register_ = registerFn;
    setInfo_ = setInfoFn;
    // Optional: without it the capabilities stay 0 and nothing is reported.
    zuerr::Status optional;
    const auto capabilitiesFn = symbol<CapabilitiesFn>(module_, kCapabilitiesName, optional);
    if (capabilitiesFn != nullptr) capabilities_ = capabilitiesFn();
}

void TimingSourceRegistrar::registerTimingSource(const std::string& name, uint32_t* identifier, uint32_t mode,
                                                 zuerr::Status* status)
{
    guarded(*status, [&] {
        bind(*status);
        if (status->isError()) return;
        const std::string converted = systemCodePageName(name, *status);
        if (status->isError()) return;
        int32_t registrationStatus = 0;
        register_(converted.c_str(), identifier, mode, &registrationStatus);
        mergeAlarmStatus(registrationStatus, "registrationStatus", *status);
    });
}

void TimingSourceRegistrar::registerTimingSourceForTask(const std::string& name, zumivraRedir::ITask& task,
                                                        nZUOTTL100::iTimingSource* source, zuerr::Status* status)
{
    bool taken = false;
    guarded(*status, [&] {
        if (status->isError()) return;
        bind(*status);
        if (status->isError()) return;
        taken = handOver(name, registrationMode(task), source, *status);
    });
    if (taken || source == nullptr) return;
    if (status->isError()) {
        source->release();
    } else {
        // Refused with a warning: the library never saw it, and its task must not be touched.
        delete source;
    }
}

bool TimingSourceRegistrar::handOver(const std::string& name, uint32_t mode, nZUOTTL100::iTimingSource* source,
                                     zuerr::Status& status)
{
    const std::string converted = systemCodePageName(name, status);
    if (status.isError()) return false;
    uint32_t identifier = 0;
    int32_t alarmStatus = 0;
    register_(converted.c_str(), &identifier, mode, &alarmStatus);
    const bool offered = alarmStatus == 0;
    if (offered) setInfo_(identifier, source, &alarmStatus);
    mergeAlarmStatus(alarmStatus, "otAlarmStatus", status);
    return offered && alarmStatus >= 0;
}

uint32_t TimingSourceRegistrar::getClientCapabilities(zuerr::Status* status)
{
    uint32_t capabilities = 0;
    guarded(*status, [&] {
        bind(*status);
        if (!status->isError()) capabilities = capabilities_;
    });
    return capabilities;
}

} // namespace nZUOTAI100
