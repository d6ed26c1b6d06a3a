#pragma once
// A host text that the library owns for the life of the process, laid out as the host's blocks
// are, so that it can be handed to the host as a handle that nobody disposes.

#include "zuadeutils/otStringHandle.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstddef>
#include <cstdint>

namespace zuadeutils {

template <size_t N> struct StaticOtString {
    OtStringBlock header;
    char text[N];
    OtStringBlock* master;

    constexpr explicit StaticOtString(const char (&source)[N + 1])
        : header{static_cast<int32_t>(N)}, text{}, master{&header}
    {
        for (size_t i = 0; i < N; ++i) text[i] = source[i];
    }
    OtString handle() { return &master; }
};
template <size_t M> StaticOtString(const char (&)[M]) -> StaticOtString<M - 1>;

// The text lies right behind the length word, as in every host text.
static_assert(offsetof(StaticOtString<1>, text) == kOtStringTextOffset);

} // namespace zuadeutils
