#include "zudynlib/dynload.h"
#include "zuerr/Status.h"
#include "zuerr/errors.h"

#include "systemMessage.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <regex>
#include <string>

namespace {

constexpr const char* kLibrary = "ztEntryStandin";
constexpr const wchar_t* kLibraryFile = L"ztEntryStandin.dll";
constexpr zuerr::ErrorCode kSomeError{-200088, "nZUMSTS::kErrorInvalidTask"};
constexpr zuerr::ErrorCode kSomeWarning{200010, "nZUMSTS::kWarningSome"};
constexpr DWORD kModuleNotFound = 126;
constexpr DWORD kProcedureNotFound = 127;

std::string textOf(const zuerr::Status& status)
{
    return status.text() != nullptr ? status.text() : "";
}

// The text with its line number replaced by 0, once it has been seen to be a positive number.
std::string withoutLine(const std::string& text)
{
    static const std::regex line("\"line\":[1-9][0-9]*,");
    EXPECT_TRUE(std::regex_search(text, line)) << text;
    return std::regex_replace(text, line, "\"line\":0,");
}

TEST(Load, MissingLibraryReportsThePathAndTheSystemError)
{
    zuerr::Status status;
    EXPECT_EQ(zudynlib::load("ztNoSuchLibrary", status), nullptr);
    EXPECT_EQ(status.code, -52005);
    EXPECT_EQ(withoutLine(textOf(status)),
              "{\"error_constant\":\"zuapalerr_invalidParameter\",\"file\":\"zudynlib/dynload\",\"line\":0,"
              "\"component\":\"zuotai_tt_mbcs\",\"zudynlib_debug\":{\"debug\":\"failed to zudynlib_load library\","
              "\"path\":\"ztNoSuchLibrary\"},\"internal_error\":{\"api\":\"win32\",\"code\":126,\"string\":\"" +
                  testsupport::systemMessageJson(kModuleNotFound) + "\"}}");
}

TEST(Load, WarningStaysWhenTheLibraryLoadsAndGivesWayToAFailure)
{
    zuerr::Status status;
    status.fail(kSomeWarning);
    const std::string warning = textOf(status);
    HMODULE module = zudynlib::load(kLibrary, status);
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module, GetModuleHandleW(kLibraryFile));
    EXPECT_EQ(status.code, kSomeWarning.code);
    EXPECT_EQ(textOf(status), warning);
    FreeLibrary(module);

    EXPECT_EQ(zudynlib::load("ztNoSuchLibrary", status), nullptr);
    EXPECT_EQ(status.code, -52005);
    EXPECT_EQ(textOf(status).find("kWarningSome"), std::string::npos);
}

// The folder of the test program, where the stand-ins lie.
std::wstring programFolder()
{
    wchar_t path[MAX_PATH];
    const std::wstring self(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    return self.substr(0, self.find_last_of(L'\\') + 1);
}

TEST(Load, PathIsUtf8)
{
    // A copy of the stand-in under a name that no ANSI code page spells.
    const std::wstring copy = programFolder() + L"zt\u00E9\u65E5.dll";
    ASSERT_TRUE(CopyFileW((programFolder() + kLibraryFile).c_str(), copy.c_str(), FALSE));
    zuerr::Status status;
    HMODULE module = zudynlib::load("zt\xC3\xA9\xE6\x97\xA5", status);
    EXPECT_NE(module, nullptr) << textOf(status);
    EXPECT_EQ(status.code, 0);
    if (module != nullptr) FreeLibrary(module);
    DeleteFileW(copy.c_str());
}

TEST(Load, StatusWithAnErrorLoadsNothing)
{
    zuerr::Status status;
    status.fail(kSomeError);
    const std::string before = textOf(status);
    EXPECT_EQ(zudynlib::load(kLibrary, status), nullptr);
    EXPECT_EQ(GetModuleHandleW(kLibraryFile), nullptr);
    EXPECT_EQ(textOf(status), before);
}

TEST(GetSymbol, FindsExactNamesAndReportsMissingOnes)
{
    zuerr::Status status;
    zudynlib::AutoLib library(kLibrary, status);
    ASSERT_NE(library.module(), nullptr);
    EXPECT_EQ(zudynlib::getSymbol(library.module(), "sample_count", status),
              reinterpret_cast<void*>(GetProcAddress(library.module(), "sample_count")));
    EXPECT_EQ(status.code, 0);

    EXPECT_EQ(zudynlib::getSymbol(library.module(), "sample_COUNT", status), nullptr);
    EXPECT_EQ(status.code, -52005);
    EXPECT_EQ(withoutLine(textOf(status)),
              "{\"error_constant\":\"zuapalerr_invalidParameter\",\"file\":\"zudynlib/dynload\",\"line\":0,"
              "\"component\":\"zuotai_tt_mbcs\",\"zudynlib_debug\":{\"debug\":\"failed to get symbol\","
              "\"zudynlib_symbol\":\"sample_COUNT\"},\"internal_error\":{\"api\":\"win32\",\"code\":127,"
              "\"string\":\"" +
                  testsupport::systemMessageJson(kProcedureNotFound) + "\"}}");

    const std::string first = textOf(status);
    EXPECT_EQ(zudynlib::getSymbol(library.module(), "sample_count", status), nullptr) << "incoming-status rule";
    EXPECT_EQ(textOf(status), first);
}

TEST(AutoLib, EachOwnerFreesItsOwnLoad)
{
    zuerr::Status status;
    {
        zudynlib::AutoLib first(kLibrary, status);
        {
            zudynlib::AutoLib second(kLibrary, status);
            EXPECT_EQ(first.module(), second.module());
        }
        EXPECT_NE(GetModuleHandleW(kLibraryFile), nullptr);
    }
    EXPECT_EQ(GetModuleHandleW(kLibraryFile), nullptr);
    EXPECT_EQ(status.code, 0);
}

struct BoundedCase {
    std::size_t size;
    int result;
    const char* text;
};

void PrintTo(const BoundedCase& c, std::ostream* os)
{
    *os << "size " << c.size;
}

class FormatBounded : public testing::TestWithParam<BoundedCase> {};

TEST_P(FormatBounded, EndsTheTextInsideTheBuffer)
{
    const BoundedCase c = GetParam();
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(zudynlib::formatBounded(buffer, c.size, "%s-%d", "abc", 42), c.result);
    EXPECT_STREQ(buffer, c.text);
}

INSTANTIATE_TEST_SUITE_P(Sizes, FormatBounded,
                         testing::Values(BoundedCase{16, 6, "abc-42"}, BoundedCase{7, 6, "abc-42"},
                                         BoundedCase{6, -1, "abc-4"}, BoundedCase{1, -1, ""}));

} // namespace
