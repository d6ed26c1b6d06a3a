#include "zuotai/otTaskRegistration.h"

#include "foundation/host/hostFunctions.h"
#include "zuadeutils/otStringHandle.h"
#include "zuadeutils/sessionClass.h"
#include "zuerr/errors.h"
#include "zuotai/otutility.h"

#include <cstddef>

namespace nZUOTAI100 {
namespace {

using host::UHandle;
using zuerr::PlatformStatus;

constexpr int32_t kRegistrationFlags = 1;
constexpr int32_t kKind4Reserved = 0;

// The host's optional registrations, newest first, with their exact signatures.
using RegisterSessionKind4 = host::MgErr(UHandle sessionName, uint64_t session, UHandle typeName, UHandle className,
                                         int32_t classKind, uintptr_t refnum, int32_t kind, UHandle libraryPattern,
                                         int32_t flags, UHandle createProcedure, UHandle createWithContextProcedure,
                                         UHandle destroyProcedure, UHandle registerEventProcedure,
                                         UHandle unregisterEventProcedure, int32_t reserved);
using RegisterSessionKind = host::MgErr(UHandle sessionName, uint64_t session, UHandle typeName, UHandle className,
                                        int32_t classKind, uintptr_t refnum, int32_t kind, UHandle libraryPattern,
                                        int32_t flags, UHandle createProcedure, UHandle destroyProcedure);
using IsUdrClassRegistered = int32_t(UHandle typeName, UHandle className, int32_t classKind);
constexpr const char* kRegisterSessionKind4 = "UDRegisterSesnKind4";
constexpr const char* kRegisterSessionKind = "UDRegisterSesnKind";
constexpr const char* kIsUdrClassRegistered = "OMIsUdrClassRegistered";

// The texts of one registration, in the order they are made.
enum Text : size_t {
    kTypeName,
    kUdrTypeName,
    kClassName,
    kCreateProcedure,
    kDestroyProcedure,
    kLibraryPattern,
    kSessionName,
    kCreateWithContextProcedure,
    kRegisterEventProcedure,
    kUnregisterEventProcedure,
    kTextCount
};

// The session name is the caller's text; the host minds case in the others.
constexpr const char* kConstantTexts[kTextCount] = {"ZUKex",
                                                    "Types.udr",
                                                    "Task",
                                                    "KexAutoCreateTask",
                                                    "KexAutoDestroyTask",
                                                    "zuotaiu.*",
                                                    nullptr,
                                                    "KexAutoCreateSessionWithOTContext",
                                                    "KexRegisterEvent",
                                                    "KexUnregisterEvent"};

// One host handle made here, disposed at the end of its scope, also while an exception passes.
class hostHandleHolder {
public:
    hostHandleHolder() = default;
    ~hostHandleHolder() { reset(); }
    hostHandleHolder(const hostHandleHolder&) = delete;
    hostHandleHolder& operator=(const hostHandleHolder&) = delete;

    void reset()
    {
        if (handle_ != nullptr) host::DSDisposeHandle(host::asHandle(handle_));
        handle_ = nullptr;
    }
    // A new text of these bytes; false when the host has no memory for it.
    bool make(const char* bytes, size_t length)
    {
        return zuadeutils::setOtString(&handle_, bytes, length) == zuadeutils::kHostNoError;
    }
    UHandle get() const { return host::asHandle(handle_); }

private:
    OtString handle_ = nullptr;
};

// Elements of an array are destroyed from the last, so the texts go in reverse order of making.
class SessionTexts {
public:
    UHandle operator[](Text text) const { return handles_[text].get(); }

    // Makes the texts in order while the record holds no error.
    void make(OtString sessionName, PlatformStatus& record)
    {
        for (size_t text = 0; text < kTextCount && !record.isError(); ++text) {
            if (text == kSessionName) {
                if (!copyOf(sessionName, handles_[text])) record.fail(zuerr::kErrorMemoryFull);
            } else {
                const char* constant = kConstantTexts[text];
                const auto length = static_cast<size_t>(host::StrLen(constant));
                if (!handles_[text].make(constant, length)) record.fail(zuerr::kErrorMemoryFull);
            }
        }
    }

private:
    // The caller's text with its length and bytes as they stand.
    static bool copyOf(OtString source, hostHandleHolder& copy)
    {
        const char* bytes = zuadeutils::otStringText(source);
        const size_t length = bytes != nullptr && (*source)->length > 0 ? static_cast<size_t>((*source)->length) : 0;
        return copy.make(length > 0 ? bytes : "", length);
    }

    hostHandleHolder handles_[kTextCount];
};

// "Types.udr" when the host has the class registered as a UDR class, else "ZUKex".
Text kind4TypeName(const SessionTexts& texts)
{
    auto* isUdrClassRegistered = host::findOptionalFunction<IsUdrClassRegistered>(kIsUdrClassRegistered);
    const bool udr = isUdrClassRegistered != nullptr &&
                     isUdrClassRegistered(texts[kUdrTypeName], texts[kClassName], zuadeutils::kSessionClassKind) != 0;
    return udr ? kUdrTypeName : kTypeName;
}

// Only the sign of the host's result counts: zero and warnings are success.
void registerWithNewestHostFunction(const SessionTexts& texts, uintptr_t hostRefnum, uint64_t taskValue, int32_t kind,
                                    PlatformStatus& record)
{
    if (auto* registerKind4 = host::findOptionalFunction<RegisterSessionKind4>(kRegisterSessionKind4)) {
        if (registerKind4(texts[kSessionName], taskValue, texts[kind4TypeName(texts)], texts[kClassName],
                          zuadeutils::kSessionClassKind, hostRefnum, kind, texts[kLibraryPattern], kRegistrationFlags,
                          texts[kCreateProcedure], texts[kCreateWithContextProcedure], texts[kDestroyProcedure],
                          texts[kRegisterEventProcedure], texts[kUnregisterEventProcedure], kKind4Reserved) < 0) {
            record.fail(zuerr::kErrorTaskRegistration);
        }
    } else if (auto* registerKind = host::findOptionalFunction<RegisterSessionKind>(kRegisterSessionKind)) {
        if (registerKind(texts[kSessionName], taskValue, texts[kTypeName], texts[kClassName],
                         zuadeutils::kSessionClassKind, hostRefnum, kind, texts[kLibraryPattern], kRegistrationFlags,
                         texts[kCreateProcedure], texts[kDestroyProcedure]) < 0) {
            record.fail(zuerr::kErrorTaskRegistration);
        }
    } else if (host::UDRegisterSesn(texts[kSessionName], taskValue, texts[kTypeName], texts[kClassName], hostRefnum,
                                    kind, texts[kLibraryPattern], kRegistrationFlags, texts[kCreateProcedure],
                                    texts[kDestroyProcedure]) < 0) {
        record.fail(zuerr::kErrorTaskRegistration);
    }
}

} // namespace

void registerTaskSession(uintptr_t hostRefnum, OtString name, uint64_t taskValue, SessionKind kind,
                         zuerr::Status& status)
{
    zuerr::PlatformStatusAdapter adapter(status);
    registerTaskSessionImpl(hostRefnum, name, taskValue, kind, adapter.record());
}

void registerTaskSessionImpl(uintptr_t hostRefnum, OtString name, uint64_t taskValue, SessionKind kind,
                             PlatformStatus& record)
{
    if (record.isError()) return;
    SessionTexts texts;
    texts.make(name, record);
    if (record.isError()) return;
    registerWithNewestHostFunction(texts, hostRefnum, taskValue, static_cast<int32_t>(kind), record);
}

void unregisterTaskSession(uintptr_t hostRefnum, zuerr::Status& status)
{
    zuerr::PlatformStatusAdapter adapter(status);
    PlatformStatus& record = adapter.record();
    if (record.isError() || hostRefnum == 0) return;
    if (host::UDUnregisterSesn(hostRefnum) < 0) record.fail(zuerr::kErrorTaskUnregistration);
}

} // namespace nZUOTAI100
