#pragma once
// The checks of the hand-written attribute accessors (the absolute times, the desired values, the
// task name and the channel flag): their errors name this source and the driver's own symbols.

#include "zuerr/Status.h"

#include <cstdint>

namespace othandWritten {

// -200604 for a null value pointer; an error already in the status stays (the merge rule).
void refuseNullValue(const void* value, zuerr::Status& status);
// -200233 for an id other than the accessor's own; an error already in the status stays.
void refuseOtherId(uint32_t attributeID, uint32_t ownId, zuerr::Status& status);

} // namespace othandWritten
