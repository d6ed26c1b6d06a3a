/* A driver plug-in that simulates a device with analog voltage inputs. Channel k reads a sine of
   (k + 1) * 10 Hz that spans 90 % of the channel's range, sampled at the task's sample clock.
   The library loads it by name from the shared directory's rawn folder and calls its entries
   zumivraSim_<entry>; the entries it does not export are reported as unsupported by the library. */

#include "pluginAbi.h"

#include <math.h>
#include <stdlib.h>

#define SIM_ENTRY __declspec(dllexport)

enum { kMaxChannels = 8 };
/* The control action that starts a task. */
enum { kStart = 0 };
/* The library's own codes. */
static const int32_t kErrorMemoryFull = -52000;
static const int32_t kErrorFeatureUnsupported = -52002;
static const int32_t kErrorInvalidParameter = -52005;
/* The sines: channel 0's frequency in Hz, and the part of a channel's range they span. */
static const double kBaseFrequency = 10.0;
static const double kSpan = 0.9;
static const double kPi = 3.14159265358979323846;

typedef struct SimContext {
    int unused;
} SimContext;

typedef struct SimTask {
    uint32_t channelCount;
    double minimum[kMaxChannels];
    double maximum[kMaxChannels];
    double rate;                /* samples per second per channel */
    uint64_t samplesPerChannel; /* read when a read asks for "all" */
    uint64_t position;          /* samples per channel taken since the start */
} SimTask;

/* An error unless one already stands, as every entry reports. */
static void fail(SimStatus* status, int32_t code)
{
    if (status->code >= 0) status->code = code;
}

/* ---- Life of contexts and tasks ------------------------------------------------------------- */

static SimContext theContext;

SIM_ENTRY SimContext* zumivraSim_createContext(const char* target, SimStatus* status)
{
    (void)target;
    (void)status;
    return &theContext;
}

SIM_ENTRY void zumivraSim_destroyContext(SimContext* context, SimStatus* status)
{
    (void)context;
    (void)status;
}

SIM_ENTRY SimTask* zumivraSim_createTask(SimContext* context, const char* name, const char* taskToCopy,
                                         const char* channelList, uint32_t taskKind, SimStatus* status)
{
    (void)context;
    (void)name;
    (void)taskKind;
    if (*taskToCopy != '\0' || *channelList != '\0') {
        fail(status, kErrorFeatureUnsupported); /* no saved tasks or channels on this device */
        return NULL;
    }
    SimTask* task = calloc(1, sizeof *task);
    if (task == NULL) fail(status, kErrorMemoryFull);
    return task;
}

SIM_ENTRY void zumivraSim_destroyTask(SimTask* task, SimStatus* status)
{
    (void)status;
    free(task);
}

/* The device makes no such tasks and no timing sources; it refuses them with its own words, where a
   plug-in without these entries would leave the library to answer -52002. */
SIM_ENTRY void* zumivraSim_createTaskFromString(SimContext* context, const char* name, uint32_t length,
                                                const char* text, SimStatus* status)
{
    (void)context;
    (void)name;
    (void)length;
    (void)text;
    fail(status, kErrorFeatureUnsupported);
    return NULL;
}

SIM_ENTRY void* zumivraSim_createWatchdogTimerTask(SimContext* context, const char* name, const char* device,
                                                   SimStatus* status)
{
    (void)context;
    (void)name;
    (void)device;
    fail(status, kErrorFeatureUnsupported);
    return NULL;
}

SIM_ENTRY void* zumivraSim_createSwitchScanlist(SimContext* context, const char* name, const char* scanList,
                                                SimStatus* status)
{
    (void)context;
    (void)name;
    (void)scanList;
    fail(status, kErrorFeatureUnsupported);
    return NULL;
}

SIM_ENTRY void zumivraSim_destroyTimingSource(void* timingSource, SimStatus* status)
{
    (void)timingSource;
    (void)status;
}

/* ---- Configuration and control --------------------------------------------------------------- */

/* One channel per call; terminal configuration, units and custom scale are accepted as given. */
SIM_ENTRY void zumivraSim_createAIVoltageChannel(SimTask* task, const char* physicalChannel, const char* name,
                                                 int32_t terminalConfig, double minimum, double maximum, int32_t units,
                                                 const char* customScale, SimNameAdder* namesMade, SimStatus* status)
{
    (void)terminalConfig;
    (void)units;
    (void)customScale;
    if (task->channelCount == kMaxChannels || !(minimum < maximum)) {
        fail(status, kErrorInvalidParameter);
        return;
    }
    task->minimum[task->channelCount] = minimum;
    task->maximum[task->channelCount] = maximum;
    ++task->channelCount;
    namesMade->table->addItem(namesMade, *name != '\0' ? name : physicalChannel, status);
}

/* The device's own clock only; the edge and the sample mode change nothing in a simulation. */
SIM_ENTRY void zumivraSim_configureSampleClockTiming(SimTask* task, const char* source, double rate, int32_t activeEdge,
                                                     int32_t sampleMode, uint64_t samplesPerChannel, SimStatus* status)
{
    (void)activeEdge;
    (void)sampleMode;
    if (*source != '\0' || !(rate > 0)) {
        fail(status, kErrorInvalidParameter);
        return;
    }
    task->rate = rate;
    task->samplesPerChannel = samplesPerChannel;
}

SIM_ENTRY void zumivraSim_controlTask(SimTask* task, uint32_t action, uint8_t* flushEvents, SimStatus* status)
{
    (void)flushEvents;
    (void)status;
    if (action == kStart) task->position = 0;
}

/* ---- Reading --------------------------------------------------------------------------------- */

static double sampleOf(const SimTask* task, uint32_t channel, uint64_t index)
{
    const double middle = (task->minimum[channel] + task->maximum[channel]) / 2;
    const double amplitude = kSpan * (task->maximum[channel] - task->minimum[channel]) / 2;
    /* The phase in whole cycles is dropped, so that a long run keeps its precision. */
    const double cycles = fmod(kBaseFrequency * (channel + 1) * (double)index / task->rate, 1.0);
    return middle + amplitude * sin(2 * kPi * cycles);
}

/* A negative count reads the samples per channel of the sample clock. */
SIM_ENTRY int64_t zumivraSim_readScaledVectorF64(SimTask* task, uint32_t channelKind, SimBufferF64* data,
                                                 SimBufferLayout layout, int64_t count, double timeout,
                                                 SimStatus* status)
{
    (void)channelKind;
    (void)timeout;
    if (task->rate == 0) {
        fail(status, kErrorInvalidParameter); /* no sample clock yet */
        return 0;
    }
    const uint64_t samples = count < 0 ? task->samplesPerChannel : (uint64_t)count;
    data->table->resize(data, task->channelCount, samples, status);
    for (uint32_t channel = 0; channel < task->channelCount && status->code >= 0; ++channel) {
        const int perChannel = layout.shape == kSimShapeWaveforms;
        double* values = data->table->getData(data, perChannel ? channel : 0, status);
        if (values == NULL || status->code < 0) break;
        if (!perChannel) values += channel * samples;
        for (uint64_t i = 0; i < samples; ++i) values[i] = sampleOf(task, channel, task->position + i);
    }
    if (status->code < 0) return 0;
    task->position += samples;
    return (int64_t)samples;
}
