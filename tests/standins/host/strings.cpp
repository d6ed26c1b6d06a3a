#include "hostRuntime.h"
#include "state.h"

#include <cstring>

OTRT_EXPORT int32_t StrLen(const char* text)
{
    standin::countCall();
    return static_cast<int32_t>(std::strlen(text));
}
