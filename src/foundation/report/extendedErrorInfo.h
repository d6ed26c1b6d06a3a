#pragma once
// The extended error text that a failed export hands back to the host.

#include "zuerr/Status.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstdint>

namespace report {

// 1 for any language but the five the host names, then French, German, Japanese, Korean, ChineseS.
int32_t getOtLanguage();

// Writes the status's report items, in the host's language and code page, behind "<append>" into
// a host string. Whatever fails is dropped: the status is only read.
// Into the variable's string; a null handle there is given a new one (the call log's own text).
void formatExtendedErrorInfo(const zuerr::StatusFields& status, OtString* handle) noexcept;
// Into a string the host passed by value, in place; a null one receives nothing.
void formatExtendedErrorInfo(const zuerr::StatusFields& status, OtString handle) noexcept;

} // namespace report
