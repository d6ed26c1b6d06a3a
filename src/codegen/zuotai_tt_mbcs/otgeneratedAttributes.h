#pragma once
// The checks that the attribute accessors make themselves. Each raises its error here, so that
// every accessor's own error names this source; the accessors' frame calls them.

#include "zuerr/Status.h"

#include <cstdint>
#include <string_view>

namespace accessors {

// -200604 for a null value pointer; an error already in the status stays (the merge rule).
void refuseNullValue(const void* value, zuerr::Status& status);

// -52005 for a null pointer to the host's handle variable, as the host-array adapters refuse
// theirs; an error already in the status stays.
void refuseNullVariable(const void* variable, zuerr::Status& status);

// -200233 for an id other than the accessor's own; an error already in the status stays.
void refuseOtherId(uint32_t attributeID, uint32_t ownId, zuerr::Status& status);

// The value's low 32 bits; -50175 first when it does not fit and the status holds no error
// (a warning gives way). One check serves both pairs of types.
uint32_t checkedNarrowU64ToU32(uint64_t value, zuerr::Status& status);
int32_t checkedNarrowI64ToI32(int64_t value, zuerr::Status& status);

// A double that the host holds for a 64-bit count, as that count (the fraction dropped). A value
// below 0, not a number, or of 2^64 or more gives -200394 (an earlier error stays) and 0, and the
// report names the attribute and the value in either case.
uint64_t countFromDouble(double value, uint32_t attributeID, zuerr::Status& status);

// -200098 when the text names more than one terminal, counted as the list parser counts names
// (a range for each of its names); the report names the attribute and the count.
void refuseSeveralTerminals(std::string_view text, uint32_t attributeID, zuerr::Status& status);

// A host path function's result: a code other than 0 is merged by the merge rule (a positive
// one as a warning), with "err" for its constant.
void mergeHostPathResult(int32_t result, zuerr::Status& status);

// The same for a path whose text a setter needs: a negative result is merged, a positive one
// gives -52005, since the setter has no text to hand on.
void refuseHostPathResult(int32_t result, zuerr::Status& status);

} // namespace accessors
