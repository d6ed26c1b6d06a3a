#pragma once
// The system's message for an error code, as the library's reports write it inside a JSON string.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

inline std::string systemMessageJson(DWORD code)
{
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&text), 0, nullptr);
    std::string escaped;
    for (DWORD i = 0; i < length; ++i) {
        switch (text[i]) {
        case '\r':
            escaped += "\\r";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '"':
            escaped += "\\\"";
            break;
        case '\\':
            escaped += "\\\\";
            break;
        default:
            escaped += text[i];
        }
    }
    LocalFree(text);
    EXPECT_FALSE(escaped.empty()) << "the system has no message for " << code;
    return escaped;
}

} // namespace testsupport
