#pragma once
// The library's side of the plug-in-facing string: a caller's std::string that the callee reads,
// fills or sizes through the interface's table.

#include "zuferry/interfaces/strings.h"

#include <string>

namespace zuferry {

// Lives on the caller's stack for one call; the interface's address is the adapter's.
struct StringAdapter {
    zuferry_IString string;
    std::string* target;
};
static_assert(offsetof(StringAdapter, string) == 0);

// Fills the storage over the target (not owned, not checked) and returns its interface.
zuferry_IString* makeStringAdapter(StringAdapter& storage, std::string* target);

} // namespace zuferry
