// The registration of sessions with their kind, which records the sessions registered. Hosts that
// predate it are built without this file.

#include "hostRuntime.h"
#include "sessions.h"
#include "state.h"

#include <atomic>

namespace {

std::atomic<int64_t> gRegistrations{0};
std::atomic<uint64_t> gLastSession{0};

} // namespace

OTRT_EXPORT int32_t UDRegisterSesnKind(UHandle sessionName, uint64_t session, UHandle typeName, UHandle className,
                                       int32_t classKind, uintptr_t refnum, int32_t kind, UHandle namePattern,
                                       int32_t flags, UHandle createProcedure, UHandle destroyProcedure)
{
    standin::countCall();
    gLastSession = session;
    ++gRegistrations;
    return standin::registerSession(standin::sessionCall("UDRegisterSesnKind", sessionName, session, typeName,
                                                         className, classKind, refnum, kind, namePattern, flags,
                                                         createProcedure, destroyProcedure),
                                    refnum, session);
}

OTRT_EXPORT int64_t StandinSessionKindRegistrations(void)
{
    return gRegistrations;
}

OTRT_EXPORT uint64_t StandinLastSessionKindSession(void)
{
    return gLastSession;
}
