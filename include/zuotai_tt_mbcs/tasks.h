#ifndef ZUOTAI_TT_MBCS_TASKS_H
#define ZUOTAI_TT_MBCS_TASKS_H

#include "zuotai_tt_mbcs/export.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <stdint.h>

/* The life of a task. A task value is the address of the library's task object, as the exports
   hand it out; a refnum is the host's object under which a task is registered as a host session.
   Every export returns a status code: 0 success, negative an error, positive a warning. The last
   argument `errorInfo`, where there is one, receives the extended error text of a failed call (a
   null handle receives nothing). An export on a task value the library does not hold returns
   -200088; the destroy, control and abort exports hand such a task to the sibling library. */

/* Releases the task pool, the plug-in manager, the storage and sibling libraries and the hold on
   this library. Call it only when nothing else runs in the library, and call nothing after it. */
KEX_EXPORT int32_t clearCaches(void);

/* ---- Events ---------------------------------------------------------------------------------- */

/* ---- Creation -------------------------------------------------------------------------------- */

/* A task, empty or as a copy of a saved task, with the channels of a channel list, registered
   under the refnum (0: none); autoCleanup lets the host destroy it with its refnum. The name is
   trimmed; an empty one is generated. 130 is 140. */
KEX_EXPORT int32_t KexCreateTask140(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString newTaskName,
                                    OtString taskToCopy, uint8_t autoCleanup, OtString channelList, OtString errorInfo);
KEX_EXPORT int32_t KexCreateTask130(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString newTaskName,
                                    OtString taskToCopy, uint8_t autoCleanup, OtString channelList, OtString errorInfo);

/* ---- Destruction and automatic sessions ------------------------------------------------------ */

/* ---- Watchdog timer tasks -------------------------------------------------------------------- */

/* ---- Control and abort ----------------------------------------------------------------------- */

/* The procedure that the host calls when its user aborts a program while a blocking call runs:
   aborts the task without waiting for it. */
KEX_EXPORT int32_t KexAbortTaskFromOTAbortButton(uint64_t task);

/* ---- Waits ----------------------------------------------------------------------------------- */

/* Waits until the task is done or the timeout (seconds; -1 forever) passes. */
KEX_EXPORT int32_t KexWaitUntilDone(uint64_t task, double timeoutInSec, OtString errorInfo);

/* ---- Software triggers ----------------------------------------------------------------------- */

/* ---- Sample timing --------------------------------------------------------------------------- */

/* ---- Start and reference triggers ------------------------------------------------------------ */

/* ---- Buffers and state ----------------------------------------------------------------------- */

/* ---- Saving ---------------------------------------------------------------------------------- */

/* ---- File logging ---------------------------------------------------------------------------- */

#endif
