// The force, pressure and torque bridge creators: what each export hands its plug-in entry and
// records in the call log, and the scaling arrays of the table and polynomial creators that are
// absent, empty or invalid (their views, their records).

#include "callLogView.h"
#include "creatorTable.h"
#include "hostInputArrays.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::countParam;
using testsupport::CreatorArgs;
using testsupport::CreatorCase;
using testsupport::enumParam;
using testsupport::f64ArrayParam;
using testsupport::f64Param;
using testsupport::textParam;

constexpr int32_t kInvalidParameter = -52005;

// The enumerations under which the call log records the settings.
constexpr int32_t kForceUnitsEnum = 12149;
constexpr int32_t kPressureUnitsEnum = 12150;
constexpr int32_t kTorqueUnitsEnum = 12151;
constexpr int32_t kBridgeConfigEnum = 135;
constexpr int32_t kExcitationSourceEnum = 6132;
constexpr int32_t kElectricalUnitsEnum = 12167;
constexpr int32_t kPhysicalUnitsEnum = 12168;

// The settings of the array cases' calls, each distinct so that a value in the wrong place shows.
constexpr int32_t kNewtons = 15875;
constexpr int32_t kPascals = 10081;
constexpr int32_t kNewtonMeters = 15881;
constexpr double kMinVal = -10.5;
constexpr double kMaxVal = 20.25;
constexpr int32_t kFullBridge = 10182;
constexpr int32_t kInternalExcitation = 10200;
constexpr double kExcitVal = 2.5;
constexpr double kNominalResistance = 350;
constexpr int32_t kElectricalUnits = 15897;
constexpr int32_t kPhysicalUnits = 10219;

const std::vector<double> kThree = {0.5, -1.25, 2};

// The host's handles of one call.
struct Handles {
    uintptr_t refnum;
    OtString physical;
    OtString name;
    OtArray first; // the scaling's first array (electrical values, forward coefficients)
    OtArray second;
    OtString scale;
    OtString namesOut;
    OtString errorInfo;
};
using Call = int32_t (*)(const Handles&, int32_t units);

template <auto Export> int32_t table(const Handles& h, int32_t units)
{
    return Export(nullptr, h.refnum, h.physical, h.name, kMinVal, kMaxVal, units, kFullBridge, kInternalExcitation,
                  kExcitVal, kNominalResistance, h.first, kElectricalUnits, h.second, kPhysicalUnits, h.scale,
                  h.namesOut, h.errorInfo);
}
template <auto Export> int32_t polynomial(const Handles& h, int32_t units)
{
    return Export(nullptr, h.refnum, h.physical, h.name, kMinVal, kMaxVal, units, kFullBridge, kInternalExcitation,
                  kExcitVal, kNominalResistance, h.first, h.second, kElectricalUnits, kPhysicalUnits, h.scale,
                  h.namesOut, h.errorInfo);
}

// What a test hands in for an array.
enum class Array { absent, empty, three, withoutBlock, negativeCount };

class AIBridgeTest : public testsupport::TaskExportTest {
protected:
    void TearDown() override
    {
        arrays_.disposeAll();
        TaskExportTest::TearDown();
    }

    Handles handles(uintptr_t refnum, Array first, Array second)
    {
        return {refnum,       text("Dev1/ai0"),     text("bridge"), make(first),
                make(second), text(" \tscale\r\n"), text("old"),    text("")};
    }
    OtArray make(Array array)
    {
        switch (array) {
        case Array::absent:
            return nullptr;
        case Array::empty:
            return arrays_.f64({});
        case Array::three:
            return arrays_.f64(kThree);
        case Array::withoutBlock:
            return &noBlock_;
        case Array::negativeCount:
            return arrays_.counted<OtArray>(-1);
        }
        return nullptr;
    }
    std::vector<std::string> pluginCalls() { return testsupport::creatorCalls(plugin()); }

private:
    testsupport::HostInputArrays arrays_{host_};
    OtArrayBlock* noBlock_ = nullptr;
};

// The names of the parameter records in their order; an index out of its place shows as "?".
std::vector<std::string> parameterNames(const std::vector<KivRecord>& records)
{
    std::vector<std::string> names;
    for (const KivRecord& record : records) {
        if (record.kind == kKivParam) names.push_back(record.index == names.size() ? record.name : "?");
        if (record.kind == kKivEndParams) names.push_back("end " + std::to_string(record.index));
    }
    return names;
}

std::vector<std::string> withHead(std::vector<std::string> scaling)
{
    std::vector<std::string> names = {
        "taskName", "channelNameIn", "physicalChannelName", "minVal",          "maxVal",
        "units",    "bridgeConfig",  "voltageExcitSource",  "voltageExcitVal", "nominalBridgeResistance"};
    names.insert(names.end(), scaling.begin(), scaling.end());
    names.push_back("customScaleName");
    names.push_back("end " + std::to_string(names.size()));
    return names;
}

// ---- Every export: its entry and its records ----

const std::vector<CreatorCase> kForceRows = {
    CreatorCase{"ForceTwoPointLin",
                "KexCreateAIForceBridgeTwoPointLinChan",
                [](const CreatorArgs& a) {
                    return KexCreateAIForceBridgeTwoPointLinChan(nullptr, a.refnum, a.text("Dev1/ai0"),
                                                                 a.text("forceLin"), -10.5, 20.25, 15875, 10182, 10200,
                                                                 2.5, 350.0, 0.125, 2.75, 15897, 1.5, 300.0, 10219,
                                                                 a.text(" \tlinScale\r\n"), a.namesOut, a.errorInfo);
                },
                "forceLin",
                "createAIForceBridgeTwoPointLinChannel(task1,\"Dev1/ai0\",\"forceLin\",-10.5,20.25,15875,10182,10200,"
                "2.5,350,0.125,2.75,15897,1.5,300,10219,\"linScale\"",
                {textParam("channelNameIn", "forceLin"), textParam("physicalChannelName", "Dev1/ai0"),
                 f64Param("minVal", -10.5), f64Param("maxVal", 20.25), enumParam("units", kForceUnitsEnum, 15875),
                 enumParam("bridgeConfig", kBridgeConfigEnum, 10182),
                 enumParam("voltageExcitSource", kExcitationSourceEnum, 10200), f64Param("voltageExcitVal", 2.5),
                 f64Param("nominalBridgeResistance", 350.0), f64Param("firstElectricalValue", 0.125),
                 f64Param("secondElectricalValue", 2.75), enumParam("electricalUnits", kElectricalUnitsEnum, 15897),
                 f64Param("firstPhysicalValue", 1.5), f64Param("secondPhysicalValue", 300.0),
                 enumParam("physicalUnits", kPhysicalUnitsEnum, 10219),
                 textParam("customScaleName", " \tlinScale\r\n")}},
    CreatorCase{"ForceTable",
                "KexCreateAIForceBridgeTableChan",
                [](const CreatorArgs& a) {
                    return KexCreateAIForceBridgeTableChan(
                        nullptr, a.refnum, a.text("Dev1/ai1"), a.text("forceTable"), -11.5, 21.25, 15876, 10183, 10167,
                        3.5, 120.0, a.arrays.f64({0.5, -1.25, 2.0}), 15898,
                        a.arrays.f64({1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5}), 10220, a.text("tableScale "),
                        a.namesOut, a.errorInfo);
                },
                "forceTable",
                "createAIForceBridgeTableChannel(task1,\"Dev1/ai1\",\"forceTable\",-11.5,21.25,15876,10183,10167,3.5,"
                "120,[0.5,-1.25,2],15898,[1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5,10.5],10220,\"tableScale\"",
                {textParam("channelNameIn", "forceTable"), textParam("physicalChannelName", "Dev1/ai1"),
                 f64Param("minVal", -11.5), f64Param("maxVal", 21.25), enumParam("units", kForceUnitsEnum, 15876),
                 enumParam("bridgeConfig", kBridgeConfigEnum, 10183),
                 enumParam("voltageExcitSource", kExcitationSourceEnum, 10167), f64Param("voltageExcitVal", 3.5),
                 f64Param("nominalBridgeResistance", 120.0), countParam("electricalValues.size", 3),
                 f64ArrayParam("electricalValues", {0.5, -1.25, 2.0}),
                 enumParam("electricalUnits", kElectricalUnitsEnum, 15898), countParam("physicalValues.size", 10),
                 f64ArrayParam("physicalValues", {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5}),
                 enumParam("physicalUnits", kPhysicalUnitsEnum, 10220), textParam("customScaleName", "tableScale ")}},
    CreatorCase{"ForcePolynomial",
                "KexCreateAIForceBridgePolynomialChan",
                [](const CreatorArgs& a) {
                    return KexCreateAIForceBridgePolynomialChan(
                        nullptr, a.refnum, a.text("Dev1/ai2"), a.text("forcePoly"), -12.5, 22.25, 15877, 10184, 10168,
                        4.5, 1000.0, a.arrays.f64({0.25, -0.75, 3.0}),
                        a.arrays.f64({11.5, 12.5, 13.5, 14.5, 15.5, 16.5, 17.5, 18.5, 19.5, 20.5}), 15899, 10221,
                        a.text("\vpolyScale"), a.namesOut, a.errorInfo);
                },
                "forcePoly",
                "createAIForceBridgePolynomialChannel(task1,\"Dev1/ai2\",\"forcePoly\",-12.5,22.25,15877,10184,10168,"
                "4.5,1000,[0.25,-0.75,3],[11.5,12.5,13.5,14.5,15.5,16.5,17.5,18.5,19.5,20.5],15899,10221,\"polyScale\"",
                {textParam("channelNameIn", "forcePoly"), textParam("physicalChannelName", "Dev1/ai2"),
                 f64Param("minVal", -12.5), f64Param("maxVal", 22.25), enumParam("units", kForceUnitsEnum, 15877),
                 enumParam("bridgeConfig", kBridgeConfigEnum, 10184),
                 enumParam("voltageExcitSource", kExcitationSourceEnum, 10168), f64Param("voltageExcitVal", 4.5),
                 f64Param("nominalBridgeResistance", 1000.0), countParam("forwardCoeffs.size", 3),
                 f64ArrayParam("forwardCoeffs", {0.25, -0.75, 3.0}), countParam("reverseCoeffs.size", 10),
                 f64ArrayParam("reverseCoeffs", {11.5, 12.5, 13.5, 14.5, 15.5, 16.5, 17.5, 18.5}),
                 enumParam("electricalUnits", kElectricalUnitsEnum, 15899),
                 enumParam("physicalUnits", kPhysicalUnitsEnum, 10221), textParam("customScaleName", "\vpolyScale")}}};

const std::vector<CreatorCase> kPressureRows = {
    CreatorCase{
        "PressureTwoPointLin",
        "KexCreateAIPressureBridgeTwoPointLinChan",
        [](const CreatorArgs& a) {
            return KexCreateAIPressureBridgeTwoPointLinChan(
                nullptr, a.refnum, a.text("Dev2/ai3"), a.text("pressLin"), -13.5, 23.25, 10081, 10185, 10200, 5.25,
                350.5, 0.375, 3.75, 15900, 2.5, 400.0, 10222, a.text(" pressLinScale"), a.namesOut, a.errorInfo);
        },
        "pressLin",
        "createAIPressureBridgeTwoPointLinChannel(task1,\"Dev2/ai3\",\"pressLin\",-13.5,23.25,10081,10185,10200,5.25,"
        "350.5,0.375,3.75,15900,2.5,400,10222,\"pressLinScale\"",
        {textParam("channelNameIn", "pressLin"), textParam("physicalChannelName", "Dev2/ai3"),
         f64Param("minVal", -13.5), f64Param("maxVal", 23.25), enumParam("units", kPressureUnitsEnum, 10081),
         enumParam("bridgeConfig", kBridgeConfigEnum, 10185),
         enumParam("voltageExcitSource", kExcitationSourceEnum, 10200), f64Param("voltageExcitVal", 5.25),
         f64Param("nominalBridgeResistance", 350.5), f64Param("firstElectricalValue", 0.375),
         f64Param("secondElectricalValue", 3.75), enumParam("electricalUnits", kElectricalUnitsEnum, 15900),
         f64Param("firstPhysicalValue", 2.5), f64Param("secondPhysicalValue", 400.0),
         enumParam("physicalUnits", kPhysicalUnitsEnum, 10222), textParam("customScaleName", " pressLinScale")}},
    CreatorCase{"PressureTable",
                "KexCreateAIPressureBridgeTableChan",
                [](const CreatorArgs& a) {
                    return KexCreateAIPressureBridgeTableChan(
                        nullptr, a.refnum, a.text("Dev2/ai4"), a.text("pressTable"), -14.5, 24.25, 15893, 10186, 10167,
                        6.25, 120.5, a.arrays.f64({0.625, -1.5, 4.0}), 15901,
                        a.arrays.f64({21.5, 22.5, 23.5, 24.5, 25.5, 26.5, 27.5, 28.5, 29.5, 30.5}), 10223,
                        a.text("pressTableScale\t"), a.namesOut, a.errorInfo);
                },
                "pressTable",
                "createAIPressureBridgeTableChannel(task1,\"Dev2/ai4\",\"pressTable\",-14.5,24.25,15893,10186,10167,"
                "6.25,120.5,[0.625,-1.5,4],15901,[21.5,22.5,23.5,24.5,25.5,26.5,27.5,28.5,29.5,30.5],10223,"
                "\"pressTableScale\"",
                {textParam("channelNameIn", "pressTable"), textParam("physicalChannelName", "Dev2/ai4"),
                 f64Param("minVal", -14.5), f64Param("maxVal", 24.25), enumParam("units", kPressureUnitsEnum, 15893),
                 enumParam("bridgeConfig", kBridgeConfigEnum, 10186),
                 enumParam("voltageExcitSource", kExcitationSourceEnum, 10167), f64Param("voltageExcitVal", 6.25),
                 f64Param("nominalBridgeResistance", 120.5), countParam("electricalValues.size", 3),
                 f64ArrayParam("electricalValues", {0.625, -1.5, 4.0}),
                 enumParam("electricalUnits", kElectricalUnitsEnum, 15901), countParam("physicalValues.size", 10),
                 f64ArrayParam("physicalValues", {21.5, 22.5, 23.5, 24.5, 25.5, 26.5, 27.5, 28.5}),
                 enumParam("physicalUnits", kPhysicalUnitsEnum, 10223),
                 textParam("customScaleName", "pressTableScale\t")}},
    CreatorCase{"PressurePolynomial",
                "KexCreateAIPressureBridgePolynomialChan",
                [](const CreatorArgs& a) {
                    return KexCreateAIPressureBridgePolynomialChan(
                        nullptr, a.refnum, a.text("Dev2/ai5"), a.text("pressPoly"), -15.5, 25.25, 15894, 10187, 10168,
                        7.25, 1000.5, a.arrays.f64({0.875, -1.75, 5.0}),
                        a.arrays.f64({31.5, 32.5, 33.5, 34.5, 35.5, 36.5, 37.5, 38.5, 39.5, 40.5}), 15902, 10224,
                        a.text("\fpressPolyScale "), a.namesOut, a.errorInfo);
                },
                "pressPoly",
                "createAIPressureBridgePolynomialChannel(task1,\"Dev2/ai5\",\"pressPoly\",-15.5,25.25,15894,10187,"
                "10168,7.25,1000.5,[0.875,-1.75,5],[31.5,32.5,33.5,34.5,35.5,36.5,37.5,38.5,39.5,40.5],15902,10224,"
                "\"pressPolyScale\"",
                {textParam("channelNameIn", "pressPoly"), textParam("physicalChannelName", "Dev2/ai5"),
                 f64Param("minVal", -15.5), f64Param("maxVal", 25.25), enumParam("units", kPressureUnitsEnum, 15894),
                 enumParam("bridgeConfig", kBridgeConfigEnum, 10187),
                 enumParam("voltageExcitSource", kExcitationSourceEnum, 10168), f64Param("voltageExcitVal", 7.25),
                 f64Param("nominalBridgeResistance", 1000.5), countParam("forwardCoeffs.size", 3),
                 f64ArrayParam("forwardCoeffs", {0.875, -1.75, 5.0}), countParam("reverseCoeffs.size", 10),
                 f64ArrayParam("reverseCoeffs", {31.5, 32.5, 33.5, 34.5, 35.5, 36.5, 37.5, 38.5}),
                 enumParam("electricalUnits", kElectricalUnitsEnum, 15902),
                 enumParam("physicalUnits", kPhysicalUnitsEnum, 10224),
                 textParam("customScaleName", "\fpressPolyScale ")}}};

const std::vector<CreatorCase> kTorqueRows = {
    CreatorCase{
        "TorqueTwoPointLin",
        "KexCreateAITorqueBridgeTwoPointLinChan",
        [](const CreatorArgs& a) {
            return KexCreateAITorqueBridgeTwoPointLinChan(
                nullptr, a.refnum, a.text("Dev1/ai6"), a.text("torqueLin"), -16.5, 26.25, 15881, 10188, 10200, 8.25,
                350.25, 0.0625, 4.75, 15903, 3.5, 500.0, 10225, a.text("torqueLinScale\n"), a.namesOut, a.errorInfo);
        },
        "torqueLin",
        "createAITorqueBridgeTwoPointLinChannel(task1,\"Dev1/ai6\",\"torqueLin\",-16.5,26.25,15881,10188,10200,8.25,"
        "350.25,0.0625,4.75,15903,3.5,500,10225,\"torqueLinScale\"",
        {textParam("channelNameIn", "torqueLin"), textParam("physicalChannelName", "Dev1/ai6"),
         f64Param("minVal", -16.5), f64Param("maxVal", 26.25), enumParam("units", kTorqueUnitsEnum, 15881),
         enumParam("bridgeConfig", kBridgeConfigEnum, 10188),
         enumParam("voltageExcitSource", kExcitationSourceEnum, 10200), f64Param("voltageExcitVal", 8.25),
         f64Param("nominalBridgeResistance", 350.25), f64Param("firstElectricalValue", 0.0625),
         f64Param("secondElectricalValue", 4.75), enumParam("electricalUnits", kElectricalUnitsEnum, 15903),
         f64Param("firstPhysicalValue", 3.5), f64Param("secondPhysicalValue", 500.0),
         enumParam("physicalUnits", kPhysicalUnitsEnum, 10225), textParam("customScaleName", "torqueLinScale\n")}},
    CreatorCase{"TorqueTable",
                "KexCreateAITorqueBridgeTableChan",
                [](const CreatorArgs& a) {
                    return KexCreateAITorqueBridgeTableChan(
                        nullptr, a.refnum, a.text("Dev1/ai7"), a.text("torqueTable"), -17.5, 27.25, 15882, 10189, 10167,
                        9.25, 120.25, a.arrays.f64({1.125, -2.25, 6.0}), 15904,
                        a.arrays.f64({41.5, 42.5, 43.5, 44.5, 45.5, 46.5, 47.5, 48.5, 49.5, 50.5}), 10226,
                        a.text(" torqueTableScale"), a.namesOut, a.errorInfo);
                },
                "torqueTable",
                "createAITorqueBridgeTableChannel(task1,\"Dev1/ai7\",\"torqueTable\",-17.5,27.25,15882,10189,10167,"
                "9.25,120.25,[1.125,-2.25,6],15904,[41.5,42.5,43.5,44.5,45.5,46.5,47.5,48.5,49.5,50.5],10226,"
                "\"torqueTableScale\"",
                {textParam("channelNameIn", "torqueTable"), textParam("physicalChannelName", "Dev1/ai7"),
                 f64Param("minVal", -17.5), f64Param("maxVal", 27.25), enumParam("units", kTorqueUnitsEnum, 15882),
                 enumParam("bridgeConfig", kBridgeConfigEnum, 10189),
                 enumParam("voltageExcitSource", kExcitationSourceEnum, 10167), f64Param("voltageExcitVal", 9.25),
                 f64Param("nominalBridgeResistance", 120.25), countParam("electricalValues.size", 3),
                 f64ArrayParam("electricalValues", {1.125, -2.25, 6.0}),
                 enumParam("electricalUnits", kElectricalUnitsEnum, 15904), countParam("physicalValues.size", 10),
                 f64ArrayParam("physicalValues", {41.5, 42.5, 43.5, 44.5, 45.5, 46.5, 47.5, 48.5}),
                 enumParam("physicalUnits", kPhysicalUnitsEnum, 10226),
                 textParam("customScaleName", " torqueTableScale")}},
    CreatorCase{"TorquePolynomial",
                "KexCreateAITorqueBridgePolynomialChan",
                [](const CreatorArgs& a) {
                    return KexCreateAITorqueBridgePolynomialChan(
                        nullptr, a.refnum, a.text("Dev1/ai8"), a.text("torquePoly"), -18.5, 28.25, 15883, 10190, 10168,
                        10.25, 1000.25, a.arrays.f64({1.375, -2.75, 7.0}),
                        a.arrays.f64({51.5, 52.5, 53.5, 54.5, 55.5, 56.5, 57.5, 58.5, 59.5, 60.5}), 15905, 10227,
                        a.text("torquePolyScale\r"), a.namesOut, a.errorInfo);
                },
                "torquePoly",
                "createAITorqueBridgePolynomialChannel(task1,\"Dev1/ai8\",\"torquePoly\",-18.5,28.25,15883,10190,"
                "10168,10.25,1000.25,[1.375,-2.75,7],[51.5,52.5,53.5,54.5,55.5,56.5,57.5,58.5,59.5,60.5],15905,10227,"
                "\"torquePolyScale\"",
                {textParam("channelNameIn", "torquePoly"), textParam("physicalChannelName", "Dev1/ai8"),
                 f64Param("minVal", -18.5), f64Param("maxVal", 28.25), enumParam("units", kTorqueUnitsEnum, 15883),
                 enumParam("bridgeConfig", kBridgeConfigEnum, 10190),
                 enumParam("voltageExcitSource", kExcitationSourceEnum, 10168), f64Param("voltageExcitVal", 10.25),
                 f64Param("nominalBridgeResistance", 1000.25), countParam("forwardCoeffs.size", 3),
                 f64ArrayParam("forwardCoeffs", {1.375, -2.75, 7.0}), countParam("reverseCoeffs.size", 10),
                 f64ArrayParam("reverseCoeffs", {51.5, 52.5, 53.5, 54.5, 55.5, 56.5, 57.5, 58.5}),
                 enumParam("electricalUnits", kElectricalUnitsEnum, 15905),
                 enumParam("physicalUnits", kPhysicalUnitsEnum, 10227),
                 textParam("customScaleName", "torquePolyScale\r")}}};

class AIBridgeCreators : public testsupport::CreatorTableTest {};

TEST_P(AIBridgeCreators, HandThePluginTheirArgumentsAndRecordThem)
{
    runRow();
}

// The call log keeps the first eight elements of an array.
INSTANTIATE_TEST_SUITE_P(Exports, AIBridgeCreators,
                         testing::ValuesIn(testsupport::joinRows({kForceRows, kPressureRows, kTorqueRows})),
                         testsupport::rowName);

// ---- Absent, empty and invalid arrays ----

struct ArrayCase {
    const char* name;
    Call call;
    int32_t units;
    Array first;
    Array second;
    int32_t code;
    std::vector<std::string> lines; // the entry's, without the adder
    std::vector<std::string> parameters;
};

void PrintTo(const ArrayCase& c, std::ostream* out)
{
    *out << c.name;
}

class AIBridgeArrays : public AIBridgeTest, public testing::WithParamInterface<ArrayCase> {};

TEST_P(AIBridgeArrays, AnArrayReachesItsEntryAsAViewAndItsRecordsOnlyWithABlock)
{
    const ArrayCase& c = GetParam();
    CallLogView::offer();
    createTask();
    const Handles h = handles(kFirstRefnum, c.first, c.second);
    EXPECT_EQ(c.call(h, c.units), c.code);
    EXPECT_EQ(pluginCalls(), c.lines);
    EXPECT_EQ(parameterNames(CallLogView::lastCall()), c.parameters);
    if (c.code == 0) {
        EXPECT_EQ(textOf(h.namesOut), "bridge");
        EXPECT_EQ(textOf(h.errorInfo), "");
    } else {
        EXPECT_EQ(textOf(h.namesOut), "");
        EXPECT_TRUE(holdsErrorText(h.errorInfo));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AIBridgeArrays,
    testing::Values(
        ArrayCase{"TableWithoutPhysicalValues",
                  table<&KexCreateAIForceBridgeTableChan>,
                  kNewtons,
                  Array::three,
                  Array::absent,
                  0,
                  {"createAIForceBridgeTableChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,15875,10182,10200,2.5,"
                   "350,[0.5,-1.25,2],15897,[],10219,\"scale\""},
                  withHead({"electricalValues.size", "electricalValues", "electricalUnits", "physicalUnits"})},
        ArrayCase{"TableWithoutElectricalValues",
                  table<&KexCreateAIPressureBridgeTableChan>,
                  kPascals,
                  Array::absent,
                  Array::three,
                  0,
                  {"createAIPressureBridgeTableChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,10081,10182,10200,"
                   "2.5,350,[],15897,[0.5,-1.25,2],10219,\"scale\""},
                  withHead({"electricalUnits", "physicalValues.size", "physicalValues", "physicalUnits"})},
        ArrayCase{"PolynomialWithoutCoefficients",
                  polynomial<&KexCreateAITorqueBridgePolynomialChan>,
                  kNewtonMeters,
                  Array::absent,
                  Array::absent,
                  0,
                  {"createAITorqueBridgePolynomialChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,15881,10182,"
                   "10200,2.5,350,[],[],15897,10219,\"scale\""},
                  withHead({"electricalUnits", "physicalUnits"})},
        ArrayCase{"PolynomialWithNoForwardCoefficient",
                  polynomial<&KexCreateAIForceBridgePolynomialChan>,
                  kNewtons,
                  Array::empty,
                  Array::three,
                  0,
                  {"createAIForceBridgePolynomialChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,15875,10182,10200,"
                   "2.5,350,[],[0.5,-1.25,2],15897,10219,\"scale\""},
                  withHead({"forwardCoeffs.size", "forwardCoeffs", "reverseCoeffs.size", "reverseCoeffs",
                            "electricalUnits", "physicalUnits"})},
        ArrayCase{"TableWithAnElectricalArrayWithoutBlock",
                  table<&KexCreateAITorqueBridgeTableChan>,
                  kNewtonMeters,
                  Array::withoutBlock,
                  Array::three,
                  kInvalidParameter,
                  {},
                  withHead({"electricalUnits", "physicalValues.size", "physicalValues", "physicalUnits"})},
        ArrayCase{"PolynomialWithANegativeReverseCount",
                  polynomial<&KexCreateAIPressureBridgePolynomialChan>,
                  kPascals,
                  Array::three,
                  Array::negativeCount,
                  kInvalidParameter,
                  {},
                  withHead({"forwardCoeffs.size", "forwardCoeffs", "reverseCoeffs.size", "reverseCoeffs",
                            "electricalUnits", "physicalUnits"})}),
    [](const testing::TestParamInfo<ArrayCase>& info) { return std::string(info.param.name); });

} // namespace
