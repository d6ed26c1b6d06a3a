#include "foundation/report/extendedErrorInfo.h"

#include "hostRuntime.h"
#include "support/translatorLibrary.h"
#include "zuadeutils/otStringHandle.h"
#include "zuerr/debugData.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* kSettingsKey = "Software\\Vantorix\\ZU-Mivra\\CurrentVersion";
constexpr const char* kSourceDisplay = "enableErrorSrcDisplay";
constexpr const char* kItems = R"({"dynamic":[{"key":"Device","value":["Dev1","Dev2"]}],)"
                               R"("debug":[{"key":"File","value":"ottask"}]})";

// The extended error text over the stand-in host and translator library, with the registry's
// source-display setting taken away and put back.
class ExtendedErrorInfoTest : public testsupport::TranslatorLibraryTest {
protected:
    void SetUp() override
    {
        ASSERT_NE(host_.module(), nullptr);
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSettingsKey, kSourceDisplay);
        failed_.fail({-200220, "nZUMSTS::kErrorInvalidDeviceID"});
        zuerr::addStringUsageItem(zuerr::openStatusDebugData(failed_), {"kUsageTypeDeviceSpecified", "Dev9"});
    }
    void TearDown() override
    {
        RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSettingsKey, kSourceDisplay);
        if (text_ != nullptr) host_.entry<int32_t(OtString)>("DSDisposeHandle")(text_);
        EXPECT_EQ(host_.liveHandles(), 0);
        EXPECT_EQ(host_.doubleDisposals(), 0);
        TranslatorLibraryTest::TearDown();
    }

    void setLanguage(const char* name) const { host_.entry<void(const char*)>("StandinSetLanguage")(name); }
    static void setSourceDisplay(DWORD type, const std::string& bytes)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExA(key, kSourceDisplay, 0, type, reinterpret_cast<const BYTE*>(bytes.data()), DWORD(bytes.size()));
        RegCloseKey(key);
    }

    std::string format()
    {
        const std::string before = failed_.text();
        report::formatExtendedErrorInfo(failed_, &text_);
        EXPECT_EQ(failed_.text(), before) << "the status is only read";
        EXPECT_EQ(failed_.code, -200220);
        return readText();
    }
    std::string readText() const
    {
        if (text_ == nullptr || *text_ == nullptr) return "<none>";
        return std::string(reinterpret_cast<const char*>(*text_) + 4, size_t((**text_).length));
    }

    testsupport::HostRuntime host_{"otrt.dll"};
    zuerr::Status failed_;
    OtString text_ = nullptr;
};

TEST_F(ExtendedErrorInfoTest, LanguageNamesGiveTheirCodes)
{
    const struct {
        const char* name;
        int32_t code;
    } cases[] = {{"English", 1}, {"French", 2},   {"German", 3},  {"Japanese", 4},
                 {"Korean", 5},  {"ChineseS", 6}, {"Spanish", 1}, {"german", 1}};
    for (const auto& c : cases) {
        setLanguage(c.name);
        EXPECT_EQ(report::getOtLanguage(), c.code) << c.name;
    }
}

TEST_F(ExtendedErrorInfoTest, TextStartsWithTheMarkerAndCarriesTheItems)
{
    install(testsupport::kStandardBuild);
    controls().setReply("getDynamicDesc", kItems);
    setLanguage("German");
    EXPECT_EQ(format(), "<append><B>Device: </B>Dev1, Dev2");
    EXPECT_EQ(controls().number("langFlags"), 0x102u);
}

// The setting is read into a buffer of 1023 bytes: any value that fits asks for the debug items,
// whatever its type; a larger one does not.
TEST_F(ExtendedErrorInfoTest, SourceDisplaySettingThatFitsItsBufferAddsTheDebugItems)
{
    install(testsupport::kStandardBuild);
    controls().setReply("getDynamicDesc", kItems);
    constexpr const char* kWithSource = "<append><B>Device: </B>Dev1, Dev2\n\n<B>File: </B>ottask";
    constexpr const char* kWithoutSource = "<append><B>Device: </B>Dev1, Dev2";
    const struct {
        const char* name;
        DWORD type;
        std::string bytes;
        const char* expected;
    } cases[] = {
        {"empty binary", REG_BINARY, std::string(), kWithSource},
        {"empty text", REG_SZ, std::string(1, '\0'), kWithSource},
        {"binary of 1023 bytes", REG_BINARY, std::string(1023, 'x'), kWithSource},
        {"text of 1022 characters", REG_SZ, std::string(1022, 'x') + '\0', kWithSource},
        {"binary of 1024 bytes", REG_BINARY, std::string(1024, 'x'), kWithoutSource},
        {"text of 1023 characters", REG_SZ, std::string(1023, 'x') + '\0', kWithoutSource},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setSourceDisplay(c.type, c.bytes);
        EXPECT_EQ(format(), c.expected);
        EXPECT_EQ(controls().number("langFlags"), 0x100u);
    }
}

// The caller decides which statuses are reported; a warning that reaches here is formatted too.
TEST_F(ExtendedErrorInfoTest, AWarningIsFormattedLikeAnError)
{
    install(testsupport::kStandardBuild);
    controls().setReply("getDynamicDesc", kItems);
    zuerr::Status warned;
    warned.fail({200010, "nZUMSTS::kWarningSome"});
    zuerr::addStringUsageItem(zuerr::openStatusDebugData(warned), {"kUsageTypeDeviceSpecified", "Dev9"});
    report::formatExtendedErrorInfo(warned, &text_);
    EXPECT_EQ(readText(), "<append><B>Device: </B>Dev1, Dev2");
    EXPECT_EQ(warned.code, 200010);
}

TEST_F(ExtendedErrorInfoTest, TextReachesTheHostInTheSystemCodePage)
{
    if (GetACP() != 1252) GTEST_SKIP() << "needs code page 1252";
    install(testsupport::kStandardBuild);
    controls().setReply("getDynamicDesc", R"({"dynamic":[{"key":"Ger\u00e4t","value":"K\u00fchler"}]})");
    EXPECT_EQ(format(), "<append><B>Ger\xE4t: </B>K\xFChler");
}

TEST_F(ExtendedErrorInfoTest, FailureLeavesTheHostStringAsItWas)
{
    uninstall();
    ASSERT_EQ(zuadeutils::setOtString(&text_, "old", 3), 0);
    EXPECT_EQ(format(), "old");
}

TEST_F(ExtendedErrorInfoTest, StatusNamingNoTranslatorGivesTheMarkerAlone)
{
    zuerr::Status plain;
    plain.fail({-200088, "nZUMSTS::kErrorInvalidTask"});
    report::formatExtendedErrorInfo(plain, &text_);
    EXPECT_EQ(readText(), "<append>");
}

TEST_F(ExtendedErrorInfoTest, HandlePassedByValueIsWrittenInPlaceAndANullOneReceivesNothing)
{
    ASSERT_EQ(zuadeutils::setOtString(&text_, "old", 3), 0);
    report::formatExtendedErrorInfo(failed_, text_);
    EXPECT_EQ(readText().rfind("<append><B>", 0), 0u) << readText();
    report::formatExtendedErrorInfo(failed_, OtString{nullptr});
    EXPECT_EQ(host_.liveHandles(), 1) << "only the test's own handle";
}

} // namespace
