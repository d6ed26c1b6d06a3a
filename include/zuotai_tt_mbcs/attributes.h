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

/* ---- Channel attributes ---------------------------------------------------------------------- */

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

/* Channel attributes of 32-bit integers, signed and unsigned: the bits cross unchanged. A getter
   leaves 0 after an error. */
KEX_EXPORT int32_t getChannelI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, int32_t* paramValue,
                                   OtString* extendedErrorInfo);
KEX_EXPORT int32_t setChannelI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                   const int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetChannelI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     OtString* extendedErrorInfo);
KEX_EXPORT int32_t getChannelU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                                   OtString* extendedErrorInfo);
KEX_EXPORT int32_t setChannelU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                   const uint32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetChannelU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     OtString* extendedErrorInfo);

/* Channel attributes of enumerations and units: i32 values that are checked against no
   enumeration. A getter leaves -1 after an error, so the status alone tells a failure from a
   value of -1. The Observable twins behave as the plain ones. */
KEX_EXPORT int32_t getChannelI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setChannelI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       const int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetChannelI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtString* extendedErrorInfo);
KEX_EXPORT int32_t getChannelI32EnumObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                 int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setChannelI32EnumObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                 const int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetChannelI32EnumObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                   OtString* extendedErrorInfo);
KEX_EXPORT int32_t getChannelUnitsAP(uint64_t task, OtString* activeProperty, uint32_t attributeID, int32_t* paramValue,
                                     OtString* extendedErrorInfo);
KEX_EXPORT int32_t setChannelUnitsAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     const int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetChannelUnitsAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       OtString* extendedErrorInfo);

/* Channel attributes whose value is a list. The getters append to the host's array through an
   item adder (the plug-in may empty it first) and leave an empty list after an error: a count of
   0 in a numeric array, a new empty array in the text array's variable, the empty text for the
   terminals. A null paramValue gives -52005, and nothing is written through it. */
KEX_EXPORT int32_t getChannelF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      OtArray* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setChannelF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const OtArray* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetChannelF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo);
KEX_EXPORT int32_t getChannelI32EnumVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          OtArray* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t getChannelWstringVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          OtStringArray* paramValue, OtString* extendedErrorInfo);
/* The terminal names of the channels, joined with ", " into one host text. */
KEX_EXPORT int32_t getChannelTerminalVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                           OtString* paramValue, OtString* extendedErrorInfo);

/* Channel attributes whose value is a text, in the host's variable of a string handle (which may
   hold null). A getter leaves the empty text after an error; a setter trims its text of blanks at
   both ends. setChannelTerminalAP names at most one terminal: two or more give -200098. */
KEX_EXPORT int32_t getChannelWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setChannelWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       const OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetChannelWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtString* extendedErrorInfo);
KEX_EXPORT int32_t getChannelWstringScaleAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                            OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setChannelWstringScaleAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                            const OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetChannelWstringScaleAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                              OtString* extendedErrorInfo);
KEX_EXPORT int32_t getChannelWstringObservableChanAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                     OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t getChannelTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setChannelTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        const OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetChannelTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          OtString* extendedErrorInfo);

/* Device attributes: the active list is only recorded, and the operation applies to the
   attribute's devices. The I32Enum accessors without AP take no list; enumerated values are -1
   after a failed get. */
KEX_EXPORT int32_t getDeviceBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                                   OtString* extendedErrorInfo);
KEX_EXPORT int32_t setDeviceBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                   const uint8_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetDeviceBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     OtString* extendedErrorInfo);
KEX_EXPORT int32_t getDeviceF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, double* paramValue,
                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t setDeviceF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const double* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetDeviceF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo);
KEX_EXPORT int32_t getDeviceI32Enum(uint64_t task, uint32_t attributeID, int32_t* paramValue,
                                    OtString* extendedErrorInfo);
KEX_EXPORT int32_t setDeviceI32Enum(uint64_t task, uint32_t attributeID, const int32_t* paramValue,
                                    OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetDeviceI32Enum(uint64_t task, uint32_t attributeID, OtString* extendedErrorInfo);
KEX_EXPORT int32_t getDeviceI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setDeviceI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetDeviceI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo);
KEX_EXPORT int32_t getDeviceU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t setDeviceU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const uint32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetDeviceU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo);
/* The texts of a device attribute, into the host's text array as the channel texts are. */
KEX_EXPORT int32_t getDeviceWstringVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtStringArray* paramValue, OtString* extendedErrorInfo);

/* Device attributes of the devices that the active list names. */
KEX_EXPORT int32_t getDeviceMultiF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       double* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setDeviceMultiF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       const double* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetDeviceMultiF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtString* extendedErrorInfo);
KEX_EXPORT int32_t getDeviceMultiI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                           int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setDeviceMultiI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                           const int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetDeviceMultiI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                             OtString* extendedErrorInfo);

/* ---- Attributes by attribute id -------------------------------------------------------------- */

/* Buffer sizes: the sizes of a task's input and output buffers and of the devices' onboard
   buffers, each accessor bound to its own attribute id (any other gives -200233). The active list
   is recorded and otherwise ignored. A size the host cannot hold in 32 bits gives -50175. */
KEX_EXPORT int32_t get186C(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set186C(uint64_t task, OtString* activeProperty, uint32_t attributeID, const uint32_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t reset186C(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                             OtString* extendedErrorInfo);
KEX_EXPORT int32_t get230A(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get186D(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set186D(uint64_t task, OtString* activeProperty, uint32_t attributeID, const uint32_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t reset186D(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                             OtString* extendedErrorInfo);
KEX_EXPORT int32_t get230B(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set230B(uint64_t task, OtString* activeProperty, uint32_t attributeID, const uint32_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t reset230B(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                             OtString* extendedErrorInfo);

/* The physical channel name and the units of a TEDS channel, of the channels that the host names;
   each bound to its own attribute id. A new physical channel name names one terminal at most
   (-200098); its trimmed text is handed on whole. After an error a getter's text is empty. */
KEX_EXPORT int32_t get21E0(uint64_t task, OtString* activeChannels, uint32_t attributeID, OtString* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get18F5(uint64_t task, OtString* activeChannels, uint32_t attributeID, OtString* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set18F5(uint64_t task, OtString* activeChannels, uint32_t attributeID, const OtString* paramValue,
                           OtString* extendedErrorInfo);

/* The channels that a read returns, as one text of names joined by ", " (set: split at commas,
   ranges expanded); bound to its own attribute id. The channels parameter is recorded and
   otherwise ignored. */
KEX_EXPORT int32_t get1823(uint64_t task, OtString* channels, uint32_t attributeID, OtString* channelsToRead,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set1823(uint64_t task, OtString* channels, uint32_t attributeID, const OtString* channelsToRead,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t reset1823(uint64_t task, OtString* channels, uint32_t attributeID, OtString* extendedErrorInfo);

/* Absolute times: the calibration dates of analog-input channels, and the times of the start and
   arm-start triggers, the sync pulse and the first sample clock, of the devices that the host
   names; the time stamps of the first sample and of the triggers are read only. Each is bound to
   its own attribute id. A null value pointer is no error: a getter drops the time, a setter sets
   the all-zero time, which is also a getter's value after an error. */
KEX_EXPORT int32_t get229A(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set229A(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                           const OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo);
KEX_EXPORT int32_t reset229A(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                             OtString* extendedErrorInfo);
KEX_EXPORT int32_t get229B(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set229B(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                           const OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo);
KEX_EXPORT int32_t reset229B(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                             OtString* extendedErrorInfo);
KEX_EXPORT int32_t get304D(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set304D(uint64_t task, OtString* activeDevice, uint32_t attributeID,
                           const OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo);
KEX_EXPORT int32_t reset304D(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3131(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set3131(uint64_t task, OtString* activeDevice, uint32_t attributeID,
                           const OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo);
KEX_EXPORT int32_t reset3131(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3137(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set3137(uint64_t task, OtString* activeDevice, uint32_t attributeID,
                           const OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo);
KEX_EXPORT int32_t reset3137(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3182(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set3182(uint64_t task, OtString* activeDevice, uint32_t attributeID,
                           const OtAbsoluteTime* dateValuePtr, OtString* extendedErrorInfo);
KEX_EXPORT int32_t reset3182(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtString* extendedErrorInfo);
KEX_EXPORT int32_t get313A(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get314B(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get312F(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3134(uint64_t task, OtString* activeDevice, uint32_t attributeID, OtAbsoluteTime* dateValuePtr,
                           OtString* extendedErrorInfo);

/* Desired values: what the driver answers as the desired value of the channel or timing attribute
   that attributeID names (any id), on the names of the active list; 0 after an error. */
KEX_EXPORT int32_t getChannelF64DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          double* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t getChannelI32DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t getChannelU32DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          uint32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingF64DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         double* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingU32DesiredAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         uint32_t* paramValue, OtString* extendedErrorInfo);

/* Read status: whether channels with a condition exist, and the read's counts. Each accessor
   serves its one attribute id and refuses any other with -200233; the active list is only
   logged. Booleans are one byte. */
KEX_EXPORT int32_t get2A98(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3088(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get29E6(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3081(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3100(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get2A09(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get2A96(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get2174(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get318F(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3118(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3192(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get313D(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get2F70(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get217A(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get217B(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get217C(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* value,
                           OtString* extendedErrorInfo);

/* Read status: the channels in which a condition was detected (each the partner of the flag one
   id lower), and the devices whose accessories were inserted or removed. The plug-in appends the
   names to the host's array (a null handle is given an array); after an error the variable holds
   a new empty array. A null value pointer gives -52005. */
KEX_EXPORT int32_t get2A99(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3089(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get29E7(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3082(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3101(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get2A0A(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get2A97(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get2175(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3190(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3119(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3193(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get313E(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get2F71(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* value,
                           OtString* extendedErrorInfo);

/* Read options: the waveform attribute (an enumerated value; -1 after an error) and whether a
   read takes all available samples. Each accessor serves its one attribute id; the active list
   is only logged. */
KEX_EXPORT int32_t get1225(uint64_t task, OtString* activeProperty, uint32_t attributeID, int32_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set1225(uint64_t task, OtString* activeProperty, uint32_t attributeID, const int32_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t reset1225(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                             OtString* extendedErrorInfo);
KEX_EXPORT int32_t get1215(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t set1215(uint64_t task, OtString* activeProperty, uint32_t attributeID, const uint8_t* value,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t reset1215(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                             OtString* extendedErrorInfo);

/* The task's name, which the task answers itself (no list; a null handle in *taskNameValue is
   given a new one, a null pointer receives nothing), and a channel flag for the channels that
   the host names, which is never logged. A null value pointer is no error for either. */
KEX_EXPORT int32_t get1276(uint64_t task, uint32_t attributeID, OtString* taskNameValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t get2304(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* value,
                           OtString* extendedErrorInfo);

/* The task's status by attribute id, named for the id: its channels' names (4723), their number
   (8577), its devices' names (8974), their number (10682), whether it is done (4724, one byte).
   Each accepts only its own id (-200233 for another) and takes no active list. The name lists
   are appended to the host's string array; after an error it is replaced by an empty one. */
KEX_EXPORT int32_t get1273(uint64_t task, uint32_t attributeID, OtStringArray* channels, OtString* extendedErrorInfo);
KEX_EXPORT int32_t get2181(uint64_t task, uint32_t attributeID, uint32_t* numChannels, OtString* extendedErrorInfo);
KEX_EXPORT int32_t get230E(uint64_t task, uint32_t attributeID, OtStringArray* devices, OtString* extendedErrorInfo);
KEX_EXPORT int32_t get29BA(uint64_t task, uint32_t attributeID, uint32_t* numDevices, OtString* extendedErrorInfo);
KEX_EXPORT int32_t get1274(uint64_t task, uint32_t attributeID, uint8_t* done, OtString* extendedErrorInfo);

/* The write fault status by attribute id, named for the id: whether any channel is in a fault
   condition (one byte), and which channels are (a host string array, appended to; replaced by
   an empty one after an error). Each accepts only its own id (-200233 for another); the active
   list is ignored. */
KEX_EXPORT int32_t get29E8(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get29E9(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get2A84(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3083(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get30BB(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get30BC(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3084(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3085(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get29EA(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get29EB(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get29EC(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get29ED(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get313F(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get3140(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtStringArray* channels,
                           OtString* extendedErrorInfo);

/* The write counts by attribute id, named for the id: the raw data width (8573), the number of
   channels (8574), the booleans per channel of digital output (8575). Each accepts only its own
   id (-200233 for another); the active list is ignored. A getter leaves 0 after an error. */
KEX_EXPORT int32_t get217D(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get217E(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t get217F(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                           OtString* extendedErrorInfo);

/* ---- Task, read and write attributes --------------------------------------------------------- */

/* Task attributes: the task's own, with no active list. Booleans are one byte; an enumeration's
   getter leaves -1 after an error, the others 0, the empty text or an empty array. A text to set
   is trimmed of blanks at both ends. */
KEX_EXPORT int32_t getTaskBool(uint64_t task, uint32_t attributeID, uint8_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTaskBool(uint64_t task, uint32_t attributeID, const uint8_t* paramValue,
                               OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTaskBool(uint64_t task, uint32_t attributeID, OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTaskI32(uint64_t task, uint32_t attributeID, int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTaskI32(uint64_t task, uint32_t attributeID, const int32_t* paramValue,
                              OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTaskI32(uint64_t task, uint32_t attributeID, OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTaskI32Enum(uint64_t task, uint32_t attributeID, int32_t* paramValue,
                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTaskI32Enum(uint64_t task, uint32_t attributeID, const int32_t* paramValue,
                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTaskI32Enum(uint64_t task, uint32_t attributeID, OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTaskWstring(uint64_t task, uint32_t attributeID, OtString* paramValue,
                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTaskWstring(uint64_t task, uint32_t attributeID, const OtString* paramValue,
                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTaskWstring(uint64_t task, uint32_t attributeID, OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTaskWstringVtr(uint64_t task, uint32_t attributeID, OtStringArray* paramValue,
                                     OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTaskWstringVtr(uint64_t task, uint32_t attributeID, const OtStringArray* paramValue,
                                     OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTaskWstringVtr(uint64_t task, uint32_t attributeID, OtString* extendedErrorInfo);

/* Read attributes: they apply to the task's reading as a whole, and the active list is only
   recorded. The 32-bit integers reach attributes that are 64 bits wide too: a value that does not
   fit gives -50175. F64U64 gives a 64-bit count as a double. A path's text is not trimmed; after
   an error a path getter leaves the not-a-path value. */
KEX_EXPORT int32_t getReaderBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                                   OtString* extendedErrorInfo);
KEX_EXPORT int32_t setReaderBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                   const uint8_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetReaderBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     OtString* extendedErrorInfo);
KEX_EXPORT int32_t getReaderF64U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, double* paramValue,
                                     OtString* extendedErrorInfo);
KEX_EXPORT int32_t getReaderI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, int32_t* paramValue,
                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t setReaderI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetReaderI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo);
KEX_EXPORT int32_t getReaderI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setReaderI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetReaderI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo);
KEX_EXPORT int32_t getReaderPathStringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtPath* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setReaderPathStringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         const OtPath* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetReaderPathStringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                           OtString* extendedErrorInfo);
KEX_EXPORT int32_t getReaderU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t setReaderU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const uint32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetReaderU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo);
KEX_EXPORT int32_t getReaderU64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint64_t* paramValue,
                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t setReaderU64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const uint64_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetReaderU64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo);
KEX_EXPORT int32_t getReaderWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setReaderWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetReaderWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo);

/* Write attributes: as the read attributes of the same types. */
KEX_EXPORT int32_t getWriterF64U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, double* paramValue,
                                     OtString* extendedErrorInfo);
KEX_EXPORT int32_t getWriterI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, int32_t* paramValue,
                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t setWriterI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetWriterI32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo);
KEX_EXPORT int32_t getWriterI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setWriterI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetWriterI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo);
KEX_EXPORT int32_t getWriterU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                                  OtString* extendedErrorInfo);

/* ---- Timing attributes ----------------------------------------------------------------------- */

/* Timing and trigger attributes: the active list names the channels or devices. The Observable
   twins behave as the plain ones. Booleans are one byte; doubles cross bit for bit. */
KEX_EXPORT int32_t getTimingBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint8_t* paramValue,
                                   OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                   const uint8_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingBoolAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, double* paramValue,
                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const double* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingF64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingF64ObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                            double* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingF64ObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                            const double* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingF64ObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                              OtString* extendedErrorInfo);

/* Timing enumerations: i32 values checked against no enumeration; a getter leaves -1 after an
   error. */
KEX_EXPORT int32_t getTimingI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingI32EnumAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingI32EnumObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingI32EnumObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                const int32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingI32EnumObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                  OtString* extendedErrorInfo);

/* Timing unsigned integers. U32U64: a 64-bit attribute in 32 bits, got as its low 32 bits
   without an error and set widened with zeros. */
KEX_EXPORT int32_t getTimingU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, uint32_t* paramValue,
                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                  const uint32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingU32AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                    OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingU32U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     uint32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingU32U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     const uint32_t* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingU32U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       OtString* extendedErrorInfo);

/* Timing 64-bit counts held as doubles: a got count above 2^53 arrives rounded; a set double
   must be a count (0 up to below 2^64, its fraction dropped), else -200394. */
KEX_EXPORT int32_t getTimingF64U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID, double* paramValue,
                                     OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingF64U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     const double* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingF64U64AP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       OtString* extendedErrorInfo);

/* Timing texts, in the system code page: a set text is trimmed of blanks at both ends; a getter
   leaves the empty text after an error. A terminal setter refuses a text that names more than
   one terminal (-200098) and otherwise hands on the trimmed text whole. The name lists (physical
   channels or terminals, by the attribute) are one text: got joined with ", ", set split at
   commas with numbered ranges expanded. */
KEX_EXPORT int32_t getTimingWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                      const OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingWstringAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                        OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingWstringObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingWstringObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                const OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingWstringObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                  OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingWstringObservableChanAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                    OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingWstringObservableChanAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                    const OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingWstringObservableChanAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                      OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       const OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingTerminalAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingTerminalObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                 OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingTerminalObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                 const OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingTerminalObservableAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                                   OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingPhysChanVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingPhysChanVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          const OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingPhysChanVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                            OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingTerminalVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingTerminalVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                          const OtString* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingTerminalVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                            OtString* extendedErrorInfo);

/* Timing attributes that are arrays of numbers, doubles or enumeration constants. A getter
   appends to what the host's array holds and empties it after an error; a null value pointer,
   a handle without a block or a negative count gives -52005. */
KEX_EXPORT int32_t getTimingF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID, OtArray* paramValue,
                                     OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                     const OtArray* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingF64VtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                       OtString* extendedErrorInfo);
KEX_EXPORT int32_t getTimingI32EnumVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         OtArray* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t setTimingI32EnumVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                         const OtArray* paramValue, OtString* extendedErrorInfo);
KEX_EXPORT int32_t resetTimingI32EnumVtrAP(uint64_t task, OtString* activeProperty, uint32_t attributeID,
                                           OtString* extendedErrorInfo);

#endif
