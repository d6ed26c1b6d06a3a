#pragma once
// Libraries reached by name at run time: loading, symbol look-up and the owner of one load.

#include "foundation/base/printfFormat.h"
#include "zuerr/Status.h"

#include <windows.h>

#include <cstddef>

namespace zudynlib {

// Opens a library by full path or bare name (UTF-8; the system's search and default extension
// apply). Null with -52005 and the system's error when it does not load, or when the status
// already holds an error.
HMODULE load(const char* path, zuerr::Status& status);

// The exported symbol of that exact name, or null with -52005 when it is missing.
void* getSymbol(HMODULE module, const char* name, zuerr::Status& status);

// Formatted text that always ends inside the buffer: the characters written, or -1 after an
// error or a cut.
int formatBounded(char* buffer, std::size_t size, const char* format, ...) ZT_PRINTF_FORMAT(3, 4);

// Stands in the slots of a lazily bound facade until an entry is bound; only its address is
// used. Reaching it means a broken facade: it reports to the debugger and ends the process.
[[noreturn]] void unresolvedEntry();
inline constexpr UINT kBrokenFacadeExitCode = 3;

// Owns one load of a library: the destructor frees it.
class AutoLib {
public:
    AutoLib() = default;
    // Loads when the status holds no error.
    AutoLib(const char* path, zuerr::Status& status) : module_(load(path, status)) {}
    ~AutoLib();
    AutoLib(const AutoLib&) = delete;
    AutoLib& operator=(const AutoLib&) = delete;

    HMODULE module() const { return module_; }

private:
    HMODULE module_ = nullptr;
};

} // namespace zudynlib
