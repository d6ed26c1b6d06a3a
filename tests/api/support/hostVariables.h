#pragma once
// The variable in which a host program holds the handle of an array that an export fills or
// reads: null until the export makes the array, or a block of the test's. Its content reads as
// "[2.5,-1]" or "[\"a\",\"bc\"]" ("null" for no handle), and at the end whatever the variable then
// holds goes back to the host, through the stand-in host's own functions.

#include "hostRuntime.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace testsupport {

class HostArrayVariable {
public:
    HostArrayVariable() : host_("otrt.dll") {}
    ~HostArrayVariable() { dispose(); }
    HostArrayVariable(const HostArrayVariable&) = delete;
    HostArrayVariable& operator=(const HostArrayVariable&) = delete;

    uint8_t** block(int32_t count, size_t bytes)
    {
        dispose();
        handle_ = host_.entry<uint8_t**(size_t)>("DSNewHandle")(bytes);
        std::memcpy(*handle_, &count, sizeof count);
        return handle_;
    }
    int32_t count() const
    {
        int32_t count = 0;
        if (handle_ != nullptr && *handle_ != nullptr) std::memcpy(&count, *handle_, sizeof count);
        return count;
    }
    uint8_t* items(size_t offset) const { return *handle_ + offset; }
    uint8_t** handle() const { return handle_; }
    uint8_t*** variable() { return &handle_; }
    // Handles that the export made in the items go back before the array.
    void disposeItems()
    {
        if (handle_ == nullptr || *handle_ == nullptr) return;
        auto disposeHandle = host_.entry<int32_t(uint8_t**)>("DSDisposeHandle");
        for (int32_t i = 0; i < count(); ++i) {
            uint8_t** item = nullptr;
            std::memcpy(&item, items(kHandleItemsOffset) + i * sizeof item, sizeof item);
            if (item != nullptr) disposeHandle(item);
        }
    }
    void dispose()
    {
        if (handle_ != nullptr) host_.entry<int32_t(uint8_t**)>("DSDisposeHandle")(handle_);
        handle_ = nullptr;
    }

    static constexpr size_t kHandleItemsOffset = 8;

private:
    HostRuntime host_;
    uint8_t** handle_ = nullptr;
};

// A numeric array of Element: doubles from byte 8 of the block, 32-bit integers from byte 4.
template <class Element> class NumbersVariable {
public:
    static constexpr size_t kOffset = sizeof(Element) == 8 ? 8 : 4;

    NumbersVariable() = default;
    explicit NumbersVariable(const std::vector<Element>& values, size_t capacity = 0)
    {
        const size_t room = std::max(capacity, values.size());
        array_.block(static_cast<int32_t>(values.size()), kOffset + room * sizeof(Element));
        if (!values.empty()) std::memcpy(array_.items(kOffset), values.data(), values.size() * sizeof(Element));
    }
    // A block that holds only its count word, whatever it says.
    void counted(int32_t count) { array_.block(count, kOffset); }

    OtArray* variable() { return reinterpret_cast<OtArray*>(array_.variable()); }
    OtArray handle() const { return reinterpret_cast<OtArray>(array_.handle()); }
    int32_t count() const { return array_.count(); }
    std::vector<Element> values() const
    {
        std::vector<Element> values(static_cast<size_t>(std::max(count(), 0)));
        if (!values.empty()) std::memcpy(values.data(), array_.items(kOffset), values.size() * sizeof(Element));
        return values;
    }
    std::string text() const
    {
        if (handle() == nullptr) return "null";
        std::string text = "[";
        for (const Element value : values()) {
            char number[32];
            std::snprintf(number, sizeof number, "%.17g", static_cast<double>(value));
            text += (text.size() > 1 ? "," : "") + std::string(number);
        }
        return text + "]";
    }

private:
    HostArrayVariable array_;
};

// A host text array: from byte 8 of the block, one text handle per item.
class TextsVariable {
public:
    TextsVariable() = default;
    ~TextsVariable() { array_.disposeItems(); }
    TextsVariable(const TextsVariable&) = delete;
    TextsVariable& operator=(const TextsVariable&) = delete;

    // A block that holds only its count word, whatever it says.
    void counted(int32_t count) { array_.block(count, HostArrayVariable::kHandleItemsOffset); }

    OtStringArray* variable() { return reinterpret_cast<OtStringArray*>(array_.variable()); }
    OtStringArray handle() const { return reinterpret_cast<OtStringArray>(array_.handle()); }
    int32_t count() const { return array_.count(); }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < count(); ++i) {
            OtString item = nullptr;
            std::memcpy(&item, array_.items(HostArrayVariable::kHandleItemsOffset) + i * sizeof item, sizeof item);
            texts.emplace_back(item == nullptr || *item == nullptr
                                   ? std::string()
                                   : std::string(reinterpret_cast<const char*>(*item) + sizeof(int32_t),
                                                 static_cast<size_t>((*item)->length)));
        }
        return texts;
    }
    std::string text() const
    {
        if (handle() == nullptr) return "null";
        std::string text = "[";
        for (const std::string& item : texts()) text += (text.size() > 1 ? ",\"" : "\"") + item + "\"";
        return text + "]";
    }

private:
    HostArrayVariable array_;
};

} // namespace testsupport
