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
    static void setSourceDisplay(const char* value)
    {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kSettingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        RegSetValueExA(key, kSourceDisplay, 0, REG_SZ, reinterpret_cast<const BYTE*>(value), DWORD(strlen(value) + 1));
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

TEST_F(ExtendedErrorInfoTest, SourceDisplaySettingAddsTheDebugItemsWhateverItHolds)
{
    install(testsupport::kStandardBuild);
    controls().setReply("getDynamicDesc", kItems);
    // Longer than any buffer a read of the value might take.
    for (const std::string& value : {std::string(), std::string(4096, 'x')}) {
        SCOPED_TRACE(value.size());
        setSourceDisplay(value.c_str());
        EXPECT_EQ(format(), "<append><B>Device: </B>Dev1, Dev2\n\n<B>File: </B>ottask");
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
