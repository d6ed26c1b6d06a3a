#pragma once
// A task that the host holds as a refnum is registered with the host as a session: the host keeps
// the task value under its refnum, shows the task's name and calls the library's automatic
// create, destroy and event exports for it. The newest registration the host module offers is
// used.

#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstdint>

namespace nZUOTAI100 {

// Whether the host destroys the session's task itself when its refnum goes.
enum class SessionKind : int32_t {
    autoCleanup = 2,
    manual = 3,
};

// Registers the task value as the session of hostRefnum under the name of the caller's handle,
// which stays the caller's. A refusal gives -224504; errors carry the platform record's source.
void registerTaskSession(uintptr_t hostRefnum, OtString name, uint64_t taskValue, SessionKind kind,
                         zuerr::Status& status);
void registerTaskSessionImpl(uintptr_t hostRefnum, OtString name, uint64_t taskValue, SessionKind kind,
                             zuerr::PlatformStatus& record);

// Ends the host's session of hostRefnum; nothing for refnum 0. A refusal gives -224505. The host
// may call back into the library meanwhile, so callers hold no lock across it.
void unregisterTaskSession(uintptr_t hostRefnum, zuerr::Status& status);

} // namespace nZUOTAI100
