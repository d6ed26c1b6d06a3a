#ifndef ZUOTAI_TT_MBCS_TASKS_H
#define ZUOTAI_TT_MBCS_TASKS_H

#include "zuotai_tt_mbcs/export.h"

#include <stdint.h>

/* Releases the task pool, the plug-in manager, the storage and sibling libraries and the hold on
   this library. Call it only when nothing else runs in the library, and call nothing after it. */
KEX_EXPORT int32_t clearCaches(void);

#endif
