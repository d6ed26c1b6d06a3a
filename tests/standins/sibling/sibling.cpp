// The sibling library as this library's foreign-task fallback meets it: the exports it hands
// calls to, and some that it must never hand a call to, each recording its arguments and
// returning what the test set. The lacking variant leaves out the abort, the destroy by refnum,
// the automatic session, the watchdog control, the wait until done and the save with every
// option; the bare variant has none of the task exports, only the controls.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#define STANDIN_EXPORT extern "C" __declspec(dllexport)

namespace {

// The host's text handle, declared here on its own.
struct HostText {
    int32_t length;
};
using HostTextHandle = HostText**;

struct Record {
    std::mutex lock;
    std::deque<std::string> calls; // a deque keeps earlier texts in place
    std::map<std::string, int32_t> results;
    uint64_t sessionValue = 0;
};

Record& record()
{
    static Record instance;
    return instance;
}

// Records the call and answers the result the test set for the entry (0 by default). The bare
// variant has no entry that uses these.
[[maybe_unused]] int32_t answer(const char* entry, const std::string& arguments)
{
    Record& r = record();
    std::lock_guard<std::mutex> hold(r.lock);
    r.calls.push_back(std::string(entry) + "(" + arguments + ")");
    const auto found = r.results.find(entry);
    return found != r.results.end() ? found->second : 0;
}

[[maybe_unused]] std::string hex(const void* pointer)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

[[maybe_unused]] std::string number(uint64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%" PRIu64, value);
    return text;
}

[[maybe_unused]] std::string number(int64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, value);
    return text;
}

[[maybe_unused]] std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

} // namespace

#ifndef STANDIN_SIBLING_BARE
STANDIN_EXPORT int32_t KexDestroyTask(uint64_t task, HostTextHandle errorInfo)
{
    return answer("KexDestroyTask", number(task) + "," + hex(errorInfo));
}

STANDIN_EXPORT int32_t KexAutoDestroyTask(uint64_t task)
{
    return answer("KexAutoDestroyTask", number(task));
}

STANDIN_EXPORT int32_t KexControl(uint64_t task, uint32_t action, HostTextHandle errorInfo)
{
    return answer("KexControl", number(task) + "," + number(uint64_t{action}) + "," + hex(errorInfo));
}

STANDIN_EXPORT int32_t KexControl1620(uint64_t task, uint32_t action, int32_t incoming, HostTextHandle errorInfo)
{
    return answer("KexControl1620", number(task) + "," + number(uint64_t{action}) + "," + number(int64_t{incoming}) +
                                        "," + hex(errorInfo));
}

STANDIN_EXPORT int32_t KexAbortTaskFromOTAbortButton(uint64_t task)
{
    return answer("KexAbortTaskFromOTAbortButton", number(task));
}

// Named only in the binding's list; present so that its address can be bound.
STANDIN_EXPORT int32_t createTask()
{
    return answer("createTask", "");
}
#endif

#if !defined(STANDIN_SIBLING_LACKING) && !defined(STANDIN_SIBLING_BARE)
STANDIN_EXPORT int32_t KexAbort(uint64_t task, uint32_t action, HostTextHandle errorInfo)
{
    return answer("KexAbort", number(task) + "," + number(uint64_t{action}) + "," + hex(errorInfo));
}

STANDIN_EXPORT int32_t KexDestroyTask110(uintptr_t refnum, HostTextHandle errorInfo)
{
    return answer("KexDestroyTask110", number(uint64_t{refnum}) + "," + hex(errorInfo));
}

// Writes the session value the test set.
STANDIN_EXPORT int32_t KexAutoCreateSessionWithOTContext(HostTextHandle* channels, uint64_t* session,
                                                         const uint32_t* application)
{
    const int32_t result =
        answer("KexAutoCreateSessionWithOTContext", hex(channels) + "," + hex(session) + "," + hex(application));
    if (session != nullptr) {
        Record& r = record();
        std::lock_guard<std::mutex> hold(r.lock);
        *session = r.sessionValue;
    }
    return result;
}

// Exports of the same interface that this library answers itself, whatever the task value.
STANDIN_EXPORT int32_t KexWatchdogControl(uint64_t task, int32_t watchdogAction, HostTextHandle errorInfo)
{
    return answer("KexWatchdogControl", number(task) + "," + number(int64_t{watchdogAction}) + "," + hex(errorInfo));
}

STANDIN_EXPORT int32_t KexWaitUntilDone(uint64_t task, double timeoutInSec, HostTextHandle errorInfo)
{
    return answer("KexWaitUntilDone", number(task) + "," + number(timeoutInSec) + "," + hex(errorInfo));
}

STANDIN_EXPORT int32_t KexSaveTask(uint64_t task, HostTextHandle saveAs, HostTextHandle author, int32_t overwriteMode,
                                   int32_t allowInteractiveEditing, int32_t allowInteractiveDeletion,
                                   int32_t isSavedFromAPI, HostTextHandle errorInfo)
{
    return answer("KexSaveTask", number(task) + "," + hex(saveAs) + "," + hex(author) + "," +
                                     number(int64_t{overwriteMode}) + "," + number(int64_t{allowInteractiveEditing}) +
                                     "," + number(int64_t{allowInteractiveDeletion}) + "," +
                                     number(int64_t{isSavedFromAPI}) + "," + hex(errorInfo));
}
#endif

// ---- Controls ----

STANDIN_EXPORT void StandinSibling_reset()
{
    Record& r = record();
    std::lock_guard<std::mutex> hold(r.lock);
    r.calls.clear();
    r.results.clear();
    r.sessionValue = 0;
}

// Later calls of the entry return the code.
STANDIN_EXPORT void StandinSibling_setResult(const char* entry, int32_t code)
{
    Record& r = record();
    std::lock_guard<std::mutex> hold(r.lock);
    r.results[entry != nullptr ? entry : ""] = code;
}

STANDIN_EXPORT void StandinSibling_setSessionValue(uint64_t value)
{
    Record& r = record();
    std::lock_guard<std::mutex> hold(r.lock);
    r.sessionValue = value;
}

STANDIN_EXPORT int32_t StandinSibling_callCount()
{
    Record& r = record();
    std::lock_guard<std::mutex> hold(r.lock);
    return static_cast<int32_t>(r.calls.size());
}

// One call as "entry(arg,...)"; the text stays valid until the next reset.
STANDIN_EXPORT const char* StandinSibling_call(int32_t index)
{
    Record& r = record();
    std::lock_guard<std::mutex> hold(r.lock);
    if (index < 0 || static_cast<size_t>(index) >= r.calls.size()) return nullptr;
    return r.calls[static_cast<size_t>(index)].c_str();
}
