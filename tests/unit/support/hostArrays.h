#pragma once
// Host numeric arrays as the adapter tests make and measure them: blocks made, sized and freed by
// the host's own functions, so the code under test is not its own judge.

#include "foundation/host/hostFunctions.h"
#include "reportText.h"
#include "zuerr/Status.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport {

inline constexpr int32_t kEarlierError = -200088;

// A host array handle with the given dimension sizes and room for `elementBytes` bytes of
// elements at `offset`; disposed at the end of the test.
class HostArray {
public:
    HostArray(std::initializer_list<int32_t> dimensions, size_t offset, size_t elementBytes)
        : handle_(host::DSNewHandle(offset + elementBytes))
    {
        int32_t index = 0;
        for (const int32_t size : dimensions) setDimension(index++, size);
    }
    ~HostArray() { host::DSDisposeHandle(handle_); }
    HostArray(const HostArray&) = delete;
    HostArray& operator=(const HostArray&) = delete;

    host::UHandle handle() const { return handle_; }
    uint8_t* block() const { return *handle_; }
    size_t blockSize() const { return host::DSGetHandleSize(handle_); }
    int32_t dimension(int32_t index) const
    {
        int32_t size;
        std::memcpy(&size, block() + index * sizeof(int32_t), sizeof size);
        return size;
    }
    void setDimension(int32_t index, int32_t size)
    {
        std::memcpy(block() + index * sizeof(int32_t), &size, sizeof size);
    }
    std::vector<int32_t> dimensions(int32_t rank) const
    {
        std::vector<int32_t> sizes;
        for (int32_t i = 0; i < rank; ++i) sizes.push_back(dimension(i));
        return sizes;
    }

private:
    host::UHandle handle_;
};

// A status already failed by an earlier step.
inline void failEarlier(zuerr::Status& status)
{
    status.setCode(kEarlierError);
}

// The error pattern's report of an error raised by the library in `file`.
inline std::string errorReport(const char* constant, const char* file)
{
    return std::string("{\"error_constant\":\"") + constant + "\",\"file\":\"" + file +
           "\",\"line\":0,\"component\":\"zuotai_tt_mbcs\"}";
}
// The report of a host call's failure, through the platform record: no constant, and the
// component cut to the record's field.
inline std::string hostFailureReport(const char* file)
{
    return std::string("{\"file\":\"") + file + "\",\"line\":0,\"component\":\"zuotai_tt\"}";
}

// Checks the code and report of a status, then empties it for the next step.
inline void expectError(zuerr::Status& status, int32_t code, const std::string& report)
{
    EXPECT_EQ(status.code, code);
    EXPECT_EQ(withoutLine(textOf(status)), report);
    status.release();
}

// Calls `check.template operator()<Case>()` for each case, traced with the case's name.
template <typename... Cases, typename Check> void forEachCase(Check&& check)
{
    (
        [&] {
            SCOPED_TRACE(Cases::name());
            check.template operator()<Cases>();
        }(),
        ...);
}

} // namespace testsupport
