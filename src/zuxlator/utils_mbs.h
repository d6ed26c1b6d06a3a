#pragma once
// The encoding of explanation texts for each language. Text only: no Windows header.

#include "zuerr/Status.h"

#include <cstdint>

namespace zuxlator {

// The encoding index (zusstutf8::mbsToUtf8) of a language's explanation files; an unknown
// language is -52005 and gives the index of English.
int32_t languageEncoding(uint32_t language, zuerr::Status& status);

} // namespace zuxlator
