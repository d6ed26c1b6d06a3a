#pragma once
// The devices of a task: names kept in order and unique without regard to case, so Dev1 and
// dev1 are one device.

#include "foundation/base/caseFolding.h"

#include <set>
#include <string>

namespace zumivraRedir {

using DeviceSet = std::set<std::string, foundation::NoCaseLess>;

} // namespace zumivraRedir
