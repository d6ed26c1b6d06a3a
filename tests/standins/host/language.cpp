// The host's language name and the comparison of length-prefixed texts.

#include "hostRuntime.h"
#include "state.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

namespace {

constexpr size_t kLongestName = 255;

std::mutex gLock;
std::string gLanguage = "English";

} // namespace

OTRT_EXPORT MgErr GetLangStr(uint8_t* languageName)
{
    standin::countCall();
    std::lock_guard<std::mutex> hold(gLock);
    const size_t length = std::min(gLanguage.size(), kLongestName);
    languageName[0] = static_cast<uint8_t>(length);
    std::memcpy(languageName + 1, gLanguage.data(), length);
    return kNoError;
}

OTRT_EXPORT int32_t PStrCmp(const uint8_t* first, const uint8_t* second)
{
    standin::countCall();
    const int32_t common = std::min(first[0], second[0]);
    const int32_t order = std::memcmp(first + 1, second + 1, static_cast<size_t>(common));
    return order != 0 ? order : first[0] - second[0];
}

OTRT_EXPORT void StandinSetLanguage(const char* name)
{
    std::lock_guard<std::mutex> hold(gLock);
    gLanguage = name;
}
