// Analog-input force, pressure and torque channels over a bridge sensor, scaled by two points, a
// table or a pair of polynomials. The three quantities of one scaling differ only in their name,
// the enumeration of their units and their operation.

#include "zuotai_tt/channelEnumerations.h"
#include "zuotai_tt/frames/channelCreation.h"
#include "zuotai_tt_mbcs/channels.h"

#include <cstddef>
#include <tuple>
#include <utility>

namespace {

using namespace channelEnumerations;

using namespace frames::creator;
using zumivraRedir::ITask;

// The arguments before the scaling, which every bridge creator has.
struct Bridge {
    OtString physicalChannelName;
    OtString channelNameIn;
    double minVal;
    double maxVal;
    Enum units;
    int32_t bridgeConfig;
    int32_t voltageExcitSource;
    double voltageExcitVal;
    double nominalBridgeResistance;
};

// The bridge's arguments, the scaling's in their own order, then the custom scale name.
template <class Operation, class... Scaling>
int32_t createBridgeChannel(frames::Creator creator, Operation operation, const Bridge& bridge,
                            std::tuple<Scaling...> scaling, OtString customScaleName)
{
    return std::apply(
        [&](Scaling&... each) {
            return frames::createChannelNameFirst(
                creator, operation, Text{"physicalChannelName", bridge.physicalChannelName},
                Text{"channelNameIn", bridge.channelNameIn}, F64{"minVal", bridge.minVal}, F64{"maxVal", bridge.maxVal},
                bridge.units, Enum{"bridgeConfig", kBridgeConfigEnum, bridge.bridgeConfig},
                Enum{"voltageExcitSource", kExcitationSourceEnum, bridge.voltageExcitSource},
                F64{"voltageExcitVal", bridge.voltageExcitVal},
                F64{"nominalBridgeResistance", bridge.nominalBridgeResistance}, std::move(each)...,
                Trimmed{"customScaleName", customScaleName});
        },
        scaling);
}

// Both electrical values before their units, then both physical values before theirs.
std::tuple<F64, F64, Enum, F64, F64, Enum> twoPointLin(double firstElectricalValue, double secondElectricalValue,
                                                       int32_t electricalUnits, double firstPhysicalValue,
                                                       double secondPhysicalValue, int32_t physicalUnits)
{
    return {F64{"firstElectricalValue", firstElectricalValue},
            F64{"secondElectricalValue", secondElectricalValue},
            Enum{"electricalUnits", kElectricalUnitsEnum, electricalUnits},
            F64{"firstPhysicalValue", firstPhysicalValue},
            F64{"secondPhysicalValue", secondPhysicalValue},
            Enum{"physicalUnits", kPhysicalUnitsEnum, physicalUnits}};
}

// Each array before its units.
std::tuple<F64Array, Enum, F64Array, Enum> table(OtArray electricalValues, int32_t electricalUnits,
                                                 OtArray physicalValues, int32_t physicalUnits)
{
    return {F64Array{"electricalValues", electricalValues},
            Enum{"electricalUnits", kElectricalUnitsEnum, electricalUnits}, F64Array{"physicalValues", physicalValues},
            Enum{"physicalUnits", kPhysicalUnitsEnum, physicalUnits}};
}

// Both coefficient arrays before both units.
std::tuple<F64Array, F64Array, Enum, Enum> polynomial(OtArray forwardCoeffs, OtArray reverseCoeffs,
                                                      int32_t electricalUnits, int32_t physicalUnits)
{
    return {F64Array{"forwardCoeffs", forwardCoeffs}, F64Array{"reverseCoeffs", reverseCoeffs},
            Enum{"electricalUnits", kElectricalUnitsEnum, electricalUnits},
            Enum{"physicalUnits", kPhysicalUnitsEnum, physicalUnits}};
}

} // namespace

// ---- Force ----

KEX_EXPORT int32_t KexCreateAIForceBridgeTwoPointLinChan(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString physicalChannelName, OtString channelNameIn,
    double minVal, double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
    double voltageExcitVal, double nominalBridgeResistance, double firstElectricalValue, double secondElectricalValue,
    int32_t electricalUnits, double firstPhysicalValue, double secondPhysicalValue, int32_t physicalUnits,
    OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return createBridgeChannel(
        {"KexCreateAIForceBridgeTwoPointLinChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIForceBridgeTwoPointLinChannel,
        {physicalChannelName, channelNameIn, minVal, maxVal, Enum{"units", kForceUnitsEnum, units}, bridgeConfig,
         voltageExcitSource, voltageExcitVal, nominalBridgeResistance},
        twoPointLin(firstElectricalValue, secondElectricalValue, electricalUnits, firstPhysicalValue,
                    secondPhysicalValue, physicalUnits),
        customScaleName);
}

KEX_EXPORT int32_t KexCreateAIForceBridgeTableChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                   OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                   double maxVal, int32_t units, int32_t bridgeConfig,
                                                   int32_t voltageExcitSource, double voltageExcitVal,
                                                   double nominalBridgeResistance, OtArray electricalValues,
                                                   int32_t electricalUnits, OtArray physicalValues,
                                                   int32_t physicalUnits, OtString customScaleName,
                                                   OtString channelNamesOut, OtString errorInfo)
{
    return createBridgeChannel(
        {"KexCreateAIForceBridgeTableChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIForceBridgeTableChannel,
        {physicalChannelName, channelNameIn, minVal, maxVal, Enum{"units", kForceUnitsEnum, units}, bridgeConfig,
         voltageExcitSource, voltageExcitVal, nominalBridgeResistance},
        table(electricalValues, electricalUnits, physicalValues, physicalUnits), customScaleName);
}

KEX_EXPORT int32_t KexCreateAIForceBridgePolynomialChan(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString physicalChannelName, OtString channelNameIn,
    double minVal, double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
    double voltageExcitVal, double nominalBridgeResistance, OtArray forwardCoeffs, OtArray reverseCoeffs,
    int32_t electricalUnits, int32_t physicalUnits, OtString customScaleName, OtString channelNamesOut,
    OtString errorInfo)
{
    return createBridgeChannel(
        {"KexCreateAIForceBridgePolynomialChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIForceBridgePolynomialChannel,
        {physicalChannelName, channelNameIn, minVal, maxVal, Enum{"units", kForceUnitsEnum, units}, bridgeConfig,
         voltageExcitSource, voltageExcitVal, nominalBridgeResistance},
        polynomial(forwardCoeffs, reverseCoeffs, electricalUnits, physicalUnits), customScaleName);
}

// ---- Pressure ----

KEX_EXPORT int32_t KexCreateAIPressureBridgeTwoPointLinChan(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString physicalChannelName, OtString channelNameIn,
    double minVal, double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
    double voltageExcitVal, double nominalBridgeResistance, double firstElectricalValue, double secondElectricalValue,
    int32_t electricalUnits, double firstPhysicalValue, double secondPhysicalValue, int32_t physicalUnits,
    OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return createBridgeChannel(
        {"KexCreateAIPressureBridgeTwoPointLinChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIPressureBridgeTwoPointLinChannel,
        {physicalChannelName, channelNameIn, minVal, maxVal, Enum{"units", kPressureUnitsEnum, units}, bridgeConfig,
         voltageExcitSource, voltageExcitVal, nominalBridgeResistance},
        twoPointLin(firstElectricalValue, secondElectricalValue, electricalUnits, firstPhysicalValue,
                    secondPhysicalValue, physicalUnits),
        customScaleName);
}

KEX_EXPORT int32_t KexCreateAIPressureBridgeTableChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                      OtString physicalChannelName, OtString channelNameIn,
                                                      double minVal, double maxVal, int32_t units, int32_t bridgeConfig,
                                                      int32_t voltageExcitSource, double voltageExcitVal,
                                                      double nominalBridgeResistance, OtArray electricalValues,
                                                      int32_t electricalUnits, OtArray physicalValues,
                                                      int32_t physicalUnits, OtString customScaleName,
                                                      OtString channelNamesOut, OtString errorInfo)
{
    return createBridgeChannel(
        {"KexCreateAIPressureBridgeTableChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIPressureBridgeTableChannel,
        {physicalChannelName, channelNameIn, minVal, maxVal, Enum{"units", kPressureUnitsEnum, units}, bridgeConfig,
         voltageExcitSource, voltageExcitVal, nominalBridgeResistance},
        table(electricalValues, electricalUnits, physicalValues, physicalUnits), customScaleName);
}

KEX_EXPORT int32_t KexCreateAIPressureBridgePolynomialChan(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString physicalChannelName, OtString channelNameIn,
    double minVal, double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
    double voltageExcitVal, double nominalBridgeResistance, OtArray forwardCoeffs, OtArray reverseCoeffs,
    int32_t electricalUnits, int32_t physicalUnits, OtString customScaleName, OtString channelNamesOut,
    OtString errorInfo)
{
    return createBridgeChannel(
        {"KexCreateAIPressureBridgePolynomialChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAIPressureBridgePolynomialChannel,
        {physicalChannelName, channelNameIn, minVal, maxVal, Enum{"units", kPressureUnitsEnum, units}, bridgeConfig,
         voltageExcitSource, voltageExcitVal, nominalBridgeResistance},
        polynomial(forwardCoeffs, reverseCoeffs, electricalUnits, physicalUnits), customScaleName);
}

// ---- Torque ----

KEX_EXPORT int32_t KexCreateAITorqueBridgeTwoPointLinChan(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString physicalChannelName, OtString channelNameIn,
    double minVal, double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
    double voltageExcitVal, double nominalBridgeResistance, double firstElectricalValue, double secondElectricalValue,
    int32_t electricalUnits, double firstPhysicalValue, double secondPhysicalValue, int32_t physicalUnits,
    OtString customScaleName, OtString channelNamesOut, OtString errorInfo)
{
    return createBridgeChannel(
        {"KexCreateAITorqueBridgeTwoPointLinChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAITorqueBridgeTwoPointLinChannel,
        {physicalChannelName, channelNameIn, minVal, maxVal, Enum{"units", kTorqueUnitsEnum, units}, bridgeConfig,
         voltageExcitSource, voltageExcitVal, nominalBridgeResistance},
        twoPointLin(firstElectricalValue, secondElectricalValue, electricalUnits, firstPhysicalValue,
                    secondPhysicalValue, physicalUnits),
        customScaleName);
}

KEX_EXPORT int32_t KexCreateAITorqueBridgeTableChan(const uint32_t* applicationInstance, uintptr_t taskRefnum,
                                                    OtString physicalChannelName, OtString channelNameIn, double minVal,
                                                    double maxVal, int32_t units, int32_t bridgeConfig,
                                                    int32_t voltageExcitSource, double voltageExcitVal,
                                                    double nominalBridgeResistance, OtArray electricalValues,
                                                    int32_t electricalUnits, OtArray physicalValues,
                                                    int32_t physicalUnits, OtString customScaleName,
                                                    OtString channelNamesOut, OtString errorInfo)
{
    return createBridgeChannel(
        {"KexCreateAITorqueBridgeTableChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAITorqueBridgeTableChannel,
        {physicalChannelName, channelNameIn, minVal, maxVal, Enum{"units", kTorqueUnitsEnum, units}, bridgeConfig,
         voltageExcitSource, voltageExcitVal, nominalBridgeResistance},
        table(electricalValues, electricalUnits, physicalValues, physicalUnits), customScaleName);
}

KEX_EXPORT int32_t KexCreateAITorqueBridgePolynomialChan(
    const uint32_t* applicationInstance, uintptr_t taskRefnum, OtString physicalChannelName, OtString channelNameIn,
    double minVal, double maxVal, int32_t units, int32_t bridgeConfig, int32_t voltageExcitSource,
    double voltageExcitVal, double nominalBridgeResistance, OtArray forwardCoeffs, OtArray reverseCoeffs,
    int32_t electricalUnits, int32_t physicalUnits, OtString customScaleName, OtString channelNamesOut,
    OtString errorInfo)
{
    return createBridgeChannel(
        {"KexCreateAITorqueBridgePolynomialChan", applicationInstance, taskRefnum, channelNamesOut, errorInfo},
        &ITask::createAITorqueBridgePolynomialChannel,
        {physicalChannelName, channelNameIn, minVal, maxVal, Enum{"units", kTorqueUnitsEnum, units}, bridgeConfig,
         voltageExcitSource, voltageExcitVal, nominalBridgeResistance},
        polynomial(forwardCoeffs, reverseCoeffs, electricalUnits, physicalUnits), customScaleName);
}
