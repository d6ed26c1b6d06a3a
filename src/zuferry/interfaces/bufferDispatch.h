#pragma once
// The static operation tables of the buffer interfaces, over any adapter class. Each entry finds
// the adapter through the interface's self pointer and calls its member of the same name. The
// entry, not the adapter, keeps the rules every operation shares: without a status, or with an
// error already in it, nothing runs and the idle result comes back; no exception gets out.
//
// A buffer adapter provides, callable by the dispatcher (befriend it or make them public):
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
#include "zuerr/errors.h"
#include "zuferry/cpp/exception.h"
#include "zuferry/interfaces/buffers.h"

#include <cstdint>

namespace zuferry::interfaces {

template <typename Interface> Interface makeInterface(const typename Interface::Table* table, void* self)
{
    Interface made{};
    made.table = table;
    made.self = self;
    return made;
}

// One operation as a plug-in calls it.
template <typename Result, typename Body> Result runOperation(zuerr::Status* status, Result idle, Body&& body) noexcept
{
    if (status == nullptr || status->isError()) return idle;
    try {
        return body(*status);
    } catch (...) {
        try {
            zuferry::statusFromCurrentException(*status);
        } catch (...) {
            status->fail(zuerr::kErrorSoftwareFault); // neither a status nor a std::exception
        }
    }
    return idle;
}

template <typename Adapter, typename Interface> Adapter& adapterOf(const Interface* interface)
{
    return *static_cast<Adapter*>(interface->self);
}

template <typename Interface, typename Adapter> class BufferDispatcher {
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
    static void resize(Interface* self, uint32_t numChannels, uint64_t sizePerChannel, zuerr::Status* status) noexcept
    {
        runOperation<int>(status, 0, [&](zuerr::Status& s) {
            adapterOf<Adapter>(self).resize(numChannels, sizePerChannel, s);
            return 0;
        });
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

public:
    static constexpr typename Interface::Table kTable{
        &getNumChannels, &getNumSamples, &getConstData, &getConstReserved,     &getConstAttributeAccessor,
        &resize,         &getData,       &getReserved,  &getAttributeAccessor,
    };
    static Interface interfaceFor(Adapter* adapter) { return makeInterface<Interface>(&kTable, adapter); }
};

template <typename Interface, typename Adapter> class LineBufferDispatcher {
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
    static uint64_t getNumLines(const Interface* self, uint32_t channel, zuerr::Status* status) noexcept
    {
        return runOperation<uint64_t>(
            status, 0, [&](zuerr::Status& s) { return adapterOf<Adapter>(self).getNumLines(channel, s); });
    }
    static const uint8_t* getConstData(const Interface* self, uint32_t channel, zuerr::Status* status) noexcept
    {
        return runOperation<const uint8_t*>(
            status, nullptr, [&](zuerr::Status& s) { return adapterOf<Adapter>(self).getConstData(channel, s); });
    }
    static const void* getConstReserved(const Interface*) noexcept { return nullptr; }
    static const zuferry_IWfmAttributeAccessor* getConstAttributeAccessor(const Interface* self) noexcept
    {
        return adapterOf<Adapter>(self).getAttributeAccessor();
    }
    static void resize(Interface* self, const zuferry_LineCounts* linesPerChannel, uint64_t sizePerChannel,
                       zuerr::Status* status) noexcept
    {
        runOperation<int>(status, 0, [&](zuerr::Status& s) {
            adapterOf<Adapter>(self).resize(linesPerChannel, sizePerChannel, s);
            return 0;
        });
    }
    static uint8_t* getData(Interface* self, uint32_t channel, zuerr::Status* status) noexcept
    {
        return runOperation<uint8_t*>(status, nullptr,
                                      [&](zuerr::Status& s) { return adapterOf<Adapter>(self).getData(channel, s); });
    }
    static void* getReserved(Interface*) noexcept { return nullptr; }
    static zuferry_IWfmAttributeAccessor* getAttributeAccessor(Interface* self) noexcept
    {
        return adapterOf<Adapter>(self).getAttributeAccessor();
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
    static constexpr typename Interface::Table kTable{
        &getNumChannels,
        &getNumSamples,
        &getNumLines,
        &getConstData,
        &getConstReserved,
        &getConstAttributeAccessor,
        &resize,
        &getData,
        &getReserved,
        &getAttributeAccessor,
        &getCommonNumLines,
        &getChannelNumLines,
    };
    static Interface interfaceFor(Adapter* adapter) { return makeInterface<Interface>(&kTable, adapter); }
};

} // namespace zuferry::interfaces
