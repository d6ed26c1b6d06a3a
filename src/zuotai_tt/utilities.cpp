#include "zuotai_tt_mbcs/utilities.h"

#include "foundation/host/hostModule.h"
#include "zuadeutils/nOTConvert.h"
#include "zuadeutils/otStringHandle.h"
#include "zuerr/PlatformStatus.h"
#include "zuotai/otutility.h"
#include "zustrand/mva/nString.h"

#include <string>

namespace {

// The destination is a handle passed by value or a pointer to the caller's handle variable.
template <class Destination> int32_t copyThroughWide(OtString source, Destination destination)
{
    zuerr::PlatformStatus record;
    nZUOTAI100::runReportingInto(record, [&] {
        std::wstring wide;
        zustrand::multiByteToWide(zuadeutils::otStringText(source), zuadeutils::otStringReadLength(source), wide,
                                  record);
        zuadeutils::copyWideToOtString(wide, destination, record);
    });
    return record.code;
}

} // namespace

KEX_EXPORT void SetOTRTModuleHook(void) {}

// The two hooks are one function. g++ asks the alias to repeat what it infers of the target.
#if defined(__clang__)
KEX_EXPORT void SetOTRTTLSIndexHook(void) __attribute__((alias("SetOTRTModuleHook")));
#else
KEX_EXPORT void SetOTRTTLSIndexHook(void) __attribute__((nothrow, alias("SetOTRTModuleHook")));
#endif

KEX_EXPORT void SetOTRTModule(void* module)
{
    host::setModuleOverride(static_cast<HMODULE>(module));
    SetOTRTModuleHook();
}

KEX_EXPORT void SetOTRTTLSIndex(uint32_t index)
{
    host::setModuleTlsIndex(index);
    SetOTRTModuleHook();
}

KEX_EXPORT int32_t getOTVersion(OtString versionText)
{
    zuerr::PlatformStatus record;
    nZUOTAI100::runReportingInto(record, [&] {
        std::string version;
        nZUOTAI100::getOTRTVersion(version, record);
        zuadeutils::copyStdStringToOtString(version, versionText, record);
    });
    return record.code;
}

KEX_EXPORT int32_t KexCopyStringToStringW(OtString source, OtString destination)
{
    return copyThroughWide(source, destination);
}

KEX_EXPORT int32_t KexCopyStringToStringPtrW(OtString* source, OtString* destination)
{
    const OtString text = source == nullptr ? nullptr : *source;
    // Without a variable to write into, the destination receives nothing, like a null handle.
    if (destination == nullptr) return copyThroughWide(text, OtString{nullptr});
    return copyThroughWide(text, destination);
}

KEX_EXPORT int32_t areEventsSupported(void)
{
    return nZUOTAI100::areHostEventsSupported();
}

KEX_EXPORT int32_t KexGetProjectURLFromOT(const uint32_t* applicationInstance, OtString url)
{
    zuerr::PlatformStatus record;
    nZUOTAI100::runReportingInto(record, [&] {
        const uint32_t instance = applicationInstance == nullptr ? 0 : *applicationInstance;
        std::wstring location;
        nZUOTAI100::getStorageLocation(instance, location, record);
        zuadeutils::copyWideToOtString(location, url, record);
    });
    return record.code;
}
