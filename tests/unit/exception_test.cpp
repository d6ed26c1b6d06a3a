#include "zuerr/Exception.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"
#include "zuerr/errors.h"
#include "zuferry/cpp/exception.h"
#include "zuotai/exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using zuerr::Status;

constexpr zuerr::ErrorCode kSomeError{-200088, "nZUMSTS::kErrorInvalidTask"};
constexpr zuerr::ErrorCode kOtherError{-200089, "nZUMSTS::kErrorDuplicateTask"};
constexpr zuerr::ErrorCode kSomeWarning{200010, "nZUMSTS::kWarningSome"};

std::string textOf(const Status& status)
{
    return status.text() != nullptr ? status.text() : "<none>";
}

TEST(ThrowIfFailed, LeavesSuccessAndWarningsAlone)
{
    for (const int32_t code : {0, 5}) {
        Status status;
        status.setCode(code);
        status.setJsonText(R"({"a":1})");
        EXPECT_NO_THROW(zuerr::throwIfFailed(status));
        EXPECT_EQ(status.code, code);
        EXPECT_EQ(textOf(status), R"({"a":1})");
    }
}

TEST(ThrowIfFailed, MovesTheInformationIntoTheException)
{
    Status status;
    status.fail(kSomeError);
    const std::string text = textOf(status);
    try {
        zuerr::throwIfFailed(status);
        FAIL() << "nothing thrown";
    } catch (const zuerr::Exception& caught) {
        EXPECT_EQ(caught.status().code, -200088);
        EXPECT_EQ(std::string(caught.what()), text);
    }
    EXPECT_EQ(status.code, -200088);
    EXPECT_EQ(status.info, nullptr);
}

TEST(Exception, WhatIsTheSameTextThroughEveryBase)
{
    Status status;
    status.fail(kSomeError);
    const std::string text = textOf(status);
    try {
        zuerr::throwIfFailed(status);
    } catch (const std::exception& caught) {
        EXPECT_EQ(std::string(caught.what()), text);
        try {
            throw;
        } catch (const zuerr::ExceptionBase& again) {
            EXPECT_EQ(std::string(again.what()), text);
            EXPECT_EQ(again.what(), caught.what());
        }
    }
}

TEST(Exception, CopyTakesTheStatusAndWhatOfNoBufferIsEmpty)
{
    Status status;
    status.fail(kSomeError);
    const std::string text = textOf(status);
    zuerr::Exception original(status);
    const zuerr::Exception copy(original);
    EXPECT_EQ(std::string(copy.what()), text);
    EXPECT_EQ(std::string(original.what()), "");
    EXPECT_EQ(original.status().code, -200088);

    Status bare;
    bare.setCode(-7);
    const zuerr::Exception noText(bare);
    EXPECT_EQ(noText.status().code, -7);
    EXPECT_EQ(std::string(noText.what()), "");
}

TEST(ThrowIfFailed, PlatformRecordBecomesItsSourceMembers)
{
    zuerr::PlatformStatus record;
    const int line = __LINE__ + 1;
    record.fail(zuerr::kErrorBadPointer);
    try {
        zuerr::throwIfFailed(record);
        FAIL() << "nothing thrown";
    } catch (const zuerr::Exception& caught) {
        EXPECT_EQ(caught.status().code, -50004);
        EXPECT_EQ(std::string(caught.what()), R"({"file":"tests/unit/exception_test","line":)" + std::to_string(line) +
                                                  R"(,"component":"zuotai_tt"})");
    }
    zuerr::PlatformStatus warning;
    warning.code = 3;
    EXPECT_NO_THROW(zuerr::throwIfFailed(warning));
}

TEST(ThrowingStatus, ThrowsItsErrorWhenItEnds)
{
    std::string what;
    try {
        zuerr::ThrowingStatus status;
        status.fail(kSomeError);
    } catch (const zuerr::Exception& caught) {
        EXPECT_EQ(caught.status().code, -200088);
        what = caught.what();
    }
    EXPECT_EQ(what.rfind(R"({"error_constant":"nZUMSTS::kErrorInvalidTask","file":"tests/unit/exception_test")", 0), 0u)
        << what;

    EXPECT_NO_THROW({
        zuerr::ThrowingStatus status;
        status.fail(kSomeWarning);
    });
}

// Ends a ThrowingStatus that holds an error from a destructor run by unwinding.
struct FailsOnTheWayOut {
    ~FailsOnTheWayOut()
    {
        zuerr::ThrowingStatus status;
        status.fail(kSomeError);
    }
};

TEST(ThrowingStatus, DropsItsErrorWhileAnotherExceptionPropagates)
{
    std::string what;
    try {
        FailsOnTheWayOut guard;
        throw std::runtime_error("first");
    } catch (const std::runtime_error& caught) {
        what = caught.what();
    }
    EXPECT_EQ(what, "first");
}

using Translator = void (*)(Status&);

void translate(Translator translator, const std::function<void()>& raise, Status& status)
{
    try {
        raise();
    } catch (...) {
        translator(status);
    }
}

struct OwnFault : std::exception {
    const char* what() const noexcept override { return "own fault"; }
};

// Each standard row: its code, constant and text at a line of the translator's own file.
void expectStandardRows(Translator translator, const std::string& file)
{
    struct Row {
        std::function<void()> raise;
        int32_t code;
        const char* constant;
        const char* what;
    };
    const Row rows[] = {
        {[] { throw std::bad_alloc(); }, -52000, "zuapalerr_memoryFull", "std::bad_alloc"},
        {[] { throw std::out_of_range("index 7"); }, -52005, "zuapalerr_invalidParameter", "index 7"},
        {[] { throw std::runtime_error("boom \"now\""); }, -50150, "zupalerr_softwareFault", R"(boom \"now\")"},
        {[] { throw OwnFault(); }, -50150, "zupalerr_softwareFault", "own fault"},
    };
    std::set<int32_t> lines;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.constant);
        Status status;
        translate(translator, row.raise, status);
        EXPECT_EQ(status.code, row.code);
        const std::string text = textOf(status);
        const std::string head =
            std::string(R"({"error_constant":")") + row.constant + R"(","file":")" + file + R"(","line":)";
        const std::string tail =
            std::string(R"(,"component":"zuotai_tt_mbcs","std_exception_what":")") + row.what + R"("})";
        ASSERT_GT(text.size(), head.size() + tail.size()) << text;
        EXPECT_EQ(text.substr(0, head.size()), head);
        EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
        const std::string line = text.substr(head.size(), text.size() - head.size() - tail.size());
        EXPECT_EQ(line.find_first_not_of("0123456789"), std::string::npos) << line;
        lines.insert(zuerr::jsonParseInt(zuerr::jsonFindMember(text.c_str(), "line")));
    }
    EXPECT_EQ(lines.size(), 3u) << "one line for each of the three standard rows";
}

const Translator kHostTranslator = static_cast<Translator>(&nZUOTAI100::statusFromCurrentException);
const Translator kAdapterTranslator = &zuferry::statusFromCurrentException;

TEST(Translation, StandardExceptionsGiveTheirRowsCodes)
{
    expectStandardRows(kHostTranslator, "zuotai/exception");
    expectStandardRows(kAdapterTranslator, "zuferry/cpp/exception");
}

TEST(Translation, CarriedStatusIsMergedWithItsInformation)
{
    Status carried;
    carried.fail(kSomeWarning);
    const std::string text = textOf(carried);
    const auto raiseWarning = [&] { throw zuerr::Exception(carried); };
    Status status;
    translate(kHostTranslator, raiseWarning, status);
    EXPECT_EQ(status.code, 200010);
    EXPECT_EQ(textOf(status), text);

    // An error already in the status stays, whatever arrives.
    Status failed;
    failed.fail(kSomeError);
    const std::string first = textOf(failed);
    const auto raiseError = [] {
        Status other;
        other.fail(kOtherError);
        zuerr::throwIfFailed(other);
    };
    for (const auto& raise :
         {std::function<void()>(raiseError), std::function<void()>([] { throw std::bad_alloc(); })}) {
        for (const Translator translator : {kHostTranslator, kAdapterTranslator}) {
            translate(translator, raise, failed);
            EXPECT_EQ(failed.code, -200088);
            EXPECT_EQ(textOf(failed), first);
        }
    }
}

TEST(Translation, ForeignExceptionsPassThrough)
{
    for (const Translator translator : {kHostTranslator, kAdapterTranslator}) {
        Status status;
        int caught = 0;
        try {
            translate(
                translator, [] { throw 42; }, status);
        } catch (int value) {
            caught = value;
        }
        EXPECT_EQ(caught, 42);
        EXPECT_EQ(status.code, 0);
        EXPECT_EQ(status.info, nullptr);
    }
}

int raisedLine = 0;

void raiseSomeError()
{
    Status status;
    raisedLine = __LINE__ + 1;
    status.fail(kSomeError);
    zuerr::throwIfFailed(status);
}

void translateIntoRecord(const std::function<void()>& raise, zuerr::PlatformStatus& record)
{
    try {
        raise();
    } catch (...) {
        nZUOTAI100::statusFromCurrentException(record);
    }
}

TEST(Translation, PlatformFormRecordsCodeAndPlaceOnly)
{
    const struct {
        std::function<void()> raise;
        int32_t code;
    } rows[] = {
        {[] { throw std::bad_alloc(); }, -52000},
        {[] { throw std::invalid_argument("x"); }, -52005},
        {[] { throw std::runtime_error("x"); }, -50150},
    };
    std::set<uint32_t> lines;
    for (const auto& row : rows) {
        zuerr::PlatformStatus record;
        translateIntoRecord(row.raise, record);
        EXPECT_EQ(record.code, row.code);
        EXPECT_STREQ(record.file, "zuotai/exception");
        EXPECT_STREQ(record.component, "zuotai_tt");
        EXPECT_GT(record.line, 0u);
        lines.insert(record.line);
    }
    EXPECT_EQ(lines.size(), 3u);

    zuerr::PlatformStatus record;
    translateIntoRecord(&raiseSomeError, record);
    EXPECT_EQ(record.code, -200088);
    EXPECT_STREQ(record.file, "tests/unit/exception_test");
    EXPECT_EQ(record.line, static_cast<uint32_t>(raisedLine));
    // A status's component reaches the record as its last nine characters.
    EXPECT_STREQ(record.component, "i_tt_mbcs");
}

} // namespace
