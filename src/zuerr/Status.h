#pragma once
// The status record that every operation reports into, and the one way to raise an error.

#include "zuerr/json.h"

#include <cstddef>
#include <cstdint>
#include <source_location>
#include <string_view>
#include <type_traits>

namespace zuerr {

inline constexpr const char* kComponent = "zuotai_tt_mbcs";

struct StatusFields;
// Sizes the extended-information buffer (0 frees it). It crosses to other compilers, so the
// result is a byte, not a bool.
using StatusAllocator = uint8_t (*)(StatusFields* status, uint32_t newCapacity);

// The record as plug-ins, the storage library and the host adapters see it.
struct StatusFields {
    int32_t code;
    uint32_t capacity;
    StatusAllocator allocator;
    char* info;
};
static_assert(std::is_trivially_copyable_v<StatusFields> && sizeof(StatusFields) == 24);
static_assert(offsetof(StatusFields, capacity) == 4 && offsetof(StatusFields, allocator) == 8 &&
              offsetof(StatusFields, info) == 16);

uint8_t defaultReallocJson(StatusFields* status, uint32_t newCapacity);

// A code and its symbolic constant, as written into "error_constant".
struct ErrorCode {
    int32_t code;
    const char* constant;
};

// Path below src/ without its extension, as "file" records it.
std::string_view sourceFile(const char* path);

class Status : public StatusFields {
public:
    // Fields are set in the body: the static analyser does not follow a base's aggregate initialiser.
    Status() noexcept { reset(); }
    // Copy construction: the code and a copy of the text (-52000 when the text cannot be copied).
    explicit Status(const StatusFields& source) noexcept;
    Status(const Status& source) noexcept : Status(static_cast<const StatusFields&>(source)) {}
    ~Status() { release(); }
    Status& operator=(const Status&) = delete;

    bool isError() const { return code < 0; }
    const char* text() const { return info; }

    bool setCode(int32_t newCode);
    void clear();
    bool mergeFrom(const StatusFields& other);
    bool moveFrom(StatusFields& other);
    bool setJsonText(const char* text);
    // Code 0, buffer freed. Most statuses never had a buffer, and the allocator's call would cost
    // every call its free().
    void release()
    {
        code = 0;
        if (info != nullptr || capacity != 0) allocator(this, 0);
    }

    // The error pattern: unless an error already stands, take the code and write
    // "error_constant", "file", "line" and "component". The cursor after them takes the
    // extras; its position is null when nothing was replaced.
    JsonCursor fail(const ErrorCode& error, std::source_location where = std::source_location::current());
    // The same without "error_constant", for a source given as a record {file, line, component}.
    JsonCursor failWithSource(int32_t newCode, std::string_view file, int32_t line, const char* component);
    // A growable cursor on the root's closing brace (buffer made when there is none), or null.
    JsonCursor endOfRoot();

private:
    // Code 0, no buffer, the default allocator.
    void reset() noexcept
    {
        code = 0;
        capacity = 0;
        allocator = &defaultReallocJson;
        info = nullptr;
    }
};

// The scratch status of calls into storage and plug-in entry points: a status followed by three
// words that the library only sets to 0. The entry point is handed the record's address, where
// it finds the status.
struct StatusRecord {
    Status status;
    uint32_t reserved0 = 0;
    uint64_t reserved1 = 0;
    uint32_t reserved2 = 0;
};
static_assert(sizeof(StatusRecord) == 48 && offsetof(StatusRecord, reserved0) == 24 &&
              offsetof(StatusRecord, reserved1) == 32 && offsetof(StatusRecord, reserved2) == 40);

// Grow callback of every status: doubles the buffer through its allocator.
char* growStatusJson(char* position, void* status);

// The merge rule: a code replaces 0, and an error replaces a warning; an error stays.
inline bool codeReplaces(int32_t current, int32_t incoming)
{
    return current == 0 ? incoming != 0 : current > 0 && incoming < 0;
}

// Replace-and-reset: true when the code was replaced; the text is then "{}".
bool replaceCode(StatusFields& status, int32_t newCode);
// Room for at least the empty root, asked of the allocator when the buffer is smaller (or missing).
bool ensureRootRoom(StatusFields& status);

} // namespace zuerr
