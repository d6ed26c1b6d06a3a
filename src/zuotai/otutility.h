#pragma once
// What the library asks of the host itself rather than of a task: its version, its pending
// events, the storage location of a host application, and the check that a trigger source names
// one terminal at most.

#include "foundation/host/hostModule.h"
#include "zuerr/PlatformStatus.h"
#include "zuerr/Status.h"
#include "zuotai/exception.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

namespace nZUOTAI100 {

// Runs the steps of an export, turning a standard exception that leaves them into the record.
template <class Steps> void runReportingInto(zuerr::PlatformStatus& record, Steps&& steps)
{
    try {
        steps();
    } catch (const std::exception&) {
        statusFromCurrentException(record);
    }
}

// The host's version text; -200091, text unchanged, when the host module has none.
void getOTRTVersion(std::string& text, zuerr::PlatformStatus& record);

// 1 when the host can take driver events: its module exports both the session-kind registration
// and the flush of pending events. Else 0.
int32_t areHostEventsSupported();

// Lets the host deliver the pending events of the task session registered under this value;
// -201000 when the host cannot flush.
void flushHostEvents(uint64_t session, zuerr::PlatformStatus& record);

// The storage location of the host application, read from the host once per process and kept:
// true, with the location, when the host gave an application storage file. Failures to build the
// location are reported and keep nothing, so that the next call reads again.
bool getApplicationStorageURL(uint32_t applicationInstance, std::wstring& url, zuerr::PlatformStatus& record);

// The application's offline-storage setting, read on every call: true with its text when the host
// has one; false when it has none (-50150 when it refused for another reason).
bool getOfflineStorageSetting(uint32_t applicationInstance, std::wstring& value, zuerr::PlatformStatus& record);

// The storage location of a host application: its storage file, else its offline-storage setting,
// else the empty text.
void getStorageLocation(uint32_t applicationInstance, std::wstring& location, zuerr::PlatformStatus& record);
// The same as UTF-8, reported into the status; empty once the status holds an error.
std::string getStorageLocationUtf8(uint32_t applicationInstance, zuerr::Status& status);

// The trimmed text of a trigger source; -200098 with the number of terminals when it names more
// than one.
void readSingleTerminalName(OtString source, std::string& name, zuerr::Status& status);

// The non-empty, trimmed items between any of the separator characters.
void splitItems(const std::string& text, const std::string& separators, std::vector<std::string>& items,
                zuerr::PlatformStatus& record);

} // namespace nZUOTAI100
