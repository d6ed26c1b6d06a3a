// The sibling library's binding and the fallback that hands foreign tasks to it, against the
// stand-in sibling in the shared directory's rawn folder.

#include "ottask.h"
#include "reportText.h"
#include "siblingStandin.h"
#include "zuerr/errors.h"
#include "zumivraRedir/pluginUtilities.h"
#include "zuotai/LazyOTTask.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace {

using nZUOTAI100::fallBackToSibling;
using nZUOTAI100::LazyOTTask;
using nZUOTAI100::SiblingLibrary;
using nZUOTAI100::SiblingMissing;
using nZUOTAI100::SiblingSite;
using testsupport::SiblingStandin;
using testsupport::textOf;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kDuplicateTask = -200089;
constexpr uint64_t kForeignTask = 0x1234'5678'9ABC'DEF0ULL;

// The path the start-up builds: the rawn folder, a backslash and the name without extension.
std::string siblingPath()
{
    zuerr::Status status;
    const std::string folder = zumivraRedir::getPluginFolder(status);
    EXPECT_FALSE(status.isError()) << textOf(status);
    return folder + "\\" + nZUOTAI100::kSiblingLibraryName;
}

std::string rawnFolder()
{
    zuerr::Status status;
    return zumivraRedir::getPluginFolder(status);
}

// The report of a fallback made at `line` of this file.
std::string report(const char* constant, uint32_t line)
{
    return std::string(R"({"error_constant":")") + constant + R"(","file":"tests/unit/sibling_test","line":)" +
           std::to_string(line) + R"(,"component":"zuotai_tt_mbcs"})";
}

// A status holding `code` as a failure of its own (or nothing for 0).
void preset(zuerr::Status& status, int32_t code)
{
    if (code != 0) status.fail({code, "preset"});
}

OtString fakeHandle(uintptr_t value)
{
    return reinterpret_cast<OtString>(value);
}

// The check that an export's prototype is the one its sibling entry is called with.
int32_t abortPrototype(uint64_t, uint32_t, OtString)
{
    return 0;
}
static_assert(nZUOTAI100::matchesSiblingEntry<LazyOTTask::kKexAbort>(&abortPrototype));
static_assert(!nZUOTAI100::matchesSiblingEntry<LazyOTTask::kKexControl1620>(&abortPrototype));

class SiblingTest : public ::testing::Test {
protected:
    void SetUp() override { standin.reset(); }

    zuerr::Status loadStatus;
    SiblingLibrary library{siblingPath().c_str(), loadStatus};
    SiblingStandin standin{SiblingStandin::fullPath(rawnFolder())};
    const LazyOTTask& sibling = library.facade();
};

TEST_F(SiblingTest, BindsWhatTheSiblingExportsByItsPlainName)
{
    ASSERT_FALSE(loadStatus.isError()) << textOf(loadStatus);
    EXPECT_EQ(library.module(), standin.module());
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_TRUE(sibling.hasKexDestroyTask());
        EXPECT_TRUE(sibling.hasKexDestroyTask110());
        EXPECT_TRUE(sibling.hasKexAutoDestroyTask());
        EXPECT_TRUE(sibling.hasKexAutoCreateSessionWithOTContext());
        EXPECT_TRUE(sibling.hasKexControl());
        EXPECT_TRUE(sibling.hasKexControl1620());
        EXPECT_TRUE(sibling.hasKexAbort());
        EXPECT_TRUE(sibling.hasKexAbortTaskFromOTAbortButton());
        // An entry named only: its address, and none for what the sibling lacks.
        EXPECT_EQ(sibling.createTaskAddress(), reinterpret_cast<void*>(GetProcAddress(standin.module(), "createTask")));
        EXPECT_FALSE(sibling.hasKexSaveChannel());
        EXPECT_EQ(sibling.KexSaveChannelAddress(), nullptr);
    }
    EXPECT_TRUE(standin.calls().empty());
}

TEST(SiblingBinding, LibraryThatDoesNotLoadFailsAndBindsNothing)
{
    zuerr::Status status;
    SiblingLibrary library((rawnFolder() + "\\missing\\" + nZUOTAI100::kSiblingLibraryName).c_str(), status);
    EXPECT_EQ(status.code, zuerr::kErrorInvalidParameter.code);
    EXPECT_NE(textOf(status).find(R"("debug":"failed to zudynlib_load library")"), std::string::npos) << textOf(status);
    EXPECT_EQ(library.module(), nullptr);
    EXPECT_FALSE(library.facade().hasKexDestroyTask());
    EXPECT_FALSE(library.facade().hasKexAbort());
}

TEST(SiblingBinding, StatusWithAnErrorLoadsNothing)
{
    zuerr::Status status;
    preset(status, kDuplicateTask);
    SiblingLibrary library(siblingPath().c_str(), status);
    EXPECT_EQ(status.code, kDuplicateTask);
    EXPECT_EQ(library.module(), nullptr);
    EXPECT_EQ(GetModuleHandleA("zuotai_nr_mbcs.dll"), nullptr);
}

TEST(SiblingBinding, EndingTheBindingUnloadsTheSibling)
{
    zuerr::Status status;
    auto library = std::make_unique<SiblingLibrary>(siblingPath().c_str(), status);
    ASSERT_FALSE(status.isError()) << textOf(status);
    ASSERT_TRUE(library->facade().hasKexAbort());
    EXPECT_NE(GetModuleHandleA("zuotai_nr_mbcs.dll"), nullptr);
    library.reset();
    EXPECT_EQ(GetModuleHandleA("zuotai_nr_mbcs.dll"), nullptr);
}

// Each entry that exports fall back to, called with distinct arguments: the sibling sees them as
// the export received them.
TEST_F(SiblingTest, EveryEntryReceivesTheExportsArgumentsUnchanged)
{
    uint64_t session = 0;
    OtString channels = fakeHandle(0x51);
    const uint32_t application = 7;
    struct Row {
        std::function<bool(zuerr::Status&)> fallBack;
        std::string expected;
    };
    const auto p = [](const void* pointer) {
        char text[32];
        std::snprintf(text, sizeof text, "%p", pointer);
        return std::string(text);
    };
    const std::string task = std::to_string(kForeignTask);
    const std::vector<Row> rows = {
        {[&](zuerr::Status& s) {
             return fallBackToSibling<LazyOTTask::kKexDestroyTask>(&sibling, {s}, kForeignTask, fakeHandle(0xE1));
         },
         "KexDestroyTask(" + task + "," + p(fakeHandle(0xE1)) + ")"},
        {[&](zuerr::Status& s) {
             return fallBackToSibling<LazyOTTask::kKexDestroyTask110>(&sibling, {s}, uintptr_t{0xBEEF},
                                                                      fakeHandle(0xE2));
         },
         "KexDestroyTask110(48879," + p(fakeHandle(0xE2)) + ")"},
        {[&](zuerr::Status& s) {
             return fallBackToSibling<LazyOTTask::kKexAutoDestroyTask>(&sibling, {s}, kForeignTask);
         },
         "KexAutoDestroyTask(" + task + ")"},
        {[&](zuerr::Status& s) {
             return fallBackToSibling<LazyOTTask::kKexControl>(&sibling, {s}, kForeignTask, 3u, fakeHandle(0xE3));
         },
         "KexControl(" + task + ",3," + p(fakeHandle(0xE3)) + ")"},
        {[&](zuerr::Status& s) {
             return fallBackToSibling<LazyOTTask::kKexControl1620>(&sibling, {s}, kForeignTask, 7u, -5,
                                                                   fakeHandle(0xE4));
         },
         "KexControl1620(" + task + ",7,-5," + p(fakeHandle(0xE4)) + ")"},
        {[&](zuerr::Status& s) {
             return fallBackToSibling<LazyOTTask::kKexAbort>(&sibling, {s}, kForeignTask, 6u, fakeHandle(0xE5));
         },
         "KexAbort(" + task + ",6," + p(fakeHandle(0xE5)) + ")"},
        {[&](zuerr::Status& s) {
             return fallBackToSibling<LazyOTTask::kKexAbortTaskFromOTAbortButton>(&sibling, {s}, kForeignTask);
         },
         "KexAbortTaskFromOTAbortButton(" + task + ")"},
        {[&](zuerr::Status& s) {
             return fallBackToSibling<LazyOTTask::kKexAutoCreateSessionWithOTContext>(&sibling, {s}, &channels,
                                                                                      &session, &application);
         },
         "KexAutoCreateSessionWithOTContext(" + p(&channels) + "," + p(&session) + "," + p(&application) + ")"},
    };
    standin.setSessionValue(0x77);
    for (const Row& row : rows) {
        standin.reset();
        standin.setSessionValue(0x77);
        zuerr::Status status;
        preset(status, kInvalidTask);
        EXPECT_TRUE(row.fallBack(status)) << row.expected;
        EXPECT_EQ(status.code, 0) << row.expected;
        EXPECT_EQ(textOf(status), "{}") << row.expected;
        EXPECT_EQ(standin.calls(), std::vector<std::string>{row.expected});
    }
    EXPECT_EQ(session, 0x77u);
}

// The sibling's code after each status the export may hold: the merge rule, under "result" and
// the export's own place.
TEST_F(SiblingTest, SiblingCodeIsMergedUnderResultAtTheExportsPlace)
{
    struct Row {
        const char* name;
        int32_t before;
        int32_t siblingCode;
        int32_t after;
        bool reported; // "result" at the fallback's place
    };
    const Row rows[] = {
        {"lookup failure, sibling succeeds", kInvalidTask, 0, 0, false},
        {"lookup failure, sibling warns", kInvalidTask, 200077, 200077, true},
        {"lookup failure, sibling fails", kInvalidTask, -201003, -201003, true},
        {"success, sibling warns", 0, 12, 12, true},
        {"warning, sibling fails", 5, -7, -7, true},
        {"warning, sibling warns", 5, 6, 5, false},
        {"other error stays", kDuplicateTask, -1, kDuplicateTask, false},
    };
    for (const Row& row : rows) {
        standin.reset();
        standin.setResult("KexControl", row.siblingCode);
        zuerr::Status status;
        preset(status, row.before);
        const SiblingSite site{status};
        const auto line = std::source_location::current().line() - 1;
        EXPECT_TRUE(fallBackToSibling<LazyOTTask::kKexControl>(&sibling, site, kForeignTask, 1u, OtString{}))
            << row.name;
        EXPECT_EQ(status.code, row.after) << row.name;
        if (row.reported) {
            EXPECT_EQ(textOf(status), report("result", line)) << row.name;
        } else if (row.after != 0) {
            EXPECT_NE(textOf(status).find(R"("error_constant":"preset")"), std::string::npos) << row.name;
        }
        EXPECT_EQ(standin.calls().size(), 1u) << row.name;
    }
}

TEST(SiblingFallback, MissingSiblingOrExportIsFeatureUnsupportedUnlessSilent)
{
    zuerr::Status loadStatus;
    SiblingLibrary lacking(SiblingStandin::lackingPath().c_str(), loadStatus);
    ASSERT_FALSE(loadStatus.isError()) << textOf(loadStatus);
    SiblingStandin standin(SiblingStandin::lackingPath());
    ASSERT_TRUE(lacking.facade().hasKexControl());
    struct Row {
        const char* name;
        const nZUOTAI100::OTTaskInterface* sibling;
        SiblingMissing missing;
        int32_t before;
        int32_t after;
    };
    const Row rows[] = {
        {"export missing", &lacking.facade(), SiblingMissing::report, kInvalidTask,
         zuerr::kErrorFeatureUnsupported.code},
        {"no binding", nullptr, SiblingMissing::report, kInvalidTask, zuerr::kErrorFeatureUnsupported.code},
        {"warning gives way", nullptr, SiblingMissing::report, 9, zuerr::kErrorFeatureUnsupported.code},
        {"silent, export missing", &lacking.facade(), SiblingMissing::silent, kInvalidTask, 0},
        {"silent, no binding", nullptr, SiblingMissing::silent, kInvalidTask, 0},
        {"other error stays", nullptr, SiblingMissing::report, kDuplicateTask, kDuplicateTask},
    };
    for (const Row& row : rows) {
        zuerr::Status status;
        preset(status, row.before);
        const SiblingSite site{status, row.missing};
        const auto line = std::source_location::current().line() - 1;
        EXPECT_FALSE(fallBackToSibling<LazyOTTask::kKexAbort>(row.sibling, site, kForeignTask, 6u, OtString{}))
            << row.name;
        EXPECT_EQ(status.code, row.after) << row.name;
        if (row.after == zuerr::kErrorFeatureUnsupported.code) {
            EXPECT_EQ(textOf(status), report("zuapalerr_featureUnsupported", line)) << row.name;
        } else if (row.after == 0) {
            EXPECT_EQ(textOf(status), "{}") << row.name;
        }
    }
    EXPECT_TRUE(standin.calls().empty());
}

TEST(SiblingFallback, LackingSiblingLeavesTheSessionOutputToTheCaller)
{
    zuerr::Status loadStatus;
    SiblingLibrary lacking(SiblingStandin::lackingPath().c_str(), loadStatus);
    uint64_t session = 0x99;
    zuerr::Status status;
    EXPECT_FALSE(fallBackToSibling<LazyOTTask::kKexAutoCreateSessionWithOTContext>(
        &lacking.facade(), {status}, static_cast<OtString*>(nullptr), &session, static_cast<const uint32_t*>(nullptr)));
    EXPECT_EQ(status.code, zuerr::kErrorFeatureUnsupported.code);
    EXPECT_EQ(session, 0x99u);
}

} // namespace
