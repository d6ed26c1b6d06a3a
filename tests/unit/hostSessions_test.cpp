#include "foundation/host/hostFunctions.h"
#include "foundation/host/hostModule.h"
#include "hostRuntime.h"
#include "hostSessions.h"
#include "reportText.h"
#include "zuerr/Status.h"
#include "zuerr/json.h"
#include "zuotai/otTaskRegistration.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;
using nZUOTAI100::SessionKind;
using testsupport::sessionLog;
using testsupport::textOf;
using testsupport::withoutLine;

constexpr int32_t kEarlierError = -200088;
constexpr int32_t kMemoryFull = -52000;
constexpr int32_t kRegistrationRefused = -224504;
constexpr int32_t kUnregistrationRefused = -224505;
constexpr const char* kRaisedHere = R"({"file":"zuotai/otTaskRegistration","line":0,"component":"zuotai_tt"})";
// Wider than 32 bits, so that a narrowed argument shows.
constexpr uint64_t kTaskValue = 0x123456789ABull;
constexpr uintptr_t kRefnum = 0x7000000042ull;
// The ten texts of a registration; the session name is the seventh.
constexpr int32_t kTextsMade = 10;
constexpr int32_t kSessionNameText = 6;

const std::string kTask = std::to_string(kTaskValue);
const std::string kRef = std::to_string(kRefnum);

int32_t lineOf(const zuerr::Status& status)
{
    const char* line = status.text() != nullptr ? zuerr::jsonFindMember(status.text(), "line") : nullptr;
    return line != nullptr ? zuerr::jsonParseInt(line) : 0;
}

// Runs each test against one build of the host, which serves the library's calls.
class HostSessions : public testsupport::HostTest {
protected:
    explicit HostSessions(const char* fileName = "otrt.dll") : HostTest(fileName) {}
    void SetUp() override
    {
        HostTest::SetUp();
        host::setModuleOverride(host_.module());
        name_ = newHostText("Ticker");
    }
    void TearDown() override
    {
        host::DSDisposeHandle(host::asHandle(name_));
        host::setModuleOverride(nullptr);
        HostTest::TearDown();
    }

    OtString newHostText(std::string_view bytes)
    {
        auto handle = reinterpret_cast<OtString>(host::DSNewHandle(bytes.size() + sizeof(int32_t)));
        (*handle)->length = static_cast<int32_t>(bytes.size());
        std::memcpy(reinterpret_cast<char*>(*handle) + sizeof(int32_t), bytes.data(), bytes.size());
        return handle;
    }
    void registerTicker(zuerr::Status& status, SessionKind kind = SessionKind::autoCleanup)
    {
        nZUOTAI100::registerTaskSession(kRefnum, name_, kTaskValue, kind, status);
    }

    OtString name_ = nullptr;
};

// --- The registration each host gets ------------------------------------------------------------

struct HostCase {
    const char* name;
    const char* host;
    int32_t udrClass;
    SessionKind kind;
    std::string call;
};

void PrintTo(const HostCase& c, std::ostream* out)
{
    *out << c.name;
}

class RegistrationByHost : public HostSessions, public testing::WithParamInterface<HostCase> {
protected:
    RegistrationByHost() : HostSessions(GetParam().host) {}
};

TEST_P(RegistrationByHost, UsesTheNewestFunctionWithItsArgumentsInOrder)
{
    const HostCase c = GetParam();
    host_.entry<void(int32_t)>("StandinSetUdrClassRegistered")(c.udrClass);
    zuerr::Status status;
    registerTicker(status, c.kind);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(status.text(), nullptr);
    EXPECT_EQ(sessionLog(host_), c.call + "\n");
    EXPECT_EQ(testsupport::liveSessions(host_), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, RegistrationByHost,
    testing::Values(
        HostCase{"Kind4", "otrt.dll", 0, SessionKind::autoCleanup,
                 "UDRegisterSesnKind4(Ticker|" + kTask + "|ZUKex|Task|21|" + kRef +
                     "|2|zuotaiu.*|1|KexAutoCreateTask|KexAutoCreateSessionWithOTContext|KexAutoDestroyTask|"
                     "KexRegisterEvent|KexUnregisterEvent|0)"},
        HostCase{"Kind4UdrClass", "otrt.dll", 1, SessionKind::manual,
                 "UDRegisterSesnKind4(Ticker|" + kTask + "|Types.udr|Task|21|" + kRef +
                     "|3|zuotaiu.*|1|KexAutoCreateTask|KexAutoCreateSessionWithOTContext|KexAutoDestroyTask|"
                     "KexRegisterEvent|KexUnregisterEvent|0)"},
        HostCase{"KindEvenForAUdrClass", "otrt_nokind4.dll", 1, SessionKind::manual,
                 "UDRegisterSesnKind(Ticker|" + kTask + "|ZUKex|Task|21|" + kRef +
                     "|3|zuotaiu.*|1|KexAutoCreateTask|KexAutoDestroyTask)"},
        HostCase{"Oldest", "otrt_nosessionkinds.dll", 1, SessionKind::autoCleanup,
                 "UDRegisterSesn(Ticker|" + kTask + "|ZUKex|Task|" + kRef +
                     "|2|zuotaiu.*|1|KexAutoCreateTask|KexAutoDestroyTask)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostSessions, AsksTheHostAboutTheUdrClassOfTheTaskSessions)
{
    zuerr::Status status;
    registerTicker(status);
    char typeName[32];
    char className[32];
    int32_t classKind = 0;
    host_.entry<void(char*, char*, int32_t*, int32_t)>("StandinLastUdrQuery")(typeName, className, &classKind,
                                                                              sizeof typeName);
    EXPECT_STREQ(typeName, "Types.udr");
    EXPECT_STREQ(className, "Task");
    EXPECT_EQ(classKind, 21);
}

// The host gets a copy of the caller's handle, bytes unconverted and the last NUL kept, and the
// caller's handle stays usable (the fixture disposes it).
TEST_F(HostSessions, NamesTheSessionWithACopyOfTheCallersBytes)
{
    host::DSDisposeHandle(host::asHandle(name_));
    name_ = newHostText("T\xE9st 1\0"s);
    zuerr::Status status;
    registerTicker(status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(sessionLog(host_).rfind("UDRegisterSesnKind4(T\xE9st 1\0|"s, 0), 0u) << sessionLog(host_);
}

TEST_F(HostSessions, AWarningFromTheHostIsASuccess)
{
    testsupport::setRegistrationResult(host_, 5);
    zuerr::Status status;
    registerTicker(status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(testsupport::liveSessions(host_), 1);
}

// --- Refusals and failures -----------------------------------------------------------------------

class RefusedByHost : public RegistrationByHost {};

TEST_P(RefusedByHost, Reports224504FromThePlatformRecord)
{
    testsupport::setRegistrationResult(host_, -1);
    zuerr::Status status;
    registerTicker(status);
    EXPECT_EQ(status.code, kRegistrationRefused);
    EXPECT_EQ(withoutLine(textOf(status)), kRaisedHere);
    EXPECT_EQ(testsupport::liveSessions(host_), 0);
}

INSTANTIATE_TEST_SUITE_P(Hosts, RefusedByHost,
                         testing::Values(HostCase{"Kind4", "otrt.dll", 0, SessionKind::autoCleanup, ""},
                                         HostCase{"Kind", "otrt_nokind4.dll", 0, SessionKind::autoCleanup, ""},
                                         HostCase{"Oldest", "otrt_nosessionkinds.dll", 0, SessionKind::autoCleanup,
                                                  ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each generation's refusal is raised by a statement of its own.
TEST(RefusedByEachHost, ReportsALineOfItsOwn)
{
    std::set<int32_t> lines;
    for (const char* fileName : {"otrt.dll", "otrt_nokind4.dll", "otrt_nosessionkinds.dll"}) {
        testsupport::HostRuntime runtime(fileName);
        ASSERT_NE(runtime.module(), nullptr) << fileName;
        host::setModuleOverride(runtime.module());
        testsupport::setRegistrationResult(runtime, -1);
        zuerr::Status status;
        nZUOTAI100::registerTaskSession(kRefnum, nullptr, kTaskValue, SessionKind::manual, status);
        EXPECT_EQ(status.code, kRegistrationRefused) << fileName;
        lines.insert(lineOf(status));
        EXPECT_EQ(runtime.liveHandles(), 0) << fileName;
        host::setModuleOverride(nullptr);
    }
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_FALSE(lines.contains(0));
}

// Whichever text the host cannot make, nothing is registered and every text made is disposed
// (the fixture checks); the copy of the name reports a line of its own.
TEST_F(HostSessions, ATextThatCannotBeMadeStopsTheRegistration)
{
    std::set<int32_t> constantLines;
    int32_t nameLine = 0;
    for (int32_t made = 0; made < kTextsMade; ++made) {
        host_.entry<void(int32_t, int32_t)>("StandinFailAllocationsAfter")(made, 1);
        zuerr::Status status;
        registerTicker(status);
        EXPECT_EQ(status.code, kMemoryFull) << made;
        EXPECT_EQ(withoutLine(textOf(status)), kRaisedHere) << made;
        if (made == kSessionNameText) {
            nameLine = lineOf(status);
        } else {
            constantLines.insert(lineOf(status));
        }
    }
    host_.failAllocations(0);
    EXPECT_EQ(sessionLog(host_), "");
    ASSERT_EQ(constantLines.size(), 1u);
    EXPECT_NE(nameLine, *constantLines.begin());
    EXPECT_NE(nameLine, 0);
}

TEST_F(HostSessions, DoesNothingAfterAnError)
{
    const int64_t calls = host_.calls();
    zuerr::Status status;
    status.setCode(kEarlierError);
    registerTicker(status);
    EXPECT_EQ(status.code, kEarlierError);
    EXPECT_EQ(status.text(), nullptr);
    EXPECT_EQ(host_.calls(), calls);
}

// --- Unregistration ------------------------------------------------------------------------------

TEST_F(HostSessions, UnregisterEndsTheHostsSession)
{
    zuerr::Status status;
    registerTicker(status);
    host_.entry<void()>("StandinClearSessionLog")();
    nZUOTAI100::unregisterTaskSession(kRefnum, status);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(sessionLog(host_), "UDUnregisterSesn(" + kRef + ")\n");
    EXPECT_EQ(testsupport::liveSessions(host_), 0);
    EXPECT_EQ(host_.entry<int64_t()>("StandinUnknownSessionUses")(), 0);
}

TEST_F(HostSessions, UnregisterOfRefnumZeroOrAfterAnErrorCallsNothing)
{
    const int64_t calls = host_.calls();
    zuerr::Status clear;
    nZUOTAI100::unregisterTaskSession(0, clear);
    EXPECT_EQ(clear.code, 0);
    EXPECT_EQ(clear.text(), nullptr);
    zuerr::Status failed;
    failed.setCode(kEarlierError);
    nZUOTAI100::unregisterTaskSession(kRefnum, failed);
    EXPECT_EQ(failed.code, kEarlierError);
    EXPECT_EQ(host_.calls(), calls);
}

TEST_F(HostSessions, ARefusedUnregistrationReports224505)
{
    zuerr::Status registration;
    registerTicker(registration);
    for (const int32_t answer : {-3, 4}) {
        testsupport::setUnregistrationResult(host_, answer);
        zuerr::Status status;
        nZUOTAI100::unregisterTaskSession(kRefnum, status);
        EXPECT_EQ(status.code, answer < 0 ? kUnregistrationRefused : 0) << answer;
        if (answer < 0) {
            EXPECT_EQ(withoutLine(textOf(status)), kRaisedHere);
        }
    }
}

} // namespace
