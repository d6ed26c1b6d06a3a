#ifndef ZUOTAI_TT_MBCS_CHANNELS_H
#define ZUOTAI_TT_MBCS_CHANNELS_H

#include "zuotai_tt_mbcs/export.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <stdint.h>

/* Adding channels to a task. A creator takes the host's application (null: the default one) and
   the task's refnum: a refnum that holds no task yet gets one, made over the refnum's name as a
   channel list and bound to the refnum. The names of the channels made go into channelNamesOut,
   joined with ", " (also after a failure: the channels made before it); a null handle receives
   nothing. Enumerated settings, ranges and scales reach the driver as given. Every creator returns
   a status code: 0 success, negative an error, positive a warning; errorInfo receives the extended
   error text of a failed call. */

/* ---- Analog input: voltage, current, charge, accelerometer voltage --------------------------- */

KEX_EXPORT int32_t KexCreateAIVoltageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, int32_t terminalConfig,
                                          double minVal, double maxVal, int32_t units, OtString customScaleName,
                                          OtString channelNamesOut, OtString errorInfo);

#endif
