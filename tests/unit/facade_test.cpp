#include "zudynlib/AutoLibWithInterface.h"
#include "zudynlib/facade.h"
#include "zuerr/Status.h"
#include "zuerr/errors.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// The stand-in exports combine, count and echo under the prefix; missing only as "Missing",
// absent only without the prefix.
#define SAMPLE_ENTRIES(X)                                                                                              \
    X(Combine, combine, double, (int32_t, double, const char*, int64_t, double, uint8_t, float, zuerr::StatusFields*)) \
    X(Missing, missing, int32_t, (int32_t))                                                                            \
    X(Count, count, int32_t, ())                                                                                       \
    X(Absent, absent, void, (zuerr::StatusFields*))                                                                    \
    X(Echo, echo, const char*, (const char*))

// The destructor comes first and the entries follow in list order, each with its presence test and
// its call. This order fixes the slots of the virtual table, which FacadeLayout checks, so
// changing the list moves the slots.
class ISample {
public:
    virtual ~ISample() = default;
    SAMPLE_ENTRIES(ZUDYNLIB_ABSTRACT_ENTRY)
};

// Generates a class template whose parameter chooses when the entries are looked up; the two
// aliases below are its eager and lazy forms.
ZUDYNLIB_FACADE(Sample, ISample, SAMPLE_ENTRIES);
using EagerSample = Sample<zudynlib::EagerBinding>;
using LazySample = Sample<zudynlib::LazyBinding>;

// The same list behind an interface that takes the bound table.
class IBoundSample : public zudynlib::BoundEntries {
public:
    virtual ~IBoundSample() = default;
    SAMPLE_ENTRIES(ZUDYNLIB_ABSTRACT_ENTRY)
};
ZUDYNLIB_FACADE(BoundSample, IBoundSample, SAMPLE_ENTRIES);

constexpr const char* kLibrary = "ztEntryStandin";
// Names the same library as kLibrary, with its suffix and in wide characters, for the question to
// Windows in libraryLoaded.
constexpr const wchar_t* kLibraryFile = L"ztEntryStandin.dll";
constexpr const char* kPrefix = "sample_";
constexpr zuerr::ErrorCode kSomeError{-200088, "nZUMSTS::kErrorInvalidTask"};
constexpr zuerr::ErrorCode kSomeWarning{200010, "nZUMSTS::kWarningSome"};

std::string textOf(const zuerr::Status& status)
{
    // A status without a report has a null text, from which a std::string must not be built.
    return status.text() != nullptr ? status.text() : "";
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

bool libraryLoaded()
{
    // GetModuleHandleW does not raise the library's reference count, so asking does not keep it
    // loaded.
    return GetModuleHandleW(kLibraryFile) != nullptr;
}

// g++ lays a member-function pointer out as {1 + offset in the table, adjustment} for virtual
// operations, and gives the virtual destructor two table entries where the interface's slot
// numbering counts one.
constexpr std::size_t kDestructorEntries = 2;

// Works out which slot of the interface an operation has. With 8-byte pointers hasCombine is the
// third table entry, at offset 16, and is stored as 17: (17 - 1) / 8 = 2, less the one extra
// destructor entry, gives slot 1.
template <class MemberFunction> std::size_t interfaceSlot(MemberFunction function)
{
    struct Representation {
        std::uintptr_t pointer;
        std::ptrdiff_t adjustment;
    } representation;
    static_assert(sizeof(MemberFunction) == sizeof(Representation));
    // A member-function pointer cannot be cast to an integer, so its bytes are copied; the
    // assertion above makes sure that the sizes agree.
    std::memcpy(&representation, &function, sizeof representation);
    // A set lowest bit marks a virtual operation. Otherwise the value would be a code address, and
    // the slot worked out from it would mean nothing.
    EXPECT_EQ(representation.pointer & 1, 1u) << "not a virtual operation";
    return (representation.pointer - 1) / sizeof(void*) - (kDestructorEntries - 1);
}

TEST(FacadeLayout, InterfaceHasDestructorThenPresenceAndCallForEachEntry)
{
// Expanded once for each entry. An entry at index k has its presence test in slot 2k + 1 and its
// call in slot 2k + 2, so count, at index 2, has slots 5 and 6.
#define SAMPLE_EXPECT_SLOTS(Name, name, ...)                                                                           \
    EXPECT_EQ(interfaceSlot(&ISample::has##Name), 2 * EagerSample::k##Name + 1) << #name;                              \
    EXPECT_EQ(interfaceSlot(&ISample::name), 2 * EagerSample::k##Name + 2) << #name;
    SAMPLE_ENTRIES(SAMPLE_EXPECT_SLOTS)
#undef SAMPLE_EXPECT_SLOTS
    EXPECT_EQ(interfaceSlot(&ISample::hasCombine), 1u);
}

TEST(FacadeLayout, EntryTableKeepsListOrder)
{
    ASSERT_EQ(EagerSample::kEntryNames.size(), 5u);
    const char* const expected[] = {"combine", "missing", "count", "absent", "echo"};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_STREQ(EagerSample::kEntryNames[k], expected[k]);
}

TEST(EagerFacade, BindsExactlyThePrefixedNamesTheLibraryExports)
{
    zuerr::Status status;
    zudynlib::AutoLibWithInterface<EagerSample> library(kLibrary, status, kPrefix);
    const EagerSample& sample = library.facade();
    ASSERT_NE(library.module(), nullptr);
    EXPECT_TRUE(sample.hasCombine());
    EXPECT_TRUE(sample.hasCount());
    EXPECT_TRUE(sample.hasEcho());
    EXPECT_FALSE(sample.hasMissing()) << "a name in another case is another name";
    EXPECT_FALSE(sample.hasAbsent()) << "the name without its prefix is not the entry";
    // Compares with the address that Windows itself gives for the prefixed name, so an entry bound
    // to the wrong export would show.
    EXPECT_EQ(sample.entryAddress(EagerSample::kCount),
              reinterpret_cast<void*>(GetProcAddress(library.module(), "sample_count")));
}

TEST(EagerFacade, StatusReportsTheFirstMissingEntry)
{
    zuerr::Status status;
    // A warning does not keep the library from being loaded and searched, as an error would. Of
    // the two missing entries the first in list order is reported, and the second does not
    // displace it.
    status.fail(kSomeWarning);
    zudynlib::AutoLibWithInterface<EagerSample> library(kLibrary, status, kPrefix);
    EXPECT_EQ(status.code, -52005) << "the missing entry replaces the warning";
    const std::string text = textOf(status);
    EXPECT_TRUE(contains(text, "\"zudynlib_symbol\":\"sample_missing\"")) << text;
    EXPECT_FALSE(contains(text, "sample_absent")) << text;
    EXPECT_FALSE(contains(text, "kWarningSome")) << text;
}

TEST(EagerFacade, CallsPassEveryArgumentInPlaceAndReturnTheResult)
{
    zuerr::Status status;
    zudynlib::AutoLibWithInterface<EagerSample> library(kLibrary, status, kPrefix);
    const EagerSample& sample = library.facade();
    zuerr::Status entryStatus;
    // Each argument has a weight of its own, so a lost or swapped one changes the result: 0.5 + 20
    // + 400 + 3000 + 400000 = 403420.5, where the last part is the length 4 of "abcd". The two
    // small integers come back through the status as 7009.
    const double result = sample.combine(7, 0.5, "abcd", 3, 2.0, 9, 4.0f, &entryStatus);
    EXPECT_DOUBLE_EQ(result, 0.5 + 2.0 * 10 + 4.0 * 100 + 3 * 1000 + 4 * 100000);
    EXPECT_EQ(entryStatus.code, 7 * 1000 + 9);
    const char* text = "echoed";
    // Compares the pointers and not the characters: the same address has to come back.
    EXPECT_EQ(sample.echo(text), text);
    EXPECT_EQ(sample.count(), 1);
    EXPECT_EQ(sample.count(), 2);
}

// The table is indexed by the position in the list: 1 is missing, 2 is count and 4 is echo. A
// missing entry keeps its place, so the indices after it do not shift.
TEST(BoundEntries, OnlyTheEagerBindingOffersItsTableInListOrder)
{
    zuerr::Status status;
    zudynlib::AutoLibWithInterface<BoundSample<zudynlib::EagerBinding>> eager(kLibrary, status, kPrefix);
    void* const* table = eager.facade().boundEntries();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table[1], nullptr) << "a missing entry stands as null";
    EXPECT_EQ(table[2], reinterpret_cast<void*>(GetProcAddress(eager.module(), "sample_count")));
    EXPECT_EQ(table[4], reinterpret_cast<void*>(GetProcAddress(eager.module(), "sample_echo")));

    zudynlib::AutoLibWithInterface<BoundSample<zudynlib::LazyBinding>> lazy(kLibrary, status, kPrefix);
    EXPECT_EQ(lazy.facade().boundEntries(), nullptr) << "lazy entries are bound through their calls";
}

TEST(EagerFacade, StatusWithAnErrorLoadsAndLooksUpNothing)
{
    zuerr::Status status;
    status.fail(kSomeError);
    // Text and code are both compared afterwards, to show that the error present at the start was
    // neither replaced nor added to.
    const std::string before = textOf(status);
    zudynlib::AutoLibWithInterface<EagerSample> library(kLibrary, status, kPrefix);
    EXPECT_EQ(library.module(), nullptr);
    EXPECT_FALSE(libraryLoaded());
    EXPECT_FALSE(library.facade().hasCount());
    EXPECT_EQ(status.code, kSomeError.code);
    EXPECT_EQ(textOf(status), before);
}

TEST(EagerFacade, LibraryThatDoesNotLoadGivesAnEmptyFacade)
{
    zuerr::Status status;
    zudynlib::AutoLibWithInterface<EagerSample> library("ztNoSuchLibrary", status, kPrefix);
    EXPECT_EQ(library.module(), nullptr);
    EXPECT_EQ(status.code, -52005);
    // The report gives the name as it was passed in. The facade still exists after the failed load
    // and can be asked; it just has no entries.
    EXPECT_TRUE(contains(textOf(status), "\"path\":\"ztNoSuchLibrary\"")) << textOf(status);
    EXPECT_FALSE(library.facade().hasCombine());
}

TEST(LazyFacade, BindsEachEntryOnFirstUseWithoutReporting)
{
    zuerr::Status status;
    zudynlib::AutoLibWithInterface<LazySample> library(kLibrary, status, kPrefix);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(status.text(), nullptr) << "the look-ups of a lazy facade report nowhere";
    const LazySample& sample = library.facade();
    EXPECT_TRUE(sample.hasCount());
    // Counts from 1 again although another test has called the entry before: the library was freed
    // in between, and its counter starts anew with each load.
    EXPECT_EQ(sample.count(), 1);
    EXPECT_FALSE(sample.hasMissing());
    // Asked a second time because the first answer is remembered, and a remembered miss must still
    // be a miss.
    EXPECT_FALSE(sample.hasMissing());
    EXPECT_EQ(sample.entryAddress(LazySample::kMissing), nullptr);
    const char* text = "lazy";
    EXPECT_EQ(sample.echo(text), text);
    EXPECT_EQ(status.code, 0);
}

TEST(LazyBinding, MissingEntryIsLookedUpOnce)
{
    // A slot has three states: the marker for not looked up yet, null for looked up and missing,
    // and an address. Without a marker apart from null, a missing entry would be searched for on
    // each call.
    std::atomic<void*> slot{zudynlib::unresolvedMarker()};
    int lookups = 0;
    const auto lookup = [&] {
        ++lookups;
        return static_cast<void*>(nullptr);
    };
    EXPECT_EQ(zudynlib::bindEntryPoint(slot, lookup), nullptr);
    EXPECT_EQ(zudynlib::bindEntryPoint(slot, lookup), nullptr);
    EXPECT_EQ(lookups, 1);
}

TEST(LazyBinding, ConcurrentBindersAllReturnTheFirstPublishedAddress)
{
    std::atomic<void*> slot{zudynlib::unresolvedMarker()};
    std::atomic<int> lookingUp{0};
    int first = 0;
    int second = 0;
    void* results[2] = {};
    // Both look-ups run before either publishes, so one exchange must lose.
    const auto binder = [&](int index, void* address) {
        // Each thread waits inside its look-up until the other has arrived there too. Without this
        // one thread could publish before the other looks, and the race would not take place.
        results[index] = zudynlib::bindEntryPoint(slot, [&] {
            lookingUp.fetch_add(1);
            while (lookingUp.load() < 2) std::this_thread::yield();
            return address;
        });
    };
    std::thread a(binder, 0, &first);
    std::thread b(binder, 1, &second);
    a.join();
    b.join();
    // The thread that loses the exchange has to return the address already in the slot, not the
    // one it found itself. Which of the two wins is left open.
    EXPECT_EQ(results[0], results[1]);
    EXPECT_EQ(results[0], slot.load());
    EXPECT_TRUE(results[0] == &first || results[0] == &second);
}

TEST(FacadeSymbols, PrefixNameAndSuffixAreCutToTheBuffer)
{
    char symbol[zudynlib::kSymbolBufferSize];
    zudynlib::formSymbol(symbol, {"abc_", "_v2"}, "createTask");
    EXPECT_STREQ(symbol, "abc_createTask_v2");
    // The prefix alone is longer than the buffer. 255 characters remain, followed by the
    // terminator, and nothing of the name fits any more.
    const std::string longPrefix(300, 'p');
    zudynlib::formSymbol(symbol, {longPrefix.c_str(), ""}, "createTask");
    EXPECT_EQ(std::string(symbol), std::string(255, 'p'));
}

// A facade that notes, as it ends, whether its library is still loaded.
bool gLoadedWhenFacadeEnded = false;

// Has just the constructor that AutoLibWithInterface calls for its facade: module, affixes and
// status. Its destructor takes note while the members of the owner are being destroyed.
struct ProbeFacade {
    ProbeFacade(HMODULE, const zudynlib::SymbolAffixes&, zuerr::Status&) {}
    ~ProbeFacade() { gLoadedWhenFacadeEnded = libraryLoaded(); }
};

// Fails at the one moment when the library is already loaded but its owner is not yet complete.
struct ThrowingFacade {
    ThrowingFacade(HMODULE, const zudynlib::SymbolAffixes&, zuerr::Status&) { throw std::runtime_error("refused"); }
};

TEST(AutoLibWithInterface, FacadeEndsBeforeTheLibraryIsFreed)
{
    {
        // The inner block ends the owner before the checks below, which look at what its
        // destruction left behind.
        zuerr::Status status;
        zudynlib::AutoLibWithInterface<ProbeFacade> library(kLibrary, status);
        ASSERT_NE(library.module(), nullptr);
    }
    EXPECT_TRUE(gLoadedWhenFacadeEnded);
    EXPECT_FALSE(libraryLoaded());
}

TEST(AutoLibWithInterface, FailedConstructionFreesTheLibrary)
{
    zuerr::Status status;
    // When a constructor throws, the destructor of that object does not run. The library is
    // therefore freed only if something that was already built before the facade holds it.
    EXPECT_THROW(zudynlib::AutoLibWithInterface<ThrowingFacade> library(kLibrary, status), std::runtime_error);
    EXPECT_FALSE(libraryLoaded());
}

} // namespace
