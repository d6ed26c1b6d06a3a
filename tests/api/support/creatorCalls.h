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

} // namespace testsupport
