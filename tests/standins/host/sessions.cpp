// Refnum sessions and cleanup procedures: the oldest registration of a session, its end and the
// lookup of a refnum's session; the cleanup procedures that the host runs when its program is
// aborted. Everything is logged in the order of the calls, and tests set the answers.

#include "sessions.h"

#include "blocks.h"
#include "hostRuntime.h"
#include "state.h"
#include "texts.h"
#include "waveforms.h"

#include <windows.h>

#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The host's answer for a refnum it holds no session for.
constexpr MgErr kNoSuchSession = -1;

struct CleanupProcedureEntry {
    CleanupProcedure procedure;
    uint64_t cookie;
};

struct UnregisterHook {
    void (*call)(void* context, uintptr_t refnum) = nullptr;
    void* context = nullptr;
};

std::mutex gLock;
std::string gLog;
std::map<uintptr_t, uint64_t> gSessions;
// One cleanup procedure per thread, as each call of the library registers its own.
std::map<DWORD, CleanupProcedureEntry> gCleanupProcedures;
MgErr gRegistrationResult = kNoError;
MgErr gUnregistrationResult = kNoError;
MgErr gCleanupResult = kNoError;
int64_t gUnknownSessionUses = 0;
// The sample locks held when RTSetCleanupProc was last called, so that a test sees what a call
// still held when it registered or removed its procedure.
int64_t gLocksAtCleanupCall = 0;
UnregisterHook gUnregisterHook;

std::string procedureText(CleanupProcedure procedure)
{
    if (procedure == nullptr) return "null";
    char text[2 + 2 * sizeof(uintptr_t) + 1];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(procedure)));
    return text;
}

void appendLocked(const std::string& call)
{
    gLog += call;
    gLog += '\n';
}

} // namespace

namespace standin {

std::string sessionArgument(UHandle handle)
{
    if (handle == nullptr) return "null";
    const Record* record = findRecord(handle);
    if (record == nullptr || !record->live) {
        countBadHandleUse();
        return "bad";
    }
    return readText(handle);
}

MgErr registerSession(const std::string& call, uintptr_t refnum, uint64_t session)
{
    std::lock_guard hold(gLock);
    appendLocked(call);
    if (gRegistrationResult >= 0) gSessions[refnum] = session;
    return gRegistrationResult;
}

} // namespace standin

OTRT_EXPORT MgErr UDRegisterSesn(UHandle sessionName, uint64_t session, UHandle typeName, UHandle className,
                                 uintptr_t refnum, int32_t kind, UHandle namePattern, int32_t flags,
                                 UHandle createProcedure, UHandle destroyProcedure)
{
    standin::countCall();
    return standin::registerSession(standin::sessionCall("UDRegisterSesn", sessionName, session, typeName, className,
                                                         refnum, kind, namePattern, flags, createProcedure,
                                                         destroyProcedure),
                                    refnum, session);
}

OTRT_EXPORT MgErr UDUnregisterSesn(uintptr_t refnum)
{
    standin::countCall();
    UnregisterHook hook;
    MgErr result = kNoError;
    {
        std::lock_guard hold(gLock);
        appendLocked(standin::sessionCall("UDUnregisterSesn", refnum));
        result = gUnregistrationResult;
        if (result >= 0 && gSessions.erase(refnum) == 0) ++gUnknownSessionUses;
        hook = gUnregisterHook;
    }
    // The host may call back into the library while it ends a session; no lock of ours is held.
    if (hook.call != nullptr) hook.call(hook.context, refnum);
    return result;
}

OTRT_EXPORT MgErr UDCookieToSesn(uintptr_t refnum, uint64_t* session)
{
    standin::countCall();
    std::lock_guard hold(gLock);
    const auto found = gSessions.find(refnum);
    *session = found == gSessions.end() ? 0 : found->second;
    return found == gSessions.end() ? kNoSuchSession : kNoError;
}

OTRT_EXPORT MgErr RTSetCleanupProc(CleanupProcedure procedure, uint64_t cookie, int32_t mode)
{
    standin::countCall();
    const int64_t locks = StandinSampleLocks();
    std::lock_guard hold(gLock);
    gLocksAtCleanupCall = locks;
    appendLocked("RTSetCleanupProc(" + procedureText(procedure) + "|" + std::to_string(cookie) + "|" +
                 std::to_string(mode) + ")");
    if (gCleanupResult != kNoError) return gCleanupResult;
    if (procedure == nullptr) {
        gCleanupProcedures.erase(GetCurrentThreadId());
    } else {
        gCleanupProcedures[GetCurrentThreadId()] = {procedure, cookie};
    }
    return kNoError;
}

OTRT_EXPORT int64_t StandinSampleLocksAtLastCleanupCall(void)
{
    std::lock_guard hold(gLock);
    return gLocksAtCleanupCall;
}

OTRT_EXPORT void StandinSetRegistrationResult(MgErr result)
{
    std::lock_guard hold(gLock);
    gRegistrationResult = result;
}

OTRT_EXPORT void StandinSetUnregistrationResult(MgErr result)
{
    std::lock_guard hold(gLock);
    gUnregistrationResult = result;
}

OTRT_EXPORT void StandinSetCleanupResult(MgErr result)
{
    std::lock_guard hold(gLock);
    gCleanupResult = result;
}

OTRT_EXPORT void StandinOnUnregister(void (*hook)(void* context, uintptr_t refnum), void* context)
{
    std::lock_guard hold(gLock);
    gUnregisterHook = {hook, context};
}

OTRT_EXPORT int32_t StandinSessionLog(char* out, int32_t capacity)
{
    std::lock_guard hold(gLock);
    standin::copyTerminated(gLog, out, capacity);
    return static_cast<int32_t>(gLog.size());
}

OTRT_EXPORT void StandinClearSessionLog(void)
{
    std::lock_guard hold(gLock);
    gLog.clear();
}

OTRT_EXPORT int64_t StandinLiveSessions(void)
{
    std::lock_guard hold(gLock);
    return static_cast<int64_t>(gSessions.size());
}

OTRT_EXPORT int64_t StandinUnknownSessionUses(void)
{
    std::lock_guard hold(gLock);
    return gUnknownSessionUses;
}

OTRT_EXPORT int64_t StandinLiveCleanupProcedures(void)
{
    std::lock_guard hold(gLock);
    return static_cast<int64_t>(gCleanupProcedures.size());
}

OTRT_EXPORT int32_t StandinRunCleanupProcedures(void)
{
    std::vector<CleanupProcedureEntry> entries;
    {
        std::lock_guard hold(gLock);
        for (const auto& [thread, entry] : gCleanupProcedures) entries.push_back(entry);
    }
    // Run as the host runs them on an abort: outside our lock, from the calling thread.
    for (const CleanupProcedureEntry& entry : entries) entry.procedure(entry.cookie);
    return static_cast<int32_t>(entries.size());
}
