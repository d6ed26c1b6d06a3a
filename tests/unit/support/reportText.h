#pragma once
// A status's JSON text as tests compare it: its "line" replaced by 0 once it has been seen to be
// a positive number, since the line is the check's own.

#include "zuerr/Status.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace testsupport {

inline std::string textOf(const zuerr::StatusFields& status)
{
    return status.info != nullptr ? status.info : "";
}

inline std::string withoutLine(const std::string& text)
{
    static const std::regex line("\"line\":[1-9][0-9]*,");
    EXPECT_TRUE(std::regex_search(text, line)) << text;
    return std::regex_replace(text, line, "\"line\":0,");
}

// A text as a JSON string, quotes included (only the escapes these tests meet).
inline std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

// The error pattern's members for an error raised in a file of the translator.
inline std::string reportHead(const char* constant, const char* file)
{
    return std::string("{\"error_constant\":\"") + constant + "\",\"file\":\"zuxlator/" + file +
           "\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"";
}

} // namespace testsupport
