#ifndef ZUOTAI_TT_MBCS_SAMPLES_H
#define ZUOTAI_TT_MBCS_SAMPLES_H

#include "zuotai_tt_mbcs/export.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <stdint.h>

/* Reading and writing samples. A read takes the task value, the samples per channel to read
   (-1 and 0 reach the driver as given), a timeout, and where it has one an incoming status: a
   negative one makes the read return 0 at once with the host's array emptied (its sizes 0, its
   block kept). The driver sizes the host's array through the library, so the array holds exactly
   the samples read. Every export returns a status code: 0 success, negative an error, positive a
   warning; errorInfo receives the extended error text of a failed call. A task value the library
   does not hold gives -200088. The form without the _130 suffix passes an incoming status of 0. */

/* ---- Raw reads ------------------------------------------------------------------------------- */

/* The samples as the hardware delivered them, one channel, into a one-dimensional array of the
   sample's own type. */
KEX_EXPORT int32_t KexReadRawI8Array_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                         OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadRawU8Array_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                         OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadRawI16Array_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                          OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadRawU16Array_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                          OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadRawI32Array_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                          OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadRawU32Array_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                          OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadRawI8Array(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                     OtString errorInfo);
KEX_EXPORT int32_t KexReadRawU8Array(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                     OtString errorInfo);
KEX_EXPORT int32_t KexReadRawI16Array(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                      OtString errorInfo);
KEX_EXPORT int32_t KexReadRawU16Array(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                      OtString errorInfo);
KEX_EXPORT int32_t KexReadRawI32Array(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                      OtString errorInfo);
KEX_EXPORT int32_t KexReadRawU32Array(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                      OtString errorInfo);

/* ---- Raw writes ------------------------------------------------------------------------------ */

/* A write takes the task value, a timeout, autoStart (not 0: the task starts if it is not
   running), the data and the location that receives the count of samples written: 0 before the
   task is looked up, then the driver's count, also after its error; a null location gives -52005
   and nothing else happens. Raw writes take samples in the hardware's own form, one channel, from
   a one-dimensional array of the sample's type. */
KEX_EXPORT int32_t KexWriteRawI8Array(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                      int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteRawU8Array(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                      int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteRawI16Array(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                       int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteRawU16Array(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                       int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteRawI32Array(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                       int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteRawU32Array(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                       int32_t* numSamplesWritten, OtString errorInfo);

#endif
