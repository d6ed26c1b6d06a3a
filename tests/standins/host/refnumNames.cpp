// The names of refnums: what the host hands a library that asks for the name behind a refnum
// it holds no session for. Tests set the names; an unknown refnum has the empty name.

#include "hostRuntime.h"
#include "state.h"
#include "texts.h"

#include <map>
#include <mutex>
#include <string>

namespace {

std::mutex gLock;
std::map<uintptr_t, std::string> gNames;
int64_t gNameRequests = 0;

} // namespace

OTRT_EXPORT MgErr UDCookieToName(UHandle* name, uintptr_t refnum)
{
    standin::countCall();
    std::string text;
    {
        std::lock_guard hold(gLock);
        ++gNameRequests;
        const auto found = gNames.find(refnum);
        if (found != gNames.end()) text = found->second;
    }
    return standin::writeText(name, text);
}

OTRT_EXPORT void StandinSetRefnumName(uintptr_t refnum, const char* bytes, int32_t length)
{
    std::lock_guard hold(gLock);
    gNames[refnum].assign(bytes, static_cast<size_t>(length));
}

OTRT_EXPORT int64_t StandinRefnumNameRequests(void)
{
    std::lock_guard hold(gLock);
    return gNameRequests;
}
