// The read accessors as rows of the accessors' table, and what the table does not show: texts
// and paths across the border, and the 32-bit accessors' fallback on their 64-bit twins (the
// write accessors' among them).

#include "attributeCalls.h"
#include "callLogView.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

typedef struct OtPathRecord OtPathRecord;
typedef OtPathRecord* OtPath;

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x1234;
constexpr int32_t kLoggedU64 = 95;
constexpr int32_t kAllBits = -1;
constexpr int32_t kFinite = 10304;
constexpr int64_t kTopBit = INT64_MIN; // 2^63 as the plug-in's u64
constexpr uint64_t kBigCount = (uint64_t{1} << 40) + 5;
constexpr const char* kNotAPath = "<not a path>";
constexpr const char* kPathText = "C:\\data\\run 1.log "; // a path may end in a blank
constexpr const char* kHeldPath = "C:\\old.log";

// The stand-in host's paths, as a host program makes and reads them.
template <class Signature> Signature* hostEntry(const char* name)
{
    return reinterpret_cast<Signature*>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleA("otrt.dll"), name)));
}
OtPath makePath(const std::string& text)
{
    OtPath path = nullptr;
    const size_t size = sizeof(OtStringBlock) + text.size();
    auto handle = reinterpret_cast<OtString>(hostEntry<uint8_t**(size_t)>("DSNewHandle")(size));
    (*handle)->length = static_cast<int32_t>(text.size());
    std::memcpy(reinterpret_cast<char*>(*handle) + sizeof(OtStringBlock), text.data(), text.size());
    EXPECT_EQ(hostEntry<int32_t(OtString, OtPath*)>("FStringToPath")(handle, &path), 0);
    hostEntry<int32_t(OtString)>("DSDisposeHandle")(handle);
    return path;
}
std::string pathText(OtPath path)
{
    OtString text = nullptr;
    if (hostEntry<int32_t(OtPath, OtString*)>("FPathToFileSystemDSString")(path, &text) != 0) return kNotAPath;
    std::string bytes = bytesOf(text);
    hostEntry<int32_t(OtString)>("DSDisposeHandle")(text);
    return bytes;
}
void destroyPath(OtPath path)
{
    if (path != nullptr) hostEntry<int32_t(OtPath)>("FDestroyPath")(path);
}

// The path getter's variable holds a path of the host's, which the getter makes into its answer
// (or into the not-a-path value); the test destroys it.
auto callPathGetter()
{
    return [](const AccessorArgs& a, std::string& value) {
        OtPath held = makePath(kHeldPath);
        const int32_t code = getReaderPathStringAP(a.task, a.activeProperty, a.attributeID, &held, a.errorInfo);
        value = pathText(held);
        destroyPath(held);
        return code;
    };
}
auto callPathSetter(const std::string& sent)
{
    return [sent](const AccessorArgs& a, std::string&) {
        const OtPath held = makePath(sent);
        const int32_t code = setReaderPathStringAP(a.task, a.activeProperty, a.attributeID, &held, a.errorInfo);
        destroyPath(held);
        return code;
    };
}

const AccessorCase kRows[] = {
    {"getReaderBoolAP",
     "getReaderBoolAP",
     kId,
     answerBool("getReadAttributeBool", false),
     callGetter<uint8_t>(&getReaderBoolAP),
     "getReadAttributeBool(task1,[],4660)",
     "0",
     "0",
     {activeParam(), getterIdParam(kId)},
     {{"*paramValue", 1, 1, kLoggedBool, 0}},
     {{"*paramValue", 1, 1, kLoggedBool, 0}}},
    {"setReaderBoolAP",
     "setReaderBoolAP",
     kId,
     nullptr,
     callSetter<uint8_t>(&setReaderBoolAP, 2),
     "setReadAttributeBool(task1,[],4660,1)",
     "",
     "",
     {activeParam(), setterIdParam(kId), {"*paramValue", 1, 1, kLoggedBool}}},
    {"resetReaderBoolAP",
     "resetReaderBoolAP",
     kId,
     nullptr,
     callReset(&resetReaderBoolAP),
     "resetReadAttributeBool(task1,[],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getReaderF64U64AP",
     "getReaderF64U64AP",
     kId,
     answer("getReadAttributeU64", kTopBit),
     callGetter<double>(&getReaderF64U64AP),
     "getReadAttributeU64(task1,[],4660)",
     "9.2233720368547758e+18",
     "0",
     {activeParam(), getterIdParam(kId)},
     {f64Param("*paramValue", 9223372036854775808.0)},
     {f64Param("*paramValue", 0)}},
    {"getReaderI32AP",
     "getReaderI32AP",
     kId,
     answer("getReadAttributeI32", -7),
     callGetter<int32_t>(&getReaderI32AP),
     "getReadAttributeI32(task1,[],4660)",
     "-7",
     "0",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedI32, -7)},
     {wordParam(4, kLoggedI32, 0)}},
    {"setReaderI32AP",
     "setReaderI32AP",
     kId,
     nullptr,
     callSetter<int32_t>(&setReaderI32AP, kAllBits),
     "setReadAttributeI32(task1,[],4660,-1)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedI32, kAllBits)}},
    {"resetReaderI32AP",
     "resetReaderI32AP",
     kId,
     nullptr,
     callReset(&resetReaderI32AP),
     "resetReadAttributeI32(task1,[],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getReaderI32EnumAP",
     "getReaderI32EnumAP",
     kId,
     answer("getReadAttributeI32", kFinite),
     callGetter<int32_t>(&getReaderI32EnumAP),
     "getReadAttributeI32(task1,[],4660)",
     "10304",
     "-1",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedEnumerated, kFinite)},
     {wordParam(4, kLoggedEnumerated, -1)}},
    {"setReaderI32EnumAP",
     "setReaderI32EnumAP",
     kId,
     nullptr,
     callSetter<int32_t>(&setReaderI32EnumAP, kFinite),
     "setReadAttributeI32(task1,[],4660,10304)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedEnumerated, kFinite)}},
    {"resetReaderI32EnumAP",
     "resetReaderI32EnumAP",
     kId,
     nullptr,
     callReset(&resetReaderI32EnumAP),
     "resetReadAttributeI32(task1,[],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getReaderPathStringAP",
     "getReaderPathStringAP",
     kId,
     answerText("getReadAttributeString", kPathText),
     callPathGetter(),
     "getReadAttributeString(task1,[],4660,@)",
     kPathText,
     kNotAPath,
     {activeParam(), getterIdParam(kId)},
     {textParam("pathStrTemp", kPathText)}},
    {"setReaderPathStringAP",
     "setReaderPathStringAP",
     kId,
     nullptr,
     callPathSetter(kPathText),
     std::string("setReadAttributeString(task1,[],4660,\"") + kPathText + "\")",
     "",
     "",
     {activeParam(), setterIdParam(kId), textParam("pathStrTemp", kPathText)}},
    {"resetReaderPathStringAP",
     "resetReaderPathStringAP",
     kId,
     nullptr,
     callReset(&resetReaderPathStringAP),
     "resetReadAttributeString(task1,[],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getReaderU32AP",
     "getReaderU32AP",
     kId,
     answer("getReadAttributeU32", 0xFFFFFFFF),
     callGetter<uint32_t>(&getReaderU32AP),
     "getReadAttributeU32(task1,[],4660)",
     "4294967295",
     "0",
     {activeParam(), getterIdParam(kId)},
     {wordParam(4, kLoggedU32, kAllBits)},
     {wordParam(4, kLoggedU32, 0)}},
    {"setReaderU32AP",
     "setReaderU32AP",
     kId,
     nullptr,
     callSetter<uint32_t>(&setReaderU32AP, 0xFFFFFFFF),
     "setReadAttributeU32(task1,[],4660,4294967295)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(4, kLoggedU32, kAllBits)}},
    {"resetReaderU32AP",
     "resetReaderU32AP",
     kId,
     nullptr,
     callReset(&resetReaderU32AP),
     "resetReadAttributeU32(task1,[],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getReaderU64AP",
     "getReaderU64AP",
     kId,
     answer("getReadAttributeU64", -1),
     callGetter<uint64_t>(&getReaderU64AP),
     "getReadAttributeU64(task1,[],4660)",
     "18446744073709551615",
     "0",
     {activeParam(), getterIdParam(kId)},
     {wordParam(8, kLoggedU64, kAllBits, kAllBits)},
     {wordParam(8, kLoggedU64, 0, 0)}},
    {"setReaderU64AP",
     "setReaderU64AP",
     kId,
     nullptr,
     callSetter<uint64_t>(&setReaderU64AP, kBigCount),
     "setReadAttributeU64(task1,[],4660,1099511627781)",
     "",
     "",
     {activeParam(), setterIdParam(kId), wordParam(8, kLoggedU64, 5, 1 << 8)}},
    {"resetReaderU64AP",
     "resetReaderU64AP",
     kId,
     nullptr,
     callReset(&resetReaderU64AP),
     "resetReadAttributeU64(task1,[],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
    {"getReaderWstringAP",
     "getReaderWstringAP",
     kId,
     answerText("getReadAttributeString", "Dev1/ai0"),
     callTextGetter(&getReaderWstringAP),
     "getReadAttributeString(task1,[],4660,@)",
     "Dev1/ai0",
     "",
     {activeParam(), getterIdParam(kId)},
     {textParam("paramValue", "Dev1/ai0")},
     {textParam("paramValue", "")}},
    {"setReaderWstringAP",
     "setReaderWstringAP",
     kId,
     nullptr,
     callTextSetter(&setReaderWstringAP, "\t abc\r\n"),
     "setReadAttributeString(task1,[],4660,\"abc\")",
     "",
     "",
     {activeParam(), setterIdParam(kId), textParam("paramValue", "\t abc\r\n")}},
    {"resetReaderWstringAP",
     "resetReaderWstringAP",
     kId,
     nullptr,
     callReset(&resetReaderWstringAP),
     "resetReadAttributeString(task1,[],4660)",
     "",
     "",
     {activeParam(), setterIdParam(kId)}},
};

INSTANTIATE_TEST_SUITE_P(ReaderAttributes, AccessorTable, testing::ValuesIn(kRows), accessorRowName);

} // namespace
