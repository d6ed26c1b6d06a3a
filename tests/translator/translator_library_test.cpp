#include "translatorSession.h"
#include "zuerr/debugData.h"
#include "zuxlator/json1.h"
#include "zuxlator/zuxlator.h"

#include "reportText.h"
#include "support/translatorLibrary.h"
#include "systemMessage.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

namespace {

std::atomic<bool> gRefuseNothrowNew{false};

} // namespace

// The session is allocated without throwing; a test can make that allocation fail.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (gRefuseNothrowNew.load()) return nullptr;
    return std::malloc(size != 0 ? size : 1);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

namespace {

using testsupport::reportHead;
using testsupport::textOf;
using testsupport::TranslatorLibraryTest;
using testsupport::withoutLine;

constexpr const char* kDriverXlator = "mvlator_zumivra";
constexpr DWORD kModuleNotFound = 126;
constexpr DWORD kProcedureNotFound = 127;
constexpr int32_t kStandinFailure = -200220;
constexpr uint32_t kFrenchFromHost = 0x101;

using testsupport::newSession;
using testsupport::SessionPtr;

std::string freed(char* text)
{
    const std::string copy = text != nullptr ? text : "<null>";
    std::free(text);
    return copy;
}

std::string libraryPath()
{
    return testsupport::utf8(testsupport::installedLibrary());
}

std::string loadFailure()
{
    return "{\"error_constant\":\"zuapalerr_invalidParameter\",\"file\":\"zudynlib/dynload\",\"line\":0,"
           "\"component\":\"zuotai_tt_mbcs\",\"zudynlib_debug\":{\"debug\":\"failed to zudynlib_load library\","
           "\"path\":" +
           testsupport::quoted(libraryPath()) + "},\"internal_error\":{\"api\":\"win32\",\"code\":126,\"string\":\"" +
           testsupport::systemMessageJson(kModuleNotFound) + "\"}}";
}

TEST_F(TranslatorLibraryTest, LibraryIsLoadedForTheFirstLibraryTranslatorAndEachOneIsMadeOnce)
{
    install(testsupport::kStandardBuild);
    const testsupport::TranslatorControls& library = controls();
    {
        SessionPtr session = newSession();
        zuerr::Status status;
        ASSERT_NE(session->getXlator("zuxlator_default", status), nullptr);
        EXPECT_EQ(library.count("createSession"), 0);

        zuxlator_Xlator* driver = session->getXlator(kDriverXlator, status);
        ASSERT_NE(driver, nullptr);
        EXPECT_EQ(driver->size, 32u);
        EXPECT_EQ(library.count("createSession"), 1);
        EXPECT_EQ(library.text("name"), kDriverXlator);
        EXPECT_EQ(library.number("reserved"), 0u);
        EXPECT_EQ(session->getXlator(kDriverXlator, status), driver);
        EXPECT_NE(session->getXlator("other", status), nullptr);
        EXPECT_EQ(status.code, 0) << textOf(status);
        EXPECT_EQ(library.count("createXlator"), 2);
        EXPECT_EQ(library.count("createSession"), 1);
        EXPECT_EQ(library.count("liveTranslators"), 2);
    }
    // Through the library, translators first, then the library session.
    EXPECT_EQ(library.count("destroyXlator"), 2);
    EXPECT_EQ(library.count("tableDestroy"), 0);
    EXPECT_EQ(library.count("destroySession"), 1);
    EXPECT_EQ(library.count("liveTranslators"), 0);
    EXPECT_EQ(library.count("liveSessions"), 0);
    EXPECT_EQ(library.count("badHandles"), 0);
}

TEST_F(TranslatorLibraryTest, EachSessionHasALibrarySessionOfItsOwn)
{
    install(testsupport::kStandardBuild);
    const testsupport::TranslatorControls& library = controls();
    SessionPtr first = newSession();
    SessionPtr second = newSession();
    zuerr::Status status;
    zuxlator_Xlator* one = first->getXlator(kDriverXlator, status);
    zuxlator_Xlator* two = second->getXlator(kDriverXlator, status);
    EXPECT_NE(one, two);
    EXPECT_EQ(library.count("liveSessions"), 2);
    first.reset();
    EXPECT_EQ(library.count("liveSessions"), 1);
    EXPECT_EQ(freed(second->getStaticDesc(-1, kDriverXlator, 0, status)), "Description of -1 by mvlator_zumivra");
    second.reset();
    EXPECT_EQ(library.count("badHandles"), 0);
}

TEST_F(TranslatorLibraryTest, DescriptionRequestsReachTheLibraryTranslatorUnchanged)
{
    install(testsupport::kStandardBuild);
    const testsupport::TranslatorControls& library = controls();
    SessionPtr session = newSession();
    zuerr::Status status;
    const std::string json = R"({"code":-200088,"translator":"mvlator_zumivra","translator_info":{"a":"\"q\""}})";
    const std::string items = freed(session->getDynamicDesc(json.c_str(), kFrenchFromHost, status));
    EXPECT_EQ(items, R"({"dynamic":[{"key":"Received","value":)" + testsupport::quoted(json) + "}]}");
    EXPECT_EQ(library.text("statusJson"), json);
    EXPECT_EQ(library.text("format"), "json1");
    EXPECT_EQ(library.number("langFlags"), kFrenchFromHost);
    EXPECT_EQ(library.number("allocContext"), 0u);

    EXPECT_EQ(freed(session->getStaticDesc(-200088, kDriverXlator, 0x103, status)),
              "Description of -200088 by mvlator_zumivra");
    EXPECT_EQ(library.number("code"), static_cast<uint32_t>(-200088));
    EXPECT_EQ(library.number("langFlags"), 0x103u);
    EXPECT_EQ(status.code, 0) << textOf(status);
}

TEST_F(TranslatorLibraryTest, TranslatorNameIsTakenAsWritten)
{
    install(testsupport::kStandardBuild);
    const testsupport::TranslatorControls& library = controls();
    SessionPtr session = newSession();
    zuerr::Status status;
    freed(session->getDynamicDesc(R"({"translator":"mvlator\u005fzumivra"})", 0, status));
    EXPECT_EQ(library.text("name"), R"(mvlator\u005fzumivra)");
    freed(session->getDynamicDesc(R"({"translator":"a\\b"})", 0, status));
    EXPECT_EQ(library.text("name"), R"(a\\b)");
    EXPECT_EQ(status.code, 0) << textOf(status);
}

TEST_F(TranslatorLibraryTest, MissingLibraryFailsTheSameWayForTheRestOfTheSession)
{
    uninstall();
    SessionPtr session = newSession();
    zuerr::Status first;
    EXPECT_EQ(session->getXlator(kDriverXlator, first), nullptr);
    EXPECT_EQ(first.code, -52005);
    EXPECT_EQ(withoutLine(textOf(first)), loadFailure());

    // Now that the library is there, a second attempt would find it: none is made.
    install(testsupport::kStandardBuild);
    const testsupport::TranslatorControls& library = controls();
    zuerr::Status second;
    EXPECT_EQ(session->getXlator("other", second), nullptr);
    EXPECT_EQ(textOf(second), textOf(first));
    EXPECT_EQ(library.count("createSession"), 0);

    zuerr::Status third;
    EXPECT_NE(session->getXlator("zuxlator_default", third), nullptr);
    EXPECT_EQ(third.code, 0);
    // A new session tries again.
    SessionPtr next = newSession();
    EXPECT_NE(next->getXlator(kDriverXlator, third), nullptr);
    EXPECT_EQ(third.code, 0) << textOf(third);
}

struct MissingEntry {
    const wchar_t* build;
    const char* symbol;
};

class LibraryWithoutAnEntry : public TranslatorLibraryTest, public testing::WithParamInterface<MissingEntry> {};

TEST_P(LibraryWithoutAnEntry, FailsWithTheMissingSymbolAndIsNotUsed)
{
    install(GetParam().build);
    const testsupport::TranslatorControls& library = controls();
    SessionPtr session = newSession();
    for (int attempt = 0; attempt < 2; ++attempt) {
        zuerr::Status status;
        EXPECT_EQ(session->getXlator(kDriverXlator, status), nullptr);
        EXPECT_EQ(withoutLine(textOf(status)),
                  "{\"error_constant\":\"zuapalerr_invalidParameter\",\"file\":\"zudynlib/dynload\",\"line\":0,"
                  "\"component\":\"zuotai_tt_mbcs\",\"zudynlib_debug\":{\"debug\":\"failed to get symbol\","
                  "\"zudynlib_symbol\":\"" +
                      std::string(GetParam().symbol) +
                      "\"},\"internal_error\":{\"api\":\"win32\",\"code\":127,"
                      "\"string\":\"" +
                      testsupport::systemMessageJson(kProcedureNotFound) + "\"}}");
    }
    EXPECT_EQ(library.count("createSession"), 0);
    EXPECT_EQ(library.count("createXlator"), 0);
    session.reset();
    EXPECT_EQ(library.count("destroySession"), 0);
}

INSTANTIATE_TEST_SUITE_P(Builds, LibraryWithoutAnEntry,
                         testing::Values(MissingEntry{L"zuxlator_no_createSession.dll", "zuxlatormgr_createSession"},
                                         MissingEntry{L"zuxlator_no_destroySession.dll", "zuxlatormgr_destroySession"},
                                         MissingEntry{L"zuxlator_no_createXlator.dll", "zuxlatormgr_createXlator"},
                                         MissingEntry{L"zuxlator_no_destroyXlator.dll", "zuxlatormgr_destroyXlator"}));

TEST_F(TranslatorLibraryTest, RefusedLibrarySessionIsKeptForTheSession)
{
    install(testsupport::kStandardBuild);
    const testsupport::TranslatorControls& library = controls();
    library.setFailure("createSession", kStandinFailure);
    SessionPtr session = newSession();
    for (int attempt = 0; attempt < 2; ++attempt) {
        zuerr::Status status;
        EXPECT_EQ(session->getXlator(kDriverXlator, status), nullptr);
        EXPECT_EQ(status.code, kStandinFailure);
        EXPECT_EQ(textOf(status), R"({"standin":"createSession failed"})");
    }
    EXPECT_EQ(library.count("createSession"), 1);
    EXPECT_EQ(library.count("createXlator"), 0);
    session.reset();
    EXPECT_EQ(library.count("destroySession"), 0);
    EXPECT_EQ(library.count("badHandles"), 0);
}

TEST_F(TranslatorLibraryTest, RefusedTranslatorIsNotKeptAndAskedForAgain)
{
    install(testsupport::kStandardBuild);
    const testsupport::TranslatorControls& library = controls();
    library.setFailure("createXlator", kStandinFailure);
    SessionPtr session = newSession();
    for (int attempt = 0; attempt < 2; ++attempt) {
        zuerr::Status status;
        EXPECT_EQ(session->getXlator(kDriverXlator, status), nullptr);
        EXPECT_EQ(textOf(status), R"({"standin":"createXlator failed"})");
    }
    EXPECT_EQ(library.count("createXlator"), 2);
    library.setFailure("createXlator", 0);
    zuerr::Status status;
    EXPECT_NE(session->getXlator(kDriverXlator, status), nullptr);
    EXPECT_EQ(library.count("createSession"), 1);
    session.reset();
    EXPECT_EQ(library.count("destroyXlator"), 1);
    EXPECT_EQ(library.count("destroySession"), 1);
    EXPECT_EQ(library.count("badHandles"), 0);
}

TEST_F(TranslatorLibraryTest, TranslatorHandedBackWithAFailureIsDestroyedAtOnce)
{
    install(testsupport::kStandardBuild);
    const testsupport::TranslatorControls& library = controls();
    library.setFailure("createXlator", kStandinFailure);
    library.setHandBackOnFailure(true);
    SessionPtr session = newSession();
    zuerr::Status status;
    EXPECT_EQ(session->getXlator(kDriverXlator, status), nullptr);
    EXPECT_EQ(status.code, kStandinFailure);
    EXPECT_EQ(library.count("destroyXlator"), 1);
    EXPECT_EQ(library.count("liveTranslators"), 0);
    session.reset();
    EXPECT_EQ(library.count("destroyXlator"), 1);
    EXPECT_EQ(library.count("badHandles"), 0);
}

TEST_F(TranslatorLibraryTest, LibraryTranslatorWithoutASlotIsRefused)
{
    install(testsupport::kStandardBuild);
    const testsupport::TranslatorControls& library = controls();
    library.setSlots(false, false);
    SessionPtr session = newSession();
    zuerr::Status status;
    EXPECT_EQ(session->getStaticDesc(1, kDriverXlator, 0, status), nullptr);
    EXPECT_EQ(withoutLine(textOf(status)),
              reportHead("zuapalerr_resourceNotFound", "zuxlator") +
                  R"(,"zuxlator_debug":{"debug":"xlator doesn't support getStaticDesc","xlatorName":)"
                  R"("mvlator_zumivra"}})");
    zuerr::Status dynamic;
    EXPECT_EQ(session->getDynamicDesc(R"({"translator":"mvlator_zumivra"})", 0, dynamic), nullptr);
    EXPECT_NE(textOf(dynamic).find("xlator doesn't support getDynamicDesc"), std::string::npos);
    EXPECT_EQ(library.count("createXlator"), 1);
}

// A failed status as the driver's code leaves it: report data in the driver translator's object.
void failWithReportData(zuerr::Status& failed)
{
    failed.fail({-200088, "nZUMSTS::kErrorInvalidTask"});
    zuerr::addInt32UsageItem(zuerr::openStatusDebugData(failed), {"kUsageTypeAttributeIdentifier", 5127});
}

std::string hostText(const zuerr::Status& failed, uint32_t flags, zuerr::Status& status)
{
    zuerr::Status sessionStatus;
    SessionPtr session(zuxlator::Session::create(sessionStatus));
    zuhtl::String out;
    out.assign("<append>", status);
    zuxlator::json1::translateErrStatusToOtHtmlText(session.get(), failed, 0x102, flags, out, status);
    return std::string(out.view());
}

constexpr const char* kDriverItems =
    R"({"dynamic":[{"type":"header","value":"Task Name"},{"type":"elaboration","value":": MyTask"},)"
    R"({"key":"Property","value":"SampClk.Rate"},{"key":"Channels","value":["ai0","ai1"]}],)"
    R"("debug":[{"key":"File","value":"ottiming"},{"key":"Line","value":"120"}]})";

TEST_F(TranslatorLibraryTest, HostTextHoldsTheDriverTranslatorsItems)
{
    install(testsupport::kStandardBuild);
    const testsupport::TranslatorControls& library = controls();
    library.setReply("getDynamicDesc", kDriverItems);
    zuerr::Status failed;
    failWithReportData(failed);
    const std::string before = textOf(failed);
    zuerr::Status status;
    EXPECT_EQ(hostText(failed, 2, status), "<append><B>Task Name</B>: MyTask\n<B>Property: </B>SampClk.Rate\n"
                                           "<B>Channels: </B>ai0, ai1");
    EXPECT_EQ(hostText(failed, 6, status), "<append><B>Task Name</B>: MyTask\n<B>Property: </B>SampClk.Rate\n"
                                           "<B>Channels: </B>ai0, ai1\n\n<B>File: </B>ottiming\n<B>Line: </B>120");
    EXPECT_EQ(status.code, 0) << textOf(status);
    EXPECT_EQ(library.text("statusJson"), before);
    EXPECT_EQ(library.number("langFlags"), 0x102u);
    EXPECT_EQ(textOf(failed), before);
    EXPECT_EQ(library.count("getStaticDesc"), 0);
}

TEST_F(TranslatorLibraryTest, BadDescriptionsLeaveTheMarkerAloneAndLeakNothing)
{
    install(testsupport::kStandardBuild);
    const testsupport::TranslatorControls& library = controls();
    struct Case {
        const char* reply;
        int32_t failure;
        int32_t code;
    };
    const Case cases[] = {
        {R"({"dynamic":[{"key":"a","value":5}]})", 0, -52005},
        {R"({"dynamic":[{"key":"a","value":"b"},"c"]})", 0, -52005},
        {R"({"dynamic":[{"key":"a","value": }]})", 0, -52005},
        {R"({"dynamic":[{"key":"a"},)", 0, -52005},
        {R"({"dynamic":[{"key":"a"}]})", kStandinFailure, kStandinFailure},
    };
    zuerr::Status failed;
    failWithReportData(failed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        library.setReply("getDynamicDesc", c.reply);
        library.setFailure("getDynamicDesc", c.failure);
        // The second run shows whether the first left anything behind; nothing else allocates
        // between the two counts.
        std::string text;
        int32_t code = 0;
        std::size_t used = 0;
        for (int run = 0; run < 2; ++run) {
            const std::size_t before = testsupport::heapBytesInUse();
            {
                zuerr::Status status;
                text = hostText(failed, 2, status);
                code = status.code;
            }
            used = testsupport::heapBytesInUse() - before;
        }
        EXPECT_EQ(text, "<append>");
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(used, 0u);
        EXPECT_EQ(library.count("liveTranslators"), 0);
        EXPECT_EQ(library.count("liveSessions"), 0);
    }
    EXPECT_EQ(failed.code, -200088);
    EXPECT_EQ(library.count("badHandles"), 0);
}

TEST_F(TranslatorLibraryTest, HostTextWithoutTheLibraryIsTheLoadersError)
{
    uninstall();
    zuerr::Status failed;
    failWithReportData(failed);
    zuerr::Status status;
    EXPECT_EQ(hostText(failed, 6, status), "<append>");
    EXPECT_EQ(withoutLine(textOf(status)), loadFailure());
    EXPECT_EQ(failed.code, -200088);
    // Once more, counted: the failed load leaves nothing behind.
    const std::size_t before = testsupport::heapBytesInUse();
    {
        zuerr::Status again;
        EXPECT_EQ(hostText(failed, 6, again), "<append>");
    }
    EXPECT_EQ(testsupport::heapBytesInUse(), before);
}

TEST(TranslatorSessionMemory, RefusedSessionMemoryIsReported)
{
    zuerr::Status status;
    gRefuseNothrowNew = true;
    zuxlator::Session* session = zuxlator::Session::create(status);
    gRefuseNothrowNew = false;
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(status.code, -52000);
    EXPECT_EQ(withoutLine(textOf(status)), reportHead("zuapalerr_memoryFull", "zuxlator") +
                                               R"(,"zuxlator_debug":{"debug":"failed to allocate Session memory"}})");
}

} // namespace
