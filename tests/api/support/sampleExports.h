#pragma once
// What the tests of the reads and writes share: the codes and values the exports pass, the host
// arrays they fill and read, the abort button's registration as the host records it, the plug-in's
// lines without addresses, and the records with which every call's log ends; then what the array
// reads share: the plug-in's fill pattern, the records of an array, one signature for every read.

#include "callLogView.h"
#include "hostSessions.h"
#include "taskExports.h"
#include "zuotai_tt_mbcs/samples.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kBadCount = -50008;
constexpr int32_t kRegistrationRefused = -50405;
// What the plug-in reports when a test makes its entry fail.
constexpr int32_t kPluginError = -200279;
// A task value that the pool does not hold.
constexpr uint64_t kUnknownTask = 0xDEAD0;
// The timeout every call passes.
constexpr double kTimeout = 2.5;
// How many elements of an array the call log keeps.
constexpr size_t kLoggedElements = 8;
// What every read asks; a warning passed as the incoming status changes nothing.
constexpr int32_t kSamplesAsked = 12;
constexpr int32_t kIncomingWarning = 200;
// The text the host's error output holds before a read.
constexpr const char* kHostText = "host text";

// The error text's record: the host's text as it came ("extendedErrorInfo"), or the log's own.
constexpr const char* kHostTextRecord = "extendedErrorInfo";
constexpr const char* kLogTextRecord = "extendedErrorInfoForKiv";

// The host's records of a counter pair: {duty cycle, frequency}, {high time, low time} or
// {high ticks, low ticks}.
struct PairF64 {
    double first, second;
};
struct PairU32 {
    uint32_t first, second;
};

// Where a host array's elements follow its dimension sizes: at 8 for two dimensions or for
// elements aligned to 8, else at 4.
template <class Element> constexpr size_t elementsOffset(size_t rank)
{
    return rank == 2 || alignof(Element) == 8 ? 8 : 4;
}

// The dimension sizes of a host array.
inline std::vector<int32_t> sizesOf(OtArray data, int rank)
{
    std::vector<int32_t> sizes(static_cast<size_t>(rank));
    std::memcpy(sizes.data(), *data, sizes.size() * sizeof(int32_t));
    return sizes;
}

// The values that a host array of that rank holds, `PerElement` to an element (two of a pair),
// each as an `As`.
template <class Value, int Rank, class As = int64_t, int PerElement = 1> std::vector<As> elementsOf(OtArray data)
{
    constexpr size_t kOffset = elementsOffset<Value>(Rank);
    size_t count = PerElement;
    for (const int32_t size : sizesOf(data, Rank)) count *= static_cast<size_t>(size);
    const auto* block = reinterpret_cast<const uint8_t*>(*data);
    std::vector<As> values;
    for (size_t i = 0; i < count; ++i) {
        Value value{};
        std::memcpy(&value, block + kOffset + i * sizeof value, sizeof value);
        values.push_back(static_cast<As>(value));
    }
    return values;
}

// The row of that name in a table of cases.
template <class Row, size_t N> const Row& rowNamed(const Row (&rows)[N], std::string_view name)
{
    for (const Row& row : rows) {
        if (row.name == name) return row;
    }
    throw std::invalid_argument("no row " + std::string(name));
}

// The records of the lists, in order.
inline std::vector<ExpectedRecord> joined(std::initializer_list<std::vector<ExpectedRecord>> lists)
{
    std::vector<ExpectedRecord> records;
    for (const std::vector<ExpectedRecord>& list : lists) records.insert(records.end(), list.begin(), list.end());
    return records;
}

// The input records of a call on a task of that name, of these inputs in order, and their end.
inline std::vector<ExpectedRecord> inputRecords(std::string_view taskName, const std::vector<std::string_view>& inputs)
{
    std::vector<ExpectedRecord> records;
    for (const std::string_view input : inputs) {
        const auto index = static_cast<uint32_t>(records.size());
        const std::string name(input);
        if (input == "taskName") {
            records.push_back({kKivParam, index, name, 1, taskName.size(), kLoggedText});
        } else if (input == "numSamples" || input == "incomingStatus") {
            records.push_back({kKivParam, index, name, 4, 4, kLoggedI32});
        } else if (input == "timeout" || input == "duration") {
            records.push_back({kKivParam, index, name, 8, 8, kLoggedF64});
        } else {
            throw std::invalid_argument("no input " + name);
        }
    }
    records.push_back({kKivEndParams, static_cast<uint32_t>(records.size()), "", 0, 0, 0});
    return records;
}

// The records that end every call from `index` of its returns on: the error text's of that name
// and length, the function status's, and the end.
inline std::vector<ExpectedRecord> closingReturns(uint32_t index, const std::string& errorRecord, uint64_t errorBytes)
{
    return {
        {kKivReturn, index, errorRecord, 1, errorBytes, kLoggedText},
        {kKivFunctionReturn, index + 1, "", 4, 4, kLoggedStatus},
        {kKivEndReturns, index + 2, "", 0, 0, 0},
    };
}

// A call's return records: those after the end of its inputs.
inline std::vector<KivRecord> returnsOf(const std::vector<KivRecord>& records)
{
    size_t first = 0;
    while (first < records.size() && records[first].kind != kKivEndParams) ++first;
    if (first == records.size()) return {};
    return {records.begin() + static_cast<std::ptrdiff_t>(first + 1), records.end()};
}

// Public, so that the one table's rows, which drive each export from its family's file, reach it.
class SampleExportTest : public TaskExportTest {
public:
    using HostTest::host_;
    using TaskExportTest::createTask;
    using TaskExportTest::holdsErrorText;
    using TaskExportTest::plugin;
    using TaskExportTest::text;
    using TaskExportTest::textOf;

protected:
    void TearDown() override
    {
        auto dispose = host_.entry<int32_t(uint8_t**)>("DSDisposeHandle");
        for (uint8_t** handle : arrays_) dispose(handle);
        arrays_.clear();
        TaskExportTest::TearDown();
    }

public:
    // A host array of these dimension sizes that holds these values; the fixture disposes it.
    template <class T> OtArray array(const std::vector<int32_t>& sizes, const std::vector<T>& values)
    {
        const size_t offset = elementsOffset<T>(sizes.size());
        uint8_t** handle = allocate(sizes, offset + values.size() * sizeof(T));
        if (!values.empty()) std::memcpy(*handle + offset, values.data(), values.size() * sizeof(T));
        return reinterpret_cast<OtArray>(handle);
    }
    // One with room for that many bytes of elements from offset 8, whatever they hold.
    OtArray array(const std::vector<int32_t>& sizes, size_t elementBytes = 0)
    {
        return reinterpret_cast<OtArray>(allocate(sizes, 8 + elementBytes));
    }
    // An empty one of that rank.
    OtArray emptyArray(size_t rank) { return array(std::vector<int32_t>(rank, 0)); }

    // The abort button's registrations and removals that the host has recorded so far.
    std::string cleanupLog() const
    {
        const std::string log = sessionLog(host_);
        std::string calls;
        for (size_t at = log.find("RTSetCleanupProc"); at != std::string::npos; at = log.find("RTSetCleanupProc", at)) {
            const size_t end = log.find('\n', at);
            calls += log.substr(at, end - at + 1);
            at = end;
        }
        return calls;
    }
    static std::string registration(uint64_t task)
    {
        return "RTSetCleanupProc(" + procedureText(&KexAbortTaskFromOTAbortButton) + "|" + std::to_string(task) +
               "|6)\n";
    }
    static constexpr const char* kRemoval = "RTSetCleanupProc(null|0|6)\n";
    // The course of a call that reached its operation.
    static std::string registrationAndRemoval(uint64_t task) { return registration(task) + kRemoval; }

    // After a read that was passed an incoming error: the host's array emptied where it was,
    // nothing registered or asked of the plug-in, the host's text as it came.
    void expectEmptiedInPlace(OtArray data, int rank, const OtArrayBlock* block, OtString errorInfo)
    {
        EXPECT_EQ(sizesOf(data, rank), std::vector<int32_t>(static_cast<size_t>(rank), 0));
        EXPECT_EQ(*data, block);
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_EQ(cleanupLog(), "");
        EXPECT_EQ(textOf(errorInfo), kHostText);
    }

    // The plug-in's record with addresses left out: "@1a2b" becomes "@".
    std::vector<std::string> pluginCalls()
    {
        std::vector<std::string> lines = plugin().calls();
        for (std::string& line : lines) line = std::regex_replace(line, std::regex("@[0-9a-f]+"), "@");
        return lines;
    }

private:
    uint8_t** allocate(const std::vector<int32_t>& sizes, size_t bytes)
    {
        uint8_t** handle = host_.entry<uint8_t**(size_t)>("DSNewHandle")(bytes);
        std::memcpy(*handle, sizes.data(), sizes.size() * sizeof(int32_t));
        arrays_.push_back(handle);
        return handle;
    }

    std::vector<uint8_t**> arrays_;
};

// ---- The array reads -----------------------------------------------------------------------------

// The values that the plug-in fills a read with: element k of channel c holds c * 100 + k + 1, in
// the element's own width.
template <class Element = int64_t> std::vector<int64_t> pattern(uint32_t channels, uint32_t perChannel)
{
    std::vector<int64_t> values;
    for (uint32_t c = 0; c < channels; ++c) {
        for (uint32_t k = 0; k < perChannel; ++k) values.push_back(static_cast<Element>(c * 100 + k + 1));
    }
    return values;
}

// The returns of an array read before its error text: its sizes, then its first elements.
inline std::vector<ExpectedRecord> arrayReturns(int rank, uint64_t elements, uint32_t elementSize, int32_t dataType)
{
    std::vector<ExpectedRecord> returns;
    if (rank == 1) {
        returns.push_back({kKivReturn, 0, "data.size", 4, 4, kLoggedI32});
    } else {
        returns.push_back({kKivReturn, 0, "data.size[0]", 4, 4, kLoggedI32});
        returns.push_back({kKivReturn, 1, "data.size[1]", 4, 4, kLoggedI32});
    }
    const uint64_t logged = elements < kLoggedElements ? elements : kLoggedElements;
    returns.push_back(
        {kKivReturn, static_cast<uint32_t>(returns.size()), "data", elementSize, logged * elementSize, dataType});
    return returns;
}

// Every array read in one signature; a forwarder drops the incoming status, a read of one sample
// the count.
struct ArrayReadArgs {
    uint64_t task;
    int32_t numSamples;
    double timeout;
    int32_t incomingStatus;
    OtArray data;
    OtString errorInfo;
};
using ArrayRead = int32_t (*)(const ArrayReadArgs&);

inline ArrayReadArgs arrayReadArgs(uint64_t task, OtArray data, OtString errorInfo, int32_t incomingStatus = 0)
{
    return {task, kSamplesAsked, kTimeout, incomingStatus, data, errorInfo};
}

// A row's call, by the arguments its export takes.
template <auto Export> int32_t withCount(const ArrayReadArgs& a)
{
    return Export(a.task, a.numSamples, a.timeout, a.incomingStatus, a.data, a.errorInfo);
}
template <auto Export> int32_t withoutCount(const ArrayReadArgs& a)
{
    return Export(a.task, a.timeout, a.incomingStatus, a.data, a.errorInfo);
}
template <auto Forwarder> int32_t forwardedWithCount(const ArrayReadArgs& a)
{
    return Forwarder(a.task, a.numSamples, a.timeout, a.data, a.errorInfo);
}
template <auto Forwarder> int32_t forwardedWithoutCount(const ArrayReadArgs& a)
{
    return Forwarder(a.task, a.timeout, a.data, a.errorInfo);
}

} // namespace testsupport
