#include "zuotai/otutility.h"

#include "foundation/host/hostFunctions.h"
#include "zuadeutils/nOTConvert.h"
#include "zuadeutils/otStringHandle.h"
#include "zuadeutils/sessionClass.h"
#include "zuapal/quarks/synchronization.h"
#include "zuerr/debugData.h"
#include "zuerr/errors.h"
#include "zustrand/mva/nString.h"
#include "zustrand/nParseUtilities.h"

#include <memory>
#include <string_view>

namespace nZUOTAI100 {
namespace {

using zuerr::PlatformStatus;

// The host's optional exports, with their exact signatures.
using FlushPendingEvents = host::MgErr(uint64_t session, int32_t classKind, OtString typeName, OtString className);
constexpr const char* kVersionVariable = "gOTRTVersion";
constexpr const char* kFlushPendingEvents = "OMFlushPendingEvents";
constexpr const char* kRegisterSessionKind = "UDRegisterSesnKind";
// The attribute that a report of too many terminals names, whichever trigger it is for.
constexpr int32_t kTerminalSourceAttribute = 5127;

// Configuration settings of a host application: a text of type "LStr" (its characters in memory
// order), asked for by a length-prefixed name.
constexpr uint32_t kTextSettingType = 0x7274534C;

template <size_t N> struct SettingName {
    uint8_t bytes[N];

    constexpr explicit SettingName(const char (&name)[N]) : bytes{static_cast<uint8_t>(N - 1)}
    {
        for (size_t i = 0; i + 1 < N; ++i) bytes[i + 1] = static_cast<uint8_t>(name[i]);
    }
};

constexpr SettingName kApplicationStorageFile{"ZU-Mivra.ApplicationStorageFile"};
constexpr SettingName kOfflineStorage{"ZU-Mivra.OfflineStorage"};

// The host's results for a setting that it does not have; 1424 only for instance 0.
constexpr host::MgErr kSettingMissing = 20;
constexpr host::MgErr kSettingMissingForDefaultInstance = 1424;

constexpr std::wstring_view kStorageLocationPrefix = L"127.0.0.1:INIFILESTORAGE=";

struct HostHandleDisposer {
    void operator()(OtString handle) const { host::DSDisposeHandle(host::asHandle(handle)); }
};
using OwnedOtString = std::unique_ptr<OtStringBlock*, HostHandleDisposer>;

struct HostPathDestroyer {
    void operator()(host::Path path) const { host::FDestroyPath(path); }
};
using OwnedHostPath = std::unique_ptr<host::HostPathRecord, HostPathDestroyer>;

// What the host answered for a setting: its result, and the copy of the value it made.
struct ConfigSetting {
    host::MgErr result;
    OwnedOtString value;
};

template <size_t N> ConfigSetting readConfigSetting(uint32_t applicationInstance, const SettingName<N>& name)
{
    OtString value = nullptr;
    const host::MgErr result = host::TargetAppGetConfigSettings(applicationInstance, kTextSettingType, name.bytes,
                                                                reinterpret_cast<host::UHandle*>(&value));
    return {result, OwnedOtString(value)};
}

// A host text (system code page) as a wide string, without a last NUL byte.
void otStringToWide(OtString handle, std::wstring& wide, PlatformStatus& record)
{
    zustrand::multiByteToWide(zuadeutils::otStringText(handle), zuadeutils::otStringReadLength(handle), wide, record);
}

// A host text that the host says it made: null means that it could not allocate its copy.
void readHostCopy(OtString handle, std::wstring& wide, PlatformStatus& record)
{
    if (handle == nullptr || *handle == nullptr) {
        record.fail(zuerr::kErrorMemoryFull);
        return;
    }
    otStringToWide(handle, wide, record);
}

bool isAbsolutePath(std::wstring_view path)
{
    return (path.size() >= 2 && path[1] == L':') || (!path.empty() && path[0] == L'\\');
}

// The host application's folder; false when the host cannot name it.
bool readApplicationPath(std::wstring& path, PlatformStatus& record)
{
    OwnedHostPath hostPath(host::FNotAPath(nullptr));
    if (host::FAppPath(hostPath.get()) != zuadeutils::kHostNoError) return false;
    OtString text = nullptr;
    const host::MgErr result = host::FPathToDSString(hostPath.get(), reinterpret_cast<host::UHandle*>(&text));
    const OwnedOtString owned(text);
    if (result != zuadeutils::kHostNoError) return false;
    readHostCopy(text, path, record);
    return true;
}

// The location named by the application storage file: an absolute file as it stands, a relative
// one (or none) in the application's folder. Without that folder the file stays as it is.
std::wstring storageLocation(OtString value, PlatformStatus& record)
{
    std::wstring file;
    readHostCopy(value, file, record);
    if (isAbsolutePath(file)) return std::wstring(kStorageLocationPrefix) + file;
    std::wstring folder;
    if (!readApplicationPath(folder, record)) return file;
    return std::wstring(kStorageLocationPrefix) + folder + L'\\' + file;
}

// Filled by the first read that the host answered and that could be completed; never refreshed.
struct StorageUrlCache {
    zuerr::PlatformStatusRecord status;
    zuapal::tCriticalSection lock{status.status};
    uint8_t read = 0;
    host::MgErr hostResult = zuadeutils::kHostNoError;
    std::wstring url;
};
StorageUrlCache gStorageUrl;

// Called under the cache's lock. A location that could not be built is not kept, but a refusal
// of the host is.
void readStorageUrl(uint32_t applicationInstance, PlatformStatus& record)
{
    const ConfigSetting setting = readConfigSetting(applicationInstance, kApplicationStorageFile);
    std::wstring url;
    if (setting.result == zuadeutils::kHostNoError) {
        url = storageLocation(setting.value.get(), record);
        if (record.isError()) return;
    }
    gStorageUrl.url = std::move(url);
    gStorageUrl.hostResult = setting.result;
    gStorageUrl.read = 1;
}

} // namespace

void getOTRTVersion(std::string& text, PlatformStatus& record)
{
    runReportingInto(record, [&] {
        if (record.isError()) return;
        const auto* version = host::findOptionalFunction<const char* const>(kVersionVariable);
        if (version == nullptr) {
            record.fail(zuerr::kErrorHostVersionUnknown);
            return;
        }
        text = *version == nullptr ? "" : *version;
    });
}

int32_t areHostEventsSupported()
{
    const bool supported = host::findOptionalFunction<void()>(kRegisterSessionKind) != nullptr &&
                           host::findOptionalFunction<void()>(kFlushPendingEvents) != nullptr;
    return supported ? 1 : 0;
}

void flushHostEvents(uint64_t session, PlatformStatus& record)
{
    if (record.isError()) return;
    auto* flush = host::findOptionalFunction<FlushPendingEvents>(kFlushPendingEvents);
    if (flush == nullptr) {
        record.fail(zuerr::kErrorEventsUnsupported);
        return;
    }
    flush(session, zuadeutils::kSessionClassKind, zuadeutils::sessionTypeName(), zuadeutils::sessionClassName());
}

bool getApplicationStorageURL(uint32_t applicationInstance, std::wstring& url, PlatformStatus& record)
{
    // Without its lock the cache cannot be used.
    if (!gStorageUrl.lock.isCreated()) {
        zuerr::mergePlatformStatus(record, gStorageUrl.status.status);
        return false;
    }
    zuapal::tCriticalSectionLock hold(gStorageUrl.lock);
    if (gStorageUrl.read == 0) readStorageUrl(applicationInstance, record);
    url = gStorageUrl.url;
    return gStorageUrl.read == 1 && gStorageUrl.hostResult == zuadeutils::kHostNoError;
}

bool getOfflineStorageSetting(uint32_t applicationInstance, std::wstring& value, PlatformStatus& record)
{
    const ConfigSetting setting = readConfigSetting(applicationInstance, kOfflineStorage);
    if (setting.result == zuadeutils::kHostNoError) {
        if (!record.isError()) readHostCopy(setting.value.get(), value, record);
        return true;
    }
    value.clear();
    const bool missing = setting.result == kSettingMissing ||
                         (setting.result == kSettingMissingForDefaultInstance && applicationInstance == 0);
    if (!missing) record.fail(zuerr::kErrorSoftwareFault);
    return false;
}

void getStorageLocation(uint32_t applicationInstance, std::wstring& location, zuerr::PlatformStatus& record)
{
    if (record.isError()) return;
    if (!getApplicationStorageURL(applicationInstance, location, record) &&
        !getOfflineStorageSetting(applicationInstance, location, record)) {
        location.clear();
    }
}

std::string getStorageLocationUtf8(uint32_t applicationInstance, zuerr::Status& status)
{
    std::wstring wide;
    {
        zuerr::PlatformStatusAdapter adapter(status);
        getStorageLocation(applicationInstance, wide, adapter);
    }
    std::string location;
    zustrand::wideToUtf8WithStatus(wide, location, status);
    return location;
}

void readSingleTerminalName(OtString source, std::string& name, zuerr::Status& status)
{
    if (status.isError()) return;
    std::vector<std::string> items;
    {
        zuerr::PlatformStatusAdapter adapter(status);
        zuadeutils::copyOtStringToUtf8(source, name, adapter);
        zustrand::trim(name, adapter);
        splitItems(name, ",", items, adapter);
    }
    if (items.size() <= 1) return;
    if (!status.isError()) status.fail(zuerr::kErrorMoreThanOneTerminal);
    zuerr::JsonCursor at = zuerr::openStatusDebugData(status);
    at = zuerr::addInt32UsageItem(at, {"kUsageTypeAttributeIdentifier", kTerminalSourceAttribute});
    zuerr::addUInt32UsageItem(at, {"kUsageTypeRequestedNumberTerminals", static_cast<uint32_t>(items.size())});
}

void splitItems(const std::string& text, const std::string& separators, std::vector<std::string>& items,
                PlatformStatus& record)
{
    if (record.isError()) return;
    items.clear();
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::string_view all(text);
    size_t start = all.find_first_not_of(kBlanks);
    while (start != std::string_view::npos) {
        const size_t separator = all.find_first_of(separators, start);
        const size_t end = separator == std::string_view::npos ? all.size() : separator;
        // The item starts with a character that is no blank, so it keeps at least that one.
        if (end > start) {
            const std::string_view item = all.substr(start, end - start);
            items.emplace_back(item.substr(0, item.find_last_not_of(kBlanks) + 1));
        }
        if (separator == std::string_view::npos) return;
        start = all.find_first_not_of(kBlanks, separator + 1);
    }
}

} // namespace nZUOTAI100
