#pragma once
// The host's refnum sessions as its registration functions share them: every call is written to
// one log as "function(argument|argument|...)", handles by their text.

#include "hostRuntime.h"

#include <concepts>
#include <cstdint>
#include <string>

namespace standin {

// The text of a handle handed to a session function, "null" for none. A handle this run-time did
// not make, or has disposed, counts as a bad use.
std::string sessionArgument(UHandle handle);
template <std::integral T> std::string sessionArgument(T value)
{
    return std::to_string(value);
}

template <class... Args> std::string sessionCall(const char* function, const Args&... args)
{
    std::string text = function;
    text += '(';
    const char* separator = "";
    ((text += separator, text += sessionArgument(args), separator = "|"), ...);
    return text + ')';
}

// A registration through any of the host's functions: logged, answered with the result the test
// set, and the session kept under its refnum when that result is not negative.
MgErr registerSession(const std::string& call, uintptr_t refnum, uint64_t session);

} // namespace standin
