#ifndef ZUOTAI_TT_MBCS_UTILITIES_H
#define ZUOTAI_TT_MBCS_UTILITIES_H

#include "zuotai_tt_mbcs/export.h"

#include <stdint.h>

/* The host names the run-time module that serves its calls: one for the process, or, through a
   thread-local slot of its own, one for each thread (a null slot value falls back to the module
   of the process). A null module or the index 0xFFFFFFFF turns the choice off again. */
KEX_EXPORT void SetOTRTModule(void* module);
KEX_EXPORT void SetOTRTTLSIndex(uint32_t index);

/* Called after each change of the module; they do nothing. */
KEX_EXPORT void SetOTRTModuleHook(void);
KEX_EXPORT void SetOTRTTLSIndexHook(void);

#endif
