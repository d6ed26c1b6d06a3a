#include "zumivraStorageCpp/AutoStorageSession.h"
#include "zumivraStorageCpp/facades.h"

#include "../standins/storage/storageStandinControl.h"
#include "reportText.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

namespace {

using namespace zumivraStorageCpp;
using testsupport::textOf;

constexpr const char* kLibraryFile = "zumivraStorage.dll";
constexpr zuerr::ErrorCode kSomeError{-200088, "nZUMSTS::kErrorInvalidTask"};

bool libraryLoaded()
{
    return GetModuleHandleA(kLibraryFile) != nullptr;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// g++ lays a member-function pointer out as {1 + offset in the table, adjustment} for virtual
// operations, and gives the virtual destructor two table entries where the slot numbering counts one.
template <class MemberFunction> std::size_t interfaceSlot(MemberFunction function)
{
    constexpr std::size_t kDestructorEntries = 2;
    struct Representation {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    } representation;
    static_assert(sizeof(MemberFunction) == sizeof(Representation));
    std::memcpy(&representation, &function, sizeof representation);
    EXPECT_EQ(representation.pointer & 1, 1u) << "not a virtual operation";
    return (representation.pointer - 1) / sizeof(void*) - (kDestructorEntries - 1);
}

TEST(StorageFacadeLayout, EveryEntryHasPresenceThenCallOrAddressSlot)
{
#define EXPECT_SLOT_PAIR(Interface, Facade, Name, second)                                                              \
    EXPECT_EQ(interfaceSlot(&Interface::has##Name), 2 * Facade::k##Name + 1) << #Name;                                 \
    EXPECT_EQ(interfaceSlot(&Interface::second), 2 * Facade::k##Name + 2) << #Name;
#define EXPECT_SLOTS_call(Interface, Facade, Name, name) EXPECT_SLOT_PAIR(Interface, Facade, Name, name)
#define EXPECT_SLOTS_address(Interface, Facade, Name, name) EXPECT_SLOT_PAIR(Interface, Facade, Name, name##Address)
#define EXPECT_STORAGE(Name, name, Result, Params, Kind) EXPECT_SLOTS_##Kind(StorageInterface, Storage, Name, name)
#define EXPECT_SPEC(Name, name, Result, Params, Kind) EXPECT_SLOTS_##Kind(StorageSpecInterface, StorageSpec, Name, name)
#define EXPECT_CHANNEL(Name, name, Result, Params, Kind)                                                               \
    EXPECT_SLOTS_##Kind(ChannelSpecificationInterface, ChannelSpecification, Name, name)
#define EXPECT_TASK(Name, name, Result, Params, Kind)                                                                  \
    EXPECT_SLOTS_##Kind(ChannelTaskSpecificationInterface, ChannelTaskSpecification, Name, name)
#define EXPECT_CAPABILITY(Name, name, Result, Params, Kind)                                                            \
    EXPECT_SLOTS_##Kind(CapabilitiesInterface, Capabilities, Name, name)
    ZUMIVRA_STORAGE_ENTRIES(EXPECT_STORAGE)
    ZUMIVRA_STORAGE_SPEC_ENTRIES(EXPECT_SPEC)
    ZUMIVRA_CHANNEL_SPECIFICATION_ENTRIES(EXPECT_CHANNEL)
    ZUMIVRA_CHANNEL_TASK_SPECIFICATION_ENTRIES(EXPECT_TASK)
    ZUMIVRA_CAPABILITIES_ENTRIES(EXPECT_CAPABILITY)
    EXPECT_EQ(interfaceSlot(&StorageInterface::hasConstructInMemoryStorageUrl), 1u);
    EXPECT_EQ(interfaceSlot(&StorageInterface::getConfiguredDevices), 120u);
    EXPECT_EQ(interfaceSlot(&CapabilitiesInterface::getStorageClassFromClassAddress), 18u);
}

// Every entry of a facade is bound to the stand-in's export of exactly its prefixed name.
template <class Facade> void expectAllBound()
{
    zuerr::Status status;
    FacadePtr<Facade> facade = loadFacade<Facade>(status);
    ASSERT_EQ(status.code, 0) << textOf(status);
    ASSERT_TRUE(facade);
    const HMODULE module = GetModuleHandleA(kLibraryFile);
    ASSERT_NE(module, nullptr);
    const auto& bound = static_cast<const Facade&>(*facade);
    for (std::size_t k = 0; k < Facade::kEntryNames.size(); ++k) {
        const std::string symbol = std::string("zumivraStorage_") + Facade::kEntryNames[k];
        const void* exported = reinterpret_cast<void*>(GetProcAddress(module, symbol.c_str()));
        ASSERT_NE(exported, nullptr) << symbol;
        EXPECT_EQ(bound.entryAddress(k), exported) << symbol;
    }
}

TEST(StorageFacadeBinding, EveryEntryOfEveryFacadeIsBoundByItsPrefixedName)
{
    expectAllBound<Storage>();
    expectAllBound<Capabilities>();
    expectAllBound<StorageSpec>();
    expectAllBound<ChannelSpecification>();
    expectAllBound<ChannelTaskSpecification>();
}

TEST(StorageFacadeBinding, TablesKeepTheirOrder)
{
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {Storage::kEntryNames[0], "constructInMemoryStorageUrl"},
        {Storage::kEntryNames[2], "getSession"},
        {Storage::kEntryNames[59], "getConfiguredDevices"},
        {StorageSpec::kEntryNames[0], "beginStorageSpecReadOperation"},
        {StorageSpec::kEntryNames[22], "destroyTaskSpecification"},
        {ChannelSpecification::kEntryNames[3], "ChannelSpecification_getEndpointDeviceIdentifier"},
        {ChannelSpecification::kEntryNames[37], "ChannelSpecification_setSavedFromApi"},
        {ChannelTaskSpecification::kEntryNames[2], "ChannelTaskSpecification_getChannelDataList"},
        {ChannelTaskSpecification::kEntryNames[27], "ChannelTaskSpecification_setSavedFromApi"},
        {Capabilities::kEntryNames[8], "getStorageClassFromClass"},
    };
    for (const auto& entry : cases) EXPECT_STREQ(entry.name, entry.expected);
    EXPECT_EQ(ChannelSpecification::kChannelSpecification_getEndpointDeviceIdentifier, 3u);
}

TEST(StorageFacadeBinding, PresenceAndAddressOperationsAnswerForTheBoundEntries)
{
    zuerr::Status status;
    FacadePtr<Capabilities> capabilities = loadFacade<Capabilities>(status);
    ASSERT_TRUE(capabilities);
    EXPECT_TRUE(capabilities->hasGetSDCClassAttributeString());
    EXPECT_TRUE(capabilities->hasGetStorageClassFromClass());
    EXPECT_EQ(capabilities->getStorageClassFromClassAddress(),
              reinterpret_cast<void*>(
                  GetProcAddress(GetModuleHandleA(kLibraryFile), "zumivraStorage_getStorageClassFromClass")));
}

// The lacking library is loaded by path first; the facades' load by bare name then finds it.
class LackingStorage : public testing::Test {
protected:
    void SetUp() override
    {
        char self[MAX_PATH];
        std::string path(self, GetModuleFileNameA(nullptr, self, MAX_PATH));
        path = path.substr(0, path.find_last_of('\\') + 1) + "storage-lacking\\zumivraStorage.dll";
        lacking_ = LoadLibraryA(path.c_str());
        ASSERT_NE(lacking_, nullptr) << path;
    }
    void TearDown() override
    {
        if (lacking_ != nullptr) FreeLibrary(lacking_);
    }

    HMODULE lacking_ = nullptr;
};

TEST_F(LackingStorage, AMissingEntryThatNothingCallsStillFailsTheFacade)
{
    zuerr::Status status;
    FacadePtr<Capabilities> capabilities = loadFacade<Capabilities>(status);
    EXPECT_FALSE(capabilities);
    EXPECT_EQ(status.code, -52005);
    EXPECT_TRUE(contains(textOf(status), "\"zudynlib_symbol\":\"zumivraStorage_getStorageClassFromClass\""))
        << textOf(status);
    EXPECT_EQ(GetModuleHandleA(kLibraryFile), lacking_) << "the bare name found the library loaded by path";
    FreeLibrary(lacking_);
    lacking_ = nullptr;
    EXPECT_FALSE(libraryLoaded()) << "the failed facade keeps no load";
}

TEST_F(LackingStorage, FacadesWhoseEntriesAreAllThereStillBind)
{
    zuerr::Status status;
    EXPECT_TRUE(loadFacade<Storage>(status));
    EXPECT_TRUE(loadFacade<ChannelTaskSpecification>(status));
    EXPECT_EQ(status.code, 0) << textOf(status);
}

TEST(StorageFacadeLoading, AStatusWithAnErrorLoadsNothing)
{
    zuerr::Status status;
    status.fail(kSomeError);
    const std::string before = textOf(status);
    EXPECT_FALSE(loadFacade<Storage>(status));
    EXPECT_FALSE(libraryLoaded());
    EXPECT_EQ(status.code, kSomeError.code);
    EXPECT_EQ(textOf(status), before);
}

TEST(StorageFacadeLoading, ReleasingTheFacadesLeavesNoLoadOfTheLibrary)
{
    zuerr::Status status;
    {
        FacadePtr<Storage> storage = loadFacade<Storage>(status);
        FacadePtr<Capabilities> capabilities = loadFacade<Capabilities>(status);
        FacadePtr<StorageSpec> storageSpec = loadFacade<StorageSpec>(status);
        FacadePtr<ChannelSpecification> channelSpecification = loadFacade<ChannelSpecification>(status);
        FacadePtr<ChannelTaskSpecification> channelTaskSpecification = loadFacade<ChannelTaskSpecification>(status);
        ASSERT_EQ(status.code, 0) << textOf(status);
        FacadePtr<Storage> copy = storage;
        storage.release();
        EXPECT_TRUE(libraryLoaded());
        EXPECT_EQ(copy.useCount(), 1u);
    }
    EXPECT_FALSE(libraryLoaded());
}

TEST(StorageFacadeLoading, AHolderKeepsItsFacadeAndLibraryAlive)
{
    zuerr::Status status;
    FacadePtr<Storage> storage = loadFacade<Storage>(status);
    {
        AutoStorageSession session(storage, "127.0.0.1", status);
        storage.release();
        EXPECT_TRUE(libraryLoaded());
        EXPECT_NE(session.handle(), 0u);
    }
    EXPECT_EQ(status.code, 0) << textOf(status);
    EXPECT_FALSE(libraryLoaded());
}

} // namespace
