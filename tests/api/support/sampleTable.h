#pragma once
// The one table of the sample exports: a row for each export, or for each form of one, that its
// family's file fills in and drives; the fixture every row runs in; and the rows of each family.

#include "hostWaveforms.h"
#include "sampleWrites.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

class SampleExportTable;

struct SampleRow {
    std::string exportName;
    // Set where the export has more than one row: the row is then "<export>/<form>".
    const char* form;
    // Calls the export through the DLL and checks the entry reached, its arguments, the data and
    // the log.
    std::function<void(SampleExportTable& fixture)> drive;

    std::string name() const { return form == nullptr ? exportName : exportName + "/" + form; }
};

inline void PrintTo(const SampleRow& row, std::ostream* out)
{
    *out << row.name();
}

class SampleExportTable : public SampleWriteTest, public testing::WithParamInterface<SampleRow> {
public:
    // The waveform rows take the log before the task exists.
    void SetUp() override
    {
        CallLogView::offer();
        SampleWriteTest::SetUp();
    }
    void TearDown() override
    {
        expectAllGivenBack(waveforms_);
        SampleWriteTest::TearDown();
    }

    HostWaveforms waveforms_{host_};
};

std::vector<SampleRow> rawReadRows();
std::vector<SampleRow> numericReadRows();
std::vector<SampleRow> digitalReadRows();
std::vector<SampleRow> oneValueReadRows();
std::vector<SampleRow> counterReadRows();
std::vector<SampleRow> waveformReadRows();
std::vector<SampleRow> rawWriteRows();
std::vector<SampleRow> numericWriteRows();
std::vector<SampleRow> digitalWriteRows();
std::vector<SampleRow> counterWriteRows();
std::vector<SampleRow> waveformWriteRows();

// The export of an array read's row: a forwarder's row drives the form without the _130.
inline std::string arrayReadExport(std::string_view rowName, const char* loggedName)
{
    return rowName.ends_with("Forwarder") ? std::string(loggedName) : std::string(loggedName) + "_130";
}

} // namespace testsupport
