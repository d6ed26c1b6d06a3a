#include "foundation/base/debugPrint.h"

#include "zuerr/Status.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace foundation {
namespace {

constexpr std::size_t kComponentWidth = 10;
constexpr std::size_t kFileWidth = 32;
constexpr std::size_t kLineDigits = 4;
constexpr std::size_t kNumberBuffer = 16;

// The last `width` characters of a longer text; a shorter one is padded by the format.
const char* lastCharacters(const char* text, std::size_t width)
{
    if (text == nullptr) return "";
    const std::size_t length = std::strlen(text);
    return length > width ? text + (length - width) : text;
}

// Writes at `length` as much as fits; the new length.
std::size_t appendFormatted(char (&line)[kDebugLineSize], std::size_t length, const char* format, va_list args)
{
    if (length >= kDebugLineSize - 1) return length;
    std::vsnprintf(line + length, kDebugLineSize - length, format, args);
    return std::strlen(line);
}

std::size_t appendPrefix(char (&line)[kDebugLineSize], const DebugSourceRecord& record)
{
    char number[kNumberBuffer];
    std::snprintf(number, sizeof number, "%0*d", static_cast<int>(kLineDigits), record.line);
    std::snprintf(line, kDebugLineSize, "[%*s|%*s|%s] ", static_cast<int>(kComponentWidth),
                  lastCharacters(zuerr::kComponent, kComponentWidth), static_cast<int>(kFileWidth),
                  lastCharacters(record.file, kFileWidth), lastCharacters(number, kLineDigits));
    return std::strlen(line);
}

// Cuts the text so that the whole suffix still fits, then appends it.
void appendSuffix(char (&line)[kDebugLineSize], std::size_t length, const char* suffix)
{
    const std::string_view tail = suffix != nullptr ? suffix : "";
    const std::size_t last = kDebugLineSize - 1;
    const std::size_t cut = tail.size() < last ? last - tail.size() : 0;
    if (length > cut) length = cut;
    const std::size_t room = last - length;
    const std::size_t n = tail.size() < room ? tail.size() : room;
    std::memcpy(line + length, tail.data(), n);
    line[length + n] = '\0';
}

} // namespace

void debugPrint(const char* format, ...)
{
    char line[kDebugLineSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    line[kDebugLineSize - 1] = '\0';
    OutputDebugStringA(line);
}

void debugPrintRecord(const DebugSourceRecord& record, const char* format, ...)
{
    char line[kDebugLineSize];
    std::size_t length = appendPrefix(line, record);
    va_list args;
    va_start(args, format);
    length = appendFormatted(line, length, format, args);
    va_end(args);
    appendSuffix(line, length, record.suffix);
    OutputDebugStringA(line);
}

} // namespace foundation
