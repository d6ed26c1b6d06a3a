#pragma once
// One text from several: the ", "-joined name lists that exports hand back to the host.

#include "zuerr/PlatformStatus.h"

#include <string>
#include <string_view>
#include <vector>

namespace zuferry {

// The items with the separator between each two; empty for none. Nothing while the record holds
// an error. A failed allocation leaves by the exception.
void joinStrings(const std::vector<std::string>& items, std::string_view separator, std::string& out,
                 const zuerr::PlatformStatus& record);
std::string concatStrings(std::string_view first, std::string_view second);

} // namespace zuferry
