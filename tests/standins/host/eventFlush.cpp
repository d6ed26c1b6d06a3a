// The flush of a session's pending events, which records what it is handed. Hosts that cannot
// flush are built without this file.

#include "hostRuntime.h"
#include "state.h"
#include "texts.h"

#include <mutex>
#include <string>

namespace {

struct Flush {
    uint64_t session = 0;
    int32_t classKind = 0;
    std::string typeName;
    std::string className;
};

std::mutex gLock;
int64_t gFlushes = 0;
Flush gLast;

} // namespace

OTRT_EXPORT MgErr OMFlushPendingEvents(uint64_t session, int32_t classKind, UHandle typeName, UHandle className)
{
    standin::countCall();
    std::lock_guard hold(gLock);
    ++gFlushes;
    gLast = {session, classKind, standin::readText(typeName), standin::readText(className)};
    return kNoError;
}

OTRT_EXPORT int64_t StandinFlushes(void)
{
    std::lock_guard hold(gLock);
    return gFlushes;
}

OTRT_EXPORT void StandinLastFlush(uint64_t* session, int32_t* classKind, char* typeName, char* className,
                                  int32_t capacity)
{
    std::lock_guard hold(gLock);
    *session = gLast.session;
    *classKind = gLast.classKind;
    standin::copyTerminated(gLast.typeName, typeName, capacity);
    standin::copyTerminated(gLast.className, className, capacity);
}
