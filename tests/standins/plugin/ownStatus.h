#pragma once
// A status of the plug-in's own, whose allocator keeps the contract of every status: the text
// stays, a new buffer starts as the empty object, the free room is zero up to the end mark. The
// plug-in describes a source through one, so that describing leaves the caller's status alone; a
// test hands one to the library where a plug-in would hand its own.

#include "records.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace standin_plugin {

class OwnStatus {
public:
    explicit OwnStatus(int32_t code = 0) : status_{code, 0, &grow, nullptr} {}
    ~OwnStatus() { std::free(status_.info); }
    OwnStatus(const OwnStatus&) = delete;
    OwnStatus& operator=(const OwnStatus&) = delete;

    Status* get() { return &status_; }

private:
    static constexpr char kEmptyText[] = "{}";
    // The status's contract: the buffer's last byte is this mark, and the bytes before it that the
    // text does not use are zero, so that a writer can find its room.
    static constexpr char kEndMark = 'J';

    // Keeps the text, or starts it as the empty object; a capacity of 0 gives the buffer back.
    static uint8_t grow(Status* status, uint32_t capacity)
    {
        if (capacity == 0) {
            std::free(status->info);
            *status = Status{status->code, 0, status->allocator, nullptr};
            return 1;
        }
        if (capacity <= status->capacity) return 1;
        // The empty object, its NUL and the mark.
        const uint32_t size = std::max<uint32_t>(capacity, sizeof kEmptyText + 1);
        auto* text = static_cast<char*>(std::calloc(size, 1));
        if (text == nullptr) return 0;
        const char* old = status->info != nullptr ? status->info : kEmptyText;
        std::memcpy(text, old, std::min<size_t>(std::strlen(old), size - 2));
        text[size - 1] = kEndMark;
        std::free(status->info);
        status->info = text;
        status->capacity = size;
        return 1;
    }

    Status status_;
};

} // namespace standin_plugin
