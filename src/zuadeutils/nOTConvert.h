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

// The same for a handle the host passed by value, which is written in place. A null one has no
// variable that could take a new handle, so it receives nothing and the record stays as it is.
void copyWideToOtString(const std::wstring& wide, OtString handle, zuerr::PlatformStatus& record);
void copyStdStringToOtString(const std::string& text, OtString handle, zuerr::PlatformStatus& record);

// UTF-8 to a host text in the system code page, through UTF-16 (on the stack up to
// kStackConversionUnits). Invalid UTF-8 and characters the code page lacks are replaced, not
// refused; a null handle variable gets a new handle.
void copyUtf8ToOtString(const char* bytes, uint64_t length, OtString* handlePointer, zuerr::PlatformStatus& record);
// The same for a NUL-terminated text (not null).
void copyCStringToOtString(const char* text, OtString* handlePointer, zuerr::PlatformStatus& record);

} // namespace zuadeutils
