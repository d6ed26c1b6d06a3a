// The run-time's version text. Hosts that lack it are built without this file.

#include "hostRuntime.h"

const char* gOTRTVersion = "25.3.0";
