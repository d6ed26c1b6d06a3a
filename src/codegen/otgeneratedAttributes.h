#pragma once
// The checks that the attribute accessors make themselves. Each raises its error here, so that
// every accessor's own error names this source; the accessors' frame calls them.

#include "zuerr/Status.h"

#include <cstdint>

namespace accessors {

// -200604 for a null value pointer; an error already in the status stays (the merge rule).
void refuseNullValue(const void* value, zuerr::Status& status);

// -200233 for an id other than the accessor's own; an error already in the status stays.
void refuseOtherId(uint32_t attributeID, uint32_t ownId, zuerr::Status& status);

} // namespace accessors
