#pragma once
// The stand-in host's log of session calls and its answers, as the tests of host sessions read
// and set them.

#include "hostRuntime.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace testsupport {

inline std::string sessionLog(const HostRuntime& host)
{
    auto log = host.entry<int32_t(char*, int32_t)>("StandinSessionLog");
    std::string text(static_cast<size_t>(log(nullptr, 0)) + 1, '\0');
    log(text.data(), static_cast<int32_t>(text.size()));
    text.pop_back();
    return text;
}

inline void setRegistrationResult(const HostRuntime& host, int32_t result)
{
    host.entry<void(int32_t)>("StandinSetRegistrationResult")(result);
}

inline void setUnregistrationResult(const HostRuntime& host, int32_t result)
{
    host.entry<void(int32_t)>("StandinSetUnregistrationResult")(result);
}

inline void setCleanupResult(const HostRuntime& host, int32_t result)
{
    host.entry<void(int32_t)>("StandinSetCleanupResult")(result);
}

inline int64_t liveSessions(const HostRuntime& host)
{
    return host.entry<int64_t()>("StandinLiveSessions")();
}

inline int64_t liveCleanupProcedures(const HostRuntime& host)
{
    return host.entry<int64_t()>("StandinLiveCleanupProcedures")();
}

// A procedure as the log writes it.
template <class Procedure> std::string procedureText(Procedure* procedure)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(procedure)));
    return text;
}

} // namespace testsupport
