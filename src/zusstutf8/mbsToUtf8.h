#pragma once
// Multi-byte text in one of the translator's encodings, appended as UTF-8.

#include "zuerr/Status.h"
#include "zuhtl/String.h"
#include "zusstutf8/utf.h"

#include <cstdint>

namespace zusstutf8 {

// Appends the UTF-8 form of a NUL-terminated text (null allowed) in the code page of the
// encoding index (see zustrand::codePageForEncodingIndex). Pure ASCII is copied as it is;
// otherwise an invalid text or an unknown index gives -52027 ("err").
void mbsToUtf8(const char* text, int32_t encodingIndex, zuhtl::StringAppender appender, zuerr::Status& status);

} // namespace zusstutf8
