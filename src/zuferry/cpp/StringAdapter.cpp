/*
 * Serves a std::string through a table of plain functions. makeStringAdapter ties the interface to
 * its storage, and each table entry follows self back to that storage and its target. The entries
 * work inside runOperation, which supplies the 0 or null result when the work does not run.
 */
#include "zuferry/cpp/StringAdapter.h"

#include "zuerr/errors.h"
#include "zuferry/interfaces/operation.h"

#include <algorithm>
#include <cstring>

namespace zuferry {
namespace {

using interfaces::runOperation;

std::string& targetOf(zuferry_IString* string)
{
    return *static_cast<StringAdapter*>(string->self)->target;
}

uint64_t getLength(zuferry_IString* string, zuerr::Status* status) noexcept
{
    return runOperation<uint64_t>(status, 0, [&](zuerr::Status&) { return uint64_t{targetOf(string).size()}; });
}

// Copies what fits; a NUL follows only when there is room after the text.
void copyText(zuferry_IString* string, char* buffer, uint64_t bufferSize, zuerr::Status* status) noexcept
{
    // For "hello", 3 bytes of room give "hel" and an error, 5 give the whole text without a NUL,
    // and 6 add the NUL. A null buffer counts as no room.
    runOperation(status, [&](zuerr::Status& checked) {
        const std::string& text = targetOf(string);
        const uint64_t room = buffer == nullptr ? 0 : bufferSize;
        const uint64_t copied = std::min<uint64_t>(text.size(), room);
        if (copied < text.size()) checked.fail(zuerr::kErrorBufferTooSmall);
        if (copied > 0) std::memcpy(buffer, text.data(), copied);
        if (copied < room) buffer[copied] = '\0';
    });
}

void clear(zuferry_IString* string, zuerr::Status* status) noexcept
{
    runOperation(status, [&](zuerr::Status&) { targetOf(string).clear(); });
}

// A failed allocation leaves the target as it was.
void assign(zuferry_IString* string, const char* bytes, uint64_t length, zuerr::Status* status) noexcept
{
    runOperation(status, [&](zuerr::Status& checked) {
        // Null is accepted only with length 0, which empties the target; std::string must not be
        // handed the null itself.
        if (bytes == nullptr && length > 0) {
            checked.fail(zuerr::kErrorInvalidParameter);
            return;
        }
        targetOf(string).assign(bytes == nullptr ? "" : bytes, length);
    });
}

char* getBuffer(zuferry_IString* string, zuerr::Status* status) noexcept
{
    // Null for an empty text, so a callee that wants to write must resize first. The pointer holds
    // only until the string is next changed in a way that may reallocate.
    return runOperation<char*>(status, nullptr, [&](zuerr::Status&) {
        std::string& text = targetOf(string);
        return text.empty() ? nullptr : text.data();
    });
}

const char* getText(zuferry_IString* string, zuerr::Status* status) noexcept
{
    return getBuffer(string, status);
}

void resize(zuferry_IString* string, uint64_t newLength, zuerr::Status* status) noexcept
{
    // Growth is filled with NULs that count as text, and a shorter length cuts the end off.
    runOperation(status, [&](zuerr::Status&) { targetOf(string).resize(newLength, '\0'); });
}

constexpr zuferry_IStringTable kTable{
    .getLength = getLength,
    .copyText = copyText,
    .clear = clear,
    .assign = assign,
    .getText = getText,
    .getBuffer = getBuffer,
    .resize = resize,
};

} // namespace

// Self points at this very storage, so a copy of it would still lead back to the original. Storage
// and target must both outlive the interface's use.
zuferry_IString* makeStringAdapter(StringAdapter& storage, std::string* target)
{
    storage.string = {&kTable, &storage};
    storage.target = target;
    return &storage.string;
}

} // namespace zuferry
