// Memory running out at each point of a task's life. The n-th allocation of the library (through
// the heap of its test copy), or the host's n-th new handle or resize, is refused for n = 1, 2, ...
// until a life no longer reaches the n-th. Each such life must end in statuses, stop at an error
// with everything it made given back, hold no lock, and leave the library working: the next life,
// on another thread, is a clean one.

#include "heldResources.h"
#include "hostRuntime.h"
#include "libraryCopy.h"
#include "pluginStandin.h"
#include "taskLife.h"
#include "worker.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace oomtest;

// The errors that say memory ran out: the library's own, and the host's refusal to size a handle.
constexpr int32_t kMemoryFull = -52000;
constexpr int32_t kHandleNotSized = -50352;

// The application keeps its tasks in an offline storage, which names the context of its tasks:
// the host copies the setting for each task that is created.
constexpr const char* kOfflineStorageSetting = "ZU-Mivra.OfflineStorage";
constexpr const char* kOfflineStorage = "offline.ini";

// Far more than a life allocates: a guard against a sweep that never ends.
constexpr int32_t kMostRefusals = 5000;
// The library loads its sibling as the last step of a start-up, and keeps it only when the
// start-up succeeded.
constexpr const char* kSiblingModule = "zuotai_nr_mbcs.dll";

// A source of refusals: arming the n-th from now (0 disarms), and whether it is still to come.
struct Refusal {
    std::string what;
    std::function<void(int32_t)> arm;
    std::function<bool()> pending;
};

struct RefusedLife {
    std::string label;
    std::vector<StepSeen> seen;
    bool refusalUsed;
};

// Short of memory, the extended error text can lose what the error's status could not keep, but
// not the status: the list of suggested devices is taken as far as memory allows, a status whose
// details could not be stored names no translator and leaves "<append>" alone, and a text that
// cannot be made leaves the host's string as it was (emptied before each life).
constexpr const char* kTextStart = "<append>";
constexpr const char* kSuggestionsItem = R"(,{"type":"usage","usage":"kUsageTypeSuggestedDevices")";
constexpr const char* kItemEnd = R"("value_type":"string"})";

std::string withoutSuggestions(const std::string& text)
{
    const size_t start = text.find(kSuggestionsItem);
    if (start == std::string::npos) return text;
    const size_t end = text.find(kItemEnd, start);
    if (end == std::string::npos) return text;
    return text.substr(0, start) + text.substr(end + std::string_view(kItemEnd).size());
}

bool isDegradedErrorText(const std::string& text, const std::string& clean)
{
    return text == clean || text.empty() || text == kTextStart || text == withoutSuggestions(clean);
}

std::vector<std::string> lines(const std::vector<StepSeen>& steps)
{
    std::vector<std::string> shown;
    shown.reserve(steps.size());
    for (const StepSeen& step : steps) shown.push_back(describe(step));
    return shown;
}

std::string joined(const std::vector<StepSeen>& steps)
{
    std::string text;
    for (const std::string& line : lines(steps)) text += line + "\n";
    return text;
}

// What is wrong with a life that met a refusal, against the clean life; empty when nothing is.
// Each step gives the clean status with the clean results, or ends the life with an error that
// says why: memory ran out, or the host could not size a handle. A task the host still holds
// then is destroyed cleanly.
std::string faultsOf(const std::vector<StepSeen>& seen, const std::vector<StepSeen>& clean)
{
    std::string faults;
    for (size_t i = 0; i < seen.size(); ++i) {
        const StepSeen& step = seen[i];
        if (step.step == TaskLife::kCleanUp) {
            if (step.status != 0 || step.output != "no task") faults += "the clean-up failed: " + describe(step) + "\n";
        } else if (step.status == clean[i].status) {
            if (step.step == TaskLife::kErrorText && isDegradedErrorText(step.output, clean[i].output)) continue;
            if (describe(step) != describe(clean[i])) {
                faults += "a clean status with other results:\n" + describe(step) + "\nwhere a clean life gives\n" +
                          describe(clean[i]) + "\n";
            }
        } else if (step.status != kMemoryFull && step.status != kHandleNotSized) {
            faults += "not an error that says memory ran out: " + describe(step) + "\n";
        }
    }
    return faults;
}

class OomLifeTest : public testsupport::HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        library_.SetOTRTModule(host_.module());
        host_.setConfigSetting(kOfflineStorageSetting, kOfflineStorage);
        storage_.reset();
        storage_.addClass(kOfflineStorage, "RecClass", "zumivraRec", 0);
        storage_.addDevice(kOfflineStorage, "Dev1", "RecClass", 0);
    }
    void TearDown() override
    {
        library_.SetOTRTModule(nullptr);
        HostTest::TearDown();
    }

    Held held() const { return heldNow(host_, plugin_, storage_, library_); }
    static bool started() { return GetModuleHandleA(kSiblingModule) != nullptr; }

    std::vector<StepSeen> liveOn(Worker& worker, const std::string& what)
    {
        std::vector<StepSeen> seen;
        worker.run([&] { seen = life_.live(); }, what);
        return seen;
    }

    // A life with the n-th refusal armed, on the thread of such lives.
    RefusedLife refusing(const Refusal& refusal, int32_t nth)
    {
        RefusedLife run{refusal.what + " " + std::to_string(nth) + " refused", {}, false};
        refusal.arm(nth);
        run.seen = liveOn(refusingThread_, run.label);
        run.refusalUsed = !refusal.pending();
        refusal.arm(0);
        return run;
    }

    // The first life with nothing refused, whose course the others are held to.
    void liveCleanly()
    {
        clean_ = liveOn(checkingThread_, "the first clean life");
        ASSERT_EQ(clean_.size(), TaskLife::stepCount()) << "a clean life goes through every step";
        for (const StepSeen& step : clean_) EXPECT_EQ(step.status, TaskLife::cleanStatus(step.step)) << describe(step);
    }

    // A life with nothing refused, on the other thread: the same course as the clean life, leaving
    // nothing behind.
    void expectCleanLife(const std::string& after)
    {
        SCOPED_TRACE("the life after " + after);
        const Held before = held();
        EXPECT_EQ(lines(liveOn(checkingThread_, "the life after " + after)), lines(clean_));
        EXPECT_EQ(describe(held()), describe(before));
    }

    // The run-time sets up a thread's exception state at the thread's first exception and keeps
    // it: one life with the library's first allocation refused lets it, before the lives whose
    // heap blocks are counted.
    void warmUpRefusingThread() { refusing(allocation_, 1); }

    // Refuses the 1st, 2nd, ... of the source until a life no longer reaches it.
    void sweep(const Refusal& refusal)
    {
        for (int32_t nth = 1; nth <= kMostRefusals; ++nth) {
            const Held before = held();
            const RefusedLife run = refusing(refusal, nth);
            SCOPED_TRACE(run.label);
            EXPECT_EQ(faultsOf(run.seen, clean_), "");
            EXPECT_EQ(describe(held()), describe(before)) << "after\n" << joined(run.seen);
            if (!run.refusalUsed) {
                EXPECT_EQ(lines(run.seen), lines(clean_));
                std::printf("%s: %d refused in turn\n", refusal.what.c_str(), nth - 1);
                return;
            }
            expectCleanLife(run.label);
            if (HasFailure()) return;
        }
        ADD_FAILURE() << refusal.what << ": more than " << kMostRefusals << " in a life";
    }

    LibraryCopy copy_;
    Exports library_{copy_};
    const Refusal allocation_{"library allocation", [this](int32_t nth) { library_.HeapRefuseAllocation(nth); },
                              [this] { return library_.HeapRefusalPending() != 0; }};
    testsupport::StorageStandin storage_;
    testsupport::PluginStandin plugin_{"zumivraRec"};
    TaskLife life_{library_, host_, plugin_};
    std::vector<StepSeen> clean_;

private:
    Worker refusingThread_;
    Worker checkingThread_;
};

TEST_F(OomLifeTest, EachAllocationOfTheLibraryRefusedInTurn)
{
    // The start-up: each of its allocations refused fails the first life at its first step and
    // leaves nothing built, until the refusal falls after the start-up. That one fails the task's
    // creation, the first step again; a start-up that had let a refusal pass would not.
    warmUpRefusingThread();
    std::vector<RefusedLife> startUp;
    while (!started() && startUp.size() < kMostRefusals) {
        const Held before = held();
        startUp.push_back(refusing(allocation_, static_cast<int32_t>(startUp.size()) + 1));
        Held after = held();
        if (started()) after.libraryBlocks = before.libraryBlocks; // what a start-up built, it keeps
        EXPECT_EQ(describe(after), describe(before)) << startUp.back().label;
    }
    liveCleanly();
    for (const RefusedLife& run : startUp) {
        SCOPED_TRACE(run.label);
        EXPECT_TRUE(run.refusalUsed);
        EXPECT_LT(run.seen.front().status, 0) << describe(run.seen.front());
        EXPECT_EQ(faultsOf(run.seen, clean_), "");
    }
    std::printf("library allocation: %zu refused in turn in the start-up\n", startUp.size());
    ASSERT_FALSE(HasFailure());

    sweep(allocation_);
}

TEST_F(OomLifeTest, EachNewHandleAndResizeOfTheHostRefusedInTurn)
{
    liveCleanly();
    ASSERT_FALSE(HasFailure());
    warmUpRefusingThread();

    sweep({"host handle", [&](int32_t nth) { host_.failAllocationsAfter(std::max(nth - 1, 0), nth == 0 ? 0 : 1); },
           [&] { return host_.allocationRefusalsLeft() != 0; }});
    sweep({"host resize", [&](int32_t nth) { host_.failResizesAfter(std::max(nth - 1, 0), nth == 0 ? 0 : 1); },
           [&] { return host_.resizeRefusalsLeft() != 0; }});
}

} // namespace
