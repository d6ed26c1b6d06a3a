/* The example's stand-in host and device configuration (see rig.h). */

#include "rig.h"

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Room for every text and array made in one run, as none is given back before rigFinish; one more
   ends the program. */
enum { kMaxHandles = 32 };

typedef void** (*NewHandleFn)(size_t size);
typedef int32_t (*DisposeHandleFn)(void** handle);
typedef int32_t (*CookieToSessionFn)(uintptr_t refnum, uint64_t* session);
typedef int64_t (*CountFn)(void);
typedef void (*ResetFn)(void);
typedef void (*AddClassFn)(const char* url, const char* className, const char* pluginName, int32_t timingSourceKind);
typedef void (*AddDeviceFn)(const char* url, const char* name, const char* className, int32_t debugFlag);

static HMODULE host;
static HMODULE storage;
/* The first handleCount entries are live and belong to the rig. */
static void** handles[kMaxHandles];
static int handleCount;

/* An export of a stand-in, cast to its own type where it is called. */
typedef void (*AnyFn)(void);
static AnyFn entry(HMODULE module, const char* name)
{
    FARPROC found = GetProcAddress(module, name);
    if (found == NULL) fprintf(stderr, "rig: the stand-in lacks %s\n", name);
    return (AnyFn)found;
}

/* The storage location "" is the local configuration; the class names the plug-in by its base name. */
static void configureDevice(void)
{
    ((ResetFn)entry(storage, "StandinStorage_reset"))();
    ((AddClassFn)entry(storage, "StandinStorage_addClass"))("", "SimulatedDevice", "zumivraSim", 0);
    ((AddDeviceFn)entry(storage, "StandinStorage_addDevice"))("", "SimDev1", "SimulatedDevice", 0);
}

/* Has to succeed before texts, arrays or refnum lookups are asked for, since those call exports of
   the host loaded here. */
int rigStart(void)
{
    host = LoadLibraryA("otrt.dll");
    storage = LoadLibraryA("zumivraStorage.dll");
    if (host == NULL || storage == NULL) {
        fprintf(stderr, "rig: the stand-in host or storage did not load\n");
        return 0;
    }
    configureDevice();
    return 1;
}

void* rigHostModule(void)
{
    return host;
}

/* The common source of texts and arrays: it records each block for rigFinish and ends the program
   on failure, so callers never see NULL. */
static void** newHandle(size_t size)
{
    void** handle = ((NewHandleFn)entry(host, "DSNewHandle"))(size);
    if (handle == NULL || handleCount == kMaxHandles) {
        fprintf(stderr, "rig: out of host memory\n");
        exit(1);
    }
    handles[handleCount++] = handle;
    /* Zeroing matters to rigArray2D, which writes no sizes itself. */
    memset(*handle, 0, size);
    return handle;
}

/* The length counts bytes and no terminating null is stored, so "volts" takes 4 + 5 = 9 bytes and
   readers must go by the length. */
OtString rigText(const char* text)
{
    const int32_t length = (int32_t)strlen(text);
    OtString handle = (OtString)newHandle(sizeof(int32_t) + (size_t)length);
    (*handle)->length = length;
    memcpy((char*)*handle + sizeof(int32_t), text, (size_t)length);
    return handle;
}

OtArray rigArray2D(void)
{
    /* Just the two sizes, both 0, with no room for samples until a read grows the array. */
    return (OtArray)newHandle(2 * sizeof(int32_t));
}

uint64_t rigTaskOfRefnum(uintptr_t refnum)
{
    /* Starts at 0 so that a lookup that writes nothing yields 0; the call's status is not looked
       at. */
    uint64_t task = 0;
    ((CookieToSessionFn)entry(host, "UDCookieToSesn"))(refnum, &task);
    return task;
}

int rigFinish(void)
{
    /* The rig's own handles go first, so that the counts below show only what others still hold.
       Texts and arrays from the rig are invalid from here on. */
    for (int i = 0; i < handleCount; ++i) ((DisposeHandleFn)entry(host, "DSDisposeHandle"))(handles[i]);
    const int64_t leftHandles = ((CountFn)entry(host, "StandinLiveHandles"))();
    const int64_t leftSessions = ((CountFn)entry(host, "StandinLiveSessions"))();
    if (leftHandles != 0 || leftSessions != 0)
        fprintf(stderr, "rig: %lld host handles and %lld sessions left behind\n", (long long)leftHandles,
                (long long)leftSessions);
    /* The counting exports are in the host, so both counts are taken before it is unloaded. */
    FreeLibrary(storage);
    FreeLibrary(host);
    return leftHandles == 0 && leftSessions == 0;
}
