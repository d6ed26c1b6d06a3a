#pragma once
// What the tests of the counter reads share: the host's outputs of a read, the row that describes
// each read export, the table of those rows, and what the tests read back of a call's log.

#include "sampleExports.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

namespace testsupport::counterreads {

inline constexpr const char* kTaskName = "CounterTask";

// What the host's outputs hold before a read.
inline constexpr double kHostF64 = 7.5;
inline constexpr uint32_t kHostU32 = 7;

// What a read writes into: a host array, or the host's one or two numbers.
struct Outputs {
    OtArray array = nullptr;
    double f64[2] = {kHostF64, kHostF64};
    uint32_t u32[2] = {kHostU32, kHostU32};
};
using Call = int32_t (*)(uint64_t task, int32_t incomingStatus, Outputs& out, OtString errorInfo);

// The host's view after a read, every value as a double.
using HostValues = std::vector<double> (*)(const Outputs& out);

// A record of the returns before the extended error text: name, element size, bytes, type.
struct DataRecord {
    const char* name;
    uint32_t elementSize;
    uint64_t byteCount;
    int32_t typeCode;
};

struct CounterRead {
    const char* name;
    Call call;
    const char* entry;
    // How the plug-in answers: a value through its output, or a fill of its buffer.
    void (*answer)(const PluginStandin& plugin, const char* entry);
    // Its line, addresses as "@".
    const char* pluginLine;
    const char* loggedName;
    std::vector<std::string_view> params;
    // The incoming status the log records: the forwarders pass 0.
    int32_t loggedIncomingStatus;
    std::vector<DataRecord> data;
    // The sizes that the size records hold.
    std::vector<int32_t> sizes;
    // "extendedErrorInfo" (the runners) or "extendedErrorInfoForKiv".
    const char* errorRecord;
    HostValues hostValues;
    std::vector<double> host;
    // The values of the records that are not sizes.
    std::vector<double> logged;
};

// The rows of every counter read, one for each export. The table's file defines them; a count
// other than that of its rows does not compile.
inline constexpr size_t kReadCount = 19;
extern const CounterRead (&kReads)[kReadCount];

inline void PrintTo(const CounterRead& read, std::ostream* out)
{
    *out << read.name;
}

// The reads into an array record its sizes.
inline bool readsArray(const CounterRead& read)
{
    return !read.sizes.empty();
}

// The outputs of a read: for an array read an empty host array of its rank.
inline Outputs outputsFor(SampleExportTest& fixture, const CounterRead& read)
{
    Outputs out;
    if (readsArray(read)) out.array = fixture.array(std::vector<int32_t>(read.sizes.size(), 0));
    return out;
}

class CounterReadTest : public SampleExportTest {
protected:
    Outputs outputsFor(const CounterRead& read) { return counterreads::outputsFor(*this, read); }
};

// The values of the data records (not the sizes), each element as a double.
inline std::vector<double> loggedValues(const std::vector<KivRecord>& returns)
{
    std::vector<double> values;
    for (const KivRecord& record : returns) {
        const bool isF64 = record.typeCode == kLoggedF64 || record.typeCode == kLoggedF64Array;
        const bool isU32 = record.typeCode == kLoggedU32 || record.typeCode == kLoggedU32Array;
        for (uint64_t at = 0; (isF64 || isU32) && at < record.byteCount; at += record.elementSize) {
            values.push_back(isF64 ? CallLogView::value<double>(record, at)
                                   : static_cast<double>(CallLogView::value<uint32_t>(record, at)));
        }
    }
    return values;
}

// The returns: the row's data records, the error text of `errorBytes`, the function status.
inline std::vector<ExpectedRecord> expectedReturns(const std::vector<DataRecord>& data, const char* errorRecord,
                                                   uint64_t errorBytes)
{
    std::vector<ExpectedRecord> expected;
    for (const DataRecord& d : data) {
        expected.push_back(
            {kKivReturn, static_cast<uint32_t>(expected.size()), d.name, d.elementSize, d.byteCount, d.typeCode});
    }
    return joined({expected, closingReturns(static_cast<uint32_t>(expected.size()), errorRecord, errorBytes)});
}

} // namespace testsupport::counterreads
