// Host U8 arrays of digital lines through the line-buffer table, over the stand-in host.

#include "bufferPlugin.h"
#include "hostArrays.h"
#include "hostRuntime.h"
#include "zuerr/Status.h"
#include "zuferry/ot/OTArrayLineBufferAdapter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace zuferry::ot;
using testsupport::errorReport;
using testsupport::expectError;
using testsupport::HostArray;
using testsupport::LineBufferPlugin;

constexpr const char* kFile = "zuferry/ot/OTArrayLineBufferAdapter";
constexpr uint64_t kNotFixed = 4294967295u;

// The line buffers that reads and writes build, by shape.
enum class Kind { oneD, twoD, inputOneD, inputTwoD };

struct Shape {
    Kind kind;
    uint32_t orientation = kOneChannel;
    uint32_t lineLayout = kNoLineLayout;
};

bool isTwoD(Kind kind)
{
    return kind == Kind::twoD || kind == Kind::inputTwoD;
}

// One adapter of any of the four instantiations, built over a handle.
class LineBuffer {
public:
    LineBuffer(const Shape& shape, host::UHandle handle, zuerr::Status& status)
    {
        switch (shape.kind) {
        case Kind::oneD:
            adapter_.emplace<OTArrayLineBufferAdapter1D>(handle, shape.orientation, shape.lineLayout, status);
            break;
        case Kind::twoD:
            adapter_.emplace<OTArrayLineBufferAdapter2D>(handle, status);
            break;
        case Kind::inputOneD:
            adapter_.emplace<OTReadOnlyArrayLineBufferAdapter1D>(handle, shape.orientation, shape.lineLayout, status);
            break;
        case Kind::inputTwoD:
            adapter_.emplace<OTReadOnlyArrayLineBufferAdapter2D>(handle, status);
            break;
        }
    }
    zuferry_ILineBufferU8* interface()
    {
        return std::visit(
            [](auto& adapter) -> zuferry_ILineBufferU8* {
                if constexpr (std::is_same_v<std::decay_t<decltype(adapter)>, std::monostate>)
                    return nullptr;
                else
                    return adapter.interface();
            },
            adapter_);
    }
    OTArrayLineBufferAdapter1D& oneD() { return std::get<OTArrayLineBufferAdapter1D>(adapter_); }

private:
    std::variant<std::monostate, OTArrayLineBufferAdapter1D, OTArrayLineBufferAdapter2D,
                 OTReadOnlyArrayLineBufferAdapter1D, OTReadOnlyArrayLineBufferAdapter2D>
        adapter_;
};

// A 1-D array of n bytes, or a 2-D one of rows x columns.
std::unique_ptr<HostArray> lineArray(Kind kind, int32_t rows, int32_t columns)
{
    if (isTwoD(kind))
        return std::make_unique<HostArray>(std::initializer_list<int32_t>{rows, columns}, 8, rows * columns);
    return std::make_unique<HostArray>(std::initializer_list<int32_t>{columns}, 4, columns);
}

class LineBufferTest : public testsupport::HostTest {
protected:
    template <typename Step> int64_t hostCallsOf(Step&& step)
    {
        const int64_t before = host_.calls();
        step();
        return host_.calls() - before;
    }
};

// --- Shapes ------------------------------------------------------------------------------------

struct ShapeCase {
    const char* name;
    Shape shape;
    int32_t rows; // 2-D only
    int32_t columns;
    uint32_t channels;
    uint64_t samples;
    uint64_t lines;
    uint64_t commonLines;
    uint64_t channelLines; // of channel 0
};

void PrintTo(const ShapeCase& c, std::ostream* out)
{
    *out << c.name;
}

class LineBufferShape : public LineBufferTest, public testing::WithParamInterface<ShapeCase> {};

TEST_P(LineBufferShape, AnswersCountsAndTheFirstByte)
{
    const ShapeCase& c = GetParam();
    const auto array = lineArray(c.shape.kind, c.rows, c.columns);
    zuerr::Status status;
    LineBuffer buffer(c.shape, array->handle(), status);
    const LineBufferPlugin plugin{buffer.interface(), &status};

    EXPECT_EQ(plugin.channels(), c.channels);
    EXPECT_EQ(plugin.samples(0), c.samples);
    EXPECT_EQ(plugin.lines(0), c.lines);
    EXPECT_EQ(plugin.commonLines(), c.commonLines);
    EXPECT_EQ(plugin.channelLines(0), c.channelLines);
    EXPECT_EQ(plugin.constData(0), array->block() + (isTwoD(c.shape.kind) ? 8 : 4));
    EXPECT_EQ(status.code, 0);
    EXPECT_TRUE(plugin.reservedAndAccessorSlotsAreNull());
    EXPECT_EQ(plugin.constData(1), nullptr);
    expectError(status, -50003, errorReport("zupalerr_badSelector", kFile));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LineBufferShape,
    testing::Values(
        ShapeCase{
            "lines of one channel", {Kind::oneD, kOneChannel, kNoLineLayout}, 0, 8, 1, 1, 8, kNotFixed, kNotFixed},
        ShapeCase{
            "one line per channel", {Kind::oneD, kOneSamplePerChannel, kCommonLineCount}, 0, 4, 4, 1, 1, 1, kNotFixed},
        ShapeCase{"2-D", {Kind::twoD}, 3, 8, 3, 1, 8, kNotFixed, kNotFixed},
        ShapeCase{"input lines of one channel",
                  {Kind::inputOneD, kOneChannel, kLineCountPerChannel},
                  0,
                  5,
                  1,
                  1,
                  5,
                  kNotFixed,
                  5},
        ShapeCase{"input one line per channel",
                  {Kind::inputOneD, kOneSamplePerChannel, kCommonLineCount},
                  0,
                  6,
                  6,
                  1,
                  1,
                  1,
                  kNotFixed},
        ShapeCase{"input 2-D", {Kind::inputTwoD}, 3, 8, 3, 1, 8, 8, kNotFixed},
        ShapeCase{"input 2-D without lines", {Kind::inputTwoD}, 3, 0, 3, 0, 0, 0, kNotFixed},
        ShapeCase{"empty, common layout", {Kind::oneD, kOneChannel, kCommonLineCount}, 0, 0, 0, 0, 0, 0, kNotFixed}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(LineBufferTest, ChannelChecksReportButStillCount)
{
    const auto array = lineArray(Kind::twoD, 2, 5);
    zuerr::Status status;
    LineBuffer buffer({Kind::inputTwoD}, array->handle(), status);
    const LineBufferPlugin plugin{buffer.interface(), &status};
    const std::string badSelector = errorReport("zupalerr_badSelector", kFile);

    EXPECT_EQ(plugin.samples(2), 1u);
    expectError(status, -50003, badSelector);
    EXPECT_EQ(plugin.lines(2), 5u);
    expectError(status, -50003, badSelector);

    const auto bytes = lineArray(Kind::oneD, 0, 6);
    LineBuffer perChannel({Kind::inputOneD, kOneChannel, kLineCountPerChannel}, bytes->handle(), status);
    const LineBufferPlugin own{perChannel.interface(), &status};
    EXPECT_EQ(own.channelLines(1), 6u) << "one channel: only channel 0 is accepted";
    expectError(status, -50003, badSelector);
    EXPECT_EQ(own.commonLines(), kNotFixed);
    EXPECT_EQ(status.code, 0);

    // Without rows no channel is asked: the common count is 0, not an error.
    const auto noRows = lineArray(Kind::twoD, 0, 5);
    LineBuffer common({Kind::inputTwoD}, noRows->handle(), status);
    EXPECT_EQ(LineBufferPlugin(common.interface(), &status).commonLines(), 0u);
    EXPECT_EQ(status.code, 0);
}

// --- Sizing ------------------------------------------------------------------------------------

struct ResizeCase {
    const char* name;
    Shape shape;
    std::vector<uint32_t> lineCounts;
    uint64_t sizePerChannel;
    std::vector<int32_t> dimensions; // after
    int64_t hostCalls;
    size_t blockSize; // after a host call
};

void PrintTo(const ResizeCase& c, std::ostream* out)
{
    *out << c.name;
}

class LineBufferResize : public LineBufferTest, public testing::WithParamInterface<ResizeCase> {};

TEST_P(LineBufferResize, SizesForTheFirstLineCount)
{
    const ResizeCase& c = GetParam();
    const auto array = lineArray(c.shape.kind, 0, 0);
    zuerr::Status status;
    LineBuffer buffer(c.shape, array->handle(), status);
    const LineBufferPlugin plugin{buffer.interface(), &status};
    const zuferry_LineCounts counts{c.lineCounts.data(), c.lineCounts.size()};

    EXPECT_EQ(hostCallsOf([&] { plugin.resize(&counts, c.sizePerChannel); }), c.hostCalls);
    EXPECT_EQ(status.code, 0) << testsupport::textOf(status);
    const int32_t rank = isTwoD(c.shape.kind) ? 2 : 1;
    EXPECT_EQ(array->dimensions(rank), c.dimensions);
    if (c.hostCalls != 0) {
        EXPECT_EQ(array->blockSize(), c.blockSize) << "U8 elements, as many as asked";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LineBufferResize,
    testing::Values(ResizeCase{"lines of one channel", {Kind::oneD, kOneChannel}, {8}, 1, {8}, 1, 4 + 8},
                    ResizeCase{"one line per channel", {Kind::oneD, kOneSamplePerChannel}, {1, 1, 1, 1}, 1, {4}, 1, 8},
                    ResizeCase{"2-D reads only the first count", {Kind::twoD}, {3, 7}, 1, {2, 3}, 1, 8 + 6},
                    ResizeCase{
                        "no samples: no lines", {Kind::oneD, kOneSamplePerChannel}, {1, 1, 1, 1, 1}, 0, {0}, 0, 0},
                    ResizeCase{"2-D without samples", {Kind::twoD}, {4, 4, 4, 4, 4}, 0, {5, 0}, 1, 8}),
    [](const testing::TestParamInfo<ResizeCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(LineBufferTest, NoLineCountsEmptyTheArrayWhateverTheSamples)
{
    for (const Kind kind : {Kind::oneD, Kind::twoD}) {
        const auto array = lineArray(kind, 2, 3);
        zuerr::Status status;
        LineBuffer buffer({kind, kOneSamplePerChannel}, array->handle(), status);
        const LineBufferPlugin plugin{buffer.interface(), &status};
        const zuferry_LineCounts none{nullptr, 0};
        plugin.resize(&none, 2);
        EXPECT_EQ(status.code, 0);
        const int32_t rank = isTwoD(kind) ? 2 : 1;
        EXPECT_EQ(array->dimensions(rank), std::vector<int32_t>(rank, 0));
    }
}

TEST_F(LineBufferTest, ResizeRefusalsLeaveTheArrayAlone)
{
    const auto array = lineArray(Kind::twoD, 2, 3);
    zuerr::Status status;
    LineBuffer buffer({Kind::twoD}, array->handle(), status);
    const LineBufferPlugin plugin{buffer.interface(), &status};
    const std::vector<uint32_t> lines{4, 4};
    const zuferry_LineCounts counts{lines.data(), lines.size()};

    plugin.resize(&counts, 2);
    expectError(status, -50008, errorReport("zupalerr_badCount", kFile));
    plugin.resize(nullptr, 1);
    expectError(status, -50004, errorReport("zupalerr_badPointer", kFile));
    const zuferry_LineCounts missing{nullptr, 2};
    plugin.resize(&missing, 1);
    expectError(status, -50004, errorReport("zupalerr_badPointer", kFile));
    const std::vector<uint32_t> wide{65536};
    const zuferry_LineCounts many{wide.data(), 65536};
    EXPECT_EQ(hostCallsOf([&] { plugin.resize(&many, 1); }), 0);
    expectError(status, -50175, errorReport("zupalerr_calculationOverflow", kFile));
    EXPECT_EQ(array->dimensions(2), (std::vector<int32_t>{2, 3}));

    const auto bytes = lineArray(Kind::oneD, 0, 3);
    LineBuffer oneChannel({Kind::oneD, kOneChannel}, bytes->handle(), status);
    const LineBufferPlugin single{oneChannel.interface(), &status};
    const std::vector<uint32_t> huge{0x80000000u};
    const zuferry_LineCounts beyond{huge.data(), 1};
    single.resize(&beyond, 1);
    expectError(status, -50175, errorReport("zupalerr_calculationOverflow", kFile));
    single.resize(&counts, 1);
    expectError(status, -50008, errorReport("zupalerr_badCount", kFile)); // one channel only
    EXPECT_EQ(bytes->dimension(0), 3);
}

TEST_F(LineBufferTest, ARefusedResizeEmptiesTheArray)
{
    for (const Kind kind : {Kind::oneD, Kind::twoD}) {
        const auto array = lineArray(kind, 1, 2);
        zuerr::Status status;
        LineBuffer buffer({kind, kOneChannel}, array->handle(), status);
        const LineBufferPlugin plugin{buffer.interface(), &status};
        const std::vector<uint32_t> lines{16};
        const zuferry_LineCounts counts{lines.data(), lines.size()};
        host_.failResizes(1);
        plugin.resize(&counts, 1);
        expectError(status, -50352, testsupport::hostFailureReport(kFile));
        const int32_t rank = isTwoD(kind) ? 2 : 1;
        EXPECT_EQ(array->dimensions(rank), std::vector<int32_t>(rank, 0));
    }
}

TEST_F(LineBufferTest, OneLinePerChannelIsFixedOnlyWithTheCommonLayout)
{
    const auto array = lineArray(Kind::oneD, 0, 0);
    zuerr::Status status;
    LineBuffer buffer({Kind::oneD, kOneSamplePerChannel, kCommonLineCount}, array->handle(), status);
    const LineBufferPlugin plugin{buffer.interface(), &status};
    EXPECT_EQ(plugin.commonLines(), 0u) << "no channels yet";
    buffer.oneD().setOneLinePerChannel(status);
    ASSERT_EQ(status.code, 0);
    EXPECT_EQ(plugin.commonLines(), 1u) << "fixed, even on an empty array";

    const std::vector<uint32_t> ones{1, 1, 1, 1};
    const zuferry_LineCounts four{ones.data(), ones.size()};
    plugin.resize(&four, 1);
    EXPECT_EQ(array->dimension(0), 4);
    EXPECT_EQ(plugin.channels(), 4u);
    const std::vector<uint32_t> twos{2, 2, 2, 2};
    const zuferry_LineCounts two{twos.data(), twos.size()};
    plugin.resize(&two, 1);
    expectError(status, -50008, errorReport("zupalerr_badCount", kFile));
    EXPECT_EQ(array->dimension(0), 4);

    for (const uint32_t layout : {kNoLineLayout, kLineCountPerChannel}) {
        LineBuffer other({Kind::oneD, kOneSamplePerChannel, layout}, array->handle(), status);
        other.oneD().setOneLinePerChannel(status);
        expectError(status, -52002, errorReport("zuapalerr_featureUnsupported", kFile));
        EXPECT_EQ(LineBufferPlugin(other.interface(), &status).commonLines(), kNotFixed) << "left as it was";
    }

    LineBuffer unbound({Kind::oneD, kOneSamplePerChannel, kCommonLineCount}, nullptr, status);
    status.release();
    unbound.oneD().setOneLinePerChannel(status);
    expectError(status, -50004, errorReport("zupalerr_badPointer", kFile));
    testsupport::failEarlier(status);
    LineBuffer late({Kind::oneD, kOneChannel, kCommonLineCount}, array->handle(), status);
    late.oneD().setOneLinePerChannel(status);
    status.release();
    EXPECT_EQ(LineBufferPlugin(late.interface(), &status).commonLines(), 4u) << "not fixed after an earlier error";
}

// --- Failures common to every operation ----------------------------------------------------------

TEST_F(LineBufferTest, ANullHandleIsRefusedByEveryOperation)
{
    for (const Shape shape : {Shape{Kind::oneD, kOneChannel, kCommonLineCount}, Shape{Kind::twoD},
                              Shape{Kind::inputOneD, kOneChannel, kLineCountPerChannel}, Shape{Kind::inputTwoD}}) {
        SCOPED_TRACE(static_cast<int>(shape.kind));
        zuerr::Status status;
        LineBuffer buffer(shape, nullptr, status);
        expectError(status, -52005, errorReport("zuapalerr_invalidParameter", kFile));
        const LineBufferPlugin plugin{buffer.interface(), &status};
        const std::string noHandle = errorReport("zupalerr_badPointer", kFile);
        const bool input = shape.kind == Kind::inputOneD || shape.kind == Kind::inputTwoD;
        const std::string unsupported = errorReport("zuapalerr_featureUnsupported", kFile);

        EXPECT_EQ(plugin.channels(), 0u);
        expectError(status, -50004, noHandle);
        EXPECT_EQ(plugin.samples(0), 0u);
        expectError(status, -50004, noHandle);
        EXPECT_EQ(plugin.lines(0), 0u);
        expectError(status, -50004, noHandle);
        EXPECT_EQ(plugin.constData(0), nullptr);
        expectError(status, -50004, noHandle);
        EXPECT_EQ(plugin.data(0), nullptr);
        expectError(status, input ? -52002 : -50004, input ? unsupported : noHandle);
        const std::vector<uint32_t> lines{1};
        const zuferry_LineCounts counts{lines.data(), lines.size()};
        plugin.resize(&counts, 1);
        expectError(status, input ? -52002 : -50004, input ? unsupported : noHandle);
        EXPECT_EQ(plugin.commonLines(), kNotFixed);
        expectError(status, -50004, noHandle);
        EXPECT_EQ(plugin.channelLines(0), kNotFixed);
        expectError(status, -50004, noHandle);
    }
}

TEST_F(LineBufferTest, AnEarlierErrorLeavesArrayStatusAndHostAlone)
{
    for (const Shape shape : {Shape{Kind::oneD, kOneChannel, kCommonLineCount}, Shape{Kind::twoD},
                              Shape{Kind::inputOneD, kOneChannel, kLineCountPerChannel}, Shape{Kind::inputTwoD}}) {
        SCOPED_TRACE(static_cast<int>(shape.kind));
        const auto array = lineArray(shape.kind, 1, 2);
        zuerr::Status status;
        LineBuffer buffer(shape, array->handle(), status);
        testsupport::failEarlier(status);
        const std::string before = testsupport::textOf(status);
        const LineBufferPlugin plugin{buffer.interface(), &status};
        const std::vector<uint32_t> lines{64};
        const zuferry_LineCounts counts{lines.data(), lines.size()};

        const int64_t calls = hostCallsOf([&] {
            EXPECT_EQ(plugin.channels(), 0u);
            EXPECT_EQ(plugin.samples(0), 0u);
            EXPECT_EQ(plugin.lines(0), 0u);
            EXPECT_EQ(plugin.constData(0), nullptr);
            EXPECT_EQ(plugin.data(0), nullptr);
            plugin.resize(&counts, 1);
            plugin.resize(nullptr, 1);
            EXPECT_EQ(plugin.commonLines(), kNotFixed);
            EXPECT_EQ(plugin.channelLines(0), kNotFixed);
        });
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(status.code, testsupport::kEarlierError);
        EXPECT_EQ(testsupport::textOf(status), before);
        EXPECT_EQ(array->dimension(isTwoD(shape.kind) ? 1 : 0), 2);
    }
}

TEST_F(LineBufferTest, InputLinesAreReadOnly)
{
    const auto array = lineArray(Kind::twoD, 3, 8);
    zuerr::Status status;
    LineBuffer buffer({Kind::inputTwoD}, array->handle(), status);
    const LineBufferPlugin plugin{buffer.interface(), &status};
    const std::vector<uint32_t> lines{16, 16, 16};
    const zuferry_LineCounts counts{lines.data(), lines.size()};
    const std::string unsupported = errorReport("zuapalerr_featureUnsupported", kFile);

    EXPECT_EQ(hostCallsOf([&] { plugin.resize(&counts, 1); }), 0);
    expectError(status, -52002, unsupported);
    plugin.resize(nullptr, 5);
    expectError(status, -52002, unsupported);
    EXPECT_EQ(plugin.data(0), nullptr);
    expectError(status, -52002, unsupported);
    EXPECT_EQ(array->dimensions(2), (std::vector<int32_t>{3, 8}));
}

} // namespace
