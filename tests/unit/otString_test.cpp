/*
 * Checks conversions between host text handles and C++ strings in both directions, then raw handle
 * resizing and arrays of text handles. The tests build blocks straight through the host's
 * allocator and read them back by offset: a 4-byte length before the characters of a text, 8 bytes
 * before the elements of an array. Errors travel in a record passed from call to call, and a
 * conversion given a record that already holds an error leaves its output alone. Tests arm a
 * number of refused allocations or resizes on the fixture's host_ just before the call that should
 * meet them.
 */
#include "foundation/host/hostFunctions.h"
#include "hostRuntime.h"
#include "zuadeutils/internal/nOTInternalUtils.h"
#include "zuadeutils/nOTConvert.h"
#include "zuadeutils/otStringHandle.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;
using zuadeutils::OtStringArrayHolder;
using zuerr::PlatformStatus;

// Expected both when the host refuses to size a handle and when fitsOtString rejects a length.
constexpr int32_t kHandleNotSized = -50352;
// Placed in a record before a call. It differs from kHandleNotSized, so finding it unchanged
// afterwards shows that the earlier error was neither cleared nor replaced.
constexpr int32_t kEarlierError = -200088;

// The byte 0xE9 stands for é in code page 1252 but for something else in many others, so cases
// built on it hold only where this returns true.
bool westernCodePage()
{
    return GetACP() == 1252;
}

// Host texts made and read by the host alone, so that the code under test is not its own judge.
OtString newHostText(std::string_view bytes)
{
    // The 4 extra bytes hold the length, so "abc" takes a block of 7. The result is dereferenced
    // at once, so call this before arming refused allocations on host_.
    auto handle = reinterpret_cast<OtString>(host::DSNewHandle(bytes.size() + 4));
    (*handle)->length = static_cast<int32_t>(bytes.size());
    // A counted copy, because the bytes may include NULs. No terminator is written; the length
    // alone marks the end.
    std::memcpy(reinterpret_cast<char*>(*handle) + 4, bytes.data(), bytes.size());
    return handle;
}

// Needs a handle with a block. It reads by the stored length and also checks that the block is
// exactly 4 bytes longer, so a writer that changes one without the other fails here.
std::string hostText(OtString handle)
{
    const auto length = static_cast<size_t>((*handle)->length);
    EXPECT_EQ(host::DSGetHandleSize(host::asHandle(handle)), length + 4) << "block size and length agree";
    return std::string(reinterpret_cast<const char*>(*handle) + 4, length);
}

// Takes the variable by reference in order to null it, so calling it again on the same variable
// does nothing.
void dispose(OtString& handle)
{
    if (handle != nullptr) host::DSDisposeHandle(host::asHandle(handle));
    handle = nullptr;
}

PlatformStatus failedRecord()
{
    PlatformStatus record;
    record.code = kEarlierError;
    return record;
}

class OtStringTest : public testsupport::HostTest {};

// --- Reading host texts ------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    // Content of the block after the length field. Cases with a NUL need the s suffix, since a
    // plain literal would be cut at the first NUL.
    std::string hostBytes;
    std::string utf8;
    std::string bytes;
    // Set where the expected result depends on code page 1252; such a case is skipped on other
    // systems.
    bool needsWesternCodePage;
};

// googletest finds this overload by argument-dependent lookup and prints the case's name in place
// of a dump of the struct's bytes.
void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << c.name;
}

class OtStringRead : public testsupport::HostTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(OtStringRead, GivesTheTextWithoutALastNul)
{
    const ReadCase c = GetParam();
    // The skip returns from the test, so it stands before the handle is made and leaves nothing to
    // dispose.
    if (c.needsWesternCodePage && !westernCodePage()) GTEST_SKIP() << "needs code page 1252";
    OtString handle = newHostText(c.hostBytes);
    PlatformStatus record;
    // Starting from "old" makes the empty cases meaningful: a reader that never touched its output
    // would fail them.
    std::string utf8 = "old";
    std::string bytes = "old";
    zuadeutils::copyOtStringToUtf8(handle, utf8, record);
    zuadeutils::copyOtStringToStdString(handle, bytes, record);
    EXPECT_EQ(record.code, 0);
    EXPECT_EQ(utf8, c.utf8);
    EXPECT_EQ(bytes, c.bytes);
    dispose(handle);
}

// The Western case separates the two readers: 0xE9 becomes the two bytes C3 A9 in UTF-8, while the
// plain copy passes it through. A closing NUL is dropped, but an inner one counts as text.
INSTANTIATE_TEST_SUITE_P(Texts, OtStringRead,
                         testing::Values(ReadCase{"Empty", "", "", "", false},
                                         ReadCase{"Plain", "abc", "abc", "abc", false},
                                         ReadCase{"LastNul", "abc\0"s, "abc", "abc", false},
                                         ReadCase{"OnlyNul", "\0"s, "", "", false},
                                         ReadCase{"InnerNul", "a\0b"s, "a\0b"s, "a\0b"s, false},
                                         ReadCase{"Western", "caf\xE9", "caf\xC3\xA9", "caf\xE9", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OtStringTest, NullHandleOrBlockReadsAsEmpty)
{
    // The address of this variable is a handle that is not null but whose block is. It needs no
    // host memory, so the test has nothing to dispose.
    OtStringBlock* noBlock = nullptr;
    for (OtString handle : {static_cast<OtString>(nullptr), &noBlock}) {
        PlatformStatus record;
        std::string utf8 = "old";
        std::string bytes = "old";
        zuadeutils::copyOtStringToUtf8(handle, utf8, record);
        zuadeutils::copyOtStringToStdString(handle, bytes, record);
        EXPECT_EQ(utf8, "");
        EXPECT_EQ(bytes, "");
        EXPECT_EQ(record.code, 0);
    }
}

TEST_F(OtStringTest, ReadingAfterAnErrorLeavesTheTextAlone)
{
    OtString handle = newHostText("abc");
    PlatformStatus record = failedRecord();
    std::string utf8 = "old";
    std::string bytes = "old";
    zuadeutils::copyOtStringToUtf8(handle, utf8, record);
    zuadeutils::copyOtStringToStdString(handle, bytes, record);
    EXPECT_EQ(utf8, "old");
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(record.code, kEarlierError);

    // The Status variant follows the same rule. Its second call passes a null handle, yet utf8
    // keeps the "abc" of the first call because the status already holds an error.
    zuerr::Status status;
    zuadeutils::copyOtStringToUtf8WithStatus(handle, utf8, status);
    EXPECT_EQ(utf8, "abc");
    EXPECT_EQ(status.code, 0);
    status.setCode(kEarlierError);
    zuadeutils::copyOtStringToUtf8WithStatus(nullptr, utf8, status);
    EXPECT_EQ(utf8, "abc");
    EXPECT_EQ(status.code, kEarlierError);
    dispose(handle);
}

// --- Writing host texts ------------------------------------------------------------------------

struct WriteCase {
    const char* name;
    std::string text;
    // What the block must hold afterwards. It differs from text where a closing NUL is dropped.
    std::string hostBytes;
};

void PrintTo(const WriteCase& c, std::ostream* out)
{
    *out << c.name;
}

class OtStringWrite : public testsupport::HostTest, public testing::WithParamInterface<WriteCase> {};

// Into a new handle and into an existing one, whose block moves.
TEST_P(OtStringWrite, StoresTheBytesWithoutALastNul)
{
    const WriteCase c = GetParam();
    OtString fresh = nullptr;
    OtString existing = newHostText("previous text");
    PlatformStatus record;
    // The address of the variable is passed because fresh is null: the call has to create a handle
    // and store it there.
    zuadeutils::copyStdStringToOtString(c.text, &fresh, record);
    zuadeutils::copyStdStringToOtString(c.text, &existing, record);
    EXPECT_EQ(record.code, 0);
    // Stops the test here, since hostText would dereference a null handle.
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(hostText(fresh), c.hostBytes);
    EXPECT_EQ(hostText(existing), c.hostBytes);
    dispose(fresh);
    dispose(existing);
}

// E9 80 is an incomplete UTF-8 sequence. Getting the same two bytes back shows that the narrow
// copy neither validates nor converts its input.
INSTANTIATE_TEST_SUITE_P(Texts, OtStringWrite,
                         testing::Values(WriteCase{"Empty", "", ""}, WriteCase{"Plain", "abc", "abc"},
                                         WriteCase{"LastNul", "abc\0"s, "abc"}, WriteCase{"InnerNul", "a\0b"s, "a\0b"s},
                                         WriteCase{"HighBytes", "\xE9\x80", "\xE9\x80"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WideCase {
    const char* name;
    std::wstring wide;
    std::string hostBytes;
    bool needsWesternCodePage;
};

void PrintTo(const WideCase& c, std::ostream* out)
{
    *out << c.name;
}

class OtStringWriteWide : public testsupport::HostTest, public testing::WithParamInterface<WideCase> {};

// The bytes stop at the first NUL of the converted text; the rest of the block is zero.
TEST_P(OtStringWriteWide, StoresTheTextInTheSystemCodePage)
{
    const WideCase c = GetParam();
    if (c.needsWesternCodePage && !westernCodePage()) GTEST_SKIP() << "needs code page 1252";
    OtString fresh = nullptr;
    OtString existing = newHostText("previous text");
    PlatformStatus record;
    zuadeutils::copyWideToOtString(c.wide, &fresh, record);
    zuadeutils::copyWideToOtString(c.wide, &existing, record);
    EXPECT_EQ(record.code, 0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(hostText(fresh), c.hostBytes);
    EXPECT_EQ(hostText(existing), c.hostBytes);
    dispose(fresh);
    dispose(existing);
}

// InnerNul has four wide characters, so the block gets a length of 4. The bytes after "a" are
// zero: "b" and "c" are lost, but the length does not shrink to 1.
INSTANTIATE_TEST_SUITE_P(Texts, OtStringWriteWide,
                         testing::Values(WideCase{"Empty", L"", "", false}, WideCase{"Plain", L"abc", "abc", false},
                                         WideCase{"InnerNul", L"a\0bc"s, "a\0\0\0"s, false},
                                         WideCase{"Western", L"caf\u00E9", "caf\xE9", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused resize is reported for every text, the empty one too, and the old text stays.
TEST_F(OtStringTest, RefusedResizeReportsHandleNotSized)
{
    for (const std::string& text : {"new"s, ""s}) {
        OtString narrow = newHostText("old");
        OtString wide = newHostText("old");
        PlatformStatus narrowRecord;
        PlatformStatus wideRecord;
        // One refusal for each of the two conversions below.
        host_.failResizes(2);
        zuadeutils::copyStdStringToOtString(text, &narrow, narrowRecord);
        // Widening character by character is enough because these texts are plain ASCII.
        zuadeutils::copyWideToOtString(std::wstring(text.begin(), text.end()), &wide, wideRecord);
        for (const PlatformStatus* record : {&narrowRecord, &wideRecord}) {
            EXPECT_EQ(record->code, kHandleNotSized) << '"' << text << '"';
            EXPECT_STREQ(record->file, "zuadeutils/nOTConvert");
            EXPECT_STREQ(record->component, "zuotai_tt");
        }
        // hostText also compares the block size with the length, so this shows that neither of
        // them changed.
        EXPECT_EQ(hostText(narrow), "old");
        EXPECT_EQ(hostText(wide), "old");
        dispose(narrow);
        dispose(wide);
    }
}

TEST_F(OtStringTest, RefusedNewHandleLeavesTheVariableNull)
{
    for (const std::string& text : {"new"s, ""s}) {
        OtString narrow = nullptr;
        OtString wide = nullptr;
        PlatformStatus narrowRecord;
        PlatformStatus wideRecord;
        // A null variable makes the conversion ask for a new handle, so allocations are refused
        // here and not resizes. Nothing gets created, so nothing is disposed.
        host_.failAllocations(2);
        zuadeutils::copyStdStringToOtString(text, &narrow, narrowRecord);
        zuadeutils::copyWideToOtString(std::wstring(text.begin(), text.end()), &wide, wideRecord);
        EXPECT_EQ(narrowRecord.code, kHandleNotSized);
        EXPECT_EQ(wideRecord.code, kHandleNotSized);
        EXPECT_EQ(narrow, nullptr);
        EXPECT_EQ(wide, nullptr);
    }
}

// A text ending in NUL is sized twice; when the second is refused, the first stands.
TEST_F(OtStringTest, RefusedSecondSizingKeepsTheFirst)
{
    OtString handle = nullptr;
    PlatformStatus record;
    // The first sizing creates the handle, which is an allocation and does not use up this
    // refusal. The refusal meets the second sizing, from 4 bytes down to 3.
    host_.failResizes(1);
    zuadeutils::copyStdStringToOtString("abc\0"s, &handle, record);
    EXPECT_EQ(record.code, kHandleNotSized);
    EXPECT_STREQ(record.file, "zuadeutils/nOTConvert");
    ASSERT_NE(handle, nullptr);
    // Still the length with the NUL counted, because the cut to 3 was refused.
    EXPECT_EQ((*handle)->length, 4);
    dispose(handle);
}

TEST_F(OtStringTest, WritingAfterAnErrorCallsNoHostFunction)
{
    OtString handle = newHostText("old");
    // Read after newHostText, so that the helper's own host call stays out of the comparison.
    const int64_t calls = host_.calls();
    PlatformStatus narrowRecord = failedRecord();
    PlatformStatus wideRecord = failedRecord();
    zuadeutils::copyStdStringToOtString("new", &handle, narrowRecord);
    zuadeutils::copyWideToOtString(L"new", &handle, wideRecord);
    // Compared before hostText runs, because that helper calls the host itself.
    EXPECT_EQ(host_.calls(), calls);
    EXPECT_EQ(narrowRecord.code, kEarlierError);
    EXPECT_EQ(wideRecord.code, kEarlierError);
    EXPECT_EQ(hostText(handle), "old");
    dispose(handle);
}

// A handle passed by value is written in place; a null one has no variable to take a new handle,
// so it receives nothing and the record stays as it is.
TEST_F(OtStringTest, HandleByValueIsWrittenInPlaceAndANullOneReceivesNothing)
{
    OtString handle = newHostText("old");
    // The text grows from 3 to 6 bytes and then shrinks to 4. The block may move each time, but
    // the caller's handle value must stay valid.
    const OtString before = handle;
    PlatformStatus record;
    zuadeutils::copyStdStringToOtString("narrow", handle, record);
    EXPECT_EQ(hostText(handle), "narrow");
    zuadeutils::copyWideToOtString(L"wide", handle, record);
    EXPECT_EQ(hostText(handle), "wide");
    EXPECT_EQ(handle, before);

    const int64_t calls = host_.calls();
    // The typed null picks the form that takes a handle by value; a bare nullptr would fit a
    // pointer to a variable just as well.
    zuadeutils::copyStdStringToOtString("lost", OtString{nullptr}, record);
    zuadeutils::copyWideToOtString(L"lost", OtString{nullptr}, record);
    EXPECT_EQ(host_.calls(), calls);
    EXPECT_EQ(record.code, 0);
    dispose(handle);
}

// The length field is an int32_t, so 0x7FFFFFFF is its largest value and 0x80000000 no longer
// fits. The check takes just the number, so no text of that size has to exist.
TEST(OtStringLength, HostTextsHoldUpTo31BitsOfBytes)
{
    PlatformStatus record;
    EXPECT_TRUE(zuadeutils::fitsOtString(0x7FFFFFFF, record));
    EXPECT_EQ(record.code, 0);
    EXPECT_FALSE(zuadeutils::fitsOtString(0x80000000, record));
    EXPECT_EQ(record.code, kHandleNotSized);
    EXPECT_STREQ(record.file, "zuadeutils/internal/nOTInternalUtils");
}

// --- Raw handle operations ---------------------------------------------------------------------

TEST_F(OtStringTest, ResizeOfANullVariableThatTheHostRefuses)
{
    OtString handle = nullptr;
    host_.failAllocations(1);
    // The raw operations return the host's code, here 2, and fill no record.
    EXPECT_EQ(zuadeutils::resizeOtString(&handle, 3), 2);
    EXPECT_EQ(handle, nullptr);
}

TEST_F(OtStringTest, ResizePassesTheHostsCodeAndKeepsTheLengthOnRefusal)
{
    OtString handle = newHostText("abc");
    host_.failResizes(1);
    EXPECT_EQ(zuadeutils::resizeOtString(&handle, 10), 2);
    // The refused resize must not write 10 here, or the length would reach past the 7-byte block.
    EXPECT_EQ((*handle)->length, 3);
    // The single refusal is used up, so the same handle can now grow from 3 to 10 bytes.
    EXPECT_EQ(zuadeutils::setOtString(&handle, "abcdefghij", 10), 0);
    EXPECT_EQ(hostText(handle), "abcdefghij");
    EXPECT_EQ(zuadeutils::otStringText(handle), reinterpret_cast<char*>(*handle) + 4);
    // A null handle and a handle without a block both give a null text pointer.
    OtStringBlock* noBlock = nullptr;
    EXPECT_EQ(zuadeutils::otStringText(&noBlock), nullptr);
    EXPECT_EQ(zuadeutils::otStringText(nullptr), nullptr);
    dispose(handle);
}

// --- Host text arrays --------------------------------------------------------------------------

OtStringArray newHostArray(int32_t count, std::initializer_list<OtString> items)
{
    // Elements start at offset 8, which keeps the 8-byte handles aligned after the 4-byte count.
    // The count is a separate argument so that a test can store one that does not match the items,
    // such as -1 with none.
    auto handle = reinterpret_cast<OtStringArray>(host::DSNewHandle(8 + 8 * items.size()));
    (*handle)->count = count;
    std::memcpy(reinterpret_cast<uint8_t*>(*handle) + 8, items.begin(), 8 * items.size());
    return handle;
}

// Disposes the array after checking it, so the caller must not use the handle again. An empty
// array still owns a block, made of the 8 leading bytes alone.
void expectEmptyArray(OtStringArray& handle)
{
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ((*handle)->count, 0);
    EXPECT_EQ(host::DSGetHandleSize(host::asHandle(handle)), 8u);
    host::DSDisposeHandle(host::asHandle(handle));
}

// The fixture fails the test if an element or the old array is left alive or disposed twice.
TEST_F(OtStringTest, ClearDisposesEveryElementAndTheArray)
{
    // The null element has to be passed over, while the empty text is a live handle that has to be
    // disposed like the others.
    OtStringArray array = newHostArray(4, {newHostText("a"), nullptr, newHostText("bc"), newHostText("")});
    EXPECT_EQ(zuadeutils::clearOtStringArray(OtStringArrayHolder{&array}), 0);
    expectEmptyArray(array);
}

TEST_F(OtStringTest, ClearOfANegativeCountDisposesNoElement)
{
    for (int32_t count : {-1, -1000}) {
        OtStringArray array = newHostArray(count, {});
        // Kept for comparing values; it must not be dereferenced once the array has been cleared.
        const OtStringArray old = array;
        // A negative count is treated as zero: the end equals the first element's address, so a
        // walk up to it visits nothing.
        EXPECT_EQ(zuadeutils::otStringArrayEnd(OtStringArrayHolder{&array}),
                  reinterpret_cast<OtString*>(reinterpret_cast<uint8_t*>(*array) + 8));
        EXPECT_EQ(zuadeutils::clearOtStringArray(OtStringArrayHolder{&array}), 0);
        EXPECT_NE(array, old) << "the handle is replaced";
        expectEmptyArray(array);
    }
}

TEST_F(OtStringTest, ClearOfANullVariableMakesAnArray)
{
    OtStringArray array = nullptr;
    EXPECT_EQ(zuadeutils::clearOtStringArray(OtStringArrayHolder{&array}), 0);
    expectEmptyArray(array);
    // Without a variable there is no place to store a new array, and the call answers 2.
    EXPECT_EQ(zuadeutils::clearOtStringArray(OtStringArrayHolder{nullptr}), 2);
}

TEST_F(OtStringTest, ClearThatCannotMakeTheNewArray)
{
    OtStringArray array = newHostArray(1, {newHostText("a")});
    // Armed after the array and its element exist, so that the refusal meets the replacement
    // array.
    host_.failAllocations(1);
    EXPECT_EQ(zuadeutils::clearOtStringArray(OtStringArrayHolder{&array}), 2);
    // The old array is not kept when its replacement is refused. A caller has to expect a null
    // variable after a failed clear.
    EXPECT_EQ(array, nullptr);
}

TEST_F(OtStringTest, ArrayEndFollowsTheCount)
{
    // Null elements are enough here, since the end is worked out from the count; only the array
    // itself is disposed below.
    OtStringArray array = newHostArray(2, {nullptr, nullptr});
    auto* items = reinterpret_cast<OtString*>(reinterpret_cast<uint8_t*>(*array) + 8);
    EXPECT_EQ(zuadeutils::otStringArrayEnd(OtStringArrayHolder{&array}), items + 2);
    OtStringArray none = nullptr;
    OtStringArrayBlock* noBlock = nullptr;
    OtStringArray blockless = &noBlock;
    // The three null levels in turn: no variable, a variable without an array, and an array handle
    // without a block.
    EXPECT_EQ(zuadeutils::otStringArrayEnd(OtStringArrayHolder{nullptr}), nullptr);
    EXPECT_EQ(zuadeutils::otStringArrayEnd(OtStringArrayHolder{&none}), nullptr);
    EXPECT_EQ(zuadeutils::otStringArrayEnd(OtStringArrayHolder{&blockless}), nullptr);
    host::DSDisposeHandle(host::asHandle(array));
}

} // namespace
