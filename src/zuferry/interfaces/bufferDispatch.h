#pragma once
// The static operation tables of the buffer interfaces, over any adapter class. Each entry finds
// the adapter through the interface's self pointer and calls its member of the same name. The
// entry, not the adapter, keeps the rules every operation shares: without a status, or with an
// error already in it, nothing runs and the idle result comes back; no exception gets out.
//
// A buffer adapter provides, callable by the dispatcher (make them public, or befriend both the
// dispatcher and its Entries):
//   uint32_t getNumChannels(zuerr::Status&);
//   uint64_t getNumSamples(uint32_t channel, zuerr::Status&);
//   const Element* getConstData(uint32_t channel, zuerr::Status&);
//   Element* getData(uint32_t channel, zuerr::Status&);
//   void resize(uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status&);
//   zuferry_IWfmAttributeAccessor* getAttributeAccessor();   // slots 4 and 8
// A line-buffer adapter provides the same with resize(const zuferry_LineCounts*, uint64_t,
// zuerr::Status&), and getNumLines(channel, status), getCommonNumLines(status),
// getChannelNumLines(channel, status). The reserved slots always give null.

#include "zuerr/Status.h"
#include "zuferry/interfaces/buffers.h"
#include "zuferry/interfaces/operation.h"

#include <cstdint>

namespace zuferry::interfaces {

template <typename Interface> Interface makeInterface(const typename Interface::Table* table, void* self)
{
    Interface made{};
    made.table = table;
    made.self = self;
    return made;
}

template <typename Adapter, typename Interface> Adapter& adapterOf(const Interface* interface)
{
    return *static_cast<Adapter*>(interface->self);
}

// The entries that the buffer and line-buffer tables share.
template <typename Interface, typename Adapter> struct SharedEntries {
    using Element = typename Interface::ElementType;

    static uint32_t getNumChannels(const Interface* self, zuerr::Status* status) noexcept
    {
        return runOperation<uint32_t>(status, 0,
                                      [&](zuerr::Status& s) { return adapterOf<Adapter>(self).getNumChannels(s); });
    }
    static uint64_t getNumSamples(const Interface* self, uint32_t channel, zuerr::Status* status) noexcept
    {
        return runOperation<uint64_t>(
            status, 0, [&](zuerr::Status& s) { return adapterOf<Adapter>(self).getNumSamples(channel, s); });
    }
    static const Element* getConstData(const Interface* self, uint32_t channel, zuerr::Status* status) noexcept
    {
        return runOperation<const Element*>(
            status, nullptr, [&](zuerr::Status& s) { return adapterOf<Adapter>(self).getConstData(channel, s); });
    }
    static const void* getConstReserved(const Interface*) noexcept { return nullptr; }
    static const zuferry_IWfmAttributeAccessor* getConstAttributeAccessor(const Interface* self) noexcept
    {
        return adapterOf<Adapter>(self).getAttributeAccessor();
    }
    static Element* getData(Interface* self, uint32_t channel, zuerr::Status* status) noexcept
    {
        return runOperation<Element*>(status, nullptr,
                                      [&](zuerr::Status& s) { return adapterOf<Adapter>(self).getData(channel, s); });
    }
    static void* getReserved(Interface*) noexcept { return nullptr; }
    static zuferry_IWfmAttributeAccessor* getAttributeAccessor(Interface* self) noexcept
    {
        return adapterOf<Adapter>(self).getAttributeAccessor();
    }
};

template <typename Interface, typename Adapter> class BufferDispatcher {
    using Shared = SharedEntries<Interface, Adapter>;

    static void resize(Interface* self, uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status* status) noexcept
    {
        runOperation(status,
                     [&](zuerr::Status& s) { adapterOf<Adapter>(self).resize(numChannels, sizePerChannel, s); });
    }

public:
    // The adapter befriends this too when its operations are private.
    using Entries = Shared;
    static constexpr typename Interface::Table kTable{
        &Shared::getNumChannels,
        &Shared::getNumSamples,
        &Shared::getConstData,
        &Shared::getConstReserved,
        &Shared::getConstAttributeAccessor,
        &resize,
        &Shared::getData,
        &Shared::getReserved,
        &Shared::getAttributeAccessor,
    };
    static Interface interfaceFor(Adapter* adapter) { return makeInterface<Interface>(&kTable, adapter); }
};

template <typename Interface, typename Adapter> class LineBufferDispatcher {
    using Shared = SharedEntries<Interface, Adapter>;

    static uint64_t getNumLines(const Interface* self, uint32_t channel, zuerr::Status* status) noexcept
    {
        return runOperation<uint64_t>(
            status, 0, [&](zuerr::Status& s) { return adapterOf<Adapter>(self).getNumLines(channel, s); });
    }
    static void resize(Interface* self, const zuferry_LineCounts* linesPerChannel, uint64_t sizePerChannel,
                       zuerr::Status* status) noexcept
    {
        runOperation(status,
                     [&](zuerr::Status& s) { adapterOf<Adapter>(self).resize(linesPerChannel, sizePerChannel, s); });
    }
    static uint64_t getCommonNumLines(const Interface* self, zuerr::Status* status) noexcept
    {
        return runOperation<uint64_t>(status, kLineCountNotFixed,
                                      [&](zuerr::Status& s) { return adapterOf<Adapter>(self).getCommonNumLines(s); });
    }
    static uint64_t getChannelNumLines(const Interface* self, uint32_t channel, zuerr::Status* status) noexcept
    {
        return runOperation<uint64_t>(status, kLineCountNotFixed, [&](zuerr::Status& s) {
            return adapterOf<Adapter>(self).getChannelNumLines(channel, s);
        });
    }

public:
    using Entries = Shared;
    static constexpr typename Interface::Table kTable{
        &Shared::getNumChannels,
        &Shared::getNumSamples,
        &getNumLines,
        &Shared::getConstData,
        &Shared::getConstReserved,
        &Shared::getConstAttributeAccessor,
        &resize,
        &Shared::getData,
        &Shared::getReserved,
        &Shared::getAttributeAccessor,
        &getCommonNumLines,
        &getChannelNumLines,
    };
    static Interface interfaceFor(Adapter* adapter) { return makeInterface<Interface>(&kTable, adapter); }
};

} // namespace zuferry::interfaces
