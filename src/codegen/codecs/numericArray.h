#pragma once
// The codecs of host numeric arrays: the caller's variable holds the handle of a one-dimensional
// array (null: no array yet) of doubles or of enumerated 32-bit values, which pass unchanged. A
// getter's array is filled through an item adder; after an error its count is 0 and its handle
// and memory stay. A setter's array is read in place. The count and the first elements are
// recorded, in the order the codec gives, only when the handle and its block are there; a
// negative count is recorded as it stands, with no elements.

#include "codegen/codecs/adapted.h"
#include "foundation/report/callLog.h"
#include "zuferry/ot/hostArray.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace accessors {

// Whether "name.size" is recorded before the elements or after them.
enum class SizeRecord : uint8_t { first, last };

template <class Element, calllog::TypeCode kCode, SizeRecord kSize> struct NumericArray {
    using Host = OtArray;
    using Sink = AdderOver<Element, OtArray>;
    using Source = ViewOver<Element, OtArray>;
    using Block = zuferry::ot::HostArrayBlock<Element>;

    static void fail(Host* value)
    {
        if (Block* block = blockOf(value)) block->count = 0;
    }
    static void record(calllog::Records& records, const char* name, const Host* value)
    {
        const Block* block = blockOf(value);
        if (block == nullptr) return;
        const std::string sizeName = std::string(name) + ".size";
        if constexpr (kSize == SizeRecord::first) records.value(sizeName.c_str(), block->count, calllog::kI32);
        records.record(name, zuferry::ot::hostArrayItems<Element>(block), sizeof(Element),
                       calllog::arrayByteCount(block->count, sizeof(Element)), kCode);
        if constexpr (kSize == SizeRecord::last) records.value(sizeName.c_str(), block->count, calllog::kI32);
    }

private:
    template <class Variable> static auto* blockOf(Variable* value)
    {
        using Target = std::conditional_t<std::is_const_v<Variable>, const Block, Block>;
        if (value == nullptr || *value == nullptr) return static_cast<Target*>(nullptr);
        return reinterpret_cast<Target*>(**value);
    }
};

using F64Array = NumericArray<double, calllog::kF64Array, SizeRecord::first>;
using EnumeratedArray = NumericArray<int32_t, calllog::kEnumArray, SizeRecord::last>;

} // namespace accessors
