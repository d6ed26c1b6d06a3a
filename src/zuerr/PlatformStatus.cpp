/*
 * Carries error reports between the fixed-size platform record and the JSON-carrying status, in
 * both directions. Record writes go through setPlatformStatus, which applies the merge rule first
 * and fills in the place only when the record is full-sized. Towards a status, the code is
 * replaced first and the place then goes into the emptied root; towards a record, the place is
 * parsed out of the JSON and cut to the field sizes.
 */
#include "zuerr/PlatformStatus.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

namespace zuerr {
namespace {

// A converted source needs room for "file", "line" and "component" beside the root.
constexpr uint32_t kSourceRoom = 258;
// A long path keeps its head and its tail around "..".
constexpr size_t kPathHead = 49;
constexpr size_t kPathTail = 49;

// A field's text up to its NUL, never past the field (records may come from other makers).
template <size_t N> std::string_view fieldText(const char (&field)[N])
{
    return std::string_view(field, strnlen(field, N));
}

void storeFile(char (&field)[kPlatformFileLength + 1], std::string_view file)
{
    // The zeroed field supplies the final NUL, as both branches below write at most 100 of its 101
    // bytes.
    std::memset(field, 0, sizeof field);
    if (file.size() <= kPlatformFileLength) {
        if (!file.empty()) std::memcpy(field, file.data(), file.size());
        return;
    }
    // 49 + 2 + 49 fills the 100 bytes exactly; a path of 101 bytes loses bytes 49 to 51 to the
    // dots.
    std::memcpy(field, file.data(), kPathHead);
    std::memcpy(field + kPathHead, "..", 2);
    std::memcpy(field + kPathHead + 2, file.data() + file.size() - kPathTail, kPathTail);
}

// The last `limit` bytes of a string member of the root, escapes resolved; empty when absent.
std::string readTail(const char* root, std::string_view key, size_t limit)
{
    const char* value = jsonFindMember(root, key);
    JsonValue parsed;
    if (value == nullptr || jsonParseValue(value, &parsed) == nullptr || parsed.kind != kJsonString) return {};
    std::string text(parsed.length + 1, '\0');
    if (jsonUnescapeInto(parsed.start, parsed.length, text.data()) == nullptr) return {};
    text.resize(std::strlen(text.c_str()));
    return text.size() > limit ? text.substr(text.size() - limit) : text;
}

} // namespace

bool PlatformStatus::fail(const ErrorCode& error, std::source_location where)
{
    return setPlatformStatus(*this, error.code, kComponent, sourceFile(where.file_name()), where.line());
}

bool setPlatformStatus(PlatformStatus& record, int32_t code, const char* component, std::string_view file,
                       uint32_t line)
{
    if (!codeReplaces(record.code, code)) return false;
    record.code = code;
    // A short record takes the code alone and still gives true, because its stated size does not
    // cover the fields below.
    if (code == 0 || !record.isFull()) return true;
    std::memset(record.component, 0, sizeof record.component);
    // Nine bytes at most go into the zeroed field of ten, so zuotai_tt_mbcs is kept as zuotai_tt
    // with its NUL.
    if (component != nullptr) std::strncpy(record.component, component, kPlatformComponentLength);
    storeFile(record.file, file);
    record.line = line;
    record.chain[0] = 0;
    return true;
}

bool mergePlatformStatus(PlatformStatus& target, const PlatformStatus& source)
{
    const bool full = source.isFull();
    const bool replaced = setPlatformStatus(target, source.code, full ? source.component : "",
                                            full ? fieldText(source.file) : std::string_view(), full ? source.line : 0);
    // Must follow setPlatformStatus, which empties the chain. The copy includes the ending 0, or
    // takes all ten entries when there is none.
    if (replaced && full && target.isFull()) {
        for (size_t i = 0; i < kPlatformChainLength; ++i) {
            target.chain[i] = source.chain[i];
            if (source.chain[i] == 0) break;
        }
    }
    return replaced;
}

bool mergePlatformStatusIntoStatus(const PlatformStatus& record, StatusFields& status)
{
    if (record.code == 0) return true;
    if (!replaceCode(status, record.code) || !record.isFull()) return true;
    bool written = true;
    // jsonAddString is given no grow callback, so the room is secured beforehand.
    if (record.file[0] != '\0' && status.allocator(&status, std::max(kSourceRoom, status.capacity))) {
        char* at = jsonAddString(jsonEndOfRoot(status.info), "file", fieldText(record.file));
        at = jsonAddUInt32(at, "line", record.line);
        written = at != nullptr;
    }
    if (record.component[0] != '\0') {
        if (!status.allocator(&status, std::max(kSourceRoom, status.capacity))) return false;
        written = jsonAddString(jsonEndOfRoot(status.info), "component", fieldText(record.component)) != nullptr;
    }
    return written;
}

void mergeStatusIntoPlatformStatus(const StatusFields& status, PlatformStatus& record)
{
    if (status.code == 0 || record.isError()) return;
    std::string component;
    std::string file;
    int32_t line = 0;
    if (status.info != nullptr) {
        // Tails are kept here: zuotai_tt_mbcs arrives as i_tt_mbcs, and a longer path as its last
        // 100 bytes, which storeFile then stores whole.
        component = readTail(status.info, "component", kPlatformComponentLength);
        file = readTail(status.info, "file", kPlatformFileLength);
        if (const char* value = jsonFindMember(status.info, "line")) line = jsonParseInt(value);
    }
    setPlatformStatus(record, status.code, component.c_str(), file, static_cast<uint32_t>(line));
}

} // namespace zuerr
