/*
 * Adds nested objects to an error's JSON and uses them to describe failed Windows calls.
 * jsonEnterObject and jsonLeaveObject bracket an object's members; without the second, later
 * members would land inside the object.
 */
#include "zuerr/errorExtras.h"

#include <windows.h>

#include <string_view>

namespace zuerr {
namespace {

// The message text that FormatMessageA allocated; freed with the guard.
class SystemMessage {
public:
    explicit SystemMessage(uint32_t code)
    {
        // With ALLOCATE_BUFFER the buffer argument is really the address of a pointer, hence the
        // cast of &text_. IGNORE_INSERTS leaves markers such as %1 alone, since no arguments are
        // passed for them.
        constexpr DWORD kFlags =
            FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
        length_ = FormatMessageA(kFlags, nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                 reinterpret_cast<char*>(&text_), 0, nullptr);
    }
    // LocalFree accepts null, so a failed lookup needs no test.
    ~SystemMessage() { LocalFree(text_); }
    SystemMessage(const SystemMessage&) = delete;
    SystemMessage& operator=(const SystemMessage&) = delete;

    bool exists() const { return text_ != nullptr && length_ != 0; }
    std::string_view text() const { return {text_, length_}; }

private:
    char* text_ = nullptr;
    DWORD length_ = 0;
};

} // namespace

JsonCursor jsonEnterObject(JsonCursor at, const char* key)
{
    at = jsonAddObjectGrowable(at, key);
    if (at) --at.position;
    return at;
}

JsonCursor jsonLeaveObject(JsonCursor inside)
{
    if (inside) ++inside.position;
    return inside;
}

JsonCursor addWin32Error(JsonCursor at, uint32_t code)
{
    // Skips the system lookup when nothing can be written.
    if (!at) return at;
    const SystemMessage message(code);
    at = jsonAddStringGrowable(jsonEnterObject(at, "internal_error"), "api", "win32");
    at = jsonAddUInt32Growable(at, "code", code);
    if (message.exists()) at = jsonAddStringGrowable(at, "string", message.text());
    return jsonLeaveObject(at);
}

JsonCursor addHresultError(JsonCursor at, int32_t result)
{
    at = jsonAddStringGrowable(jsonEnterObject(at, "internal_error"), "api", "hresult");
    // Written signed: 0x80004005 appears as -2147467259.
    return jsonLeaveObject(jsonAddInt32Growable(at, "code", result));
}

} // namespace zuerr
