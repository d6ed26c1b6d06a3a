/*
 * Builds joined texts with their full length reserved up front.
 */
#include "zuferry/cpp/joinStrings.h"

#include <utility>

namespace zuferry {

void joinStrings(const std::vector<std::string>& items, std::string_view separator, std::string& out,
                 const zuerr::PlatformStatus& record)
{
    if (record.isError()) return;
    std::string joined;
    if (!items.empty()) {
        // For "a", "bc" and "d" with ", " this is 2 * 2 + 4 = 8. The empty check keeps size() - 1
        // from wrapping.
        size_t length = separator.size() * (items.size() - 1);
        for (const std::string& item : items) length += item.size();
        joined.reserve(length);
        joined = items.front();
        for (size_t i = 1; i < items.size(); ++i) joined.append(separator).append(items[i]);
    }
    // Assigned last, so an exception while joining leaves out unchanged.
    out = std::move(joined);
}

std::string concatStrings(std::string_view first, std::string_view second)
{
    std::string result;
    result.reserve(first.size() + second.size());
    result.append(first).append(second);
    return result;
}

} // namespace zuferry
