#pragma once
// The library's reference-counted pointer and its weak reference. Creation never throws: a control
// block that cannot be allocated is -52000 in the caller's status, and the object handed over is
// disposed of at once by its deleter. The counts are atomic; the pointer variables are not.

#include "zuerr/Status.h"
#include "zuhtl/SharedPtrStorage.h"
#include "zuhtl/deleters.h"
#include "zuhtl/err/Allocator.h"

#include <concepts>
#include <cstdint>

namespace zuhtl {

template <class T> class WeakPtr;

template <class T> class SharedPtr {
public:
    SharedPtr() noexcept = default;

    // Owns a new object (empty for a null one). When the status holds an error, before or from
    // the allocation, the pointer stays empty and the deleter runs on the object at once.
    template <class U, class Deleter = DeallocatorUsingDelete, class Allocator = err::Allocator<int>>
    requires std::convertible_to<U*, T*> SharedPtr(U* object, zuerr::Status& status, Deleter deleter = {},
                                                   Allocator = {})
    noexcept
    {
        if (object == nullptr) return;
        using Block = internal::SharedPtrStorageIndirect<U, Allocator, Deleter>;
        Block* block = status.isError() ? nullptr : Block::create(object, deleter, status);
        if (block == nullptr) {
            deleter(object);
            return;
        }
        object_ = object;
        block_ = block;
    }

    // A part of an object (a base or a member) kept alive by the owner's block.
    template <class U> SharedPtr(const SharedPtr<U>& owner, T* part) noexcept : object_(part), block_(owner.block_)
    {
        addRef();
    }

    SharedPtr(const SharedPtr& other) noexcept : object_(other.object_), block_(other.block_) { addRef(); }

    template <class U>
    requires std::convertible_to<U*, T*> SharedPtr(const SharedPtr<U>& other)
    noexcept : object_(other.object_), block_(other.block_) { addRef(); }

    SharedPtr(SharedPtr&& other) noexcept : object_(other.object_), block_(other.block_)
    {
        other.object_ = nullptr;
        other.block_ = nullptr;
    }

    ~SharedPtr() { release(); }

    // Self-assignment is safe: assign counts the source up before it counts the old block down.
    SharedPtr& operator=(const SharedPtr& source) noexcept // NOLINT(bugprone-unhandled-self-assignment)
    {
        assign(source);
        return *this;
    }

    template <class U>
    requires std::convertible_to<U*, T*> SharedPtr& operator=(const SharedPtr<U>& source) noexcept
    {
        assign(source);
        return *this;
    }

    SharedPtr& operator=(SharedPtr&& source) noexcept
    {
        if (this != &source) {
            release();
            object_ = source.object_;
            block_ = source.block_;
            source.object_ = nullptr;
            source.block_ = nullptr;
        }
        return *this;
    }

    // The source's count goes up before the old block is released, so self-assignment is safe.
    template <class U>
    requires std::convertible_to<U*, T*>
    void assign(const SharedPtr<U>& source) noexcept
    {
        if (source.block_ != nullptr) source.block_->addRef();
        internal::SharedPtrStorageBase* old = block_;
        object_ = source.object_;
        block_ = source.block_;
        if (old != nullptr) old->release();
    }

    void release() noexcept
    {
        internal::SharedPtrStorageBase* block = block_;
        object_ = nullptr;
        block_ = nullptr;
        if (block != nullptr) block->release();
    }

    // The object when it still lives, else an empty pointer.
    static SharedPtr lockWeak(const WeakPtr<T>& weak) noexcept
    {
        SharedPtr locked;
        if (weak.block_ != nullptr && weak.block_->tryAddRef()) {
            locked.object_ = weak.object_;
            locked.block_ = weak.block_;
        }
        return locked;
    }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }
    uint32_t useCount() const noexcept { return block_ != nullptr ? block_->useCount() : 0; }

private:
    template <class U> friend class SharedPtr;
    template <class U> friend class WeakPtr;

    void addRef() noexcept
    {
        if (block_ != nullptr) block_->addRef();
    }

    T* object_ = nullptr;
    internal::SharedPtrStorageBase* block_ = nullptr;
};

// Does not keep the object alive; SharedPtr::lockWeak gives it back while it lives.
template <class T> class WeakPtr {
public:
    WeakPtr() noexcept = default;

    template <class U>
    requires std::convertible_to<U*, T*> WeakPtr(const SharedPtr<U>& shared)
    noexcept : object_(shared.object_), block_(shared.block_) { addWeakRef(); }

    WeakPtr(const WeakPtr& other) noexcept : object_(other.object_), block_(other.block_) { addWeakRef(); }

    ~WeakPtr() { release(); }

    // Counted up before counted down, as SharedPtr::assign, so self-assignment is safe.
    WeakPtr& operator=(const WeakPtr& source) noexcept // NOLINT(bugprone-unhandled-self-assignment)
    {
        if (source.block_ != nullptr) source.block_->addWeakRef();
        internal::SharedPtrStorageBase* old = block_;
        object_ = source.object_;
        block_ = source.block_;
        if (old != nullptr) old->releaseWeak();
        return *this;
    }

    void release() noexcept
    {
        internal::SharedPtrStorageBase* block = block_;
        object_ = nullptr;
        block_ = nullptr;
        if (block != nullptr) block->releaseWeak();
    }

private:
    friend class SharedPtr<T>;

    void addWeakRef() noexcept
    {
        if (block_ != nullptr) block_->addWeakRef();
    }

    T* object_ = nullptr;
    internal::SharedPtrStorageBase* block_ = nullptr;
};

} // namespace zuhtl
