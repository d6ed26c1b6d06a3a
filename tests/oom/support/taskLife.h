#pragma once
// One whole life of a task as a host program lives it through the library's exports: the task
// created under a refnum (which starts the library up), a channel added, a sample clock, an
// event registered, a read, a write, a text attribute got, a channel on a device that does not
// exist refused with its extended error text, and the task destroyed. The life stops at the
// first step whose status is not the one a clean life gives, and then destroys the task if the
// host still holds it, as a host program would.
//
// Every host handle the steps pass is made before the life, so that the host allocations during a
// life are the library's alone; the outputs are emptied before each life, so that nothing from an
// earlier life passes for a result.

#include "hostRuntime.h"
#include "libraryCopy.h"
#include "pluginStandin.h"

#include <cstdint>
#include <string>
#include <vector>

namespace oomtest {

// What the host saw of one step: its status, what it handed back, and the plug-in's calls it made.
struct StepSeen {
    std::string step;
    int32_t status;
    std::string output;
    std::vector<std::string> pluginCalls;
};
std::string describe(const StepSeen& seen);

class TaskLife {
public:
    TaskLife(const Exports& library, const testsupport::HostRuntime& host, const testsupport::PluginStandin& plugin);
    ~TaskLife();
    TaskLife(const TaskLife&) = delete;
    TaskLife& operator=(const TaskLife&) = delete;

    // The one step whose clean status is an error, and the step added when a life that stopped
    // had to destroy the task.
    static constexpr const char* kErrorText = "extended error text";
    static constexpr const char* kCleanUp = "clean-up";

    // The steps as far as the life went.
    std::vector<StepSeen> live();

    // The steps of a whole life, and the status each gives in a clean one.
    static size_t stepCount();
    static int32_t cleanStatus(const std::string& step);

private:
    struct Step;
    static const Step kSteps[];

    OtString text(const std::string& bytes);
    OtArray array(const std::vector<double>& values);
    void emptyOutputs();
    uint64_t task() const;
    std::string textOf(OtString handle) const;
    std::string samplesOf(OtArray handle) const;
    StepSeen seen(const char* step, int32_t status, std::string output);

    const Exports& library_;
    const testsupport::HostRuntime& host_;
    const testsupport::PluginStandin& plugin_;
    size_t pluginCallsSeen_ = 0;
    std::vector<void*> handles_;

    // Inputs.
    OtString taskName_;
    OtString empty_;
    OtString physicalChannel_;
    OtString missingChannel_;
    OtString activeChannels_;
    OtArray written_;
    // Outputs.
    OtString errorInfo_;
    OtString channelNames_;
    OtString attribute_;
    OtArray read_;
};

} // namespace oomtest
