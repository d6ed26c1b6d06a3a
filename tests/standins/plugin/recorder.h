#pragma once
// What the entries share: the record of calls, the settings of the controls, the handles and the
// kept event objects.

#include "entries.h"
#include "records.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace standin_plugin {

enum class Entry : int32_t {
#define STANDIN_PLUGIN_ENUM(name, ...) name,
    STANDIN_PLUGIN_ENTRIES(STANDIN_PLUGIN_ENUM)
#undef STANDIN_PLUGIN_ENUM
};
inline constexpr int32_t kEntryCount = static_cast<int32_t>(Entry::destroyTimingSource) + 1;
static_assert(kEntryCount == 325);

const char* entryName(Entry entry);

// What fillOnRead asks of a read's buffer.
struct Fill {
    bool on = false;
    uint32_t channels = 0;
    uint64_t samplesPerChannel = 0;
    uint32_t linesPerChannel = 0; // line buffers only
};

// What the controls say about one entry, as a call finds it.
struct Settings {
    int32_t failCode = 0;
    bool nullHandle = false;
    int64_t result = 0;
    bool hasResult = false;
    double resultF64 = 0.0;
    std::array<uint8_t, 16> output{}; // written through the first output pointer (setOutput)
    uint32_t outputSize = 0;
    std::string text; // assigned through the first string interface (setText)
    bool hasText = false;
    Fill fill;
    bool askLineCounts = false;
    std::vector<std::string> items; // appended through the first text adder (setItems)
    std::vector<double> numbers;    // through the first number adder (setNumbers)
};

// Appends the call's line to the record, then waits while the entry is blocked (a call of a task
// also until that task's abortTask). Returns the entry's settings.
Settings enter(Entry entry, std::string line, const TaskHandle* task);
// Writes the code into the status as the merge rule allows.
void report(Status* status, int32_t code, Entry entry);

// Handle labels for the record: ctx1, or ctx!@1a2b for an address that is no live context.
void putHandle(std::string& line, const Context* handle);
void putHandle(std::string& line, const TaskHandle* handle);
void putHandle(std::string& line, const TimingSource* handle);

Context* newContext();
TaskHandle* newTask();
TimingSource* newTimingSource();
// Frees a live handle of the kind; anything else is only counted as a bad release. A task takes
// the event objects kept for it along when releaseEventsWithTask says so.
void destroy(Context* handle);
void destroy(TaskHandle* handle);
void destroy(TimingSource* handle);

// What a line buffer answered for its common line count and channel 0's.
void keepLineCounts(uint64_t common, uint64_t channel0);

// Whether pointers are recorded as @ alone (hideAddresses).
bool addressesHidden();

// Ends the blocks of the task's calls.
void endBlocks(const TaskHandle* task);

// The names given to setDevices, appended through the adder.
void addDevices(StringAdder* adder, Status* status);

// The next event handle of the process.
uint64_t nextEventHandle();
// Adds a reference to the object and keeps it under the handle, for the task, as the registration
// entry made it.
void keepEvent(uint64_t handle, EventObject* object, Entry registration, const TaskHandle* task);
// Releases the object kept last under the handle; a handle that keeps none is a bad release.
void releaseEvent(uint64_t handle);

} // namespace standin_plugin
