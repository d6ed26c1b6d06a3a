#include "zuotai_tt/otreadAttributes.h"

#include "zuerr/errors.h"

namespace otreadAttributes {

void refuseOtherId(uint32_t attributeID, uint32_t ownId, zuerr::Status& status)
{
    if (attributeID != ownId) status.fail(zuerr::kErrorSpecifiedAttrNotValid);
}

} // namespace otreadAttributes
