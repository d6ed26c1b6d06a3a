// The newest registration of sessions, which also names the exports for a session with an
// application context and for its events. Hosts that predate it are built without this file.

#include "hostRuntime.h"
#include "sessions.h"
#include "state.h"

OTRT_EXPORT int32_t UDRegisterSesnKind4(UHandle sessionName, uint64_t session, UHandle typeName, UHandle className,
                                        int32_t classKind, uintptr_t refnum, int32_t kind, UHandle namePattern,
                                        int32_t flags, UHandle createProcedure, UHandle createWithContextProcedure,
                                        UHandle destroyProcedure, UHandle registerEventProcedure,
                                        UHandle unregisterEventProcedure, int32_t reserved)
{
    standin::countCall();
    return standin::registerSession(standin::sessionCall("UDRegisterSesnKind4", sessionName, session, typeName,
                                                         className, classKind, refnum, kind, namePattern, flags,
                                                         createProcedure, createWithContextProcedure, destroyProcedure,
                                                         registerEventProcedure, unregisterEventProcedure, reserved),
                                    refnum, session);
}
