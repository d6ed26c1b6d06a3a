/*
 * Turns error codes and status texts into descriptions by way of named translators. A Session
 * looks a name up in its cache, then among the built-in translators, then in the translator
 * library, and caches what it creates; getStaticDesc and getDynamicDesc call through the table of
 * the translator found. The built-in one defined here reads the explanation files and falls back
 * to English. Translators allocate their texts through translatorRealloc, which also frees them
 * when called with size 0.
 */
#include "zuxlator/zuxlator.h"

#include "zuerr/errors.h"
#include "zusstutf8/mbsToUtf8.h"
#include "zusysq/stdpath.h"
#include "zuxlator/utils_mbs.h"
#include "zuxlator/zuxlator_internal.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace zuxlator {
namespace {

// Explanation files lie in this folder of the shared directory, a subfolder per language.
constexpr std::string_view kExplanationFolder = "\\errors";

// Translators are handed the address of the caller's status.
zuerr::Status& asStatus(zuerr::StatusFields* fields)
{
    // Valid only when fields is the base part of a whole zuerr::Status; with a bare StatusFields
    // the cast would be undefined behaviour.
    return *static_cast<zuerr::Status*>(fields);
}

void reportUnsupported(zuerr::Status& status, const char* debug, std::string_view name,
                       std::source_location where = std::source_location::current())
{
    zuerr::JsonCursor at = openDebugObject(status.fail(zuerr::kErrorResourceNotFound, where));
    jsonAddStringGrowable(jsonAddStringGrowable(at, "debug", debug), "xlatorName", name);
}

// The language's files, then the English ones; an error of the first search is dropped. Gives
// the language of the last search.
uint32_t searchExplanation(std::string_view base, int32_t code, uint32_t language, zuhtl::String& text,
                           zuerr::Status& search)
{
    for (;;) {
        findExplanation(base, code, language, text, search);
        // The English round is the last whatever it gave, so the loop runs at most twice, only an
        // error of the English search reaches the caller, and text may still be empty.
        if (language == kEnglish) return language;
        if (search.isError()) {
            search.clear();
        } else if (!text.empty()) {
            return language;
        }
        language = kEnglish;
    }
}

char* copyForCaller(std::string_view text, zuxlator_AllocFn alloc, void* allocContext, zuerr::Status& status)
{
    auto* block = static_cast<char*>(alloc(nullptr, text.size() + 1, allocContext, &status));
    if (block == nullptr) return nullptr;
    // The allocator may give a block and an error together; the block then goes back through the
    // same allocator, for which size 0 means free.
    if (status.isError()) {
        alloc(block, 0, allocContext, &status);
        return nullptr;
    }
    std::memcpy(block, text.data(), text.size());
    block[text.size()] = '\0';
    return block;
}

// The built-in translator: descriptions of codes from the explanation files.
char* describeFromExplanationFiles(zuxlator_Xlator*, int32_t code, uint32_t langFlags, zuxlator_AllocFn alloc,
                                   void* allocContext, zuerr::StatusFields* fields)
{
    zuerr::Status& status = asStatus(fields);
    if (status.isError()) return nullptr;
    zuhtl::String base;
    zusysq::getSharedDir({&base, &status}, status);
    base.append(kExplanationFolder, status);
    if (status.isError()) return nullptr;

    // A separate status, because searchExplanation clears it between the two languages and must
    // not wipe the caller's.
    zuerr::Status search;
    zuhtl::String text;
    // Flags of 0x302 mean language 2 here and "ade" 3 in the report below.
    const uint32_t language = searchExplanation(base.view(), code, langFlags & kLanguageMask, text, search);
    if (search.isError()) {
        status.mergeFrom(search);
        return nullptr;
    }
    if (text.empty()) {
        zuerr::JsonCursor at = openDebugObject(status.fail(zuerr::kErrorResourceNotFound));
        at = jsonAddStringGrowable(at, "zuxlator_defaultTranslator", "couldn't find description for code");
        at = jsonAddInt32Growable(at, "code", code);
        // An empty text without an error comes only from the English round, so this is 0 even when
        // another language was asked for.
        at = jsonAddUInt32Growable(at, "lang", language);
        jsonAddUInt32Growable(at, "ade", (langFlags >> kAdeShift) & kAdeMask);
        return nullptr;
    }
    zuhtl::String utf8;
    // Decoded by the language whose files gave the text, which after the fallback is English and
    // not the one requested.
    zusstutf8::mbsToUtf8(text.c_str(), languageEncoding(language, status), {&utf8, &status}, status);
    if (status.isError()) return nullptr;
    return copyForCaller(utf8.view(), alloc, allocContext, status);
}

// One table serves the whole process; there is nothing to release.
void keepDefaultXlator(zuxlator_Xlator*) {}

// constinit has the table ready before any initialiser that runs at startup, the registration
// below included. The null last slot makes Session::getDynamicDesc report this translator as
// unsupported.
constinit zuxlator_Xlator gDefaultXlator{kXlatorTableSize, &keepDefaultXlator, &describeFromExplanationFiles, nullptr};

zuxlator_Xlator* createDefaultTranslator(const char*, const char*, zuerr::StatusFields* status)
{
    return status->code < 0 ? nullptr : &gDefaultXlator;
}

const LocalXlatorEntry gDefaultXlatorEntry(kDefaultXlatorName, "{}", &createDefaultTranslator);

} // namespace

Session* Session::create(zuerr::Status& status)
{
    if (status.isError()) return nullptr;
    auto* session = new (std::nothrow) Session(status);
    if (session == nullptr) {
        jsonAddStringGrowable(openDebugObject(status.fail(zuerr::kErrorMemoryFull)), "debug",
                              "failed to allocate Session memory");
        return nullptr;
    }
    // The constructor reports into status instead of throwing, so a session can exist beside an
    // error; it is destroyed here and not handed out.
    if (status.isError()) {
        destroy(session);
        return nullptr;
    }
    return session;
}

void Session::destroy(Session* session) noexcept
{
    delete session;
}

// The translator found belongs to the cache, so callers must not destroy it or use it after the
// session. A failed creation is not cached, and the next call for the name tries again.
zuxlator_Xlator* Session::getXlator(std::string_view name, zuerr::Status& status)
{
    if (status.isError()) return nullptr;
    if (zuxlator_Xlator* cached = cache_.find(name)) return cached;
    // A built-in name wins over the same name in the library, which is loaded only once neither
    // the cache nor the registry knows a name.
    if (findLocalXlator(name) != nullptr) return createFromRegistry(name, status);
    return createFromLibrary(name, status);
}

zuxlator_Xlator* Session::createFromRegistry(std::string_view name, zuerr::Status& status)
{
    // Not null here: getXlator has just found the name in the registry.
    const LocalXlatorRegistration* entry = findLocalXlator(name);
    zuhtl::String key;
    // The key is copied before the translator is created, so a failed copy leaves no translator to
    // release.
    if (!key.assign(name, status)) return nullptr;
    zuxlator_Xlator* xlator = entry->create(entry->name, entry->context, &status);
    if (status.isError() || xlator == nullptr) return nullptr;
    // A refused append leaves the entry here, whose end releases the translator.
    CachedXlator cached(std::move(key), xlator, &localDestroyer_);
    return cache_.append(std::move(cached), status) ? xlator : nullptr;
}

zuxlator_Xlator* Session::createFromLibrary(std::string_view name, zuerr::Status& status)
{
    if (!library_.loaded()) library_.load(status);
    zuhtl::String key;
    // name can be a view into a JSON text, with no NUL behind it; the copy gives the library a
    // terminated name and then becomes the cache key.
    if (status.isError() || !key.assign(name, status)) return nullptr;
    zuxlator_Xlator* xlator = library_.createXlator(key.c_str(), status);
    if (xlator == nullptr) return nullptr;
    // A translator handed back with a failure is not kept, but it is still the caller's to destroy.
    if (status.isError()) {
        library_.destroyXlator(xlator);
        return nullptr;
    }
    CachedXlator cached(std::move(key), xlator, &libraryDestroyer_);
    return cache_.append(std::move(cached), status) ? xlator : nullptr;
}

char* Session::getStaticDesc(int32_t code, std::string_view xlatorName, uint32_t langFlags, zuerr::Status& status)
{
    zuxlator_Xlator* xlator = getXlator(xlatorName, status);
    // Null does not prove an error: a creator that gives no translator and reports nothing also
    // ends here, with status unchanged.
    if (xlator == nullptr) return nullptr;
    if (xlator->getStaticDesc == nullptr) {
        reportUnsupported(status, "xlator doesn't support getStaticDesc", xlatorName);
        return nullptr;
    }
    return xlator->getStaticDesc(xlator, code, langFlags, &translatorRealloc, nullptr, &status);
}

char* Session::getDynamicDesc(const char* statusJson, uint32_t langFlags, zuerr::Status& status)
{
    if (status.isError()) return nullptr;
    // A view and not a copy, so statusJson has to stay alive and unchanged while name is in use.
    const std::string_view name = translatorNameOf(statusJson);
    if (name.empty()) {
        zuerr::JsonCursor at = openDebugObject(status.fail(zuerr::kErrorResourceNotFound));
        at = jsonAddStringGrowable(at, "debug", "could not find translator key in json");
        jsonAddStringGrowable(at, "json", statusJson != nullptr ? statusJson : "");
        return nullptr;
    }
    zuxlator_Xlator* xlator = getXlator(name, status);
    if (xlator == nullptr) return nullptr;
    if (xlator->getDynamicDesc == nullptr) {
        reportUnsupported(status, "xlator doesn't support getDynamicDesc", name);
        return nullptr;
    }
    return xlator->getDynamicDesc(xlator, statusJson, langFlags, kDynamicFormat, &translatorRealloc, nullptr, &status);
}

std::string_view translatorNameOf(const char* statusJson)
{
    zuerr::JsonValue name;
    const char* member = zuerr::jsonFindMember(statusJson, "translator");
    // A missing member, a value that does not parse and one that is no string all give the empty
    // name, so {"translator": 5} counts as naming no translator.
    if (member == nullptr || zuerr::jsonParseValue(member, &name) == nullptr || name.kind != zuerr::kJsonString) {
        return {};
    }
    return {name.start, name.length};
}

void* translatorRealloc(void* block, uint64_t size, void*, zuerr::StatusFields* status)
{
    // Freeing comes before the look at the status, so that a block can be released while an error
    // stands, as copyForCaller does.
    if (size == 0) {
        std::free(block);
        return nullptr;
    }
    if (status != nullptr && status->code < 0) return nullptr;
    // A null block makes this a plain allocation. On failure the old block stays valid and is
    // still the translator's to free, so the null result must not replace its only pointer.
    void* grown = std::realloc(block, size);
    if (grown == nullptr && status != nullptr) {
        jsonAddStringGrowable(openDebugObject(asStatus(status).fail(zuerr::kErrorMemoryFull)), "debug",
                              "realloc failed");
    }
    return grown;
}

} // namespace zuxlator
