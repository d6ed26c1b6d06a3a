#pragma once
// One-dimensional host arrays as a host program hands them to the exports that read them: blocks
// of the stand-in host's memory manager {i32 count, items}, the items of a text array host texts
// of their own. The owner disposes everything it made; a fixture calls disposeAll() before the
// host's leak check.

#include "hostRuntime.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace testsupport {

class HostInputArrays {
public:
    explicit HostInputArrays(const HostRuntime& host) : host_(host) {}
    ~HostInputArrays() { disposeAll(); }
    HostInputArrays(const HostInputArrays&) = delete;
    HostInputArrays& operator=(const HostInputArrays&) = delete;

    // Texts from offset 8; a null item stands for a missing text handle.
    OtStringArray texts(const std::vector<const char*>& items)
    {
        uint8_t** handle =
            block(static_cast<int32_t>(items.size()), kHandleItemsOffset, items.size() * sizeof(OtString));
        for (size_t i = 0; i < items.size(); ++i) {
            const OtString item = items[i] != nullptr ? text(items[i]) : nullptr;
            std::memcpy(*handle + kHandleItemsOffset + i * sizeof(OtString), &item, sizeof item);
        }
        return reinterpret_cast<OtStringArray>(handle);
    }
    // 32-bit integers from offset 4, doubles from offset 8.
    OtArray i32(const std::vector<int32_t>& values) { return numbers(values, kI32ItemsOffset); }
    OtArray f64(const std::vector<double>& values) { return numbers(values, kF64ItemsOffset); }
    // A block that holds only its count word, whatever that says (a negative count too).
    template <class Handle> Handle counted(int32_t count)
    {
        return reinterpret_cast<Handle>(block(count, kHandleItemsOffset, 0));
    }

    void disposeAll()
    {
        auto dispose = host_.entry<int32_t(uint8_t**)>("DSDisposeHandle");
        for (uint8_t** handle : made_) dispose(handle);
        made_.clear();
    }

private:
    static constexpr size_t kI32ItemsOffset = 4;
    static constexpr size_t kF64ItemsOffset = 8;
    static constexpr size_t kHandleItemsOffset = 8;

    uint8_t** allocate(size_t bytes)
    {
        uint8_t** handle = host_.entry<uint8_t**(size_t)>("DSNewHandle")(bytes);
        made_.push_back(handle);
        return handle;
    }
    uint8_t** block(int32_t count, size_t itemsOffset, size_t itemBytes)
    {
        uint8_t** handle = allocate(itemsOffset + itemBytes);
        std::memcpy(*handle, &count, sizeof count);
        return handle;
    }
    OtString text(std::string_view bytes)
    {
        uint8_t** handle = allocate(sizeof(int32_t) + bytes.size());
        const auto length = static_cast<int32_t>(bytes.size());
        std::memcpy(*handle, &length, sizeof length);
        std::memcpy(*handle + sizeof length, bytes.data(), bytes.size());
        return reinterpret_cast<OtString>(handle);
    }
    template <class Element> OtArray numbers(const std::vector<Element>& values, size_t itemsOffset)
    {
        uint8_t** handle = block(static_cast<int32_t>(values.size()), itemsOffset, values.size() * sizeof(Element));
        if (!values.empty()) std::memcpy(*handle + itemsOffset, values.data(), values.size() * sizeof(Element));
        return reinterpret_cast<OtArray>(handle);
    }

    const HostRuntime& host_;
    std::vector<uint8_t**> made_;
};

} // namespace testsupport
