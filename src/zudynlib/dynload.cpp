#include "zudynlib/dynload.h"

#include "foundation/base/debugPrint.h"
#include "zuerr/errorExtras.h"
#include "zuerr/errors.h"
#include "zuhtl/String.h"
#include "zusstutf8/utf.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <source_location>

namespace zudynlib {
namespace {

constexpr size_t kSourceFileSize = 128;

// The report of a failed load or look-up: the error pattern, the loader's own item and the
// system's error.
void reportFailure(zuerr::Status& status, DWORD systemError, const char* debug, const char* subjectKey,
                   const char* subject, std::source_location where = std::source_location::current())
{
    zuerr::JsonCursor at = status.fail(zuerr::kErrorInvalidParameter, where);
    at = jsonAddStringGrowable(zuerr::jsonEnterObject(at, "zudynlib_debug"), "debug", debug);
    at = zuerr::jsonLeaveObject(jsonAddStringGrowable(at, subjectKey, subject));
    zuerr::addWin32Error(at, systemError);
}

} // namespace

HMODULE load(const char* path, zuerr::Status& status)
{
    if (status.isError()) return nullptr;
    if (path == nullptr) path = "";
    zuhtl::WideString widePath;
    zusstutf8::utf8ToUtf16(path, path + std::strlen(path), {&widePath, &status});
    if (status.isError()) return nullptr;
    HMODULE module = LoadLibraryExW(reinterpret_cast<const wchar_t*>(widePath.c_str()), nullptr, 0);
    if (module == nullptr) reportFailure(status, GetLastError(), "failed to zudynlib_load library", "path", path);
    return module;
}

void* getSymbol(HMODULE module, const char* name, zuerr::Status& status)
{
    if (status.isError()) return nullptr;
    void* address = reinterpret_cast<void*>(GetProcAddress(module, name));
    if (address == nullptr) reportFailure(status, GetLastError(), "failed to get symbol", "zudynlib_symbol", name);
    return address;
}

int formatBounded(char* buffer, std::size_t size, const char* format, ...)
{
    if (buffer == nullptr || size == 0) return -1;
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    if (written < 0) {
        buffer[0] = '\0';
        return -1;
    }
    return static_cast<std::size_t>(written) < size ? written : -1;
}

void unresolvedEntry()
{
    const auto where = std::source_location::current();
    const std::string_view file = zuerr::sourceFile(where.file_name());
    char fileText[kSourceFileSize] = {};
    std::memcpy(fileText, file.data(), std::min(file.size(), kSourceFileSize - 1));
    const auto line = static_cast<int32_t>(where.line());
    foundation::debugPrint("[%s|%s|%d] !!!ASSERT!!!\n", zuerr::kComponent, fileText, line);
    foundation::debugPrintRecord({fileText, line, "\n"}, "ASSERT(false)");
    ExitProcess(kBrokenFacadeExitCode);
}

AutoLib::~AutoLib()
{
    if (module_ != nullptr) FreeLibrary(module_);
    module_ = nullptr;
}

} // namespace zudynlib
