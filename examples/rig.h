#ifndef EXAMPLE_RIG_H
#define EXAMPLE_RIG_H

/* What a real host would give the example by itself: its run-time module, its memory for texts
   and arrays, the refnum of a task, and a configured device. Here the project's stand-ins play
   the host and the device configuration (and the sibling library and the translator, which the
   library finds by itself), and the simulated device plays the driver. */

#include "zuotai_tt_mbcs/hostTypes.h"

#include <stdint.h>

/* The refnum that the host would hand the program for its task. */
#define RIG_TASK_REFNUM ((uintptr_t)0x7000)

/* Loads the stand-in host and storage, and configures the device SimDev1, served by the simulated
   device's plug-in; 0 (with the reason printed) when a stand-in cannot be loaded. */
int rigStart(void);
/* The stand-in host's run-time module, for SetOTRTModule. */
void* rigHostModule(void);
/* A text in host memory; every text and array is given back by rigFinish. */
OtString rigText(const char* text);
/* An empty two-dimensional host array. */
OtArray rigArray2D(void);
/* The task value that the host holds for a refnum, 0 for none. */
uint64_t rigTaskOfRefnum(uintptr_t refnum);
/* Gives back the texts and arrays, unloads the stand-ins; 0 when host memory was left behind. */
int rigFinish(void);

#endif
