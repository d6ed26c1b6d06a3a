#pragma once
// While a task operation blocks, the host's abort button must still reach the task: for the
// length of one scope the library's abort procedure is registered with the host as the cleanup
// procedure of the task value.

#include "foundation/host/hostFunctions.h"
#include "zuerr/Status.h"

#include <cstdint>

namespace nZUOTAI100 {

class tOTAbortRegistrar {
public:
    // Registers abortProcedure for the task value as the host passed it, unless the status holds
    // an error. A refusal gives -50405, so that the operation that follows does nothing. Inline,
    // as every read and write registers; the refusal stays out of line.
    tOTAbortRegistrar(host::CleanupProcedure abortProcedure, uint64_t taskValue, zuerr::Status& status)
    {
        if (status.isError()) return;
        setCleanupProc_ = host::RTSetCleanupProc.address();
        registered_ = setCleanupProc_(abortProcedure, taskValue, kAbortCleanupMode) == kAccepted;
        if (!registered_) refuse(status);
    }
    // Removes the registration, if one was made; the host's answer is not examined.
    ~tOTAbortRegistrar()
    {
        if (registered_) setCleanupProc_(nullptr, 0, kAbortCleanupMode);
    }
    tOTAbortRegistrar(const tOTAbortRegistrar&) = delete;
    tOTAbortRegistrar& operator=(const tOTAbortRegistrar&) = delete;

    bool isRegistered() const { return registered_; }

private:
    // The host's mode for the procedures it runs when its program is aborted.
    static constexpr int32_t kAbortCleanupMode = 6;
    static constexpr host::MgErr kAccepted = 0;

    [[gnu::cold]] static void refuse(zuerr::Status& status);

    // Bound once for both calls: the host module does not change within the scope.
    decltype(host::RTSetCleanupProc)::Pointer setCleanupProc_ = nullptr;
    bool registered_ = false;
};

} // namespace nZUOTAI100
