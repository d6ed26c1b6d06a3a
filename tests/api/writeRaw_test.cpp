// The raw writes through the exports: each hands its entry a one-channel buffer over the host's
// array, the flag as 0 or 1 and the timeout; the host gets the low 32 bits of the entry's count;
// the log holds the array among the inputs, with the flag under its export's code.

#include "sampleTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace testsupport;

const WriteCase kWrites[] = {
    {"KexWriteRawI8Array",
     over(KexWriteRawI8Array, hostArray<int8_t>({3}, {-1, 2, -3})),
     "writeRawI8(task1,10102,{1x3:-1,2,-3},1,2.5)",
     {sizeLogged("data.size", 3), logged<int8_t>("data", 12, {-1, 2, -3})}},
    {"KexWriteRawU8Array",
     over(KexWriteRawU8Array, hostArray<uint8_t>({10}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})),
     "writeRawU8(task1,10102,{1x10:1,2,3,4,5,6,7,8,...},1,2.5)",
     {sizeLogged("data.size", 10), logged<uint8_t>("data", 10, {1, 2, 3, 4, 5, 6, 7, 8})},
     kLoggedU8},
    {"KexWriteRawI16Array",
     over(KexWriteRawI16Array, hostArray<int16_t>({2}, {-300, 400})),
     "writeRawI16(task1,10102,{1x2:-300,400},1,2.5)",
     {sizeLogged("data.size", 2), logged<int16_t>("data", 8, {-300, 400})}},
    {"KexWriteRawU16Array",
     over(KexWriteRawU16Array, hostArray<uint16_t>({9}, {65535, 1, 2, 3, 4, 5, 6, 7, 8})),
     "writeRawU16(task1,10102,{1x9:65535,1,2,3,4,5,6,7,...},1,2.5)",
     {sizeLogged("data.size", 9), logged<uint16_t>("data", 6, {65535, 1, 2, 3, 4, 5, 6, 7})},
     kLoggedU8},
    {"KexWriteRawI32Array",
     over(KexWriteRawI32Array, hostArray<int32_t>({1}, {-70000})),
     "writeRawI32(task1,10102,{1x1:-70000},1,2.5)",
     {sizeLogged("data.size", 1), logged<int32_t>("data", 4, {-70000})}},
    {"KexWriteRawU32Array",
     over(KexWriteRawU32Array, hostArray<uint32_t>({2}, {4000000000u, 5})),
     "writeRawU32(task1,10102,{1x2:4000000000,5},1,2.5)",
     {sizeLogged("data.size", 2), logged<uint32_t>("data", 2, {4000000000u, 5})},
     kLoggedU8},
    {"KexWriteRawI16Array",
     over(KexWriteRawI16Array, hostArray<int16_t>({0}, {})),
     "writeRawI16(task1,10102,{0x0:},1,2.5)",
     {sizeLogged("data.size", 0), logged<int16_t>("data", 8, {})},
     kLoggedBool,
     "empty"},
};

} // namespace

std::vector<testsupport::SampleRow> testsupport::rawWriteRows()
{
    std::vector<SampleRow> rows;
    for (const WriteCase& c : kWrites) {
        rows.push_back({c.name, c.form, [&c](SampleExportTable& t) { t.expectWriteRow(c, "rawWriter"); }});
    }
    return rows;
}
