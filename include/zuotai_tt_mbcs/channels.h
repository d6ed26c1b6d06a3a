#ifndef ZUOTAI_TT_MBCS_CHANNELS_H
#define ZUOTAI_TT_MBCS_CHANNELS_H

#include "zuotai_tt_mbcs/export.h"
#include "zuotai_tt_mbcs/hostTypes.h"

#include <stdint.h>

/* Adding channels to a task. A creator takes the host's application (null: the default one) and
   the task's refnum: a refnum that holds no task yet gets one, made over the refnum's name as a
   channel list and bound to the refnum. The names of the channels made go into channelNamesOut,
   joined with ", " (also after a failure: the channels made before it); a null handle receives
   nothing. Enumerated settings and ranges reach the driver as given, custom scale names trimmed of
   blanks at both ends. Every creator returns a status code: 0 success, negative an error, positive
   a warning; errorInfo receives the extended error text of a failed call. */

/* ---- Analog input: voltage, current, charge, accelerometer voltage --------------------------- */

/* Voltage channels. */
KEX_EXPORT int32_t KexCreateAIVoltageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, int32_t terminalConfig,
                                          double minVal, double maxVal, int32_t units, OtString customScaleName,
                                          OtString channelNamesOut, OtString errorInfo);

/* Current channels measured across a shunt resistor (internal or external, with its value). */
KEX_EXPORT int32_t KexCreateAICurrentChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, int32_t terminalConfig,
                                          double minVal, double maxVal, int32_t units, int32_t shuntResistorLoc,
                                          double extShuntResistorVal, OtString customScaleName,
                                          OtString channelNamesOut, OtString errorInfo);

/* Voltage channels measured as RMS values. */
KEX_EXPORT int32_t KexCreateAIVoltageRMSChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn,
                                             int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* Current channels measured as RMS values. */
KEX_EXPORT int32_t KexCreateAICurrentRMSChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn,
                                             int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                             int32_t shuntResistorLoc, double extShuntResistorVal,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* Charge channels. */
KEX_EXPORT int32_t KexCreateAIChargeChannel(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                            OtString physicalChannelName, OtString channelNameIn,
                                            int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                            OtString customScale, OtString channelNamesOut, OtString errorInfo);

/* Accelerometer channels with charge input, with the sensor's sensitivity. */
KEX_EXPORT int32_t KexCreateAIAccelChargeChannel(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                 OtString physicalChannelName, OtString channelNameIn,
                                                 int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                                 double sensitivity, int32_t sensitivityUnits, OtString customScale,
                                                 OtString channelNamesOut, OtString errorInfo);

/* Accelerometer channels powered by a four-wire DC voltage excitation; useExcitForScaling
   (non-zero: yes) scales the readings by the excitation. */
KEX_EXPORT int32_t KexCreateAIAccel4WireDCVoltageChannel(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                         OtString physicalChannelName, OtString channelNameIn,
                                                         int32_t terminalConfig, double minVal, double maxVal,
                                                         int32_t units, double sensitivity, int32_t sensitivityUnits,
                                                         int32_t voltageExcitSource, double voltageExcitVal,
                                                         int32_t useExcitForScaling, OtString customScale,
                                                         OtString channelNamesOut, OtString errorInfo);

/* ---- Any channel type ----------------------------------------------------------------------- */

/* Channels of the channel type (analog input 10100, analog output 10102, counter input 10131,
   counter output 10132, digital input 10151, digital output 10153, ...) with the usage of that
   type; lineGroupingType 0 makes one channel per line, 1 one channel over all the lines. */
KEX_EXPORT int32_t KexCreateChannel140(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                       OtString channelNameIn, OtString physicalChannelName, int32_t usageType,
                                       int32_t channelType, int32_t lineGroupingType, OtString customScale,
                                       OtString channelNamesOut, OtString errorInfo);
/* The same, with the default application. */
KEX_EXPORT int32_t KexCreateChannel(uintptr_t taskRefnum, OtString channelNameIn, OtString physicalChannelName,
                                    int32_t usageType, int32_t channelType, int32_t lineGroupingType,
                                    OtString customScale, OtString channelNamesOut, OtString errorInfo);

/* ---- Analog input: temperature, frequency through voltage, resistance ------------------------ */

/* Thermocouple channels, with the cold-junction compensation's source and, for a constant
   source, its value (cjcVal) or, for a channel source, that channel (cjcChannel). */
KEX_EXPORT int32_t KexCreateAIThrmcplChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, double minVal,
                                          double maxVal, int32_t units, int32_t thermocoupleType, int32_t cjcSource,
                                          double cjcVal, OtString cjcChannel, OtString channelNamesOut,
                                          OtString errorInfo);

/* RTD channels, with the sensor's type, wiring, current excitation and resistance at 0 degrees
   (r0). */
KEX_EXPORT int32_t KexCreateAIRTDChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                      OtString physicalChannelName, OtString channelNameIn, double minVal,
                                      double maxVal, int32_t units, int32_t rtdType, int32_t resistanceConfig,
                                      int32_t currentExcitSource, double currentExcitVal, double r0,
                                      OtString channelNamesOut, OtString errorInfo);

/* Thermistor channels with current excitation and the sensor's coefficients a, b and c. */
KEX_EXPORT int32_t KexCreateAIThrmstrChanIex(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn, double minVal,
                                             double maxVal, int32_t units, int32_t resistanceConfig,
                                             int32_t currentExcitSource, double currentExcitVal, double a, double b,
                                             double c, OtString channelNamesOut, OtString errorInfo);

/* Thermistor channels with voltage excitation, the sensor's coefficients a, b and c and the
   reference resistor r1. */
KEX_EXPORT int32_t KexCreateAIThrmstrChanVex(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn, double minVal,
                                             double maxVal, int32_t units, int32_t resistanceConfig,
                                             int32_t voltageExcitSource, double voltageExcitVal, double a, double b,
                                             double c, double r1, OtString channelNamesOut, OtString errorInfo);

/* Frequency channels measured through a voltage input, counting crossings of the level with the
   hysteresis given. */
KEX_EXPORT int32_t KexCreateAIFreqVoltageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString physicalChannelName, OtString channelNameIn, double minVal,
                                              double maxVal, int32_t units, double level, double hysteresis,
                                              OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* Resistance channels, with their wiring and current excitation (extCurrentExcitVal for an
   external source). */
KEX_EXPORT int32_t KexCreateAIResistanceChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn, double minVal,
                                             double maxVal, int32_t units, int32_t resistanceConfig,
                                             int32_t currentExcitSrc, double extCurrentExcitVal,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* ---- Work on the channels of an existing task ------------------------------------------------ */
/* These take the task value the host holds, not a refnum, and create no task: an unknown value
   gives -200088. A list text holds names separated by commas, each trimmed, ranges such as
   "Dev1/ai0:3" expanded. They return a status code as the creators do. */

/* Undoes the task's failed channel creations named in channelNames (one text, as the driver
   reads it); a task left without devices chooses its driver again on the next creation. */
KEX_EXPORT int32_t KexRollbackFailedChannelCreations(uint64_t task, OtString channelNames, OtString errorInfo);

/* Sets the cold-junction source and channel (trimmed, one name) of the thermocouple channels in
   the list activeChannel. */
KEX_EXPORT int32_t KexSetCJCParameters(uint64_t task, OtString activeChannel, int32_t cjcSource, OtString cjcChannel,
                                       OtString errorInfo);

/* Attach a custom attribute, by its name (trimmed), to the channels of the list; the driver keeps
   it. A task without channels gives -200478. The boolean is true when not 0; the text value
   keeps its blanks. Nothing is written to the call log. */
KEX_EXPORT int32_t KexSetCustomChannelAttributeBool(uint64_t task, OtString channels, OtString attributeName,
                                                    int32_t value, OtString errorInfo);
KEX_EXPORT int32_t KexSetCustomChannelAttributeI32(uint64_t task, OtString channels, OtString attributeName,
                                                   int32_t value, OtString errorInfo);
KEX_EXPORT int32_t KexSetCustomChannelAttributeF64(uint64_t task, OtString channels, OtString attributeName,
                                                   double value, OtString errorInfo);
KEX_EXPORT int32_t KexSetCustomChannelAttributeString(uint64_t task, OtString channels, OtString attributeName,
                                                      OtString value, OtString errorInfo);

/* Routes the task's hardware signal (12487 sample clock, 12491 start trigger, ...) to the output
   terminals of the list; an id that cannot be exported gives -200374, a signal the task's device
   cannot route -200375. The second form also names the signal's contexts (a list; empty for
   none). */
KEX_EXPORT int32_t KexExportHWSignalMostSignals(uint64_t task, int32_t signal, OtString outputTerminal,
                                                OtString errorInfo);
KEX_EXPORT int32_t KexExportHWSignalWithContext(uint64_t task, int32_t signal, OtString signalContext,
                                                OtString outputTerminal, OtString errorInfo);

/* ---- Analog input with TEDS ------------------------------------------------------------------ */
/* Channels for sensors that carry a data sheet: the driver reads the sensor's scaling from it, so
   these creators take the measurement's settings less those the data sheet holds. */

/* Voltage channels. */
KEX_EXPORT int32_t KexCreateTEDSAIVoltageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString physicalChannelName, OtString channelNameIn,
                                              int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                              OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* Current channels, with the shunt resistor's location and value. */
KEX_EXPORT int32_t KexCreateTEDSAICurrentChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString physicalChannelName, OtString channelNameIn,
                                              int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                              int32_t shuntResistorLoc, double extShuntResistorVal,
                                              OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* Thermocouple channels, with their cold-junction compensation (cjcChannel for a channel source). */
KEX_EXPORT int32_t KexCreateTEDSAIThrmcplChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString physicalChannelName, OtString channelNameIn, double minVal,
                                              double maxVal, int32_t units, int32_t cjcSource, double cjcVal,
                                              OtString cjcChannel, OtString channelNamesOut, OtString errorInfo);

/* RTD channels, with their wiring and current excitation. */
KEX_EXPORT int32_t KexCreateTEDSAIRTDChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, double minVal,
                                          double maxVal, int32_t units, int32_t resistanceConfig,
                                          int32_t currentExcitSource, double currentExcitVal, OtString channelNamesOut,
                                          OtString errorInfo);

/* Thermistor channels with current excitation. */
KEX_EXPORT int32_t KexCreateTEDSAIThrmstrChanIex(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                 OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                 double maxVal, int32_t units, int32_t resistanceConfig,
                                                 int32_t currentExcitSource, double currentExcitVal,
                                                 OtString channelNamesOut, OtString errorInfo);

/* Thermistor channels with voltage excitation, r1 the reference resistor. */
KEX_EXPORT int32_t KexCreateTEDSAIThrmstrChanVex(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                 OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                 double maxVal, int32_t units, int32_t resistanceConfig,
                                                 int32_t voltageExcitSource, double voltageExcitVal, double r1,
                                                 OtString channelNamesOut, OtString errorInfo);

/* Resistance channels, with their wiring and current excitation. */
KEX_EXPORT int32_t KexCreateTEDSAIResistanceChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                 OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                 double maxVal, int32_t units, int32_t resistanceConfig,
                                                 int32_t currentExcitSrc, double extCurrentExcitVal,
                                                 OtString customScaleName, OtString channelNamesOut,
                                                 OtString errorInfo);

/* Strain-gage channels, with lead-wire resistance, the unstrained bridge voltage and excitation. */
KEX_EXPORT int32_t KexCreateTEDSAIStrainGageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                 OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                 double maxVal, int32_t units, double leadWireResist,
                                                 double initialBridgeVoltage, int32_t excitSource, double excitValue,
                                                 OtString customScaleName, OtString channelNamesOut,
                                                 OtString errorInfo);

/* Bridge channels that measure force, pressure, torque or the bridge's own output, with their
   voltage excitation. */
KEX_EXPORT int32_t KexCreateTEDSAIForceBridgeChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                  OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                  double maxVal, int32_t units, int32_t voltageExcitSource,
                                                  double voltageExcitVal, OtString customScaleName,
                                                  OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateTEDSAIPressureBridgeChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                     OtString physicalChannelName, OtString channelNameIn,
                                                     double minVal, double maxVal, int32_t units,
                                                     int32_t voltageExcitSource, double voltageExcitVal,
                                                     OtString customScaleName, OtString channelNamesOut,
                                                     OtString errorInfo);
KEX_EXPORT int32_t KexCreateTEDSAITorqueBridgeChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                   OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                   double maxVal, int32_t units, int32_t voltageExcitSource,
                                                   double voltageExcitVal, OtString customScaleName,
                                                   OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateTEDSAIBridgeChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn, double minVal,
                                             double maxVal, int32_t units, int32_t voltageExcitSource,
                                             double voltageExcitVal, OtString customScaleName, OtString channelNamesOut,
                                             OtString errorInfo);

/* Voltage channels with excitation. */
KEX_EXPORT int32_t KexCreateTEDSAIVoltageChanWithExcit(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                       OtString physicalChannelName, OtString channelNameIn,
                                                       int32_t terminalConfig, double minVal, double maxVal,
                                                       int32_t units, int32_t excitSource, double excitVal,
                                                       OtString customScaleName, OtString channelNamesOut,
                                                       OtString errorInfo);

/* Linear (LVDT) and angular (RVDT) position channels, with their AC excitation and its wiring. */
KEX_EXPORT int32_t KexCreateTEDSAIPosLVDTChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString physicalChannelName, OtString channelNameIn, double minVal,
                                              double maxVal, int32_t units, int32_t voltageExcitSource, double excitVal,
                                              double excitFreq, int32_t acExcitWireMode, OtString customScaleName,
                                              OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateTEDSAIPosRVDTChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString physicalChannelName, OtString channelNameIn, double minVal,
                                              double maxVal, int32_t units, int32_t voltageExcitSource, double excitVal,
                                              double excitFreq, int32_t acExcitWireMode, OtString customScaleName,
                                              OtString channelNamesOut, OtString errorInfo);

/* Accelerometer and IEPE force channels, with their current excitation. */
KEX_EXPORT int32_t KexCreateTEDSAIAccelChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                            OtString physicalChannelName, OtString channelNameIn,
                                            int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                            int32_t currentExcitSrc, double excitVal, OtString customScaleName,
                                            OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateTEDSAIForceIEPEChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                OtString physicalChannelName, OtString channelNameIn,
                                                int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                                int32_t currentExcitSrc, double excitVal, OtString customScaleName,
                                                OtString channelNamesOut, OtString errorInfo);

/* Microphone channels: the largest sound pressure level expected, and the current excitation. */
KEX_EXPORT int32_t KexCreateTEDSAIMicrophoneChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                 OtString physicalChannelName, OtString channelNameIn,
                                                 int32_t terminalConfig, int32_t units, double maxSndPressLevel,
                                                 int32_t currExcSrc, double currExcVal, OtString customScaleName,
                                                 OtString channelNamesOut, OtString errorInfo);

/* ---- Analog input: force, pressure and torque bridges ---------------------------------------- */
/* A bridge sensor with its configuration, voltage excitation and nominal resistance, whose
   electrical output is scaled to the force, pressure or torque in the units given. */

/* Scaled linearly through two points: the two electrical values and the physical values they
   stand for. */
KEX_EXPORT int32_t KexCreateAIForceBridgeTwoPointLinChan(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString physicalChannelName, OtString channelNameIn,
    double minVal, double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
    double voltageExcitVal, double nominalBridgeResistance, double firstElectricalValue, double secondElectricalValue,
    int32_t electricalUnits, double firstPhysicalValue, double secondPhysicalValue, int32_t physicalUnits,
    OtString customScaleName, OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateAIPressureBridgeTwoPointLinChan(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString physicalChannelName, OtString channelNameIn,
    double minVal, double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
    double voltageExcitVal, double nominalBridgeResistance, double firstElectricalValue, double secondElectricalValue,
    int32_t electricalUnits, double firstPhysicalValue, double secondPhysicalValue, int32_t physicalUnits,
    OtString customScaleName, OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateAITorqueBridgeTwoPointLinChan(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString physicalChannelName, OtString channelNameIn,
    double minVal, double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
    double voltageExcitVal, double nominalBridgeResistance, double firstElectricalValue, double secondElectricalValue,
    int32_t electricalUnits, double firstPhysicalValue, double secondPhysicalValue, int32_t physicalUnits,
    OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* Scaled through a table: host arrays of electrical values and of the physical values they stand
   for, each followed by its units. The arrays are read during the call only. */
KEX_EXPORT int32_t KexCreateAIForceBridgeTableChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                   OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                   double maxVal, int32_t units, int32_t bridgeConfig,
                                                   int32_t voltageExcitSource, double voltageExcitVal,
                                                   double nominalBridgeResistance, OtArray electricalValues,
                                                   int32_t electricalUnits, OtArray physicalValues,
                                                   int32_t physicalUnits, OtString customScaleName,
                                                   OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateAIPressureBridgeTableChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                      OtString physicalChannelName, OtString channelNameIn,
                                                      double minVal, double maxVal, int32_t units, int32_t bridgeConfig,
                                                      int32_t voltageExcitSource, double voltageExcitVal,
                                                      double nominalBridgeResistance, OtArray electricalValues,
                                                      int32_t electricalUnits, OtArray physicalValues,
                                                      int32_t physicalUnits, OtString customScaleName,
                                                      OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateAITorqueBridgeTableChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                    OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                    double maxVal, int32_t units, int32_t bridgeConfig,
                                                    int32_t voltageExcitSource, double voltageExcitVal,
                                                    double nominalBridgeResistance, OtArray electricalValues,
                                                    int32_t electricalUnits, OtArray physicalValues,
                                                    int32_t physicalUnits, OtString customScaleName,
                                                    OtString channelNamesOut, OtString errorInfo);

/* Scaled through polynomials: host arrays of the forward coefficients (electrical to physical)
   and the reverse ones, then the electrical and the physical units. The arrays are read during
   the call only. */
KEX_EXPORT int32_t KexCreateAIForceBridgePolynomialChan(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString physicalChannelName, OtString channelNameIn,
    double minVal, double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
    double voltageExcitVal, double nominalBridgeResistance, OtArray forwardCoeffs, OtArray reverseCoeffs,
    int32_t electricalUnits, int32_t physicalUnits, OtString customScaleName, OtString channelNamesOut,
    OtString errorInfo);
KEX_EXPORT int32_t KexCreateAIPressureBridgePolynomialChan(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString physicalChannelName, OtString channelNameIn,
    double minVal, double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
    double voltageExcitVal, double nominalBridgeResistance, OtArray forwardCoeffs, OtArray reverseCoeffs,
    int32_t electricalUnits, int32_t physicalUnits, OtString customScaleName, OtString channelNamesOut,
    OtString errorInfo);
KEX_EXPORT int32_t KexCreateAITorqueBridgePolynomialChan(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString physicalChannelName, OtString channelNameIn,
    double minVal, double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
    double voltageExcitVal, double nominalBridgeResistance, OtArray forwardCoeffs, OtArray reverseCoeffs,
    int32_t electricalUnits, int32_t physicalUnits, OtString customScaleName, OtString channelNamesOut,
    OtString errorInfo);

/* ---- Analog input: strain gage, rosette, voltage with excitation, bridge --------------------- */

/* A strain-gage channel; customScaleName is trimmed. */
KEX_EXPORT int32_t KexCreateAIStrainGageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn, double minVal,
                                             double maxVal, int32_t units, int32_t strainConfig, double leadWireResist,
                                             double initialBridgeVoltage, int32_t excitSource, double excitValue,
                                             double gageFactor, double nominalGageResist, double poissonRatio,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* Rosette strain-gage channels: rosetteMeasurementTypes is a numeric array of int32 (null: none).
   The raw strain channels' names go into rawStrainChannelsOut, the calculated rosette channels'
   names into calculatedRosetteChannelsOut. An array handle without its block, or with a negative
   count, gives -52005. */
KEX_EXPORT int32_t KexCreateAIRosetteStrainGageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                    OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                    double maxVal, int32_t rosetteType, double gageOrientation,
                                                    OtArray rosetteMeasurementTypes, int32_t strainConfig,
                                                    double leadWireResist, int32_t excitSource, double excitValue,
                                                    double gageFactor, double nominalGageResist, double poissonRatio,
                                                    OtString rawStrainChannelsOut,
                                                    OtString calculatedRosetteChannelsOut, OtString errorInfo);

/* A voltage channel with excitation; useExcitForScaling is true when not 0; customScaleName is
   trimmed. */
KEX_EXPORT int32_t KexCreateAIVoltageChanWithExcit(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                   OtString physicalChannelName, OtString channelNameIn,
                                                   int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                                   int32_t bridgeConfig, int32_t excitSource, double excitVal,
                                                   int32_t useExcitForScaling, OtString customScaleName,
                                                   OtString channelNamesOut, OtString errorInfo);

/* A bridge channel; customScaleName is trimmed. */
KEX_EXPORT int32_t KexCreateAIBridgeChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                         OtString physicalChannelName, OtString channelNameIn, double minVal,
                                         double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
                                         double voltageExcitVal, double nominalBridgeResistance,
                                         OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* ---- Analog input: sensors ------------------------------------------------------------------- */

/* The device's built-in temperature sensor. */
KEX_EXPORT int32_t KexCreateAITempBuiltInSensorChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                    OtString physicalChannelName, OtString channelNameIn, int32_t units,
                                                    OtString channelNamesOut, OtString errorInfo);

/* LVDT (linear) and RVDT (rotary) position sensors: the sensor's sensitivity, its AC voltage
   excitation (value, frequency) and the excitation's wire mode. */
KEX_EXPORT int32_t KexCreateAIPosLVDTChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, double minVal,
                                          double maxVal, int32_t units, double sensitivity, int32_t sensitivityUnits,
                                          int32_t voltageExcitSource, double excitVal, double excitFreq,
                                          int32_t acExcitWireMode, OtString customScaleName, OtString channelNamesOut,
                                          OtString errorInfo);
KEX_EXPORT int32_t KexCreateAIPosRVDTChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, double minVal,
                                          double maxVal, int32_t units, double sensitivity, int32_t sensitivityUnits,
                                          int32_t voltageExcitSource, double excitVal, double excitFreq,
                                          int32_t acExcitWireMode, OtString customScaleName, OtString channelNamesOut,
                                          OtString errorInfo);

/* Eddy-current proximity probes, with the probe's sensitivity. */
KEX_EXPORT int32_t KexCreateAIPosEddyCurrProxProbeChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                       OtString physicalChannelName, OtString channelNameIn,
                                                       double minVal, double maxVal, int32_t units, double sensitivity,
                                                       int32_t sensitivityUnits, OtString customScaleName,
                                                       OtString channelNamesOut, OtString errorInfo);

/* Accelerometers, IEPE velocity sensors and IEPE force sensors: the sensor's sensitivity and its
   current excitation. */
KEX_EXPORT int32_t KexCreateAIAccelChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                        OtString physicalChannelName, OtString channelNameIn, int32_t terminalConfig,
                                        double minVal, double maxVal, int32_t units, double sensitivity,
                                        int32_t sensitivityUnits, int32_t currentExcitSrc, double excitVal,
                                        OtString customScaleName, OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateAIVelocityIEPEChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                               OtString physicalChannelName, OtString channelNameIn,
                                               int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                               double sensitivity, int32_t sensitivityUnits, int32_t excitSrc,
                                               double excitVal, OtString customScaleName, OtString channelNamesOut,
                                               OtString errorInfo);
KEX_EXPORT int32_t KexCreateAIForceIEPEChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                            OtString physicalChannelName, OtString channelNameIn,
                                            int32_t terminalConfig, double minVal, double maxVal, int32_t units,
                                            double sensitivity, int32_t sensitivityUnits, int32_t currentExcitSrc,
                                            double excitVal, OtString customScaleName, OtString channelNamesOut,
                                            OtString errorInfo);

/* Microphones: the microphone's sensitivity, the largest sound pressure level expected, and the
   current excitation. */
KEX_EXPORT int32_t KexCreateAIMicrophoneChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString physicalChannelName, OtString channelNameIn,
                                             int32_t terminalConfig, int32_t units, double micSensitivity,
                                             double maxSndPressLevel, int32_t currExcSrc, double currExcVal,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* ---- Analog output, digital input and output ------------------------------------------------- */

/* Analog-output voltage and current channels. */
KEX_EXPORT int32_t KexCreateAOVoltageChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, int32_t terminalConfig,
                                          double minVal, double maxVal, int32_t units, OtString customScaleName,
                                          OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateAOCurrentChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, double minVal,
                                          double maxVal, int32_t units, OtString customScaleName,
                                          OtString channelNamesOut, OtString errorInfo);

/* Analog-output channels that generate a function of the type given by themselves, with its
   frequency, amplitude and offset. */
KEX_EXPORT int32_t KexCreateAOFuncGenChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                          OtString physicalChannelName, OtString channelNameIn, int32_t type,
                                          double frequency, double amplitude, double offset, OtString channelNamesOut,
                                          OtString errorInfo);

/* Digital input and output channels over the lines named; lineGroupingType 0 makes one channel
   per line, 1 one channel over all the lines. */
KEX_EXPORT int32_t KexCreateDIChan(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString lines,
                                   OtString channelNameIn, int32_t lineGroupingType, OtString channelNamesOut,
                                   OtString errorInfo);
KEX_EXPORT int32_t KexCreateDOChan(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString lines,
                                   OtString channelNameIn, int32_t lineGroupingType, OtString channelNamesOut,
                                   OtString errorInfo);

/* ---- Counter input: measurements ------------------------------------------------------------- */
/* The counter creators take the counters to measure on (counter) in place of physical channels.
   A customScaleName loses its surrounding blanks. */

/* Frequency channels, measured by the method given (over measTime, or over divisor periods). */
KEX_EXPORT int32_t KexCreateCIFreqChan(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                       OtString channelNameIn, double minVal, double maxVal, int32_t units,
                                       int32_t startingEdge, int32_t measMethod, double measTime, uint32_t divisor,
                                       OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* Period channels, measured as the frequency channels are. */
KEX_EXPORT int32_t KexCreateCIPeriodChan(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                         OtString channelNameIn, double minVal, double maxVal, int32_t units,
                                         int32_t startingEdge, int32_t measMethod, double measTime, uint32_t divisor,
                                         OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* Edge-counting channels, counting from initialCount in the direction given. */
KEX_EXPORT int32_t KexCreateCICountEdgesChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, int32_t edge,
                                             uint32_t initialCount, int32_t countDirection, OtString channelNamesOut,
                                             OtString errorInfo);

/* Duty-cycle channels for signals between minFreq and maxFreq. */
KEX_EXPORT int32_t KexCreateCIDutyCycleChan(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                            OtString channelNameIn, double minFreq, double maxFreq,
                                            int32_t startingEdge, OtString customScaleName, OtString channelNamesOut,
                                            OtString errorInfo);

/* Pulse-width channels. */
KEX_EXPORT int32_t KexCreateCIPulseWidthChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, double minVal, double maxVal,
                                             int32_t units, int32_t startingEdge, OtString customScaleName,
                                             OtString channelNamesOut, OtString errorInfo);

/* Semi-period channels: the time between consecutive edges. */
KEX_EXPORT int32_t KexCreateCISemiPeriodChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, double minVal, double maxVal,
                                             int32_t units, OtString customScaleName, OtString channelNamesOut,
                                             OtString errorInfo);

/* Channels measuring the time between the first and the second edge given. */
KEX_EXPORT int32_t KexCreateCITwoEdgeSepChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, double minVal, double maxVal,
                                             int32_t units, int32_t firstEdge, int32_t secondEdge,
                                             OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* Linear and angular encoder position channels; ZidxEnable (non-zero: yes) resets the position
   to ZidxVal at the Z index in the phase given. */
KEX_EXPORT int32_t KexCreateCILinEncoderChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, int32_t decodingType,
                                             int32_t ZidxEnable, double ZidxVal, int32_t ZidxPhase, int32_t units,
                                             double distPerPulse, double initialPos, OtString customScaleName,
                                             OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateCIAngEncoderChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, int32_t decodingType,
                                             int32_t ZidxEnable, double ZidxVal, int32_t ZidxPhase, int32_t units,
                                             uint32_t pulsesPerRev, double initialAngle, OtString customScaleName,
                                             OtString channelNamesOut, OtString errorInfo);

/* Linear and angular velocity channels over an encoder. */
KEX_EXPORT int32_t KexCreateCILinVelocityChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString counter, OtString channelNameIn, double minVal, double maxVal,
                                              int32_t decodingType, int32_t units, double distPerPulse,
                                              OtString customScaleName, OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateCIAngVelocityChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                              OtString counter, OtString channelNameIn, double minVal, double maxVal,
                                              int32_t decodingType, int32_t units, uint32_t pulsesPerRev,
                                              OtString customScaleName, OtString channelNamesOut, OtString errorInfo);

/* GPS timestamp channels, synchronised by the method given. */
KEX_EXPORT int32_t KexCreateCIGPSTimestampChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                               OtString counter, OtString channelNameIn, int32_t units,
                                               int32_t syncMethod, OtString customScaleName, OtString channelNamesOut,
                                               OtString errorInfo);

/* ---- Counter input and output: pulses -------------------------------------------------------- */
/* The pulse creators take the counters (counter) in place of physical channels; their texts keep
   their blanks. */

/* Counter inputs that measure pulses as frequency and duty cycle, as high and low times, or as
   high and low ticks of the source terminal. */
KEX_EXPORT int32_t KexCreateCIPulseChanFreq(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                            OtString channelNameIn, double minVal, double maxVal, int32_t units,
                                            OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateCIPulseChanTime(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                            OtString channelNameIn, double minVal, double maxVal, int32_t units,
                                            OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateCIPulseChanTicks(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, OtString sourceTerminal,
                                             double minVal, double maxVal, OtString channelNamesOut,
                                             OtString errorInfo);

/* Counter outputs that generate pulses of the frequency and duty cycle given, of the low and high
   times given, or of the low and high tick counts of the source terminal; each after its initial
   delay, resting in idleState between pulses. */
KEX_EXPORT int32_t KexCreateCOPulseChanFreq(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                            OtString channelNameIn, int32_t units, int32_t idleState,
                                            double initialDelay, double freq, double dutyCycle,
                                            OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateCOPulseChanTime(const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString counter,
                                            OtString channelNameIn, int32_t units, int32_t idleState,
                                            double initialDelay, double lowTime, double highTime,
                                            OtString channelNamesOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateCOPulseChanTicks(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                             OtString counter, OtString channelNameIn, OtString sourceTerminal,
                                             int32_t idleState, int32_t initialDelay, int32_t lowTicks,
                                             int32_t highTicks, OtString channelNamesOut, OtString errorInfo);

/* ---- Timing sources for the host's timed loops ------------------------------------------------ */
/* Each registers a timing source with the host's alarms library under timingSourceName (the
   task's name when empty) and gives the name registered back: into timingSourceName itself for
   the signal exports, into timingSourceOut for the others (a null handle receives nothing). A
   timing source holds its task; with autoCleanup, releasing it ends the task's host session and
   removes the task. A device that cannot drive a timed loop gives -50256. */

/* A timing source on a hardware signal of the refnum's task (12487 sample clock, 12494 counter
   output event, ...); the second form also sets the loop's sleep time. */
KEX_EXPORT int32_t KexCreateTimingSourceSignal_150(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                   int32_t signal, OtString timingSourceName, int32_t autoCleanup,
                                                   OtString errorInfo);
KEX_EXPORT int32_t KexCreateTimingSourceSignal_160(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                   int32_t signal, double sleepTime, OtString timingSourceName,
                                                   int32_t autoCleanup, OtString errorInfo);
KEX_EXPORT int32_t KexCreateTimingSourceSignal(uintptr_t taskRefnum, int32_t signal, OtString timingSourceName,
                                               int32_t autoCleanup, OtString errorInfo);
KEX_EXPORT int32_t KexCreateTimingSourceSignal_140(uintptr_t taskRefnum, int32_t signal, double sleepTime,
                                                   OtString timingSourceName, int32_t autoCleanup, OtString errorInfo);

/* A timing source on the task's sample clock run as a control loop with the sleep time given, and
   one on a signal of the task, each configured in the driver under the name. */
KEX_EXPORT int32_t KexCreateTimingSourceControlLoopFromTask(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                            double sleepTime, OtString timingSourceName,
                                                            OtString timingSourceOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateTimingSourceSignalFromTask(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                       int32_t signal, OtString timingSourceName,
                                                       OtString timingSourceOut, OtString errorInfo);

/* Timing sources with a task of their own, made with autoCleanup and bound to the refnum (0: to
   none): a pulse train of the counter at half the frequency given; an event every edgeCount edges
   of the source (on each edge for 0 and 1); a change on the digital lines (rising-edge lines, else
   the falling-edge ones, make the channel). A call that fails before its timing source is
   registered leaves no task. */
KEX_EXPORT int32_t KexCreateTimingSourceFrequency(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                  OtString lstrCounter, double frequency, OtString timingSourceName,
                                                  OtString timingSourceOut, OtString errorInfo);
KEX_EXPORT int32_t KexCreateTimingSourceDigitalEdgeUsingCounter(const uint32_t* applicationInstance,
                                                                uintptr_t taskRefnum, OtString lstrCounter,
                                                                OtString lstrSource, int32_t edge, uint32_t edgeCount,
                                                                OtString timingSourceName, OtString timingSourceOut,
                                                                OtString errorInfo);
KEX_EXPORT int32_t KexCreateTimingSourceDigitalChangeDetection(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString lstrFallingEdgePhysicalChannels,
    OtString lstrRisingEdgePhysicalChannels, OtString timingSourceName, OtString timingSourceOut, OtString errorInfo);

#endif
