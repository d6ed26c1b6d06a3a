#pragma once
// The host's texts as the exports take them: converted from the host's code page to UTF-8 (the
// rule) or copied byte for byte, a last NUL byte left out, and where an export says so trimmed
// of blanks at both ends. Nothing is read once the status holds an error; the text is then empty.

#include "zuerr/Status.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <string>

namespace frames {

enum class TextForm : uint8_t { converted, copied };
enum class Blanks : uint8_t { kept, trimmed };

std::string hostText(OtString handle, zuerr::Status& status, TextForm form = TextForm::converted,
                     Blanks blanks = Blanks::kept);

inline std::string trimmedText(OtString handle, zuerr::Status& status, TextForm form = TextForm::converted)
{
    return hostText(handle, status, form, Blanks::trimmed);
}

} // namespace frames
