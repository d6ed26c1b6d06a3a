#pragma once
// The enumerations under which the call log records the settings of channel creators: the id
// that goes with a value in its {enumeration, value} record. Like settings of different creators
// share one id.

#include "foundation/report/namedValues.h"

#include <cstdint>

namespace channelEnumerations {

inline constexpr int32_t kACExcitWireModeEnum = 6349;
inline constexpr int32_t kAOCurrentUnitsEnum = 4361;
inline constexpr int32_t kAOVoltageUnitsEnum = 4484;
inline constexpr int32_t kAccelChargeSensitivityUnitsEnum = 12564;
inline constexpr int32_t kAccelSensitivityUnitsEnum = 8604;
inline constexpr int32_t kAccelUnitsEnum = 1651;
inline constexpr int32_t kAngEncoderUnitsEnum = 6310;
inline constexpr int32_t kAngVelocityUnitsEnum = 12504;
inline constexpr int32_t kAngularPositionUnitsEnum = 2167;
inline constexpr int32_t kBridgeConfigEnum = 135;
inline constexpr int32_t kBridgeUnitsEnum = 12178;
inline constexpr int32_t kCIPulseFreqUnitsEnum = 12043;
inline constexpr int32_t kCIPulseTimeUnitsEnum = 12051;
inline constexpr int32_t kCOPulseFreqUnitsEnum = 6357;
inline constexpr int32_t kCOPulseTimeUnitsEnum = 6358;
inline constexpr int32_t kChannelTypeEnum = 6271;
inline constexpr int32_t kChargeUnitsEnum = 12562;
inline constexpr int32_t kCjcSourceEnum = 4149;
inline constexpr int32_t kCountDirectionEnum = 1686;
inline constexpr int32_t kCountEdgesEdgeEnum = 1687;
inline constexpr int32_t kCurrentRMSUnitsEnum = 6115;
inline constexpr int32_t kCurrentUnitsEnum = 1793;
inline constexpr int32_t kDecodingTypeEnum = 8678;
inline constexpr int32_t kDutyCycleStartingEdgeEnum = 12434;
inline constexpr int32_t kElectricalUnitsEnum = 12167;
inline constexpr int32_t kExcitationSourceEnum = 6132;
inline constexpr int32_t kForceSensitivityUnitsEnum = 12161;
inline constexpr int32_t kForceUnitsEnum = 12149;
inline constexpr int32_t kFreqMeasMethodEnum = 324;
inline constexpr int32_t kFreqStartingEdgeEnum = 1945;
inline constexpr int32_t kFreqUnitsEnum = 6305;
inline constexpr int32_t kFrequencyUnitsEnum = 2054;
inline constexpr int32_t kFuncGenTypeEnum = 10776;
inline constexpr int32_t kGPSSyncMethodEnum = 4242;
inline constexpr int32_t kGPSTimestampUnitsEnum = 8883;
inline constexpr int32_t kIdleStateEnum = 4464;
inline constexpr int32_t kLVDTSensitivityUnitsEnum = 8602;
inline constexpr int32_t kLinEncoderUnitsEnum = 6313;
inline constexpr int32_t kLinVelocityUnitsEnum = 12506;
inline constexpr int32_t kLinearPositionUnitsEnum = 2320;
inline constexpr int32_t kPeriodMeasMethodEnum = 6444;
inline constexpr int32_t kPeriodStartingEdgeEnum = 2130;
inline constexpr int32_t kPeriodUnitsEnum = 6307;
inline constexpr int32_t kPhysicalUnitsEnum = 12168;
inline constexpr int32_t kPressureUnitsEnum = 12150;
inline constexpr int32_t kProxProbeSensitivityUnitsEnum = 10943;
inline constexpr int32_t kProxProbeUnitsEnum = 10944;
inline constexpr int32_t kPulseWidthStartingEdgeEnum = 2085;
inline constexpr int32_t kPulseWidthUnitsEnum = 2083;
inline constexpr int32_t kRVDTSensitivityUnitsEnum = 8603;
inline constexpr int32_t kResistanceConfigEnum = 6273;
inline constexpr int32_t kResistanceUnitsEnum = 2389;
inline constexpr int32_t kRosetteTypeEnum = 12286;
inline constexpr int32_t kRtdTypeEnum = 4146;
inline constexpr int32_t kSemiPeriodUnitsEnum = 6319;
inline constexpr int32_t kShuntResistorLocEnum = 6130;
inline constexpr int32_t kSoundPressureUnitsEnum = 5416;
inline constexpr int32_t kStrainConfigEnum = 2434;
inline constexpr int32_t kStrainUnitsEnum = 2433;
inline constexpr int32_t kTemperatureUnitsEnum = 4147;
inline constexpr int32_t kTerminalConfigEnum = 4247;
inline constexpr int32_t kThermocoupleTypeEnum = 4176;
inline constexpr int32_t kTorqueUnitsEnum = 12151;
inline constexpr int32_t kTwoEdgeSepFirstEdgeEnum = 2099;
inline constexpr int32_t kTwoEdgeSepSecondEdgeEnum = 2100;
inline constexpr int32_t kTwoEdgeSepUnitsEnum = 6316;
inline constexpr int32_t kVelocitySensitivityUnitsEnum = 12279;
inline constexpr int32_t kVelocityUnitsEnum = 12276;
inline constexpr int32_t kVoltageRMSUnitsEnum = 6114;
inline constexpr int32_t kVoltageUnitsEnum = 4244;
inline constexpr int32_t kZidxPhaseEnum = 2185;

// How a digital channel groups its lines; the call log records the grouping by name.
inline constexpr calllog::NamedValue kLineGroupingNames[] = {{0, "SingleLinePerChannel"},
                                                             {1, "MultipleLinesPerChannel"}};

} // namespace channelEnumerations
