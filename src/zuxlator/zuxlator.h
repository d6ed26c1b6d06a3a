#pragma once
// The translator session: finds translators by name and asks them for descriptions. One session
// serves one formatting on one thread; it looks first among the translators it has found, then
// among the built-in ones, and last in the translator library, which it loads on first need.

#include "zuerr/Status.h"
#include "zuxlator/translatorLibrary.h"
#include "zuxlator/xlator.h"
#include "zuxlator/xlatorCache.h"

#include <cstdint>
#include <string_view>

namespace zuxlator {

class Session {
public:
    // A new session, or null: when the status holds an error, or with -52000 when there is no
    // memory for it.
    static Session* create(zuerr::Status& status);
    // Releases the found translators, the library session, the library and the session.
    static void destroy(Session* session) noexcept;

    // The translator of that name (compared byte for byte), created once per session; null on failure.
    zuxlator_Xlator* getXlator(std::string_view name, zuerr::Status& status);
    // The description of the code from the named translator, or null. The caller frees it with free.
    char* getStaticDesc(int32_t code, std::string_view xlatorName, uint32_t langFlags, zuerr::Status& status);
    // The report items ("json1") of a status's JSON text from the translator that the text names
    // under "translator", or null. The caller frees them with free.
    char* getDynamicDesc(const char* statusJson, uint32_t langFlags, zuerr::Status& status);

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

private:
    explicit Session(zuerr::Status& status) : libraryDestroyer_(library_), cache_(status) {}
    ~Session() = default;

    zuxlator_Xlator* createFromRegistry(std::string_view name, zuerr::Status& status);
    zuxlator_Xlator* createFromLibrary(std::string_view name, zuerr::Status& status);

    // Destroyed in reverse: the cached translators first, the library last.
    TranslatorLibrary library_;
    DestroyLocalXlator localDestroyer_;
    DestroyExportedXlator libraryDestroyer_;
    XlatorCache cache_;
};

// The name under "translator" of a status's JSON text: the body of a non-empty JSON string as it
// is written (escapes unresolved), or the empty view.
std::string_view translatorNameOf(const char* statusJson);

// The allocator that every translator is handed: size 0 frees the block (whatever the status);
// otherwise realloc, refused while the status holds an error, -52000 when memory runs out.
void* translatorRealloc(void* block, uint64_t size, void* allocContext, zuerr::StatusFields* status);

} // namespace zuxlator
