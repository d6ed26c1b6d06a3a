#include "zuferry/cpp/StringAdapter.h"

#include "zuerr/errors.h"
#include "zuferry/cpp/exception.h"

#include <algorithm>
#include <cstring>

namespace zuferry {
namespace {

std::string& targetOf(zuferry_IString* string)
{
    return *static_cast<StringAdapter*>(string->self)->target;
}

// Operations that may allocate let no exception out; the target keeps its former value.
template <class Work> void guarded(zuerr::Status* status, Work&& work)
{
    try {
        work();
    } catch (...) {
        statusFromCurrentException(*status);
    }
}

uint64_t getLength(zuferry_IString* string, zuerr::Status* status)
{
    return status->isError() ? 0 : targetOf(string).size();
}

// Copies what fits; a NUL follows only when there is room after the text.
void copyText(zuferry_IString* string, char* buffer, uint64_t bufferSize, zuerr::Status* status)
{
    if (status->isError()) return;
    const std::string& text = targetOf(string);
    const uint64_t room = buffer == nullptr ? 0 : bufferSize;
    const uint64_t copied = std::min<uint64_t>(text.size(), room);
    if (copied < text.size()) status->fail(zuerr::kErrorBufferTooSmall);
    if (copied > 0) std::memcpy(buffer, text.data(), copied);
    if (copied < room) buffer[copied] = '\0';
}

void clear(zuferry_IString* string, zuerr::Status* status)
{
    if (!status->isError()) targetOf(string).clear();
}

void assign(zuferry_IString* string, const char* bytes, uint64_t length, zuerr::Status* status)
{
    if (status->isError()) return;
    if (bytes == nullptr && length > 0) {
        status->fail(zuerr::kErrorInvalidParameter);
        return;
    }
    guarded(status, [&] { targetOf(string).assign(bytes == nullptr ? "" : bytes, length); });
}

char* getBuffer(zuferry_IString* string, zuerr::Status* status)
{
    if (status->isError()) return nullptr;
    std::string& text = targetOf(string);
    return text.empty() ? nullptr : text.data();
}

const char* getText(zuferry_IString* string, zuerr::Status* status)
{
    return getBuffer(string, status);
}

void resize(zuferry_IString* string, uint64_t newLength, zuerr::Status* status)
{
    if (status->isError()) return;
    guarded(status, [&] { targetOf(string).resize(newLength, '\0'); });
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

zuferry_IString* makeStringAdapter(StringAdapter& storage, std::string* target)
{
    storage.string = {&kTable, &storage};
    storage.target = target;
    return &storage.string;
}

} // namespace zuferry
