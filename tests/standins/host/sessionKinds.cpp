// The registration of sessions with their kind, which records the sessions registered. Hosts that
// predate it are built without this file.

#include "hostRuntime.h"
#include "state.h"

#include <atomic>

namespace {

std::atomic<int64_t> gRegistrations{0};
std::atomic<uint64_t> gLastSession{0};

} // namespace

OTRT_EXPORT int32_t UDRegisterSesnKind(UHandle, uint64_t session, UHandle, UHandle, int32_t, uintptr_t, int32_t,
                                       UHandle, int32_t, UHandle, UHandle)
{
    standin::countCall();
    gLastSession = session;
    ++gRegistrations;
    return kNoError;
}

OTRT_EXPORT int64_t StandinSessionKindRegistrations(void)
{
    return gRegistrations;
}

OTRT_EXPORT uint64_t StandinLastSessionKindSession(void)
{
    return gLastSession;
}
