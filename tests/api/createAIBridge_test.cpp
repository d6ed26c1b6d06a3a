// The force, pressure and torque bridge creators: what each export hands its plug-in entry and
// records in the call log, and the scaling arrays of the table and polynomial creators (their
// views, their records, the arrays that are absent or invalid).

#include "callLogView.h"
#include "hostInputArrays.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::CallLogView;
using testsupport::ExpectedRecord;

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kInvalidParameter = -52005;

// The enumerations under which the call log records the settings.
constexpr int32_t kForceUnitsEnum = 12149;
constexpr int32_t kPressureUnitsEnum = 12150;
constexpr int32_t kTorqueUnitsEnum = 12151;
constexpr int32_t kBridgeConfigEnum = 135;
constexpr int32_t kExcitationSourceEnum = 6132;
constexpr int32_t kElectricalUnitsEnum = 12167;
constexpr int32_t kPhysicalUnitsEnum = 12168;

// The settings of every call, each distinct so that a value in the wrong place shows.
constexpr int32_t kNewtons = 15875;
constexpr int32_t kPascals = 10081;
constexpr int32_t kNewtonMeters = 15881;
constexpr double kMinVal = -10.5;
constexpr double kMaxVal = 20.25;
constexpr int32_t kFullBridge = 10182;
constexpr int32_t kInternalExcitation = 10200;
constexpr double kExcitVal = 2.5;
constexpr double kNominalResistance = 350;
constexpr double kFirstElectrical = 0.125;
constexpr double kSecondElectrical = 2.75;
constexpr int32_t kElectricalUnits = 15897;
constexpr double kFirstPhysical = 1.5;
constexpr double kSecondPhysical = 300;
constexpr int32_t kPhysicalUnits = 10219;

// The arrays: three elements, and ten, of which the call log keeps the first eight.
const std::vector<double> kThree = {0.5, -1.25, 2};
const std::vector<double> kTen = {1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 8.5, 9.5, 10.5};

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

template <auto Export> int32_t twoPointLin(const Handles& h, int32_t units)
{
    return Export(nullptr, h.refnum, h.physical, h.name, kMinVal, kMaxVal, units, kFullBridge, kInternalExcitation,
                  kExcitVal, kNominalResistance, kFirstElectrical, kSecondElectrical, kElectricalUnits, kFirstPhysical,
                  kSecondPhysical, kPhysicalUnits, h.scale, h.namesOut, h.errorInfo);
}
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
enum class Array { absent, empty, three, ten, withoutBlock, negativeCount };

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
        case Array::ten:
            return arrays_.f64(kTen);
        case Array::withoutBlock:
            return &noBlock_;
        case Array::negativeCount:
            return arrays_.counted<OtArray>(-1);
        }
        return nullptr;
    }
    // The plug-in's calls, without the item adder's address at the end of a creator's.
    std::vector<std::string> pluginCalls()
    {
        std::vector<std::string> lines = plugin().calls();
        for (std::string& line : lines) {
            const size_t adder = line.rfind(",@");
            if (adder != std::string::npos) line.erase(adder);
        }
        return lines;
    }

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

enum class Scaling { twoPointLin, table, polynomial };

struct WiringCase {
    const char* name;
    Call call;
    Scaling scaling;
    int32_t unitsEnum;
    int32_t units;
    std::string line;
};

void PrintTo(const WiringCase& c, std::ostream* out)
{
    *out << c.name;
}

// The records of a successful call of the scaling, with the fixture's texts and arrays.
std::vector<ExpectedRecord> recordsOf(Scaling scaling)
{
    std::vector<ExpectedRecord> records = {
        {kKivParam, 0, "taskName", 1, 12, 79},
        {kKivParam, 1, "channelNameIn", 1, 6, 79},
        {kKivParam, 2, "physicalChannelName", 1, 8, 79},
        {kKivParam, 3, "minVal", 8, 8, 19},
        {kKivParam, 4, "maxVal", 8, 8, 19},
        {kKivParam, 5, "units", 4, 8, 103},
        {kKivParam, 6, "bridgeConfig", 4, 8, 103},
        {kKivParam, 7, "voltageExcitSource", 4, 8, 103},
        {kKivParam, 8, "voltageExcitVal", 8, 8, 19},
        {kKivParam, 9, "nominalBridgeResistance", 8, 8, 19},
    };
    const std::vector<ExpectedRecord> twoPointLin = {
        {kKivParam, 10, "firstElectricalValue", 8, 8, 19}, {kKivParam, 11, "secondElectricalValue", 8, 8, 19},
        {kKivParam, 12, "electricalUnits", 4, 8, 103},     {kKivParam, 13, "firstPhysicalValue", 8, 8, 19},
        {kKivParam, 14, "secondPhysicalValue", 8, 8, 19},  {kKivParam, 15, "physicalUnits", 4, 8, 103},
    };
    const std::vector<ExpectedRecord> table = {
        {kKivParam, 10, "electricalValues.size", 4, 4, 3}, {kKivParam, 11, "electricalValues", 8, 24, 20},
        {kKivParam, 12, "electricalUnits", 4, 8, 103},     {kKivParam, 13, "physicalValues.size", 4, 4, 3},
        {kKivParam, 14, "physicalValues", 8, 64, 20},      {kKivParam, 15, "physicalUnits", 4, 8, 103},
    };
    const std::vector<ExpectedRecord> polynomial = {
        {kKivParam, 10, "forwardCoeffs.size", 4, 4, 3}, {kKivParam, 11, "forwardCoeffs", 8, 24, 20},
        {kKivParam, 12, "reverseCoeffs.size", 4, 4, 3}, {kKivParam, 13, "reverseCoeffs", 8, 64, 20},
        {kKivParam, 14, "electricalUnits", 4, 8, 103},  {kKivParam, 15, "physicalUnits", 4, 8, 103},
    };
    const std::vector<ExpectedRecord>& own =
        scaling == Scaling::twoPointLin ? twoPointLin : (scaling == Scaling::table ? table : polynomial);
    records.insert(records.end(), own.begin(), own.end());
    const std::vector<ExpectedRecord> tail = {
        {kKivParam, 16, "customScaleName", 1, 9, 79}, {kKivEndParams, 17, "", 0, 0, 0},
        {kKivReturn, 0, "channelNamesOut", 1, 6, 79}, {kKivReturn, 1, "extendedErrorInfoForKiv", 1, 0, 79},
        {kKivFunctionReturn, 2, "", 4, 4, 23},        {kKivEndReturns, 3, "", 0, 0, 0},
    };
    records.insert(records.end(), tail.begin(), tail.end());
    return records;
}

void expectEnum(const KivRecord& record, int32_t enumerationId, int32_t value)
{
    SCOPED_TRACE(record.name);
    EXPECT_EQ(CallLogView::value<int32_t>(record), enumerationId);
    EXPECT_EQ(CallLogView::value<int32_t>(record, 4), value);
}

// The values inside the records, at the indexes of the scaling.
void expectRecordedValues(const std::vector<KivRecord>& records, const WiringCase& c)
{
    EXPECT_EQ(CallLogView::text(records[1]), "bridge");
    EXPECT_EQ(CallLogView::text(records[2]), "Dev1/ai0");
    EXPECT_EQ(CallLogView::value<double>(records[3]), kMinVal);
    EXPECT_EQ(CallLogView::value<double>(records[4]), kMaxVal);
    expectEnum(records[5], c.unitsEnum, c.units);
    expectEnum(records[6], kBridgeConfigEnum, kFullBridge);
    expectEnum(records[7], kExcitationSourceEnum, kInternalExcitation);
    EXPECT_EQ(CallLogView::value<double>(records[8]), kExcitVal);
    EXPECT_EQ(CallLogView::value<double>(records[9]), kNominalResistance);
    EXPECT_EQ(CallLogView::text(records[16]), " \tscale\r\n") << "the host's bytes as they stand";
    switch (c.scaling) {
    case Scaling::twoPointLin:
        EXPECT_EQ(CallLogView::value<double>(records[10]), kFirstElectrical);
        EXPECT_EQ(CallLogView::value<double>(records[11]), kSecondElectrical);
        expectEnum(records[12], kElectricalUnitsEnum, kElectricalUnits);
        EXPECT_EQ(CallLogView::value<double>(records[13]), kFirstPhysical);
        EXPECT_EQ(CallLogView::value<double>(records[14]), kSecondPhysical);
        expectEnum(records[15], kPhysicalUnitsEnum, kPhysicalUnits);
        break;
    case Scaling::table:
        EXPECT_EQ(CallLogView::value<int32_t>(records[10]), 3);
        EXPECT_EQ(CallLogView::value<double>(records[11], 16), 2);
        expectEnum(records[12], kElectricalUnitsEnum, kElectricalUnits);
        EXPECT_EQ(CallLogView::value<int32_t>(records[13]), 10);
        EXPECT_EQ(CallLogView::value<double>(records[14], 56), 8.5) << "the eighth element, the last one kept";
        expectEnum(records[15], kPhysicalUnitsEnum, kPhysicalUnits);
        break;
    case Scaling::polynomial:
        EXPECT_EQ(CallLogView::value<int32_t>(records[10]), 3);
        EXPECT_EQ(CallLogView::value<double>(records[11], 16), 2);
        EXPECT_EQ(CallLogView::value<int32_t>(records[12]), 10);
        EXPECT_EQ(CallLogView::value<double>(records[13], 56), 8.5);
        expectEnum(records[14], kElectricalUnitsEnum, kElectricalUnits);
        expectEnum(records[15], kPhysicalUnitsEnum, kPhysicalUnits);
        break;
    }
}

class AIBridgeWiring : public AIBridgeTest, public testing::WithParamInterface<WiringCase> {};

TEST_P(AIBridgeWiring, EachExportHandsItsEntryItsArgumentsAndRecordsThemUnderItsName)
{
    const WiringCase& c = GetParam();
    CallLogView::offer();
    createTask();
    const Handles h = handles(kFirstRefnum, Array::three, Array::ten);
    ASSERT_EQ(c.call(h, c.units), 0) << textOf(h.errorInfo);
    EXPECT_EQ(pluginCalls(), std::vector<std::string>{c.line});
    EXPECT_EQ(textOf(h.namesOut), "bridge");

    EXPECT_EQ(CallLogView::lastApiName(), c.name);
    const std::vector<KivRecord> records = CallLogView::lastCall();
    CallLogView::expect(records, recordsOf(c.scaling));
    if (!HasFailure()) expectRecordedValues(records, c);
}

INSTANTIATE_TEST_SUITE_P(
    Exports, AIBridgeWiring,
    testing::Values(
        WiringCase{"KexCreateAIForceBridgeTwoPointLinChan", twoPointLin<&KexCreateAIForceBridgeTwoPointLinChan>,
                   Scaling::twoPointLin, kForceUnitsEnum, kNewtons,
                   "createAIForceBridgeTwoPointLinChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,15875,10182,10200,"
                   "2.5,350,0.125,2.75,15897,1.5,300,10219,\"scale\""},
        WiringCase{"KexCreateAIForceBridgeTableChan", table<&KexCreateAIForceBridgeTableChan>, Scaling::table,
                   kForceUnitsEnum, kNewtons,
                   "createAIForceBridgeTableChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,15875,10182,10200,2.5,"
                   "350,[0.5,-1.25,2],15897,[1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5,10.5],10219,\"scale\""},
        WiringCase{"KexCreateAIForceBridgePolynomialChan", polynomial<&KexCreateAIForceBridgePolynomialChan>,
                   Scaling::polynomial, kForceUnitsEnum, kNewtons,
                   "createAIForceBridgePolynomialChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,15875,10182,10200,"
                   "2.5,350,[0.5,-1.25,2],[1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5,10.5],15897,10219,\"scale\""},
        WiringCase{"KexCreateAIPressureBridgeTwoPointLinChan", twoPointLin<&KexCreateAIPressureBridgeTwoPointLinChan>,
                   Scaling::twoPointLin, kPressureUnitsEnum, kPascals,
                   "createAIPressureBridgeTwoPointLinChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,10081,10182,"
                   "10200,2.5,350,0.125,2.75,15897,1.5,300,10219,\"scale\""},
        WiringCase{"KexCreateAIPressureBridgeTableChan", table<&KexCreateAIPressureBridgeTableChan>, Scaling::table,
                   kPressureUnitsEnum, kPascals,
                   "createAIPressureBridgeTableChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,10081,10182,10200,2.5,"
                   "350,[0.5,-1.25,2],15897,[1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5,10.5],10219,\"scale\""},
        WiringCase{"KexCreateAIPressureBridgePolynomialChan", polynomial<&KexCreateAIPressureBridgePolynomialChan>,
                   Scaling::polynomial, kPressureUnitsEnum, kPascals,
                   "createAIPressureBridgePolynomialChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,10081,10182,"
                   "10200,2.5,350,[0.5,-1.25,2],[1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5,10.5],15897,10219,\"scale\""},
        WiringCase{"KexCreateAITorqueBridgeTwoPointLinChan", twoPointLin<&KexCreateAITorqueBridgeTwoPointLinChan>,
                   Scaling::twoPointLin, kTorqueUnitsEnum, kNewtonMeters,
                   "createAITorqueBridgeTwoPointLinChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,15881,10182,"
                   "10200,2.5,350,0.125,2.75,15897,1.5,300,10219,\"scale\""},
        WiringCase{"KexCreateAITorqueBridgeTableChan", table<&KexCreateAITorqueBridgeTableChan>, Scaling::table,
                   kTorqueUnitsEnum, kNewtonMeters,
                   "createAITorqueBridgeTableChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,15881,10182,10200,2.5,"
                   "350,[0.5,-1.25,2],15897,[1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5,10.5],10219,\"scale\""},
        WiringCase{"KexCreateAITorqueBridgePolynomialChan", polynomial<&KexCreateAITorqueBridgePolynomialChan>,
                   Scaling::polynomial, kTorqueUnitsEnum, kNewtonMeters,
                   "createAITorqueBridgePolynomialChannel(task1,\"Dev1/ai0\",\"bridge\",-10.5,20.25,15881,10182,"
                   "10200,2.5,350,[0.5,-1.25,2],[1.5,2.5,3.5,4.5,5.5,6.5,7.5,8.5,9.5,10.5],15897,10219,\"scale\""}),
    [](const testing::TestParamInfo<WiringCase>& info) { return std::string(info.param.name).substr(3); });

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

TEST_F(AIBridgeTest, WithoutATaskNoViewIsMadeSoAnInvalidArrayAddsNoError)
{
    const uint64_t task = createTask();
    KexDestroyTask(task, nullptr);
    // The refnum's session still holds the destroyed task's value.
    const Handles h = handles(kFirstRefnum, Array::withoutBlock, Array::negativeCount);
    EXPECT_EQ(table<&KexCreateAIForceBridgeTableChan>(h, kNewtons), kInvalidTask);
    EXPECT_TRUE(plugin().callsTo("createAIForceBridgeTableChannel").empty());
    EXPECT_EQ(textOf(h.namesOut), "");
    EXPECT_TRUE(holdsErrorText(h.errorInfo));
}

} // namespace
