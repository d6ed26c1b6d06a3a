#pragma once
// The five facades over the storage library. Each loads the library for itself and binds all of
// its table at construction; a missing entry fails the construction with -52005.

#include "zudynlib/AutoLibWithInterface.h"
#include "zudynlib/facade.h"
#include "zuerr/Status.h"
#include "zuhtl/SharedPtr.h"
#include "zuhtl/err/Allocator.h"
#include "zumivraStorageCpp/storageEntries.h"

#include <new>

namespace zumivraStorageCpp {

inline constexpr const char* kStorageLibraryName = "zumivraStorage";
inline constexpr const char* kStorageEntryPrefix = "zumivraStorage_";

class StorageInterface {
public:
    virtual ~StorageInterface() = default;
    ZUMIVRA_STORAGE_ENTRIES(ZUDYNLIB_ABSTRACT_SLOTS)
};

class StorageSpecInterface {
public:
    virtual ~StorageSpecInterface() = default;
    ZUMIVRA_STORAGE_SPEC_ENTRIES(ZUDYNLIB_ABSTRACT_SLOTS)
};

class ChannelSpecificationInterface {
public:
    virtual ~ChannelSpecificationInterface() = default;
    ZUMIVRA_CHANNEL_SPECIFICATION_ENTRIES(ZUDYNLIB_ABSTRACT_SLOTS)
};

class ChannelTaskSpecificationInterface {
public:
    virtual ~ChannelTaskSpecificationInterface() = default;
    ZUMIVRA_CHANNEL_TASK_SPECIFICATION_ENTRIES(ZUDYNLIB_ABSTRACT_SLOTS)
};

class CapabilitiesInterface {
public:
    virtual ~CapabilitiesInterface() = default;
    ZUMIVRA_CAPABILITIES_ENTRIES(ZUDYNLIB_ABSTRACT_SLOTS)
};

ZUDYNLIB_FACADE_CLASS(Storage, StorageInterface, ZUMIVRA_STORAGE_ENTRIES, ::zudynlib::EagerBinding);
ZUDYNLIB_FACADE_CLASS(StorageSpec, StorageSpecInterface, ZUMIVRA_STORAGE_SPEC_ENTRIES, ::zudynlib::EagerBinding);
ZUDYNLIB_FACADE_CLASS(ChannelSpecification, ChannelSpecificationInterface, ZUMIVRA_CHANNEL_SPECIFICATION_ENTRIES,
                      ::zudynlib::EagerBinding);
ZUDYNLIB_FACADE_CLASS(ChannelTaskSpecification, ChannelTaskSpecificationInterface,
                      ZUMIVRA_CHANNEL_TASK_SPECIFICATION_ENTRIES, ::zudynlib::EagerBinding);
ZUDYNLIB_FACADE_CLASS(Capabilities, CapabilitiesInterface, ZUMIVRA_CAPABILITIES_ENTRIES, ::zudynlib::EagerBinding);

static_assert(Storage::kEntryNames.size() == 60);
static_assert(StorageSpec::kEntryNames.size() == 23);
static_assert(ChannelSpecification::kEntryNames.size() == 38);
static_assert(ChannelTaskSpecification::kEntryNames.size() == 28);
static_assert(Capabilities::kEntryNames.size() == 9);

// One load of the storage library with one facade bound over it.
template <class Facade> using FacadeLibrary = zudynlib::AutoLibWithInterface<Facade>;
template <class Facade> using FacadePtr = zuhtl::SharedPtr<typename Facade::InterfaceType>;

// A new library object, loaded by name and bound; the status tells whether both worked. Null when
// the status held an error before, or with -52000 when the allocation is refused.
template <class Facade> FacadeLibrary<Facade>* newFacadeLibrary(zuerr::Status& status)
{
    if (status.isError()) return nullptr;
    auto* library = new (std::nothrow) FacadeLibrary<Facade>(kStorageLibraryName, status, kStorageEntryPrefix);
    if (library == nullptr) zuhtl::err::reportOutOfMemory(status);
    return library;
}

// The facade part of an owned library object; it shares the object's control block.
template <class Facade> FacadePtr<Facade> facadeOf(const zuhtl::SharedPtr<FacadeLibrary<Facade>>& library)
{
    if (!library) return {};
    return FacadePtr<Facade>(library, &library->facade());
}

// Loads and binds one facade, owned by its pointers: the last one frees the library. Empty, and
// nothing kept loaded, when the status holds an error afterwards.
template <class Facade> FacadePtr<Facade> loadFacade(zuerr::Status& status)
{
    return facadeOf(zuhtl::SharedPtr<FacadeLibrary<Facade>>(newFacadeLibrary<Facade>(status), status));
}

} // namespace zumivraStorageCpp
