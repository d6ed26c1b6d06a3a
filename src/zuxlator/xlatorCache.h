#pragma once
// The translators a session has found, each owned by its cache entry and released exactly once
// through the destroyer of the place it came from.

#include "zuerr/Status.h"
#include "zuhtl/String.h"
#include "zuxlator/xlator.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace zuxlator {

// Releases a translator.
class DestroyXlator {
public:
    virtual ~DestroyXlator() = default;
    virtual void operator()(zuxlator_Xlator* xlator) const = 0;
};

// For the built-in translators: their own destroy word.
class DestroyLocalXlator final : public DestroyXlator {
public:
    void operator()(zuxlator_Xlator* xlator) const override;
};

class CachedXlator {
public:
    CachedXlator(zuhtl::String&& name, zuxlator_Xlator* xlator, const DestroyXlator* destroyer) noexcept
        : name_(std::move(name)), xlator_(xlator), destroyer_(destroyer)
    {}
    // The translator moves with its owner.
    CachedXlator(CachedXlator&& other) noexcept;
    ~CachedXlator();
    CachedXlator(const CachedXlator&) = delete;
    CachedXlator& operator=(const CachedXlator&) = delete;
    CachedXlator& operator=(CachedXlator&&) = delete;

    std::string_view name() const { return name_.view(); }
    zuxlator_Xlator* xlator() const { return xlator_; }

private:
    zuhtl::String name_;
    zuxlator_Xlator* xlator_;
    const DestroyXlator* destroyer_;
};

// A vector of entries that reports into a status instead of throwing.
class XlatorCache {
public:
    static constexpr std::size_t kInitialCapacity = 4;
    static constexpr std::size_t kSmallestGrowth = 8;

    // Room for kInitialCapacity entries (-52000 when refused).
    explicit XlatorCache(zuerr::Status& status);
    ~XlatorCache();
    XlatorCache(const XlatorCache&) = delete;
    XlatorCache& operator=(const XlatorCache&) = delete;

    // The translator of the first entry with exactly that name, or null.
    zuxlator_Xlator* find(std::string_view name) const;
    // Takes the entry over; when the cache cannot grow, the entry stays with the caller.
    bool append(CachedXlator&& entry, zuerr::Status& status);
    // Destroys the entries in order and releases the storage.
    void clear() noexcept;

    std::size_t size() const { return count_; }
    std::size_t capacity() const { return capacity_; }

private:
    bool reserve(std::size_t needed, zuerr::Status& status);

    std::size_t capacity_ = 0;
    std::size_t count_ = 0;
    CachedXlator* entries_ = nullptr;
};

} // namespace zuxlator
