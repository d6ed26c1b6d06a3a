#include "zusysq/stdpath.h"
#include "zuxlator/json1.h"
#include "zuxlator/zuxlator.h"

#include "reportText.h"
#include "support/translatorLibrary.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

using testsupport::reportHead;
using testsupport::textOf;
using testsupport::withoutLine;

constexpr uint32_t kFromHost = 0x100;
constexpr uint32_t kFrench = 1;
constexpr uint32_t kJapanese = 3;

struct SessionDeleter {
    void operator()(zuxlator::Session* session) const { zuxlator::Session::destroy(session); }
};
using SessionPtr = std::unique_ptr<zuxlator::Session, SessionDeleter>;

std::string entryLines(int32_t code, const std::string& body)
{
    return "<zuerror code=\"" + std::to_string(code) + "\">\n" + body + "\n</zuerror>\n";
}

std::string document(const std::string& entries)
{
    return "<?xml version=\"1.0\"?>\n<zudocument>\n" + entries + "</zudocument>\n";
}

std::string entry(int32_t code, const std::string& body)
{
    return document(entryLines(code, body));
}

// The explanation files below the shared directory that the registry names, made for one test
// and removed at its end.
class ExplanationFiles : public testing::Test {
protected:
    ExplanationFiles()
    {
        zuerr::Status status;
        zuhtl::String shared;
        zusysq::getSharedDir({&shared, &status}, status);
        EXPECT_EQ(status.code, 0) << textOf(status);
        const std::u8string text(reinterpret_cast<const char8_t*>(shared.c_str()), shared.size());
        errors_ = std::filesystem::path(text) / "errors";
        std::filesystem::remove_all(errors_);
        std::filesystem::create_directories(errors_);
        session_.reset(zuxlator::Session::create(status));
    }
    ~ExplanationFiles() override
    {
        session_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(errors_, ignored);
    }

    void write(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path file = errors_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    void makeFolder(const std::string& relative) const { std::filesystem::create_directories(errors_ / relative); }
    std::string folder(const std::string& relative) const
    {
        const std::u8string text = (errors_ / relative).u8string();
        return {reinterpret_cast<const char*>(text.data()), text.size()};
    }

    std::string describe(int32_t code, uint32_t langFlags)
    {
        char* text = session_->getStaticDesc(code, "zuxlator_default", langFlags, status);
        const std::string copy = text != nullptr ? text : "<null>";
        std::free(text);
        return copy;
    }

    zuerr::Status status;
    SessionPtr session_;

private:
    std::filesystem::path errors_;
};

TEST_F(ExplanationFiles, DescriptionsAreConvertedFromTheCodePageOfTheirLanguage)
{
    write("French\\a.txt", entry(-1, "T\xE2"
                                     "che \xE9"
                                     "chou\xE9"
                                     "e"));
    write("Japanese\\a.txt", entry(-1, "\x93\xFA\x96\x7B"));
    write("English\\a.txt", entry(-1, "Task failed"));
    EXPECT_EQ(describe(-1, kFromHost | kFrench), "T\xC3\xA2"
                                                 "che \xC3\xA9"
                                                 "chou\xC3\xA9"
                                                 "e");
    EXPECT_EQ(describe(-1, kFromHost | kJapanese), "\xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(describe(-1, kFromHost), "Task failed");
    EXPECT_EQ(status.code, 0) << textOf(status);
}

TEST_F(ExplanationFiles, OtherLanguagesFallBackToEnglish)
{
    write("English\\a.txt", document(entryLines(-1, "English one") + entryLines(-2, "English two")));
    write("French\\a.txt", entry(-3, "Trois"));
    write("b.txt", entry(-4, "Base four"));
    EXPECT_EQ(describe(-1, kFrench), "English one");
    EXPECT_EQ(describe(-3, kFrench), "Trois");
    // The French search reads the base folder too, after the French one.
    EXPECT_EQ(describe(-4, kFrench), "Base four");
    // German has no folder, which is an error of the first search only.
    EXPECT_EQ(describe(-2, 2), "English two");
    EXPECT_EQ(describe(-2, 6), "English two");
    EXPECT_EQ(describe(-2, 255), "English two");
    EXPECT_EQ(status.code, 0) << textOf(status);
}

TEST_F(ExplanationFiles, MissingEnglishFolderIsAnErrorEvenWhenTheBaseHasTheCode)
{
    write("b.txt", entry(-4, "Base four"));
    EXPECT_EQ(describe(-4, kFromHost), "<null>");
    EXPECT_EQ(status.code, -52006);
    const std::string text = textOf(status);
    EXPECT_NE(text.find("\"file\":\"zuxlator/zuxlator_internal\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"debug\":\"open dir failed\",\"path\":" + testsupport::quoted(folder("English"))),
              std::string::npos)
        << text;
}

TEST_F(ExplanationFiles, CodeFoundNowhereIsReportedForEnglish)
{
    makeFolder("English");
    makeFolder("French");
    EXPECT_EQ(describe(-200088, kFromHost | kFrench), "<null>");
    EXPECT_EQ(withoutLine(textOf(status)),
              reportHead("zuapalerr_resourceNotFound", "zuxlator") +
                  R"(,"zuxlator_debug":{"zuxlator_defaultTranslator":"couldn't find description for code",)"
                  R"("code":-200088,"lang":0,"ade":1}})");
}

TEST_F(ExplanationFiles, TextThatItsCodePageRefusesIsAnError)
{
    write("Japanese\\a.txt", entry(-1, "\x81\x20"));
    EXPECT_EQ(describe(-1, kJapanese), "<null>");
    EXPECT_EQ(status.code, -52027) << textOf(status);
}

TEST_F(ExplanationFiles, NestedErrorsOfTheHostTextHaveTheirDescriptions)
{
    write("English\\a.txt", document(entryLines(-1, "Outer failed.") + entryLines(-2, "Inner failed.\nTry again.")));
    zuerr::Status failed;
    failed.code = -1;
    ASSERT_TRUE(failed.setJsonText(R"({"nested_error":{"code":-2}})"));
    zuhtl::String out;
    ASSERT_TRUE(out.assign("<append>", status));
    zuxlator::json1::translateErrStatusToOtHtmlText(session_.get(), failed, kFromHost, 1 | 8, out, status);
    EXPECT_EQ(out.view(), "<append>Outer failed.\n\n   Inner failed.\n   Try again.");
    EXPECT_EQ(status.code, 0) << textOf(status);
}

TEST_F(ExplanationFiles, BrokenFileEndsTheDescriptionWithItsErrorAndLeaksNothing)
{
    write("English\\a.txt", document("<zuerror code=\"-2\">\nOpen\n"));
    zuerr::Status failed;
    failed.code = -1;
    ASSERT_TRUE(failed.setJsonText(R"({"nested_error":{"code":-2}})"));
    std::string text;
    std::size_t used = 0;
    for (int run = 0; run < 2; ++run) {
        const std::size_t before = testsupport::heapBytesInUse();
        {
            zuerr::Status described;
            zuhtl::String out;
            ASSERT_TRUE(out.assign("<append>", described));
            zuxlator::json1::translateErrStatusToOtHtmlText(session_.get(), failed, kFromHost, 1 | 8, out, described);
            text = std::string(out.view());
            EXPECT_EQ(described.code, -52006);
            EXPECT_NE(textOf(described).find("Could not find the end of the status code definition"), std::string::npos)
                << textOf(described);
        }
        used = testsupport::heapBytesInUse() - before;
    }
    EXPECT_EQ(text, "<append>");
    EXPECT_EQ(used, 0u);
    EXPECT_EQ(failed.code, -1);
    EXPECT_STREQ(failed.text(), R"({"nested_error":{"code":-2}})");
}

} // namespace
