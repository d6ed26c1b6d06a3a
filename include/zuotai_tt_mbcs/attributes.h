#ifndef ZUOTAI_TT_MBCS_ATTRIBUTES_H
#define ZUOTAI_TT_MBCS_ATTRIBUTES_H

#include "zuotai_tt_mbcs/export.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <stdint.h>

/* The attribute accessors: get, set and reset of one attribute of a task's channels, devices,
   timing, reading, writing or of the task itself. Each takes the task value, where it has one the
   host's list of active channels or devices (comma-separated), the attribute id, and a pointer
   to the value (a getter's output, a setter's input); a reset has no value. After an error a
   getter leaves its failure value and the extended error text goes into the host's string; a
   warning keeps the value and leaves the string alone. A null value pointer gives -200604. */

/* Channel attributes: the active list names the channels. Booleans are one byte. */
KEX_EXPORT int32_t getChannelBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                                    OtString* extendedErrorInfo);
KEX_EXPORT int32_t setChannelBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    const uint8_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetChannelBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      OtString* extendedErrorInfo);
KEX_EXPORT int32_t getChannelF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, double* paramValue,
                                   OtString* extendedErrorInfo);
KEX_EXPORT int32_t setChannelF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                   const double* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetChannelF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     OtString* extendedErrorInfo);

#endif
