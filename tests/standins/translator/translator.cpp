// The translator library as a translator session meets it: four entries that make library
// sessions and translators, and translators that answer descriptions through the caller's
// allocator. It records what it receives and can be told to fail (a translator's creation even
// with a translator), to answer any text (malformed ones included) or to leave a description slot
// empty, through the ztxlator_ controls, which a test reaches by loading the same file. A build
// can leave one of the four entries out. As the real library, it serves callers on any thread:
// every entry and control holds one lock. The library loads it for each translator session, so it
// uses nothing of the run-time's threads (a function's static, std::mutex), which would take a
// thread-local slot at every load that no unload gives back.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <windows.h>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

// The caller's status record.
struct StatusView {
    int32_t code;
    uint32_t capacity;
    uint8_t (*allocator)(StatusView* status, uint32_t newCapacity);
    char* info; // a JSON text, then NULs up to a last byte of 'J'
};
static_assert(sizeof(StatusView) == 24);

using AllocFn = void* (*)(void* block, uint64_t size, void* allocContext, StatusView* status);

// The translator table: a size word and three entries.
struct XlatorTable {
    uint64_t size;
    void (*destroy)(XlatorTable* xlator);
    char* (*getStaticDesc)(XlatorTable* xlator, int32_t code, uint32_t langFlags, AllocFn alloc, void* allocContext,
                           StatusView* status);
    char* (*getDynamicDesc)(XlatorTable* xlator, const char* statusJson, uint32_t langFlags, const char* format,
                            AllocFn alloc, void* allocContext, StatusView* status);
};
static_assert(sizeof(XlatorTable) == 32);
constexpr uint64_t kTableSize = sizeof(XlatorTable);
constexpr char kBufferSentinel = 'J';

struct LibrarySession {
    int32_t number;
};

struct Translator {
    XlatorTable table; // first: the caller holds the table's address
    LibrarySession* session;
    std::string name;
};

struct State {
    std::map<std::string, int32_t> failures; // entry -> the code it fails with
    std::map<std::string, std::optional<std::string>> replies;
    bool hasStatic = true;
    bool hasDynamic = true;
    bool handBackOnFailure = false; // a failed createXlator still makes a translator

    std::map<std::string, int32_t> calls;
    std::map<std::string, std::string> texts;
    std::map<std::string, uint64_t> numbers;
    std::set<LibrarySession*> sessions;
    std::set<Translator*> translators;
    int32_t badHandles = 0;
    int32_t sessionNumber = 0;
};

State gState;

State& state()
{
    return gState;
}

SRWLOCK gLock = SRWLOCK_INIT;

// Holds the lock for one entry or control.
class Hold {
public:
    explicit Hold(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
    ~Hold() { ReleaseSRWLockExclusive(&lock_); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    SRWLOCK& lock_;
};

// Writes the failure into the caller's status as its own libraries do: code, then a JSON text
// laid out in the buffer that the status's allocator provides.
bool failIfTold(const std::string& entry, StatusView* status)
{
    const auto failure = state().failures.find(entry);
    if (failure == state().failures.end() || failure->second == 0) return false;
    if (status == nullptr || status->code < 0) return true;
    status->code = failure->second;
    const std::string text = "{\"standin\":\"" + entry + " failed\"}";
    const auto needed = static_cast<uint32_t>(text.size() + 2);
    if (status->capacity < needed && !status->allocator(status, needed)) return true;
    std::memset(status->info, 0, status->capacity);
    std::memcpy(status->info, text.data(), text.size());
    status->info[status->capacity - 1] = kBufferSentinel;
    return true;
}

std::string escaped(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04x", c);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

// What an entry answers: the text it was told, else its own default; no value: null.
std::optional<std::string> replyOf(const std::string& entry, const std::string& standard)
{
    const auto reply = state().replies.find(entry);
    return reply != state().replies.end() ? reply->second : standard;
}

char* answer(const std::optional<std::string>& text, AllocFn alloc, void* allocContext, StatusView* status)
{
    if (!text) return nullptr;
    auto* block = static_cast<char*>(alloc(nullptr, text->size() + 1, allocContext, status));
    if (block != nullptr) std::memcpy(block, text->c_str(), text->size() + 1);
    return block;
}

bool isLive(XlatorTable* xlator)
{
    const bool live = state().translators.count(reinterpret_cast<Translator*>(xlator)) != 0;
    if (!live) ++state().badHandles;
    return live;
}

// A variant without createXlator makes no translators.
[[maybe_unused]] void destroyThroughTable(XlatorTable*)
{
    const Hold hold(gLock);
    ++state().calls["tableDestroy"];
}

[[maybe_unused]] char* getStaticDesc(XlatorTable* xlator, int32_t code, uint32_t langFlags, AllocFn alloc,
                                     void* allocContext, StatusView* status)
{
    const Hold hold(gLock);
    State& s = state();
    ++s.calls["getStaticDesc"];
    if (!isLive(xlator)) return nullptr;
    s.numbers["code"] = static_cast<uint32_t>(code);
    s.numbers["langFlags"] = langFlags;
    s.numbers["allocContext"] = reinterpret_cast<uintptr_t>(allocContext);
    if (failIfTold("getStaticDesc", status)) return nullptr;
    const std::string standard =
        "Description of " + std::to_string(code) + " by " + reinterpret_cast<Translator*>(xlator)->name;
    return answer(replyOf("getStaticDesc", standard), alloc, allocContext, status);
}

[[maybe_unused]] char* getDynamicDesc(XlatorTable* xlator, const char* statusJson, uint32_t langFlags,
                                      const char* format, AllocFn alloc, void* allocContext, StatusView* status)
{
    const Hold hold(gLock);
    State& s = state();
    ++s.calls["getDynamicDesc"];
    if (!isLive(xlator)) return nullptr;
    s.texts["statusJson"] = statusJson != nullptr ? statusJson : "<null>";
    s.texts["format"] = format != nullptr ? format : "<null>";
    s.numbers["langFlags"] = langFlags;
    s.numbers["allocContext"] = reinterpret_cast<uintptr_t>(allocContext);
    if (failIfTold("getDynamicDesc", status)) return nullptr;
    const std::string standard =
        "{\"dynamic\":[{\"key\":\"Received\",\"value\":\"" + escaped(s.texts["statusJson"]) + "\"}]}";
    return answer(replyOf("getDynamicDesc", standard), alloc, allocContext, status);
}

} // namespace

#define ZT_EXPORT extern "C" __declspec(dllexport)

#ifndef ZT_WITHOUT_createSession
ZT_EXPORT void* zuxlatormgr_createSession(StatusView* status)
{
    const Hold hold(gLock);
    State& s = state();
    ++s.calls["createSession"];
    if (failIfTold("createSession", status)) return nullptr;
    auto* session = new LibrarySession{++s.sessionNumber};
    s.sessions.insert(session);
    return session;
}
#endif

#ifndef ZT_WITHOUT_destroySession
ZT_EXPORT void zuxlatormgr_destroySession(void* handle)
{
    const Hold hold(gLock);
    State& s = state();
    ++s.calls["destroySession"];
    auto* session = static_cast<LibrarySession*>(handle);
    if (s.sessions.erase(session) == 0) {
        ++s.badHandles;
        return;
    }
    // Translators that outlive their session are a fault of the caller.
    for (const Translator* translator : s.translators) {
        if (translator->session == session) ++s.badHandles;
    }
    delete session;
}
#endif

#ifndef ZT_WITHOUT_createXlator
ZT_EXPORT XlatorTable* zuxlatormgr_createXlator(void* handle, const char* name, StatusView* status, void* reserved)
{
    const Hold hold(gLock);
    State& s = state();
    ++s.calls["createXlator"];
    s.texts["name"] = name != nullptr ? name : "<null>";
    s.numbers["reserved"] = reinterpret_cast<uintptr_t>(reserved);
    auto* session = static_cast<LibrarySession*>(handle);
    if (s.sessions.count(session) == 0) {
        ++s.badHandles;
        return nullptr;
    }
    if (failIfTold("createXlator", status) && !s.handBackOnFailure) return nullptr;
    auto* translator = new Translator{{kTableSize, &destroyThroughTable, s.hasStatic ? &getStaticDesc : nullptr,
                                       s.hasDynamic ? &getDynamicDesc : nullptr},
                                      session,
                                      s.texts["name"]};
    s.translators.insert(translator);
    return &translator->table;
}
#endif

#ifndef ZT_WITHOUT_destroyXlator
ZT_EXPORT void zuxlatormgr_destroyXlator(void* handle, XlatorTable* xlator)
{
    const Hold hold(gLock);
    State& s = state();
    ++s.calls["destroyXlator"];
    auto* translator = reinterpret_cast<Translator*>(xlator);
    if (s.translators.count(translator) == 0 || translator->session != handle) {
        ++s.badHandles;
        return;
    }
    s.translators.erase(translator);
    delete translator;
}
#endif

// Controls and records.

ZT_EXPORT void ztxlator_reset()
{
    const Hold hold(gLock);
    State& s = state();
    s.failures.clear();
    s.replies.clear();
    s.hasStatic = s.hasDynamic = true;
    s.handBackOnFailure = false;
    s.calls.clear();
    s.texts.clear();
    s.numbers.clear();
    s.badHandles = 0;
}

// The entry (createSession, createXlator, getStaticDesc or getDynamicDesc) fails with the code; 0
// makes it succeed again.
ZT_EXPORT void ztxlator_setFailure(const char* entry, int32_t code)
{
    const Hold hold(gLock);
    state().failures[entry] = code;
}

// What getStaticDesc or getDynamicDesc answers from now on; null: a null answer without an error.
ZT_EXPORT void ztxlator_setReply(const char* entry, const char* text)
{
    const Hold hold(gLock);
    state().replies[entry] = text != nullptr ? std::optional<std::string>(text) : std::nullopt;
}

// Whether translators created from now on have the two description slots.
ZT_EXPORT void ztxlator_setSlots(int32_t hasStatic, int32_t hasDynamic)
{
    const Hold hold(gLock);
    state().hasStatic = hasStatic != 0;
    state().hasDynamic = hasDynamic != 0;
}

// Whether createXlator, told to fail, hands back a translator all the same.
ZT_EXPORT void ztxlator_setHandBackOnFailure(int32_t handsBack)
{
    const Hold hold(gLock);
    state().handBackOnFailure = handsBack != 0;
}

// Calls of an entry (or of "tableDestroy"), or "liveSessions", "liveTranslators", "badHandles".
ZT_EXPORT int32_t ztxlator_count(const char* what)
{
    const Hold hold(gLock);
    const State& s = state();
    const std::string key(what);
    if (key == "liveSessions") return static_cast<int32_t>(s.sessions.size());
    if (key == "liveTranslators") return static_cast<int32_t>(s.translators.size());
    if (key == "badHandles") return s.badHandles;
    const auto calls = s.calls.find(key);
    return calls != s.calls.end() ? calls->second : 0;
}

// The last "name", "statusJson" or "format" received; empty when none came.
ZT_EXPORT const char* ztxlator_text(const char* what)
{
    const Hold hold(gLock);
    return state().texts[what].c_str();
}

// The last "code", "langFlags", "reserved" or "allocContext" received.
ZT_EXPORT uint64_t ztxlator_number(const char* what)
{
    const Hold hold(gLock);
    return state().numbers[what];
}
