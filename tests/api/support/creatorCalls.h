#pragma once
// What a channel creator's table test reads: the plug-in's creator lines without the item adder's
// address (which differs from call to call), and the parameter records of the last call as the
// creator's table writes them down.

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

// The lines of one creator entry, each cut before its last adder.
inline std::vector<std::string> creatorCalls(const PluginStandin& plugin, std::string_view entry)
{
    std::vector<std::string> lines = plugin.callsTo(entry);
    for (std::string& line : lines) line.erase(line.rfind(",@"));
    return lines;
}

// A parameter record after "taskName": name, element size, byte count, type code, and for an
// enumeration (or a value worth seeing) the 32-bit value at the start of its data.
struct LoggedParam {
    std::string name;
    uint32_t elementSize;
    uint64_t byteCount;
    int32_t typeCode;
    std::optional<int32_t> leading = {};
    // The 32-bit value that follows it (an enumeration's own value).
    std::optional<int32_t> following = {};
};

// The last call's parameter records: "taskName", then these in order, then the end with their count.
inline void expectLoggedParams(const std::vector<LoggedParam>& params)
{
    const std::vector<KivRecord> records = CallLogView::lastCall();
    std::vector<ExpectedRecord> expected{{kKivParam, 0, "taskName", 1, 12, 79}};
    for (const LoggedParam& param : params) {
        expected.push_back({kKivParam, static_cast<uint32_t>(expected.size()), param.name, param.elementSize,
                            param.byteCount, param.typeCode});
    }
    expected.push_back({kKivEndParams, static_cast<uint32_t>(expected.size()), "", 0, 0, 0});
    const std::vector<KivRecord> head(
        records.begin(), records.begin() + static_cast<std::ptrdiff_t>(std::min(records.size(), expected.size())));
    CallLogView::expect(head, expected);
    if (head.size() != expected.size()) return;
    for (size_t i = 0; i < params.size(); ++i) {
        if (params[i].leading) {
            EXPECT_EQ(CallLogView::value<int32_t>(head[i + 1]), *params[i].leading) << params[i].name;
        }
        if (params[i].following) {
            EXPECT_EQ(CallLogView::value<int32_t>(head[i + 1], 4), *params[i].following) << params[i].name;
        }
    }
}

} // namespace testsupport
