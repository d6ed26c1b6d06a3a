// Texts and paths of the typed accessors across the border, on the read accessors: what a setter
// hands on of the host's bytes, what a getter leaves in the host's variable after success, a
// warning or an error, a null value pointer, and the host refusing a path.

#include "attributeCalls.h"
#include "callLogView.h"
#include "zuotai_tt_mbcs/attributes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

typedef struct OtPathRecord OtPathRecord;
typedef OtPathRecord* OtPath;

namespace {

using namespace testsupport;

constexpr uint32_t kId = 0x1234;
constexpr uint32_t kTaskNameAttribute = 4726;
constexpr int32_t kNullPointer = -200604;
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kInvalidTask = -200088;
constexpr int32_t kPluginError = -201234;
constexpr int32_t kPluginWarning = 201234;
constexpr int32_t kHostRefusal = -1700;
constexpr int32_t kHostNotAPath = 1;
constexpr uint64_t kUnknownTask = 0xDEAD0;
constexpr const char* kTaskName = "TextTask";
constexpr const char* kReadText = "setReadAttributeString";
constexpr const char* kNotAPath = "<not a path>";

class AttributeTexts : public TaskExportTest {
protected:
    void SetUp() override
    {
        TaskExportTest::SetUp();
        errorInfo_ = text("untouched");
    }

    template <class Signature> Signature* hostFunction(const char* name) { return host_.entry<Signature>(name); }
    OtPath makePath(std::string_view bytes)
    {
        OtPath path = nullptr;
        EXPECT_EQ(hostFunction<int32_t(OtString, OtPath*)>("FStringToPath")(text(bytes), &path), 0);
        return path;
    }
    std::string pathText(OtPath path)
    {
        OtString held = nullptr;
        if (hostFunction<int32_t(OtPath, OtString*)>("FPathToFileSystemDSString")(path, &held) != 0) return kNotAPath;
        const std::string bytes = bytesOf(held);
        hostFunction<int32_t(OtString)>("DSDisposeHandle")(held);
        return bytes;
    }
    void destroyPath(OtPath path) { hostFunction<int32_t(OtPath)>("FDestroyPath")(path); }
    void disposeText(OtString handle) { hostFunction<int32_t(OtString)>("DSDisposeHandle")(handle); }

    OtString errorInfo_ = nullptr;
};

TEST_F(AttributeTexts, ASetterHandsOnTheTextConvertedWithoutItsLastNulAndTrimmed)
{
    const uint64_t task = createTask();
    struct Case {
        std::string_view bytes;
        const char* handedOn;
    };
    const Case cases[] = {
        {"  abc\t\r\n", "abc"},   {" \t\r\n\f\v", ""}, {"", ""}, {std::string_view("ab c\0", 5), "ab c"},
        {"\vx\fy z\f", "x\fy z"},
    };
    for (const Case& c : cases) {
        plugin().reset();
        const OtString held = text(c.bytes);
        EXPECT_EQ(setReaderWstringAP(task, nullptr, kId, &held, &errorInfo_), 0);
        EXPECT_EQ(plugin().callsTo(kReadText),
                  std::vector<std::string>{std::string(kReadText) + "(task1,[],4660,\"" + c.handedOn + "\")"})
            << "bytes of length " << c.bytes.size();
    }
    const OtString none = nullptr;
    plugin().reset();
    EXPECT_EQ(setReaderWstringAP(task, nullptr, kId, &none, &errorInfo_), 0);
    EXPECT_EQ(plugin().callsTo(kReadText), std::vector<std::string>{std::string(kReadText) + "(task1,[],4660,\"\")"});
}

TEST_F(AttributeTexts, TheLogRecordsTheBytesTheHostPassed)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    const std::string_view bytes("ab c\0", 5);
    const OtString held = text(bytes);
    ASSERT_EQ(setReaderWstringAP(task, nullptr, kId, &held, &errorInfo_), 0);
    const std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_GE(records.size(), 4u);
    EXPECT_EQ(records[3].name, std::string("paramValue"));
    EXPECT_EQ(CallLogView::text(records[3]), bytes);
}

TEST_F(AttributeTexts, AGetterFillsANullHandleAndKeepsTheTextOfAWarning)
{
    const uint64_t task = createTask();
    plugin().setText("getReadAttributeString", "Dev1/ai0");
    OtString held = nullptr;
    EXPECT_EQ(getReaderWstringAP(task, nullptr, kId, &held, &errorInfo_), 0);
    EXPECT_EQ(bytesOf(held), "Dev1/ai0");

    plugin().fail("getReadAttributeString", kPluginWarning);
    OtString old = text("old");
    EXPECT_EQ(getReaderWstringAP(task, nullptr, kId, &old, &errorInfo_), kPluginWarning);
    EXPECT_EQ(bytesOf(old), "Dev1/ai0");
    EXPECT_EQ(bytesOf(errorInfo_), "untouched");
    disposeText(held);
}

TEST_F(AttributeTexts, AfterAnErrorAGetterLeavesTheEmptyTextInANewHandleOrTheOldOne)
{
    const uint64_t task = createTask();
    plugin().setText("getReadAttributeString", "partly");
    plugin().fail("getReadAttributeString", kPluginError);
    OtString old = text("old");
    const OtString kept = old;
    EXPECT_EQ(getReaderWstringAP(task, nullptr, kId, &old, &errorInfo_), kPluginError);
    EXPECT_EQ(old, kept);
    EXPECT_EQ(bytesOf(old), "");

    OtString held = nullptr;
    EXPECT_EQ(getReaderWstringAP(kUnknownTask, nullptr, kId, &held, &errorInfo_), kInvalidTask);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(bytesOf(held), "");
    disposeText(held);
}

TEST_F(AttributeTexts, ANullValuePointerIsRefusedWithoutAnOperationAndLoggedAsTheEmptyText)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    EXPECT_EQ(getReaderWstringAP(task, nullptr, kId, nullptr, &errorInfo_), kNullPointer);
    const std::vector<KivRecord> records = CallLogView::lastCall();
    ASSERT_GE(records.size(), 5u);
    EXPECT_EQ(records[4].name, std::string("paramValue"));
    EXPECT_EQ(records[4].byteCount, 0u);
    EXPECT_EQ(setReaderWstringAP(task, nullptr, kId, nullptr, &errorInfo_), kNullPointer);
    EXPECT_EQ(getReaderPathStringAP(task, nullptr, kId, nullptr, &errorInfo_), kNullPointer);
    EXPECT_EQ(setReaderPathStringAP(task, nullptr, kId, nullptr, &errorInfo_), kNullPointer);
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(AttributeTexts, TheTasksNameComesFromTheTaskItself)
{
    const uint64_t task = createTask(kTaskName);
    OtString held = text("");
    EXPECT_EQ(getTaskWstring(task, kTaskNameAttribute, &held, &errorInfo_), 0);
    EXPECT_EQ(bytesOf(held), kTaskName);
    EXPECT_TRUE(plugin().calls().empty());
}

TEST_F(AttributeTexts, APathGetterLeavesTheNotAPathValueAfterAnError)
{
    const uint64_t task = createTask();
    plugin().setText("getReadAttributeString", "C:\\in.cfg");
    plugin().fail("getReadAttributeString", kPluginError);
    OtPath path = makePath("C:\\old.cfg");
    const OtPath kept = path;
    EXPECT_EQ(getReaderPathStringAP(task, nullptr, kId, &path, &errorInfo_), kPluginError);
    EXPECT_EQ(path, kept);
    EXPECT_EQ(pathText(path), kNotAPath);
    EXPECT_TRUE(holdsErrorText(errorInfo_));
    destroyPath(path);
}

TEST_F(AttributeTexts, APathTheHostCannotMakeIsTheHostsError)
{
    const uint64_t task = createTask();
    plugin().setText("getReadAttributeString", "C:\\in.cfg");
    OtPath path = makePath("C:\\old.cfg");
    host_.entry<void(int32_t, int32_t)>("StandinSetPathConversionResults")(kHostRefusal, 0);
    EXPECT_EQ(getReaderPathStringAP(task, nullptr, kId, &path, &errorInfo_), kHostRefusal);
    EXPECT_EQ(pathText(path), kNotAPath);
    destroyPath(path);
}

// The setter used to hand on nothing and report success when the host gave no text for the path.
TEST_F(AttributeTexts, APathSetterReportsAPathTheHostGivesNoTextFor)
{
    CallLogView::offer();
    const uint64_t task = createTask(kTaskName);
    const OtPath path = makePath("C:\\in.cfg");
    struct Case {
        int32_t hostResult;
        int32_t status;
    };
    for (const Case c : {Case{kHostRefusal, kHostRefusal}, Case{kHostNotAPath, kInvalidParameter}}) {
        plugin().reset();
        errorInfo_ = text("untouched");
        host_.entry<void(int32_t, int32_t)>("StandinSetPathConversionResults")(0, c.hostResult);
        EXPECT_EQ(setReaderPathStringAP(task, nullptr, kId, &path, &errorInfo_), c.status);
        EXPECT_TRUE(plugin().calls().empty());
        EXPECT_TRUE(holdsErrorText(errorInfo_));
        const std::vector<KivRecord> records = CallLogView::lastCall();
        ASSERT_GE(records.size(), 4u);
        EXPECT_EQ(records[3].kind, kKivEndParams) << "no text, no record of it";
        EXPECT_EQ(records[3].index, 3u);
    }
    host_.entry<void(int32_t, int32_t)>("StandinSetPathConversionResults")(0, 0);
    destroyPath(path);
}

} // namespace
