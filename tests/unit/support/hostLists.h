#pragma once
// Host texts and one-dimensional host arrays made and read by the host's memory manager alone,
// so that the adapters under test are not their own judges; and the report fields the tests of
// those adapters compare.

#include "foundation/host/hostFunctions.h"
#include "zuerr/Status.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

inline OtString newHostText(std::string_view bytes)
{
    auto handle = reinterpret_cast<OtString>(host::DSNewHandle(bytes.size() + sizeof(int32_t)));
    (*handle)->length = static_cast<int32_t>(bytes.size());
    std::memcpy(reinterpret_cast<char*>(*handle) + sizeof(int32_t), bytes.data(), bytes.size());
    return handle;
}

inline std::string hostText(OtString handle)
{
    if (handle == nullptr) return "<null>";
    const auto length = static_cast<size_t>((*handle)->length);
    EXPECT_EQ(host::DSGetHandleSize(host::asHandle(handle)), length + sizeof(int32_t)) << "size and length agree";
    return std::string(reinterpret_cast<const char*>(*handle) + sizeof(int32_t), length);
}

template <class Handle> void disposeHandle(Handle& handle)
{
    if (handle != nullptr) host::DSDisposeHandle(host::asHandle(handle));
    handle = nullptr;
}

// A block {i32 count, items from `offset`} with room for `capacity` items of `itemSize` bytes.
inline uint8_t** newHostArrayBlock(int32_t count, size_t offset, size_t itemSize, size_t capacity)
{
    uint8_t** handle = host::DSNewHandle(offset + itemSize * capacity);
    std::memcpy(*handle, &count, sizeof(count));
    return handle;
}

inline int32_t hostArrayCount(uint8_t** handle)
{
    int32_t count = 0;
    std::memcpy(&count, *handle, sizeof(count));
    return count;
}

// Items in the element's own alignment: +4 for i32, +8 for f64.
template <class Element> constexpr size_t kNumericItemsOffset = sizeof(Element) < 8 ? 4 : 8;

template <class Element> Element* numericItems(uint8_t** handle)
{
    return reinterpret_cast<Element*>(*handle + kNumericItemsOffset<Element>);
}

template <class Element> std::vector<Element> numericArrayValues(uint8_t** handle)
{
    const Element* first = numericItems<Element>(handle);
    return std::vector<Element>(first, first + hostArrayCount(handle));
}

// Host texts from offset 8; each text handle belongs to the array.
inline OtStringArray newHostTextArray(const std::vector<std::string>& texts, size_t capacity = 0)
{
    auto handle = reinterpret_cast<OtStringArray>(
        newHostArrayBlock(static_cast<int32_t>(texts.size()), 8, sizeof(OtString), std::max(capacity, texts.size())));
    auto* items = reinterpret_cast<OtString*>(reinterpret_cast<uint8_t*>(*handle) + 8);
    for (size_t i = 0; i < texts.size(); ++i) items[i] = newHostText(texts[i]);
    return handle;
}

inline std::vector<OtString> hostTextHandles(OtStringArray handle)
{
    auto* items = reinterpret_cast<OtString*>(reinterpret_cast<uint8_t*>(*handle) + 8);
    return std::vector<OtString>(items, items + (*handle)->count);
}

inline std::vector<std::string> hostTexts(OtStringArray handle)
{
    std::vector<std::string> texts;
    for (OtString item : hostTextHandles(handle)) texts.push_back(hostText(item));
    return texts;
}

inline void disposeHostTextArray(OtStringArray& handle)
{
    if (handle == nullptr) return;
    for (OtString item : hostTextHandles(handle)) disposeHandle(item);
    disposeHandle(handle);
}

inline size_t handleSize(void* handle)
{
    return host::DSGetHandleSize(static_cast<uint8_t**>(handle));
}

// A report field that holds a text, or "<none>".
inline std::string reportField(const zuerr::StatusFields& status, const std::string& name)
{
    const std::string text = status.info != nullptr ? status.info : "";
    std::smatch match;
    const std::regex field("\"" + name + "\":\"([^\"]*)\"");
    return std::regex_search(text, match, field) ? match[1].str() : "<none>";
}

} // namespace testsupport
