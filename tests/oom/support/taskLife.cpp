#include "taskLife.h"

#include <cstring>
#include <iterator>

namespace oomtest {
namespace {

// Creation, channel steps, destruction and the lookup in task() all use this one value; that is
// how they meet on the same task.
constexpr uintptr_t kRefnum = 0x7100;
constexpr const char* kChannel = "Dev1/ai0";
constexpr uint8_t kAutoCleanup = 1;
// Settings as the plug-in receives them; the library hands them on unchanged.
constexpr int32_t kTerminalDefault = -1;
constexpr int32_t kVolts = 10348;
constexpr double kLowestVolts = -10.0;
constexpr double kHighestVolts = 10.0;
constexpr int32_t kRisingEdge = 10280;
constexpr int32_t kFiniteSamples = 10178;
constexpr double kRate = 100.0;
// Used for the clock, for the read and for the data the plug-in is told to supply, so the three
// agree.
constexpr int32_t kSamplesPerChannel = 10;
constexpr double kTimeout = 2.5;
constexpr int32_t kEveryNSamplesAcquired = 12580;
constexpr uint32_t kEventSamples = 10;
// The plug-in answers every text attribute with the text it was given.
constexpr uint32_t kTextAttribute = 0x1234;
// Differs from the channel name passed in, so this text in the output cannot be an echo of the
// input.
constexpr const char* kAttributeText = "Dev1/PFI0";
constexpr int32_t kNoEarlierError = 0;
constexpr uint8_t kNoAutoStart = 0;
constexpr int32_t kInvalidDevice = -200220;

// A host array of doubles: its dimension size, then the elements at +8.
constexpr size_t kElementsAt = 8;
// In a host string the text follows its length at once, at +4, and has no terminating 0; only
// arrays of doubles start at +8.
constexpr size_t kLengthBytes = sizeof(int32_t);

using NewHandle = uint8_t**(size_t);
using DisposeHandle = int32_t(void*);
using CookieToSession = int32_t(uintptr_t, uint64_t*);

} // namespace

// run is a plain function pointer, so the steps capture nothing and reach all state through life.
// A step with nothing to show leaves output empty.
struct TaskLife::Step {
    const char* name;
    int32_t cleanStatus;
    int32_t (*run)(TaskLife& life, std::string& output);
};

// The order is part of the test: later steps need the task of the first, and the step that expects
// an error sits before the destruction, so that it still has a task to work on.
const TaskLife::Step TaskLife::kSteps[] = {
    {"create task", 0,
     [](TaskLife& l, std::string& output) {
         const int32_t code =
             l.library_.KexCreateTask140(nullptr, kRefnum, l.taskName_, l.empty_, kAutoCleanup, l.empty_, l.errorInfo_);
         // Asked of the host after the call, so the record shows a task left behind even when the
         // status is an error.
         output = l.task() != 0 ? "task held" : "no task";
         return code;
     }},
    {"add channel", 0,
     [](TaskLife& l, std::string& output) {
         const int32_t code = l.library_.KexCreateAIVoltageChan(nullptr, kRefnum, l.physicalChannel_, l.empty_,
                                                                kTerminalDefault, kLowestVolts, kHighestVolts, kVolts,
                                                                l.empty_, l.channelNames_, l.errorInfo_);
         output = l.textOf(l.channelNames_);
         return code;
     }},
    {"sample clock", 0,
     [](TaskLife& l, std::string&) {
         return l.library_.KexCfgSampClkTiming(l.task(), l.empty_, kRate, kRisingEdge, kFiniteSamples,
                                               kSamplesPerChannel, l.errorInfo_);
     }},
    {"register event", 0,
     [](TaskLife& l, std::string&) {
         // params carries the address of samples, so both must stay alive until the call returns.
         uint32_t samples = kEventSamples;
         void* params[] = {&samples};
         return l.library_.KexRegisterEvent(l.task(), kEveryNSamplesAcquired, 1, params, &l.errorInfo_);
     }},
    {"read", 0,
     [](TaskLife& l, std::string& output) {
         const int32_t code = l.library_.KexRead1ChanNSamp1DF64_130(l.task(), kSamplesPerChannel, kTimeout,
                                                                    kNoEarlierError, l.read_, l.errorInfo_);
         output = l.samplesOf(l.read_);
         return code;
     }},
    {"write", 0,
     [](TaskLife& l, std::string& output) {
         // No count of samples can be -1, so a call that leaves the value alone shows in the
         // output.
         int32_t written = -1;
         const int32_t code =
             l.library_.KexWriteNChan1Samp1DF64(l.task(), kTimeout, kNoAutoStart, l.written_, &written, l.errorInfo_);
         output = std::to_string(written);
         return code;
     }},
    {"get attribute", 0,
     [](TaskLife& l, std::string& output) {
         const int32_t code =
             l.library_.getChannelWstringAP(l.task(), &l.activeChannels_, kTextAttribute, &l.attribute_, &l.errorInfo_);
         output = l.textOf(l.attribute_);
         return code;
     }},
    {kErrorText, kInvalidDevice,
     [](TaskLife& l, std::string& output) {
         const int32_t code = l.library_.KexCreateAIVoltageChan(nullptr, kRefnum, l.missingChannel_, l.empty_,
                                                                kTerminalDefault, kLowestVolts, kHighestVolts, kVolts,
                                                                l.empty_, l.channelNames_, l.errorInfo_);
         output = l.textOf(l.errorInfo_);
         return code;
     }},
    {"destroy task", 0,
     [](TaskLife& l, std::string& output) {
         const int32_t code = l.library_.KexDestroyTask110(kRefnum, l.errorInfo_);
         output = l.task() != 0 ? "task held" : "no task";
         return code;
     }},
};

// The text() and array() calls use host_ and handles_, which are declared before the handles and
// so are built first; moving them below in the class would break this. read_ starts with 8 bytes
// and no room for elements, while ten samples need 88, so the handle has to grow.
TaskLife::TaskLife(const Exports& library, const testsupport::HostRuntime& host,
                   const testsupport::PluginStandin& plugin)
    : library_(library), host_(host), plugin_(plugin), taskName_(text("oomTask")), empty_(text("")),
      physicalChannel_(text(kChannel)), missingChannel_(text("NoSuchDevice/ai0")), activeChannels_(text(kChannel)),
      written_(array({0.5})), errorInfo_(text("")), channelNames_(text("")), attribute_(text("")), read_(array({}))
{}

TaskLife::~TaskLife()
{
    for (void* handle : handles_) host_.entry<DisposeHandle>("DSDisposeHandle")(handle);
}

std::vector<StepSeen> TaskLife::live()
{
    plugin_.reset();
    // As a driver does: the task's registrations go with it, so that a life leaves no event.
    plugin_.releaseEventsWithTask();
    plugin_.hideAddresses();
    plugin_.fillOnRead("readScaledVectorF64", 1, kSamplesPerChannel);
    plugin_.setText("getChannelAttributeString", kAttributeText);
    // Counts into the plug-in's list of calls, so it must start over together with the reset
    // above; a stale count could point past the end of a shorter list.
    pluginCallsSeen_ = 0;
    emptyOutputs();

    std::vector<StepSeen> steps;
    for (const Step& step : kSteps) {
        std::string output;
        const int32_t status = step.run(*this, output);
        steps.push_back(seen(step.name, status, std::move(output)));
        // Compared with the step's own clean status, not with 0: the expected error lets the life
        // go on, and a success in its place would stop it.
        if (status != step.cleanStatus) break;
    }
    // A whole clean life has no task here and adds no entry, so its length equals stepCount(). A
    // life stopped at the fourth step with the task still held gives five entries.
    if (task() != 0) {
        const int32_t status = library_.KexDestroyTask110(kRefnum, errorInfo_);
        steps.push_back(seen(kCleanUp, status, task() != 0 ? "task held" : "no task"));
    }
    return steps;
}

// Counted here because the header declares the table without its size.
size_t TaskLife::stepCount()
{
    return std::size(kSteps);
}

int32_t TaskLife::cleanStatus(const std::string& step)
{
    for (const Step& s : kSteps) {
        if (step == s.name) return s.cleanStatus;
    }
    // A name outside the table, such as the clean-up's, gets 0, which is also what a good clean-up
    // returns.
    return 0;
}

// "Dev1/ai0" makes a handle of 12 bytes: the length 8, then the 8 characters. The handle goes into
// handles_, through which the destructor disposes of it.
OtString TaskLife::text(const std::string& bytes)
{
    uint8_t** handle = host_.entry<NewHandle>("DSNewHandle")(kLengthBytes + bytes.size());
    handles_.push_back(handle);
    const auto length = static_cast<int32_t>(bytes.size());
    std::memcpy(*handle, &length, kLengthBytes);
    std::memcpy(*handle + kLengthBytes, bytes.data(), bytes.size());
    return reinterpret_cast<OtString>(handle);
}

OtArray TaskLife::array(const std::vector<double>& values)
{
    // One value makes 16 bytes: the size at 0 and the double at 8.
    uint8_t** handle = host_.entry<NewHandle>("DSNewHandle")(kElementsAt + values.size() * sizeof(double));
    handles_.push_back(handle);
    const auto size = static_cast<int32_t>(values.size());
    std::memcpy(*handle, &size, sizeof size);
    std::memcpy(*handle + kElementsAt, values.data(), values.size() * sizeof(double));
    return reinterpret_cast<OtArray>(handle);
}

// Only the lengths are set to 0. The old bytes stay in the blocks, but textOf and samplesOf read
// nothing beyond the length, and no host allocation is needed.
void TaskLife::emptyOutputs()
{
    const int32_t none = 0;
    for (OtString handle : {errorInfo_, channelNames_, attribute_}) std::memcpy(*handle, &none, sizeof none);
    std::memcpy(*read_, &none, sizeof none);
}

uint64_t TaskLife::task() const
{
    // The lookup's status is not used: 0 stands for no task, and stays if the lookup writes
    // nothing.
    uint64_t session = 0;
    host_.entry<CookieToSession>("UDCookieToSesn")(kRefnum, &session);
    return session;
}

std::string TaskLife::textOf(OtString handle) const
{
    // The attribute step passes the address of its handle, so the library can change the handle
    // itself, even to null.
    if (handle == nullptr || *handle == nullptr) return "(none)";
    return std::string(reinterpret_cast<const char*>(*handle) + kLengthBytes, static_cast<size_t>((*handle)->length));
}

std::string TaskLife::samplesOf(OtArray handle) const
{
    const auto* block = reinterpret_cast<const uint8_t*>(*handle);
    int32_t size = 0;
    std::memcpy(&size, block, sizeof size);
    std::string shown = std::to_string(size) + ":";
    for (int32_t i = 0; i < size; ++i) {
        double value = 0;
        std::memcpy(&value, block + kElementsAt + static_cast<size_t>(i) * sizeof value, sizeof value);
        // Six decimals, as std::to_string gives: a single 0.5 shows as "1: 0.500000", and
        // differences below that precision do not show.
        shown += " " + std::to_string(value);
    }
    return shown;
}

StepSeen TaskLife::seen(const char* step, int32_t status, std::string output)
{
    std::vector<std::string> calls = plugin_.calls();
    // With 5 calls recorded before and 7 in the list now, this step gets the last two and the
    // count becomes 7.
    std::vector<std::string> made(calls.begin() + static_cast<std::ptrdiff_t>(pluginCallsSeen_), calls.end());
    pluginCallsSeen_ = calls.size();
    return {step, status, std::move(output), std::move(made)};
}

// The test compares lives through this text, so a field left out here would no longer be compared.
std::string describe(const StepSeen& seen)
{
    std::string text = seen.step + ": " + std::to_string(seen.status) + " [" + seen.output + "]";
    for (const std::string& call : seen.pluginCalls) text += "\n    " + call;
    return text;
}

} // namespace oomtest
