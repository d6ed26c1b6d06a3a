// The benchmark of the library's hot calls. Each row times the library against what it is
// measured by, both sides in turn in this one run, and prints the medians, their ratio and the
// target beside it. Calls run with the call log off (no logger is installed), through the DLL,
// on the bench host and plug-in. The program fails only when a call fails.

#include "floor.h"
#include "measure.h"
#include "rig.h"
#include "zuotai_tt_mbcs/attributes.h"
#include "zuotai_tt_mbcs/samples.h"

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using bench::Batch;
using bench::Medians;
using bench::Rounds;
using bench::ThreadBatch;

constexpr double kTimeout = 10.0;
constexpr uint8_t kNoAutoStart = 0;
constexpr double kWrittenValue = 2.5;
// What the bench plug-in's scalar read delivers.
constexpr double kPluginSample = 1.25;
// What the bench plug-in's attribute of doubles holds, and the attribute asked.
constexpr double kPluginAttribute = 0.5;
constexpr uint32_t kAttribute = 0x1234;
constexpr uint32_t kTasksInFullPool = 10000;
constexpr uint32_t kThreads = 8;
constexpr int32_t kBigChannels = 8;
constexpr int32_t kBigSamples = 100000;
constexpr int32_t kNoIncomingError = 0;
constexpr size_t kArray2DHeader = 2 * sizeof(int32_t);

// Calls per batch and batches per side: short batches, so that the sides interleave finely, and
// many of them, so that the medians settle.
constexpr Rounds kScalarRounds{2000, 501};
constexpr Rounds kPoolRounds{2000, 101};
constexpr uint32_t kPoolTurns = 6;
constexpr Rounds kThreadRounds{10000, 101};
constexpr Rounds kBigReadRounds{2, 201};

constexpr double kNanosecondsPerSecond = 1e9;
constexpr double kMillisecondsPerSecond = 1e3;
constexpr double kCallsPerMillion = 1e6;

// Calls that did not succeed while they were timed.
std::atomic<int64_t> gFailures{0};

void count(int64_t failures)
{
    if (failures != 0) gFailures.fetch_add(failures);
}

void check(bool holds, const std::string& what)
{
    if (!holds) bench::stop(what);
}

struct Target {
    bool atMost;
    double bound;
    double aim = 0; // none when 0

    bool met(double ratio) const { return atMost ? ratio <= bound : ratio >= bound; }
};

struct Unit {
    const char* name;
    double scale;
    int decimals;
};
constexpr Unit kNanoseconds{"ns", kNanosecondsPerSecond, 1};
constexpr Unit kMilliseconds{"ms", kMillisecondsPerSecond, 3};
constexpr Unit kMillionCallsPerSecond{"M calls/s", 1 / kCallsPerMillion, 2};

std::string figure(double value, Unit unit)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f %s", unit.decimals, value * unit.scale, unit.name);
    return text;
}

std::string goal(Target target, double ratio)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s %.2f", target.atMost ? "at most" : "at least", target.bound);
    std::string goal = text;
    if (target.aim != 0) {
        std::snprintf(text, sizeof text, ", aim %.2f", target.aim);
        goal += text;
    }
    return goal + (target.met(ratio) ? ": met" : ": MISSED");
}

void printHeader()
{
    std::printf("%-46s %16s %28s %7s  %s\n", "work", "library", "against", "ratio", "target");
}

void printRow(const char* work, const char* against, Medians medians, Unit unit, Target target)
{
    const std::string other = std::string(against) + " " + figure(medians.second, unit);
    std::printf("%-46s %16s %28s %7.3f  %s\n", work, figure(medians.first, unit).c_str(), other.c_str(), medians.ratio,
                goal(target, medians.ratio).c_str());
    std::fflush(stdout);
}

Batch libraryReads(uint64_t task, OtString errorInfo)
{
    return [task, errorInfo](uint32_t calls) {
        int64_t failures = 0;
        double sample = 0;
        for (uint32_t i = 0; i < calls; ++i) failures += KexRead1Chan1SampF64(task, kTimeout, &sample, errorInfo) != 0;
        count(failures);
    };
}

Batch floorReads(bench::Floor& floor, uint64_t task)
{
    return [&floor, task](uint32_t calls) {
        int64_t failures = 0;
        double sample = 0;
        for (uint32_t i = 0; i < calls; ++i) failures += floor.read(task, kTimeout, &sample) != 0;
        count(failures);
    };
}

Batch libraryWrites(uint64_t task, OtString errorInfo)
{
    return [task, errorInfo](uint32_t calls) {
        int64_t failures = 0;
        int32_t written = 0;
        for (uint32_t i = 0; i < calls; ++i) {
            failures += KexWrite1Chan1SampF64(task, kTimeout, kNoAutoStart, &kWrittenValue, &written, errorInfo) != 0;
        }
        count(failures);
    };
}

Batch floorWrites(bench::Floor& floor, uint64_t task)
{
    return [&floor, task](uint32_t calls) {
        int64_t failures = 0;
        int32_t written = 0;
        for (uint32_t i = 0; i < calls; ++i) {
            failures += floor.write(task, kTimeout, kNoAutoStart, kWrittenValue, &written) != 0;
        }
        count(failures);
    };
}

// Each side once, checked, before anything is timed.
void checkScalarCalls(OtString errorInfo, bench::Floor& floor, uint64_t task, uint64_t floorTask)
{
    double sample = 0;
    check(KexRead1Chan1SampF64(task, kTimeout, &sample, errorInfo) == 0 && sample == kPluginSample, "library read");
    sample = 0;
    check(floor.read(floorTask, kTimeout, &sample) == 0 && sample == kPluginSample, "floor read");
    int32_t written = 0;
    check(KexWrite1Chan1SampF64(task, kTimeout, kNoAutoStart, &kWrittenValue, &written, errorInfo) == 0 && written == 1,
          "library write");
    written = 0;
    check(floor.write(floorTask, kTimeout, kNoAutoStart, kWrittenValue, &written) == 0 && written == 1, "floor write");
}

// The rows of one thread's short calls run on one core, the first that the process may use: a move
// of the thread between cores of different speed would otherwise land between the two sides' turns.
class OnOneCore {
public:
    OnOneCore()
    {
        DWORD_PTR process = 0;
        DWORD_PTR system = 0;
        if (GetProcessAffinityMask(GetCurrentProcess(), &process, &system) == 0 || process == 0) return;
        const DWORD_PTR lowest = process & (~process + 1);
        previous_ = SetThreadAffinityMask(GetCurrentThread(), lowest);
    }
    ~OnOneCore()
    {
        if (previous_ != 0) SetThreadAffinityMask(GetCurrentThread(), previous_);
    }
    OnOneCore(const OnOneCore&) = delete;
    OnOneCore& operator=(const OnOneCore&) = delete;

private:
    DWORD_PTR previous_ = 0;
};

void scalarRows(bench::Rig& rig, bench::Floor& floor, uint64_t task, uint64_t floorTask)
{
    const OtString errorInfo = rig.errorInfo();
    checkScalarCalls(errorInfo, floor, task, floorTask);
    const Target target{true, 1.5, 1.25};
    printRow("KexRead1Chan1SampF64", "floor",
             bench::timeInTurn(libraryReads(task, errorInfo), floorReads(floor, floorTask), kScalarRounds),
             kNanoseconds, target);
    printRow("KexWrite1Chan1SampF64", "floor",
             bench::timeInTurn(libraryWrites(task, errorInfo), floorWrites(floor, floorTask), kScalarRounds),
             kNanoseconds, target);
}

// A channel attribute of doubles for the whole task: the active list's handle is null.
void attributeRow(bench::Rig& rig, bench::Floor& floor, uint64_t task, uint64_t floorTask)
{
    OtString errorInfo = rig.errorInfo();
    OtString noChannels = nullptr;
    double value = 0;
    check(getChannelF64AP(task, &noChannels, kAttribute, &value, &errorInfo) == 0 && value == kPluginAttribute,
          "library get");
    value = 0;
    check(floor.getAttribute(floorTask, kAttribute, &value) == 0 && value == kPluginAttribute, "floor get");
    const Batch library = [&](uint32_t calls) {
        int64_t failures = 0;
        double got = 0;
        for (uint32_t i = 0; i < calls; ++i) {
            failures += getChannelF64AP(task, &noChannels, kAttribute, &got, &errorInfo) != 0;
        }
        count(failures);
    };
    const Batch floorSide = [&](uint32_t calls) {
        int64_t failures = 0;
        double got = 0;
        for (uint32_t i = 0; i < calls; ++i) failures += floor.getAttribute(floorTask, kAttribute, &got) != 0;
        count(failures);
    };
    printRow("getChannelF64AP, no active list", "floor", bench::timeInTurn(library, floorSide, kScalarRounds),
             kNanoseconds, {true, 1.5});
}

// The pool goes from one task to full and back between the turns; the floor's read is the
// yardstick.
void poolRow(bench::Rig& rig, bench::Floor& floor, uint64_t task, uint64_t floorTask)
{
    std::vector<uint64_t> others;
    const auto enter = [&](int state) {
        if (state == 1) {
            while (others.size() + 1 < kTasksInFullPool) others.push_back(rig.createTask(1));
        } else {
            for (uint64_t other : others) rig.destroyTask(other);
            others.clear();
        }
    };
    const Medians medians = bench::timeInStates(libraryReads(task, rig.errorInfo()), floorReads(floor, floorTask),
                                                enter, kPoolTurns, kPoolRounds);
    enter(0);
    printRow("KexRead1Chan1SampF64, 10000 tasks in the pool", "1 task", medians, kNanoseconds, {true, 1.2});
}

void threadRow(bench::Rig& rig, bench::Floor& floor)
{
    std::vector<uint64_t> tasks;
    std::vector<Batch> library;
    std::vector<Batch> floorSide;
    for (uint32_t i = 0; i < kThreads; ++i) {
        tasks.push_back(rig.createTask(1));
        library.push_back(libraryReads(tasks.back(), rig.errorInfo()));
        floorSide.push_back(floorReads(floor, floor.addTask()));
    }
    const auto onThread = [](const std::vector<Batch>& batches) -> ThreadBatch {
        return [&batches](uint32_t thread, uint32_t calls) { batches[thread](calls); };
    };
    printRow("KexRead1Chan1SampF64, 8 threads, a task each", "floor",
             bench::throughputInTurn(kThreads, onThread(library), onThread(floorSide), kThreadRounds),
             kMillionCallsPerSecond, {false, 0.7});
    for (uint64_t task : tasks) rig.destroyTask(task);
}

void bigReadRow(bench::Rig& rig)
{
    const uint64_t task = rig.createTask(kBigChannels);
    const OtArray data = rig.array2D(kBigChannels, kBigSamples);
    const OtString errorInfo = rig.errorInfo();
    check(KexReadNChanNSamp2DF64_130(task, kBigSamples, kTimeout, kNoIncomingError, data, errorInfo) == 0,
          "library array read");
    const auto* sizes = reinterpret_cast<const int32_t*>(*data);
    check(sizes[0] == kBigChannels && sizes[1] == kBigSamples, "the array's shape after the read");

    const auto fill =
        reinterpret_cast<bench::FillEntry>(reinterpret_cast<void (*)()>(GetProcAddress(rig.plugin(), bench::kFill)));
    check(fill != nullptr, "the plug-in's direct fill");
    const Batch library = [&](uint32_t calls) {
        int64_t failures = 0;
        for (uint32_t i = 0; i < calls; ++i) {
            failures += KexReadNChanNSamp2DF64_130(task, kBigSamples, kTimeout, kNoIncomingError, data, errorInfo) != 0;
        }
        count(failures);
    };
    // Two-dimensional arrays hold their doubles after the two sizes.
    const Batch direct = [&](uint32_t calls) {
        for (uint32_t i = 0; i < calls; ++i) {
            fill(reinterpret_cast<double*>(reinterpret_cast<char*>(*data) + kArray2DHeader), kBigChannels, kBigSamples);
        }
    };
    printRow("KexReadNChanNSamp2DF64_130, 8 x 100000 F64", "direct fill",
             bench::timeInTurn(library, direct, kBigReadRounds), kMilliseconds, {true, 1.02});
    rig.destroyTask(task);
}

} // namespace

int main()
{
    bench::Rig rig;
    const uint64_t task = rig.createTask(1);
    bench::Floor floor(rig.host(), rig.plugin());
    const uint64_t floorTask = floor.addTask();

    std::printf("Medians over rounds in which both sides take turns; the call log is off.\n\n");
    printHeader();
    {
        const OnOneCore pinned;
        scalarRows(rig, floor, task, floorTask);
        attributeRow(rig, floor, task, floorTask);
        poolRow(rig, floor, task, floorTask);
    }
    threadRow(rig, floor);
    bigReadRow(rig);
    rig.destroyTask(task);
    std::printf("\nThe pool's ratio is that of the reads' ratios to the floor in each state, so that a change in\n"
                "the machine's load between the turns of the states cancels out.\n");

    if (gFailures.load() != 0) bench::stop(std::to_string(gFailures.load()) + " timed calls failed");
    return 0;
}
