#pragma once
// The 325 entries of a driver plug-in, in table order: X(name, arguments with the status,
// group, result, argument kinds before the status). The group tells the eight lifecycle entries,
// which a plug-in that serves tasks must have, from the operations.

#include "records.h"

#include <cstdint>

namespace standin_plugin {

// Argument kinds. The recording of each follows from its type (see standinPlugin.h).
using Text = const char*;
using Bool = uint8_t;
// A Boolean result counts by its low byte alone; the bits above it are the callee's to leave as
// they happen to be. This plug-in returns the whole register as setResult gave it, so that bits
// set above the low byte reach a caller that wrongly reads them.
using BoolResult = uint32_t;
using U8 = uint8_t;
using U16 = uint16_t;
using I32 = int32_t;
using U32 = uint32_t;
using I64 = int64_t;
using U64 = uint64_t;
using F64 = double;
using Ctx = Context*;
using Tsk = TaskHandle*;
using Tsrc = TimingSource*;
using List = const StringList*;
using ViewF = const ViewF64*;
using ViewI = const ViewI32*;
using ViewU = const ViewU32*;
using Time = const AbsoluteTime*; // handed in
using TimeOut = AbsoluteTime*;    // to be filled
using Names = StringAdder*;
using Numbers = NumberAdder*;
using Str = StringInterface*;
// A read's buffer, to size and fill, and a write's source, to read.
using BufI8 = Buffer<int8_t>*;
using BufI16 = Buffer<int16_t>*;
using BufI32 = Buffer<int32_t>*;
using BufU8 = Buffer<uint8_t>*;
using BufU16 = Buffer<uint16_t>*;
using BufU32 = Buffer<uint32_t>*;
using BufF64 = Buffer<double>*;
using BufPairF = Buffer<PairF64>*;
using BufPairU = Buffer<PairU32>*;
using BufLines = LineBuffer*;
using SrcI8 = const Buffer<int8_t>*;
using SrcI16 = const Buffer<int16_t>*;
using SrcI32 = const Buffer<int32_t>*;
using SrcU8 = const Buffer<uint8_t>*;
using SrcU16 = const Buffer<uint16_t>*;
using SrcU32 = const Buffer<uint32_t>*;
using SrcF64 = const Buffer<double>*;
using SrcPairF = const Buffer<PairF64>*;
using SrcPairU = const Buffer<PairU32>*;
using SrcLines = const LineBuffer*;
using Layout = BufferLayout;
using PairF = PairF64;
using PairU = PairU32;
using Event = EventObject*;
using Action = void*;
using ByteOut = uint8_t*;
using U16Out = uint16_t*;
using U32Out = uint32_t*;
using I64Out = int64_t*;
using F64Out = double*;
using PairFOut = PairF64*;
using PairUOut = PairU32*;

} // namespace standin_plugin

// clang-format off
#define STANDIN_PLUGIN_ENTRIES(X) \
    X(createContext, 2, LIFECYCLE, Ctx, Text) \
    X(destroyContext, 2, LIFECYCLE, void, Ctx) \
    X(createTask, 6, LIFECYCLE, Tsk, Ctx, Text, Text, Text, U32) \
    X(createTaskFromString, 5, LIFECYCLE, Tsk, Ctx, Text, U32, Text) \
    X(loadTask, 3, OPERATION, void, Ctx, Text) \
    X(createWatchdogTimerTask, 4, LIFECYCLE, Tsk, Ctx, Text, Text) \
    X(createSwitchScanlist, 4, LIFECYCLE, Tsk, Ctx, Text, Text) \
    X(commitDebugSessionConfiguration, 2, OPERATION, void, Tsk) \
    X(createChannel, 9, OPERATION, void, Tsk, Text, Text, I32, I32, I32, Text, Names) \
    X(createAIAccel4WireDCVoltageChannel, 15, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, F64, I32, I32, F64, Bool, Text, Names) \
    X(createAIAccelChargeChannel, 12, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, F64, I32, Text, Names) \
    X(createAIChargeChannel, 10, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, Text, Names) \
    X(createAIVoltageChannel, 10, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, Text, Names) \
    X(createAICurrentChannel, 12, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, I32, F64, Text, Names) \
    X(createAIVoltageRMSChannel, 10, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, Text, Names) \
    X(createAICurrentRMSChannel, 12, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, I32, F64, Text, Names) \
    X(createAIThrmcplChannel, 12, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, Text, Names) \
    X(createAIRTDChannel, 13, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, I32, F64, F64, Names) \
    X(createAIThrmstrChannelIex, 14, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, F64, F64, Names) \
    X(createAIThrmstrChannelVex, 15, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, F64, F64, F64, Names) \
    X(createAIFreqVoltageChannel, 11, OPERATION, void, Tsk, Text, Text, F64, F64, I32, F64, F64, Text, Names) \
    X(createAIResistanceChannel, 12, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, Text, Names) \
    X(createAIStrainGageChannel, 17, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, F64, F64, I32, F64, F64, F64, F64, Text, Names) \
    X(createAIRosetteStrainGageChannel, 18, OPERATION, void, Tsk, Text, Text, F64, F64, I32, F64, ViewI, I32, F64, I32, F64, F64, F64, F64, Names, Names) \
    X(createAIForceBridgeTwoPointLinChannel, 19, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, F64, F64, I32, F64, F64, I32, Text, Names) \
    X(createAIForceBridgeTableChannel, 17, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, ViewF, I32, ViewF, I32, Text, Names) \
    X(createAIForceBridgePolynomialChannel, 17, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, ViewF, ViewF, I32, I32, Text, Names) \
    X(createAIPressureBridgeTwoPointLinChannel, 19, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, F64, F64, I32, F64, F64, I32, Text, Names) \
    X(createAIPressureBridgeTableChannel, 17, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, ViewF, I32, ViewF, I32, Text, Names) \
    X(createAIPressureBridgePolynomialChannel, 17, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, ViewF, ViewF, I32, I32, Text, Names) \
    X(createAITorqueBridgeTwoPointLinChannel, 19, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, F64, F64, I32, F64, F64, I32, Text, Names) \
    X(createAITorqueBridgeTableChannel, 17, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, ViewF, I32, ViewF, I32, Text, Names) \
    X(createAITorqueBridgePolynomialChannel, 17, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, ViewF, ViewF, I32, I32, Text, Names) \
    X(createAIVoltageChannelWithExcit, 14, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, I32, I32, F64, Bool, Text, Names) \
    X(createAIBridgeChannel, 13, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, Text, Names) \
    X(createAITempBuiltInSensorChannel, 6, OPERATION, void, Tsk, Text, Text, I32, Names) \
    X(createAIPosLVDTChannel, 15, OPERATION, void, Tsk, Text, Text, F64, F64, I32, F64, I32, I32, F64, F64, I32, Text, Names) \
    X(createAIPosRVDTChannel, 15, OPERATION, void, Tsk, Text, Text, F64, F64, I32, F64, I32, I32, F64, F64, I32, Text, Names) \
    X(createAIPosEddyCurrProxProbeChannel, 11, OPERATION, void, Tsk, Text, Text, F64, F64, I32, F64, I32, Text, Names) \
    X(createAIAccelChannel, 14, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, F64, I32, I32, F64, Text, Names) \
    X(createAIVelocityIEPEChannel, 14, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, F64, I32, I32, F64, Text, Names) \
    X(createAIForceIEPEChannel, 14, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, F64, I32, I32, F64, Text, Names) \
    X(createAIMicrophoneChannel, 12, OPERATION, void, Tsk, Text, Text, I32, I32, F64, F64, I32, F64, Text, Names) \
    X(createTEDSAIVoltageChannel, 10, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, Text, Names) \
    X(createTEDSAICurrentChannel, 12, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, I32, F64, Text, Names) \
    X(createTEDSAIThrmcplChannel, 11, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, F64, Text, Names) \
    X(createTEDSAIRTDChannel, 11, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, Names) \
    X(createTEDSAIThrmstrChannelIex, 11, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, Names) \
    X(createTEDSAIThrmstrChannelVex, 12, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, F64, Names) \
    X(createTEDSAIResistanceChannel, 12, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, Text, Names) \
    X(createTEDSAIStrainGageChannel, 13, OPERATION, void, Tsk, Text, Text, F64, F64, I32, F64, F64, I32, F64, Text, Names) \
    X(createTEDSAIForceBridgeChannel, 11, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, F64, Text, Names) \
    X(createTEDSAIPressureBridgeChannel, 11, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, F64, Text, Names) \
    X(createTEDSAITorqueBridgeChannel, 11, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, F64, Text, Names) \
    X(createTEDSAIBridgeChannel, 11, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, F64, Text, Names) \
    X(createTEDSAIVoltageChannelWithExcit, 12, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, I32, F64, Text, Names) \
    X(createTEDSAIPosLVDTChannel, 13, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, F64, F64, I32, Text, Names) \
    X(createTEDSAIPosRVDTChannel, 13, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, F64, F64, I32, Text, Names) \
    X(createTEDSAIAccelChannel, 12, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, I32, F64, Text, Names) \
    X(createTEDSAIForceIEPEChannel, 12, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, I32, F64, Text, Names) \
    X(createTEDSAIMicrophoneChannel, 11, OPERATION, void, Tsk, Text, Text, I32, I32, F64, I32, F64, Text, Names) \
    X(createAOVoltageChannel, 10, OPERATION, void, Tsk, Text, Text, I32, F64, F64, I32, Text, Names) \
    X(createAOCurrentChannel, 9, OPERATION, void, Tsk, Text, Text, F64, F64, I32, Text, Names) \
    X(createAOFuncGenChannel, 9, OPERATION, void, Tsk, Text, Text, I32, F64, F64, F64, Names) \
    X(createDIChannel, 6, OPERATION, void, Tsk, Text, Text, I32, Names) \
    X(createDOChannel, 6, OPERATION, void, Tsk, Text, Text, I32, Names) \
    X(createCIFreqChannel, 13, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, U32, Text, Names) \
    X(createCIPeriodChannel, 13, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, F64, U32, Text, Names) \
    X(createCICountEdgesChannel, 8, OPERATION, void, Tsk, Text, Text, I32, U32, I32, Names) \
    X(createCIDutyCycleChannel, 9, OPERATION, void, Tsk, Text, Text, F64, F64, I32, Text, Names) \
    X(createCIPulseWidthChannel, 10, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, Text, Names) \
    X(createCISemiPeriodChannel, 9, OPERATION, void, Tsk, Text, Text, F64, F64, I32, Text, Names) \
    X(createCITwoEdgeSepChannel, 11, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, I32, Text, Names) \
    X(createCILinEncoderChannel, 13, OPERATION, void, Tsk, Text, Text, I32, Bool, F64, I32, I32, F64, F64, Text, Names) \
    X(createCIAngEncoderChannel, 13, OPERATION, void, Tsk, Text, Text, I32, Bool, F64, I32, I32, U32, F64, Text, Names) \
    X(createCILinVelocityChannel, 11, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, F64, Text, Names) \
    X(createCIAngVelocityChannel, 11, OPERATION, void, Tsk, Text, Text, F64, F64, I32, I32, U32, Text, Names) \
    X(createCIGPSTimestampChannel, 8, OPERATION, void, Tsk, Text, Text, I32, I32, Text, Names) \
    X(createCIPulseChannelFreq, 8, OPERATION, void, Tsk, Text, Text, F64, F64, I32, Names) \
    X(createCIPulseChannelTime, 8, OPERATION, void, Tsk, Text, Text, F64, F64, I32, Names) \
    X(createCIPulseChannelTicks, 8, OPERATION, void, Tsk, Text, Text, Text, F64, F64, Names) \
    X(createCOPulseChannelFreq, 10, OPERATION, void, Tsk, Text, Text, I32, I32, F64, F64, F64, Names) \
    X(createCOPulseChannelTime, 10, OPERATION, void, Tsk, Text, Text, I32, I32, F64, F64, F64, Names) \
    X(createCOPulseChannelTicks, 10, OPERATION, void, Tsk, Text, Text, Text, I32, I32, I32, I32, Names) \
    X(rollbackFailedChannelCreations, 3, OPERATION, void, Tsk, Text) \
    X(destroyTask, 2, LIFECYCLE, void, Tsk) \
    X(controlTask, 4, OPERATION, void, Tsk, U32, ByteOut) \
    X(abortTask, 2, OPERATION, void, Tsk) \
    X(waitUntilTaskDone, 3, OPERATION, void, Tsk, F64) \
    X(isTaskDone, 2, OPERATION, BoolResult, Tsk) \
    X(configureBurstHandshakingTimingImportClock, 9, OPERATION, void, Tsk, I32, U64, F64, Text, I32, I32, I32) \
    X(configureBurstHandshakingTimingExportClock, 9, OPERATION, void, Tsk, I32, U64, F64, List, I32, I32, I32) \
    X(configureChangeDetectionTiming, 6, OPERATION, void, Tsk, List, List, I32, U64) \
    X(configureHandshakingTiming, 4, OPERATION, void, Tsk, I32, U64) \
    X(configureImplicitTiming, 4, OPERATION, void, Tsk, I32, U64) \
    X(configurePipelinedSampleClockTiming, 7, OPERATION, void, Tsk, Text, F64, I32, I32, U64) \
    X(configureSampleClockTiming, 7, OPERATION, void, Tsk, Text, F64, I32, I32, U64) \
    X(configureAnalogEdgeReferenceTrigger, 6, OPERATION, void, Tsk, Text, I32, F64, U32) \
    X(configureAnalogEdgeStartTrigger, 5, OPERATION, void, Tsk, Text, I32, F64) \
    X(configureAnalogMultiEdgeReferenceTrigger, 6, OPERATION, void, Tsk, List, ViewI, ViewF, U32) \
    X(configureAnalogMultiEdgeStartTrigger, 5, OPERATION, void, Tsk, List, ViewI, ViewF) \
    X(configureAnalogWindowReferenceTrigger, 7, OPERATION, void, Tsk, Text, I32, F64, F64, U32) \
    X(configureAnalogWindowStartTrigger, 6, OPERATION, void, Tsk, Text, I32, F64, F64) \
    X(configureDigitalEdgeReferenceTrigger, 5, OPERATION, void, Tsk, Text, I32, U32) \
    X(configureDigitalEdgeStartTrigger, 4, OPERATION, void, Tsk, Text, I32) \
    X(configureDigitalPatternReferenceTrigger, 6, OPERATION, void, Tsk, List, Text, I32, U32) \
    X(configureDigitalPatternStartTrigger, 5, OPERATION, void, Tsk, List, Text, I32) \
    X(configureTimeStartTrigger, 4, OPERATION, void, Tsk, Time, I32) \
    X(disableReferenceTrigger, 2, OPERATION, void, Tsk) \
    X(disableStartTrigger, 2, OPERATION, void, Tsk) \
    X(getBufferAttributeSize, 4, OPERATION, U64, Tsk, List, U32) \
    X(getChannelAttributeAbsoluteTime, 5, OPERATION, void, Tsk, List, U32, TimeOut) \
    X(getChannelAttributeBool, 4, OPERATION, BoolResult, Tsk, List, U32) \
    X(getChannelAttributeF64, 4, OPERATION, F64, Tsk, List, U32) \
    X(getChannelAttributeF64Vtr, 5, OPERATION, void, Tsk, List, U32, Numbers) \
    X(getChannelAttributeI32, 4, OPERATION, I32, Tsk, List, U32) \
    X(getChannelAttributeI32Vtr, 5, OPERATION, void, Tsk, List, U32, Numbers) \
    X(getChannelAttributeString, 5, OPERATION, void, Tsk, List, U32, Str) \
    X(getChannelAttributeStringVtr, 5, OPERATION, void, Tsk, List, U32, Names) \
    X(getChannelAttributeU32, 4, OPERATION, U32, Tsk, List, U32) \
    X(getChannelAttributeU32Vtr, 5, OPERATION, void, Tsk, List, U32, Numbers) \
    X(getDesiredChannelAttributeF64, 4, OPERATION, F64, Tsk, List, U32) \
    X(getDesiredChannelAttributeI32, 4, OPERATION, I32, Tsk, List, U32) \
    X(getDesiredChannelAttributeU32, 4, OPERATION, U32, Tsk, List, U32) \
    X(getDeviceAttributeBool, 4, OPERATION, BoolResult, Tsk, List, U32) \
    X(getDeviceAttributeF64, 4, OPERATION, F64, Tsk, List, U32) \
    X(getDeviceAttributeI32, 4, OPERATION, I32, Tsk, List, U32) \
    X(getDeviceAttributeSize, 4, OPERATION, U64, Tsk, List, U32) \
    X(getDeviceAttributeStringVtr, 5, OPERATION, void, Tsk, List, U32, Names) \
    X(getDeviceAttributeU32, 4, OPERATION, U32, Tsk, List, U32) \
    X(getTaskAttributeBool, 3, OPERATION, BoolResult, Tsk, U32) \
    X(getTaskAttributeI32, 3, OPERATION, I32, Tsk, U32) \
    X(getTaskAttributeString, 4, OPERATION, void, Tsk, U32, Str) \
    X(getTaskAttributeStringVtr, 4, OPERATION, void, Tsk, U32, Names) \
    X(getTaskAttributeU32, 3, OPERATION, U32, Tsk, U32) \
    X(getTimingAttributeAbsoluteTime, 5, OPERATION, void, Tsk, List, U32, TimeOut) \
    X(getTimingAttributeBool, 4, OPERATION, BoolResult, Tsk, List, U32) \
    X(getTimingAttributeF64, 4, OPERATION, F64, Tsk, List, U32) \
    X(getTimingAttributeF64Vtr, 5, OPERATION, void, Tsk, List, U32, Numbers) \
    X(getTimingAttributeI32, 4, OPERATION, I32, Tsk, List, U32) \
    X(getTimingAttributeI32Vtr, 5, OPERATION, void, Tsk, List, U32, Numbers) \
    X(getTimingAttributeString, 5, OPERATION, void, Tsk, List, U32, Str) \
    X(getTimingAttributeStringVtr, 5, OPERATION, void, Tsk, List, U32, Names) \
    X(getTimingAttributeU32, 4, OPERATION, U32, Tsk, List, U32) \
    X(getTimingAttributeU64, 4, OPERATION, U64, Tsk, List, U32) \
    X(getDesiredTimingAttributeF64, 4, OPERATION, F64, Tsk, List, U32) \
    X(getDesiredTimingAttributeU32, 4, OPERATION, U32, Tsk, List, U32) \
    X(getReadAttributeBool, 4, OPERATION, BoolResult, Tsk, List, U32) \
    X(getReadAttributeI32, 4, OPERATION, I32, Tsk, List, U32) \
    X(getReadAttributeOffset, 4, OPERATION, I64, Tsk, List, U32) \
    X(getReadAttributeSize, 4, OPERATION, U64, Tsk, List, U32) \
    X(getReadAttributeString, 5, OPERATION, void, Tsk, List, U32, Str) \
    X(getReadAttributeStringVtr, 5, OPERATION, void, Tsk, List, U32, Names) \
    X(getReadAttributeU32, 4, OPERATION, U32, Tsk, List, U32) \
    X(getReadAttributeU64, 4, OPERATION, U64, Tsk, List, U32) \
    X(getWriteAttributeBool, 4, OPERATION, BoolResult, Tsk, List, U32) \
    X(getWriteAttributeI32, 4, OPERATION, I32, Tsk, List, U32) \
    X(getWriteAttributeOffset, 4, OPERATION, I64, Tsk, List, U32) \
    X(getWriteAttributeSize, 4, OPERATION, U64, Tsk, List, U32) \
    X(getWriteAttributeStringVtr, 5, OPERATION, void, Tsk, List, U32, Names) \
    X(getWriteAttributeU32, 4, OPERATION, U32, Tsk, List, U32) \
    X(getWriteAttributeU64, 4, OPERATION, U64, Tsk, List, U32) \
    X(resetBufferAttributeSize, 4, OPERATION, void, Tsk, List, U32) \
    X(resetChannelAttributeAbsoluteTime, 4, OPERATION, void, Tsk, List, U32) \
    X(resetChannelAttributeBool, 4, OPERATION, void, Tsk, List, U32) \
    X(resetChannelAttributeF64, 4, OPERATION, void, Tsk, List, U32) \
    X(resetChannelAttributeF64Vtr, 4, OPERATION, void, Tsk, List, U32) \
    X(resetChannelAttributeI32, 4, OPERATION, void, Tsk, List, U32) \
    X(resetChannelAttributeI32Vtr, 4, OPERATION, void, Tsk, List, U32) \
    X(resetChannelAttributeString, 4, OPERATION, void, Tsk, List, U32) \
    X(resetChannelAttributeStringVtr, 4, OPERATION, void, Tsk, List, U32) \
    X(resetChannelAttributeU32, 4, OPERATION, void, Tsk, List, U32) \
    X(resetChannelAttributeU32Vtr, 4, OPERATION, void, Tsk, List, U32) \
    X(resetDeviceAttributeBool, 4, OPERATION, void, Tsk, List, U32) \
    X(resetDeviceAttributeF64, 4, OPERATION, void, Tsk, List, U32) \
    X(resetDeviceAttributeI32, 4, OPERATION, void, Tsk, List, U32) \
    X(resetDeviceAttributeSize, 4, OPERATION, void, Tsk, List, U32) \
    X(resetDeviceAttributeU32, 4, OPERATION, void, Tsk, List, U32) \
    X(resetTaskAttributeBool, 3, OPERATION, void, Tsk, U32) \
    X(resetTaskAttributeI32, 3, OPERATION, void, Tsk, U32) \
    X(resetTaskAttributeString, 3, OPERATION, void, Tsk, U32) \
    X(resetTaskAttributeStringVtr, 3, OPERATION, void, Tsk, U32) \
    X(resetTimingAttributeAbsoluteTime, 4, OPERATION, void, Tsk, List, U32) \
    X(resetTimingAttributeBool, 4, OPERATION, void, Tsk, List, U32) \
    X(resetTimingAttributeF64, 4, OPERATION, void, Tsk, List, U32) \
    X(resetTimingAttributeF64Vtr, 4, OPERATION, void, Tsk, List, U32) \
    X(resetTimingAttributeI32, 4, OPERATION, void, Tsk, List, U32) \
    X(resetTimingAttributeI32Vtr, 4, OPERATION, void, Tsk, List, U32) \
    X(resetTimingAttributeString, 4, OPERATION, void, Tsk, List, U32) \
    X(resetTimingAttributeStringVtr, 4, OPERATION, void, Tsk, List, U32) \
    X(resetTimingAttributeU32, 4, OPERATION, void, Tsk, List, U32) \
    X(resetTimingAttributeU64, 4, OPERATION, void, Tsk, List, U32) \
    X(resetReadAttributeBool, 4, OPERATION, void, Tsk, List, U32) \
    X(resetReadAttributeI32, 4, OPERATION, void, Tsk, List, U32) \
    X(resetReadAttributeOffset, 4, OPERATION, void, Tsk, List, U32) \
    X(resetReadAttributeSize, 4, OPERATION, void, Tsk, List, U32) \
    X(resetReadAttributeString, 4, OPERATION, void, Tsk, List, U32) \
    X(resetReadAttributeStringVtr, 4, OPERATION, void, Tsk, List, U32) \
    X(resetReadAttributeU32, 4, OPERATION, void, Tsk, List, U32) \
    X(resetReadAttributeU64, 4, OPERATION, void, Tsk, List, U32) \
    X(resetWriteAttributeI32, 4, OPERATION, void, Tsk, List, U32) \
    X(resetWriteAttributeOffset, 4, OPERATION, void, Tsk, List, U32) \
    X(setBufferAttributeSize, 5, OPERATION, void, Tsk, List, U32, U64) \
    X(setChannelAttributeAbsoluteTime, 5, OPERATION, void, Tsk, List, U32, Time) \
    X(setChannelAttributeBool, 5, OPERATION, void, Tsk, List, U32, Bool) \
    X(setChannelAttributeF64, 5, OPERATION, void, Tsk, List, U32, F64) \
    X(setChannelAttributeF64Vtr, 5, OPERATION, void, Tsk, List, U32, ViewF) \
    X(setChannelAttributeI32, 5, OPERATION, void, Tsk, List, U32, I32) \
    X(setChannelAttributeI32Vtr, 5, OPERATION, void, Tsk, List, U32, ViewI) \
    X(setChannelAttributeString, 5, OPERATION, void, Tsk, List, U32, Text) \
    X(setChannelAttributeStringVtr, 5, OPERATION, void, Tsk, List, U32, List) \
    X(setChannelAttributeU32, 5, OPERATION, void, Tsk, List, U32, U32) \
    X(setChannelAttributeU32Vtr, 5, OPERATION, void, Tsk, List, U32, ViewU) \
    X(setDeviceAttributeBool, 5, OPERATION, void, Tsk, List, U32, Bool) \
    X(setDeviceAttributeF64, 5, OPERATION, void, Tsk, List, U32, F64) \
    X(setDeviceAttributeI32, 5, OPERATION, void, Tsk, List, U32, I32) \
    X(setDeviceAttributeSize, 5, OPERATION, void, Tsk, List, U32, U64) \
    X(setDeviceAttributeU32, 5, OPERATION, void, Tsk, List, U32, U32) \
    X(setTaskAttributeBool, 4, OPERATION, void, Tsk, U32, Bool) \
    X(setTaskAttributeI32, 4, OPERATION, void, Tsk, U32, I32) \
    X(setTaskAttributeString, 4, OPERATION, void, Tsk, U32, Text) \
    X(setTaskAttributeStringVtr, 4, OPERATION, void, Tsk, U32, List) \
    X(setTimingAttributeAbsoluteTime, 5, OPERATION, void, Tsk, List, U32, Time) \
    X(setTimingAttributeBool, 5, OPERATION, void, Tsk, List, U32, Bool) \
    X(setTimingAttributeF64, 5, OPERATION, void, Tsk, List, U32, F64) \
    X(setTimingAttributeF64Vtr, 5, OPERATION, void, Tsk, List, U32, ViewF) \
    X(setTimingAttributeI32, 5, OPERATION, void, Tsk, List, U32, I32) \
    X(setTimingAttributeI32Vtr, 5, OPERATION, void, Tsk, List, U32, ViewI) \
    X(setTimingAttributeString, 5, OPERATION, void, Tsk, List, U32, Text) \
    X(setTimingAttributeStringVtr, 5, OPERATION, void, Tsk, List, U32, List) \
    X(setTimingAttributeU32, 5, OPERATION, void, Tsk, List, U32, U32) \
    X(setTimingAttributeU64, 5, OPERATION, void, Tsk, List, U32, U64) \
    X(setReadAttributeBool, 5, OPERATION, void, Tsk, List, U32, Bool) \
    X(setReadAttributeI32, 5, OPERATION, void, Tsk, List, U32, I32) \
    X(setReadAttributeOffset, 5, OPERATION, void, Tsk, List, U32, I64) \
    X(setReadAttributeSize, 5, OPERATION, void, Tsk, List, U32, U64) \
    X(setReadAttributeString, 5, OPERATION, void, Tsk, List, U32, Text) \
    X(setReadAttributeStringVtr, 5, OPERATION, void, Tsk, List, U32, List) \
    X(setReadAttributeU32, 5, OPERATION, void, Tsk, List, U32, U32) \
    X(setReadAttributeU64, 5, OPERATION, void, Tsk, List, U32, U64) \
    X(setWriteAttributeI32, 5, OPERATION, void, Tsk, List, U32, I32) \
    X(setWriteAttributeOffset, 5, OPERATION, void, Tsk, List, U32, I64) \
    X(readScaledScalarF64, 5, OPERATION, I64, Tsk, U32, F64, F64Out) \
    X(readBinaryScalarU32, 5, OPERATION, I64, Tsk, U32, F64, U32Out) \
    X(readLineScalarU8, 5, OPERATION, I64, Tsk, U32, F64, ByteOut) \
    X(readPortScalarU8, 5, OPERATION, I64, Tsk, U32, F64, ByteOut) \
    X(readPortScalarU16, 5, OPERATION, I64, Tsk, U32, F64, U16Out) \
    X(readPortScalarU32, 5, OPERATION, I64, Tsk, U32, F64, U32Out) \
    X(readScalarCounterDutyCycleAndFrequencyF64, 5, OPERATION, I64, Tsk, U32, F64, PairFOut) \
    X(readScalarCounterHighAndLowTicksU32, 5, OPERATION, I64, Tsk, U32, F64, PairUOut) \
    X(readScalarCounterHighAndLowTimesF64, 5, OPERATION, I64, Tsk, U32, F64, PairFOut) \
    X(readBinaryVectorI16, 7, OPERATION, I64, Tsk, U32, BufI16, Layout, I64, F64) \
    X(readBinaryVectorI32, 7, OPERATION, I64, Tsk, U32, BufI32, Layout, I64, F64) \
    X(readBinaryVectorU16, 7, OPERATION, I64, Tsk, U32, BufU16, Layout, I64, F64) \
    X(readBinaryVectorU32, 7, OPERATION, I64, Tsk, U32, BufU32, Layout, I64, F64) \
    X(readRawI8, 7, OPERATION, I64, Tsk, U32, BufI8, I64, F64, I64Out) \
    X(readRawI16, 7, OPERATION, I64, Tsk, U32, BufI16, I64, F64, I64Out) \
    X(readRawI32, 7, OPERATION, I64, Tsk, U32, BufI32, I64, F64, I64Out) \
    X(readRawU8, 7, OPERATION, I64, Tsk, U32, BufU8, I64, F64, I64Out) \
    X(readRawU16, 7, OPERATION, I64, Tsk, U32, BufU16, I64, F64, I64Out) \
    X(readRawU32, 7, OPERATION, I64, Tsk, U32, BufU32, I64, F64, I64Out) \
    X(readScaledVectorF64, 7, OPERATION, I64, Tsk, U32, BufF64, Layout, I64, F64) \
    X(readScaledVectorDurationF64, 7, OPERATION, I64, Tsk, U32, BufF64, Layout, F64, F64) \
    X(readVectorCounterDutyCycleAndFrequencyF64, 7, OPERATION, I64, Tsk, U32, BufPairF, Layout, I64, F64) \
    X(readVectorCounterHighAndLowTimesF64, 7, OPERATION, I64, Tsk, U32, BufPairF, Layout, I64, F64) \
    X(readVectorCounterHighAndLowTicksU32, 7, OPERATION, I64, Tsk, U32, BufPairU, Layout, I64, F64) \
    X(readLineVectorU8, 7, OPERATION, I64, Tsk, U32, BufLines, Layout, I64, F64) \
    X(readPortVectorU8, 7, OPERATION, I64, Tsk, U32, BufU8, Layout, I64, F64) \
    X(readPortVectorU16, 7, OPERATION, I64, Tsk, U32, BufU16, Layout, I64, F64) \
    X(readPortVectorU32, 7, OPERATION, I64, Tsk, U32, BufU32, Layout, I64, F64) \
    X(readDigitalWaveformVectorU8, 7, OPERATION, I64, Tsk, U32, BufLines, Layout, I64, F64) \
    X(readDigitalWaveformVectorDurationU8, 7, OPERATION, I64, Tsk, U32, BufLines, Layout, F64, F64) \
    X(writeScaledScalarF64, 6, OPERATION, I64, Tsk, U32, Bool, F64, F64) \
    X(writeScalarCounterDutyCycleAndFrequencyF64, 6, OPERATION, I64, Tsk, U32, Bool, F64, PairF) \
    X(writeScalarCounterHighAndLowTicksU32, 6, OPERATION, I64, Tsk, U32, Bool, F64, PairU) \
    X(writeScalarCounterHighAndLowTimesF64, 6, OPERATION, I64, Tsk, U32, Bool, F64, PairF) \
    X(writeLineScalarU8, 6, OPERATION, I64, Tsk, U32, Bool, F64, U8) \
    X(writePortScalarU8, 6, OPERATION, I64, Tsk, U32, Bool, F64, U8) \
    X(writePortScalarU16, 6, OPERATION, I64, Tsk, U32, Bool, F64, U16) \
    X(writePortScalarU32, 6, OPERATION, I64, Tsk, U32, Bool, F64, U32) \
    X(writeScaledVectorF64, 7, OPERATION, I64, Tsk, U32, SrcF64, Layout, Bool, F64) \
    X(writeVectorCounterDutyCycleAndFrequencyF64, 7, OPERATION, I64, Tsk, U32, SrcPairF, Layout, Bool, F64) \
    X(writeVectorCounterHighAndLowTimesF64, 7, OPERATION, I64, Tsk, U32, SrcPairF, Layout, Bool, F64) \
    X(writeVectorCounterHighAndLowTicksU32, 7, OPERATION, I64, Tsk, U32, SrcPairU, Layout, Bool, F64) \
    X(writeBinaryVectorI16, 7, OPERATION, I64, Tsk, U32, SrcI16, Layout, Bool, F64) \
    X(writeBinaryVectorI32, 7, OPERATION, I64, Tsk, U32, SrcI32, Layout, Bool, F64) \
    X(writeLineVectorU8, 7, OPERATION, I64, Tsk, U32, SrcLines, Layout, Bool, F64) \
    X(writePortVectorU8, 7, OPERATION, I64, Tsk, U32, SrcU8, Layout, Bool, F64) \
    X(writePortVectorU16, 7, OPERATION, I64, Tsk, U32, SrcU16, Layout, Bool, F64) \
    X(writePortVectorU32, 7, OPERATION, I64, Tsk, U32, SrcU32, Layout, Bool, F64) \
    X(writeDigitalWaveformVectorU8, 7, OPERATION, I64, Tsk, U32, SrcLines, Layout, Bool, F64) \
    X(writeRawI8, 6, OPERATION, I64, Tsk, U32, SrcI8, Bool, F64) \
    X(writeRawI16, 6, OPERATION, I64, Tsk, U32, SrcI16, Bool, F64) \
    X(writeRawI32, 6, OPERATION, I64, Tsk, U32, SrcI32, Bool, F64) \
    X(writeRawU8, 6, OPERATION, I64, Tsk, U32, SrcU8, Bool, F64) \
    X(writeRawU16, 6, OPERATION, I64, Tsk, U32, SrcU16, Bool, F64) \
    X(writeRawU32, 6, OPERATION, I64, Tsk, U32, SrcU32, Bool, F64) \
    X(configureLogging, 6, OPERATION, void, Tsk, Text, U32, Text, U32) \
    X(saveTask, 8, OPERATION, void, Tsk, Text, Text, Bool, Bool, Bool, Bool) \
    X(saveTaskToString, 6, OPERATION, void, Tsk, Text, Text, U32, Str) \
    X(saveChannel, 9, OPERATION, void, Tsk, Text, Text, Text, Bool, Bool, Bool, Bool) \
    X(startNewFile, 3, OPERATION, void, Tsk, Text) \
    X(waitForNextSampleClock, 4, OPERATION, void, Tsk, F64, ByteOut) \
    X(waitForValidTimestamp, 5, OPERATION, void, Tsk, U32, F64, TimeOut) \
    X(setCJCParameters, 5, OPERATION, void, Tsk, List, U32, Text) \
    X(setCustomWaveformAttributeBool, 5, OPERATION, void, Tsk, List, Text, Bool) \
    X(setCustomWaveformAttributeF64, 5, OPERATION, void, Tsk, List, Text, F64) \
    X(setCustomWaveformAttributeI32, 5, OPERATION, void, Tsk, List, Text, I32) \
    X(setCustomWaveformAttributeString, 5, OPERATION, void, Tsk, List, Text, Text) \
    X(controlWatchdogTask, 3, OPERATION, void, Tsk, U32) \
    X(sendSoftwareTrigger, 4, OPERATION, void, Tsk, U32, Text) \
    X(registerEveryNSamplesEvent, 6, OPERATION, U64, Tsk, U32, U32, Bool, Event) \
    X(registerDoneEvent, 4, OPERATION, U64, Tsk, Bool, Event) \
    X(registerSignalEvent, 5, OPERATION, U64, Tsk, U32, Bool, Event) \
    X(unregisterEvent, 3, OPERATION, void, Tsk, U64) \
    X(configureTimingSourceSignalFromTask, 4, OPERATION, void, Tsk, Text, U32) \
    X(configureTimingSourceFrequency, 4, OPERATION, void, Tsk, Text, U32) \
    X(configureTimingSourceDigitalEdgeUsingCounter, 5, OPERATION, void, Tsk, Text, U32, U32) \
    X(configureTimingSourceDigitalChangeDetection, 4, OPERATION, void, Tsk, Text, U32) \
    X(createTimingSource, 2, OPERATION, Tsrc, Tsk) \
    X(setSchedulerAction, 3, OPERATION, void, Tsrc, Action) \
    X(addSignalEventObserver, 3, OPERATION, U32, Tsrc, U32) \
    X(removeSignalEventObserver, 3, OPERATION, void, Tsrc, U32) \
    X(reportError, 5, OPERATION, void, Tsrc, I32, Text, I32) \
    X(destroyTimingSource, 2, LIFECYCLE, void, Tsrc)

// clang-format on
