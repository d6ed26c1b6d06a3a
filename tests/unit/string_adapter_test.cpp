// The plug-in-facing string over a std::string, the proxy over someone else's, and the writers
// of host texts, driven through their tables and over the stand-in host.

#include "allocationFailure.h"
#include "hostLists.h"
#include "hostRuntime.h"
#include "zuadeutils/nOTConvert.h"
#include "zuadeutils/otStringHandle.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"
#include "zuferry/cpp/StringAdapter.h"
#include "zuferry/cpp/StringProxy.h"
#include "zuferry/cpp/joinStrings.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using testsupport::reportField;

constexpr int32_t kEarlierError = -200088;
constexpr int32_t kMemoryFull = -52000;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kBufferTooSmall = -52019;
constexpr int32_t kHandleNotSized = -50352;
constexpr char kUntouched = '#';

bool westernCodePage()
{
    return GetACP() == 1252;
}

// --- StringAdapter ------------------------------------------------------------------------------

struct CopyCase {
    const char* name;
    std::string text;
    uint64_t bufferSize;
    std::string expected; // the whole buffer afterwards, kUntouched where nothing was written
    int32_t code;
};

void PrintTo(const CopyCase& c, std::ostream* out)
{
    *out << c.name;
}

class StringAdapterCopy : public testing::TestWithParam<CopyCase> {};

TEST_P(StringAdapterCopy, CopiesWhatFitsAndTerminatesOnlyWithRoomLeft)
{
    const CopyCase c = GetParam();
    std::string target = c.text;
    zuferry::StringAdapter storage;
    zuferry_IString* string = zuferry::makeStringAdapter(storage, &target);
    std::vector<char> buffer(c.bufferSize + 2, kUntouched);
    zuerr::Status status;
    string->table->copyText(string, buffer.data(), c.bufferSize, &status);
    EXPECT_EQ(std::string(buffer.data(), c.expected.size()), c.expected);
    EXPECT_EQ(status.code, c.code);
    if (c.code != 0) {
        EXPECT_EQ(reportField(status, "error_constant"), "zuapalerr_bufferTooSmall");
        EXPECT_EQ(reportField(status, "file"), "zuferry/cpp/StringAdapter");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buffers, StringAdapterCopy,
    testing::Values(CopyCase{"ExactFit", "abc", 3, "abc##", 0}, CopyCase{"RoomForNul", "abc", 5, "abc\0#"s, 0},
                    CopyCase{"OneShort", "abc", 2, "ab##", kBufferTooSmall},
                    CopyCase{"NoRoom", "abc", 0, "##", kBufferTooSmall}, CopyCase{"EmptyText", "", 1, "\0#"s, 0},
                    CopyCase{"EmptyIntoNothing", "", 0, "##", 0}, CopyCase{"InnerNul", "a\0b"s, 4, "a\0b\0#"s, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StringAdapter, AssignReplacesTheTextByExactlyTheBytes)
{
    std::string target = "previous";
    zuferry::StringAdapter storage;
    zuferry_IString* string = zuferry::makeStringAdapter(storage, &target);
    EXPECT_EQ(static_cast<void*>(string), static_cast<void*>(&storage));
    zuerr::Status status;
    const std::string bytes = "new\0text"s;
    string->table->assign(string, bytes.data(), bytes.size(), &status);
    EXPECT_EQ(target, bytes);
    EXPECT_EQ(string->table->getLength(string, &status), bytes.size());
    string->table->assign(string, "xy", 1, &status);
    EXPECT_EQ(target, "x");
    string->table->assign(string, nullptr, 0, &status);
    EXPECT_EQ(target, "");
    EXPECT_EQ(status.code, 0);

    target = "kept";
    string->table->assign(string, nullptr, 3, &status);
    EXPECT_EQ(status.code, kInvalidParameter);
    EXPECT_EQ(target, "kept");
}

TEST(StringAdapter, TextAndBufferPointAtTheTargetAndAreNullWhenEmpty)
{
    std::string target = "abc";
    zuferry::StringAdapter storage;
    zuferry_IString* string = zuferry::makeStringAdapter(storage, &target);
    zuerr::Status status;
    EXPECT_EQ(string->table->getText(string, &status), target.c_str());
    char* buffer = string->table->getBuffer(string, &status);
    ASSERT_EQ(buffer, target.data());
    buffer[1] = 'X';
    EXPECT_EQ(target, "aXc");
    string->table->clear(string, &status);
    EXPECT_EQ(target, "");
    EXPECT_EQ(string->table->getText(string, &status), nullptr);
    EXPECT_EQ(string->table->getBuffer(string, &status), nullptr);
    EXPECT_EQ(string->table->getLength(string, &status), 0u);
    EXPECT_EQ(status.code, 0);
}

TEST(StringAdapter, ResizePadsWithNulsOrTruncates)
{
    std::string target = "abc";
    zuferry::StringAdapter storage;
    zuferry_IString* string = zuferry::makeStringAdapter(storage, &target);
    zuerr::Status status;
    string->table->resize(string, 5, &status);
    EXPECT_EQ(target, "abc\0\0"s);
    string->table->resize(string, 2, &status);
    EXPECT_EQ(target, "ab");
    EXPECT_EQ(status.code, 0);
}

// Whatever the standard library throws stays inside the operation, and the target keeps its text.
TEST(StringAdapter, ExceptionsBecomeTheStatus)
{
    std::string target = "kept";
    zuferry::StringAdapter storage;
    zuferry_IString* string = zuferry::makeStringAdapter(storage, &target);

    zuerr::Status tooLong;
    string->table->resize(string, UINT64_MAX, &tooLong);
    EXPECT_EQ(tooLong.code, kInvalidParameter);
    EXPECT_NE(reportField(tooLong, "std_exception_what"), "<none>");
    EXPECT_EQ(target, "kept");

    constexpr size_t kLarge = 4096;
    const std::string large(kLarge, 'x');
    testsupport::failAllocationsOfAtLeast(kLarge, 1);
    zuerr::Status noMemory;
    string->table->assign(string, large.data(), large.size(), &noMemory);
    testsupport::failAllocationsOfAtLeast(0, 0);
    EXPECT_EQ(noMemory.code, kMemoryFull);
    EXPECT_EQ(target, "kept");
}

TEST(StringAdapter, EveryOperationDoesNothingAfterAnError)
{
    std::string target = "abc";
    zuferry::StringAdapter storage;
    zuferry_IString* string = zuferry::makeStringAdapter(storage, &target);
    zuerr::Status status;
    status.setCode(kEarlierError);
    char buffer[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
    EXPECT_EQ(string->table->getLength(string, &status), 0u);
    string->table->copyText(string, buffer, 1, &status);
    EXPECT_EQ(buffer[0], kUntouched);
    EXPECT_EQ(string->table->getText(string, &status), nullptr);
    EXPECT_EQ(string->table->getBuffer(string, &status), nullptr);
    string->table->assign(string, "x", 1, &status);
    string->table->resize(string, 9, &status);
    string->table->clear(string, &status);
    EXPECT_EQ(target, "abc");
    EXPECT_EQ(status.code, kEarlierError);
}

// --- StringProxy --------------------------------------------------------------------------------

// A string on the other side that records what reaches it.
struct RecordingString {
    zuferry_IString string;
    std::vector<std::string> calls;
    std::string assigned;

    static RecordingString& of(zuferry_IString* string) { return *static_cast<RecordingString*>(string->self); }
};

const zuferry_IStringTable kRecordingTable{
    .getLength = [](zuferry_IString* s, zuerr::Status*) -> uint64_t {
        RecordingString::of(s).calls.push_back("getLength");
        return 7;
    },
    .copyText = [](zuferry_IString* s, char*, uint64_t size,
                   zuerr::Status*) { RecordingString::of(s).calls.push_back("copyText " + std::to_string(size)); },
    .clear = [](zuferry_IString* s, zuerr::Status*) { RecordingString::of(s).calls.push_back("clear"); },
    .assign =
        [](zuferry_IString* s, const char* bytes, uint64_t length, zuerr::Status*) {
            RecordingString::of(s).calls.push_back("assign");
            RecordingString::of(s).assigned.assign(bytes, length);
        },
    .getText = [](zuferry_IString* s, zuerr::Status*) -> const char* {
        RecordingString::of(s).calls.push_back("getText");
        return "text";
    },
    .getBuffer = [](zuferry_IString* s, zuerr::Status*) -> char* {
        RecordingString::of(s).calls.push_back("getBuffer");
        return nullptr;
    },
    .resize = [](zuferry_IString* s, uint64_t length,
                 zuerr::Status*) { RecordingString::of(s).calls.push_back("resize " + std::to_string(length)); },
};

TEST(StringProxy, CallsEachSlotOfTheOtherSide)
{
    RecordingString other{{&kRecordingTable, nullptr}, {}, {}};
    other.string.self = &other;
    zuerr::Status status;
    zuferry::StringProxy proxy(&other.string, status);
    EXPECT_EQ(proxy.length(status), 7u);
    char buffer[3];
    proxy.copyText(buffer, sizeof(buffer), status);
    proxy.clear(status);
    proxy.assign("a\0b"s, status);
    EXPECT_STREQ(proxy.text(status), "text");
    EXPECT_EQ(proxy.buffer(status), nullptr);
    proxy.resize(4, status);
    EXPECT_EQ(other.calls, (std::vector<std::string>{"getLength", "copyText 3", "clear", "assign", "getText",
                                                     "getBuffer", "resize 4"}));
    EXPECT_EQ(other.assigned, "a\0b"s);
    EXPECT_EQ(status.code, 0);
}

TEST(StringProxy, ReachesTheOtherSideOnlyWithAClearStatus)
{
    RecordingString other{{&kRecordingTable, nullptr}, {}, {}};
    other.string.self = &other;
    zuerr::Status status;
    zuferry::StringProxy proxy(&other.string, status);
    status.setCode(kEarlierError);
    EXPECT_EQ(proxy.length(status), 0u);
    proxy.assign("x", status);
    proxy.clear(status);
    EXPECT_EQ(proxy.text(status), nullptr);
    EXPECT_TRUE(other.calls.empty());
}

TEST(StringProxy, RefusesANullStringUnlessAnErrorStands)
{
    zuerr::Status status;
    zuferry::StringProxy proxy(nullptr, status);
    EXPECT_EQ(status.code, kInvalidParameter);
    EXPECT_EQ(reportField(status, "error_constant"), "zuapalerr_invalidParameter");
    EXPECT_EQ(reportField(status, "file"), "zuferry/cpp/StringProxy");

    zuerr::Status earlier;
    earlier.setCode(kEarlierError);
    zuferry::StringProxy second(nullptr, earlier);
    EXPECT_EQ(earlier.code, kEarlierError);
    EXPECT_EQ(earlier.info == nullptr ? "" : std::string(earlier.info), "");
}

// A proxy over the library's own adapter: a plug-in's write reaches the caller's string.
TEST(StringProxy, AssignThroughTheAdapterReplacesTheCallersText)
{
    std::string target = "old text";
    zuferry::StringAdapter storage;
    zuerr::Status status;
    zuferry::StringProxy proxy(zuferry::makeStringAdapter(storage, &target), status);
    proxy.assign("new", status);
    EXPECT_EQ(target, "new");
    EXPECT_EQ(proxy.length(status), 3u);
}

// --- Writing UTF-8 into host texts -----------------------------------------------------------------

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::string hostBytes; // in code page 1252
    bool needsWesternCodePage;
};

void PrintTo(const Utf8Case& c, std::ostream* out)
{
    *out << c.name;
}

class Utf8ToOtString : public testsupport::HostTest, public testing::WithParamInterface<Utf8Case> {};

// Into a new handle and into an existing one, whose block moves on the resize.
TEST_P(Utf8ToOtString, WritesTheTextInTheSystemCodePage)
{
    const Utf8Case c = GetParam();
    if (c.needsWesternCodePage && !westernCodePage()) GTEST_SKIP() << "needs code page 1252";
    OtString fresh = nullptr;
    OtString existing = testsupport::newHostText("previous text");
    zuerr::PlatformStatus record;
    zuadeutils::copyUtf8ToOtString(c.utf8.data(), c.utf8.size(), &fresh, record);
    zuadeutils::copyUtf8ToOtString(c.utf8.data(), c.utf8.size(), &existing, record);
    EXPECT_EQ(record.code, 0);
    EXPECT_EQ(testsupport::hostText(fresh), c.hostBytes);
    EXPECT_EQ(testsupport::hostText(existing), c.hostBytes);
    testsupport::disposeHandle(fresh);
    testsupport::disposeHandle(existing);
}

// 2048 UTF-16 units convert on the stack, 2049 on the heap; both give the same bytes.
const std::string kStackLongest = std::string(2047, 'a') + "\xC3\xA9";
const std::string kHeapShortest = kStackLongest + "z";

INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8ToOtString,
    testing::Values(Utf8Case{"Empty", "", "", false}, Utf8Case{"Plain", "abc", "abc", false},
                    Utf8Case{"InnerNul", "a\0b"s, "a\0b"s, false},
                    Utf8Case{"Western", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80", true},
                    Utf8Case{"OutsideTheCodePage", "x\xE6\x97\xA5y", "x?y", true},
                    Utf8Case{"InvalidUtf8IsReplaced",
                             "a\xFF"
                             "b",
                             "a?b", true},
                    Utf8Case{"LongestOnTheStack", kStackLongest, std::string(2047, 'a') + "\xE9", true},
                    Utf8Case{"ShortestOnTheHeap", kHeapShortest, std::string(2047, 'a') + "\xE9z", true}),
    [](const auto& info) { return std::string(info.param.name); });

class OtStringWriters : public testsupport::HostTest {};

TEST_F(OtStringWriters, CStringStopsAtItsNul)
{
    OtString handle = nullptr;
    zuerr::PlatformStatus record;
    zuadeutils::copyCStringToOtString("abc\0def", &handle, record);
    EXPECT_EQ(testsupport::hostText(handle), "abc");
    testsupport::disposeHandle(handle);
}

// The short path asks the heap for nothing: with every allocation refused it still succeeds.
TEST_F(OtStringWriters, ShortTextsTakeNoHeapMemory)
{
    OtString handle = testsupport::newHostText("previous");
    zuerr::PlatformStatus record;
    constexpr int32_t kRefusals = 1000;
    testsupport::failAllocationsOfAtLeast(1, kRefusals);
    zuadeutils::copyUtf8ToOtString(kStackLongest.data(), kStackLongest.size(), &handle, record);
    const int32_t left = testsupport::allocationRefusalsLeft();
    testsupport::failAllocationsOfAtLeast(0, 0);
    EXPECT_EQ(left, kRefusals);
    EXPECT_EQ(record.code, 0);
    EXPECT_EQ(host::DSGetHandleSize(host::asHandle(handle)), 4u + 2048u);
    testsupport::disposeHandle(handle);
}

// The host refusing the text's size, for the empty text as for any other: the handle is untouched.
TEST_F(OtStringWriters, ReportsTheHostsRefusal)
{
    for (const std::string& text : {""s, "abc"s}) {
        SCOPED_TRACE(text.empty() ? "empty text" : "plain text");
        OtString fresh = nullptr;
        OtString existing = testsupport::newHostText("previous");
        zuerr::PlatformStatus newRecord;
        host_.failAllocations(1);
        zuadeutils::copyUtf8ToOtString(text.data(), text.size(), &fresh, newRecord);
        host_.failAllocations(0);
        zuerr::PlatformStatus resizeRecord;
        host_.failResizes(1);
        zuadeutils::copyUtf8ToOtString(text.data(), text.size(), &existing, resizeRecord);
        host_.failResizes(0);
        for (const zuerr::PlatformStatus* record : {&newRecord, &resizeRecord}) {
            EXPECT_EQ(record->code, kHandleNotSized);
            EXPECT_STREQ(record->file, "zuadeutils/nOTConvert");
        }
        EXPECT_EQ(fresh, nullptr);
        EXPECT_EQ(testsupport::hostText(existing), "previous");
        testsupport::disposeHandle(existing);
    }
}

TEST_F(OtStringWriters, ReportsConversionFailuresFromTheConverter)
{
    OtString handle = nullptr;
    zuerr::PlatformStatus tooLong;
    const char text[] = "abc";
    zuadeutils::copyUtf8ToOtString(text, uint64_t{1} << 31, &handle, tooLong);
    EXPECT_EQ(tooLong.code, kInvalidParameter);
    EXPECT_STREQ(tooLong.file, "zustrand/mva/nString");

    zuerr::PlatformStatus noMemory;
    testsupport::failAllocationsOfAtLeast(2 * 2049, 1);
    zuadeutils::copyUtf8ToOtString(kHeapShortest.data(), kHeapShortest.size(), &handle, noMemory);
    testsupport::failAllocationsOfAtLeast(0, 0);
    EXPECT_EQ(noMemory.code, kMemoryFull);
    EXPECT_STREQ(noMemory.file, "zustrand/mva/nString");
    EXPECT_EQ(handle, nullptr);
}

TEST_F(OtStringWriters, DoNothingAfterAnError)
{
    OtString handle = testsupport::newHostText("previous");
    OtString none = nullptr;
    zuerr::PlatformStatus record;
    record.code = kEarlierError;
    zuadeutils::copyUtf8ToOtString("abc", 3, &handle, record);
    zuadeutils::copyUtf8ToOtString("", 0, &none, record);
    EXPECT_EQ(testsupport::hostText(handle), "previous");
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(record.code, kEarlierError);
    testsupport::disposeHandle(handle);
}

TEST_F(OtStringWriters, ClearOtStringEmptiesOrMakesAHandle)
{
    OtString existing = testsupport::newHostText("abc");
    OtString fresh = nullptr;
    EXPECT_EQ(zuadeutils::clearOtString(&existing), 0);
    EXPECT_EQ(zuadeutils::clearOtString(&fresh), 0);
    EXPECT_EQ(testsupport::hostText(existing), "");
    EXPECT_EQ(testsupport::hostText(fresh), "");
    host_.failResizes(1);
    EXPECT_NE(zuadeutils::clearOtString(&existing), 0);
    host_.failResizes(0);
    testsupport::disposeHandle(existing);
    testsupport::disposeHandle(fresh);
}

// --- Joining ------------------------------------------------------------------------------------

TEST(JoinStrings, PutsTheSeparatorBetweenEachTwo)
{
    struct Case {
        std::vector<std::string> items;
        std::string joined;
    };
    for (const Case& c : {Case{{}, ""}, Case{{"a"}, "a"}, Case{{"a", "b", "c"}, "a, b, c"}, Case{{"", ""}, ", "}}) {
        std::string out = "previous";
        zuerr::PlatformStatus record;
        zuferry::joinStrings(c.items, ", ", out, record);
        EXPECT_EQ(out, c.joined);
    }
    std::string untouched = "previous";
    zuerr::PlatformStatus failed;
    failed.code = kEarlierError;
    zuferry::joinStrings({"a", "b"}, ", ", untouched, failed);
    EXPECT_EQ(untouched, "previous");
    EXPECT_EQ(zuferry::concatStrings("ab", "cd"), "abcd");
}

} // namespace
