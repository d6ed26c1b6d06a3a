/*
 * Makes, reads and cuts down texts held in handles. writeText and readText share one layout, a
 * 32-bit length and then the bytes with no terminator, so what one stores the other returns. The
 * refusal hooks of state.h are asked before memory is made or resized, which lets a test force a
 * failure there.
 */
#include "blocks.h"
#include "hostRuntime.h"
#include "state.h"
#include "texts.h"

#include <algorithm>
#include <cstring>

namespace standin {
namespace {

constexpr size_t kLengthBytes = sizeof(int32_t);

} // namespace

MgErr writeText(UHandle* variable, std::string_view text)
{
    const size_t size = kLengthBytes + text.size();
    if (*variable == nullptr) {
        UHandle made = refuseAllocation() ? nullptr : newHandle(size);
        if (made == nullptr) return kMemoryFull;
        *variable = made;
    } else {
        // An unknown or disposed handle is counted and turned away here, before its bytes are
        // touched.
        Record* record = findRecord(*variable);
        if (record == nullptr || !record->live) {
            countBadHandleUse();
            return kArgumentError;
        }
        if (refuseResize() || !resizeHandle(*record, size)) return kMemoryFull;
    }
    const auto length = static_cast<int32_t>(text.size());
    std::memcpy(**variable, &length, kLengthBytes);
    std::memcpy(**variable + kLengthBytes, text.data(), text.size());
    return kNoError;
}

std::string readText(UHandle handle)
{
    if (handle == nullptr || *handle == nullptr) return {};
    int32_t length = 0;
    std::memcpy(&length, *handle, kLengthBytes);
    // A negative length reads as an empty text.
    return std::string(reinterpret_cast<const char*>(*handle) + kLengthBytes, static_cast<size_t>(std::max(length, 0)));
}

void copyTerminated(std::string_view text, char* out, int32_t capacity)
{
    if (out == nullptr || capacity <= 0) return;
    // One byte is kept for the terminator: a capacity of 4 cuts "abcdef" to "abc".
    const size_t n = std::min(text.size(), static_cast<size_t>(capacity) - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
}

} // namespace standin

OTRT_EXPORT int32_t StrLen(const char* text)
{
    standin::countCall();
    return static_cast<int32_t>(std::strlen(text));
}
