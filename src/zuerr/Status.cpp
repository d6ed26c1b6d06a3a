/*
 * Keeps a status's code and its JSON text in step. Merges, moves and new errors pass through
 * replaceCode, which empties the old text once the merge rule lets the code in; the error writers
 * then append members through a cursor that carries growStatusJson for when the buffer is too
 * small. Buffers are resized and freed through the status's own allocator, so statuses with
 * different allocators can exchange reports.
 */
#include "zuerr/Status.h"

#include "zuerr/errors.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace zuerr {
namespace {

constexpr uint32_t kMinimumBuffer = 512;
constexpr uint32_t kLargestBuffer = 0x7FFFFFFF;
constexpr uint32_t kRootRoom = 4; // "{}", its NUL and the sentinel
constexpr size_t kLongestText = 2147483645;
constexpr uint64_t kLargestGrowth = 0x7FFFFFFD; // the capacity a growth may reach
constexpr std::string_view kEmptyRoot = "{}";

// Rounds up to 512 times a power of two, so 513 gives 1024. The caller must keep n at or below
// 0x80000000; beyond that the shift would reach 0 and the loop would never end.
uint32_t bufferSizeFor(uint32_t n)
{
    if (n <= kMinimumBuffer) return kMinimumBuffer;
    uint32_t size = kMinimumBuffer;
    while (size < n) size <<= 1;
    return size;
}

void resetText(StatusFields& status)
{
    if (status.info == nullptr || !ensureRootRoom(status)) return;
    jsonInitBuffer(status.info, status.capacity, kEmptyRoot);
}

bool copyText(StatusFields& status, const char* text)
{
    const std::string_view source = text != nullptr ? std::string_view(text) : kEmptyRoot;
    if (source.size() > kLongestText) return false;
    // Adds the NUL and the sentinel; the length limit above keeps the sum within kLargestBuffer.
    const auto needed = static_cast<uint32_t>(source.size() + 2);
    if (status.capacity < needed && !status.allocator(&status, needed)) return false;
    return jsonInitBuffer(status.info, status.capacity, source) != nullptr;
}

} // namespace

bool ensureRootRoom(StatusFields& status)
{
    return status.capacity >= kRootRoom || status.allocator(&status, kRootRoom);
}

uint8_t defaultReallocJson(StatusFields* status, uint32_t newCapacity)
{
    if (newCapacity == 0) {
        std::free(status->info);
        status->info = nullptr;
        status->capacity = 0;
        return 1;
    }
    if (newCapacity <= status->capacity) return 1;
    if (newCapacity > kLargestBuffer) return 0;
    const uint32_t size = bufferSizeFor(newCapacity);
    // The old block is freed only after the new one is filled, so a failed allocation leaves the
    // status as it was.
    auto* block = static_cast<char*>(std::malloc(size));
    if (block == nullptr) return 0;
    const std::string_view text = status->info != nullptr ? std::string_view(status->info) : kEmptyRoot;
    jsonInitBuffer(block, size, text);
    std::free(status->info);
    status->info = block;
    status->capacity = size;
    return 1;
}

std::string_view sourceFile(const char* path)
{
    std::string_view file(path);
    const size_t slash = file.find_last_of("/\\");
    const size_t dot = file.rfind('.');
    // A dot counts only after the last slash: src/a.cpp becomes src/a, while dir.d/file stays
    // whole.
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) file = file.substr(0, dot);
    return file;
}

bool replaceCode(StatusFields& status, int32_t newCode)
{
    if (!codeReplaces(status.code, newCode)) return false;
    status.code = newCode;
    resetText(status);
    return true;
}

Status::Status(const StatusFields& source) noexcept
{
    reset();
    if (source.info != nullptr && !copyText(*this, source.info)) {
        // An error code outlives a failed text copy; a warning or 0 turns into the memory error.
        code = source.code < 0 ? source.code : kErrorMemoryFull.code;
        return;
    }
    code = source.code;
}

bool Status::setCode(int32_t newCode)
{
    return replaceCode(*this, newCode);
}

void Status::clear()
{
    code = 0;
    if (!ensureRootRoom(*this)) return;
    jsonInitBuffer(info, capacity, kEmptyRoot);
}

bool Status::mergeFrom(const StatusFields& other)
{
    if (!replaceCode(*this, other.code)) return false;
    if (other.info != nullptr) copyText(*this, other.info);
    return true;
}

bool Status::moveFrom(StatusFields& other)
{
    // A status moved into itself stops here, because a code never replaces an equal one.
    if (!replaceCode(*this, other.code)) return false;
    // With the same allocator the block changes owner: this status frees its own first, and the
    // source gives up its pointer so that the block is freed once. Otherwise the text is copied,
    // since a block must go back to the allocator that made it.
    if (allocator == other.allocator) {
        allocator(this, 0);
        capacity = other.capacity;
        info = other.info;
        other.capacity = 0;
        other.info = nullptr;
    } else {
        copyText(*this, other.info);
    }
    return true;
}

bool Status::setJsonText(const char* text)
{
    return copyText(*this, text);
}

JsonCursor Status::endOfRoot()
{
    if (!ensureRootRoom(*this)) return {};
    return {jsonEndOfRoot(info), &growStatusJson, this};
}

JsonCursor Status::fail(const ErrorCode& error, std::source_location where)
{
    if (!replaceCode(*this, error.code)) return {};
    JsonCursor at = jsonAddStringGrowable(endOfRoot(), "error_constant", error.constant);
    at = jsonAddStringGrowable(at, "file", sourceFile(where.file_name()));
    at = jsonAddInt32Growable(at, "line", static_cast<int32_t>(where.line()));
    return jsonAddStringGrowable(at, "component", kComponent);
}

JsonCursor Status::failWithSource(int32_t newCode, std::string_view file, int32_t line, const char* component)
{
    if (!replaceCode(*this, newCode)) return {};
    JsonCursor at = jsonAddStringGrowable(endOfRoot(), "file", file);
    at = jsonAddInt32Growable(at, "line", line);
    if (component != nullptr && *component != '\0') at = jsonAddStringGrowable(at, "component", component);
    return at;
}

char* growStatusJson(char* position, void* context)
{
    auto* status = static_cast<StatusFields*>(context);
    const uint32_t capacity = status->capacity;
    // Uses 64 bits so that doubling cannot wrap. A capacity of 512 asks for 1022, which the
    // default allocator rounds to 1024; 0x40000000 would ask for 0x7FFFFFFE and is refused.
    const uint64_t grown = 2 * uint64_t{capacity} - 2;
    if (capacity < 2 || grown > kLargestGrowth) return nullptr;
    // Taken before the allocator can move the block, as position points into the old one.
    const ptrdiff_t offset = position - status->info;
    if (capacity < grown && !status->allocator(status, static_cast<uint32_t>(grown))) return nullptr;
    if (jsonEndOfRoot(status->info) == nullptr) return nullptr;
    return status->info + offset;
}

} // namespace zuerr
