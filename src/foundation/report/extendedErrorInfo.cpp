#include "foundation/report/extendedErrorInfo.h"

#include "foundation/host/hostFunctions.h"
#include "zuadeutils/nOTConvert.h"
#include "zuerr/Exception.h"
#include "zuerr/PlatformStatus.h"
#include "zuhtl/String.h"
#include "zustrand/mva/nString.h"
#include "zuxlator/json1.h"
#include "zuxlator/zuxlator.h"

#include <windows.h>

#include <exception>
#include <string>

namespace report {
namespace {

// The host's language names, as length-prefixed texts, in the order of their codes from 2 on.
constexpr uint8_t kFrench[] = "\x06"
                              "French";
constexpr uint8_t kGerman[] = "\x06"
                              "German";
constexpr uint8_t kJapanese[] = "\x08"
                                "Japanese";
constexpr uint8_t kKorean[] = "\x06"
                              "Korean";
constexpr uint8_t kChineseS[] = "\x08"
                                "ChineseS";
constexpr const uint8_t* kLanguages[] = {kFrench, kGerman, kJapanese, kKorean, kChineseS};
constexpr int32_t kOtherLanguage = 1;
constexpr size_t kLanguageNameSize = 256;

constexpr uint32_t kHostLanguageFlag = 0x100;
constexpr uint32_t kDetailItems = 2;
constexpr uint32_t kDetailWithSource = 6;

constexpr const char* kSettingsKey = "Software\\Vantorix\\ZU-Mivra\\CurrentVersion";
constexpr const char* kSourceDisplayValue = "enableErrorSrcDisplay";
constexpr DWORD kSourceDisplayBufferSize = 1023;

constexpr const char* kTextStart = "<append>";

// The working status is dropped, so these places only tell the rows apart while debugging.
constexpr zuerr::ExceptionRowPlaces kRowPlaces{
    .memoryFull = std::source_location::current(),
    .invalidParameter = std::source_location::current(),
    .softwareFault = std::source_location::current(),
};

// Whatever the value holds, a read that fits the buffer asks for the error's source; a larger value
// does not.
bool errorSourceDisplayed()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    BYTE value[kSourceDisplayBufferSize];
    DWORD size = sizeof value;
    const bool read = RegQueryValueExA(key, kSourceDisplayValue, nullptr, nullptr, value, &size) == ERROR_SUCCESS;
    RegCloseKey(key);
    return read;
}

// Target: a handle variable (OtString*) or a handle passed by value (OtString).
template <class Target>
void writeText(const zuerr::StatusFields& failed, Target handle, zuxlator::Session*& session, zuerr::Status& working)
{
    const uint32_t language = static_cast<uint32_t>(getOtLanguage() - 1) | kHostLanguageFlag;
    const uint32_t detail = errorSourceDisplayed() ? kDetailWithSource : kDetailItems;
    session = zuxlator::Session::create(working);
    zuhtl::String text;
    text.reserve(zuhtl::String::kMinimumCapacity, working);
    text.assign(kTextStart, working);
    zuxlator::json1::translateErrStatusToOtHtmlText(session, failed, language, detail, text, working);
    std::wstring wide;
    {
        zuerr::PlatformStatusAdapter adapter(working);
        zustrand::utf8ToWide(text.c_str(), text.size(), wide, adapter);
    }
    zuerr::PlatformStatusAdapter adapter(working);
    zuadeutils::copyWideToOtString(wide, handle, adapter);
}

template <class Target> void formatInto(const zuerr::StatusFields& status, Target handle) noexcept
{
    zuerr::Status working;
    zuxlator::Session* session = nullptr;
    try {
        writeText(status, handle, session, working);
    } catch (const std::exception&) {
        zuerr::translateCurrentException(working, kRowPlaces);
    }
    if (session != nullptr) zuxlator::Session::destroy(session);
}

} // namespace

int32_t getOtLanguage()
{
    uint8_t name[kLanguageNameSize] = {};
    host::GetLangStr(name);
    int32_t code = kOtherLanguage;
    for (const uint8_t* language : kLanguages) {
        ++code;
        if (host::PStrCmp(name, language) == 0) return code;
    }
    return kOtherLanguage;
}

void formatExtendedErrorInfo(const zuerr::StatusFields& status, OtString* handle) noexcept
{
    formatInto(status, handle);
}

void formatExtendedErrorInfo(const zuerr::StatusFields& status, OtString handle) noexcept
{
    if (handle != nullptr) formatInto(status, handle);
}

} // namespace report
