#include "foundation/startup/sharedObjects.h"
#include "zuotai_tt_mbcs/tasks.h"

KEX_EXPORT int32_t clearCaches(void)
{
    foundation::startup::releaseSharedObjects();
    return 0;
}
