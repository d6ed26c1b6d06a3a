/*
 * Finds or makes the task behind a host refnum and carries text between the host's handles and the
 * channel creators. The frame resolves the task first, converts the text arguments even when that
 * failed, runs the operation only with a task, then writes the names out and ends the call. One
 * status runs through these steps, so a later step may start with an error already in it.
 */
#include "zuotai_tt/frames/channelCreation.h"

#include "foundation/host/hostFunctions.h"
#include "taskLookup.h"
#include "zuadeutils/nOTConvert.h"
#include "zuadeutils/otStringHandle.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/StatusHolder.h"
#include "zuerr/errors.h"
#include "zuferry/cpp/joinStrings.h"
#include "zuotai_tt/frames/hostTexts.h"
#include "zuotai_tt/frames/refnumCreation.h"
#include "zuotai_tt/taskCreation.h"

namespace frames {
namespace {

constexpr const char* kNameSeparator = ", ";

// The refnum's name as the host gives it, trimmed; a handle of its own, lent to the host.
std::string refnumName(uintptr_t taskRefnum, zuerr::Status& status)
{
    host::OwnedHandle<OtStringBlock> handle(reinterpret_cast<OtString>(host::DSNewHandle(sizeof(OtStringBlock))));
    if (handle.get() == nullptr) {
        status.fail(zuerr::kErrorMemoryFull);
        return {};
    }
    (*handle.get())->length = 0;
    // The host gets the address of the handle's variable; the length set to 0 beforehand leaves an
    // empty text if no name is written.
    host::UDCookieToName(reinterpret_cast<host::UHandle*>(handle.variable()), taskRefnum);
    return trimmedText(handle.get(), status);
}

// A task over the refnum's name as a channel list, bound to the refnum; its value into `session`.
void createRefnumTask(const uint32_t* applicationInstance, uintptr_t taskRefnum, uint64_t& session,
                      zuerr::Status& status)
{
    const std::string channels = refnumName(taskRefnum, status);
    if (status.isError()) return;
    nZUOTAI100::TaskRequest request;
    request.applicationInstance = applicationInstance;
    request.hostRefnum = taskRefnum;
    // Points at the caller's local, which resolveCallTask reads again for its final lookup.
    request.taskValueOut = &session;
    request.autoCleanup = true;
    zuerr::Status creationStatus;
    nZUOTAI100::autoCreateAndRegisterTask(request, channels, creationStatus, status);
}

} // namespace

nZUOTAI100::TaskPtr resolveCallTask(const uint32_t* applicationInstance, uintptr_t taskRefnum, zuerr::Status& status)
{
    if (status.isError()) return {};
    // Taken before the first session lookup, so a creation that ends between that lookup and the
    // wait below still counts. Example: two calls both read session 0; the first binds a task, the
    // second then sees the epoch passed, reads the new session and makes no second task.
    const uint64_t epoch = RefnumCreation::epoch();
    uint64_t session = 0;
    host::UDCookieToSesn(taskRefnum, &session);
    if (session == 0) {
        const RefnumCreation creation(taskRefnum);
        // Another creator may have bound the refnum while this one waited.
        if (creation.othersEndedSince(epoch)) host::UDCookieToSesn(taskRefnum, &session);
        if (session == 0) createRefnumTask(applicationInstance, taskRefnum, session, status);
    }
    return nZUOTAI100::lookupTask(session, status);
}

void writeChannelNamesOut(const std::vector<std::string>& names, OtString namesOut, zuerr::Status& status)
{
    if (namesOut == nullptr) return;
    zuerr::PlatformStatusAdapter adapter(status);
    std::string joined;
    // Names ai0 and ai1 become "ai0, ai1".
    zuferry::joinStrings(names, kNameSeparator, joined, adapter);
    OtString handle = namesOut;
    if (adapter.record().isError()) {
        // Without this the host would keep whatever text the handle held before the call.
        zuadeutils::clearOtString(&handle);
        return;
    }
    zuadeutils::copyUtf8ToOtString(joined.data(), joined.size(), &handle, adapter);
}

namespace creator {

void Text::convert(zuerr::Status& status)
{
    text = hostText(handle, status);
}

// Hides Text::convert without overriding it. The frame keeps each argument under its own type, so
// this one is chosen; called through a Text reference, the blanks would stay.
void Trimmed::convert(zuerr::Status& status)
{
    text = trimmedText(handle, status);
}

} // namespace creator

namespace detail {

nZUOTAI100::TaskPtr resolveTask(const Creator& creator, zuerr::Status& status)
{
    return resolveCallTask(creator.applicationInstance, creator.taskRefnum, status);
}

void reportNames(OtString namesOut, const std::vector<std::string>& names, zuerr::Status& status)
{
    zuerr::StatusHolder holder(&status);
    writeChannelNamesOut(names, namesOut, holder.status());
}

int32_t finish(ExportCall& call, OtString errorInfo, std::span<const NamesOut> outputs)
{
    // Runs after reportNames has filled the handles, so the log shows the names as the host
    // receives them.
    return call.finish(errorInfo, [&](calllog::Records& out) {
        for (const NamesOut& output : outputs) out.hostText(output.name, output.handle);
    });
}

} // namespace detail
} // namespace frames
