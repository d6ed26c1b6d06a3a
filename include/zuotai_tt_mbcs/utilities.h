#ifndef ZUOTAI_TT_MBCS_UTILITIES_H
#define ZUOTAI_TT_MBCS_UTILITIES_H

#include "zuotai_tt_mbcs/export.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <stdint.h>

/* The host names the run-time module that serves its calls: one for the process, or, through a
   thread-local slot of its own, one for each thread (a null slot value falls back to the module
   of the process). A null module or the index 0xFFFFFFFF turns the choice off again. */
KEX_EXPORT void SetOTRTModule(void* module);
KEX_EXPORT void SetOTRTTLSIndex(uint32_t index);

/* Called after each change of the module; they do nothing. */
KEX_EXPORT void SetOTRTModuleHook(void);
KEX_EXPORT void SetOTRTTLSIndexHook(void);

/* The exports below return a status code: 0 success, negative an error. A string handle passed by
   value is written in place; a null one receives nothing. */

/* The host run-time's version text, into the string; -200091 (string unchanged) when the host
   run-time has none. */
KEX_EXPORT int32_t getOTVersion(OtString versionText);

/* Copies a text through UTF-16, so that it comes back in the system code page; the destination is
   left as it was when that fails. The second form takes pointers to the handles: a null pointer,
   or a null source handle, is the empty text, and a null destination pointer receives nothing. */
KEX_EXPORT int32_t KexCopyStringToStringW(OtString source, OtString destination);
KEX_EXPORT int32_t KexCopyStringToStringPtrW(OtString* source, OtString* destination);

/* 1 when the host run-time can deliver driver events, else 0. */
KEX_EXPORT int32_t areEventsSupported(void);

/* The storage location of a host application (a null pointer stands for instance 0): the
   application storage file as "127.0.0.1:INIFILESTORAGE=" and the file's path, else the
   application's offline-storage setting, else the empty text. The storage file is asked for once
   a process. */
KEX_EXPORT int32_t KexGetProjectURLFromOT(const uint32_t* applicationInstance, OtString url);

#endif
