#pragma once
// Facades over the entry points of a library: one function pointer per named entry, with a
// presence operation and a call operation for each.
//
// A library's entries stand once, in an X-macro list with one row per entry:
//
//     #define SAMPLE_ENTRIES(X) X(Open, open, int32_t, (const char*, zuerr::StatusFields*)) X(...) ...
//
// {entry name with a capital, entry name, result, parameter types}; further columns are allowed
// and ignored here. Parameter types are plain declarators (name a function-pointer type first).
// From the list come the abstract interface, whose slots are the destructor and then, for entry
// k, `hasName` and `name`:
//
//     class ISample { public: virtual ~ISample() = default; SAMPLE_ENTRIES(ZUDYNLIB_ABSTRACT_ENTRY) };
//
// and the facade, a class template over its binding:
//
//     ZUDYNLIB_FACADE(Sample, ISample, SAMPLE_ENTRIES);
//     using EagerSample = Sample<zudynlib::EagerBinding>; // every entry looked up at construction
//     using LazySample = Sample<zudynlib::LazyBinding>;   // each entry looked up on first use

#include "zudynlib/dynload.h"
#include "zuerr/Status.h"

#include <windows.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>

namespace zudynlib {

// Symbols are prefix, entry name and suffix, cut to fit this buffer.
inline constexpr std::size_t kSymbolBufferSize = 256;

struct SymbolAffixes {
    const char* prefix = "";
    const char* suffix = "";
};

// "%s%s%s" of prefix, name and suffix, cut to its first 255 characters.
void formSymbol(char (&symbol)[kSymbolBufferSize], const SymbolAffixes& affixes, const char* name);

// Looks every entry up in table order (nothing when the status holds an error): each address or
// null; the first missing entry's -52005 is merged into the status.
void resolveEntryPoints(HMODULE module, const SymbolAffixes& affixes, std::span<const char* const> names,
                        std::span<void*> entries, zuerr::Status& status);
// One look-up whose report goes nowhere: the address, or null.
void* resolveEntryPoint(HMODULE module, const SymbolAffixes& affixes, const char* name);

// A bound address as the entry's function type: the facades' calls and the callers that take
// the address from a table of bound entries call through it.
template <class Function> Function* entryAs(void* address)
{
    return reinterpret_cast<Function*>(address);
}

inline void* unresolvedMarker()
{
    return reinterpret_cast<void*>(&unresolvedEntry);
}

// Binds a slot that starts as the marker: the first published look-up wins, concurrent binders
// all return it, and a missing entry is remembered as null.
template <class Lookup> void* bindEntryPoint(std::atomic<void*>& slot, Lookup&& lookup)
{
    void* bound = slot.load(std::memory_order_acquire);
    while (bound == unresolvedMarker()) {
        void* expected = unresolvedMarker();
        void* found = lookup();
        if (slot.compare_exchange_strong(expected, found, std::memory_order_acq_rel)) return found;
        bound = expected;
    }
    return bound;
}

// A base for an interface whose hot callers reach a bound library's addresses by index, without
// the two virtual calls of presence and call: a facade with the eager binding offers its table,
// every other implementation (such as a test's) leaves it null and is called through the
// interface. Not copyable, as the table belongs to the object that offered it.
class BoundEntries {
public:
    BoundEntries() = default;
    BoundEntries(const BoundEntries&) = delete;
    BoundEntries& operator=(const BoundEntries&) = delete;

    // The entry addresses in table order (null for a missing entry), or null.
    void* const* boundEntries() const { return bound_; }

protected:
    ~BoundEntries() = default;

private:
    template <class Facade, class Binding> friend void offerBoundEntries(Facade& facade, const Binding& binding);
    void* const* bound_ = nullptr;
};

// A facade's table, for an interface that takes one and a binding whose pointers never change.
template <class Facade, class Binding> void offerBoundEntries(Facade& facade, const Binding& binding)
{
    if constexpr (std::is_base_of_v<BoundEntries, Facade> && requires { binding.table(); }) {
        static_cast<BoundEntries&>(facade).bound_ = binding.table();
    }
}

// All entries looked up once, at construction; the pointers never change afterwards.
template <std::size_t N> class EagerBinding {
public:
    EagerBinding(HMODULE module, const SymbolAffixes& affixes, const std::array<const char*, N>& names,
                 zuerr::Status& status)
    {
        resolveEntryPoints(module, affixes, names, entries_, status);
    }

    void* entry(std::size_t k) const { return entries_[k]; }
    void* const* table() const { return entries_.data(); }

private:
    std::array<void*, N> entries_{};
};

// Each entry looked up on its first use, safely from several threads at once.
template <std::size_t N> class LazyBinding {
public:
    LazyBinding(HMODULE module, const SymbolAffixes& affixes, const std::array<const char*, N>& names, zuerr::Status&)
        : module_(module), names_(names), prefix_(affixes.prefix), suffix_(affixes.suffix)
    {
        for (auto& slot : entries_) slot.store(unresolvedMarker(), std::memory_order_relaxed);
    }

    void* entry(std::size_t k) const
    {
        return bindEntryPoint(entries_[k], [&] {
            return resolveEntryPoint(module_, {prefix_.c_str(), suffix_.c_str()}, names_[k]);
        });
    }

private:
    mutable std::array<std::atomic<void*>, N> entries_;
    HMODULE module_;
    const std::array<const char*, N>& names_;
    std::string prefix_;
    std::string suffix_;
};

} // namespace zudynlib

// ---- Expansion of an entry list ----

// Parameter lists with generated names: (int, double) gives "int zuArg, double zuArgx" and
// "zuArg, zuArgx". Up to 64 parameters.
#define ZUDYNLIB_PARENS ()
#define ZUDYNLIB_EXPAND(...) ZUDYNLIB_EXPAND3(ZUDYNLIB_EXPAND3(ZUDYNLIB_EXPAND3(ZUDYNLIB_EXPAND3(__VA_ARGS__))))
#define ZUDYNLIB_EXPAND3(...) ZUDYNLIB_EXPAND2(ZUDYNLIB_EXPAND2(ZUDYNLIB_EXPAND2(ZUDYNLIB_EXPAND2(__VA_ARGS__))))
#define ZUDYNLIB_EXPAND2(...) ZUDYNLIB_EXPAND1(ZUDYNLIB_EXPAND1(ZUDYNLIB_EXPAND1(ZUDYNLIB_EXPAND1(__VA_ARGS__))))
#define ZUDYNLIB_EXPAND1(...) __VA_ARGS__

#define ZUDYNLIB_PARAMETERS(...) __VA_OPT__(ZUDYNLIB_EXPAND(ZUDYNLIB_PARAMETER(zuArg, __VA_ARGS__)))
#define ZUDYNLIB_PARAMETER(arg, type, ...)                                                                             \
    type arg __VA_OPT__(, ZUDYNLIB_PARAMETER_AGAIN ZUDYNLIB_PARENS(arg##x, __VA_ARGS__))
#define ZUDYNLIB_PARAMETER_AGAIN() ZUDYNLIB_PARAMETER

#define ZUDYNLIB_ARGUMENTS(...) __VA_OPT__(ZUDYNLIB_EXPAND(ZUDYNLIB_ARGUMENT(zuArg, __VA_ARGS__)))
#define ZUDYNLIB_ARGUMENT(arg, type, ...) arg __VA_OPT__(, ZUDYNLIB_ARGUMENT_AGAIN ZUDYNLIB_PARENS(arg##x, __VA_ARGS__))
#define ZUDYNLIB_ARGUMENT_AGAIN() ZUDYNLIB_ARGUMENT

// Row expanders.
#define ZUDYNLIB_ENTRY_NAME(Name, name, Result, Params, ...) #name,
#define ZUDYNLIB_ENTRY_INDEX(Name, name, Result, Params, ...) k##Name,
#define ZUDYNLIB_ABSTRACT_ENTRY(Name, name, Result, Params, ...)                                                       \
    virtual bool has##Name() const = 0;                                                                                \
    virtual Result name Params const = 0;
#define ZUDYNLIB_BOUND_ENTRY(Name, name, Result, Params, ...)                                                          \
    bool has##Name() const override                                                                                    \
    {                                                                                                                  \
        return binding_.entry(k##Name) != nullptr;                                                                     \
    }                                                                                                                  \
    Result name(ZUDYNLIB_PARAMETERS Params) const override                                                             \
    {                                                                                                                  \
        return ::zudynlib::entryAs<Result Params>(binding_.entry(k##Name))(ZUDYNLIB_ARGUMENTS Params);                 \
    }

// The facade class template `Facade<Binding>` implementing `Interface` over the list. Its
// constructor (module, affixes, status) binds; `entryAddress(k##Name)` gives an entry's address
// to callers that bypass the interface.
// The base is a class name, which takes no parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZUDYNLIB_FACADE(Facade, Interface, LIST)                                                                       \
    template <template <std::size_t> class Binding> class Facade final : public Interface {                            \
        ZUDYNLIB_FACADE_MEMBERS(Facade, LIST, ZUDYNLIB_BOUND_ENTRY, Binding)                                           \
    }

// What both facade forms hold: the entry names and indices, the binding constructor, the raw
// addresses, and the list's slots as `SLOTS` expands them.
#define ZUDYNLIB_FACADE_MEMBERS(Facade, LIST, SLOTS, Binding)                                                          \
public:                                                                                                                \
    static constexpr auto kEntryNames = std::to_array<const char*>({LIST(ZUDYNLIB_ENTRY_NAME)});                       \
    enum EntryIndex : std::size_t { LIST(ZUDYNLIB_ENTRY_INDEX) };                                                      \
                                                                                                                       \
    Facade(HMODULE module, const ::zudynlib::SymbolAffixes& affixes, ::zuerr::Status& status)                          \
        : binding_(module, affixes, kEntryNames, status)                                                               \
    {                                                                                                                  \
        ::zudynlib::offerBoundEntries(*this, binding_);                                                                \
    }                                                                                                                  \
                                                                                                                       \
    void* entryAddress(std::size_t k) const                                                                            \
    {                                                                                                                  \
        return binding_.entry(k);                                                                                      \
    }                                                                                                                  \
    LIST(SLOTS)                                                                                                        \
                                                                                                                       \
private:                                                                                                               \
    Binding<kEntryNames.size()> binding_;
// NOLINTEND(bugprone-macro-parentheses)

// ---- Lists that bind some entries by name only ----
//
// A fifth column says what an entry's second slot is. `call`: the call operation, as above.
// `address`: the entry's prototype belongs to its library and the Result and Params columns stay
// empty; the slot `nameAddress` gives the bound address (null when missing), and nothing calls it
// through the facade:
//
//     #define STORE_ENTRIES(X) X(Open, open, int32_t, (const char*), call) X(Compact, compact, , , address)
//     class IStore { public: virtual ~IStore() = default; STORE_ENTRIES(ZUDYNLIB_ABSTRACT_SLOTS) };
//     ZUDYNLIB_FACADE_CLASS(Store, IStore, STORE_ENTRIES, ::zudynlib::EagerBinding);
#define ZUDYNLIB_ABSTRACT_SLOTS(Name, name, Result, Params, Kind, ...)                                                 \
    ZUDYNLIB_ABSTRACT_SLOTS_##Kind(Name, name, Result, Params)
#define ZUDYNLIB_ABSTRACT_SLOTS_call ZUDYNLIB_ABSTRACT_ENTRY
#define ZUDYNLIB_ABSTRACT_SLOTS_address(Name, name, Result, Params)                                                    \
    virtual bool has##Name() const = 0;                                                                                \
    virtual void* name##Address() const = 0;

#define ZUDYNLIB_BOUND_SLOTS(Name, name, Result, Params, Kind, ...)                                                    \
    ZUDYNLIB_BOUND_SLOTS_##Kind(Name, name, Result, Params)
#define ZUDYNLIB_BOUND_SLOTS_call ZUDYNLIB_BOUND_ENTRY
#define ZUDYNLIB_BOUND_SLOTS_address(Name, name, Result, Params)                                                       \
    bool has##Name() const override                                                                                    \
    {                                                                                                                  \
        return binding_.entry(k##Name) != nullptr;                                                                     \
    }                                                                                                                  \
    void* name##Address() const override                                                                               \
    {                                                                                                                  \
        return binding_.entry(k##Name);                                                                                \
    }

// The facade class `Facade` implementing `Interface` over such a list with one binding (a class
// template over the entry count). `InterfaceType` names the interface for its owners.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ZUDYNLIB_FACADE_CLASS(Facade, Interface, LIST, Binding)                                                        \
    class Facade final : public Interface {                                                                            \
    public:                                                                                                            \
        using InterfaceType = Interface;                                                                               \
        ZUDYNLIB_FACADE_MEMBERS(Facade, LIST, ZUDYNLIB_BOUND_SLOTS, Binding)                                           \
    }
// NOLINTEND(bugprone-macro-parentheses)
