#include "zuotai_tt/othandWrittenAttributes.h"

#include "zuerr/errors.h"

namespace othandWritten {
namespace {

constexpr zuerr::ErrorCode kErrorSpecifiedAttrNotValid{-200233, "nZUMSTS::kErrorSpecifiedAttrNotValid"};

} // namespace

void refuseNullValue(const void* value, zuerr::Status& status)
{
    if (value == nullptr) status.fail(zuerr::kErrorNullPointer);
}

void refuseOtherId(uint32_t attributeID, uint32_t ownId, zuerr::Status& status)
{
    if (attributeID != ownId) status.fail(kErrorSpecifiedAttrNotValid);
}

} // namespace othandWritten
