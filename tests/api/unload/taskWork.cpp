#include "taskWork.h"

#include <cstring>
#include <thread>
#include <utility>

namespace testsupport {
namespace {

constexpr const char* kOpNames[] = {
    "create",          "createByChannel", "createDuplicate", "addChannel",    "addUnknownChannel", "readBlocking",
    "readArray",       "control",         "abortControl",    "abortExport",   "abortButton",       "registerEvent",
    "unregisterEvent", "fireEvents",      "destroyOwn",      "replaceShared",
};
static_assert(std::size(kOpNames) == kOpCount);

constexpr size_t kOwnTasksAtMost = 3;
constexpr const char* kChannelLists[] = {"ch1", "ch2", ""};
// Dev3 is of the second plug-in.
constexpr const char* kDevices[] = {"Dev1", "Dev2", "Dev3"};
constexpr const char* kUnknownDevice = "NoDev";
constexpr size_t kChannelsPerDevice = 8;
constexpr int32_t kEvents[] = {12575, kDoneEvent, 12580, 12581};
constexpr uint32_t kEventParameter = 10;
constexpr double kReadTimeout = -1.0;
constexpr uint32_t kControlActions[] = {0, 1}; // start, stop
constexpr uint32_t kAbortAction = 6;
constexpr int32_t kDifferential = 10106;
constexpr int32_t kVolts = 10348;
constexpr double kMinVolts = -5.0;
constexpr double kMaxVolts = 5.0;

// A shared task's refnum in use for one scope: shared by its users, exclusive for its change.
class RefnumUse {
public:
    enum Mode { shared, exclusive };
    RefnumUse(SRWLOCK& lock, Mode mode) : lock_(lock), mode_(mode)
    {
        if (mode_ == shared) {
            AcquireSRWLockShared(&lock_);
        } else {
            AcquireSRWLockExclusive(&lock_);
        }
    }
    ~RefnumUse()
    {
        if (mode_ == shared) {
            ReleaseSRWLockShared(&lock_);
        } else {
            ReleaseSRWLockExclusive(&lock_);
        }
    }
    RefnumUse(const RefnumUse&) = delete;
    RefnumUse& operator=(const RefnumUse&) = delete;

private:
    SRWLOCK& lock_;
    Mode mode_;
};

} // namespace

void Gate::meet()
{
    ++arrived_;
    while (arrived_.load() < threads_) std::this_thread::yield();
}

const char* opName(Op op)
{
    return op == Op::count ? "nothing" : kOpNames[static_cast<size_t>(op)];
}

void Tally::merge(const Tally& other)
{
    for (size_t op = 0; op < kOpCount; ++op) {
        for (const auto& [code, count] : other.codes[op]) codes[op][code] += count;
    }
}

// ---- Rig ----

uint64_t Rig::sessionOf(uintptr_t refnum) const
{
    uint64_t session = 0;
    host_.entry<int32_t(uintptr_t, uint64_t*)>("UDCookieToSesn")(refnum, &session);
    return session;
}

uintptr_t Rig::createWithSession(std::string_view name, std::string_view channels, int32_t& code)
{
    CallTexts text(host_);
    const uintptr_t refnum = newRefnum();
    code = library_.KexCreateTask140(nullptr, refnum, text(name), text(), 0, text(channels), text());
    return code == 0 ? refnum : 0;
}

void Rig::nameRefnum(uintptr_t refnum, std::string_view name) const
{
    host_.entry<void(uintptr_t, const char*, int32_t)>("StandinSetRefnumName")(refnum, name.data(),
                                                                               static_cast<int32_t>(name.size()));
}

int32_t Rig::createShared(size_t index)
{
    int32_t code = 0;
    Shared& task = shared_[index];
    task.refnum = createWithSession(sharedName(), kChannelLists[0], code);
    task.value = sessionOf(task.refnum);
    return code;
}

void Rig::releaseBlockedReads() const
{
    for (const auto& plugin : plugins_) {
        plugin->unblock();
        plugin->block(kBlockingRead);
    }
}

std::vector<int32_t> Rig::destroySharedTasks()
{
    std::vector<int32_t> codes;
    for (Shared& task : shared_) {
        CallTexts text(host_);
        codes.push_back(library_.KexDestroyTask110(task.refnum, text()));
        task.value = 0;
    }
    return codes;
}

// ---- Worker ----

void Worker::run(std::chrono::steady_clock::time_point end)
{
    rig_.started.meet();
    if (index_ < Rig::kSharedTasks) {
        tally_.add(Op::create, rig_.createShared(index_));
    } else {
        step(Op::create);
    }
    rig_.prepared.meet();
    while (std::chrono::steady_clock::now() < end) step(static_cast<Op>(pick(kOpCount)));
    while (!own_.empty()) step(Op::destroyOwn);
}

void Worker::step(Op op)
{
    current_ = op;
    work(op);
    current_ = Op::count;
}

void Worker::work(Op op)
{
    switch (op) {
    case Op::create:
        return create();
    case Op::createByChannel:
        return createByChannel();
    case Op::createDuplicate:
        return createDuplicate();
    case Op::addChannel:
    case Op::addUnknownChannel:
        return addChannel(op);
    case Op::readBlocking:
    case Op::readArray:
        return read(op);
    case Op::control:
        return control();
    case Op::abortControl:
    case Op::abortExport:
    case Op::abortButton:
        return abort(op);
    case Op::registerEvent:
        return registerEvent();
    case Op::unregisterEvent:
        return unregisterEvent();
    case Op::fireEvents:
        return fireEvents();
    case Op::destroyOwn:
        return destroyOwn();
    case Op::replaceShared:
        return replaceShared();
    case Op::count:
        break;
    }
}

uint64_t Worker::anyTask()
{
    if (!own_.empty() && coin()) return own_[pick(own_.size())].value;
    return rig_.shared(pick(Rig::kSharedTasks)).value.load();
}

// A task of the thread's own, with a session or without, named or with a generated name.
void Worker::create()
{
    if (own_.size() >= kOwnTasksAtMost) return destroyOwn();
    const std::string name = coin() ? "w" + std::to_string(index_) + "_" + std::to_string(names_++) : std::string();
    const char* channels = kChannelLists[pick(std::size(kChannelLists))];
    int32_t code = 0;
    if (coin()) {
        const uintptr_t refnum = rig_.createWithSession(name, channels, code);
        if (refnum != 0) own_.push_back({rig_.sessionOf(refnum), refnum, name});
    } else {
        CallTexts text(rig_.host());
        uint64_t value = 0;
        code = rig_.library().KexCreateTask(text(name), text(), &value, text(channels), text());
        if (code == 0) own_.push_back({value, 0, name});
    }
    tally_.add(Op::create, code);
}

// A channel creator on a refnum without a session makes the task: over the refnum's name as its
// channel list, or, for an empty name, one that keeps its failure for every later use.
void Worker::createByChannel()
{
    if (own_.size() >= kOwnTasksAtMost) return destroyOwn();
    const uintptr_t refnum = rig_.newRefnum();
    if (coin()) rig_.nameRefnum(refnum, kChannelLists[0]);
    tally_.add(Op::createByChannel, addVoltageChannel(refnum, false));
    if (const uint64_t value = rig_.sessionOf(refnum)) own_.push_back({value, refnum, ""});
}

// A name that a live task of the thread holds: refused, and nothing of the attempt stays.
void Worker::createDuplicate()
{
    for (const OwnTask& task : own_) {
        if (task.name.empty()) continue;
        int32_t code = 0;
        const uintptr_t refnum = rig_.createWithSession(task.name, kChannelLists[0], code);
        if (refnum != 0) own_.push_back({rig_.sessionOf(refnum), refnum, ""});
        tally_.add(Op::createDuplicate, code);
        return;
    }
}

// A channel on a device that does not exist fails in the selection, which puts the task back.
int32_t Worker::addVoltageChannel(uintptr_t refnum, bool onUnknownDevice)
{
    CallTexts text(rig_.host());
    const char* device = onUnknownDevice ? kUnknownDevice : kDevices[pick(std::size(kDevices))];
    const std::string channel = std::string(device) + "/ai" + std::to_string(pick(kChannelsPerDevice));
    return rig_.library().KexCreateAIVoltageChan(nullptr, refnum, text(channel), text(), kDifferential, kMinVolts,
                                                 kMaxVolts, kVolts, text(), text(), text());
}

void Worker::addChannel(Op op)
{
    for (const OwnTask& task : own_) {
        if (task.refnum == 0 || !coin()) continue;
        tally_.add(op, addVoltageChannel(task.refnum, op == Op::addUnknownChannel));
        return;
    }
    Rig::Shared& shared = rig_.shared(pick(Rig::kSharedTasks));
    const RefnumUse held(shared.refnumUse, RefnumUse::shared);
    tally_.add(op, addVoltageChannel(shared.refnum, op == Op::addUnknownChannel));
}

void Worker::read(Op op)
{
    const uint64_t task = anyTask();
    CallTexts text(rig_.host());
    if (op == Op::readBlocking) {
        double sample = 0.0;
        tally_.add(op, rig_.library().KexRead1Chan1SampF64(task, kReadTimeout, &sample, text()));
        return;
    }
    // An empty array, which the plug-in sizes through the library.
    auto array = reinterpret_cast<OtArray>(CallTexts::make(rig_.host(), ""));
    const int32_t code = rig_.library().KexRead1ChanNSamp1DF64(task, kSamplesPerRead, kReadTimeout, array, text());
    int32_t samples = 0;
    std::memcpy(&samples, *array, sizeof samples);
    CallTexts::dispose(rig_.host(), reinterpret_cast<OtString>(array));
    tally_.add(op, code == 0 && samples != static_cast<int32_t>(kSamplesPerRead) ? kWrongSampleCount : code);
}

void Worker::control()
{
    const uint64_t task = anyTask();
    CallTexts text(rig_.host());
    const uint32_t action = kControlActions[pick(std::size(kControlActions))];
    tally_.add(Op::control, rig_.library().KexControl1620(task, action, 0, text()));
}

void Worker::abort(Op op)
{
    if (op == Op::abortButton) {
        rig_.pressAbortButton();
        tally_.add(op, 0);
        return;
    }
    const uint64_t task = anyTask();
    CallTexts text(rig_.host());
    tally_.add(op, op == Op::abortControl ? rig_.library().KexControl1620(task, kAbortAction, 0, text())
                                          : rig_.library().KexAbort(task, kAbortAction, text()));
}

void Worker::registerEvent()
{
    const uint64_t task = anyTask();
    uint32_t parameter = kEventParameter;
    void* params[] = {&parameter};
    // The export writes its error text into the handle variable, which may then hold another handle.
    OtString errorInfo = CallTexts::make(rig_.host(), "");
    tally_.add(Op::registerEvent,
               rig_.library().KexRegisterEvent(task, kEvents[pick(std::size(kEvents))], 1, params, &errorInfo));
    if (errorInfo != nullptr) CallTexts::dispose(rig_.host(), errorInfo);
}

void Worker::unregisterEvent()
{
    tally_.add(Op::unregisterEvent, rig_.library().KexUnregisterEvent(anyTask(), kEvents[pick(std::size(kEvents))]));
}

void Worker::fireEvents()
{
    const auto [fired, failed] = rig_.plugin(pick(kPluginCount)).fireEvents();
    eventsFired_ += fired;
    tally_.add(Op::fireEvents, failed != 0 ? kFireFailed : 0);
}

void Worker::destroyOwn()
{
    if (own_.empty()) return;
    const size_t chosen = pick(own_.size());
    const OwnTask task = own_[chosen];
    own_.erase(own_.begin() + static_cast<std::ptrdiff_t>(chosen));
    CallTexts text(rig_.host());
    tally_.add(Op::destroyOwn, task.refnum != 0 ? rig_.library().KexDestroyTask110(task.refnum, text())
                                                : rig_.library().KexDestroyTask(task.value, text()));
}

// A new task takes the place of a shared one, which then goes while others may still use it.
void Worker::replaceShared()
{
    int32_t code = 0;
    const char* channels = kChannelLists[pick(2)]; // ch1 or ch2
    const uintptr_t refnum = rig_.createWithSession(rig_.sharedName(), channels, code);
    tally_.add(Op::replaceShared, code);
    if (refnum == 0) return;
    Rig::Shared& shared = rig_.shared(pick(Rig::kSharedTasks));
    uintptr_t replaced = 0;
    {
        const RefnumUse held(shared.refnumUse, RefnumUse::exclusive);
        replaced = std::exchange(shared.refnum, refnum);
        shared.value = rig_.sessionOf(refnum);
    }
    CallTexts text(rig_.host());
    tally_.add(Op::replaceShared, rig_.library().KexDestroyTask110(replaced, text()));
}

} // namespace testsupport
