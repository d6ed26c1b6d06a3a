// The bench's driver plug-in: what the library needs to make a task on it, and reads and writes
// that do no more than a driver must, with no checking and no record. A task has one channel per
// item of the channel list it was made with; a vector read sizes the host's array through the
// buffer and fills it with the same routine that BenchPlugin_fill runs on plain memory.

#include "pluginAbi.h"

#include <cstdint>

#define BENCH_ENTRY extern "C" __declspec(dllexport)

namespace {

using bench::BufferF64;
using bench::BufferLayout;
using bench::PluginTask;
using bench::Status;

constexpr int32_t kErrorFeatureUnsupported = -52002;
// What a scalar read delivers, and what a write reports as written.
constexpr double kScalarSample = 1.25;
constexpr int64_t kOneSample = 1;
constexpr double kAttributeValue = 0.5;

struct Context {};
Context theContext;

void fail(Status* status, int32_t code)
{
    if (status->code >= 0) status->code = code;
}

uint32_t countItems(const char* list)
{
    if (*list == '\0') return 0;
    uint32_t items = 1;
    for (const char* at = list; *at != '\0'; ++at) items += *at == ',' ? 1 : 0;
    return items;
}

// A sample's value depends on its place only, so a fill is a stream of stores. Out of line, so
// that the read and the direct fill run the same code.
[[gnu::noinline]] void fillSamples(double* samples, uint64_t count)
{
    for (uint64_t i = 0; i < count; ++i) samples[i] = static_cast<double>(i);
}

} // namespace

struct bench::PluginTask {
    uint32_t channels;
};

BENCH_ENTRY void* zumivraBench_createContext(const char*, Status*)
{
    return &theContext;
}

BENCH_ENTRY void zumivraBench_destroyContext(void*, Status*) {}

BENCH_ENTRY PluginTask* zumivraBench_createTask(void*, const char*, const char*, const char* channelList, uint32_t,
                                                Status*)
{
    return new PluginTask{countItems(channelList)};
}

BENCH_ENTRY void zumivraBench_destroyTask(PluginTask* task, Status*)
{
    delete task;
}

// The library binds every creator; the bench makes none of these.
BENCH_ENTRY void* zumivraBench_createTaskFromString(void*, const char*, uint32_t, const char*, Status* status)
{
    fail(status, kErrorFeatureUnsupported);
    return nullptr;
}

BENCH_ENTRY void* zumivraBench_createWatchdogTimerTask(void*, const char*, const char*, Status* status)
{
    fail(status, kErrorFeatureUnsupported);
    return nullptr;
}

BENCH_ENTRY void* zumivraBench_createSwitchScanlist(void*, const char*, const char*, Status* status)
{
    fail(status, kErrorFeatureUnsupported);
    return nullptr;
}

BENCH_ENTRY void zumivraBench_destroyTimingSource(void*, Status*) {}

BENCH_ENTRY void zumivraBench_readScaledScalarF64(PluginTask*, uint32_t, double, double* value, Status*)
{
    *value = kScalarSample;
}

BENCH_ENTRY int64_t zumivraBench_writeScaledScalarF64(PluginTask*, uint32_t, uint8_t, double, double, Status*)
{
    return kOneSample;
}

// The channels lie one after another behind channel 0's data.
// What an attribute of doubles holds, whatever the channels and the id.
BENCH_ENTRY double zumivraBench_getChannelAttributeF64(PluginTask*, const bench::NameList*, uint32_t, Status*)
{
    return kAttributeValue;
}

BENCH_ENTRY int64_t zumivraBench_readScaledVectorF64(PluginTask* task, uint32_t, BufferF64* data, BufferLayout,
                                                     int64_t count, double, Status* status)
{
    const auto samples = static_cast<uint64_t>(count);
    data->table->resize(data, task->channels, samples, status);
    double* values = data->table->getData(data, 0, status);
    if (status->code < 0 || values == nullptr) return 0;
    fillSamples(values, uint64_t{task->channels} * samples);
    return count;
}

BENCH_ENTRY void BenchPlugin_fill(double* samples, uint32_t channels, uint64_t samplesPerChannel)
{
    fillSamples(samples, uint64_t{channels} * samplesPerChannel);
}
