#pragma once
// The foundation's growable NUL-terminated string. Growth reports into a zuerr::Status instead
// of throwing; after a refused growth the string keeps its old block and text.

#include "zuerr/Status.h"
#include "zuhtl/err/Allocator.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <type_traits>

namespace zuhtl {

template <class C> struct CharTraits {
    using char_type = C;
    static size_t length(const C* text) noexcept
    {
        size_t n = 0;
        while (text[n] != C{}) ++n;
        return n;
    }
    static void move(C* to, const C* from, size_t n) noexcept
    {
        // A text with a null pointer is empty, so both pointers are real when n is not 0.
        if (n != 0) std::memmove(to, from, n * sizeof(C)); // NOLINT(clang-analyzer-unix.cstring.NullArg)
    }
};

template <class C, class Traits = CharTraits<C>, class Alloc = err::Allocator<C>> class BasicString {
public:
    using value_type = C;
    using traits_type = Traits;
    using view_type = std::basic_string_view<C>;

    // The first block holds this many characters.
    static constexpr size_t kMinimumCapacity = 127;

    BasicString() noexcept = default;
    BasicString(BasicString&& other) noexcept : data_(other.data_), capacity_(other.capacity_), length_(other.length_)
    {
        other.data_ = nullptr;
        other.capacity_ = other.length_ = 0;
    }
    BasicString& operator=(BasicString&& other) noexcept
    {
        if (this != &other) {
            release();
            data_ = other.data_;
            capacity_ = other.capacity_;
            length_ = other.length_;
            other.data_ = nullptr;
            other.capacity_ = other.length_ = 0;
        }
        return *this;
    }
    BasicString(const BasicString&) = delete;
    BasicString& operator=(const BasicString&) = delete;
    ~BasicString() { release(); }

    // Null until the first block is taken.
    const C* data() const noexcept { return data_; }
    C* data() noexcept { return data_; }
    // Never null: the empty text while nothing is allocated.
    const C* c_str() const noexcept { return data_ != nullptr ? data_ : kEmpty; }
    size_t size() const noexcept { return length_; }
    size_t capacity() const noexcept { return capacity_; }
    bool empty() const noexcept { return length_ == 0; }
    view_type view() const noexcept { return view_type(c_str(), length_); }

    // Room for n characters: at least 127, and at least half as much again as before.
    bool reserve(size_t n, zuerr::Status& status)
    {
        if (n <= capacity_ && capacity_ != 0) return true;
        size_t target = n > kMinimumCapacity ? n : kMinimumCapacity;
        const size_t grown = capacity_ + capacity_ / 2;
        if (grown > capacity_ && target <= grown) target = grown;
        if (target == std::numeric_limits<size_t>::max()) {
            err::reportOutOfMemory(status);
            return false;
        }
        if (status.isError()) return false;
        C* block = Alloc::allocate(target + 1, status);
        if (block == nullptr) return false;
        if (length_ != 0) Traits::move(block, data_, length_);
        block[length_] = C{};
        Alloc::deallocate(data_);
        data_ = block;
        capacity_ = target;
        return true;
    }

    // Replaces the text; nothing is copied while the status holds an error.
    bool assign(view_type text, zuerr::Status& status)
    {
        if (status.isError() || !reserve(text.size(), status)) return false;
        if (!text.empty()) Traits::move(data_, text.data(), text.size());
        setLength(text.size());
        return true;
    }
    bool append(view_type text, zuerr::Status& status)
    {
        if (status.isError()) return false;
        if (text.size() > std::numeric_limits<size_t>::max() - length_ - 1) {
            err::reportOutOfMemory(status);
            return false;
        }
        // The text may be a part of this string, whose block growth replaces.
        const bool inside = data_ != nullptr && text.data() >= data_ && text.data() < data_ + length_;
        const size_t offset = inside ? static_cast<size_t>(text.data() - data_) : 0;
        if (!reserve(length_ + text.size(), status)) return false;
        if (inside) text = view_type(data_ + offset, text.size());
        if (!text.empty()) Traits::move(data_ + length_, text.data(), text.size());
        setLength(length_ + text.size());
        return true;
    }
    bool append(C character, zuerr::Status& status) { return append(view_type(&character, 1), status); }

    // Sets the length inside the block (n <= capacity) and writes the terminator, for texts
    // that a system call wrote into data() after a reserve.
    void setLength(size_t n) noexcept
    {
        length_ = n;
        if (data_ != nullptr) data_[n] = C{};
    }

    // Empty text; the block stays.
    void clear() noexcept
    {
        if (length_ == 0) return;
        length_ = 0;
        data_[0] = C{};
    }

    // Removes [first, last), both clamped to the length; returns first.
    size_t eraseRange(size_t first, size_t last) noexcept
    {
        if (last > length_) last = length_;
        if (first >= last) return first;
        Traits::move(data_ + first, data_ + last, length_ - last);
        setLength(length_ - (last - first));
        return first;
    }

    void release() noexcept
    {
        Alloc::deallocate(data_);
        data_ = nullptr;
        capacity_ = 0;
        length_ = 0;
    }

private:
    static constexpr C kEmpty[1] = {C{}};

    C* data_ = nullptr;
    size_t capacity_ = 0;
    size_t length_ = 0;
};

using String = BasicString<char, CharTraits<char>, err::Allocator<char>>;
using WideString = BasicString<char16_t, CharTraits<char16_t>, err::Allocator<char16_t>>;
static_assert(sizeof(String) == 24 && sizeof(WideString) == 24);

// Appends one character at a time to a string, reporting into the status beside it.
template <class S> struct BasicAppender {
    S* string;
    zuerr::Status* status;

    bool push(typename S::value_type character) const { return string->append(character, *status); }
    bool append(typename S::view_type text) const { return string->append(text, *status); }
};
using StringAppender = BasicAppender<String>;
using WideStringAppender = BasicAppender<WideString>;

// White space as isspace classifies it in the default locale; bytes from 0x80 are not.
constexpr bool isNotSpaceChar(char c) noexcept
{
    return !(c == ' ' || (c >= '\t' && c <= '\r'));
}
// The characters a trimmed path keeps at its ends: no white space, NUL or backslash.
constexpr bool isPathKeepChar(char c) noexcept
{
    return isNotSpaceChar(c) && c != '\0' && c != '\\';
}

} // namespace zuhtl
