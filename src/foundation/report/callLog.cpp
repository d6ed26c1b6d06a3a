#include "foundation/report/callLog.h"

#include "zuapal/quarks/synchronization.h"
#include "zudynlib/facade.h"
#include "zuerr/PlatformStatus.h"

#include <windows.h>

#include <new>

namespace calllog {
namespace {

// The logger's entries, bound by name from its DLL.
#define CALL_LOGGER_ENTRIES(X)                                                                                         \
    X(ZuKivGetVersion, ZuKivGetVersion, void, (int32_t*, int32_t*))                                                    \
    X(ZuKivModeLocation, ZuKivModeLocation, const volatile int32_t*, ())                                               \
    X(ZuKivGetCookie, ZuKivGetCookie, uint64_t, (int32_t, int32_t, int32_t, const char*))                              \
    X(ZuKivSetParamElementSize_generic, ZuKivSetParamElementSize_generic, void,                                        \
      (uint64_t, uint32_t, const void*, uint32_t, uint64_t, const char*, int32_t))                                     \
    X(ZuKivEndParams, ZuKivEndParams, void, (uint64_t, uint32_t))                                                      \
    X(ZuKivSetReturnElementSize_generic, ZuKivSetReturnElementSize_generic, void,                                      \
      (uint64_t, uint32_t, const void*, uint32_t, uint64_t, const char*, int32_t))                                     \
    X(ZuKivSetFuncReturnElementSize_generic, ZuKivSetFuncReturnElementSize_generic, void,                              \
      (uint64_t, uint32_t, const int32_t*, uint32_t, uint64_t, const char*, int32_t, int32_t))                         \
    X(ZuKivEndReturns, ZuKivEndReturns, void, (uint64_t*, uint32_t))

class ICallLogger {
public:
    virtual ~ICallLogger() = default;
    CALL_LOGGER_ENTRIES(ZUDYNLIB_ABSTRACT_ENTRY)
};
ZUDYNLIB_FACADE(CallLoggerFacade, ICallLogger, CALL_LOGGER_ENTRIES);
using CallLogger = CallLoggerFacade<zudynlib::EagerBinding>;

constexpr const char* kLoggerLibrary = "ZuKivLog";
// Versions from 2.7 on publish a live mode word of their own.
constexpr int32_t kLiveModeMajor = 2;
constexpr int32_t kLiveModeMinor = 7;
// The logger's fixed leading arguments of a cookie request.
constexpr int32_t kCookieKind = 5;
constexpr int32_t kCookieFlags = 1;
constexpr int32_t kCookieLevel = 1;
constexpr uint32_t kStatusSize = 4;

constexpr int32_t kAskEveryCall = 1;
constexpr int32_t kNeverRecord = 0;

// Built once by the probe; it holds a load of the logger for the rest of the process.
alignas(CallLogger) unsigned char gLoggerStorage[sizeof(CallLogger)];
const CallLogger* gLogger = nullptr;

struct LogSwitch {
    zuerr::PlatformStatusRecord status;
    zuapal::tCriticalSection lock{status.status};

    LogSwitch()
    {
        if (lock.isCreated()) detail::gMode.store(&kAskEveryCall, std::memory_order_release);
    }
};
LogSwitch gSwitch;

bool versionPublishesMode(int32_t major, int32_t minor)
{
    return major > kLiveModeMajor || (major == kLiveModeMajor && minor >= kLiveModeMinor);
}

// Binds every entry over a load that is never given back; a logger that lacks one counts as absent.
const CallLogger* bindLogger()
{
    HMODULE kept = LoadLibraryExA(kLoggerLibrary, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (kept == nullptr) return nullptr;
    zuerr::Status status;
    auto* logger = new (gLoggerStorage) CallLogger(kept, {}, status);
    if (status.code != 0) {
        logger->~CallLogger();
        FreeLibrary(kept);
        return nullptr;
    }
    return logger;
}

void probeUnderLock()
{
    HMODULE probe = LoadLibraryExA(kLoggerLibrary, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    const CallLogger* logger = probe != nullptr ? bindLogger() : nullptr;
    if (logger == nullptr) {
        if (probe != nullptr) FreeLibrary(probe);
        detail::gMode.store(&kNeverRecord, std::memory_order_release);
        return;
    }
    int32_t major = 0;
    int32_t minor = 0;
    logger->ZuKivGetVersion(&major, &minor);
    FreeLibrary(probe);
    gLogger = logger;
    if (versionPublishesMode(major, minor)) detail::gMode.store(logger->ZuKivModeLocation(), std::memory_order_release);
}

const char* textData(std::string_view text)
{
    static constexpr char kNoText = '\0';
    return text.empty() ? &kNoText : text.data();
}

} // namespace

namespace detail {

std::atomic<const volatile int32_t*> gMode{&kNeverRecord};
std::atomic<uint8_t> gProbed{0};

uint64_t startCall(const char* loggedName) noexcept
{
    if (gProbed.load(std::memory_order_acquire) == 0) probeCallLogLibrary();
    if (!mayRecord() || gLogger == nullptr) return 0;
    return gLogger->ZuKivGetCookie(kCookieKind, kCookieFlags, kCookieLevel, loggedName);
}

} // namespace detail

void probeCallLogLibrary() noexcept
{
    if (!gSwitch.lock.isCreated()) return;
    zuapal::tCriticalSectionLock hold(gSwitch.lock);
    if (detail::gProbed.load(std::memory_order_relaxed) != 0) return;
    probeUnderLock();
    detail::gProbed.store(1, std::memory_order_release);
}

void CallLog::param(const char* name, const void* data, uint32_t elementSize, uint64_t byteCount,
                    TypeCode code) noexcept
{
    if (cookie_ == 0) return;
    gLogger->ZuKivSetParamElementSize_generic(cookie_, params_++, data, elementSize, byteCount, name, code);
}

void CallLog::paramText(const char* name, std::string_view text) noexcept
{
    param(name, textData(text), 1, text.size(), kText);
}

void CallLog::endParams() noexcept
{
    if (cookie_ != 0) gLogger->ZuKivEndParams(cookie_, params_);
}

void CallLog::result(const char* name, const void* data, uint32_t elementSize, uint64_t byteCount,
                     TypeCode code) noexcept
{
    if (cookie_ == 0) return;
    gLogger->ZuKivSetReturnElementSize_generic(cookie_, results_++, data, elementSize, byteCount, name, code);
}

void CallLog::resultText(const char* name, std::string_view text) noexcept
{
    result(name, textData(text), 1, text.size(), kText);
}

void CallLog::endReturns(const int32_t* statusCode) noexcept
{
    if (cookie_ == 0) return;
    const int32_t succeeded = *statusCode >= 0 ? 1 : 0;
    gLogger->ZuKivSetFuncReturnElementSize_generic(cookie_, results_++, statusCode, kStatusSize, kStatusSize, nullptr,
                                                   kFunctionStatus, succeeded);
    gLogger->ZuKivEndReturns(&cookie_, results_);
}

} // namespace calllog
