#include "codegen/otgeneratedAttributes.h"

#include "zuerr/errors.h"

namespace accessors {

void refuseNullValue(const void* value, zuerr::Status& status)
{
    if (value == nullptr) status.fail(zuerr::kErrorNullPointerAccessor);
}

void refuseOtherId(uint32_t attributeID, uint32_t ownId, zuerr::Status& status)
{
    if (attributeID != ownId) status.fail(zuerr::kErrorSpecifiedAttrNotValid);
}

} // namespace accessors
