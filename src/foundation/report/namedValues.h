#pragma once
// Values that the call log records by their names: a table a kind, written where the kind is
// used, and one lookup.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calllog {

struct NamedValue {
    int64_t value;
    std::string_view name;
};

// The value's name in the table; the empty text for a value without one.
template <std::size_t N> constexpr std::string_view nameOf(const NamedValue (&table)[N], int64_t value)
{
    for (const NamedValue& entry : table) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

} // namespace calllog
