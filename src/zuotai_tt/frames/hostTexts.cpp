/*
 * Copies a host string into a std::string, with one adapter over the caller's status for both
 * steps.
 */
#include "zuotai_tt/frames/hostTexts.h"

#include "zuadeutils/nOTConvert.h"
#include "zuerr/PlatformStatus.h"
#include "zustrand/nParseUtilities.h"

namespace frames {

std::string hostText(OtString handle, zuerr::Status& status, TextForm form, Blanks blanks)
{
    std::string text;
    zuerr::PlatformStatusAdapter adapter(status);
    if (form == TextForm::converted) {
        zuadeutils::copyOtStringToUtf8(handle, text, adapter);
    } else {
        zuadeutils::copyOtStringToStdString(handle, text, adapter);
    }
    // Trimming comes last, so for the converted form it works on UTF-8.
    if (blanks == Blanks::trimmed) zustrand::trim(text, adapter);
    return text;
}

} // namespace frames
