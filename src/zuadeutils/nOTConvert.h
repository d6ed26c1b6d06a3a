#pragma once
// Host texts to and from the library's strings, at the border of every export. Each does
// nothing while its record holds an error; a host text that cannot be sized gives -50352.

#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <string>

namespace zuadeutils {

// Host text (system code page) to UTF-8.
void copyOtStringToUtf8(OtString handle, std::string& text, zuerr::PlatformStatus& record);
void copyOtStringToUtf8WithStatus(OtString handle, std::string& text, zuerr::Status& status);
// Host text to the same bytes.
void copyOtStringToStdString(OtString handle, std::string& text, zuerr::PlatformStatus& record);

// UTF-16 to a host text in the system code page; a null handle variable gets a new handle.
void copyWideToOtString(const std::wstring& wide, OtString* handlePointer, zuerr::PlatformStatus& record);
// The same bytes to a host text, a last NUL byte left out.
void copyStdStringToOtString(const std::string& text, OtString* handlePointer, zuerr::PlatformStatus& record);

} // namespace zuadeutils
