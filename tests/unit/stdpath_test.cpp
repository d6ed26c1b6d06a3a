#include "zusysq/stdpath.h"

#include "zuerr/Status.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

struct TrimCase {
    const char* what;
    std::string text;
    std::string trimmed;
};

void PrintTo(const TrimCase& c, std::ostream* os)
{
    *os << c.what;
}

class TrimPath : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimPath, RemovesTrailingBlanksNulsAndBackslashesThenLeadingBlanks)
{
    zuerr::Status status;
    zuhtl::String path;
    ASSERT_TRUE(path.assign(GetParam().text, status));
    zusysq::trimPath(path);
    EXPECT_EQ(std::string(path.view()), GetParam().trimmed);
    EXPECT_EQ(path.c_str()[path.size()], '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Paths, TrimPath,
    testing::Values(TrimCase{"trailing backslash and NUL", std::string("C:\\Shared\\\0", 11), "C:\\Shared"},
                    TrimCase{"every kind of blank", std::string("C:\\Shared \\\\\t\r\n\v\f\\\0\0", 19), "C:\\Shared"},
                    TrimCase{"backslashes only", "\\\\\\", ""},
                    TrimCase{"leading blanks", " \t C:\\a b\\c", "C:\\a b\\c"}, TrimCase{"empty", "", ""},
                    TrimCase{"leading backslash kept", "  \\ x", "\\ x"},
                    TrimCase{"bytes from 0x80 are no blanks", "C:\\caf\xC3\xA9\xA0", "C:\\caf\xC3\xA9\xA0"}));

TEST(WideBuffer, GrowsByHalfAtLeastAndFillsWithZeroUnits)
{
    zuerr::Status status;
    zusysq::WideBuffer buffer;
    ASSERT_TRUE(buffer.resize(3, status));
    EXPECT_EQ(buffer.capacity(), 8u);
    buffer.data()[0] = L'a';
    buffer.data()[2] = L'c';
    ASSERT_TRUE(buffer.resize(1, status));
    EXPECT_EQ(buffer.size(), 1u);
    ASSERT_TRUE(buffer.resize(9, status));
    EXPECT_EQ(buffer.capacity(), 12u);
    EXPECT_EQ(buffer.data()[0], L'a');
    for (std::size_t i = 1; i < 9; ++i) EXPECT_EQ(buffer.data()[i], L'\0') << i;
    ASSERT_TRUE(buffer.resize(100, status));
    EXPECT_EQ(buffer.capacity(), 100u);
    EXPECT_EQ(status.code, 0);
}

TEST(WideBuffer, RefusedGrowthReportsAndKeepsTheBuffer)
{
    zuerr::Status status;
    zusysq::WideBuffer buffer;
    ASSERT_TRUE(buffer.resize(4, status));
    EXPECT_FALSE(buffer.resize(SIZE_MAX / 2, status));
    EXPECT_EQ(status.code, -52000);
    EXPECT_EQ(buffer.size(), 4u);
    EXPECT_EQ(buffer.capacity(), 8u);
}

TEST(SystemFolder, IsTheWindowsSystemFolderPaddedWithZeroUnits)
{
    zuerr::Status status;
    zusysq::WideBuffer buffer;
    zusysq::getSystemFolder(buffer, status);
    ASSERT_EQ(status.code, 0);
    ASSERT_EQ(buffer.size(), zusysq::kSystemFolderUnits);
    wchar_t expected[MAX_PATH];
    const UINT length = GetSystemDirectoryW(expected, MAX_PATH);
    EXPECT_EQ(std::wstring(buffer.data()), std::wstring(expected, length));
    for (std::size_t i = length; i < buffer.size(); ++i) EXPECT_EQ(buffer.data()[i], L'\0') << i;
}

} // namespace
