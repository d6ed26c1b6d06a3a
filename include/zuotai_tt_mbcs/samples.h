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

/* ---- Analog reads into numbers ----------------------------------------------------------------- */

/* Samples of N channels into a two-dimensional array [channels][samples per channel]: unscaled, as
   the hardware's integers, or scaled, as doubles. The driver sizes the array; a block that is
   already large enough is kept. */
KEX_EXPORT int32_t KexReadNChanNSamp2DI16Unscaled_130(uint64_t task, int32_t numSamples, double timeout,
                                                      int32_t incomingStatus, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp2DI32Unscaled_130(uint64_t task, int32_t numSamples, double timeout,
                                                      int32_t incomingStatus, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp2DU32Unscaled_130(uint64_t task, int32_t numSamples, double timeout,
                                                      int32_t incomingStatus, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp2DF64_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                              OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp2DI16Unscaled(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                                  OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp2DI32Unscaled(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                                  OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp2DU32Unscaled(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                                  OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp2DF64(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                          OtString errorInfo);

/* Scaled samples into a one-dimensional array: one sample of each channel (a driver that offers
   more than one sample per channel fails with -50008), or the samples of one channel (a task of
   more channels fails with -50008). */
KEX_EXPORT int32_t KexReadNChan1Samp1DF64_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                              OtString errorInfo);
KEX_EXPORT int32_t KexRead1ChanNSamp1DF64_130(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                              OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChan1Samp1DF64(uint64_t task, double timeout, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexRead1ChanNSamp1DF64(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                          OtString errorInfo);

/* One scaled sample of one channel; the driver writes it through data, and a null data gives
   -52005. */
KEX_EXPORT int32_t KexRead1Chan1SampF64(uint64_t task, double timeout, double* data, OtString errorInfo);

/* ---- Digital line reads ---------------------------------------------------------------------- */

/* One sample of digital lines as Booleans, a byte a line (0 or 1): one line of one channel through
   data (null gives -52005), the lines of one channel, one line of each channel, or the lines of
   each channel in a two-dimensional array [channels][lines]. */
KEX_EXPORT int32_t KexRead1Chan1Samp1LineBool(uint64_t task, double timeout, uint8_t* data, OtString errorInfo);
KEX_EXPORT int32_t KexRead1Chan1SampNLine1DBool_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                                    OtString errorInfo);
KEX_EXPORT int32_t KexReadNChan1Samp1Line1DBool_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                                    OtString errorInfo);
KEX_EXPORT int32_t KexReadNChan1SampNLine2DBool_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                                    OtString errorInfo);
KEX_EXPORT int32_t KexRead1Chan1SampNLine1DBool(uint64_t task, double timeout, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChan1Samp1Line1DBool(uint64_t task, double timeout, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChan1SampNLine2DBool(uint64_t task, double timeout, OtArray data, OtString errorInfo);

/* ---- Digital port reads ---------------------------------------------------------------------- */

/* Port values as unsigned integers of the port's width, in four shapes each: N channels of N
   samples [channels][samples per channel], one sample of each channel, the samples of one channel
   (the two 1-D shapes fail with -50008 as the analog ones do), and one value of one channel through
   data (null gives -52005). */
KEX_EXPORT int32_t KexReadNChanNSamp2DU8Port_130(uint64_t task, int32_t numSamples, double timeout,
                                                 int32_t incomingStatus, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChan1Samp1DU8Port_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                                 OtString errorInfo);
KEX_EXPORT int32_t KexRead1ChanNSamp1DU8Port_130(uint64_t task, int32_t numSamples, double timeout,
                                                 int32_t incomingStatus, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexRead1Chan1SampU8Port(uint64_t task, double timeout, uint8_t* data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp2DU16Port_130(uint64_t task, int32_t numSamples, double timeout,
                                                  int32_t incomingStatus, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChan1Samp1DU16Port_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                                  OtString errorInfo);
KEX_EXPORT int32_t KexRead1ChanNSamp1DU16Port_130(uint64_t task, int32_t numSamples, double timeout,
                                                  int32_t incomingStatus, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexRead1Chan1SampU16Port(uint64_t task, double timeout, uint16_t* data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp2DU32Port_130(uint64_t task, int32_t numSamples, double timeout,
                                                  int32_t incomingStatus, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChan1Samp1DU32Port_130(uint64_t task, double timeout, int32_t incomingStatus, OtArray data,
                                                  OtString errorInfo);
KEX_EXPORT int32_t KexRead1ChanNSamp1DU32Port_130(uint64_t task, int32_t numSamples, double timeout,
                                                  int32_t incomingStatus, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexRead1Chan1SampU32Port(uint64_t task, double timeout, uint32_t* data, OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp2DU8Port(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                             OtString errorInfo);
KEX_EXPORT int32_t KexReadNChan1Samp1DU8Port(uint64_t task, double timeout, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexRead1ChanNSamp1DU8Port(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                             OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp2DU16Port(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                              OtString errorInfo);
KEX_EXPORT int32_t KexReadNChan1Samp1DU16Port(uint64_t task, double timeout, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexRead1ChanNSamp1DU16Port(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                              OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp2DU32Port(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                              OtString errorInfo);
KEX_EXPORT int32_t KexReadNChan1Samp1DU32Port(uint64_t task, double timeout, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexRead1ChanNSamp1DU32Port(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                              OtString errorInfo);

/* ---- Waveform reads -------------------------------------------------------------------------- */

/* Scaled analog samples into the host's waveforms: an array with a waveform per channel, or the
   one waveform of a one-channel read. The driver sizes the waveforms and writes their samples, t0,
   dt and attributes. The Duration forms take the length of the acquisition in place of a sample
   count and leave the number of samples to the driver. None has an incoming status. A task value
   the library does not hold leaves the array with no waveforms, the one waveform with no samples. */
KEX_EXPORT int32_t KexReadNChanNSamp1DWfm(uint64_t task, int32_t numSamples, double timeout, OtWaves* data,
                                          OtString errorInfo);
KEX_EXPORT int32_t KexRead1ChanNSampWfm(uint64_t task, int32_t numSamples, double timeout, OtWaveform* data,
                                        OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp1DWfmDuration(uint64_t task, double duration, double timeout, OtWaves* data,
                                                  OtString errorInfo);
KEX_EXPORT int32_t KexRead1ChanNSampWfmDuration(uint64_t task, double duration, double timeout, OtWaveform* data,
                                                OtString errorInfo);

/* Digital samples into the host's digital waveforms, a byte a line of the channel in each sample;
   otherwise as the analog waveform reads. */
KEX_EXPORT int32_t KexReadNChanNSamp1DDigWfm(uint64_t task, int32_t numSamples, double timeout, OtWaves* data,
                                             OtString errorInfo);
KEX_EXPORT int32_t KexRead1ChanNSampDigWfm(uint64_t task, int32_t numSamples, double timeout, OtWaveform* data,
                                           OtString errorInfo);
KEX_EXPORT int32_t KexReadNChanNSamp1DDigWfmDuration(uint64_t task, double duration, double timeout, OtWaves* data,
                                                     OtString errorInfo);
KEX_EXPORT int32_t KexRead1ChanNSampDigWfmDuration(uint64_t task, double duration, double timeout, OtWaveform* data,
                                                   OtString errorInfo);

/* ---- Counter value reads --------------------------------------------------------------------- */

/* The values of counter input channels, scaled (F64) or as raw counts (U32). The one-value reads
   give the value through `data`, which the driver writes (a null `data` gives -52005 and nothing
   else happens; after another failure it holds what the driver wrote, or what the host passed).
   The 1Chan reads fill a one-dimensional array with one channel's samples; the NChan1Samp reads
   one sample of each channel (a task with more channels or samples than the shape allows gives
   -50008); the 2D reads a two-dimensional array [channels][samples per channel]. */
KEX_EXPORT int32_t KexCtrRead1Chan1SampF64(uint64_t task, double timeout, double* data, OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1Chan1SampU32(uint64_t task, double timeout, uint32_t* data, OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DF64_130(uint64_t task, int32_t numSamples, double timeout,
                                                 int32_t incomingStatus, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DU32_130(uint64_t task, int32_t numSamples, double timeout,
                                                 int32_t incomingStatus, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DF64(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                             OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DU32(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                             OtString errorInfo);
KEX_EXPORT int32_t KexCtrReadNChan1Samp1DU32(uint64_t task, double timeout, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexCtrReadNChan1Samp1DF64(uint64_t task, double timeout, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexCtrReadNChanNSamp2DU32(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                             OtString errorInfo);
KEX_EXPORT int32_t KexCtrReadNChanNSamp2DF64(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                             OtString errorInfo);

/* ---- Counter pair reads ---------------------------------------------------------------------- */

/* Two values of each sample of one counter input channel: a frequency and a duty cycle, a high
   and a low time (F64), or a high and a low tick count (U32). The one-sample reads write both
   outputs once the task is found, 0 for a value the driver did not give; a null output gives
   -52005 and neither is written. The N-sample reads fill a one-dimensional array of records, each
   {duty cycle, frequency}, {high time, low time} or {high ticks, low ticks}, its size the number of
   records. Here the form without a suffix takes the incoming status; the _110 form passes 0. */
KEX_EXPORT int32_t KexCtrRead1Chan1SampFreq(uint64_t task, double timeout, double* frequency, double* dutyCycle,
                                            OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1Chan1SampTime(uint64_t task, double timeout, double* highTime, double* lowTime,
                                            OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1Chan1SampTicks(uint64_t task, double timeout, uint32_t* highTicks, uint32_t* lowTicks,
                                             OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DFreq(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                              OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DTime(uint64_t task, int32_t numSamples, double timeout, int32_t incomingStatus,
                                              OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DTicks(uint64_t task, int32_t numSamples, double timeout,
                                               int32_t incomingStatus, OtArray data, OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DFreq_110(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                                  OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DTime_110(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                                  OtString errorInfo);
KEX_EXPORT int32_t KexCtrRead1ChanNSamp1DTicks_110(uint64_t task, int32_t numSamples, double timeout, OtArray data,
                                                   OtString errorInfo);

/* ---- Raw writes ------------------------------------------------------------------------------ */

/* A write takes the task value, a timeout, autoStart (not 0: the task starts if it is not
   running), the data and the location that receives the count of samples written: 0 before the
   task is looked up, then the driver's count, also after its error; a null location gives -52005
   and the task is neither looked up nor written to. Raw writes take samples in the hardware's own form, one channel,
   from a one-dimensional array of the sample's type. */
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

/* ---- Numeric writes -------------------------------------------------------------------------- */

/* Scaled (F64) and unscaled (I16, I32) analog samples, and port values of 8, 16 or 32 bits, from
   a two-dimensional array: a row per channel, a column per sample. */
KEX_EXPORT int32_t KexWriteNChanNSamp2DI16Unscaled(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                                   int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChanNSamp2DI32Unscaled(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                                   int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChanNSamp2DF64(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                           int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChanNSamp2DU8Port(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                              int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChanNSamp2DU16Port(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                               int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChanNSamp2DU32Port(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                               int32_t* numSamplesWritten, OtString errorInfo);
/* One scaled sample per channel from a one-dimensional array (element n for channel n), and one
   scaled sample of the task's one channel; a null data pointer gives -52005 as a null count
   location does. */
KEX_EXPORT int32_t KexWriteNChan1Samp1DF64(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                           int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWrite1Chan1SampF64(uint64_t task, double timeout, uint8_t autoStart, const double* data,
                                         int32_t* numSamplesWritten, OtString errorInfo);

/* ---- Line and port writes of one sample ------------------------------------------------------ */

/* Line states, a byte each (passed on as given): of one line; of one channel's lines or of one
   line per channel, from a one-dimensional array; of every channel's lines from a two-dimensional
   array (a row per channel, a column per line). */
KEX_EXPORT int32_t KexWrite1Chan1Samp1LineBool(uint64_t task, double timeout, uint8_t autoStart, const uint8_t* data,
                                               int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWrite1Chan1SampNLine1DBool(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                                 int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChan1Samp1Line1DBool(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                                 int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChan1SampNLine2DBool(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                                 int32_t* numSamplesWritten, OtString errorInfo);
/* Whole port values: one per channel from a one-dimensional array, or one for the task's one
   channel. A null data pointer gives -52005. */
KEX_EXPORT int32_t KexWriteNChan1Samp1DU8Port(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                              int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWrite1Chan1SampU8Port(uint64_t task, double timeout, uint8_t autoStart, const uint8_t* data,
                                            int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChan1Samp1DU16Port(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                               int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWrite1Chan1SampU16Port(uint64_t task, double timeout, uint8_t autoStart, const uint16_t* data,
                                             int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChan1Samp1DU32Port(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                               int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWrite1Chan1SampU32Port(uint64_t task, double timeout, uint8_t autoStart, const uint32_t* data,
                                             int32_t* numSamplesWritten, OtString errorInfo);

/* ---- Counter writes -------------------------------------------------------------------------- */

/* Pulse specifications of counter outputs: one pair for the task's one channel; one pair for
   each channel (1-D array, element n for channel n); or several pairs for the one channel. An
   array of frequencies holds {dutyCycle, frequency} records and one of times {highTime, lowTime},
   both from offset 8; one of ticks {highTicks, lowTicks}, from offset 4. No value is checked. */
KEX_EXPORT int32_t KexWrite1Chan1SampCtrFreq(uint64_t task, double timeout, uint8_t autoStart, double frequency,
                                             double dutyCycle, int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWrite1Chan1SampCtrTime(uint64_t task, double timeout, uint8_t autoStart, double highTime,
                                             double lowTime, int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWrite1Chan1SampCtrTicks(uint64_t task, double timeout, uint8_t autoStart, uint32_t highTicks,
                                              uint32_t lowTicks, int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChan1SampCtrFreq(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                             int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChan1SampCtrTime(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                             int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChan1SampCtrTicks(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                              int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWrite1ChanNSampCtrFreq(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                             int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWrite1ChanNSampCtrTime(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                             int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWrite1ChanNSampCtrTicks(uint64_t task, double timeout, uint8_t autoStart, OtArray data,
                                              int32_t* numSamplesWritten, OtString errorInfo);

/* ---- Waveform writes ------------------------------------------------------------------------- */

/* The samples of an array of waveforms, a waveform per channel: analog (f64 samples) or digital
   (a byte a line of the channel in each sample). Before anything reaches the driver every
   waveform must be of the write's kind (else -200095 for an analog write, -200094 for a digital
   one) and hold as many samples as the first (-200103); when the task's timing asks for it, each
   must also have the first one's dt within 1e-7, absolute or relative (-209824). The 1Samp forms
   also refuse a first waveform of more than one sample (-200673). A write these checks stop
   leaves *numSamplesWritten 0; a null array gives -52005. */
KEX_EXPORT int32_t KexWriteNChanNSamp1DWfm(uint64_t task, double timeout, uint8_t autoStart, OtWaves* data,
                                           int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChanNSamp1DDigWfm(uint64_t task, double timeout, uint8_t autoStart, OtWaves* data,
                                              int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChan1Samp1DDigWfm(uint64_t task, double timeout, uint8_t autoStart, OtWaves* data,
                                              int32_t* numSamplesWritten, OtString errorInfo);
KEX_EXPORT int32_t KexWriteNChan1Samp1DWfm(uint64_t task, double timeout, uint8_t autoStart, OtWaves* data,
                                           int32_t* numSamplesWritten, OtString errorInfo);

#endif
