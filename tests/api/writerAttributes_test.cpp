// The write accessors as rows of the accessors' table; their fallback on the 64-bit twins
// stands in attributeFallback_test.cpp.

#include "attributeCalls.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x1234;
constexpr int32_t kAllBits = -1;
constexpr int32_t kRegenerate = 10158;

const AccessorCase kRows[] = {
    {"getWriterF64U64AP",
     "getWriterF64U64AP",
     kId,
     answer("getWriteAttributeU64", -1),
     callGetter<double>(&getWriterF64U64AP),
     "getWriteAttributeU64(task1,[],4660)",
     "1.8446744073709552e+19",
     "0",
     {activeParam(), getterIdParam(kId)},
     {f64Param("*paramValue", 18446744073709551616.0)},
     {f64Param("*paramValue", 0)}},
    {"getWriterI32AP",
     "getWriterI32AP",
     kId,
     answer("getWriteAttributeI32", INT32_MIN),
     callGetter<int32_t>(&getWriterI32AP),
     "getWriteAttributeI32(task1,[],4660)",
     "-2147483648",
     "0",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedI32, INT32_MIN)},
     {wordParam(4, kLoggedI32, 0)}},
    {"setWriterI32AP",
     "setWriterI32AP",
     kId,
     nullptr,
     callSetter<int32_t>(&setWriterI32AP, 12),
     "setWriteAttributeI32(task1,[],4660,12)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedI32, 12)}},
    {"resetWriterI32AP",
     "resetWriterI32AP",
     kId,
     nullptr,
     callReset(&resetWriterI32AP),
     "resetWriteAttributeI32(task1,[],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getWriterI32EnumAP",
     "getWriterI32EnumAP",
     kId,
     answer("getWriteAttributeI32", kRegenerate),
     callGetter<int32_t>(&getWriterI32EnumAP),
     "getWriteAttributeI32(task1,[],4660)",
     "10158",
     "-1",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedEnumerated, kRegenerate)},
     {wordParam(4, kLoggedEnumerated, -1)}},
    {"setWriterI32EnumAP",
     "setWriterI32EnumAP",
     kId,
     nullptr,
     callSetter<int32_t>(&setWriterI32EnumAP, kRegenerate),
     "setWriteAttributeI32(task1,[],4660,10158)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedEnumerated, kRegenerate)}},
    {"resetWriterI32EnumAP",
     "resetWriterI32EnumAP",
     kId,
     nullptr,
     callReset(&resetWriterI32EnumAP),
     "resetWriteAttributeI32(task1,[],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getWriterU32AP",
     "getWriterU32AP",
     kId,
     answer("getWriteAttributeU32", 0xFFFFFFFF),
     callGetter<uint32_t>(&getWriterU32AP),
     "getWriteAttributeU32(task1,[],4660)",
     "4294967295",
     "0",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedU32, kAllBits)},
     {wordParam(4, kLoggedU32, 0)}},
};

INSTANTIATE_TEST_SUITE_P(WriterAttributes, AccessorTable, testing::ValuesIn(kRows), accessorRowName);

} // namespace
