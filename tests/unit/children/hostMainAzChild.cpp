// The program marks itself as the host by exporting AZNewHandle, as older hosts do.
#include "mainModuleHost.h"

extern "C" __declspec(dllexport) void* AZNewHandle(size_t)
{
    return nullptr;
}
