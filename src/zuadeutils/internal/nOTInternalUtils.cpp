#include "zuadeutils/internal/nOTInternalUtils.h"

#include "zuerr/errors.h"

namespace zuadeutils {

bool fitsOtString(size_t length, zuerr::PlatformStatus& record)
{
    if (length <= kOtStringMaxLength) return true;
    record.fail(zuerr::kErrorHandleNotSized);
    return false;
}

} // namespace zuadeutils
