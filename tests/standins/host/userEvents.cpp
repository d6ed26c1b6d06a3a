// User events posted for sessions, and the question whether a session class is registered as a
// UDR class. Every posted event is recorded with its data as the host reads it for its identifier.

#include "hostRuntime.h"
#include "state.h"
#include "texts.h"

#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace {

constexpr int32_t kDoneEvent = 12576;
constexpr int32_t kAcquiredEvent = 12580;
constexpr int32_t kTransferredEvent = 12581;

// The host's error record, as the done event carries it.
struct ErrorRecord {
    uint8_t statusFlag;
    int32_t code;
    UHandle source;
};
// The flag at 0, the code at 4 and the handle at 8 need 8-byte pointers; a 32-bit build stops
// here.
static_assert(sizeof(ErrorRecord) == 16 && offsetof(ErrorRecord, code) == 4 && offsetof(ErrorRecord, source) == 8);

// The names are kept as copies, so a record stays readable after the caller has disposed of its
// handles.
struct Posted {
    StandinPostedEvent fields;
    std::string typeName;
    std::string className;
};

struct UdrQuery {
    std::string typeName;
    std::string className;
    int32_t classKind;
};

// Guards all the variables below; every exported function here takes it before touching them.
std::mutex gLock;
std::vector<Posted> gPosted;
// The posts that still succeed before gFailure is answered.
int32_t gPostsBeforeFailure = -1; // negative: never fail
MgErr gFailure = kNoError;
std::string gSourceText;
bool gLeaveSource = false;
int32_t gUdrAnswer = 0;
int64_t gUdrQueries = 0;
UdrQuery gLastUdrQuery;

// What the event's data holds, read as the host reads it for that identifier.
void readData(int32_t eventId, void** data, StandinPostedEvent& fields)
{
    fields.dataPointerPresent = data != nullptr ? 1 : 0;
    // The two null cases stay apart: a null data leaves both flags 0, while a pointer to null sets
    // dataPointerPresent alone.
    if (data == nullptr || *data == nullptr) return;
    fields.dataPresent = 1;
    if (eventId == kDoneEvent) {
        const auto* record = static_cast<const ErrorRecord*>(*data);
        fields.doneFlag = record->statusFlag;
        fields.doneCode = record->code;
        fields.doneSourcePresent = record->source != nullptr ? 1 : 0;
    } else if (eventId == kAcquiredEvent || eventId == kTransferredEvent) {
        // The count is copied as bytes, so the data need not be aligned for it.
        std::memcpy(&fields.sampleCount, *data, sizeof fields.sampleCount);
    }
}

// The host's reply to a done event may carry a source text, a handle of its own for the caller.
void leaveSource(int32_t eventId, void** data)
{
    if (eventId != kDoneEvent || !gLeaveSource || data == nullptr || *data == nullptr) return;
    auto* record = static_cast<ErrorRecord*>(*data);
    // writeText makes a handle when the record has none and resizes the one it finds otherwise.
    standin::writeText(&record->source, gSourceText);
}

} // namespace

OTRT_EXPORT MgErr OMEventFired(uint64_t session, UHandle typeName, UHandle className, int32_t eventId, void** data)
{
    standin::countCall();
    std::lock_guard hold(gLock);
    // Zeroed first, so the fields that readData does not reach for this identifier read as 0.
    Posted posted{};
    posted.fields.session = session;
    posted.fields.eventId = eventId;
    posted.typeName = standin::readText(typeName);
    posted.className = standin::readText(className);
    readData(eventId, data, posted.fields);
    // Recorded before the refusal is decided, so a refused post shows in the list as well.
    gPosted.push_back(posted);
    if (gPostsBeforeFailure == 0) return gFailure;
    // After StandinFailPostsAfter(2, e) two posts succeed, taking the counter from 2 to 1 to 0;
    // the third and later ones return e, since 0 is not counted down further.
    if (gPostsBeforeFailure > 0) --gPostsBeforeFailure;
    // Runs after readData, so doneSourcePresent tells what the caller passed in and not what is
    // left here. A refused post gets no source.
    leaveSource(eventId, data);
    return kNoError;
}

OTRT_EXPORT int32_t OMIsUdrClassRegistered(UHandle typeName, UHandle className, int32_t classKind)
{
    standin::countCall();
    std::lock_guard hold(gLock);
    ++gUdrQueries;
    gLastUdrQuery = {standin::readText(typeName), standin::readText(className), classKind};
    return gUdrAnswer;
}

OTRT_EXPORT int32_t StandinPostedEvents(void)
{
    std::lock_guard hold(gLock);
    return static_cast<int32_t>(gPosted.size());
}

OTRT_EXPORT int32_t StandinPostedEventAt(int32_t index, StandinPostedEvent* fields, char* typeName, char* className,
                                         int32_t capacity)
{
    std::lock_guard hold(gLock);
    // Index 0 is the oldest post. Outside the list the answer is 0 and the outputs stay untouched.
    if (index < 0 || static_cast<size_t>(index) >= gPosted.size()) return 0;
    const Posted& posted = gPosted[static_cast<size_t>(index)];
    *fields = posted.fields;
    // The capacity holds for each of the two buffers, and a null buffer is skipped by
    // copyTerminated.
    standin::copyTerminated(posted.typeName, typeName, capacity);
    standin::copyTerminated(posted.className, className, capacity);
    return 1;
}

OTRT_EXPORT void StandinFailPostsAfter(int32_t posts, MgErr result)
{
    std::lock_guard hold(gLock);
    gPostsBeforeFailure = posts;
    gFailure = result;
}

OTRT_EXPORT void StandinLeaveDoneSource(const char* text)
{
    std::lock_guard hold(gLock);
    // Null turns the reply off; any other text, even one of no length, turns it on.
    gLeaveSource = text != nullptr;
    gSourceText = text != nullptr ? text : "";
}

OTRT_EXPORT void StandinSetUdrClassRegistered(int32_t answer)
{
    std::lock_guard hold(gLock);
    gUdrAnswer = answer;
}

OTRT_EXPORT int64_t StandinUdrQueries(void)
{
    std::lock_guard hold(gLock);
    return gUdrQueries;
}

OTRT_EXPORT void StandinLastUdrQuery(char* typeName, char* className, int32_t* classKind, int32_t capacity)
{
    std::lock_guard hold(gLock);
    standin::copyTerminated(gLastUdrQuery.typeName, typeName, capacity);
    standin::copyTerminated(gLastUdrQuery.className, className, capacity);
    *classKind = gLastUdrQuery.classKind;
}

OTRT_EXPORT void StandinResetUserEvents(void)
{
    std::lock_guard hold(gLock);
    gPosted.clear();
    // Back to -1 and not 0, because 0 would refuse the very next post.
    gPostsBeforeFailure = -1;
    gFailure = kNoError;
    gLeaveSource = false;
    gSourceText.clear();
    gUdrAnswer = 0;
    gUdrQueries = 0;
    gLastUdrQuery = {};
}
