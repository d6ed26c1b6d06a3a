/* A host program: a task with two voltage channels of the simulated device SimDev1, timed by a
   sample clock, started, read and printed; the extended error text of a channel on a device that
   does not exist; the task destroyed. rig.h stands in for what a real host provides. */

#include "rig.h"
#include "zuotai_tt_mbcs/channels.h"
#include "zuotai_tt_mbcs/samples.h"
#include "zuotai_tt_mbcs/tasks.h"
#include "zuotai_tt_mbcs/utilities.h"

#include <stdio.h>

/* Settings as the simulated device reads them; the library hands them on unchanged. */
static const int32_t kTerminalDefault = -1;
static const int32_t kVolts = 10348;
static const int32_t kRisingEdge = 10280;
static const int32_t kFiniteSamples = 10178;
static const uint32_t kStart = 0;
static const uint32_t kStop = 1;

static const double kRate = 100.0; /* samples per second per channel */
static const int32_t kSamplesPerChannel = 10;
static const double kTimeout = 10.0; /* seconds */

/* The extended error text of a failed call. */
static OtString errorInfo;

static void printText(OtString text)
{
    printf("%.*s", (*text)->length, (const char*)*text + sizeof(int32_t));
}

/* 1 for success or a warning; an error is printed with its extended error text. */
static int succeeded(const char* step, int32_t status)
{
    if (status < 0) {
        printf("%s failed with status %d:\n  ", step, status);
        printText(errorInfo);
        printf("\n");
    } else if (status > 0) {
        printf("%s: warning %d\n", step, status);
    }
    return status >= 0;
}

static int addChannel(const char* physicalChannel, double minimum, double maximum)
{
    OtString namesMade = rigText("");
    /* No name of its own and no custom scale: the channel takes the physical channel's name. */
    const int32_t status =
        KexCreateAIVoltageChan(NULL, RIG_TASK_REFNUM, rigText(physicalChannel), rigText(""), kTerminalDefault, minimum,
                               maximum, kVolts, rigText(""), namesMade, errorInfo);
    if (!succeeded("Adding a channel", status)) return 0;
    printf("Channel added: ");
    printText(namesMade);
    printf(" (%g V to %g V)\n", minimum, maximum);
    return 1;
}

/* A two-dimensional array holds its two sizes, then the samples of one channel after another. */
static void printSamples(OtArray data)
{
    const int32_t* sizes = (const int32_t*)*data;
    const double* samples = (const double*)((const char*)*data + 2 * sizeof(int32_t));
    printf("Read %d samples per channel from %d channels:\n%11s", sizes[1], sizes[0], "time (s)");
    for (int32_t channel = 0; channel < sizes[0]; ++channel) {
        char heading[32];
        snprintf(heading, sizeof heading, "channel %d (V)", channel);
        printf("%16s", heading);
    }
    printf("\n");
    for (int32_t i = 0; i < sizes[1]; ++i) {
        printf("%11.3f", i / kRate);
        for (int32_t channel = 0; channel < sizes[0]; ++channel) printf("%16.4f", samples[channel * sizes[1] + i]);
        printf("\n");
    }
}

static int acquire(uint64_t task)
{
    if (!addChannel("SimDev1/ai0", -10.0, 10.0) || !addChannel("SimDev1/ai1", -5.0, 5.0)) return 0;
    /* The empty source is the device's own clock. */
    const int32_t timing =
        KexCfgSampClkTiming(task, rigText(""), kRate, kRisingEdge, kFiniteSamples, kSamplesPerChannel, errorInfo);
    if (!succeeded("Setting the sample clock", timing)) return 0;
    printf("Sample clock: %g samples per second, %d samples per channel\n", kRate, kSamplesPerChannel);
    if (!succeeded("Starting", KexControl(task, kStart, errorInfo))) return 0;
    printf("Task started.\n");
    OtArray data = rigArray2D();
    const int32_t noEarlierError = 0;
    const int read = succeeded(
        "Reading", KexReadNChanNSamp2DF64_130(task, kSamplesPerChannel, kTimeout, noEarlierError, data, errorInfo));
    if (read) printSamples(data);
    if (!succeeded("Stopping", KexControl(task, kStop, errorInfo))) return 0;
    printf("Task stopped.\n");
    return read;
}

/* A channel on a device that the configuration does not hold: the call fails, and the extended
   error text says why. */
static int showUnknownDevice(void)
{
    printf("Adding a channel on NoSuchDevice, which does not exist:\n");
    const int32_t status = KexCreateAIVoltageChan(NULL, RIG_TASK_REFNUM, rigText("NoSuchDevice/ai0"), rigText(""),
                                                  kTerminalDefault, -10.0, 10.0, kVolts, rigText(""), NULL, errorInfo);
    if (status >= 0) {
        printf("  unexpectedly succeeded (status %d)\n", status);
        return 0;
    }
    printf("  status %d, extended error text:\n  ", status);
    printText(errorInfo);
    printf("\n");
    return 1;
}

int main(void)
{
    if (!rigStart()) return 1;
    SetOTRTModule(rigHostModule());
    errorInfo = rigText("");

    /* An empty task, not a copy of a saved one, that the host may destroy with its refnum. */
    const uint8_t autoCleanup = 1;
    const int32_t created =
        KexCreateTask140(NULL, RIG_TASK_REFNUM, rigText("voltages"), rigText(""), autoCleanup, rigText(""), errorInfo);
    int ok = succeeded("Creating the task", created);
    if (ok) {
        printf("Task \"voltages\" created.\n");
        ok = acquire(rigTaskOfRefnum(RIG_TASK_REFNUM)) && showUnknownDevice();
        ok = succeeded("Destroying the task", KexDestroyTask110(RIG_TASK_REFNUM, errorInfo)) && ok;
        if (ok) printf("Task destroyed.\n");
    }

    /* A host releases the library's caches before it unloads the library. */
    clearCaches();
    SetOTRTModule(NULL);
    return rigFinish() && ok ? 0 : 1;
}
