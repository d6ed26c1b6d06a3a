#pragma once
// One-dimensional host arrays as the views and item adders reach them: an i32 count at the start
// of the block, then the elements at their own alignment.

#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace zuferry::ot {

template <class Element> struct HostArrayBlock {
    int32_t count;
    Element first; // the others follow
};
template <class Element> using HostArrayHandle = HostArrayBlock<Element>**;

// A host array has at most this many elements: its count is a signed 32-bit number.
inline constexpr uint64_t kHostArrayMostItems = INT32_MAX;

// Each element type with its block and the offset of its items; texts are arrays of host string
// handles.
template <class Element> struct HostArrayLayout {
    using Block = HostArrayBlock<Element>;
    using Item = Element;
    static constexpr size_t kItemsOffset = offsetof(Block, first);
};
template <> struct HostArrayLayout<std::string> {
    using Block = OtStringArrayBlock;
    using Item = OtString;
    static constexpr size_t kItemsOffset = sizeof(OtStringArrayBlock);
};
static_assert(HostArrayLayout<int32_t>::kItemsOffset == 4 && HostArrayLayout<double>::kItemsOffset == 8 &&
              HostArrayLayout<std::string>::kItemsOffset == 8);

template <class Element> using HostArrayBlockOf = typename HostArrayLayout<Element>::Block;
template <class Element> using HostArrayHandleOf = HostArrayBlockOf<Element>**;

// The first item of a block, const when the block is.
template <class Element, class Block> auto* hostArrayItems(Block* block)
{
    using Item = typename HostArrayLayout<Element>::Item;
    using Target = std::conditional_t<std::is_const_v<Block>, const Item, Item>;
    using Byte = std::conditional_t<std::is_const_v<Block>, const uint8_t, uint8_t>;
    return reinterpret_cast<Target*>(reinterpret_cast<Byte*>(block) + HostArrayLayout<Element>::kItemsOffset);
}

} // namespace zuferry::ot
