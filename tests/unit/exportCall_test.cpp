// The frame of every export: when the host's extended error text is written under each report
// condition, that the call log records the same text and the returned code, and what the guard
// makes of what the work throws. The host's texts made for the log are given back (the fixture
// checks that no handle is left).

#include "../api/support/callLogView.h"
#include "hostRuntime.h"
#include "zuerr/Exception.h"
#include "zuotai_tt/frames/exportCall.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using frames::Report;
using testsupport::CallLogView;

constexpr int32_t kInvalidTask = -200088;
// A warning, being positive, that errorsAndNotDone picks out from the others; kOtherWarning stands
// for those it leaves unwritten.
constexpr int32_t kNotDone = 200052;
constexpr int32_t kOtherWarning = 200010;
constexpr int32_t kBadSelector = -50003;
constexpr int32_t kSoftwareFault = -50150;
constexpr int32_t kInvalidParameter = -52005;

// Makes string handles through the host's own memory functions and owns them until the end of the
// test, so that a test can hand them to finish() without giving them back itself.
class ExportCallTest : public testsupport::HostTest {
protected:
    void TearDown() override
    {
        // Has to come before the base class's TearDown, whose check for handles left over would
        // otherwise count these.
        for (OtString handle : texts_) host_.entry<int32_t(OtString)>("DSDisposeHandle")(handle);
        HostTest::TearDown();
    }

    OtString text(std::string_view bytes)
    {
        // The block behind the handle is a four-byte length followed by the characters without a
        // terminator. "untouched" thus needs 4 + 9 = 13 bytes.
        auto handle = reinterpret_cast<OtString>(host_.entry<uint8_t**(size_t)>("DSNewHandle")(bytes.size() + 4));
        (*handle)->length = static_cast<int32_t>(bytes.size());
        std::memcpy(reinterpret_cast<char*>(*handle) + 4, bytes.data(), bytes.size());
        texts_.push_back(handle);
        return handle;
    }
    static std::string textOf(OtString handle)
    {
        // A null handle and a handle to a null block both count as an empty string.
        if (handle == nullptr || *handle == nullptr) return {};
        return std::string(reinterpret_cast<const char*>(*handle) + 4, static_cast<size_t>((*handle)->length));
    }

private:
    std::vector<OtString> texts_;
};

// ---- Report conditions ----

struct ReportCase {
    // Also becomes the last part of the test's name, where GoogleTest allows just letters, digits
    // and underscores and wants no name twice.
    const char* name;
    Report report;
    int32_t code;
    bool written;
};

void PrintTo(const ReportCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReportCondition : public ExportCallTest, public testing::WithParamInterface<ReportCase> {};

// Four records are expected for the call. The second holds the logged error text, and the third
// the returned code with a flag that is 1 for success and warnings and 0 for errors.
TEST_P(ReportCondition, DecidesTheHostsTextAndTheLoggedTextAlike)
{
    const ReportCase& c = GetParam();
    CallLogView::offer();
    // Filled beforehand, so that a text that was left alone can be told from one that was
    // overwritten with nothing.
    OtString errorInfo = text("untouched");
    frames::ExportCall call("KexSome", c.report);
    call.recordNoParams();
    call.run([&](zuerr::Status& status) { status.fail({c.code, "kSome"}); });
    EXPECT_EQ(call.finish(errorInfo), c.code);

    const auto records = CallLogView::lastCall();
    // Stops the test here, since the lines below index into the records.
    ASSERT_EQ(records.size(), 4u);
    const std::string logged = CallLogView::text(records[1]);
    if (c.written) {
        EXPECT_EQ(textOf(errorInfo).rfind("<append>", 0), 0u) << textOf(errorInfo);
        // The log may hold just the beginning of the host's text, so the comparison is cut to the
        // logged length. An empty log would pass it, which is why the next line rules that out.
        EXPECT_EQ(logged, textOf(errorInfo).substr(0, logged.size()));
        EXPECT_NE(logged, "");
    } else {
        EXPECT_EQ(textOf(errorInfo), "untouched");
        EXPECT_EQ(logged, "");
    }
    EXPECT_EQ(CallLogView::value<int32_t>(records[2]), c.code);
    EXPECT_EQ(records[2].flag, c.code >= 0 ? 1 : 0);
}

// The same warning 200052 is left out under errors and written under the other two conditions,
// while 200010 is written under errorsAndWarnings alone. A code of 0 is not written even under the
// widest condition.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ReportCondition,
    testing::Values(ReportCase{"ErrorsOnAnError", Report::errors, kInvalidTask, true},
                    ReportCase{"ErrorsOnNotDone", Report::errors, kNotDone, false},
                    ReportCase{"ErrorsOnAWarning", Report::errors, kOtherWarning, false},
                    ReportCase{"NotDoneOnAnError", Report::errorsAndNotDone, kInvalidTask, true},
                    ReportCase{"NotDoneOnNotDone", Report::errorsAndNotDone, kNotDone, true},
                    ReportCase{"NotDoneOnAWarning", Report::errorsAndNotDone, kOtherWarning, false},
                    ReportCase{"WarningsOnAnError", Report::errorsAndWarnings, kInvalidTask, true},
                    ReportCase{"WarningsOnNotDone", Report::errorsAndWarnings, kNotDone, true},
                    ReportCase{"WarningsOnAWarning", Report::errorsAndWarnings, kOtherWarning, true},
                    ReportCase{"WarningsOnSuccess", Report::errorsAndWarnings, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A handle variable of the host's that holds no text is given one; a missing variable nothing.
TEST_F(ExportCallTest, TheHostsVariableIsGivenATextOfItsOwn)
{
    OtString variable = nullptr;
    frames::ExportCall call("KexSome");
    call.run([](zuerr::Status& status) { status.fail({kInvalidTask, "kSome"}); });
    EXPECT_EQ(call.finish(&variable), kInvalidTask);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(textOf(variable).rfind("<append>", 0), 0u);
    // This handle was made by finish() and not by text(), so TearDown does not know it and it has
    // to be given back here.
    host_.entry<int32_t(OtString)>("DSDisposeHandle")(variable);

    frames::ExportCall second("KexSome");
    second.run([](zuerr::Status& status) { status.fail({kInvalidTask, "kSome"}); });
    // The cast selects the overload that takes the address of a variable; a bare null would fit
    // the one that takes a handle just as well. The code is returned even though there is nowhere
    // to put the text.
    EXPECT_EQ(second.finish(static_cast<OtString*>(nullptr)), kInvalidTask);
}

// ---- The guard ----

struct ThrowCase {
    const char* name;
    bool earlierError;
    // A plain function pointer, to which the lambdas of the rows convert because they capture
    // nothing.
    void (*thrower)();
    int32_t code;
};

void PrintTo(const ThrowCase& c, std::ostream* out)
{
    *out << c.name;
}

// Throws an error that already has a code of its own, which the guard is to keep instead of
// choosing a general one.
void throwCarriedStatus()
{
    zuerr::Status carried;
    carried.fail({kBadSelector, "kCarried"});
    throw zuerr::Exception(carried);
}

class Guard : public ExportCallTest, public testing::WithParamInterface<ThrowCase> {};

// The exception has to end the work at once, which the flag shows, and must not leave run(), so
// that finish() can still write the text and return a code.
TEST_P(Guard, TurnsWhatTheWorkThrowsIntoTheStatus)
{
    const ThrowCase& c = GetParam();
    OtString errorInfo = text("");
    frames::ExportCall call("KexSome");
    bool after = false;
    call.run([&](zuerr::Status& status) {
        if (c.earlierError) status.fail({kInvalidTask, "kEarlier"});
        c.thrower();
        after = true;
    });
    EXPECT_FALSE(after);
    EXPECT_EQ(call.finish(errorInfo), c.code);
    EXPECT_EQ(textOf(errorInfo).rfind("<append>", 0), 0u);
}

// With a clean status the carried -50003 is taken over; after an earlier -200088 that one stays. A
// std::logic_error becomes -52005, and a thrown int, which has no text to give, becomes -50150.
INSTANTIATE_TEST_SUITE_P(
    Throws, Guard,
    testing::Values(ThrowCase{"ACarriedStatus", false, &throwCarriedStatus, kBadSelector},
                    // The merge rule: the first error stays.
                    ThrowCase{"ACarriedStatusAfterAnError", true, &throwCarriedStatus, kInvalidTask},
                    ThrowCase{"ALogicError", false, [] { throw std::logic_error("bad"); }, kInvalidParameter},
                    // Not even what is no standard exception reaches the host.
                    ThrowCase{"SomethingElse", false, [] { throw 7; }, kSoftwareFault}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
