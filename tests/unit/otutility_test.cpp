/*
 * Checks the splitting of item lists, the reading of a single terminal name, the flushing of host
 * events and the reading of host settings. A test sets the host's answers through host_, makes the
 * call and then compares the outputs, the error record and what the host was asked. Failures
 * appear in the Status or PlatformStatus passed along; where a test enters with an error already
 * set, the call must do nothing. The storage location tests also refuse one large allocation, to
 * show that a failed conversion leaves nothing behind for the next call.
 */
#include "allocationFailure.h"
#include "foundation/host/hostFunctions.h"
#include "foundation/host/hostModule.h"
#include "hostRuntime.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"
#include "zuotai/otutility.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace std::string_literals;
using zuerr::PlatformStatus;

constexpr int32_t kEarlierError = -200088;
constexpr int32_t kMemoryFull = -52000;
// Expected when the host refuses to read a setting for a reason other than the setting being
// missing.
constexpr int32_t kSoftwareFault = -50150;
constexpr int32_t kEventsUnsupported = -201000;
constexpr int32_t kMoreThanOneTerminal = -200098;
// The file name an error record must carry, given without an extension.
constexpr const char* kRaisingFile = "zuotai/otutility";

constexpr const char* kStorageFile = "ZU-Mivra.ApplicationStorageFile";
constexpr const char* kOfflineStorage = "ZU-Mivra.OfflineStorage";

// Builds the block by hand: a 4-byte length, then the bytes without a terminator. The new handle
// is used at once, so the host must be able to allocate here.
OtString newHostText(std::string_view bytes)
{
    auto handle = reinterpret_cast<OtString>(host::DSNewHandle(bytes.size() + 4));
    (*handle)->length = static_cast<int32_t>(bytes.size());
    std::memcpy(reinterpret_cast<char*>(*handle) + 4, bytes.data(), bytes.size());
    return handle;
}

// Takes the handle by value, so the caller's variable keeps the old address and must not be used
// afterwards.
void dispose(OtString handle)
{
    host::DSDisposeHandle(host::asHandle(handle));
}

// --- Splitting items ---------------------------------------------------------------------------

struct SplitCase {
    const char* name;
    std::string text;
    // A set of characters, each of which separates on its own; it is not one separator string.
    std::string separators;
    std::vector<std::string> items;
};

void PrintTo(const SplitCase& c, std::ostream* out)
{
    *out << c.name;
}

// Needs no host fixture, since splitItems works on standard strings alone.
class SplitItems : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitItems, GivesTrimmedNonEmptyItems)
{
    const SplitCase c = GetParam();
    // An item from before shows that the vector is replaced and not appended to.
    std::vector<std::string> items{"left over"};
    PlatformStatus record;
    nZUOTAI100::splitItems(c.text, c.separators, items, record);
    EXPECT_EQ(items, c.items);
    EXPECT_EQ(record.code, 0);
}

// In EmptyItemsDropped the commas give seven pieces, of which five are empty or blank; "a" and "b"
// remain. Blanks are cut at the ends of an item, so "a b" stays whole.
INSTANTIATE_TEST_SUITE_P(Texts, SplitItems,
                         testing::Values(SplitCase{"Empty", "", ",", {}},
                                         SplitCase{"OnlyBlanks", " \t\r\n\f\v", ",", {}},
                                         SplitCase{"One", "PFI0", ",", {"PFI0"}},
                                         SplitCase{"BlanksAroundItems", " \tPFI0 ,\n PFI1\v ", ",", {"PFI0", "PFI1"}},
                                         SplitCase{"EmptyItemsDropped", ",, a ,, ,b,", ",", {"a", "b"}},
                                         SplitCase{"InnerBlanksKept", "a b , c\td", ",", {"a b", "c\td"}},
                                         SplitCase{"AnySeparator", "a;b,c;", ",;", {"a", "b", "c"}},
                                         SplitCase{"OnlySeparatorsAndBlanks", " , ;, ", ",;", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SplitItemsAfterAnError, LeavesTheItemsAlone)
{
    std::vector<std::string> items{"kept"};
    PlatformStatus record;
    record.code = kEarlierError;
    nZUOTAI100::splitItems("a,b", ",", items, record);
    EXPECT_EQ(items, std::vector<std::string>{"kept"});
    EXPECT_EQ(record.code, kEarlierError);
}

// --- A single terminal -------------------------------------------------------------------------

class SingleTerminal : public testsupport::HostTest {};

TEST_F(SingleTerminal, KeepsTheTrimmedTextOfOneTerminalOrNone)
{
    // The name is the trimmed text as a whole, not the item found in it. "  PFI0 , " counts as one
    // terminal, yet the result keeps its comma: "PFI0 ,". A lone "," names no terminal and is kept
    // too.
    const struct {
        std::string text;
        std::string name;
    } cases[] = {{"", ""}, {"  PFI0 , ", "PFI0 ,"}, {" \tPFI0\r\n", "PFI0"}, {",", ","}, {"/Dev1/PFI0", "/Dev1/PFI0"}};
    for (const auto& c : cases) {
        OtString source = newHostText(c.text);
        std::string name = "old";
        zuerr::Status status;
        nZUOTAI100::readSingleTerminalName(source, name, status);
        EXPECT_EQ(name, c.name) << c.text;
        EXPECT_EQ(status.code, 0) << c.text;
        EXPECT_EQ(status.text(), nullptr) << c.text;
        dispose(source);
    }
    std::string name = "old";
    zuerr::Status status;
    // A null handle reads as empty text and replaces the old name.
    nZUOTAI100::readSingleTerminalName(nullptr, name, status);
    EXPECT_EQ(name, "");
}

// The error pattern, then the attribute and the number of terminals.
TEST_F(SingleTerminal, ReportsHowManyTerminalsWereNamed)
{
    OtString source = newHostText(" PFI0, PFI1 ,PFI2 ");
    std::string name;
    zuerr::Status status;
    nZUOTAI100::readSingleTerminalName(source, name, status);
    // Disposed before the checks, because a failing ASSERT returns early and would leave the
    // handle alive.
    dispose(source);
    EXPECT_EQ(status.code, kMoreThanOneTerminal);
    // The name is filled in although the call fails.
    EXPECT_EQ(name, "PFI0, PFI1 ,PFI2");
    ASSERT_NE(status.text(), nullptr);
    const std::string text = status.text();
    // The text carries the source line that raised the error, which shifts whenever that file is
    // edited. So the parts before and after it are compared exactly, and what lies between need
    // only be digits.
    const std::string head = R"({"error_constant":"nZUMSTS100::kErrorMoreThanOneTerminal",)"
                             R"("file":"zuotai/otutility","line":)";
    // The value 3 is the number of items in the source text: PFI0, PFI1 and PFI2.
    const std::string tail = R"(,"component":"zuotai_tt_mbcs","translator":"mvlator_zumivra",)"
                             R"("translator_info":{"is_debug":"0","version":1,"ordered_data":[)"
                             R"({"type":"usage","usage":"kUsageTypeAttributeIdentifier","value":5127,)"
                             R"("value_type":"int32_t"},)"
                             R"({"type":"usage","usage":"kUsageTypeRequestedNumberTerminals","value":3,)"
                             R"("value_type":"uint32_t"}]}})";
    // Guards the unsigned subtractions below, which would wrap for a shorter text, and makes sure
    // that at least one character is left for the line number.
    ASSERT_GT(text.size(), head.size() + tail.size()) << text;
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
    const std::string line = text.substr(head.size(), text.size() - head.size() - tail.size());
    EXPECT_EQ(line.find_first_not_of("0123456789"), std::string::npos) << line;
}

TEST_F(SingleTerminal, AWarningGivesWayToTheError)
{
    OtString source = newHostText("PFI0,PFI1");
    std::string name;
    zuerr::Status status;
    // A positive code is a warning. It does not stop the call, and the error raised later replaces
    // it.
    status.setCode(200);
    nZUOTAI100::readSingleTerminalName(source, name, status);
    dispose(source);
    EXPECT_EQ(status.code, kMoreThanOneTerminal);
}

TEST_F(SingleTerminal, DoesNothingAfterAnError)
{
    OtString source = newHostText("PFI0,PFI1");
    std::string name = "old";
    zuerr::Status status;
    status.setCode(kEarlierError);
    nZUOTAI100::readSingleTerminalName(source, name, status);
    dispose(source);
    EXPECT_EQ(name, "old");
    EXPECT_EQ(status.code, kEarlierError);
}

// --- Flushing the host's events ----------------------------------------------------------------

class FlushHostEvents : public testsupport::HostTest {};

TEST_F(FlushHostEvents, HandsTheSessionAndItsClassToTheHost)
{
    PlatformStatus record;
    // Wider than 32 bits, so a session number cut short on its way to the host would show.
    nZUOTAI100::flushHostEvents(0x123456789ABCull, record);
    EXPECT_EQ(record.code, 0);
    ASSERT_EQ(host_.flushes(), 1);
    const testsupport::HostRuntime::Flush flush = host_.lastFlush();
    EXPECT_EQ(flush.session, 0x123456789ABCull);
    EXPECT_EQ(flush.classKind, 21);
    EXPECT_EQ(flush.typeName, "ZUKex");
    EXPECT_EQ(flush.className, "Task");
}

TEST_F(FlushHostEvents, DoesNothingAfterAnError)
{
    PlatformStatus record;
    record.code = kEarlierError;
    nZUOTAI100::flushHostEvents(1, record);
    EXPECT_EQ(record.code, kEarlierError);
    // The record alone could not show this: the call must stop before it reaches the host.
    EXPECT_EQ(host_.flushes(), 0);
}

class FlushWithoutHostSupport : public testsupport::HostTest {
protected:
    // Loads another host module, the one used here to show what happens when flushing is not
    // supported.
    FlushWithoutHostSupport() : HostTest("otrt_noflush.dll") {}
    void SetUp() override
    {
        HostTest::SetUp();
        // Must follow the base SetUp, which provides the module. From here on, host functions are
        // looked up in this module.
        host::setModuleOverride(host_.module());
    }
    void TearDown() override
    {
        // Removed before the base TearDown, so that no lookup can go to a module that has been let
        // go.
        host::setModuleOverride(nullptr);
        HostTest::TearDown();
    }
};

TEST_F(FlushWithoutHostSupport, Reports201000)
{
    PlatformStatus record;
    nZUOTAI100::flushHostEvents(1, record);
    // A missing host function is reported as an error and not passed over in silence.
    EXPECT_EQ(record.code, kEventsUnsupported);
    EXPECT_STREQ(record.file, kRaisingFile);
    EXPECT_STREQ(record.component, "zuotai_tt");
}

// --- The offline-storage setting ---------------------------------------------------------------

struct OfflineCase {
    const char* name;
    // What the host returns for the lookup; 0 means that it delivered the value.
    int32_t hostResult;
    uint32_t instance;
    // The answer expected from the call. False with a code of 0 means a missing setting, which is
    // not an error.
    bool found;
    int32_t code;
};

void PrintTo(const OfflineCase& c, std::ostream* out)
{
    *out << c.name;
}

class OfflineStorage : public testsupport::HostTest {};
class OfflineStorageResults : public OfflineStorage, public testing::WithParamInterface<OfflineCase> {};

TEST_P(OfflineStorageResults, AnswerByTheHostsResult)
{
    const OfflineCase c = GetParam();
    host_.setConfigSetting(kOfflineStorage, "offline", c.hostResult);
    std::wstring value = L"old";
    PlatformStatus record;
    EXPECT_EQ(nZUOTAI100::getOfflineStorageSetting(c.instance, value, record), c.found);
    EXPECT_EQ(record.code, c.code);
    // The old text must go even when nothing is found, so a caller never sees a stale value.
    EXPECT_EQ(value, c.found ? L"offline" : L"");
    if (c.code != 0) {
        EXPECT_STREQ(record.file, kRaisingFile);
    }
    EXPECT_EQ(host_.lastConfigInstance(), c.instance);
}

// The result 1424 depends on the instance: for instance 0 it counts as a missing setting with code
// 0, for instance 3 it is a fault. The result 20 means missing for instance 3 as well, and 1 is a
// fault even for instance 0.
INSTANTIATE_TEST_SUITE_P(Results, OfflineStorageResults,
                         testing::Values(OfflineCase{"Found", 0, 3, true, 0}, OfflineCase{"Missing", 20, 3, false, 0},
                                         OfflineCase{"MissingForDefaultInstance", 1424, 0, false, 0},
                                         OfflineCase{"RefusedForOtherInstance", 1424, 3, false, kSoftwareFault},
                                         OfflineCase{"Refused", 1, 0, false, kSoftwareFault}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfflineStorage, ReadsTheHostTextWithoutALastNulAndAsksEveryTime)
{
    // The s suffix keeps the closing NUL in the setting, so the host's text is one byte longer
    // than the value expected below.
    host_.setConfigSetting(kOfflineStorage, "127.0.0.1:INIFILESTORAGE=x.ini\0"s);
    for (int call = 0; call < 2; ++call) {
        std::wstring value;
        PlatformStatus record;
        EXPECT_TRUE(nZUOTAI100::getOfflineStorageSetting(0, value, record));
        EXPECT_EQ(value, L"127.0.0.1:INIFILESTORAGE=x.ini");
    }
    // One request for each call: the setting is not remembered between them.
    EXPECT_EQ(host_.configRequests(kOfflineStorage), 2);
}

// --- The application's storage location, when it cannot be built ------------------------------

// Big enough that the wide copy of such a text is the only allocation of its size.
constexpr size_t kLongText = 60000;
// With the 2-byte wchar_t of Windows this is 120000 bytes, while the narrow texts of about 60000
// bytes stay below the limit and are not refused.
constexpr size_t kRefusedBytes = kLongText * sizeof(wchar_t);

struct UnbuiltCase {
    const char* name;
    std::string storageFile;
    // May be empty, in which case the storage file stands alone in the location.
    std::string applicationPath;
};

void PrintTo(const UnbuiltCase& c, std::ostream* out)
{
    *out << c.name;
}

class StorageLocationConversion : public testsupport::HostTest, public testing::WithParamInterface<UnbuiltCase> {};

// A conversion that runs out of memory is reported and keeps nothing: the next call asks the host
// again and gets the whole location.
TEST_P(StorageLocationConversion, ThatFailsIsReportedAndNotKept)
{
    const UnbuiltCase c = GetParam();
    host_.setConfigSetting(kStorageFile, c.storageFile);
    host_.setAppPath(c.applicationPath.c_str());

    std::wstring url = L"old";
    PlatformStatus failed;
    testsupport::failAllocationsOfAtLeast(kRefusedBytes, 1);
    EXPECT_FALSE(nZUOTAI100::getApplicationStorageURL(0, url, failed));
    // Read before the refusals are switched off, and switched off before any check, so that an
    // allocation made by the test framework cannot be the one refused.
    const int32_t refusalsLeft = testsupport::allocationRefusalsLeft();
    testsupport::failAllocationsOfAtLeast(0, 0);
    // A count of 1 would mean that no allocation reached the limit, and the test would have proved
    // nothing.
    EXPECT_EQ(refusalsLeft, 0) << "the conversion did not allocate";
    EXPECT_EQ(failed.code, kMemoryFull);

    PlatformStatus record;
    EXPECT_TRUE(nZUOTAI100::getApplicationStorageURL(0, url, record));
    EXPECT_EQ(record.code, 0);
    // With an application path the two are joined by a backslash, as in "D:\ppp...\tasks.ini".
    const std::string expected = c.applicationPath.empty() ? c.storageFile : c.applicationPath + "\\" + c.storageFile;
    EXPECT_EQ(url, L"127.0.0.1:INIFILESTORAGE=" + std::wstring(expected.begin(), expected.end()));
    // The failed call asked once and the good one asked again. A count of 1 would mean that
    // something was kept from the failure.
    EXPECT_EQ(host_.configRequests(kStorageFile), 2);
}

// One of the two texts is long in each case, so the refusal hits the conversion of the storage
// file in the first and of the application path in the second.
INSTANTIATE_TEST_SUITE_P(Texts, StorageLocationConversion,
                         testing::Values(UnbuiltCase{"StorageFile", "C:\\" + std::string(kLongText, 'f'), ""},
                                         UnbuiltCase{"ApplicationPath", "tasks.ini",
                                                     "D:\\" + std::string(kLongText, 'p')}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
