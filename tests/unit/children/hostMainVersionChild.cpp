// The program marks itself as the host by exporting the run-time's version text.
#include "mainModuleHost.h"

extern "C" {
__declspec(dllexport) const char* gOTRTVersion = "25.3.0";
}
