/*
 * Exercises a session that looks up translators by name, keeps them in a cache and asks them for
 * error descriptions. A lookup that succeeds creates the translator once and returns the same
 * pointer from then on; the end of the session releases it through its destroyer. Scripted
 * translators stand behind the registry names and log creations, releases and requests in
 * script(), whose exact counts the tests compare, so a test needs that log to start empty. The
 * last tests cover the realloc-style function that the session hands to translators for their
 * reply text.
 */
#include "translatorSession.h"
#include "zuxlator/xlatorCache.h"
#include "zuxlator/zuxlator.h"

#include "reportText.h"
#include "scriptedXlators.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using testsupport::reportHead;
using testsupport::textOf;
using testsupport::withoutLine;
using testxlator::script;

// The sign matters: a negative code makes later calls return at once, a positive one lets them
// run.
constexpr zuerr::ErrorCode kSomeError{-200088, "nZUMSTS::kErrorInvalidTask"};
constexpr zuerr::ErrorCode kSomeWarning{200010, "nZUMSTS::kWarningSome"};
constexpr uint32_t kGermanFromHost = 0x102;

using testsupport::newSession;
using testsupport::SessionPtr;

bool translatorLibraryLoaded()
{
    // GetModuleHandleW neither loads the module nor adds a reference, so asking does not change
    // the answer.
    return GetModuleHandleW(L"zuxlator.dll") != nullptr;
}

TEST(TranslatorSession, BuiltInTranslatorIsFoundWithoutTheLibrary)
{
    SessionPtr session = newSession();
    zuerr::Status status;
    zuxlator_Xlator* xlator = session->getXlator("zuxlator_default", status);
    ASSERT_NE(xlator, nullptr);
    EXPECT_EQ(status.code, 0);
    EXPECT_EQ(xlator->size, 32u);
    EXPECT_NE(xlator->getStaticDesc, nullptr);
    // The built-in translator fills just the static slot, so a caller has to test a slot before
    // calling through it.
    EXPECT_EQ(xlator->getDynamicDesc, nullptr);
    EXPECT_EQ(session->getXlator("zuxlator_default", status), xlator);
    EXPECT_FALSE(translatorLibraryLoaded());
}

TEST(TranslatorSession, RegistryTranslatorIsCreatedOnceWithItsContextAndReleasedOnceAtTheEnd)
{
    {
        // The inner block ends the session, so that releases can be counted after it.
        SessionPtr session = newSession();
        zuerr::Status status;
        zuxlator_Xlator* xlator = session->getXlator(testxlator::kScripted, status);
        ASSERT_NE(xlator, nullptr);
        EXPECT_EQ(session->getXlator(testxlator::kScripted, status), xlator);
        EXPECT_EQ(status.code, 0);
        // Two lookups but one creation: the second was answered from the cache.
        EXPECT_EQ(script().creates[testxlator::kScripted], 1);
        EXPECT_EQ(script().contexts, std::vector<std::string>{"{\"scripted\":1}"});
        EXPECT_EQ(script().destroys[testxlator::kScripted], 0);
    }
    EXPECT_EQ(script().destroys[testxlator::kScripted], 1);
    EXPECT_FALSE(translatorLibraryLoaded());
}

TEST(TranslatorSession, RegistryIsSearchedInOrderByExactName)
{
    SessionPtr session = newSession();
    zuerr::Status status;
    ASSERT_NE(session->getXlator(testxlator::kTwice, status), nullptr);
    // One context in the log shows that a single entry was created for this name, the one
    // registered with "first".
    EXPECT_EQ(script().contexts, std::vector<std::string>{"first"});
    // A prefix of a registered name, or one in other case, is not that translator; such names go
    // to the library, which this test does not reach.
    const std::string name(testxlator::kScripted);
    EXPECT_EQ(zuxlator::findLocalXlator(name.substr(0, name.size() - 1)), nullptr);
    EXPECT_EQ(zuxlator::findLocalXlator("ZT_SCRIPTED"), nullptr);
    // The extra NUL makes the name one character longer. A comparison that stops at the first NUL
    // would wrongly match it, so the length has to count.
    EXPECT_EQ(zuxlator::findLocalXlator(name + '\0'), nullptr);
    ASSERT_NE(zuxlator::findLocalXlator(name), nullptr);
    EXPECT_STREQ(zuxlator::findLocalXlator(name)->name, testxlator::kScripted);
}

TEST(TranslatorSession, FailedCreationIsNotCachedAndTriedAgain)
{
    SessionPtr session = newSession();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // Each attempt needs a clean status; with the first error still in it, the second lookup
        // would return before it tried to create anything.
        zuerr::Status status;
        EXPECT_EQ(session->getXlator(testxlator::kFailing, status), nullptr);
        EXPECT_EQ(status.code, testxlator::kCreateError.code);
        // The count follows the attempt number, 1 then 2, so the failure left nothing in the cache
        // that would answer the second lookup.
        EXPECT_EQ(script().creates[testxlator::kFailing], attempt);
    }
}

TEST(TranslatorSession, FifthTranslatorGrowsTheCacheAndEveryOneIsReleasedOnce)
{
    {
        SessionPtr session = newSession();
        zuerr::Status status;
        std::vector<zuxlator_Xlator*> found;
        // One status serves all the lookups: an error in any of them would stay in it, so the
        // single check after the loop is enough.
        for (const char* name : testxlator::kCacheNames) found.push_back(session->getXlator(name, status));
        ASSERT_EQ(status.code, 0);
        for (std::size_t i = 0; i < found.size(); ++i) {
            // Callers keep these pointers, so growing the cache may move its entries but not the
            // translators they point to.
            EXPECT_EQ(session->getXlator(testxlator::kCacheNames[i], status), found[i]);
            EXPECT_EQ(testxlator::nameOf(found[i]), testxlator::kCacheNames[i]);
            EXPECT_EQ(script().creates[testxlator::kCacheNames[i]], 1);
        }
        // Growth must hand ownership over without releasing; a translator destroyed here would
        // leave the pointers above dangling.
        for (const char* name : testxlator::kCacheNames) EXPECT_EQ(script().destroys[name], 0);
    }
    for (const char* name : testxlator::kCacheNames) EXPECT_EQ(script().destroys[name], 1) << name;
}

// Counts the releases of the translators whose address it is handed.
struct CountingDestroyer final : zuxlator::DestroyXlator {
    mutable std::map<zuxlator_Xlator*, int> released;
    void operator()(zuxlator_Xlator* xlator) const override { ++released[xlator]; }
};

TEST(TranslatorCache, GrowsToHalfAgainAtLeastEightAndMovesItsOwners)
{
    // The destroyer and the tables are declared outside the block because the cache calls the one
    // with pointers to the other when it is destroyed.
    CountingDestroyer destroyer;
    zuxlator_Xlator tables[13] = {};
    {
        zuerr::Status status;
        zuxlator::XlatorCache cache(status);
        EXPECT_EQ(cache.capacity(), 4u);
        // Capacity after each append. The fifth entry finds 4 slots full: half again is 6, raised
        // to the minimum of 8. The ninth gives 8 + 4 = 12 and the thirteenth 12 + 6 = 18.
        const std::size_t capacities[] = {4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12, 18};
        for (std::size_t i = 0; i < std::size(tables); ++i) {
            zuhtl::String name;
            ASSERT_TRUE(name.assign("t" + std::to_string(i), status));
            ASSERT_TRUE(cache.append({std::move(name), &tables[i], &destroyer}, status));
            EXPECT_EQ(cache.capacity(), capacities[i]) << i;
        }
        EXPECT_EQ(cache.size(), std::size(tables));
        // The cache has grown three times by now, and none of the moved-from entries released its
        // translator.
        EXPECT_TRUE(destroyer.released.empty());
        EXPECT_EQ(cache.find("t0"), &tables[0]);
        EXPECT_EQ(cache.find("t12"), &tables[12]);
        EXPECT_EQ(cache.find("t1"), &tables[1]);
        // "t" is a prefix of all the stored names, so this fails if the comparison stops at the
        // shorter length.
        EXPECT_EQ(cache.find("t"), nullptr);
        EXPECT_EQ(status.code, 0);
    }
    // The map is keyed by address, so its size shows that all 13 were released, and the counts
    // below that none was released twice.
    ASSERT_EQ(destroyer.released.size(), std::size(tables));
    for (const auto& [xlator, count] : destroyer.released) EXPECT_EQ(count, 1);
}

TEST(TranslatorSession, TranslatorsReceiveTheRequestUnchangedAndTheSessionsAllocator)
{
    SessionPtr session = newSession();
    zuerr::Status status;
    // The caller owns the returned text and frees it with std::free. Holding it in a unique_ptr
    // also covers the early return of a failed ASSERT.
    const std::unique_ptr<char, decltype(&std::free)> text(
        session->getStaticDesc(-200088, testxlator::kScripted, kGermanFromHost, status), &std::free);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text.get(), "Description -200088");
    ASSERT_EQ(script().staticCalls.size(), 1u);
    const testxlator::Received& asked = script().staticCalls[0];
    EXPECT_EQ(asked.code, -200088);
    EXPECT_EQ(asked.langFlags, kGermanFromHost);
    // Translators must allocate replies with this function, so that the block they return can be
    // released with std::free.
    EXPECT_EQ(asked.alloc, &zuxlator::translatorRealloc);
    EXPECT_EQ(asked.allocContext, nullptr);

    const char* json = R"({"code":-1,"translator":"zt_scripted","translator_info":{}})";
    // The reply has to be set before the call, as the translator is asked during it.
    script().dynamicReply = [](const std::string&) { return std::optional<std::string>(R"({"dynamic":[]})"); };
    const std::unique_ptr<char, decltype(&std::free)> items(session->getDynamicDesc(json, 3, status), &std::free);
    ASSERT_NE(items, nullptr);
    EXPECT_STREQ(items.get(), R"({"dynamic":[]})");
    ASSERT_EQ(script().dynamicCalls.size(), 1u);
    // The translator gets the whole status text, not just its translator_info part; the session
    // reads the name from it and passes it on untouched.
    EXPECT_EQ(script().dynamicCalls[0].json, json);
    EXPECT_EQ(script().dynamicCalls[0].format, "json1");
    EXPECT_EQ(script().dynamicCalls[0].langFlags, 3u);
    EXPECT_EQ(script().dynamicCalls[0].alloc, &zuxlator::translatorRealloc);
    EXPECT_EQ(status.code, 0);
    // The static and the dynamic request went to the same cached translator.
    EXPECT_EQ(script().creates[testxlator::kScripted], 1);
}

TEST(TranslatorSession, StatusWithoutAUsableTranslatorNameIsRefused)
{
    // In turn: no key, an empty name, a number, null, and text that breaks off. The last is not
    // reported as a parse error of its own but ends in the same report as a missing key.
    const char* texts[] = {"{}", R"({"translator":""})", R"({"translator":5})", R"({"translator":null})",
                           R"({"code":-1,)"};
    SessionPtr session = newSession();
    for (const char* json : texts) {
        SCOPED_TRACE(json);
        zuerr::Status status;
        EXPECT_EQ(session->getDynamicDesc(json, 0, status), nullptr);
        EXPECT_EQ(status.code, -52006);
        // The report quotes the refused text in full, escaped as a JSON string.
        EXPECT_EQ(withoutLine(textOf(status)),
                  reportHead("zuapalerr_resourceNotFound", "zuxlator") +
                      ",\"zuxlator_debug\":{\"debug\":\"could not find translator key in json\",\"json\":" +
                      testsupport::quoted(json) + "}}");
    }
}

TEST(TranslatorSession, TranslatorWithoutTheAskedSlotIsRefusedWithItsName)
{
    SessionPtr session = newSession();
    {
        zuerr::Status status;
        // The translator itself is found; what is missing is its static function, and the debug
        // text says which function and whose.
        EXPECT_EQ(session->getStaticDesc(1, testxlator::kDynamicOnly, 0, status), nullptr);
        EXPECT_EQ(withoutLine(textOf(status)),
                  reportHead("zuapalerr_resourceNotFound", "zuxlator") +
                      R"(,"zuxlator_debug":{"debug":"xlator doesn't support getStaticDesc","xlatorName":)"
                      R"("zt_dynamic_only"}})");
    }
    {
        zuerr::Status status;
        // The reverse case. Here the name comes out of the JSON, and the report still carries it.
        EXPECT_EQ(session->getDynamicDesc(R"({"translator":"zt_static_only"})", 0, status), nullptr);
        EXPECT_EQ(withoutLine(textOf(status)),
                  reportHead("zuapalerr_resourceNotFound", "zuxlator") +
                      R"(,"zuxlator_debug":{"debug":"xlator doesn't support getDynamicDesc","xlatorName":)"
                      R"("zt_static_only"}})");
    }
}

TEST(TranslatorSession, NothingIsDoneUnderAnIncomingErrorAndAWarningIsKept)
{
    zuerr::Status failed;
    failed.fail(kSomeError);
    // The whole text is kept for comparison, since a call could leave the code alone and still
    // overwrite the report.
    const std::string before = textOf(failed);
    EXPECT_EQ(zuxlator::Session::create(failed), nullptr);
    // This session is created under a status of its own, so the null results below come from the
    // failed status passed to each call.
    SessionPtr session = newSession();
    EXPECT_EQ(session->getXlator(testxlator::kScripted, failed), nullptr);
    EXPECT_EQ(session->getStaticDesc(1, testxlator::kScripted, 0, failed), nullptr);
    EXPECT_EQ(session->getDynamicDesc(R"({"translator":"zt_scripted"})", 0, failed), nullptr);
    EXPECT_EQ(textOf(failed), before);
    // The incoming error is noticed before the lookup, so not even a translator was created.
    EXPECT_TRUE(script().creates.empty());

    zuerr::Status warned;
    warned.fail(kSomeWarning);
    const std::unique_ptr<char, decltype(&std::free)> text(session->getStaticDesc(7, testxlator::kScripted, 0, warned),
                                                           &std::free);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text.get(), "Description 7");
    // Success does not reset the status to 0: the caller still sees the warning it came in with.
    EXPECT_EQ(warned.code, kSomeWarning.code);
}

TEST(TranslatorRealloc, AllocatesGrowsAndFreesAndRefusesUnderAnError)
{
    zuerr::Status status;
    // The arguments choose the operation: a null block allocates, a size of 0 frees, anything else
    // resizes.
    auto* block = static_cast<char*>(zuxlator::translatorRealloc(nullptr, 4, nullptr, &status));
    ASSERT_NE(block, nullptr);
    std::memcpy(block, "abc", 4);
    // The block may move when it grows, so the old pointer is replaced, and the four bytes written
    // above must come along.
    block = static_cast<char*>(zuxlator::translatorRealloc(block, 4096, nullptr, &status));
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block, "abc");
    EXPECT_EQ(status.code, 0);

    zuerr::Status failed;
    failed.fail(kSomeError);
    EXPECT_EQ(zuxlator::translatorRealloc(nullptr, 4, nullptr, &failed), nullptr);
    // Freeing works whatever the status holds.
    EXPECT_EQ(zuxlator::translatorRealloc(block, 0, nullptr, &failed), nullptr);
    EXPECT_EQ(failed.code, kSomeError.code);
    // The status pointer may be null, both for allocating and for freeing.
    void* unowned = zuxlator::translatorRealloc(nullptr, 8, nullptr, nullptr);
    ASSERT_NE(unowned, nullptr);
    zuxlator::translatorRealloc(unowned, 0, nullptr, nullptr);
}

TEST(TranslatorRealloc, RefusedBlockReportsAndLeavesTheOldOne)
{
    // 2 to the power of 62 bytes still fits a 64-bit size but exceeds what a process can address,
    // so the request reaches realloc and is turned down there.
    constexpr uint64_t kBeyondAnyHeap = uint64_t{1} << 62;
    zuerr::Status status;
    auto* block = static_cast<char*>(zuxlator::translatorRealloc(nullptr, 2, nullptr, &status));
    ASSERT_NE(block, nullptr);
    block[0] = 'x';
    block[1] = '\0';
    EXPECT_EQ(zuxlator::translatorRealloc(block, kBeyondAnyHeap, nullptr, &status), nullptr);
    EXPECT_EQ(status.code, -52000);
    EXPECT_EQ(withoutLine(textOf(status)),
              reportHead("zuapalerr_memoryFull", "zuxlator") + R"(,"zuxlator_debug":{"debug":"realloc failed"}})");
    // As with std::realloc, a refused resize leaves the old block valid and still owned by the
    // caller, who has to free it; the error now in the status does not prevent that.
    EXPECT_STREQ(block, "x");
    zuxlator::translatorRealloc(block, 0, nullptr, &status);
}

} // namespace
