// The one file operation the text-only code calls, for the native build: here a path is UTF-8
// already, so it opens as it stands. The library's own build converts it for Windows.
#include "foundation/base/fileAccess.h"

namespace foundation {

std::FILE* fileOpenUtf8(const char* path)
{
    return std::fopen(path, "r");
}

} // namespace foundation
