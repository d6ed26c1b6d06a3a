#pragma once
// What a channel creator's test reads: the plug-in's lines without the item adders' addresses
// (which differ from call to call), and the parameter records of the last call as written down.

#include "callLogView.h"
#include "pluginStandin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Every line of the plug-in, each cut before its first adder (the adders come last).
inline std::vector<std::string> creatorCalls(const PluginStandin& plugin)
{
    std::vector<std::string> lines = plugin.calls();
    for (std::string& line : lines) {
        const size_t adder = line.find(",@");
        if (adder != std::string::npos) line.erase(adder);
    }
    return lines;
}

// A record as a test writes it down: name, element size, byte count, type code, and what its data
// must hold, where given.
struct LoggedParam {
    std::string name;
    uint32_t elementSize;
    uint64_t byteCount;
    int32_t typeCode;
    // The first 32-bit word (an enumeration's id, an integer's bits) and the next (its value).
    std::optional<int32_t> leading = {};
    std::optional<int32_t> following = {};
    // The doubles from the start (a number's value, an array's first elements).
    std::vector<double> numbers = {};
    // A text's bytes, as far as the logger keeps them.
    std::optional<std::string> text = {};
};

inline void expectContent(const KivRecord& record, const LoggedParam& param)
{
    SCOPED_TRACE(param.name);
    if (param.leading) {
        EXPECT_EQ(CallLogView::value<int32_t>(record), *param.leading);
    }
    if (param.following) {
        EXPECT_EQ(CallLogView::value<int32_t>(record, 4), *param.following);
    }
    ASSERT_LE(param.numbers.size() * sizeof(double), sizeof record.data);
    for (size_t i = 0; i < param.numbers.size(); ++i) {
        EXPECT_EQ(CallLogView::value<double>(record, i * sizeof(double)), param.numbers[i]) << "element " << i;
    }
    if (param.text) {
        EXPECT_EQ(CallLogView::text(record), param.text->substr(0, sizeof record.data));
    }
}

// A record as written down: its kind, and the rest as a parameter's. The indexes count the
// parameters from the first, then the returns.
struct LoggedRecord {
    int32_t kind;
    LoggedParam record;
};

inline void expectRecords(const std::vector<KivRecord>& records, const std::vector<LoggedRecord>& expected)
{
    std::vector<ExpectedRecord> shapes;
    uint32_t index = 0;
    for (const auto& [kind, record] : expected) {
        shapes.push_back({kind, index, record.name, record.elementSize, record.byteCount, record.typeCode});
        index = kind == kKivEndParams ? 0 : index + 1;
    }
    CallLogView::expect(records, shapes);
    if (records.size() != expected.size()) return;
    for (size_t i = 0; i < expected.size(); ++i) expectContent(records[i], expected[i].record);
}

// The last call's parameter records: "taskName", then these in order, then the end with their count.
inline void expectLoggedParams(const std::vector<LoggedParam>& params)
{
    std::vector<LoggedRecord> expected{{kKivParam, {"taskName", 1, 12, kLoggedText}}};
    for (const LoggedParam& param : params) expected.push_back({kKivParam, param});
    expected.push_back({kKivEndParams, {"", 0, 0, 0}});
    const std::vector<KivRecord> records = CallLogView::lastCall();
    expectRecords(
        {records.begin(), records.begin() + static_cast<std::ptrdiff_t>(std::min(records.size(), expected.size()))},
        expected);
}

// Parameter records as the rows write them down, with the values they must hold.
inline LoggedParam textParam(const char* name, const std::string& bytes)
{
    return {name, 1, bytes.size(), kLoggedText, {}, {}, {}, bytes};
}
inline LoggedParam f64Param(const char* name, double value)
{
    return {name, 8, 8, kLoggedF64, {}, {}, {value}};
}
// A double that the call log records under the waveform's code.
inline LoggedParam f64As81Param(const char* name, double value)
{
    return {name, 8, 8, kLoggedF64As81, {}, {}, {value}};
}
inline LoggedParam enumParam(const char* name, int32_t enumerationId, int32_t value)
{
    return {name, 4, 8, kLoggedEnum, enumerationId, value};
}
inline LoggedParam u32Param(const char* name, int32_t bits)
{
    return {name, 4, 4, kLoggedU32, bits};
}
inline LoggedParam boolParam(const char* name, int32_t bits)
{
    return {name, 4, 4, kLoggedBool, bits};
}
// An array's element count, recorded before the array when it has a block.
inline LoggedParam countParam(const char* name, int32_t count)
{
    return {name, 4, 4, kLoggedI32, count};
}
// The array's first elements, as many as the logger keeps.
inline LoggedParam f64ArrayParam(const char* name, const std::vector<double>& kept)
{
    return {name, 8, kept.size() * sizeof(double), kLoggedF64Array, {}, {}, kept};
}
// The same of 32-bit integers, compared as the bytes they are.
inline LoggedParam i32ArrayParam(const char* name, const std::vector<int32_t>& kept)
{
    const std::string bytes(reinterpret_cast<const char*>(kept.data()), kept.size() * sizeof(int32_t));
    return {name, 4, bytes.size(), kLoggedI32Array, {}, {}, {}, bytes};
}

} // namespace testsupport
