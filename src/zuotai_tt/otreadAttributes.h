#pragma once
// The check of the accessors of the channels that a read returns: their errors name this source.

#include "zuerr/Status.h"

#include <cstdint>

namespace otreadAttributes {

// -200233 for an id other than the accessor's own; an error already in the status stays.
void refuseOtherId(uint32_t attributeID, uint32_t ownId, zuerr::Status& status);

} // namespace otreadAttributes
