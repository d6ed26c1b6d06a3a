#pragma once
// What the tests of the timing-source exports share: the refnum of a source's own task, the
// fixture with its storage of a device that can drive a timed loop and the host's alarms library,
// the handles a row's call receives, and the plug-in's calls and the log's returns as the tests
// compare them.

#include "alarmsStandin.h"
#include "callLogView.h"
#include "creatorCalls.h"
#include "hostSessions.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/channels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport::timingsources {

inline constexpr uint32_t kServingKind = 1;
inline constexpr uintptr_t kOwnRefnum = 0x7100;

inline constexpr int32_t kText = 79;

// What a row's call receives: the refnum, the name handle, the output handle, the error handle,
// and host texts of the fixture.
struct Handles {
    uintptr_t refnum;
    OtString name;
    OtString out;
    OtString errorInfo;
    std::function<OtString(std::string_view)> text;
};

class TimingSourceTest : public testsupport::TaskExportTest {
protected:
    void SetUp() override
    {
        TaskExportTest::SetUp();
        storage_.addClass("", "LoopClass", kPlugin, kServingKind);
        storage_.addDevice("", "Loop1", "LoopClass", 0);
        storage_.addChannel("", "", "lc", "Loop1");
        alarms_.reset();
    }
    void TearDown() override
    {
        while (alarms_.sources() > 0) alarms_.release(0);
        TaskExportTest::TearDown();
    }

    // A task on the device that can drive a timed loop, its plug-in's record empty.
    uint64_t loopTask()
    {
        const uint64_t task = createTask("LoopTask", "lc");
        plugin().setDevices("Loop1");
        return task;
    }
    Handles handles(uintptr_t refnum, std::string_view name)
    {
        return {refnum, text(name), text("old"), text(""), [this](std::string_view bytes) { return text(bytes); }};
    }

    testsupport::AlarmsStandin alarms_;
};

// The plug-in's calls, each cut before its last item adder or output pointer, whose address
// differs from call to call.
inline std::vector<std::string> pluginCalls(const testsupport::PluginStandin& plugin)
{
    std::vector<std::string> lines = plugin.calls();
    for (std::string& line : lines) {
        const size_t pointer = line.rfind(",@");
        if (pointer != std::string::npos) line.erase(pointer);
    }
    return lines;
}

// The returns of the last call of a successful export: "timingSourceOut" with the length of the
// name written, when the export has that output, then the error text and the status.
inline void expectReturns(std::optional<uint64_t> nameOutLength)
{
    using namespace testsupport;
    const std::vector<KivRecord> records = CallLogView::lastCall();
    auto end = std::find_if(records.begin(), records.end(),
                            [](const KivRecord& record) { return record.kind == kKivEndParams; });
    ASSERT_NE(end, records.end());
    std::vector<ExpectedRecord> expected;
    if (nameOutLength) expected.push_back({kKivReturn, 0, "timingSourceOut", 1, *nameOutLength, kText});
    const auto next = [&] { return static_cast<uint32_t>(expected.size()); };
    expected.push_back({kKivReturn, next(), "extendedErrorInfoForKiv", 1, 0, kText});
    expected.push_back({kKivFunctionReturn, next(), "", 4, 4, 23});
    expected.push_back({kKivEndReturns, next(), "", 0, 0, 0});
    CallLogView::expect({end + 1, records.end()}, expected);
}

} // namespace testsupport::timingsources
