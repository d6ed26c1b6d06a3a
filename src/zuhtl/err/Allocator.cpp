#include "zuhtl/err/Allocator.h"

#include "zuerr/errors.h"

#include <cstdlib>
#include <new>

namespace zuhtl::err {

void reportOutOfMemory(zuerr::Status& status)
{
    status.fail(zuerr::kErrorMemoryFull);
}

void* allocateBlock(size_t bytes, zuerr::Status& status)
{
    if (status.isError()) return nullptr;
    void* block = std::malloc(bytes != 0 ? bytes : 1);
    if (block == nullptr) reportOutOfMemory(status);
    return block;
}

void freeBlock(void* block) noexcept
{
    std::free(block);
}

} // namespace zuhtl::err
