#include "zuotai/tOTAbortRegistrar.h"

#include "zuerr/PlatformStatus.h"
#include "zuerr/errors.h"

namespace nZUOTAI100 {

void tOTAbortRegistrar::refuse(zuerr::Status& status)
{
    // Only a refusal needs the platform record, which every read and write would pay for.
    zuerr::PlatformStatusAdapter adapter(status);
    adapter.record().fail(zuerr::kErrorAbortRegistration);
}

} // namespace nZUOTAI100
