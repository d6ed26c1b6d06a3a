/*
 * Maps a language number to the encoding index of its explanation texts by adding one, so 3 gives
 * 4; numbers from 6 up are reported as an invalid parameter and still give index 1.
 */
#include "zuxlator/utils_mbs.h"

#include "zuerr/errors.h"
#include "zuxlator/xlator.h"

namespace zuxlator {
namespace {

// English, French, German, Japanese, Korean, ChineseS: encoding index language + 1.
constexpr uint32_t kLanguageCount = 6;
constexpr int32_t kFirstEncoding = 1;

} // namespace

int32_t languageEncoding(uint32_t language, zuerr::Status& status)
{
    if (language < kLanguageCount) return static_cast<int32_t>(language) + kFirstEncoding;
    zuerr::JsonCursor at = openDebugObject(status.fail(zuerr::kErrorInvalidParameter));
    at = jsonAddStringGrowable(at, "oterrorsparser", "invalid language");
    jsonAddUInt32Growable(at, "lang", language);
    return kFirstEncoding;
}

} // namespace zuxlator
