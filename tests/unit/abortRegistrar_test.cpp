#include "foundation/host/hostFunctions.h"
#include "foundation/host/hostModule.h"
#include "hostRuntime.h"
#include "hostSessions.h"
#include "reportText.h"
#include "zuerr/Status.h"
#include "zuotai/tOTAbortRegistrar.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace {

using nZUOTAI100::tOTAbortRegistrar;
using testsupport::sessionLog;

constexpr int32_t kEarlierError = -200088;
constexpr int32_t kRegistrationRefused = -50405;
// Needs 41 bits, so a task value cut to 32 bits on its way through the host would no longer match.
constexpr uint64_t kTaskValue = 0x123456789ABull;

std::atomic<uint64_t> gAbortedTask{0};

host::MgErr abortTask(uint64_t taskValue)
{
    gAbortedTask = taskValue;
    return 0;
}

// One log line per call: the procedure, the task value in decimal and 6. The removal line has null
// and 0 in the first two places and the same 6, so joining the two strings also states the order.
const std::string kRegistration =
    "RTSetCleanupProc(" + testsupport::procedureText(&abortTask) + "|" + std::to_string(kTaskValue) + "|6)\n";
const std::string kRemoval = "RTSetCleanupProc(null|0|6)\n";

class AbortRegistrar : public testsupport::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        host::setModuleOverride(host_.module());
    }
    void TearDown() override
    {
        // Has to come before the base TearDown, while the host can still be asked.
        EXPECT_EQ(testsupport::liveCleanupProcedures(host_), 0) << "a cleanup procedure was left registered";
        host::setModuleOverride(nullptr);
        HostTest::TearDown();
    }
};

// While the scope lasts, the host's abort reaches the procedure with the task value.
TEST_F(AbortRegistrar, RegistersTheProcedureForTheScopeOnly)
{
    zuerr::Status status;
    {
        tOTAbortRegistrar registrar(&abortTask, kTaskValue, status);
        EXPECT_TRUE(registrar.isRegistered());
        EXPECT_EQ(status.code, 0);
        EXPECT_EQ(sessionLog(host_), kRegistration);
        EXPECT_EQ(host_.entry<int32_t()>("StandinRunCleanupProcedures")(), 1);
        EXPECT_EQ(gAbortedTask, kTaskValue);
    }
    EXPECT_EQ(sessionLog(host_), kRegistration + kRemoval);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(status.text(), nullptr);
}

TEST_F(AbortRegistrar, AWarningDoesNotStopTheRegistration)
{
    zuerr::Status status;
    status.setCode(200052);
    {
        tOTAbortRegistrar registrar(&abortTask, kTaskValue, status);
        EXPECT_TRUE(registrar.isRegistered());
    }
    EXPECT_EQ(status.code, 200052);
    EXPECT_EQ(sessionLog(host_), kRegistration + kRemoval);
}

TEST_F(AbortRegistrar, AnExceptionStillRemovesTheRegistration)
{
    zuerr::Status status;
    EXPECT_THROW(
        {
            tOTAbortRegistrar registrar(&abortTask, kTaskValue, status);
            throw std::runtime_error("blocked call failed");
        },
        std::runtime_error);
    EXPECT_EQ(sessionLog(host_), kRegistration + kRemoval);
}

// Any answer other than 0 is a refusal, and a refused registration is never removed.
TEST_F(AbortRegistrar, ARefusalReports50405AndRemovesNothing)
{
    for (const int32_t answer : {1, -7}) {
        // Both rounds share one host, so without clearing the log the second round would find two
        // registration lines.
        host_.entry<void()>("StandinClearSessionLog")();
        testsupport::setCleanupResult(host_, answer);
        zuerr::Status status;
        {
            tOTAbortRegistrar registrar(&abortTask, kTaskValue, status);
            EXPECT_FALSE(registrar.isRegistered()) << answer;
            EXPECT_EQ(status.code, kRegistrationRefused) << answer;
        }
        EXPECT_EQ(testsupport::withoutLine(testsupport::textOf(status)),
                  R"({"file":"zuotai/tOTAbortRegistrar","line":0,"component":"zuotai_tt"})");
        EXPECT_EQ(sessionLog(host_), kRegistration) << answer;
    }
}

TEST_F(AbortRegistrar, RegistersNothingAfterAnError)
{
    // Counting all host calls is stricter than reading the log: a call that leaves no log line
    // would still show.
    const int64_t calls = host_.calls();
    zuerr::Status status;
    status.setCode(kEarlierError);
    {
        tOTAbortRegistrar registrar(&abortTask, kTaskValue, status);
        EXPECT_FALSE(registrar.isRegistered());
    }
    EXPECT_EQ(status.code, kEarlierError);
    EXPECT_EQ(status.text(), nullptr);
    EXPECT_EQ(host_.calls(), calls);
}

} // namespace
