#include "zuadeutils/otStringHandle.h"

#include "foundation/host/hostFunctions.h"

#include <algorithm>

namespace zuadeutils {
namespace {

OtString* otStringArrayBegin(OtStringArray handle)
{
    return reinterpret_cast<OtString*>(reinterpret_cast<uint8_t*>(*handle) + kOtStringArrayItemsOffset);
}

} // namespace

int32_t resizeOtString(OtString* handlePointer, size_t n)
{
    int32_t code = kHostNoError;
    if (*handlePointer == nullptr) {
        *handlePointer = reinterpret_cast<OtString>(host::DSNewHandle(n + kOtStringTextOffset));
        if (*handlePointer == nullptr) code = kHostMemoryFull;
    } else {
        code = host::DSSetHandleSize(host::asHandle(*handlePointer), n + kOtStringTextOffset);
    }
    if (code == kHostNoError && **handlePointer != nullptr) (**handlePointer)->length = static_cast<int32_t>(n);
    return code;
}

int32_t setOtString(OtString* handlePointer, const char* bytes, size_t n)
{
    const int32_t code = resizeOtString(handlePointer, n);
    if (code == kHostNoError) {
        if (char* text = otStringText(*handlePointer)) host::MoveBlock(bytes, text, n);
    }
    return code;
}

int32_t clearOtString(OtString* handlePointer)
{
    static constexpr char kEmpty[] = "";
    return setOtString(handlePointer, kEmpty, static_cast<size_t>(host::StrLen(kEmpty)));
}

OtString* otStringArrayEnd(const OtStringArrayHolder& holder)
{
    if (holder.handlePointer == nullptr) return nullptr;
    const OtStringArray handle = *holder.handlePointer;
    if (handle == nullptr || *handle == nullptr) return nullptr;
    // A negative count has no items.
    return otStringArrayBegin(handle) + std::max((*handle)->count, 0);
}

int32_t clearOtStringArray(const OtStringArrayHolder& holder)
{
    if (holder.handlePointer == nullptr) return kHostMemoryFull;
    OtStringArray& handle = *holder.handlePointer;
    if (handle != nullptr) {
        if (OtString* end = otStringArrayEnd(holder)) {
            for (OtString* item = otStringArrayBegin(handle); item != end; ++item) {
                if (*item == nullptr) continue;
                host::DSDisposeHandle(host::asHandle(*item));
                *item = nullptr;
            }
        }
        host::DSDisposeHandle(host::asHandle(handle));
        handle = nullptr;
    }
    handle = reinterpret_cast<OtStringArray>(host::DSNewHandle(kOtStringArrayItemsOffset));
    if (handle == nullptr) return kHostMemoryFull;
    (*handle)->count = 0;
    return kHostNoError;
}

} // namespace zuadeutils
