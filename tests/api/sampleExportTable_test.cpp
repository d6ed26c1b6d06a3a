// The one table of the sample reads and writes: each export, driven through the DLL by its
// family's row, reaches its entry with its arguments, hands over or fills the data, and records
// the call; and the table holds every export of the header once.

#include "sampleTable.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace testsupport;

// The exports of the header.
constexpr size_t kSampleExports = 117;

std::vector<SampleRow> allRows()
{
    std::vector<SampleRow> rows;
    for (auto family :
         {rawReadRows, numericReadRows, digitalReadRows, oneValueReadRows, counterReadRows, waveformReadRows,
          rawWriteRows, numericWriteRows, digitalWriteRows, counterWriteRows, waveformWriteRows}) {
        for (SampleRow& row : family()) rows.push_back(std::move(row));
    }
    return rows;
}

// A test's name takes only letters, digits and underscores.
std::string testName(const testing::TestParamInfo<SampleRow>& info)
{
    std::string name = info.param.name();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

TEST_P(SampleExportTable, ReachesItsEntryWithItsArgumentsDataAndLog)
{
    GetParam().drive(*this);
}

INSTANTIATE_TEST_SUITE_P(SampleExports, SampleExportTable, testing::ValuesIn(allRows()), testName);

TEST(SampleExportCoverage, EachExportOfTheDllHasARowAndOnlyOneWithoutAForm)
{
    const HMODULE dll = GetModuleHandleW(L"zuotai_tt_mbcs.dll");
    ASSERT_NE(dll, nullptr);
    std::set<std::string> exports;
    std::set<std::string> names;
    for (const SampleRow& row : allRows()) {
        EXPECT_TRUE(names.insert(row.name()).second) << "two rows named " << row.name();
        exports.insert(row.exportName);
        EXPECT_NE(GetProcAddress(dll, row.exportName.c_str()), nullptr) << row.exportName << " is no export";
    }
    EXPECT_EQ(exports.size(), kSampleExports);
    for (const std::string& name : exports) {
        EXPECT_TRUE(names.count(name)) << name << " has rows only of a form";
    }
}

} // namespace
