#pragma once
// The control block of a shared pointer: the use count, the weak count (the weak references plus
// one for all shared pointers together), and the knowledge of how to dispose of the object.

#include "zuerr/Status.h"
#include "zuhtl/NonCopyableT.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>

namespace zuhtl::internal {

class SharedPtrStorageBase : public NonCopyableT {
public:
    // Slot 0: the deleter runs on the object, which the block then forgets.
    virtual void dispose() noexcept = 0;
    // Slot 1: the block ends and its memory is freed.
    virtual void destroy() noexcept = 0;

    void addRef() noexcept { use_.fetch_add(1); }
    void addWeakRef() noexcept { weak_.fetch_add(1); }

    // A new use for a weak reference, unless the object is already gone.
    bool tryAddRef() noexcept
    {
        uint32_t seen = use_.load();
        while (seen != 0) {
            if (use_.compare_exchange_weak(seen, seen + 1)) return true;
        }
        return false;
    }

    void release() noexcept
    {
        if (use_.fetch_sub(1) != 1) return;
        dispose();
        releaseWeak();
    }

    void releaseWeak() noexcept
    {
        // A weak count of 1 is the caller's own: nobody else can reach the block any more.
        if (weak_.load() == 1 || weak_.fetch_sub(1) == 1) destroy();
    }

    uint32_t useCount() const noexcept { return use_.load(); }

protected:
    SharedPtrStorageBase() = default;
    virtual ~SharedPtrStorageBase() = default;

private:
    std::atomic<uint32_t> use_{1};
    std::atomic<uint32_t> weak_{1};
};
static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t));

// The block of one object, in memory of the allocator (which reports a refusal into a status).
template <class T, class Allocator, class Deleter> class SharedPtrStorageIndirect final : public SharedPtrStorageBase {
public:
    static_assert(std::is_nothrow_move_constructible_v<Deleter>);

    // The block for an object, or null when the allocator refuses (the deleter is then untouched).
    static SharedPtrStorageIndirect* create(T* object, Deleter& deleter, zuerr::Status& status) noexcept
    {
        using Unit = typename Allocator::value_type;
        static_assert(alignof(SharedPtrStorageIndirect) <= alignof(std::max_align_t));
        constexpr size_t units = (sizeof(SharedPtrStorageIndirect) + sizeof(Unit) - 1) / sizeof(Unit);
        void* memory = Allocator::allocate(units, status);
        if (memory == nullptr) return nullptr;
        return new (memory) SharedPtrStorageIndirect(object, std::move(deleter));
    }

    void dispose() noexcept override
    {
        T* object = object_;
        object_ = nullptr;
        deleter_(object);
    }

    void destroy() noexcept override
    {
        using Unit = typename Allocator::value_type;
        void* memory = this;
        this->~SharedPtrStorageIndirect();
        Allocator::deallocate(static_cast<Unit*>(memory));
    }

private:
    SharedPtrStorageIndirect(T* object, Deleter&& deleter) noexcept : deleter_(std::move(deleter)), object_(object) {}
    ~SharedPtrStorageIndirect() override = default;

    [[no_unique_address]] Deleter deleter_;
    T* object_;
};

} // namespace zuhtl::internal
