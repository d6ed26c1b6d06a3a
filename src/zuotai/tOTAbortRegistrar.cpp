#include "zuotai/tOTAbortRegistrar.h"

#include "zuerr/PlatformStatus.h"
#include "zuerr/errors.h"

namespace nZUOTAI100 {
namespace {

// The host's mode for the procedures it runs when its program is aborted.
constexpr int32_t kAbortCleanupMode = 6;
constexpr host::MgErr kAccepted = 0;

} // namespace

tOTAbortRegistrar::tOTAbortRegistrar(host::CleanupProcedure abortProcedure, uint64_t taskValue, zuerr::Status& status)
{
    if (status.isError()) return;
    setCleanupProc_ = host::RTSetCleanupProc.address();
    registered_ = setCleanupProc_(abortProcedure, taskValue, kAbortCleanupMode) == kAccepted;
    if (registered_) return;
    // Only a refusal needs the platform record, which every read and write would pay for.
    zuerr::PlatformStatusAdapter adapter(status);
    adapter.record().fail(zuerr::kErrorAbortRegistration);
}

tOTAbortRegistrar::~tOTAbortRegistrar()
{
    if (registered_) setCleanupProc_(nullptr, 0, kAbortCleanupMode);
}

} // namespace nZUOTAI100
