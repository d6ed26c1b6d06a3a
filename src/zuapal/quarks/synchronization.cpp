#include "zuapal/quarks/synchronization.h"

#include "zuerr/errors.h"

namespace zuapal {

tCriticalSection::tCriticalSection(zuerr::PlatformStatus& status)
{
    if (status.isError()) return;
    // The system's only documented failure here is a lack of memory; the reporting form is used
    // because g++ cannot catch the structured exception that the plain form raises for it.
    if (!InitializeCriticalSectionEx(&section_, 0, 0)) {
        status.fail(zuerr::kErrorMemoryFull);
        return;
    }
    created_ = 1;
}

tCriticalSection::~tCriticalSection()
{
    if (created_ != 1) return;
    DeleteCriticalSection(&section_);
    created_ = 0;
}

} // namespace zuapal
