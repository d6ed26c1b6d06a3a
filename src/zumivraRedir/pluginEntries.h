/*
 * Holds the plug-in's entry table as macros that expand a caller's macro X once per row, so code
 * generated from it keeps the same names, signatures and order. A row has five arguments; the
 * parameter types stand in parentheses so that their commas do not split them into further
 * arguments. The rows produce nothing until a user passes an X, which may ignore the arguments it
 * does not need. A row's position is its table index, so inserting, removing or moving one shifts
 * the entries after it. Inside a list, each line but the last needs its trailing backslash, and a
 * // comment would swallow the rows that follow.
 */
#pragma once
// The driver plug-in's 325 entry points, in table order: {entry with a capital, entry, result,
// parameter types (the handle first, the status last), family}. The facade, the task interface,
// the redirected task and the null task are all made from this one list.
//
// Families: Lifecycle (no task slot: contexts, plug-in tasks, timing-source release),
// TimingSourceOp (no task slot: reached by the redirected timing source), Commit, Creator (the
// channel-creation frame), Plain (the common frame, -52002 without plug-in task), Attribute
// (the common frame, -200478 without plug-in task), Abort, and Own (a task slot whose body is
// written by hand).
//
// The task interface puts two groups of slots without entry between these segments, so the
// list stands in three parts.

#include "zumivraRedir/pluginTypes.h"

// Entries 0 to 304.
#define ZUMIVRA_PLUGIN_ENTRIES_TO_CJC(X)                                                                               \
    X(CreateContext, createContext, PContext, (Text, PStatus), Lifecycle)                                              \
    X(DestroyContext, destroyContext, void, (PContext, PStatus), Lifecycle)                                            \
    X(CreateTask, createTask, PTask, (PContext, Text, Text, Text, uint32_t, PStatus), Lifecycle)                       \
    X(CreateTaskFromString, createTaskFromString, PTask, (PContext, Text, uint32_t, Text, PStatus), Lifecycle)         \
    X(LoadTask, loadTask, PTask, (PContext, Text, PStatus), Lifecycle)                                                 \
    X(CreateWatchdogTimerTask, createWatchdogTimerTask, PTask, (PContext, Text, Text, PStatus), Lifecycle)             \
    X(CreateSwitchScanlist, createSwitchScanlist, PTask, (PContext, Text, Text, PStatus), Lifecycle)                   \
    X(CommitDebugSessionConfiguration, commitDebugSessionConfiguration, void, (PTask, PStatus), Commit)                \
    X(CreateChannel, createChannel, void, (PTask, Text, Text, int32_t, int32_t, int32_t, Text, AdderText, PStatus),    \
      Creator)                                                                                                         \
    X(CreateAIAccel4WireDCVoltageChannel, createAIAccel4WireDCVoltageChannel, void,                                    \
      (PTask, Text, Text, int32_t, double, double, int32_t, double, int32_t, int32_t, double, Flag, Text, AdderText,   \
       PStatus),                                                                                                       \
      Creator)                                                                                                         \
    X(CreateAIAccelChargeChannel, createAIAccelChargeChannel, void,                                                    \
      (PTask, Text, Text, int32_t, double, double, int32_t, double, int32_t, Text, AdderText, PStatus), Creator)       \
    X(CreateAIChargeChannel, createAIChargeChannel, void,                                                              \
      (PTask, Text, Text, int32_t, double, double, int32_t, Text, AdderText, PStatus), Creator)                        \
    X(CreateAIVoltageChannel, createAIVoltageChannel, void,                                                            \
      (PTask, Text, Text, int32_t, double, double, int32_t, Text, AdderText, PStatus), Creator)                        \
    X(CreateAICurrentChannel, createAICurrentChannel, void,                                                            \
      (PTask, Text, Text, int32_t, double, double, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)       \
    X(CreateAIVoltageRMSChannel, createAIVoltageRMSChannel, void,                                                      \
      (PTask, Text, Text, int32_t, double, double, int32_t, Text, AdderText, PStatus), Creator)                        \
    X(CreateAICurrentRMSChannel, createAICurrentRMSChannel, void,                                                      \
      (PTask, Text, Text, int32_t, double, double, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)       \
    X(CreateAIThrmcplChannel, createAIThrmcplChannel, void,                                                            \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)       \
    X(CreateAIRTDChannel, createAIRTDChannel, void,                                                                    \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, int32_t, double, double, AdderText, PStatus),     \
      Creator)                                                                                                         \
    X(CreateAIThrmstrChannelIex, createAIThrmstrChannelIex, void,                                                      \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, double, double, AdderText,        \
       PStatus),                                                                                                       \
      Creator)                                                                                                         \
    X(CreateAIThrmstrChannelVex, createAIThrmstrChannelVex, void,                                                      \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, double, double, double,           \
       AdderText, PStatus),                                                                                            \
      Creator)                                                                                                         \
    X(CreateAIFreqVoltageChannel, createAIFreqVoltageChannel, void,                                                    \
      (PTask, Text, Text, double, double, int32_t, double, double, Text, AdderText, PStatus), Creator)                 \
    X(CreateAIResistanceChannel, createAIResistanceChannel, void,                                                      \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)       \
    X(CreateAIStrainGageChannel, createAIStrainGageChannel, void,                                                      \
      (PTask, Text, Text, double, double, int32_t, int32_t, double, double, int32_t, double, double, double, double,   \
       Text, AdderText, PStatus),                                                                                      \
      Creator)                                                                                                         \
    X(CreateAIRosetteStrainGageChannel, createAIRosetteStrainGageChannel, void,                                        \
      (PTask, Text, Text, double, double, int32_t, double, ViewI32, int32_t, double, int32_t, double, double, double,  \
       double, AdderText, AdderText, PStatus),                                                                         \
      Creator)                                                                                                         \
    X(CreateAIForceBridgeTwoPointLinChannel, createAIForceBridgeTwoPointLinChannel, void,                              \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, double, double, int32_t, double,  \
       double, int32_t, Text, AdderText, PStatus),                                                                     \
      Creator)                                                                                                         \
    X(CreateAIForceBridgeTableChannel, createAIForceBridgeTableChannel, void,                                          \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, ViewF64, int32_t, ViewF64,        \
       int32_t, Text, AdderText, PStatus),                                                                             \
      Creator)                                                                                                         \
    X(CreateAIForceBridgePolynomialChannel, createAIForceBridgePolynomialChannel, void,                                \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, ViewF64, ViewF64, int32_t,        \
       int32_t, Text, AdderText, PStatus),                                                                             \
      Creator)                                                                                                         \
    X(CreateAIPressureBridgeTwoPointLinChannel, createAIPressureBridgeTwoPointLinChannel, void,                        \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, double, double, int32_t, double,  \
       double, int32_t, Text, AdderText, PStatus),                                                                     \
      Creator)                                                                                                         \
    X(CreateAIPressureBridgeTableChannel, createAIPressureBridgeTableChannel, void,                                    \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, ViewF64, int32_t, ViewF64,        \
       int32_t, Text, AdderText, PStatus),                                                                             \
      Creator)                                                                                                         \
    X(CreateAIPressureBridgePolynomialChannel, createAIPressureBridgePolynomialChannel, void,                          \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, ViewF64, ViewF64, int32_t,        \
       int32_t, Text, AdderText, PStatus),                                                                             \
      Creator)                                                                                                         \
    X(CreateAITorqueBridgeTwoPointLinChannel, createAITorqueBridgeTwoPointLinChannel, void,                            \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, double, double, int32_t, double,  \
       double, int32_t, Text, AdderText, PStatus),                                                                     \
      Creator)                                                                                                         \
    X(CreateAITorqueBridgeTableChannel, createAITorqueBridgeTableChannel, void,                                        \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, ViewF64, int32_t, ViewF64,        \
       int32_t, Text, AdderText, PStatus),                                                                             \
      Creator)                                                                                                         \
    X(CreateAITorqueBridgePolynomialChannel, createAITorqueBridgePolynomialChannel, void,                              \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, ViewF64, ViewF64, int32_t,        \
       int32_t, Text, AdderText, PStatus),                                                                             \
      Creator)                                                                                                         \
    X(CreateAIVoltageChannelWithExcit, createAIVoltageChannelWithExcit, void,                                          \
      (PTask, Text, Text, int32_t, double, double, int32_t, int32_t, int32_t, double, Flag, Text, AdderText, PStatus), \
      Creator)                                                                                                         \
    X(CreateAIBridgeChannel, createAIBridgeChannel, void,                                                              \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, Text, AdderText, PStatus),        \
      Creator)                                                                                                         \
    X(CreateAITempBuiltInSensorChannel, createAITempBuiltInSensorChannel, void,                                        \
      (PTask, Text, Text, int32_t, AdderText, PStatus), Creator)                                                       \
    X(CreateAIPosLVDTChannel, createAIPosLVDTChannel, void,                                                            \
      (PTask, Text, Text, double, double, int32_t, double, int32_t, int32_t, double, double, int32_t, Text, AdderText, \
       PStatus),                                                                                                       \
      Creator)                                                                                                         \
    X(CreateAIPosRVDTChannel, createAIPosRVDTChannel, void,                                                            \
      (PTask, Text, Text, double, double, int32_t, double, int32_t, int32_t, double, double, int32_t, Text, AdderText, \
       PStatus),                                                                                                       \
      Creator)                                                                                                         \
    X(CreateAIPosEddyCurrProxProbeChannel, createAIPosEddyCurrProxProbeChannel, void,                                  \
      (PTask, Text, Text, double, double, int32_t, double, int32_t, Text, AdderText, PStatus), Creator)                \
    X(CreateAIAccelChannel, createAIAccelChannel, void,                                                                \
      (PTask, Text, Text, int32_t, double, double, int32_t, double, int32_t, int32_t, double, Text, AdderText,         \
       PStatus),                                                                                                       \
      Creator)                                                                                                         \
    X(CreateAIVelocityIEPEChannel, createAIVelocityIEPEChannel, void,                                                  \
      (PTask, Text, Text, int32_t, double, double, int32_t, double, int32_t, int32_t, double, Text, AdderText,         \
       PStatus),                                                                                                       \
      Creator)                                                                                                         \
    X(CreateAIForceIEPEChannel, createAIForceIEPEChannel, void,                                                        \
      (PTask, Text, Text, int32_t, double, double, int32_t, double, int32_t, int32_t, double, Text, AdderText,         \
       PStatus),                                                                                                       \
      Creator)                                                                                                         \
    X(CreateAIMicrophoneChannel, createAIMicrophoneChannel, void,                                                      \
      (PTask, Text, Text, int32_t, int32_t, double, double, int32_t, double, Text, AdderText, PStatus), Creator)       \
    X(CreateTEDSAIVoltageChannel, createTEDSAIVoltageChannel, void,                                                    \
      (PTask, Text, Text, int32_t, double, double, int32_t, Text, AdderText, PStatus), Creator)                        \
    X(CreateTEDSAICurrentChannel, createTEDSAICurrentChannel, void,                                                    \
      (PTask, Text, Text, int32_t, double, double, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)       \
    X(CreateTEDSAIThrmcplChannel, createTEDSAIThrmcplChannel, void,                                                    \
      (PTask, Text, Text, double, double, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)                \
    X(CreateTEDSAIRTDChannel, createTEDSAIRTDChannel, void,                                                            \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, AdderText, PStatus), Creator)             \
    X(CreateTEDSAIThrmstrChannelIex, createTEDSAIThrmstrChannelIex, void,                                              \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, AdderText, PStatus), Creator)             \
    X(CreateTEDSAIThrmstrChannelVex, createTEDSAIThrmstrChannelVex, void,                                              \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, double, AdderText, PStatus), Creator)     \
    X(CreateTEDSAIResistanceChannel, createTEDSAIResistanceChannel, void,                                              \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)       \
    X(CreateTEDSAIStrainGageChannel, createTEDSAIStrainGageChannel, void,                                              \
      (PTask, Text, Text, double, double, int32_t, double, double, int32_t, double, Text, AdderText, PStatus),         \
      Creator)                                                                                                         \
    X(CreateTEDSAIForceBridgeChannel, createTEDSAIForceBridgeChannel, void,                                            \
      (PTask, Text, Text, double, double, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)                \
    X(CreateTEDSAIPressureBridgeChannel, createTEDSAIPressureBridgeChannel, void,                                      \
      (PTask, Text, Text, double, double, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)                \
    X(CreateTEDSAITorqueBridgeChannel, createTEDSAITorqueBridgeChannel, void,                                          \
      (PTask, Text, Text, double, double, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)                \
    X(CreateTEDSAIBridgeChannel, createTEDSAIBridgeChannel, void,                                                      \
      (PTask, Text, Text, double, double, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)                \
    X(CreateTEDSAIVoltageChannelWithExcit, createTEDSAIVoltageChannelWithExcit, void,                                  \
      (PTask, Text, Text, int32_t, double, double, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)       \
    X(CreateTEDSAIPosLVDTChannel, createTEDSAIPosLVDTChannel, void,                                                    \
      (PTask, Text, Text, double, double, int32_t, int32_t, double, double, int32_t, Text, AdderText, PStatus),        \
      Creator)                                                                                                         \
    X(CreateTEDSAIPosRVDTChannel, createTEDSAIPosRVDTChannel, void,                                                    \
      (PTask, Text, Text, double, double, int32_t, int32_t, double, double, int32_t, Text, AdderText, PStatus),        \
      Creator)                                                                                                         \
    X(CreateTEDSAIAccelChannel, createTEDSAIAccelChannel, void,                                                        \
      (PTask, Text, Text, int32_t, double, double, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)       \
    X(CreateTEDSAIForceIEPEChannel, createTEDSAIForceIEPEChannel, void,                                                \
      (PTask, Text, Text, int32_t, double, double, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)       \
    X(CreateTEDSAIMicrophoneChannel, createTEDSAIMicrophoneChannel, void,                                              \
      (PTask, Text, Text, int32_t, int32_t, double, int32_t, double, Text, AdderText, PStatus), Creator)               \
    X(CreateAOVoltageChannel, createAOVoltageChannel, void,                                                            \
      (PTask, Text, Text, int32_t, double, double, int32_t, Text, AdderText, PStatus), Creator)                        \
    X(CreateAOCurrentChannel, createAOCurrentChannel, void,                                                            \
      (PTask, Text, Text, double, double, int32_t, Text, AdderText, PStatus), Creator)                                 \
    X(CreateAOFuncGenChannel, createAOFuncGenChannel, void,                                                            \
      (PTask, Text, Text, int32_t, double, double, double, AdderText, PStatus), Creator)                               \
    X(CreateDIChannel, createDIChannel, void, (PTask, Text, Text, int32_t, AdderText, PStatus), Creator)               \
    X(CreateDOChannel, createDOChannel, void, (PTask, Text, Text, int32_t, AdderText, PStatus), Creator)               \
    X(CreateCIFreqChannel, createCIFreqChannel, void,                                                                  \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, uint32_t, Text, AdderText, PStatus),      \
      Creator)                                                                                                         \
    X(CreateCIPeriodChannel, createCIPeriodChannel, void,                                                              \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, double, uint32_t, Text, AdderText, PStatus),      \
      Creator)                                                                                                         \
    X(CreateCICountEdgesChannel, createCICountEdgesChannel, void,                                                      \
      (PTask, Text, Text, int32_t, uint32_t, int32_t, AdderText, PStatus), Creator)                                    \
    X(CreateCIDutyCycleChannel, createCIDutyCycleChannel, void,                                                        \
      (PTask, Text, Text, double, double, int32_t, Text, AdderText, PStatus), Creator)                                 \
    X(CreateCIPulseWidthChannel, createCIPulseWidthChannel, void,                                                      \
      (PTask, Text, Text, double, double, int32_t, int32_t, Text, AdderText, PStatus), Creator)                        \
    X(CreateCISemiPeriodChannel, createCISemiPeriodChannel, void,                                                      \
      (PTask, Text, Text, double, double, int32_t, Text, AdderText, PStatus), Creator)                                 \
    X(CreateCITwoEdgeSepChannel, createCITwoEdgeSepChannel, void,                                                      \
      (PTask, Text, Text, double, double, int32_t, int32_t, int32_t, Text, AdderText, PStatus), Creator)               \
    X(CreateCILinEncoderChannel, createCILinEncoderChannel, void,                                                      \
      (PTask, Text, Text, int32_t, Flag, double, int32_t, int32_t, double, double, Text, AdderText, PStatus), Creator) \
    X(CreateCIAngEncoderChannel, createCIAngEncoderChannel, void,                                                      \
      (PTask, Text, Text, int32_t, Flag, double, int32_t, int32_t, uint32_t, double, Text, AdderText, PStatus),        \
      Creator)                                                                                                         \
    X(CreateCILinVelocityChannel, createCILinVelocityChannel, void,                                                    \
      (PTask, Text, Text, double, double, int32_t, int32_t, double, Text, AdderText, PStatus), Creator)                \
    X(CreateCIAngVelocityChannel, createCIAngVelocityChannel, void,                                                    \
      (PTask, Text, Text, double, double, int32_t, int32_t, uint32_t, Text, AdderText, PStatus), Creator)              \
    X(CreateCIGPSTimestampChannel, createCIGPSTimestampChannel, void,                                                  \
      (PTask, Text, Text, int32_t, int32_t, Text, AdderText, PStatus), Creator)                                        \
    X(CreateCIPulseChannelFreq, createCIPulseChannelFreq, void,                                                        \
      (PTask, Text, Text, double, double, int32_t, AdderText, PStatus), Creator)                                       \
    X(CreateCIPulseChannelTime, createCIPulseChannelTime, void,                                                        \
      (PTask, Text, Text, double, double, int32_t, AdderText, PStatus), Creator)                                       \
    X(CreateCIPulseChannelTicks, createCIPulseChannelTicks, void,                                                      \
      (PTask, Text, Text, Text, double, double, AdderText, PStatus), Creator)                                          \
    X(CreateCOPulseChannelFreq, createCOPulseChannelFreq, void,                                                        \
      (PTask, Text, Text, int32_t, int32_t, double, double, double, AdderText, PStatus), Creator)                      \
    X(CreateCOPulseChannelTime, createCOPulseChannelTime, void,                                                        \
      (PTask, Text, Text, int32_t, int32_t, double, double, double, AdderText, PStatus), Creator)                      \
    X(CreateCOPulseChannelTicks, createCOPulseChannelTicks, void,                                                      \
      (PTask, Text, Text, Text, int32_t, int32_t, int32_t, int32_t, AdderText, PStatus), Creator)                      \
    X(RollbackFailedChannelCreations, rollbackFailedChannelCreations, void, (PTask, Text, PStatus), Own)               \
    X(DestroyTask, destroyTask, void, (PTask, PStatus), Lifecycle)                                                     \
    X(ControlTask, controlTask, void, (PTask, uint32_t, uint8_t*, PStatus), Plain)                                     \
    X(AbortTask, abortTask, void, (PTask, PStatus), Abort)                                                             \
    X(WaitUntilTaskDone, waitUntilTaskDone, void, (PTask, double, PStatus), Plain)                                     \
    X(IsTaskDone, isTaskDone, uint8_t, (PTask, PStatus), Plain)                                                        \
    X(ConfigureBurstHandshakingTimingImportClock, configureBurstHandshakingTimingImportClock, void,                    \
      (PTask, int32_t, uint64_t, double, Text, int32_t, int32_t, int32_t, PStatus), Plain)                             \
    X(ConfigureBurstHandshakingTimingExportClock, configureBurstHandshakingTimingExportClock, void,                    \
      (PTask, int32_t, uint64_t, double, Names, int32_t, int32_t, int32_t, PStatus), Plain)                            \
    X(ConfigureChangeDetectionTiming, configureChangeDetectionTiming, void,                                            \
      (PTask, Names, Names, int32_t, uint64_t, PStatus), Plain)                                                        \
    X(ConfigureHandshakingTiming, configureHandshakingTiming, void, (PTask, int32_t, uint64_t, PStatus), Plain)        \
    X(ConfigureImplicitTiming, configureImplicitTiming, void, (PTask, int32_t, uint64_t, PStatus), Plain)              \
    X(ConfigurePipelinedSampleClockTiming, configurePipelinedSampleClockTiming, void,                                  \
      (PTask, Text, double, int32_t, int32_t, uint64_t, PStatus), Plain)                                               \
    X(ConfigureSampleClockTiming, configureSampleClockTiming, void,                                                    \
      (PTask, Text, double, int32_t, int32_t, uint64_t, PStatus), Plain)                                               \
    X(ConfigureAnalogEdgeReferenceTrigger, configureAnalogEdgeReferenceTrigger, void,                                  \
      (PTask, Text, int32_t, double, uint32_t, PStatus), Plain)                                                        \
    X(ConfigureAnalogEdgeStartTrigger, configureAnalogEdgeStartTrigger, void, (PTask, Text, int32_t, double, PStatus), \
      Plain)                                                                                                           \
    X(ConfigureAnalogMultiEdgeReferenceTrigger, configureAnalogMultiEdgeReferenceTrigger, void,                        \
      (PTask, Names, ViewI32, ViewF64, uint32_t, PStatus), Plain)                                                      \
    X(ConfigureAnalogMultiEdgeStartTrigger, configureAnalogMultiEdgeStartTrigger, void,                                \
      (PTask, Names, ViewI32, ViewF64, PStatus), Plain)                                                                \
    X(ConfigureAnalogWindowReferenceTrigger, configureAnalogWindowReferenceTrigger, void,                              \
      (PTask, Text, int32_t, double, double, uint32_t, PStatus), Plain)                                                \
    X(ConfigureAnalogWindowStartTrigger, configureAnalogWindowStartTrigger, void,                                      \
      (PTask, Text, int32_t, double, double, PStatus), Plain)                                                          \
    X(ConfigureDigitalEdgeReferenceTrigger, configureDigitalEdgeReferenceTrigger, void,                                \
      (PTask, Text, int32_t, uint32_t, PStatus), Plain)                                                                \
    X(ConfigureDigitalEdgeStartTrigger, configureDigitalEdgeStartTrigger, void, (PTask, Text, int32_t, PStatus),       \
      Plain)                                                                                                           \
    X(ConfigureDigitalPatternReferenceTrigger, configureDigitalPatternReferenceTrigger, void,                          \
      (PTask, Names, Text, int32_t, uint32_t, PStatus), Plain)                                                         \
    X(ConfigureDigitalPatternStartTrigger, configureDigitalPatternStartTrigger, void,                                  \
      (PTask, Names, Text, int32_t, PStatus), Plain)                                                                   \
    X(ConfigureTimeStartTrigger, configureTimeStartTrigger, void, (PTask, TimeIn, int32_t, PStatus), Plain)            \
    X(DisableReferenceTrigger, disableReferenceTrigger, void, (PTask, PStatus), Plain)                                 \
    X(DisableStartTrigger, disableStartTrigger, void, (PTask, PStatus), Plain)                                         \
    X(GetBufferAttributeSize, getBufferAttributeSize, uint64_t, (PTask, Names, uint32_t, PStatus), Attribute)          \
    X(GetChannelAttributeAbsoluteTime, getChannelAttributeAbsoluteTime, void,                                          \
      (PTask, Names, uint32_t, TimeOut, PStatus), Attribute)                                                           \
    X(GetChannelAttributeBool, getChannelAttributeBool, uint8_t, (PTask, Names, uint32_t, PStatus), Attribute)         \
    X(GetChannelAttributeF64, getChannelAttributeF64, double, (PTask, Names, uint32_t, PStatus), Attribute)            \
    X(GetChannelAttributeF64Vtr, getChannelAttributeF64Vtr, void, (PTask, Names, uint32_t, AdderF64, PStatus),         \
      Attribute)                                                                                                       \
    X(GetChannelAttributeI32, getChannelAttributeI32, int32_t, (PTask, Names, uint32_t, PStatus), Attribute)           \
    X(GetChannelAttributeI32Vtr, getChannelAttributeI32Vtr, void, (PTask, Names, uint32_t, AdderI32, PStatus),         \
      Attribute)                                                                                                       \
    X(GetChannelAttributeString, getChannelAttributeString, void, (PTask, Names, uint32_t, TextSink, PStatus),         \
      Attribute)                                                                                                       \
    X(GetChannelAttributeStringVtr, getChannelAttributeStringVtr, void, (PTask, Names, uint32_t, AdderText, PStatus),  \
      Attribute)                                                                                                       \
    X(GetChannelAttributeU32, getChannelAttributeU32, uint32_t, (PTask, Names, uint32_t, PStatus), Attribute)          \
    X(GetChannelAttributeU32Vtr, getChannelAttributeU32Vtr, void, (PTask, Names, uint32_t, AdderU32, PStatus),         \
      Attribute)                                                                                                       \
    X(GetDesiredChannelAttributeF64, getDesiredChannelAttributeF64, double, (PTask, Names, uint32_t, PStatus),         \
      Attribute)                                                                                                       \
    X(GetDesiredChannelAttributeI32, getDesiredChannelAttributeI32, int32_t, (PTask, Names, uint32_t, PStatus),        \
      Attribute)                                                                                                       \
    X(GetDesiredChannelAttributeU32, getDesiredChannelAttributeU32, uint32_t, (PTask, Names, uint32_t, PStatus),       \
      Attribute)                                                                                                       \
    X(GetDeviceAttributeBool, getDeviceAttributeBool, uint8_t, (PTask, Names, uint32_t, PStatus), Attribute)           \
    X(GetDeviceAttributeF64, getDeviceAttributeF64, double, (PTask, Names, uint32_t, PStatus), Attribute)              \
    X(GetDeviceAttributeI32, getDeviceAttributeI32, int32_t, (PTask, Names, uint32_t, PStatus), Attribute)             \
    X(GetDeviceAttributeSize, getDeviceAttributeSize, uint64_t, (PTask, Names, uint32_t, PStatus), Attribute)          \
    X(GetDeviceAttributeStringVtr, getDeviceAttributeStringVtr, void, (PTask, Names, uint32_t, AdderText, PStatus),    \
      Attribute)                                                                                                       \
    X(GetDeviceAttributeU32, getDeviceAttributeU32, uint32_t, (PTask, Names, uint32_t, PStatus), Attribute)            \
    X(GetTaskAttributeBool, getTaskAttributeBool, uint8_t, (PTask, uint32_t, PStatus), Own)                            \
    X(GetTaskAttributeI32, getTaskAttributeI32, int32_t, (PTask, uint32_t, PStatus), Own)                              \
    X(GetTaskAttributeString, getTaskAttributeString, void, (PTask, uint32_t, TextSink, PStatus), Own)                 \
    X(GetTaskAttributeStringVtr, getTaskAttributeStringVtr, void, (PTask, uint32_t, AdderText, PStatus), Own)          \
    X(GetTaskAttributeU32, getTaskAttributeU32, uint32_t, (PTask, uint32_t, PStatus), Own)                             \
    X(GetTimingAttributeAbsoluteTime, getTimingAttributeAbsoluteTime, void,                                            \
      (PTask, Names, uint32_t, TimeOut, PStatus), Attribute)                                                           \
    X(GetTimingAttributeBool, getTimingAttributeBool, uint8_t, (PTask, Names, uint32_t, PStatus), Attribute)           \
    X(GetTimingAttributeF64, getTimingAttributeF64, double, (PTask, Names, uint32_t, PStatus), Attribute)              \
    X(GetTimingAttributeF64Vtr, getTimingAttributeF64Vtr, void, (PTask, Names, uint32_t, AdderF64, PStatus),           \
      Attribute)                                                                                                       \
    X(GetTimingAttributeI32, getTimingAttributeI32, int32_t, (PTask, Names, uint32_t, PStatus), Attribute)             \
    X(GetTimingAttributeI32Vtr, getTimingAttributeI32Vtr, void, (PTask, Names, uint32_t, AdderI32, PStatus),           \
      Attribute)                                                                                                       \
    X(GetTimingAttributeString, getTimingAttributeString, void, (PTask, Names, uint32_t, TextSink, PStatus),           \
      Attribute)                                                                                                       \
    X(GetTimingAttributeStringVtr, getTimingAttributeStringVtr, void, (PTask, Names, uint32_t, AdderText, PStatus),    \
      Attribute)                                                                                                       \
    X(GetTimingAttributeU32, getTimingAttributeU32, uint32_t, (PTask, Names, uint32_t, PStatus), Attribute)            \
    X(GetTimingAttributeU64, getTimingAttributeU64, uint64_t, (PTask, Names, uint32_t, PStatus), Attribute)            \
    X(GetDesiredTimingAttributeF64, getDesiredTimingAttributeF64, double, (PTask, Names, uint32_t, PStatus),           \
      Attribute)                                                                                                       \
    X(GetDesiredTimingAttributeU32, getDesiredTimingAttributeU32, uint32_t, (PTask, Names, uint32_t, PStatus),         \
      Attribute)                                                                                                       \
    X(GetReadAttributeBool, getReadAttributeBool, uint8_t, (PTask, Names, uint32_t, PStatus), Attribute)               \
    X(GetReadAttributeI32, getReadAttributeI32, int32_t, (PTask, Names, uint32_t, PStatus), Attribute)                 \
    X(GetReadAttributeOffset, getReadAttributeOffset, int64_t, (PTask, Names, uint32_t, PStatus), Attribute)           \
    X(GetReadAttributeSize, getReadAttributeSize, uint64_t, (PTask, Names, uint32_t, PStatus), Attribute)              \
    X(GetReadAttributeString, getReadAttributeString, void, (PTask, Names, uint32_t, TextSink, PStatus), Attribute)    \
    X(GetReadAttributeStringVtr, getReadAttributeStringVtr, void, (PTask, Names, uint32_t, AdderText, PStatus),        \
      Attribute)                                                                                                       \
    X(GetReadAttributeU32, getReadAttributeU32, uint32_t, (PTask, Names, uint32_t, PStatus), Attribute)                \
    X(GetReadAttributeU64, getReadAttributeU64, uint64_t, (PTask, Names, uint32_t, PStatus), Attribute)                \
    X(GetWriteAttributeBool, getWriteAttributeBool, uint8_t, (PTask, Names, uint32_t, PStatus), Attribute)             \
    X(GetWriteAttributeI32, getWriteAttributeI32, int32_t, (PTask, Names, uint32_t, PStatus), Attribute)               \
    X(GetWriteAttributeOffset, getWriteAttributeOffset, int64_t, (PTask, Names, uint32_t, PStatus), Attribute)         \
    X(GetWriteAttributeSize, getWriteAttributeSize, uint64_t, (PTask, Names, uint32_t, PStatus), Attribute)            \
    X(GetWriteAttributeStringVtr, getWriteAttributeStringVtr, void, (PTask, Names, uint32_t, AdderText, PStatus),      \
      Attribute)                                                                                                       \
    X(GetWriteAttributeU32, getWriteAttributeU32, uint32_t, (PTask, Names, uint32_t, PStatus), Attribute)              \
    X(GetWriteAttributeU64, getWriteAttributeU64, uint64_t, (PTask, Names, uint32_t, PStatus), Attribute)              \
    X(ResetBufferAttributeSize, resetBufferAttributeSize, void, (PTask, Names, uint32_t, PStatus), Attribute)          \
    X(ResetChannelAttributeAbsoluteTime, resetChannelAttributeAbsoluteTime, void, (PTask, Names, uint32_t, PStatus),   \
      Attribute)                                                                                                       \
    X(ResetChannelAttributeBool, resetChannelAttributeBool, void, (PTask, Names, uint32_t, PStatus), Attribute)        \
    X(ResetChannelAttributeF64, resetChannelAttributeF64, void, (PTask, Names, uint32_t, PStatus), Attribute)          \
    X(ResetChannelAttributeF64Vtr, resetChannelAttributeF64Vtr, void, (PTask, Names, uint32_t, PStatus), Attribute)    \
    X(ResetChannelAttributeI32, resetChannelAttributeI32, void, (PTask, Names, uint32_t, PStatus), Attribute)          \
    X(ResetChannelAttributeI32Vtr, resetChannelAttributeI32Vtr, void, (PTask, Names, uint32_t, PStatus), Attribute)    \
    X(ResetChannelAttributeString, resetChannelAttributeString, void, (PTask, Names, uint32_t, PStatus), Attribute)    \
    X(ResetChannelAttributeStringVtr, resetChannelAttributeStringVtr, void, (PTask, Names, uint32_t, PStatus),         \
      Attribute)                                                                                                       \
    X(ResetChannelAttributeU32, resetChannelAttributeU32, void, (PTask, Names, uint32_t, PStatus), Attribute)          \
    X(ResetChannelAttributeU32Vtr, resetChannelAttributeU32Vtr, void, (PTask, Names, uint32_t, PStatus), Attribute)    \
    X(ResetDeviceAttributeBool, resetDeviceAttributeBool, void, (PTask, Names, uint32_t, PStatus), Attribute)          \
    X(ResetDeviceAttributeF64, resetDeviceAttributeF64, void, (PTask, Names, uint32_t, PStatus), Attribute)            \
    X(ResetDeviceAttributeI32, resetDeviceAttributeI32, void, (PTask, Names, uint32_t, PStatus), Attribute)            \
    X(ResetDeviceAttributeSize, resetDeviceAttributeSize, void, (PTask, Names, uint32_t, PStatus), Attribute)          \
    X(ResetDeviceAttributeU32, resetDeviceAttributeU32, void, (PTask, Names, uint32_t, PStatus), Attribute)            \
    X(ResetTaskAttributeBool, resetTaskAttributeBool, void, (PTask, uint32_t, PStatus), Own)                           \
    X(ResetTaskAttributeI32, resetTaskAttributeI32, void, (PTask, uint32_t, PStatus), Own)                             \
    X(ResetTaskAttributeString, resetTaskAttributeString, void, (PTask, uint32_t, PStatus), Own)                       \
    X(ResetTaskAttributeStringVtr, resetTaskAttributeStringVtr, void, (PTask, uint32_t, PStatus), Own)                 \
    X(ResetTimingAttributeAbsoluteTime, resetTimingAttributeAbsoluteTime, void, (PTask, Names, uint32_t, PStatus),     \
      Attribute)                                                                                                       \
    X(ResetTimingAttributeBool, resetTimingAttributeBool, void, (PTask, Names, uint32_t, PStatus), Attribute)          \
    X(ResetTimingAttributeF64, resetTimingAttributeF64, void, (PTask, Names, uint32_t, PStatus), Attribute)            \
    X(ResetTimingAttributeF64Vtr, resetTimingAttributeF64Vtr, void, (PTask, Names, uint32_t, PStatus), Attribute)      \
    X(ResetTimingAttributeI32, resetTimingAttributeI32, void, (PTask, Names, uint32_t, PStatus), Attribute)            \
    X(ResetTimingAttributeI32Vtr, resetTimingAttributeI32Vtr, void, (PTask, Names, uint32_t, PStatus), Attribute)      \
    X(ResetTimingAttributeString, resetTimingAttributeString, void, (PTask, Names, uint32_t, PStatus), Attribute)      \
    X(ResetTimingAttributeStringVtr, resetTimingAttributeStringVtr, void, (PTask, Names, uint32_t, PStatus),           \
      Attribute)                                                                                                       \
    X(ResetTimingAttributeU32, resetTimingAttributeU32, void, (PTask, Names, uint32_t, PStatus), Attribute)            \
    X(ResetTimingAttributeU64, resetTimingAttributeU64, void, (PTask, Names, uint32_t, PStatus), Attribute)            \
    X(ResetReadAttributeBool, resetReadAttributeBool, void, (PTask, Names, uint32_t, PStatus), Attribute)              \
    X(ResetReadAttributeI32, resetReadAttributeI32, void, (PTask, Names, uint32_t, PStatus), Attribute)                \
    X(ResetReadAttributeOffset, resetReadAttributeOffset, void, (PTask, Names, uint32_t, PStatus), Attribute)          \
    X(ResetReadAttributeSize, resetReadAttributeSize, void, (PTask, Names, uint32_t, PStatus), Attribute)              \
    X(ResetReadAttributeString, resetReadAttributeString, void, (PTask, Names, uint32_t, PStatus), Attribute)          \
    X(ResetReadAttributeStringVtr, resetReadAttributeStringVtr, void, (PTask, Names, uint32_t, PStatus), Attribute)    \
    X(ResetReadAttributeU32, resetReadAttributeU32, void, (PTask, Names, uint32_t, PStatus), Attribute)                \
    X(ResetReadAttributeU64, resetReadAttributeU64, void, (PTask, Names, uint32_t, PStatus), Attribute)                \
    X(ResetWriteAttributeI32, resetWriteAttributeI32, void, (PTask, Names, uint32_t, PStatus), Attribute)              \
    X(ResetWriteAttributeOffset, resetWriteAttributeOffset, void, (PTask, Names, uint32_t, PStatus), Attribute)        \
    X(SetBufferAttributeSize, setBufferAttributeSize, void, (PTask, Names, uint32_t, uint64_t, PStatus), Attribute)    \
    X(SetChannelAttributeAbsoluteTime, setChannelAttributeAbsoluteTime, void,                                          \
      (PTask, Names, uint32_t, TimeIn, PStatus), Attribute)                                                            \
    X(SetChannelAttributeBool, setChannelAttributeBool, void, (PTask, Names, uint32_t, Flag, PStatus), Attribute)      \
    X(SetChannelAttributeF64, setChannelAttributeF64, void, (PTask, Names, uint32_t, double, PStatus), Attribute)      \
    X(SetChannelAttributeF64Vtr, setChannelAttributeF64Vtr, void, (PTask, Names, uint32_t, ViewF64, PStatus),          \
      Attribute)                                                                                                       \
    X(SetChannelAttributeI32, setChannelAttributeI32, void, (PTask, Names, uint32_t, int32_t, PStatus), Attribute)     \
    X(SetChannelAttributeI32Vtr, setChannelAttributeI32Vtr, void, (PTask, Names, uint32_t, ViewI32, PStatus),          \
      Attribute)                                                                                                       \
    X(SetChannelAttributeString, setChannelAttributeString, void, (PTask, Names, uint32_t, Text, PStatus), Attribute)  \
    X(SetChannelAttributeStringVtr, setChannelAttributeStringVtr, void, (PTask, Names, uint32_t, Names, PStatus),      \
      Attribute)                                                                                                       \
    X(SetChannelAttributeU32, setChannelAttributeU32, void, (PTask, Names, uint32_t, uint32_t, PStatus), Attribute)    \
    X(SetChannelAttributeU32Vtr, setChannelAttributeU32Vtr, void, (PTask, Names, uint32_t, ViewU32, PStatus),          \
      Attribute)                                                                                                       \
    X(SetDeviceAttributeBool, setDeviceAttributeBool, void, (PTask, Names, uint32_t, Flag, PStatus), Attribute)        \
    X(SetDeviceAttributeF64, setDeviceAttributeF64, void, (PTask, Names, uint32_t, double, PStatus), Attribute)        \
    X(SetDeviceAttributeI32, setDeviceAttributeI32, void, (PTask, Names, uint32_t, int32_t, PStatus), Attribute)       \
    X(SetDeviceAttributeSize, setDeviceAttributeSize, void, (PTask, Names, uint32_t, uint64_t, PStatus), Attribute)    \
    X(SetDeviceAttributeU32, setDeviceAttributeU32, void, (PTask, Names, uint32_t, uint32_t, PStatus), Attribute)      \
    X(SetTaskAttributeBool, setTaskAttributeBool, void, (PTask, uint32_t, Flag, PStatus), Own)                         \
    X(SetTaskAttributeI32, setTaskAttributeI32, void, (PTask, uint32_t, int32_t, PStatus), Own)                        \
    X(SetTaskAttributeString, setTaskAttributeString, void, (PTask, uint32_t, Text, PStatus), Own)                     \
    X(SetTaskAttributeStringVtr, setTaskAttributeStringVtr, void, (PTask, uint32_t, Names, PStatus), Own)              \
    X(SetTimingAttributeAbsoluteTime, setTimingAttributeAbsoluteTime, void, (PTask, Names, uint32_t, TimeIn, PStatus), \
      Attribute)                                                                                                       \
    X(SetTimingAttributeBool, setTimingAttributeBool, void, (PTask, Names, uint32_t, Flag, PStatus), Attribute)        \
    X(SetTimingAttributeF64, setTimingAttributeF64, void, (PTask, Names, uint32_t, double, PStatus), Attribute)        \
    X(SetTimingAttributeF64Vtr, setTimingAttributeF64Vtr, void, (PTask, Names, uint32_t, ViewF64, PStatus), Attribute) \
    X(SetTimingAttributeI32, setTimingAttributeI32, void, (PTask, Names, uint32_t, int32_t, PStatus), Attribute)       \
    X(SetTimingAttributeI32Vtr, setTimingAttributeI32Vtr, void, (PTask, Names, uint32_t, ViewI32, PStatus), Attribute) \
    X(SetTimingAttributeString, setTimingAttributeString, void, (PTask, Names, uint32_t, Text, PStatus), Attribute)    \
    X(SetTimingAttributeStringVtr, setTimingAttributeStringVtr, void, (PTask, Names, uint32_t, Names, PStatus),        \
      Attribute)                                                                                                       \
    X(SetTimingAttributeU32, setTimingAttributeU32, void, (PTask, Names, uint32_t, uint32_t, PStatus), Attribute)      \
    X(SetTimingAttributeU64, setTimingAttributeU64, void, (PTask, Names, uint32_t, uint64_t, PStatus), Attribute)      \
    X(SetReadAttributeBool, setReadAttributeBool, void, (PTask, Names, uint32_t, Flag, PStatus), Attribute)            \
    X(SetReadAttributeI32, setReadAttributeI32, void, (PTask, Names, uint32_t, int32_t, PStatus), Attribute)           \
    X(SetReadAttributeOffset, setReadAttributeOffset, void, (PTask, Names, uint32_t, int64_t, PStatus), Attribute)     \
    X(SetReadAttributeSize, setReadAttributeSize, void, (PTask, Names, uint32_t, uint64_t, PStatus), Attribute)        \
    X(SetReadAttributeString, setReadAttributeString, void, (PTask, Names, uint32_t, Text, PStatus), Attribute)        \
    X(SetReadAttributeStringVtr, setReadAttributeStringVtr, void, (PTask, Names, uint32_t, Names, PStatus), Attribute) \
    X(SetReadAttributeU32, setReadAttributeU32, void, (PTask, Names, uint32_t, uint32_t, PStatus), Attribute)          \
    X(SetReadAttributeU64, setReadAttributeU64, void, (PTask, Names, uint32_t, uint64_t, PStatus), Attribute)          \
    X(SetWriteAttributeI32, setWriteAttributeI32, void, (PTask, Names, uint32_t, int32_t, PStatus), Attribute)         \
    X(SetWriteAttributeOffset, setWriteAttributeOffset, void, (PTask, Names, uint32_t, int64_t, PStatus), Attribute)   \
    X(ReadScaledScalarF64, readScaledScalarF64, void, (PTask, uint32_t, double, double*, PStatus), Plain)              \
    X(ReadBinaryScalarU32, readBinaryScalarU32, void, (PTask, uint32_t, double, uint32_t*, PStatus), Plain)            \
    X(ReadLineScalarU8, readLineScalarU8, void, (PTask, uint32_t, double, uint8_t*, PStatus), Plain)                   \
    X(ReadPortScalarU8, readPortScalarU8, void, (PTask, uint32_t, double, uint8_t*, PStatus), Plain)                   \
    X(ReadPortScalarU16, readPortScalarU16, void, (PTask, uint32_t, double, uint16_t*, PStatus), Plain)                \
    X(ReadPortScalarU32, readPortScalarU32, void, (PTask, uint32_t, double, uint32_t*, PStatus), Plain)                \
    X(ReadScalarCounterDutyCycleAndFrequencyF64, readScalarCounterDutyCycleAndFrequencyF64, void,                      \
      (PTask, uint32_t, double, DutyFreq*, PStatus), Plain)                                                            \
    X(ReadScalarCounterHighAndLowTicksU32, readScalarCounterHighAndLowTicksU32, void,                                  \
      (PTask, uint32_t, double, HighLowTicks*, PStatus), Plain)                                                        \
    X(ReadScalarCounterHighAndLowTimesF64, readScalarCounterHighAndLowTimesF64, void,                                  \
      (PTask, uint32_t, double, HighLowTimes*, PStatus), Plain)                                                        \
    X(ReadBinaryVectorI16, readBinaryVectorI16, int64_t,                                                               \
      (PTask, uint32_t, zuferry_IBufferI16*, Layout, int64_t, double, PStatus), Plain)                                 \
    X(ReadBinaryVectorI32, readBinaryVectorI32, int64_t,                                                               \
      (PTask, uint32_t, zuferry_IBufferI32*, Layout, int64_t, double, PStatus), Plain)                                 \
    X(ReadBinaryVectorU16, readBinaryVectorU16, int64_t,                                                               \
      (PTask, uint32_t, zuferry_IBufferU16*, Layout, int64_t, double, PStatus), Plain)                                 \
    X(ReadBinaryVectorU32, readBinaryVectorU32, int64_t,                                                               \
      (PTask, uint32_t, zuferry_IBufferU32*, Layout, int64_t, double, PStatus), Plain)                                 \
    X(ReadRawI8, readRawI8, int64_t, (PTask, uint32_t, zuferry_IBufferI8*, int64_t, double, int64_t*, PStatus), Plain) \
    X(ReadRawI16, readRawI16, int64_t, (PTask, uint32_t, zuferry_IBufferI16*, int64_t, double, int64_t*, PStatus),     \
      Plain)                                                                                                           \
    X(ReadRawI32, readRawI32, int64_t, (PTask, uint32_t, zuferry_IBufferI32*, int64_t, double, int64_t*, PStatus),     \
      Plain)                                                                                                           \
    X(ReadRawU8, readRawU8, int64_t, (PTask, uint32_t, zuferry_IBufferU8*, int64_t, double, int64_t*, PStatus), Plain) \
    X(ReadRawU16, readRawU16, int64_t, (PTask, uint32_t, zuferry_IBufferU16*, int64_t, double, int64_t*, PStatus),     \
      Plain)                                                                                                           \
    X(ReadRawU32, readRawU32, int64_t, (PTask, uint32_t, zuferry_IBufferU32*, int64_t, double, int64_t*, PStatus),     \
      Plain)                                                                                                           \
    X(ReadScaledVectorF64, readScaledVectorF64, int64_t,                                                               \
      (PTask, uint32_t, zuferry_IBufferF64*, Layout, int64_t, double, PStatus), Plain)                                 \
    X(ReadScaledVectorDurationF64, readScaledVectorDurationF64, int64_t,                                               \
      (PTask, uint32_t, zuferry_IBufferF64*, Layout, double, double, PStatus), Plain)                                  \
    X(ReadVectorCounterDutyCycleAndFrequencyF64, readVectorCounterDutyCycleAndFrequencyF64, int64_t,                   \
      (PTask, uint32_t, zuferry_IBufferDutyCycleAndFrequencyF64*, Layout, int64_t, double, PStatus), Plain)            \
    X(ReadVectorCounterHighAndLowTimesF64, readVectorCounterHighAndLowTimesF64, int64_t,                               \
      (PTask, uint32_t, zuferry_IBufferHighAndLowTimesF64*, Layout, int64_t, double, PStatus), Plain)                  \
    X(ReadVectorCounterHighAndLowTicksU32, readVectorCounterHighAndLowTicksU32, int64_t,                               \
      (PTask, uint32_t, zuferry_IBufferHighAndLowTicksU32*, Layout, int64_t, double, PStatus), Plain)                  \
    X(ReadLineVectorU8, readLineVectorU8, int64_t,                                                                     \
      (PTask, uint32_t, zuferry_ILineBufferU8*, Layout, int64_t, double, PStatus), Plain)                              \
    X(ReadPortVectorU8, readPortVectorU8, int64_t,                                                                     \
      (PTask, uint32_t, zuferry_IBufferU8*, Layout, int64_t, double, PStatus), Plain)                                  \
    X(ReadPortVectorU16, readPortVectorU16, int64_t,                                                                   \
      (PTask, uint32_t, zuferry_IBufferU16*, Layout, int64_t, double, PStatus), Plain)                                 \
    X(ReadPortVectorU32, readPortVectorU32, int64_t,                                                                   \
      (PTask, uint32_t, zuferry_IBufferU32*, Layout, int64_t, double, PStatus), Plain)                                 \
    X(ReadDigitalWaveformVectorU8, readDigitalWaveformVectorU8, int64_t,                                               \
      (PTask, uint32_t, zuferry_ILineBufferU8*, Layout, int64_t, double, PStatus), Plain)                              \
    X(ReadDigitalWaveformVectorDurationU8, readDigitalWaveformVectorDurationU8, int64_t,                               \
      (PTask, uint32_t, zuferry_ILineBufferU8*, Layout, double, double, PStatus), Plain)                               \
    X(WriteScaledScalarF64, writeScaledScalarF64, int64_t, (PTask, uint32_t, Flag, double, double, PStatus), Plain)    \
    X(WriteScalarCounterDutyCycleAndFrequencyF64, writeScalarCounterDutyCycleAndFrequencyF64, int64_t,                 \
      (PTask, uint32_t, Flag, double, DutyFreq, PStatus), Plain)                                                       \
    X(WriteScalarCounterHighAndLowTicksU32, writeScalarCounterHighAndLowTicksU32, int64_t,                             \
      (PTask, uint32_t, Flag, double, HighLowTicks, PStatus), Plain)                                                   \
    X(WriteScalarCounterHighAndLowTimesF64, writeScalarCounterHighAndLowTimesF64, int64_t,                             \
      (PTask, uint32_t, Flag, double, HighLowTimes, PStatus), Plain)                                                   \
    X(WriteLineScalarU8, writeLineScalarU8, int64_t, (PTask, uint32_t, Flag, double, uint8_t, PStatus), Plain)         \
    X(WritePortScalarU8, writePortScalarU8, int64_t, (PTask, uint32_t, Flag, double, uint8_t, PStatus), Plain)         \
    X(WritePortScalarU16, writePortScalarU16, int64_t, (PTask, uint32_t, Flag, double, uint16_t, PStatus), Plain)      \
    X(WritePortScalarU32, writePortScalarU32, int64_t, (PTask, uint32_t, Flag, double, uint32_t, PStatus), Plain)      \
    X(WriteScaledVectorF64, writeScaledVectorF64, int64_t,                                                             \
      (PTask, uint32_t, const zuferry_IBufferF64*, Layout, Flag, double, PStatus), Plain)                              \
    X(WriteVectorCounterDutyCycleAndFrequencyF64, writeVectorCounterDutyCycleAndFrequencyF64, int64_t,                 \
      (PTask, uint32_t, const zuferry_IBufferDutyCycleAndFrequencyF64*, Layout, Flag, double, PStatus), Plain)         \
    X(WriteVectorCounterHighAndLowTimesF64, writeVectorCounterHighAndLowTimesF64, int64_t,                             \
      (PTask, uint32_t, const zuferry_IBufferHighAndLowTimesF64*, Layout, Flag, double, PStatus), Plain)               \
    X(WriteVectorCounterHighAndLowTicksU32, writeVectorCounterHighAndLowTicksU32, int64_t,                             \
      (PTask, uint32_t, const zuferry_IBufferHighAndLowTicksU32*, Layout, Flag, double, PStatus), Plain)               \
    X(WriteBinaryVectorI16, writeBinaryVectorI16, int64_t,                                                             \
      (PTask, uint32_t, const zuferry_IBufferI16*, Layout, Flag, double, PStatus), Plain)                              \
    X(WriteBinaryVectorI32, writeBinaryVectorI32, int64_t,                                                             \
      (PTask, uint32_t, const zuferry_IBufferI32*, Layout, Flag, double, PStatus), Plain)                              \
    X(WriteLineVectorU8, writeLineVectorU8, int64_t,                                                                   \
      (PTask, uint32_t, const zuferry_ILineBufferU8*, Layout, Flag, double, PStatus), Plain)                           \
    X(WritePortVectorU8, writePortVectorU8, int64_t,                                                                   \
      (PTask, uint32_t, const zuferry_IBufferU8*, Layout, Flag, double, PStatus), Plain)                               \
    X(WritePortVectorU16, writePortVectorU16, int64_t,                                                                 \
      (PTask, uint32_t, const zuferry_IBufferU16*, Layout, Flag, double, PStatus), Plain)                              \
    X(WritePortVectorU32, writePortVectorU32, int64_t,                                                                 \
      (PTask, uint32_t, const zuferry_IBufferU32*, Layout, Flag, double, PStatus), Plain)                              \
    X(WriteDigitalWaveformVectorU8, writeDigitalWaveformVectorU8, int64_t,                                             \
      (PTask, uint32_t, const zuferry_ILineBufferU8*, Layout, Flag, double, PStatus), Plain)                           \
    X(WriteRawI8, writeRawI8, int64_t, (PTask, uint32_t, const zuferry_IBufferI8*, Flag, double, PStatus), Plain)      \
    X(WriteRawI16, writeRawI16, int64_t, (PTask, uint32_t, const zuferry_IBufferI16*, Flag, double, PStatus), Plain)   \
    X(WriteRawI32, writeRawI32, int64_t, (PTask, uint32_t, const zuferry_IBufferI32*, Flag, double, PStatus), Plain)   \
    X(WriteRawU8, writeRawU8, int64_t, (PTask, uint32_t, const zuferry_IBufferU8*, Flag, double, PStatus), Plain)      \
    X(WriteRawU16, writeRawU16, int64_t, (PTask, uint32_t, const zuferry_IBufferU16*, Flag, double, PStatus), Plain)   \
    X(WriteRawU32, writeRawU32, int64_t, (PTask, uint32_t, const zuferry_IBufferU32*, Flag, double, PStatus), Plain)   \
    X(ConfigureLogging, configureLogging, void, (PTask, Text, uint32_t, Text, uint32_t, PStatus), Plain)               \
    X(SaveTask, saveTask, void, (PTask, Text, Text, Flag, Flag, Flag, Flag, PStatus), Plain)                           \
    X(SaveTaskToString, saveTaskToString, void, (PTask, Text, Text, uint32_t, TextSink, PStatus), Plain)               \
    X(SaveChannel, saveChannel, void, (PTask, Text, Text, Text, Flag, Flag, Flag, Flag, PStatus), Plain)               \
    X(StartNewFile, startNewFile, void, (PTask, Text, PStatus), Plain)                                                 \
    X(WaitForNextSampleClock, waitForNextSampleClock, void, (PTask, double, uint8_t*, PStatus), Plain)                 \
    X(WaitForValidTimestamp, waitForValidTimestamp, void, (PTask, uint32_t, double, TimeOut, PStatus), Plain)          \
    X(SetCJCParameters, setCJCParameters, void, (PTask, Names, uint32_t, Text, PStatus), Plain)

// Entries 305 to 308.
#define ZUMIVRA_PLUGIN_ENTRIES_CUSTOM_WAVEFORM(X)                                                                      \
    X(SetCustomWaveformAttributeBool, setCustomWaveformAttributeBool, void, (PTask, Names, Text, Flag, PStatus),       \
      Attribute)                                                                                                       \
    X(SetCustomWaveformAttributeF64, setCustomWaveformAttributeF64, void, (PTask, Names, Text, double, PStatus),       \
      Attribute)                                                                                                       \
    X(SetCustomWaveformAttributeI32, setCustomWaveformAttributeI32, void, (PTask, Names, Text, int32_t, PStatus),      \
      Attribute)                                                                                                       \
    X(SetCustomWaveformAttributeString, setCustomWaveformAttributeString, void, (PTask, Names, Text, Text, PStatus),   \
      Attribute)

// Entries 309 to 324.
#define ZUMIVRA_PLUGIN_ENTRIES_FROM_WATCHDOG(X)                                                                        \
    X(ControlWatchdogTask, controlWatchdogTask, void, (PTask, uint32_t, PStatus), Plain)                               \
    X(SendSoftwareTrigger, sendSoftwareTrigger, void, (PTask, uint32_t, Text, PStatus), Plain)                         \
    X(RegisterEveryNSamplesEvent, registerEveryNSamplesEvent, uint64_t,                                                \
      (PTask, uint32_t, uint32_t, Flag, Event, PStatus), Own)                                                          \
    X(RegisterDoneEvent, registerDoneEvent, uint64_t, (PTask, Flag, Event, PStatus), Own)                              \
    X(RegisterSignalEvent, registerSignalEvent, uint64_t, (PTask, uint32_t, Flag, Event, PStatus), Own)                \
    X(UnregisterEvent, unregisterEvent, void, (PTask, uint64_t, PStatus), Own)                                         \
    X(ConfigureTimingSourceSignalFromTask, configureTimingSourceSignalFromTask, void,                                  \
      (PTask, Text, uint32_t, PStatus), Plain)                                                                         \
    X(ConfigureTimingSourceFrequency, configureTimingSourceFrequency, void, (PTask, Text, uint32_t, PStatus), Plain)   \
    X(ConfigureTimingSourceDigitalEdgeUsingCounter, configureTimingSourceDigitalEdgeUsingCounter, void,                \
      (PTask, Text, uint32_t, uint32_t, PStatus), Plain)                                                               \
    X(ConfigureTimingSourceDigitalChangeDetection, configureTimingSourceDigitalChangeDetection, void,                  \
      (PTask, Text, uint32_t, PStatus), Plain)                                                                         \
    X(CreateTimingSource, createTimingSource, PTimingSource, (PTask, PStatus), Plain)                                  \
    X(SetSchedulerAction, setSchedulerAction, void, (PTimingSource, void*, PStatus), TimingSourceOp)                   \
    X(AddSignalEventObserver, addSignalEventObserver, uint32_t, (PTimingSource, uint32_t, PStatus), TimingSourceOp)    \
    X(RemoveSignalEventObserver, removeSignalEventObserver, void, (PTimingSource, uint32_t, PStatus), TimingSourceOp)  \
    X(ReportError, reportError, void, (PTimingSource, int32_t, Text, int32_t, PStatus), TimingSourceOp)                \
    X(DestroyTimingSource, destroyTimingSource, void, (PTimingSource, PStatus), Lifecycle)

// Joins the three parts in index order for users that need the whole table without the gaps of the
// task interface. Swapping the parts would change the indices: with the first part at 0 to 304,
// the four custom waveform rows take 305 to 308 and the sixteen rows after them 309 to 324, which
// puts CreateTimingSource, the eleventh of those, at 309 + 10 = 319. Nothing is placed between two
// expansions, so X has to bring its own comma or semicolon. X is passed on by name and is expanded
// only inside the parts, so it must be a function-like macro taking five arguments.
#define ZUMIVRA_PLUGIN_ENTRIES(X)                                                                                      \
    ZUMIVRA_PLUGIN_ENTRIES_TO_CJC(X) ZUMIVRA_PLUGIN_ENTRIES_CUSTOM_WAVEFORM(X) ZUMIVRA_PLUGIN_ENTRIES_FROM_WATCHDOG(X)
